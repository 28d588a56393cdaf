// The circle games of the beginner square board: Thwonk, Ribbon Thwonk,
// Super Thwonk and Super Thwonk Plus.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "board_session.h"
#include "boards/square/claims.h"
#include "boards/square/square_board.h"
#include "clock_expectations.h"
#include "forms/headless_host.h"
#include "reply_clicks.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using square::SquareBoard;
namespace palette = shell::palette;

class CircleGames : public ::testing::Test {
 protected:
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  SquareBoard& board = static_cast<SquareBoard&>(program.window(shell::WindowId::square));

  void SetUp() override { rt.enter([&] { rt.show(board); }); }

  void twoPlayers() { rt.chooseMenu(board.playerItems[1]); }
  void choose(int game) { rt.enter([&] { board.chooseGame(game); }); }
  void clickCircle(int cell) {
    const Label& area = board.circleClickAreas[cell];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  // Every circle taken except these.
  void leaveFree(std::set<int> free) {
    for (int cell = 1; cell <= 25; ++cell) board.celltaken[cell] = free.count(cell) ? 0 : 1;
  }
  void drawLines(const std::vector<int>& lines, Colour colour) {
    for (int line : lines) board.paintClaimLine(line, colour);
  }
  std::vector<int> linesIn(Colour colour) const {
    std::vector<int> out;
    for (int line = 1; line <= 60; ++line)
      if (board.lineStrokes[line].borderWidth == 8 && board.lineStrokes[line].borderColour == colour)
        out.push_back(line);
    return out;
  }
  std::string status() const { return board.statusLine->caption; }
};

TEST_F(CircleGames, TwoPlayersTakeTurnsAndASurroundedCircleIsTakenOver) {
  twoPlayers();
  EXPECT_EQ(status(), "Click a circle to begin playing");
  for (int cell : {8, 1, 12, 5, 14, 21}) clickCircle(cell);
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  clickCircle(18);  // Blue closes the ring round circle 13
  EXPECT_EQ(status(), "Red player's turn");
  EXPECT_EQ(board.statusLine->foreColour, palette::redcolour);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_EQ(board.blueScore->caption, "5");  // 8, 12, 14, 18 and 13
  EXPECT_EQ(board.redScore->caption, "3");
  EXPECT_EQ(board.celltaken[13], 1);
  EXPECT_EQ(board.circles[13].fillColour, palette::bluecolour);
  EXPECT_EQ(board.circles[13].borderColour, palette::takenring);
  EXPECT_EQ(board.circles[18].borderColour, palette::claimcolour);
  EXPECT_EQ(board.circles[1].fillColour, palette::redcolour);
  EXPECT_EQ(board.circles[2].fillColour, palette::mixedfill);

  // The circle the recount took refuses a click; nothing changes.
  clickCircle(13);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Invalid move");
  EXPECT_EQ(status(), "Red player's turn");
  EXPECT_EQ(board.redScore->caption, "3");

  // Red's circle 19 recolours a side of 14 and of 18: they turn grey, keep
  // their rings, and count for nobody.
  clickCircle(19);
  EXPECT_EQ(board.circles[14].fillColour, palette::mixedfill);
  EXPECT_EQ(board.circles[18].fillColour, palette::mixedfill);
  EXPECT_EQ(board.circles[18].borderColour, palette::claimcolour);
  EXPECT_EQ(board.circles[13].fillColour, palette::bluecolour);
  EXPECT_EQ(board.blueScore->caption, "3");
  EXPECT_EQ(board.redScore->caption, "4");
}

TEST_F(CircleGames, AClaimDrawsItsSidesAndOrbfieldTwins) {
  struct Case {
    int cell;
    bool orbfield;
    std::vector<int> lines;
  };
  const Case cases[] = {{13, false, {13, 18, 43, 48}},
                        {1, true, {1, 6, 26, 31, 36, 56}},
                        {25, true, {5, 25, 30, 35, 55, 60}},
                        {7, true, {7, 12, 37, 42}}};
  for (const auto& c : cases) {
    auto lines = square::thwonkClaim(c.cell, c.orbfield);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, c.lines) << c.cell;
  }
  // Through the window: Blue's circle 1 on Orbfield.
  twoPlayers();
  rt.chooseMenu(board.subLevels.items[2]);
  clickCircle(1);
  EXPECT_EQ(linesIn(palette::bluecolour), (std::vector<int>{1, 6, 26, 31, 36, 56}));
  EXPECT_EQ(board.circles[1].borderColour, palette::claimcolour);
}

TEST_F(CircleGames, RibbonThwonkDrawsTheRowAndColumnBands) {
  std::vector<int> seven;
  for (int l = 36; l <= 45; ++l) seven.push_back(l);
  for (int l = 6; l <= 15; ++l) seven.push_back(l);
  EXPECT_EQ(square::ribbonClaim(7, false), seven);
  EXPECT_EQ(square::ribbonClaim(7, true), seven);
  std::vector<int> twentyOne;
  for (auto [from, to] : {std::pair{51, 60}, {31, 35}, {1, 10}, {26, 30}})
    for (int l = from; l <= to; ++l) twentyOne.push_back(l);
  EXPECT_EQ(square::ribbonClaim(21, true), twentyOne);

  twoPlayers();
  choose(SquareBoard::RibbonThwonk);
  clickCircle(7);
  EXPECT_EQ(board.movesLeft->caption, "24 moves left");
  EXPECT_EQ(status(), "Red player's turn");
  EXPECT_TRUE(board.redTurnMarker->visible);  // the marker follows the turn
  EXPECT_FALSE(board.blueTurnMarker->visible);
  ASSERT_EQ(host.pauses().size(), 1u);
  EXPECT_EQ(host.pauses()[0].ms, 2000);
  EXPECT_TRUE(host.messages().empty());
}

// The recount takes a free circle that lines of other claims have closed in
// one colour, and each game rings it its own way: Thwonk purple, Ribbon
// Thwonk not at all, the Super games green, as they ring every cell that a
// colour holds, the computer's claim among them.
TEST(CircleRecount, EachGameRingsACircleItTakesItsOwnWay) {
  const struct {
    int game;
    std::optional<Colour> ring;  // none: the ring stays as it was
  } games[] = {{SquareBoard::Thwonk, palette::takenring},
               {SquareBoard::RibbonThwonk, std::nullopt},
               {SquareBoard::SuperThwonk, palette::claimcolour},
               {SquareBoard::SuperThwonkPlus, palette::claimcolour}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.game);
    BoardSession<SquareBoard, square::lines> session(shell::WindowId::square, std::nullopt);
    SquareBoard& board = session.board;
    session.rt.enter([&] { board.chooseGame(g.game); });
    // Circle 25 closed in Blue by lines no claim of its own drew; the person
    // claims circle 1, whose lines in every game lie far from it.
    for (int line : {25, 30, 55, 60}) board.paintClaimLine(line, palette::bluecolour);
    const Colour before = board.circles[25].borderColour;
    const Label& area = board.circleClickAreas[1];
    session.host.scriptRandom({0.0});
    session.rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
    EXPECT_EQ(board.celltaken[25], 1);
    EXPECT_EQ(board.circles[25].fillColour, palette::bluecolour);
    EXPECT_EQ(board.circles[25].borderColour, g.ring.value_or(before));
    // The computer's Super claim takes no ring of its own: the recount rings it.
    if (g.game == SquareBoard::SuperThwonk) {
      int computers = 2;
      while (computers <= 24 && board.celltaken[computers] == 0) ++computers;
      ASSERT_LE(computers, 24);
      EXPECT_EQ(board.circles[computers].fillColour, palette::redcolour);
      EXPECT_EQ(board.circles[computers].borderColour, palette::claimcolour);
    }
  }
}

TEST_F(CircleGames, TheComputerPrefersCirclesWithTheMostDrawnSides) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Colour>> lines;
    int expected;
  };
  const Case cases[] = {
      // Circle 7 free with four drawn sides in mixed colours beats circle 3 with three.
      {"four", {{37, palette::bluecolour}, {12, palette::redcolour}, {42, palette::bluecolour}, {7, palette::redcolour},
                {33, palette::bluecolour}, {16, palette::bluecolour}, {38, palette::bluecolour}}, 7},
      // Circles 4 and 12 with three sides: the lower number.
      {"three", {{34, palette::bluecolour}, {21, palette::bluecolour}, {39, palette::bluecolour},
                 {42, palette::bluecolour}, {13, palette::bluecolour}, {47, palette::bluecolour}}, 4},
      {"two", {{55, palette::bluecolour}, {30, palette::bluecolour}}, 25},
  };
  for (const auto& c : cases) {
    rt.enter([&] { board.newGame(); });
    rt.enter([&] { board.newGame(); });  // Blue opens again, the board clear
    for (auto [line, colour] : c.lines) drawLines({line}, colour);
    rt.enter([&] { board.afterThwonkMove(); });  // Blue has moved: the computer answers
    EXPECT_EQ(board.celltaken[c.expected], 1) << c.what;
    EXPECT_EQ(status(), "Blue player's turn") << c.what;
  }
  // No circle with two drawn sides: a random free circle.
  rt.enter([&] { board.newGame(); });
  rt.enter([&] { board.newGame(); });
  host.scriptRandom({0.5});
  rt.enter([&] { board.afterThwonkMove(); });
  EXPECT_EQ(board.celltaken[13], 1);  // Int(0.5 * 25 + 1)
  EXPECT_EQ(linesIn(palette::redcolour), (std::vector<int>{13, 18, 43, 48}));
}

TEST_F(CircleGames, RedOpensAfterNewGame) {
  host.scriptRandom({0.0});
  rt.chooseMenu(*board.newGameItem);
  EXPECT_EQ(board.celltaken[1], 1);
  EXPECT_EQ(linesIn(palette::redcolour), (std::vector<int>{1, 6, 31, 36}));
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  // The next New game: Blue opens on a clear board.
  rt.chooseMenu(*board.newGameItem);
  EXPECT_EQ(status(), "Click a circle to begin playing");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_TRUE(linesIn(palette::redcolour).empty());

  twoPlayers();
  rt.chooseMenu(*board.newGameItem);
  EXPECT_EQ(status(), "Red player's turn");
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_TRUE(linesIn(palette::redcolour).empty());
}

TEST_F(CircleGames, TheLastFreeCircleIsPlayedInBlackForNobody) {
  twoPlayers();
  leaveFree({24, 25});
  drawLines({55, 30, 60}, palette::redcolour);  // circle 25 all but its left side
  clickCircle(24);
  EXPECT_EQ(status(), "Thwonk!");
  EXPECT_EQ(board.statusLine->foreColour, palette::thwonkcolour);
  for (int line : {25, 30, 55, 60}) EXPECT_EQ(board.lineStrokes[line].borderColour, palette::thwonkcolour) << line;
  EXPECT_EQ(board.circles[25].borderColour, palette::claimcolour);
  EXPECT_EQ(board.redScore->caption, "0");
  ASSERT_EQ(board.resultsList->listCount(), 4);
  EXPECT_EQ(board.resultsList->list(1), "Round 1 -Tie\t0\t0");
  EXPECT_TRUE(board.gameOverWords[0].visible);
  // The finished game takes no further claim.
  clickCircle(3);
  EXPECT_EQ(host.messages().back().text, "Invalid move");
}

TEST_F(CircleGames, ATimedGameThatTheComputerEndsDoesNotRunTheClock) {
  rt.chooseMenu(board.suddenDeath.items[8]);  // 10 seconds
  leaveFree({1, 13, 25});
  clickCircle(1);  // the computer takes one, the last is played for nobody
  EXPECT_EQ(status(), "Thwonk!");
  EXPECT_EQ(board.resultsList->listCount(), 4);
  EXPECT_FALSE(board.suddenDeath.running());
  host.runFor(30000);
  EXPECT_TRUE(host.messages().empty());
  EXPECT_FALSE(rt.ended());
}

TEST_F(CircleGames, TheClockTimesThePersonAfterTheComputersReply) {
  rt.chooseMenu(board.suddenDeath.items[8]);
  clickCircle(13);
  EXPECT_TRUE(board.suddenDeath.running());
  expectClockRunsOut(host, rt, 10000, board);
}

// ---- Super Thwonk ---------------------------------------------------------------

TEST(SuperClaims, ThePlusPatternFollowsItsRule) {
  using square::superClaim;
  EXPECT_EQ(superClaim(1, false, false), (std::vector<int>{1, 2, 6, 7, 31, 32, 36, 37}));
  EXPECT_EQ(superClaim(1, true, true),
            (std::vector<int>{1, 2, 5, 6, 7, 10, 11, 21, 26, 27, 31, 32, 35, 36, 37, 40, 41, 51, 56, 57}));
  EXPECT_EQ(superClaim(7, true, false), (std::vector<int>{2, 6, 7, 8, 11, 12, 13, 17, 32, 36, 37, 38, 41, 42, 43, 47}));
  EXPECT_EQ(superClaim(25, false, true), (std::vector<int>{4, 5, 21, 24, 25, 26, 29, 30, 34, 35, 51, 54, 55, 56, 59, 60}));
  EXPECT_EQ(superClaim(2, true, true),
            (std::vector<int>{1, 6, 7, 10, 11, 12, 15, 16, 31, 32, 33, 36, 37, 38, 42, 52, 56, 57, 58}));
  // Across all 25 cells: the cell's own sides always; one far side per
  // neighbour in the Plus game; nothing wraps for the inner cells.
  for (int cell = 1; cell <= 25; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    const int neighbours = (r > 0) + (r < 4) + (c > 0) + (c < 4);
    const auto plain = superClaim(cell, false, false);
    for (int s = 1; s <= 4; ++s)
      EXPECT_TRUE(std::count(plain.begin(), plain.end(), square::celllineOf(cell, s))) << cell;
    EXPECT_EQ(plain.size(), 4u + 2u * static_cast<unsigned>(neighbours)) << cell;
    EXPECT_EQ(superClaim(cell, true, false).size(), plain.size() + static_cast<unsigned>(neighbours)) << cell;
    const bool inner = neighbours == 4;
    EXPECT_EQ(superClaim(cell, false, true) == plain, inner) << cell;
    // Every neighbour, across a join or not, adds its far side.
    EXPECT_EQ(superClaim(cell, true, true).size(), superClaim(cell, false, true).size() + 4u) << cell;
  }
}

TEST_F(CircleGames, TheComputersSuperReplyComesAfterTwoSeconds) {
  choose(SquareBoard::SuperThwonk);
  clickCircle(13);
  EXPECT_EQ(board.celltaken[8], 1);  // the first free cell with three drawn sides
  EXPECT_EQ(board.lineStrokes[17].borderColour, palette::redcolour);
  EXPECT_EQ(status(), "Blue player's turn");
  ASSERT_GE(host.pauses().size(), 1u);
  EXPECT_EQ(host.pauses()[0].ms, 2000);
  EXPECT_EQ(host.pauses()[0].mode, PauseMode::HoldEvents);
  EXPECT_EQ(host.pauses()[0].at, 0);
}

// The computer's claim is followed by a hold that ignores Blue's clicks as
// its thinking did: nothing names Blue until the reply has ended.
TEST_F(CircleGames, BlueIsNamedOnlyOnceTheComputersReplyHasEnded) {
  for (int game : {static_cast<int>(SquareBoard::SuperThwonk), static_cast<int>(SquareBoard::RibbonThwonk)}) {
    SCOPED_TRACE(game);
    choose(game);
    rt.chooseMenu(*board.newGameItem);
    const int later = 20;
    EXPECT_EQ(
        blueNamedDuringTheReply(host, board, [&] { clickCircle(13); }, {1000, 3000, 3900}, [&] { clickCircle(later); }),
        std::vector<std::string>{});
    EXPECT_EQ(board.celltaken[later], 0);
    EXPECT_EQ(status(), "Blue player's turn");
    EXPECT_TRUE(board.blueTurnMarker->visible);
    clickCircle(later);
    EXPECT_EQ(board.celltaken[later], 1);
  }
}

TEST_F(CircleGames, TheSuperGameEndsWhenTheRecountTakesTheLastCircles) {
  twoPlayers();
  choose(SquareBoard::SuperThwonk);
  leaveFree({1, 19, 25});
  drawLines({49, 24, 54, 19, 55, 30, 60, 25}, palette::redcolour);  // 19 and 25 closed in Red
  clickCircle(1);
  EXPECT_EQ(board.celltaken[19], 1);
  EXPECT_EQ(board.celltaken[25], 1);
  EXPECT_EQ(board.resultsList->listCount(), 4);
  EXPECT_TRUE(board.gameOverWords[1].visible);

  // One circle left by the recount is played for nobody.
  rt.chooseMenu(*board.newGameItem);
  rt.chooseMenu(*board.newGameItem);
  leaveFree({1, 19, 25, 12});
  drawLines({49, 24, 54, 19, 55, 30, 60, 25}, palette::redcolour);
  clickCircle(1);
  EXPECT_EQ(status(), "Thwonk!");
  EXPECT_EQ(board.celltaken[12], 1);
  EXPECT_EQ(board.lineStrokes[42].borderColour, palette::thwonkcolour);
  EXPECT_EQ(board.resultsList->listCount(), 7);
}

// The texts the player reads keep their colours; a text whose colour does
// not read on what lies behind it is ringed, in black or white, whichever
// parts it the more from its colour. Large type asks less: Red's count (24
// point bold) reads on its light grey where Red's status (9.75 point) does
// not on the panel's grey.
TEST_F(CircleGames, TheTextsThePlayerReadsKeepTheirColoursAndAreRingedOnlyWhereTheyDoNotRead) {
  twoPlayers();
  const Label &status = *board.statusLine, &marker = *board.blueTurnMarker;
  EXPECT_EQ(status.foreColour, palette::bluecolour);
  EXPECT_EQ(status.textRing, std::nullopt);
  EXPECT_EQ(marker.foreColour, 0xC000C0u);
  EXPECT_EQ(marker.textRing, colours::white);
  EXPECT_EQ(board.blueScore->textRing, std::nullopt);
  EXPECT_EQ(board.redScore->textRing, std::nullopt);
  EXPECT_EQ(board.movesLeft->foreColour, colours::yellow);
  EXPECT_EQ(board.movesLeft->textRing, colours::black);

  clickCircle(8);
  EXPECT_EQ(status.foreColour, palette::redcolour);
  EXPECT_EQ(status.textRing, colours::black);
  clickCircle(1);
  EXPECT_EQ(status.foreColour, palette::bluecolour);
  EXPECT_EQ(status.textRing, std::nullopt);

  // GAME OVER in yellow lies over the green rings of claimed circles; its
  // dark grey shadows are no text.
  for (int cell = 1; cell <= 25 && !board.gameOverWords[0].visible; ++cell)
    if (board.celltaken[cell] == 0) clickCircle(cell);
  ASSERT_TRUE(board.gameOverWords[0].visible);
  for (int word : {0, 1}) {
    EXPECT_EQ(board.gameOverWords[word].foreColour, palette::flashcolour);
    EXPECT_EQ(board.gameOverWords[word].textRing, colours::black);
    EXPECT_EQ(board.gameOverWords[word + 2].textRing, std::nullopt);
  }
}

TEST_F(CircleGames, TheComputersSuperMoveIgnoresCirclesOffTheBoard) {
  choose(SquareBoard::SuperThwonk);
  rt.enter([&] {
    board.autoClaimSuperCircle(0);
    board.autoClaimSuperCircle(26);
    board.autoClaimCircle(-3);
  });
  EXPECT_TRUE(linesIn(palette::bluecolour).empty());
  EXPECT_EQ(status(), "Click a circle to begin playing");
}

TEST_F(CircleGames, NewGameDuringTheComputersPauseStopsItsMove) {
  choose(SquareBoard::SuperThwonk);
  host.after(1000, [&] {
    host.scriptRandom({0.0});
    rt.chooseMenu(*board.newGameItem);
  });
  clickCircle(13);
  // Blue's claim is gone and the interrupted reply (circle 8) never came;
  // the new game's opening is the computer's circle 1.
  host.runFor(5000);
  EXPECT_TRUE(linesIn(palette::bluecolour).empty());
  EXPECT_EQ(board.celltaken[8], 0);
  EXPECT_EQ(board.celltaken[13], 0);
  EXPECT_EQ(linesIn(palette::redcolour), square::superClaim(1, false, false));
  EXPECT_EQ(status(), "Blue player's turn");
}

}  // namespace
