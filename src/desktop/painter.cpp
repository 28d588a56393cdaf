#include "desktop/painter.h"

#include <QFontDatabase>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/recent_cache.h"

namespace desktop {

using namespace forms;

namespace {

QRectF pixelRect(int x, int y, int w, int h) {
  return {x / twipsPerPixel, y / twipsPerPixel, w / twipsPerPixel, h / twipsPerPixel};
}

Qt::PenStyle penStyle(LineStyle style) {
  switch (style) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle brushStyle(FillStyle style) {
  switch (style) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// A sunken edge two pixels wide, as fixed-border labels and pictures have.
void sunkenEdge(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect b = r.toRect();
  p.setPen(QColor(128, 128, 128));
  p.drawLine(b.topLeft(), b.topRight());
  p.drawLine(b.topLeft(), b.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(b.bottomLeft(), b.bottomRight());
  p.drawLine(b.topRight(), b.bottomRight());
  p.restore();
}

// Rasterising an outline costs far more than copying its pixels, and a
// board repaints the same circles, lines and ringed texts again and again:
// such a call is drawn once onto a transparent tile and copied from there
// on. The copy gives the pixels the call gives:
// - the tile is drawn by the same calls with the same user coordinates at
//   the same scale, only whole device pixels away;
// - Qt lays a colour on with coverage c as c * colour + (1 - c) * ground,
//   which is what the tile's pixel (c * colour, alpha c) gives laid over
//   the ground. That holds for a call that lays one colour and touches each
//   pixel once. An antialiased pen one device pixel wide blends its joints
//   twice, and a hatch keeps to the painter's grid, not the tile's: such a
//   call is drawn, and the pixels it leaves are kept with the ground it
//   found and laid again where it finds the same ground (paintOver);
// - Qt's rasteriser starts a shape's edges where a clip or the device's
//   edge cuts them, so a call that the clip or the edge would cut is drawn
//   directly, unless its tile is drawn under the same clip.
// A tile all of whose pixels are one opaque colour, as an unsmoothed thin
// line's, is kept as the runs of that colour along its rows and written
// straight into the image painted on: blending it in pixel by pixel costs
// Qt far more than the copy.
// Tiles are used at 1 and 2 device pixels to a logical pixel; the fractions
// of a fitted window draw directly. What they keep stays within a budget
// that holds a board's whole repaint with room to spare; past it the tiles
// used least lately make way, so the board on screen keeps its tiles while
// those of boards shown before go.
class Tiles {
 public:
  // What one call draws: its kind, its coordinates in logical pixels, its
  // colour, the outline it strokes if any (each element's kind and point),
  // the clip its tile is drawn under if any, the ground it found where it
  // is laid again over the same ground; then the scale, the render hints,
  // the image format and the device offset it is drawn at.
  struct Key {
    int kind;
    std::array<double, 5> at;
    QRgb colour;
    std::vector<double> outline = {};
    std::array<double, 4> clip = {};
    std::vector<QRgb> ground = {};
    int format = 0, hints = 0;
    int scale = 0;
    QPoint offset = {};
    bool operator==(const Key&) const = default;
  };

  bool used = true;

  // How many calls have been drawn afresh since the last clear.
  int drawn = 0;

  void clear() {
    for (auto& kept : kept_) kept.clear();
    drawn = 0;
  }
  // What the tiles of 1 and of 2 device pixels to a logical pixel hold.
  std::size_t bytes(int scale) const { return kept_[static_cast<std::size_t>(scale - 1)].bytes(); }

  // The device pixels to a logical pixel where `p` can use tiles, else 0.
  static int scale(const QPainter& p) {
    const QTransform device = p.deviceTransform();
    const double ratio = p.device()->devicePixelRatio();
    const bool plain = device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() == ratio &&
                       device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy());
    return plain && (ratio == 1 || ratio == 2) ? static_cast<int>(ratio) : 0;
  }

  // Draws `draw`, which reaches no further than `bounds` (in logical
  // pixels) and lays one solid colour, through a tile where it can. A call
  // drawn under `clip`, the painter's whole clip, has its tile drawn under
  // it too. `key` is completed here; a tile drawn afresh keeps a copy.
  void paint(QPainter& p, Key& key, const QRectF& bounds, const std::function<void(QPainter&)>& draw,
             const std::optional<QRectF>& clip = std::nullopt) {
    if (clip) key.clip = {clip->x(), clip->y(), clip->width(), clip->height()};
    const QRect area = place(p, key, bounds);
    if (key.scale == 0 || !uncut(p, area, clip.has_value())) {
      draw(p);
      return;
    }
    Tile fresh;
    const Tile* tile = keptAt(key.scale).find(key);
    if (!tile) {
      fresh = drawTile(p, key, area, draw, clip);
      tile = &fresh;
      ++drawn;
    }
    if (!layRuns(p, area, *tile) && !layStrips(p, key, *tile)) draw(p);
    if (tile == &fresh) keep(Key(key), std::move(fresh));
  }

  // Draws `draw`, which reaches no further than `bounds`, where its pixels
  // cannot be laid from a tile: what it leaves is kept with the ground it
  // found, and laid again where it finds the same ground again.
  void paintOver(QPainter& p, Key key, const QRectF& bounds, const std::function<void(QPainter&)>& draw) {
    const QRect area = place(p, key, bounds);
    QPaintDevice* target = p.paintEngine()->paintDevice();
    if (key.scale == 0 || target->devType() != QInternal::Image || !uncut(p, area, false)) {
      draw(p);
      return;
    }
    auto& image = *static_cast<QImage*>(target);
    if (image.depth() != 32) {
      draw(p);
      return;
    }
    // The ground is read into memory kept from one call to the next: only a
    // call drawn afresh keeps a copy of it.
    static std::vector<QRgb> ground;
    ground.clear();
    for (int y = area.top(); y <= area.bottom(); ++y)
      ground.insert(ground.end(), rowOf(image, y) + area.left(), rowOf(image, y) + area.left() + area.width());
    key.ground.swap(ground);
    key.format = image.format();
    if (const Tile* found = keptAt(key.scale).find(key)) {
      const QImage& pixels = found->strips.front().image;
      for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::copy(from, from + area.width(), rowOf(image, area.top() + y) + area.left());
      }
    } else {
      draw(p);
      ++drawn;
      keep(Key(key), Tile{{{image.copy(area), area.topLeft()}}});
    }
    key.ground.swap(ground);
  }

 private:
  // Gives `key` the painter's scale (0 where tiles are not used), render
  // hints and device offset; returns the device pixels a call reaching
  // `bounds` may touch.
  QRect place(const QPainter& p, Key& key, const QRectF& bounds) const {
    key.scale = used ? scale(p) : 0;
    key.hints = p.renderHints();
    const QTransform device = p.deviceTransform();
    key.offset = QPoint(static_cast<int>(device.dx()), static_cast<int>(device.dy()));
    return device.mapRect(bounds.normalized()).toAlignedRect().adjusted(-2, -2, 2, 2);
  }

  // The image `p` paints on where its pixels in `area`, which lies within
  // the bounds of the clips (uncut), may be written directly, as the
  // painter would lay an opaque colour on them; else null. A surface that
  // repaints a few parts of itself paints under a clip of several
  // rectangles, which may leave out some of `area`.
  static QImage* writable(QPainter& p, const QRect& area) {
    QPaintDevice* target = p.paintEngine()->paintDevice();
    if (target->devType() != QInternal::Image || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.opacity() != 1)
      return nullptr;
    const QRegion system = p.paintEngine()->systemClip();
    if (system.rectCount() > 1 && system.intersected(area) != QRegion(area)) return nullptr;
    auto* image = static_cast<QImage*>(target);
    const QImage::Format format = image->format();
    const bool plain = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_RGB32;
    return plain ? image : nullptr;
  }

  static QRgb* rowOf(QImage& image, int y) {
    // The painter holds the image unshared while it paints: no detaching.
    return reinterpret_cast<QRgb*>(const_cast<uchar*>(std::as_const(image).constScanLine(y)));
  }

  // What is kept of a call, each strip at its place in device pixels: the
  // pixels of its tile that are not transparent (stripsOf), or all that it
  // left over a ground, in one strip; or its runs of one opaque colour, in
  // device pixels (runsOf).
  struct Strip {
    QImage image;
    QPoint topLeft;
  };
  struct Run {
    int y, x, length;
  };
  struct Tile {
    std::vector<Strip> strips;
    std::vector<Run> runs = {};
    QRgb colour = 0;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = static_cast<std::size_t>(k.kind) ^ static_cast<std::size_t>(k.colour) << 8 ^
                      static_cast<std::size_t>(k.scale) << 40 ^ qHash(k.offset) << 44;
      for (double v : k.at) h = (h ^ std::hash<double>{}(v)) * 1099511628211ull;
      for (double v : k.clip) h = (h ^ std::hash<double>{}(v)) * 1099511628211ull;
      // A sample of the outline and the ground is enough to tell keys
      // apart; equality still compares them whole.
      h = (h ^ k.outline.size() ^ k.ground.size() << 20) * 1099511628211ull;
      for (std::size_t i = 0; i < k.outline.size(); i += 7)
        h = (h ^ std::hash<double>{}(k.outline[i])) * 1099511628211ull;
      for (std::size_t i = 0; i < k.ground.size(); i += 13) h = (h ^ k.ground[i]) * 1099511628211ull;
      h = (h ^ static_cast<std::size_t>(k.format) ^ static_cast<std::size_t>(k.hints) << 8) * 1099511628211ull;
      return h;
    }
  };

  static constexpr int stripWidth = 16;
  // A QImage's own record and its two allocations, about.
  static constexpr std::size_t imageBytes = 200;
  // What the tiles may hold at one device pixel to a logical pixel, four
  // times that at two: more than twice what the most demanding board's
  // repaint uses at the end of a game (1.7 MB at 1x, 3.3 MB at 2x).
  static constexpr std::size_t budgetAtScaleOne = std::size_t{4} << 20;

  // Whether neither the clip (unless the tile takes it) nor the device's
  // edge comes near `area`.
  static bool uncut(const QPainter& p, const QRect& area, bool clipTaken) {
    const QPaintDevice& target = *p.paintEngine()->paintDevice();
    QRect room(0, 0, target.width(), target.height());
    const QRegion system = p.paintEngine()->systemClip();
    if (!system.isEmpty()) room &= system.boundingRect();
    if (p.hasClipping() && !clipTaken) room &= p.deviceTransform().mapRect(p.clipBoundingRect()).toAlignedRect();
    return room.adjusted(1, 1, -1, -1).contains(area);
  }

  static Tile drawTile(const QPainter& p, const Key& key, const QRect& area, const std::function<void(QPainter&)>& draw,
                       const std::optional<QRectF>& clip) {
    // A long line's tile is as large as its box: tiles are drawn on memory
    // kept from one to the next, the picture as large as the tile, what is
    // kept of it copied out.
    static std::vector<QRgb> drawnOn;
    drawnOn.assign(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()), 0);
    QImage tile(reinterpret_cast<uchar*>(drawnOn.data()), area.width(), area.height(), qsizetype{4} * area.width(),
                QImage::Format_ARGB32_Premultiplied);
    QPainter on(&tile);
    on.setRenderHints(p.renderHints());
    on.setTransform(QTransform(key.scale, 0, 0, key.scale, key.offset.x() - area.left(), key.offset.y() - area.top()));
    if (clip) on.setClipRect(*clip);
    draw(on);
    on.end();
    Tile runs = runsOf(tile, area.topLeft());
    return runs.runs.empty() ? Tile{stripsOf(tile, area.topLeft())} : runs;
  }

  // The runs of `tile`, which lies at `at`, where all its pixels that are
  // not transparent are one opaque colour; else none.
  static Tile runsOf(const QImage& tile, QPoint at) {
    Tile kept;
    for (int y = 0; y < tile.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
      for (int x = 0; x < tile.width();) {
        if (row[x] == 0) {
          ++x;
          continue;
        }
        if (kept.runs.empty()) kept.colour = row[x];
        if (row[x] != kept.colour || qAlpha(row[x]) != 255) return {};
        const int from = x;
        while (x < tile.width() && row[x] == kept.colour) ++x;
        kept.runs.push_back({at.y() + y, at.x() + from, x - from});
      }
    }
    return kept;
  }

  // The pixels of `tile`, which lies at `at`, that are not transparent, as
  // strips `stripWidth` pixels wide across its longer side, each cut down
  // to the part that holds any and joined to the one before where that
  // costs at most a quarter more pixels. A long slanting line keeps a
  // narrow band of its box, and laying a transparent pixel over another
  // changes nothing.
  static std::vector<Strip> stripsOf(const QImage& tile, QPoint at) {
    const bool rows = tile.height() >= tile.width();  // strips of rows, else of columns
    const int length = rows ? tile.height() : tile.width(), breadth = rows ? tile.width() : tile.height();
    // Each strip's first and last pixel, along the strip, that is not transparent.
    std::vector<std::pair<int, int>> reach(static_cast<std::size_t>((length + stripWidth - 1) / stripWidth),
                                           {breadth, -1});
    for (int y = 0; y < tile.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
      for (int x = 0; x < tile.width(); ++x) {
        if (row[x] == 0) continue;
        auto& [first, last] = reach[static_cast<std::size_t>((rows ? y : x) / stripWidth)];
        first = std::min(first, rows ? x : y);
        last = std::max(last, rows ? x : y);
      }
    }
    std::vector<Strip> strips;
    // The strip being joined: where it starts along the tile, its end, its first and last pixel.
    int start = 0, end = 0, first = 0, last = -1;
    auto cut = [&] {
      if (last < first) return;
      const QRect part = rows ? QRect(first, start, last - first + 1, end - start)
                              : QRect(start, first, end - start, last - first + 1);
      strips.push_back({tile.copy(part), at + part.topLeft()});
    };
    for (std::size_t i = 0; i < reach.size(); ++i) {
      const int from = static_cast<int>(i) * stripWidth, to = std::min(length, from + stripWidth);
      const auto [nextFirst, nextLast] = reach[i];
      if (nextLast < nextFirst) {
        cut();
        first = 0, last = -1;
        continue;
      }
      const long apart = long{end - start} * (last - first + 1) + long{to - from} * (nextLast - nextFirst + 1);
      const long joined = long{to - start} * (std::max(last, nextLast) - std::min(first, nextFirst) + 1);
      if (last >= first && end == from && 4 * joined <= 5 * apart) {
        end = to;
        first = std::min(first, nextFirst);
        last = std::max(last, nextLast);
        continue;
      }
      cut();
      start = from, end = to, first = nextFirst, last = nextLast;
    }
    cut();
    return strips;
  }

  // Writes the runs of `tile`, which lie in `area`, into the image `p`
  // paints on; false where it has none or the image may not be written.
  static bool layRuns(QPainter& p, const QRect& area, const Tile& tile) {
    QImage* image = tile.runs.empty() ? nullptr : writable(p, area);
    if (!image) return false;
    for (const Run& run : tile.runs) std::fill_n(rowOf(*image, run.y) + run.x, run.length, tile.colour);
    return true;
  }

  // Lays the strips of `tile` in device pixels, at the painter's offset;
  // false where the tile is kept as runs or the painter cannot be set to
  // whole device pixels.
  static bool layStrips(QPainter& p, const Key& key, const Tile& tile) {
    if (tile.strips.empty()) return tile.runs.empty();
    const QTransform inDevicePixels = QTransform::fromTranslate(key.offset.x(), key.offset.y());
    p.save();
    p.setWorldTransform(inDevicePixels * p.deviceTransform().inverted() * p.worldTransform());
    const bool laid = p.deviceTransform() == inDevicePixels;
    if (laid)
      for (const Strip& strip : tile.strips) p.drawImage(strip.topLeft - key.offset, strip.image);
    p.restore();
    return laid;
  }

  void keep(Key key, Tile tile) {
    std::size_t bytes = key.outline.capacity() * sizeof(double) + key.ground.capacity() * sizeof(QRgb) +
                        tile.strips.capacity() * sizeof(Strip) + tile.runs.capacity() * sizeof(Run);
    for (const Strip& strip : tile.strips) bytes += imageBytes + static_cast<std::size_t>(strip.image.sizeInBytes());
    keptAt(key.scale).keep(std::move(key), std::move(tile), bytes);
  }

  RecentCache<Key, Tile, Hash>& keptAt(int scale) { return kept_[static_cast<std::size_t>(scale - 1)]; }

  // Each scale keeps its tiles within its own budget, so a window at one
  // scale never makes those of a window at the other make way.
  std::array<RecentCache<Key, Tile, Hash>, 2> kept_{RecentCache<Key, Tile, Hash>{budgetAtScaleOne},
                                                     RecentCache<Key, Tile, Hash>{4 * budgetAtScaleOne}};
};

Tiles& tiles() {
  static Tiles cache;
  return cache;
}

// The kinds of tiles; a line's also tell its pen's style and cap.
enum TileKind { EllipseFill, EllipseBorder, RoundedFill, RoundedBorder, StyledLine, TextRing };
int tileKind(TileKind kind, int style) { return kind * 32 + style; }

void paintLine(QPainter& p, const Line& line) {
  if (line.borderStyle == LineStyle::Transparent) return;
  QPen pen(toQColor(line.borderColour));
  pen.setWidthF(std::max(1, line.borderWidth));
  pen.setStyle(line.borderWidth > 1 ? Qt::SolidLine : penStyle(line.borderStyle));
  pen.setCapStyle(line.borderWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
  const double ox = line.absLeft(), oy = line.absTop();
  // Thin lines sit on pixel centres so they stay one pixel wide.
  const double shift = line.borderWidth <= 1 ? 0.5 : 0.0;
  const QPointF from((ox + line.x1) / twipsPerPixel + shift, (oy + line.y1) / twipsPerPixel + shift);
  const QPointF to((ox + line.x2) / twipsPerPixel + shift, (oy + line.y2) / twipsPerPixel + shift);
  auto draw = [&](QPainter& on) {
    on.setPen(pen);
    on.drawLine(from, to);
  };
  Tiles::Key key{tileKind(StyledLine, pen.style() * 4 + pen.capStyle() / 16),
                 {from.x(), from.y(), to.x(), to.y(), pen.widthF()},
                 pen.color().rgba()};
  const double reach = pen.widthF();
  tiles().paint(p, key, QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach), draw);
}

// Where a shape is drawn: a square or a circle as wide as its box's
// shorter side, in its middle.
QRectF shapeRect(const Shape& shape) {
  QRectF r = pixelRect(shape.absLeft(), shape.absTop(), shape.width, shape.height);
  const bool square = shape.shape == ShapeKind::Square || shape.shape == ShapeKind::Circle ||
                      shape.shape == ShapeKind::RoundedSquare;
  if (square) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  return r;
}

void paintShape(QPainter& p, const Shape& shape) {
  const QRectF r = shapeRect(shape);
  const double inset = std::max(1, shape.borderWidth) / 2.0;
  const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
  // The painter's own ellipse and rectangle calls: much faster than filling
  // and stroking a path, and a board may show dozens of hatched circles.
  const double radius = std::min(inner.width(), inner.height()) / 6;
  const bool ellipse = shape.shape == ShapeKind::Oval || shape.shape == ShapeKind::Circle;
  const bool round = ellipse || shape.shape == ShapeKind::RoundedRectangle || shape.shape == ShapeKind::RoundedSquare;
  auto draw = [&](QPainter& on) {
    switch (shape.shape) {
      case ShapeKind::Oval:
      case ShapeKind::Circle:
        on.drawEllipse(inner);
        break;
      case ShapeKind::RoundedRectangle:
      case ShapeKind::RoundedSquare:
        on.drawRoundedRect(inner, radius, radius);
        break;
      default:
        on.drawRect(inner);
        break;
    }
  };
  // A fill or border of a round shape: copied from its tile where it lays
  // one solid colour on each pixel once, else laid again over the same
  // ground.
  auto drawRound = [&](bool border, int style, QColor colour, double width, bool tiled,
                       const std::function<void(QPainter&)>& setUp) {
    const TileKind kind = border ? (ellipse ? EllipseBorder : RoundedBorder) : (ellipse ? EllipseFill : RoundedFill);
    Tiles::Key key{tileKind(kind, style), {inner.x(), inner.y(), inner.width(), inner.height(), width}, colour.rgba()};
    const QRectF bounds = inner.adjusted(-width, -width, width, width);
    auto call = [&](QPainter& on) {
      setUp(on);
      draw(on);
    };
    if (tiled)
      tiles().paint(p, key, bounds, call);
    else
      tiles().paintOver(p, std::move(key), bounds, call);
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, round);
  p.setPen(Qt::NoPen);
  auto fill = [&](const QBrush& brush) {
    if (!round) {
      p.setBrush(brush);
      draw(p);
      return;
    }
    // A hatch keeps to the painter's grid, not the tile's.
    drawRound(false, brush.style(), brush.color(), 0, brush.style() == Qt::SolidPattern, [&](QPainter& on) {
      on.setPen(Qt::NoPen);
      on.setBrush(brush);
    });
  };
  if (shape.backStyle == BackStyle::Opaque) fill(toQColor(shape.backColour));
  if (shape.fillStyle != FillStyle::Transparent) fill(QBrush(toQColor(shape.fillColour), brushStyle(shape.fillStyle)));
  if (shape.borderStyle != LineStyle::Transparent) {
    QPen pen(toQColor(shape.borderColour));
    pen.setWidthF(std::max(1, shape.borderWidth));
    pen.setStyle(shape.borderWidth > 1 ? Qt::SolidLine : penStyle(shape.borderStyle));
    if (round && pen.style() == Qt::SolidLine) {
      // An antialiased pen one device pixel wide blends its joints twice.
      drawRound(true, pen.style(), pen.color(), pen.widthF(), pen.widthF() * Tiles::scale(p) > 1, [&](QPainter& on) {
        on.setBrush(Qt::NoBrush);
        on.setPen(pen);
      });
    } else {
      p.setBrush(Qt::NoBrush);
      p.setPen(pen);
      draw(p);
    }
  }
  p.restore();
}

// The rows `caption` takes when laid in `area` by `flags`.
int rowsOf(const QFont& font, const QRectF& area, int flags, const QString& caption) {
  const QFontMetricsF metrics(font);
  return static_cast<int>(std::lround(metrics.boundingRect(area, flags, caption).height() / metrics.lineSpacing()));
}

QRect inkOf(const QImage& image);
QFont faceForF(const QFont& face);

// The row of lettersApart with at least `wordGap` columns clear between
// words, telling the widest gap it left between two letters of a word.
QImage lettersApart(const QFont& face, const QColor& pen, const QString& caption, int wordSpace, int wordGap,
                    int& widestBetweenLetters) {
  const QFontMetrics metrics(face);
  constexpr int pad = 4;
  const int height = metrics.height() + 2;
  widestBetweenLetters = 0;
  QImage row(metrics.horizontalAdvance(caption) + (wordGap + 2) * static_cast<int>(caption.size()) + 2 * pad, height,
             QImage::Format_ARGB32_Premultiplied);
  row.fill(Qt::transparent);
  auto inked = [](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
  };
  int x = pad;
  bool after = false, spaced = false;
  // The row's last column that holds a figure, -1 before any.
  int inkedTo = -1;
  for (const QChar c : caption) {
    const int advance = metrics.horizontalAdvance(c);
    if (c.isSpace()) {
      x += advance + wordSpace;
      after = false;
      spaced = inkedTo >= 0;
      continue;
    }
    QImage letter(advance + 2 * pad, height, QImage::Format_ARGB32_Premultiplied);
    letter.fill(Qt::transparent);
    QPainter on(&letter);
    on.setFont(c == QLatin1Char('f') ? faceForF(face) : face);
    on.setPen(pen);
    on.drawText(pad, metrics.ascent(), QString(c));
    on.end();
    auto touches = [&](int by) {
      for (int y = 0; y < height; ++y)
        for (int lx = 0; lx < letter.width(); ++lx)
          if (qAlpha(letter.pixel(lx, y)) != 0)
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx)
                if (inked(row, x - pad + lx + by + dx, y + dy)) return true;
      return false;
    };
    int by = 0;
    while (after && by < 3 && touches(by)) ++by;
    const QRect ink = inkOf(letter);
    if (spaced && !ink.isNull()) by = std::max(by, inkedTo + 1 + wordGap - (x - pad + ink.left()));
    else if (!ink.isNull() && inkedTo >= 0)
      widestBetweenLetters = std::max(widestBetweenLetters, x - pad + by + ink.left() - inkedTo - 1);
    QPainter onRow(&row);
    onRow.drawImage(x - pad + by, 0, letter);
    onRow.end();
    if (!ink.isNull()) inkedTo = std::max(inkedTo, x - pad + by + ink.right());
    x += advance + by;
    after = true;
    spaced = false;
  }
  return row;
}

// Unsmoothed figures a few pixels high in `face` on one row, each letter
// set at the advance of the one before and moved on a pixel at a time until
// no pixel of it touches that letter: touching, "rn" reads as "m". Every
// pixel of a figure is the pen's colour. The row's top is where the face's
// rows begin. Each space is `wordSpace` pixels wider, and leaves at least
// two columns more than that, and a column more than the widest gap between
// two letters, clear between its words: a hinted space a few pixels high may
// be no wider than the gaps between letters, and "Your turn" reads
// "Yourturn".
QImage lettersApart(const QFont& face, const QColor& pen, const QString& caption, int wordSpace) {
  int widestBetweenLetters = 0;
  QImage row = lettersApart(face, pen, caption, wordSpace, 2 + std::max(0, wordSpace), widestBetweenLetters);
  if (widestBetweenLetters + 1 > 2 + std::max(0, wordSpace))
    row = lettersApart(face, pen, caption, wordSpace, widestBetweenLetters + 1, widestBetweenLetters);
  return row;
}

// The pixels of `image` its figures cover, empty where it has none.
QRect inkOf(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A board repaints the same captions in the same rooms again and again,
// and setting small figures a letter at a time, face after face, costs
// more than all the rest of a repaint: what they gave is kept by all that
// they depend on, the face with its every setting, the caption and the
// numbers (sizes, rooms, colours and flags), compared exactly.
template <std::size_t Numbers>
struct FiguresKey {
  QFont face;
  QString caption;
  std::array<double, Numbers> numbers;
  bool operator==(const FiguresKey&) const = default;

  struct Hash {
    std::size_t operator()(const FiguresKey& k) const {
      std::size_t h = qHash(k.face) ^ qHash(k.caption) << 1;
      for (double v : k.numbers) h = (h ^ std::hash<double>{}(v)) * 1099511628211ull;
      return h;
    }
  };
  // About what a key holds besides itself.
  std::size_t bytes() const { return static_cast<std::size_t>(caption.capacity()) * 2 + 200; }
};
template <std::size_t Numbers, class Value>
using Remembered = RecentCache<FiguresKey<Numbers>, Value, typename FiguresKey<Numbers>::Hash>;

QImage setRowsAfresh(const QFont& face, const QColor& pen, const QString& caption, int wordSpace,
                     std::optional<int> width, int flags);

// `caption` set by lettersApart on one row; or, where `width` is given,
// broken at its spaces into rows whose figures are no wider than that, each
// row aligned by `flags` and a pixel clear of the row above.
QImage setRows(const QFont& face, const QColor& pen, const QString& caption, int wordSpace, std::optional<int> width,
               int flags) {
  static Remembered<6, QImage> set{std::size_t{4} << 20};
  const quint64 colour = pen.rgba64();
  FiguresKey<6> key{
      face,
      caption,
      {static_cast<double>(colour >> 32), static_cast<double>(colour & 0xffffffffu), static_cast<double>(wordSpace),
       width ? 1.0 : 0.0, static_cast<double>(width.value_or(0)), static_cast<double>(flags)}};
  if (const QImage* found = set.find(key)) return *found;
  QImage figures = setRowsAfresh(face, pen, caption, wordSpace, width, flags);
  const std::size_t bytes = key.bytes() + static_cast<std::size_t>(figures.sizeInBytes());
  set.keep(std::move(key), figures, bytes);
  return figures;
}

QImage setRowsAfresh(const QFont& face, const QColor& pen, const QString& caption, int wordSpace,
                     std::optional<int> width, int flags) {
  if (!width) return lettersApart(face, pen, caption, wordSpace);
  std::vector<QImage> rows;
  QString row;
  for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
    if (!row.isEmpty() && inkOf(lettersApart(face, pen, longer, wordSpace)).width() > *width) {
      rows.push_back(lettersApart(face, pen, row, wordSpace));
      row = word;
    } else {
      row = longer;
    }
  }
  rows.push_back(lettersApart(face, pen, row, wordSpace));
  int widest = 0;
  for (const QImage& set : rows) widest = std::max(widest, inkOf(set).width());
  constexpr int pad = 4;
  const int step = QFontMetrics(face).height() + 1;
  QImage block(widest + 2 * pad, step * static_cast<int>(rows.size() - 1) + rows.front().height(),
               QImage::Format_ARGB32_Premultiplied);
  block.fill(Qt::transparent);
  QPainter on(&block);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRect ink = inkOf(rows[i]);
    const int spare = widest - ink.width();
    const int at = (flags & Qt::AlignRight) ? spare : (flags & Qt::AlignHCenter) ? spare / 2 : 0;
    on.drawImage(pad + at - ink.left(), step * static_cast<int>(i), rows[i]);
  }
  on.end();
  return block;
}

// The face of figures a few device pixels high, laid in `laid` (in device
// pixels) as the painter's font lays them in `area`. Smoothed at that size,
// a stroke narrower than a pixel would blend into the plate behind it and
// lose the contrast the plate is there for: the face is hinted to the
// device's pixels and drawn unsmoothed, so that every pixel of a figure is
// the figures' colour. Unsmoothed, lower-case letters fewer than 7 pixels
// high are blots, and words are set only at a size and weight whose "t"
// and "f" keep their cross-strokes (familyForWords): the face is no smaller
// than that where the figures fit
// `room` pixels across and, in a label that shows a box of its own,
// `boxHeight` down (the rows inside its edge), else where they fit `free`
// pixels, else where a caption on one row, broken at its spaces, fits
// `free` pixels on rows no taller than `freeHeight` (`readable` tells
// whether one of these held). At the
// painter's size in device pixels where the figures fit on the design's
// rows; else in the regular weight, then a pixel smaller; numbers in
// the one size and weight the label's size gives at this scale. Where none of
// these holds, a caption on one row is set in the smallest readable face all
// the same: a figure smaller than that is a blot, and a number the player
// cannot read is a move the player cannot type. A caption on one
// row has its letters set apart, and its words a pixel further apart where
// that fits, never closer than a space: a word space no wider than the gaps
// between letters runs the words together. On more rows, a pixel between
// every two letters.
// Whether `face` unsmoothed keeps the cross-strokes of its "t" and "f"
// reaching out on both sides of the stem, and where `hooked` asks, the hook
// of its "f" turning right above its cross-stroke: hinted without them, a
// bold "left" reads "lef(" and "turn" "(urn", and without the hook "left"
// reads "lett".
bool keepsCrossStrokes(const QFont& face, bool hooked) {
  static std::map<std::tuple<QString, bool, int, bool>, bool> known;
  const auto key = std::tuple{face.family(), face.bold(), face.pixelSize(), hooked};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  auto crossed = [&](QChar letter) {
    const QFontMetrics metrics(face);
    QImage image(metrics.horizontalAdvance(letter) + 8, metrics.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter on(&image);
    on.setFont(face);
    on.setPen(Qt::black);
    on.drawText(4, metrics.ascent(), QString(letter));
    on.end();
    auto inked = [&](int x, int y) { return x >= 0 && x < image.width() && qAlpha(image.pixel(x, y)) != 0; };
    int stem = 0, tallest = 0;
    for (int x = 0; x < image.width(); ++x) {
      int height = 0;
      for (int y = 0; y < image.height(); ++y) height += inked(x, y);
      if (height > tallest) std::tie(stem, tallest) = std::pair{x, height};
    }
    for (int y = 0; y < image.height(); ++y) {
      if (!inked(stem, y) || !inked(stem - 1, y) || !inked(stem + 1, y)) continue;
      if (letter != QLatin1Char('f') || !hooked) return true;
      for (int above = 0; above < y; ++above)
        for (int x = stem + 1; x < image.width(); ++x)
          if (inked(x, above)) return true;
      return false;
    }
    return false;
  };
  return known[key] = crossed(QLatin1Char('t')) && crossed(QLatin1Char('f'));
}

// The family in which words are set at `face`'s size and weight: its own
// where that keeps its letters' shapes, else a narrow face hinted for
// small sizes where that does; none where neither does.
std::optional<QString> familyForWords(QFont face, const QString& own) {
  for (const QString& family : {own, QStringLiteral("DejaVu Sans Condensed")}) {
    face.setFamily(family);
    if (keepsCrossStrokes(face, false)) return family;
  }
  return std::nullopt;
}

// The face an "f" of `face` is drawn in: its own where its hook survives
// hinting, else a face of its size and weight whose "f" keeps it: a hooked
// "f" in the next face reads better than an "f" that reads "t".
QFont faceForF(const QFont& face) {
  if (keepsCrossStrokes(face, true)) return face;
  for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
    QFont other = face;
    other.setFamily(family);
    if (keepsCrossStrokes(other, true)) return other;
  }
  return face;
}

struct PlateFace {
  QFont face;
  int wordSpace = 0;
  std::optional<int> wrap;
  bool readable = true;
};

PlateFace plateFaceAfresh(const QPainter& p, const QRectF& area, const QRectF& laid, int flags, const QString& caption,
                          int room, int free, int freeHeight, int boxHeight);

PlateFace plateFace(const QPainter& p, const QRectF& area, const QRectF& laid, int flags, const QString& caption,
                    int room, int free, int freeHeight, int boxHeight) {
  static Remembered<14, PlateFace> chosen{std::size_t{1} << 20};
  FiguresKey<14> key{p.font(),
                     caption,
                     {p.deviceTransform().m11(), area.x(), area.y(), area.width(), area.height(), laid.x(), laid.y(),
                      laid.width(), laid.height(), static_cast<double>(flags), static_cast<double>(room),
                      static_cast<double>(free), static_cast<double>(freeHeight), static_cast<double>(boxHeight)}};
  if (const PlateFace* found = chosen.find(key)) return *found;
  PlateFace face = plateFaceAfresh(p, area, laid, flags, caption, room, free, freeHeight, boxHeight);
  const std::size_t bytes = key.bytes() + sizeof(PlateFace);
  chosen.keep(std::move(key), face, bytes);
  return face;
}

PlateFace plateFaceAfresh(const QPainter& p, const QRectF& area, const QRectF& laid, int flags, const QString& caption,
                          int room, int free, int freeHeight, int boxHeight) {
  constexpr int readable = 7;
  const int rows = rowsOf(p.font(), area, flags, caption);
  PlateFace chosen{p.font(), 0, std::nullopt, true};
  QFont& face = chosen.face;
  face.setStyleStrategy(QFont::NoAntialias);
  face.setHintingPreference(QFont::PreferFullHinting);
  if (rows > 1) face.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  const int size = std::max(readable, static_cast<int>(std::lround(face.pixelSize() * p.deviceTransform().m11())));
  // A board's numbers are set alike wherever they stand, in one size and
  // their own weight: in two they read as numbers of two kinds.
  const bool number = !caption.isEmpty() && std::ranges::all_of(caption, [](QChar c) { return c.isDigit(); });
  std::vector<bool> weights{p.font().bold()};
  if (!number) weights.push_back(false);
  // Words are set no smaller than their letters keep their shapes, but
  // where a caption of more rows would not be drawn at all.
  bool keepShapes = true;
  const QString own = face.family();
  auto familyAt = [&](int pixels, bool bold) -> std::optional<QString> {
    if (number || !keepShapes) return own;
    QFont weight = face;
    weight.setPixelSize(pixels);
    weight.setBold(bold);
    return familyForWords(weight, own);
  };
  auto smallestOf = [&](bool bold) {
    int pixels = readable;
    while (pixels < 4 * readable && !familyAt(pixels, bold)) ++pixels;
    return pixels;
  };
  auto fits = [&](int pixels, int smallest, int width, int height, std::optional<int> wrap) {
    for (; pixels >= smallest; --pixels)
      for (const bool bold : weights)
        for (const int wordSpace : {1, 0}) {
          const auto family = familyAt(pixels, bold);
          if (!family) continue;
          face.setFamily(*family);
          face.setPixelSize(pixels);
          face.setBold(bold);
          chosen.wordSpace = wordSpace;
          chosen.wrap = wrap;
          if (rows > 1) {
            if (QFontMetricsF(face).boundingRect(laid, flags, caption).width() <= width &&
                rowsOf(face, laid, flags, caption) <= rows)
              return true;
            continue;
          }
          const QRect ink = inkOf(setRows(face, Qt::black, caption, wordSpace, wrap, flags));
          if (ink.width() <= width && ink.height() <= height && (!wrap || ink.height() <= freeHeight)) return true;
        }
    return false;
  };
  int fewest = smallestOf(weights.front());
  for (const bool bold : weights) fewest = std::min(fewest, smallestOf(bold));
  const int least = std::max(fewest, size - 2);
  const int smallest = number ? least : fewest;
  constexpr int anyHeight = std::numeric_limits<int>::max();
  if (fits(number ? least : std::max(size, least), least, room, boxHeight, std::nullopt) ||
      fits(least, smallest, free, anyHeight, std::nullopt))
    return chosen;
  if (rows == 1 && caption.trimmed().contains(QLatin1Char(' ')) && fits(least, fewest, free, anyHeight, free))
    return chosen;
  chosen.readable = false;
  if (rows > 1) {
    keepShapes = false;
    fits(readable - 1, 1, free, anyHeight, std::nullopt);
    return chosen;
  }
  face.setPixelSize(number ? smallest : smallestOf(p.font().bold()));
  face.setFamily(familyAt(face.pixelSize(), p.font().bold()).value_or(own));
  face.setBold(p.font().bold());
  chosen.wordSpace = 0;
  chosen.wrap = std::nullopt;
  return chosen;
}

// The device pixels wholly inside `pixels`.
QRect pixelsInside(const QRectF& pixels) {
  return {QPoint(static_cast<int>(std::ceil(pixels.left())), static_cast<int>(std::ceil(pixels.top()))),
          QPoint(static_cast<int>(std::floor(pixels.right())) - 1, static_cast<int>(std::floor(pixels.bottom())) - 1)};
}

// Figures a few device pixels high, in the painter's pen, laid in `area` of
// a label whose box is `box`, on a plate of `plate` (where given) that
// reaches a device pixel past them on every side. Where the plate would
// reach past the box, the figures move in the pixels it needs; where the box
// has no room for them, as a box sized to its text has not, the plate
// reaches a pixel past the box, and the figures may take the pixels the box
// only touches; where that is still too small, they take what they need of
// `free`, the room round the box that nothing else is drawn in, else of
// `freeOfLines`, that room over the board's shapes too. Figures
// on one row that no room round them holds readable stand where the design
// sets them, on their plate over whatever lies there, inside `within` (the
// label's container). Figures on more rows shrink to their room, and
// without `readAtAnySize` those that only a face too small to read would
// fit are not drawn. A label that shows a box of its own (`ownBox`, the
// device pixels of its back inside any edge) has its figures set in a face
// that the box holds where one does: its back is their plate where the two
// meet, so their plate ends at the box's edge, which it would otherwise cut
// or show further out than it is. A plate of another colour than the box
// (`plateApart`, a ring's) keeps its pixel round the figures inside it.
// The pixels the plate round the figures takes, in the painter's
// coordinates, where anything was drawn, and whether they lie inside that
// box, which keeps other texts apart itself.
struct OnPlate {
  QRectF taken;
  bool inOwnBox;
};

std::optional<OnPlate> paintOnPlate(QPainter& p, const QRectF& box, const QRectF& free, const QRectF& freeOfLines,
                                    const QRectF& within, const QRectF& area, int flags, const QString& caption,
                                    const std::optional<QColor>& plate, bool readAtAnySize,
                                    const std::optional<QRect>& ownBox, bool plateApart) {
  const QTransform device = p.deviceTransform();
  const QRectF boxPixels = device.mapRect(box);
  // The pixels wholly inside the box, and every pixel it touches.
  const QRect inside = pixelsInside(boxPixels);
  const QRect touched = boxPixels.toAlignedRect();
  const QRect room = pixelsInside(device.mapRect(free));
  QRectF laid = device.mapRect(area);
  const int apart = plateApart ? 2 : 0;
  const PlateFace chosen =
      plateFace(p, area, laid, flags, caption,
                std::min(ownBox ? ownBox->width() - apart : touched.width(), room.width() - 2), room.width() - 2,
                room.height() - 2, ownBox ? ownBox->height() - apart : std::numeric_limits<int>::max());
  const bool oneRow = rowsOf(p.font(), area, flags, caption) == 1;
  if (!chosen.readable && !oneRow && !readAtAnySize) return std::nullopt;
  const QFont& face = chosen.face;
  QImage figures;
  QPoint drawn;
  if (oneRow) {
    figures = setRows(face, p.pen().color(), caption, chosen.wordSpace, chosen.wrap, flags);
    const QRect ink = inkOf(figures);
    const double left = (flags & Qt::AlignRight)     ? laid.right() - ink.width()
                        : (flags & Qt::AlignHCenter) ? laid.center().x() - ink.width() / 2.0
                                                     : laid.left();
    const double top = (flags & Qt::AlignVCenter) ? laid.center().y() - ink.height() / 2.0 - ink.top() : laid.top();
    drawn = QPoint(static_cast<int>(std::lround(left)) - ink.left(), static_cast<int>(std::lround(top)));
  } else {
    // Hinted figures keep their shapes on whole pixels only.
    const QRectF set = QFontMetricsF(face).boundingRect(laid, flags, caption);
    laid.translate(std::round(set.left()) - set.left(), std::round(set.top()) - set.top());
    const QRect room = laid.united(QFontMetricsF(face).boundingRect(laid, flags, caption)).toAlignedRect();
    figures = QImage(room.size(), QImage::Format_ARGB32_Premultiplied);
    figures.fill(Qt::transparent);
    QPainter on(&figures);
    on.setFont(face);
    on.setPen(p.pen());
    on.drawText(laid.translated(-room.topLeft()), flags | Qt::TextDontClip, caption);
    on.end();
    drawn = room.topLeft();
  }
  const QRect ink = inkOf(figures);
  if (ink.isNull()) return std::nullopt;
  // Without a plate the figures may stand at the very edge of their box.
  const int margin = plate ? 1 : 0;
  const QRect onPlate = ink.translated(drawn).adjusted(-margin, -margin, margin, margin);
  // The plate into the box where it fits, else a pixel past it, else a
  // pixel past the pixels the box touches, else anywhere in the room round
  // the box; never past that room.
  auto into = [](int from, int to, int least, int most, int leastTouched, int mostTouched, int leastFree,
                 int mostFree) {
    for (auto [low, high] : {std::pair{least, most}, std::pair{least - 1, most + 1},
                             std::pair{leastTouched - 1, mostTouched + 1}, std::pair{leastFree, mostFree}}) {
      low = std::max(low, leastFree);
      high = std::min(high, mostFree);
      if (to - from <= high - low) return from < low ? low - from : to > high ? high - to : 0;
    }
    return 0;
  };
  auto moveInto = [&](const QRect& room) {
    return QPoint(into(onPlate.left(), onPlate.right(), inside.left(), inside.right(), touched.left(), touched.right(),
                       room.left(), room.right()),
                  into(onPlate.top(), onPlate.bottom(), inside.top(), inside.bottom(), touched.top(), touched.bottom(),
                       room.top(), room.bottom()));
  };
  QPoint shift = moveInto(room);
  // A plate with no room clear of the board's shapes may cover the rim of
  // a shape rather than a line the player plays.
  if (const QRect pastShapes = pixelsInside(device.mapRect(freeOfLines));
      !room.contains(onPlate.translated(shift)) && pastShapes.contains(onPlate.translated(moveInto(pastShapes))))
    shift = moveInto(pastShapes);
  if (!chosen.readable && oneRow) {
    // Centred on the design's figures, as far into the container as it takes.
    const QRect inContainer = pixelsInside(device.mapRect(within));
    const QRectF design = device.mapRect(p.boundingRect(area, flags, caption));
    const QPoint centred(static_cast<int>(std::lround(design.center().x() - (onPlate.left() + onPlate.right()) / 2.0)),
                         static_cast<int>(std::lround(design.center().y() - (onPlate.top() + onPlate.bottom()) / 2.0)));
    const QRect at = onPlate.translated(centred);
    shift = centred + QPoint(into(at.left(), at.right(), inContainer.left(), inContainer.right(), inContainer.left(),
                                  inContainer.right(), inContainer.left(), inContainer.right()),
                             into(at.top(), at.bottom(), inContainer.top(), inContainer.bottom(), inContainer.top(),
                                  inContainer.bottom(), inContainer.top(), inContainer.bottom()));
  }
  QRect taken = onPlate.translated(shift);
  const bool inOwnBox = ownBox && ownBox->contains(plateApart ? taken : ink.translated(drawn + shift));
  if (inOwnBox) taken &= *ownBox;
  p.save();
  // In device pixels from here.
  p.setWorldTransform(device.inverted() * p.worldTransform());
  p.setClipRect(touched.adjusted(-1, -1, 1, 1).united(taken));
  if (plate) p.fillRect(taken, *plate);
  p.drawImage(drawn + shift, figures);
  p.restore();
  return OnPlate{device.inverted().mapRect(QRectF(taken)), inOwnBox};
}

// What the texts drawn at a fraction of their size so far in one paint
// take, their figures and their plates, in logical pixels: the texts drawn
// after them keep clear of it.
using Taken = std::vector<QRectF>;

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

// The part of a label's box `r` no other control covers, cut at the edge
// of any that covers an end or a side of it, and at any line that crosses
// it beside the design's `figures` (lines under the figures and shapes lie
// under texts); and
// the room round that part that no other control and no edge of the
// label's container takes: along its rows as far as the nearest control
// beside it, and up and down as far as the nearest one above and below.
// Lines and shapes the box does not meet are part of the board, no room
// for a text, and texts drawn before (`taken`) and captions with nothing
// behind them are kept a few device pixels (`pixel` logical pixels each)
// away, so that two texts never read as one; and that room once more with
// the shapes left out, where only the lines bound it.
struct RoomOfLabel {
  QRectF box, free, freeOfLines;
};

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
    bounds.push_back({others.back(), bareCaption ? apart : box ? pixel : 0.0, (bareCaption && !drawnBefore) || box,
                      false, box && !bareCaption});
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

// The colour a label stands on where nothing else is drawn: its
// container's back, else its window's.
Colour groundOf(const Label& label) {
  if (const Control* within = label.container()) {
    if (within->kind() == ControlKind::PictureBox) return static_cast<const PictureBox*>(within)->backColour;
    if (within->kind() == ControlKind::Frame) return static_cast<const Frame*>(within)->backColour;
  }
  return label.form().backColour;
}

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

// `caption` in `face` `pixels` high. Figures whose rows are fewer than 9
// pixels high are set unsmoothed on the device's pixels, their letters a
// pixel apart, on a plate that reaches a pixel past them, of the ring's
// colour where they have one, else `plate`: smoothed, they would blend into
// whatever lies round them, and a ring round them would drown them. Larger
// ones are smoothed, ringed in `ring` where given, on `plate` where given.
SetNumber setNumberAfresh(QFont face, int pixels, const QString& caption, const QColor& pen,
                          const std::optional<QColor>& plate, const std::optional<QColor>& ring) {
  face.setPixelSize(pixels);
  const QFontMetricsF metrics(face);
  const bool small = metrics.ascent() < 9;
  constexpr int pad = 4;
  const QSize size(static_cast<int>(std::ceil(metrics.horizontalAdvance(caption))) + 4 * pad,
                   static_cast<int>(std::ceil(metrics.height())) + 2 * pad);
  QImage figures(size, QImage::Format_ARGB32_Premultiplied);
  figures.fill(Qt::transparent);
  QPainterPath outline;
  {
    QPainter on(&figures);
    if (small) {
      face.setStyleStrategy(QFont::NoAntialias);
      face.setHintingPreference(QFont::PreferFullHinting);
      on.drawImage(pad, pad, lettersApart(face, pen, caption, 0));
    } else {
      on.setRenderHint(QPainter::Antialiasing);
      on.setRenderHint(QPainter::TextAntialiasing);
      on.setFont(face);
      on.setPen(pen);
      on.drawText(QPointF(2 * pad, pad + metrics.ascent()), caption);
      outline.addText(QPointF(2 * pad, pad + metrics.ascent()), face, caption);
    }
  }
  SetNumber set{QImage(size, QImage::Format_ARGB32_Premultiplied), inkOf(figures), {}};
  set.image.fill(Qt::transparent);
  QPainter on(&set.image);
  const std::optional<QColor> under = small && ring ? ring : plate;
  if (under && !set.figures.isNull()) on.fillRect(set.figures.adjusted(-1, -1, 1, 1), *under);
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
  if (ring && QFontMetricsF(sized).ascent() >= 9) return setNumberAfresh(face, pixels, caption, pen, plate, ring);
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
void paintNumberOnFigure(QPainter& p, const Label& label, const Shape& figure, Taken& taken) {
  const QTransform device = p.deviceTransform();
  const double scale = device.m11();
  const QRectF at = device.mapRect(shapeRect(figure));
  const double rim = figure.borderStyle == LineStyle::Transparent ? 0 : std::max(1, figure.borderWidth) * scale;
  const QString caption = text(label.caption);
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
    return QFontMetricsF(sized).ascent() < 9;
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
  constexpr int readable = 7;
  // Every repaint sets the same numbers over the same figures, trying face
  // after face until one fits: the face that fitted, or none, is kept by all
  // it depends on.
  struct Chosen {
    int pixels = readable;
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
    const int own = std::max(readable, static_cast<int>(std::lround(face.pixelSize() * scale)));
    const QString widest(std::max<qsizetype>(caption.size(), 2), QLatin1Char('0'));
    auto fitting = [&](const QString& sample, int pixels) -> std::optional<SetNumber> {
      const Round round = plateAt(pixels) ? Round::plated : ring ? Round::ringed : Round::bare;
      if (!fits(setAt(sample, pixels, true), round)) return std::nullopt;
      SetNumber figures = setAt(caption, pixels, true);
      if (!fits(figures, round)) return std::nullopt;
      return figures;
    };
    for (int pixels = own; pixels >= readable && !set; --pixels)
      if ((set = fitting(widest, pixels))) chosen = {pixels, true};
    // Where even the smallest that reads holds none of as many figures, the
    // numbers that do fit take that size too, as those beside their figures do.
    if (!set && (set = fitting(caption, readable))) chosen = {readable, true};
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

// How a label sets its text in its box.
int textFlagsOf(const Label& label) {
  int flags = label.centredDown ? Qt::AlignVCenter : Qt::AlignTop;
  switch (label.alignment) {
    case Alignment::Right: flags |= Qt::AlignRight; break;
    case Alignment::Center: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
  }
  if (label.wordWrap && !label.autoSize) flags |= Qt::TextWordWrap;
  return flags;
}

void paintLabel(QPainter& p, const Runtime& rt, const Label& label, Taken& taken) {
  int x, y, w, h;
  rt.bounds(label, x, y, w, h);
  const QRectF r = pixelRect(x, y, w, h);
  const bool backed = label.backStyle == BackStyle::Opaque;
  if (backed && !label.backFitsText) p.fillRect(r, toQColor(label.backColour));
  if (label.fixedBorder) sunkenEdge(p, r);
  if (label.caption.empty()) return;
  const bool number = std::ranges::all_of(label.caption, [](char c) { return c >= '0' && c <= '9'; });
  if (number && (!backed || label.backFitsText) && !label.fixedBorder)
    if (const Shape* figure = circleUnder(rt, label)) {
      paintNumberOnFigure(p, label, *figure, taken);
      return;
    }
  p.save();
  p.setFont(toQFont(label.font));
  p.setPen(toQColor(label.foreColour));
  const int flags = textFlagsOf(label);
  const QRectF textArea = label.fixedBorder ? r.adjusted(2, 2, -2, -2) : r;
  p.setClipRect(r);
  const double ascent = QFontMetricsF(p.font()).ascent();
  const double scale = p.deviceTransform().m11();
  // Figures only a few pixels high would drown in a ring: they stand on a
  // plate of the ring's colour instead.
  const bool smallFigures = ascent * scale < 9;
  // A fitted window's fraction of the design size blurs every stroke: small
  // figures are set on the device's pixels, on a plate of the ring's colour
  // or of their own back, large enough to read where the room round them
  // allows.
  if (smallFigures && scale != std::floor(scale)) {
    // A bare number stands on a plate of the ground its label stands on:
    // whatever the board draws there (a circle's outline, a claimed fill)
    // gives way round its figures.
    const Control* within = label.container();
    const QString caption = text(label.caption);
    auto [box, free, freeOfLines] =
        roomOfLabel(rt, label, r, p.boundingRect(textArea, flags, caption), taken, 1 / scale);
    if (label.fixedBorder) box = box.adjusted(2, 2, -2, -2);
    const std::optional<QColor> plate = label.textRing ? std::optional(toQColor(*label.textRing))
                                        : backed       ? std::optional(toQColor(label.backColour))
                                        : number       ? std::optional(toQColor(groundOf(label)))
                                                       : std::nullopt;
    const QRectF container = within ? pixelRect(within->absLeft(), within->absTop(), within->width, within->height)
                                    : pixelRect(0, 0, label.form().clientWidth(), label.form().clientHeight());
    // Its back fills the pixels it touches; an edge takes the outermost.
    const QRectF shownBox = p.deviceTransform().mapRect(label.fixedBorder ? r.adjusted(1, 1, -1, -1) : r);
    std::optional<QRect> ownBox;
    if (label.fixedBorder)
      ownBox = pixelsInside(shownBox);
    else if (backed && !label.backFitsText)
      ownBox = shownBox.toAlignedRect();
    const auto drawn = paintOnPlate(p, box, free, freeOfLines, container, textArea, flags, caption, plate,
                                    label.textRing.has_value(), ownBox, label.textRing.has_value());
    if (drawn && !drawn->inOwnBox) taken.push_back(drawn->taken);
    if (drawn || label.textRing) {
      p.restore();
      return;
    }
  }
  if (backed && label.backFitsText)
    p.fillRect(p.boundingRect(textArea, flags, text(label.caption)).adjusted(-1, 0, 1, 0), toQColor(label.backColour));
  if (label.textRing) {
    // A ring a pixel and a half wide round each figure's outline, and a
    // pixel wide round each figure as it is drawn: fitted to the pixels, a
    // figure may stand up to half a pixel off its outline.
    p.save();
    const QColor ring = toQColor(*label.textRing);
    const QRectF at = p.boundingRect(textArea, flags, text(label.caption));
    if (smallFigures) {
      p.fillRect(at.adjusted(-1, 0, 1, 0), ring);
    } else {
      // The outline is taken afresh each time: Qt may give a figure's
      // outline a shade apart once it has drawn the figure.
      QPainterPath figures;
      figures.addText(at.left(), at.top() + ascent, p.font(), text(label.caption));
      // Read into memory kept from one ring to the next: only a ring drawn
      // afresh keeps a copy.
      static std::vector<double> outline;
      outline.clear();
      for (int i = 0; i < figures.elementCount(); ++i) {
        const QPainterPath::Element e = figures.elementAt(i);
        outline.insert(outline.end(), {static_cast<double>(e.type), e.x, e.y});
      }
      Tiles::Key key{tileKind(TextRing, 0), {}, ring.rgba()};
      key.outline.swap(outline);
      const QRectF reach = figures.controlPointRect().adjusted(-2, -2, 2, 2);
      tiles().paint(
          p, key, reach,
          [&](QPainter& on) { on.strokePath(figures, QPen(ring, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }, r);
      key.outline.swap(outline);
    }
    p.setPen(ring);
    for (int step = 0; step < 8 && !smallFigures; ++step) {
      const double angle = step * std::numbers::pi / 4;
      p.drawText(textArea.translated(std::cos(angle), std::sin(angle)), flags, text(label.caption));
    }
    p.restore();
  }
  p.drawText(textArea, flags, text(label.caption));
  p.restore();
}

void paintCanvas(QPainter& p, const Canvas& canvas, const QRectF& r) {
  if (canvas.empty()) return;
  p.drawImage(r.topLeft(), canvasImage(canvas));
}

void paintBlock(QPainter& p, const Control& c, Colour colour) {
  p.fillRect(pixelRect(c.absLeft(), c.absTop(), c.width, c.height), toQColor(colour));
}

Colour blockColour(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ListBox: return static_cast<const ListBox&>(c).backColour;
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).backColour;
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).backColour;
    case ControlKind::CheckBox: return static_cast<const CheckBox&>(c).backColour;
    case ControlKind::OptionButton: return static_cast<const OptionButton&>(c).backColour;
    default: return colours::systemButtonFace;
  }
}

void paintContainerFrame(QPainter& p, const Frame& frame) {
  const QRectF r = pixelRect(frame.absLeft(), frame.absTop(), frame.width, frame.height);
  p.fillRect(r, toQColor(frame.backColour));
  p.save();
  p.setFont(toQFont(frame.font));
  const QFontMetricsF metrics(p.font());
  const double top = r.top() + metrics.height() / 2;
  p.setPen(QColor(128, 128, 128));
  p.drawRect(QRectF(r.left() + 0.5, top + 0.5, r.width() - 2, r.bottom() - top - 2));
  p.setPen(Qt::white);
  p.drawRect(QRectF(r.left() + 1.5, top + 1.5, r.width() - 2, r.bottom() - top - 2));
  if (!frame.caption.empty()) {
    const QString caption = text(frame.caption);
    const QRectF captionArea(r.left() + 6, r.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
    p.fillRect(captionArea, toQColor(frame.backColour));
    p.setPen(toQColor(frame.foreColour));
    p.drawText(captionArea, Qt::AlignCenter, caption);
  }
  p.restore();
}

}  // namespace

void usePaintTiles(bool use) {
  tiles().used = use;
  tiles().clear();
}

PaintTiles paintTiles() { return {{tiles().bytes(1), tiles().bytes(2)}, tiles().drawn}; }

QColor toQColor(Colour colour) {
  const Colour c = resolveColour(colour);
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

QFont toQFont(const forms::Font& font, double scale) {
  // The designs name the classic desktop faces; the metric-compatible free
  // faces keep their texts inside their boxes.
  static const QStringList installed = QFontDatabase::families();
  auto pick = [](std::initializer_list<const char*> choices) {
    for (const char* name : choices)
      if (installed.contains(QString::fromLatin1(name))) return QString::fromLatin1(name);
    return QString::fromLatin1("Sans Serif");
  };
  static const QString serif = pick({"Liberation Serif", "DejaVu Serif"});
  static const QString sans = pick({"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont f(font.name == "Times New Roman" ? serif : sans);
  f.setPixelSize(std::max(1, static_cast<int>(font.size * 4.0 / 3.0 * scale + 0.5)));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QImage canvasImage(const Canvas& canvas) {
  return QImage(reinterpret_cast<const uchar*>(canvas.argb()), canvas.width(), canvas.height(),
                canvas.width() * 4, QImage::Format_RGB32);
}

bool isNative(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ListBox:
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return true;
    default: return false;
  }
}

namespace {

// The logical pixels painting `c` may reach; none where what it paints may
// move what the controls after it paint, as a small text set on a plate at
// a fraction of a device pixel keeps the texts after it clear of its plate.
std::optional<QRectF> reachOf(const QPainter& p, const Runtime& rt, const Control& c) {
  const double scale = p.deviceTransform().m11();
  const bool wholePixels = scale == std::floor(scale);
  const QRectF box = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
  switch (c.kind()) {
    case ControlKind::Line: {
      const auto& line = static_cast<const Line&>(c);
      const double reach = std::max(1, line.borderWidth) + 2;
      return QRectF(QPointF((c.absLeft() + line.x1) / twipsPerPixel, (c.absTop() + line.y1) / twipsPerPixel),
                    QPointF((c.absLeft() + line.x2) / twipsPerPixel, (c.absTop() + line.y2) / twipsPerPixel))
          .normalized()
          .adjusted(-reach, -reach, reach, reach);
    }
    case ControlKind::Shape: {
      const double reach = std::max(1, static_cast<const Shape&>(c).borderWidth) + 2;
      return shapeRect(static_cast<const Shape&>(c)).adjusted(-reach, -reach, reach, reach);
    }
    case ControlKind::Label: {
      if (!wholePixels) return std::nullopt;
      int x, y, w, h;
      rt.bounds(c, x, y, w, h);
      return pixelRect(x, y, w, h).adjusted(-2, -2, 2, 2);
    }
    case ControlKind::PictureBox:
    case ControlKind::Frame:
      if (!wholePixels) return std::nullopt;
      return box.adjusted(-2, -2, 2, 2);
    default: return box.adjusted(-2, -2, 2, 2);
  }
}

void paintControlsOf(QPainter& p, const Runtime& rt, const Form& form, const Control* container, bool blocks,
                     Taken& taken) {
  const auto& all = form.controls();
  // A widget that repaints itself has the surface repaint the few pixels
  // under it: what cannot reach them is left out.
  const QRect repainted = p.paintEngine()->systemClip().boundingRect();
  auto outside = [&](const Control& c) {
    if (repainted.isEmpty()) return false;
    const auto reach = reachOf(p, rt, c);
    return reach && !p.deviceTransform().mapRect(*reach).toAlignedRect().adjusted(-2, -2, 2, 2).intersects(repainted);
  };
  // Painted controls first, windowed ones above them, each in design order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& owned : all) {
      const Control& c = *owned;
      if (c.container() != container || !c.visible || c.windowed() != (pass == 1) || outside(c)) continue;
      switch (c.kind()) {
        case ControlKind::Line: paintLine(p, static_cast<const Line&>(c)); break;
        case ControlKind::Shape: paintShape(p, static_cast<const Shape&>(c)); break;
        case ControlKind::Label: paintLabel(p, rt, static_cast<const Label&>(c), taken); break;
        case ControlKind::Image: {
          const auto& image = static_cast<const Image&>(c);
          const QRectF r = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
          if (image.picture.empty()) break;
          if (image.stretch)
            p.drawImage(r, canvasImage(image.picture));
          else {
            p.save();
            p.setClipRect(r);
            paintCanvas(p, image.picture, r);
            p.restore();
          }
          break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Frame: {
          const QRectF r = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
          p.save();
          p.setClipRect(r, Qt::IntersectClip);
          if (c.kind() == ControlKind::Frame) {
            paintContainerFrame(p, static_cast<const Frame&>(c));
          } else {
            const auto& box = static_cast<const PictureBox&>(c);
            p.fillRect(r, toQColor(box.backColour));
            if (box.hasCanvas()) paintCanvas(p, const_cast<PictureBox&>(box).canvas(), r);
            if (box.fixedBorder) sunkenEdge(p, r);
          }
          paintControlsOf(p, rt, form, &c, blocks, taken);
          p.restore();
          break;
        }
        default:
          if (blocks) paintBlock(p, c, blockColour(c));
          break;
      }
    }
  }
}

}  // namespace

void paintControls(QPainter& p, const Runtime& rt, const Form& form, const Control* container, bool blocks) {
  Taken taken;
  paintControlsOf(p, rt, form, container, blocks, taken);
}

void paintForm(QPainter& p, const Runtime& rt, const Form& form) {
  p.fillRect(QRectF(0, 0, form.clientWidth() / twipsPerPixel + 1, form.clientHeight() / twipsPerPixel + 1),
             toQColor(form.backColour));
  if (form.hasCanvas()) paintCanvas(p, const_cast<Form&>(form).canvas(), QRectF(0, 0, 1, 1));
  paintControls(p, rt, form, nullptr, false);
}

void paintFormScaled(QPainter& p, const Runtime& rt, const Form& form, double scale, const QRect& area) {
  if (scale != 1) {
    // paintForm lays the design's ground: the band round it is left.
    const QRectF design(0, 0, (form.clientWidth() / twipsPerPixel + 1) * scale,
                        (form.clientHeight() / twipsPerPixel + 1) * scale);
    const QColor ground = toQColor(form.backColour);
    for (const QRect& band : QRegion(area).subtracted(pixelsInside(design))) p.fillRect(band, ground);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
  }
  paintForm(p, rt, form);
}

std::size_t fingerprint(const Form& form) {
  std::size_t h = 1469598103934665603ull;
  auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211ull; };
  auto mixText = [&mix](const std::string& s) { mix(std::hash<std::string>{}(s)); };
  auto mixFont = [&](const forms::Font& f) {
    mixText(f.name);
    mix(static_cast<std::size_t>(f.size * 100));
    mix(f.bold | f.italic << 1 | f.underline << 2);
  };
  mixText(form.caption);
  mix(form.backColour);
  mix(static_cast<std::size_t>(form.width));
  mix(static_cast<std::size_t>(form.height));
  for (const auto& owned : form.controls()) {
    const Control& c = *owned;
    mix(static_cast<std::size_t>(c.left) ^ (static_cast<std::size_t>(c.top) << 20));
    mix(static_cast<std::size_t>(c.width) ^ (static_cast<std::size_t>(c.height) << 20));
    mix(c.visible | c.enabled << 1);
    switch (c.kind()) {
      case ControlKind::Line: {
        const auto& l = static_cast<const Line&>(c);
        mix(static_cast<std::size_t>(l.x1) ^ (static_cast<std::size_t>(l.y1) << 20));
        mix(static_cast<std::size_t>(l.x2) ^ (static_cast<std::size_t>(l.y2) << 20));
        mix(static_cast<std::size_t>(l.borderWidth) ^ (static_cast<std::size_t>(l.borderStyle) << 8));
        mix(l.borderColour);
        break;
      }
      case ControlKind::Shape: {
        const auto& s = static_cast<const Shape&>(c);
        mix(s.fillColour);
        mix(s.borderColour);
        mix(s.backColour);
        mix(static_cast<std::size_t>(s.shape) | static_cast<std::size_t>(s.fillStyle) << 4 |
            static_cast<std::size_t>(s.backStyle) << 8 | static_cast<std::size_t>(s.borderWidth) << 12 |
            static_cast<std::size_t>(s.borderStyle) << 20);
        break;
      }
      case ControlKind::Label: {
        const auto& l = static_cast<const Label&>(c);
        mixText(l.caption);
        mix(l.foreColour);
        mix(l.backColour);
        mix(l.textRing ? 1 + static_cast<std::size_t>(*l.textRing) : 0);
        mix(static_cast<std::size_t>(l.backStyle) | static_cast<std::size_t>(l.alignment) << 2 | l.autoSize << 4 |
            l.wordWrap << 5 | l.fixedBorder << 6 | l.backFitsText << 7 | l.centredDown << 8);
        mixFont(l.font);
        break;
      }
      case ControlKind::PictureBox: {
        const auto& b = static_cast<const PictureBox&>(c);
        mix(b.backColour);
        mix(b.fixedBorder);
        break;
      }
      case ControlKind::Image: mix(static_cast<std::size_t>(static_cast<const Image&>(c).picture.width())); break;
      case ControlKind::Frame: mixText(static_cast<const Frame&>(c).caption); break;
      default: break;
    }
  }
  return h;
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
