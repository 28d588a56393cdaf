// How a grid number reads on whatever it stands on.
#pragma once

#include "forms/controls.h"

namespace shell {

// Black on a light ground, white on a dark one.
forms::Colour numberColourOn(forms::Colour ground);

// A number over a circle takes the colour that reads on the circle's fill,
// on its ring where a thick ring fills the circle, or on the window where
// the circle is hollow. Figures wider than the
// circle stand on the window too, so they take a colour that reads on both,
// or are ringed where no colour does. Hatching crosses any figure, so over
// a hatched circle the number stands on a light backing of its own.
// Set the number's font first: the figures are measured in it.
void readableOn(forms::Label& number, const forms::Shape& circle, forms::Colour windowBack);

// A number whose colour means something keeps it; where that colour does
// not contrast enough with the ground beside it, the figures are ringed in
// black or white, whichever contrasts the more with them, so that the
// lines around the number still show.
void readableBeside(forms::Label& number, forms::Colour ground);

}  // namespace shell
