#include "shell/grid_numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace shell {

using namespace forms;

namespace {

// The light a colour gives off on the screen, in 0..1: each primary
// undone from the screen's gamma, then weighed as the eye weighs it.
double luminance(Colour c) {
  c = resolveColour(c);
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

// How far apart two colours read, from 1 (alike) to 21 (black on white).
double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's figures read on a ground from 4.5 to 1 up; large type, 18 point
// and up or 14 point bold and up, from 3 to 1.
bool readsOn(const Label& text, Colour figures, Colour ground) {
  const bool large = text.font.size >= 18 || (text.font.bold && text.font.size >= 14);
  return contrast(figures, ground) >= (large ? 3 : 4.5);
}

// Figures at least two wide: a circle's number changes with the view and the
// game, and the choice has to hold for whichever it shows.
bool figuresWiderThan(const Label& number, const Shape& circle) {
  const std::string widest(std::max<std::size_t>(number.caption.size(), 2), '0');
  return number.form().runtime().textSize(number.font, widest).width > circle.width;
}

// A ring a quarter of the circle's width or thicker leaves too little of the
// inside to show: the figures stand on the ring's colour.
bool ringFillsCircle(const Shape& circle) {
  return circle.borderWidth * 15 * 4 >= std::min(circle.width, circle.height);
}

// A ring round each figure in black or white, whichever contrasts the more
// with the figures, so that they read on any ground.
void ringFigures(Label& number) { number.textRing = numberColourOn(number.foreColour); }

struct Area {
  int left, top, right, bottom;
  bool meets(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Area areaOf(const Control& c) {
  int x, y, w, h;
  c.form().runtime().bounds(c, x, y, w, h);
  return {x, y, x + w, y + h};
}

// Whether a stroke, as wide as it is drawn, passes through the area.
bool crosses(const Line& line, const Area& area) {
  const double half = std::max(1, line.borderWidth) * 15 / 2.0;
  const double x1 = line.absLeft() + line.x1, y1 = line.absTop() + line.y1;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 15) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double x = x1 + dx * i / steps, y = y1 + dy * i / steps;
    if (x + half > area.left && x - half < area.right && y + half > area.top && y - half < area.bottom) return true;
  }
  return false;
}

// The colours of a picture where it lies under the area.
void pictureColours(const Image& image, const Area& area, std::vector<Colour>& colours) {
  const Canvas& picture = image.picture;
  if (picture.empty()) return;
  const Area at = areaOf(image);
  const int width = at.right - at.left, height = at.bottom - at.top;
  if (width <= 0 || height <= 0) return;
  for (int y = std::max(area.top, at.top); y < std::min(area.bottom, at.bottom); y += 15)
    for (int x = std::max(area.left, at.left); x < std::min(area.right, at.right); x += 15) {
      const int px = image.stretch ? (x - at.left) * picture.width() / width : (x - at.left) / 15;
      const int py = image.stretch ? (y - at.top) * picture.height() / height : (y - at.top) / 15;
      if (!picture.contains(px, py)) continue;
      const Colour c = picture.pixel(px, py);
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
}

// The faces the numbers are painted in give every figure 0.556 em, 0.716 em
// high, on a baseline 0.905 em below the top of the text, and a space
// 0.278 em. A ring round the figures reaches a pixel and a half out, its
// smoothed edge two; the colour a view gives a number may ring it, so room
// is kept for the ring.
constexpr double figureWidth = 0.556, figureHeight = 0.716, baseline = 0.905, spaceWidth = 0.278;
constexpr double ringWidth = 30;
constexpr double twipsPerPoint = 20, pixel = 15;

double emOf(const Label& number) { return number.font.size * twipsPerPoint; }

// Where a label paints `figures` figures: from its left edge when it is
// sized to its text or aligned left, else aligned in its width.
NumbersBeside::Box figuresOf(const Label& number, int figures) {
  const double em = emOf(number);
  const double width = figures * figureWidth * em + 2 * ringWidth;
  double left = number.left - ringWidth;
  if (!number.autoSize && number.alignment == Alignment::Center) left = number.left + (number.width - width) / 2;
  if (!number.autoSize && number.alignment == Alignment::Right) left = number.left + number.width + ringWidth - width;
  return {left, number.top + (baseline - figureHeight) * em - ringWidth, left + width,
          number.top + baseline * em + ringWidth};
}

double distanceTo(const Stroke& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
  const double t = len2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / len2, 0.0, 1.0);
  return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
}

// Whether the stretch from (x1, y1) to (x2, y2) meets the box: the part of
// it on the inner side of each edge of the box in turn, from..to, is cut
// down until nothing is left or the box is met. Written out without helpers
// that take from and to by reference: asked thousands of times for each
// number laid out, their addresses would give every call a guarded frame
// under the sanitizers.
bool meets(double x1, double y1, double x2, double y2, const NumbersBeside::Box& b) {
  const double dx = x2 - x1, dy = y2 - y1;
  double from = 0, to = 1;
  for (int edge = 0; edge < 4; ++edge) {
    const double p = edge == 0 ? -dx : edge == 1 ? dx : edge == 2 ? -dy : dy;
    const double q = edge == 0 ? x1 - b.left : edge == 1 ? b.right - x1 : edge == 2 ? y1 - b.top : b.bottom - y1;
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0) {
      if (r > to) return false;
      if (r > from) from = r;
    } else {
      if (r < from) return false;
      if (r < to) to = r;
    }
  }
  return true;
}

// The moves a number may make, nearest first: up to forty pixels in steps of
// two, given along and across its line.
const std::vector<std::pair<int, int>>& movesNearestFirst() {
  static const std::vector<std::pair<int, int>> moves = [] {
    constexpr int step = 30, reach = 600;
    std::vector<std::pair<int, int>> all;
    for (int along = -reach; along <= reach; along += step)
      for (int across = -reach; across <= reach; across += step)
        if (along * along + across * across <= reach * reach) all.emplace_back(along, across);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return all;
  }();
  return moves;
}

}  // namespace

// Black and white contrast alike with a ground of luminance about 0.18, darker
// than mid-grey looks: above it black contrasts the more, below it white.
Colour numberColourOn(Colour ground) { return luminance(ground) >= 0.18 ? colours::black : colours::white; }

void readableOn(Label& number, const Shape& circle, Colour windowBack) {
  number.backFitsText = false;
  number.textRing.reset();
  if (circle.fillStyle != FillStyle::Solid && circle.fillStyle != FillStyle::Transparent) {
    number.backStyle = BackStyle::Opaque;
    number.backFitsText = true;
    number.backColour = palette::countBack;
    number.foreColour = colours::black;
    return;
  }
  number.backStyle = BackStyle::Transparent;
  const Colour fill = circle.fillStyle == FillStyle::Solid ? circle.fillColour
                      : ringFillsCircle(circle)            ? circle.borderColour
                                                           : windowBack;
  number.foreColour = numberColourOn(fill);
  if (fill == windowBack || !figuresWiderThan(number, circle) || readsOn(number, number.foreColour, windowBack)) return;
  const Colour other = number.foreColour == colours::black ? colours::white : colours::black;
  if (readsOn(number, other, fill) && readsOn(number, other, windowBack))
    number.foreColour = other;
  else
    ringFigures(number);
}

void readableBeside(Label& number, Colour ground) {
  number.backFitsText = false;
  number.textRing.reset();
  number.backStyle = BackStyle::Transparent;
  number.backColour = ground;
  if (!readsOn(number, number.foreColour, ground)) ringFigures(number);
}

std::vector<Colour> groundsBehind(const Label& text) {
  if (text.backStyle == BackStyle::Opaque) return {text.backColour};
  const Form& form = text.form();
  const Control* container = text.container();
  std::vector<Colour> grounds;
  if (!container)
    grounds.push_back(form.backColour);
  else if (container->kind() == ControlKind::PictureBox)
    grounds.push_back(static_cast<const PictureBox*>(container)->backColour);
  else if (container->kind() == ControlKind::Frame)
    grounds.push_back(static_cast<const Frame*>(container)->backColour);
  const Area area = areaOf(text);
  // Painted controls lie in the order they were made, so the ones before the
  // text lie under it; windowed ones lie above every painted one.
  for (const auto& owned : form.controls()) {
    const Control& c = *owned;
    if (&c == &text) break;
    if (c.container() != container || !c.visible || c.windowed()) continue;
    switch (c.kind()) {
      case ControlKind::Line: {
        const auto& line = static_cast<const Line&>(c);
        if (line.borderStyle != LineStyle::Transparent && crosses(line, area)) grounds.push_back(line.borderColour);
        break;
      }
      case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(c);
        if (!areaOf(shape).meets(area)) break;
        if (shape.backStyle == BackStyle::Opaque) grounds.push_back(shape.backColour);
        if (shape.fillStyle != FillStyle::Transparent) grounds.push_back(shape.fillColour);
        if (shape.borderStyle != LineStyle::Transparent) grounds.push_back(shape.borderColour);
        break;
      }
      case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(c);
        if (!areaOf(label).meets(area)) break;
        if (label.backStyle == BackStyle::Opaque) grounds.push_back(label.backColour);
        if (!label.caption.empty()) grounds.push_back(label.foreColour);
        if (label.textRing && !label.caption.empty()) grounds.push_back(*label.textRing);
        break;
      }
      case ControlKind::Image:
        pictureColours(static_cast<const Image&>(c), area, grounds);
        break;
      default:
        break;
    }
  }
  return grounds;
}

std::optional<Colour> ringOnItsGround(const Label& text) {
  const std::vector<Colour> grounds = groundsBehind(text);
  if (std::none_of(grounds.begin(), grounds.end(),
                   [&](Colour ground) { return !readsOn(text, text.foreColour, ground); }))
    return std::nullopt;
  return numberColourOn(text.foreColour);
}

void readableOnItsGround(Label& text) { text.textRing = ringOnItsGround(text); }

void showInColour(Label& text, Colour colour) {
  text.foreColour = colour;
  readableOnItsGround(text);
}

std::vector<Stroke> strokesOf(const forms::Array<forms::Line>& lines) {
  std::vector<Stroke> strokes;
  for (int i : lines.indices()) strokes.push_back(strokeOf(lines[i]));
  return strokes;
}

namespace {

// The box round a stretch, end points included.
template <typename Stretch>
NumbersBeside::Box boxOf(const Stretch& s) {
  return {std::min<double>(s.x1, s.x2), std::min<double>(s.y1, s.y2), std::max<double>(s.x1, s.x2),
          std::max<double>(s.y1, s.y2)};
}

template <typename Middle>
std::vector<Middle> middlesOf(const std::vector<Stroke>& strokes) {
  std::vector<Middle> middles;
  middles.reserve(strokes.size());
  for (const Stroke& s : strokes) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = std::hypot(dx, dy);
    const double mx = (s.x1 + s.x2) / 2.0, my = (s.y1 + s.y2) / 2.0;
    const double half = std::min(3 * pixel, length / 2), ux = length == 0 ? 0 : dx / length,
                 uy = length == 0 ? 0 : dy / length;
    middles.push_back({mx - half * ux, my - half * uy, mx + half * ux, my + half * uy});
  }
  return middles;
}

// Cells of some seventy pixels, a power of two in twips: a number's figures
// and the room round them reach into four at most.
constexpr double cell = 1024;

// The cell `at` cells from the first of `count`: beyond the window's edges
// the edge cells hold what lies there, and inside it the whole number is
// cut down as floor would.
int cellOf(double at, int count) { return at <= 0 ? 0 : at >= count - 1 ? count - 1 : static_cast<int>(at); }

}  // namespace

NumbersBeside::Filed::Filed(const Box& area)
    : left_(area.left),
      top_(area.top),
      columns_(std::max(1, static_cast<int>(std::ceil((area.right - area.left) / cell)))),
      rows_(std::max(1, static_cast<int>(std::ceil((area.bottom - area.top) / cell)))),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

void NumbersBeside::Filed::add(int i, const Box& box, double reach, double reachDown) {
  const double across = reach + slack, down = reachDown + slack;
  const int left = column(box.left - across), right = column(box.right + across);
  const int top = row(box.top - down), bottom = row(box.bottom + down);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(i);
}

int NumbersBeside::Filed::column(double x) const { return cellOf((x - left_) / cell, columns_); }

int NumbersBeside::Filed::row(double y) const { return cellOf((y - top_) / cell, rows_); }

// A grown box that meets the area shares a cell with it; a box filed in
// more than one of the cells looked at is asked more than once, which
// changes no answer.
template <typename Holds>
bool NumbersBeside::Filed::anyNear(const Box& area, const Holds& holds) const {
  const int left = column(area.left), right = column(area.right), top = row(area.top), bottom = row(area.bottom);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      for (const int i : cells_[static_cast<std::size_t>(r * columns_ + c)])
        if (holds(i)) return true;
  return false;
}

NumbersBeside::NumbersBeside(const forms::Form& window, std::vector<Stroke> strokes)
    : strokes_(std::move(strokes)),
      middles_(middlesOf<Middle>(strokes_)),
      area_{0, 0, static_cast<double>(window.clientWidth()), static_cast<double>(window.clientHeight())},
      strokeCells_(area_),
      middleCells_(area_),
      placedCells_(area_) {
  for (std::size_t i = 0; i < strokes_.size(); ++i) {
    strokeCells_.add(static_cast<int>(i), boxOf(strokes_[i]));
    middleCells_.add(static_cast<int>(i), boxOf(middles_[i]));
  }
}

void NumbersBeside::place(Label& number, const Stroke& line, int spread, int figures) {
  const double space = spaceWidth * emOf(number);
  auto fits = [&](const Box& b) {
    return b.left >= area_.left && b.top >= area_.top && b.right <= area_.right && b.bottom <= area_.bottom &&
           clearOfStrokeMiddles(b) && apartFromPlaced(b, space);
  };
  Box at = figuresOf(number, figures);
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, length = std::hypot(dx, dy);
  // The nearest spot that holds the figures, or none. Looked for first clear
  // of every stroke, since set small a number's plate hides whatever line it
  // lies on; only where none is, on a stroke but off its middle.
  auto nearestSpot = [&](bool offStrokes) -> std::optional<std::pair<int, int>> {
    if (fits(at) && (!offStrokes || clearOfStrokes(at))) return std::pair{0, 0};
    if (length == 0) return std::nullopt;
    const double ux = dx / length, uy = dy / length;
    for (const auto& [along, across] : movesNearestFirst()) {
      const int mx = static_cast<int>(std::lround(along * ux - across * uy)),
                my = static_cast<int>(std::lround(along * uy + across * ux));
      const Box moved{at.left + mx, at.top + my, at.right + mx, at.bottom + my};
      const double cx = (moved.left + moved.right) / 2, cy = (moved.top + moved.bottom) / 2;
      // Beside the line, not beyond either end of it.
      const double t = ((cx - line.x1) * dx + (cy - line.y1) * dy) / (length * length);
      if (t >= 0.1 && t <= 0.9 && fits(moved) && (!offStrokes || clearOfStrokes(moved)) &&
          nearestToOwnLine(cx, cy, line, spread))
        return std::pair{mx, my};
    }
    return std::nullopt;
  };
  auto spot = nearestSpot(true);
  if (!spot) spot = nearestSpot(false);
  if (spot) {
    const auto [mx, my] = *spot;
    number.left += mx;
    number.top += my;
    at = {at.left + mx, at.top + my, at.right + mx, at.bottom + my};
  }
  // A number keeps others at most a space and a pixel and a half away
  // beside it, half a space and as much above and below.
  placedCells_.add(static_cast<int>(placed_.size()), at, space + 1.5 * pixel, space / 2 + 1.5 * pixel);
  placed_.push_back(at);
  spaces_.push_back(space);
}

// Round the middle of every stroke, three pixels along it either way, and a
// pixel and a half beside it.
bool NumbersBeside::clearOfStrokeMiddles(const Box& figures) const {
  constexpr double margin = 1.5 * pixel;
  const Box near{figures.left - margin, figures.top - margin, figures.right + margin, figures.bottom + margin};
  return !middleCells_.anyNear(near, [&](int i) {
    const Middle& m = middles_[static_cast<std::size_t>(i)];
    return meets(m.x1, m.y1, m.x2, m.y2, near);
  });
}

// A pixel clear of every stroke: set small, a plate's edge falls on whole
// pixels and may reach one further than the figures' ring.
bool NumbersBeside::clearOfStrokes(const Box& figures) const {
  const Box near{figures.left - pixel, figures.top - pixel, figures.right + pixel, figures.bottom + pixel};
  return !strokeCells_.anyNear(near, [&](int i) {
    const Stroke& s = strokes_[static_cast<std::size_t>(i)];
    return meets(s.x1, s.y1, s.x2, s.y2, near);
  });
}

// Side by side, a space and a pixel between two numbers' figures; one above
// the other, half a space and a pixel; between, the ellipse through both.
bool NumbersBeside::apartFromPlaced(const Box& figures, double space) const {
  return !placedCells_.anyNear(figures, [&](int i) {
    const Box& other = placed_[static_cast<std::size_t>(i)];
    const double least = std::min(space, spaces_[static_cast<std::size_t>(i)]);
    const double across = least + 1.5 * pixel, above = least / 2 + 1.5 * pixel;
    const double h = std::max({0.0, other.left - figures.right, figures.left - other.right}) / across,
                 v = std::max({0.0, other.top - figures.bottom, figures.top - other.bottom}) / above;
    return h * h + v * v < 1;
  });
}

// A number names the line nearest it. The strokes that draw the line itself,
// side by side within `spread` of it, are its own.
bool NumbersBeside::nearestToOwnLine(double x, double y, const Stroke& line, int spread) const {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, length = std::hypot(dx, dy);
  auto offLine = [&](double px, double py) { return std::abs((px - line.x1) * dy - (py - line.y1) * dx) / length; };
  const double own = distanceTo(line, x, y) - spread;
  // Only a stroke within `own` of the spot can be as near as the line.
  return !strokeCells_.anyNear({x - own, y - own, x + own, y + own}, [&](int i) {
    const Stroke& s = strokes_[static_cast<std::size_t>(i)];
    const double t = ((s.x1 + s.x2) / 2.0 - line.x1) * dx + ((s.y1 + s.y2) / 2.0 - line.y1) * dy;
    const bool drawsLine = offLine(s.x1, s.y1) <= spread + pixel && offLine(s.x2, s.y2) <= spread + pixel && t >= 0 &&
                           t <= length * length;
    return !drawsLine && distanceTo(s, x, y) <= own;
  });
}

}  // namespace shell
