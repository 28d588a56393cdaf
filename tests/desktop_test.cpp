// The desktop host on Qt's offscreen platform: real windows, real paints,
// real mouse events.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/aboutbox.h"
#include "app/board_table.h"
#include "app/boards.h"
#include "app/program.h"
#include "app/title.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/tetrahedron/tetrahedron_tables.h"
#include "boards/triangle/triangle_board.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/triangle4d/triangle4d_tables.h"
#include "boards/wall/wall_board.h"
#include "boards/wheel/wheel_board.h"
#include "desktop/form_window.h"
#include "desktop/numbers_on_figures.h"
#include "desktop/offscreen_screens.h"
#include "desktop/painter.h"
#include "desktop/qt_host.h"
#include "desktop/recent_cache.h"
#include "desktop/tile_cache.h"
#include "forms/headless_host.h"
#include "overflowing_pastes.h"
#include "shell/palette.h"

namespace {

// The pixels of a list's picture (taken at `scale`) that show its rows.
QRect viewportPixels(const QListWidget& list, double scale) {
  const QRect viewport = list.viewport()->geometry();
  return {QPoint(static_cast<int>(viewport.left() * scale), static_cast<int>(viewport.top() * scale)),
          QPoint(static_cast<int>((viewport.right() + 1) * scale) - 1,
                 static_cast<int>((viewport.bottom() + 1) * scale) - 1)};
}

using namespace forms;

// The device pixels a label covers in a picture of its window drawn at
// `scale`.
QRect devicePixelsOf(const Runtime& rt, const Label& label, double scale) {
  int x, y, w, h;
  rt.bounds(label, x, y, w, h);
  const double k = scale / 15;
  return {QPoint(static_cast<int>(std::floor(x * k)), static_cast<int>(std::floor(y * k))),
          QPoint(static_cast<int>(std::ceil((x + w) * k)) - 1, static_cast<int>(std::ceil((y + h) * k)) - 1)};
}

// A program that ended asked Qt to leave its event loop while none ran; Qt
// then ends every event loop started later at once, the next test's message
// boxes included. One round of the application's loop clears that, as the
// next program's start would.
void forgetAnEndedProgram() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

constexpr desktop::ScreenSize largeScreen{2560, 1600, 1}, smallScreen{800, 500, 1};

// A board with a move keypad, and how a player opens it there.
struct KeypadBoard {
  const char* name;
  shell::WindowId id;
  std::function<shell::Keypad&(Form&, desktop::FormWindow&)> open;
  // Texts the player reads beside the keypad, which it must leave in view.
  std::function<std::vector<const Control*>(Form&)> readBeside;
};

template <class Board>
struct DesktopHooks;
template <class Board>
struct DesktopExtraHooks;

// The desktop host, telling a test as each pause of a move starts.
class PausesSeenHost : public desktop::QtHost {
 public:
  std::function<void(int ms, PauseMode mode)> onPause;
  void pause(int ms, PauseMode mode) override {
    if (onPause) onPause(ms, mode);
    QtHost::pause(ms, mode);
  }
};

class BoxCloser;

// A grab allocates a picture as large as the window, and fresh memory costs
// the sanitizers' allocator, and the page faults behind it, many times what
// painting the window does: pictures are painted into buffers kept for the
// whole test, each free again once the last copy of the picture in it is
// gone.
class PictureBuffers {
 public:
  // A blank picture of `size`, 32 bits to a pixel, as a grab's unless
  // `format` says otherwise.
  QImage take(QSize size, QImage::Format format = QImage::Format_RGB32) {
    const qsizetype line = qsizetype{4} * size.width();
    const std::size_t bytes = static_cast<std::size_t>(line) * static_cast<std::size_t>(size.height());
    auto free = std::ranges::find_if(buffers_, [&](const auto& b) { return !b->taken && b->bytes.size() >= bytes; });
    if (free == buffers_.end()) free = std::ranges::find_if(buffers_, [](const auto& b) { return !b->taken; });
    if (free == buffers_.end()) free = buffers_.insert(free, std::make_shared<Buffer>());
    Buffer& buffer = **free;
    if (buffer.bytes.size() < bytes) buffer.bytes.resize(bytes);
    std::fill_n(buffer.bytes.begin(), bytes, uchar{0});
    buffer.taken = true;
    auto release = [](void* lease) {
      auto* held = static_cast<std::shared_ptr<Buffer>*>(lease);
      (*held)->taken = false;
      delete held;
    };
    return QImage(buffer.bytes.data(), size.width(), size.height(), line, format, release,
                  new std::shared_ptr<Buffer>(*free));
  }

 private:
  struct Buffer {
    std::vector<uchar> bytes;
    bool taken = false;
  };
  std::vector<std::shared_ptr<Buffer>> buffers_;
};

class DesktopTest : public ::testing::Test {
 protected:
  template <class Board>
  friend struct DesktopHooks;
  template <class Board>
  friend struct DesktopExtraHooks;

  // Every board with a keypad, opened as a player opens it.
  std::vector<KeypadBoard> keypadBoards();
  // A board opened afresh and shrunk by the player as far as its window goes.
  desktop::FormWindow& shrunkToHalf(shell::WindowId id);
  // A board in view, its keypad opened as a player opens it there.
  struct OpenedKeypad {
    Form& board;
    desktop::FormWindow& window;
    shell::Keypad& keypad;
    QLineEdit* entry;
  };
  OpenedKeypad openedKeypad(const KeypadBoard& c) {
    Form& board = program.window(c.id);
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    shell::Keypad& keypad = c.open(board, window);
    window.refresh();
    return {board, window, keypad, qobject_cast<QLineEdit*>(window.widgetFor(*keypad.entry))};
  }

  PausesSeenHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};

  // Help viewers that start and then report that they could not open the page.
  void viewersFailLater() {
    host.setDocumentOpener([this](const std::string&, std::function<void()> failedLater) {
      QTimer::singleShot(0, &host, [this, failedLater] { host.deliver(failedLater); });
      return true;
    });
  }

  void TearDown() override {
    host.closeAll();
    forgetAnEndedProgram();
  }

  QLineEdit* typingOnTheWall(wall::WallBoard& board, bool twoPlayers);

  // Real-time waits end as soon as what they wait for is seen; the deadline is
  // only there so a fault fails the test instead of hanging it, and is generous
  // because CI may run the suite on two slow, busy cores.
  template <class Done>
  bool runUntil(Done done, int deadlineMs = 300000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > deadlineMs) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
  }
  desktop::FormWindow& windowOf(const Form& f) {
    desktop::FormWindow* w = host.windowOf(f);
    if (!w) throw std::runtime_error("window not shown");
    return *w;
  }
  // What the window shows, as grabbing it takes it.
  QImage picture(const Form& f) {
    auto& w = windowOf(f);
    w.refresh();
    QWidget& surface = *w.surface();
    const qreal ratio = surface.devicePixelRatio();
    QImage shown = pictureBuffers_.take(surface.size() * ratio);
    shown.setDevicePixelRatio(ratio);
    surface.render(&shown, {}, QRegion(surface.rect()),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return shown;
  }
  PictureBuffers pictureBuffers_;
  // The cube board past its opening animation, a new game of `mode` for two
  // players chosen through its menus.
  desktop::FormWindow& openCubeGame(cube::CubeBoard& board, int mode) {
    host.deliver([&] { rt.show(board); });
    host.deliver([&] { board.endOpeningAnimation(); });
    auto& window = windowOf(board);
    window.actionFor(board.playerItems[1])->trigger();
    window.actionFor(board.gameItems[mode])->trigger();
    window.actionFor(*board.newGameItem)->trigger();
    return window;
  }
  void showAbout() {
    program.main().apptitle = app::TitleWindow::titleText;
    host.deliver([&] { program.showAbout(); });
  }
  // The tetrahedron past its opening, in its first Ostrel, where its keypad
  // shows.
  shell::Keypad& keypadAtTheFirstOstrel(Form& form, desktop::FormWindow& window) {
    auto& board = static_cast<tetrahedron::TetrahedronBoard&>(form);
    host.deliver([&] {
      while (board.openingtick < tetrahedron::TetrahedronBoard::openingTicks) board.showNextOpeningStep();
    });
    window.actionFor(board.gameItems[tetrahedron::TetrahedronBoard::OstrelEasy])->trigger();
    return board.keypad;
  }
  // `play` on every game of every board with a keypad (its line game and its
  // claim game), each opened afresh as the board's hooks open it.
  void forEveryKeypadGame(const std::function<void(Form&, desktop::FormWindow&)>& play);
  // `play` on every keypad game in a new game against the computer, the
  // keypad open (its entry), the moves' pauses passing sooner, boxes closed
  // as they come up.
  void forEveryKeypadGameAgainstTheComputer(
      const std::function<void(Form&, desktop::FormWindow&, QLineEdit* entry, const BoxCloser&)>& play);
  // The keypad of a board, opened from its Options menu unless it is open.
  template <class Board>
  desktop::FormWindow& openKeypadOf(Board& board) {
    auto& window = windowOf(board);
    if (!board.showKeypadItem->checked) window.actionFor(*board.showKeypadItem)->trigger();
    return window;
  }
  // The large square shown and active, in Ostrel, its keypad open with the
  // keyboard in its entry, which is returned.
  QLineEdit* largeSquareOstrelKeypad(large_square::LargeSquareBoard& board) {
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    window.actionFor(board.gameItems[large_square::LargeSquareBoard::Ostrel])->trigger();
    openKeypadOf(board);
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
    EXPECT_NE(entry, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    return entry;
  }
};

// One board's texts the player reads to play, seen in a two-player game.
struct TextsCase {
  // Two players, a new game begun.
  std::function<void(Form&, desktop::FormWindow&)> open;
  std::function<std::vector<Label*>(Form&)> texts;
  int targets;
  // One move on a target; false when it is taken or out of play.
  std::function<bool(Form&, int)> move;
  // The game played to its end from the second move on, when the moves
  // one by one would take too long.
  std::function<void(Form&)> finish = nullptr;
  // The longest caption each of its labels takes in play, where that is
  // longer than the game above shows: the counts on its largest board, the
  // Super Hint, three-digit last moves, the prompt before any game.
  std::function<std::vector<std::pair<Label*, std::string>>(Form&)> longest = nullptr;
};
// The numbers a board may show: beside its lines, and over its circles, where
// they stand on their circles whatever lies under them; and, for a number
// beside a line, the strokes that draw the line it names.
struct LineStrokes {
  std::vector<const Line*> inPlace, beside;
};
struct BoardNumbers {
  std::vector<Label*> besideLines, overCircles;
  std::function<LineStrokes(const Label&)> ownStrokes = nullptr;
  int widestStroke = 1;  // how wide, in pixels, a line of the board is drawn played
};
// A board that shows its lines in one layout only.
void noTurn(Form&, desktop::FormWindow&) {}
// One game of a board whose numbers are checked, in every layout it turns to.
struct LineNumbersCase {
  const char* name;
  std::function<void(Form&, desktop::FormWindow&)> open;
  std::function<BoardNumbers(Form&)> numbers;
  int layouts = 1;
  std::function<void(Form&, desktop::FormWindow&)> turn = noTurn;
};
// A game of a board played by its keypad: two players, a new game begun and
// the keypad open.
struct KeypadGame {
  const char* name;
  std::function<void(Form&, desktop::FormWindow&)> open;
};
// Checks the numbers over a board's circles as it shows them now, the
// picture saved (with THWONK_SHOTS) under the name given.
using GridNumbersCheck = std::function<void(const Form&, const std::vector<Label*>&, const QString&)>;

// What each board brings to this suite beside its row in the table of boards,
// as specialisations of DesktopHooks<Board>'s members written beside the
// tests that use them: resultsTab, what the board writes between two columns
// of its results list; texts(), a two-player game of it, for the texts the
// player reads; and where its class holds a keypad, gridNumbers() and
// lineNumbers(), what the numbers over its circles and beside its lines look
// like, openKeypad() where a player opens it otherwise than by its menu
// item, and keypadGames(), its line game and its claim game as the keypad
// plays them. A row whose board lacks one does not build: the compiler names the
// member "used but never defined" with the board. DesktopExtraHooks<Board> holds what
// only some boards need: pastOpening(), where the board opens with an
// animation, and readBesideKeypad(), texts the open keypad must leave in view.
template <class Board>
struct DesktopHooks {
  static const char* const resultsTab;
  static TextsCase texts(DesktopTest& t);
  // Opened by its menu item unless the board says otherwise.
  static shell::Keypad& openKeypad(DesktopTest& t, Form& f, desktop::FormWindow& w);
  static void gridNumbers(DesktopTest& t, const GridNumbersCheck& check);
  static std::vector<LineNumbersCase> lineNumbers(DesktopTest& t);
  static std::vector<KeypadGame> keypadGames(DesktopTest& t);
};
// The hooks a board brings only where it needs them.
template <class Board>
struct DesktopExtraHooks {};
template <>
struct DesktopExtraHooks<cube::CubeBoard> {
  static void pastOpening(DesktopTest& t, Form& f);
};
template <>
struct DesktopExtraHooks<tetrahedron::TetrahedronBoard> {
  static void pastOpening(DesktopTest& t, Form& f);
};
template <>
struct DesktopExtraHooks<tesseract::TesseractBoard> {
  static std::vector<const Control*> readBesideKeypad(Form& f);
};

template <class Board>
concept HasKeypad = requires(Board& board) {
  board.keypad;
};

// A board of the table as this suite sees it, from its row and its hooks.
struct BoardInSuite {
  shell::WindowId id;
  const char* name;
  const char* resultsTab;
  std::function<TextsCase(DesktopTest&)> texts;
  std::function<void(DesktopTest&, Form&)> pastOpening = nullptr;  // none for a board without an opening animation
  // None for a board without a keypad.
  std::function<shell::Keypad&(DesktopTest&, Form&, desktop::FormWindow&)> openKeypad = nullptr;
  std::function<void(DesktopTest&, const GridNumbersCheck&)> gridNumbers = nullptr;
  std::function<std::vector<LineNumbersCase>(DesktopTest&)> lineNumbers = nullptr;
  std::function<std::vector<const Control*>(Form&)> readBesideKeypad = nullptr;
  std::function<std::vector<KeypadGame>(DesktopTest&)> keypadGames = nullptr;
};

// Every row of the table of boards, in its order, with its hooks.
std::vector<BoardInSuite> everyBoard() {
  std::vector<BoardInSuite> boards;
  app::forEachBoardClass([&]<class Board>(shell::WindowId id) {
    using Hooks = DesktopHooks<Board>;
    using Extras = DesktopExtraHooks<Board>;
    BoardInSuite board{id, shell::findBoard(app::boards(), id)->name, Hooks::resultsTab, Hooks::texts};
    if constexpr (requires(DesktopTest & t, Form & f) { Extras::pastOpening(t, f); })
      board.pastOpening = Extras::pastOpening;
    if constexpr (HasKeypad<Board>) {
      board.openKeypad = Hooks::openKeypad;
      board.gridNumbers = Hooks::gridNumbers;
      board.lineNumbers = Hooks::lineNumbers;
      board.keypadGames = Hooks::keypadGames;
      board.readBesideKeypad = [](Form&) { return std::vector<const Control*>{}; };
      if constexpr (requires(Form & f) { Extras::readBesideKeypad(f); })
        board.readBesideKeypad = Extras::readBesideKeypad;
    }
    boards.push_back(std::move(board));
  });
  return boards;
}

TEST_F(DesktopTest, TheTitleShowsItsPictureAndStreamsStars) {
  host.deliver([&] { program.start(); });
  app::TitleWindow& splash = program.titleWindow();
  const QImage first = picture(splash);
  EXPECT_EQ(first.width(), 991);
  EXPECT_EQ(first.height(), 561);
  // The star field is running and its stars show.
  ASSERT_TRUE(runUntil([&] { return splash.stary[1] != 0 && picture(splash) != first; }));
}

TEST_F(DesktopTest, AOneMillisecondTimerTicksAtFramePaceNotInABusyLoop) {
  host.deliver([&] { program.start(); });
  std::vector<std::int64_t> ticks;
  auto& timer = *program.titleWindow().starTimer;
  auto step = timer.onTimer;
  timer.onTimer = [&](int i) {
    ticks.push_back(host.now());
    step(i);
  };
  ASSERT_TRUE(runUntil([&] { return ticks.size() >= 10; }));
  // A frame is 16 ms; a busy loop would tick again within the same
  // millisecond. A loaded machine draws a tick late, and the next then comes
  // early, back on the frames' beat: the ticks keep the pace on the whole,
  // but for the first, which may itself be late by up to a frame.
  const auto frames = static_cast<std::int64_t>(ticks.size()) - 2;
  EXPECT_GE(ticks.back() - ticks.front(), 15 * frames) << ::testing::PrintToString(ticks);
}

TEST_F(DesktopTest, TheAboutBoxPaintsItsTitleOverBlackAndStarsAvoidIt) {
  showAbout();
  app::AboutBox& box = program.aboutBox();
  const QImage image = picture(box);
  EXPECT_EQ(image.width(), 7065 / 15);
  EXPECT_EQ(QColor(image.pixel(460, 5)), QColor(Qt::black));
  // Some pixel of the title's letters is neither black nor transparent.
  bool lettersFound = false;
  for (int x = 95; x < 300 && !lettersFound; ++x)
    for (int y = 25; y < 50 && !lettersFound; ++y)
      if (auto c = host.paintedPixel(box, nullptr, x * 15, y * 15)) lettersFound = *c != colours::black;
  EXPECT_TRUE(lettersFound);
  EXPECT_EQ(host.paintedPixel(box, nullptr, 6900, 100), std::nullopt);  // bare background
  EXPECT_EQ(rt.point(box, 6900, 100), colours::black);
}

TEST_F(DesktopTest, HoveringTheLinkWithTheRealMouseLightsIt) {
  showAbout();
  app::AboutBox& box = program.aboutBox();
  auto& window = windowOf(box);
  const Label& link = box.texts[7];
  QTest::mouseMove(window.surface(), QPoint((link.left + 300) / 15, (link.top + 100) / 15));
  EXPECT_EQ(link.foreColour, app::AboutBox::linkHoverColour);
  const Label& version = box.texts[3];
  QTest::mouseMove(window.surface(), QPoint((version.left + 500) / 15, (version.top + 100) / 15));
  EXPECT_EQ(link.foreColour, app::AboutBox::linkColour);
}

TEST_F(DesktopTest, ClickingOkWithTheMouseClosesTheAboutBox) {
  showAbout();
  app::AboutBox& box = program.aboutBox();
  auto* ok = qobject_cast<QPushButton*>(windowOf(box).widgetFor(*box.okButton));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isVisible());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(box.loaded());
  EXPECT_EQ(host.windowOf(box), nullptr);
}

// Writes an executable `xdg-open` into `bin` that runs `script`, and puts
// `bin` first on PATH until the object goes.
class LauncherOnPath {
 public:
  LauncherOnPath(const QTemporaryDir& bin, const QByteArray& script) : path_(qgetenv("PATH")) {
    QFile launcher(bin.filePath("xdg-open"));
    EXPECT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\n" + script);
    launcher.close();
    launcher.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin.path().toUtf8() + ":" + path_);
  }
  ~LauncherOnPath() { qputenv("PATH", path_); }

 private:
  QByteArray path_;
};

// The desktop's launcher starts, and only its exit status tells that no
// viewer opened the page: the box that names the page comes then, while the
// game went on meanwhile.
TEST_F(DesktopTest, AViewerThatFailsAfterItsLauncherStartedNamesThePage) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const LauncherOnPath launcher(bin, "sleep 0.2\nexit 3\n");
  QString seen;
  QTimer watcher;
  watcher.callOnTimeout([&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = box->text();
      box->done(0);
    }
  });
  watcher.start(10);
  auto& board = program.window(shell::WindowId::square);
  host.deliver([&] { rt.show(board); });
  windowOf(board).actionFor(*static_cast<square::SquareBoard&>(board).helpItem)->trigger();
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_TRUE(runUntil([&] { return !seen.isEmpty(); }));
  EXPECT_TRUE(seen.startsWith("The help page could not be opened. You can open it by hand: ")) << seen.toStdString();
  EXPECT_TRUE(seen.endsWith("thwonk plexor help.htm")) << seen.toStdString();
}

// F1, then the board window closed: the program ends, the viewer the
// launcher became does not.
TEST_F(DesktopTest, TheHelpViewerOutlivesTheGame) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString pidFile = bin.filePath("viewer.pid");
  const LauncherOnPath launcher(bin, "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 45\n");
  {
    desktop::QtHost gameHost;
    Runtime gameRuntime{gameHost, app::programTitle};
    app::Program game{gameRuntime};
    auto& board = static_cast<square::SquareBoard&>(game.window(shell::WindowId::square));
    gameHost.deliver([&] { gameRuntime.show(board); });
    gameHost.windowOf(board)->actionFor(*board.helpItem)->trigger();
    ASSERT_TRUE(runUntil([&] { return QFileInfo(pidFile).size() > 0; }));
    gameHost.windowOf(board)->close();
    EXPECT_TRUE(gameHost.ended());
  }
  forgetAnEndedProgram();
  QFile written(pidFile);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const pid_t viewer = written.readAll().trimmed().toInt();
  ASSERT_GT(viewer, 0);
  EXPECT_EQ(::kill(viewer, 0), 0) << "the viewer ended with the game";
  ::kill(viewer, SIGKILL);
  ::waitpid(viewer, nullptr, 0);
}

// F1 pressed twenty times with a viewer that fails: while the box that names
// the page is up, the viewers failing after it add no box.
TEST_F(DesktopTest, ViewersFailingWhileTheirBoxIsUpAddNoBox) {
  constexpr int presses = 20;
  int reported = 0;
  host.setDocumentOpener([&](const std::string&, std::function<void()> failedLater) {
    QTimer::singleShot(0, &host, [&, failedLater] {
      ++reported;
      host.deliver(failedLater);
    });
    return true;
  });
  struct BoxesShown : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) ++count;
      return false;
    }
  } shown;
  qApp->installEventFilter(&shown);
  // The box closes once every viewer has failed.
  QTimer closer;
  closer.callOnTimeout([&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && reported == presses)
      box->done(0);
  });
  closer.start(20);
  auto& board = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
  host.deliver([&] { rt.show(board); });
  for (int press = 0; press < presses; ++press) windowOf(board).actionFor(*board.helpItem)->trigger();
  EXPECT_TRUE(runUntil([&] { return reported == presses && !QApplication::activeModalWidget(); }));
  qApp->removeEventFilter(&shown);
  EXPECT_EQ(shown.count, 1);
}

// A test that looks only between moves runs the program's clock faster: a
// pause lasts its full length on that clock and a twentieth of it in real
// time. A pause waits a frame of 16 ms at a time, so its waits are counted:
// 4000 ms at the real pace take 250 of them, a twentieth of it 13, and a
// slow machine only makes them fewer.
TEST_F(DesktopTest, AFasterPacePassesAPauseOnTheProgramsClockSooner) {
  struct Waits : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Timer) ++count;
      return false;
    }
  } waits;
  host.setPace(20);
  const std::int64_t started = host.now();
  qApp->installEventFilter(&waits);
  host.deliver([&] { rt.pause(4000, forms::PauseMode::HoldEvents); });
  qApp->removeEventFilter(&waits);
  EXPECT_GE(host.now() - started, 4000);
  EXPECT_GT(waits.count, 0);
  EXPECT_LE(waits.count, 4000 / 20 / 16 + 2);
}

TEST_F(DesktopTest, TheCubeBoardOpensAfterSixSecondsAndItsExitEndsTheProgram) {
  // Six seconds of the program's clock, which need not be real ones.
  host.setPace(20);
  const std::int64_t started = host.now();
  host.deliver([&] { program.start(); });
  Form& cube = program.window(shell::WindowId::cube);
  ASSERT_TRUE(runUntil([&] { return cube.loaded(); }));
  EXPECT_GE(host.now() - started, 6000);
  EXPECT_FALSE(program.titleWindow().loaded());
  auto& window = windowOf(cube);
  EXPECT_EQ(window.windowTitle().toStdString(), cube.caption);
  QAction* exit = window.actionFor(*static_cast<cube::CubeBoard&>(cube).exitItem);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::Key_F9));
  exit->trigger();
  EXPECT_TRUE(host.ended());
  EXPECT_TRUE(rt.ended());
  // The program's end asked the application to quit, which would end every
  // later modal loop (a message box's) at once; the tests after this one
  // run in the same application.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(DesktopTest, LinesOfTheBeginnerBoardArePlayedWithTheMouse) {
  auto& board = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.gameItems[square::SquareBoard::Ostrel])->trigger();
  window.actionFor(board.playerItems[1])->trigger();
  EXPECT_TRUE(board.gameItems[square::SquareBoard::Ostrel].checked);
  auto clickLine = [&](int line) {
    const Label& area = board.lineClickAreas[line];
    QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                      QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  };
  clickLine(7);
  clickLine(31);
  EXPECT_EQ(board.lineStrokes[7].borderWidth, 8);
  EXPECT_EQ(board.lineStrokes[7].borderColour, shell::palette::bluecolour);
  EXPECT_EQ(board.lineStrokes[31].borderColour, shell::palette::redcolour);
  EXPECT_EQ(board.lineStrokes[8].borderWidth, 1);
  EXPECT_EQ(board.statusLine->caption, "No score    Blue's turn.");

  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/square.png");
  // Line 7 runs down x = 2280 twips, from y = 2400 to 3840: drawn wide in Blue.
  EXPECT_EQ(QColor(image.pixel(2280 / 15, 3000 / 15)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(2280 / 15 + 3, 3000 / 15)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(1500 / 15, 960 / 15)), QColor(255, 0, 0));  // Red's line 31
}

TEST_F(DesktopTest, ACircleOfTheBeginnerBoardIsClaimedWithTheMouse) {
  auto& board = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  const Label& area = board.circleClickAreas[13];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  EXPECT_EQ(board.celltaken[13], 1);
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  EXPECT_EQ(board.lineStrokes[43].borderColour, shell::palette::bluecolour);
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    image.save(qEnvironmentVariable("THWONK_SHOTS") + "/square-circle.png");
}

TEST_F(DesktopTest, ASlantedLineOfTheHouseIsPlayedWithTheMouse) {
  auto& board = static_cast<house::HouseBoard&>(program.window(shell::WindowId::house));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  // On the foot of the front wall, line 14, at x = 6000 twips: y = 7050.
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(6000 / 15, 7050 / 15));
  EXPECT_EQ(board.lineowner[14], 2);
  EXPECT_EQ(board.lineStrokes[14].borderWidth, 6);
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/house.png");
  EXPECT_EQ(QColor(image.pixel(6000 / 15, 7050 / 15)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(4000 / 15, 7050 / 15)), QColor(128, 128, 128));  // the wall above it, grey
}

TEST_F(DesktopTest, ALineAndACircleOfTheWheelArePlayedWithTheMouse) {
  auto& board = static_cast<wheel::WheelBoard&>(program.window(shell::WindowId::wheel));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  // Just beside the middle of the rim arc 85, at the wheel's lower right.
  const Line& arc = board.lineStrokes[85];
  const QPoint beside((arc.x1 + arc.x2) / 2 / 15 + 2, (arc.y1 + arc.y2) / 2 / 15 + 2);
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, beside);
  EXPECT_EQ(board.lineowner[85], 2);
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/wheel.png");
  EXPECT_EQ(QColor(image.pixel((arc.x1 + arc.x2) / 2 / 15, (arc.y1 + arc.y2) / 2 / 15)), QColor(0, 0, 255));

  window.actionFor(*board.newGameItem)->trigger();  // Red opens the next game, chosen now as Thwonk
  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(board.gameItems[wheel::WheelBoard::Thwonk])->trigger();
  const Shape& circle = board.circles[33];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15));
  EXPECT_EQ(board.celltaken[33], 1);
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  for (int line : board.cellline[33]) EXPECT_EQ(board.lineStrokes[line].borderColour, shell::palette::bluecolour);
  image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/wheel-circle.png");
  // Its four sides all Blue's, the cell counts for Blue and its circle fills blue.
  EXPECT_EQ(QColor(image.pixel((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15)),
            QColor(0, 0, 255));
}

TEST_F(DesktopTest, ACircleOfTheTriangleBoardIsClaimedWithTheMouse) {
  auto& board = static_cast<triangle::TriangleBoard&>(program.window(shell::WindowId::triangle));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();  // no computer, so no pause
  const Shape& circle = board.circles[20];
  const QPoint centre((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15);
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(board.celltaken[20], 1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 20");
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  for (int line : board.cellline[20]) EXPECT_EQ(board.lineStrokes[line].borderColour, shell::palette::bluecolour);
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    image.save(qEnvironmentVariable("THWONK_SHOTS") + "/triangle-claim.png");
  // Its three sides all Blue's, the triangle counts for Blue and its circle
  // fills blue; its extension closes 8, 12 and 31 for Blue as well.
  EXPECT_EQ(board.blueScore->caption, "4");
  EXPECT_EQ(QColor(image.pixel(centre)), QColor(0, 0, 255));
}

TEST_F(DesktopTest, ALineOfTheTriangleBoardIsPlayedWithTheMouseAndACircleDrawsNone) {
  auto& board = static_cast<triangle::TriangleBoard&>(program.window(shell::WindowId::triangle));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.gameItems[triangle::TriangleBoard::Ostrel])->trigger();
  window.actionFor(board.playerItems[1])->trigger();
  // Beside slanted line 32, from (2640, 720) to (3480, 2160), a pixel off its middle.
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(3060 / 15 + 1, 1440 / 15));
  EXPECT_EQ(board.lineowner[32], 2);
  EXPECT_EQ(board.lineStrokes[32].borderWidth, 8);
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  // Inside the circle of triangle 20, near its rim.
  const Shape& circle = board.circles[20];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((circle.left + circle.width - 60) / 15, (circle.top + circle.height / 2) / 15));
  for (int line = 1; line <= triangle::lines; ++line) EXPECT_EQ(board.lineowner[line], line == 32 ? 2 : 0) << line;
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/triangle.png");
  EXPECT_EQ(QColor(image.pixel(3060 / 15, 1440 / 15)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15)),
            QColor(128, 128, 128));  // an empty circle, grey
}

TEST_F(DesktopTest, ALineOfThe4dTriangleBoardIsPlayedWithTheMouseInAllItsCopies) {
  using triangle4d::Triangle4dBoard;
  auto& board = static_cast<Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[2])->trigger();
  auto save = [&](const QImage& image, const char* name) {
    if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/" + name);
  };
  // A pixel below the middle of line 1, the small cube's back top edge from
  // (4920, 7200) to (6720, 7200).
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(5820 / 15, 7200 / 15 + 1));
  EXPECT_EQ(board.linestate[1], Triangle4dBoard::blue);
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  for (int key : triangle4d::drawnCopies(1)) EXPECT_EQ(board.lineStrokes[key].borderWidth, 4) << key;
  QImage image = picture(board);
  EXPECT_EQ(QColor(image.pixel(5820 / 15, 7200 / 15)), QColor(0, 0, 255));
  window.actionFor(*board.showGridItem)->trigger();
  save(picture(board), "triangle4d-lines.png");
  // Its copy in the big left cube is blue too.
  const Line& copy = board.lineStrokes[triangle4d::edgeStroke(1, triangle4d::leftCube, 1)];
  EXPECT_EQ(QColor(image.pixel((copy.x1 + copy.x2) / 30, copy.y1 / 15)), QColor(0, 0, 255));

  // A completed cell's outline as its flash shows it.
  host.deliver([&] {
    for (const auto& array : triangle4d::cellOutline(13))
      for (int key : array) {
        board.lineStrokes[key].borderColour = shell::palette::flashcolour;
        board.lineStrokes[key].borderWidth = 4;
      }
  });
  save(picture(board), "triangle4d-flash.png");

  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(board.gameItems[Triangle4dBoard::ThwonkSetCount])->trigger();
  window.actionFor(*board.showGridItem)->trigger();
  const Label& area = board.circleClickAreas[19];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  EXPECT_EQ(board.circles[19].borderWidth, 8);
  EXPECT_EQ(board.lastMove->caption, "Last move: 19");
  save(picture(board), "triangle4d-circles.png");
}

TEST_F(DesktopTest, ABoxOfTheWallIsClaimedWithTheMouse) {
  auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  program.main().wallsize = 3;
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(board.gameItems[wall::WallBoard::ThwonkClassic])->trigger();
  const Label& area = board.circleClickAreas[57];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  EXPECT_EQ(board.celltaken[57], static_cast<std::int32_t>(shell::palette::bluecolour));
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  EXPECT_EQ(board.lastMove->caption, "Last move: 57");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/wall.png");
  // Its front side, line 103, drawn wide in Blue.
  const Line& front = board.lineStrokes[103];
  EXPECT_EQ(QColor(image.pixel((front.x1 + front.x2) / 2 / 15, (front.y1 + front.y2) / 2 / 15)), QColor(0, 0, 255));
}

// The moves left after a claim on the largest wall, "109 moves left", on one
// row between the window's edge and the wall, its ring whole: its caption
// paints nothing on its label's sides, where the label's clip would cut it,
// the left one on the window's edge.
TEST_F(DesktopTest, TheWallsMovesLeftFitsOnOneRowWithItsRingBesideTheWall) {
  auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  program.main().wallsize = 3;
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(board.gameItems[wall::WallBoard::ThwonkClassic])->trigger();
  const Label& area = board.circleClickAreas[57];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  Label& movesLeft = *board.movesLeft;
  ASSERT_EQ(movesLeft.caption, "109 moves left");
  const QFontMetrics metrics(desktop::toQFont(movesLeft.font));
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("110 moves left")), movesLeft.width / 15);
  int wallLeft = board.width;
  for (int line = 1; line <= wall::lines; ++line)
    wallLeft = std::min({wallLeft, board.lineStrokes[line].x1, board.lineStrokes[line].x2});
  EXPECT_LE(movesLeft.left + movesLeft.width, wallLeft);

  const QImage shown = picture(board);
  const std::string caption = std::exchange(movesLeft.caption, "");
  const QImage blank = picture(board);
  movesLeft.caption = caption;
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    shown.save(qEnvironmentVariable("THWONK_SHOTS") + "/wall-moves-left.png");
  const QRect label(movesLeft.left / 15, movesLeft.top / 15, movesLeft.width / 15, movesLeft.height / 15);
  QRect painted;
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x)
      if (shown.pixel(x, y) != blank.pixel(x, y)) painted |= QRect(x, y, 1, 1);
  ASSERT_FALSE(painted.isEmpty());
  // A pixel short of the label's sides, where its clip would cut the ring.
  EXPECT_GT(painted.left(), label.left()) << painted.left() << " in " << label.left() << ".." << label.right();
  EXPECT_LT(painted.right(), label.right()) << painted.right() << " in " << label.left() << ".." << label.right();
}

TEST_F(DesktopTest, TheLargeSquareBoardPlaysALineAClaimAndKeypadMoves) {
  using large_square::LargeSquareBoard;
  auto& board = static_cast<LargeSquareBoard&>(program.window(shell::WindowId::largeSquare));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();  // and the keypad opens
  window.actionFor(board.gameItems[LargeSquareBoard::Ostrel])->trigger();
  window.actionFor(board.sizeItems[6])->trigger();
  // A pixel beside the middle of vertical line 14, from (1920, 4560) to (1920, 5520).
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(1920 / 15 + 2, 5040 / 15));
  EXPECT_EQ(board.lineowner[14], 2);
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isVisible());
  QTest::keyClicks(entry, "23");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.lineowner[23], 1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 23");
  EXPECT_EQ(entry->text(), "");
  window.actionFor(*board.showGridItem)->trigger();
  QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    image.save(qEnvironmentVariable("THWONK_SHOTS") + "/large-square-ostrel.png");
  EXPECT_EQ(QColor(image.pixel(1920 / 15, 5040 / 15)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(8640 / 15, 5040 / 15)), QColor(128, 128, 128));  // outside the 6 x 6 square

  window.actionFor(*board.newGameItem)->trigger();  // Red opens the next game, chosen now as a claim game
  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(board.gameItems[LargeSquareBoard::SuperThwonkPlus])->trigger();
  window.actionFor(board.sizeItems[9])->trigger();
  const Shape& circle = board.circles[41];
  const QPoint middle((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15);
  QTest::mouseClick(window.surface(), Qt::LeftButton, {}, middle);
  EXPECT_EQ(board.celltaken[41], 1);
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  QTest::keyClicks(entry, "77");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.celltaken[77], 1);
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
  window.actionFor(*board.showGridItem)->trigger();
  image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    image.save(qEnvironmentVariable("THWONK_SHOTS") + "/large-square-claims.png");
  // Cell 41 and its four neighbours all Blue's sides: its circle fills blue.
  EXPECT_EQ(QColor(image.pixel(middle.x() - 10, middle.y())), QColor(0, 0, 255));
}

// A one-player Thwonk on the 5 x 5 square, played with real keys on the
// keypad: Enter after GAME OVER starts the next game, and F5 starts another
// whenever New game can be pressed.
TEST_F(DesktopTest, EnterAfterGameOverAndThenF5StartNewGamesOnTheLargeSquare) {
  // Looked at between moves only: the pauses inside them pass sooner.
  host.setPace(20);
  using large_square::LargeSquareBoard;
  auto& board = static_cast<LargeSquareBoard&>(program.window(shell::WindowId::largeSquare));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.actionFor(board.playerItems[0])->trigger();
  window.actionFor(board.gameItems[LargeSquareBoard::Thwonk])->trigger();
  window.actionFor(board.sizeItems[5])->trigger();
  if (!board.showKeypadItem->checked) window.actionFor(*board.showKeypadItem)->trigger();
  window.actionFor(*board.newGameItem)->trigger();
  for (int row = 0; row < 5 && !board.gameOverWords[0].visible; ++row)
    for (int column = 1; column <= 5 && !board.gameOverWords[0].visible; ++column) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClicks(QApplication::focusWidget(), QString::number(row * 9 + column));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  ASSERT_TRUE(board.gameOverWords[0].visible);
  const shell::Player opener = board.nextOpener;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(board.gameOverWords[0].visible);
  EXPECT_NE(board.nextOpener, opener);
  for (int press = 0; press < 2; ++press) {
    const shell::Player before = board.nextOpener;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F5);
    EXPECT_NE(board.nextOpener, before) << "F5 press " << press + 1;
  }
}

TEST_F(DesktopTest, ASquareOfTheTesseractIsClaimedWithTheMouseInATurnedView) {
  auto& board = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(board.gameItems[tesseract::TesseractBoard::ThwonkClassic])->trigger();
  // The View buttons are real buttons in their frame; the slivers beside
  // them show only inside it.
  auto* turnButton = qobject_cast<QPushButton*>(window.widgetFor(board.viewButtons[0]));
  ASSERT_NE(turnButton, nullptr);
  QTest::mouseClick(turnButton, Qt::LeftButton);
  EXPECT_EQ(board.viewName->caption, "View 2");
  QWidget* sliver = window.widgetFor(board.viewButtons[6]);
  ASSERT_NE(sliver, nullptr);
  EXPECT_LT(sliver->mask().boundingRect().width(), 3);
  const Label& area = board.circleClickAreas[1];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((area.left + area.width / 2) / 15, (area.top + area.height / 2) / 15));
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");  // place 1 shows square 2 in this view
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/tesseract.png");
  const Line& side = board.overlays[26];
  EXPECT_EQ(QColor(image.pixel((side.x1 + side.x2) / 2 / 15, (side.y1 + side.y2) / 2 / 15)), QColor(0, 0, 255));
}

// A line game's edges are drawn, in their owners' colours, where every View
// step shows them; a finished claim game shows its results with the keypad.
TEST_F(DesktopTest, TheTesseractIsDrawnInEachViewStep) {
  // Looked at between moves only: the pauses inside them pass sooner.
  host.setPace(20);
  namespace tt = tesseract;
  auto& board = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(*board.showGridItem)->trigger();
  for (int position : {1, 9, 20}) host.deliver([&] { board.playEdgeMove(position, false); });
  const bool shots = qEnvironmentVariableIsSet("THWONK_SHOTS");
  for (int v = 0; v < tt::views; ++v) {
    const QImage image = picture(board);
    if (shots) image.save(qEnvironmentVariable("THWONK_SHOTS") + QString("/tesseract-view%1.png").arg(v + 1));
    const Line& overlay = board.overlays[tt::edgeposition(9, v)];
    EXPECT_EQ(QColor(image.pixel((overlay.x1 + overlay.x2) / 2 / 15, (overlay.y1 + overlay.y2) / 2 / 15)),
              QColor(255, 0, 0))
        << v;  // Red's edge 9
    QTest::mouseClick(qobject_cast<QPushButton*>(window.widgetFor(board.viewButtons[0])), Qt::LeftButton);
  }
  host.deliver([&] { board.nextOpener = shell::Player::Blue; });
  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(board.gameItems[tesseract::TesseractBoard::ThwonkSetCount])->trigger();
  window.actionFor(*board.showKeypadItem)->trigger();
  for (int place = 1; place <= tt::squares; ++place) host.deliver([&] { board.claimCircle(place); });
  EXPECT_TRUE(board.scorePanel->visible);
  const QImage image = picture(board);
  if (shots) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/tesseract-claims.png");
}

// The tesseract's "Show as dashes" box, ticked with the mouse, draws every
// thin line of both views dotted while a taken edge's thick lines stay
// solid; unticked, the drawing is as it was.
TEST_F(DesktopTest, TheTesseractsDashesBoxDotsTheThinLinesAndUntickedDrawsThemWhole) {
  auto& board = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  host.deliver([&] { board.playEdgeMove(1, false); });
  std::vector<const Line*> thin, thick;
  for (const auto* lines : {&board.cubeLines, &board.inverseLines})
    for (int i : lines->indices()) ((*lines)[i].borderWidth == 1 ? thin : thick).push_back(&(*lines)[i]);
  ASSERT_FALSE(thick.empty());
  auto styles = [&](const std::vector<const Line*>& lines) {
    std::set<LineStyle> seen;
    for (const Line* line : lines) seen.insert(line->borderStyle);
    return seen;
  };
  EXPECT_EQ(styles(thin), std::set<LineStyle>{LineStyle::Solid});
  const QImage whole = picture(board);
  QWidget* box = window.widgetFor(*board.dashesBox);
  ASSERT_NE(box, nullptr);

  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(board.dashesBox->value(), 1);
  EXPECT_EQ(styles(thin), std::set<LineStyle>{LineStyle::Dot});
  EXPECT_EQ(styles(thick), std::set<LineStyle>{LineStyle::Solid});
  const QImage dotted = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    dotted.save(qEnvironmentVariable("THWONK_SHOTS") + "/tesseract-dashes.png");
  // The gaps between the dots: thousands of pixels of the drawing, where
  // the box's tick changes a few dozen.
  int gaps = 0;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) gaps += dotted.pixel(x, y) != whole.pixel(x, y);
  EXPECT_GT(gaps, 1000);
  for (const Line* line : thick) {
    if (!line->shownOnScreen()) continue;
    const QPoint middle((line->absLeft() + (line->x1 + line->x2) / 2) / 15,
                        (line->absTop() + (line->y1 + line->y2) / 2) / 15);
    EXPECT_EQ(dotted.pixel(middle), whole.pixel(middle)) << middle.x() << ", " << middle.y();
  }

  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(board.dashesBox->value(), 0);
  EXPECT_EQ(styles(thin), std::set<LineStyle>{LineStyle::Solid});
  EXPECT_TRUE(picture(board) == whole);
}

TEST_F(DesktopTest, ALineOfTheRingIsDrawnWithTheMouseInAllItsCopies) {
  auto& board = static_cast<ring::RingBoard&>(program.window(shell::WindowId::ring));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.gameItems[ring::RingBoard::Ostrel])->trigger();
  window.actionFor(board.playerItems[1])->trigger();
  // Beside the middle of line 80, cube 1's back top edge in "Outer Blue cube".
  const Line& edge = board.lineStrokes[800];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((edge.x1 + edge.x2) / 2 / 15, (edge.y1 + edge.y2) / 2 / 15 + 2));
  EXPECT_EQ(board.lineowner[80], ring::RingBoard::blue);
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/ring-lines.png");
  for (int copy = 0; copy <= 3; ++copy) {
    const Line& l = board.lineStrokes[800 + copy];
    EXPECT_EQ(QColor(image.pixel((l.x1 + l.x2) / 2 / 15, (l.y1 + l.y2) / 2 / 15)), QColor(0, 0, 255)) << copy;
  }
}

TEST_F(DesktopTest, ALineThwonkMoveOfTheRingIsPlayedWithTheMouse) {
  // Looked at between moves only: the pauses inside them pass sooner.
  host.setPace(20);
  auto& board = static_cast<ring::RingBoard&>(program.window(shell::WindowId::ring));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  ASSERT_EQ(board.gamemode, ring::RingBoard::LineThwonk);
  const Line& link = board.lineStrokes[481];  // line 48, solid in "Inside White cube"
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((link.x1 + link.x2) / 2 / 15, (link.y1 + link.y2) / 2 / 15));
  for (int line : ring::movegroup(48)) EXPECT_EQ(board.lineowner[line], 0xFF0000) << line;
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  const QImage image = picture(board);
  const Line& edge = board.lineStrokes[250];  // line 25, one of its group
  EXPECT_EQ(QColor(image.pixel((edge.x1 + edge.x2) / 2 / 15, (edge.y1 + edge.y2) / 2 / 15)), QColor(0, 0, 255));
}

TEST_F(DesktopTest, ASquareOfTheRingIsClaimedWithTheMouseInSuperThwonkPlus) {
  auto& board = static_cast<ring::RingBoard&>(program.window(shell::WindowId::ring));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(board.gameItems[ring::RingBoard::SuperClassic])->trigger();
  const Label& circle = board.circles[25];
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15));
  EXPECT_EQ(board.lastMove->caption, "Last move: 25");
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  for (int square : {13, 19, 26, 28}) EXPECT_GT(board.celltaken[square], 0) << square;
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
    image.save(qEnvironmentVariable("THWONK_SHOTS") + "/ring-squares.png");
  const Line& link = board.lineStrokes[511];
  EXPECT_EQ(QColor(image.pixel((link.x1 + link.x2) / 2 / 15, (link.y1 + link.y2) / 2 / 15)), QColor(0, 0, 255));
}

TEST_F(DesktopTest, TheCubeBoardIsDrawnInEachOfItsFourViews) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  host.deliver([&] { rt.show(board); });
  host.deliver([&] { board.endOpeningAnimation(); });  // past the opening animation
  auto& window = windowOf(board);
  window.actionFor(board.gameItems[cube::CubeBoard::ThwonkClassic])->trigger();
  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(*board.showGridItem)->trigger();
  // Square 4 won by Red, line 1 drawn by Blue.
  for (int k = 1; k <= 4; ++k) board.lineowner[board.cellline[4][k]] = 1;
  board.lineowner[1] = 2;
  for (int v = 1; v <= 4; ++v) {
    if (v > 1)
      QTest::mouseClick(qobject_cast<QPushButton*>(window.widgetFor(board.viewButtons[0])), Qt::LeftButton);
    else
      host.deliver([&] { board.redraw(); });
    EXPECT_EQ(board.view, v);
    const QImage image = picture(board);
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      image.save(qEnvironmentVariable("THWONK_SHOTS") + QString("/cube-view%1.png").arg(v));
    // Blue's line 1, wherever this view draws it, shows wide in Blue.
    const Line& stroke = board.lineStrokes[cube::viewline(v, 1)];
    const int x = (stroke.x1 + stroke.x2) / 2 / 15, y = (stroke.y1 + stroke.y2) / 2 / 15;
    EXPECT_EQ(QColor(image.pixel(x, y)), QColor(0, 0, 255)) << v;
  }
}

TEST_F(DesktopTest, AStrokeOfTheCubeBoardIsPlayedWithTheMouse) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
  // The middle of click area 94, over line 3 in view 1.
  const auto& seg = *board.lineClickAreas[94].hitLine;
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((seg.x1 + seg.x2) / 2 / 15, (seg.y1 + seg.y2) / 2 / 15));
  EXPECT_EQ(board.lineowner[3], 2);
  EXPECT_EQ(board.lineStrokes[3].borderWidth, 5);
  EXPECT_EQ(board.lastMove->caption, "Last move: 3");
}

TEST_F(DesktopTest, ACircleOfTheCubeBoardIsClaimedWithTheMouse) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::CubeBoard::ThwonkSetCount);
  for (int place : {5, 6, 17}) {
    const Label& circle = board.circles[place];
    QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                      QPoint((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15));
  }
  // Red's square 6 lost its shared side to Blue's square 17.
  EXPECT_EQ(board.squareFills[5].borderColour, shell::palette::bluecolour);
  EXPECT_EQ(board.squareFills[17].borderColour, shell::palette::bluecolour);
  EXPECT_EQ(board.squareFills[6].borderColour, colours::black);
  EXPECT_EQ(board.blueScore->caption, "2");
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "33 moves left");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/cube-circles.png");
}

TEST_F(DesktopTest, AMoveTypedOnTheKeypadIsPlayedWithEnter) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
  window.actionFor(*board.showKeypadItem)->trigger();
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isVisible());
  QTest::keyClicks(entry, "13");
  EXPECT_EQ(board.keypad.entry->text, "13");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.lineowner[cube::lineOfGridNumber(13)], 2);
  EXPECT_EQ(board.lastMove->caption, "Last move: 13");
  EXPECT_EQ(entry->text(), "");
  // The left arrow in the box turns the board, as "<<" does.
  QTest::keyClick(entry, Qt::Key_Left);
  EXPECT_EQ(board.view, 2);
}

// The tesseract's results panel opens after a game where the keypad
// stands: the keypad, when open, stays whole and takes real clicks.
TEST_F(DesktopTest, TheTesseractsResultsPanelLeavesTheOpenKeypadWholeAndOnTop) {
  auto& board = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(*board.showKeypadItem)->trigger();
  // As a finished game leaves it.
  board.scorePanel->visible = true;
  window.refresh();
  std::vector<const Control*> keys{board.keypad.entry.pointer(), board.keypad.clearButton.pointer(),
                                   board.keypad.enterButton.pointer()};
  for (int digit = 0; digit <= 9; ++digit) keys.push_back(&board.keypad.digits[digit]);
  for (const Control* key : keys) {
    QWidget* w = window.widgetFor(*key);
    ASSERT_NE(w, nullptr) << key->name();
    EXPECT_TRUE(w->isVisible()) << key->name();
    EXPECT_TRUE(w->mask().isEmpty()) << key->name();
  }
  QTest::mouseClick(window.widgetFor(board.keypad.digits[7]), Qt::LeftButton);
  QTest::mouseClick(window.widgetFor(board.keypad.digits[0]), Qt::LeftButton);
  EXPECT_EQ(board.keypad.entry->text, "70");
  // The results' totals lie wholly under the keypad: no cut-off figure peeks out.
  const Control& pad = *board.keypad.panel;
  for (const Control* total : {board.blueSubtotal.pointer(), board.redSubtotal.pointer()}) {
    const int top = board.scorePanel->top + total->top, left = board.scorePanel->left + total->left;
    EXPECT_GE(top, pad.top) << total->name();
    EXPECT_LE(top + total->height, pad.top + pad.height) << total->name();
    EXPECT_GE(left, pad.left) << total->name();
    EXPECT_LE(left + total->width, pad.left + pad.width) << total->name();
  }
}

// What the player meets when a typed number is refused: the box, its text
// readable once painted, closed only by a key pressed after it showed, and
// the next number typed straight into the keypad's box.
struct RefusalSeen {
  bool shown = false, closedUnread = false;
  QString text;
  bool inked = false;
};

// Types `number` and Enter into the keypad's box as the player does. An
// Enter typed ahead reaches the box the moment it shows, before it is
// painted; the box is then read and closed with a real Enter.
RefusalSeen typeRefusedNumber(QLineEdit& entry, const QString& number) {
  RefusalSeen seen;
  struct TypedAhead : QObject {
    RefusalSeen* seen = nullptr;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* box = qobject_cast<QMessageBox*>(watched);
      if (!box) return false;
      if (event->type() == QEvent::Show && !seen->shown) {
        seen->shown = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
      }
      if (event->type() == QEvent::Paint) painted = true;
      if (event->type() == QEvent::Hide) seen->closedUnread |= !painted;
      return false;
    }
  } typedAhead;
  typedAhead.seen = &seen;
  qApp->installEventFilter(&typedAhead);
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // A box closed while it was showing leaves its loop running.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* closed = qobject_cast<QMessageBox*>(w); closed && !closed->isVisible()) closed->done(0);
      return;
    }
    const QImage image = box->grab().toImage();
    seen.text = box->text();
    for (int y = 0; y < image.height() && !seen.inked; ++y)
      for (int x = 0; x < image.width() && !seen.inked; ++x) seen.inked = qGray(image.pixel(x, y)) < 80;
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
  });
  reader.start(50);
  QTest::keyClicks(&entry, number);
  QTest::keyClick(&entry, Qt::Key_Return);
  reader.stop();
  qApp->removeEventFilter(&typedAhead);
  // The player's next key comes through the event loop.
  QApplication::processEvents();
  return seen;
}

// The smallest wall in Super Thwonk Plus (Classic), its window active and
// the keypad open: the box that holds the focus, or null when any of that
// failed.
QLineEdit* DesktopTest::typingOnTheWall(wall::WallBoard& board, bool twoPlayers) {
  program.main().wallsize = 3;
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return nullptr;
  if (twoPlayers) window.actionFor(board.playerItems[1])->trigger();
  window.actionFor(board.gameItems[wall::WallBoard::SuperClassic])->trigger();
  window.actionFor(*board.showKeypadItem)->trigger();
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  return entry != nullptr && QApplication::focusWidget() == entry ? entry : nullptr;
}

TEST_F(DesktopTest, ARefusedTypedNumberShowsItsBoxReadableAndTheKeypadTakesTheNextNumber) {
  auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  QLineEdit* entry = typingOnTheWall(board, true);
  ASSERT_NE(entry, nullptr);
  QTest::keyClicks(entry, "57");
  QTest::keyClick(entry, Qt::Key_Return);
  ASSERT_EQ(board.lastMove->caption, "Last move: 57");
  for (const char* taken : {"57", "58"}) {
    const RefusalSeen seen = typeRefusedNumber(*entry, taken);
    EXPECT_TRUE(seen.shown) << taken;
    EXPECT_FALSE(seen.closedUnread) << taken;
    EXPECT_EQ(seen.text, "Invalid move!") << taken;
    EXPECT_TRUE(seen.inked) << taken;
    EXPECT_EQ(QApplication::focusWidget(), entry) << taken;
  }
  QTest::keyClicks(QApplication::focusWidget(), "88");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(board.lastMove->caption, "Last move: 88");
}

// A number typed and entered while the computer answers (its pause processes
// events) is not played: it stays in the box, selected, so that the
// player's next Enter plays it and the next number typed stands alone, in its
// place. Nothing plays by itself. The large square's Ostrel, one player.
TEST_F(DesktopTest, ANumberEnteredWhileTheComputerAnswersDoesNotJoinTheNext) {
  using large_square::LargeSquareBoard;
  auto& board = static_cast<LargeSquareBoard&>(program.window(shell::WindowId::largeSquare));
  QLineEdit* const entry = largeSquareOstrelKeypad(board);
  ASSERT_NE(entry, nullptr);
  bool typedDuringTheAnswer = false;
  // Typed as the answer's first pause that processes events starts, so the
  // pause cannot end before the keys are in.
  const char* toType = nullptr;
  host.onPause = [&](int, PauseMode mode) {
    if (!toType || mode != PauseMode::ProcessEvents) return;
    const char* number = std::exchange(toType, nullptr);
    typedDuringTheAnswer = rt.moving(board) && !rt.holding();
    QTest::keyClicks(entry, number);
    QTest::keyClick(entry, Qt::Key_Return);
  };
  auto typeDuringTheAnswer = [&](const char* number) {
    typedDuringTheAnswer = false;
    toType = number;
  };
  constexpr int player = 2;  // Blue
  typeDuringTheAnswer("2");
  QTest::keyClicks(entry, "1");
  QTest::keyClick(entry, Qt::Key_Return);  // back once the computer has answered
  ASSERT_TRUE(typedDuringTheAnswer);
  ASSERT_EQ(board.lineowner[1], player);
  EXPECT_EQ(entry->text(), "2");
  EXPECT_EQ(entry->selectedText(), "2");
  // Whatever the move left queued is delivered; none of it plays the number.
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  EXPECT_NE(board.lineowner[2], player) << "played by itself";
  typeDuringTheAnswer("4");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.lineowner[2], player);
  ASSERT_TRUE(typedDuringTheAnswer);
  EXPECT_EQ(entry->selectedText(), "4");
  QTest::keyClicks(entry, "6");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.lineowner[6], player);
  EXPECT_NE(board.lineowner[4], player);
  EXPECT_NE(board.lineowner[46], player);
}

// ---- small test windows --------------------------------------------------------

// A window with one list box of the given size in the default font, as the
// boards' results lists are.
class ListWindow : public Form {
 public:
  ListWindow(Runtime& rt, int width, int height) : Form(rt, "ListWindow"), width_(width), height_(height) {}
  Ctl<ListBox> list;

 protected:
  void design() override {
    setClientSize(width_ + 600, height_ + 600);
    ListBox& box = make(list, "list");
    box.setBounds(300, 300, width_, height_);
    box.backColour = 0xE0E0E0;
  }

 private:
  int width_, height_;
};

class DesktopWindowTest : public ::testing::Test {
 protected:
  PausesSeenHost host;
  Runtime rt{host, app::programTitle};

  void TearDown() override { host.closeAll(); }
  QWidget& widgetOf(const Control& c) {
    QWidget* w = host.windowOf(c.form())->widgetFor(c);
    if (!w) throw std::runtime_error("no widget for " + c.name());
    return *w;
  }
};

// What a painted list shows, read from its picture in device pixels: the
// bands of rows that hold text and, in each, the runs of text separated by
// wide gaps.
struct Ink {
  struct Run {
    int left, right;  // columns, right exclusive
  };
  struct Band {
    int top, bottom;  // rows, bottom exclusive
    std::vector<Run> runs;
  };
  std::vector<Band> bands;

  Ink(const QImage& image, const QRect& area, int wideGap) {
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 150; };
    auto rowHasInk = [&](int y) {
      for (int x = area.left(); x <= area.right(); ++x)
        if (dark(x, y)) return true;
      return false;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (!rowHasInk(y)) continue;
      Band band{y, y, {}};
      while (band.bottom <= area.bottom() && rowHasInk(band.bottom)) ++band.bottom;
      y = band.bottom;
      for (int x = area.left(); x <= area.right(); ++x) {
        bool column = false;
        for (int yy = band.top; yy < band.bottom && !column; ++yy) column = dark(x, yy);
        if (!column) continue;
        if (!band.runs.empty() && x - band.runs.back().right < wideGap)
          band.runs.back().right = x + 1;
        else
          band.runs.push_back({x, x + 1});
      }
      bands.push_back(band);
    }
  }
};

TEST_F(DesktopWindowTest, ListRowsWithTabsLieInTheirColumnsOneUnderTheNext) {
  // The results lists of the cube board (two TABs between columns) and of
  // the square board (one), at their sizes.
  const struct {
    const char* board;
    int width, height;
    std::string tab;
  } lists[] = {{"cube", 3975, 5880, "\t\t"}, {"square", 3015, 6690, "\t"}};
  for (const auto& c : lists) {
    SCOPED_TRACE(c.board);
    ListWindow window(rt, c.width, c.height);
    host.deliver([&] { rt.show(window); });
    const std::vector<std::vector<std::string>> rows = {
        {"Round 1 -Blue", "12", "9"}, {"  Subtotal -Blue", "12", "9"}, {" "},
        {"Round 2 -Red", "22", "22"}, {"  Subtotal -Red", "34", "31"}, {" "}};
    host.deliver([&] {
      for (const auto& columns : rows) {
        std::string row = columns[0];
        for (std::size_t k = 1; k < columns.size(); ++k) row += c.tab + columns[k];
        window.list->addItem(row);
      }
    });
    auto& list = static_cast<QListWidget&>(widgetOf(*window.list));
    const QPixmap shot = list.grab();
    const double scale = shot.devicePixelRatio();
    const QImage image = shot.toImage();
    const QRect area = viewportPixels(list, scale);
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      image.save(qEnvironmentVariable("THWONK_SHOTS") + QString("/list-%1.png").arg(c.board));

    // A TAB moves to the next stop, every 32 dialog units: 8 average widths
    // of the font's letters.
    const QFontMetrics metrics(list.font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int letterWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    const double stop = 8 * letterWidth * scale;
    const Ink ink(image, area, static_cast<int>(2 * letterWidth * scale));

    // Four rows of text, one under the next, the blank row between them
    // kept, none cut at the top.
    ASSERT_EQ(ink.bands.size(), 4u);
    int tallest = 0;
    for (const auto& band : ink.bands) tallest = std::max(tallest, band.bottom - band.top);
    for (const auto& band : ink.bands) EXPECT_GE(band.bottom - band.top, tallest - scale);
    EXPECT_GT(ink.bands[0].top, area.top());
    const int pitch = ink.bands[1].top - ink.bands[0].top;
    EXPECT_GE(pitch, tallest);
    EXPECT_EQ(ink.bands[2].top - ink.bands[1].top, 2 * pitch);
    EXPECT_EQ(ink.bands[3].top - ink.bands[2].top, pitch);

    // In each, the words and two numbers, apart, the numbers whole and drawn
    // once, each at a TAB stop and under the same number of every row.
    const std::vector<std::vector<std::string>> texts = {rows[0], rows[1], rows[3], rows[4]};
    std::vector<int> blueColumn, redColumn;
    for (std::size_t r = 0; r < ink.bands.size(); ++r) {
      SCOPED_TRACE(texts[r][0]);
      const auto& runs = ink.bands[r].runs;
      ASSERT_EQ(runs.size(), 3u);
      for (std::size_t k = 1; k <= 2; ++k) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(texts[r][k])) * scale;
        EXPECT_LE(runs[k].right - runs[k].left, width + scale);
        EXPECT_GE(runs[k].right - runs[k].left, width - 3 * scale);
      }
      blueColumn.push_back(runs[1].left);
      redColumn.push_back(runs[2].left);
    }
    const int origin = ink.bands[0].runs[0].left;  // where "Round" starts
    for (const auto& column : {blueColumn, redColumn}) {
      for (int x : column) EXPECT_NEAR(x, column[0], 2 * scale);
      const double stops = (column[0] - origin) / stop;
      EXPECT_NEAR(stops, std::round(stops), 2 * scale / stop);
    }
    host.deliver([&] { rt.unload(window); });
  }
}

// A box for a move's number, its "enter" button and a New Game button.
class TwoButtonWindow : public Form {
 public:
  using Form::Form;
  Ctl<TextBox> entry;
  Ctl<CommandButton> enter, newGame;
  std::vector<std::string> log;

 protected:
  void design() override {
    setClientSize(4500, 3000);
    TextBox& box = make(entry, "entry");
    box.setBounds(300, 300, 1500, 400);
    CommandButton& e = make(enter, "enter");
    e.caption = "enter";
    e.setBounds(300, 1000, 1200, 450);
    e.onClick = [this](int) { log.push_back("enter"); };
    CommandButton& n = make(newGame, "newGame");
    n.caption = "New Game";
    n.setBounds(2000, 1000, 1200, 450);
    n.onClick = [this](int) { log.push_back("new game"); };
  }
};

TEST_F(DesktopWindowTest, EnterPressesTheOneDefaultButtonWhereverTheFocusIs) {
  TwoButtonWindow window(rt, "TwoButtonWindow");
  host.deliver([&] { rt.show(window); });
  host.deliver([&] {
    window.enter->isDefault = true;
    window.setFocus(*window.entry);
    window.newGame->isDefault = true;  // the end of a game
  });
  auto& enter = static_cast<QPushButton&>(widgetOf(*window.enter));
  auto& newGame = static_cast<QPushButton&>(widgetOf(*window.newGame));
  EXPECT_FALSE(enter.isDefault());
  EXPECT_TRUE(newGame.isDefault());
  QWidget* surface = host.windowOf(window)->surface();
  host.windowOf(window)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.windowOf(window)));

  QTest::keyClick(&widgetOf(*window.entry), Qt::Key_Return);
  QTest::keyClick(surface, Qt::Key_Return);
  // The mouse on the other button, then on the window beside the buttons:
  // a click on the ground moves no focus, so the button keeps it and takes
  // Enter itself.
  QTest::mouseClick(&enter, Qt::LeftButton);
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(280, 30));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(window.log, (std::vector<std::string>{"new game", "new game", "enter", "enter"}));
}

// A box with its "enter", and a button whose move pauses as told.
class PausingWindow : public Form {
 public:
  using Form::Form;
  Ctl<TextBox> entry;
  Ctl<CommandButton> enter, move;
  PauseMode mode = PauseMode::HoldEvents;
  std::vector<std::string> log;

 protected:
  void design() override {
    setClientSize(4500, 3000);
    make(entry, "entry").setBounds(300, 300, 1500, 400);
    CommandButton& e = make(enter, "enter");
    e.setBounds(300, 1000, 1200, 450);
    e.isDefault = true;
    e.onClick = [this](int) { log.push_back("enter"); };
    e.onIgnored = [this](int) { log.push_back("enter ignored"); };
    CommandButton& m = make(move, "move");
    m.setBounds(2000, 1000, 1200, 450);
    m.onClick = [this](int) {
      runtime().pause(400, mode);
      log.push_back("moved");
    };
  }
};

// Keys typed while a move pauses reach the box, and the move ignores their
// Enter: at once while the pause processes events, as the pause ends while
// it holds them.
TEST_F(DesktopWindowTest, KeysTypedWhileAMovePausesReachTheBoxAndItsEnterIsIgnored) {
  PausingWindow window(rt, "PausingWindow");
  host.deliver([&] { rt.show(window); });
  host.windowOf(window)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.windowOf(window)));
  auto& entry = static_cast<QLineEdit&>(widgetOf(*window.entry));
  for (const PauseMode mode : {PauseMode::HoldEvents, PauseMode::ProcessEvents}) {
    SCOPED_TRACE(mode == PauseMode::HoldEvents ? "held" : "processed");
    window.mode = mode;
    window.log.clear();
    host.deliver([&] {
      window.entry->text.clear();
      window.setFocus(*window.entry);
    });
    bool typedDuringTheMove = false;
    host.onPause = [&](int, PauseMode) {
      typedDuringTheMove = rt.moving(window);
      QTest::keyClicks(&entry, "7");
      QTest::keyClick(&entry, Qt::Key_Return);
    };
    QTest::mouseClick(&widgetOf(*window.move), Qt::LeftButton);
    host.onPause = nullptr;
    ASSERT_TRUE(typedDuringTheMove);
    EXPECT_EQ(window.entry->text, "7");
    EXPECT_EQ(entry.text().toStdString(), window.entry->text);
    EXPECT_EQ(window.log, (std::vector<std::string>{"enter ignored", "moved"}));
  }
}

// A button clicked while a move pauses, holding events or processing them,
// leaves the keyboard with the window's home entry, as between moves.
TEST_F(DesktopWindowTest, AButtonClickedDuringAMoveLeavesTheKeyboardAtHome) {
  PausingWindow window(rt, "PausingWindow");
  window.keyboardHome = [&window]() -> Control* { return window.entry.pointer(); };
  host.deliver([&] { rt.show(window); });
  host.windowOf(window)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.windowOf(window)));
  QWidget& entry = widgetOf(*window.entry);
  for (const PauseMode mode : {PauseMode::HoldEvents, PauseMode::ProcessEvents}) {
    SCOPED_TRACE(mode == PauseMode::HoldEvents ? "held" : "processed");
    window.mode = mode;
    host.deliver([&] { window.setFocus(*window.entry); });
    bool clickedDuringTheMove = false;
    host.onPause = [&](int, PauseMode) {
      clickedDuringTheMove = rt.moving(window);
      QTest::mouseClick(&widgetOf(*window.enter), Qt::LeftButton);
      EXPECT_EQ(QApplication::focusWidget(), &entry);
    };
    QTest::mouseClick(&widgetOf(*window.move), Qt::LeftButton);
    host.onPause = nullptr;
    ASSERT_TRUE(clickedDuringTheMove);
    EXPECT_EQ(QApplication::focusWidget(), &entry);
  }
}

// A button pressed in a window without the keyboard while the window's move
// holds events: once the window has the keyboard again, its home entry
// holds it, as after a press in the window with the keyboard.
TEST_F(DesktopWindowTest, AButtonClickedInAWindowWithoutTheKeyboardDuringAMoveLeavesItAtHome) {
  PausingWindow window(rt, "PausingWindow"), other(rt, "OtherWindow");
  window.keyboardHome = [&window]() -> Control* { return window.entry.pointer(); };
  host.deliver([&] {
    rt.show(window);
    rt.show(other);
  });
  desktop::FormWindow& moving = *host.windowOf(window);
  moving.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&moving));
  host.deliver([&] { window.setFocus(*window.entry); });
  host.windowOf(other)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.windowOf(other)));
  bool clickedDuringTheMove = false;
  QWidget* keyboardBack = nullptr;
  host.onPause = [&](int, PauseMode) {
    clickedDuringTheMove = rt.holding() && !moving.isActiveWindow();
    QTest::mouseClick(&widgetOf(*window.enter), Qt::LeftButton);
    moving.activateWindow();
    if (QTest::qWaitForWindowActive(&moving)) keyboardBack = QApplication::focusWidget();
  };
  host.deliver([&] { rt.clickControl(*window.move); });
  host.onPause = nullptr;
  ASSERT_TRUE(clickedDuringTheMove);
  EXPECT_EQ(keyboardBack, &widgetOf(*window.entry));
}

// A key kept for a button while a move holds events, that would only move the
// keyboard on from that button, moves nothing once the keyboard has gone
// back to the home entry, also while the move goes on: the button no longer
// holds it.
TEST_F(DesktopWindowTest, AKeptKeyThatMovesTheKeyboardLeavesItAtHomeOnceTheButtonLostIt) {
  PausingWindow window(rt, "PausingWindow");
  window.keyboardHome = [&window]() -> Control* { return window.entry.pointer(); };
  host.deliver([&] { rt.show(window); });
  window.move->onClick = [&](int) {
    rt.pause(300, PauseMode::HoldEvents);
    rt.pause(300, PauseMode::ProcessEvents);
  };
  host.windowOf(window)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.windowOf(window)));
  QWidget& entry = widgetOf(*window.entry);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key);
    host.deliver([&] { window.setFocus(*window.entry); });
    bool keptDuringTheMove = false;
    QWidget* keyboardLaterInTheMove = nullptr;
    // The key comes in the pause that holds events, the look in the next.
    host.onPause = [&](int, PauseMode mode) {
      if (mode == PauseMode::HoldEvents) {
        keptDuringTheMove = rt.holding();
        QTest::keyClick(&widgetOf(*window.move), key);
      } else {
        keyboardLaterInTheMove = QApplication::focusWidget();
      }
    };
    QTest::mouseClick(&widgetOf(*window.move), Qt::LeftButton);
    host.onPause = nullptr;
    ASSERT_TRUE(keptDuringTheMove);
    EXPECT_EQ(keyboardLaterInTheMove, &entry);
  }
}

// Two close strokes down x = 80 and x = 120 pixels, each under a click area
// 60 pixels wide; the areas overlap between x = 90 and 110.
class StrokeWindow : public Form {
 public:
  using Form::Form;
  Array<Line> stroke;
  Array<Label> area;
  std::vector<int> clicks;

 protected:
  void design() override {
    setClientSize(3000, 3000);
    for (int i : {1, 2}) {
      const int x = 600 + 600 * i;
      make(stroke, "stroke", i).set(x, 600, x, 2400);
      Label& a = make(area, "area", i);
      a.setBounds(x - 450, 450, 900, 2100);
      a.backStyle = BackStyle::Transparent;
      a.hitLine = HitLine{x, 600, x, 2400};
      a.onClick = [this](int index) { clicks.push_back(index); };
    }
  }
};

TEST_F(DesktopWindowTest, AMouseClickBesideAStrokeGoesToTheNearerOne) {
  StrokeWindow window(rt, "StrokeWindow");
  host.deliver([&] { rt.show(window); });
  QWidget* surface = host.windowOf(window)->surface();
  // 9 pixels either side of stroke 1, then nearer 1, nearer 2, halfway.
  for (int x : {71, 89, 95, 105, 100}) QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(x, 100));
  EXPECT_EQ(window.clicks, (std::vector<int>{1, 1, 1, 2, 2}));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  desktop::takeScaleFactorBelowOne();
  // A screen large enough for every window at its design size, and beside
  // it a small one, as a laptop's at twice the scale shows.
  const desktop::OffscreenScreens screens({largeScreen, smallScreen});
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace {

// Every circle and every grid number of the cube board can be read: no
// circle lies on another, no number on a circle or on another number, in any
// view and in both kinds of game.
TEST_F(DesktopTest, TheCubeBoardsNumbersAndCirclesLieApart) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  for (int mode : {cube::CubeBoard::ThwonkClassic, cube::CubeBoard::Ostrel}) {
    SCOPED_TRACE(mode);
    auto& window = openCubeGame(board, mode);
    if (!board.showGridItem->checked) host.deliver([&] { board.toggleGrid(); });
    // A circle game numbers its circles only: no line number stands beside them.
    if (mode == cube::CubeBoard::ThwonkClassic) {
      window.actionFor(*board.newGameItem)->trigger();
      for (int k = 1; k <= 54; ++k) EXPECT_FALSE(board.lineNumbers[k].visible) << k;
      continue;
    }
    ASSERT_TRUE(board.lineNumbers[1].visible);
    struct Box {
      std::string name;
      int x, y, w, h;
      bool oval;
    };
    std::vector<Box> boxes;
    for (int s = 1; s <= 36; ++s) {
      const Shape& fill = board.squareFills[s];
      if (fill.visible) boxes.push_back({"circle " + std::to_string(s), fill.left, fill.top, fill.width, fill.height, true});
    }
    for (int k = 1; k <= 54; ++k) {
      const Label& number = board.lineNumbers[k];
      if (!number.visible) continue;
      Box b{"number " + number.caption, 0, 0, 0, 0, false};
      rt.bounds(number, b.x, b.y, b.w, b.h);
      // The digits' ink, not the label's blank margins round them.
      boxes.push_back({b.name, b.x + 30, b.y + 30, b.w - 60, b.h - 60, false});
    }
    ASSERT_GT(boxes.size(), 50u);
    auto inside = [](const Box& b, double x, double y) {
      if (!b.oval) return x > b.x && x < b.x + b.w && y > b.y && y < b.y + b.h;
      const double rx = b.w / 2.0, ry = b.h / 2.0, dx = (x - b.x - rx) / rx, dy = (y - b.y - ry) / ry;
      return dx * dx + dy * dy < 1;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        bool shared = false;
        for (int x = a.x; x <= a.x + a.w && !shared; x += 15)
          for (int y = a.y; y <= a.y + a.h && !shared; y += 15) shared = inside(a, x, y) && inside(b, x, y);
        EXPECT_FALSE(shared) << a.name << " and " << b.name;
      }
  }
}

}  // namespace

namespace {

// A picture box shows only inside the one that holds it: the slider of the
// move clock, far wider than its strip, hides nothing beside the strip.
TEST_F(DesktopTest, AContainedPictureCoversNothingOutsideItsContainer) {
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
  ASSERT_TRUE(board.openScorePanelButton->visible);
  QWidget* button = window.widgetFor(*board.openScorePanelButton);
  ASSERT_TRUE(button->isVisible());
  EXPECT_TRUE(button->mask().isEmpty());
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() - 3));
  EXPECT_TRUE(board.cumulativeScoreItem->checked);
}

}  // namespace

namespace {

// The score panel that opens at the end of a game lies above the keypad:
// every row of the results list can be read.
TEST_F(DesktopTest, TheResultsListOfAFinishedGameLiesAboveTheKeypad) {
  // Looked at between moves only: the pauses inside them pass sooner.
  host.setPace(20);
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
  ASSERT_TRUE(board.keypad.entry->visible);
  // Every line but the last drawn already, and every square it does not
  // close scored, as if played.
  for (int s = 1; s <= 36; ++s) {
    bool onLast = false;
    for (int k = 1; k <= 4; ++k) {
      const int line = board.cellline[s][k];
      onLast |= line == 54;
      if (line != 54) board.lineowner[line] = board.sideowner[s][k] = 2;
    }
    board.cellscored[s] = onLast ? 0 : 1;
  }
  host.deliver([&] { board.playLine(cube::linehotspot(board.positionOfLine(54))); });
  ASSERT_TRUE(board.gameOverWords[0].visible);
  window.refresh();
  QWidget* list = window.widgetFor(*board.resultsList);
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(list->mask().isEmpty());
}

}  // namespace

namespace {

// A key pressed and released on `window`, queued as the window system queues it.
void queueKeyOn(QWindow* window, int key, const QString& text = {}) {
  using Queued = QWindowSystemInterface::AsynchronousDelivery;
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QWindowSystemInterface::handleKeyEvent<Queued>(window, type, key, Qt::NoModifier, text);
}

// A key pressed on `window` as a pause of a move starts, queued as the
// window system queues it and taken from that queue at once: the pause
// cannot end before the key has reached the window, however slow the
// machine.
void pressInThePause(QWindow* window, int key) {
  queueKeyOn(window, key);
  QWindowSystemInterface::flushWindowSystemEvents();
}

class TetrahedronDesktopTest : public DesktopTest {
 protected:
  using Board = tetrahedron::TetrahedronBoard;
  Board& board = static_cast<Board&>(program.window(shell::WindowId::tetrahedron));

  // Past the opening animation, two players, the game of `mode` on its
  // board, Blue to open.
  desktop::FormWindow& openGame(int mode) {
    host.deliver([&] { rt.show(board); });
    host.deliver([&] {
      while (board.openingtick < Board::openingTicks) board.showNextOpeningStep();
    });
    auto& window = windowOf(board);
    window.actionFor(board.playerItems[1])->trigger();
    if (!board.gameItems[mode].visible) window.actionFor(board.boardSizeItems[2])->trigger();
    window.actionFor(board.gameItems[mode])->trigger();
    return window;
  }
  void click(desktop::FormWindow& window, const Label& label) {
    QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                      QPoint((label.left + label.width / 2) / 15, (label.top + label.height / 2) / 15));
  }
  QColor middleOf(const QImage& image, const Line& stroke) {
    return QColor(image.pixel((stroke.x1 + stroke.x2) / 2 / 15, (stroke.y1 + stroke.y2) / 2 / 15));
  }
  void shoot(const QImage& image, const QString& name) {
    if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/" + name);
  }
};

TEST_F(TetrahedronDesktopTest, ACircleIsClaimedWithTheMouseInATurnedView) {
  auto& window = openGame(Board::ThwonkClassicFull);
  window.actionFor(*board.showGridItem)->trigger();
  QTest::mouseClick(window.widgetFor(board.viewButtons[0]), Qt::LeftButton);
  ASSERT_EQ(board.view, 2);
  click(window, board.circleClickAreas[1]);  // cell 5
  EXPECT_EQ(board.celltaken[5], 1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
  click(window, board.circleClickAreas[30]);  // cell 22, Red
  EXPECT_EQ(board.celltaken[22], 1);
  const QImage image = picture(board);
  shoot(image, "tetrahedron-claims-view2.png");
  EXPECT_EQ(middleOf(image, board.lineStrokes[1]), QColor(0, 0, 255));
  EXPECT_EQ(middleOf(image, board.lineStrokes[board.cellline[30][2]]), QColor(192, 0, 0));
}

TEST_F(TetrahedronDesktopTest, ALineIsDrawnWithTheMouseInATurnedView) {
  auto& window = openGame(Board::OstrelFull);
  window.actionFor(*board.newGameItem)->trigger();  // Red opens; two players
  QTest::mouseClick(window.widgetFor(board.viewButtons[1]), Qt::LeftButton);
  ASSERT_EQ(board.view, 3);
  click(window, board.lineNumbers[31]);  // line 30, Red's
  EXPECT_EQ(board.lineowner[30], Board::redOwner);
  click(window, board.lineNumbers[17]);
  EXPECT_EQ(board.lineowner[tetrahedron::viewnumberOf(3, 17)], Board::blueOwner);
  const QImage image = picture(board);
  shoot(image, "tetrahedron-lines-view3.png");
  EXPECT_EQ(middleOf(image, board.lineStrokes[31]), QColor(255, 0, 0));
  EXPECT_EQ(middleOf(image, board.lineStrokes[17]), QColor(0, 0, 255));
}

// F12 pressed during a blink, with the results panel where the keypad
// stood, opens the keypad as the move ends, the keyboard in its entry, the
// board in the view it was turned to.
TEST_F(TetrahedronDesktopTest, F12PressedDuringABlinkOpensTheKeypadAsTheMoveEnds) {
  auto& window = openGame(Board::OstrelEasy);
  QTest::mouseClick(window.widgetFor(board.viewButtons[0]), Qt::LeftButton);
  ASSERT_EQ(board.view, 2);
  QTest::mouseClick(window.widgetFor(*board.openScorePanelButton), Qt::LeftButton);
  ASSERT_FALSE(board.showKeypadItem->checked);
  const auto labelShowing = [&](int line) -> const Label& {
    for (int place = 1; place <= tetrahedron::lines; ++place)
      if (board.lineNumbers[place].visible && board.lineNumbers[place].caption == std::to_string(line))
        return board.lineNumbers[place];
    ADD_FAILURE() << "no label shows " << line;
    return board.lineNumbers[1];
  };
  for (int line : {1, 2}) click(window, labelShowing(line));
  std::vector<bool> openAtPause;
  host.onPause = [&](int, PauseMode) {
    if (openAtPause.empty()) pressInThePause(window.windowHandle(), Qt::Key_F12);
    openAtPause.push_back(board.showKeypadItem->checked);
  };
  click(window, labelShowing(4));  // completes cell 1, which blinks
  host.onPause = nullptr;
  QApplication::processEvents();
  EXPECT_EQ(openAtPause, std::vector<bool>(2, false));
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_EQ(board.view, 2);
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), entry);
}

// The pictures of the board: its opening, the three views of both sizes in
// a claim game and in the line game, and a Thwonk.
TEST_F(TetrahedronDesktopTest, EveryViewIsDrawn) {
  host.deliver([&] { rt.show(board); });
  host.deliver([&] {
    while (board.openingtick < 7) board.showNextOpeningStep();
  });
  const QImage opening = picture(board);
  shoot(opening, "tetrahedron-opening.png");
  const Shape& walking = board.circles[7];
  EXPECT_EQ(QColor(opening.pixel((walking.left + walking.width / 2) / 15, (walking.top + walking.height / 2) / 15)),
            QColor(224, 224, 224));
  auto& window = openGame(Board::ThwonkClassicEasy);
  window.actionFor(*board.showGridItem)->trigger();
  for (int mode : {Board::ThwonkClassicEasy, Board::OstrelEasy, Board::ThwonkClassicFull, Board::OstrelFull}) {
    if (!board.gameItems[mode].visible) window.actionFor(board.boardSizeItems[2])->trigger();
    window.actionFor(board.gameItems[mode])->trigger();
    window.actionFor(*board.newGameItem)->trigger();
    window.actionFor(*board.newGameItem)->trigger();  // Blue opens: nothing drawn
    if (!board.showGridItem->checked) window.actionFor(*board.showGridItem)->trigger();
    for (int v = 1; v <= 3; ++v) {
      ASSERT_EQ(board.view, v);
      const QImage image = picture(board);
      shoot(image, QString("tetrahedron-mode%1-view%2.png").arg(mode).arg(v));
      // Line place 7 shows the cyan, magenta and green edge in turn.
      const QColor expected[] = {QColor(0, 255, 255), QColor(255, 0, 255), QColor(0, 255, 0)};
      EXPECT_EQ(middleOf(image, board.lineStrokes[7]), expected[v - 1]) << mode << " " << v;
      QTest::mouseClick(window.widgetFor(board.viewButtons[0]), Qt::LeftButton);
    }
  }
  window.actionFor(board.gameItems[Board::ThwonkMoveFull])->trigger();
  for (int place = 1; place < tetrahedron::cells; ++place) host.deliver([&] { board.claimCircle(place); });
  ASSERT_EQ(board.statusLine->caption, "Thwonk!");
  const QImage thwonk = picture(board);
  shoot(thwonk, "tetrahedron-thwonk.png");
  EXPECT_EQ(middleOf(thwonk, board.lineStrokes[35]), QColor(0, 0, 0));
}

}  // namespace

namespace {

// Every window on the large screen and on the small one: it lies within the
// screen, its whole design shows, the places a player clicks take real mouse
// events where the scale puts them, and at the design size the surface is
// painted exactly as the form paints itself.
TEST_F(DesktopTest, EveryWindowFitsTheScreenItOpensOnAndTakesClicksWhereItShowsThem) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  for (QScreen* screen : screens) {
    host.setScreen(screen);
    const bool large = screen == screens[0];
    for (const std::string& name : app::Program::windowNames()) {
      SCOPED_TRACE(name + (large ? " on the large screen" : " on the small screen"));
      Form& form = *program.windowNamed(name);
      if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
      host.deliver([&] { rt.show(form); });
      auto& window = windowOf(form);
      window.refresh();
      const QSize design(form.clientWidth() / 15, form.clientHeight() / 15);
      const double scale = window.scale();
      EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()));
      const QRect shown(window.surface()->mapTo(&window, QPoint(0, 0)),
                        QSize(static_cast<int>(design.width() * scale), static_cast<int>(design.height() * scale)));
      EXPECT_TRUE(window.rect().contains(shown));
      const QImage image = picture(form);
      if (large) {
        EXPECT_EQ(scale, 1);
        // The surface as the form paints itself, pixel for pixel.
        QImage own(image.size(), image.format());
        own.setDevicePixelRatio(image.devicePixelRatio());
        QPainter painter(&own);
        desktop::paintForm(painter, rt, form);
        painter.end();
        QImage surfaceOnly(image.size(), image.format());
        surfaceOnly.setDevicePixelRatio(image.devicePixelRatio());
        window.surface()->render(&surfaceOnly, {}, {}, QWidget::DrawWindowBackground);
        EXPECT_EQ(surfaceOnly, own);
      } else {
        EXPECT_EQ(scale<1, form.clientWidth() / 15> 800 || form.clientHeight() / 15 > 500 - 40);
        if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
          image.save(qEnvironmentVariable("THWONK_SHOTS") + QString("/small-%1.png").arg(QString::fromStdString(name)));
      }
      // The drawing's four corners are painted as the form's own are.
      const QColor back = desktop::toQColor(form.backColour);
      const double ratio = image.devicePixelRatio();
      for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
        const int x = static_cast<int>(corner.x() * (shown.width() - 1) * ratio);
        const int y = static_cast<int>(corner.y() * (shown.height() - 1) * ratio);
        const auto model = host.paintedPixel(form, nullptr, static_cast<int>(corner.x() * (form.clientWidth() - 15)),
                                             static_cast<int>(corner.y() * (form.clientHeight() - 15)));
        EXPECT_EQ(QColor(image.pixel(x, y)), model ? desktop::toQColor(*model) : back) << x << " " << y;
      }
      // One of each kind of place a player clicks, the first shown.
      for (const char* kind : {"lineClickAreas", "circleClickAreas", "circles"}) {
        Control* target = nullptr;
        for (const auto& c : form.controls())
          if (!target && c->name() == kind && c->shownOnScreen() && c->enabled && c->receivesMouse()) target = c.get();
        if (!target) continue;
        SCOPED_TRACE(kind);
        int x = target->absLeft() + target->width / 2, y = target->absTop() + target->height / 2;
        if (target->hitLine) {
          const int ox = target->container() ? target->container()->absLeft() : 0;
          const int oy = target->container() ? target->container()->absTop() : 0;
          x = ox + (target->hitLine->x1 + target->hitLine->x2) / 2;
          y = oy + (target->hitLine->y1 + target->hitLine->y2) / 2;
        }
        int received = -1;
        const auto keptClick = target->onClick;
        const auto keptPress = target->onMouseDown;
        if (keptClick) target->onClick = [&](int index) { received = index; };
        if (keptPress) target->onMouseDown = [&](int index, const MouseArgs&) { received = index; };
        QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(x / 15.0 * scale), static_cast<int>(y / 15.0 * scale)));
        target->onClick = keptClick;
        target->onMouseDown = keptPress;
        EXPECT_EQ(received, target->index());
      }
      host.deliver([&] { rt.unload(form); });
    }
  }
}

// What the painter lays from tiles, each kind beside its edge cases: circles
// and rounded squares filled, hatched and bordered, one smaller than its
// border is wide, one the window's edge cuts; dotted and wide lines; a
// ringed text its label's edge cuts.
class TiledShapesWindow : public Form {
 public:
  using Form::Form;
  Array<Shape> shape;
  Array<Line> line;
  Ctl<Label> caption;

 protected:
  void design() override {
    setClientSize(4500, 3000);
    struct Kind {
      ShapeKind kind;
      int left, top, size, border;
      FillStyle fill;
    };
    const Kind kinds[] = {{ShapeKind::Circle, 307, 311, 497, 1, FillStyle::Solid},
                          {ShapeKind::Circle, 1009, 304, 497, 3, FillStyle::DiagonalCross},
                          {ShapeKind::RoundedSquare, 1711, 317, 497, 2, FillStyle::Solid},
                          {ShapeKind::Oval, 2413, 302, 497, 1, FillStyle::HorizontalLine},
                          {ShapeKind::Circle, 3115, 319, 320, 28, FillStyle::Solid},
                          {ShapeKind::Circle, 4300, 2800, 497, 2, FillStyle::Solid}};
    int index = 0;
    for (const Kind& k : kinds) {
      Shape& s = make(shape, "shape", index++);
      s.setBounds(k.left, k.top, k.size, k.size);
      s.shape = k.kind;
      s.borderWidth = k.border;
      s.borderColour = colours::black;
      s.fillStyle = k.fill;
      s.fillColour = rgb(0, 128, 0);
      s.backStyle = BackStyle::Opaque;
      s.backColour = rgb(255, 255, 0);
    }
    const int lines[][5] = {{301, 1203, 4001, 1203, 1}, {304, 1507, 3907, 2011, 1}, {302, 2306, 3702, 2306, 4}};
    for (index = 0; const auto& l : lines) {
      Line& stroke = make(line, "line", index);
      stroke.set(l[0], l[1], l[2], l[3]);
      stroke.borderWidth = l[4];
      stroke.borderStyle = index++ == 1 ? LineStyle::Dash : LineStyle::Dot;
    }
    Label& text = make(caption, "caption");
    text.setBounds(307, 2507, 2000, 300);
    text.caption = "Moves left: 42";
    text.font.size = 12;
    text.font.bold = true;
    text.foreColour = colours::white;
    text.textRing = colours::black;
  }
};

// A click in the middle of a random line or circle a player may click, and
// the three seconds of the move; false where there is none.
bool playARandomMove(Runtime& rt, forms::HeadlessHost& host, Form& form, std::mt19937& random) {
  std::vector<Control*> targets;
  for (const auto& c : form.controls())
    if ((c->name() == "lineClickAreas" || c->name() == "circles") && c->shownOnScreen() && c->enabled)
      targets.push_back(c.get());
  if (targets.empty()) return false;
  Control& c = *targets[random() % targets.size()];
  int x = c.absLeft() + c.width / 2, y = c.absTop() + c.height / 2;
  if (c.hitLine) {
    x = (c.container() ? c.container()->absLeft() : 0) + (c.hitLine->x1 + c.hitLine->x2) / 2;
    y = (c.container() ? c.container()->absTop() : 0) + (c.hitLine->y1 + c.hitLine->y2) / 2;
  }
  rt.click(form, x, y);
  host.runFor(3000);
  return true;
}

// Painting copies round shapes, lines and text rings from tiles drawn
// before: every window, as its game goes on, shows the very pixels the
// direct calls draw, at 1x and 2x, at the surface's own place and shifted as
// a menu bar shifts it.
TEST(DesktopPainting, TilesGiveThePixelsOfTheCallsTheyStandFor) {
  struct TilesBackOn {
    ~TilesBackOn() { desktop::usePaintTiles(true); }
  } tilesBackOn;
  std::vector<std::string> names = app::Program::windowNames();
  names.push_back("shapes");
  PictureBuffers buffers;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    forms::HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    TiledShapesWindow shapes(rt, "shapes");
    host.setFramePacing(16);
    host.onMessageBox = [](const forms::MessageRecord&) {};
    Form& form = name == "shapes" ? shapes : *program.windowNamed(name);
    if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
    rt.enter([&] { rt.show(form); });
    host.runFor(15000);
    std::mt19937 random(2014);
    // Painted without and with tiles, at each ratio and shift.
    std::map<std::pair<int, int>, std::pair<QImage, QImage>> pictures;
    for (int move = 0; move < 4 && form.loaded(); ++move) {
      for (const int ratio : {1, 2}) {
        for (const int below : {0, 23}) {
          SCOPED_TRACE("move " + std::to_string(move) + " at " + std::to_string(ratio) + "x, " + std::to_string(below) +
                       " pixels down");
          auto paint = [&](QImage& image) {
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(0, below);
            desktop::paintForm(painter, rt, form);
          };
          auto& [direct, tiled] = pictures[{ratio, below}];
          if (direct.isNull()) {
            const QSize size(form.clientWidth() / 15 * ratio, (form.clientHeight() / 15 + below) * ratio);
            direct = buffers.take(size, QImage::Format_ARGB32_Premultiplied);
            direct.setDevicePixelRatio(ratio);
            tiled = buffers.take(size, QImage::Format_ARGB32_Premultiplied);
            tiled.setDevicePixelRatio(ratio);
          }
          // The second paint of each: Qt lays a text it meets for the first
          // time a shade apart.
          desktop::usePaintTiles(false);
          paint(direct);
          paint(direct);
          desktop::usePaintTiles(true);
          paint(tiled);
          paint(tiled);
          EXPECT_TRUE(tiled == direct);
        }
      }
      if (!playARandomMove(rt, host, form, random)) break;
    }
  }
}

// A surface that repaints a few parts of itself paints under a clip of
// several rectangles: what painting writes from its tiles stays inside them
// as the direct calls do, at 1x and 2x, the tiles all drawn before.
TEST(DesktopPainting, TilesKeepToAClipOfSeveralRectangles) {
  PictureBuffers buffers;
  for (const std::string& name : app::Program::windowNames()) {
    SCOPED_TRACE(name);
    forms::HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    host.setFramePacing(16);
    Form& form = *program.windowNamed(name);
    if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
    rt.enter([&] { rt.show(form); });
    host.runFor(15000);
    for (const int ratio : {1, 2}) {
      SCOPED_TRACE(std::to_string(ratio) + "x");
      const int width = form.clientWidth() / 15 * ratio, height = form.clientHeight() / 15 * ratio;
      QImage image = buffers.take(QSize(width, height), QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      auto paint = [&] {
        QPainter painter(&image);
        desktop::paintForm(painter, rt, form);
      };
      paint();
      // Two bands across the surface, each a third of its height.
      const QRegion parts = QRegion(0, height / 9, width, height / 3) + QRegion(0, height * 5 / 9, width, height / 3);
      constexpr QRgb untouched = qRgb(1, 2, 3);
      image.fill(untouched);
      image.paintEngine()->setSystemClip(parts);
      paint();
      image.paintEngine()->setSystemClip(QRegion());
      int strays = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) strays += !parts.contains(QPoint(x, y)) && image.pixel(x, y) != untouched;
      EXPECT_EQ(strays, 0) << "pixels painted outside the parts repainted";
    }
  }
}

// A ringed count whose box reaches over a line of the board beside its
// figures, as the wall's moves left reaches over the board's edge.
class CountBesideALineWindow : public Form {
 public:
  using Form::Form;
  Ctl<Line> edge;
  Ctl<Label> count;

 protected:
  void design() override {
    setClientSize(3000, 900);
    backColour = rgb(128, 128, 128);
    Line& line = make(edge, "edge");
    line.set(1500, 0, 1500, 900);
    line.borderWidth = 5;
    line.borderColour = rgb(0, 0, 255);
    Label& text = make(count, "count");
    text.caption = "35 moves left";
    text.foreColour = rgb(255, 255, 0);
    text.textRing = rgb(0, 0, 0);
    text.backStyle = BackStyle::Transparent;
    text.font.size = 8.25;
    text.font.bold = true;
    text.setBounds(60, 300, 1800, 255);
  }
};

// What a text drawn at `scale` does to a line of the board: the pixels of
// the line (`line` drawn without the text), how many of them the text
// changes, and how many pixels its figures (`ink`) take.
struct LineBesideText {
  int line = 0, covered = 0, figures = 0;
};

LineBesideText lineBesideText(const Runtime& rt, const Form& window, Label& text, double scale, QRgb line, QRgb ink) {
  auto paint = [&] {
    QImage image(static_cast<int>(window.clientWidth() / 15 * scale),
                 static_cast<int>(window.clientHeight() / 15 * scale), QImage::Format_RGB32);
    QPainter painter(&image);
    desktop::paintFormScaled(painter, rt, window, scale, image.rect());
    return image;
  };
  text.visible = true;
  const QImage shown = paint();
  text.visible = false;
  const QImage bare = paint();
  text.visible = true;
  LineBesideText seen;
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) {
      seen.figures += shown.pixel(x, y) == ink;
      if (bare.pixel(x, y) != line) continue;
      ++seen.line;
      if (shown.pixel(x, y) != bare.pixel(x, y)) ++seen.covered;
    }
  return seen;
}

// Set large enough to read at half the design size, a text and its plate
// leave the board's lines beside its figures whole, though its box reaches
// over them: a plate over a line hides a move.
TEST(DesktopPainting, APlateLeavesTheLinesBesideItsFiguresWhole) {
  forms::HeadlessHost host;
  Runtime rt{host, app::programTitle};
  CountBesideALineWindow window(rt, "count");
  rt.enter([&] { rt.show(window); });
  const LineBesideText seen = lineBesideText(rt, window, *window.count, 0.5, qRgb(0, 0, 255), qRgb(255, 255, 0));
  ASSERT_GT(seen.line, 0);
  EXPECT_EQ(seen.covered, 0) << "of " << seen.line << " pixels of the line";
  EXPECT_GT(seen.figures, 0);
}

// A caption with nothing behind it over a thick line that passes a pixel
// or two under its box, below its figures, as the cube's view name stands
// over the cube's top edge; and a strip beside it whose cover, slid out of
// the strip, reaches over the caption's box but shows nowhere, as the
// sudden death clock's cover does.
class CaptionOverALineWindow : public Form {
 public:
  using Form::Form;
  Ctl<Line> edge;
  Ctl<Label> caption;
  Ctl<PictureBox> strip, cover;

 protected:
  void design() override {
    setClientSize(11000, 2000);
    backColour = rgb(128, 128, 128);
    PictureBox& bar = make(strip, "strip");
    bar.setBounds(3960, 720, 3690, 30);
    PictureBox& slid = make(cover, "cover", &bar);
    slid.setBounds(4000, 0, 20000, 255);
    Line& line = make(edge, "edge");
    line.set(7440, 1080, 10200, 1230);
    line.borderWidth = 5;
    line.borderColour = rgb(255, 0, 0);
    Label& text = dress(make(caption, "caption"), "View 1", rgb(255, 255, 255), rgb(128, 128, 128), 9.75, true);
    text.backStyle = BackStyle::Transparent;
    text.alignment = Alignment::Center;
    text.setBounds(7920, 840, 1095, 255);
  }
};

// At the fractions of the design size a fitted window takes, the figures of
// a caption keep off a line its box only grazes below them: the line shows
// whole and no figure stands on it. What covers the caption's box is only
// what shows: a control slid out of its container leaves the box whole.
TEST(DesktopPainting, ACaptionKeepsOffALineThatPassesBelowItsFigures) {
  forms::HeadlessHost host;
  Runtime rt{host, app::programTitle};
  CaptionOverALineWindow window(rt, "caption");
  rt.enter([&] { rt.show(window); });
  for (const double scale : {0.679, 0.5}) {
    const LineBesideText seen =
        lineBesideText(rt, window, *window.caption, scale, qRgb(255, 0, 0), qRgb(255, 255, 255));
    ASSERT_GT(seen.line, 0) << scale;
    EXPECT_GT(seen.figures, 0) << scale;
    EXPECT_EQ(seen.covered, 0) << "of " << seen.line << " pixels of the line at " << scale;
  }
}

// Small ringed captions in the faces the designs name, at fractions of the
// design size a fitted window takes.
class SmallCaptionsWindow : public Form {
 public:
  using Form::Form;
  Array<Label> captions;

 protected:
  void design() override {
    setClientSize(6000, 3000);
    backColour = rgb(128, 128, 128);
    int index = 0;
    for (const char* face : {"Times New Roman", "MS Sans Serif"})
      for (const bool bold : {false, true}) {
        Label& text = make(captions, "captions", index);
        text.caption = "35 moves left";
        text.font.name = face;
        text.font.size = 8.25;
        text.font.bold = bold;
        text.foreColour = rgb(255, 255, 0);
        text.textRing = rgb(0, 0, 0);
        text.backStyle = BackStyle::Transparent;
        text.setBounds(300, 300 + 600 * index++, 5000, 255);
      }
  }
};

// A small caption's words stand at least two columns of plate apart, more
// than its letters, at every fraction of the design size: a hinted space a
// few pixels high may come out no wider than the gap between two letters,
// and the words run together.
TEST(DesktopPainting, TheWordsOfASmallCaptionStandApart) {
  forms::HeadlessHost host;
  Runtime rt{host, app::programTitle};
  SmallCaptionsWindow window(rt, "captions");
  rt.enter([&] { rt.show(window); });
  for (const double scale : {0.5, 0.55, 0.6, 0.622, 0.642, 0.692, 0.75, 0.789}) {
    QImage image(static_cast<int>(window.clientWidth() / 15 * scale),
                 static_cast<int>(window.clientHeight() / 15 * scale), QImage::Format_RGB32);
    QPainter painter(&image);
    desktop::paintFormScaled(painter, rt, window, scale, image.rect());
    painter.end();
    for (int i : window.captions.indices()) {
      const Label& text = window.captions[i];
      SCOPED_TRACE(text.font.name + (text.font.bold ? " bold" : "") + " at " + std::to_string(scale));
      // The columns with figures in them, along the caption's rows.
      const int top = static_cast<int>((text.top - 150) / 15 * scale),
                bottom = static_cast<int>((text.top + 400) / 15 * scale);
      std::vector<bool> inked(static_cast<std::size_t>(image.width()));
      for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
          inked[static_cast<std::size_t>(x)] =
              inked[static_cast<std::size_t>(x)] || image.pixel(x, y) == qRgb(255, 255, 0);
      std::vector<int> gaps;
      int last = -1;
      for (int x = 0; x < image.width(); ++x) {
        if (!inked[static_cast<std::size_t>(x)]) continue;
        if (last >= 0 && x > last + 1) gaps.push_back(x - last - 1);
        last = x;
      }
      std::ranges::sort(gaps, std::greater<>());
      ASSERT_GE(gaps.size(), 3U);
      EXPECT_GE(gaps[1], 2) << "words " << gaps[1] << " pixel apart";
      EXPECT_GT(gaps[1], gaps[2]) << "words " << gaps[1] << " pixels apart, letters up to " << gaps[2];
    }
  }
}

// Two headings side by side, each box reaching the other's, each caption
// wider than its box at half the design size.
class TouchingHeadingsWindow : public Form {
 public:
  using Form::Form;
  Ctl<Label> left, right;

 protected:
  void design() override {
    setClientSize(4500, 600);
    backColour = rgb(128, 128, 128);
    for (auto [handle, name, text, colour, at] : {std::tuple{&left, "left", "Blue points", rgb(0, 0, 255), 2400},
                                                  std::tuple{&right, "right", "Red points", rgb(255, 0, 0), 3000}}) {
      Label& heading = make(*handle, name);
      heading.caption = text;
      heading.foreColour = colour;
      heading.backStyle = BackStyle::Transparent;
      heading.font.size = 8.25;
      heading.font.bold = true;
      heading.setBounds(at, 240, 600, 255);
    }
  }
};

// Set a readable size at half the design size, two captions whose boxes
// meet keep a gap of bare ground between them, though each reaches past its
// box: figures running on from one caption into the next read as one text.
TEST(DesktopPainting, CaptionsWhoseBoxesMeetStandApartAtHalfSize) {
  forms::HeadlessHost host;
  Runtime rt{host, app::programTitle};
  TouchingHeadingsWindow window(rt, "headings");
  rt.enter([&] { rt.show(window); });
  QImage image(window.clientWidth() / 30, window.clientHeight() / 30, QImage::Format_RGB32);
  QPainter painter(&image);
  desktop::paintFormScaled(painter, rt, window, 0.5, image.rect());
  painter.end();
  // The columns each caption's figures take, in their own colour.
  auto columnsOf = [&](QRgb ink) {
    std::pair<int, int> reach{image.width(), -1};
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == ink) reach = {std::min(reach.first, x), std::max(reach.second, x)};
    return reach;
  };
  const auto blue = columnsOf(qRgb(0, 0, 255)), red = columnsOf(qRgb(255, 0, 0));
  ASSERT_GE(blue.second, 0);
  ASSERT_GE(red.second, 0);
  EXPECT_GT(blue.second - blue.first, 300 / 30) << "the caption reaches past its box";
  EXPECT_GE(red.first - blue.second - 1, 2)
      << "figures from " << blue.first << " to " << blue.second << ", then from " << red.first << " to " << red.second;
}

// The tiles hold what a board's repaint needs and no more than their bound:
// every board late in a game, painted at 2x and 1x after the boards before
// it, is painted again from its tiles alone, and the tiles never hold more
// than 4 MiB at 1x, 16 MiB at 2x. A window at 1x beside one at 2x takes
// nothing from the other's tiles: the 2x tiles are all still held after the
// 1x paint.
TEST(DesktopPainting, TilesHoldABoardsRepaintWithinTheirBound) {
  constexpr std::size_t boundAt1x = std::size_t{4} << 20;
  desktop::usePaintTiles(true);
  PictureBuffers buffers;
  for (const std::string& name : app::Program::windowNames()) {
    if (name == "title" || name == "about") continue;
    SCOPED_TRACE(name);
    forms::HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    host.setFramePacing(16);
    host.onMessageBox = [](const forms::MessageRecord&) {};
    Form& form = *program.windowNamed(name);
    program.main().apptitle = app::TitleWindow::titleText;
    rt.enter([&] { rt.show(form); });
    host.runFor(15000);
    std::mt19937 random(2014);
    for (int move = 0; move < 120 && form.loaded(); ++move)
      if (!playARandomMove(rt, host, form, random)) break;
    std::size_t heldAt2x = 0;
    for (const int ratio : {2, 1}) {
      SCOPED_TRACE(std::to_string(ratio) + "x");
      QImage image = buffers.take(QSize(form.clientWidth() / 15 * ratio, form.clientHeight() / 15 * ratio),
                                  QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      auto paint = [&] {
        QPainter painter(&image);
        desktop::paintForm(painter, rt, form);
      };
      // Qt lays a text it meets for the first time a shade apart.
      paint();
      paint();
      const int drawn = desktop::paintTiles().drawn;
      paint();
      EXPECT_EQ(desktop::paintTiles().drawn, drawn);
      EXPECT_LE(desktop::paintTiles().bytes[static_cast<std::size_t>(ratio - 1)], boundAt1x * ratio * ratio);
      if (ratio == 2) heldAt2x = desktop::paintTiles().bytes[1];
    }
    EXPECT_EQ(desktop::paintTiles().bytes[1], heldAt2x) << "the 1x paint made tiles of the 2x repaint make way";
  }
}

// The paint cache's bookkeeping, on a few entries: it keeps within its
// budget by forgetting what was used least lately.
TEST(DesktopPaintCache, ForgetsWhatWasUsedLeastLatelyToStayWithinItsBudget) {
  struct Hash {
    std::size_t operator()(int key) const { return std::hash<int>{}(key); }
  };
  using Cache = desktop::RecentCache<int, std::string, Hash>;
  constexpr std::size_t entry = Cache::entryBytes + 100;
  auto keys = [](Cache& cache) {
    std::string held;
    for (int key = 1; key <= 6; ++key)
      if (cache.find(key)) held += std::to_string(key);
    return held;
  };
  Cache cache(3 * entry);
  for (int key = 1; key <= 3; ++key) cache.keep(key, "tile", 100);
  EXPECT_EQ(cache.bytes(), 3 * entry);
  ASSERT_NE(cache.find(1), nullptr);
  EXPECT_EQ(*cache.find(1), "tile");
  cache.keep(4, "tile", 100);  // 2 was used least lately
  EXPECT_EQ(keys(cache), "134");
  // keys() used 1, 3 and 4 in that order: a double entry makes 1 and 3 go.
  cache.keep(5, "wide", entry + 100);
  EXPECT_EQ(keys(cache), "45");
  EXPECT_EQ(cache.bytes(), 3 * entry);
  cache.keep(6, "too wide for the whole budget", 3 * entry);
  EXPECT_EQ(keys(cache), "45");
  cache.setBudget(2 * entry);
  EXPECT_EQ(keys(cache), "5");
  EXPECT_LE(cache.bytes(), cache.budget());
}

}  // namespace

namespace {

// Qt reads QT_SCALE_FACTOR once, at start: each factor below 1 runs in a
// child process of this suite, which opens every window there.
TEST(DesktopScaleBelowOne, EveryWindowShowsWholeWithItsWidgetsOnTheirControls) {
  if (qEnvironmentVariableIsSet("THWONK_SCALE_CHILD")) GTEST_SKIP() << "the parent of the children";
  for (const char* factor : {"0.5", "0.75"}) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", factor);
    environment.insert("THWONK_SCALE_CHILD", factor);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DesktopTest.AtAScaleBelowOne*"});
    ASSERT_TRUE(child.waitForFinished(180000)) << factor;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << factor;
    EXPECT_EQ(child.exitCode(), 0) << "QT_SCALE_FACTOR=" << factor << "\n"
                                   << child.readAllStandardOutput().toStdString()
                                   << child.readAllStandardError().toStdString();
  }
}

// In the child: every window opens at the scale asked for, the design's four
// corners painted inside the client area as the form paints them, and every
// native widget on its control's rectangle at that scale.
TEST_F(DesktopTest, AtAScaleBelowOneEveryWindowShowsWholeWithItsWidgetsOnTheirControls) {
  const double factor = qEnvironmentVariable("THWONK_SCALE_CHILD").toDouble();
  if (factor <= 0) GTEST_SKIP() << "runs in a child of DesktopScaleBelowOne";
  EXPECT_EQ(host.windowScale(), factor);
  for (const std::string& name : app::Program::windowNames()) {
    SCOPED_TRACE(name);
    Form& form = *program.windowNamed(name);
    if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
    host.deliver([&] { rt.show(form); });
    auto& window = windowOf(form);
    window.refresh();
    const double scale = window.scale();
    EXPECT_EQ(scale, factor);
    EXPECT_EQ(window.surface()->devicePixelRatioF(), 1);
    const QSize shown(static_cast<int>(std::lround(form.clientWidth() / 15 * scale)),
                      static_cast<int>(std::lround(form.clientHeight() / 15 * scale)));
    EXPECT_LE(std::abs(window.surface()->width() - shown.width()), 1);
    EXPECT_LE(std::abs(window.surface()->height() - shown.height()), 1);
    const QImage image = picture(form);
    QImage own(image.size(), image.format());
    QPainter painter(&own);
    desktop::paintFormScaled(painter, rt, form, scale, own.rect());
    painter.end();
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
      const int x = corner.x() * (shown.width() - 2), y = corner.y() * (shown.height() - 2);
      EXPECT_EQ(QColor(image.pixel(x, y)), QColor(own.pixel(x, y))) << x << " " << y;
    }
    const double k = scale / 15;
    for (const auto& owned : form.controls()) {
      const Control& c = *owned;
      QWidget* widget = window.widgetFor(c);
      if (!widget || !widget->isVisible()) continue;
      SCOPED_TRACE(c.name() + " " + std::to_string(c.index()));
      const QRect expected(
          QPoint(static_cast<int>(std::lround(c.absLeft() * k)), static_cast<int>(std::lround(c.absTop() * k))),
          QPoint(static_cast<int>(std::lround((c.absLeft() + c.width) * k)) - 1,
                 static_cast<int>(std::lround((c.absTop() + c.height) * k)) - 1));
      const QRect placed(widget->mapTo(window.surface(), QPoint(0, 0)), widget->size());
      EXPECT_LE((placed.topLeft() - expected.topLeft()).manhattanLength(), 2);
      EXPECT_LE((placed.bottomRight() - expected.bottomRight()).manhattanLength(), 2);
    }
    host.deliver([&] { rt.unload(form); });
  }
}

// A results list holding `rows`, each row's columns joined by the board's tab.
void listRows(ListBox& results, const std::vector<std::vector<std::string>>& rows, const std::string& tab) {
  results.clear();
  for (const auto& columns : rows) {
    std::string row = columns[0];
    for (std::size_t k = 1; k < columns.size(); ++k) row += tab + columns[k];
    results.addItem(row);
  }
}

// A results list drawn at a window's fitted scale below 1 (every board on the
// small screen) keeps its columns: the TAB stops shrink as the text does, so
// every number stays in its column under the same number of the row above,
// whole inside the list and apart from its neighbours.
TEST_F(DesktopTest, AResultsListOnASmallScreenKeepsEveryColumnInsideAndApart) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  host.setScreen(screens[1]);
  const std::vector<std::vector<std::string>> rows = {{"Round 1 -Blue", "12", "9"},
                                                      {"  Subtotal -Blue", "12", "9"},
                                                      {" "},
                                                      {"Round 2 -Tie", "22", "22"},
                                                      {"  Subtotal -Blue", "34", "31"}};
  for (const BoardInSuite& b : everyBoard()) {
    Form& form = program.window(b.id);
    SCOPED_TRACE(form.name());
    program.main().apptitle = app::TitleWindow::titleText;
    host.deliver([&] { rt.show(form); });
    auto& window = windowOf(form);
    EXPECT_LT(window.scale(), 1);
    ListBox* results = nullptr;
    for (const auto& c : form.controls())
      if (c->name() == "resultsList") results = static_cast<ListBox*>(c.get());
    ASSERT_NE(results, nullptr);
    host.deliver([&] {
      // Some boards keep their list in a panel that a game's end opens.
      if (results->container()) results->container()->visible = true;
      results->visible = true;
      listRows(*results, rows, b.resultsTab);
    });
    auto& list = static_cast<QListWidget&>(*window.widgetFor(*results));
    ASSERT_TRUE(list.isVisible());
    list.scrollToTop();
    const QPixmap shot = list.grab();
    const double ratio = shot.devicePixelRatio();
    const QRect area = viewportPixels(list, ratio);
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      shot.save(qEnvironmentVariable("THWONK_SHOTS") + "/small-list-" + QString::fromStdString(form.name()) + ".png");
    // Words are a blank apart; columns two figures, under their headings.
    const QFontMetrics metrics(list.font());
    const double figure = metrics.horizontalAdvance(QLatin1Char('0')) * ratio;
    const Ink ink(shot.toImage(), area, static_cast<int>(figure) + 1);

    std::vector<std::vector<std::string>> texts;
    for (const auto& columns : rows)
      if (columns.size() == 3) texts.push_back(columns);
    std::vector<int> blueColumn, redColumn;
    for (std::size_t r = 0; r < ink.bands.size() && r < texts.size(); ++r) {
      if (ink.bands[r].bottom > area.bottom()) break;  // a row the list cuts at its foot
      SCOPED_TRACE(texts[r][0]);
      const auto& runs = ink.bands[r].runs;
      ASSERT_EQ(runs.size(), 3u);
      // The last number whole, inside the list.
      const double width = metrics.horizontalAdvance(QString::fromStdString(texts[r][2])) * ratio;
      EXPECT_GE(runs[2].right - runs[2].left, width - 3 * ratio);
      EXPECT_LT(runs[2].right, area.right());
      blueColumn.push_back(runs[1].left);
      redColumn.push_back(runs[2].left);
    }
    ASSERT_GE(blueColumn.size(), 2u);
    for (const auto& column : {blueColumn, redColumn})
      for (int x : column) EXPECT_NEAR(x, column[0], 2 * ratio);
    host.deliver([&] { rt.unload(form); });
  }
}

// Each count of a results row stands under its heading, "Blue points" or
// "Red points", on every board whose headings stand over or under its list:
// at the design size and fitted to the small screen, the ink of every count
// lies within the ink of its heading's words, rounds ten and up, Blue's
// counts of up to three figures and Red's of up to four included.
TEST_F(DesktopTest, EachCountOfAResultsRowStandsUnderItsHeading) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  const std::vector<std::vector<std::string>> rows = {{"Round 1 -Blue", "12", "9"},
                                                      {"  Subtotal -Blue", "12", "9"},
                                                      {" "},
                                                      {"Round 10 -Red", "110", "1100"},
                                                      {"  Subtotal -Red", "999", "1100"}};
  int boards = 0;
  for (QScreen* screen : screens) {
    host.setScreen(screen);
    for (const BoardInSuite& b : everyBoard()) {
      Form& form = program.window(b.id);
      SCOPED_TRACE(form.name() + (screen == screens[0] ? "" : " on the small screen"));
      program.main().apptitle = app::TitleWindow::titleText;
      host.deliver([&] { rt.show(form); });
      auto& window = windowOf(form);
      ListBox* results = nullptr;
      Label* headings[2] = {nullptr, nullptr};
      for (const auto& c : form.controls()) {
        if (c->name() == "resultsList") results = static_cast<ListBox*>(c.get());
        if (c->name() == "blueHeading") headings[0] = static_cast<Label*>(c.get());
        if (c->name() == "redHeading") headings[1] = static_cast<Label*>(c.get());
      }
      ASSERT_NE(results, nullptr);
      auto over = [&](const Label* heading) {
        return heading && heading->absLeft() < results->absLeft() + results->width &&
               results->absLeft() < heading->absLeft() + heading->width;
      };
      if (!over(headings[0]) || !over(headings[1])) {
        host.deliver([&] { rt.unload(form); });
        continue;
      }
      ++boards;
      host.deliver([&] {
        // Some boards keep their list and headings in a panel that a game's
        // end opens.
        if (results->container()) results->container()->visible = true;
        results->visible = headings[0]->visible = headings[1]->visible = true;
        listRows(*results, rows, b.resultsTab);
      });
      auto& list = static_cast<QListWidget&>(*window.widgetFor(*results));
      ASSERT_TRUE(list.isVisible());
      list.scrollToTop();
      // The headings' words, as the window shows them and without them.
      const QImage shown = picture(form);
      std::string captions[2] = {std::exchange(headings[0]->caption, ""), std::exchange(headings[1]->caption, "")};
      const QImage bare = picture(form);
      headings[0]->caption = captions[0];
      headings[1]->caption = captions[1];
      std::pair<int, int> words[2];
      for (int k = 0; k < 2; ++k) {
        words[k] = {shown.width(), -1};
        const QRect box = devicePixelsOf(rt, *headings[k], window.scale()).intersected(shown.rect());
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
              words[k] = {std::min(words[k].first, x), std::max(words[k].second, x)};
        ASSERT_GE(words[k].second, 0) << captions[k] << " shows no words";
      }
      if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
        shown.save(qEnvironmentVariable("THWONK_SHOTS") + "/counts-" + QString::fromStdString(form.name()) +
                   (screen == screens[0] ? "" : "-small") + ".png");
      // The counts' ink: what the rows show with their counts and not
      // without them.
      auto fill = [&](bool counts) {
        host.deliver([&] {
          results->clear();
          for (const auto& columns : rows) {
            std::string row = columns[0];
            for (std::size_t k = 1; k < columns.size(); ++k) row += b.resultsTab + (counts ? columns[k] : "");
            results->addItem(row);
          }
        });
        list.scrollToTop();
        return list.grab().toImage();
      };
      const QImage withCounts = fill(true), withoutCounts = fill(false);
      const QPoint listAt = list.mapTo(window.surface(), QPoint(0, 0));
      const QRect area = viewportPixels(list, withCounts.devicePixelRatio());
      int counted = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        std::vector<int> columns;
        for (int x = area.left(); x <= area.right(); ++x)
          if (withCounts.pixel(x, y) != withoutCounts.pixel(x, y)) columns.push_back(listAt.x() + x);
        if (columns.empty()) continue;
        ASSERT_GT(columns.size(), 1u) << "row " << y;
        // Blue's count, then Red's, apart by the widest gap.
        std::size_t split = 1;
        for (std::size_t i = 1; i < columns.size(); ++i)
          if (columns[i] - columns[i - 1] > columns[split] - columns[split - 1]) split = i;
        const std::pair<int, int> counts[2] = {{columns.front(), columns[split - 1]}, {columns[split], columns.back()}};
        for (int k = 0; k < 2; ++k) {
          EXPECT_GE(counts[k].first, words[k].first - 1) << "row " << y << " under " << captions[k];
          EXPECT_LE(counts[k].second, words[k].second + 1) << "row " << y << " under " << captions[k];
        }
        ++counted;
      }
      EXPECT_GT(counted, 0);
      host.deliver([&] { rt.unload(form); });
    }
  }
  EXPECT_GE(boards, 2 * 9);
}

// A board that the player enlarges or shrinks is drawn larger or smaller,
// down to a smallest readable scale; the form is told a client area at least
// as large as its design, and clicks still land where the board shows them.
TEST_F(DesktopTest, AResizedBoardScalesItsContentAndIsPlayedOn) {
  auto& board = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.actionFor(board.playerItems[1])->trigger();
  const int designWidth = board.clientWidth(), designHeight = board.clientHeight();
  const int menuHeight = window.height() - window.surface()->height();
  const struct {
    double width, height;  // times the design
    double scale;
  } sizes[] = {{1.5, 1.2, 1.2}, {0.8, 0.9, 0.8}, {0.2, 0.2, 0.5}};
  int area = 1;
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.scale);
    window.resize(static_cast<int>(designWidth / 15 * size.width),
                  static_cast<int>(designHeight / 15 * size.height) + menuHeight);
    QApplication::processEvents();
    EXPECT_NEAR(window.scale(), size.scale, 0.01);
    EXPECT_GE(board.clientWidth(), designWidth);
    EXPECT_GE(board.clientHeight(), designHeight);
    const Label& target = board.circleClickAreas[area];
    const double scale = window.scale() / 15;
    QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                      QPoint(static_cast<int>((target.left + target.width / 2) * scale),
                             static_cast<int>((target.top + target.height / 2) * scale)));
    EXPECT_EQ(board.celltaken[area], 1);
    area += 7;
  }
  EXPECT_GE(window.width(),
            designWidth / 30);  // no smaller than the readable scale
}

// A board window on a screen, at the size the player gave it or, with none,
// the size it opened at.
namespace {
struct WindowSizeCase {
  const char* name;
  QScreen* screen;
  QSize playersSize;
};
}  // namespace

// The cube recentres its window at every line: that moves the window onto
// the screen and keeps the size it has, the one the player gave it or the
// one it opened fitted to on a screen too small for its design. Only a change
// of the size the board sets itself fits the window afresh, and the same
// design on the same screen fits to the same size, shown or not.
TEST_F(DesktopTest, ABoardThatRecentresItsWindowKeepsItsSize) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  const WindowSizeCase cases[] = {{"resized by the player", screens[0], {800, 560}},
               {"fitted to the small screen", screens[1], {}},
               {"resized by the player on the small screen", screens[1], {560, 400}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.setScreen(c.screen);
    const QRect available = c.screen->availableGeometry();
    const auto text = [](QRect r) {
      return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
    auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
    const QSize opened = window.size();
    const int ownWidth = board.width, ownHeight = board.height;
    if (!c.playersSize.isEmpty()) window.resize(c.playersSize);
    window.move(available.topLeft() + QPoint(10, 10));
    QApplication::processEvents();
    const QSize kept = window.size();
    window.actionFor(*board.showKeypadItem)->trigger();
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
    ASSERT_NE(entry, nullptr);
    for (const char* move : {"5", "13"}) {
      QTest::keyClicks(entry, move);
      QTest::keyClick(entry, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(board.lastMove->caption, std::string("Last move: ") + move);
      EXPECT_EQ(text(window.geometry()), text(QRect(window.geometry().topLeft(), kept)));
      EXPECT_TRUE(available.contains(window.frameGeometry())) << text(window.frameGeometry());
    }
    // A size of the board's own, another and then its first again, fits the
    // window afresh: as it opened, though it is shown now.
    for (const int narrower : {1500, 0})
      host.deliver([&] {
        board.width = ownWidth - narrower;
        board.height = ownHeight;
      });
    EXPECT_EQ(text(window.geometry()), text(QRect(window.geometry().topLeft(), opened)));
    host.deliver([&] { rt.unload(board); });
  }
}

// A window stretched past its design's shape shows the board whole and the
// band beside it bare: a control the design parks off the window (a button
// that only keeps the focus) stays out of sight there too.
TEST_F(DesktopTest, TheSpareBandOfAStretchedBoardShowsNoControl) {
  for (const BoardInSuite& row : everyBoard()) {
    SCOPED_TRACE(row.name);
    Form& board = program.window(row.id);
    host.deliver([&] { rt.show(board); });
    if (row.pastOpening) row.pastOpening(*this, board);
    auto& window = windowOf(board);
    const QSize design(board.clientWidth() / 15, board.clientHeight() / 15);
    const int menuHeight = window.height() - window.surface()->height();
    for (const QSize stretched :
         {QSize(design.width() / 2, design.height() * 3 / 2), QSize(design.width() * 3 / 2, design.height() / 2)}) {
      window.resize(stretched + QSize(0, menuHeight));
      QApplication::processEvents();
      const QRect shown(QPoint(0, 0), QSizeF(design * window.scale()).toSize());
      for (const auto& owned : board.controls()) {
        const QWidget* widget = window.widgetFor(*owned);
        if (widget && widget->isVisible() && widget->geometry().intersects(window.surface()->rect()) &&
            !widget->geometry().intersects(shown))
          ADD_FAILURE() << owned->name() << " shows at " << widget->geometry().x() << ", " << widget->geometry().y()
                        << " in the band past the board's " << shown.width() << " x " << shown.height();
      }
    }
    host.deliver([&] { rt.unload(board); });
  }
}

}  // namespace

namespace {

// The tesseract's lines lie close together and cross each other; drawn on
// the small screen at two thirds of its design size, each line is still
// played by a click on it, within its click area and away from the other
// lines. Taken lines keep their click areas, so what holds on the empty board
// holds for the last free line too.
TEST_F(DesktopTest, EveryLineOfTheTesseractTakesAClickOnItAtEveryScreensScale) {
  auto& board = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  // Of the points of a position's line a pixel or more inside one of its
  // click areas, the one farthest from every other position's line, in twips.
  auto clearPointOn = [&](int position, double scale) {
    const double pixel = 15 / scale;
    QPointF best;
    double bestClearance = -1;
    for (int target = 0; target < tesseract::targets; ++target) {
      const Label& area = board.lineClickAreas[target];
      if (!area.visible || !area.hitLine || tesseract::targetedge(target) != position) continue;
      const HitLine& line = *area.hitLine;
      for (int k = 0; k <= 200; ++k) {
        const double f = k / 200.0;
        const QPointF p(line.x1 + f * (line.x2 - line.x1), line.y1 + f * (line.y2 - line.y1));
        if (!QRectF(area.left, area.top, area.width, area.height).adjusted(pixel, pixel, -pixel, -pixel).contains(p))
          continue;
        double clearance = 1e9;
        for (int other = 0; other < tesseract::targets; ++other) {
          const Label& o = board.lineClickAreas[other];
          if (o.visible && o.hitLine && tesseract::targetedge(other) != position)
            clearance = std::min(clearance, o.hitLine->distance(static_cast<int>(p.x()), static_cast<int>(p.y())));
        }
        if (clearance > bestClearance) {
          bestClearance = clearance;
          best = p;
        }
      }
    }
    return best;
  };
  for (QScreen* screen : QGuiApplication::screens()) {
    host.setScreen(screen);
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    const double scale = window.scale();
    SCOPED_TRACE(scale);
    int received = -1;
    std::map<int, std::function<void(int)>> kept;
    for (int target = 0; target < tesseract::targets; ++target) {
      kept[target] = board.lineClickAreas[target].onClick;
      board.lineClickAreas[target].onClick = [&](int index) { received = tesseract::targetedge(index); };
    }
    for (int position = 1; position <= tesseract::edges; ++position) {
      SCOPED_TRACE(position);
      const QPointF point = clearPointOn(position, scale);
      received = -1;
      QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                        QPoint(static_cast<int>(point.x() / 15 * scale), static_cast<int>(point.y() / 15 * scale)));
      EXPECT_EQ(received, position) << point.x() << " " << point.y();
    }
    for (auto& [target, handler] : kept) board.lineClickAreas[target].onClick = handler;
    host.deliver([&] { rt.unload(board); });
  }
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
}

}  // namespace

namespace {

// How far apart two colours read: the ratio of their relative luminances,
// each lifted by the glare of the screen, from 1 (alike) to 21 (black on
// white). Figures of the grid numbers' size read at 4.5 and above.
double contrastOf(QRgb a, QRgb b) {
  auto luminance = [](QRgb c) {
    auto linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
constexpr double readableContrast = 4.5;

// How a number's figures stand out from what lies around them. Its ink is
// what it paints in its own colour: the pixels of its area that differ
// between the picture with the number and the picture without it. At every
// edge of the ink, the better contrast of the two pixels just past it (the
// first may be the blend of the figure's own rim).
std::vector<double> edgeContrasts(const QImage& with, const QImage& without, const QRect& area, QRgb ink) {
  auto isInk = [&](QPoint p) {
    return area.contains(p) && with.pixel(p) != without.pixel(p) && contrastOf(with.pixel(p), ink) < 1.1;
  };
  std::vector<double> edges;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint at(x, y);
      if (!isInk(at)) continue;
      for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (isInk(at + step)) continue;
        double best = 1;
        for (int k = 1; k <= 2; ++k)
          if (with.rect().contains(at + k * step)) best = std::max(best, contrastOf(with.pixel(at + k * step), ink));
        edges.push_back(best);
      }
    }
  return edges;
}

// A number reads when at least half its figures' edges stand out as text of
// their size must: the rest may be the blend of a figure's own rim, or a
// stroke it crosses.
constexpr double readableShare = 0.5;

struct Painted {
  QImage with, without;
};

// Every number shown reads on whatever it stands on, judged from the painted
// pictures; the count of numbers shown.
int expectEachReads(const Runtime& rt, const Painted& painted, const std::vector<Label*>& numbers) {
  int seen = 0;
  const double ratio = painted.with.devicePixelRatio();
  for (const Label* n : numbers) {
    int x, y, w, h;
    rt.bounds(*n, x, y, w, h);
    const QRect area(static_cast<int>(x * ratio / 15), static_cast<int>(y * ratio / 15),
                     static_cast<int>(w * ratio / 15), static_cast<int>(h * ratio / 15));
    // A number parked outside the window is none of the board's.
    if (!n->shownOnScreen() || n->caption.empty() || !painted.with.rect().intersects(area)) continue;
    ++seen;
    const QRgb ink = desktop::toQColor(resolveColour(n->foreColour)).rgb();
    std::vector<double> edges = edgeContrasts(painted.with, painted.without, area, ink);
    if (edges.empty()) {
      ADD_FAILURE() << n->name() << " " << n->index() << " (" << n->caption << ") paints no figures";
      continue;
    }
    const auto weakest = edges.begin() + static_cast<std::ptrdiff_t>(edges.size() * (1 - readableShare));
    std::nth_element(edges.begin(), weakest, edges.end());
    EXPECT_GE(*weakest, readableContrast)
        << n->name() << " " << n->index() << " (" << n->caption << ") ink " << std::hex << ink;
  }
  return seen;
}

// The pictures of a board with the numbers and without them.
Painted paintedWithAndWithout(const std::function<QImage()>& picture, const std::vector<Label*>& numbers,
                              const QString& shot) {
  Painted painted;
  painted.with = picture();
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) painted.with.save(qEnvironmentVariable("THWONK_SHOTS") + "/" + shot);
  std::vector<Label*> shown;
  for (Label* n : numbers)
    if (n->visible) shown.push_back(n);
  for (Label* n : shown) n->visible = false;
  painted.without = picture();
  for (Label* n : shown) n->visible = true;
  return painted;
}

template <class Labels>
std::vector<Label*> allOf(const Labels& labels) {
  std::vector<Label*> numbers;
  for (int i : labels.indices()) numbers.push_back(&labels[i]);
  return numbers;
}

}  // namespace

namespace {

// The texts a player reads to play: the status line, the counts, the "Your
// turn" markers, the moves left and the last move, and the GAME OVER words
// (their dark grey shadows are only ground).
template <class Board>
std::vector<Label*> playTextsOf(Form& form) {
  auto& b = static_cast<Board&>(form);
  std::vector<Label*> texts{b.statusLine.pointer(), b.blueScore.pointer(), b.redScore.pointer(),
                            b.blueTurnMarker.pointer(), b.redTurnMarker.pointer()};
  if constexpr (requires { b.movesLeft; }) texts.push_back(b.movesLeft.pointer());
  if constexpr (requires { b.movesLeftHeading; }) texts.push_back(b.movesLeftHeading.pointer());
  if constexpr (requires { b.lineMovesLeft; }) texts.push_back(b.lineMovesLeft.pointer());
  if constexpr (requires { b.claimsOrSafeMovesLeft; }) texts.push_back(b.claimsOrSafeMovesLeft.pointer());
  if constexpr (requires { b.lastMove; }) texts.push_back(b.lastMove.pointer());
  for (int i : b.gameOverWords.indices())
    if (b.gameOverWords[i].foreColour != colours::darkGrey) texts.push_back(&b.gameOverWords[i]);
  return texts;
}

// Large type reads from 3 to 1: 18 point and up, or 14 point bold and up;
// smaller figures from 4.5.
double contrastNeededBy(const Label& text) {
  return text.font.size >= 18 || (text.font.bold && text.font.size >= 14) ? 3 : readableContrast;
}

// A board's texts painted three times: as shown; with their captions blank,
// which shows what lies behind the figures, a text's own back included; and
// with their figures in another colour, which tells the figures' pixels
// apart from a stroke of their own colour that they cross; and blank with
// the board's shapes hidden too, which tells its lines from its shapes.
struct PaintedTexts {
  QImage shown, blank, recoloured, blankOfShapes;
};

PaintedTexts paintedTexts(const std::function<QImage()>& picture, const std::vector<Label*>& texts,
                          const QString& shot) {
  // The first paint of large type after it changed may set its figures a
  // fraction of a pixel off where every later paint sets them, as the font
  // engine fills its caches: the pictures compared are all later ones.
  picture();
  PaintedTexts painted;
  painted.shown = picture();

  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) painted.shown.save(qEnvironmentVariable("THWONK_SHOTS") + "/" + shot);
  std::vector<std::string> captions;
  for (Label* t : texts) captions.push_back(std::exchange(t->caption, ""));
  painted.blank = picture();
  std::vector<Control*> shapes;
  if (!texts.empty())
    for (const auto& owned : texts.front()->form().controls())
      if (owned->kind() == ControlKind::Shape && owned->visible) shapes.push_back(owned.get());
  for (Control* shape : shapes) shape->visible = false;
  painted.blankOfShapes = picture();
  for (Control* shape : shapes) shape->visible = true;
  std::vector<Colour> colours;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i]->caption = captions[i];
    colours.push_back(std::exchange(texts[i]->foreColour, resolveColour(texts[i]->foreColour) ^ 0x808080));
  }
  painted.recoloured = picture();
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->foreColour = colours[i];
  return painted;
}

// How far a pixel's colour moves between two pictures, in its channel that
// moves the most.
int movedBetween(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pieces of the pixels of `area` that `isInk` takes, each its pixels
// touching at an edge or a corner.
template <class IsInk>
std::vector<std::vector<QPoint>> piecesOf(const QRect& area, const IsInk& isInk) {
  std::vector<std::vector<QPoint>> pieces;
  if (area.isEmpty()) return pieces;
  // What each pixel of the area is, asked once: a piece asks again of every
  // pixel round each of its own. Pixels past the area are asked as reached.
  const auto at = [&](QPoint p) {
    return static_cast<std::size_t>(p.y() - area.top()) * static_cast<std::size_t>(area.width()) +
           static_cast<std::size_t>(p.x() - area.left());
  };
  // Kept from one call to the next: an area may be most of a board, and
  // fresh memory that large costs more than asking of its pixels.
  static std::vector<char> ink, reached;
  ink.assign(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()), 0);
  std::size_t pixel = 0;
  for (int py = area.top(); py <= area.bottom(); ++py)
    for (int px = area.left(); px <= area.right(); ++px) ink[pixel++] = isInk(QPoint(px, py));
  reached.assign(ink.size(), 0);
  std::set<std::pair<int, int>> reachedPast;
  auto reach = [&](QPoint p) {
    if (area.contains(p)) return ink[at(p)] && !std::exchange(reached[at(p)], 1);
    return isInk(p) && reachedPast.insert({p.x(), p.y()}).second;
  };
  pixel = 0;
  for (int py = area.top(); py <= area.bottom(); ++py)
    for (int px = area.left(); px <= area.right(); ++px, ++pixel) {
      if (!ink[pixel] || std::exchange(reached[pixel], 1)) continue;
      std::vector<QPoint> piece{QPoint(px, py)};
      for (std::size_t i = 0; i < piece.size(); ++i)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (const QPoint next = piece[i] + QPoint(dx, dy); reach(next)) piece.push_back(next);
      pieces.push_back(std::move(piece));
    }
  return pieces;
}

QRect boundsOf(const std::vector<QPoint>& piece) {
  QRect r(piece.front(), piece.front());
  for (const QPoint q : piece) r |= QRect(q, q);
  return r;
}

// Unsmoothed, a "t" or an "f" whose cross-stroke does not reach out on both
// sides of its stem reads as a "(" or an "l": "left" reads "lef(", and an
// "f" whose top does not turn over to the right reads as a "t": "left" reads
// "lett". Where the pieces of a caption on one row fall one (or, for "i",
// "j" and ":", two) to each of its letters, each "t" and "f" has a row with
// a pixel on either side of its stem, the column it covers most, and each
// "f" a pixel right of its stem above that row.
void expectCrossStrokesKept(std::vector<std::vector<QPoint>> pieces, const std::string& caption,
                            const std::string& what) {
  auto piecesOfLetter = [](char c) -> std::size_t {
    return c == ' ' ? 0 : std::string_view("ij:;!?").find(c) != std::string_view::npos ? 2 : 1;
  };
  std::size_t expected = 0;
  for (const char c : caption) expected += piecesOfLetter(c);
  if (pieces.size() != expected) return;
  std::ranges::sort(pieces, [](const auto& a, const auto& b) {
    const QRect ra = boundsOf(a), rb = boundsOf(b);
    return std::pair{ra.left(), ra.top()} < std::pair{rb.left(), rb.top()};
  });
  QRect row = boundsOf(pieces.front());
  for (const auto& piece : pieces)
    if (const QRect r = boundsOf(piece); r.top() > row.bottom() || r.bottom() < row.top()) return;
  std::size_t at = 0;
  for (const char c : caption) {
    if (c == ' ') continue;
    const auto& piece = pieces[at];
    at += piecesOfLetter(c);
    if (c != 't' && c != 'f') continue;
    std::set<std::pair<int, int>> inked;
    std::map<int, int> heights;
    for (const QPoint q : piece) {
      inked.insert({q.x(), q.y()});
      ++heights[q.x()];
    }
    const int stem = std::ranges::max_element(heights, {}, [](const auto& h) { return h.second; })->first;
    const QRect r = boundsOf(piece);
    std::optional<int> cross;
    for (int y = r.bottom(); y >= r.top(); --y)
      if (inked.count({stem - 1, y}) && inked.count({stem, y}) && inked.count({stem + 1, y})) cross = y;
    EXPECT_TRUE(cross) << what << ": its \"" << c << "\" has no cross-stroke, at " << r.left() << ", " << r.top();
    if (c != 'f' || !cross) continue;
    bool hooked = false;
    for (const auto& [x, y] : inked) hooked |= x > stem && y < *cross;
    EXPECT_TRUE(hooked) << what << ": its \"f\" has no hook over its cross-stroke and reads \"t\", at " << r.left()
                        << ", " << r.top();
  }
}

// The box a label shows of its own, in device pixels: its back where that
// fills the label, and inside its sunken edge where it has one; none where
// its text stands on what lies behind it.
std::optional<QRect> ownBoxOf(const Runtime& rt, const Label& label, double scale) {
  if (label.fixedBorder) {
    int x, y, w, h;
    rt.bounds(label, x, y, w, h);
    // The edge takes a pixel of the design on every side.
    const double k = scale / 15, edge = 15;
    return QRect(QPoint(static_cast<int>(std::ceil((x + edge) * k)), static_cast<int>(std::ceil((y + edge) * k))),
                 QPoint(static_cast<int>(std::floor((x + w - edge) * k)) - 1,
                        static_cast<int>(std::floor((y + h - edge) * k)) - 1));
  }
  if (label.backStyle == BackStyle::Opaque && !label.backFitsText) return devicePixelsOf(rt, label, scale);
  return std::nullopt;
}

// The rows the pieces of a caption's figures fall on, each the bounds of
// the pieces that share rows of pixels.
std::vector<std::pair<QRect, std::vector<QRect>>> rowsOfFigures(std::vector<QRect> pieces) {
  std::ranges::sort(pieces, [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  std::vector<std::pair<QRect, std::vector<QRect>>> rows;
  for (const QRect& piece : pieces) {
    if (rows.empty() || piece.top() > rows.back().first.bottom()) rows.push_back({piece, {}});
    rows.back().first |= piece;
    rows.back().second.push_back(piece);
  }
  return rows;
}

// Where a caption's words meet on a row, its figures leave a gap wider than
// any gap between two letters and at least two pixels: "Your turn" with its
// words a letter's gap apart reads "Yourturn". `pieces` are the bounds of
// the figures' pieces; the rows they fall on are told by the pieces that
// share rows of pixels, and a caption broken onto more rows breaks at its
// spaces.
void expectWordsApart(std::vector<QRect> pieces, const std::string& caption, const std::string& what) {
  int wordGaps = 0;
  bool inWord = false, spaceAfterWord = false;
  for (const char c : caption) {
    if (c == ' ') {
      spaceAfterWord |= inWord;
      inWord = false;
      continue;
    }
    if (spaceAfterWord) ++wordGaps;
    spaceAfterWord = false;
    inWord = true;
  }
  auto rows = rowsOfFigures(std::move(pieces));
  std::vector<int> gaps;
  for (auto& [row, onRow] : rows) {
    std::ranges::sort(onRow, [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    int right = onRow.front().right();
    for (const QRect& piece : onRow) {
      if (piece.left() > right + 1) gaps.push_back(piece.left() - right - 1);
      right = std::max(right, piece.right());
    }
  }
  const int between = wordGaps - static_cast<int>(rows.size() - 1);
  if (between <= 0) return;
  std::ranges::sort(gaps, std::greater<>());
  ASSERT_GE(gaps.size(), static_cast<std::size_t>(between)) << what << ": words run together";
  EXPECT_GE(gaps[between - 1], 2) << what << ": words " << gaps[between - 1] << " pixel apart";
  if (gaps.size() > static_cast<std::size_t>(between)) {
    EXPECT_GT(gaps[between - 1], gaps[between])
        << what << ": words " << gaps[between - 1] << " pixels apart, letters up to " << gaps[between];
  }
}

// The colour of the ground a label stands on where nothing else is drawn.
QRgb bareGroundOf(const Label& text) {
  Colour back = text.form().backColour;
  if (const Control* within = text.container()) {
    if (within->kind() == ControlKind::PictureBox) back = static_cast<const PictureBox*>(within)->backColour;
    if (within->kind() == ControlKind::Frame) back = static_cast<const Frame*>(within)->backColour;
  }
  return desktop::toQColor(resolveColour(back)).rgb();
}

// Small figures may reach past their label, and their plate with them,
// only over bare ground or the rim of a shape, and never within two pixels
// of another text on their rows: a plate over a line of the board hides the
// line the player looks for, and two texts whose plates meet end to end read
// as one line. A box of its own back (`backed`) sets its own text apart, and
// is kept a pixel clear of: a plate that meets a score's box reads as part of
// the score. `own` are the pixels the text paints.
void expectClearPastItsLabel(const PaintedTexts& painted, const Label& text, const QRect& label,
                             const std::set<std::pair<int, int>>& own, const std::vector<QRect>& backed,
                             const std::string& what) {
  const QRgb ground = bareGroundOf(text);
  const QRect near = label.adjusted(-1, -1, 1, 1);
  int covering = 0, touching = 0;
  QPoint coveringAt, touchingAt;
  for (const auto& [px, py] : own) {
    const QPoint at(px, py);
    if (near.contains(at)) continue;
    if (painted.blank.pixel(at) != ground && painted.blankOfShapes.pixel(at) != ground && covering++ == 0)
      coveringAt = at;
    bool other = false;
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint next = at + QPoint(dx, 0);
      const bool inBox = std::ranges::any_of(backed, [&](const QRect& box) { return box.contains(next); });
      other |= painted.shown.rect().contains(next) && own.count({next.x(), next.y()}) == 0 &&
               (inBox ? std::abs(dx) <= 1 : painted.shown.pixel(next) != painted.blank.pixel(next));
    }
    if (other && touching++ == 0) touchingAt = at;
  }
  EXPECT_EQ(covering, 0) << what << ": " << covering
                         << " pixels past the label over what the board "
                            "draws there, the first at "
                         << coveringAt.x() << ", " << coveringAt.y();
  EXPECT_EQ(touching, 0) << what << ": " << touching
                         << " pixels past the label within two pixels of another text beside, the first at "
                         << touchingAt.x() << ", " << touchingAt.y();
}

// Whether a windowed control, which lies above every painted one, covers any
// of `text`: a panel opened over the results' headings, say.
bool underAWindowedControl(const Runtime& rt, const Label& text) {
  int x, y, w, h;
  rt.bounds(text, x, y, w, h);
  const QRect box(x, y, w, h);
  for (const auto& owned : text.form().controls()) {
    const Control& c = *owned;
    if (!c.windowed() || !c.shownOnScreen()) continue;
    bool holds = false;
    for (const Control* up = text.container(); up && !holds; up = up->container()) holds = up == &c;
    int cx, cy, cw, ch;
    rt.bounds(c, cx, cy, cw, ch);
    if (!holds && box.intersects(QRect(cx, cy, cw, ch))) return true;
  }
  return false;
}

// Figures fewer than 9 device pixels high would drown in a ring: where they
// need one, they stand on a plate of the ring's colour. The plate reads:
// every pixel the figures cover at least half stands out from the plate as
// text of its size must (a dark plate for light figures, a light one for
// dark), and at least one device pixel of plate lies round every figure,
// inside the label or round the figures where they reach past it. Drawn
// unsmoothed, the letters read only a pixel apart ("rn" touching reads as
// "m"), so the figures fall into no fewer pieces than there are letters; and
// a capital or a digit fewer than 5 pixels high is a blot. Small figures
// without a ring are no blots either: set on the device's pixels (every
// pixel of a figure in the text's colour), their letters apart, capitals
// and digits 5 pixels high. Each text's words stand apart, and where its
// figures or plate reach past its label they lie on bare ground clear of
// every other text and every box, and not past a box the label shows of
// its own. A caption without a blank stays on one row, and
// a number alone in a box of its own stands in its middle. The count of
// small texts seen.
int expectEachSmallTextReads(const Runtime& rt, const PaintedTexts& painted, const std::vector<Label*>& texts,
                             double scale, const std::function<QImage()>& picture) {
  // Where a small text's figures may lie: figures too wide for their label
  // may reach past it where nothing else is drawn, and break onto rows
  // below it. Empty for a text that shows none.
  auto areaAfresh = [&](const Label& t) {
    if (!t.shownOnScreen() || t.caption.empty() || underAWindowedControl(rt, t)) return QRect();
    if (QFontMetricsF(desktop::toQFont(t.font)).ascent() * scale >= 9) return QRect();
    const QRect label = devicePixelsOf(rt, t, scale);
    const int past = std::max(16, label.width()), below = label.height() + 12;
    return label.adjusted(-past, -below, past, below).intersected(painted.shown.rect());
  };
  // Asked of every text in every group below: each found once.
  std::map<const Label*, QRect> areas;
  for (const Label* t : texts) areas.emplace(t, areaAfresh(*t));
  auto areaOf = [&](const Label& t) { return areas.at(&t); };
  // The board with the figures of unringed texts in another colour, texts
  // whose areas lie apart in one picture: in each text's area only its own
  // figures move.
  std::map<const Label*, QImage> recolouredAlone;
  std::vector<std::vector<Label*>> apart;
  for (Label* t : texts) {
    const QRect area = areaOf(*t);
    if (t->textRing || area.isEmpty()) continue;
    auto clear = [&](const std::vector<Label*>& group) {
      return std::ranges::none_of(group, [&](const Label* o) { return areaOf(*o).intersects(area); });
    };
    if (const auto group = std::ranges::find_if(apart, clear); group != apart.end())
      group->push_back(t);
    else
      apart.push_back({t});
  }
  for (const auto& group : apart) {
    std::vector<Colour> colours;
    for (Label* t : group) colours.push_back(std::exchange(t->foreColour, resolveColour(t->foreColour) ^ 0x808080));
    const QImage recoloured = picture();
    for (std::size_t i = 0; i < group.size(); ++i) {
      group[i]->foreColour = colours[i];
      recolouredAlone[group[i]] = recoloured;
    }
  }
  int seen = 0;
  for (Label* t : texts) {
    const QRect area = areaOf(*t);
    if (area.isEmpty()) continue;
    const QRect label = devicePixelsOf(rt, *t, scale);
    ++seen;
    const QRgb ink = desktop::toQColor(resolveColour(t->foreColour)).rgb();
    const auto letters = std::count_if(t->caption.begin(), t->caption.end(), [](char c) { return c != ' '; });
    const std::string what = t->name() + " (" + t->caption + ")";
    std::set<std::pair<int, int>> own;
    std::vector<QRect> letterBounds;
    std::vector<std::vector<QPoint>> letterPieces;
    int tallest = 0;
    if (!t->textRing) {
      // Its own figures: what moves when its colour alone changes.
      const QImage& recoloured = recolouredAlone.at(t);
      auto isInk = [&](QPoint p) {
        return area.contains(p) && movedBetween(painted.shown.pixel(p), recoloured.pixel(p)) >= 0x20;
      };
      int blended = 0;
      QPoint blendedAt;
      for (const auto& piece : piecesOf(area, isInk)) {
        letterPieces.push_back(piece);
        letterBounds.push_back(boundsOf(piece));
        tallest = std::max(tallest, letterBounds.back().height());
        for (const QPoint q : piece) {
          own.insert({q.x(), q.y()});
          if (painted.shown.pixel(q) != ink && blended++ == 0) blendedAt = q;
        }
      }
      // And the plate that carries them past its label: of its own back, or
      // of the ground it stands on, which hides what the board draws there;
      // a number beside the figure it names, of that figure's colour.
      const QRgb back =
          t->backStyle == BackStyle::Opaque ? desktop::toQColor(resolveColour(t->backColour)).rgb() : bareGroundOf(*t);
      std::optional<QRgb> figure;
      if (const Shape* named = desktop::circleUnder(rt, *t); named && named->fillStyle == FillStyle::Solid)
        figure = desktop::toQColor(resolveColour(named->fillColour)).rgb();
      QRect inked;
      for (const QRect& piece : letterBounds) inked |= piece;
      for (int py = inked.top() - 1; py <= inked.bottom() + 1; ++py)
        for (int px = inked.left() - 1; px <= inked.right() + 1; ++px) {
          if (!area.contains(px, py) || painted.shown.pixel(px, py) == painted.blank.pixel(px, py)) continue;
          if (painted.shown.pixel(px, py) == back || painted.shown.pixel(px, py) == figure) own.insert({px, py});
        }
      EXPECT_GT(letterBounds.size(), 0U) << what << " paints no figures";
      EXPECT_EQ(blended, 0) << what << ": " << blended << " figure pixels blended with their ground, the first at "
                            << blendedAt.x() << ", " << blendedAt.y();
    } else {
      const QRgb plate = desktop::toQColor(resolveColour(*t->textRing)).rgb();
      const double needed = contrastNeededBy(*t);
      auto moved = [&](QPoint p) { return movedBetween(painted.shown.pixel(p), painted.recoloured.pixel(p)); };
      // Any pixel whose colour the figures' colour moves a quarter as far.
      auto isInk = [&](QPoint p) { return area.contains(p) && moved(p) >= 0x20; };
      const auto pieces = piecesOf(area, isInk);
      // The text's own pieces: those on its plate, the plate's colour where
      // the text paints it and the figures on it, reached from the label
      // without a step across anything else (a stroke of the plate's colour
      // that the plate meets is the board's); from where no other text's
      // label lies, where there is such a place: two numbers' labels may
      // overlap where their figures stand apart.
      auto platePainted = [&](QPoint p) { return painted.shown.pixel(p) == plate && painted.blank.pixel(p) != plate; };
      std::vector<QRect> othersLabels;
      for (const Label* o : texts)
        if (o != t && !areaOf(*o).isEmpty())
          if (const QRect r = devicePixelsOf(rt, *o, scale); r.intersects(label)) othersLabels.push_back(r);
      auto alone = [&](QPoint p) {
        return std::ranges::none_of(othersLabels, [&](const QRect& r) { return r.contains(p); });
      };
      bool anyAlone = false;
      for (int py = label.top(); py <= label.bottom() && !anyAlone; ++py)
        for (int px = label.left(); px <= label.right() && !anyAlone; ++px)
          anyAlone = area.contains(QPoint(px, py)) && platePainted(QPoint(px, py)) && alone(QPoint(px, py));
      std::set<std::pair<int, int>>& onPlate = own;
      std::vector<QPoint> open;
      for (int py = label.top(); py <= label.bottom(); ++py)
        for (int px = label.left(); px <= label.right(); ++px)
          if (area.contains(QPoint(px, py)) && platePainted(QPoint(px, py)) && (!anyAlone || alone(QPoint(px, py))) &&
              onPlate.insert({px, py}).second)
            open.push_back(QPoint(px, py));
      while (!open.empty()) {
        const QPoint at = open.back();
        open.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = at + step;
          if (area.contains(next) && (platePainted(next) || isInk(next)) && onPlate.insert({next.x(), next.y()}).second)
            open.push_back(next);
        }
      }
      std::set<std::pair<int, int>> figurePixels;
      QRect reach = label;
      for (const auto& piece : pieces)
        if (std::ranges::all_of(piece, [&](QPoint q) { return onPlate.count({q.x(), q.y()}) != 0; })) {
          letterPieces.push_back(piece);
          letterBounds.push_back(boundsOf(piece));
          tallest = std::max(tallest, letterBounds.back().height());
          reach |= letterBounds.back();
          for (const QPoint q : piece) figurePixels.insert({q.x(), q.y()});
        }
      auto isFigure = [&](QPoint p) { return figurePixels.count({p.x(), p.y()}) != 0; };
      // Round a figure, the plate, or a stroke of the plate's colour that it
      // meets, which parts the figure from the ground as the plate does.
      auto isPlate = [&](QPoint p) {
        return reach.adjusted(-1, -1, 1, 1).contains(p) &&
               (painted.shown.pixel(p) != painted.blank.pixel(p) || painted.shown.pixel(p) == plate) && !isFigure(p) &&
               contrastOf(painted.shown.pixel(p), ink) >= needed;
      };
      int figures = 0, weak = 0, bare = 0;
      QPoint weakAt, bareAt;
      for (const auto& [px, py] : figurePixels) {
        const QPoint at(px, py);
        ++figures;
        if (moved(at) >= 0x40 && contrastOf(painted.shown.pixel(at), plate) < needed && weak++ == 0) weakAt = at;
        bool surrounded = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint next = at + QPoint(dx, dy);
            surrounded &= isFigure(next) || isPlate(next);
          }
        if (!surrounded && bare++ == 0) bareAt = at;
      }
      EXPECT_GT(figures, 0) << what << " paints no figures";
      EXPECT_EQ(weak, 0) << what << ": " << weak << " of " << figures
                         << " figure pixels too weak on their plate, the first at " << weakAt.x() << ", " << weakAt.y();
      EXPECT_EQ(bare, 0) << what << ": " << bare << " of " << figures
                         << " figure pixels without plate round them, the first at " << bareAt.x() << ", "
                         << bareAt.y();
    }
    EXPECT_GE(static_cast<long>(letterBounds.size()), letters)
        << what << ": letters touch, " << letterBounds.size() << " pieces for " << letters << " letters";
    EXPECT_GE(tallest, 5) << what << ": figures " << tallest << " pixels high";
    if (!letterBounds.empty()) {
      expectWordsApart(letterBounds, t->caption, what);
      expectCrossStrokesKept(letterPieces, t->caption, what);
      // A caption breaks only at a blank: "10" over "9" reads as two numbers.
      const auto rows = rowsOfFigures(letterBounds);
      if (t->caption.find(' ') == std::string::npos) {
        EXPECT_EQ(rows.size(), 1U) << what << ": a caption without a blank broken onto " << rows.size() << " rows";
      }
      // A number alone in a box of its own, as a button's, stands in the
      // middle of it: set off to a corner it reads as a mark on the box.
      const auto box = ownBoxOf(rt, *t, scale);
      if (box && rows.size() == 1 && t->alignment == Alignment::Center &&
          std::ranges::all_of(t->caption, [](char c) { return c >= '0' && c <= '9'; })) {
        const QPointF off = QRectF(rows.front().first).center() - QRectF(*box).center();
        EXPECT_LE(std::abs(off.x()), 1) << what << ": " << off.x() << " pixels across from its box's middle";
        EXPECT_LE(std::abs(off.y()), 1) << what << ": " << off.y() << " pixels down from its box's middle";
      }
    }
    // A text on a box of its own keeps its figures and their plate inside
    // the box, within its edge: a plate hanging past it shows a box of
    // another size, or cuts its edge.
    if (const auto box = ownBoxOf(rt, *t, scale)) {
      int past = 0;
      QPoint pastAt;
      for (const auto& [px, py] : own)
        if (!box->contains(px, py) && past++ == 0) pastAt = QPoint(px, py);
      EXPECT_EQ(past, 0) << what << ": " << past << " pixels of its figures and plate past its box " << box->left()
                         << ", " << box->top() << " to " << box->right() << ", " << box->bottom() << ", the first at "
                         << pastAt.x() << ", " << pastAt.y();
    }
    std::vector<QRect> backed;
    for (const auto& owned : t->form().controls())
      if (owned.get() != t && owned->kind() == ControlKind::Label && owned->shownOnScreen() &&
          static_cast<const Label&>(*owned).backStyle == BackStyle::Opaque)
        backed.push_back(devicePixelsOf(rt, static_cast<const Label&>(*owned), scale));
    expectClearPastItsLabel(painted, *t, label, own, backed, what);
  }
  return seen;
}

// Every text shown reads: at every edge of its figures, going out, the first
// pixel that stands out from them as text of its size must comes before any
// of the ground it stands on that does not. The text's own pixels may lie
// between, the blend of a figure's rim with its ground or its ring. So a
// figure that touches a line or a shadow too close to its colour fails
// there, unless a ring parts them. The count of texts shown.
int expectEachTextReads(const Runtime& rt, const PaintedTexts& painted, const std::vector<Label*>& texts) {
  int seen = 0;
  for (const Label* t : texts) {
    int x, y, w, h;
    rt.bounds(*t, x, y, w, h);
    const QRect area = QRect(x / 15, y / 15, w / 15, h / 15).intersected(painted.shown.rect());
    if (!t->shownOnScreen() || t->caption.empty() || area.isEmpty()) continue;
    ++seen;
    const QRgb ink = desktop::toQColor(resolveColour(t->foreColour)).rgb();
    // A pixel the figures cover at least half: recoloured, it moves half as
    // far as the colour did.
    auto isInk = [&](QPoint p) {
      const QRgb a = painted.shown.pixel(p);
      return area.contains(p) && movedBetween(a, painted.recoloured.pixel(p)) >= 0x40 && contrastOf(a, ink) < 1.1;
    };
    auto paintedByText = [&](QPoint p) {
      return painted.shown.pixel(p) != painted.blank.pixel(p) || painted.recoloured.pixel(p) != painted.blank.pixel(p);
    };
    int edges = 0, weak = 0;
    QPoint weakAt;
    for (int py = area.top(); py <= area.bottom(); ++py)
      for (int px = area.left(); px <= area.right(); ++px) {
        const QPoint at(px, py);
        if (!isInk(at)) continue;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          if (isInk(at + step)) continue;
          bool touchesWeakGround = false;
          for (int k = 1; k <= 2; ++k) {
            // Whether a text fits its box is another question.
            const QPoint past = at + k * step;
            if (!area.contains(past)) break;
            if (contrastOf(painted.shown.pixel(past), ink) >= contrastNeededBy(*t)) break;
            if (!paintedByText(past)) {
              touchesWeakGround = true;
              break;
            }
          }
          ++edges;
          if (touchesWeakGround && weak++ == 0) weakAt = at;
        }
      }
    EXPECT_GT(edges, 0) << t->name() << " (" << t->caption << ") paints no figures";
    EXPECT_EQ(weak, 0) << t->name() << " " << t->index() << " (" << t->caption << ") ink " << std::hex << ink
                       << std::dec << ": " << weak << " of " << edges << " edges too weak, the first at " << weakAt.x()
                       << ", " << weakAt.y();
  }
  return seen;
}

// Whether a finished game's GAME OVER shows among the texts.
bool gameOverShown(const std::vector<Label*>& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const Label* t) { return t->caption == "GAME" && t->visible; });
}

// Two players, `game` chosen and a new game begun.
template <class Board>
std::function<void(Form&, desktop::FormWindow&)> twoPlayersNewGame(int game) {
  return [game](Form& f, desktop::FormWindow& w) {
    auto& b = static_cast<Board&>(f);
    w.actionFor(b.playerItems[1])->trigger();
    w.actionFor(b.gameItems[game])->trigger();
    w.actionFor(*b.newGameItem)->trigger();
  };
}

// A claim game's move on one of a board's click targets, when it is free.
template <class Board>
std::function<bool(Form&, int)> claimWhereFree(std::function<bool(const Board&, int)> free) {
  return [free](Form& form, int target) {
    auto& b = static_cast<Board&>(form);
    Label* area = nullptr;
    if constexpr (requires { b.circleClickAreas; })
      area = &b.circleClickAreas[target];
    else
      area = &b.circles[target];
    if (!area->shownOnScreen() || !area->enabled || !free(b, target)) return false;
    area->onClick(target);
    return true;
  };
}

template <>
const char* const DesktopHooks<square::SquareBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<square::SquareBoard>::texts(DesktopTest&) {
  return {twoPlayersNewGame<square::SquareBoard>(square::SquareBoard::Thwonk), playTextsOf<square::SquareBoard>,
          square::cells, claimWhereFree<square::SquareBoard>([](const auto& b, int c) { return b.celltaken[c] == 0; })};
}

template <>
const char* const DesktopHooks<house::HouseBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<house::HouseBoard>::texts(DesktopTest&) {
  return {[](Form& f, desktop::FormWindow& w) {
            auto& b = static_cast<house::HouseBoard&>(f);
            w.actionFor(b.playerItems[1])->trigger();
            w.actionFor(*b.newGameItem)->trigger();
          },
          playTextsOf<house::HouseBoard>, house::lines,
          [](Form& f, int line) {
            auto& b = static_cast<house::HouseBoard&>(f);
            if (b.lineowner[line] != 0) return false;
            b.lineClickAreas[line].onClick(line);
            return true;
          },
          // Every line but the last drawn in turn, as if played, and every
          // region they close scored for Blue; then the last line for real.
          [](Form& f) {
            auto& b = static_cast<house::HouseBoard&>(f);
            int last = 0;
            for (int line = 1; line <= house::lines; ++line)
              if (b.lineowner[line] == 0) last = line;
            int drawn = 0;
            for (int line = 1; line < last; ++line) {
              if (b.lineowner[line] != 0) continue;
              const bool blue = ++drawn % 2 == 1;
              b.lineStrokes[line].borderWidth = house::HouseBoard::drawnWidth;
              b.lineStrokes[line].borderColour = blue ? shell::palette::bluecolour : shell::palette::redcolour;
              b.lineowner[line] = blue ? house::HouseBoard::blue : house::HouseBoard::red;
              b.recordSides(line, b.lineowner[line]);
            }
            for (int region = 1; region <= house::regions; ++region) {
              bool closed = true;
              for (int k = 1; k <= 4; ++k) closed &= b.sideowner[region][k] != 0;
              if (!closed || b.cellscored[region]) continue;
              b.cellscored[region] = 1;
              ++b.points.blue;
            }
            b.blueScore->caption = numText(b.points.blue);
            b.lineClickAreas[last].onClick(last);
          }};
}

template <>
const char* const DesktopHooks<wheel::WheelBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<wheel::WheelBoard>::texts(DesktopTest&) {
  return {twoPlayersNewGame<wheel::WheelBoard>(wheel::WheelBoard::Thwonk), playTextsOf<wheel::WheelBoard>, wheel::cells,
          claimWhereFree<wheel::WheelBoard>([](const auto& b, int c) { return b.celltaken[c] == 0; })};
}

template <>
const char* const DesktopHooks<triangle::TriangleBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<triangle::TriangleBoard>::texts(DesktopTest&) {
  return {[](Form& f, desktop::FormWindow& w) {
            auto& b = static_cast<triangle::TriangleBoard&>(f);
            w.actionFor(b.playerItems[1])->trigger();
            w.actionFor(b.sizeItems[triangle::Mini])->trigger();
            w.actionFor(*b.newGameItem)->trigger();
          },
          playTextsOf<triangle::TriangleBoard>,
          triangle::cells,
          claimWhereFree<triangle::TriangleBoard>(
              [](const auto& b, int c) { return b.circleInPlay(c) && b.celltaken[c] == 0; }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<triangle::TriangleBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.movesLeft.pointer(), shell::movesLeftText(triangle::lines)},
                {b.lastMove.pointer(), "Last move: " + numText(triangle::lines)}};
          }};
}

template <>
const char* const DesktopHooks<large_square::LargeSquareBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<large_square::LargeSquareBoard>::texts(DesktopTest&) {
  return {[](Form& f, desktop::FormWindow& w) {
            auto& b = static_cast<large_square::LargeSquareBoard&>(f);
            w.actionFor(b.playerItems[1])->trigger();
            w.actionFor(b.gameItems[large_square::LargeSquareBoard::Thwonk])->trigger();
            w.actionFor(b.sizeItems[5])->trigger();
            w.actionFor(*b.newGameItem)->trigger();
          },
          playTextsOf<large_square::LargeSquareBoard>,
          large_square::cells,
          claimWhereFree<large_square::LargeSquareBoard>([](const auto& b, int c) { return b.celltaken[c] == 0; }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<large_square::LargeSquareBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.movesLeft.pointer(), shell::movesLeftText(large_square::lines - 2)},
                {b.lastMove.pointer(), "Last move: " + numText(large_square::lines)}};
          }};
}

template <>
const char* const DesktopHooks<cube::CubeBoard>::resultsTab = "\t\t";
template <>
TextsCase DesktopHooks<cube::CubeBoard>::texts(DesktopTest& t) {
  return {[&t](Form& f, desktop::FormWindow&) {
            t.openCubeGame(static_cast<cube::CubeBoard&>(f), cube::CubeBoard::ThwonkClassic);
          },
          playTextsOf<cube::CubeBoard>,
          cube::squares,
          claimWhereFree<cube::CubeBoard>(
              [](const auto& b, int place) { return b.celltaken[cube::circlecell(b.view, place)] == 0; }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<cube::CubeBoard&>(f);
            // The line games' count stands where the Super Hint does, and
            // never shows with it.
            return std::vector<std::pair<Label*, std::string>>{
                {b.statusLine.pointer(), "Click Games Menu or New Game"},
                {b.claimsOrSafeMovesLeft.pointer(), shell::movesLeftText(cube::lines, shell::safeMovesLeftWords)},
                {b.lastMove.pointer(), "Last move: " + numText(cube::lines)}};
          }};
}

template <>
const char* const DesktopHooks<ring::RingBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<ring::RingBoard>::texts(DesktopTest&) {
  return {twoPlayersNewGame<ring::RingBoard>(ring::RingBoard::ThwonkClassic),
          playTextsOf<ring::RingBoard>,
          ring::squares,
          claimWhereFree<ring::RingBoard>([](const auto& b, int s) { return b.celltaken[s] == 0; }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<ring::RingBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.movesLeft.pointer(), shell::movesLeftText(ring::lines)},
                {b.safeMovesLeft.pointer(), shell::movesLeftText(ring::lines, ring::RingBoard::superHintWords)},
                {b.lastMove.pointer(), "Last move: " + numText(ring::lines)},
                {b.gameName.pointer(), "Game = Line Thwonk (with Thwonk move)"},
                {b.redTurnMarker.pointer(), "Your turn"}};
          }};
}

template <>
const char* const DesktopHooks<tesseract::TesseractBoard>::resultsTab = "\t\t";
template <>
TextsCase DesktopHooks<tesseract::TesseractBoard>::texts(DesktopTest&) {
  return {twoPlayersNewGame<tesseract::TesseractBoard>(tesseract::TesseractBoard::ThwonkClassic),
          playTextsOf<tesseract::TesseractBoard>,
          24,
          claimWhereFree<tesseract::TesseractBoard>([](const auto& b, int place) {
            return b.circles[place].borderWidth != tesseract::TesseractBoard::thickRing;
          }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<tesseract::TesseractBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.movesLeft.pointer(), shell::movesLeftText(tesseract::edges)},
                {b.claimsOrSafeMovesLeft.pointer(), shell::movesLeftText(tesseract::edges, shell::safeMovesLeftWords)},
                {b.lastMove.pointer(), "Last move: " + numText(tesseract::edges)},
                {b.gameName.pointer(), "Game = Thwonk (Set count)"},
                {b.redTurnMarker.pointer(), "Your turn"}};
          }};
}

template <>
const char* const DesktopHooks<tetrahedron::TetrahedronBoard>::resultsTab = "\t\t";
template <>
TextsCase DesktopHooks<tetrahedron::TetrahedronBoard>::texts(DesktopTest& t) {
  return {[&t](Form& f, desktop::FormWindow& w) {
            auto& b = static_cast<tetrahedron::TetrahedronBoard&>(f);
            t.host.deliver([&] {
              while (b.openingtick < tetrahedron::TetrahedronBoard::openingTicks) b.showNextOpeningStep();
            });
            w.actionFor(b.playerItems[1])->trigger();
            w.actionFor(b.gameItems[tetrahedron::TetrahedronBoard::ThwonkClassicEasy])->trigger();
            w.actionFor(*b.newGameItem)->trigger();
          },
          playTextsOf<tetrahedron::TetrahedronBoard>,
          tetrahedron::cells,
          claimWhereFree<tetrahedron::TetrahedronBoard>([](const auto& b, int place) {
            return place <= b.boardCells() && b.celltaken[tetrahedron::viewcellOf(b.view, place)] == 0;
          }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<tetrahedron::TetrahedronBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.statusLine.pointer(), "Click Games Menu or New Game"},
                {b.movesLeft.pointer(), shell::movesLeftText(tetrahedron::lines, shell::underHeadingWords)},
                {b.lastMove.pointer(), "Last move: " + numText(tetrahedron::lines)}};
          }};
}

template <>
const char* const DesktopHooks<triangle4d::Triangle4dBoard>::resultsTab = "\t";
template <>
TextsCase DesktopHooks<triangle4d::Triangle4dBoard>::texts(DesktopTest&) {
  return {[](Form& f, desktop::FormWindow& w) {
            auto& b = static_cast<triangle4d::Triangle4dBoard&>(f);
            w.actionFor(b.playerItems[2])->trigger();
            w.actionFor(b.gameItems[triangle4d::Triangle4dBoard::ThwonkClassic])->trigger();
            w.actionFor(*b.newGameItem)->trigger();
          },
          playTextsOf<triangle4d::Triangle4dBoard>,
          triangle4d::cells,
          claimWhereFree<triangle4d::Triangle4dBoard>([](const auto& b, int c) {
            return b.circles[c].borderWidth != triangle4d::Triangle4dBoard::takenCircle;
          }),
          nullptr,
          [](Form& f) {
            using Triangle4d = triangle4d::Triangle4dBoard;
            auto& b = static_cast<Triangle4d&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                {b.movesLeft.pointer(), shell::movesLeftText(triangle4d::moves, Triangle4d::movesLeftWithOne)},
                {b.safeMovesLeft.pointer(), shell::movesLeftText(triangle4d::moves, shell::safeMovesLeftWords)},
                {b.lastMove.pointer(), "Last move: " + numText(triangle4d::moves)}};
          }};
}

template <>
const char* const DesktopHooks<wall::WallBoard>::resultsTab = "\t\t";
template <>
TextsCase DesktopHooks<wall::WallBoard>::texts(DesktopTest&) {
  return {twoPlayersNewGame<wall::WallBoard>(wall::WallBoard::ThwonkClassic),
          playTextsOf<wall::WallBoard>,
          wall::boxes,
          claimWhereFree<wall::WallBoard>([](const auto& b, int box) { return b.celltaken[box] == 0; }),
          nullptr,
          [](Form& f) {
            auto& b = static_cast<wall::WallBoard&>(f);
            return std::vector<std::pair<Label*, std::string>>{
                // Bare before the first claim, with its words after one.
                {b.movesLeft.pointer(), shell::movesLeftText(wall::boxes - 1)},
                {b.lastMove.pointer(), "Last move: " + numText(wall::lines)},
                {b.gameName.pointer(), "Game = Super Thwonk Plus (Set count)"},
                {b.redTurnMarker.pointer(), "Your turn"}};
          }};
}

// The numbers a board shows for its keypad: beside its lines and over its
// circles and click areas.
std::vector<Label*> gridNumbersOf(Form& form) {
  std::vector<Label*> numbers;
  for (const auto& owned : form.controls())
    if (owned->kind() == ControlKind::Label &&
        std::set<std::string>{"lineNumbers", "circleClickAreas", "circles"}.count(owned->name()) != 0)
      numbers.push_back(static_cast<Label*>(owned.get()));
  return numbers;
}

void openKeypad(Form& form, desktop::FormWindow& window);

// A number over a figure (a circle, an oval, a spot) reads as that figure's
// number where it stands in the figure's middle and inside it: set off to a
// side it reads as the number of the figure or the line beside, and past the
// rim its figures, or whatever they stand on, lie over the board's lines.
// The figure is the ellipse its rim draws, not the rim's box: a flat or a
// narrow oval holds far less than its box. Its figures (what moves when its
// colour changes) centred on the figure's middle to within a pixel and a
// half, and a pixel clear of the rim where the rim shows, touching it they
// read as part of the drawing; every pixel the number paints besides (a
// ring round its figures, a plate, a back) inside the rim, which it would
// cut: a number over its rim fills or overflows its figure. Where a figure
// is too small for its number, the number stands beside it instead: everything it paints outside the rim, its
// figures at most four pixels from it with no line between, each piece of
// them nearer that figure than any other numbered one, and over no line or
// other shape. Where no room beside it is clear either, it stands over the
// figure, its plate on the figure's middle, past the rim over nothing but
// the lines the figure itself lies on. Neither where the figure holds the
// number set as small as reads. Each number's figures are told apart from
// its neighbours' by that colour, alone, and by the figure they lie
// nearest. Measured in device pixels at whatever size the window shows;
// `scale` is the window's. The count of numbers seen.
int expectNumbersInsideTheirCircles(const Runtime& rt, const std::function<QImage()>& picture,
                                    const std::vector<Label*>& numbers, double scale) {
  struct OnFigure {
    Label* number;
    const Shape* figure;
    QRectF at;   // the figure's box, in device pixels
    double rim;  // the rim's width, in device pixels
    std::vector<QPoint> figures;
  };
  std::vector<OnFigure> onFigures;
  for (Label* number : numbers) {
    const bool figuresOnly = std::ranges::all_of(number->caption, [](char c) { return c >= '0' && c <= '9'; });
    if (!number->shownOnScreen() || number->caption.empty() || !figuresOnly || underAWindowedControl(rt, *number))
      continue;
    if (const Shape* figure = desktop::circleUnder(rt, *number)) onFigures.push_back({number, figure, {}, 0, {}});
  }
  if (onFigures.empty()) return 0;
  const QImage shown = picture();
  const double pixels = scale * shown.devicePixelRatio(), k = pixels / 15;
  auto boxOf = [&](const Shape& shape) {
    int x, y, w, h;
    rt.bounds(shape, x, y, w, h);
    QRectF at(x * k, y * k, w * k, h * k);
    if (shape.shape == ShapeKind::Circle || shape.shape == ShapeKind::Square) {
      const double side = std::min(at.width(), at.height());
      at = QRectF(at.center().x() - side / 2, at.center().y() - side / 2, side, side);
    }
    return at;
  };
  for (OnFigure& on : onFigures) {
    on.at = boxOf(*on.figure);
    on.rim = on.figure->borderStyle == LineStyle::Transparent ? 0 : std::max(1, on.figure->borderWidth) * pixels;
  }
  // The figures in another colour, then the board without them: what moves
  // is the figures, what differs from the bare board the number paints.
  std::vector<Colour> colours;
  for (OnFigure& on : onFigures)
    colours.push_back(std::exchange(on.number->foreColour, resolveColour(on.number->foreColour) ^ 0x808080));
  const QImage recoloured = picture();
  for (std::size_t i = 0; i < onFigures.size(); ++i) onFigures[i].number->foreColour = colours[i];
  std::vector<std::string> captions;
  for (OnFigure& on : onFigures) captions.push_back(std::exchange(on.number->caption, ""));
  const QImage blank = picture();
  for (std::size_t i = 0; i < onFigures.size(); ++i) onFigures[i].number->caption = captions[i];

  // Whether a pixel's middle lies inside the ellipse of `box` shrunk by
  // `inset` all round.
  auto within = [](const QRectF& box, double inset, QPoint p) {
    const double a = box.width() / 2 - inset, b = box.height() / 2 - inset;
    if (a <= 0 || b <= 0) return false;
    const double dx = (p.x() + 0.5 - box.center().x()) / a, dy = (p.y() + 0.5 - box.center().y()) / b;
    return dx * dx + dy * dy <= 1;
  };
  // How far a point lies outside the ellipse of `box`; 0 inside it.
  static const auto rimSteps = [] {
    std::array<QPointF, 180> steps;
    for (std::size_t step = 0; step < steps.size(); ++step) {
      const double angle = static_cast<double>(step) * std::numbers::pi / 90;
      steps[step] = QPointF(std::cos(angle), std::sin(angle));
    }
    return steps;
  }();
  auto outside = [](const QRectF& box, QPointF p) {
    const double a = box.width() / 2, b = box.height() / 2;
    const double dx = p.x() - box.center().x(), dy = p.y() - box.center().y();
    if ((dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1) return 0.0;
    double nearest = std::numeric_limits<double>::max();
    for (const QPointF& step : rimSteps) {
      const double ex = dx - a * step.x(), ey = dy - b * step.y();
      nearest = std::min(nearest, ex * ex + ey * ey);
    }
    return std::sqrt(nearest);
  };
  // How near `p` the ellipse of `box` may lie at most, no point of it being
  // farther from its middle than its longer half: what outside finds is
  // never less, and where this says a spot is out of the question outside
  // need not search round the rim. A hair of it is left for the rounding.
  auto atLeastOutside = [](const QRectF& box, QPointF p) {
    return std::hypot(p.x() - box.center().x(), p.y() - box.center().y()) - std::max(box.width(), box.height()) / 2 -
           1e-9;
  };
  // Every piece of moved ink is the figures of the number whose figure lies
  // nearest it.
  QRect reach;
  for (const OnFigure& on : onFigures) {
    const double far = 3 * QFontMetricsF(desktop::toQFont(on.number->font)).height() * pixels;
    reach |= on.at.adjusted(-far, -far, far, far).toAlignedRect();
  }
  reach &= shown.rect();
  auto isInk = [&](QPoint p) { return reach.contains(p) && movedBetween(shown.pixel(p), recoloured.pixel(p)) >= 0x20; };
  for (const auto& piece : piecesOf(reach, isInk)) {
    const QPointF middle = QRectF(boundsOf(piece)).center();
    OnFigure* nearest = nullptr;
    std::pair<double, double> nearestRank;
    for (OnFigure& on : onFigures) {
      if (nearest && atLeastOutside(on.at, middle) > nearestRank.first) continue;
      if (const std::pair rank{outside(on.at, middle), QLineF(middle, on.at.center()).length()};
          !nearest || rank < nearestRank)
        std::tie(nearest, nearestRank) = std::pair{&on, rank};
    }
    nearest->figures.insert(nearest->figures.end(), piece.begin(), piece.end());
  }

  // The shapes and lines the number may not stand on, beside its figure.
  std::vector<std::pair<const Control*, QRectF>> shapes;
  std::vector<const Line*> lines;
  for (const auto& owned : onFigures.front().number->form().controls()) {
    if (!owned->shownOnScreen()) continue;
    if (owned->kind() == ControlKind::Shape) shapes.emplace_back(owned.get(), boxOf(static_cast<const Shape&>(*owned)));
    if (owned->kind() == ControlKind::Line && static_cast<const Line&>(*owned).borderStyle != LineStyle::Transparent)
      lines.push_back(static_cast<const Line*>(owned.get()));
  }
  // Each line's stroke, and how near it a pixel's middle lies on it; asked
  // of every pixel a number paints past its figure, found once. A pixel
  // outside the stroke's box grown by that lies on it nowhere.
  struct Stroke {
    const Line* line;
    QPointF a, b;
    double reach;
    QRectF near;
  };
  std::vector<Stroke> strokes;
  for (const Line* line : lines) {
    const QPointF a((line->absLeft() + line->x1) * k, (line->absTop() + line->y1) * k),
        b((line->absLeft() + line->x2) * k, (line->absTop() + line->y2) * k);
    const double reach = std::max(1, line->borderWidth) * pixels / 2 + 0.5;
    strokes.push_back({line, a, b, reach, QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach)});
  }
  auto lineUnder = [&](QPoint p, const Control* container, const std::set<const Line*>& passed) -> const Line* {
    const QPointF at(p.x() + 0.5, p.y() + 0.5);
    for (const auto& [line, a, b, reach, near] : strokes) {
      if (!near.contains(at) || line->container() != container || passed.count(line) != 0) continue;
      const QPointF d = b - a;
      const double length2 = QPointF::dotProduct(d, d);
      const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(at - a, d) / length2, 0.0, 1.0);
      if (QLineF(at, a + t * d).length() < reach) return line;
    }
    return nullptr;
  };

  // The point of `box` nearest the middle of `ellipse`.
  auto nearestTo = [](const QRectF& ellipse, const QRectF& box) {
    return QPointF(std::clamp(ellipse.center().x(), box.left(), box.right()),
                   std::clamp(ellipse.center().y(), box.top(), box.bottom()));
  };
  // Where a number that stands over its figure could have stood beside it,
  // set as it is: its figures a pixel to three from the rim, everything it
  // paints a pixel or more outside it and two clear of every line, shape and
  // other number, inside its container, no line between it and its figure,
  // and its figures nearer that figure than any other. Stricter than what
  // the board asks of a number beside its figure, so that a spot found here
  // is one the number should have taken.
  auto roomBeside = [&](const OnFigure& on, const QRect& figures, const QRect& painted) -> std::optional<QPoint> {
    QRectF container(shown.rect());
    if (const Control* within = on.number->container()) {
      int x, y, w, h;
      rt.bounds(*within, x, y, w, h);
      container = QRectF(within->absLeft() * k, within->absTop() * k, w * k, h * k);
    }
    const int span = painted.width() + painted.height() + static_cast<int>(std::max(on.at.width(), on.at.height()));
    const QRectF near = on.at.adjusted(-2 * span, -2 * span, 2 * span, 2 * span);
    std::vector<std::pair<QPointF, QPointF>> strokes;
    std::vector<double> reaches;
    for (const Line* line : lines)
      if (line->container() == on.number->container()) {
        const QPointF a((line->absLeft() + line->x1) * k, (line->absTop() + line->y1) * k),
            b((line->absLeft() + line->x2) * k, (line->absTop() + line->y2) * k);
        const double reach = std::max(1, line->borderWidth) * pixels / 2 + 2;
        if (desktop::distanceToBox(a, b, near) > reach) continue;
        strokes.emplace_back(a, b);
        reaches.push_back(reach);
      }
    for (int dy = -span; dy <= span; ++dy)
      for (int dx = -span; dx <= span; ++dx) {
        const QRectF placed = QRectF(painted.translated(dx, dy));
        const QRectF placedFigures = QRectF(figures.translated(dx, dy));
        if (atLeastOutside(on.at, nearestTo(on.at, placedFigures)) > 3) continue;
        const double gap = outside(on.at, nearestTo(on.at, placedFigures));
        if (gap < 1 || gap > 3 || !container.adjusted(1, 1, -1, -1).contains(placed)) continue;
        if (outside(on.at, nearestTo(on.at, placed)) < 1) continue;
        const QRectF apart = placed.adjusted(-2, -2, 2, 2);
        const QLineF between(on.at.center(), placedFigures.center());
        bool clear = true;
        for (std::size_t i = 0; clear && i < strokes.size(); ++i)
          clear = desktop::distanceToBox(strokes[i].first, strokes[i].second, apart) >= reaches[i] - 2 &&
                  between.intersects(QLineF(strokes[i].first, strokes[i].second)) != QLineF::BoundedIntersection;
        for (const auto& [other, box] : shapes)
          if (clear && other != on.figure && other->container() == on.number->container())
            clear = !box.intersects(apart);
        const double own = outside(on.at, placedFigures.center());
        for (const OnFigure& next : onFigures)
          if (clear && &next != &on) {
            QRect theirs;
            for (const QPoint q : next.figures) theirs |= QRect(q, q);
            clear = !QRectF(theirs.adjusted(-3, -3, 3, 3)).intersects(placed) &&
                    (atLeastOutside(next.at, placedFigures.center()) > own + 2 ||
                     outside(next.at, placedFigures.center()) > own + 2);
          }
        if (clear) return placed.topLeft().toPoint();
      }
    return std::nullopt;
  };

  int seen = 0;
  for (const OnFigure& on : onFigures) {
    ++seen;
    const std::string what = on.number->name() + " " + std::to_string(on.number->index()) + " (" + on.number->caption +
                             ") on " + on.figure->name() + " " + std::to_string(on.figure->index());
    if (on.figures.empty()) {
      ADD_FAILURE() << what << ": no figures on its figure or beside it";
      continue;
    }
    QRect figures;
    int inside = 0;
    for (const QPoint q : on.figures) {
      figures |= QRect(q, q);
      inside += within(on.at, 0, q);
    }
    const std::string shape = ", the figure " + std::to_string(on.at.left()) + ", " + std::to_string(on.at.top()) +
                              " " + std::to_string(on.at.width()) + " by " + std::to_string(on.at.height());
    // What the number paints: its figures and whatever round them differs
    // from the board without it.
    std::vector<QPoint> painting;
    const QRect near = figures.adjusted(-2, -2, 2, 2).intersected(shown.rect());
    for (int py = near.top(); py <= near.bottom(); ++py)
      for (int px = near.left(); px <= near.right(); ++px)
        if (shown.pixel(px, py) != blank.pixel(px, py)) painting.emplace_back(px, py);
    // Whether it stands on something of its own, a plate or a ring round its
    // figures: most of the pixels round their box are the number's.
    int round = 0, ownRound = 0;
    const QRect border = figures.adjusted(-1, -1, 1, 1);
    for (int py = border.top(); py <= border.bottom(); ++py)
      for (int px = border.left(); px <= border.right(); ++px)
        if (!figures.contains(px, py) && shown.rect().contains(px, py)) {
          ++round;
          ownRound += shown.pixel(px, py) != blank.pixel(px, py);
        }
    const bool onItsOwn = 2 * ownRound >= round;
    const bool platePast = std::ranges::any_of(painting, [&](QPoint q) { return !within(on.at, on.rim, q); });
    // The rim where it shows: the pixels it touches that the number
    // leaves as they were, not the figure's inside. A plate or a ring round
    // the figures parts them from it, and may cover it; figures that run
    // into the rim read as part of the drawing, or the rim through them as
    // part of the number, in the figure or over it.
    const QRgb insideColour =
        desktop::toQColor(resolveColour(on.figure->fillStyle == FillStyle::Solid    ? on.figure->fillColour
                                        : on.figure->backStyle == BackStyle::Opaque ? on.figure->backColour
                                                                                    : on.number->form().backColour))
            .rgb();
    auto rimShows = [&](QPoint q) {
      return shown.rect().contains(q) && within(on.at, -0.5, q) && !within(on.at, on.rim + 0.5, q) &&
             shown.pixel(q) == blank.pixel(q) && blank.pixel(q) != insideColour;
    };
    int touching = 0;
    QPoint touchingAt;
    for (const QPoint q : on.figures) {
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touches |= !onItsOwn && rimShows(q + QPoint(dx, dy));
      if (touches && touching++ == 0) touchingAt = q;
    }
    const bool overIt = inside > 0;
    if (overIt) {
      EXPECT_EQ(touching, 0) << what << ": " << touching << " pixels of its figures touch its rim, the first at "
                             << touchingAt.x() << ", " << touchingAt.y() << shape;
    }
    if (inside == static_cast<int>(on.figures.size()) && !platePast) {
      // The pixels' middles, against the figure's.
      const QPointF off = QRectF(figures).center() - on.at.center();
      EXPECT_LE(std::abs(off.x()), 1.5) << what << ": " << off.x() << " pixels across from its figure's middle";
      EXPECT_LE(std::abs(off.y()), 1.5) << what << ": " << off.y() << " pixels down from its figure's middle";
      int past = 0;
      QPoint pastAt;
      for (const QPoint q : painting)
        if (!within(on.at, on.rim, q) && past++ == 0) pastAt = q;
      EXPECT_EQ(past, 0) << what << ": " << past << " pixels of its plate or ring over its rim, the first at "
                         << pastAt.x() << ", " << pastAt.y() << shape;
      continue;
    }
    // Too large for its figure: beside it, or where no room beside it is
    // clear, over it, its plate covering the figure's middle. Only where the
    // figure cannot hold the smallest number that reads, figures 5 pixels
    // high and 4 wide a pixel apart, on a plate a pixel round them: a figure
    // that holds those holds its number.
    const double halfWidth = (5.0 * static_cast<double>(on.number->caption.size()) + 1) / 2, halfHeight = 3.5;
    const double roomX = on.at.width() / 2 - on.rim, roomY = on.at.height() / 2 - on.rim;
    const bool holdsSmallest =
        roomX > 0 && roomY > 0 && std::pow(halfWidth / roomX, 2) + std::pow(halfHeight / roomY, 2) <= 1;
    EXPECT_FALSE(holdsSmallest) << what << ": beside its figure or over its rim, though the figure holds the number"
                                << " set as small as reads" << shape;
    if (overIt) {
      const QRect plate = figures.adjusted(-1, -1, 1, 1);
      EXPECT_TRUE(QRectF(plate).contains(on.at.center()))
          << what << ": " << on.figures.size() - inside << " of its " << on.figures.size()
          << " pixels of figures stand outside its rim, off its middle" << shape;
      QRect painted = figures;
      for (const QPoint q : painting) painted |= QRect(q, q);
      if (const auto room = roomBeside(on, figures, painted))
        ADD_FAILURE() << what << ": over its figure, though it stands clear beside it at " << room->x() << ", "
                      << room->y() << shape;
    } else {
      double gap = std::numeric_limits<double>::max();
      for (const QPoint q : on.figures) gap = std::min(gap, outside(on.at, QPointF(q) + QPointF(0.5, 0.5)));
      EXPECT_LE(gap, 4) << what << ": beside its figure, " << gap << " pixels from it" << shape;
      // Nothing the player could take for the edge of another figure lies
      // between them.
      const QLineF between(on.at.center(), QRectF(figures).center());
      for (const Line* line : lines)
        if (line->container() == on.number->container()) {
          const QLineF stroke(QPointF(line->absLeft() + line->x1, line->absTop() + line->y1) * k,
                              QPointF(line->absLeft() + line->x2, line->absTop() + line->y2) * k);
          EXPECT_NE(between.intersects(stroke), QLineF::BoundedIntersection)
              << what << ": beside its figure across " << line->name() << " " << line->index() << shape;
        }
    }
    // Past its figure, over nothing the board draws: no line, no other
    // shape, nor its own figure's inside where it stands beside it. Over
    // it, the number may cut a little more of a line the figure lies on.
    std::set<const Line*> throughFigure;
    for (const Line* line : lines) {
      if (!overIt) break;
      const QPointF a((line->absLeft() + line->x1) * k, (line->absTop() + line->y1) * k),
          b((line->absLeft() + line->x2) * k, (line->absTop() + line->y2) * k);
      for (int step = 0; step <= 200; ++step) {
        const QPointF q = a + (b - a) * step / 200.0 - on.at.center();
        if (std::hypot(q.x() / (on.at.width() / 2), q.y() / (on.at.height() / 2)) <= 1) {
          throughFigure.insert(line);
          break;
        }
      }
    }
    int over = 0, onLine = 0;
    std::string overWhat, lineWhat;
    for (const QPoint q : painting) {
      if (overIt && within(on.at, 0, q)) continue;
      for (const auto& [other, box] : shapes) {
        const bool own = other == on.figure;
        if (other->container() != on.number->container() || !within(box, own ? on.rim : 0, q)) continue;
        if (over++ == 0) overWhat = other->name() + " " + std::to_string(other->index());
      }
      if (const Line* line = lineUnder(q, on.number->container(), throughFigure); line && onLine++ == 0)
        lineWhat = line->name() + " " + std::to_string(line->index()) + " at " + std::to_string(q.x()) + ", " +
                   std::to_string(q.y());
    }
    EXPECT_EQ(over, 0) << what << ": past its figure, " << over << " pixels over a shape, the first over " << overWhat
                       << shape;
    EXPECT_EQ(onLine, 0) << what << ": past its figure, " << onLine << " pixels over a line, the first over "
                         << lineWhat << shape;
  }
  return seen;
}

// The pixels one number paints, its figures and any ring round them.
struct NumberInk {
  const Label* number;
  std::vector<QPoint> pixels;
  QRect box;
};

std::string numberName(const Label& n) { return n.name() + " " + std::to_string(n.index()) + " (" + n.caption + ")"; }

// Each shown number's ink: the pixels of its area that differ from the board
// painted without numbers, the window shown at `scale`. Numbers whose areas
// meet are painted in pictures of their own, so that each ink is one
// number's alone.
std::vector<NumberInk> inksOf(const Runtime& rt, const std::function<QImage()>& picture,
                              const std::vector<Label*>& numbers, const QImage& without, double scale) {
  const double k = without.devicePixelRatio() * scale / 15;
  // Asked of every number in every group below: each found once.
  std::map<const Label*, QRect> areas;
  for (const Label* n : numbers) {
    int x, y, w, h;
    rt.bounds(*n, x, y, w, h);
    // A pixel more all round for the rounding of twips to pixels.
    areas.emplace(n, QRect(static_cast<int>(x * k) - 1, static_cast<int>(y * k) - 1, static_cast<int>(w * k) + 3,
                           static_cast<int>(h * k) + 3)
                         .intersected(without.rect()));
  }
  auto areaOf = [&](const Label& n) { return areas.at(&n); };
  std::vector<Label*> shown;
  for (Label* n : numbers)
    if (n->shownOnScreen() && !n->caption.empty() && !areaOf(*n).isEmpty()) shown.push_back(n);
  std::vector<std::vector<Label*>> apart;
  for (Label* n : shown) {
    auto clear = [&](const std::vector<Label*>& group) {
      return std::none_of(group.begin(), group.end(), [&](Label* o) { return areaOf(*o).intersects(areaOf(*n)); });
    };
    const auto group = std::find_if(apart.begin(), apart.end(), clear);
    if (group == apart.end())
      apart.push_back({n});
    else
      group->push_back(n);
  }
  std::vector<NumberInk> inks;
  for (const auto& group : apart) {
    for (Label* n : shown) n->visible = false;
    for (Label* n : group) n->visible = true;
    const QImage with = picture();
    for (const Label* n : group) {
      NumberInk ink{n, {}, {}};
      const QRect area = areaOf(*n);
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          if (with.pixel(x, y) != without.pixel(x, y)) {
            ink.pixels.emplace_back(x, y);
            ink.box |= QRect(x, y, 1, 1);
          }
      inks.push_back(std::move(ink));
    }
  }
  for (Label* n : shown) n->visible = true;
  return inks;
}

// What a player sees beside a board's drawing, as the window shows it now,
// each control with its area in device pixels (`k` of them to a twip): every
// control shown but the drawing's lines and shapes, its numbers, the click
// areas and the empty picture laid over a drawing, which show nothing, and
// the GAME OVER words, which show only once the keypad has closed.
std::vector<std::pair<const Control*, QRect>> besideTheDrawing(const Runtime& rt, const Form& board, double k) {
  static const std::set<std::string> drawing{"lineNumbers", "circles", "circleClickAreas", "gameOverWords"};
  std::vector<std::pair<const Control*, QRect>> beside;
  for (const auto& owned : board.controls()) {
    const Control& c = *owned;
    if (!c.shownOnScreen() || c.kind() == ControlKind::Line || c.kind() == ControlKind::Shape ||
        drawing.count(c.name()) != 0)
      continue;
    if (c.kind() == ControlKind::Label) {
      const auto& label = static_cast<const Label&>(c);
      if (label.caption.empty() && label.backStyle == BackStyle::Transparent && !label.fixedBorder) continue;
    }
    if (c.kind() == ControlKind::Image && static_cast<const Image&>(c).picture.empty()) continue;
    int x, y, w, h;
    rt.bounds(c, x, y, w, h);
    const QRect area(
        QPoint(static_cast<int>(std::floor(x * k)), static_cast<int>(std::floor(y * k))),
        QPoint(static_cast<int>(std::ceil((x + w) * k)) - 1, static_cast<int>(std::ceil((y + h) * k)) - 1));
    beside.emplace_back(&c, area);
  }
  return beside;
}

// How far a point lies from a stroke's middle line.
double distanceToStroke(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = QPointF::dotProduct(d, d);
  const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
  return QLineF(p, a + t * d).length();
}

// How near a stroke's middle line comes to a box: none of its points is
// nearer than this to any point of the box.
double nearestToBox(QPointF a, QPointF b, const QRectF& box) {
  if (box.contains(a) || box.contains(b)) return 0;
  const QLineF stroke(a, b);
  const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  double nearest = std::numeric_limits<double>::max();
  for (int i = 0; i < 4; ++i) {
    if (stroke.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection) return 0;
    nearest = std::min(nearest, distanceToStroke(corners[i], a, b));
  }
  for (const QPointF end : {a, b}) {
    const double dx = std::max({box.left() - end.x(), 0.0, end.x() - box.right()}),
                 dy = std::max({box.top() - end.y(), 0.0, end.y() - box.bottom()});
    nearest = std::min(nearest, std::hypot(dx, dy));
  }
  return nearest;
}

// The numbers the keypad takes, as a player reads them off the window shown
// at `scale`: each keeps its figures, and their ring, a pixel clear of
// everything a player sees beside the drawing, a "Your turn", a count, a
// panel, a key, which would cut them or hide them ("26" under a marker reads
// "2"); and each number beside a line lies nearer that line than any other
// stroke shown, the strokes as wide as they are drawn: from the pixel of its
// figures nearest a stroke to that stroke's edge. Nearer another, the player
// reads it as that stroke's number. The count of numbers seen. `inks` are
// the numbers' own pixels (inksOf), `ratio` the device pixels to a pixel of
// the window.
int expectNumbersClearAndBesideTheirLines(const Runtime& rt, const std::vector<NumberInk>& inks, double ratio,
                                          const Form& board, const BoardNumbers& numbers, double scale) {
  const double pixels = scale * ratio, k = pixels / 15;
  const auto beside = besideTheDrawing(rt, board, k);
  struct Drawn {
    const Line* line;
    QPointF a, b;
    double half;  // the stroke's half width
  };
  std::vector<Drawn> strokes;
  for (const auto& owned : board.controls())
    if (owned->kind() == ControlKind::Line && owned->shownOnScreen()) {
      const auto& line = static_cast<const Line&>(*owned);
      if (line.borderStyle == LineStyle::Transparent) continue;
      strokes.push_back({&line, QPointF(line.absLeft() + line.x1, line.absTop() + line.y1) * k,
                         QPointF(line.absLeft() + line.x2, line.absTop() + line.y2) * k,
                         std::max(1, line.borderWidth) * pixels / 2});
    }
  int seen = 0;
  for (const NumberInk& ink : inks) {
    ++seen;
    const Label& number = *ink.number;
    if (ink.pixels.empty()) {
      // Set small, a number too large for its figure stands beside it,
      // outside its own area, where the check of the figures' numbers finds
      // it.
      if (!desktop::circleUnder(rt, number)) ADD_FAILURE() << numberName(number) << " shows none of its figures";
      continue;
    }
    for (const auto& [control, area] : beside) {
      bool holds = false;
      for (const Control* up = number.container(); up && !holds; up = up->container()) holds = up == control;
      const QRect near = area.adjusted(-1, -1, 1, 1);
      if (holds || !near.intersects(ink.box)) continue;
      const auto within = std::ranges::count_if(ink.pixels, [&](QPoint p) { return near.contains(p); });
      EXPECT_EQ(within, 0) << numberName(number) << ": " << within << " pixels of its figures on or against "
                           << control->name() << (control->index() < 0 ? "" : " " + std::to_string(control->index()));
    }
    if (!numbers.ownStrokes || std::ranges::find(numbers.besideLines, &number) == numbers.besideLines.end()) continue;
    // Its own line where the board places it, and with the strokes drawn
    // beside it as the same line, which count as neither its own nor
    // another's.
    const LineStrokes line = numbers.ownStrokes(number);
    const std::vector<const Line*>& own = line.inPlace;
    std::vector<const Line*> drawnAsIt = line.inPlace;
    drawnAsIt.insert(drawnAsIt.end(), line.beside.begin(), line.beside.end());
    // The gap between the figures and a stroke's edge; a stroke whose middle
    // line comes no nearer the figures' box than `beyond` is left out.
    auto gapTo = [&](const Drawn& s, double beyond) {
      if (nearestToBox(s.a, s.b, QRectF(ink.box).adjusted(-0.5, -0.5, 0.5, 0.5)) - s.half >= beyond) return beyond;
      double gap = beyond;
      for (const QPoint p : ink.pixels)
        gap = std::min(gap, distanceToStroke(QPointF(p) + QPointF(0.5, 0.5), s.a, s.b) - s.half);
      return gap;
    };
    double ownGap = std::numeric_limits<double>::max();
    for (const Drawn& s : strokes)
      if (std::ranges::find(own, s.line) != own.end()) ownGap = gapTo(s, ownGap);
    if (ownGap == std::numeric_limits<double>::max()) {
      ADD_FAILURE() << numberName(number) << ": none of the strokes of its line shows";
      continue;
    }
    // Set at a fraction of its size, small figures are set anew to stay
    // readable (five device pixels high, bold strokes a whole pixel wide, on
    // a plate) and every edge falls on whole device pixels: which line a
    // number names is the layout's, judged where the layout is drawn as
    // designed, at its size or larger.
    if (scale < 1) continue;
    // The figures, set on device pixels and hinted, stand up to a pixel of
    // the design off where the faces' proportions put them: the gaps are
    // compared to within that.
    const double hinted = pixels;
    // Where another line's stroke runs along the number's own, two pixels
    // off it or nearer, the two are drawn as one: the stretches that run
    // apart from it are the other line's.
    std::vector<const Drawn*> ownDrawn;
    for (const Drawn& s : strokes)
      if (std::ranges::find(drawnAsIt, s.line) != drawnAsIt.end()) ownDrawn.push_back(&s);
    // Another line of the board is taken as wide as it is drawn played: the
    // number of a free line shows beside lines already played.
    auto asPlayed = [&](Drawn s) {
      if (std::ranges::any_of(own, [&](const Line* o) { return o->name() == s.line->name(); }))
        s.half = std::max(s.half, numbers.widestStroke * pixels / 2);
      return s;
    };
    auto apart = [&](QPointF p) {
      return std::ranges::none_of(ownDrawn,
                                  [&](const Drawn* o) { return distanceToStroke(p, o->a, o->b) <= 2 * pixels; });
    };
    // Where the drawing leaves no room beside its line, a number stands on
    // it, its middle on the stroke: a label on a line names that line, and
    // the others are measured from its middle.
    const QPointF middle = QRectF(ink.box).center() + QPointF(0.5, 0.5);
    double onOwn = std::numeric_limits<double>::max();
    for (const Drawn* o : ownDrawn) onOwn = std::min(onOwn, distanceToStroke(middle, o->a, o->b) - o->half);
    const bool labelOnItsLine = ownGap < 0 && onOwn <= 1;
    for (const Drawn& drawn : strokes) {
      if (std::ranges::find(drawnAsIt, drawn.line) != drawnAsIt.end()) continue;
      const Drawn s = asPlayed(drawn);
      if (labelOnItsLine) {
        const double off = distanceToStroke(middle, s.a, s.b) - s.half;
        EXPECT_GT(off, onOwn) << numberName(number) << ", on its own line, has its middle " << off << " pixels from "
                              << s.line->name() << " " << s.line->index() << ", " << onOwn << " from its own";
        continue;
      }
      if (gapTo(s, ownGap + 1) + hinted > ownGap) continue;
      const int steps = std::max(1, static_cast<int>(std::ceil(QLineF(s.a, s.b).length())));
      int from = -1;
      for (int i = 0; i <= steps + 1; ++i) {
        const bool in = i <= steps && apart(s.a + (s.b - s.a) * i / steps);
        if (in && from < 0) from = i;
        if (in || from < 0) continue;
        const Drawn stretch{s.line, s.a + (s.b - s.a) * from / steps, s.a + (s.b - s.a) * (i - 1) / steps, s.half};
        from = -1;
        const double gap = gapTo(stretch, ownGap + 1);
        EXPECT_GT(gap + hinted, ownGap) << numberName(number) << " lies " << gap << " pixels from " << s.line->name()
                                        << " " << s.line->index() << ", " << ownGap << " from its own line";
      }
    }
  }
  return seen;
}

// The same, the numbers' pixels found here.
int expectNumbersClearAndBesideTheirLines(const Runtime& rt, const std::function<QImage()>& picture, const Form& board,
                                          const BoardNumbers& numbers, double scale) {
  std::vector<Label*> all = numbers.besideLines;
  all.insert(all.end(), numbers.overCircles.begin(), numbers.overCircles.end());
  std::vector<Label*> shown;
  for (Label* n : all)
    if (n->shownOnScreen() && !n->caption.empty()) shown.push_back(n);
  if (shown.empty()) return 0;
  for (Label* n : shown) n->visible = false;
  const QImage without = picture();
  for (Label* n : shown) n->visible = true;
  return expectNumbersClearAndBesideTheirLines(rt, inksOf(rt, picture, shown, without, scale),
                                               without.devicePixelRatio(), board, numbers, scale);
}

// A text on a box of its own back hides whatever the board draws under the
// box: laid over the board's drawing, it cuts the lines the player plays.
// No shown line passes under such a box, the line as wide as it is drawn.
void expectBoxesClearOfLines(const Runtime& rt, const std::vector<Label*>& texts) {
  for (const Label* text : texts) {
    if (!text->shownOnScreen() || text->caption.empty() || text->backStyle != BackStyle::Opaque ||
        text->backFitsText)
      continue;
    int x, y, w, h;
    rt.bounds(*text, x, y, w, h);
    for (const auto& owned : text->form().controls()) {
      if (owned.get() == text) break;
      if (owned->kind() != ControlKind::Line || owned->container() != text->container() || !owned->shownOnScreen())
        continue;
      const auto& line = static_cast<const Line&>(*owned);
      if (line.borderStyle == LineStyle::Transparent) continue;
      const double half = std::max(1, line.borderWidth) * 15 / 2.0;
      const double x1 = line.absLeft() + line.x1, y1 = line.absTop() + line.y1;
      const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
      const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 15) + 1;
      int under = 0;
      for (int i = 0; i <= steps; ++i) {
        const double px = x1 + dx * i / steps, py = y1 + dy * i / steps;
        under += px + half > x && px - half < x + w && py + half > y && py - half < y + h;
      }
      EXPECT_EQ(under, 0) << text->name() << " (" << text->caption << ") lies over " << line.name() << " "
                          << line.index() << " for " << std::hypot(dx, dy) * under / steps / 15
                          << " pixels of the design";
    }
  }
}

// The "Your turn" marker a board shows: the name of the one shown, or none.
std::string turnMarkerShown(const Form& board) {
  for (const auto& c : board.controls())
    if ((c->name() == "blueTurnMarker" || c->name() == "redTurnMarker") && c->shownOnScreen()) return c->name();
  return "no marker";
}

// One move by the keypad, as a far player relays it: the first number shown
// that has not been played yet, typed into the keypad's box and entered, the
// input delivered by `deliver` as the runtime takes it.
void playANumberNotYetPlayed(desktop::QtHost& host, Form& board, const BoardNumbers& numbers,
                             std::set<std::string>& played) {
  TextBox* entry = nullptr;
  CommandButton* enter = nullptr;
  for (const auto& c : board.controls()) {
    if (c->name() == "keypadEntry") entry = static_cast<TextBox*>(c.get());
    if (c->name() == "keypadEnter") enter = static_cast<CommandButton*>(c.get());
  }
  ASSERT_TRUE(entry && enter) << board.name() << " has no keypad";
  std::vector<Label*> all = numbers.besideLines;
  all.insert(all.end(), numbers.overCircles.begin(), numbers.overCircles.end());
  Runtime& rt = board.runtime();
  for (Label* n : all) {
    int x, y, w, h;
    rt.bounds(*n, x, y, w, h);
    // A number parked outside the window is none of the board's.
    const bool inWindow = x >= 0 && y >= 0 && x + w <= board.clientWidth() && y + h <= board.clientHeight();
    if (inWindow && n->shownOnScreen() && !n->caption.empty() && played.insert(n->caption).second) {
      host.deliver([&] {
        rt.enter([&] {
          rt.textEdited(*entry, n->caption);
          enter->onClick(enter->index());
        });
      });
      return;
    }
  }
  ADD_FAILURE() << board.name() << ": no number left to play";
}

// Every text the player reads to play reads on what lies behind it, on
// every board: the panel's grey, the board's grey and any line, shape or
// shadow drawn under it, by its own colour or by its ring, or by the plate
// its figures stand on where they are too small for a ring. Seen as the
// player sees it in a game in play with each player to move, and in a
// finished game with GAME OVER showing: at the design size, fitted to the
// small screen and shrunk by the player to half the design, the smallest a
// window takes (the size QT_SCALE_FACTOR=0.5 opens it at). Set small, with
// the keypad open and every number it takes shown, and once more with the
// longest caption each label takes in play. At every size, the numbers over
// the figures of each board's claim games, on its largest board, stand in
// their figures or beside them.
TEST_F(DesktopTest, EveryTextThePlayerReadsToPlayReadsOnWhatLiesBehindIt) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  // The texts are read between moves; the pauses inside them pass sooner.
  host.setPace(100);
  enum class Size { design, smallScreen, half };
  int small = 0, midCircle = 0, clearNumbers = 0;
  for (const Size size : {Size::design, Size::smallScreen, Size::half}) {
    host.setScreen(size == Size::smallScreen ? screens[1] : screens[0]);
    const char* sizeName = size == Size::design ? "" : size == Size::smallScreen ? "-small" : "-half";
    for (const BoardInSuite& row : everyBoard()) {
      const TextsCase c = row.texts(*this);
      const std::string name = row.name + std::string(sizeName);
      Form& board = program.window(row.id);
      // The board opened afresh at the size, with the texts it shows in a
      // game `open` begins.
      auto openAtSize = [&](const std::function<void(Form&, desktop::FormWindow&)>& open) {
        if (board.loaded()) host.deliver([&] { rt.unload(board); });
        host.deliver([&] { rt.show(board); });
        auto& window = windowOf(board);
        if (size == Size::half) {
          const QSize design(board.clientWidth() / 15, board.clientHeight() / 15);
          window.resize(design / 2 + QSize(0, window.height() - window.surface()->height()));
          QApplication::processEvents();
        }
        EXPECT_EQ(window.scale() < 1, size != Size::design) << name;
        open(board, window);
        std::vector<Label*> texts = c.texts(board);
        if (size != Size::design) {
          // Set small, the panel's other texts must not blur either: the
          // players' names, the game's name, the results' headings and
          // totals; nor the numbers the open keypad takes.
          const std::set<std::string> more{"bluePlayerName", "redPlayerName", "gameName",    "blueHeading",
                                           "redHeading",     "blueSubtotal",  "redSubtotal", "sizeButtons",
                                           "wallSizeLabels"};
          for (const auto& owned : board.controls())
            if (owned->kind() == ControlKind::Label && more.count(owned->name()) != 0)
              texts.push_back(static_cast<Label*>(owned.get()));
          openKeypad(board, window);
          const std::vector<Label*> numbers = gridNumbersOf(board);
          texts.insert(texts.end(), numbers.begin(), numbers.end());
        }
        return texts;
      };
      std::vector<Label*> texts;
      // The numbers shown with the texts: those the keypad opened with, or
      // those of the game whose grid is on.
      auto check = [&](const std::string& state, const BoardNumbers& numbers) {
        const double scale = windowOf(board).scale();
        SCOPED_TRACE(name + ", " + state + ", scale " + std::to_string(scale));
        const PaintedTexts painted =
            paintedTexts([&] { return picture(board); }, texts,
                         QString("%1-texts-%2.png").arg(QString::fromStdString(name), QString::fromStdString(state)));
        // Smoothed figures at a fraction of their size blend with what lies
        // round them everywhere: there the plates are measured.
        if (size == Size::design) {
          EXPECT_GT(expectEachTextReads(rt, painted, texts), 0);
        }
        small += expectEachSmallTextReads(rt, painted, texts, scale, [&] { return picture(board); });
        expectBoxesClearOfLines(rt, texts);
        midCircle += expectNumbersInsideTheirCircles(
            rt, [&] { return picture(board); }, gridNumbersOf(board), scale);
        clearNumbers += expectNumbersClearAndBesideTheirLines(
            rt, [&] { return picture(board); }, board, numbers, scale);
      };
      auto keypadNumbers = [&] { return BoardNumbers{{}, gridNumbersOf(board)}; };
      texts = openAtSize(c.open);
      // The next free target's move, played as its click plays it, under the
      // runtime's rules of moves.
      int next = 1;
      auto moveOnce = [&] {
        for (; next <= c.targets; ++next)
          if (c.move(board, next)) return true;
        return false;
      };
      check("first to move", keypadNumbers());
      host.deliver([&] { rt.enter([&] { moveOnce(); }); });
      check("second to move", keypadNumbers());
      if (size != Size::design && c.longest) {
        // The longest captions, each shown where its label stands.
        std::vector<std::tuple<Label*, std::string, bool>> before;
        std::vector<Label*> longest = texts;
        for (auto& [label, caption] : c.longest(board)) {
          before.emplace_back(label, std::exchange(label->caption, caption), std::exchange(label->visible, true));
          if (std::ranges::find(longest, label) == longest.end()) longest.push_back(label);
        }
        std::swap(texts, longest);
        check("longest", keypadNumbers());
        std::swap(texts, longest);
        for (auto& [label, caption, visible] : before) {
          label->caption = caption;
          label->visible = visible;
        }
      }
      if (c.finish) {
        host.deliver([&] { rt.enter([&] { c.finish(board); }); });
      } else {
        // Moves may settle targets of their own: go round until none is free.
        for (int round = 0; round < 3 && !gameOverShown(texts); ++round) {
          next = 1;
          while (!gameOverShown(texts) && next <= c.targets) host.deliver([&] { rt.enter([&] { moveOnce(); }); });
        }
      }
      EXPECT_TRUE(gameOverShown(texts)) << name;
      if (gameOverShown(texts)) check("game over", keypadNumbers());
      host.closeAll();
      // The numbers beside the lines of every line game too, and over the
      // figures of every claim game, on every board size, in every layout
      // the board turns to, with each player's "Your turn" shown: a move by
      // the keypad, of a number not yet played, hands the turn over.
      if (!row.lineNumbers) continue;
      for (const LineNumbersCase& grid : row.lineNumbers(*this)) {
        texts = openAtSize(grid.open);
        const BoardNumbers numbers = grid.numbers(board);
        std::set<std::string> played;
        std::set<std::string> markersSeen;
        for (int layout = 1; layout <= grid.layouts; ++layout) {
          for (int turn = 0; turn < 2; ++turn) {
            const std::string marker = turnMarkerShown(board);
            markersSeen.insert(marker);
            check(std::string(grid.name) + " layout " + std::to_string(layout) + ", " + marker, numbers);
            if (turn == 0) playANumberNotYetPlayed(host, board, numbers, played);
          }
          grid.turn(board, windowOf(board));
        }
        EXPECT_TRUE(markersSeen.count("blueTurnMarker") && markersSeen.count("redTurnMarker"))
            << grid.name << " shows one player's turn only";
        host.closeAll();
      }
    }
  }
  EXPECT_GT(small, 0);
  EXPECT_GT(midCircle, 0);
  EXPECT_GT(clearNumbers, 0);
}

desktop::FormWindow& DesktopTest::shrunkToHalf(shell::WindowId id) {
  Form& board = program.window(id);
  if (board.loaded()) host.deliver([&] { rt.unload(board); });
  host.deliver([&] { rt.show(board); });
  for (const BoardInSuite& row : everyBoard())
    if (row.id == id && row.pastOpening) row.pastOpening(*this, board);
  auto& window = windowOf(board);
  const QSize design(board.clientWidth() / 15, board.clientHeight() / 15);
  window.resize(design / 2 + QSize(0, window.height() - window.surface()->height()));
  QApplication::processEvents();
  return window;
}

Label& labelNamed(Form& board, const std::string& name) {
  for (const auto& owned : board.controls())
    if (owned->name() == name) return static_cast<Label&>(*owned);
  throw std::logic_error("no label " + name);
}

// The pixels of `text`'s figures as the window shows it: those that move
// when its colour alone changes; and the rows they fall on.
std::pair<QRect, std::set<int>> figuresOf(const std::function<QImage()>& picture, Label& text) {
  const QImage shown = picture();
  const Colour colour = std::exchange(text.foreColour, resolveColour(text.foreColour) ^ 0x808080);
  const QImage recoloured = picture();
  text.foreColour = colour;
  QRect figures;
  std::set<int> rows;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (movedBetween(shown.pixel(x, y), recoloured.pixel(x, y)) >= 0x20) {
        figures |= QRect(x, y, 1, 1);
        rows.insert(y);
      }
  return {figures, rows};
}

// Shrunk by the player as far as the window goes, a text of one row in the
// design reads on one row, as its neighbour in the same panel does ("Blue
// points" broken in two beside "Red points" whole), and a text on a box of
// its own back keeps its figures between that box's ends.
TEST_F(DesktopTest, ShrunkAsFarAsItGoesAPanelTextKeepsToOneRowAndWithinItsOwnBox) {
  const struct {
    shell::WindowId board;
    const char* label;
    const char* caption;  // as the board shows it; none to keep the design's
  } cases[] = {{shell::WindowId::largeSquare, "blueHeading", nullptr},
               {shell::WindowId::largeSquare, "redHeading", nullptr},
               {shell::WindowId::cube, "statusLine", "Click Games Menu or New Game"},
               {shell::WindowId::cube, "statusLine", "Click a circle to start playing"},
               {shell::WindowId::tetrahedron, "statusLine", "Click Games Menu or New Game"},
               {shell::WindowId::wall, "movesLeftHeading", nullptr},
               {shell::WindowId::wall, "movesLeft", "109 moves left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.caption ? std::string(" \"") + c.caption + "\"" : std::string()));
    auto& window = shrunkToHalf(c.board);
    Form& board = program.window(c.board);
    Label& text = labelNamed(board, c.label);
    if (c.caption) text.caption = c.caption;
    text.visible = true;
    const auto [figures, rows] = figuresOf([&] { return picture(board); }, text);
    ASSERT_FALSE(figures.isEmpty());
    EXPECT_EQ(*rows.rbegin() - *rows.begin() + 1, static_cast<int>(rows.size()))
        << "figures broken onto more rows, " << figures.top() << " to " << figures.bottom();
    if (text.backStyle == BackStyle::Opaque) {
      const QRect box = devicePixelsOf(rt, text, window.scale());
      EXPECT_TRUE(figures.left() >= box.left() && figures.right() <= box.right())
          << "figures " << figures.left() << " to " << figures.right() << ", box " << box.left() << " to "
          << box.right();
    }
    host.closeAll();
  }
}

// Shrunk as far as the window goes, the headings of the results' two
// columns lie further apart than the words of each: two pixels apart,
// "Blue points Red points" reads as one line.
TEST_F(DesktopTest, ShrunkAsFarAsItGoesTheResultsHeadingsReadAsTwo) {
  for (const shell::WindowId id : {shell::WindowId::square, shell::WindowId::house, shell::WindowId::wheel,
                                   shell::WindowId::triangle, shell::WindowId::largeSquare, shell::WindowId::cube,
                                   shell::WindowId::tetrahedron}) {
    SCOPED_TRACE(program.window(id).name());
    shrunkToHalf(id);
    Form& board = program.window(id);
    Label &blue = labelNamed(board, "blueHeading"), &red = labelNamed(board, "redHeading");
    blue.visible = red.visible = true;
    auto picture = [&] { return this->picture(board); };
    const QRect blueFigures = figuresOf(picture, blue).first, redFigures = figuresOf(picture, red).first;
    ASSERT_FALSE(blueFigures.isEmpty() || redFigures.isEmpty());
    // Wider than the gap the words of a caption of this size are set apart.
    EXPECT_GE(redFigures.left() - blueFigures.right() - 1, 4)
        << "Blue's figures end at " << blueFigures.right() << ", Red's begin at " << redFigures.left();
    host.closeAll();
  }
}

// Shrunk as far as the window goes, each column of a results row starts
// clear of the last one's end: a pixel apart, "Subtotal -Blue4" reads as
// one word.
TEST_F(DesktopTest, ShrunkAsFarAsItGoesTheResultsColumnsReadApart) {
  for (const shell::WindowId id : {shell::WindowId::square, shell::WindowId::house, shell::WindowId::wheel,
                                   shell::WindowId::triangle, shell::WindowId::largeSquare,
                                   shell::WindowId::tetrahedron}) {
    SCOPED_TRACE(program.window(id).name());
    auto& window = shrunkToHalf(id);
    Form& board = program.window(id);
    ListBox* results = nullptr;
    for (const auto& owned : board.controls())
      if (owned->name() == "resultsList") results = static_cast<ListBox*>(owned.get());
    ASSERT_NE(results, nullptr);
    // The rows as the board writes them, its columns parted by its own TABs.
    const std::string tab(std::max<std::size_t>(1, results->tabStops.size() / 2), '\t');
    host.deliver([&] {
      results->clear();
      results->addItem("  Subtotal -Blue" + tab + "4" + tab + "18");
      results->addItem("  Subtotal -Blue");
    });
    QApplication::processEvents();
    auto& list = static_cast<QListWidget&>(*window.widgetFor(*results));
    ASSERT_TRUE(list.isVisible());
    const QImage shown = list.viewport()->grab().toImage();
    const QRect whole = list.visualItemRect(list.item(0)), first = list.visualItemRect(list.item(1));
    const QColor ground = shown.pixelColor(shown.width() - 1, whole.center().y());
    auto ink = [&](int x, const QRect& row) {
      for (int y = row.top(); y <= row.bottom(); ++y)
        if (std::abs(shown.pixelColor(x, y).lightness() - ground.lightness()) > 60) return true;
      return false;
    };
    int firstEnds = -1;
    for (int x = 0; x < shown.width(); ++x)
      if (ink(x, first)) firstEnds = x;
    ASSERT_GE(firstEnds, 0);
    int nextStarts = firstEnds + 1;
    while (nextStarts < shown.width() && !ink(nextStarts, whole)) ++nextStarts;
    ASSERT_LT(nextStarts, shown.width()) << "the count is not in view";
    EXPECT_GE(nextStarts - firstEnds - 1, 3) << "\"Blue\" ends at " << firstEnds << ", its count begins at "
                                             << nextStarts;
    host.closeAll();
  }
}

}  // namespace

namespace {

template <>
void DesktopHooks<cube::CubeBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& cubeBoard = static_cast<cube::CubeBoard&>(t.program.window(shell::WindowId::cube));
  auto& cubeWindow = t.openCubeGame(cubeBoard, cube::CubeBoard::ThwonkClassic);
  cubeWindow.actionFor(*cubeBoard.showKeypadItem)->trigger();
  check(cubeBoard, allOf(cubeBoard.circles), "cube-grid.png");
  // A claim game chosen from the Games Menu before any New game shows the
  // design's fills.
  t.host.deliver([&] { t.rt.unload(cubeBoard); });
  t.host.deliver([&] { t.rt.show(cubeBoard); });
  t.host.deliver([&] { cubeBoard.endOpeningAnimation(); });
  auto& chosenWindow = t.windowOf(cubeBoard);
  chosenWindow.actionFor(cubeBoard.gameItems[cube::CubeBoard::ThwonkClassic])->trigger();
  chosenWindow.actionFor(*cubeBoard.showKeypadItem)->trigger();
  check(cubeBoard, allOf(cubeBoard.circles), "cube-grid-chosen.png");
}

template <>
void DesktopHooks<tetrahedron::TetrahedronBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& tetra = static_cast<tetrahedron::TetrahedronBoard&>(t.program.window(shell::WindowId::tetrahedron));
  t.host.deliver([&] { t.rt.show(tetra); });
  t.host.deliver([&] {
    while (tetra.openingtick < tetrahedron::TetrahedronBoard::openingTicks) tetra.showNextOpeningStep();
  });
  auto& tetraWindow = t.windowOf(tetra);
  tetraWindow.actionFor(tetra.playerItems[1])->trigger();
  tetraWindow.actionFor(tetra.boardSizeItems[2])->trigger();
  tetraWindow.actionFor(*tetra.showKeypadItem)->trigger();
  for (int turn = 0; turn < 3; ++turn) {
    check(tetra, allOf(tetra.circleClickAreas), QString("tetrahedron-grid-%1.png").arg(turn + 1));
    QTest::mouseClick(tetraWindow.widgetFor(tetra.viewButtons[1]), Qt::LeftButton);
  }
}

template <>
void DesktopHooks<triangle4d::Triangle4dBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& t4 = static_cast<triangle4d::Triangle4dBoard&>(t.program.window(shell::WindowId::triangle4d));
  t.host.deliver([&] { t.rt.show(t4); });
  auto& t4Window = t.windowOf(t4);
  t4Window.actionFor(t4.gameItems[triangle4d::Triangle4dBoard::ThwonkClassic])->trigger();
  t4Window.actionFor(*t4.showKeypadItem)->trigger();
  check(t4, allOf(t4.circleClickAreas), "triangle4d-grid.png");
}

template <>
void DesktopHooks<ring::RingBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& ringBoard = static_cast<ring::RingBoard&>(t.program.window(shell::WindowId::ring));
  t.host.deliver([&] { t.rt.show(ringBoard); });
  auto& ringWindow = t.windowOf(ringBoard);
  ringWindow.actionFor(ringBoard.gameItems[ring::RingBoard::SuperClassic])->trigger();
  t.openKeypadOf(ringBoard);
  check(ringBoard, allOf(ringBoard.circles), "ring-grid.png");
}

template <>
void DesktopHooks<large_square::LargeSquareBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& large = static_cast<large_square::LargeSquareBoard&>(t.program.window(shell::WindowId::largeSquare));
  t.host.deliver([&] { t.rt.show(large); });
  t.openKeypadOf(large);
  check(large, allOf(large.circleClickAreas), "large-square-grid.png");
}

template <>
void DesktopHooks<triangle::TriangleBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& tri = static_cast<triangle::TriangleBoard&>(t.program.window(shell::WindowId::triangle));
  t.host.deliver([&] { t.rt.show(tri); });
  t.openKeypadOf(tri);
  check(tri, allOf(tri.circleClickAreas), "triangle-grid.png");
}

template <>
void DesktopHooks<tesseract::TesseractBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& tess = static_cast<tesseract::TesseractBoard&>(t.program.window(shell::WindowId::tesseract));
  t.host.deliver([&] { t.rt.show(tess); });
  t.windowOf(tess).actionFor(tess.gameItems[tesseract::TesseractBoard::ThwonkClassic])->trigger();
  t.openKeypadOf(tess);
  check(tess, allOf(tess.circleClickAreas), "tesseract-grid.png");
}

template <>
void DesktopHooks<wall::WallBoard>::gridNumbers(DesktopTest& t, const GridNumbersCheck& check) {
  auto& wallBoard = static_cast<wall::WallBoard&>(t.program.window(shell::WindowId::wall));
  t.host.deliver([&] { t.rt.show(wallBoard); });
  t.openKeypadOf(wallBoard);
  check(wallBoard, allOf(wallBoard.circleClickAreas), "wall-grid.png");
}

// Every grid number over a circle reads on what it stands on: the circle's
// fill, and the window too where its figures are wider than the circle.
TEST_F(DesktopTest, EveryGridNumberOverACircleReadsOnItsGround) {
  const GridNumbersCheck check = [&](const Form& board, const std::vector<Label*>& numbers, const QString& shot) {
    SCOPED_TRACE(shot.toStdString());
    const Painted painted = paintedWithAndWithout([&] { return picture(board); }, numbers, shot);
    EXPECT_GT(expectEachReads(rt, painted, numbers), 0);
  };
  for (const BoardInSuite& board : everyBoard())
    if (board.gridNumbers) board.gridNumbers(*this, check);
}

// A board in a game for two players with its grid on, so that a move hands
// the turn to the other player: the second of the players items offered is
// two.
template <class Board>
void gameWithGrid(Form& form, desktop::FormWindow& window, int game) {
  auto& board = static_cast<Board&>(form);
  std::vector<int> offered;
  for (int i : board.playerItems.indices())
    if (board.playerItems[i].visible) offered.push_back(i);
  window.actionFor(board.playerItems[offered.at(1)])->trigger();
  window.actionFor(board.gameItems[game])->trigger();
  if (!board.showGridItem->checked) window.actionFor(*board.showGridItem)->trigger();
}

// The strokes that draw the line a board's number beside a line names, each
// board by its own numbering of numbers and strokes: those in the line's
// place, and those the board draws beside them, side by side, as the same
// line.
template <class Board>
LineStrokes strokesNamedBy(const Board& board, int number);
template <>
LineStrokes strokesNamedBy(const ring::RingBoard& board, int line) {
  LineStrokes strokes;
  for (int copy : board.lineStrokes.indices())
    if (copy / 10 == line) strokes.inPlace.push_back(&board.lineStrokes[copy]);
  return strokes;
}
template <>
LineStrokes strokesNamedBy(const tesseract::TesseractBoard& board, int position) {
  LineStrokes strokes;
  const auto& lines = tesseract::positionlines(position);
  for (std::size_t slot = 0; slot < lines.size(); ++slot) {
    const Line* line = &board.cubeLines[12 * (lines[slot].cube - 1) + lines[slot].index];
    // The three cube lines of an edge lie side by side, the middle one in
    // the edge's place.
    (slot == 1 ? strokes.inPlace : strokes.beside).push_back(line);
  }
  return strokes;
}
template <>
LineStrokes strokesNamedBy(const cube::CubeBoard& board, int number) {
  const int place = cube::lineOfGridNumber(number);
  LineStrokes strokes{{&board.lineStrokes[place]}, {}};
  for (int extra = cube::lines + 1; extra <= cube::strokes; ++extra)
    if (cube::extraStrokeLine(extra) == place) strokes.beside.push_back(&board.lineStrokes[extra]);
  return strokes;
}
template <>
LineStrokes strokesNamedBy(const triangle4d::Triangle4dBoard& board, int move) {
  LineStrokes strokes;
  for (int copy : triangle4d::allCopies(triangle4d::lineOfMove(move)))
    strokes.inPlace.push_back(&board.lineStrokes[copy]);
  return strokes;
}
template <class Board>
LineStrokes strokesNamedBy(const Board& board, int line) {
  return {{&board.lineStrokes[line]}, {}};
}
// How wide a board draws a line at its widest: played, or marked as the
// last move where the board marks it.
template <class Board>
constexpr int widestStrokeOf() {
  return Board::drawnWidth;
}
template <>
constexpr int widestStrokeOf<tesseract::TesseractBoard>() {
  return tesseract::TesseractBoard::takenWidth;
}
template <>
constexpr int widestStrokeOf<tetrahedron::TetrahedronBoard>() {
  return tetrahedron::TetrahedronBoard::markedWidth;
}

template <class Board>
BoardNumbers numbersOf(Form& form) {
  auto& board = static_cast<Board&>(form);
  BoardNumbers numbers;
  if constexpr (requires { board.lineNumbers; }) {
    numbers.besideLines = allOf(board.lineNumbers);
    numbers.ownStrokes = [&board](const Label& number) { return strokesNamedBy(board, number.index()); };
    numbers.widestStroke = widestStrokeOf<Board>();
  }
  if constexpr (requires { board.circleClickAreas; })
    numbers.overCircles = allOf(board.circleClickAreas);
  else
    numbers.overCircles = allOf(board.circles);
  return numbers;
}

// Two numbers side by side read as two when a space of their font lies
// between their figures: closer, "24" beside "15" reads "2415". One above
// the other needs half a space, as lines of text do; set off aslant, the
// gap the ellipse through those two gives.
void expectApart(const std::vector<NumberInk>& inks, double ratio) {
  // Each number's space, measured once: every pair asks for two.
  std::vector<double> spaces;
  for (const NumberInk& ink : inks)
    spaces.push_back(QFontMetricsF(desktop::toQFont(ink.number->font)).horizontalAdvance(' '));
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const NumberInk &a = inks[i], &b = inks[j];
      const double space = ratio * std::min(spaces[i], spaces[j]);
      // Pixel steps, from one pixel of ink to the next, that leave the gap.
      const double across = space + 1, above = space / 2 + 1;
      const int reach = static_cast<int>(across);
      if (!a.box.adjusted(-reach, -reach, reach, reach).intersects(b.box)) continue;
      double closest = std::numeric_limits<double>::max();
      for (const QPoint p : a.pixels)
        for (const QPoint q : b.pixels) {
          const double dx = (p.x() - q.x()) / across, dy = (p.y() - q.y()) / above;
          closest = std::min(closest, dx * dx + dy * dy);
        }
      EXPECT_GE(closest, 1) << numberName(*a.number) << " and " << numberName(*b.number) << " lie too close";
    }
}

// No number beside a line lies on the middle stretch of a shown stroke,
// where the player looks for the line to play.
void expectStrokeMiddlesBare(const Form& board, const std::vector<NumberInk>& inks, double ratio) {
  for (const auto& control : board.controls()) {
    if (control->kind() != ControlKind::Line || !control->shownOnScreen()) continue;
    const auto& stroke = static_cast<const Line&>(*control);
    const double dx = stroke.x2 - stroke.x1, dy = stroke.y2 - stroke.y1, length = std::hypot(dx, dy);
    const double mx = stroke.absLeft() + (stroke.x1 + stroke.x2) / 2.0,
                 my = stroke.absTop() + (stroke.y1 + stroke.y2) / 2.0;
    // Two pixels either way along the stroke from its middle.
    std::vector<QPoint> middle;
    for (int step = -2; step <= 2; ++step) {
      const double along = length == 0 ? 0 : step * 15 / length;
      middle.emplace_back(static_cast<int>((mx + along * dx) / 15 * ratio),
                          static_cast<int>((my + along * dy) / 15 * ratio));
    }
    for (const NumberInk& ink : inks)
      if (std::any_of(middle.begin(), middle.end(), [&](QPoint p) {
            return ink.box.contains(p) && std::find(ink.pixels.begin(), ink.pixels.end(), p) != ink.pixels.end();
          }))
        ADD_FAILURE() << numberName(*ink.number) << " covers the middle of " << stroke.name() << " " << stroke.index();
  }
}

template <>
std::vector<LineNumbersCase> DesktopHooks<tetrahedron::TetrahedronBoard>::lineNumbers(DesktopTest& t) {
  using Tetrahedron = tetrahedron::TetrahedronBoard;
  auto tetrahedronGame = [&t](int game) {
    return [&t, game](Form& f, desktop::FormWindow& w) {
      auto& b = static_cast<Tetrahedron&>(f);
      t.host.deliver([&] {
        while (b.openingtick < Tetrahedron::openingTicks) b.showNextOpeningStep();
      });
      w.actionFor(b.playerItems[1])->trigger();
      w.actionFor(b.boardSizeItems[2])->trigger();
      gameWithGrid<Tetrahedron>(f, w, game);
      if (!b.showKeypadItem->checked) w.actionFor(*b.showKeypadItem)->trigger();
    };
  };
  auto turnTetrahedron = [](Form& f, desktop::FormWindow& w) {
    QTest::mouseClick(w.widgetFor(static_cast<Tetrahedron&>(f).viewButtons[1]), Qt::LeftButton);
  };
  return {{"tetrahedron", tetrahedronGame(Tetrahedron::OstrelFull), numbersOf<Tetrahedron>, 3, turnTetrahedron},
          {"tetrahedron claims", tetrahedronGame(Tetrahedron::ThwonkClassicFull), numbersOf<Tetrahedron>, 3,
           turnTetrahedron}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<cube::CubeBoard>::lineNumbers(DesktopTest& t) {
  using Cube = cube::CubeBoard;
  auto cubeGame = [&t](int game) {
    return [&t, game](Form& f, desktop::FormWindow& w) {
      auto& b = static_cast<Cube&>(f);
      t.host.deliver([&] { b.endOpeningAnimation(); });
      w.actionFor(b.playerItems[1])->trigger();
      w.actionFor(b.gameItems[game])->trigger();
      w.actionFor(*b.newGameItem)->trigger();
      if (!b.showGridItem->checked) w.actionFor(*b.showGridItem)->trigger();
    };
  };
  auto turnCube = [](Form& f, desktop::FormWindow& w) {
    QTest::mouseClick(w.widgetFor(static_cast<Cube&>(f).viewButtons[0]), Qt::LeftButton);
  };
  return {{"cube", cubeGame(Cube::Ostrel), numbersOf<Cube>, 4, turnCube},
          {"cube claims", cubeGame(Cube::ThwonkClassic), numbersOf<Cube>, 4, turnCube},
          {"cube before any New game",
           [&t](Form& f, desktop::FormWindow& w) {
             t.host.deliver([&] { static_cast<Cube&>(f).endOpeningAnimation(); });
             gameWithGrid<Cube>(f, w, Cube::Ostrel);
           },
           numbersOf<Cube>}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<ring::RingBoard>::lineNumbers(DesktopTest&) {
  using Ring = ring::RingBoard;
  return {{"ring", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Ring>(f, w, Ring::Ostrel); }, numbersOf<Ring>},
          {"ring claims", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Ring>(f, w, Ring::SuperClassic); },
           numbersOf<Ring>}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<tesseract::TesseractBoard>::lineNumbers(DesktopTest&) {
  using Tesseract = tesseract::TesseractBoard;
  auto turnTesseract = [](Form& f, desktop::FormWindow& w) {
    QTest::mouseClick(w.widgetFor(static_cast<Tesseract&>(f).viewButtons[0]), Qt::LeftButton);
  };
  return {{"tesseract", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Tesseract>(f, w, Tesseract::Ostrel); },
           numbersOf<Tesseract>, tesseract::views, turnTesseract},
          {"tesseract claims",
           [](Form& f, desktop::FormWindow& w) { gameWithGrid<Tesseract>(f, w, Tesseract::ThwonkClassic); },
           numbersOf<Tesseract>, tesseract::views, turnTesseract}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<triangle4d::Triangle4dBoard>::lineNumbers(DesktopTest&) {
  using Triangle4d = triangle4d::Triangle4dBoard;
  return {{"4D triangle", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Triangle4d>(f, w, Triangle4d::Ostrel); },
           numbersOf<Triangle4d>},
          {"4D triangle claims",
           [](Form& f, desktop::FormWindow& w) { gameWithGrid<Triangle4d>(f, w, Triangle4d::ThwonkClassic); },
           numbersOf<Triangle4d>}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<large_square::LargeSquareBoard>::lineNumbers(DesktopTest&) {
  using LargeSquare = large_square::LargeSquareBoard;
  return {
      {"large square", [](Form& f, desktop::FormWindow& w) { gameWithGrid<LargeSquare>(f, w, LargeSquare::Ostrel); },
       numbersOf<LargeSquare>},
      {"large square claims",
       [](Form& f, desktop::FormWindow& w) { gameWithGrid<LargeSquare>(f, w, LargeSquare::Thwonk); },
       numbersOf<LargeSquare>}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<triangle::TriangleBoard>::lineNumbers(DesktopTest&) {
  using Triangle = triangle::TriangleBoard;
  return {{"triangle", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Triangle>(f, w, Triangle::Ostrel); },
           numbersOf<Triangle>},
          {"triangle claims", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Triangle>(f, w, Triangle::Thwonk); },
           numbersOf<Triangle>}};
}

template <>
std::vector<LineNumbersCase> DesktopHooks<wall::WallBoard>::lineNumbers(DesktopTest&) {
  using Wall = wall::WallBoard;
  return {
      {"wall", [](Form& f, desktop::FormWindow& w) { gameWithGrid<Wall>(f, w, Wall::ThwonkClassic); }, numbersOf<Wall>},
      // The great wall shows every box, those of three figures too.
      {"great wall",
       [](Form& f, desktop::FormWindow& w) {
         w.actionFor(static_cast<Wall&>(f).wallItems[wall::wallSizes])->trigger();
         gameWithGrid<Wall>(f, w, Wall::ThwonkClassic);
       },
       numbersOf<Wall>}};
}

// Every board's numbers, beside its lines and over its circles, keep their
// own colours and read where they stand, in every layout the board turns to
// and in every kind of game; a figure too weak on the grey is ringed. No
// number lies on another or on the middle of a stroke, each number over a
// circle stands inside it or, where it is too small, beside it, and each
// number beside a line lies nearer it than any other line and clear of the
// panel.
TEST_F(DesktopTest, EveryBoardsLineNumbersReadBesideTheirLinesAndHideNone) {
  std::vector<std::pair<shell::WindowId, LineNumbersCase>> cases;
  for (const BoardInSuite& board : everyBoard())
    if (board.lineNumbers)
      for (LineNumbersCase& c : board.lineNumbers(*this)) cases.emplace_back(board.id, std::move(c));
  for (const auto& entry : cases) {
    const LineNumbersCase& c = entry.second;
    Form& board = program.window(entry.first);
    if (board.loaded()) host.deliver([&] { rt.unload(board); });
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    c.open(board, window);
    const BoardNumbers shown = c.numbers(board);
    std::vector<Label*> numbers = shown.besideLines;
    numbers.insert(numbers.end(), shown.overCircles.begin(), shown.overCircles.end());
    for (int layout = 1; layout <= c.layouts; ++layout) {
      SCOPED_TRACE(std::string(c.name) + " layout " + std::to_string(layout));
      const Painted painted = paintedWithAndWithout([&] { return picture(board); }, numbers,
                                                    QString("%1-line-numbers-%2.png").arg(c.name).arg(layout));
      EXPECT_GT(expectEachReads(rt, painted, numbers), 0);
      const double ratio = painted.without.devicePixelRatio();
      const std::vector<NumberInk> inks = inksOf(
          rt, [&] { return picture(board); }, numbers, painted.without, window.scale());
      expectApart(inks, ratio);
      std::vector<NumberInk> beside;
      for (const NumberInk& ink : inks)
        if (std::find(shown.besideLines.begin(), shown.besideLines.end(), ink.number) != shown.besideLines.end())
          beside.push_back(ink);
      expectStrokeMiddlesBare(board, beside, ratio);
      expectNumbersInsideTheirCircles(
          rt, [&] { return picture(board); }, shown.overCircles, window.scale());
      // The pixels of the numbers found above.
      EXPECT_GT(expectNumbersClearAndBesideTheirLines(rt, inks, ratio, board, shown, window.scale()), 0);
      std::vector<std::string> before;
      for (const Label* n : numbers) before.push_back(n->caption);
      c.turn(board, window);
      // A turn numbers the places anew.
      std::vector<std::string> after;
      for (const Label* n : numbers) after.push_back(n->caption);
      if (layout < c.layouts) {
        EXPECT_NE(after, before);
      }
    }
    host.closeAll();
  }
}

}  // namespace

namespace {

// However a board opens its keypad, every key shows whole above whatever
// else is on the board, the keys lie together, and nothing the player reads
// lies under them.
// The keypad of a board that opens it from its Options menu, as F12 does.
template <typename Board>
shell::Keypad& openedByItsMenuItem(Form& form, desktop::FormWindow& window) {
  auto& board = static_cast<Board&>(form);
  window.actionFor(*board.showKeypadItem)->trigger();
  return board.keypad;
}

template <class Board>
shell::Keypad& DesktopHooks<Board>::openKeypad(DesktopTest&, Form& f, desktop::FormWindow& w) {
  return openedByItsMenuItem<Board>(f, w);
}
template <>
shell::Keypad& DesktopHooks<cube::CubeBoard>::openKeypad(DesktopTest& t, Form& f, desktop::FormWindow& w) {
  t.openCubeGame(static_cast<cube::CubeBoard&>(f), cube::CubeBoard::Ostrel);
  return openedByItsMenuItem<cube::CubeBoard>(f, w);
}
// The tesseract's name of its inverse view stands beside its keypad.
std::vector<const Control*> DesktopExtraHooks<tesseract::TesseractBoard>::readBesideKeypad(Form& f) {
  return {static_cast<tesseract::TesseractBoard&>(f).inverseViewName.pointer()};
}
template <>
shell::Keypad& DesktopHooks<tetrahedron::TetrahedronBoard>::openKeypad(DesktopTest& t, Form& f,
                                                                       desktop::FormWindow& w) {
  return t.keypadAtTheFirstOstrel(f, w);
}

std::vector<KeypadBoard> DesktopTest::keypadBoards() {
  std::vector<KeypadBoard> boards;
  for (const BoardInSuite& board : everyBoard())
    if (board.openKeypad)
      boards.push_back({board.name, board.id,
                        [this, open = board.openKeypad](Form& f, desktop::FormWindow& w) -> shell::Keypad& {
                          return open(*this, f, w);
                        },
                        board.readBesideKeypad});
  return boards;
}

TEST_F(DesktopTest, AnOpenKeypadIsWholeOnTopAndItsKeysTogetherOnEveryBoard) {
  for (const KeypadBoard& c : keypadBoards()) {
    SCOPED_TRACE(c.name);
    Form& board = program.window(c.id);
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    shell::Keypad& keypad = c.open(board, window);
    window.refresh();
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      picture(board).save(qEnvironmentVariable("THWONK_SHOTS") + "/keypad-" + QString(c.name).split(' ')[0] + ".png");
    std::vector<const Control*> keys{keypad.entry.pointer(), keypad.enterButton.pointer()};
    for (int digit = 0; digit <= 9; ++digit) keys.push_back(&keypad.digits[digit]);
    QRect digits;
    for (int digit = 0; digit <= 9; ++digit) digits |= window.widgetFor(keypad.digits[digit])->geometry();
    for (const Control* key : keys) {
      QWidget* w = window.widgetFor(*key);
      ASSERT_NE(w, nullptr) << key->name();
      EXPECT_TRUE(w->isVisible()) << key->name();
      EXPECT_TRUE(w->mask().isEmpty()) << key->name();
    }
    // "enter" lies beside the digits, not a hand's breadth away, but on the
    // 4D triangle, whose own layout sets it below them at the board's left.
    const QRect enter = window.widgetFor(*keypad.enterButton)->geometry();
    if (c.id != shell::WindowId::triangle4d) {
      EXPECT_LT(std::max(0, enter.top() - digits.bottom()), digits.height() / 8);
    }
    // Wherever it stands, it covers no text that shows.
    const QRect enterOnSurface(window.widgetFor(*keypad.enterButton)->mapTo(window.surface(), QPoint()), enter.size());
    for (const auto& control : board.controls()) {
      const auto* text = dynamic_cast<const Label*>(control.get());
      if (!text || !text->shownOnScreen() || text->caption.empty()) continue;
      const QRect shown(text->absLeft() / 15, text->absTop() / 15, text->width / 15, text->height / 15);
      EXPECT_FALSE(enterOnSurface.intersects(shown)) << text->name() << "(" << text->index() << ")";
    }
    for (const Control* text : c.readBeside(board)) {
      const QRect shown(text->absLeft() / 15, text->absTop() / 15, text->width / 15, text->height / 15);
      std::vector<const Control*> over = keys;
      over.push_back(keypad.clearButton.pointer());
      if (keypad.panel.loaded()) over.push_back(keypad.panel.pointer());
      for (const Control* c : over) {
        const QWidget* w = window.widgetFor(*c);
        if (!w || !w->isVisible()) continue;
        EXPECT_FALSE(QRect(w->mapTo(window.surface(), QPoint()), w->size()).intersects(shown)) << c->name();
      }
    }
    host.closeAll();
  }
}

// A click on the board, on a painted control or on the ground, leaves the
// keyboard with the keypad's entry: the number typed next goes into it and
// Enter plays it, on every board with a keypad.
TEST_F(DesktopTest, AClickOnTheBoardLeavesTheKeyboardWithTheKeypad) {
  // Looked at between moves only: the pauses inside them pass sooner.
  host.setPace(20);
  for (const KeypadBoard& c : keypadBoards()) {
    SCOPED_TRACE(c.name);
    auto [board, window, keypad, entry] = openedKeypad(c);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    QTest::mouseClick(entry, Qt::LeftButton);
    ASSERT_EQ(window.focusWidget(), entry);
    // The ground and the middle of the board, wherever no widget lies.
    for (const QPoint at : {QPoint(3, window.surface()->height() - 3),
                            QPoint(window.surface()->width() / 2, window.surface()->height() / 2)}) {
      if (window.surface()->childAt(at)) continue;
      QTest::mouseClick(window.surface(), Qt::LeftButton, {}, at);
      EXPECT_EQ(window.focusWidget(), entry) << at.x() << "," << at.y();
    }
    // The buttons that turn the board, and the arrow keys in the entry.
    for (const auto& control : board.controls()) {
      if (control->name() != "viewButtons" || !control->shownOnScreen()) continue;
      QTest::mouseClick(window.widgetFor(*control), Qt::LeftButton);
      EXPECT_EQ(window.focusWidget(), entry) << "after a click on view button " << control->index();
    }
    QTest::keyClick(entry, Qt::Key_Right);
    EXPECT_EQ(window.focusWidget(), entry) << "after the right arrow";
    QTest::keyClicks(window.focusWidget(), "7");
    EXPECT_EQ(keypad.entry->text, "7");
    host.closeAll();
  }
}

// ---- the keyboard stays with the open keypad -----------------------------------------

template <>
std::vector<KeypadGame> DesktopHooks<cube::CubeBoard>::keypadGames(DesktopTest& t) {
  auto game = [&t](int mode) {
    return [&t, mode](Form& f, desktop::FormWindow&) {
      t.openCubeGame(static_cast<cube::CubeBoard&>(f), mode);
      t.openKeypadOf(static_cast<cube::CubeBoard&>(f));
    };
  };
  return {{"Ostrel", game(cube::CubeBoard::Ostrel)}, {"Thwonk (Classic)", game(cube::CubeBoard::ThwonkClassic)}};
}
template <>
std::vector<KeypadGame> DesktopHooks<tetrahedron::TetrahedronBoard>::keypadGames(DesktopTest& t) {
  auto game = [&t](int mode) {
    return [&t, mode](Form& f, desktop::FormWindow& w) {
      auto& b = static_cast<tetrahedron::TetrahedronBoard&>(f);
      twoPlayersNewGame<tetrahedron::TetrahedronBoard>(mode)(f, w);
      t.openKeypadOf(b);
    };
  };
  return {{"Ostrel", game(tetrahedron::TetrahedronBoard::OstrelEasy)},
          {"Thwonk (Classic)", game(tetrahedron::TetrahedronBoard::ThwonkClassicEasy)}};
}
// The boards whose keypad a two-player game and F12 open.
template <class Board>
std::vector<KeypadGame> twoPlayerKeypadGames(int players, std::vector<std::pair<const char*, int>> games) {
  std::vector<KeypadGame> out;
  for (const auto& [name, mode] : games)
    out.push_back({name, [players, mode](Form& f, desktop::FormWindow& w) {
                     auto& b = static_cast<Board&>(f);
                     w.actionFor(b.playerItems[players])->trigger();
                     w.actionFor(b.gameItems[mode])->trigger();
                     w.actionFor(*b.newGameItem)->trigger();
                     if (!b.showKeypadItem->checked) w.actionFor(*b.showKeypadItem)->trigger();
                   }});
  return out;
}
template <>
std::vector<KeypadGame> DesktopHooks<large_square::LargeSquareBoard>::keypadGames(DesktopTest&) {
  using B = large_square::LargeSquareBoard;
  return twoPlayerKeypadGames<B>(1, {{"Ostrel", B::Ostrel}, {"Thwonk", B::Thwonk}});
}
template <>
std::vector<KeypadGame> DesktopHooks<triangle::TriangleBoard>::keypadGames(DesktopTest&) {
  using B = triangle::TriangleBoard;
  return twoPlayerKeypadGames<B>(1, {{"Ostrel", B::Ostrel}, {"Thwonk", B::Thwonk}});
}
template <>
std::vector<KeypadGame> DesktopHooks<ring::RingBoard>::keypadGames(DesktopTest&) {
  using B = ring::RingBoard;
  return twoPlayerKeypadGames<B>(1, {{"Ostrel", B::Ostrel}, {"Thwonk (Classic)", B::ThwonkClassic}});
}
template <>
std::vector<KeypadGame> DesktopHooks<tesseract::TesseractBoard>::keypadGames(DesktopTest&) {
  using B = tesseract::TesseractBoard;
  return twoPlayerKeypadGames<B>(1, {{"Ostrel", B::Ostrel}, {"Thwonk (Classic)", B::ThwonkClassic}});
}
template <>
std::vector<KeypadGame> DesktopHooks<triangle4d::Triangle4dBoard>::keypadGames(DesktopTest&) {
  using B = triangle4d::Triangle4dBoard;
  return twoPlayerKeypadGames<B>(2, {{"Ostrel", B::Ostrel}, {"Thwonk (Classic)", B::ThwonkClassic}});
}
// The wall has claim games only.
template <>
std::vector<KeypadGame> DesktopHooks<wall::WallBoard>::keypadGames(DesktopTest&) {
  using B = wall::WallBoard;
  return twoPlayerKeypadGames<B>(1, {{"Thwonk (Classic)", B::ThwonkClassic}});
}

// The move numbers a board shows, beside its lines and on its circles,
// smallest first.
std::vector<int> shownMoveNumbers(const Form& board) {
  std::set<int> numbers;
  for (const auto& c : board.controls()) {
    const std::string& name = c->name();
    if (c->kind() != ControlKind::Label || !c->shownOnScreen()) continue;
    if (name != "lineNumbers" && name != "lineClickAreas" && name != "circles" && name != "circleClickAreas") continue;
    std::string caption = static_cast<const Label&>(*c).caption;
    std::erase(caption, ' ');
    if (!caption.empty() && std::all_of(caption.begin(), caption.end(), [](char d) { return d >= '0' && d <= '9'; }) &&
        std::stoi(caption) > 0)
      numbers.insert(std::stoi(caption));
  }
  return {numbers.begin(), numbers.end()};
}

bool gameOverShown(const Form& board) {
  return std::any_of(board.controls().begin(), board.controls().end(),
                     [](const auto& c) { return c->name() == "gameOverWords" && c->shownOnScreen(); });
}

MenuItem* menuItemNamed(const Form& form, const std::string& name) {
  for (const auto& item : form.menuItems())
    if (item->name() == name) return item.get();
  return nullptr;
}

// Closes every message box that comes up, by Enter, Escape and a click on OK
// in turn.
class BoxCloser {
 public:
  BoxCloser() {
    timer_.callOnTimeout([this] { closeTheBoxUp(); });
    timer_.start(5);
  }
  int boxes() const { return boxes_; }

 private:
  void closeTheBoxUp() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box != last_) {
      last_ = box;
      ++boxes_;
    }
    // A box takes keys only once it has been painted: the keys go again at
    // the next tick until it has gone.
    QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
    switch (boxes_ % 3) {
      case 0: QTest::keyClick(keys, Qt::Key_Return); break;
      case 1: QTest::keyClick(keys, Qt::Key_Escape); break;
      default: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
    }
  }

  QTimer timer_;
  QPointer<QMessageBox> last_;
  int boxes_ = 0;
};

// A number typed on a keypad's entry and entered.
void enterOn(QLineEdit* entry, const char* number) {
  QTest::keyClicks(entry, number);
  QTest::keyClick(entry, Qt::Key_Return);
  QApplication::processEvents();
}

// A click on the middle of the stroke under one of the cube's hotspots.
void clickCubeLine(cube::CubeBoard& board, desktop::FormWindow& window, int hotspot) {
  const auto& seg = *board.lineClickAreas[hotspot].hitLine;
  const double k = window.scale() / 15;
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint(static_cast<int>((seg.x1 + seg.x2) / 2 * k), static_cast<int>((seg.y1 + seg.y2) / 2 * k)));
  QApplication::processEvents();
}

// Wherever the window system has moved the cube's window (as a window manager
// does, the program not asking), each line it plays puts the window's middle
// on the screen's middle at the size the window has: a line clicked, one
// typed on the keypad, a Line Thwonk group and the computer's group that
// answers it, and a drawn line refused.
TEST_F(DesktopTest, TheCubeCentresItsWindowAtItsOwnSizeAtEveryLine) {
  host.setPace(20);  // looked at between moves only
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  const WindowSizeCase cases[] = {{"as it opened", screens[0], {}},
               {"resized by the player", screens[0], {800, 560}},
               {"fitted to the small screen", screens[1], {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.setScreen(c.screen);
    const QRect available = c.screen->availableGeometry();
    auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
    auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
    if (!c.playersSize.isEmpty()) window.resize(c.playersSize);
    QApplication::processEvents();
    const QSize kept = window.size();
    const auto movedAway = [&](QPoint by) {
      QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
          window.windowHandle(), QRect(available.topLeft() + by, window.geometry().size()));
      QApplication::processEvents();
      ASSERT_EQ(window.geometry().topLeft(), available.topLeft() + by);
    };
    const auto centred = [&](const char* after) {
      const QRect frame = window.frameGeometry();
      EXPECT_EQ(window.size(), kept) << after;
      EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1)
          << after << ": the frame spans " << frame.left() << " to " << frame.right();
      EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1)
          << after << ": the frame spans " << frame.top() << " to " << frame.bottom();
    };
    const auto click = [&](int hotspot) { clickCubeLine(board, window, hotspot); };

    movedAway({10, 10});
    click(94);  // line 3
    ASSERT_EQ(board.lastMove->caption, "Last move: 3");
    centred("a line clicked");

    movedAway({30, 5});
    window.actionFor(*board.showKeypadItem)->trigger();
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
    ASSERT_NE(entry, nullptr);
    enterOn(entry, "13");
    ASSERT_EQ(board.lastMove->caption, "Last move: 13");
    centred("a line typed");

    // Line Thwonk against the computer, chosen once New game has opened the
    // menus again.
    window.actionFor(*board.newGameItem)->trigger();
    window.actionFor(board.playerItems[0])->trigger();
    window.actionFor(board.gameItems[cube::CubeBoard::LineThwonk])->trigger();
    window.actionFor(*board.newGameItem)->trigger();
    movedAway({5, 20});
    // Moved again while the person's group shows, before the computer answers.
    bool movedDuringTheMove = false;
    host.onPause = [&](int, PauseMode) {
      if (movedDuringTheMove) return;
      movedDuringTheMove = true;
      movedAway({15, 0});
    };
    click(0);  // line 1, free
    host.onPause = nullptr;
    ASSERT_EQ(board.gamemode, cube::CubeBoard::LineThwonk);
    ASSERT_TRUE(movedDuringTheMove);
    ASSERT_EQ(board.lineowner[1], cube::CubeBoard::blueOwner);
    centred("the computer's group");

    movedAway({0, 0});
    {
      const BoxCloser closer;
      click(0);  // line 1 again, drawn
      ASSERT_TRUE(runUntil([&] { return closer.boxes() == 1 && !QApplication::activeModalWidget(); }));
    }
    centred("a drawn line refused");
    host.deliver([&] { rt.unload(board); });
  }
}

// Maximised or full screen, a window is the window manager's: the board's
// lines, refused ones and Line Thwonk groups included, and the house's New
// game neither move nor resize it, and it keeps its state. Restored, the
// cube centres it again from where the window manager put it back. The
// window system changes the window as a window manager does: maximised,
// the title bar kept and the borders past the screen's edges.
TEST_F(DesktopTest, AWindowTheWindowManagerMaximisedKeepsItsStateAndSize) {
  host.setPace(20);
  QScreen* screen = QGuiApplication::screens()[0];
  host.setScreen(screen);
  const QRect available = screen->availableGeometry();
  const struct {
    Qt::WindowState state;
    QRect given;
  } cases[] = {{Qt::WindowMaximized, available.adjusted(-1, 20, 1, 1)},
               {Qt::WindowFullScreen, screen->geometry()}};
  const auto text = [](QRect r) {
    return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state == Qt::WindowMaximized ? "maximised" : "full screen");
    const auto heldBy = [&](desktop::FormWindow& window) {
      QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
          window.windowHandle(), c.state);
      QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(),
                                                                                              c.given);
      QApplication::processEvents();
      ASSERT_EQ(window.windowState(), c.state);
    };
    const auto stillHeld = [&](desktop::FormWindow& window, const char* after) {
      EXPECT_EQ(window.windowState(), c.state) << after;
      EXPECT_EQ(text(window.geometry()), text(c.given)) << after;
    };

    auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
    auto& window = openCubeGame(board, cube::CubeBoard::Ostrel);
    const QSize opened = window.size();
    heldBy(window);
    const auto click = [&](int hotspot) { clickCubeLine(board, window, hotspot); };
    click(94);  // line 3
    ASSERT_EQ(board.lastMove->caption, "Last move: 3");
    stillHeld(window, "a line clicked");
    window.actionFor(*board.showKeypadItem)->trigger();
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
    ASSERT_NE(entry, nullptr);
    enterOn(entry, "13");
    ASSERT_EQ(board.lastMove->caption, "Last move: 13");
    stillHeld(window, "a line typed");
    {
      const BoxCloser closer;
      enterOn(entry, "13");
      ASSERT_TRUE(runUntil([&] { return closer.boxes() == 1 && !QApplication::activeModalWidget(); }));
    }
    stillHeld(window, "a drawn line refused");
    window.actionFor(*board.newGameItem)->trigger();
    window.actionFor(board.playerItems[0])->trigger();
    window.actionFor(board.gameItems[cube::CubeBoard::LineThwonk])->trigger();
    window.actionFor(*board.newGameItem)->trigger();
    int hotspot = 0;
    while (board.lineowner[board.lineAtHotspot(hotspot)] != 0) ++hotspot;
    const int free = board.lineAtHotspot(hotspot);
    click(hotspot);  // and the computer's group
    ASSERT_EQ(board.lineowner[free], cube::CubeBoard::blueOwner);
    stillHeld(window, "a Line Thwonk group");

    // Restored where the window manager chooses, at the size it had, the
    // window is centred again from there at the next line.
    // (The offscreen window system takes no new size from outside here: the
    // window is given it as the window manager's configure would.)
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), Qt::WindowNoState);
    window.setGeometry(QRect(available.topLeft() + QPoint(7, 9), opened));
    QApplication::processEvents();
    ASSERT_EQ(text(window.geometry()), text(QRect(available.topLeft() + QPoint(7, 9), opened)));
    {
      const BoxCloser closer;
      click(hotspot);  // drawn: refused, the window centred all the same
    }
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(window.size(), opened);
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1) << text(frame);
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1) << text(frame);
    host.deliver([&] { rt.unload(board); });

    auto& house = program.window(shell::WindowId::house);
    host.deliver([&] { rt.show(house); });
    auto& houseWindow = windowOf(house);
    heldBy(houseWindow);
    houseWindow.actionFor(*menuItemNamed(house, "newGameItem"))->trigger();
    QApplication::processEvents();
    stillHeld(houseWindow, "the house's New game");
    host.deliver([&] { rt.unload(house); });
  }
}

// New game shows the house, the triangle and the 4D triangle again, which
// brings the board to the front and leaves it where the player put it,
// partly off the screen, by the menu and by the button alike.
TEST_F(DesktopTest, NewGameLeavesAWindowPartlyOffTheScreenWhereItIs) {
  QScreen* screen = QGuiApplication::screens()[0];
  host.setScreen(screen);
  const QRect available = screen->availableGeometry();
  for (const shell::WindowId id : {shell::WindowId::house, shell::WindowId::triangle, shell::WindowId::triangle4d}) {
    Form& board = program.window(id);
    SCOPED_TRACE(board.name());
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    std::vector<std::function<void()>> newGames{
        [&] { window.actionFor(*menuItemNamed(board, "newGameItem"))->trigger(); }};
    for (const auto& c : board.controls())
      if (c->name() == "newGameButton")
        newGames.push_back([&window, &c] { QTest::mouseClick(window.widgetFor(*c), Qt::LeftButton); });
    ASSERT_EQ(newGames.size(), 2u);
    for (const QPoint off : {QPoint(-400, 200), QPoint(available.width() - 150, -30)})
      for (const auto& newGame : newGames) {
        const QPoint at = available.topLeft() + off;
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window.windowHandle(), QRect(at, window.size()));
        showAbout();
        ASSERT_NE(host.windows().back(), &window);
        newGame();
        QApplication::processEvents();
        EXPECT_EQ(window.geometry().topLeft(), at);
        EXPECT_EQ(host.windows().back(), &window) << "not brought to the front";
        host.deliver([&] { rt.unload(program.aboutBox()); });
      }
    host.deliver([&] { rt.unload(board); });
  }
}

// Every board opens with the frame the window manager is to give it centred
// where the board centres its window, the cube in the middle and the others
// 20 pixels above it: with no frame where no window manager runs, with the
// window manager's frame where it says which. On the small screen as well,
// where the boards open fitted to it.
TEST_F(DesktopTest, EveryBoardOpensCentredByTheFrameItGets) {
  const struct {
    const char* name;
    std::optional<QMargins> frame;
  } managers[] = {{"no window manager", QMargins()}, {"a window manager's frame", QMargins(3, 24, 5, 4)}};
  for (const auto& manager : managers) {
    SCOPED_TRACE(manager.name);
    host.setFrameAsker([&](const QWidget&) { return manager.frame; });
    for (QScreen* screen : QGuiApplication::screens()) {
      host.setScreen(screen);
      const QRect available = screen->availableGeometry();
      for (const shell::BoardRow& row : app::boards()) {
        Form& board = program.window(row.id);
        SCOPED_TRACE(board.name() + " on " + screen->name().toStdString());
        host.deliver([&] { rt.show(board); });
        auto& window = windowOf(board);
        // The frame the window manager draws from where the window stands
        // (offscreen, the window itself has none).
        const QRect frame(window.pos(), window.size().grownBy(*manager.frame));
        const int raise = row.id == shell::WindowId::cube ? 0 : 20;
        EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1)
            << "the frame spans " << frame.left() << " to " << frame.right();
        const int top = std::max(available.top(), available.center().y() - frame.height() / 2 - raise);
        EXPECT_LE(std::abs(frame.top() - top), 1) << "the frame spans " << frame.top() << " to " << frame.bottom();
        host.deliver([&] { rt.unload(board); });
      }
    }
  }
}

// A board that gives itself again the size it has of its own keeps the size
// the player gave its window: the wall's score panel sets the design's width
// as it opens. Resized by the window system, with no window manager on the
// small screen and beside one's frame on the large.
TEST_F(DesktopTest, TheWallsScorePanelKeepsThePlayersSize) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  const struct {
    QScreen* screen;
    QSize playersSize;
  } cases[] = {{screens[1], {790, 490}}, {screens[0], {1300, 820}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playersSize.width());
    host.setScreen(c.screen);
    auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), QRect(window.geometry().topLeft(), c.playersSize));
    QApplication::processEvents();
    ASSERT_EQ(window.size(), c.playersSize);
    auto* opener = qobject_cast<QPushButton*>(window.widgetFor(*board.openScorePanelButton));
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(opener->isVisible());
    QTest::mouseClick(opener, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(board.scorePanel->visible);
    EXPECT_EQ(window.size(), c.playersSize);
    host.deliver([&] { rt.unload(board); });
  }
}

// A board's game played by its keypad between the player's uses of the
// board's other controls: after each use, the keypad (opened again by F12
// where the use closed it) holds the keyboard, and a free number typed there
// plays.
class KeypadRound {
 public:
  KeypadRound(Form& board, desktop::FormWindow& window, const BoxCloser& boxes)
      : board_(board), window_(window), boxes_(boxes) {}

  void after(const std::string& use, bool typeANumber = true) {
    QApplication::processEvents();
    SCOPED_TRACE("after " + use);
    if (gameOverShown(board_)) {
      // Enter starts the next game there, the keypad back with the keyboard.
      choose(menuItemNamed(board_, "newGameItem"));
      played_.clear();
      ASSERT_TRUE(entryWidget()->isVisible()) << "New game left the keypad closed";
      EXPECT_EQ(QApplication::focusWidget(), entryWidget());
      EXPECT_EQ(entryWidget()->text(), "");
    }
    // A keypad the use closed (a results panel opening where it stands
    // closes it) opens again by F12 (twice where its menu item kept its
    // check mark).
    for (int press = 0; press < 2 && !entryWidget()->isVisible(); ++press)
      choose(menuItemNamed(board_, "showKeypadItem"));
    ASSERT_TRUE(entryWidget()->isVisible()) << "the keypad does not open";
    EXPECT_EQ(QApplication::focusWidget(), entryWidget());
    if (!typeANumber || ::testing::Test::HasFailure()) return;
    if (!lastMoveIsNumbered()) played_.clear();  // a new game
    // Where the player turned the grid off, its numbers come back by F11.
    if (shownMoveNumbers(board_).empty()) choose(menuItemNamed(board_, "showGridItem"));
    for (int number : shownMoveNumbers(board_)) {
      if (played_.count(number)) continue;
      played_.insert(number);
      QWidget* keys = QApplication::focusWidget();
      QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(keys, QString::number(number));
      // Played: the board shows the move, with no box that refuses it.
      const std::size_t before = desktop::fingerprint(board_);
      const int boxesBefore = boxes_.boxes();
      QTest::keyClick(keys, Qt::Key_Return);
      QApplication::processEvents();
      if (boxes_.boxes() == boxesBefore && desktop::fingerprint(board_) != before) {
        return;
      }
      if (QApplication::focusWidget() != entryWidget() && !gameOverShown(board_)) break;
    }
    std::string tried;
    for (int n : shownMoveNumbers(board_)) tried += " " + std::to_string(n);
    ADD_FAILURE() << "no number typed played; shown:" << tried << "; last move: " << lastMove()
                  << "; keyboard with the entry: " << (QApplication::focusWidget() == entryWidget());
  }

  void choose(MenuItem* item) {
    ASSERT_NE(item, nullptr);
    window_.actionFor(*item)->trigger();
    QApplication::processEvents();
  }
  // A new game against the computer (the first of the players items), the
  // keypad open: its entry.
  QLineEdit* againstTheComputer() {
    choose(menuItemNamed(board_, "newGameItem"));
    choose(menuItemNamed(board_, "playerItems"));
    choose(menuItemNamed(board_, "newGameItem"));
    if (!entryWidget()->isVisible()) choose(menuItemNamed(board_, "showKeypadItem"));
    return entryWidget();
  }
  QLineEdit* entryWidget() const {
    for (const auto& c : board_.controls())
      if (c->name() == "keypadEntry") return qobject_cast<QLineEdit*>(window_.widgetFor(*c));
    return nullptr;
  }

 private:
  std::string lastMove() const {
    for (const auto& c : board_.controls())
      if (c->name() == "lastMove") return static_cast<const Label&>(*c).caption;
    return {};
  }
  bool lastMoveIsNumbered() const {
    const std::string text = lastMove();
    return std::any_of(text.begin(), text.end(), [](char d) { return d >= '0' && d <= '9'; });
  }

  Form& board_;
  desktop::FormWindow& window_;
  const BoxCloser& boxes_;
  // The numbers typed in the game under way: played, or refused with a box.
  std::set<int> played_;
};

// Every control a player can use with the mouse while the keypad is open (the
// view buttons, the score panel's, New game, the lists, every menu choice
// that leaves the window open, message boxes closed by Enter, Escape and a
// click) leaves the keyboard with the keypad's entry, on every board with a
// keypad, in a line game and a claim game: the number typed next goes into
// it and plays. At GAME OVER New game keeps it.
void DesktopTest::forEveryKeypadGame(const std::function<void(Form&, desktop::FormWindow&)>& play) {
  for (const BoardInSuite& row : everyBoard()) {
    if (!row.keypadGames) continue;
    for (const KeypadGame& game : row.keypadGames(*this)) {
      SCOPED_TRACE(std::string(row.name) + ", " + game.name);
      Form& board = program.window(row.id);
      if (board.loaded()) host.deliver([&] { rt.unload(board); });
      host.deliver([&] { rt.show(board); });
      if (row.pastOpening) row.pastOpening(*this, board);
      auto& window = windowOf(board);
      game.open(board, window);
      play(board, window);
    }
  }
}

void DesktopTest::forEveryKeypadGameAgainstTheComputer(
    const std::function<void(Form&, desktop::FormWindow&, QLineEdit*, const BoxCloser&)>& play) {
  host.setPace(100);
  program.main().apptitle = app::TitleWindow::titleText;
  BoxCloser closer;
  forEveryKeypadGame([&](Form& board, desktop::FormWindow& window) {
    KeypadRound round(board, window, closer);
    QLineEdit* entry = round.againstTheComputer();
    ASSERT_TRUE(entry->isVisible());
    play(board, window, entry, closer);
    host.closeAll();
  });
}

// A burst of ten thousand digits typed into the keypad's box leaves it
// holding 32 of them, the box on the screen and the board's entry alike, on
// every board with a keypad. (tools/bench times the burst.)
TEST_F(DesktopTest, AKeypadsBoxTakesThirtyTwoFiguresOfABurst) {
  for (const KeypadBoard& c : keypadBoards()) {
    SCOPED_TRACE(c.name);
    auto [board, window, keypad, entry] = openedKeypad(c);
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    // The burst is queued whole before the window looks at any of it.
    for (int key = 0; key < 10000; ++key)
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(entry, new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, "7"));
    QApplication::processEvents();
    EXPECT_EQ(keypad.entry->text, std::string(shell::Keypad::entryLength, '7'));
    EXPECT_EQ(entry->text().toStdString(), keypad.entry->text);
    host.closeAll();
  }
}

// The keypad's box holds 32 characters however they come: its digit keys
// and a paste past that leave the box on the screen and the board's entry
// alike (a character beyond the basic plane counting two in both, and never
// cut in half at the bound), and Enter plays the number the box shows.
// Every board with a keypad, in its line game and its claim game.
TEST_F(DesktopTest, TheKeypadsBoxShowsWhatEnterPlaysWhenFilledPastItsBound) {
  host.setPace(20);
  BoxCloser closer;
  forEveryKeypadGame([&](Form& board, desktop::FormWindow& window) {
    TextBox* model = nullptr;
    std::map<char, QWidget*> digitKeys;
    for (const auto& c : board.controls()) {
      if (c->name() == "keypadEntry") model = static_cast<TextBox*>(c.get());
      if (c->name() == "keypadDigits") digitKeys['0' + c->index()] = window.widgetFor(*c);
    }
    ASSERT_NE(model, nullptr);
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*model));
    ASSERT_TRUE(entry && entry->isVisible());
    auto lastMove = [&] {
      for (const auto& c : board.controls())
        if (c->name() == "lastMove") return static_cast<const Label&>(*c).caption;
      return std::string();
    };
    // Numbers to read off the board, the highest: the ring writes its
    // number 1 as 81.
    if (shownMoveNumbers(board).empty()) window.actionFor(*menuItemNamed(board, "showGridItem"))->trigger();
    const std::vector<int> free = shownMoveNumbers(board);
    ASSERT_GE(free.size(), 3u);
    const std::string byKeys = std::to_string(free.back()), pasted = std::to_string(free[free.size() - 2]),
                      pastedBeforeAFace = std::to_string(free[free.size() - 3]);
    const auto room = [](const std::string& number) { return shell::Keypad::entryLength - number.size(); };
    const auto repeated = [](std::string_view piece, std::size_t times) {
      std::string out;
      for (std::size_t i = 0; i < times; ++i) out += piece;
      return out;
    };
    const std::string face = "\xF0\x9F\x98\x80";  // U+1F600
    const struct {
      const char* how;
      bool byKeys;
      std::string entered;
      std::string held;
      std::optional<std::string> plays;
      bool full = true;  // a digit key then adds nothing
    } fillings[] = {{"the digit keys", true, std::string(room(byKeys), '0') + byKeys + "999",
                     std::string(room(byKeys), '0') + byKeys, byKeys},
                    {"a paste", false, std::string(room(pasted), ' ') + pasted + "99999",
                     std::string(room(pasted), ' ') + pasted, pasted},
                    {"a paste of faces", false, repeated(face, 20), repeated(face, 16), std::nullopt},
                    // The face would take the 32nd place and a 33rd: none of it goes in.
                    {"a paste with a face across the bound", false,
                     std::string(room(pastedBeforeAFace) - 1, '0') + pastedBeforeAFace + face,
                     std::string(room(pastedBeforeAFace) - 1, '0') + pastedBeforeAFace, pastedBeforeAFace, false}};
    for (const auto& filling : fillings) {
      SCOPED_TRACE(filling.how);
      if (filling.byKeys) {
        for (const char key : filling.entered) QTest::mouseClick(digitKeys.at(key), Qt::LeftButton);
      } else {
        QApplication::clipboard()->setText(QString::fromStdString(filling.entered));
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        if (filling.full) QTest::mouseClick(digitKeys.at('5'), Qt::LeftButton);
      }
      ASSERT_EQ(window.focusWidget(), entry);
      EXPECT_EQ(model->text, filling.held);
      EXPECT_EQ(entry->text().toStdString(), model->text);
      const std::string before = lastMove();
      const int boxes = closer.boxes();
      QTest::keyClick(entry, Qt::Key_Return);
      EXPECT_EQ(closer.boxes(), boxes);
      if (filling.plays) {
        EXPECT_EQ(lastMove().substr(lastMove().rfind(' ') + 1), *filling.plays) << lastMove();
      } else {
        EXPECT_EQ(lastMove(), before);
      }
      EXPECT_EQ(model->text, "");
      EXPECT_EQ(entry->text(), "");
    }
    host.closeAll();
  });
}

// A move relayed from a chat or a message comes with characters nobody sees
// between its figures (zero-width spaces and joiners, direction marks, soft
// hyphens, byte-order marks, variation selectors, control characters, a tab
// or a line break), or with a space that is not the space key's. A paste of
// a figure, such a character and a figure leaves the two figures in the box
// as the player reads them, a space between them where one shows, and Enter
// plays that number: on every board with a keypad, in its line game and its
// claim game. The characters nobody sees count nothing against the box's
// bound.
TEST_F(DesktopTest, APastedMoveWithACharacterNobodySeesPlaysTheNumberTheBoxShows) {
  host.setPace(20);
  BoxCloser closer;
  const std::u32string zeroWidthSpaces(31, U'\u200B');
  const struct {
    const char* name;
    std::u32string between;
    bool showsAsSpace = false;
    std::u32string before = U"";
  } pastes[] = {{"zero-width space", U"\u200B"},
                {"zero-width non-joiner", U"\u200C"},
                {"zero-width joiner", U"\u200D"},
                {"left-to-right mark", U"\u200E"},
                {"right-to-left mark", U"\u200F"},
                {"soft hyphen", U"\u00AD"},
                {"byte-order mark", U"\uFEFF"},
                {"start of heading", U"\u0001"},
                {"delete", U"\u007F"},
                {"tab", U"\u0009"},
                {"line feed", U"\u000A"},
                {"variation selector 16", U"\uFE0F"},
                {"combining grapheme joiner", U"\u034F"},
                {"Mongolian variation selector", U"\u180B"},
                {"variation selector beyond the basic plane", U"\U000E0100"},
                {"Khmer vowel that shows nothing", U"\u17B4"},
                {"no-break space", U"\u00A0", true},
                {"narrow no-break space", U"\u202F", true},
                {"thin space", U"\u2009", true},
                {"ideographic space", U"\u3000", true},
                {"line separator", U"\u2028", true},
                {"31 zero-width spaces before the number", U"\u200B", false, zeroWidthSpaces}};
  forEveryKeypadGame([&](Form& board, desktop::FormWindow& window) {
    TextBox* model = nullptr;
    for (const auto& c : board.controls())
      if (c->name() == "keypadEntry") model = static_cast<TextBox*>(c.get());
    ASSERT_NE(model, nullptr);
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*model));
    ASSERT_TRUE(entry && entry->isVisible());
    auto lastMove = [&] {
      for (const auto& c : board.controls())
        if (c->name() == "lastMove") return static_cast<const Label&>(*c).caption;
      return std::string();
    };
    // A number of two figures, so that the first alone would play another
    // move, not yet played in the game under way (a taken line keeps its
    // number on some boards); a new game where none is left, and every few
    // pastes, before the claims take cells beside the ones they name.
    std::set<int> played;
    auto twoFigures = [&]() -> std::optional<int> {
      if (shownMoveNumbers(board).empty()) window.actionFor(*menuItemNamed(board, "showGridItem"))->trigger();
      for (const int n : shownMoveNumbers(board))
        if (n >= 10 && n <= 99 && !played.count(n)) return n;
      return std::nullopt;
    };
    constexpr int pastesPerGame = 8;
    int pasted = 0;
    for (const auto& paste : pastes) {
      SCOPED_TRACE(paste.name);
      if (gameOverShown(board) || !twoFigures() || pasted++ % pastesPerGame == 0) {
        window.actionFor(*menuItemNamed(board, "newGameItem"))->trigger();
        played.clear();
      }
      const std::optional<int> number = twoFigures();
      ASSERT_TRUE(number);
      played.insert(*number);
      const QString figures = QString::number(*number);
      QApplication::clipboard()->setText(QString::fromStdU32String(paste.before) + figures.front() +
                                         QString::fromStdU32String(paste.between) + figures.back());
      QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
      const QString shown = paste.showsAsSpace ? figures.front() + u' ' + figures.back() : figures;
      EXPECT_EQ(entry->text(), shown);
      EXPECT_EQ(model->text, shown.toStdString());
      const int boxes = closer.boxes();
      QTest::keyClick(entry, Qt::Key_Return);
      EXPECT_EQ(closer.boxes(), boxes);
      EXPECT_EQ(lastMove().substr(lastMove().rfind(' ') + 1), figures.toStdString()) << lastMove();
      EXPECT_EQ(entry->text(), "");
    }
    host.closeAll();
  });
}

// A paste that brings such characters into the middle of the box leaves the
// cursor just after what it brought that shows: the figure typed next goes
// there, as the player sees the cursor.
TEST_F(DesktopTest, APasteIntoTheBoxWithACharacterNobodySeesLeavesTheCursorAfterIt) {
  auto [board, window, keypad, entry] = openedKeypad(keypadBoards().front());
  ASSERT_NE(entry, nullptr);
  QTest::mouseClick(entry, Qt::LeftButton);
  QTest::keyClick(entry, Qt::Key_4);
  QTest::keyClick(entry, Qt::Key_Home);
  QApplication::clipboard()->setText(QString::fromUtf8("\u200E1\u200B"));
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(entry, Qt::Key_2);
  EXPECT_EQ(entry->text().toStdString(), "124");
  EXPECT_EQ(keypad.entry->text, "124");
}

// Into a box near its bound, a paste keeps what fits of what it brought,
// counting only what shows, where it brought it: the characters after the
// cursor stay, and so does the cursor after what came in.
TEST_F(DesktopTest, APasteIntoANearlyFullBoxKeepsWhatFitsOfWhatItBroughtWhereItBroughtIt) {
  auto [board, window, keypad, entry] = openedKeypad(keypadBoards().front());
  ASSERT_NE(entry, nullptr);
  const std::string zeros(shell::Keypad::entryLength - 4, '0');
  QTest::mouseClick(entry, Qt::LeftButton);
  QTest::keyClicks(entry, QString::fromStdString("9" + zeros));
  QTest::keyClick(entry, Qt::Key_Home);
  QTest::keyClick(entry, Qt::Key_Right);
  QApplication::clipboard()->setText(QString::fromUtf8("\u200B1\u00A02\uFE0F34"));
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(entry->text().toStdString(), "91 2" + zeros);
  EXPECT_EQ(entry->cursorPosition(), 4);
  EXPECT_EQ(keypad.entry->text, entry->text().toStdString());
  // Full now: a figure typed changes nothing.
  QTest::keyClick(entry, Qt::Key_5);
  EXPECT_EQ(entry->text().toStdString(), "91 2" + zeros);
  EXPECT_EQ(keypad.entry->text, entry->text().toStdString());
}

// A paste past the bound by ctrl+v keeps every character the box held,
// wherever the cursor stands and whatever the paste begins or ends with: of
// what it brought, what fits, where it went, with the cursor after it.
TEST_F(DesktopTest, APasteOverTheBoundKeepsEveryCharacterTheBoxHeld) {
  auto [board, window, keypad, entry] = openedKeypad(keypadBoards().front());
  ASSERT_NE(entry, nullptr);
  QTest::mouseClick(entry, Qt::LeftButton);
  for (const auto& p : overflowing_pastes::pastes) {
    SCOPED_TRACE(p.name);
    QTest::keyClick(entry, Qt::Key_End);
    QTest::keyClick(entry, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, QString::fromStdString(p.held));
    ASSERT_EQ(entry->text().toStdString(), p.held);
    QTest::keyClick(entry, Qt::Key_Home);
    for (int i = 0; i < p.cursor; ++i) QTest::keyClick(entry, Qt::Key_Right);
    for (int i = 0; i < p.selected; ++i) QTest::keyClick(entry, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QString::fromStdString(p.pasted));
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry->text().toStdString(), p.kept);
    EXPECT_EQ(entry->cursorPosition(), p.cursorAfter);
    EXPECT_EQ(keypad.entry->text, p.kept);
  }
}

TEST_F(DesktopTest, EveryControlUsedWithTheMouseLeavesTheKeyboardWithTheOpenKeypad) {
  // Looked at between uses only: the pauses of the moves, the openings and
  // the computer's answers pass sooner.
  host.setPace(100);
  // The help page's viewer fails at once: a box names the page.
  host.setDocumentOpener([](const std::string&, std::function<void()>) { return false; });
  program.main().apptitle = app::TitleWindow::titleText;
  BoxCloser closer;
  forEveryKeypadGame([&](Form& board, desktop::FormWindow& window) {
    const int boxesBefore = closer.boxes();
    KeypadRound round(board, window, closer);
    round.after("the game's opening");
    for (const char* closed : {"Enter", "Escape", "a click"}) {
      round.choose(menuItemNamed(board, "helpItem"));
      round.after(std::string("a box closed by ") + closed);
    }
    // The buttons and lists in view, each once.
    std::set<const Control*> used;
    for (bool more = true; more && !HasFatalFailure();) {
      more = false;
      for (const auto& c : board.controls()) {
        QWidget* w = window.widgetFor(*c);
        const bool key = c->name().rfind("keypad", 0) == 0 && c->name() != "keypadClose";
        if (!w || key || used.count(c.get()) || !c->shownOnScreen() || !c->enabled || !w->isVisible() ||
            c->kind() == ControlKind::TextBox || !window.surface()->rect().intersects(w->geometry()))
          continue;
        used.insert(c.get());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, std::min(w->height() / 2, 8)));
        round.after(c->name() + " " + std::to_string(c->index()));
        more = true;
        break;
      }
    }
    // Every menu choice that leaves the window open; a one-player game
    // goes back to two at once, so that the number typed is the last move.
    MenuItem* twoPlayers = nullptr;
    for (const auto& item : board.menuItems())
      if (item->name() == "playerItems" && item->checked) twoPlayers = item.get();
    ASSERT_NE(twoPlayers, nullptr);
    for (const auto& item : board.menuItems()) {
      if (HasFatalFailure()) break;
      const std::string& name = item->name();
      if (!item->children().empty() || item->isSeparator() || !item->visible || !item->onClick ||
          name.rfind("otherGames", 0) == 0 || name == "exitItem" || (name == "timeLimitItems" && item->index() != 1))
        continue;
      // The menus a game under way locks open again at New game.
      if (!item->reachable()) round.choose(menuItemNamed(board, "newGameItem"));
      if (!item->reachable()) continue;
      const std::string use = "the menu choice " + item->caption;
      round.choose(item.get());
      if (program.aboutBox().loaded()) {
        QTest::mouseClick(windowOf(program.aboutBox()).widgetFor(*program.aboutBox().okButton), Qt::LeftButton);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      }
      if (name == "playerItems" && item.get() != twoPlayers) {
        round.after(use, false);
        round.choose(twoPlayers);
        round.after(use + " and then two players");
      } else {
        round.after(use);
      }
    }
    EXPECT_GE(closer.boxes() - boxesBefore, 3);
    host.closeAll();
  });
}

// Against the computer, a number typed and entered inside any pause of a
// move (the computer thinking, its yellow, a flash, a claim's hold) is not
// played and not lost: it stays in the keypad's entry, selected, and the
// next Enter plays it. Every board with a keypad, in a line game and a claim
// game.
TEST_F(DesktopTest, ANumberTypedInEveryPauseOfAMoveStaysSelectedForTheNextEnter) {
  forEveryKeypadGameAgainstTheComputer([&](Form& board, desktop::FormWindow&, QLineEdit* entry,
                                           const BoxCloser& closer) {
    ASSERT_EQ(QApplication::focusWidget(), entry);
    // Typed from the highest number down, away from where the computer
    // starts.
    std::vector<int> free = shownMoveNumbers(board);
    ASSERT_GT(free.size(), 9u);
    QTest::keyClicks(entry, QString::number(free.back()));
    free.pop_back();
    // Move k types at its k-th pause, until a move has no pause left to type in.
    for (int move = 0; move < 8 && !HasFatalFailure() && !gameOverShown(board); ++move) {
      int pauses = 0, typed = 0;
      host.onPause = [&](int, PauseMode) {
        if (pauses++ != move) return;
        typed = free.back();
        free.pop_back();
        QTest::keyClicks(entry, QString::number(typed));
        QTest::keyClick(entry, Qt::Key_Return);
      };
      // Enter plays the number kept from the last move, or the box refuses
      // it where the computer has taken it since; the next one then plays.
      int boxes = closer.boxes();
      QTest::keyClick(entry, Qt::Key_Return);
      while (pauses == 0 && closer.boxes() > boxes && free.size() > 1) {
        boxes = closer.boxes();
        QTest::keyClicks(entry, QString::number(free.back()));
        free.pop_back();
        QTest::keyClick(entry, Qt::Key_Return);
      }
      host.onPause = nullptr;
      EXPECT_GT(pauses, 0) << "Enter in move " << move << " played nothing";
      if (!typed || gameOverShown(board)) break;
      EXPECT_EQ(entry->text(), QString::number(typed)) << "typed in pause " << move;
      EXPECT_EQ(entry->selectedText(), QString::number(typed)) << "typed in pause " << move;
    }
  });
}

// The about box accompanies the game: closing the last game window ends the
// program and the box with it, also where a switch took the game to another
// board after the box opened (it stays open beside the next board).
TEST_F(DesktopTest, ClosingTheLastGameWindowEndsTheProgramAndItsAboutBox) {
  for (const bool switched : {false, true}) {
    SCOPED_TRACE(switched ? "after a switch" : "at once");
    {
      desktop::QtHost gameHost;
      Runtime gameRuntime{gameHost, app::programTitle};
      app::Program game{gameRuntime};
      game.main().apptitle = app::TitleWindow::titleText;
      Form* board = &game.window(shell::WindowId::square);
      gameHost.deliver([&] { gameRuntime.show(*board); });
      gameHost.windowOf(*board)->actionFor(*menuItemNamed(*board, "aboutItem"))->trigger();
      ASSERT_TRUE(game.aboutBox().loaded());
      if (switched) {
        Form& from = *board;
        board = &game.window(shell::WindowId::cube);
        gameHost.deliver([&] { gameRuntime.enter([&] { game.switchgame(from, shell::WindowId::cube); }); });
        ASSERT_TRUE(board->loaded());
        EXPECT_TRUE(game.aboutBox().loaded());
        EXPECT_FALSE(gameHost.ended());
      }
      gameHost.windowOf(*board)->close();
      EXPECT_TRUE(gameHost.ended());
      EXPECT_FALSE(gameHost.windowOf(game.aboutBox())->isVisible());
    }
    forgetAnEndedProgram();
  }
}

// Once the message box up has been painted, `closeAndFollow` gets its window,
// to queue the key that closes it and what comes right behind.
void onceABoxIsPainted(QTimer& player, std::function<void(QWindow*)> closeAndFollow) {
  player.callOnTimeout([&player, closeAndFollow = std::move(closeAndFollow), ticks = 0]() mutable {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || ++ticks < 3) return;
    player.stop();
    closeAndFollow(box->windowHandle());
  });
  player.start(20);
}

// F12 pressed in a pause of the computer's move that holds events hides the
// keypad as soon as that pause ends, the move still under way, as it does at
// once in a pause that processes events: the player need not wait for the
// whole reply. Every board with a keypad, in a line game and a claim game.
TEST_F(DesktopTest, F12PressedInAPauseActsAsThatPauseEnds) {
  // The games whose move had a pause after the one F12 was pressed in.
  int reached = 0;
  forEveryKeypadGameAgainstTheComputer([&](Form& board, desktop::FormWindow& window, QLineEdit* entry,
                                           const BoxCloser&) {
    const std::vector<int> free = shownMoveNumbers(board);
    ASSERT_FALSE(free.empty());
    const MenuItem* keypadItem = menuItemNamed(board, "showKeypadItem");
    // F12 at the first pause that holds events; what the next pause shows.
    int pressedAt = -1, pauses = 0;
    std::optional<bool> shownAtTheNextPause;
    host.onPause = [&](int, PauseMode mode) {
      const int at = pauses++;
      if (pressedAt >= 0 && at == pressedAt + 1) shownAtTheNextPause = keypadItem->checked;
      if (pressedAt < 0 && mode == PauseMode::HoldEvents) {
        pressedAt = at;
        pressInThePause(window.windowHandle(), Qt::Key_F12);
      }
    };
    QTest::keyClicks(entry, QString::number(free.back()));
    QTest::keyClick(entry, Qt::Key_Return);
    host.onPause = nullptr;
    // A move none of whose pauses holds events has nothing to show here, nor
    // the tetrahedron, whose keypad waits for the move's end and stays open
    // in its line game (its own tests hold it).
    if (pressedAt >= 0 && keypadItem->duringMove == MenuItem::DuringMove::BesideIt) {
      EXPECT_FALSE(keypadItem->checked) << "after the move";
      if (shownAtTheNextPause) {
        EXPECT_FALSE(*shownAtTheNextPause) << "at the pause after the one F12 was pressed in";
        ++reached;
      }
    }
  });
  EXPECT_GT(reached, 0) << "no game's move reached a pause after the one F12 was pressed in";
}

// A button whose handler refuses with a box, and a Game menu with New game
// (F5) and Exit (F9), as every board has.
class RefusingWindow : public Form {
 public:
  using Form::Form;
  Ctl<CommandButton> refuse;
  Ctl<MenuItem> game, newGame, exit;
  std::vector<std::string> log;

 protected:
  void design() override {
    setClientSize(4500, 3000);
    CommandButton& b = make(refuse, "refuse");
    b.setBounds(300, 300, 1500, 450);
    b.onClick = [this](int) {
      runtime().msgBox("Invalid move!");
      log.push_back("handler end");
    };
    MenuItem& g = menu(game, "game", "&Game");
    MenuItem& n = menu(newGame, "newGame", "&New game", &g);
    n.shortcut = Shortcut::F5;
    n.interruptsMove = true;
    n.onClick = [this](int) { log.push_back("new game"); };
    MenuItem& x = menu(exit, "exit", "E&xit", &g);
    x.shortcut = Shortcut::F9;
    x.interruptsMove = true;
    x.onClick = [this](int) { runtime().endProgram(); };
  }
};

// F5, F9 and the window manager's close that come behind the key that closes
// a handler's box, as the window system queues them, and a close that comes
// while the box is still up, each take effect once the handler has ended.
TEST_F(DesktopTest, KeysAndACloseQueuedBehindABoxsClosingKeyActOnceItsHandlerEnds) {
  using Queued = QWindowSystemInterface::AsynchronousDelivery;
  const struct {
    const char* behind;
    int key;  // none for the close
    std::vector<std::string> log;
    bool ends, closes;
    bool whileUp = false;  // the close comes while the box is still up
  } cases[] = {{"F5", Qt::Key_F5, {"handler end", "new game"}, false, false},
               {"F9", Qt::Key_F9, {"handler end"}, true, false},
               {"the close", 0, {"handler end"}, true, true},
               {"a close while the box is up", 0, {"handler end"}, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.behind);
    {
      desktop::QtHost boxHost;
      Runtime boxRuntime{boxHost, app::programTitle};
      RefusingWindow window(boxRuntime, "RefusingWindow");
      boxHost.deliver([&] { boxRuntime.show(window); });
      desktop::FormWindow& shown = *boxHost.windowOf(window);
      shown.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
      // Once the box has been painted, Return closes it and the key or the
      // close comes right behind.
      QTimer player;
      onceABoxIsPainted(player, [&](QWindow* boxWindow) {
        if (c.whileUp) QWindowSystemInterface::handleCloseEvent<Queued>(shown.windowHandle());
        queueKeyOn(boxWindow, Qt::Key_Return, "\r");
        if (c.key)
          queueKeyOn(boxWindow, c.key);
        else if (!c.whileUp)
          QWindowSystemInterface::handleCloseEvent<Queued>(shown.windowHandle());
      });
      QTest::mouseClick(shown.widgetFor(*window.refuse), Qt::LeftButton);
      runUntil([&] { return window.log.size() >= c.log.size() && (!c.ends || boxHost.ended()); }, 5000);
      EXPECT_EQ(window.log, c.log);
      EXPECT_EQ(boxHost.ended(), c.ends);
      EXPECT_EQ(window.loaded(), !c.closes);
      boxHost.closeAll();
    }
    forgetAnEndedProgram();
  }
}

// A box belongs to the window whose handler raised it, not to the window
// shown last (the about box, which opens beside the board and leaves it
// working): it stands over its own window, and the other one closing under
// it leaves it up, its handler waiting on it.
TEST_F(DesktopTest, ABoxStandsOverTheWindowThatRaisedItNotOverTheOneShownLast) {
  using Queued = QWindowSystemInterface::AsynchronousDelivery;
  {
    desktop::QtHost boxHost;
    Runtime boxRuntime{boxHost, app::programTitle};
    RefusingWindow window(boxRuntime, "RefusingWindow"), shownLast(boxRuntime, "ShownLast");
    boxHost.deliver([&] {
      boxRuntime.show(window);
      boxRuntime.show(shownLast);
    });
    desktop::FormWindow& shown = *boxHost.windowOf(window);
    QWindow* other = boxHost.windowOf(shownLast)->windowHandle();
    QWindow* standsOver = nullptr;
    bool upAfterTheOtherClosed = false;
    QTimer player;
    onceABoxIsPainted(player, [&](QWindow* box) {
      standsOver = box->transientParent();
      QWindowSystemInterface::handleCloseEvent<Queued>(other);
      QWindowSystemInterface::flushWindowSystemEvents();
      upAfterTheOtherClosed = !shownLast.loaded() && box->isVisible();
      queueKeyOn(box, Qt::Key_Return, "\r");
    });
    QTest::mouseClick(shown.widgetFor(*window.refuse), Qt::LeftButton);
    runUntil([&] { return !window.log.empty(); }, 5000);
    EXPECT_EQ(standsOver, shown.windowHandle());
    EXPECT_TRUE(upAfterTheOtherClosed);
    EXPECT_EQ(window.log, std::vector<std::string>{"handler end"});
    boxHost.closeAll();
  }
  forgetAnEndedProgram();
}

// "Invalid move!" for a number typed again on the large square's keypad,
// and the Return that answers it has the next number and its Enter right
// behind it, all in one burst while the program is late: the keys reach the
// box, which hands them to the keypad's entry while the refusal still waits
// on it. They wait for the refusal to end, and the number plays, as the board
// is idle by then.
TEST_F(DesktopTest, ANumberTypedRightBehindTheKeyThatAnswersARefusalPlays) {
  using large_square::LargeSquareBoard;
  auto& board = static_cast<LargeSquareBoard&>(program.window(shell::WindowId::largeSquare));
  QLineEdit* const entry = largeSquareOstrelKeypad(board);
  ASSERT_NE(entry, nullptr);
  constexpr int blue = 2;
  QTest::keyClicks(entry, "1");
  QTest::keyClick(entry, Qt::Key_Return);  // back once the computer has answered
  ASSERT_EQ(board.lineowner[1], blue);
  ASSERT_EQ(board.lineowner[92], 0);
  QTimer player;
  onceABoxIsPainted(player, [](QWindow* box) {
    queueKeyOn(box, Qt::Key_Return, "\r");
    queueKeyOn(box, Qt::Key_9, "9");
    queueKeyOn(box, Qt::Key_2, "2");
    queueKeyOn(box, Qt::Key_Return, "\r");
  });
  QTest::keyClicks(entry, "1");
  QTest::keyClick(entry, Qt::Key_Return);
  ASSERT_TRUE(runUntil([&] { return !player.isActive() && !QApplication::activeModalWidget(); }, 5000));
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  EXPECT_EQ(board.lineowner[92], blue);
  EXPECT_NE(entry->text().toStdString(), "92") << "left in the entry";
}

// The 4D triangle against the computer, the hint on, and no line left that
// gives nothing away: the computer says "No good moves left" in the middle
// of its turn, which goes on to show its line. A number typed right behind
// the Return that answers the box meets that turn: it is not played, and
// stays in the keypad's entry, selected, for the player's next Enter.
TEST_F(DesktopTest, ANumberTypedBehindABoxInTheComputersTurnMeetsTheTurn) {
  using triangle4d::Triangle4dBoard;
  auto& board = static_cast<Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));
  host.setPace(20);
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(board.onePlayer());
  window.actionFor(*board.hintItem)->trigger();
  ASSERT_TRUE(board.hintItem->checked);
  openKeypadOf(board);
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), entry);
  // The edges drawn: every cell has one side, and every line left gives one
  // its second.
  host.deliver([&] {
    for (int l = 1; l <= 12; ++l) {
      board.linestate[l] = Triangle4dBoard::blue;
      for (const auto& ps : triangle4d::linesides(l)) board.sideowner[ps.cell][ps.side] = Triangle4dBoard::blue;
    }
    board.movesleft = 24;
  });
  const auto blueLines = [&] {
    return std::count(board.linestate.begin(), board.linestate.end(), Triangle4dBoard::blue);
  };
  bool boxInTheTurn = false, sent = false;
  QTimer player;
  onceABoxIsPainted(player, [&](QWindow* box) {
    boxInTheTurn = board.busy == 1;
    queueKeyOn(box, Qt::Key_Return, "\r");
    queueKeyOn(box, Qt::Key_3, "3");
    queueKeyOn(box, Qt::Key_0, "0");
    queueKeyOn(box, Qt::Key_Return, "\r");
    sent = true;
  });
  // A box that comes up once that one has gone (the computer's next turn,
  // had the number played) is answered, and counted.
  int laterBoxes = 0;
  bool firstGone = false;
  QTimer laterPlayer;
  laterPlayer.callOnTimeout([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!sent) return;
    if (!firstGone) {
      firstGone = box == nullptr;
    } else if (box && box->isVisible()) {
      ++laterBoxes;
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    }
  });
  laterPlayer.start(20);
  QTest::keyClicks(entry, "13");  // line 25
  QTest::keyClick(entry, Qt::Key_Return);
  ASSERT_TRUE(runUntil([&] { return !player.isActive() && !QApplication::activeModalWidget() && board.busy == 0; },
                       5000));
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  ASSERT_TRUE(boxInTheTurn);
  EXPECT_EQ(laterBoxes, 0);
  EXPECT_EQ(blueLines(), 13);
  EXPECT_EQ(entry->text().toStdString(), "30");
  EXPECT_EQ(entry->selectedText().toStdString(), "30");
}

// A help viewer that fails reports it with a box once the player is on the
// board again; F12 behind the key that closes that box opens the keypad
// while the box's report still runs: the keyboard goes to the keypad's
// entry, not back to the button that held it as the box came up.
TEST_F(DesktopTest, TheKeypadOpenedBehindABoxsClosingKeyKeepsTheKeyboard) {
  viewersFailLater();
  auto& board = static_cast<triangle4d::Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));
  host.deliver([&] { rt.show(board); });
  auto& window = windowOf(board);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_FALSE(board.showKeypadItem->checked);
  QWidget& newGame = *window.widgetFor(*board.newGameButton);
  QTest::mouseClick(&newGame, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), &newGame);
  QTimer player;
  onceABoxIsPainted(player, [](QWindow* box) {
    queueKeyOn(box, Qt::Key_Return, "\r");
    queueKeyOn(box, Qt::Key_F12);
  });
  window.actionFor(*board.helpItem)->trigger();
  ASSERT_TRUE(runUntil([&] { return !player.isActive() && !QApplication::activeModalWidget(); }, 5000));
  // Once the keypad is open with the keyboard, whatever the box's end still
  // had queued runs before the look: none of it takes the keyboard back.
  QWidget* const entry = window.widgetFor(*board.keypad.entry);
  ASSERT_TRUE(runUntil([&] { return board.showKeypadItem->checked && QApplication::focusWidget() == entry; }, 5000))
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), entry);
}

// Behind that box's closing key, F5 (New game, which waits for the box's
// report to end) and then a close of the board, which does not: the board
// goes at once, and its New game goes with it instead of running in a window
// that is gone.
TEST_F(DesktopTest, NewGameTypedIntoABoxGoesWithTheBoardClosedBehindIt) {
  viewersFailLater();
  auto& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  host.deliver([&] { rt.show(board); });
  host.deliver([&] { board.endOpeningAnimation(); });
  auto& window = windowOf(board);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTimer player;
  onceABoxIsPainted(player, [&](QWindow* box) {
    queueKeyOn(box, Qt::Key_Return, "\r");
    queueKeyOn(box, Qt::Key_F5);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window.windowHandle());
  });
  window.actionFor(*board.helpItem)->trigger();
  EXPECT_TRUE(runUntil([&] { return host.ended(); }, 5000));
  EXPECT_FALSE(board.loaded());
  forgetAnEndedProgram();
}

// Plays the first line or claim a board shows, with the mouse.
void playFirstPlace(Form& form, desktop::FormWindow& window);

// The tesseract against the computer, its keypad closed, in a game Blue
// opens, the keyboard on New game, which Blue pressed. The computer is to
// answer Blue's line.
class TesseractAnswering : public DesktopTest {
 protected:
  using Board = tesseract::TesseractBoard;
  Board& board = static_cast<Board&>(program.window(shell::WindowId::tesseract));

  void openAndPressNewGameTwice() {
    // The board's pauses pass sooner: what the tests do inside them
    // arrives there before the pause can end.
    host.setPace(20);
    if (board.loaded()) host.deliver([&] { rt.unload(board); });
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(board.onePlayer());
    ASSERT_FALSE(board.showKeypadItem->checked);
    // Red opens the first game New game starts, Blue the second.
    QWidget& newGame = *window.widgetFor(*board.newGameButton);
    for (int press = 0; press < 2; ++press) QTest::mouseClick(&newGame, Qt::LeftButton);
    ASSERT_EQ(board.turn, shell::Player::Blue);
    ASSERT_EQ(QApplication::focusWidget(), &newGame);
  }
  // The control whose widget has the keyboard, or what else has it.
  std::string keyboardHolder(const desktop::FormWindow& window) const {
    QWidget* focus = QApplication::focusWidget();
    for (const auto& c : board.controls())
      if (focus && window.widgetFor(*c) == focus) return c->name();
    if (focus == window.surface()) return "the window";
    return focus ? focus->metaObject()->className() : "nothing";
  }
  int redLines() const {
    return static_cast<int>(std::count(board.lineowner.begin(), board.lineowner.end(), Board::redOwner));
  }
};

// Enter, F12 and Enter pressed while the computer thinks: the first Enter
// presses New game, which throws the answer away, and F12 opens the keypad
// as Red opens the new game. What the keys held meanwhile told of the
// keyboard (New game had it) is past by then: the keypad's entry keeps the
// keyboard through Red's opening, the 5 typed there goes into it, and its
// Enter, which plays nothing during the move, leaves Red's opening standing.
TEST_F(TesseractAnswering, EnterF12AndEnterLeaveTheKeypadTheyOpenWithTheKeyboard) {
  ASSERT_NO_FATAL_FAILURE(openAndPressNewGameTwice());
  auto& window = windowOf(board);
  QWindow* const keys = window.windowHandle();
  int pauses = 0;
  std::string keyboardInTheOpening;
  host.onPause = [&](int, PauseMode mode) {
    // The computer's answer thinks holding events; Red's opening shows its
    // line in its second pause, which processes them.
    switch (pauses++) {
      case 0:
        ASSERT_EQ(mode, PauseMode::HoldEvents);
        queueKeyOn(keys, Qt::Key_Return, "\r");
        queueKeyOn(keys, Qt::Key_F12);
        queueKeyOn(keys, Qt::Key_Return, "\r");
        QWindowSystemInterface::flushWindowSystemEvents();
        break;
      case 2:
        ASSERT_EQ(mode, PauseMode::ProcessEvents);
        keyboardInTheOpening = keyboardHolder(window);
        queueKeyOn(keys, Qt::Key_5, "5");
        queueKeyOn(keys, Qt::Key_Return, "\r");
        QWindowSystemInterface::flushWindowSystemEvents();
        break;
    }
  };
  playFirstPlace(board, window);
  host.onPause = nullptr;
  ASSERT_EQ(pauses, 3);
  ASSERT_TRUE(board.showKeypadItem->checked);
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(keyboardInTheOpening, "keypadEntry");
  EXPECT_EQ(keyboardHolder(window), "keypadEntry");
  EXPECT_EQ(entry->text().toStdString(), "5");
  EXPECT_EQ(entry->selectedText().toStdString(), "5");
  EXPECT_EQ(redLines(), 1) << "Red's opening thrown away";
  EXPECT_EQ(board.turn, shell::Player::Blue);
}

// F12 pressed while the computer thinks, and the player away to another
// window and back meanwhile: the window's report of where its keyboard went
// back to (New game, or the window itself after Tab), held behind F12, gives
// way to the keypad F12 opens.
TEST_F(TesseractAnswering, AWindowActivatedWhileKeysAreHeldLeavesTheKeypadTheyOpenWithTheKeyboard) {
  for (const bool onTheWindow : {false, true}) {
    SCOPED_TRACE(onTheWindow ? "the window had the keyboard" : "New game had the keyboard");
    ASSERT_NO_FATAL_FAILURE(openAndPressNewGameTwice());
    auto& window = windowOf(board);
    if (onTheWindow) window.surface()->setFocus(Qt::TabFocusReason);
    const std::string holder = keyboardHolder(window);
    ASSERT_EQ(holder, onTheWindow ? "the window" : "newGameButton");
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int pauses = 0;
    bool backWhileHeld = false;
    std::string keyboardInTheAnswer;
    host.onPause = [&](int, PauseMode mode) {
      switch (pauses++) {
        case 0:
          ASSERT_EQ(mode, PauseMode::HoldEvents);
          pressInThePause(window.windowHandle(), Qt::Key_F12);
          elsewhere.activateWindow();
          if (!QTest::qWaitForWindowActive(&elsewhere)) return;
          window.activateWindow();
          backWhileHeld = QTest::qWaitForWindowActive(&window) && rt.holding() && keyboardHolder(window) == holder;
          break;
        case 1:
          // As the pause brings the window in line with what was held.
          window.refresh();
          keyboardInTheAnswer = keyboardHolder(window);
          break;
      }
    };
    playFirstPlace(board, window);
    host.onPause = nullptr;
    ASSERT_TRUE(backWhileHeld);
    ASSERT_TRUE(board.showKeypadItem->checked);
    EXPECT_EQ(keyboardInTheAnswer, "keypadEntry");
  }
}

}  // namespace

namespace {

// Every caption lies whole inside its control and its window, measured in the
// font it is drawn with at the window's scale: painted labels and frames'
// captions in the design's font under the painter's scale, native widgets in
// the font the window gives them, inside the part of the widget where their
// style draws the text.

bool holds(const QRectF& outer, const QRectF& inner) {
  constexpr double slack = 0.01;
  return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
         inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

std::string describe(const Control& c, const QString& text) {
  return c.name() + "(" + std::to_string(c.index()) + ") \"" + text.toStdString() + "\"";
}

std::string sizes(const QRectF& needs, const QRectF& has) {
  return QString(" needs %1,%2 %3x%4 px, has %5,%6 %7x%8")
      .arg(needs.left(), 0, 'f', 1)
      .arg(needs.top(), 0, 'f', 1)
      .arg(needs.width(), 0, 'f', 1)
      .arg(needs.height(), 0, 'f', 1)
      .arg(has.left(), 0, 'f', 1)
      .arg(has.top(), 0, 'f', 1)
      .arg(has.width(), 0, 'f', 1)
      .arg(has.height(), 0, 'f', 1)
      .toStdString();
}

// Where a native widget's style draws its text, and the text's size there.
std::optional<std::pair<QRectF, QSizeF>> widgetText(QWidget& w, QString& text) {
  const QStyle& style = *w.style();
  if (auto* button = qobject_cast<QPushButton*>(&w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = text = button->text();
    if (button->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    const QRect contents = style.subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    return std::pair{QRectF(contents), QFontMetricsF(button->font()).size(Qt::TextShowMnemonic, text)};
  }
  if (auto* box = qobject_cast<QAbstractButton*>(&w)) {
    QStyleOptionButton opt;
    opt.initFrom(box);
    opt.text = text = box->text();
    const bool radio = qobject_cast<QRadioButton*>(box) != nullptr;
    const QRect contents =
        style.subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, box);
    return std::pair{QRectF(contents), QFontMetricsF(box->font()).size(Qt::TextShowMnemonic, text)};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->contentsRect();
    opt.lineWidth = edit->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.state |= QStyle::State_Sunken;
    // A line edit keeps two pixels either side of its text.
    const QRect contents = style.subElementRect(QStyle::SE_LineEditContents, &opt, edit).adjusted(2, 0, -2, 0);
    text = edit->text();
    const QFontMetricsF metrics(edit->font());
    return std::pair{QRectF(contents), QSizeF(metrics.horizontalAdvance(text), metrics.height())};
  }
  return std::nullopt;
}

// One line for every shown caption that its control, a container or the
// window cuts. Sizes are in the design's pixels: a painted caption is laid
// out in them and scaled whole by the painter, a widget's is measured in its
// own pixels and divided by the scale.
std::vector<std::string> cutCaptions(const Runtime& rt, const Form& form, desktop::FormWindow& window) {
  std::vector<std::string> cut;
  const QRectF client(0, 0, form.clientWidth() / 15.0, form.clientHeight() / 15.0);
  auto designBox = [](const Control& c) {
    return QRectF(c.absLeft() / 15.0, c.absTop() / 15.0, c.width / 15.0, c.height / 15.0);
  };
  // The windowed controls shown, each with its place in the design's order:
  // few, and looked over for every caption.
  std::vector<std::pair<std::size_t, const Control*>> windowedShown;
  for (std::size_t i = 0; i < form.controls().size(); ++i)
    if (const Control& c = *form.controls()[i]; c.windowed() && c.shownOnScreen()) windowedShown.emplace_back(i, &c);
  for (std::size_t place = 0; place < form.controls().size(); ++place) {
    const Control& c = *form.controls()[place];
    if (!c.shownOnScreen()) continue;
    QString text;
    QRectF box = designBox(c), has, needs;
    switch (c.kind()) {
      case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(c);
        if (label.caption.empty()) continue;
        text = QString::fromStdString(label.caption);
        int x, y, w, h;
        rt.bounds(label, x, y, w, h);
        box = QRectF(x / 15.0, y / 15.0, w / 15.0, h / 15.0);
        has = label.fixedBorder ? box.adjusted(2, 2, -2, -2) : box;
        int flags = Qt::AlignTop | (label.alignment == Alignment::Right    ? Qt::AlignRight
                                    : label.alignment == Alignment::Center ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft);
        if (label.wordWrap && !label.autoSize) flags |= Qt::TextWordWrap;
        const QFontMetricsF metrics(desktop::toQFont(label.font));
        needs = metrics.boundingRect(has, flags, text);
        // From the highest ink of its first row down to the lowest of its
        // last: figures need no room for descenders they do not have.
        const QRectF ink = metrics.tightBoundingRect(text);
        needs.setTop(needs.top() + std::max(0.0, metrics.ascent() + ink.top()));
        needs.setBottom(needs.bottom() - metrics.descent() + std::max(0.0, ink.bottom()));
        break;
      }
      case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(c);
        if (frame.caption.empty()) continue;
        text = QString::fromStdString(frame.caption);
        const QFontMetricsF metrics(desktop::toQFont(frame.font));
        has = box;
        needs = QRectF(box.left() + 6, box.top(), metrics.horizontalAdvance(text) + 4, metrics.height());
        break;
      }
      case ControlKind::CommandButton:
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
      case ControlKind::TextBox: {
        QWidget* widget = window.widgetFor(c);
        if (!widget || !widget->isVisible()) continue;
        const auto drawn = widgetText(*widget, text);
        if (!drawn || (text.isEmpty() && c.kind() != ControlKind::TextBox)) continue;
        const auto& [area, size] = *drawn;
        // Centred in a button; from the left, half way down, elsewhere.
        const QPointF at = c.kind() == ControlKind::CommandButton
                               ? area.center() - QPointF(size.width() / 2, size.height() / 2)
                               : QPointF(area.left(), area.center().y() - size.height() / 2);
        const double scale = window.scale();
        auto inDesign = [&](const QRectF& r) {
          const QRectF on = r.translated(widget->pos());
          return QRectF(on.topLeft() / scale, on.size() / scale);
        };
        has = inDesign(area);
        needs = inDesign(QRectF(at, size));
        break;
      }
      default:
        continue;
    }
    // A control parked wholly off the window shows nothing.
    if (!box.intersects(client)) continue;
    if (!holds(has, needs)) cut.push_back(describe(c, text) + sizes(needs, has));
    if (!holds(client, box)) cut.push_back(describe(c, text) + " lies outside the window" + sizes(box, client));
    // A container shows the caption whole or none of it, as it shows only
    // a sliver of a button that stands past its edge.
    for (const Control* a = c.container(); a; a = a->container())
      if (needs.intersects(designBox(*a)) && !holds(designBox(*a), needs))
        cut.push_back(describe(c, text) + " is cut by " + a->name() + sizes(needs, designBox(*a)));
    // So does a windowed control above it: any beside a painted caption in
    // its container, one designed later over a windowed one.
    for (const auto& [otherPlace, other] : windowedShown) {
      if (other == &c || other->container() != c.container() || (c.windowed() && otherPlace < place)) continue;
      const QRectF over = designBox(*other);
      if (needs.intersects(over) && !holds(over, needs))
        cut.push_back(describe(c, text) + " lies under " + other->name() + "(" + std::to_string(other->index()) + ")" +
                      sizes(needs, over));
    }
  }
  return cut;
}

// Clicks the first line or circle the player can play, where the window
// shows it.
void playFirstPlace(Form& form, desktop::FormWindow& window) {
  for (const char* kind : {"lineClickAreas", "circleClickAreas", "circles"})
    for (const auto& owned : form.controls()) {
      const Control& c = *owned;
      if (c.name() != kind || !c.shownOnScreen() || !c.enabled || !c.receivesMouse() || !(c.onClick || c.onMouseDown))
        continue;
      int x = c.absLeft() + c.width / 2, y = c.absTop() + c.height / 2;
      if (c.hitLine) {
        x = (c.container() ? c.container()->absLeft() : 0) + (c.hitLine->x1 + c.hitLine->x2) / 2;
        y = (c.container() ? c.container()->absTop() : 0) + (c.hitLine->y1 + c.hitLine->y2) / 2;
      }
      const double scale = window.scale() / 15;
      QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                        QPoint(static_cast<int>(x * scale), static_cast<int>(y * scale)));
      return;
    }
}

// The items called `name` that the menus show, reachable now or once a game
// under way has ended.
std::vector<MenuItem*> offeredItems(const Form& form, const std::string& name) {
  std::vector<MenuItem*> out;
  for (const auto& item : form.menuItems()) {
    bool shown = item->name() == name && !item->isSeparator() && item->enabled;
    for (const MenuItem* m = item.get(); m; m = m->parent()) shown &= m->visible;
    if (shown) out.push_back(item.get());
  }
  std::sort(out.begin(), out.end(), [](const MenuItem* a, const MenuItem* b) { return a->index() < b->index(); });
  return out;
}

std::vector<MenuItem*> reachableItems(const Form& form, const std::string& name) {
  std::vector<MenuItem*> out;
  for (MenuItem* item : offeredItems(form, name))
    if (item->reachable()) out.push_back(item);
  return out;
}

void choose(desktop::FormWindow& window, MenuItem* item) {
  if (item && item->reachable()) window.actionFor(*item)->trigger();
}

void clickIfShown(Form& form, desktop::FormWindow& window, const char* name) {
  for (const auto& owned : form.controls())
    if (owned->name() == name && owned->shownOnScreen() && owned->enabled)
      if (QWidget* button = window.widgetFor(*owned); button && button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
}

// The results panel open, as its button opens it.
void openResults(Form& form, desktop::FormWindow& window) { clickIfShown(form, window, "openScorePanelButton"); }

// The keypad open, as its item and its "V" open it; a results panel where
// it stands gives way to it.
void openKeypad(Form& form, desktop::FormWindow& window) {
  for (MenuItem* item : reachableItems(form, "showKeypadItem"))
    if (!item->checked) choose(window, item);
  clickIfShown(form, window, "keypadOpen");
}

void DesktopExtraHooks<cube::CubeBoard>::pastOpening(DesktopTest& t, Form& f) {
  t.host.deliver([&] { static_cast<cube::CubeBoard&>(f).endOpeningAnimation(); });
}
void DesktopExtraHooks<tetrahedron::TetrahedronBoard>::pastOpening(DesktopTest& t, Form& f) {
  auto& board = static_cast<tetrahedron::TetrahedronBoard&>(f);
  t.host.deliver([&] {
    while (board.openingtick < tetrahedron::TetrahedronBoard::openingTicks) board.showNextOpeningStep();
  });
}

// Every board, in every game of its Games menu and every size of board, with
// its results panel open, then with its keypad open (and the panels that
// share the window with it), before and after a first move: at the design
// size, at twice it, at the smallest a player can shrink it to and at the
// scale that fits the small screen. Run once more at QT_SCALE_FACTOR=2
// (below), where the text is drawn at twice the pixels.
TEST_F(DesktopTest, EveryCaptionLiesWholeInsideItsControlAndItsWindowAtEveryScale) {
  const bool doubled = qEnvironmentVariableIsSet("THWONK_CAPTIONS_CHILD");
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  program.main().apptitle = app::TitleWindow::titleText;
  // The captions are read once a move is over; the pauses inside it pass
  // sooner.
  host.setPace(20);
  for (QScreen* screen : screens) {
    host.setScreen(screen);
    const bool large = screen == screens[0];
    for (const BoardInSuite& row : everyBoard()) {
      Form& form = program.window(row.id);
      host.deliver([&] { rt.show(form); });
      auto& window = windowOf(form);
      // Past the boards' opening animations.
      if (row.pastOpening) row.pastOpening(*this, form);
      // A game under way locks the Games menu, and a New game that the
      // other side opens is under way at once: each game is chosen after as
      // many New games as it takes, and begun with one.
      auto newGame = [&] {
        for (MenuItem* item : reachableItems(form, "newGameItem")) choose(window, item);
      };
      auto reach = [&](MenuItem* item) {
        for (int tries = 0; tries < 3 && !item->reachable(); ++tries) newGame();
        return item->reachable();
      };
      // Two players: no computer's reply to wait for after the first move.
      if (const std::vector<MenuItem*> players = offeredItems(form, "playerItems"); players.size() > 1) {
        ASSERT_TRUE(reach(players[1]));
        choose(window, players[1]);
      }
      std::vector<MenuItem*> sizes;
      for (const char* name : {"sizeItems", "boardSizeItems", "wallItems"})
        for (MenuItem* item : offeredItems(form, name)) sizes.push_back(item);
      if (sizes.empty()) sizes.push_back(nullptr);
      const QSize design(form.clientWidth() / 15, form.clientHeight() / 15);
      const int menuHeight = window.height() - window.surface()->height();
      for (MenuItem* size : sizes) {
        ASSERT_TRUE(!size || reach(size)) << size->caption;
        choose(window, size);
        newGame();
        // A board whose one game has no item plays it as it opens.
        std::vector<MenuItem*> games = offeredItems(form, "gameItems");
        if (games.empty()) games.push_back(nullptr);
        for (MenuItem* game : games) {
          ASSERT_TRUE(!game || reach(game)) << game->caption;
          choose(window, game);
          newGame();
          openResults(form, window);
          auto expectWhole = [&](const char* when) {
            window.refresh();
            SCOPED_TRACE(QString("%1, %2%3, %4, scale %5 %6")
                             .arg(QString::fromStdString(form.name()))
                             .arg(size ? QString::fromStdString(size->caption) + ", " : QString())
                             .arg(game ? QString::fromStdString(game->caption) : QString("its game"))
                             .arg(when)
                             .arg(window.scale())
                             .arg(doubled ? "at QT_SCALE_FACTOR=2" : "")
                             .toStdString());
            for (const std::string& fault : cutCaptions(rt, form, window)) ADD_FAILURE() << fault;
          };
          expectWhole("with its results open");
          openKeypad(form, window);
          expectWhole("opened");
          if (const auto longest = row.texts(*this).longest) {
            std::vector<std::tuple<Label*, std::string, bool>> before;
            for (auto& [label, caption] : longest(form))
              before.emplace_back(label, std::exchange(label->caption, caption), std::exchange(label->visible, true));
            expectWhole("with the longest captions its labels take");
            for (auto& [label, caption, visible] : before) {
              label->caption = caption;
              label->visible = visible;
            }
          }
          if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
            picture(form).save(QString("%1/captions-%2-%3-%4%5.png")
                                   .arg(qEnvironmentVariable("THWONK_SHOTS"))
                                   .arg(QString::fromStdString(form.name()))
                                   .arg(size ? size->index() : 0)
                                   .arg(game ? game->index() : 0)
                                   .arg(large ? "" : "-small"));
          playFirstPlace(form, window);
          expectWhole("after a first move");
          // Enlarged to twice the design, and shrunk as far as the player
          // can shrink it.
          for (const double scale : large && !doubled ? std::vector<double>{2, 0.5} : std::vector<double>{}) {
            window.resize(design * scale + QSize(0, menuHeight));
            QApplication::processEvents();
            EXPECT_NEAR(window.scale(), scale, 0.01);
            expectWhole("after a first move, resized");
            window.resize(design + QSize(0, menuHeight));
            QApplication::processEvents();
          }
        }
      }
      host.deliver([&] { rt.unload(form); });
    }
  }
}

// Qt reads QT_SCALE_FACTOR once, at start: a child of this suite runs the
// test above at twice the scale, on a 2560 x 1600 and a 1600 x 1000 screen
// (1280 x 800 and 800 x 500 of the windows' pixels).
TEST(DesktopCaptionsAtDoubleScale, EveryCaptionLiesWholeInsideItsControlAndItsWindow) {
  if (qEnvironmentVariableIsSet("THWONK_CAPTIONS_CHILD")) GTEST_SKIP() << "the parent of the child";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile screens(folder.filePath("screens.json"));
  ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
  screens.write(R"({ "screens": [
    { "name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96 },
    { "name": "small", "x": 2560, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96 } ] })");
  screens.close();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
  environment.insert("QT_SCALE_FACTOR", "2");
  environment.insert("THWONK_CAPTIONS_CHILD", "1");
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=DesktopTest.EveryCaptionLiesWholeInsideItsControlAndItsWindowAtEveryScale"});
  ASSERT_TRUE(child.waitForFinished(600000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString()
                                 << child.readAllStandardError().toStdString();
}

// Qt sizes a message box to its text; the window manager fits the title in
// the bar above it, beside the bar's icon and three buttons, and elides what
// does not fit. Every box is at least as wide as its title needs there, in a
// bold face of the title bar's font, with its text and its one OK as given.
TEST_F(DesktopTest, AMessageBoxIsAsWideAsItsTitleNeedsInTheTitleBar) {
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int buttonRoom = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  for (const std::string& text :
       {std::string("Invalid move!"), std::string("You lose."), std::string("   Zendle is a two player game only.")}) {
    SCOPED_TRACE(text);
    struct Seen {
      QString title, text;
      int width = 0;
      qsizetype buttons = 0;
      bool ok = false;
    } seen;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      seen = {box->windowTitle(), box->text(), box->frameGeometry().width(), box->buttons().size(),
              box->standardButton(box->buttons().value(0)) == QMessageBox::Ok};
      box->done(0);
    });
    reader.start(20);
    host.messageBox(text, app::programTitle);
    reader.stop();
    EXPECT_EQ(seen.title.toStdString(), app::programTitle);
    EXPECT_EQ(seen.text.toStdString(), text);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.ok);
    EXPECT_GE(seen.width, QFontMetrics(titleFont).horizontalAdvance(seen.title) + buttonRoom);
  }
}

}  // namespace
