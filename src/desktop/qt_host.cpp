#include "desktop/qt_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/form_window.h"
#include "desktop/painter.h"
#include "forms/runtime.h"

namespace desktop {

namespace {
// Timers of 1 ms tick as often as frames are shown, not in a busy loop.
constexpr int frameMs = 16;
}  // namespace

namespace {
double scaleTaken = 1;
}  // namespace

double takeScaleFactorBelowOne() {
  bool number = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
  if (!number || !std::isfinite(factor) || factor <= 0 || factor >= 1) return 1;
  qunsetenv("QT_SCALE_FACTOR");
  scaleTaken = factor;
  return factor;
}

std::string scaleFactorFault() {
  const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
  if (asked.isEmpty()) return {};
  bool number = false;
  const double factor = asked.toDouble(&number);
  const std::string named = "QT_SCALE_FACTOR \"" + asked.toStdString() + "\"";
  if (!number || !std::isfinite(factor) || factor <= 0)
    return named + " is not a finite number above 0 to scale the windows by";
  if (factor < smallestReadableScale)
    return named + " is below " + QString::number(smallestReadableScale).toStdString() +
           ", the smallest scale at which the windows can be read";
  return {};
}

bool scaleFactorEnlarges() {
  bool number = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
  return number && std::isfinite(factor) && factor > 1;
}

std::string enlargedScreenFault(const std::vector<const forms::Form*>& windows, const QScreen& screen) {
  const QSize available = screen.availableGeometry().size();
  QSize needed(0, 0);
  bool fit = true;
  for (const forms::Form* window : windows) {
    const QSize design = designPixels(*window), chrome = chromeBeforeShown(*window);
    fit = fit && openingScale(design, chrome, available) >= smallestReadableScale;
    needed = needed.expandedTo(scaledSize(design, smallestReadableScale) + chrome);
  }
  if (fit) return {};
  const auto size = [](QSize s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); };
  return "QT_SCALE_FACTOR \"" + qEnvironmentVariable("QT_SCALE_FACTOR").toStdString() + "\" leaves a screen of " +
         size(available) + " pixels, too small to show every window whole at half its size (" + size(needed) + " at least)";
}

QtHost::QtHost() : frameAsker_(askWindowManagersFrame), windowScale_(scaleTaken) {
  clock_.start();
  scheduler_.setSingleShot(true);
  scheduler_.setTimerType(Qt::PreciseTimer);
  connect(&scheduler_, &QTimer::timeout, this, [this] { tick(); });
  QCoreApplication::instance()->installNativeEventFilter(this);
}

// Another program may end a window outright: xdotool's windowclose destroys
// it, window manager or not. Qt lets that pass unremarked and goes on taking
// the window for shown: a form would stay loaded behind a window that is gone,
// its timers running on (the title's launch of the cube board among them), and
// a message box would keep its handler waiting for good, every window under
// it blocked. A window destroyed from outside is closed as if the player had
// asked: a form's window as its close, a box as its escape button, which is
// its OK where it has no cancel. The windows the program destroys itself have
// no native window by the time the news arrives.
bool QtHost::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const int type = event->response_type & ~0x80;
  // A key the window system gave a box that has since closed (F5 right
  // behind the Return that answered it, read only once the box's code had
  // returned) would reach no window: it goes to the window the box stood
  // over, as the keys read while the box was still there do.
  if ((type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) && closedBox_.box != 0) {
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (key->event == closedBox_.box && closedBox_.under && closedBox_.under->internalWinId()) {
      key->event = static_cast<xcb_window_t>(closedBox_.under->internalWinId());
      key->child = XCB_NONE;
    }
    return false;
  }
  if (type != XCB_DESTROY_NOTIFY) return false;
  const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
  // Closed from the event loop, not in the middle of Qt's reading of events:
  // a form's close runs the game's handlers, which may raise a box of their own.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->internalWinId() == gone)
      QMetaObject::invokeMethod(
          this, [this, top = QPointer<QWidget>(top)] { closeDestroyed(top); }, Qt::QueuedConnection);
  return false;
}

// A form's boxes stand over a window that is gone: they go with it, after
// its close has reached the runtime, so that their handler unwinds into that
// close instead of going on to its next box.
void QtHost::closeDestroyed(QWidget* top) {
  if (!top) return;
  top->close();
  if (auto* window = qobject_cast<FormWindow*>(top)) withdrawBoxesOf(window->form());
}

void QtHost::withdrawBoxesOf(const forms::Form& owner) {
  for (OpenBox* open : openBoxes_)
    if (open->owner == &owner && open->box && open->box->isVisible() && !open->withdrawn) {
      open->withdrawn = true;
      open->box->close();
    }
}

KeyboardPlace::KeyboardPlace(QWidget* givenBack) : widget_(QApplication::focusWidget()) {
  window_ = widget_ ? qobject_cast<FormWindow*>(widget_->window()) : nullptr;
  if (!window_ && givenBack) {
    widget_ = givenBack;
    window_ = qobject_cast<FormWindow*>(givenBack->window());
  }
  if (window_) asked_ = window_->form().focusRequests();
}

QWidget* KeyboardPlace::widget() const { return widget_; }

FormWindow* KeyboardPlace::window() const { return window_; }

// With no window manager nothing else gives it back: the keyboard that a
// closed window held goes to the root window, and keys reach no window.
QWidget* KeyboardPlace::giveBack() const {
  // Keys that came behind the closing one may have moved it on meanwhile
  // (F12 opening the keypad).
  if (window_ && window_->takeKeyboardAskedSince(asked_)) return window_->focusWidget();
  if (!widget_ || !widget_->isVisible() || !widget_->isEnabled()) return nullptr;
  widget_->window()->activateWindow();
  widget_->setFocus(Qt::OtherFocusReason);
  return widget_;
}

QtHost::~QtHost() { closeAll(); }

void QtHost::setPace(int pace) {
  pacedFrom_ = now();
  realFrom_ = clock_.elapsed();
  pace_ = std::max(1, pace);
  // The timer armed for the next due one counted the old pace's real time.
  schedule();
}

// Real milliseconds until `ms` of the program's clock have passed.
int QtHost::realMs(std::int64_t ms) const {
  return static_cast<int>(std::min<std::int64_t>((std::max<std::int64_t>(ms, 0) + pace_ - 1) / pace_, 1 << 30));
}

namespace {

// Qt drops the window manager's close of a window that a box blocks. The
// player who closed it still means it: the game window takes the close as
// it takes any other, and the runtime runs it once the handler waiting on
// the box has ended.
class CloseBehindABox : public QWindowSystemEventHandler {
 public:
  // Qt keeps the first handler installed: a box raised while another is up
  // leaves the outer box's in place.
  CloseBehindABox() { QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this); }
  ~CloseBehindABox() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }
  CloseBehindABox(const CloseBehindABox&) = delete;
  CloseBehindABox& operator=(const CloseBehindABox&) = delete;

  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
      QWindow* closed = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window;
      if (closed && QGuiApplicationPrivate::instance()->isWindowBlocked(closed))
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* window = qobject_cast<FormWindow*>(top); window && window->windowHandle() == closed) {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
          }
    }
    return QWindowSystemEventHandler::sendEvent(event);
  }
};

// Keys the player typed before the box could be seen (a number and Enter
// typed ahead, a held Enter repeating) would close it unread, and the keys
// meant for the board would be lost in it: the box takes keys only once it
// has been painted, and never a repeat. The keys that come behind the one
// that closed it still reach the box, which the window system gave them to;
// they belong to the window under it (F5 behind Return starts a new game).
class UnreadBoxGuard : public QObject {
 public:
  UnreadBoxGuard(QWidget* box, std::function<void(const QKeyEvent&)> behindTheClosingKey)
      : QObject(box), box_(box), behindTheClosingKey_(std::move(behindTheClosingKey)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
        if (watched == box_) painted_ = true;
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (painted_ && !box_->isVisible()) {
          behindTheClosingKey_(*static_cast<QKeyEvent*>(event));
          return true;
        }
        [[fallthrough]];
      case QEvent::ShortcutOverride:
        if (!painted_ || static_cast<QKeyEvent*>(event)->isAutoRepeat()) return true;
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* box_;
  std::function<void(const QKeyEvent&)> behindTheClosingKey_;
  bool painted_ = false;
};

// Qt sizes a box to its text, and the window manager elides a title wider
// than that ("Thw...014"). A box is at least as wide as its title needs in a
// title bar: the title in a bold face of the title bar's font, beside room
// for the bar's icon and its three buttons, each about a bar high.
int titleBarWidth(const QWidget& box, const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// On X, the keyboard goes to `window` at once, not once a window manager
// gets round to it.
void takeX11Keyboard(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection() || !window || !window->isVisible() || !window->internalWinId()) return;
  xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->internalWinId()),
                      XCB_CURRENT_TIME);
  xcb_flush(x11->connection());
}

}  // namespace

bool QtHost::messageBox(const std::string& text, const std::string& title) {
  refreshAll();
  // The box takes the focus; the player goes on typing where they were.
  const KeyboardPlace typing(givenBack_);
  // The box belongs to the window whose handler raised it; one that no
  // window's handler raised (a viewer's late report) to the window the player
  // is on, else the last one shown.
  const forms::Form* owner = runtime_ ? runtime_->handlingForm() : nullptr;
  if (!owner && typing.window()) owner = &typing.window()->form();
  if (!owner && !shownOrder_.empty()) owner = shownOrder_.back();
  FormWindow* parent = owner ? windowOf(*owner) : nullptr;
  // The box stands over the window without being its child: the window may
  // unload while the box is up (a switch, New game or a close queued behind
  // the input that raised it), and a child would go with it, unread.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok);
  if (parent) {
    box.winId();
    box.windowHandle()->setTransientParent(parent->windowHandle());
  }
  // A spacer in the buttons' row holds the box that wide, however Qt sizes it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleBarWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount() - 1, 0, 1, grid->columnCount());
  // The window the player was typing in takes the keys behind the closing one.
  const QPointer<FormWindow> under = typing.window() ? typing.window() : parent;
  UnreadBoxGuard guard(&box, [under, focus = QPointer<QWidget>(typing.widget())](const QKeyEvent& key) {
    if (under) under->takeKeyFromABox(key, focus);
  });
  box.installEventFilter(&guard);
  for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(&guard);
  // Answered, the box goes before the window system has given the keyboard
  // back: keys already on their way (F5 right behind Return) would reach no
  // window meanwhile. The window under it takes the keyboard as the box goes.
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [under] { takeX11Keyboard(under); });
  CloseBehindABox closes;
  OpenBox open{&box, owner};
  openBoxes_.push_back(&open);
  closedBox_ = {};
  const auto boxWindow = static_cast<std::uintptr_t>(box.winId());
  box.exec();
  openBoxes_.pop_back();
  closedBox_ = {boxWindow, under};
  // Gone with its window, the box has no keyboard to give back.
  if (open.withdrawn) return false;
  if (QWidget* to = ended_ ? nullptr : typing.giveBack()) givenBack_ = to;
  return true;
}

namespace {

// The launcher with the page, reading nothing and writing nothing, as a
// process the game does not own: a QProcess would end it, and the viewer it
// became, with the game. Its id, or none when it did not start.
std::optional<pid_t> startLauncher(const QString& launcher, const QString& target) {
  QByteArray program = QFile::encodeName(launcher), page = QFile::encodeName(target);
  char* arguments[] = {program.data(), page.data(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.constData(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return std::nullopt;
  return pid;
}

}  // namespace

bool QtHost::openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) {
  if (documentOpener_) return documentOpener_(pathOrUrl, std::move(failedLater));
  const QString target = QString::fromStdString(pathOrUrl);
  const bool web = target.startsWith("http://") || target.startsWith("https://");
  // The desktop's launcher is the one that can tell whether its viewer
  // opened the page: its exit status says so once it has tried. It is
  // awaited on the event loop, so the game goes on meanwhile. Without it
  // Qt starts a viewer on its own, which reports nothing after starting.
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (launcher.isEmpty()) return QDesktopServices::openUrl(web ? QUrl(target) : QUrl::fromLocalFile(target));
  const auto pid = startLauncher(launcher, target);
  if (!pid) return false;
  // Without a handle to wait on, the launcher opens the page unheard.
  const int exited = static_cast<int>(syscall(SYS_pidfd_open, *pid, 0));
  if (exited < 0) return true;
  // The handle reads once the launcher has ended; closing the window stops
  // the waiting, not the launcher.
  auto* watch = new QSocketNotifier(exited, QSocketNotifier::Read, this);
  connect(watch, &QObject::destroyed, [exited] { ::close(exited); });
  connect(watch, &QSocketNotifier::activated, this, [this, watch, pid = *pid, failedLater = std::move(failedLater)] {
    watch->setEnabled(false);
    watch->deleteLater();
    int status = 0;
    const bool opened = waitpid(pid, &status, WNOHANG) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!opened && failedLater) deliver(failedLater);
  });
  return true;
}

void QtHost::pause(int ms, forms::PauseMode mode) {
  const std::int64_t deadline = now() + std::max(0, ms);
  refreshAll();
  while (runtime_ && !runtime_->interruptPending() && !runtime_->ended() && !ended_) {
    const std::int64_t remaining = deadline - now();
    if (remaining <= 0) break;
    if (mode == forms::PauseMode::ProcessEvents) runtime_->tickTimers();
    refreshAll();
    QEventLoop loop;
    QTimer::singleShot(std::min(realMs(remaining), frameMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
  refreshAll();
}

void QtHost::endProgram() {
  if (ended_) return;
  ended_ = true;
  scheduler_.stop();
  for (auto& [form, window] : windows_) window->hide();
  QCoreApplication::exit(0);
}

QScreen* QtHost::screen() const { return screen_ ? screen_.data() : QGuiApplication::primaryScreen(); }

// In the forms' own units: at a window scale below 1 the screen holds more
// of them, and a window centred by its load routine lies centred.
int QtHost::screenWidth() {
  QScreen* shown = screen();
  return static_cast<int>((shown ? shown->availableGeometry().width() : 1920) * 15 / windowScale_);
}

int QtHost::screenHeight() {
  QScreen* shown = screen();
  return static_cast<int>((shown ? shown->availableGeometry().height() : 1040) * 15 / windowScale_);
}

forms::WindowSize QtHost::windowSize(const forms::Form& form) {
  const FormWindow* window = windowOf(form);
  if (!window) return {form.width, form.height};
  const QSize outer = window->outerSize();
  return {static_cast<int>(std::lround(outer.width() * 15 / windowScale_)),
          static_cast<int>(std::lround(outer.height() * 15 / windowScale_))};
}

std::string QtHost::currentDirectory() { return QDir::currentPath().toStdString(); }

std::string QtHost::programDirectory() {
  // Beside the program in a build tree; under share/ once installed.
  const QString exeDir = QCoreApplication::applicationDirPath();
  if (QFileInfo::exists(exeDir + "/title.png")) return exeDir.toStdString();
  const QString installed = QDir::cleanPath(exeDir + "/../share/thwonk-plexor");
  if (QFileInfo::exists(installed)) return installed.toStdString();
  return exeDir.toStdString();
}

bool QtHost::fileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

forms::Canvas QtHost::loadImage(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_RGB32);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
  }
  return forms::Canvas::fromArgb(image.width(), image.height(), std::move(pixels));
}

forms::TextSize QtHost::measureText(const forms::Font& font, const std::string& text) {
  // Every look at where an autosized label lies measures its caption, and a
  // repaint looks at each of them for each text it places.
  std::string key = font.name + '\0' + std::string(reinterpret_cast<const char*>(&font.size), sizeof font.size) +
                    static_cast<char>('0' + (font.bold | font.italic << 1 | font.underline << 2)) + text;
  if (const forms::TextSize* found = measured_.find(key)) return *found;
  const QFontMetrics metrics(toQFont(font));
  const QSize size = metrics.size(0, QString::fromStdString(text));
  const forms::TextSize measured{size.width() * 15, size.height() * 15};
  const std::size_t bytes = key.capacity() + sizeof measured;
  measured_.keep(std::move(key), measured, bytes);
  return measured;
}

std::optional<forms::Colour> QtHost::paintedPixel(const forms::Form& form, const forms::Control* within, int x, int y) {
  FormWindow* window = windowOf(form);
  if (!window) return std::nullopt;
  return window->paintedPixel(within, x, y);
}

forms::Host::PixelReader QtHost::paintedPixels(const forms::Form& form, const forms::Control* within) {
  FormWindow* window = windowOf(form);
  if (!window) return [](int, int) { return std::optional<forms::Colour>(); };
  return window->paintedPixels(within);
}

void QtHost::formLoaded(forms::Form& form) {
  if (windows_.count(&form)) return;
  windows_[&form] = new FormWindow(*this, form);
}

void QtHost::formShown(forms::Form& form) {
  FormWindow* window = windowOf(form);
  if (!window) return;
  if (const KeyboardPlace had(givenBack_); had.widget() && had.widget()->window() != window)
    keyboardBefore_.insert_or_assign(&form, had);
  shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form), shownOrder_.end());
  shownOrder_.push_back(&form);
  // A window shown again (New game bringing its board to the front) stays
  // on the screen the player put it on.
  if (QScreen* shown = screen(); shown && !window->isVisible() && window->screen() != shown) window->setScreen(shown);
  window->refresh();
  window->show();
  window->raise();
  window->activateWindow();
}

void QtHost::formUnloaded(forms::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* window = it->second;
  windows_.erase(it);
  shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form), shownOrder_.end());
  withdrawBoxesOf(form);
  const QWidget* active = QApplication::activeWindow();
  // Destroyed from outside, the window may have lost the keyboard to no
  // window of ours without Qt knowing yet.
  const bool hadKeyboard = active == window || !active;
  auto before = keyboardBefore_.extract(&form);
  // The window may be running the handler that unloaded it.
  window->retire();
  window->hide();
  // The window it opened over takes the keyboard back (the board the about
  // box opened from).
  if (QWidget* to = hadKeyboard && before ? before.mapped().giveBack() : nullptr) givenBack_ = to;
  window->deleteLater();
  retired_.erase(std::remove(retired_.begin(), retired_.end(), nullptr), retired_.end());
  retired_.emplace_back(window);
}

FormWindow* QtHost::windowOf(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

std::vector<FormWindow*> QtHost::windows() const {
  std::vector<FormWindow*> out;
  for (const forms::Form* form : shownOrder_)
    if (FormWindow* w = windowOf(*form)) out.push_back(w);
  return out;
}

void QtHost::closeAll() {
  scheduler_.stop();
  for (auto& [form, window] : windows_) delete window;
  windows_.clear();
  shownOrder_.clear();
  for (const QPointer<FormWindow>& window : retired_) delete window.data();
  retired_.clear();
  // A launcher still running reports to nobody now, and runs on.
  for (QSocketNotifier* launcher : findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly)) delete launcher;
}

void QtHost::deliver(const std::function<void()>& input) {
  if (ended_) return;
  input();
  if (ended_) return;
  refreshAll();
  schedule();
}

void QtHost::refreshAll() {
  if (ended_) return;
  std::vector<FormWindow*> all;
  for (auto& [form, window] : windows_) all.push_back(window);
  for (FormWindow* window : all) window->refresh();
}

void QtHost::schedule() {
  if (!runtime_ || ended_) return;
  const auto due = runtime_->nextTimerDue();
  if (!due) {
    scheduler_.stop();
    return;
  }
  const std::int64_t t = now();
  const std::int64_t wait = std::max({*due - t, lastTick_ + frameMs - t, std::int64_t{0}});
  scheduler_.start(realMs(wait));
}

void QtHost::tick() {
  if (!runtime_ || ended_) return;
  lastTick_ = now();
  deliver([this] { runtime_->tickTimers(); });
}

}  // namespace desktop
