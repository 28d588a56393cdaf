// The tile cache: a round shape, a dotted or wide line or the ring round a
// text is drawn once onto a tile and its very pixels laid again at every
// repaint from then on, the tiles kept within a budget (tile_cache.cpp
// says why the copy gives the pixels the call gives).
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QRgb>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace desktop {

// Whether painting copies round shapes, lines and text rings from tiles it
// drew before, to the very same pixels (on unless turned off); either way
// the tiles drawn so far are dropped.
void usePaintTiles(bool use);
// What the tiles of 1 and of 2 device pixels to a logical pixel hold, in
// bytes, and how many calls were drawn afresh since the tiles were last
// turned on or off.
struct PaintTiles {
  std::array<std::size_t, 2> bytes = {};
  int drawn = 0;
};
PaintTiles paintTiles();

// What one call draws: its kind, its coordinates in logical pixels, its
// colour, the outline it strokes if any (each element's kind and point),
// the clip its tile is drawn under if any, the ground it found where it
// is laid again over the same ground; then the scale, the render hints,
// the image format and the device offset it is drawn at.
struct TileKey {
  int kind;
  std::array<double, 5> at;
  QRgb colour;
  std::vector<double> outline = {};
  std::array<double, 4> clip = {};
  std::vector<QRgb> ground = {};
  int format = 0, hints = 0;
  int scale = 0;
  QPoint offset = {};
  bool operator==(const TileKey&) const = default;
};

// The kinds of tiles; a line's also tell its pen's style and cap.
enum TileKind { EllipseFill, EllipseBorder, RoundedFill, RoundedBorder, StyledLine, TextRing };
int tileKind(TileKind kind, int style);

// The device pixels to a logical pixel where `p` can use tiles, else 0.
int tileScale(const QPainter& p);

// Draws `draw`, which reaches no further than `bounds` (in logical pixels)
// and lays one solid colour on each pixel once, through a tile where it
// can; under `clip`, the painter's whole clip, the tile is drawn under it
// too. `key` is completed here.
void paintThroughTile(QPainter& p, TileKey& key, const QRectF& bounds, const std::function<void(QPainter&)>& draw,
                      const std::optional<QRectF>& clip = std::nullopt);
// Draws `draw`, which reaches no further than `bounds`, where its pixels
// cannot be laid from a tile (a hatch, a pen one device pixel wide): what
// it leaves is kept with the ground it found, and laid again where it finds
// the same ground again.
void paintOverKeptGround(QPainter& p, TileKey key, const QRectF& bounds, const std::function<void(QPainter&)>& draw);

}  // namespace desktop
