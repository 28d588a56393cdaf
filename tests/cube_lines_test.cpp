// The cube board's scored line games: the player's line in every view, the
// referee, the computer's lines, the end of a game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/cube/hotspots.h"
#include "cube_fixture.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "forms/headless_host.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using cube::CubeBoard;
namespace palette = shell::palette;

class CubeLines : public CubeFixture {
 protected:
  void SetUp() override {
    CubeFixture::SetUp();
    afterAnimation();
  }
  static int hotspotOf(int position) {
    for (int h = 0; h < CubeBoard::hotspots; ++h)
      if (cube::hotspotline(h) == position) return h;
    return -1;
  }
  // A click with the mouse on the middle of a hotspot's stretch of stroke.
  void clickHotspot(int h) {
    const auto& seg = *board.Label22[h].hitLine;
    rt.click(board, (seg.x1 + seg.x2) / 2, (seg.y1 + seg.y2) / 2);
  }
  void clickLine(int line) { clickHotspot(hotspotOf(board.viewlineNow(line))); }
  // A line played through its click area's handler, as the grid numbers do.
  void playLine(int line) { rt.enter([&] { board.Label22_Click(hotspotOf(board.viewlineNow(line))); }); }
  // Lines already drawn by Blue, as if played earlier.
  void predraw(std::vector<int> lines) {
    for (int line : lines) {
      board.lineowner[static_cast<std::size_t>(line)] = 2;
      board.LN[board.viewlineNow(line)].borderWidth = 5;
      for (int s = 1; s <= 36; ++s)
        for (int k = 1; k <= 4; ++k)
          if (board.cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] == line)
            board.sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = 2;
    }
  }
  std::string status() const { return board.Label33->caption; }
};

TEST_F(CubeLines, AClickDrawsTheLineAndADrawnLineIsRefused) {
  start(CubeBoard::Ostrel, true);
  clickHotspot(94);
  EXPECT_EQ(board.LN[3].borderWidth, 5);
  EXPECT_EQ(board.LN[3].borderColour, palette::bluecolour);
  EXPECT_EQ(board.lineowner[3], 2);
  EXPECT_EQ(board.linestate[3], 0xC0C0C0);
  EXPECT_EQ(board.sideowner[1][3], 2);  // line 3 is side 3 of square 1
  EXPECT_EQ(board.turn, 1);
  EXPECT_TRUE(board.Label3->visible);
  EXPECT_EQ(board.Label12->caption, "Last move: 3");
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(board.Label33->foreColour, palette::redtextcolour);

  clickHotspot(10);  // the same line
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
  EXPECT_EQ(board.turn, 1);
  EXPECT_EQ(board.lineowner[3], 2);
  clickHotspot(0);  // Red's line
  EXPECT_EQ(board.LN[1].borderColour, palette::redcolour);
  EXPECT_EQ(board.lineowner[1], 1);
  EXPECT_EQ(status(), "No score    Blue's turn.");
}

TEST_F(CubeLines, EveryViewPlaysTheLineItShowsAndTheKeypadAgrees) {
  start(CubeBoard::Ostrel, true);
  // Position 1 shows game lines 1, 9, 6 and 10 in views 1 to 4.
  const struct {
    int view;
    int line;
    const char* lastMove;
  } cases[] = {{1, 1, "Last move: 1"}, {2, 9, "Last move: 10"}, {3, 6, "Last move: 6"}, {4, 10, "Last move: 9"}};
  for (const auto& c : cases) {
    while (board.view != c.view) rt.clickControl(board.Command8[0]);
    clickHotspot(0);
    EXPECT_NE(board.lineowner[static_cast<std::size_t>(c.line)], 0) << c.view;
    EXPECT_EQ(board.Label12->caption, c.lastMove);
    EXPECT_EQ(board.LN[1].borderWidth, 5);
    rt.chooseMenu(*board.newz);
    rt.chooseMenu(*board.newz);
  }
  // A typed number plays the line that carries it, in every view.
  rt.chooseMenu(*board.shwkey);
  for (int v = 1; v <= 4; ++v) {
    while (board.view != v) rt.clickControl(board.Command8[0]);
    board.keypad.entry->text = "13";
    rt.clickControl(*board.keypad.enterButton);
    EXPECT_NE(board.lineowner[static_cast<std::size_t>(cube::lineOfGridNumber(13))], 0) << v;
    EXPECT_EQ(board.Label12->caption, "Last move: 13");
    EXPECT_EQ(board.keypad.entry->text, "");
    rt.chooseMenu(*board.newz);
    rt.chooseMenu(*board.newz);
  }
}

TEST_F(CubeLines, ADoubleCompletionScoresBothAndTheScorerMovesAgain) {
  start(CubeBoard::Ostrel, true);
  predraw({11, 3, 12, 38, 13, 37});  // squares 1 and 33 wait for line 1
  clickLine(1);
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(board.Label5->caption, "2");
  EXPECT_EQ(board.turn, 0);  // Blue again
  EXPECT_TRUE(board.Label4->visible);
  EXPECT_EQ(board.cellscored[1], 1);
  EXPECT_EQ(board.cellscored[33], 1);
  // Each square flashed for half a second.
  ASSERT_EQ(host.pauses().size(), 2u);
  EXPECT_EQ(host.pauses()[0].ms, 500);
  EXPECT_EQ(board.LN[1].borderColour, palette::bluecolour);
}

TEST_F(CubeLines, TheComputerCompletesAChainThenPlaysASafeLine) {
  start(CubeBoard::Ostrel, false);
  predraw({11, 3, 38, 13});
  host.scriptRandom({0.0});
  clickLine(12);  // square 1 gets its third side
  // The computer takes square 1 with line 1, which gives square 33 its
  // third side, takes that with line 37, then plays a line that gives
  // nothing away.
  EXPECT_EQ(board.lineowner[1], 1);
  EXPECT_EQ(board.lineowner[37], 1);
  EXPECT_EQ(board.Label6->caption, "2");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(board.busy, 0);
  for (int s = 1; s <= 36; ++s) {
    int drawn = 0;
    for (int k = 1; k <= 4; ++k) drawn += board.sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] != 0;
    EXPECT_NE(drawn, 3) << "square " << s;
  }
  int red = 0;
  for (int j = 1; j <= 54; ++j) red += board.lineowner[static_cast<std::size_t>(j)] == 1;
  EXPECT_EQ(red, 3);
  EXPECT_EQ(board.Label34->caption, "46 moves left");
}

TEST_F(CubeLines, TheClockWaitsForThePersonAndSurvivesARefusal) {
  rt.chooseMenu(board.suddenDeath.items[8]);  // 10 seconds
  start(CubeBoard::Ostrel, false);
  clickLine(25);
  // The computer thought and drew; only then does the person's time start.
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, 10000);
  host.runFor(4000);
  clickLine(25);  // refused: the clock runs on
  EXPECT_TRUE(board.suddenDeath.running());
  host.runFor(6200);
  EXPECT_EQ(host.messages().back().text, "You lose.");
  EXPECT_TRUE(rt.ended());
}

TEST_F(CubeLines, TwoFinishedGamesLeaveTheirRowsAndAFinishedGameTakesNoMove) {
  start(CubeBoard::Ostrel, true);
  for (int game = 1; game <= 2; ++game) {
    for (int j = 1; j <= 54; ++j) playLine(j);
    EXPECT_TRUE(board.Label15[0].visible);
    EXPECT_TRUE(board.cuscore->checked);
    EXPECT_TRUE(board.Command7->isDefault);
    const int before = board.List4->listCount();
    playLine(5);
    EXPECT_EQ(host.messages().back().text, "   Invalid move!");
    EXPECT_EQ(board.List4->listCount(), before);
    if (game == 1) rt.chooseMenu(*board.newz);
  }
  ASSERT_EQ(board.List4->listCount(), 7);
  const std::string blue = board.Label5->caption, red = board.Label6->caption;
  EXPECT_EQ(board.List4->list(4).rfind("Round 2 -", 0), 0u);
  EXPECT_NE(board.List4->list(4).find("\t\t" + blue + "\t\t" + red), std::string::npos);
  EXPECT_EQ(board.List4->list(5).rfind("  Subtotal -", 0), 0u);
  EXPECT_EQ(board.List4->list(6), " ");
  EXPECT_EQ(std::stoi(board.Label7[5].caption) + std::stoi(board.Label7[6].caption), 72);
}

TEST_F(CubeLines, PlexorLinesScoresCubesFlashesThemInTheViewAndNeverFreezes) {
  start(CubeBoard::PlexorLines, false);
  rt.clickControl(board.Command8[0]);  // view 2
  std::vector<int> edges;
  for (int e = 1; e <= 12; ++e) edges.push_back(board.cubeline[1][e]);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    board.lineowner[static_cast<std::size_t>(edges[i])] = 2;
    for (int c = 1; c <= 8; ++c)
      for (int e = 1; e <= 12; ++e)
        if (board.cubeline[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] == edges[i])
          board.edgeowner[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] = 2;
  }
  std::set<int> yellow, yellowBefore;
  for (int p = 1; p <= 54; ++p)
    if (board.LN[p].borderColour == palette::flashcolour) yellowBefore.insert(p);
  host.after(100, [&] {
    for (int p = 1; p <= 54; ++p)
      if (board.LN[p].borderColour == palette::flashcolour) yellow.insert(p);
  });
  playLine(edges.back());
  for (int p : yellowBefore) yellow.erase(p);
  std::set<int> expected;
  for (int line : edges) expected.insert(cube::viewline(2, line));
  for (int p : yellowBefore) expected.erase(p);
  EXPECT_EQ(yellow, expected);
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  EXPECT_EQ(board.Label5->caption, "1");
  EXPECT_EQ(board.busy, 0);
  playLine(30);  // no computer in this game: the board still takes moves
  EXPECT_NE(board.lineowner[30], 0);
}

}  // namespace
