#include "desktop/label_room.h"

#include <QLineF>
#include <QPointF>
#include <algorithm>
#include <optional>
#include <utility>

#include "desktop/pixels.h"

namespace desktop {

using namespace forms;

namespace {

// Across which stretch of the other axis the line from `a` to `b`, `reach`
// wide on each side, passes the band `from`..`to` of rows (or, without
// `rows`, of columns); none where it does not.
std::optional<std::pair<double, double>> lineAcross(QPointF a, QPointF b, double from, double to, bool rows,
                                                    double reach) {
  if (!rows) {
    a = a.transposed();
    b = b.transposed();
  }
  const double dy = b.y() - a.y();
  double first = 0, last = 1;
  if (dy == 0) {
    if (a.y() + reach < from || a.y() - reach > to) return std::nullopt;
  } else {
    first = std::max(0.0, std::min((from - reach - a.y()) / dy, (to + reach - a.y()) / dy));
    last = std::min(1.0, std::max((from - reach - a.y()) / dy, (to + reach - a.y()) / dy));
    if (first > last) return std::nullopt;
  }
  const double x1 = a.x() + first * (b.x() - a.x()), x2 = a.x() + last * (b.x() - a.x());
  return std::pair{std::min(x1, x2) - reach, std::max(x1, x2) + reach};
}

}  // namespace

RoomOfLabel roomOfLabel(const Runtime& rt, const Label& label, const QRectF& r, const QRectF& figures,
                        const Taken& taken, double pixel) {
  // What bounds the room, how far from it the room stops, and whether that
  // holds inside the box too.
  struct Bound {
    QRectF at;
    double gap;
    bool insideToo;
    bool shape = false;
    // Kept apart along its rows only.
    bool besideOnly = false;
  };
  // Every label of every repaint goes through every control of its window:
  // the lists are kept from one to the next, not allocated afresh.
  static std::vector<QRectF> others;
  static std::vector<Bound> bounds;
  static std::vector<const Control*> drawings;
  others.clear();
  bounds.clear();
  drawings.clear();
  // Texts drawn before this one hold it off by what they took.
  bool drawnBefore = true;
  const double apart = 3 * pixel;
  for (const auto& owned : label.form().controls()) {
    const Control& c = *owned;
    if (&c == &label) drawnBefore = false;
    if (&c == &label || !c.shownOnScreen()) continue;
    if (c.kind() == ControlKind::Line || c.kind() == ControlKind::Shape) {
      if (c.container() == label.container()) drawings.push_back(&c);
      continue;
    }
    bool holds = false;
    for (const Control* up = label.container(); up && !holds; up = up->container()) holds = up == &c;
    if (holds) continue;
    // A click area shows nothing: the figures may stand over it.
    if (c.kind() == ControlKind::Label) {
      const auto& other = static_cast<const Label&>(c);
      if (other.caption.empty() && other.backStyle == BackStyle::Transparent && !other.fixedBorder) continue;
    }
    int x, y, w, h;
    rt.bounds(c, x, y, w, h);
    // A control shows only inside its containers: one slid out of them
    // (the sudden death clock's cover) takes no room from a text.
    QRectF shown = pixelRect(x, y, w, h);
    for (const Control* up = c.container(); up; up = up->container())
      shown &= pixelRect(up->absLeft(), up->absTop(), up->width, up->height);
    if (shown.isEmpty()) continue;
    others.push_back(shown);
    const bool bareCaption = c.kind() == ControlKind::Label && !static_cast<const Label&>(c).caption.empty() &&
                             static_cast<const Label&>(c).backStyle == BackStyle::Transparent;
    // A plate that meets a box of its own back end to end reads as part of
    // what the box shows: a pixel of ground parts them.
    const bool box = c.kind() == ControlKind::Label && static_cast<const Label&>(c).backStyle == BackStyle::Opaque &&
                     !static_cast<const Label&>(c).backFitsText;
    bounds.push_back({others.back(),
                      bareCaption ? apart
                      : box       ? pixel
                                  : 0.0,
                      (bareCaption && !drawnBefore) || box, false, box && !bareCaption});
  }
  QRectF box = r;
  for (const QRectF& other : others) {
    const QRectF over = other.intersected(box);
    if (over.isEmpty()) continue;
    // Cut across the narrower overlap.
    if (over.height() < over.width()) {
      if (other.top() > box.top())
        box.setBottom(other.top());
      else if (other.bottom() < box.bottom())
        box.setTop(other.bottom());
    } else if (other.left() > box.left()) {
      box.setRight(other.left());
    } else if (other.right() < box.right()) {
      box.setLeft(other.right());
    }
  }
  // Across which stretches a line's stroke passes the rows and the columns
  // of `band`, and whether it passes through it; none for a line not drawn.
  struct Crossing {
    std::optional<std::pair<double, double>> along, across;
    bool through;
  };
  auto crossingOf = [](const Line& line, const QRectF& band) -> std::optional<Crossing> {
    if (line.borderStyle == LineStyle::Transparent) return std::nullopt;
    const double ox = line.absLeft() / twipsPerPixel, oy = line.absTop() / twipsPerPixel;
    const QPointF a(ox + line.x1 / twipsPerPixel, oy + line.y1 / twipsPerPixel);
    const QPointF b(ox + line.x2 / twipsPerPixel, oy + line.y2 / twipsPerPixel);
    const double reach = std::max(1, line.borderWidth) / 2.0 + 0.5;
    Crossing c{lineAcross(a, b, band.top(), band.bottom(), true, reach),
               lineAcross(a, b, band.left(), band.right(), false, reach), false};
    c.through = c.along && c.along->first < band.right() && c.along->second > band.left();
    return c;
  };
  const QRectF design = figures.intersected(box);
  for (const Control* c : drawings) {
    if (c->kind() != ControlKind::Line || design.isEmpty()) continue;
    const auto crossing = crossingOf(static_cast<const Line&>(*c), design);
    if (!crossing || crossing->through) continue;
    const auto& [along, across, through] = *crossing;
    if (along && along->first >= design.right()) box.setRight(std::clamp(along->first, design.right(), box.right()));
    if (along && along->second <= design.left()) box.setLeft(std::clamp(along->second, box.left(), design.left()));
    if (across && across->first >= design.bottom())
      box.setBottom(std::clamp(across->first, design.bottom(), box.bottom()));
    if (across && across->second <= design.top()) box.setTop(std::clamp(across->second, box.top(), design.top()));
  }
  for (const QRectF& other : taken) bounds.push_back({other, apart, true});
  for (const Control* c : drawings) {
    if (c->kind() == ControlKind::Shape) {
      const auto& shape = static_cast<const Shape&>(*c);
      const QRectF at = pixelRect(shape.absLeft(), shape.absTop(), shape.width, shape.height);
      const bool painted = shape.backStyle == BackStyle::Opaque || shape.fillStyle != FillStyle::Transparent ||
                           shape.borderStyle != LineStyle::Transparent;
      if (painted && !at.intersects(box)) bounds.push_back({at, pixel, false, true});
      continue;
    }
    const auto crossing = crossingOf(static_cast<const Line&>(*c), box);
    // A line through the box lies under the text.
    if (!crossing || crossing->through) continue;
    const auto& [along, across, through] = *crossing;
    if (along)
      bounds.push_back({QRectF(along->first, box.top(), along->second - along->first, box.height()), pixel, false});
    if (across)
      bounds.push_back({QRectF(box.left(), across->first, box.width(), across->second - across->first), pixel, false});
  }
  QRectF free;
  if (const Control* within = label.container())
    free = pixelRect(within->absLeft(), within->absTop(), within->width, within->height);
  else
    free = pixelRect(0, 0, label.form().clientWidth(), label.form().clientHeight());
  // Where a box reaches up to a text beside it, the gap is kept inside the
  // box too: from what a text drawn before took, and from the box of one
  // drawn after.
  auto keepFrom = [&](QRectF& room, bool inside, bool pastShapes) {
    for (const auto& [other, gap, insideToo, shape, besideOnly] : bounds) {
      if ((inside && !insideToo) || (pastShapes && shape)) continue;
      const double reach = inside ? gap : 0;
      const double upDown = besideOnly ? 0 : gap, upDownReach = besideOnly ? 0 : reach;
      const bool beside = other.top() < box.bottom() && other.bottom() > box.top();
      const bool aboveOrBelow = other.left() < box.right() && other.right() > box.left() && !(inside && besideOnly);
      if (beside && other.right() <= box.left() + reach) room.setLeft(std::max(room.left(), other.right() + gap));
      if (beside && other.left() >= box.right() - reach) room.setRight(std::min(room.right(), other.left() - gap));
      if (aboveOrBelow && other.bottom() <= box.top() + upDownReach)
        room.setTop(std::max(room.top(), other.bottom() + upDown));
      if (aboveOrBelow && other.top() >= box.bottom() - upDownReach)
        room.setBottom(std::min(room.bottom(), other.top() - upDown));
    }
  };
  QRectF freeOfLines = free;
  for (QRectF* room : {&free, &freeOfLines}) {
    keepFrom(*room, false, room == &freeOfLines);
    *room |= box;
    keepFrom(*room, true, room == &freeOfLines);
  }
  return {box, free, freeOfLines};
}

Colour groundOf(const Label& label) {
  if (const Control* within = label.container()) {
    if (within->kind() == ControlKind::PictureBox) return static_cast<const PictureBox*>(within)->backColour;
    if (within->kind() == ControlKind::Frame) return static_cast<const Frame*>(within)->backColour;
  }
  return label.form().backColour;
}

}  // namespace desktop
