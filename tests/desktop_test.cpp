// The desktop host on Qt's offscreen platform: real windows, real paints,
// real mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/aboutbox.h"
#include "app/program.h"
#include "app/title.h"
#include "boards/cube/plexor.h"
#include "boards/cube/tables.h"
#include "desktop/form_window.h"
#include "desktop/qt_host.h"
#include "boards/house/house_board.h"
#include "shell/palette.h"
#include "boards/square/square_board.h"

namespace {

using namespace forms;

class DesktopTest : public ::testing::Test {
 protected:
  desktop::QtHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};

  void TearDown() override { host.closeAll(); }

  void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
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
  desktop::FormWindow& openCubeGame(cube::plexor& board, int mode) {
    host.deliver([&] { rt.show(board); });
    host.deliver([&] { board.Timer3_Timer(); });
    auto& window = windowOf(board);
    window.actionFor(board.ip[1])->trigger();
    window.actionFor(board.game[mode])->trigger();
    window.actionFor(*board.newz)->trigger();
    return window;
  }
  void showAbout() {
    program.main().apptitle = app::TitleWindow::titleText;
    host.deliver([&] { program.showAbout(); });
  }
};

TEST_F(DesktopTest, TheTitleShowsItsPictureAndStreamsStars) {
  host.deliver([&] { program.start(); });
  app::TitleWindow& splash = program.titleWindow();
  const QImage first = picture(splash);
  EXPECT_EQ(first.width(), 991);
  EXPECT_EQ(first.height(), 561);
  runFor(400);
  EXPECT_NE(splash.stary[1], 0);  // the star field is running
  const QImage later = picture(splash);
  EXPECT_NE(first, later);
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
  runFor(500);
  EXPECT_GE(ticks, 5);
  EXPECT_LE(ticks, 45);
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

TEST_F(DesktopTest, TheCubeBoardOpensAfterSixSecondsAndItsExitEndsTheProgram) {
  host.deliver([&] { program.start(); });
  runFor(6200);
  Form& cube = program.window(shell::WindowId::cube);
  ASSERT_TRUE(cube.loaded());
  EXPECT_FALSE(program.titleWindow().loaded());
  auto& window = windowOf(cube);
  EXPECT_EQ(window.windowTitle().toStdString(), cube.caption);
  QAction* exit = window.actionFor(*static_cast<cube::plexor&>(cube).quit);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::Key_F9));
  exit->trigger();
  EXPECT_TRUE(host.ended());
  EXPECT_TRUE(rt.ended());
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

TEST_F(DesktopTest, TheCubeBoardIsDrawnInEachOfItsFourViews) {
  auto& board = static_cast<cube::plexor&>(program.window(shell::WindowId::cube));
  host.deliver([&] { rt.show(board); });
  host.deliver([&] { board.Timer3_Timer(); });  // past the opening animation
  auto& window = windowOf(board);
  window.actionFor(board.game[cube::plexor::ThwonkClassic])->trigger();
  window.actionFor(*board.newz)->trigger();
  window.actionFor(*board.grid)->trigger();
  // Square 4 won by Red, line 1 drawn by Blue.
  for (int k = 1; k <= 4; ++k) board.lineowner[static_cast<std::size_t>(board.cellline[4][k])] = 1;
  board.lineowner[1] = 2;
  for (int v = 1; v <= 4; ++v) {
    if (v > 1) QTest::mouseClick(qobject_cast<QPushButton*>(window.widgetFor(board.Command8[0])), Qt::LeftButton);
    else host.deliver([&] { board.voomaster(); });
    EXPECT_EQ(board.view, v);
    const QImage image = picture(board);
    if (qEnvironmentVariableIsSet("THWONK_SHOTS"))
      image.save(qEnvironmentVariable("THWONK_SHOTS") + QString("/cube-view%1.png").arg(v));
    // Blue's line 1, wherever this view draws it, shows wide in Blue.
    const Line& stroke = board.LN[cube::viewline(v, 1)];
    const int x = (stroke.x1 + stroke.x2) / 2 / 15, y = (stroke.y1 + stroke.y2) / 2 / 15;
    EXPECT_EQ(QColor(image.pixel(x, y)), QColor(0, 0, 255)) << v;
  }
}

TEST_F(DesktopTest, AStrokeOfTheCubeBoardIsPlayedWithTheMouse) {
  auto& board = static_cast<cube::plexor&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::plexor::Ostrel);
  // The middle of click area 94, over line 3 in view 1.
  const auto& seg = *board.Label22[94].hitLine;
  QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                    QPoint((seg.x1 + seg.x2) / 2 / 15, (seg.y1 + seg.y2) / 2 / 15));
  EXPECT_EQ(board.lineowner[3], 2);
  EXPECT_EQ(board.LN[3].borderWidth, 5);
  EXPECT_EQ(board.Label12->caption, "Last move: 3");
}

TEST_F(DesktopTest, ACircleOfTheCubeBoardIsClaimedWithTheMouse) {
  auto& board = static_cast<cube::plexor&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::plexor::ThwonkSetCount);
  for (int place : {5, 6, 17}) {
    const Label& circle = board.Label9[place];
    QTest::mouseClick(window.surface(), Qt::LeftButton, {},
                      QPoint((circle.left + circle.width / 2) / 15, (circle.top + circle.height / 2) / 15));
  }
  // Red's square 6 lost its shared side to Blue's square 17.
  EXPECT_EQ(board.Shape1[5].borderColour, shell::palette::bluecolour);
  EXPECT_EQ(board.Shape1[17].borderColour, shell::palette::bluecolour);
  EXPECT_EQ(board.Shape1[6].borderColour, colours::black);
  EXPECT_EQ(board.Label5->caption, "2");
  EXPECT_EQ(board.Label6->caption, "0");
  EXPECT_EQ(board.Label35->caption, "33 moves left");
  const QImage image = picture(board);
  if (qEnvironmentVariableIsSet("THWONK_SHOTS")) image.save(qEnvironmentVariable("THWONK_SHOTS") + "/cube-circles.png");
}

TEST_F(DesktopTest, AMoveTypedOnTheKeypadIsPlayedWithEnter) {
  auto& board = static_cast<cube::plexor&>(program.window(shell::WindowId::cube));
  auto& window = openCubeGame(board, cube::plexor::Ostrel);
  window.actionFor(*board.shwkey)->trigger();
  auto* entry = qobject_cast<QLineEdit*>(window.widgetFor(*board.keypad.entry));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isVisible());
  QTest::keyClicks(entry, "13");
  EXPECT_EQ(board.keypad.entry->text, "13");
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(board.lineowner[static_cast<std::size_t>(cube::lineOfGridNumber(13))], 2);
  EXPECT_EQ(board.Label12->caption, "Last move: 13");
  EXPECT_EQ(entry->text(), "");
  // The left arrow in the box turns the board, as "<<" does.
  QTest::keyClick(entry, Qt::Key_Left);
  EXPECT_EQ(board.view, 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
