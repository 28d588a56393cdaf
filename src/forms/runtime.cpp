#include "forms/runtime.h"

#include <algorithm>
#include <array>
#include <span>

#include "forms/focus_reports.h"

namespace forms {

namespace {

// Restores a counter however the scope is left.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

// Lists a window, if any, for as long as the scope lasts.
class ListedWhile {
 public:
  ListedWhile(std::vector<Form*>& list, Form* form) : list_(list), form_(form) {
    if (form_) list_.push_back(form_);
  }
  ~ListedWhile() {
    if (form_) list_.pop_back();
  }
  ListedWhile(const ListedWhile&) = delete;
  ListedWhile& operator=(const ListedWhile&) = delete;

 private:
  std::vector<Form*>& list_;
  Form* form_;
};

bool hasMouseHandler(const Control& c) {
  return c.onClick || c.onMouseDown || c.onMouseUp || c.onDblClick;
}

bool takesInput(const Control& c) { return c.receivesMouse() && c.shownOnScreen() && c.enabled; }

}  // namespace

Runtime::Runtime(Host& host, std::string defaultTitle) : host_(host), defaultTitle_(std::move(defaultTitle)) {
  host_.attach(*this);
}

Runtime::~Runtime() = default;

// ---- windows ---------------------------------------------------------------

void Runtime::load(Form& form) {
  if (form.loaded_) return;
  form.build();
  form.loaded_ = true;
  loaded_.push_back(&form);
  host_.formLoaded(form);
  form.onLoad();
}

void Runtime::show(Form& form) {
  load(form);
  if (!form.loaded_) return;  // its load routine unloaded it again
  // A window already shown stays where the player or the window manager put
  // it, partly off the screen included: showing it again only brings it to
  // the front. Only its first show puts it on the screen.
  if (!form.visible_) placeOnScreen(form);
  form.visible_ = true;
  host_.formShown(form);
}

void Runtime::unload(Form& form) {
  if (!form.loaded_) return;
  form.onUnload();
  if (!form.loaded_) return;
  if (pressed_ && &pressed_->form() == &form) pressed_ = nullptr;
  form.loaded_ = false;
  form.visible_ = false;
  form.destroy(deadControls_, deadMenus_, deadTimers_);
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
  // Input kept for the window would reach controls that are gone; a window
  // loaded again is a new one.
  std::erase_if(held_, [&form](const HeldInput& h) { return h.form == &form; });
  // So would the window's New game, switch or close that waits for a move
  // to unwind; the move unwinds all the same. Exit is the program's and
  // still ends it.
  if (pendingInterrupt_ && pendingForm_ == &form && pendingKind_ != Input::Exit) {
    tellInterruption("dropped with its window", pendingKind_, pendingForm_);
    pendingInterrupt_ = [] {};
    pendingForm_ = nullptr;
    pendingKind_ = Input::Other;
  }
  host_.formUnloaded(form);
  unloadedSinceCheck_ = true;
}

std::vector<Form*> Runtime::loadedForms() const { return loaded_; }

// At the size its window shows at, which a screen too small for the design
// fits below the form's own.
void Runtime::placeOnScreen(Form& form) {
  const int sw = host_.screenWidth(), sh = host_.screenHeight();
  const WindowSize shown = host_.windowSize(form);
  if (form.left + shown.width > sw) form.left = sw - shown.width;
  if (form.top + shown.height > sh) form.top = sh - shown.height;
  form.left = std::max(0, form.left);
  form.top = std::max(0, form.top);
}

// ---- services --------------------------------------------------------------

void Runtime::msgBox(const std::string& text, const std::string& title) {
  if (ended_) throw ProgramEnded{};
  // The handler waits on its box as a move waits in a pause: the input
  // queued behind the key that closes the box comes before this returns.
  // The window's input is kept until the handler returns, or meets the move
  // it goes on with at its next pause; a box that comes up in a pause leaves
  // the input to meet the paused move.
  Form* const outer = movingForm_;
  if (!waiting()) movingForm_ = innermostForm();
  bool answered = false;
  {
    const ListedWhile waits(boxWaits_, pauseDepth_ == 0 ? innermostForm() : nullptr);
    DepthGuard modal(modalDepth_);
    answered = host_.messageBox(text, title.empty() ? defaultTitle_ : title);
  }
  movingForm_ = outer;
  if (ended_) throw ProgramEnded{};
  // Its window was destroyed under it: the handler has nothing left to tell
  // the player, and the window's close runs as soon as the handler unwinds.
  if (!answered) throw MoveInterrupted{};
}

bool Runtime::openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) {
  std::function<void()> report;
  if (failedLater) report = [this, failedLater = std::move(failedLater)] { enter(failedLater); };
  return host_.openDocument(pathOrUrl, std::move(report));
}

std::int64_t Runtime::now() const { return host_.now(); }

double Runtime::rnd() { return host_.random(); }

void Runtime::pause(int ms, PauseMode mode) {
  if (ended_) throw ProgramEnded{};
  // The move is the innermost handler's: below it another window's handler
  // may still be inside a message box, whose closing let this input in.
  Form* const outer = movingForm_;
  if (pauseDepth_ == 0) movingForm_ = innermostForm();
  {
    DepthGuard paused(pauseDepth_);
    // Input kept behind an interruption that started this move comes before
    // its pause, as it would have arrived then; so does input kept behind a
    // box the move's handler waited on, even where an interruption that
    // came behind that input ends the move here.
    replayHeld();
    if (!pendingInterrupt_) {
      {
        int noHold = 0;
        DepthGuard holding(mode == PauseMode::HoldEvents ? holdDepth_ : noHold);
        host_.pause(ms, mode);
      }
      // The move is still under way: what was kept meets it as input that
      // arrives during a pause.
      replayHeld();
    }
  }
  movingForm_ = outer;
  if (ended_) throw ProgramEnded{};
  if (pendingInterrupt_) throw MoveInterrupted{};
}

void Runtime::endProgram() {
  if (!ended_) {
    ended_ = true;
    held_.clear();
    host_.endProgram();
  }
  throw ProgramEnded{};
}

TextSize Runtime::textSize(const Label& label) const { return host_.measureText(label.font, label.caption); }

TextSize Runtime::textSize(const Font& font, const std::string& text) const { return host_.measureText(font, text); }

void Runtime::bounds(const Control& c, int& x, int& y, int& w, int& h) const {
  if (c.kind() == ControlKind::Line) {
    const auto& line = static_cast<const Line&>(c);
    const int ox = c.absLeft(), oy = c.absTop();
    x = ox + std::min(line.x1, line.x2);
    y = oy + std::min(line.y1, line.y2);
    w = std::abs(line.x2 - line.x1);
    h = std::abs(line.y2 - line.y1);
    return;
  }
  x = c.absLeft();
  y = c.absTop();
  w = c.width;
  h = c.height;
  if (c.kind() == ControlKind::Label && static_cast<const Label&>(c).autoSize) {
    const TextSize size = textSize(static_cast<const Label&>(c));
    w = size.width;
    h = size.height;
  }
}

namespace {

// The colour at (x, y) of a form's client area or of a picture box: a
// painted control's, else what the window drew there, else its back colour.
int widthOf(const Form& form, const PictureBox* box) { return box ? box->width : form.clientWidth(); }
int heightOf(const Form& form, const PictureBox* box) { return box ? box->height : form.clientHeight(); }
const Canvas& drawingOf(const Form& form, const PictureBox* box) { return box ? box->drawing() : form.drawing(); }
const Colour& backOf(const Form& form, const PictureBox* box) { return box ? box->backColour : form.backColour; }

// An empty drawing holds no pixel.
template <typename Painted>
std::optional<Colour> pointOn(const Canvas& drawing, const Colour& back, int width, int height, int x, int y,
                              const Painted& painted) {
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  if (auto colour = painted(x, y)) return colour;
  if (drawing.contains(toPixel(x), toPixel(y))) return drawing.pixel(toPixel(x), toPixel(y));
  return resolveColour(back);
}

}  // namespace

std::optional<Colour> Runtime::point(const Form& form, int x, int y) const {
  return pointOn(form.drawing(), form.backColour, widthOf(form, nullptr), heightOf(form, nullptr), x, y,
                 [&](int px, int py) { return host_.paintedPixel(form, nullptr, px, py); });
}

std::optional<Colour> Runtime::point(const PictureBox& box, int x, int y) const {
  return pointOn(box.drawing(), box.backColour, box.width, box.height, x, y,
                 [&](int px, int py) { return host_.paintedPixel(box.form(), &box, px, py); });
}

Runtime::PointReader Runtime::pointReader(const Form& form) const {
  return PointReader(form, nullptr, host_.paintedPixels(form, nullptr));
}

Runtime::PointReader Runtime::pointReader(const PictureBox& box) const {
  return PointReader(box.form(), &box, host_.paintedPixels(box.form(), &box));
}

// The drawing and the back colour are read through at every point: the
// reader's owner may draw, or change colour, between two points.
Runtime::PointReader::PointReader(const Form& form, const PictureBox* box, Host::PixelReader painted)
    : drawing_(drawingOf(form, box)),
      back_(backOf(form, box)),
      width_(widthOf(form, box)),
      height_(heightOf(form, box)),
      painted_(std::move(painted)) {}

std::optional<Colour> Runtime::PointReader::operator()(int x, int y) const {
  return pointOn(drawing_, back_, width_, height_, x, y, painted_);
}

// ---- input -----------------------------------------------------------------

Control* Runtime::controlAt(const Form& form, int x, int y,
                            const std::function<bool(const Control&)>& accepts) const {
  // The visible children of one container that cover the point, topmost
  // first: windowed controls lie above painted ones, later ones above
  // earlier ones.
  auto covering = [&](const Control* container) {
    std::vector<Control*> out, painted;
    const auto& all = form.controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      Control& c = **it;
      if (c.container() != container || !c.visible) continue;
      int cx, cy, cw, ch;
      bounds(c, cx, cy, cw, ch);
      if (x >= cx && y >= cy && x < cx + cw && y < cy + ch) (c.windowed() ? out : painted).push_back(&c);
    }
    out.insert(out.end(), painted.begin(), painted.end());
    return out;
  };
  // A click area over a stroke takes a point of its rectangle only when its
  // stroke is the nearest there of the strokes of the click areas in the
  // same container (the window, or one picture box or frame) that take this
  // input; of equally near ones, the one above. Strokes in other containers
  // are not compared.
  auto nearestStroke = [&](const Control* container, const std::vector<Control*>& candidates) -> const Control* {
    const int ox = container ? container->absLeft() : 0, oy = container ? container->absTop() : 0;
    auto strokeArea = [&](const Control& c) {
      return c.hitLine && c.container() == container && c.visible && accepts(c);
    };
    double best = -1;
    for (const auto& owned : form.controls())
      if (strokeArea(*owned)) {
        const double d = owned->hitLine->distance(x - ox, y - oy);
        if (best < 0 || d < best) best = d;
      }
    for (const Control* c : candidates)
      if (strokeArea(*c) && c->hitLine->distance(x - ox, y - oy) <= best + 1e-9) return c;
    return nullptr;
  };
  // A container's children lie above the container.
  auto search = [&](const auto& self, const Control* container) -> Control* {
    const std::vector<Control*> candidates = covering(container);
    // Which stroke is nearest matters only where a click area covers the point.
    const bool overStrokes =
        std::any_of(candidates.begin(), candidates.end(), [](const Control* c) { return c->hitLine.has_value(); });
    const Control* stroke = overStrokes ? nearestStroke(container, candidates) : nullptr;
    for (Control* c : candidates) {
      if (c->hitLine && c != stroke) continue;
      if (c->kind() == ControlKind::PictureBox || c->kind() == ControlKind::Frame) {
        if (Control* inner = self(self, c)) return inner;
        if (accepts(*c)) return c;
        return nullptr;  // a container hides what lies under it
      }
      if (accepts(*c)) return c;
    }
    return nullptr;
  };
  return search(search, nullptr);
}

void Runtime::mouseDown(Form& form, int x, int y, int button, int shift) {
  if (!form.loaded_) return;
  Control* target = controlAt(form, x, y, [](const Control& c) { return takesInput(c) && hasMouseHandler(c); });
  if (keptForLater(&form, target && target->interruptsMove,
                   [this, &form, x, y, button, shift] { mouseDown(form, x, y, button, shift); }))
    return;
  pressed_ = target;
  if (!target) {
    dispatch(&form, Input::Board, false, [&form, x, y, button, shift] { form.onMouseDown({button, shift, x, y}); });
    return;
  }
  if (target->kind() == ControlKind::TextBox || target->kind() == ControlKind::CommandButton) form.focus_ = target;
  auto handler = target->onMouseDown;
  if (!handler) return;
  const MouseArgs args{button, shift, x - target->absLeft(), y - target->absTop()};
  const int index = target->index();
  dispatch(&form, Input::Board, target->interruptsMove, [handler, index, args] { handler(index, args); });
}

void Runtime::mouseUp(Form& form, int x, int y, int button, int shift) {
  if (!form.loaded_) return;
  // A press that was kept is followed by its release.
  if (keptForLater(&form, pressed_ && pressed_->interruptsMove,
                   [this, &form, x, y, button, shift] { mouseUp(form, x, y, button, shift); }))
    return;
  Control* pressed = pressed_;
  pressed_ = nullptr;
  Control* target = controlAt(form, x, y, [](const Control& c) { return takesInput(c) && hasMouseHandler(c); });
  if (!pressed) {
    if (!target) dispatch(&form, Input::Board, false, [&form] { form.onWindowClick(); });
    return;
  }
  const int index = pressed->index();
  const bool interrupting = pressed->interruptsMove;
  auto upHandler = pressed->onMouseUp;
  auto clickHandler = target == pressed ? pressed->onClick : nullptr;
  const MouseArgs args{button, shift, x - pressed->absLeft(), y - pressed->absTop()};
  if (upHandler) dispatch(&form, Input::Board, interrupting, [upHandler, index, args] { upHandler(index, args); });
  if (clickHandler && !ended_ &&
      !dispatch(&form, Input::Board, interrupting, [clickHandler, index] { clickHandler(index); }))
    ignored(*pressed, index);
}

void Runtime::mouseMove(Form& form, int x, int y, int button, int shift) {
  if (!form.loaded_) return;
  Control* target = controlAt(form, x, y, [](const Control& c) { return takesInput(c) && c.onMouseMove; });
  if (!target) {
    dispatch(&form, Input::Hover, false, [&form, x, y, button, shift] { form.onMouseMove({button, shift, x, y}); });
    return;
  }
  auto handler = target->onMouseMove;
  const MouseArgs args{button, shift, x - target->absLeft(), y - target->absTop()};
  const int index = target->index();
  dispatch(&form, Input::Hover, false, [handler, index, args] { handler(index, args); });
}

void Runtime::dblClick(Form& form, int x, int y) {
  if (!form.loaded_) return;
  Control* target = controlAt(form, x, y, [](const Control& c) { return takesInput(c) && c.onDblClick; });
  if (!target) return;
  if (keptForLater(&form, target->interruptsMove, [this, &form, x, y] { dblClick(form, x, y); })) return;
  auto handler = target->onDblClick;
  const int index = target->index();
  dispatch(&form, Input::Board, target->interruptsMove, [handler, index] { handler(index); });
}

void Runtime::click(Form& form, int x, int y) {
  mouseDown(form, x, y);
  mouseUp(form, x, y);
}

void Runtime::clickControl(Control& c) {
  Form& form = c.form();
  if (!form.loaded_ || !c.shownOnScreen() || !c.enabled) return;
  if (keptForLater(&form, c.interruptsMove, [this, &c] { clickControl(c); })) return;
  if (c.kind() == ControlKind::CommandButton || c.kind() == ControlKind::TextBox) form.focus_ = &c;
  press(c);
}

void Runtime::press(Control& c) {
  Form& form = c.form();
  if (!form.loaded_ || !c.shownOnScreen() || !c.enabled) return;
  if (c.kind() == ControlKind::CheckBox) {
    auto& box = static_cast<CheckBox&>(c);
    const int next = box.value() == 1 ? 0 : 1;
    dispatch(&form, Input::Board, c.interruptsMove, [&box, next] { box.setValue(next); });
    return;
  }
  if (c.kind() == ControlKind::OptionButton) {
    auto& option = static_cast<OptionButton&>(c);
    dispatch(&form, Input::Board, c.interruptsMove, [&option] { option.setValue(true); });
    return;
  }
  auto handler = c.onClick;
  if (!handler) return;
  const int index = c.index();
  if (!dispatch(&form, Input::Board, c.interruptsMove, [handler, index] { handler(index); })) ignored(c, index);
}

void Runtime::dblClickControl(Control& c) {
  Form& form = c.form();
  if (!form.loaded_ || !c.shownOnScreen() || !c.enabled || !c.onDblClick) return;
  if (keptForLater(&form, c.interruptsMove, [this, &c] { dblClickControl(c); })) return;
  auto handler = c.onDblClick;
  const int index = c.index();
  dispatch(&form, Input::Board, c.interruptsMove, [handler, index] { handler(index); });
}

void Runtime::keyDown(Form& form, int keyCode, int shift) {
  if (!form.loaded_) return;
  Control* focus = form.focus_;
  // A button with the focus takes Enter itself; anywhere else Enter presses
  // the default button and leaves the focus where it is.
  auto usable = [](const Control* c) { return c && c->shownOnScreen() && c->enabled; };
  Control* button = nullptr;
  if (keyCode == keys::enter)
    button = usable(focus) && focus->kind() == ControlKind::CommandButton ? focus : form.defaultButton();
  if (keptForLater(&form, usable(button) && button->interruptsMove,
                   [this, &form, keyCode, shift] { keyDown(form, keyCode, shift); }))
    return;
  if (usable(button)) {
    press(*button);
    return;
  }
  if (!focus || !focus->onKeyDown || !focus->shownOnScreen() || !focus->enabled) return;
  auto handler = focus->onKeyDown;
  const int index = focus->index();
  const bool taken = dispatch(&form, Input::Board, false, [handler, index, keyCode, shift] {
    int code = keyCode;
    handler(index, code, shift);
  });
  if (!taken && keyCode == keys::enter) ignored(*focus, index);
}

void Runtime::textEdited(TextBox& box, const std::string& text, std::size_t cursor) {
  if (!box.form().loaded_) return;
  if (keptForLater(&box.form(), false, [this, &box, text, cursor] { textEdited(box, text, cursor); })) return;
  box.fill(text, cursor);
  box.textSelected = false;
}

void Runtime::focusControl(Control& c) {
  Form& form = c.form();
  if (!form.loaded_) return;
  if (keptForLater(&form, false, unlessAskedSince(form, [this, &c] { focusControl(c); }))) return;
  if (form.focus_ == &c) return;
  form.focus_ = &c;
  auto handler = c.onGotFocus;
  if (!handler) return;
  const int index = c.index();
  dispatch(&form, Input::Other, false, [handler, index] { handler(index); });
}

void Runtime::returnKeyboard(Form& form) {
  if (ended_ || !form.loaded_ || !form.keyboardHome) return;
  Control* home = form.keyboardHome();
  if (home && home->shownOnScreen() && home->enabled) form.setFocus(*home);
}

void Runtime::focusWindow(Form& form) {
  if (!form.loaded_ || keptForLater(&form, false, unlessAskedSince(form, [this, &form] { focusWindow(form); }))) return;
  form.focus_ = nullptr;
}

void Runtime::resized(Form& form, int clientWidth, int clientHeight) {
  if (!form.loaded_) return;
  form.width = clientWidth + form.frameWidth();
  form.height = clientHeight + form.frameHeight();
  dispatch(&form, Input::Other, false, [&form] { form.onResize(); });
}

void Runtime::listSelected(ListBox& list, int row) {
  Form& form = list.form();
  if (!form.loaded_) return;
  if (keptForLater(&form, false, [this, &list, row] { listSelected(list, row); })) return;
  list.listIndex = row;
  auto handler = list.onClick;
  if (!handler) return;
  const int index = list.index();
  dispatch(&form, Input::Board, false, [handler, index] { handler(index); });
}

void Runtime::chooseMenu(MenuItem& item) {
  if (!item.reachable() || item.isSeparator()) return;
  Form& form = item.form();
  if (!form.loaded_) return;
  using DuringMove = MenuItem::DuringMove;
  if (keptForLater(&form, item.interruptsMove, [this, &item] { chooseMenu(item); },
                   item.duringMove != DuringMove::BesideIt,
                   item.duringMove == DuringMove::AfterIt && moving(form), BoxKeeps::BehindKept))
    return;
  auto handler = item.onClick;
  if (!handler) return;
  const int index = item.index();
  dispatch(&form, item.endsProgram ? Input::Exit : Input::Menu, item.interruptsMove,
           [handler, index] { handler(index); });
}

void Runtime::enter(const std::function<void()>& code) {
  if (keptForLater(nullptr, false, [this, code] { enter(code); })) return;
  dispatch(nullptr, Input::Other, false, code);
}

void Runtime::closeWindow(Form& form) {
  if (!form.loaded_) return;
  // Closing another window (the about box, say) is no reason to give up
  // the move; closing the moving window is.
  if (keptForLater(&form, &form == movingForm_, [this, &form] { closeWindow(form); }, false, false, BoxKeeps::None))
    return;
  dispatch(&form, Input::Close, true, [this, &form] { unload(form); });
}

void Runtime::tickTimers() {
  if (ended_ || holdDepth_ > 0 || modalDepth_ > 0) return;
  const std::int64_t t = now();
  // Most ticks find one timer due (a star field's, every frame): a few are
  // gathered without a buffer from the heap.
  using Due = std::pair<Form*, Timer*>;
  std::array<Due, 8> few;
  std::size_t count = 0;
  std::vector<Due> many;
  for (Form* form : loaded_)
    for (const auto& timer : form->timers()) {
      if (!timer->running() || timer->due() > t) continue;
      if (count < few.size()) {
        few[count++] = {form, timer.get()};
        continue;
      }
      if (many.empty()) many.assign(few.begin(), few.end());
      many.emplace_back(form, timer.get());
    }
  const std::span<Due> due = many.empty() ? std::span<Due>(few.data(), count) : std::span<Due>(many);
  if (due.size() > 1)
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.second->due() < b.second->due(); });
  for (auto [form, timer] : due) {
    // An earlier tick may have unloaded the window or stopped this timer.
    if (ended_ || !form->loaded_) continue;
    const auto& live = form->timers();
    if (std::none_of(live.begin(), live.end(), [timer = timer](const auto& p) { return p.get() == timer; })) continue;
    if (!timer->running()) continue;
    timer->due_ = now() + timer->interval();
    // A copy: the tick may unload the window and its timer with it.
    const auto handler = timer->onTimer;
    if (!handler) continue;
    const int index = timer->index();
    // A tick never waits for a move to unwind: it runs now or not at all,
    // so the call may refer to the copy.
    dispatch(form, Input::Timer, false, [&handler, index] { handler(index); });
  }
}

std::optional<std::int64_t> Runtime::nextTimerDue() const {
  std::optional<std::int64_t> next;
  for (Form* form : loaded_)
    for (const auto& timer : form->timers())
      if (timer->running() && (!next || timer->due() < *next)) next = timer->due();
  return next;
}

// ---- moves and pauses -------------------------------------------------------

bool Runtime::dispatch(Form* form, Input kind, bool interrupting, const std::function<void()>& handler) {
  const bool taken = run(form, kind, interrupting, handler);
  // Taken or ignored, the player's input leaves the keyboard at home.
  if (form && (kind == Input::Board || kind == Input::Menu)) returnKeyboard(*form);
  return taken;
}

void Runtime::ignored(const Control& c, int index) const {
  if (c.onIgnored) c.onIgnored(index);
}

bool Runtime::keepInOrder(Form& form, std::function<void()> input) {
  return keptForLater(&form, false, std::move(input));
}

bool Runtime::keeps(const Form& form) const { return holdDepth_ > 0 || waitsOnABox(&form); }

bool Runtime::waitsOnABox(const Form* form) const {
  return form && std::find(boxWaits_.begin(), boxWaits_.end(), form) != boxWaits_.end();
}

bool Runtime::keptBehindABox(const Form* form) const {
  return form && std::any_of(held_.begin(), held_.end(),
                             [form](const HeldInput& h) { return h.form == form && h.behindABox; });
}

bool Runtime::keptForLater(Form* form, bool interrupting, std::function<void()> again, bool menu, bool evenIfNotHeld,
                           BoxKeeps byABox) {
  if (interrupting || ended_) return false;
  const bool behindABox = byABox != BoxKeeps::None && waitsOnABox(form) &&
                          (byABox == BoxKeeps::All || keptBehindABox(form));
  if (holdDepth_ == 0 && !evenIfNotHeld && !behindABox) return false;
  held_.push_back({form, pendingInterrupt_ != nullptr, menu, behindABox, std::move(again)});
  return true;
}

void Runtime::replayHeld() {
  while (!held_.empty() && holdDepth_ == 0 && !ended_ && !held_.front().afterInterrupt &&
         (!held_.front().menu || pauseDepth_ == 0) && !waitsOnABox(held_.front().form)) {
    const bool interruptBefore = pendingInterrupt_ != nullptr;
    auto input = std::move(held_.front().input);
    held_.pop_front();
    input();
    // What was kept behind input that now interrupts the move comes after it.
    if (!interruptBefore && pendingInterrupt_)
      for (HeldInput& later : held_) later.afterInterrupt = true;
  }
}

bool Runtime::run(Form* form, Input kind, bool interrupting, const std::function<void()>& handler) {
  if (ended_) return true;
  if (waiting()) {
    // Closing another window (the about box, say) is no reason to give up
    // the move; closing the moving window is.
    if (kind == Input::Close ? form == movingForm_ : interrupting) {
      // The paused move unwinds first; this input runs after it. Of two
      // that come during one move, the one that ends more runs: a close
      // behind New game takes its place, as the window it would play on
      // goes, and Exit behind either ends everything. Of two that end as
      // much, the first runs.
      if (!pendingInterrupt_ || reach(kind) > reach(pendingKind_)) {
        if (pendingInterrupt_) tellInterruption("dropped for the next", pendingKind_, pendingForm_);
        tellInterruption("kept", kind, form);
        pendingInterrupt_ = handler;
        pendingForm_ = form;
        pendingKind_ = kind;
      } else {
        tellInterruption("dropped behind the one kept", kind, form);
      }
      return true;
    }
    if (holdDepth_ > 0) return false;
    if ((kind == Input::Board || kind == Input::Hover) && form == movingForm_) return false;
  }
  if (kind == Input::Timer && modalDepth_ > 0) return true;
  const bool outermost = pauseDepth_ == 0 && dispatchDepth_ == 0;
  runHandler(form, handler);
  if (outermost) finishOutermost();
  return true;
}

void Runtime::tellInterruption(const std::string& what, Input kind, const Form* form) const {
  if (!interruptionNews) return;
  const char* name = "input";
  switch (kind) {
    case Input::Board: name = "board input"; break;
    case Input::Hover: name = "hover"; break;
    case Input::Menu: name = "menu choice"; break;
    case Input::Exit: name = "Exit"; break;
    case Input::Timer: name = "timer"; break;
    case Input::Close: name = "close"; break;
    case Input::Other: break;
  }
  interruptionNews(what + ": " + name + " of " + (form ? form->name() : "no window"));
}

void Runtime::runHandler(Form* form, const std::function<void()>& handler) {
  DepthGuard depth(dispatchDepth_);
  handlerForms_.push_back(form);
  try {
    handler();
  } catch (const MoveInterrupted&) {
    // The move stops here; an enclosing pause sees the pending input and
    // unwinds its own move in turn.
  } catch (const ProgramEnded&) {
  } catch (...) {
    handlerForms_.pop_back();
    throw;
  }
  handlerForms_.pop_back();
}

void Runtime::finishOutermost() {
  while (!ended_ && pauseDepth_ == 0) {
    // Input kept behind a handler's box ahead of the interruption stored
    // meanwhile runs before it, as it would have once the handler returned;
    // a move it starts ends at its first pause.
    const bool keptBefore = !held_.empty() && held_.front().behindABox && !held_.front().afterInterrupt;
    if (!pendingInterrupt_ || keptBefore) {
      // Kept input, one at a time from here, not from inside each: what a
      // move that an interruption ended kept, once that interruption has
      // run, and what a box kept ahead of one.
      if (held_.empty() || replayingAfterMove_ > 0) break;
      if (!pendingInterrupt_)
        for (HeldInput& kept : held_) kept.afterInterrupt = false;
      DepthGuard replaying(replayingAfterMove_);
      replayHeld();
      continue;
    }
    for (HeldInput& kept : held_) kept.afterInterrupt = false;
    auto next = std::move(pendingInterrupt_);
    pendingInterrupt_ = nullptr;
    Form* form = pendingForm_;
    pendingForm_ = nullptr;
    const Input kind = pendingKind_;
    runHandler(form, next);
    if (form && (kind == Input::Board || kind == Input::Menu)) returnKeyboard(*form);
  }
  if (ended_) held_.clear();
  if (dispatchDepth_ != 0) return;
  deadControls_.clear();
  deadMenus_.clear();
  deadTimers_.clear();
  // The last window that keeps the program running closed, and no handler
  // opened another: what only accompanied it (the about box) goes with it.
  if (unloadedSinceCheck_ && !ended_ &&
      std::none_of(loaded_.begin(), loaded_.end(), [](const Form* f) { return f->keepsProgramRunning; })) {
    ended_ = true;
    host_.endProgram();
  }
  unloadedSinceCheck_ = false;
}

}  // namespace forms
