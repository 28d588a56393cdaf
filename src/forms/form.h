// A window class as its design describes it. A board derives from Form,
// declares its controls as handles, creates them in design() and gives its
// load routine in onLoad(). Loading builds the controls from the design
// and runs the load routine; unloading destroys the controls, menus and
// timers but keeps the object and its members, as every window class has one
// instance for the whole run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/handles.h"
#include "forms/menu.h"
#include "forms/timer.h"

namespace forms {

class Runtime;

enum class FormBorder { None, FixedSingle, Sizable, FixedDialog };

class Form {
 public:
  Form(Runtime& runtime, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return runtime_; }
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }

  std::string caption;
  FormBorder borderStyle = FormBorder::Sizable;
  Colour backColour = colours::systemButtonFace;
  Font font;
  // False for a window that only accompanies others (the about box): once
  // the last window that keeps the program running has closed, the program
  // ends, such a window with it.
  bool keepsProgramRunning = true;
  // The outer rectangle in twips, frame, title bar and menu bar included.
  int left = 0, top = 0, width = 0, height = 0;

  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int w, int h);  // sets the outer size that gives it
  bool hasMenuBar() const;
  // Frame, title bar and menu bar around the client area, in twips.
  int frameWidth() const;
  int frameHeight() const;

  // What the window draws on itself, kept until drawn over (the form's own
  // drawing surface, sized to the client area).
  Canvas& canvas();
  bool hasCanvas() const { return !canvas_.empty(); }
  // What the window has drawn so far: empty until it first draws.
  const Canvas& drawing() const { return canvas_; }
  void drawLine(int x1, int y1, int x2, int y2, Colour colour, int penWidth = 1);

  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
  const std::vector<std::unique_ptr<MenuItem>>& menuItems() const { return menuItems_; }
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

  // The button that Enter presses, if any.
  CommandButton* defaultButton() const;
  Control* focus() const { return focus_; }
  void setFocus(Control& c);
  // Where the keyboard goes back after the player's clicks, keys and menu
  // choices (an open keypad's entry), or null while it stays where they
  // leave it. Tab alone moves it elsewhere.
  std::function<Control*()> keyboardHome;
  std::uint64_t focusRequests() const { return focusRequests_; }

  // The event handlers of the window itself.
  virtual void onLoad() {}
  virtual void onUnload() {}
  virtual void onResize() {}
  virtual void onWindowClick() {}
  virtual void onMouseDown(const MouseArgs&) {}
  virtual void onMouseMove(const MouseArgs&) {}

  // Building the design: called from design(), by the window itself and by
  // the shell pieces that add their shared controls and menus to it.
  template <typename T>
  T& make(Ctl<T>& handle, const std::string& name, Control* container = nullptr) {
    T& c = adopt<T>(name, -1, container);
    handle.bind(&c, name);
    registerReset(&handle);
    return c;
  }
  template <typename T>
  T& make(Array<T>& array, const std::string& name, int index, Control* container = nullptr) {
    T& c = adopt<T>(name, index, container);
    array.bind(index, &c, name);
    registerReset(&array);
    return c;
  }
  MenuItem& menu(Ctl<MenuItem>& handle, const std::string& name, const std::string& caption,
                 MenuItem* parent = nullptr);
  MenuItem& menu(Array<MenuItem>& array, const std::string& name, int index, const std::string& caption,
                 MenuItem* parent = nullptr);
  // A separator nobody refers to.
  MenuItem& separator(MenuItem* parent);
  Timer& timer(Ctl<Timer>& handle, const std::string& name, int interval, bool enabled);

 protected:
  // Creates the controls, menus and timers as the window is designed.
  virtual void design() = 0;

 private:
  friend class Runtime;

  template <typename T>
  T& adopt(const std::string& name, int index, Control* container) {
    auto owned = std::make_unique<T>();
    T& c = *owned;
    attach(c, name, index, container);
    controls_.push_back(std::move(owned));
    return c;
  }
  void attach(Control& c, const std::string& name, int index, Control* container);
  MenuItem& addMenu(const std::string& name, int index, const std::string& caption, MenuItem* parent);
  template <typename H>
  void registerReset(H* handle) {
    for (void* known : resetKeys_)
      if (known == handle) return;
    resetKeys_.push_back(handle);
    resets_.push_back([handle] { handle->reset(); });
  }

  // Called by the runtime.
  void build();
  void destroy(std::vector<std::unique_ptr<Control>>& controls, std::vector<std::unique_ptr<MenuItem>>& menus,
               std::vector<std::unique_ptr<Timer>>& timers);

  Runtime& runtime_;
  std::string name_;
  bool loaded_ = false;
  bool visible_ = false;
  Control* focus_ = nullptr;
  std::uint64_t focusRequests_ = 0;
  Canvas canvas_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menuItems_;
  std::vector<MenuItem*> menuBar_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<void*> resetKeys_;
  std::vector<std::function<void()>> resets_;
};

}  // namespace forms
