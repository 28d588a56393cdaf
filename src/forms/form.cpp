/*
 * Implements the form's frame metrics, its drawing surface, focus tracking, and the creation and
 * teardown of its controls, menus and timers. Each control, menu item and timer is owned through a
 * unique_ptr vector on the form. Menu items are also listed by raw pointer in the menu bar or
 * their parent's children. Every handle or array is bound at creation and has its reset registered
 * once. The runtime calls build, which empties the canvas and focus and then runs design(), and
 * destroy, which empties the handles before moving ownership out to the caller.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/runtime.h"

namespace forms {

namespace {
// Classic window metrics in twips: 4-pixel sizable frames, 3-pixel fixed
// ones, a 23-pixel title bar and a 20-pixel menu bar.
constexpr int sizableBorder = 60;
constexpr int fixedBorder = 45;
constexpr int titleBar = 345;
constexpr int menuBarHeight = 300;
}  // namespace

// Walks up the parent chain, ending at a top-level item whose parent is null. An item counts only
// if it and every ancestor are both visible and enabled.
bool MenuItem::reachable() const {
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->visible || !m->enabled) return false;
  return true;
}

Form::Form(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Form::~Form() = default;

// FixedSingle and FixedDialog fall to the default case: a sizable window gives 120 twips and a
// fixed one gives 90.
int Form::frameWidth() const {
  switch (borderStyle) {
    case FormBorder::None: return 0;
    case FormBorder::Sizable: return 2 * sizableBorder;
    default: return 2 * fixedBorder;
  }
}

// For example, a sizable window with a visible menu bar gives 345 + 120 + 300 = 765 twips.
int Form::frameHeight() const {
  int h = 0;
  switch (borderStyle) {
    case FormBorder::None: h = 0; break;
    case FormBorder::Sizable: h = titleBar + 2 * sizableBorder; break;
    default: h = titleBar + 2 * fixedBorder; break;
  }
  return h + (hasMenuBar() ? menuBarHeight : 0);
}

// Clamped at zero, so a window smaller than its frame reports an empty client area rather than a
// negative one.
int Form::clientWidth() const { return std::max(0, width - frameWidth()); }
int Form::clientHeight() const { return std::max(0, height - frameHeight()); }

// The frame depends on whether a menu item is visible at call time, so showing or hiding the menu
// bar later changes the client size this gave.
void Form::setClientSize(int w, int h) {
  width = w + frameWidth();
  height = h + frameHeight();
}

bool Form::hasMenuBar() const {
  return std::any_of(menuBar_.begin(), menuBar_.end(), [](const MenuItem* m) { return m->visible; });
}

Canvas& Form::canvas() {
  // The canvas is sized once, at 15 twips a pixel plus one: a 3000-twip client area gives 201
  // pixels. It keeps that size until build or destroy empties it.
  if (canvas_.empty()) canvas_ = Canvas(clientWidth() / 15 + 1, clientHeight() / 15 + 1, backColour);
  return canvas_;
}

void Form::drawLine(int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
  canvas().drawLine(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), colour, penWidth);
}

// The first CommandButton in creation order with isDefault set wins.
CommandButton* Form::defaultButton() const {
  for (const auto& c : controls_)
    if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton&>(*c).isDefault)
      return static_cast<CommandButton*>(c.get());
  return nullptr;
}

void Form::setFocus(Control& c) {
  focus_ = &c;
  // Counts every request, even one for the control that already has focus, so unlessAskedSince can
  // tell whether any request came after it captured the count.
  ++focusRequests_;
  if (c.onGotFocus) {
    // The handler is called through a copy, so it still runs intact if it replaces c.onGotFocus
    // while it runs.
    auto handler = c.onGotFocus;
    handler(c.index());
  }
}

void Form::attach(Control& c, const std::string& name, int index, Control* container) {
  c.name_ = name;
  c.index_ = index;
  c.form_ = this;
  c.container_ = container;
}

MenuItem& Form::addMenu(const std::string& name, int index, const std::string& caption, MenuItem* parent) {
  auto owned = std::make_unique<MenuItem>();
  MenuItem& m = *owned;
  m.name_ = name;
  m.index_ = index;
  m.form_ = this;
  m.parent_ = parent;
  m.caption = caption;
  if (parent)
    parent->children_.push_back(&m);
  else
    menuBar_.push_back(&m);
  menuItems_.push_back(std::move(owned));
  return m;
}

MenuItem& Form::menu(Ctl<MenuItem>& handle, const std::string& name, const std::string& caption, MenuItem* parent) {
  MenuItem& m = addMenu(name, -1, caption, parent);
  handle.bind(&m, name);
  registerReset(&handle);
  return m;
}

MenuItem& Form::menu(Array<MenuItem>& array, const std::string& name, int index, const std::string& caption,
                     MenuItem* parent) {
  MenuItem& m = addMenu(name, index, caption, parent);
  array.bind(index, &m, name);
  registerReset(&array);
  return m;
}

// A separator has caption "-", index -1 and no bound handle, so no reset is registered for it.
MenuItem& Form::separator(MenuItem* parent) { return addMenu("", -1, "-", parent); }

Timer& Form::timer(Ctl<Timer>& handle, const std::string& name, int interval, bool enabled) {
  auto owned = std::make_unique<Timer>();
  Timer& t = *owned;
  t.name_ = name;
  t.form_ = this;
  // A negative interval is stored as 0.
  t.interval_ = interval < 0 ? 0 : interval;
  t.enabled_ = enabled;
  t.restart();
  timers_.push_back(std::move(owned));
  handle.bind(&t, name);
  registerReset(&handle);
  return t;
}

void Form::build() {
  canvas_ = Canvas();
  focus_ = nullptr;
  design();
}

void Form::destroy(std::vector<std::unique_ptr<Control>>& controls, std::vector<std::unique_ptr<MenuItem>>& menus,
                   std::vector<std::unique_ptr<Timer>>& timers) {
  // Handles and arrays are emptied first. The objects themselves move into the caller's vectors
  // and outlive this call, and timers are disabled as they leave.
  for (auto& reset : resets_) reset();
  for (auto& c : controls_) controls.push_back(std::move(c));
  for (auto& m : menuItems_) menus.push_back(std::move(m));
  for (auto& t : timers_) {
    t->enabled_ = false;
    timers.push_back(std::move(t));
  }
  controls_.clear();
  menuItems_.clear();
  menuBar_.clear();
  timers_.clear();
  focus_ = nullptr;
  canvas_ = Canvas();
}

}  // namespace forms
