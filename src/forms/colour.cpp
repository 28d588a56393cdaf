#include "forms/colour.h"

namespace forms {

Colour resolveColour(Colour c) {
  if (!isSystemColour(c)) return c & 0xFFFFFF;
  switch (c & 0xFF) {
    case 0x05: return colours::white;                      // window background
    case 0x08: return colours::black;                      // window text
    case 0x0F: return colours::silver;                     // button face
    case 0x12: return colours::black;                      // button text
    case 0x0D: return rgb(0x00, 0x00, 0x80);               // highlight
    case 0x0E: return colours::white;                      // highlight text
    case 0x10: return colours::grey;                       // button shadow
    case 0x14: return colours::white;                      // button highlight
    default: return colours::silver;
  }
}

}  // namespace forms
