// Colours as the window designs store them: 0x00BBGGRR, blue in the high byte.
// System colours (0x800000nn) stay symbolic in the model and are only turned
// into RGB when a host paints them, so rules can compare them verbatim.
#pragma once

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

namespace colours {
constexpr Colour black = 0x000000;
constexpr Colour white = 0xFFFFFF;
constexpr Colour darkGrey = 0x404040;
constexpr Colour grey = 0x808080;
constexpr Colour silver = 0xC0C0C0;
constexpr Colour lightGrey = 0xE0E0E0;
constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour cyan = 0xFFFF00;
constexpr Colour magenta = 0xFF00FF;
constexpr Colour green = 0x00FF00;

constexpr Colour systemWindowBackground = 0x80000005;
constexpr Colour systemWindowText = 0x80000008;
constexpr Colour systemButtonFace = 0x8000000F;
constexpr Colour systemButtonText = 0x80000012;
}  // namespace colours

constexpr bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }

// The RGB a system colour stands for on the classic desktop scheme.
Colour resolveColour(Colour c);

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace forms
