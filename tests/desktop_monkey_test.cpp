// Random real input through Qt on the offscreen platform: keys, clicks and
// double clicks, menu choices, closes and resizes, handed over the way the
// window system hands them over (queued, several delivered in one turn of the
// event loop), with every board's invariants checked after every event.
// Runs under AddressSanitizer and UndefinedBehaviorSanitizer.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unicode/uchar.h>

#include "app/aboutbox.h"
#include "app/boards.h"
#include "app/program.h"
#include "app/title.h"
#include "board_checks.h"
#include "board_session.h"
#include "boards/cube/cube_board.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "desktop/form_window.h"
#include "desktop/offscreen_screens.h"
#include "desktop/qt_host.h"

namespace {

using namespace forms;
using Queued = QWindowSystemInterface::AsynchronousDelivery;

QString keyText(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar('a' + (key - Qt::Key_A)));
  switch (key) {
    case Qt::Key_Return:
      return QStringLiteral("\r");
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Space:
      return QStringLiteral(" ");
    default:
      return {};
  }
}

// A key pressed and released on `window`, queued behind what is queued
// already, as a fast typist's keys wait for the program.
void queueKey(QWindow* window, int key) {
  if (!window) return;
  const QString text = keyText(key);
  QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, Qt::NoModifier, text);
  QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void queueClick(QWindow* window, QPointF at, bool twice) {
  if (!window) return;
  // A click gives its window the keyboard, as window managers do.
  if (window != QGuiApplication::focusWindow() && window->isVisible()) window->requestActivate();
  const QPointF global = window->mapToGlobal(at.toPoint());
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    QWindowSystemInterface::handleMouseEvent<Queued>(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
  }
}

void queueMove(QWindow* window, QPointF at) {
  if (!window) return;
  QWindowSystemInterface::handleMouseEvent<Queued>(window, at, window->mapToGlobal(at.toPoint()), Qt::NoButton,
                                                   Qt::NoButton, QEvent::MouseMove);
}

// Lets the event loop deliver what is queued and what that sets off: it
// returns only once the window system's queue is empty, however long a slow
// machine takes to get there.
void settle(int ms = 60) {
  QElapsedTimer t;
  t.start();
  do QApplication::processEvents(QEventLoop::AllEvents, 5);
  while (t.elapsed() < ms || QWindowSystemInterface::windowSystemEventsQueued() > 0);
}

std::vector<QWidget*> shownTopLevels() {
  std::vector<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowHandle()) out.push_back(w);
  return out;
}

// The window the keyboard types into. The offscreen platform has no window
// manager: where the window with the keyboard has gone, the keyboard goes
// to a shown one, as a window manager hands it on.
QWindow* keyboardWindow() {
  if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->isVisible()) return focus;
  const auto shown = shownTopLevels();
  if (shown.empty()) return nullptr;
  QWindow* next = shown.back()->windowHandle();
  next->requestActivate();
  return next;
}

// Leaves only the default host's documents: F1 and the about box's link
// are recorded, never sent to a real viewer. Every other viewer reports
// that it failed, as a broken desktop launcher would.
void recordDocuments(desktop::QtHost& host, std::vector<std::string>& opened) {
  host.setDocumentOpener([&host, &opened](const std::string& page, std::function<void()> failedLater) {
    opened.push_back(page);
    // A report that comes after the run has closed its windows reaches
    // nobody, as a late launcher's does in the program.
    if (opened.size() % 2 == 0 && failedLater)
      QTimer::singleShot(0, &host, [&host, failedLater] {
        if (!shownTopLevels().empty()) host.deliver(failedLater);
      });
    return true;
  });
}

// Where the keyboard of the active window is, where it must be with its open
// keypad's entry (while the window's game goes on and no box or menu is up):
// empty there, else what holds it; nothing where no entry must hold it.
std::optional<std::string> keyboardFault(const desktop::QtHost& host, const Runtime& rt) {
  // A menu closed by Escape leaves the menu bar with the keyboard until the
  // next Escape: the player's key took it there, as Tab does.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
      qobject_cast<QMenuBar*>(QApplication::focusWidget()))
    return std::nullopt;
  for (Form* form : rt.loadedForms()) {
    desktop::FormWindow* window = host.windowOf(*form);
    if (!window || !window->isActiveWindow() || !form->keyboardHome) continue;
    // The board's own word that its game is over, and GAME OVER on the screen.
    Control* home = form->keyboardHome();
    if (!home) continue;
    const auto& all = form->controls();
    if (std::any_of(all.begin(), all.end(), [](const auto& c) { return c->name() == "gameOverWords" && c->visible; }))
      continue;
    QWidget* entry = window->widgetFor(*home);
    if (!entry || !entry->isVisible() || !entry->isEnabled()) continue;
    QWidget* focus = QApplication::focusWidget();
    if (focus == entry) return std::string();
    std::string holder = focus ? std::string(focus->metaObject()->className()) : std::string("nothing");
    for (const auto& c : all)
      if (focus && window->widgetFor(*c) == focus) holder += " " + c->name() + " " + std::to_string(c->index());
    return form->name() + ": the open keypad lost the keyboard to " + holder;
  }
  return std::nullopt;
}

// A character that shows nothing, as Unicode's own data says: a
// default-ignorable code point (a zero-width space, a direction mark, a
// variation selector, a filler), a format or a control character.
bool showsNothing(char32_t c) {
  const auto type = u_charType(static_cast<UChar32>(c));
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

// A character that shows as a space without being the space key's.
bool anotherSpace(char32_t c) {
  const auto type = u_charType(static_cast<UChar32>(c));
  return c != U' ' && (type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR);
}

// Between moves every text box shows the text its board reads, the text
// Enter plays, and holds nothing but what was typed or pasted into it: no
// character cut in half, which would read as "?" or the replacement
// character, neither of which the monkey sends; none that shows nothing,
// which the player reads past and the board would not; and no space but the
// space key's, which the board reads as the blank the player sees.
std::optional<std::string> entryFault(const desktop::QtHost& host, const Runtime& rt) {
  for (Form* form : rt.loadedForms()) {
    desktop::FormWindow* window = host.windowOf(*form);
    if (!window) continue;
    for (const auto& c : form->controls()) {
      if (c->kind() != ControlKind::TextBox) continue;
      const auto* edit = qobject_cast<const QLineEdit*>(window->widgetFor(*c));
      const std::string& held = static_cast<const TextBox&>(*c).text;
      if (held.find('?') != std::string::npos || held.find("\xEF\xBF\xBD") != std::string::npos)
        return form->name() + ": " + c->name() + " holds a character nobody typed: \"" + held + "\"";
      if (!edit) continue;
      QString seen;
      for (const char32_t character : edit->text().toUcs4()) {
        if (showsNothing(character)) continue;
        const char32_t read = anotherSpace(character) ? U' ' : character;
        seen += QString::fromUcs4(&read, 1);
      }
      if (seen.toStdString() != held || edit->text().toStdString() != held)
        return form->name() + ": " + c->name() + " shows \"" + seen.toStdString() + "\", holds \"" +
               edit->text().toStdString() + "\" and its board reads \"" + held + "\"";
    }
  }
  return std::nullopt;
}

// Every paste by keys into a box keeps what the box held before it: the text
// before the selection it replaces and after it. Of the clipboard's text, as
// the box shows it, what fits comes in where the paste went, from its start,
// with the cursor after it, as the toolkit's own bound would take it. A paste
// that a pause holds is judged when it reaches the box.
class PasteWatch : public QObject {
 public:
  PasteWatch(const desktop::QtHost& host, const Runtime& rt) : host_(host), rt_(rt), judge_(*this) {
    QApplication::instance()->installEventFilter(this);
  }
  const std::optional<std::string>& fault() const { return fault_; }
  int judged() const { return judged_; }

 protected:
  // Sees every event first, and puts the judge on each box's widget behind
  // its window's own filter, which may select the whole text before the
  // widget takes the key (a text the board holds selected is replaced by
  // what comes next): the judge sees the box as the paste finds it.
  bool eventFilter(QObject* watched, QEvent*) override {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit->property(judgedProperty).toBool()) return false;
    edit->setProperty(judgedProperty, true);
    const TextBox* box = boxOf(edit);
    desktop::FormWindow* window = box ? host_.windowOf(box->form()) : nullptr;
    if (!window) return false;
    // The filter installed last sees an event first.
    edit->removeEventFilter(window);
    edit->installEventFilter(&judge_);
    edit->installEventFilter(window);
    return false;
  }

 private:
  static constexpr const char* judgedProperty = "pasteWatched";

  class Judge : public QObject {
   public:
    explicit Judge(PasteWatch& watch) : watch_(watch) {}

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* edit = qobject_cast<QLineEdit*>(watched);
      if (!edit || watch_.fault_ || event->type() != QEvent::KeyPress ||
          !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return false;
      watch_.judge(*edit, *event);
      return true;
    }

   private:
    PasteWatch& watch_;
  };

  // The widget takes the paste here, and it is judged.
  void judge(QLineEdit& edit, QEvent& paste) {
    const QString before = edit.text();
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int end = start + static_cast<int>(edit.selectedText().size());
    QString shown;
    for (const char32_t c : QApplication::clipboard()->text().toUcs4()) {
      if (showsNothing(c)) continue;
      const char32_t read = anotherSpace(c) ? U' ' : c;
      shown += QString::fromUcs4(&read, 1);
    }
    static_cast<QObject&>(edit).event(&paste);
    const TextBox* box = boxOf(&edit);
    if (!box || edit.text() == before) return;
    ++judged_;
    qsizetype fits = shown.size();
    if (box->maxLength > 0) fits = std::min(fits, box->maxLength - (before.size() - (end - start)));
    if (fits > 0 && shown[fits - 1].isHighSurrogate()) --fits;
    const QString kept = before.left(start) + shown.left(fits) + before.mid(end);
    const int cursor = start + static_cast<int>(fits);
    if (edit.text() != kept || edit.cursorPosition() != cursor)
      fault_ = box->form().name() + ": " + box->name() + " held \"" + before.toStdString() + "\" with " +
               (start == end ? "the cursor at " + std::to_string(start)
                             : std::to_string(start) + " to " + std::to_string(end) + " selected") +
               "; a paste of \"" + shown.toStdString() + "\" left \"" + edit.text().toStdString() +
               "\", the cursor at " + std::to_string(edit.cursorPosition()) + ", where it keeps \"" +
               kept.toStdString() + "\", the cursor at " + std::to_string(cursor);
  }

  const TextBox* boxOf(const QLineEdit* edit) const {
    for (Form* form : rt_.loadedForms())
      if (desktop::FormWindow* window = host_.windowOf(*form))
        for (const auto& c : form->controls())
          if (c->kind() == ControlKind::TextBox && window->widgetFor(*c) == edit)
            return static_cast<const TextBox*>(c.get());
    return nullptr;
  }

  const desktop::QtHost& host_;
  const Runtime& rt_;
  Judge judge_;
  int judged_ = 0;
  std::optional<std::string> fault_;
};

// A message box up stands over the window whose handler raised it, up too:
// a box goes with its window.
std::optional<std::string> boxFault() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const auto* box = qobject_cast<QMessageBox*>(top);
    if (!box || !box->isVisible() || !box->windowHandle()) continue;
    if (const QWindow* over = box->windowHandle()->transientParent(); over && !over->isVisible())
      return "the box \"" + box->text().toStdString() + "\" outlived its window \"" + over->title().toStdString() +
             "\"";
  }
  return std::nullopt;
}

// ---- the bursts players met ------------------------------------------------------

class DesktopBurst : public ::testing::Test {
 protected:
  desktop::QtHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  std::vector<std::string> opened;

  void SetUp() override { recordDocuments(host, opened); }
  void TearDown() override { host.closeAll(); }

  Form& open(shell::WindowId id) {
    auto& cube = program.window(shell::WindowId::cube);
    host.deliver([&] { rt.show(cube); });
    host.deliver([&] { static_cast<cube::CubeBoard&>(cube).endOpeningAnimation(); });
    if (id != shell::WindowId::cube) host.deliver([&] { rt.enter([&] { program.switchgame(cube, id); }); });
    settle();
    return program.window(id);
  }
  desktop::FormWindow& windowOf(const Form& f) {
    desktop::FormWindow* w = host.windowOf(f);
    if (!w) throw std::runtime_error("window not shown");
    return *w;
  }
  // The keys queued together on the window that has the keyboard, then
  // delivered in one turn of the event loop.
  void typeTogether(std::initializer_list<int> keys) {
    for (int key : keys) queueKey(keyboardWindow(), key);
    settle();
  }
  // A switch through Other Games while a key for `widget` waits in the
  // queue: the key reaches the widget of a window whose form is gone.
  void switchWithAKeyQueuedFor(QWidget* widget, Form& from) {
    QWindow* window = widget->window()->windowHandle();
    // The keyboard on the widget, as Tab puts it there.
    for (int tab = 0; tab < 40 && QApplication::focusWidget() != widget; ++tab) typeTogether({Qt::Key_Tab});
    ASSERT_EQ(QApplication::focusWidget(), widget);
    MenuItem* launch = nullptr;
    for (const auto& item : from.menuItems())
      if (item->name().rfind("otherGames", 0) == 0 && item->reachable() && item->onClick && !launch)
        launch = item.get();
    ASSERT_NE(launch, nullptr);
    queueKey(window, Qt::Key_1);
    queueKey(window, Qt::Key_Return);
    windowOf(from).actionFor(*launch)->trigger();
    settle();
    EXPECT_FALSE(from.loaded());
  }
};

// F2 opens the about box, Tab puts the keyboard on its OK button, and
// Return with a digit behind it closes the box: the digit still reaches the
// button's widget, whose control is freed by then.
TEST_F(DesktopBurst, KeysQueuedBehindTheAboutBoxsOkButtonNeverReachItsFreedControl) {
  open(shell::WindowId::cube);
  for (int round = 0; round < 3; ++round) {
    typeTogether({Qt::Key_F2});
    ASSERT_TRUE(program.aboutBox().loaded()) << round;
    typeTogether({Qt::Key_Tab});
    typeTogether({Qt::Key_Return, Qt::Key_1});
    EXPECT_FALSE(program.aboutBox().loaded()) << round;
  }
}

// The viewer of the second page F1 opens reports late that it failed, and
// its box stands over the board the player is on, whose handler has ended;
// the board closes under the box (the window manager's close reaches a
// window a box blocks): the box goes with it, and the program ends.
TEST_F(DesktopBurst, ALateBoxGoesWithTheBoardThatClosesUnderIt) {
  Form& board = open(shell::WindowId::cube);
  std::optional<std::string> fault;
  QTimer player;
  player.callOnTimeout([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    player.stop();
    QWindowSystemInterface::handleCloseEvent<Queued>(windowOf(board).windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
    fault = boxFault();
    if (box->isVisible()) queueKey(box->windowHandle(), Qt::Key_Return);
  });
  player.start(20);
  typeTogether({Qt::Key_F1, Qt::Key_F1});
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(fault, std::nullopt);
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(host.ended());
  // The program's end asked Qt to leave an event loop while none ran, which
  // would end the next one at once.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// One player on the house: while the computer's answer to the player's line
// shows yellow, F5 and the window's close come in one burst, the close as
// the window manager sends it (alt+F4) or as the program passes on a
// window that another program destroyed. The close is not lost behind the
// New game: the window goes, and the program ends.
class CloseBehindNewGame : public DesktopBurst, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseBehindNewGame, InTheComputersLineEndsTheProgram) {
  const bool destroyed = GetParam();
  auto& board = static_cast<house::HouseBoard&>(open(shell::WindowId::house));
  desktop::FormWindow& window = windowOf(board);
  bool sent = false;
  QTimer player;
  player.callOnTimeout([&] {
    const auto& strokes = board.lineStrokes;
    const auto indices = strokes.indices();
    if (sent || !rt.pausing() ||
        std::none_of(indices.begin(), indices.end(), [&](int i) { return strokes[i].borderColour == 0x00FFFF; }))
      return;
    sent = true;
    queueKey(window.windowHandle(), Qt::Key_F5);
    if (!destroyed) {
      QWindowSystemInterface::handleCloseEvent<Queued>(window.windowHandle());
      return;
    }
    // Qt hands its posted calls out before the window system's queue, which
    // would put the close ahead of F5: F5 goes in first, then the close.
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(rt.interruptPending()) << "F5 waits for the move to unwind";
    window.close();
  });
  player.start(5);
  const std::vector<Control*> lines = moveTargets(board);
  ASSERT_FALSE(lines.empty());
  host.deliver([&] { clickTarget(rt, board, *lines.front()); });
  settle();
  EXPECT_TRUE(sent) << "the computer's line never showed yellow";
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(host.ended());
  // The program's end asked Qt to leave an event loop while none ran, which
  // would end the next one at once.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

INSTANTIATE_TEST_SUITE_P(ByTheWindowManagerAndFromOutside, CloseBehindNewGame, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Destroyed" : "Closed"; });

// The window system can hand a window keys before it has made the window
// active again (F5 right behind the Return that closed a box over it), and
// Qt's shortcuts see only the active window's: the menu's key still chooses
// its item. Here the about box is active and F5 goes to the house under it.
TEST_F(DesktopBurst, AMenuKeyGivenToAWindowThatIsNotActiveChoosesItsItem) {
  auto& board = static_cast<house::HouseBoard&>(open(shell::WindowId::house));
  const std::vector<Control*> lines = moveTargets(board);
  ASSERT_FALSE(lines.empty());
  host.deliver([&] { clickTarget(rt, board, *lines.front()); });
  settle();
  const auto owned = [&] { return std::count_if(board.lineowner.begin(), board.lineowner.end(), [](int o) { return o != 0; }); };
  ASSERT_EQ(owned(), 2) << "the person's line and the computer's answer";
  host.deliver([&] { rt.enter([&] { program.showAbout(); }); });
  settle();
  ASSERT_TRUE(program.aboutBox().loaded());
  QWindow* aboutWindow = windowOf(program.aboutBox()).windowHandle();
  ASSERT_EQ(QGuiApplication::focusWindow(), aboutWindow);
  queueKey(windowOf(board).windowHandle(), Qt::Key_F5);
  settle();
  EXPECT_LE(owned(), 1) << "New game: a clean board, or Red's opening line";
}

// With no window manager, another program can shrink a board past its
// smallest size, which the board's moves of its window then keep: it grows
// back to its smallest at once.
TEST_F(DesktopBurst, ABoardShrunkPastItsSmallestFromOutsideGrowsBackToIt) {
  desktop::FormWindow& window = windowOf(open(shell::WindowId::cube));
  const QSize smallest = window.minimumSize();
  ASSERT_GT(smallest.width(), 100);
  QWindowSystemInterface::handleGeometryChange<Queued>(window.windowHandle(),
                                                       QRect(window.geometry().topLeft(), QSize(100, 100)));
  settle();
  EXPECT_EQ(window.size(), smallest);
}

TEST_F(DesktopBurst, AKeyQueuedForTheLargeSquaresResultsListAfterASwitchReachesNothing) {
  auto& board = static_cast<large_square::LargeSquareBoard&>(open(shell::WindowId::largeSquare));
  auto* list = qobject_cast<QListWidget*>(windowOf(board).widgetFor(*board.resultsList));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  switchWithAKeyQueuedFor(list, board);
}

TEST_F(DesktopBurst, AKeyQueuedForTheTesseractsNewGameButtonAfterASwitchReachesNothing) {
  auto& board = static_cast<tesseract::TesseractBoard&>(open(shell::WindowId::tesseract));
  auto* button = qobject_cast<QPushButton*>(windowOf(board).widgetFor(*board.newGameButton));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  switchWithAKeyQueuedFor(button, board);
}

// Thirty figures typed into the tesseract's keypad, the cursor ten back,
// and a paste of four figures like those beside it, all queued as the
// window system queues them: the watch judges the paste, and the box keeps
// what it held and the two figures that fit, the cursor after them.
TEST_F(DesktopBurst, ThePasteWatchJudgesAPasteIntoANearlyFullBox) {
  auto& board = static_cast<tesseract::TesseractBoard&>(open(shell::WindowId::tesseract));
  const PasteWatch watch(host, rt);
  auto* entry = qobject_cast<QLineEdit*>(windowOf(board).widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  // Keys that come in the computer's opening reach the box once it ends.
  const auto waitFor = [](const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 120000) settle(20);
    return done();
  };
  typeTogether({Qt::Key_F12});
  ASSERT_TRUE(waitFor([&] { return entry->isVisible() && entry->hasFocus(); }));
  for (int i = 0; i < 30; ++i) queueKey(entry->window()->windowHandle(), Qt::Key_1);
  for (int i = 0; i < 10; ++i) queueKey(entry->window()->windowHandle(), Qt::Key_Left);
  ASSERT_TRUE(waitFor([&] { return entry->text().size() == 30 && entry->cursorPosition() == 20; }));
  QApplication::clipboard()->setText("1111");
  QWindow* window = entry->window()->windowHandle();
  QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(waitFor([&] { return watch.judged() > 0; }));
  EXPECT_EQ(watch.fault(), std::nullopt);
  EXPECT_EQ(entry->text(), QString(32, QLatin1Char('1')));
  EXPECT_EQ(entry->cursorPosition(), 22);
}

// ---- the monkey ---------------------------------------------------------------------

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::max(0, std::atoi(text)) : fallback;
}

constexpr int monkeyKeys[] = {
    Qt::Key_0,    Qt::Key_1,     Qt::Key_2,      Qt::Key_3,     Qt::Key_4,      Qt::Key_5,         Qt::Key_6,
    Qt::Key_7,    Qt::Key_8,     Qt::Key_9,      Qt::Key_A,     Qt::Key_E,      Qt::Key_N,         Qt::Key_X,
    Qt::Key_Z,    Qt::Key_Tab,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Space,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_F1,     Qt::Key_F2,        Qt::Key_F5,
    Qt::Key_F9,   Qt::Key_F11,   Qt::Key_F12};

// One seed's run: random input until `steps` events have been sent. An event
// that ends the program (Exit, the last window closed, "You lose.") starts a
// new one, so that every step is spent.
class DesktopMonkey {
 public:
  DesktopMonkey(unsigned seed, int steps) : seed_(seed), steps_(steps), random_(seed) {}

  void run() {
    while (step_ < steps_ && !failed_) runProgram();
  }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  std::string where() const { return "seed " + std::to_string(seed_) + " step " + std::to_string(step_); }

 private:
  void runProgram() {
    desktop::QtHost host;
    std::vector<std::string> opened;
    recordDocuments(host, opened);
    Runtime rt{host, app::programTitle};
    rt.interruptionNews = [this](const std::string& news) {
      remember(interruptions_, "step " + std::to_string(step_) + ": " + news);
    };
    app::Program program{rt};
    board_checks::ShownRecords records;
    const PasteWatch pastes(host, rt);
    host.deliver([&] { program.start(); });
    // A run in four watches the title and waits for the cube board; the
    // others start on a board of the table at once, as the seed says.
    if (pick(4) != 0) {
      const auto boards = app::boards();
      const shell::BoardRow& row = boards[(seed_ + static_cast<unsigned>(programs_)) % boards.size()];
      const std::optional<int> wall = row.walls() ? std::optional<int>(pick(row.walls()) + 1) : std::nullopt;
      host.deliver([&] { rt.enter([&] { program.switchgame(program.titleWindow(), row.id, wall); }); });
    }
    ++programs_;
    QTimer poke;
    poke.setSingleShot(true);
    QObject::connect(&poke, &QTimer::timeout, [&] {
      if (host.ended()) return;
      // Armed first: the event sent below may open a box, whose own event
      // loop runs the next pokes. A wait leaves the boards' pauses and timers
      // to run with no input coming: meanwhile the program's clock runs
      // faster, so that the wait passes as much of it as ever in less real
      // time, and the next input comes at the clock's own pace again.
      const int wait = nextWait();
      const int pace = wait > 0 ? waitPace : 1;
      host.setPace(pace);
      poke.start(wait / pace);
      // At any moment, pauses inside a move included, the counts and marks
      // shown are the game's.
      //
      // On a loaded machine seconds go by between two looks, inside a move's
      // pauses and outside them, with any number of inputs and moves between.
      // The record keeps no clock: it reads the drawing alone and sets each
      // look against the last, so whatever came between shows as one change.
      // Lines or claims in one player's colour are that player's, yellow is
      // the computer's move still showing, and a New game shows by a drawn
      // line shown free, a line game's line in the other player's colour,
      // claims of both players over every line drawn before, or the
      // computer's yellow claim while the person was to move (which the
      // record cannot follow until the next clean board). Where the change
      // does not tell the order (moves of both players, a yellow move whose
      // colour is yet to come), the record names no player to move until the
      // next move, and judges a line game's counts again only from its next
      // clean board: it never guesses.
      std::vector<std::string> faults = board_checks::screenFaults(program);
      if (faults.empty()) faults = records.faults(program);
      if (faults.empty()) faults = board_checks::personNamedWhileIgnored(rt, program);
      if (const auto fault = boxFault(); faults.empty() && fault) faults.push_back(*fault);
      if (faults.empty() && pastes.fault()) faults.push_back(*pastes.fault());
      if (!faults.empty()) {
        fail(faults.front());
        QCoreApplication::exit(1);
        return;
      }
      // After every event but Tab, which moves the keyboard elsewhere until
      // the entry has it again, an open keypad's entry holds the keyboard.
      // A Tab still queued behind this check has yet to move the keyboard,
      // as has one that a move holding events keeps until it ends.
      if (const auto fault = keyboardFault(host, rt); fault && fault->empty()) {
        if (QWindowSystemInterface::windowSystemEventsQueued() == 0 && !rt.inHandler()) tabbedAway_ = false;
      } else if (fault && !tabbedAway_) {
        fail(*fault);
        QCoreApplication::exit(1);
        return;
      }
      // Between moves, what every board shows is what its game holds.
      if (!rt.inHandler()) {
        if (const auto fault = entryFault(host, rt)) {
          fail(*fault);
          QCoreApplication::exit(1);
          return;
        }
        board_checks::checkProgram(rt, program, records);
        if (::testing::Test::HasFatalFailure()) {
          fail("a board's check failed");
          QCoreApplication::exit(1);
          return;
        }
        if (step_ >= steps_) {
          QCoreApplication::exit(0);
          return;
        }
      }
      if (step_ < steps_) {
        pokeOnce(program);
        ++step_;
      } else if (QWidget* modal = QApplication::activeModalWidget()) {
        // Out of steps inside a move: a box the move waits on is closed.
        queueKey(modal->windowHandle(), Qt::Key_Return);
      }
    });
    poke.start(0);
    QApplication::exec();
    poke.stop();
    host.closeAll();
    settle(0);
  }

  // One event, or a burst of keys, queued as the window system queues them.
  void pokeOnce(app::Program& program) {
    const auto shown = shownTopLevels();
    if (shown.empty()) return;
    QWidget* target = shown[pick(static_cast<int>(shown.size()))];
    QWindow* window = target->windowHandle();
    const QPointF at(pick(target->width() + 1), pick(target->height() + 1));
    const std::string place = " at " + std::to_string(static_cast<int>(at.x())) + "," +
                              std::to_string(static_cast<int>(at.y())) + " on " + nameOf(window);
    switch (pick(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: {
        const int burst = 1 + pick(4);
        std::string keys;
        for (int i = 0; i < burst; ++i) {
          const int key = randomKey();
          keys += QKeySequence(key).toString().toStdString() + " ";
          queueKey(keyboardWindow(), key);
        }
        sent("keys " + keys + "to " + nameOf(keyboardWindow()));
        break;
      }
      case 5:
      case 6:
      case 7:
      case 8:
      case 9: {
        const bool twice = pick(5) == 0;
        queueClick(window, at, twice);
        sent((twice ? "double click" : "click") + place);
        break;
      }
      case 10:
        queueMove(window, at);
        sent("mouse move" + place);
        break;
      case 11:
      case 12:
        chooseMenu(program, pick(2) == 0);
        break;
      case 13:
        if (pick(4) == 0) {
          QWindowSystemInterface::handleCloseEvent<Queued>(window);
          sent("close of " + nameOf(window));
        }
        break;
      case 14: {
        const int width = 200 + pick(1800), height = 150 + pick(1200);
        target->resize(width, height);
        sent("resize of " + nameOf(window) + " to " + std::to_string(width) + "x" + std::to_string(height));
        break;
      }
      case 15: {
        // A click and keys queued together, as a flood sends them.
        queueClick(window, at, false);
        const int key = randomKey();
        queueKey(keyboardWindow(), key);
        sent("click" + place + " and key " + QKeySequence(key).toString().toStdString() + " to " +
             nameOf(keyboardWindow()));
        break;
      }
      case 16:
        if (pick(3) == 0) queuePaste();
        break;
      default:
        break;  // time for the board's pauses and timers
    }
  }

  // A paste into whatever has the keyboard: digits and blanks, often about
  // as long as the keypad's bound, with characters beyond the basic plane
  // that may fall across it, the characters nobody sees that chats and
  // messages put between figures (a paste that opens with a zero-width
  // space opens with a run of them), and the spaces they put between digit
  // groups. One draw for each character, as ever, so that a seed sends the
  // clicks and keys it always sent.
  void queuePaste() {
    static constexpr char32_t unseenOrSpaces[] = {
        0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x00AD, 0xFEFF, 0x2060, 0x202E, 0xE0001, 0x0001, 0x001B,
        0x007F, 0x0085, u'\t', u'\n', 0xFE0F, 0x034F, 0x180B, 0xE0100, 0x17B4, 0x3164, 0x115F,
        // shown as spaces
        0x00A0, 0x202F, 0x2009, 0x3000, 0x2028, 0x2029, 0x1680};
    QString text;
    const int length = pick(2) == 0 ? pick(40) : 28 + pick(6);
    for (int i = 0; i < length; ++i) {
      const int what = pick(8);
      if (what == 0) {
        text += QString(" ");
      } else if (what == 1) {
        text += QString::fromUtf8("\xF0\x9F\x98\x80");
      } else if (what == 2) {
        const char32_t c = unseenOrSpaces[pick(static_cast<int>(std::size(unseenOrSpaces)))];
        text += i == 0 && c == 0x200B ? QString(31, QChar(0x200B)) : QString::fromUcs4(&c, 1);
      } else {
        text += QString::number(pick(10));
      }
    }
    QApplication::clipboard()->setText(text);
    sent("paste of " + std::to_string(text.size()) + " units");
    // Mostly into an open keypad's box, clicked first, as a player pastes.
    QWindow* window = keyboardWindow();
    for (QWidget* top : shownTopLevels()) {
      auto* shown = qobject_cast<desktop::FormWindow*>(top);
      if (!shown || pick(4) == 0) continue;
      for (const auto& c : shown->form().controls())
        if (QWidget* entry = c->name() == "keypadEntry" ? shown->widgetFor(*c) : nullptr; entry && entry->isVisible()) {
          window = shown->windowHandle();
          queueClick(window, entry->mapTo(shown, QPoint(entry->width() / 2, entry->height() / 2)), false);
        }
    }
    if (!window) return;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
  }

  // A menu item of a shown window, chosen as a click on it chooses it; now
  // and then one of Other Games. Exit is seldom chosen. While a message box
  // is up the menus take no clicks.
  void chooseMenu(app::Program& program, bool otherGames) {
    if (QApplication::activeModalWidget()) return;
    std::vector<std::pair<QAction*, std::string>> actions;
    for (Form* form : program.runtime().loadedForms()) {
      desktop::FormWindow* window = nullptr;
      for (QWidget* w : shownTopLevels())
        if (auto* fw = qobject_cast<desktop::FormWindow*>(w); fw && &fw->form() == form) window = fw;
      if (!window) continue;
      for (const auto& item : form->menuItems()) {
        if (!item->children().empty() || item->isSeparator() || !item->reachable()) continue;
        if (otherGames && item->name().rfind("otherGames", 0) != 0) continue;
        if (item->name() == "exitItem" && pick(20) != 0) continue;
        if (QAction* action = window->actionFor(*item)) actions.emplace_back(action, form->name());
      }
    }
    if (actions.empty()) return;
    const auto& [action, window] = actions[pick(static_cast<int>(actions.size()))];
    sent("menu item \"" + action->text().toStdString() + "\" of " + window);
    action->trigger();
  }

  int randomKey() {
    const int key = monkeyKeys[pick(static_cast<int>(std::size(monkeyKeys)))];
    tabbedAway_ |= key == Qt::Key_Tab;
    return key;
  }

  // How many times as fast as the real clock the program's runs during a
  // wait.
  static constexpr int waitPace = 10;

  int nextWait() {
    switch (pick(40)) {
      case 0:
        return 300 + pick(1200);
      case 1:
      case 2:
        return 50 + pick(200);
      default:
        return 0;
    }
  }

  // What the last inputs were and what became of the interruptions among
  // them, so that an alarm that does not come again can still be read.
  static constexpr std::size_t trail = 12;
  static void remember(std::deque<std::string>& list, std::string what) {
    list.push_back(std::move(what));
    if (list.size() > trail) list.pop_front();
  }
  void sent(std::string what) { remember(sent_, "step " + std::to_string(step_) + ": " + std::move(what)); }
  static std::string nameOf(QWindow* window) {
    if (!window) return "no window";
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == window) {
        if (auto* form = qobject_cast<desktop::FormWindow*>(top)) return form->form().name();
        return "\"" + top->windowTitle().toStdString() + "\"";
      }
    return "a window of no widget";
  }

  void fail(const std::string& what) {
    failed_ = true;
    std::ostringstream out;
    out << what << ": seed " << seed_ << " step " << step_ << "\n  the last inputs sent:";
    for (const std::string& input : sent_) out << "\n    " << input;
    out << "\n  the last interruptions:";
    if (interruptions_.empty()) out << " none";
    for (const std::string& news : interruptions_) out << "\n    " << news;
    failure_ = out.str();
  }

  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  unsigned seed_;
  int steps_;
  int step_ = 0;
  int programs_ = 0;
  bool failed_ = false;
  // A Tab sent since the keypad's entry last held the keyboard.
  bool tabbedAway_ = false;
  std::string failure_;
  std::mt19937 random_;
  std::deque<std::string> sent_, interruptions_;
};

void runDesktopMonkey(unsigned seed, int steps) {
  DesktopMonkey monkey(seed, steps);
  // An exception the program lets out of an event handler ends the run; the
  // seed and step say where to look again.
  try {
    monkey.run();
  } catch (const std::exception& e) {
    FAIL() << "the program let out \"" << e.what() << "\": " << monkey.where();
  }
  ASSERT_FALSE(monkey.failed()) << monkey.failure();
}

class DesktopMonkeyRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(DesktopMonkeyRun, RandomRealInputNeverBreaksAWindow) {
  runDesktopMonkey(GetParam(), fromEnvironment("THWONK_DESKTOP_MONKEY_STEPS", 400));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DesktopMonkeyRun, ::testing::Range(1u, 5u));

// The long run by hand: THWONK_DESKTOP_MONKEY_SEEDS runs of
// THWONK_DESKTOP_MONKEY_STEPS events, from THWONK_DESKTOP_MONKEY_FIRST_SEED on.
TEST(DesktopMonkeySoak, RunsAsLongAsTheEnvironmentAsks) {
  const int seeds = fromEnvironment("THWONK_DESKTOP_MONKEY_SEEDS", 0);
  if (seeds == 0) GTEST_SKIP() << "set THWONK_DESKTOP_MONKEY_SEEDS (and THWONK_DESKTOP_MONKEY_STEPS) for a long run";
  const int steps = fromEnvironment("THWONK_DESKTOP_MONKEY_STEPS", 5000);
  const auto first = 1000u + static_cast<unsigned>(fromEnvironment("THWONK_DESKTOP_MONKEY_FIRST_SEED", 0));
  for (int i = 0; i < seeds && !HasFatalFailure(); ++i) runDesktopMonkey(first + static_cast<unsigned>(i), steps);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const desktop::OffscreenScreens screens({{1920, 1080, 1}});
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
