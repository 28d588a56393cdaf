#include "shell/grid_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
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

// The farthest a number moves from where its board puts it: forty pixels.
constexpr int farthestMove = 600;

// The moves a number may make, nearest first: up to the farthest in steps
// of two pixels, given along and across its line.
const std::vector<std::pair<int, int>>& movesNearestFirst() {
  static const std::vector<std::pair<int, int>> moves = [] {
    constexpr int step = 30, reach = farthestMove;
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

std::vector<Stroke> strokesOf(const forms::Array<forms::Line>& lines, int widest) {
  std::vector<Stroke> strokes;
  for (int i : lines.indices()) strokes.push_back(strokeOf(lines[i], widest));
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

// Half a stroke's widest width, in twips.
double halfWidthOf(const Stroke& s) { return s.width * pixel / 2; }

NumbersBeside::Box grown(const NumbersBeside::Box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// How near the middle line of the stretch from (x1, y1) to (x2, y2) comes
// to the box: 0 where it meets it.
double gapBetween(double x1, double y1, double x2, double y2, const NumbersBeside::Box& b) {
  if (meets(x1, y1, x2, y2, b)) return 0;
  const Stroke s{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
                 static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))};
  double gap = std::min({distanceTo(s, b.left, b.top), distanceTo(s, b.right, b.top), distanceTo(s, b.left, b.bottom),
                         distanceTo(s, b.right, b.bottom)});
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
    gap = std::min(gap, std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom})));
  return gap;
}

// How far the figures lie from the stroke's edge, the stroke as wide as it
// is drawn at its widest; below 0 where it covers them.
double gapToEdge(const Stroke& s, const NumbersBeside::Box& figures) {
  return gapBetween(s.x1, s.y1, s.x2, s.y2, figures) - halfWidthOf(s);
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

NumbersBeside::NumbersBeside(const forms::Form& window, std::vector<Stroke> strokes,
                             std::vector<const forms::Control*> beside)
    : strokes_(std::move(strokes)),
      area_{0, 0, static_cast<double>(window.clientWidth()), static_cast<double>(window.clientHeight())} {
  beside_.reserve(beside.size());
  for (const forms::Control* control : beside) {
    const Area a = areaOf(*control);
    beside_.push_back({static_cast<double>(a.left), static_cast<double>(a.top), static_cast<double>(a.right),
                       static_cast<double>(a.bottom)});
  }
  std::vector<std::shared_ptr<Layout>>& kept = keptLayouts();
  for (const std::shared_ptr<Layout>& layout : kept)
    if (layout->area == area_ && layout->strokes == strokes_ && layout->beside == beside_) layout_ = layout;
  if (layout_) {
    placed_.reserve(layout_->laidOut.size());
    spaces_.reserve(layout_->laidOut.size());
    return;
  }
  // A few windows lay out numbers; a bound keeps a long run from gathering
  // layouts should a window ever be laid out at sizes without end.
  constexpr std::size_t keptAtMost = 32;
  if (kept.size() == keptAtMost) kept.erase(kept.begin());
  layout_ = std::make_shared<Layout>(Layout{area_, strokes_, beside_, {}});
  kept.push_back(layout_);
}

void NumbersBeside::fileForSearch() {
  if (strokeCells_) return;
  middles_ = middlesOf<Middle>(strokes_);
  strokeCells_.emplace(area_);
  middleCells_.emplace(area_);
  besideCells_.emplace(area_);
  placedCells_.emplace(area_);
  for (std::size_t i = 0; i < strokes_.size(); ++i) {
    const double half = halfWidthOf(strokes_[i]);
    widestHalf_ = std::max(widestHalf_, half);
    strokeCells_->add(static_cast<int>(i), boxOf(strokes_[i]), half, half);
    middleCells_->add(static_cast<int>(i), boxOf(middles_[i]), half, half);
  }
  for (std::size_t i = 0; i < beside_.size(); ++i) besideCells_->add(static_cast<int>(i), beside_[i]);
  for (std::size_t i = 0; i < placed_.size(); ++i) filePlaced(i);
}

// A number keeps others at most a space and a pixel and a half away beside
// it, half a space and as much above and below.
void NumbersBeside::filePlaced(std::size_t i) {
  placedCells_->add(static_cast<int>(i), placed_[i], spaces_[i] + 1.5 * pixel, spaces_[i] / 2 + 1.5 * pixel);
}

bool NumbersBeside::Asked::asks(const Label& number, std::span<const Choice> asked, int spreadAsked,
                                int figuresAsked) const {
  return fontSize == number.font.size && autoSize == number.autoSize && alignment == number.alignment &&
         width == number.width && spread == spreadAsked && figures == figuresAsked &&
         std::ranges::equal(choices, asked);
}

std::vector<std::shared_ptr<NumbersBeside::Layout>>& NumbersBeside::keptLayouts() {
  static std::vector<std::shared_ptr<Layout>> kept;
  return kept;
}

std::size_t NumbersBeside::layoutsKept() { return keptLayouts().size(); }

void NumbersBeside::forgetLayouts() { keptLayouts().clear(); }

void NumbersBeside::place(Label& number, const Stroke& line, int spread, int figures) {
  const Choice only{line, number.left, number.top};
  placeAmong(number, {&only, 1}, spread, figures);
}

void NumbersBeside::place(Label& number, const std::vector<Choice>& choices, int spread, int figures) {
  placeAmong(number, choices, spread, figures);
}

namespace {

// Three pixels nearer its own line than any other reads as that line's,
// however the figures, which may stand a pixel and a half inside their box
// on a side, and the strokes fall on the pixels; where no spot gives that,
// two.
constexpr double namesItsLine = 3 * pixel, namesItsLineMostly = 2 * pixel;

NumbersBeside::Box moved(const NumbersBeside::Box& b, double x, double y) {
  return {b.left + x, b.top + y, b.right + x, b.bottom + y};
}

// `seen` asked of each move from (ox, oy) that keeps a box whose middle is
// (cx, cy) there beside the line, not beyond either end of it, nearest
// first, until it has had enough.
template <typename Seen>
void movesBeside(const Stroke& line, double ox, double oy, double cx, double cy, const Seen& seen) {
  if (seen(ox, oy)) return;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  for (const auto& [along, across] : movesNearestFirst()) {
    const double mx = ox + static_cast<double>(std::lround(along * ux - across * uy)),
                 my = oy + static_cast<double>(std::lround(along * uy + across * ux));
    const double t = ((cx + mx - line.x1) * dx + (cy + my - line.y1) * dy) / (length * length);
    if (t >= 0.1 && t <= 0.9 && seen(mx, my)) return;
  }
}

}  // namespace

// Looked for first clear of every stroke, since set small a number's plate
// hides whatever line it lies on, the nearer its line the better, down to
// where it lies the most nearer its line than the others, if nearer at
// all; then the same on a stroke but off its middle; where the drawing
// leaves no room beside the line, on the line itself: a label on a line
// names that line.
void NumbersBeside::placeAmong(Label& number, std::span<const Choice> choices, int spread, int figures) {
  number.left = choices.front().left;
  number.top = choices.front().top;
  const double space = spaceWidth * emOf(number);
  const Box first = figuresOf(number, figures);
  std::vector<std::pair<Asked, std::optional<Move>>>& laidOut = layout_->laidOut;
  std::optional<Move> spot;
  if (asKept_ && asked_ < laidOut.size() && laidOut[asked_].first.asks(number, choices, spread, figures)) {
    spot = laidOut[asked_].second;
  } else {
    asKept_ = asKept_ && asked_ == laidOut.size();
    fileForSearch();
    Figures f{{}, space};
    for (int n = 1; n <= figures; ++n) f.shown.push_back(figuresOf(number, n));
    spot = search(f, choices, spread);
    if (asKept_)
      laidOut.push_back({{number.font.size, number.autoSize, number.alignment, number.width,
                          std::vector<Choice>(choices.begin(), choices.end()), spread, figures},
                         spot});
  }
  ++asked_;
  Box at = first;
  if (spot) {
    number.left += static_cast<int>(spot->x);
    number.top += static_cast<int>(spot->y);
    at = moved(at, spot->x, spot->y);
  }
  placed_.push_back(at);
  spaces_.push_back(space);
  if (placedCells_) filePlaced(placed_.size() - 1);
}

std::optional<NumbersBeside::Move> NumbersBeside::search(const Figures& figures, std::span<const Choice> choices,
                                                         int spread) const {
  const Box& first = figures.widest();
  const double reach = farthestMove + (first.right - first.left) + (first.bottom - first.top) + 4 * pixel + widestHalf_;
  std::vector<Surroundings> rounds;
  for (const Choice& c : choices) rounds.push_back(surroundingsOf(c.line, spread, grown(boxOf(c.line), reach)));
  std::optional<Move> spot = spotBeside(figures, choices, rounds, true, namesItsLine);
  if (!spot) spot = spotBeside(figures, choices, rounds, true, namesItsLineMostly);
  if (!spot) spot = spotNearestItsLine(figures, choices, rounds, true);
  if (!spot) spot = spotBeside(figures, choices, rounds, false, namesItsLineMostly);
  if (!spot) spot = spotNearestItsLine(figures, choices, rounds, false);
  if (!spot) spot = spotOnLine(figures, choices, rounds);
  return spot;
}

std::optional<NumbersBeside::Move> NumbersBeside::spotBeside(const Figures& figures, std::span<const Choice> choices,
                                                             const std::vector<Surroundings>& rounds, bool offStrokes,
                                                             double nearer) const {
  const Box& first = figures.widest();
  std::optional<Move> spot;
  for (std::size_t i = 0; i < choices.size() && !spot; ++i)
    movesBeside(choices[i].line, choices[i].left - choices.front().left, choices[i].top - choices.front().top,
                (first.left + first.right) / 2, (first.top + first.bottom) / 2, [&](double mx, double my) {
                  const Box at = moved(first, mx, my);
                  if (!fits(at, figures.space) || !clearOfStrokeMiddles(at) || (offStrokes && !clearOfStrokes(at)))
                    return false;
                  for (const Box& b : figures.shown)
                    if (nameMargin(moved(b, mx, my), rounds[i]) < nearer) return false;
                  spot = Move{mx, my};
                  return true;
                });
  return spot;
}

std::optional<NumbersBeside::Move> NumbersBeside::spotNearestItsLine(const Figures& figures,
                                                                     std::span<const Choice> choices,
                                                                     const std::vector<Surroundings>& rounds,
                                                                     bool offStrokes) const {
  const Box& first = figures.widest();
  std::optional<Move> spot;
  double best = 0;
  for (std::size_t i = 0; i < choices.size(); ++i)
    movesBeside(choices[i].line, choices[i].left - choices.front().left, choices[i].top - choices.front().top,
                (first.left + first.right) / 2, (first.top + first.bottom) / 2, [&](double mx, double my) {
                  const Box at = moved(first, mx, my);
                  if (!fits(at, figures.space) || !clearOfStrokeMiddles(at) || (offStrokes && !clearOfStrokes(at)))
                    return false;
                  double least = std::numeric_limits<double>::max();
                  for (const Box& b : figures.shown) least = std::min(least, nameMargin(moved(b, mx, my), rounds[i]));
                  if (least > best) {
                    best = least;
                    spot = Move{mx, my};
                  }
                  return false;
                });
  return spot;
}

std::optional<NumbersBeside::Move> NumbersBeside::spotOnLine(const Figures& figures, std::span<const Choice> choices,
                                                             const std::vector<Surroundings>& rounds) const {
  const Box& first = figures.widest();
  const double cx = (first.left + first.right) / 2, cy = (first.top + first.bottom) / 2;
  std::optional<Move> spot;
  double farthest = -std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Stroke& line = choices[i].line;
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const int steps = std::max(1, static_cast<int>(std::hypot(dx, dy) / pixel));
    for (int k = steps / 10; k <= steps - steps / 10; ++k) {
      const double x = line.x1 + dx * k / steps, y = line.y1 + dy * k / steps;
      const Move m{std::round(x - cx), std::round(y - cy)};
      if (!fits(moved(first, m.x, m.y), figures.space) || !clearOfStrokeMiddles(moved(first, m.x, m.y))) continue;
      double off = std::numeric_limits<double>::max();
      for (const Stroke& other : rounds[i].apart) off = std::min(off, distanceTo(other, x, y) - halfWidthOf(other));
      if (off > farthest) {
        farthest = off;
        spot = m;
      }
    }
  }
  return spot;
}

// Inside the window, clear of whatever the board shows beside its drawing
// and apart from the numbers laid out before.
bool NumbersBeside::fits(const Box& figures, double space) const {
  return figures.left >= area_.left && figures.top >= area_.top && figures.right <= area_.right &&
         figures.bottom <= area_.bottom && clearOfBeside(figures) && apartFromPlaced(figures, space);
}

// Round the middle of every stroke, three pixels along it either way, and a
// pixel and a half beside its edge.
bool NumbersBeside::clearOfStrokeMiddles(const Box& figures) const {
  constexpr double margin = 1.5 * pixel;
  return !middleCells_->anyNear(grown(figures, margin + widestHalf_), [&](int i) {
    const Middle& m = middles_[static_cast<std::size_t>(i)];
    return meets(m.x1, m.y1, m.x2, m.y2, grown(figures, margin + halfWidthOf(strokes_[static_cast<std::size_t>(i)])));
  });
}

// A pixel clear of every stroke's edge: set small, a plate's edge falls on
// whole pixels and may reach one further than the figures' ring.
bool NumbersBeside::clearOfStrokes(const Box& figures) const {
  constexpr double margin = pixel;
  return !strokeCells_->anyNear(grown(figures, margin + widestHalf_), [&](int i) {
    const Stroke& s = strokes_[static_cast<std::size_t>(i)];
    return meets(s.x1, s.y1, s.x2, s.y2, grown(figures, margin + halfWidthOf(s)));
  });
}

// A pixel clear of everything the board shows beside its drawing.
bool NumbersBeside::clearOfBeside(const Box& figures) const {
  const Box near = grown(figures, pixel);
  return !besideCells_->anyNear(near, [&](int i) {
    const Box& b = beside_[static_cast<std::size_t>(i)];
    return b.left < near.right && near.left < b.right && b.top < near.bottom && near.top < b.bottom;
  });
}

// Side by side, a space and a pixel between two numbers' figures; one above
// the other, half a space and a pixel; between, the ellipse through both.
bool NumbersBeside::apartFromPlaced(const Box& figures, double space) const {
  return !placedCells_->anyNear(figures, [&](int i) {
    const Box& other = placed_[static_cast<std::size_t>(i)];
    const double least = std::min(space, spaces_[static_cast<std::size_t>(i)]);
    const double across = least + 1.5 * pixel, above = least / 2 + 1.5 * pixel;
    const double h = std::max({0.0, other.left - figures.right, figures.left - other.right}) / across,
                 v = std::max({0.0, other.top - figures.bottom, figures.top - other.bottom}) / above;
    return h * h + v * v < 1;
  });
}

NumbersBeside::Box figuresBox(const Label& number) {
  const NumbersBeside::Box at = figuresOf(number, static_cast<int>(number.caption.size()));
  const double x = number.absLeft() - number.left, y = number.absTop() - number.top;
  return {at.left + x, at.top + y, at.right + x, at.bottom + y};
}

NumbersBeside::Surroundings NumbersBeside::surroundingsOf(const Stroke& line, int spread, const Box& near) const {
  Surroundings round{line, {}, {}};
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, length = std::hypot(dx, dy);
  auto offLine = [&](double px, double py) { return std::abs((px - line.x1) * dy - (py - line.y1) * dx) / length; };
  auto drawsLine = [&](const Stroke& s) {
    const double t = ((s.x1 + s.x2) / 2.0 - line.x1) * dx + ((s.y1 + s.y2) / 2.0 - line.y1) * dy;
    return offLine(s.x1, s.y1) <= spread + pixel && offLine(s.x2, s.y2) <= spread + pixel && t >= 0 &&
           t <= length * length;
  };
  std::vector<int> nearby;
  strokeCells_->anyNear(near, [&](int i) {
    nearby.push_back(i);
    return false;
  });
  std::sort(nearby.begin(), nearby.end());
  nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
  std::vector<const Stroke*> others;
  for (const int i : nearby) {
    const Stroke& s = strokes_[static_cast<std::size_t>(i)];
    if (length > 0 && drawsLine(s))
      round.own.push_back(s);
    else
      others.push_back(&s);
  }
  // Two pixels off the line's strokes a stroke reads as a line of its own.
  const double apartBy = 2 * pixel;
  // A point or a stroke that lies beyond the box round a stroke by more than
  // a distance, across or down, lies farther from the stroke than that: the
  // distance is not worked out. A twip more is left for the rounding.
  struct Far {
    Box box;
    double by;
    bool of(double x, double y) const {
      return x < box.left - by - 1 || x > box.right + by + 1 || y < box.top - by - 1 || y > box.bottom + by + 1;
    }
    bool of(const Box& b) const {
      return b.right < box.left - by - 1 || b.left > box.right + by + 1 || b.bottom < box.top - by - 1 ||
             b.top > box.bottom + by + 1;
    }
  };
  std::vector<Far> fromOwn;
  for (const Stroke& s : round.own) fromOwn.push_back({boxOf(s), apartBy});
  const Far fromLine{boxOf(line), spread + apartBy};
  auto apart = [&](double x, double y) {
    if (round.own.empty()) return fromLine.of(x, y) || distanceTo(line, x, y) > spread + apartBy;
    for (std::size_t i = 0; i < round.own.size(); ++i)
      if (!fromOwn[i].of(x, y) && distanceTo(round.own[i], x, y) <= apartBy) return false;
    return true;
  };
  auto wholeApart = [&](const Stroke& s) {
    const Box b = boxOf(s);
    if (round.own.empty()) return fromLine.of(b);
    return std::ranges::all_of(fromOwn, [&](const Far& far) { return far.of(b); });
  };
  // Each stroke looked at a pixel at a time, its runs apart kept; a stroke
  // apart from end to end is kept whole.
  for (const Stroke* s : others) {
    if (wholeApart(*s)) {
      round.apart.push_back(*s);
      continue;
    }
    const double sx = s->x2 - s->x1, sy = s->y2 - s->y1;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(sx, sy) / pixel)));
    int from = -1;
    for (int k = 0; k <= steps + 1; ++k) {
      const bool in = k <= steps && apart(s->x1 + sx * k / steps, s->y1 + sy * k / steps);
      if (in && from < 0) from = k;
      if (in || from < 0) continue;
      const double u0 = static_cast<double>(from) / steps, u1 = static_cast<double>(k - 1) / steps;
      round.apart.push_back(
          {static_cast<int>(std::lround(s->x1 + sx * u0)), static_cast<int>(std::lround(s->y1 + sy * u0)),
           static_cast<int>(std::lround(s->x1 + sx * u1)), static_cast<int>(std::lround(s->y1 + sy * u1)), s->width});
      from = -1;
    }
  }
  return round;
}

// A number names the line nearest it, from the edge of its figures to the
// edge of each stroke: how much nearer its own line it lies than any
// stretch of another stroke that runs apart from it, up to a few pixels,
// beyond which no stroke matters. Its own line is where the board places
// it: where the board draws a line as several strokes side by side, the
// stroke in its place; those beside it count as neither. It is taken as
// thin as it is drawn free and the others as wide as they are drawn
// played: the number of a free line shows beside lines already played.
double NumbersBeside::nameMargin(const Box& figures, const Surroundings& round) const {
  constexpr double enough = 4 * pixel;
  const Stroke& line = round.line;
  const double own = gapBetween(line.x1, line.y1, line.x2, line.y2, figures) - pixel / 2;
  const Box near = grown(figures, std::max(0.0, own + enough) + widestHalf_);
  double margin = enough;
  for (const Stroke& s : round.apart)
    if (std::max(s.x1, s.x2) >= near.left && std::min(s.x1, s.x2) <= near.right && std::max(s.y1, s.y2) >= near.top &&
        std::min(s.y1, s.y2) <= near.bottom)
      margin = std::min(margin, gapToEdge(s, figures) - own);
  return margin;
}

}  // namespace shell
