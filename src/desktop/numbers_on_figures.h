// Numbers on figures: a number set midway down a circle or an oval stands
// in its middle where it fits, else beside it, else over it on a plate;
// the ellipse geometry those places are measured by.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "desktop/label_room.h"
#include "forms/runtime.h"

namespace desktop {

// The figure a number names and stands in: a round shape drawn under the
// label, its middle inside the label's box and the box's middle inside the
// shape's, the nearest such to the box's middle; none where no circle or
// oval lies there.
const forms::Shape* circleUnder(const forms::Runtime& rt, const forms::Label& number);

// A number over a figure reads as that figure's in its middle, inside the
// ellipse its rim draws and a pixel clear of the rim: past the rim its
// figures, or whatever they stand on, lie over the lines round the figure,
// and touching it they read as part of the drawing. It takes the label's
// face where that fits and the largest smaller one that does, down to the
// smallest that reads; one size for all the numbers of as many figures, two
// at least, that a figure of its size holds, since numbers of two sizes read
// as two kinds. A figure too small for even that has its number, as small
// as reads, beside it (RoundAFigure::beside), else over it on a plate that
// covers it (RoundAFigure::over). Drawn in device pixels; what it takes is
// added to `taken`.
void paintNumberOnFigure(QPainter& p, const forms::Label& label, const forms::Shape& figure, Taken& taken);

// The least distance between the stretch from `a` to `b` and `box`, 0 where
// they meet.
double distanceToBox(QPointF a, QPointF b, const QRectF& box);

}  // namespace desktop
