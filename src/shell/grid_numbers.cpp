#include "shell/grid_numbers.h"

#include <algorithm>
#include <cmath>

#include "shell/palette.h"

namespace shell {

using namespace forms;

namespace {

// The light a colour gives off on the screen, in 0..1: each primary
// undone from the screen's gamma, then weighed as the eye weighs it.
double luminance(Colour c) {
  c = resolveColour(c);
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

// How far apart two colours read, from 1 (alike) to 21 (black on white):
// figures the size of the grid numbers read from 4.5 up.
double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Black and white contrast alike with a ground of luminance about 0.18, darker
// than mid-grey looks: above it black contrasts the more, below it white.
Colour numberColourOn(Colour ground) { return luminance(ground) >= 0.18 ? colours::black : colours::white; }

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

void readableBeside(Label& number, Colour ground) {
  const bool weak = contrast(number.foreColour, ground) < 4.5;
  number.backStyle = weak ? BackStyle::Opaque : BackStyle::Transparent;
  number.backOutlinesText = weak;
  number.backColour = weak ? numberColourOn(number.foreColour) : ground;
}

}  // namespace shell
