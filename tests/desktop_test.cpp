// The desktop host on Qt's offscreen platform: real windows, real paints,
// real mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/aboutbox.h"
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
#include "desktop/offscreen_screens.h"
#include "desktop/painter.h"
#include "desktop/qt_host.h"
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

constexpr desktop::ScreenSize largeScreen{2560, 1600, 1}, smallScreen{800, 500, 1};

class DesktopTest : public ::testing::Test {
 protected:
  desktop::QtHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};

  void TearDown() override { host.closeAll(); }

  QLineEdit* typingOnTheWall(wall::WallBoard& board, bool twoPlayers);

  // Real-time waits end as soon as what they wait for is seen; the deadline is
  // only there so a fault fails the test instead of hanging it, and is generous
  // because CI may run the suite on two slow, busy cores.
  template <class Done>
  bool runUntil(Done done, int deadlineMs = 30000) {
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
  QImage picture(const Form& f) {
    auto& w = windowOf(f);
    w.refresh();
    return w.surface()->grab().toImage();
  }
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
};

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
  int ticks = 0;
  auto& timer = *program.titleWindow().starTimer;
  auto step = timer.onTimer;
  timer.onTimer = [&](int i) {
    ++ticks;
    step(i);
  };
  // A busy loop would tick hundreds of times in the time ten frames take; a
  // loaded machine only makes the ticks fewer.
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(runUntil([&] { return ticks >= 10; }));
  const int elapsed = static_cast<int>(t.elapsed());
  EXPECT_LE(ticks, elapsed / 10 + 2);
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

// The desktop's launcher starts, and only its exit status tells that no
// viewer opened the page: the box that names the page comes then, while the
// game went on meanwhile.
TEST_F(DesktopTest, AViewerThatFailsAfterItsLauncherStartedNamesThePage) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  QFile launcher(bin.filePath("xdg-open"));
  ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
  launcher.write("#!/bin/sh\nsleep 0.2\nexit 3\n");
  launcher.close();
  launcher.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8() + ":" + path);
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
  qputenv("PATH", path);
  EXPECT_TRUE(seen.startsWith("The help page could not be opened. You can open it by hand: ")) << seen.toStdString();
  EXPECT_TRUE(seen.endsWith("thwonk plexor help.htm")) << seen.toStdString();
}

TEST_F(DesktopTest, TheCubeBoardOpensAfterSixSecondsAndItsExitEndsTheProgram) {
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

TEST_F(DesktopTest, TheWallsMovesLeftFitsOnOneRowBesideTheWall) {
  auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  program.main().wallsize = 3;
  host.deliver([&] { rt.show(board); });
  const Label& movesLeft = *board.movesLeft;
  const QFontMetrics metrics(desktop::toQFont(movesLeft.font));
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("110 moves left")), movesLeft.width / 15);
  int wallLeft = board.width;
  for (int line = 1; line <= wall::lines; ++line)
    wallLeft = std::min({wallLeft, board.lineStrokes[line].x1, board.lineStrokes[line].x2});
  EXPECT_LE(movesLeft.left + movesLeft.width, wallLeft);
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
  const int opener = board.firstmover;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(board.gameOverWords[0].visible);
  EXPECT_NE(board.firstmover, opener);
  for (int press = 0; press < 2; ++press) {
    const int before = board.firstmover;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F5);
    EXPECT_NE(board.firstmover, before) << "F5 press " << press + 1;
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
  host.deliver([&] { board.firstmover = 0; });
  window.actionFor(*board.newGameItem)->trigger();
  window.actionFor(board.gameItems[tesseract::TesseractBoard::ThwonkSetCount])->trigger();
  window.actionFor(*board.showKeypadItem)->trigger();
  for (int place = 1; place <= tt::squares; ++place) host.deliver([&] { board.claimCircle(place); });
  EXPECT_TRUE(board.scorePanel->visible);
  const QImage image = picture(board);
  if (shots) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/tesseract-claims.png");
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
  EXPECT_EQ(board.circleMovesLeft->caption, "33 moves left");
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

// A number typed and entered while the computer answers is not played, and
// the box gives it up, so the next number the player types stands alone.
TEST_F(DesktopTest, ANumberEnteredWhileTheComputerAnswersDoesNotJoinTheNext) {
  auto& board = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  QLineEdit* entry = typingOnTheWall(board, false);
  ASSERT_NE(entry, nullptr);
  bool typedDuringTheAnswer = false;
  QTimer::singleShot(300, [&] {
    typedDuringTheAnswer = rt.moving(board);
    QTest::keyClicks(entry, "58");
    QTest::keyClick(entry, Qt::Key_Return);
  });
  QTest::keyClicks(entry, "57");
  QTest::keyClick(entry, Qt::Key_Return);  // back once the computer has answered
  ASSERT_TRUE(typedDuringTheAnswer);
  EXPECT_EQ(entry->text(), "");
  QTest::keyClicks(entry, "88");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.celltaken[88], board.celltaken[57]);  // the player's claim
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
  desktop::QtHost host;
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

// A results list drawn at a window's fitted scale below 1 (every board on the
// small screen) keeps its columns: the TAB stops shrink as the text does, so
// every number stays in its column under the same number of the row above,
// whole inside the list and apart from its neighbours.
TEST_F(DesktopTest, AResultsListOnASmallScreenKeepsEveryColumnInsideAndApart) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  host.setScreen(screens[1]);
  const struct {
    shell::WindowId id;
    const char* tab;  // what the board writes between two columns
  } boards[] = {
      {shell::WindowId::square, "\t"},     {shell::WindowId::house, "\t"},         {shell::WindowId::wheel, "\t"},
      {shell::WindowId::triangle, "\t"},   {shell::WindowId::largeSquare, "\t"},   {shell::WindowId::cube, "\t\t"},
      {shell::WindowId::wall, "\t\t"},     {shell::WindowId::tetrahedron, "\t\t"}, {shell::WindowId::tesseract, "\t\t"},
      {shell::WindowId::triangle4d, "\t"}, {shell::WindowId::ring, "\t"}};
  const std::vector<std::vector<std::string>> rows = {{"Round 1 -Blue", "12", "9"},
                                                      {"  Subtotal -Blue", "12", "9"},
                                                      {" "},
                                                      {"Round 2 -Tie", "22", "22"},
                                                      {"  Subtotal -Blue", "34", "31"}};
  for (const auto& b : boards) {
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
      results->clear();
      for (const auto& columns : rows) {
        std::string row = columns[0];
        for (std::size_t k = 1; k < columns.size(); ++k) row += b.tab + columns[k];
        results->addItem(row);
      }
    });
    auto& list = static_cast<QListWidget&>(*window.widgetFor(*results));
    ASSERT_TRUE(list.isVisible());
    list.scrollToTop();
    const QPixmap shot = list.grab();
    const double ratio = shot.devicePixelRatio();
    const QRect area = viewportPixels(list, ratio);
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      shot.save(qEnvironmentVariable("THWONK_SHOTS") + "/small-list-" + QString::fromStdString(form.name()) + ".png");
    // Words are a blank apart; columns at least two letters.
    const QFontMetrics metrics(list.font());
    const double letter = metrics.averageCharWidth() * ratio;
    const Ink ink(shot.toImage(), area, static_cast<int>(2 * letter) + 1);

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
  for (const Label* n : numbers) {
    int x, y, w, h;
    rt.bounds(*n, x, y, w, h);
    const QRect area(x / 15, y / 15, w / 15, h / 15);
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

// Every grid number over a circle reads on what it stands on: the circle's
// fill, and the window too where its figures are wider than the circle.
TEST_F(DesktopTest, EveryGridNumberOverACircleReadsOnItsGround) {
  auto check = [&](const Form& board, const std::vector<Label*>& numbers, const QString& shot) {
    SCOPED_TRACE(shot.toStdString());
    const Painted painted = paintedWithAndWithout([&] { return picture(board); }, numbers, shot);
    EXPECT_GT(expectEachReads(rt, painted, numbers), 0);
  };
  auto openKeypadOf = [&](auto& board) -> desktop::FormWindow& {
    auto& window = windowOf(board);
    if (!board.showKeypadItem->checked) window.actionFor(*board.showKeypadItem)->trigger();
    return window;
  };

  auto& cubeBoard = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  auto& cubeWindow = openCubeGame(cubeBoard, cube::CubeBoard::ThwonkClassic);
  cubeWindow.actionFor(*cubeBoard.showKeypadItem)->trigger();
  check(cubeBoard, allOf(cubeBoard.circles), "cube-grid.png");
  // A claim game chosen from the Games Menu before any New game shows the
  // design's fills.
  host.deliver([&] { rt.unload(cubeBoard); });
  host.deliver([&] { rt.show(cubeBoard); });
  host.deliver([&] { cubeBoard.endOpeningAnimation(); });
  auto& chosenWindow = windowOf(cubeBoard);
  chosenWindow.actionFor(cubeBoard.gameItems[cube::CubeBoard::ThwonkClassic])->trigger();
  chosenWindow.actionFor(*cubeBoard.showKeypadItem)->trigger();
  check(cubeBoard, allOf(cubeBoard.circles), "cube-grid-chosen.png");

  auto& tetra = static_cast<tetrahedron::TetrahedronBoard&>(program.window(shell::WindowId::tetrahedron));
  host.deliver([&] { rt.show(tetra); });
  host.deliver([&] {
    while (tetra.openingtick < tetrahedron::TetrahedronBoard::openingTicks) tetra.showNextOpeningStep();
  });
  auto& tetraWindow = windowOf(tetra);
  tetraWindow.actionFor(tetra.playerItems[1])->trigger();
  tetraWindow.actionFor(tetra.boardSizeItems[2])->trigger();
  tetraWindow.actionFor(*tetra.showKeypadItem)->trigger();
  for (int turn = 0; turn < 3; ++turn) {
    check(tetra, allOf(tetra.circleClickAreas), QString("tetrahedron-grid-%1.png").arg(turn + 1));
    QTest::mouseClick(tetraWindow.widgetFor(tetra.viewButtons[1]), Qt::LeftButton);
  }

  auto& t4 = static_cast<triangle4d::Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));
  host.deliver([&] { rt.show(t4); });
  auto& t4Window = windowOf(t4);
  t4Window.actionFor(t4.gameItems[triangle4d::Triangle4dBoard::ThwonkClassic])->trigger();
  t4Window.actionFor(*t4.showKeypadItem)->trigger();
  check(t4, allOf(t4.circleClickAreas), "triangle4d-grid.png");

  auto& ringBoard = static_cast<ring::RingBoard&>(program.window(shell::WindowId::ring));
  host.deliver([&] { rt.show(ringBoard); });
  auto& ringWindow = windowOf(ringBoard);
  ringWindow.actionFor(ringBoard.gameItems[ring::RingBoard::SuperClassic])->trigger();
  openKeypadOf(ringBoard);
  check(ringBoard, allOf(ringBoard.circles), "ring-grid.png");

  auto& large = static_cast<large_square::LargeSquareBoard&>(program.window(shell::WindowId::largeSquare));
  host.deliver([&] { rt.show(large); });
  openKeypadOf(large);
  check(large, allOf(large.circleClickAreas), "large-square-grid.png");

  auto& tri = static_cast<triangle::TriangleBoard&>(program.window(shell::WindowId::triangle));
  host.deliver([&] { rt.show(tri); });
  openKeypadOf(tri);
  check(tri, allOf(tri.circleClickAreas), "triangle-grid.png");

  auto& tess = static_cast<tesseract::TesseractBoard&>(program.window(shell::WindowId::tesseract));
  host.deliver([&] { rt.show(tess); });
  windowOf(tess).actionFor(tess.gameItems[tesseract::TesseractBoard::ThwonkClassic])->trigger();
  openKeypadOf(tess);
  check(tess, allOf(tess.circleClickAreas), "tesseract-grid.png");

  auto& wallBoard = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
  host.deliver([&] { rt.show(wallBoard); });
  openKeypadOf(wallBoard);
  check(wallBoard, allOf(wallBoard.circleClickAreas), "wall-grid.png");
}

// A board in a line game with its grid on.
template <class Board>
void lineGameWithGrid(Form& form, desktop::FormWindow& window, int game) {
  auto& board = static_cast<Board&>(form);
  window.actionFor(board.gameItems[game])->trigger();
  if (!board.showGridItem->checked) window.actionFor(*board.showGridItem)->trigger();
}

// A board that shows its lines in one layout only.
void noTurn(Form&, desktop::FormWindow&) {}

// Every board's line numbers keep their own colours, stand on the grey
// beside their lines and read there, in every layout the board turns to;
// a figure too weak on the grey is ringed. No number covers a stroke.
TEST_F(DesktopTest, EveryBoardsLineNumbersReadBesideTheirLinesAndHideNone) {
  struct Case {
    const char* name;
    shell::WindowId id;
    std::function<void(Form&, desktop::FormWindow&)> open;
    std::function<std::vector<Label*>(Form&)> numbers;
    int layouts = 1;
    std::function<void(Form&, desktop::FormWindow&)> turn = noTurn;
    // Boards whose numbers stand clear of every stroke's middle; the others
    // draw them where the crowded drawing leaves room.
    bool clearOfStrokeMiddles = false;
  };
  const Case cases[] = {
      {"tetrahedron", shell::WindowId::tetrahedron,
       [this](Form& f, desktop::FormWindow& w) {
         auto& b = static_cast<tetrahedron::TetrahedronBoard&>(f);
         host.deliver([&] {
           while (b.openingtick < tetrahedron::TetrahedronBoard::openingTicks) b.showNextOpeningStep();
         });
         w.actionFor(b.playerItems[1])->trigger();
         w.actionFor(b.boardSizeItems[2])->trigger();
         w.actionFor(b.gameItems[tetrahedron::TetrahedronBoard::OstrelFull])->trigger();
         if (!b.showKeypadItem->checked) w.actionFor(*b.showKeypadItem)->trigger();
       },
       [](Form& f) { return allOf(static_cast<tetrahedron::TetrahedronBoard&>(f).lineNumbers); }, 3,
       [](Form& f, desktop::FormWindow& w) {
         QTest::mouseClick(w.widgetFor(static_cast<tetrahedron::TetrahedronBoard&>(f).viewButtons[1]), Qt::LeftButton);
       },
       true},
      {"cube", shell::WindowId::cube,
       [this](Form& f, desktop::FormWindow& w) {
         auto& b = static_cast<cube::CubeBoard&>(f);
         host.deliver([&] { b.endOpeningAnimation(); });
         w.actionFor(b.playerItems[1])->trigger();
         lineGameWithGrid<cube::CubeBoard>(f, w, cube::CubeBoard::Ostrel);
         w.actionFor(*b.newGameItem)->trigger();
       },
       [](Form& f) { return allOf(static_cast<cube::CubeBoard&>(f).lineNumbers); }, 4,
       [](Form& f, desktop::FormWindow& w) {
         QTest::mouseClick(w.widgetFor(static_cast<cube::CubeBoard&>(f).viewButtons[0]), Qt::LeftButton);
       }},
      {"cube before any New game", shell::WindowId::cube,
       [this](Form& f, desktop::FormWindow& w) {
         host.deliver([&] { static_cast<cube::CubeBoard&>(f).endOpeningAnimation(); });
         lineGameWithGrid<cube::CubeBoard>(f, w, cube::CubeBoard::Ostrel);
       },
       [](Form& f) { return allOf(static_cast<cube::CubeBoard&>(f).lineNumbers); }},
      {"ring", shell::WindowId::ring,
       [](Form& f, desktop::FormWindow& w) { lineGameWithGrid<ring::RingBoard>(f, w, ring::RingBoard::Ostrel); },
       [](Form& f) { return allOf(static_cast<ring::RingBoard&>(f).lineNumbers); }},
      {"tesseract", shell::WindowId::tesseract,
       [](Form& f, desktop::FormWindow& w) {
         lineGameWithGrid<tesseract::TesseractBoard>(f, w, tesseract::TesseractBoard::Ostrel);
       },
       [](Form& f) { return allOf(static_cast<tesseract::TesseractBoard&>(f).lineNumbers); }, tesseract::views,
       [](Form& f, desktop::FormWindow& w) {
         QTest::mouseClick(w.widgetFor(static_cast<tesseract::TesseractBoard&>(f).viewButtons[0]), Qt::LeftButton);
       }},
      {"4D triangle", shell::WindowId::triangle4d,
       [](Form& f, desktop::FormWindow& w) {
         lineGameWithGrid<triangle4d::Triangle4dBoard>(f, w, triangle4d::Triangle4dBoard::Ostrel);
       },
       [](Form& f) { return allOf(static_cast<triangle4d::Triangle4dBoard&>(f).lineNumbers); }},
      {"large square", shell::WindowId::largeSquare,
       [](Form& f, desktop::FormWindow& w) {
         lineGameWithGrid<large_square::LargeSquareBoard>(f, w, large_square::LargeSquareBoard::Ostrel);
       },
       [](Form& f) { return allOf(static_cast<large_square::LargeSquareBoard&>(f).lineNumbers); }, 1, noTurn, true},
      {"triangle", shell::WindowId::triangle,
       [](Form& f, desktop::FormWindow& w) {
         lineGameWithGrid<triangle::TriangleBoard>(f, w, triangle::TriangleBoard::Ostrel);
       },
       [](Form& f) { return allOf(static_cast<triangle::TriangleBoard&>(f).lineNumbers); }, 1, noTurn, true},
  };
  for (const Case& c : cases) {
    Form& board = program.window(c.id);
    if (board.loaded()) host.deliver([&] { rt.unload(board); });
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    c.open(board, window);
    const std::vector<Label*> numbers = c.numbers(board);
    for (int layout = 1; layout <= c.layouts; ++layout) {
      SCOPED_TRACE(std::string(c.name) + " layout " + std::to_string(layout));
      const Painted painted = paintedWithAndWithout([&] { return picture(board); }, numbers,
                                                    QString("%1-line-numbers-%2.png").arg(c.name).arg(layout));
      EXPECT_GT(expectEachReads(rt, painted, numbers), 0);
      if (c.clearOfStrokeMiddles)
        for (const auto& control : board.controls()) {
          if (control->kind() != ControlKind::Line || !control->shownOnScreen()) continue;
          const auto& stroke = static_cast<const Line&>(*control);
          const QPoint middle((stroke.absLeft() + (stroke.x1 + stroke.x2) / 2) / 15,
                              (stroke.absTop() + (stroke.y1 + stroke.y2) / 2) / 15);
          EXPECT_EQ(painted.with.pixel(middle), painted.without.pixel(middle))
              << "a number covers the middle of " << stroke.name() << " " << stroke.index();
        }
      c.turn(board, window);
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

TEST_F(DesktopTest, AnOpenKeypadIsWholeOnTopAndItsKeysTogetherOnEveryBoard) {
  struct Case {
    const char* name;
    shell::WindowId id;
    std::function<shell::Keypad&(Form&, desktop::FormWindow&)> open;
    std::function<std::vector<const Control*>(Form&)> readable = [](Form&) { return std::vector<const Control*>{}; };
  };
  const Case cases[] = {
      {"tesseract", shell::WindowId::tesseract,
       [](Form& f, desktop::FormWindow& w) -> shell::Keypad& {
         auto& b = static_cast<tesseract::TesseractBoard&>(f);
         w.actionFor(*b.showKeypadItem)->trigger();
         return b.keypad;
       },
       [](Form& f) {
         return std::vector<const Control*>{
             static_cast<tesseract::TesseractBoard&>(f).inverseViewName.pointer()};
       }},
      {"tetrahedron at the first Ostrel", shell::WindowId::tetrahedron,
       [this](Form& f, desktop::FormWindow& w) -> shell::Keypad& { return keypadAtTheFirstOstrel(f, w); }},
      {"4D triangle", shell::WindowId::triangle4d, openedByItsMenuItem<triangle4d::Triangle4dBoard>},
      {"ring", shell::WindowId::ring, openedByItsMenuItem<ring::RingBoard>},
      {"wall", shell::WindowId::wall, openedByItsMenuItem<wall::WallBoard>},
  };
  for (const Case& c : cases) {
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
    // "enter" lies beside the digits, not a hand's breadth away.
    const QRect enter = window.widgetFor(*keypad.enterButton)->geometry();
    EXPECT_LT(std::max(0, enter.top() - digits.bottom()), digits.height() / 8);
    for (const Control* text : c.readable(board)) {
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
  const struct {
    const char* name;
    shell::WindowId id;
    std::function<shell::Keypad&(Form&, desktop::FormWindow&)> open;
  } cases[] = {
      {"cube", shell::WindowId::cube,
       [this](Form& f, desktop::FormWindow& w) -> shell::Keypad& {
         auto& b = static_cast<cube::CubeBoard&>(f);
         openCubeGame(b, cube::CubeBoard::Ostrel);
         return openedByItsMenuItem<cube::CubeBoard>(f, w);
       }},
      {"large square", shell::WindowId::largeSquare, openedByItsMenuItem<large_square::LargeSquareBoard>},
      {"triangle", shell::WindowId::triangle, openedByItsMenuItem<triangle::TriangleBoard>},
      {"tesseract", shell::WindowId::tesseract, openedByItsMenuItem<tesseract::TesseractBoard>},
      {"tetrahedron", shell::WindowId::tetrahedron,
       [this](Form& f, desktop::FormWindow& w) -> shell::Keypad& { return keypadAtTheFirstOstrel(f, w); }},
      {"4D triangle", shell::WindowId::triangle4d, openedByItsMenuItem<triangle4d::Triangle4dBoard>},
      {"ring", shell::WindowId::ring, openedByItsMenuItem<ring::RingBoard>},
      {"wall", shell::WindowId::wall, openedByItsMenuItem<wall::WallBoard>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form& board = program.window(c.id);
    host.deliver([&] { rt.show(board); });
    auto& window = windowOf(board);
    shell::Keypad& keypad = c.open(board, window);
    window.refresh();
    auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*keypad.entry));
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

}  // namespace
