// Where the model's twips land on the painter: logical pixels at 15 twips
// each, and the device pixels a scaled painter lays them on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "forms/controls.h"

namespace desktop {

constexpr double twipsPerPixel = 15.0;

inline QRectF pixelRect(int x, int y, int w, int h) {
  return {x / twipsPerPixel, y / twipsPerPixel, w / twipsPerPixel, h / twipsPerPixel};
}

// The device pixels wholly inside `pixels`.
inline QRect pixelsInside(const QRectF& pixels) {
  return {QPoint(static_cast<int>(std::ceil(pixels.left())), static_cast<int>(std::ceil(pixels.top()))),
          QPoint(static_cast<int>(std::floor(pixels.right())) - 1, static_cast<int>(std::floor(pixels.bottom())) - 1)};
}

// Where a shape is drawn: a square or a circle as wide as its box's
// shorter side, in its middle.
inline QRectF shapeRect(const forms::Shape& shape) {
  QRectF r = pixelRect(shape.absLeft(), shape.absTop(), shape.width, shape.height);
  const bool square = shape.shape == forms::ShapeKind::Square || shape.shape == forms::ShapeKind::Circle ||
                      shape.shape == forms::ShapeKind::RoundedSquare;
  if (square) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  return r;
}

}  // namespace desktop
