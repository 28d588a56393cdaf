#include "desktop/numbers_on_figures.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/painter.h"
#include "desktop/pixels.h"
#include "desktop/recent_cache.h"
#include "desktop/small_type.h"

namespace desktop {

using namespace forms;

namespace {

// What a number in a circle stands on: the circle's fill, else its back,
// else the ground the circle lies on.
Colour insideOf(const Shape& circle, const Label& number) {
  if (circle.fillStyle == FillStyle::Solid) return circle.fillColour;
  if (circle.backStyle == BackStyle::Opaque) return circle.backColour;
  return groundOf(number);
}

// A number set over a figure, in device pixels: its figures, and the plate
// or ring round them, on a clear image.
struct SetNumber {
  // Everything it paints.
  QImage image;
  // Where its figures and everything it paints lie in the image.
  QRect figures, painting;
};

// `caption` in `face` `pixels` high. Small figures (isSmallType) are set
// unsmoothed on the device's pixels, their letters a pixel apart, on a
// plate that reaches a pixel past them, of the ring's colour where they
// have one, else `plate`: smoothed, they would blend into whatever lies
// round them, and a ring round them would drown them. Larger ones are
// smoothed, ringed in `ring` where given, on `plate` where given.
SetNumber setNumberAfresh(QFont face, int pixels, const QString& caption, const QColor& pen,
                          const std::optional<QColor>& plate, const std::optional<QColor>& ring) {
  face.setPixelSize(pixels);
  const QFontMetricsF metrics(face);
  const bool small = isSmallType(metrics.ascent());
  const QSize size(static_cast<int>(std::ceil(metrics.horizontalAdvance(caption))) + 4 * figuresPad,
                   static_cast<int>(std::ceil(metrics.height())) + 2 * figuresPad);
  QImage figures(size, QImage::Format_ARGB32_Premultiplied);
  figures.fill(Qt::transparent);
  QPainterPath outline;
  {
    QPainter on(&figures);
    if (small) {
      face.setStyleStrategy(QFont::NoAntialias);
      face.setHintingPreference(QFont::PreferFullHinting);
      on.drawImage(figuresPad, figuresPad, lettersApart(face, pen, caption, 0));
    } else {
      on.setRenderHint(QPainter::Antialiasing);
      on.setRenderHint(QPainter::TextAntialiasing);
      on.setFont(face);
      on.setPen(pen);
      on.drawText(QPointF(2 * figuresPad, figuresPad + metrics.ascent()), caption);
      outline.addText(QPointF(2 * figuresPad, figuresPad + metrics.ascent()), face, caption);
    }
  }
  SetNumber set{QImage(size, QImage::Format_ARGB32_Premultiplied), inkOf(figures), {}};
  set.image.fill(Qt::transparent);
  QPainter on(&set.image);
  const std::optional<QColor> under = small && ring ? ring : plate;
  if (under && !set.figures.isNull())
    on.fillRect(set.figures.adjusted(-plateMargin, -plateMargin, plateMargin, plateMargin), *under);
  if (ring && !small) {
    on.setRenderHint(QPainter::Antialiasing);
    on.strokePath(outline, QPen(*ring, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  on.drawImage(0, 0, figures);
  on.end();
  set.painting = inkOf(set.image);
  return set;
}

// A board sets the same numbers, and the same trial figures while it seeks
// the face that fits, at every repaint: what setNumberAfresh gave is kept by
// all it depends on. Smoothed figures with a ring are set afresh each time:
// Qt gives their outline, and so the ring, a shade apart from one time to
// the next.
SetNumber setNumber(const QFont& face, int pixels, const QString& caption, const QColor& pen,
                    const std::optional<QColor>& plate, const std::optional<QColor>& ring) {
  QFont sized = face;
  sized.setPixelSize(pixels);
  if (ring && !isSmallType(QFontMetricsF(sized).ascent()))
    return setNumberAfresh(face, pixels, caption, pen, plate, ring);
  static Remembered<4, SetNumber> set{std::size_t{4} << 20};
  FiguresKey<4> key{sized,
                    caption,
                    {static_cast<double>(pen.rgba()), plate ? static_cast<double>(plate->rgba()) : -1.0,
                     ring ? static_cast<double>(ring->rgba()) : -1.0, static_cast<double>(pixels)}};
  if (const SetNumber* found = set.find(key)) return *found;
  SetNumber figures = setNumberAfresh(face, pixels, caption, pen, plate, ring);
  const std::size_t bytes = key.bytes() + static_cast<std::size_t>(figures.image.sizeInBytes());
  set.keep(std::move(key), figures, bytes);
  return figures;
}

// Whether a pixel's middle lies inside the ellipse of `box` shrunk by
// `inset` all round.
bool withinEllipse(const QRectF& box, double inset, QPointF pixel) {
  const double a = box.width() / 2 - inset, b = box.height() / 2 - inset;
  if (a <= 0 || b <= 0) return false;
  const double dx = (pixel.x() + 0.5 - box.center().x()) / a, dy = (pixel.y() + 0.5 - box.center().y()) / b;
  return dx * dx + dy * dy <= 1;
}

// How far a point lies outside the ellipse of `box`, along the ray from its
// middle; 0 inside it.
double pastEllipse(const QRectF& box, QPointF at) {
  const QPointF off = at - box.center();
  const double a = box.width() / 2, b = box.height() / 2;
  const double reach = std::hypot(off.x() / a, off.y() / b);
  return reach <= 1 ? 0 : std::hypot(off.x(), off.y()) * (1 - 1 / reach);
}

// Whether every pixel of `image` inside `area` that paints anything,
// drawn with its top left at `at`, passes `keep`.
template <class Keep>
bool everyPixel(const QImage& image, const QRect& area, QPoint at, const Keep& keep) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (qAlpha(row[x]) != 0 && !keep(QPointF(x + at.x(), y + at.y()))) return false;
  }
  return true;
}

// Whether the ellipse of `ellipse`, grown by `margin` all round, meets `box`.
bool ellipseMeets(const QRectF& ellipse, double margin, const QRectF& box) {
  const double a = ellipse.width() / 2 + margin, b = ellipse.height() / 2 + margin;
  const QPointF c = ellipse.center();
  const double x = std::clamp(c.x(), box.left(), box.right()), y = std::clamp(c.y(), box.top(), box.bottom());
  return std::hypot((x - c.x()) / a, (y - c.y()) / b) <= 1;
}

// What lies round a figure that a number too large for it keeps clear of:
// the lines and the other shapes drawn with it, the texts drawn before,
// and the edges of the label's container; in device pixels.
class RoundAFigure {
 public:
  RoundAFigure(const Label& label, const Shape& figure, const QTransform& device, const Taken& taken, double reach)
      : at_(device.mapRect(shapeRect(figure))),
        rim_(figure.borderStyle == LineStyle::Transparent ? 0 : std::max(1, figure.borderWidth) * device.m11()) {
    const QRectF near = at_.adjusted(-reach, -reach, reach, reach);
    for (const auto& owned : label.form().controls()) {
      const Control& c = *owned;
      if (c.container() != label.container() || !c.shownOnScreen() || &c == &figure) continue;
      if (c.kind() == ControlKind::Shape) {
        const auto& shape = static_cast<const Shape&>(c);
        const bool round = shape.shape == ShapeKind::Oval || shape.shape == ShapeKind::Circle;
        // Those far off neither meet the number nor lie nearer it.
        if (const QRectF box = device.mapRect(shapeRect(shape));
            box.intersects(near.adjusted(-reach, -reach, reach, reach)))
          (round ? ellipses_ : boxes_).push_back(box);
      } else if (c.kind() == ControlKind::Line) {
        const auto& line = static_cast<const Line&>(c);
        if (line.borderStyle == LineStyle::Transparent) continue;
        const QPointF origin(line.absLeft(), line.absTop());
        const Stroke stroke{device.map((origin + QPointF(line.x1, line.y1)) / twipsPerPixel),
                            device.map((origin + QPointF(line.x2, line.y2)) / twipsPerPixel),
                            std::max(1, line.borderWidth) * device.m11() / 2 + 1};
        if (distanceToBox(stroke.a, stroke.b, near) <= stroke.reach) strokes_.push_back(stroke);
      }
    }
    const Control* within = label.container();
    inside_ = pixelsInside(
        device.mapRect(within ? pixelRect(within->absLeft(), within->absTop(), within->width, within->height)
                              : pixelRect(0, 0, label.form().clientWidth(), label.form().clientHeight())));
    for (const QRectF& text : taken)
      if (const QRectF shown = device.mapRect(text); shown.intersects(near))
        before_.push_back(shown.adjusted(-2, -2, 2, 2));
  }

  // Beside the figure: `set` with its figures at most a few pixels from the
  // rim and its plate outside it, a pixel clear of every line and shape, no
  // line between it and the figure, and its figures nearer the figure than
  // any other; the nearest such spot, to the right of the figure first, as
  // a number follows what it names, then to the left, below and above.
  std::optional<QPoint> beside(const SetNumber& set, QPoint middle) const {
    const QRectF figures(set.figures);
    std::vector<Spot> spots;
    const int span = static_cast<int>(std::ceil(farthest + std::hypot(set.painting.width(), set.painting.height()) +
                                                std::max(at_.width(), at_.height()) / 2));
    for (int dy = -span; dy <= span; ++dy)
      for (int dx = -span; dx <= span; ++dx) {
        const QRectF placed = figures.translated(middle + QPoint(dx, dy));
        const double x = std::clamp(at_.center().x(), placed.left() + 0.5, placed.right() - 0.5),
                     y = std::clamp(at_.center().y(), placed.top() + 0.5, placed.bottom() - 0.5);
        const double gap = pastEllipse(at_, QPointF(x, y));
        if (gap <= 0 || gap > farthest) continue;
        const int way = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? 0 : 1) : (dy > 0 ? 2 : 3);
        spots.push_back({std::ceil(gap), way, middle + QPoint(dx, dy)});
      }
    std::ranges::sort(spots, {}, [](const Spot& s) { return std::pair{s.order, s.way}; });
    for (const Spot& spot : spots) {
      const QRectF placed(set.painting.translated(spot.offset));
      if (!clearOfAll(placed) || !nearestOwn(figures.translated(spot.offset))) continue;
      // Its plate may cover the rim; its figures stand past it.
      if (!everyPixel(set.image, set.painting, spot.offset, [&](QPointF q) { return !withinEllipse(at_, rim_, q); }) ||
          !everyPixel(set.image, set.figures, spot.offset, [&](QPointF q) { return !withinEllipse(at_, 0, q); }))
        continue;
      const QLineF between(at_.center(), figures.translated(spot.offset).center());
      if (std::ranges::none_of(strokes_, [&](const Stroke& s) {
            return between.intersects(QLineF(s.a, s.b)) == QLineF::BoundedIntersection;
          }))
        return spot.offset;
    }
    return std::nullopt;
  }

  // Over the figure, where no spot beside it is clear: on its plate, which
  // covers the figure's middle, as near the middle as it goes; where it
  // reaches past the rim, a pixel clear of every shape there and of every
  // line but those the figure itself lies over, which the plate only cuts
  // a little further.
  std::optional<QPoint> over(const SetNumber& set, QPoint middle) const {
    std::vector<Stroke> past;
    for (const Stroke& s : strokes_) {
      // Through the figure where the stretch, the figure made a circle of
      // radius 1, passes within 1 of its middle.
      const QPointF scale(at_.width() / 2, at_.height() / 2), c = at_.center();
      const QPointF a((s.a.x() - c.x()) / scale.x(), (s.a.y() - c.y()) / scale.y()),
          b((s.b.x() - c.x()) / scale.x(), (s.b.y() - c.y()) / scale.y());
      if (distanceToBox(a, b, QRectF(0, 0, 0, 0)) > 1) past.push_back(s);
    }
    const QRect plate = set.painting;
    std::vector<Spot> spots;
    for (int dy = -plate.height(); dy <= plate.height(); ++dy)
      for (int dx = -plate.width(); dx <= plate.width(); ++dx)
        if (QRectF(plate.translated(middle + QPoint(dx, dy))).adjusted(1, 1, -1, -1).contains(at_.center()))
          spots.push_back({std::hypot(dx, dy), 0, middle + QPoint(dx, dy)});
    std::ranges::sort(spots, {}, [](const Spot& s) { return s.order; });
    for (const Spot& spot : spots) {
      const QRect placed = plate.translated(spot.offset);
      if (!inside_.contains(placed) ||
          std::ranges::any_of(before_, [&](const QRectF& text) { return text.intersects(QRectF(placed)); }))
        continue;
      // Here the room is scarce: a pixel of the plate may touch a line or
      // a shape, as long as it lies on neither.
      if (everyPixel(set.image, set.painting, spot.offset, [&](QPointF q) {
            if (withinEllipse(at_, 0, q)) return true;
            const QRectF middle(q + QPointF(0.5, 0.5), QSizeF(0, 0));
            return std::ranges::none_of(
                       past, [&](const Stroke& s) { return distanceToBox(s.a, s.b, middle) < s.reach - 0.5; }) &&
                   std::ranges::none_of(ellipses_, [&](const QRectF& e) { return withinEllipse(e, 0, q); }) &&
                   std::ranges::none_of(boxes_, [&](const QRectF& b) { return b.contains(middle.topLeft()); });
          }))
        return spot.offset;
    }
    return std::nullopt;
  }

  // Everything beside and over go by, apart from the number.
  std::vector<double> around() const {
    std::vector<double> all{rim_};
    auto add = [&](const QRectF& b) { all.insert(all.end(), {b.x(), b.y(), b.width(), b.height()}); };
    add(at_);
    add(QRectF(inside_));
    for (const auto* boxes : {&ellipses_, &boxes_, &before_}) {
      all.push_back(static_cast<double>(boxes->size()));
      for (const QRectF& b : *boxes) add(b);
    }
    for (const Stroke& s : strokes_) all.insert(all.end(), {s.a.x(), s.a.y(), s.b.x(), s.b.y(), s.reach});
    return all;
  }

  // How far from the rim a number beside its figure may stand.
  static constexpr double farthest = 4;

 private:
  struct Stroke {
    QPointF a, b;
    double reach;
  };
  struct Spot {
    double order;
    int way;
    QPoint offset;
  };

  bool clearOfAll(const QRectF& placed) const {
    if (!inside_.contains(placed.toAlignedRect())) return false;
    return std::ranges::none_of(before_, [&](const QRectF& text) { return text.intersects(placed); }) &&
           std::ranges::none_of(strokes_, [&](const Stroke& s) { return distanceToBox(s.a, s.b, placed) < s.reach; }) &&
           std::ranges::none_of(ellipses_, [&](const QRectF& e) { return ellipseMeets(e, 1, placed); }) &&
           std::ranges::none_of(boxes_, [&](const QRectF& b) { return b.adjusted(-1, -1, 1, 1).intersects(placed); });
  }

  // The figures' ends and middle, each nearer its own figure than any
  // other: a number's figures read as the number of the figure nearest.
  bool nearestOwn(const QRectF& figures) const {
    const double half = std::min(figures.width(), figures.height()) / 2;
    for (const QPointF q : {QPointF(figures.left() + half, figures.center().y()), figures.center(),
                            QPointF(figures.right() - half, figures.center().y())}) {
      const double own = pastEllipse(at_, q);
      for (const QRectF& other : ellipses_)
        if (pastEllipse(other, q) <= own + 2) return false;
    }
    return true;
  }

  QRectF at_;
  double rim_;
  std::vector<QRectF> ellipses_, boxes_, before_;
  std::vector<Stroke> strokes_;
  QRect inside_;
};

// A number set beside or over its figure, and all that lies round the
// figure.
struct Placed {
  FiguresKey<11> number;
  std::vector<double> around;
  bool operator==(const Placed&) const = default;

  struct Hash {
    std::size_t operator()(const Placed& k) const {
      std::size_t h = FiguresKey<11>::Hash{}(k.number);
      for (double v : k.around) h = (h ^ std::hash<double>{}(v)) * 1099511628211ull;
      return h;
    }
  };
};

}  // namespace

void paintNumberOnFigure(QPainter& p, const Label& label, const Shape& figure, Taken& taken) {
  const QTransform device = p.deviceTransform();
  const double scale = device.m11();
  const QRectF at = device.mapRect(shapeRect(figure));
  const double rim = figure.borderStyle == LineStyle::Transparent ? 0 : std::max(1, figure.borderWidth) * scale;
  const QString caption = QString::fromStdString(label.caption);
  const QColor pen = toQColor(label.foreColour);
  const bool backed = label.backStyle == BackStyle::Opaque;
  const std::optional<QColor> ring = label.textRing ? std::optional(toQColor(*label.textRing)) : std::nullopt;
  // Smoothed figures stand on the figure's own fill; set small, on a plate
  // of it, or of the ring's colour where they have a ring. A number with a
  // back of its own stands on that.
  const QColor inside = backed ? toQColor(label.backColour) : toQColor(insideOf(figure, label));
  const QFont face = toQFont(label.font);
  // Whether setNumber sets figures of `pixels` small, unsmoothed.
  auto smallAt = [&](int pixels) {
    QFont sized = face;
    sized.setPixelSize(pixels);
    return isSmallType(QFontMetricsF(sized).ascent());
  };
  auto plateAt = [&](int pixels) { return backed || smallAt(pixels) ? std::optional(inside) : std::nullopt; };
  auto middleOn = [&](const SetNumber& set) {
    const QPointF middle = at.center() - QRectF(set.figures).center();
    return QPoint(static_cast<int>(std::lround(middle.x())), static_cast<int>(std::lround(middle.y())));
  };
  // Figures on nothing of their own keep a pixel clear of the rim, a
  // diagonal step included, and so does a ring round them, which would
  // run into a rim of its colour; a plate parts them from the rim, and keeps
  // inside it: over the rim it cuts the figure's outline, and the number
  // reads as filling its figure or running over it.
  enum class Round { bare, ringed, plated };
  auto fits = [&](const SetNumber& set, Round round) {
    const QPoint offset = middleOn(set);
    if (round == Round::plated)
      return everyPixel(set.image, set.painting, offset, [&](QPointF q) { return withinEllipse(at, rim, q); });
    const double clear = rim + 2;
    return everyPixel(set.image, set.painting, offset,
                      [&](QPointF q) { return withinEllipse(at, round == Round::ringed ? clear : 0, q); }) &&
           std::ranges::all_of(std::array{set.figures.topLeft(), set.figures.topRight(), set.figures.bottomLeft(),
                                          set.figures.bottomRight()},
                               [&](QPoint corner) { return withinEllipse(at, clear, QPointF(corner + offset)); });
  };
  // Every repaint sets the same numbers over the same figures, trying face
  // after face until one fits: the face that fitted, or none, is kept by all
  // it depends on.
  struct Chosen {
    int pixels = smallestReadablePixels;
    bool over = false;
  };
  static Remembered<11, Chosen> kept{std::size_t{1} << 20};
  FiguresKey<11> key{face,
                     caption,
                     {scale, at.x(), at.y(), at.width(), at.height(), rim, static_cast<double>(pen.rgba()),
                      static_cast<double>(inside.rgba()), backed ? 1.0 : 0.0, ring ? 1.0 : 0.0,
                      static_cast<double>(ring.value_or(QColor()).rgba())}};
  auto setAt = [&](const QString& sample, int pixels, bool over) {
    return setNumber(face, pixels, sample, pen, over ? plateAt(pixels) : inside, ring);
  };
  Chosen chosen;
  // The figures that fitted, where they were sought.
  std::optional<SetNumber> set;
  if (const Chosen* found = kept.find(key)) {
    chosen = *found;
  } else {
    const int own = std::max(smallestReadablePixels, static_cast<int>(std::lround(face.pixelSize() * scale)));
    const QString widest(std::max<qsizetype>(caption.size(), 2), QLatin1Char('0'));
    auto fitting = [&](const QString& sample, int pixels) -> std::optional<SetNumber> {
      const Round round = plateAt(pixels) ? Round::plated : ring ? Round::ringed : Round::bare;
      if (!fits(setAt(sample, pixels, true), round)) return std::nullopt;
      SetNumber figures = setAt(caption, pixels, true);
      if (!fits(figures, round)) return std::nullopt;
      return figures;
    };
    for (int pixels = own; pixels >= smallestReadablePixels && !set; --pixels)
      if ((set = fitting(widest, pixels))) chosen = {pixels, true};
    // Where even the smallest that reads holds none of as many figures, the
    // numbers that do fit take that size too, as those beside their figures do.
    if (!set && (set = fitting(caption, smallestReadablePixels))) chosen = {smallestReadablePixels, true};
    kept.keep(key, chosen, key.bytes());
  }
  if (!set) set = setAt(caption, chosen.pixels, chosen.over);
  QPoint offset;
  if (chosen.over) {
    offset = middleOn(*set);
  } else {
    const QRect plate = set->painting;
    const RoundAFigure round(label, figure, device, taken,
                             RoundAFigure::farthest + std::hypot(plate.width(), plate.height()));
    offset = middleOn(*set);
    // Searched for spot by spot, again at every repaint among the same
    // lines, shapes and texts: where it went is kept by all of those.
    static RecentCache<Placed, QPoint, Placed::Hash> placed{std::size_t{1} << 20};
    Placed where{key, round.around()};
    if (const QPoint* found = placed.find(where)) {
      offset = *found;
    } else {
      if (const auto beside = round.beside(*set, offset))
        offset = *beside;
      else if (const auto over = round.over(*set, offset))
        offset = *over;
      const std::size_t bytes = where.number.bytes() + where.around.capacity() * sizeof(double);
      placed.keep(std::move(where), offset, bytes);
    }
  }
  p.save();
  // In device pixels from here.
  p.setWorldTransform(device.inverted() * p.worldTransform());
  p.drawImage(offset, set->image);
  p.restore();
  taken.push_back(device.inverted().mapRect(QRectF(set->painting.translated(offset))));
}

const Shape* circleUnder(const Runtime& rt, const Label& number) {
  int x, y, w, h;
  rt.bounds(number, x, y, w, h);
  const QRectF box(x, y, w, h);
  const Shape* nearest = nullptr;
  double nearestFar = std::numeric_limits<double>::max();
  for (const auto& owned : number.form().controls()) {
    if (owned.get() == &number) break;
    if (owned->kind() != ControlKind::Shape || owned->container() != number.container() || !owned->shownOnScreen())
      continue;
    const auto& shape = static_cast<const Shape&>(*owned);
    if (shape.shape != ShapeKind::Circle && shape.shape != ShapeKind::Oval) continue;
    rt.bounds(shape, x, y, w, h);
    const QRectF at(x, y, w, h);
    const QPointF middle = at.center();
    const double far = QLineF(middle, box.center()).length();
    if (box.contains(middle) && at.contains(box.center()) && far < nearestFar) {
      nearest = &shape;
      nearestFar = far;
    }
  }
  return nearest;
}

double distanceToBox(QPointF a, QPointF b, const QRectF& box) {
  auto toSegment = [&](QPointF q) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(q - a, d) / length2, 0.0, 1.0);
    return QLineF(q, a + t * d).length();
  };
  auto toBox = [&](QPointF q) {
    return std::hypot(std::max({box.left() - q.x(), 0.0, q.x() - box.right()}),
                      std::max({box.top() - q.y(), 0.0, q.y() - box.bottom()}));
  };
  if (box.contains(a) || box.contains(b)) return 0;
  const QLineF stretch(a, b);
  for (const QLineF& side : {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                             QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())})
    if (stretch.intersects(side) == QLineF::BoundedIntersection) return 0;
  return std::min({toBox(a), toBox(b), toSegment(box.topLeft()), toSegment(box.topRight()), toSegment(box.bottomLeft()),
                   toSegment(box.bottomRight())});
}

}  // namespace desktop
