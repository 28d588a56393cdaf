/*
 * Provides a host with no screen, driven by a simulated clock, for running the runtime under test.
 * It records message boxes, opened documents and pauses, and serves scripted random numbers before
 * falling back to classic_. pause and runFor move the clock forward through advance, which
 * interleaves scheduled inputs with timer ticks until an interrupt or the program's end stops it.
 * Pixels are computed from the control model rather than drawn. ModelCovers lists each control's
 * box in hit order, with nested covers for containers, and answers a point with the first control
 * that gives a colour.
 */
#include "forms/headless_host.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "forms/runtime.h"

namespace forms {

HeadlessHost::HeadlessHost() = default;

bool HeadlessHost::messageBox(const std::string& text, const std::string& title) {
  // The flag is cleared before the callback, so a withdrawal from an earlier box cannot carry
  // over.
  messages_.push_back({text, title, clock_});
  boxWithdrawn_ = false;
  if (onMessageBox) onMessageBox(messages_.back());
  // Returns false only if the callback withdrew the box, and the exchange leaves the flag cleared
  // for the next box.
  return !std::exchange(boxWithdrawn_, false);
}

bool HeadlessHost::openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) {
  // Every request is recorded, including ones that fail at once. A later-failure callback is kept
  // only for a document that opened.
  documents_.push_back(pathOrUrl);
  if (!documentOpens(pathOrUrl)) return false;
  if (failedLater) documentFailures_.push_back(std::move(failedLater));
  return true;
}

void HeadlessHost::failOpenedDocuments(std::size_t count) {
  // Fails the oldest pending opens first, and a count beyond those pending is clamped. Callbacks
  // are moved out and erased before any runs, so one that opens another document only appends to
  // the list.
  const auto end = documentFailures_.begin() + static_cast<std::ptrdiff_t>(std::min(count, documentFailures_.size()));
  std::vector<std::function<void()>> failures(std::make_move_iterator(documentFailures_.begin()),
                                              std::make_move_iterator(end));
  documentFailures_.erase(documentFailures_.begin(), end);
  for (auto& failed : failures) failed();
}

double HeadlessHost::random() {
  // Counts every draw, scripted or not.
  ++randomDraws_;
  if (!scripted_.empty()) {
    const double r = scripted_.front().value;
    // scripted_ is run-length encoded: the front value is served count times before the next one.
    if (--scripted_.front().count == 0) scripted_.pop_front();
    return r;
  }
  return classic_.next();
}

void HeadlessHost::scriptRandom(std::vector<double> values) {
  for (double v : values) scriptRandom(v, 1);
}

void HeadlessHost::scriptRandom(double value, std::size_t count) {
  if (count == 0) return;
  // Equal neighbours merge: scripting 0.5, 0.5, 0.2 leaves runs {0.5, 2} and {0.2, 1}.
  if (scripted_.empty() || scripted_.back().value != value) scripted_.push_back({value, 0});
  scripted_.back().count += count;
}

WindowSize HeadlessHost::windowSize(const Form& form) { return {form.width, form.height}; }

bool HeadlessHost::fileExists(const std::string& path) {
  return std::find(existingFiles.begin(), existingFiles.end(), path) != existingFiles.end();
}

Canvas HeadlessHost::loadImage(const std::string& path) {
  auto it = images.find(path);
  return it == images.end() ? Canvas() : it->second;
}

TextSize HeadlessHost::measureText(const Font& font, const std::string& text) {
  // Approximates in twips: for a size-10 font, em is 200, so "abc" measures 330 wide and 250 high.
  const double em = font.size * 20;
  return {static_cast<int>(std::lround(em * 0.55 * static_cast<double>(text.size()))), static_cast<int>(std::lround(em * 1.25))};
}

std::optional<Colour> HeadlessHost::paintedPixel(const Form& form, const Control* within, int x, int y) {
  return modelPixel(*runtime_, form, within, x, y);
}

Host::PixelReader HeadlessHost::paintedPixels(const Form& form, const Control* within) {
  // Reuses the cached covers unless an earlier reader still shares them. In that case a fresh set
  // is made, so that reader keeps answering from its own snapshot.
  if (!lastCovers_ || lastCovers_.use_count() > 1) lastCovers_ = std::make_shared<ModelCovers>();
  lastCovers_->build(*runtime_, form, within);
  return [covers = std::shared_ptr<const ModelCovers>(lastCovers_)](int x, int y) { return covers->at(x, y); };
}

void HeadlessHost::pause(int ms, PauseMode mode) {
  pauses_.push_back({ms, mode, clock_});
  if (onPause) onPause(true);
  // A negative ms pauses for nothing. Timers tick only in ProcessEvents mode, but scheduled inputs
  // are delivered in either mode.
  advance(clock_ + std::max(0, ms), mode == PauseMode::ProcessEvents);
  if (onPause) onPause(false);
}

void HeadlessHost::runFor(std::int64_t ms) { advance(clock_ + std::max<std::int64_t>(0, ms), true); }

void HeadlessHost::at(std::int64_t time, std::function<void()> input) { scheduled_.emplace(time, std::move(input)); }

// Runs until the clock reaches until, an interrupt is pending or the program ends. Each turn takes
// the earliest of the next input and the next timer.
void HeadlessHost::advance(std::int64_t until, bool processEvents) {
  for (;;) {
    if (runtime_ && (runtime_->interruptPending() || runtime_->ended())) return;
    std::optional<std::int64_t> nextTimer;
    if (processEvents && runtime_) nextTimer = runtime_->nextTimerDue();
    // Ticks are paced: with lastTick_ 40, framePacing_ 16 and a timer due at 50, the tick waits
    // until 56.
    if (nextTimer) nextTimer = std::max(*nextTimer, lastTick_ + framePacing_);
    // Input wins a tie with a timer, so input and timer due at the same time run input first.
    const bool inputNext = !scheduled_.empty() && scheduled_.begin()->first <= until &&
                           (!nextTimer || scheduled_.begin()->first <= *nextTimer);
    if (inputNext) {
      auto it = scheduled_.begin();
      // The clock never goes back: input scheduled in the past runs at the current time.
      clock_ = std::max(clock_, it->first);
      auto input = std::move(it->second);
      scheduled_.erase(it);
      // The runtime decides what a pause that holds events does with it:
      // kept for the pause's end, or an interruption at once.
      input();
      continue;
    }
    if (nextTimer && *nextTimer <= until) {
      clock_ = std::max(clock_, *nextTimer);
      lastTick_ = clock_;
      runtime_->tickTimers();
      continue;
    }
    // With nothing due by then, the clock jumps straight to until.
    clock_ = std::max(clock_, until);
    return;
  }
}

// ---- model pixels -----------------------------------------------------------

namespace {

bool nearSegment(int px, int py, int x1, int y1, int x2, int y2, double reach) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  // t is where the point projects onto the segment. Clamped to [0, 1], a point beyond an end is
  // measured to that end point, and a zero-length segment measures to its first point.
  double t = len2 == 0 ? 0 : ((px - x1) * dx + (py - y1) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  const double cx = x1 + t * dx - px, cy = y1 + t * dy - py;
  return cx * cx + cy * cy <= reach * reach;
}

// A control that never answers for a pixel: the covers leave it out.
bool answersNothing(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Line: return static_cast<const Line&>(c).borderStyle == LineStyle::Transparent;
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(c);
      return label.backStyle != BackStyle::Opaque || label.backFitsText;
    }
    default: return false;
  }
}

// (cx, cy, cw, ch): the control's bounds, as Runtime::bounds gives them.
// Kept out of ModelCovers::at: inlined there, its large frame is set up
// under the sanitizers for every point looked up, also for the many that
// no control's box holds.
[[gnu::noinline]] std::optional<Colour> controlPixel(const Control& c, int cx, int cy, int cw, int ch, int x, int y) {
  switch (c.kind()) {
    case ControlKind::Line: {
      const auto& line = static_cast<const Line&>(c);
      if (line.borderStyle == LineStyle::Transparent) return std::nullopt;
      const int ox = c.absLeft(), oy = c.absTop();
      // Reach is half the pen width in twips plus one, compared as squared distances.
      if (nearSegment(x, y, ox + line.x1, oy + line.y1, ox + line.x2, oy + line.y2, line.borderWidth * 7.5 + 1))
        return resolveColour(line.borderColour);
      return std::nullopt;
    }
    case ControlKind::Shape: {
      const auto& shape = static_cast<const Shape&>(c);
      if (x < cx || y < cy || x >= cx + cw || y >= cy + ch) return std::nullopt;
      const int edge = shape.borderWidth * 15;
      // The border is a band borderWidth pixels wide inside the box. The border wins over solid
      // fill, which wins over an opaque back. Otherwise the point falls through to controls below.
      const bool onBorder = x < cx + edge || y < cy + edge || x >= cx + cw - edge || y >= cy + ch - edge;
      if (onBorder && shape.borderStyle != LineStyle::Transparent) return resolveColour(shape.borderColour);
      if (shape.fillStyle == FillStyle::Solid) return resolveColour(shape.fillColour);
      if (shape.backStyle == BackStyle::Opaque) return resolveColour(shape.backColour);
      return std::nullopt;
    }
    default:
      break;
  }
  // Every other kind answers only inside its box.
  if (x < cx || y < cy || x >= cx + cw || y >= cy + ch) return std::nullopt;
  switch (c.kind()) {
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(c);
      if (label.backStyle == BackStyle::Opaque && !label.backFitsText) return resolveColour(label.backColour);
      return std::nullopt;
    }
    case ControlKind::Image: {
      const auto& image = static_cast<const Image&>(c);
      // Image pixels are taken from the offset in twips divided by 15. Outside the picture the
      // image is transparent.
      const int px = (x - cx) / 15, py = (y - cy) / 15;
      if (image.picture.contains(px, py)) return image.picture.pixel(px, py);
      return std::nullopt;
    }
    case ControlKind::PictureBox: {
      const auto& box = static_cast<const PictureBox&>(c);
      const int px = (x - cx) / 15, py = (y - cy) / 15;
      if (box.drawing().contains(px, py)) return box.drawing().pixel(px, py);
      // Where the drawing does not reach, or has not started, the back colour shows.
      return resolveColour(box.backColour);
    }
    case ControlKind::ListBox: return resolveColour(static_cast<const ListBox&>(c).backColour);
    case ControlKind::TextBox: return resolveColour(static_cast<const TextBox&>(c).backColour);
    case ControlKind::CommandButton: return resolveColour(static_cast<const CommandButton&>(c).backColour);
    case ControlKind::CheckBox: return resolveColour(static_cast<const CheckBox&>(c).backColour);
    case ControlKind::OptionButton: return resolveColour(static_cast<const OptionButton&>(c).backColour);
    case ControlKind::Frame: return resolveColour(static_cast<const Frame&>(c).backColour);
    default: return std::nullopt;
  }
}

}  // namespace

void ModelCovers::build(const Runtime& runtime, const Form& form, const Control* within) {
  originX_ = within ? within->absLeft() : 0;
  originY_ = within ? within->absTop() : 0;
  covers_.clear();
  const auto& all = form.controls();
  // Windowed controls are listed before all others, each group latest-created first. A windowed
  // control therefore lies above every lightweight one, and later controls lie above earlier ones.
  for (const bool windowed : {true, false}) {
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const Control& c = **it;
      if (c.container() != within || c.windowed() != windowed || !c.visible || answersNothing(c)) continue;
      int cx, cy, cw, ch;
      runtime.bounds(c, cx, cy, cw, ch);
      Cover cover{&c, 0, 0, 0, 0, cx, cy, cw, ch, nullptr};
      // A line reaches past its end points by its half width, both ends
      // included; every other control answers only inside its box.
      const bool line = c.kind() == ControlKind::Line;
      // For borderWidth 1 the reach is ceil(8.5) + 1 = 10 twips. The extra 1 on right and bottom
      // keeps an end point on the far edge inside the half-open box.
      const int reach = line ? static_cast<int>(std::ceil(static_cast<const Line&>(c).borderWidth * 7.5 + 1)) + 1 : 0;
      cover.left = cx - reach;
      cover.top = cy - reach;
      cover.right = cx + cw + reach + (line ? 1 : 0);
      cover.bottom = cy + ch + reach + (line ? 1 : 0);
      if (c.kind() == ControlKind::PictureBox || c.kind() == ControlKind::Frame)
        cover.inside = std::make_unique<const ModelCovers>(runtime, form, &c);
      covers_.push_back(std::move(cover));
    }
  }
}

std::optional<Colour> ModelCovers::at(int x, int y) const {
  // Points are relative to the container; the search runs in client
  // coordinates.
  const int ax = x + originX_, ay = y + originY_;
  const Cover* const end = covers_.data() + covers_.size();
  for (const Cover* cover = covers_.data(); cover != end; ++cover) {
    // Most points lie outside most boxes.
    if (ax < cover->left || ay < cover->top || ax >= cover->right || ay >= cover->bottom) continue;
    if (auto colour = cover->colourAt(ax, ay)) return colour;
  }
  return std::nullopt;
}

std::optional<Colour> ModelCovers::Cover::colourAt(int ax, int ay) const {
  // A container's children lie above it.
  if (inside)
    if (auto inner = inside->at(ax - left, ay - top)) return inner;
  return controlPixel(*control, x, y, w, h, ax, ay);
}

// Builds fresh covers on each call; paintedPixels builds them once for many points.
std::optional<Colour> modelPixel(const Runtime& runtime, const Form& form, const Control* within, int x, int y) {
  return ModelCovers(runtime, form, within).at(x, y);
}

}  // namespace forms
