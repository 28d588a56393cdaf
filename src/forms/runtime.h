// The form runtime: loads, shows and unloads windows, routes input to the
// right control, runs timers, and carries out the rules of moves and pauses.
//
// A move runs from the input that starts it until it and every reply it
// triggers have ended. While a move is paused, input to its window is
// ignored; New game, a switch, Exit and closing the window interrupt it: the
// pause throws MoveInterrupted, the move unwinds to where its input entered
// the runtime, and only then does the interrupting input run. While a pause
// holds events, every other input is kept in arrival order and handled as
// soon as that pause ends, as if it had just arrived. A handler waiting on
// its message box is under way in the same way; the other input its window
// gets meanwhile (keys queued behind the one that closes the box) is kept in
// order until the handler returns, or meets the move it goes on with.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"

namespace forms {

// Thrown out of a pause whose move was interrupted; caught by the runtime.
struct MoveInterrupted {};
// Thrown once the program has ended; caught by the runtime.
struct ProgramEnded {};

class Runtime {
 public:
  explicit Runtime(Host& host, std::string defaultTitle);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Host& host() const { return host_; }
  const std::string& defaultTitle() const { return defaultTitle_; }

  // Windows.
  void load(Form& form);    // builds the controls and runs the load routine
  void show(Form& form);    // loads it first if needed
  void unload(Form& form);  // destroys controls, menus and timers
  std::vector<Form*> loadedForms() const;

  // Services for the window classes.
  void msgBox(const std::string& text, const std::string& title = "");
  // `failedLater` runs as an event of its own if the viewer reports later
  // that it could not open the document.
  bool openDocument(const std::string& pathOrUrl, std::function<void()> failedLater = {});
  std::int64_t now() const;
  double rnd();
  void pause(int ms, PauseMode mode);
  [[noreturn]] void endProgram();
  bool ended() const { return ended_; }
  TextSize textSize(const Label& label) const;
  TextSize textSize(const Font& font, const std::string& text) const;
  // The area a control covers in the form's client area, autosized labels
  // measured by the host.
  void bounds(const Control& c, int& x, int& y, int& w, int& h) const;
  // The colour at (x, y) of a form's client area or inside a picture box, as
  // painted; nullopt outside.
  std::optional<Colour> point(const Form& form, int x, int y) const;
  std::optional<Colour> point(const PictureBox& box, int x, int y) const;
  // point() for many points in a row while the controls stay as they are:
  // a star field reads one point per star at every tick.
  class PointReader {
   public:
    std::optional<Colour> operator()(int x, int y) const;

   private:
    friend class Runtime;
    PointReader(const Form& form, const PictureBox* box, Host::PixelReader painted);
    const Canvas& drawing_;
    const Colour& back_;
    int width_, height_;  // the area read, measured once
    Host::PixelReader painted_;
  };
  PointReader pointReader(const Form& form) const;
  PointReader pointReader(const PictureBox& box) const;

  // Input, as the hosts deliver it. Positions are twips in the client area.
  void mouseDown(Form& form, int x, int y, int button = mouse::left, int shift = 0);
  void mouseUp(Form& form, int x, int y, int button = mouse::left, int shift = 0);
  void mouseMove(Form& form, int x, int y, int button = 0, int shift = 0);
  void dblClick(Form& form, int x, int y);
  void click(Form& form, int x, int y);  // press and release
  void clickControl(Control& c);         // a windowed control's own click
  void dblClickControl(Control& c);
  void keyDown(Form& form, int keyCode, int shift = 0);
  // The box's text after an edit; `cursor` is the byte just after what the
  // edit brought (a typed key, a paste), at the end where nothing says.
  void textEdited(TextBox& box, const std::string& text, std::size_t cursor = std::string::npos);
  // The player put the focus on a control, or on the window and none of its
  // controls.
  void focusControl(Control& c);
  // The keyboard goes back to the window's keyboard home, if it keeps one:
  // after the player's clicks, keys and menu choices, and wherever else the
  // player used a control with the mouse.
  void returnKeyboard(Form& form);
  void focusWindow(Form& form);
  // The player resized the window to this client area.
  void resized(Form& form, int clientWidth, int clientHeight);
  void listSelected(ListBox& list, int row);
  void chooseMenu(MenuItem& item);
  void closeWindow(Form& form);
  // Runs code that is not a window's event (the start of the program) under
  // the same rules as an event handler.
  void enter(const std::function<void()>& code);
  // Input a host takes in itself for one of `form`'s widgets (a key for a
  // text box): while the runtime keeps the window's input (keeps()) it is
  // kept with the rest, in order, and true is returned; otherwise false, and
  // the host handles it.
  bool keepInOrder(Form& form, std::function<void()> input);
  void tickTimers();  // fires every timer that is due
  std::optional<std::int64_t> nextTimerDue() const;

  // The topmost control under (x, y) that `accepts`, or null.
  Control* controlAt(const Form& form, int x, int y, const std::function<bool(const Control&)>& accepts) const;

  // For diagnosis (the desktop monkey's report): told what became of each
  // input that interrupts a move, kept to run once the move has unwound,
  // taking the place of one kept before, dropped behind one, or dropped
  // with its window.
  std::function<void(const std::string&)> interruptionNews;

  // State of moves and pauses, for hosts and tests.
  bool pausing() const { return pauseDepth_ > 0; }
  bool holding() const { return holdDepth_ > 0; }
  // Input to `form` is kept for later now: a pause holds events, or a
  // handler of the window waits on a message box it raised outside a pause.
  bool keeps(const Form& form) const;
  bool interruptPending() const { return static_cast<bool>(pendingInterrupt_); }
  bool moving(const Form& form) const { return pauseDepth_ > 0 && movingForm_ == &form; }
  bool inHandler() const { return dispatchDepth_ > 0; }
  // The window whose handler is running innermost, null for code of no
  // window's (the start, a viewer's late report).
  Form* handlingForm() const { return innermostForm(); }

 private:
  // Hover is a mouse move: board input that leaves the keyboard alone.
  // Exit is the menu choice that ends the program.
  enum class Input { Board, Hover, Menu, Exit, Timer, Close, Other };
  // How much an interruption ends: the program (Exit), the moving window
  // (its close), or the move (New game, a switch, which leave a window).
  static int reach(Input kind) { return kind == Input::Exit ? 2 : kind == Input::Close ? 1 : 0; }
  // A windowed control's click, wherever it came from, with the focus left alone.
  void press(Control& c);
  // False when the input was ignored: a move of its window is under way or
  // events are held.
  bool dispatch(Form* form, Input kind, bool interrupting, const std::function<void()>& handler);
  bool run(Form* form, Input kind, bool interrupting, const std::function<void()>& handler);
  void ignored(const Control& c, int index) const;
  // What a handler's wait on its message box keeps of its window's input.
  enum class BoxKeeps {
    All,
    // A menu choice runs beside the box, as beside a pause that processes
    // events, unless it would overtake input kept before it.
    BehindKept,
    // A close runs at once, or ends the wait where it is the waiting
    // window's.
    None,
  };
  // Keeps `again` to be handled once the pause that holds events ends, or
  // once the handler that waits on its window's box has returned, unless the
  // input interrupts the move; true when kept.
  // `evenIfNotHeld` keeps it in a pause that processes events too.
  bool keptForLater(Form* form, bool interrupting, std::function<void()> again, bool menu = false,
                    bool evenIfNotHeld = false, BoxKeeps byABox = BoxKeeps::All);
  // A handler of `form` waits on a message box it raised outside a pause.
  bool waitsOnABox(const Form* form) const;
  // Input of `form` kept behind such a box has yet to run.
  bool keptBehindABox(const Form* form) const;
  // Handles the kept input that no pending interruption must come before.
  // A menu choice, and all kept behind it, waits for the move's end: a
  // board holds events where its menus must not act inside the move. The
  // keypad's and the grid's items, which act inside it, do not wait. Input
  // of a window whose handler still waits on its box waits too, and all
  // behind it.
  void replayHeld();
  // Runs a handler of `form` (null for no window's), catching the unwinding
  // of an interrupted move and of the program's end.
  void runHandler(Form* form, const std::function<void()>& handler);
  // A handler waits in a pause or on its message box.
  bool waiting() const { return pauseDepth_ > 0 || modalDepth_ > 0; }
  Form* innermostForm() const { return handlerForms_.empty() ? nullptr : handlerForms_.back(); }
  void finishOutermost();
  void tellInterruption(const std::string& what, Input kind, const Form* form) const;
  void placeOnScreen(Form& form);

  Host& host_;
  std::string defaultTitle_;
  std::vector<Form*> loaded_;
  bool ended_ = false;
  int dispatchDepth_ = 0;
  int pauseDepth_ = 0;
  int holdDepth_ = 0;
  int modalDepth_ = 0;
  Form* movingForm_ = nullptr;
  std::vector<Form*> handlerForms_;
  // The windows whose handlers wait on a box raised outside a pause,
  // innermost last.
  std::vector<Form*> boxWaits_;
  std::function<void()> pendingInterrupt_;
  Form* pendingForm_ = nullptr;
  Input pendingKind_ = Input::Other;
  Control* pressed_ = nullptr;
  struct HeldInput {
    Form* form;  // null for input of no window
    // Came after an interrupting input, which runs first.
    bool afterInterrupt;
    bool menu;
    // Kept while its window's handler waited on a box: unless it came after
    // an interruption, it runs before that interruption.
    bool behindABox;
    std::function<void()> input;
  };
  std::deque<HeldInput> held_;
  int replayingAfterMove_ = 0;
  bool unloadedSinceCheck_ = false;
  // Controls of unloaded windows live until the handler that unloaded them
  // has returned, as it may still be running inside one of them.
  std::vector<std::unique_ptr<Control>> deadControls_;
  std::vector<std::unique_ptr<MenuItem>> deadMenus_;
  std::vector<std::unique_ptr<Timer>> deadTimers_;
};

}  // namespace forms
