#include "desktop/tile_cache.h"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/recent_cache.h"

namespace desktop {

namespace {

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
  using Key = TileKey;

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

}  // namespace

int tileKind(TileKind kind, int style) { return kind * 32 + style; }

int tileScale(const QPainter& p) { return Tiles::scale(p); }

void paintThroughTile(QPainter& p, TileKey& key, const QRectF& bounds, const std::function<void(QPainter&)>& draw,
                      const std::optional<QRectF>& clip) {
  tiles().paint(p, key, bounds, draw, clip);
}

void paintOverKeptGround(QPainter& p, TileKey key, const QRectF& bounds, const std::function<void(QPainter&)>& draw) {
  tiles().paintOver(p, std::move(key), bounds, draw);
}

void usePaintTiles(bool use) {
  tiles().used = use;
  tiles().clear();
}

PaintTiles paintTiles() { return {{tiles().bytes(1), tiles().bytes(2)}, tiles().drawn}; }

}  // namespace desktop
