// Everything outside the model goes through the Host: message boxes, opening
// documents, the clock, pauses, the random source, the screen, files and
// pixels. HeadlessHost serves the tests; the desktop host serves the program.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/canvas.h"
#include "forms/colour.h"
#include "forms/controls.h"

namespace forms {

class Form;
class Runtime;

enum class PauseMode {
  ProcessEvents,  // timers tick, menus work, the windows repaint
  // The windows repaint; nothing else runs. Input that does not interrupt the
  // move is kept, in order, and handled as soon as the pause ends.
  HoldEvents,
};

struct TextSize {
  int width = 0;  // twips
  int height = 0;
};

struct WindowSize {
  int width = 0;  // twips
  int height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Called once by the runtime that this host serves.
  virtual void attach(Runtime& runtime) = 0;

  // Modal, OK only. False where the box went unanswered with the window it
  // belongs to, the one whose handler raised it (Runtime::handlingForm): that
  // window was destroyed by another program, or closed, while the box was up.
  virtual bool messageBox(const std::string& text, const std::string& title) = 0;
  // Opens a file or web address in the desktop's default viewer; never
  // through a command line. False when no viewer could be started. A
  // viewer that starts may still fail: where the desktop says so later,
  // `failedLater` runs then, outside any move.
  virtual bool openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) = 0;
  // Monotonic milliseconds.
  virtual std::int64_t now() = 0;
  // Returns after `ms`, or earlier once the runtime has an interruption
  // pending or the program has ended.
  virtual void pause(int ms, PauseMode mode) = 0;
  virtual double random() = 0;
  virtual void endProgram() = 0;

  virtual int screenWidth() = 0;  // twips of the available screen area
  virtual int screenHeight() = 0;
  // How big the form's window shows on that screen, frame and all, in the
  // same twips: the size the player left it at, or the one the form's own
  // size opens at where the form has set one it has not shown yet. Where
  // the window stands the host writes into the form's left and top as it
  // moves, whoever moves it.
  virtual WindowSize windowSize(const Form& form) = 0;
  virtual std::string currentDirectory() = 0;
  // Where the program's own files (help page, artwork) are.
  virtual std::string programDirectory() = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // An empty canvas when the picture cannot be read.
  virtual Canvas loadImage(const std::string& path) = 0;
  virtual TextSize measureText(const Font& font, const std::string& text) = 0;
  // The colour a painted control shows at (x, y) of a form's client area or
  // a picture box, nullopt where no control covers the point.
  virtual std::optional<Colour> paintedPixel(const Form& form, const Control* within, int x, int y) = 0;
  // paintedPixel for many points of one container while its controls stay
  // as they are (a tick of a star field), so that a host can look up the
  // covering controls once instead of at every point.
  using PixelReader = std::function<std::optional<Colour>(int x, int y)>;
  virtual PixelReader paintedPixels(const Form& form, const Control* within) {
    return [this, &form, within](int x, int y) { return paintedPixel(form, within, x, y); };
  }

  // The window list or a window's controls changed; repaint when convenient.
  virtual void formLoaded(Form&) {}
  virtual void formShown(Form&) {}
  virtual void formUnloaded(Form&) {}
};

}  // namespace forms
