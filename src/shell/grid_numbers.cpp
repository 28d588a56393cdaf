#include "shell/grid_numbers.h"

#include "shell/palette.h"

namespace shell {

using namespace forms;

namespace {

// Brightness as the eye weighs the primaries, in 0..1000.
int luminance(Colour c) {
  c = resolveColour(c);
  return (213 * redOf(c) + 715 * greenOf(c) + 72 * blueOf(c)) / 255;
}

}  // namespace

// Black and white read alike on a ground a little darker than mid-grey;
// below it white reads the better.
Colour numberColourOn(Colour ground) { return luminance(ground) >= 460 ? colours::black : colours::white; }

void readableOn(Label& number, const Shape& circle, Colour windowBack) {
  if (circle.fillStyle == FillStyle::Solid || circle.fillStyle == FillStyle::Transparent) {
    number.backStyle = BackStyle::Transparent;
    number.foreColour = numberColourOn(circle.fillStyle == FillStyle::Solid ? circle.fillColour : windowBack);
    return;
  }
  number.backStyle = BackStyle::Opaque;
  number.backFitsText = true;
  number.backColour = palette::countBack;
  number.foreColour = colours::black;
}

}  // namespace shell
