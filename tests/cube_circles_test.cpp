// The cube board's claim games: Thwonk and Super Thwonk Plus with the
// computer's reply and the automatic last square, and Plexor (Squares).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "cube_fixture.h"
#include "forms/controls.h"
#include "forms/headless_host.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using cube::CubeBoard;
namespace palette = shell::palette;

constexpr Colour blue = palette::bluecolour, red = palette::redcolour;

class CubeCircles : public CubeFixture {
 protected:
  void SetUp() override {
    CubeFixture::SetUp();
    afterAnimation();
  }
  // A square claimed by Blue in earlier play.
  void claimedEarlier(int square) {
    board.celltaken[square] = static_cast<std::int32_t>(blue);
    for (int c = 1; c <= 8; ++c)
      for (int f = 1; f <= 6; ++f)
        if (board.cubecell[c][f] == square) board.cubeface[c][f] = 1;
  }
  int taken(int square) const { return board.celltaken[square]; }
  const Line& sideStroke(int square, int side) const { return board.lineStrokes[board.cellline[square][side]]; }
  std::string status() const { return board.statusLine->caption; }
  std::string movesLeft() const { return board.claimsOrSafeMovesLeft->caption; }
  int pausesOf(int ms, PauseMode mode) const {
    int n = 0;
    for (const auto& p : host.pauses()) n += p.ms == ms && p.mode == mode;
    return n;
  }
  // Every line stroke as width/colour, to compare before and after a redraw.
  std::vector<std::string> strokes() const {
    std::vector<std::string> out;
    for (int p = 1; p <= 54; ++p)
      out.push_back(std::to_string(board.lineStrokes[p].borderWidth) + "/" +
                    std::to_string(board.lineStrokes[p].borderColour));
    return out;
  }
};

TEST_F(CubeCircles, ClassicSettlesASquareClosedInMixedColoursForNobody) {
  start(CubeBoard::ThwonkClassic, true);
  clickCircle(1);  // Blue: side 1 of square 17
  EXPECT_EQ(status(), "Red player's turn");
  EXPECT_EQ(board.statusLine->foreColour, red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
  clickCircle(18);  // Red: side 2
  clickCircle(5);   // Blue: side 3
  EXPECT_EQ(board.squareFills[17].borderWidth, 1);
  EXPECT_EQ(board.nobodysSquaresList->listCount(), 0);
  clickCircle(33);  // Red closes square 17: two blue sides, two red

  EXPECT_EQ(taken(17), 2);
  EXPECT_EQ(board.squareFills[17].borderWidth, 8);
  EXPECT_EQ(board.squareFills[17].borderColour, palette::nobodycolour);
  EXPECT_TRUE(board.squareFills[17].visible);
  EXPECT_FALSE(board.circles[17].visible);
  ASSERT_EQ(board.nobodysSquaresList->listCount(), 1);
  EXPECT_EQ(board.nobodysSquaresList->list(0), "17 > 17");
  // Red's 33 and 18 are whole; Blue's 1 and 5 each lost a side to Red.
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_EQ(board.redScore->caption, "2");
  EXPECT_EQ(movesLeft(), "31 moves left");  // four claims and square 17
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_EQ(board.lastMove->caption, "Last move: 33");

  clickCircle(36);  // the recount clears every ring's colour; 17 stays settled
  EXPECT_EQ(board.squareFills[17].borderColour, colours::black);
  EXPECT_EQ(board.squareFills[17].borderWidth, 8);
  EXPECT_EQ(taken(17), 2);
  EXPECT_EQ(movesLeft(), "30 moves left");
}

TEST_F(CubeCircles, SetCountLeavesAMixedSquareFreeUntilClaimed) {
  start(CubeBoard::ThwonkSetCount, true);
  for (int place : {1, 18, 5, 33}) clickCircle(place);
  EXPECT_EQ(taken(17), 0);
  EXPECT_EQ(board.nobodysSquaresList->listCount(), 0);
  EXPECT_EQ(movesLeft(), "32 moves left");
  clickCircle(17);  // Blue claims it and takes its sides
  EXPECT_EQ(board.squareFills[17].borderColour, blue);
  EXPECT_EQ(board.blueScore->caption, "1");
  EXPECT_EQ(board.redScore->caption, "0");  // 18 and 33 each lost a side
}

TEST_F(CubeCircles, TheComputerAnswersWithTheLowestFreeSquareWithTheMostPaintedSides) {
  start(CubeBoard::ThwonkSetCount, false);
  struct Seen {
    std::string status, lastMove;
    Colour statusColour = 0, sideColour = 0, ring = 0;
  };
  Seen thinking, flashing;
  auto look = [&](Seen& seen) {
    return [&] {
      seen = {status(), board.lastMove->caption, board.statusLine->foreColour, sideStroke(6, 1).borderColour,
              board.squareFills[6].borderColour};
    };
  };
  host.after(1000, look(thinking));
  host.after(3000, look(flashing));
  clickCircle(5);

  EXPECT_EQ(thinking.status, "Red player's turn");
  EXPECT_EQ(thinking.statusColour, red);
  EXPECT_EQ(flashing.lastMove, "Last move: 5");  // the computer's claim lands with its paint
  EXPECT_EQ(flashing.sideColour, palette::flashcolour);
  EXPECT_EQ(flashing.ring, palette::flashcolour);
  EXPECT_EQ(pausesOf(2000, PauseMode::HoldEvents), 2);

  EXPECT_EQ(board.lastMove->caption, "Last move: 6");  // every free square has one side at most
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(sideStroke(6, side).borderColour, red);
    EXPECT_EQ(sideStroke(6, side).borderWidth, 5);
    EXPECT_EQ(board.lineowner[board.cellline[6][side]], static_cast<std::int32_t>(red));
  }
  EXPECT_EQ(taken(6), 2);  // whole in Red's colour
  EXPECT_EQ(board.squareFills[6].borderColour, red);
  EXPECT_TRUE(board.circles[6].visible);  // the computer's circle stays
  EXPECT_FALSE(board.circles[5].visible);
  EXPECT_EQ(board.blueScore->caption, "0");  // square 5 shares a side with 6
  EXPECT_EQ(board.redScore->caption, "1");
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_EQ(board.statusLine->foreColour, blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(movesLeft(), "34 moves left");

  // Square 13 gives squares 29 and 33 a second painted side; lower squares
  // have one.
  clickCircle(13);
  EXPECT_EQ(board.lastMove->caption, "Last move: 29");
  EXPECT_EQ(board.squareFills[29].borderColour, red);
}

// The computer's claim lands with its paint, which shows what it takes:
// while its square shows yellow the whole status area (counts, moves left,
// last move, turn) still says what the person's claim made, as it did while
// the computer thought.
TEST_F(CubeCircles, WhileTheComputersSquareShowsYellowTheScreenIsStillThatOfThePersonsClaim) {
  for (int mode :
       {CubeBoard::ThwonkClassic, CubeBoard::ThwonkSetCount, CubeBoard::SuperClassic, CubeBoard::SuperThwonkMove}) {
    SCOPED_TRACE(mode);
    start(mode, false);
    std::vector<std::string> shown, held, thinking, flashing;
    auto statusArea = [&](std::vector<std::string>& into) {
      return [&] {
        into.push_back(board.blueScore->caption + "-" + board.redScore->caption + ", " + movesLeft() + ", " +
                       board.lastMove->caption + ", " + status() +
                       (board.redTurnMarker->visible ? ", Red's marker" : "") +
                       (board.blueTurnMarker->visible ? ", Blue's marker" : ""));
      };
    };
    host.after(1000, statusArea(thinking));
    host.after(3000, [&] {  // while the computer's square shows yellow
      int free = 0;
      for (int square = 1; square <= 36; ++square) free += taken(square) <= 1;
      shown.push_back(movesLeft());
      held.push_back(std::to_string(free) + " moves left");
    });
    host.after(3000, statusArea(flashing));
    clickCircle(5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown, held);
    ASSERT_EQ(thinking.size(), 1u);
    EXPECT_NE(thinking.front().find(", Last move: 5,"), std::string::npos) << thinking.front();
    EXPECT_EQ(flashing, thinking);
  }
}

TEST_F(CubeCircles, AClaimInATurnedViewTakesTheSquareShownThere) {
  start(CubeBoard::ThwonkSetCount, true);
  rt.clickControl(board.viewButtons[0]);  // view 2: circle 1 shows square 3
  ASSERT_EQ(board.view, 2);
  clickCircle(1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 3");
  EXPECT_EQ(taken(3), 2);
  EXPECT_EQ(taken(1), 0);
  EXPECT_EQ(board.squareFills[1].borderColour, blue);
  for (int side = 1; side <= 4; ++side) {
    const Line& around = board.lineStrokes[board.cellline[1][side]];  // the strokes round circle 1
    EXPECT_EQ(around.borderWidth, 5);
    EXPECT_EQ(around.borderColour, blue);
    EXPECT_EQ(board.lineowner[board.cellline[3][side]], static_cast<std::int32_t>(blue));
    EXPECT_EQ(board.sideowner[3][side], static_cast<std::int32_t>(blue));
  }
  EXPECT_FALSE(board.circles[1].visible);

  // Turned back, square 3 shows at its own circle with its lines.
  rt.clickControl(board.viewButtons[1]);
  ASSERT_EQ(board.view, 1);
  for (int side = 1; side <= 4; ++side) EXPECT_EQ(sideStroke(3, side).borderColour, blue);
}

// A claim game chosen from the Games menu is played without New game; a turn
// of the board keeps its claimed squares ringed, each at the place where the
// new view shows it, as in a game begun with New game.
TEST_F(CubeCircles, ATurnKeepsTheRingsOfAGameBegunWithoutNewGame) {
  rt.chooseMenu(board.playerItems[1]);
  rt.chooseMenu(board.gameItems[CubeBoard::ThwonkSetCount]);
  clickCircle(1);  // Blue takes square 1 whole
  ASSERT_EQ(board.blueScore->caption, "1");
  for (int button : {0, 1}) {
    rt.clickControl(board.viewButtons[button]);
    int place = 1;  // where the view shows square 1
    while (cube::circlecell(board.view, place) != 1) ++place;
    EXPECT_EQ(board.squareFills[place].borderColour, blue) << "view " << board.view;
    EXPECT_TRUE(board.squareFills[place].visible);
    EXPECT_FALSE(board.circles[place].visible);
    EXPECT_EQ(board.screenFaults(), std::vector<std::string>{}) << "view " << board.view;
  }
}

// A game whose view buttons hide is chosen in a turned view: the board
// turns back to view 1, the view such a game plays in, so a circle claims
// the square it shows and every claim, the computer's too, is drawn round
// its own circle.
struct TurnedBeforeTheGame {
  int turns;  // presses of ">>" before the game is chosen
  int mode;
  bool twoPlayers;
};

class CubeCirclesChosenInATurnedView : public CubeCircles, public ::testing::WithParamInterface<TurnedBeforeTheGame> {};

TEST_P(CubeCirclesChosenInATurnedView, PlayInViewOneRoundTheCircleClicked) {
  const TurnedBeforeTheGame row = GetParam();
  for (int i = 0; i < row.turns; ++i) rt.clickControl(board.viewButtons[1]);
  ASSERT_EQ(board.view, 5 - row.turns);
  if (row.twoPlayers) rt.chooseMenu(board.playerItems[1]);
  rt.chooseMenu(board.gameItems[row.mode]);
  EXPECT_FALSE(board.viewButtons[0].visible);
  EXPECT_EQ(board.view, 1);
  EXPECT_EQ(board.viewName->caption, "View 1");

  clickCircle(1);
  EXPECT_NE(taken(1), 0);
  if (row.twoPlayers) {
    EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  }
  // Every claimed square is drawn round its own circle: its four sides and,
  // in Plexor (Squares), its diagonal.
  for (int square = 1; square <= cube::squares; ++square) {
    if (taken(square) == 0) continue;
    for (int side = 1; side <= 4; ++side) EXPECT_EQ(sideStroke(square, side).borderWidth, 5) << square;
    if (row.mode == CubeBoard::PlexorSquares) {
      EXPECT_TRUE(board.squareMarks[10 * square].visible) << square;
    }
  }
  EXPECT_EQ(board.screenFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Games, CubeCirclesChosenInATurnedView,
                         ::testing::Values(TurnedBeforeTheGame{1, CubeBoard::PlexorSquares, true},
                                           TurnedBeforeTheGame{3, CubeBoard::PlexorSquares, false},
                                           TurnedBeforeTheGame{2, CubeBoard::PlexorSquares, true},
                                           TurnedBeforeTheGame{1, CubeBoard::SuperSetCount, true}));

// Set count: a turn of the board judges no free square, so a square closed
// in mixed colours by the claims round it keeps its circle and its fill and
// stays claimable in every view.
class CubeCirclesSetCount : public CubeCircles, public ::testing::WithParamInterface<int> {};

TEST_P(CubeCirclesSetCount, ATurnKeepsAMixedFreeSquareClaimable) {
  start(GetParam(), true);
  for (int place : {2, 3, 13, 33}) clickCircle(place);  // Blue, Red, Blue, Red round square 1
  ASSERT_EQ(taken(1), 0);
  for (int side = 1; side <= 4; ++side) ASSERT_EQ(sideStroke(1, side).borderWidth, 5);
  for (int button : {0, 1}) {
    rt.clickControl(board.viewButtons[button]);
    int place = 1;  // where the view shows square 1
    while (cube::circlecell(board.view, place) != 1) ++place;
    EXPECT_TRUE(board.circles[place].visible) << "view " << board.view;
    EXPECT_TRUE(board.squareFills[place].visible) << "view " << board.view;
    EXPECT_EQ(board.squareFills[place].borderWidth, 1) << "view " << board.view;
  }
  ASSERT_EQ(board.view, 1);
  clickCircle(1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  EXPECT_NE(taken(1), 0);
  EXPECT_EQ(movesLeft(), "31 moves left");
}

INSTANTIATE_TEST_SUITE_P(Modes, CubeCirclesSetCount,
                         ::testing::Values(CubeBoard::ThwonkSetCount, CubeBoard::ThwonkMove));

// Every number a circle shows is the number of the square a click or the
// keypad claims there, in every view and whichever way the numbers came;
// with the grid off no circle shows one.
enum class NumbersRoute { GridInATurnedView, KeypadInATurnedView, GridThenAnotherGame, ClaimInATurnedView };

class CubeCircleNumbers : public CubeCircles, public ::testing::WithParamInterface<NumbersRoute> {
 protected:
  std::vector<std::string> wrongNumbers() const {
    std::vector<std::string> wrong;
    for (int place = 1; place <= cube::squares; ++place) {
      const Label& circle = board.circles[place];
      if (!circle.visible) continue;
      const std::string shows =
          board.showGridItem->checked ? std::to_string(cube::circlecell(board.view, place)) : std::string{};
      if (circle.caption != shows)
        wrong.push_back("place " + std::to_string(place) + " reads '" + circle.caption + "', not '" + shows + "'");
    }
    return wrong;
  }
};

TEST_P(CubeCircleNumbers, AreTheSquaresAClickOrTheKeypadTakes) {
  switch (GetParam()) {
    case NumbersRoute::GridInATurnedView:
      start(CubeBoard::ThwonkSetCount, false);
      rt.clickControl(board.viewButtons[0]);  // view 2: place 1 shows square 3
      rt.chooseMenu(*board.showGridItem);
      break;
    case NumbersRoute::KeypadInATurnedView:
      start(CubeBoard::ThwonkClassic, false);
      rt.clickControl(board.viewButtons[0]);
      rt.chooseMenu(*board.showKeypadItem);
      break;
    case NumbersRoute::GridThenAnotherGame:
    case NumbersRoute::ClaimInATurnedView:
      rt.chooseMenu(board.gameItems[CubeBoard::ThwonkSetCount]);
      rt.chooseMenu(*board.showGridItem);
      rt.chooseMenu(board.gameItems[CubeBoard::ThwonkClassic]);  // the grid goes off
      rt.chooseMenu(*board.newGameItem);
      rt.clickControl(board.viewButtons[0]);
      if (GetParam() == NumbersRoute::ClaimInATurnedView) {
        clickCircle(1);                         // square 3
        rt.clickControl(board.viewButtons[1]);  // back to view 1
      }
      break;
  }
  EXPECT_EQ(wrongNumbers(), std::vector<std::string>{});

  // The keypad takes the number shown at the first free place: the square
  // shown there.
  if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
  EXPECT_EQ(wrongNumbers(), std::vector<std::string>{});
  int place = 1;
  while (taken(cube::circlecell(board.view, place)) != 0) ++place;
  const int square = cube::circlecell(board.view, place);
  board.keypad.entry->text = board.circles[place].caption;
  rt.keyDown(board, keys::enter);
  EXPECT_NE(taken(square), 0);
  EXPECT_FALSE(board.circles[place].visible);
}

INSTANTIATE_TEST_SUITE_P(Routes, CubeCircleNumbers,
                         ::testing::Values(NumbersRoute::GridInATurnedView, NumbersRoute::KeypadInATurnedView,
                                           NumbersRoute::GridThenAnotherGame, NumbersRoute::ClaimInATurnedView));

TEST_F(CubeCircles, SuperThwonkPlusPaintsTheTwoSquaresBesideTheClaim) {
  start(CubeBoard::SuperClassic, true);
  clickCircle(6);  // block 5..8: circle 6 brings 5 and 8
  for (int square : {5, 6, 8}) {
    EXPECT_EQ(board.squareFills[square].borderColour, blue) << square;
    EXPECT_FALSE(board.circles[square].visible) << square;
    EXPECT_EQ(board.squareFills[square].borderWidth, 8) << square;
  }
  EXPECT_EQ(board.blueScore->caption, "3");
  EXPECT_EQ(taken(7), 0);
  EXPECT_EQ(board.lastMove->caption, "Last move: 6");

  clickCircle(7);  // Red: its neighbours 5 and 8 are painted again
  EXPECT_TRUE(host.messages().empty());
  for (int square : {5, 7, 8}) EXPECT_EQ(board.squareFills[square].borderColour, red) << square;
  EXPECT_EQ(board.squareFills[6].borderColour, colours::black);  // two of its sides went red
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_EQ(board.redScore->caption, "3");
  EXPECT_EQ(board.lastMove->caption, "Last move: 7");

  // Circle 0 is circle 30: its neighbours are 29 and 32.
  rt.enter([&] { board.claimCircle(0); });
  for (int square : {29, 30, 32}) EXPECT_EQ(board.squareFills[square].borderColour, blue) << square;
  EXPECT_EQ(board.lastMove->caption, "Last move: 30");
}

TEST_F(CubeCircles, TheStrongerSuperComputerPicksAnyFreeSquare) {
  start(CubeBoard::SuperSetCount, false);
  rt.enter([&] { board.chooseSkillLevel(3); });
  host.scriptRandom({0.0});
  clickCircle(6);
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");  // the first free square
  for (int square : {1, 2, 3}) EXPECT_EQ(board.squareFills[square].borderColour, red) << square;
  EXPECT_FALSE(board.circles[2].visible);  // a neighbour's circle goes
  EXPECT_TRUE(board.circles[1].visible);
}

TEST_F(CubeCircles, TheThwonkMovePaintsTheLastSquareBlackAndEndsTheGame) {
  start(CubeBoard::ThwonkMove, true);
  // Two players claim from the top down until the program takes over.
  for (int round = 0; round < 40 && !board.circleGameOver(); ++round)
    for (int square = 36; square >= 1; --square)
      if (taken(square) == 0) {
        clickCircle(square);
        break;
      }
  ASSERT_TRUE(board.circleGameOver());
  EXPECT_EQ(status(), "Thwonk!");
  EXPECT_EQ(board.statusLine->foreColour, palette::thwonkcolour);
  const int last = std::stoi(board.lastMove->caption.substr(std::string("Last move: ").size()));
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(sideStroke(last, side).borderColour, palette::thwonkcolour);
    EXPECT_EQ(sideStroke(last, side).borderWidth, 5);
  }
  EXPECT_EQ(movesLeft(), "0 moves left");
  // No square on one of its lines counts for anybody any more.
  for (int square = 1; square <= 36; ++square)
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 4; ++j)
        if (board.cellline[square][k] == board.cellline[last][j]) {
          EXPECT_NE(board.squareFills[square].borderColour, red) << square;
          EXPECT_NE(board.squareFills[square].borderColour, blue) << square;
        }
  EXPECT_EQ(pausesOf(4000, PauseMode::HoldEvents), 1);
  ASSERT_EQ(board.resultsList->listCount(), 4);
  const std::string counts = "\t\t" + board.blueScore->caption + "\t\t" + board.redScore->caption;
  EXPECT_EQ(board.resultsList->list(1).rfind("Round 1 -", 0), 0u);
  EXPECT_EQ(board.resultsList->list(1).substr(board.resultsList->list(1).size() - counts.size()), counts);
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.newGameButton->isDefault);

  // Black lines stay drawn when the board is turned.
  rt.clickControl(board.viewButtons[0]);
  rt.clickControl(board.viewButtons[1]);
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(sideStroke(last, side).borderWidth, 5);
    EXPECT_EQ(sideStroke(last, side).borderColour, palette::thwonkcolour);
  }
}

TEST_F(CubeCircles, TheThwonkMoveDrawsWhereTheViewShowsTheLastSquare) {
  start(CubeBoard::ThwonkMove, true);
  rt.clickControl(board.viewButtons[0]);
  rt.clickControl(board.viewButtons[0]);  // view 3: square 1 shows at circle 4
  ASSERT_EQ(board.view, 3);
  for (int square = 2; square <= 36; ++square) board.celltaken[square] = 2;
  rt.enter([&] { board.thwonkLastSquare(); });
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(board.lineStrokes[board.cellline[4][side]].borderColour, palette::thwonkcolour);
    EXPECT_EQ(board.lineStrokes[board.cellline[4][side]].borderWidth, 5);
    EXPECT_EQ(board.sideowner[1][side], 0);
  }
  EXPECT_FALSE(board.circles[4].visible);
  EXPECT_EQ(movesLeft(), "0 moves left");
  EXPECT_TRUE(board.circleGameOver());
}

TEST_F(CubeCircles, SuperThwonkMoveUsesUpTheLastSquareAndItsBlock) {
  start(CubeBoard::SuperThwonkMove, true);
  for (int square = 2; square <= 36; ++square) board.celltaken[square] = 2;
  board.celltaken[2] = static_cast<std::int32_t>(red);  // claimed neighbours are painted black too
  rt.enter([&] { board.thwonkLastSquare(); });
  for (int square : {1, 2, 3})
    for (int side = 1; side <= 4; ++side)
      EXPECT_EQ(sideStroke(square, side).borderColour, palette::thwonkcolour) << square;
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  EXPECT_EQ(movesLeft(), "0 moves left");
}

TEST_F(CubeCircles, SuperThwonkMovePaintsTheLastSquaresBlockNeighboursToo) {
  start(CubeBoard::SuperThwonkMove, true);
  // Each click takes its block of three; the free corner of one block is
  // left to the program.
  for (int place : {2, 6, 10, 14, 18, 22, 26, 30, 34, 3, 7, 11, 15, 19, 23, 27, 31, 35}) {
    if (board.circleGameOver()) break;
    if (taken(place) == 0) clickCircle(place);
  }
  ASSERT_TRUE(board.circleGameOver());
  EXPECT_EQ(status(), "Thwonk!");
  EXPECT_EQ(movesLeft(), "0 moves left");
}

TEST_F(CubeCircles, ARefusedClaimLeavesTheMoveClockRunning) {
  rt.chooseMenu(board.suddenDeath.items[8]);  // 10 seconds
  start(CubeBoard::ThwonkSetCount, false);
  EXPECT_FALSE(board.suddenDeath.running());
  clickCircle(5);  // the computer answers on square 6
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, 10000);
  host.runFor(3000);
  const int left = board.suddenDeath.timeleft;
  clickCircle(6);  // the computer's circle: taken
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Invalid move!");
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, left);
  host.runFor(7500);
  EXPECT_TRUE(rt.ended());  // the person's time ran out
}

TEST_F(CubeCircles, TwoPlayersNeverStartTheMoveClock) {
  rt.chooseMenu(board.suddenDeath.items[8]);
  start(CubeBoard::ThwonkSetCount, true);
  clickCircle(5);
  clickCircle(6);
  EXPECT_FALSE(board.suddenDeath.running());
  host.runFor(20000);
  EXPECT_FALSE(rt.ended());
}

// Every square of a finished game is taken: a claim of any is refused as a
// taken square is, and nothing of the finished game changes, its results
// panel included.
TEST_F(CubeCircles, AFinishedGameRefusesEveryClaimAndChangesNothing) {
  start(CubeBoard::ThwonkMove, true);
  for (int round = 0; round < 40 && !board.circleGameOver(); ++round)
    for (int square = 1; square <= 36; ++square)
      if (taken(square) == 0) {
        clickCircle(square);
        break;
      }
  ASSERT_TRUE(board.circleGameOver());
  ASSERT_TRUE(board.closeScorePanelButton->visible);
  const auto before = strokes();
  const std::string last = board.lastMove->caption, left = movesLeft(), said = status();
  host.clearMessages();
  for (int place = 0; place <= 36; ++place) rt.enter([&] { board.claimCircle(place); });
  rt.enter([&] { board.thwonkLastSquare(); });
  ASSERT_EQ(host.messages().size(), 37u);
  for (const auto& message : host.messages()) EXPECT_EQ(message.text, "Invalid move!");
  EXPECT_EQ(strokes(), before);
  EXPECT_EQ(board.lastMove->caption, last);
  EXPECT_EQ(movesLeft(), left);
  EXPECT_EQ(status(), said);
  EXPECT_EQ(board.resultsList->listCount(), 4);
  EXPECT_TRUE(board.closeScorePanelButton->visible);
  EXPECT_TRUE(board.circleGameOver());
  EXPECT_EQ(board.screenFaults(), std::vector<std::string>{});

  rt.chooseMenu(*board.newGameItem);  // New game opens the board again (Red opens)
  EXPECT_FALSE(board.circleGameOver());
  clickCircle(36);
  EXPECT_EQ(board.lastMove->caption, "Last move: 36");
}

TEST_F(CubeCircles, ThwonkMoveIsNotTheLineGamesBusiness) {
  start(CubeBoard::LineThwonkMove, true);
  const auto before = strokes();
  rt.enter([&] { board.thwonkLastSquare(); });
  rt.enter([&] { board.claimCircle(5); });
  EXPECT_EQ(strokes(), before);
  EXPECT_EQ(board.lastMove->caption, "Last move: ");
}

// ---- Plexor (Squares) -----------------------------------------------------------------

TEST_F(CubeCircles, CompletingACubeFlashesItsEdgesScoresAndMovesAgain) {
  start(CubeBoard::PlexorSquares, true);
  for (int square : {1, 5, 13, 17, 29}) clickCircle(square);  // cube 1 but one face
  EXPECT_TRUE(board.squareMarks[10].visible);
  EXPECT_EQ(status(), "Red player's turn");
  std::vector<Colour> duringFlash;
  host.after(1500, [&] {
    for (int e = 1; e <= 12; ++e) duringFlash.push_back(board.lineStrokes[board.cubeline[1][e]].borderColour);
  });
  clickCircle(33);  // Red completes cube 1

  EXPECT_EQ(duringFlash, std::vector<Colour>(12, palette::flashcolour));
  for (int e = 1; e <= 12; ++e)
    EXPECT_NE(board.lineStrokes[board.cubeline[1][e]].borderColour, palette::flashcolour) << e;
  EXPECT_EQ(board.redScore->caption, "1");
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_EQ(status(), "Score! Red goes again");
  EXPECT_EQ(board.statusLine->foreColour, red);
  EXPECT_EQ(movesLeft(), "30 moves left");
  EXPECT_EQ(pausesOf(1000, PauseMode::HoldEvents), 6);
  EXPECT_EQ(pausesOf(2000, PauseMode::HoldEvents), 1);

  clickCircle(2);  // Red's extra move; no cube twice
  EXPECT_EQ(taken(2), static_cast<int>(red));
  EXPECT_EQ(board.redScore->caption, "1");
  EXPECT_EQ(status(), "Blue player's turn");

  // A redraw keeps every drawn line where it was.
  const auto before = strokes();
  rt.enter([&] { board.redraw(); });
  EXPECT_EQ(strokes(), before);
}

// From the moment a claim shows, through its flash and the flashes of the
// cubes it wins, the counts include those cubes and the moves left leave the
// square out; the status and the "Your turn" markers name nobody while those
// pauses ignore clicks, and once the claim is over they name the player to
// move: the scorer again, else the other, and nobody after the last square.
// A whole game of two players, the squares in order.
TEST_F(CubeCircles, PlexorSquaresSaysWhatAClaimMadeFromTheMomentItShows) {
  start(CubeBoard::PlexorSquares, true);
  std::set<int> claimed;
  shell::Counts cubesWon;
  shell::Player claimer = board.claimTurn.toClaim, next = claimer;
  int won = 0;  // cubes the claim under way wins
  std::vector<std::string> faults;
  // What the window shows, and what it should with `named` the player to move.
  const auto shown = [&] {
    const std::string markers = board.blueTurnMarker->visible && board.redTurnMarker->visible ? "both markers"
                                : board.blueTurnMarker->visible                               ? "Blue's marker"
                                : board.redTurnMarker->visible                                ? "Red's marker"
                                                                                              : "no marker";
    return status() + " / " + movesLeft() + " / " + board.blueScore->caption + "-" + board.redScore->caption + " / " +
           markers + " / " + board.lastMove->caption;
  };
  int last = 0;
  const auto expected = [&](bool named) {
    const int left = 36 - static_cast<int>(claimed.size());
    named = named && left > 0;
    const std::string name = next == shell::Player::Red ? "Red" : "Blue";
    const std::string said = !named ? "" : won > 0 ? "Score! " + name + " goes again" : name + " player's turn";
    return said + " / " + std::to_string(left) + " moves left / " + std::to_string(cubesWon.blue) + "-" +
           std::to_string(cubesWon.red) + " / " + (named ? name + "'s marker" : "no marker") +
           " / Last move: " + std::to_string(last);
  };
  const auto check = [&](bool named) {
    if (shown() != expected(named)) faults.push_back(shown() + " where " + expected(named));
  };
  host.onPause = [&](bool starting) {
    if (starting) check(false);
  };
  for (int square = 1; square <= 36; ++square) {
    claimer = next;
    claimed.insert(square);
    won = 0;
    for (int c = 1; c <= 8; ++c) {
      int faces = 0, facesBefore = 0;
      for (int f = 1; f <= 6; ++f) {
        faces += claimed.count(board.cubecell[c][f]) > 0;
        facesBefore += claimed.count(board.cubecell[c][f]) > 0 && board.cubecell[c][f] != square;
      }
      won += faces == 6 && facesBefore == 5;
    }
    (claimer == shell::Player::Red ? cubesWon.red : cubesWon.blue) += won;
    next = won > 0 ? claimer : shell::opponentOf(claimer);
    last = square;
    clickCircle(square);
    if (square < 36) check(true);
  }
  host.onPause = nullptr;
  EXPECT_TRUE(board.circleGameOver());
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The last move names the claimed square by the number the keypad takes for
// it, the person's and the computer's alike.
TEST_F(CubeCircles, PlexorSquaresNamesTheLastSquareByItsKeypadNumber) {
  start(CubeBoard::PlexorSquares, false);
  rt.chooseMenu(*board.showKeypadItem);
  host.scriptRandom({0.0});
  rt.textEdited(*board.keypad.entry, "36");
  rt.clickControl(*board.keypad.enterButton);
  ASSERT_EQ(taken(36), static_cast<int>(blue));
  ASSERT_EQ(taken(1), static_cast<int>(red));  // the computer's answer
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  // Typed, that number plays the computer's square: refused as taken.
  rt.textEdited(*board.keypad.entry, "1");
  rt.clickControl(*board.keypad.enterButton);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Invalid move!");
  host.clearMessages();
  host.scriptRandom({0.0});
  rt.textEdited(*board.keypad.entry, "20");
  rt.clickControl(*board.keypad.enterButton);
  ASSERT_EQ(taken(20), static_cast<int>(blue));
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(taken(2), static_cast<int>(red));
}

TEST_F(CubeCircles, ASquareInsideTheBlockCanWinTwoCubesAtOnce) {
  start(CubeBoard::PlexorSquares, true);
  // Square 17 is a face of cubes 1 and 2; every other face of both first.
  for (int square : {1, 5, 13, 29, 33, 2, 6, 21, 30, 34}) clickCircle(square);
  EXPECT_EQ(status(), "Blue player's turn");
  clickCircle(17);
  EXPECT_EQ(board.blueScore->caption, "2");
  EXPECT_EQ(status(), "Score! Blue goes again");
  EXPECT_EQ(pausesOf(2000, PauseMode::HoldEvents), 2);
}

TEST_F(CubeCircles, PlexorSquaresRefusesATakenSquareAndEndsAfterTheLast) {
  start(CubeBoard::PlexorSquares, true);
  clickCircle(30);
  rt.enter([&] { board.claimCircle(0); });  // circle 0 is square 30
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Invalid move!");
  EXPECT_EQ(status(), "Red player's turn");

  for (int square = 1; square <= 36; ++square)
    if (taken(square) == 0) clickCircle(square);
  ASSERT_TRUE(board.circleGameOver());
  EXPECT_EQ(movesLeft(), "0 moves left");
  EXPECT_EQ(std::stoi(board.blueScore->caption) + std::stoi(board.redScore->caption), 8);
  EXPECT_EQ(board.resultsList->listCount(), 4);
  EXPECT_EQ(pausesOf(4000, PauseMode::HoldEvents), 1);
  // Finished: a click on a circle is refused as any taken square's is, and
  // the game's texts stay.
  const std::string said = status(), last = board.lastMove->caption;
  const auto before = strokes();
  host.clearMessages();
  clickCircle(1);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Invalid move!");
  EXPECT_EQ(board.resultsList->listCount(), 4);
  EXPECT_EQ(status(), said);
  EXPECT_EQ(board.lastMove->caption, last);
  EXPECT_EQ(strokes(), before);
  EXPECT_EQ(movesLeft(), "0 moves left");
}

TEST_F(CubeCircles, ThePlexorSquaresComputerLeavesNoCubeAFifthFaceAndTheClockTimesThePerson) {
  rt.chooseMenu(board.suddenDeath.items[8]);
  start(CubeBoard::PlexorSquares, false);
  for (int square : {13, 17, 29, 33}) claimedEarlier(square);  // cube 1 lacks 1 and 5
  host.scriptRandom({0.0});
  clickCircle(36);
  EXPECT_EQ(taken(36), static_cast<int>(blue));
  EXPECT_EQ(taken(2), static_cast<int>(red));  // the first square that gives nothing away
  EXPECT_EQ(taken(1), 0);
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, 10000);
}

// The computer's opening claim goes the person's way, Red's and answered by
// nobody; the game is the person's against the computer all the while, its
// flash included.
TEST_F(CubeCircles, TheComputersOpeningClaimIsRedsWithoutAReplyInAOnePlayerGame) {
  start(CubeBoard::PlexorSquares, false);  // Blue opens the first game
  std::vector<bool> onePlayerDuringPauses;
  host.onPause = [&](bool) { onePlayerDuringPauses.push_back(board.onePlayer()); };
  host.scriptRandom({0.0});
  rt.chooseMenu(*board.newGameItem);  // the computer opens: square 1
  host.onPause = nullptr;
  EXPECT_EQ(taken(1), static_cast<int>(red));
  EXPECT_EQ(movesLeft(), "35 moves left");
  EXPECT_EQ(status(), "Blue player's turn");
  EXPECT_EQ(onePlayerDuringPauses, std::vector<bool>(2, true));
}

// The computer's opening claim is the game's first move: it greys the Games
// and Options menus as a person's claim does, so no other game is laid out
// over its square and the moves left keep counting it.
TEST_F(CubeCircles, ThePlexorSquaresComputersOpeningLocksTheMenus) {
  start(CubeBoard::PlexorSquares, false);  // Blue opens the first game
  host.scriptRandom({0.0});
  rt.chooseMenu(*board.newGameItem);  // the computer opens: square 1
  ASSERT_EQ(taken(1), static_cast<int>(red));
  EXPECT_FALSE(board.gamesMenu->enabled);
  EXPECT_FALSE(board.optionsMenu->enabled);
  rt.chooseMenu(board.gameItems[CubeBoard::ThwonkSetCount]);
  EXPECT_EQ(board.gamemode, CubeBoard::PlexorSquares);
  EXPECT_EQ(movesLeft(), "35 moves left");
  EXPECT_EQ(board.screenFaults(), std::vector<std::string>{});
}

TEST_F(CubeCircles, ThePlexorSquaresComputerCompletesAFiveFaceCubeAndMovesAgain) {
  start(CubeBoard::PlexorSquares, false);
  for (int square : {8, 12, 20, 24}) claimedEarlier(square);  // cube 8 lacks 28 and 32
  host.scriptRandom({0.0});
  clickCircle(28);
  EXPECT_EQ(taken(32), static_cast<int>(red));
  EXPECT_EQ(board.redScore->caption, "1");
  EXPECT_EQ(taken(1), static_cast<int>(red));  // its extra move
  EXPECT_EQ(status(), "Blue player's turn");
}

// With the keypad open, every game chosen and started shows the numbers
// its keypad takes and only those: the circles' in the claim games, the
// lines' in the line games.
TEST_F(CubeCircles, WithTheKeypadOpenEveryGameNumbersOnlyWhatTheKeypadTakes) {
  start(cube::CubeBoard::Ostrel, true);
  rt.chooseMenu(*board.showKeypadItem);
  using B = cube::CubeBoard;
  for (int mode : {B::ThwonkClassic, B::Ostrel, B::ThwonkSetCount, B::SuperClassic, B::LineThwonk, B::ThwonkClassic}) {
    rt.chooseMenu(board.gameItems[mode]);
    rt.chooseMenu(*board.newGameItem);
    const bool claims = board.circleMode();
    int lineNumbers = 0, circleNumbers = 0;
    for (int k = 1; k <= cube::lines; ++k) lineNumbers += board.lineNumbers[k].visible;
    for (int s = 1; s <= cube::squares; ++s)
      circleNumbers += board.circles[s].visible && !board.circles[s].caption.empty();
    EXPECT_TRUE(board.showGridItem->checked) << mode;
    EXPECT_EQ(lineNumbers, claims ? 0 : cube::lines) << mode;
    EXPECT_EQ(circleNumbers, claims ? cube::squares : 0) << mode;
  }
}

}  // namespace
