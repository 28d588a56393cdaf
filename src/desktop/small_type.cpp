#include "desktop/small_type.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/pixels.h"

namespace desktop {

namespace {

// The rows `caption` takes when laid in `area` by `flags`.
int rowsOf(const QFont& font, const QRectF& area, int flags, const QString& caption) {
  const QFontMetricsF metrics(font);
  return static_cast<int>(std::lround(metrics.boundingRect(area, flags, caption).height() / metrics.lineSpacing()));
}

QFont faceForF(const QFont& face);

// The row of lettersApart with at least `wordGap` columns clear between
// words, telling the widest gap it left between two letters of a word.
QImage lettersApartAtGap(const QFont& face, const QColor& pen, const QString& caption, int wordSpace, int wordGap,
                         int& widestBetweenLetters) {
  const QFontMetrics metrics(face);
  const int height = metrics.height() + 2;
  widestBetweenLetters = 0;
  QImage row(metrics.horizontalAdvance(caption) + (wordGap + 2) * static_cast<int>(caption.size()) + 2 * figuresPad,
             height, QImage::Format_ARGB32_Premultiplied);
  row.fill(Qt::transparent);
  auto inked = [](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
  };
  int x = figuresPad;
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
    QImage letter(advance + 2 * figuresPad, height, QImage::Format_ARGB32_Premultiplied);
    letter.fill(Qt::transparent);
    QPainter on(&letter);
    on.setFont(c == QLatin1Char('f') ? faceForF(face) : face);
    on.setPen(pen);
    on.drawText(figuresPad, metrics.ascent(), QString(c));
    on.end();
    auto touches = [&](int by) {
      for (int y = 0; y < height; ++y)
        for (int lx = 0; lx < letter.width(); ++lx)
          if (qAlpha(letter.pixel(lx, y)) != 0)
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx)
                if (inked(row, x - figuresPad + lx + by + dx, y + dy)) return true;
      return false;
    };
    int by = 0;
    while (after && by < 3 && touches(by)) ++by;
    const QRect ink = inkOf(letter);
    if (spaced && !ink.isNull())
      by = std::max(by, inkedTo + 1 + wordGap - (x - figuresPad + ink.left()));
    else if (!ink.isNull() && inkedTo >= 0)
      widestBetweenLetters = std::max(widestBetweenLetters, x - figuresPad + by + ink.left() - inkedTo - 1);
    QPainter onRow(&row);
    onRow.drawImage(x - figuresPad + by, 0, letter);
    onRow.end();
    if (!ink.isNull()) inkedTo = std::max(inkedTo, x - figuresPad + by + ink.right());
    x += advance + by;
    after = true;
    spaced = false;
  }
  return row;
}

}  // namespace

QImage lettersApart(const QFont& face, const QColor& pen, const QString& caption, int wordSpace) {
  int widestBetweenLetters = 0;
  QImage row = lettersApartAtGap(face, pen, caption, wordSpace, 2 + std::max(0, wordSpace), widestBetweenLetters);
  if (widestBetweenLetters + 1 > 2 + std::max(0, wordSpace))
    row = lettersApartAtGap(face, pen, caption, wordSpace, widestBetweenLetters + 1, widestBetweenLetters);
  return row;
}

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

namespace {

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
  const int step = QFontMetrics(face).height() + 1;
  QImage block(widest + 2 * figuresPad, step * static_cast<int>(rows.size() - 1) + rows.front().height(),
               QImage::Format_ARGB32_Premultiplied);
  block.fill(Qt::transparent);
  QPainter on(&block);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRect ink = inkOf(rows[i]);
    const int spare = widest - ink.width();
    const int at = (flags & Qt::AlignRight) ? spare : (flags & Qt::AlignHCenter) ? spare / 2 : 0;
    on.drawImage(figuresPad + at - ink.left(), step * static_cast<int>(i), rows[i]);
  }
  on.end();
  return block;
}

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
    QImage image(metrics.horizontalAdvance(letter) + 2 * figuresPad, metrics.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter on(&image);
    on.setFont(face);
    on.setPen(Qt::black);
    on.drawText(figuresPad, metrics.ascent(), QString(letter));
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

// The face of figures a few device pixels high, laid in `laid` (in device
// pixels) as the painter's font lays them in `area`. Smoothed at that size,
// a stroke narrower than a pixel would blend into the plate behind it and
// lose the contrast the plate is there for: the face is hinted to the
// device's pixels and drawn unsmoothed, so that every pixel of a figure is
// the figures' colour. Unsmoothed, lower-case letters smaller than
// smallestReadablePixels are blots, and words are set only at a size and weight whose "t"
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
  const int rows = rowsOf(p.font(), area, flags, caption);
  PlateFace chosen{p.font(), 0, std::nullopt, true};
  QFont& face = chosen.face;
  face.setStyleStrategy(QFont::NoAntialias);
  face.setHintingPreference(QFont::PreferFullHinting);
  if (rows > 1) face.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  const int size =
      std::max(smallestReadablePixels, static_cast<int>(std::lround(face.pixelSize() * p.deviceTransform().m11())));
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
    int pixels = smallestReadablePixels;
    while (pixels < 4 * smallestReadablePixels && !familyAt(pixels, bold)) ++pixels;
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
    fits(smallestReadablePixels - 1, 1, free, anyHeight, std::nullopt);
    return chosen;
  }
  face.setPixelSize(number ? smallest : smallestOf(p.font().bold()));
  face.setFamily(familyAt(face.pixelSize(), p.font().bold()).value_or(own));
  face.setBold(p.font().bold());
  chosen.wordSpace = 0;
  chosen.wrap = std::nullopt;
  return chosen;
}

}  // namespace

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
  const int apart = plateApart ? 2 * plateMargin : 0;
  const PlateFace chosen =
      plateFace(p, area, laid, flags, caption,
                std::min(ownBox ? ownBox->width() - apart : touched.width(), room.width() - 2 * plateMargin),
                room.width() - 2 * plateMargin, room.height() - 2 * plateMargin,
                ownBox ? ownBox->height() - apart : std::numeric_limits<int>::max());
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
  const int margin = plate ? plateMargin : 0;
  const QRect onPlate = ink.translated(drawn).adjusted(-margin, -margin, margin, margin);
  // The plate into the box where it fits, else a pixel past it, else a
  // pixel past the pixels the box touches, else anywhere in the room round
  // the box; never past that room.
  auto into = [](int from, int to, int least, int most, int leastTouched, int mostTouched, int leastFree,
                 int mostFree) {
    for (auto [low, high] :
         {std::pair{least, most}, std::pair{least - plateMargin, most + plateMargin},
          std::pair{leastTouched - plateMargin, mostTouched + plateMargin}, std::pair{leastFree, mostFree}}) {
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
  p.setClipRect(touched.adjusted(-plateMargin, -plateMargin, plateMargin, plateMargin).united(taken));
  if (plate) p.fillRect(taken, *plate);
  p.drawImage(drawn + shift, figures);
  p.restore();
  return OnPlate{device.inverted().mapRect(QRectF(taken)), inOwnBox};
}

}  // namespace desktop
