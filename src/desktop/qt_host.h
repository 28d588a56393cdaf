// The program's host on the desktop: Qt windows for the loaded forms, modal
// message boxes, the default viewer for documents, the monotonic clock, the
// runtime's timers on Qt's event loop and the two kinds of pause.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/recent_cache.h"
#include "desktop/window_frame.h"
#include "forms/host.h"
#include "forms/random.h"

namespace desktop {

class FormWindow;

// Where the keyboard is as a box or a window opens over it, so that it goes
// back there as that one closes: the widget that had it, or where its window
// has asked for it since.
class KeyboardPlace {
 public:
  // Where no window of the program's has the keyboard, it is where it was
  // last given back (`givenBack`): a window given the keyboard takes it only
  // once the window system says so, and a box that opens meanwhile (the
  // help's second) finds it nowhere.
  explicit KeyboardPlace(QWidget* givenBack);
  QWidget* widget() const;
  FormWindow* window() const;
  // The widget given the keyboard, if any.
  QWidget* giveBack() const;

 private:
  QPointer<QWidget> widget_;
  QPointer<FormWindow> window_;
  std::uint64_t asked_ = 0;
};

// Qt draws widgets at a device pixel ratio below 1 as if it were 1: a
// window shows a corner of its content, and native widgets lie apart from
// where they are drawn. Called before the application object exists, this
// takes a QT_SCALE_FACTOR below 1 out of the environment and has every host
// draw its windows at that scale instead. Returns the scale (1 when none).
double takeScaleFactorBelowOne();

// What is wrong with the QT_SCALE_FACTOR the program was started with, in
// words for the player, when it is set and is not a number from
// smallestReadableScale up, at which the windows could be read; empty when
// it will do, as far as can be told before Qt starts.
std::string scaleFactorFault();
// Whether the program was started with a QT_SCALE_FACTOR above 1, which Qt
// applies: each of the screen's pixels counts as that many, fewer for the
// windows to open on.
bool scaleFactorEnlarges();
// What is wrong with that factor on `screen`, in words for the player, when
// one of `windows` (loaded, as they open) cannot open whole on the pixels it
// leaves at smallestReadableScale or more; empty when they all can.
std::string enlargedScreenFault(const std::vector<const forms::Form*>& windows, const QScreen& screen);

class QtHost : public QObject, public forms::Host, private QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  QtHost();
  ~QtHost() override;

  // forms::Host
  void attach(forms::Runtime& runtime) override { runtime_ = &runtime; }
  bool messageBox(const std::string& text, const std::string& title) override;
  bool openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) override;
  std::int64_t now() override { return pacedFrom_ + (clock_.elapsed() - realFrom_) * pace_; }
  void pause(int ms, forms::PauseMode mode) override;
  double random() override { return random_.next(); }
  void endProgram() override;
  int screenWidth() override;
  int screenHeight() override;
  forms::WindowSize windowSize(const forms::Form& form) override;
  std::string currentDirectory() override;
  std::string programDirectory() override;
  bool fileExists(const std::string& path) override;
  forms::Canvas loadImage(const std::string& path) override;
  forms::TextSize measureText(const forms::Font& font, const std::string& text) override;
  std::optional<forms::Colour> paintedPixel(const forms::Form& form, const forms::Control* within, int x,
                                            int y) override;
  PixelReader paintedPixels(const forms::Form& form, const forms::Control* within) override;
  void formLoaded(forms::Form& form) override;
  void formShown(forms::Form& form) override;
  void formUnloaded(forms::Form& form) override;

  forms::Runtime& runtime() const { return *runtime_; }
  // Runs one piece of input through the runtime, then repaints and
  // re-arms the timers.
  void deliver(const std::function<void()>& input);
  FormWindow* windowOf(const forms::Form& form) const;
  // Shown windows, the most recently shown last.
  std::vector<FormWindow*> windows() const;
  // Closes every window; call before the forms go away.
  void closeAll();
  bool ended() const { return ended_; }
  // The scale windows open at when they fit the screen: 1, or the smaller
  // one the player asked for (takeScaleFactorBelowOne).
  double windowScale() const { return windowScale_; }
  // What opens documents instead of the desktop's launcher (tests record
  // them rather than start a real viewer).
  using DocumentOpener = std::function<bool(const std::string& pathOrUrl, std::function<void()> failedLater)>;
  void setDocumentOpener(DocumentOpener opener) { documentOpener_ = std::move(opener); }
  // The frame the window manager will put round `window` as it first shows,
  // in the screen's real pixels, where the window system can tell before then:
  // none where no window manager runs (askWindowManagersFrame). Tests stand
  // in for a window manager with an asker of their own.
  using FrameAsker = std::function<std::optional<QMargins>(const QWidget& window)>;
  std::optional<QMargins> frameBeforeShown(const QWidget& window) const { return frameAsker_(window); }
  void setFrameAsker(FrameAsker asker) { frameAsker_ = std::move(asker); }
  // The screen windows open on and fit: the primary one unless set.
  QScreen* screen() const;
  void setScreen(QScreen* screen) { screen_ = screen; }
  // The program's clock runs `pace` times as fast as the real one from now
  // on: its pauses and timers pass sooner, the frames of a pause stay real.
  // Tests that play many moves without looking at their pauses use it.
  void setPace(int pace);

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  // Closes a window that another program destroyed as the player would.
  void closeDestroyed(QWidget* top);
  // The boxes `owner`'s handlers raised that are still up go unanswered.
  void withdrawBoxesOf(const forms::Form& owner);
  void refreshAll();
  void schedule();
  void tick();
  int realMs(std::int64_t ms) const;

  forms::Runtime* runtime_ = nullptr;
  QElapsedTimer clock_;
  int pace_ = 1;
  std::int64_t pacedFrom_ = 0, realFrom_ = 0;  // the program's and the real clock when the pace was set
  forms::ClassicRandom random_;
  QTimer scheduler_;
  std::int64_t lastTick_ = -1000;
  std::map<const forms::Form*, FormWindow*> windows_;
  std::vector<const forms::Form*> shownOrder_;
  bool ended_ = false;
  QPointer<QScreen> screen_;
  DocumentOpener documentOpener_;
  FrameAsker frameAsker_;
  double windowScale_ = 1;
  // The sizes of the texts measured lately.
  RecentCache<std::string, forms::TextSize, std::hash<std::string>> measured_{std::size_t{1} << 20};
  // Windows of unloaded forms, until the event loop deletes them.
  std::vector<QPointer<FormWindow>> retired_;
  // The message boxes up, the innermost last, each with the window whose
  // handler raised it.
  struct OpenBox {
    QPointer<QWidget> box;
    const forms::Form* owner;
    bool withdrawn = false;
  };
  std::vector<OpenBox*> openBoxes_;
  // The native window of the box that closed last, until the next opens,
  // and the window it stood over, which takes the keys still sent to it.
  struct ClosedBox {
    std::uintptr_t box = 0;
    QPointer<FormWindow> under;
  };
  ClosedBox closedBox_;
  // Where the keyboard was as a window opened over another (the about box
  // over its board).
  std::map<const forms::Form*, KeyboardPlace> keyboardBefore_;
  QPointer<QWidget> givenBack_;
};

}  // namespace desktop
