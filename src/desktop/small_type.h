// Small type: figures a few device pixels high, set unsmoothed on the
// device's pixels a letter at a time so that no two touch, in a face that
// keeps their shapes, on rows, and on a plate that keeps them apart from
// what lies round them.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "desktop/recent_cache.h"

namespace desktop {

// Unsmoothed, lower-case letters fewer device pixels high than this are
// blots: a caption on one row and a number on a figure are never set
// smaller, as a number the player cannot read is a move the player cannot
// type.
constexpr int smallestReadablePixels = 7;

// Figures whose rows rise fewer device pixels than this above their base
// line are small: smoothed, they would blend into whatever lies round them,
// and a ring round them would drown them, so they are set unsmoothed on the
// device's pixels and stand on a plate.
constexpr int smallFiguresBelowPixels = 9;
inline bool isSmallType(double ascentInDevicePixels) { return ascentInDevicePixels < smallFiguresBelowPixels; }

// How far a plate reaches past its figures on every side, in device
// pixels: enough to part them from what lies round them.
constexpr int plateMargin = 1;

// The clear pixels round figures set on an image of their own, so that a
// stroke reaching past its letter's advance is not cut.
constexpr int figuresPad = 4;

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

// Unsmoothed figures a few pixels high in `face` on one row, each letter
// set at the advance of the one before and moved on a pixel at a time until
// no pixel of it touches that letter: touching, "rn" reads as "m". Every
// pixel of a figure is the pen's colour. The row's top is where the face's
// rows begin. Each space is `wordSpace` pixels wider, and leaves at least
// two columns more than that, and a column more than the widest gap between
// two letters, clear between its words: a hinted space a few pixels high may
// be no wider than the gaps between letters, and "Your turn" reads
// "Yourturn".
QImage lettersApart(const QFont& face, const QColor& pen, const QString& caption, int wordSpace);

// The pixels of `image` its figures cover, empty where it has none.
QRect inkOf(const QImage& image);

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
                                    const std::optional<QRect>& ownBox, bool plateApart);

}  // namespace desktop
