#include "shell/grid_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forms/form.h"
#include "forms/runtime.h"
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

// How far apart two colours read, from 1 (alike) to 21 (black on white).
double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Figures the size of the grid numbers read from 4.5 to 1 up.
bool readsOn(Colour figures, Colour ground) { return contrast(figures, ground) >= 4.5; }

// Figures at least two wide: a circle's number changes with the view and the
// game, and the choice has to hold for whichever it shows.
bool figuresWiderThan(const Label& number, const Shape& circle) {
  const std::string widest(std::max<std::size_t>(number.caption.size(), 2), '0');
  return number.form().runtime().textSize(number.font, widest).width > circle.width;
}

// A ring round each figure in black or white, whichever contrasts the more
// with the figures, so that they read on any ground.
// A ring a quarter of the circle's width or thicker leaves too little of the
// inside to show: the figures stand on the ring's colour.
bool ringFillsCircle(const Shape& circle) {
  return circle.borderWidth * 15 * 4 >= std::min(circle.width, circle.height);
}

void ringFigures(Label& number) {
  number.backStyle = BackStyle::Opaque;
  number.backOutlinesText = true;
  number.backColour = numberColourOn(number.foreColour);
}

}  // namespace

// Black and white contrast alike with a ground of luminance about 0.18, darker
// than mid-grey looks: above it black contrasts the more, below it white.
Colour numberColourOn(Colour ground) { return luminance(ground) >= 0.18 ? colours::black : colours::white; }

void readableOn(Label& number, const Shape& circle, Colour windowBack) {
  number.backFitsText = false;
  number.backOutlinesText = false;
  if (circle.fillStyle != FillStyle::Solid && circle.fillStyle != FillStyle::Transparent) {
    number.backStyle = BackStyle::Opaque;
    number.backFitsText = true;
    number.backColour = palette::countBack;
    number.foreColour = colours::black;
    return;
  }
  number.backStyle = BackStyle::Transparent;
  const Colour fill = circle.fillStyle == FillStyle::Solid ? circle.fillColour
                      : ringFillsCircle(circle)            ? circle.borderColour
                                                           : windowBack;
  number.foreColour = numberColourOn(fill);
  if (fill == windowBack || !figuresWiderThan(number, circle) || readsOn(number.foreColour, windowBack)) return;
  const Colour other = number.foreColour == colours::black ? colours::white : colours::black;
  if (readsOn(other, fill) && readsOn(other, windowBack))
    number.foreColour = other;
  else
    ringFigures(number);
}

void readableBeside(Label& number, Colour ground) {
  number.backFitsText = false;
  number.backOutlinesText = false;
  number.backStyle = BackStyle::Transparent;
  number.backColour = ground;
  if (!readsOn(number.foreColour, ground)) ringFigures(number);
}

}  // namespace shell
