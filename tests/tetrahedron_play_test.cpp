// The tetrahedron board's moves: claims with the computer's reply, the
// Thwonk move and the end of a round; line moves with their referee and the
// computer's lines.
#include <algorithm>
#include <functional>

#include "boards/tetrahedron/tetrahedron_tables.h"
#include "game_texts.h"
#include "shell/palette.h"
#include "tetrahedron_fixture.h"

namespace {

using namespace tetrahedron;
using forms::numText;
namespace palette = shell::palette;
using Board = TetrahedronBoard;

constexpr forms::Colour blue = palette::bluecolour, red = palette::darkredcolour;
constexpr forms::Colour nobodysRing = forms::colours::systemWindowText;

// The counts the board must show: every cell of the board in play whose
// three line places carry one player's colour.
std::pair<int, int> countsFromTheDrawing(const Board& board) {
  int b = 0, r = 0;
  for (int place = 1; place <= board.boardCells(); ++place) {
    const forms::Colour c1 = board.lineStrokes[celllineOf(place, 1)].borderColour;
    if (board.lineStrokes[celllineOf(place, 2)].borderColour != c1 ||
        board.lineStrokes[celllineOf(place, 3)].borderColour != c1)
      continue;
    b += c1 == blue;
    r += c1 == red;
  }
  return {b, r};
}

// ---- claims -------------------------------------------------------------------

TEST_F(TetrahedronFixture, AClaimDrawsItsCellAndARecolouringTakesACountAway) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hiding non-scoring moves" : "showing them");
    start(Board::ThwonkSetCountEasy, true);
    if (!hide) rt.chooseMenu(*board.hideMovesItem);
    clickCircle(1);
    EXPECT_EQ(drawnPlaces(), (std::vector<int>{1, 2, 4}));
    for (int p : {1, 2, 4}) EXPECT_EQ(board.lineStrokes[p].borderColour, blue);
    // The answer takes at most one side of cell 1 from Blue.
  int blueSides = 0;
  for (int side = 1; side <= 3; ++side) blueSides += board.lineStrokes[celllineOf(1, side)].borderColour == blue;
  EXPECT_GE(blueSides, 2);
    EXPECT_EQ(board.circles[1].borderWidth, Board::markedWidth);
    EXPECT_EQ(board.circleClickAreas[1].caption, "");
    EXPECT_EQ(board.blueScore->caption, "1");
    EXPECT_EQ(board.statusLine->caption, "Red player's turn");
    EXPECT_EQ(board.statusLine->foreColour, red);
    EXPECT_TRUE(board.redTurnMarker->visible);
    EXPECT_EQ(board.movesLeft->caption, "19");
    EXPECT_FALSE(board.gamesMenu->enabled || board.subLevelsMenu->enabled || board.optionsMenu->enabled);
    clickCircle(13);  // line 4 turns red
    EXPECT_EQ(board.lineStrokes[4].borderColour, red);
    EXPECT_EQ(board.blueScore->caption, "0");
    EXPECT_EQ(board.redScore->caption, "1");
    EXPECT_EQ(board.circles[1].borderColour, nobodysRing);
    EXPECT_EQ(board.circles[1].visible, !hide);
    EXPECT_EQ(board.drawncolour[4], red);
    reopen();
  }
}

TEST_F(TetrahedronFixture, ClassicSettlesACompleteCellAndSetCountLeavesItFree) {
  const struct {
    int mode;
    int taken13;
    forms::Colour ring13;
    const char* left;
  } cases[] = {{Board::ThwonkClassicEasy, 2, palette::nobodycolour, "16"},
               {Board::ThwonkSetCountEasy, 0, nobodysRing, "17"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    start(c.mode, true);
    for (int place : {1, 5, 9}) clickCircle(place);
    EXPECT_EQ(board.celltaken[13], c.taken13);
    EXPECT_EQ(board.circles[13].borderColour, c.ring13);
    EXPECT_EQ(board.movesLeft->caption, c.left);
    EXPECT_EQ(board.blueScore->caption, "1");  // cell 9; cells 1 and 5 are mixed
    EXPECT_EQ(board.redScore->caption, "0");
    host.clearMessages();
    clickCircle(13);
    EXPECT_EQ(messageTexts(), c.taken13 ? std::vector<std::string>{"Invalid move!"} : std::vector<std::string>{});
    reopen();
  }
}

// A triangle nobody claimed that its neighbours' claims close in one colour
// counts for that colour; the ring it leaves play with says so, and the
// nobody's ring stays for the triangles that count for nobody.
TEST_F(TetrahedronFixture, InClassicARingSaysWhomItsTriangleCountsFor) {
  int closedInOneColour = 0;
  for (int mode : {Board::ThwonkClassicEasy, Board::ThwonkClassicFull}) {
    SCOPED_TRACE(mode);
    start(mode, true);
    for (int place = 1; place <= board.boardCells(); ++place) {
      if (board.celltaken[tetrahedron::viewcellOf(board.view, place)] != 0) continue;
      clickCircle(place);
      for (int other = 1; other <= board.boardCells(); ++other) {
        const auto& sides = board.sidecolour[other];
        const bool oneColour = sides[1] != 0 && sides[2] == sides[1] && sides[3] == sides[1];
        if (oneColour && board.circles[other].borderWidth == Board::markedWidth)
          closedInOneColour += board.circles[other].borderColour == static_cast<forms::Colour>(sides[1]);
        if (board.circles[other].borderColour == palette::nobodycolour) {
          EXPECT_FALSE(oneColour) << other;
        }
      }
    }
    reopen();
  }
  EXPECT_GT(closedInOneColour, 0);
}

TEST_F(TetrahedronFixture, AClaimIsDrawnByPlaceAndRecordedByCellInEveryView) {
  start(Board::SuperClassicEasy, true);
  turn(0);  // view 2: place 1 shows cell 5
  clickCircle(1);
  EXPECT_EQ(drawnPlaces(), (std::vector<int>{1, 2, 4, 7, 14}));  // cell 5's extension lines are 14 and 21
  for (int line : {2, 3, 5, 14, 21}) EXPECT_EQ(board.drawncolour[line], blue) << line;
  EXPECT_EQ(board.celltaken[5], 1);
  // The grid is off, so the label is blank; the move names the cell.
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
  rt.chooseMenu(*board.newGameItem);
  rt.chooseMenu(*board.newGameItem);  // Blue opens again
  rt.chooseMenu(*board.showGridItem);
  turn(1);  // view 3: place 1 shows cell 9
  EXPECT_EQ(board.circleClickAreas[1].caption, "9");
  clickCircle(1);
  EXPECT_EQ(drawnPlaces(), (std::vector<int>{1, 2, 4, 7, 14}));
  for (int line : {1, 3, 6, 7, 21}) EXPECT_EQ(board.drawncolour[line], blue) << line;
  EXPECT_EQ(board.lastMove->caption, "Last move: 9");
  clickCircle(3);  // cell 11: no extension lines
  EXPECT_EQ(drawnPlaces().size(), 7u);
}

TEST_F(TetrahedronFixture, ARefusedClaimOnlySaysSoAndNothingHappensWhileBusy) {
  start(Board::ThwonkSetCountEasy, true);
  clickCircle(2);
  rt.chooseMenu(*board.showKeypadItem);
  clickCircle(2);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
  board.busy = 1;
  clickCircle(3);
  EXPECT_EQ(board.celltaken[3], 0);
}

TEST_F(TetrahedronFixture, AFreeCellInOneColourCountsAndCanStillBeTyped) {
  start(Board::ThwonkSetCountEasy, true);
  rt.chooseMenu(*board.showKeypadItem);
  // Blue's cells 1, 9 and 5 draw all of cell 13 in Blue; Red keeps away.
  for (int place : {1, 17, 9, 4, 5}) clickCircle(place);
  EXPECT_EQ(board.celltaken[13], 0);
  EXPECT_EQ(board.blueScore->caption, "4");
  EXPECT_EQ(board.circles[13].borderColour, blue);
  EXPECT_EQ(board.circleClickAreas[13].caption, "13");
  type("13");  // Red takes it over
  EXPECT_EQ(board.celltaken[13], 1);
  EXPECT_EQ(board.redScore->caption, "3");
}

// ---- the computer's reply --------------------------------------------------------

TEST_F(TetrahedronFixture, TheComputerThinksShowsItsCellYellowThenRed) {
  start(Board::ThwonkSetCountEasy, false);
  const auto pausesBefore = host.pauses().size();
  const auto t0 = host.now();
  std::vector<std::string> seen;
  host.after(1000, [&] { seen.push_back(board.statusLine->caption + "|" + board.lastMove->caption); });
  host.after(3000, [&] {
    seen.push_back(board.lastMove->caption);
    for (int p : {4, 8, 13}) seen.push_back(numText(board.lineStrokes[p].borderColour));
    seen.push_back(numText(board.circles[3].borderColour));
    clickCircle(6);  // dropped
  });
  clickCircle(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Red player's turn|Last move: 1", "Last move: 1", "65535", "65535", "65535",
                                            "65535"}));
  ASSERT_EQ(host.pauses().size(), pausesBefore + 2);
  for (std::size_t i = pausesBefore; i < host.pauses().size(); ++i) {
    EXPECT_EQ(host.pauses()[i].ms, 2000);
    EXPECT_EQ(host.pauses()[i].mode, forms::PauseMode::HoldEvents);
  }
  EXPECT_EQ(host.now() - t0, 4000);
  for (int p : {4, 8, 13}) EXPECT_EQ(board.lineStrokes[p].borderColour, red);
  EXPECT_EQ(board.circles[3].borderColour, red);
  EXPECT_EQ(board.celltaken[6], 0);
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
  EXPECT_EQ(board.statusLine->foreColour, blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
}

// The computer's claim lands with its paint: while its cell shows yellow
// every text tells the moment before it, as the computer thinks (the
// person's claim told, Red to move), and the paint brings its last move
// and one move fewer.
TEST_F(TetrahedronFixture, WhileTheComputersCellShowsYellowEveryTextTellsTheMomentBefore) {
  for (int mode : {Board::ThwonkClassicEasy, Board::SuperSetCountEasy, Board::ThwonkMoveFull}) {
    SCOPED_TRACE(mode);
    start(mode, false);
    std::vector<std::string> thinking, yellow;
    int freeBefore = 0, yellowPlace = 0;
    host.after(1000, [&] {  // while the computer thinks
      thinking = gameTexts(board);
      for (int cell = 1; cell <= board.boardCells(); ++cell) freeBefore += board.celltaken[cell] == 0;
    });
    host.after(3000, [&] {  // while the computer's cell shows yellow
      yellow = gameTexts(board);
      for (int place = 1; place <= board.boardCells(); ++place)
        if (board.circles[place].borderColour == palette::flashcolour) yellowPlace = place;
    });
    clickCircle(1);
    ASSERT_FALSE(thinking.empty());
    ASSERT_NE(yellowPlace, 0);
    EXPECT_EQ(thinking[0], numText(freeBefore));
    EXPECT_EQ(thinking[1], "Last move: 1");
    EXPECT_EQ(thinking[4], "Red player's turn");
    EXPECT_EQ(yellow, thinking);
    EXPECT_EQ(board.lastMove->caption, "Last move: " + numText(viewcellOf(board.view, yellowPlace)));
    EXPECT_EQ(board.movesLeft->caption, numText(freeBefore - 1));
    reopen();
  }
}

TEST_F(TetrahedronFixture, TheComputerTakesTheMostDrawnSidesLowestFirst) {
  start(Board::ThwonkSetCountEasy, false);
  clickCircle(1);  // every neighbour has one drawn side: the lowest, 3
  EXPECT_EQ(board.celltaken[3], 1);
  clickCircle(5);  // cells 9 and 13 have two: 9
  EXPECT_EQ(board.celltaken[9], 1);
  clickCircle(20);  // cell 13 has three
  EXPECT_EQ(board.celltaken[13], 1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 13");
}

TEST_F(TetrahedronFixture, TheComputerTakesTheSameCellInATurnedView) {
  start(Board::ThwonkClassicEasy, false);
  turn(0);
  clickCircle(cellplaceOf(2, 1));
  EXPECT_EQ(board.celltaken[3], 1);
  const int place = cellplaceOf(2, 3);
  EXPECT_EQ(board.circles[place].borderColour, red);
  for (int side = 1; side <= 3; ++side) EXPECT_EQ(board.lineStrokes[celllineOf(place, side)].borderColour, red);
  EXPECT_EQ(board.circleClickAreas[place].caption, "");
}

TEST_F(TetrahedronFixture, NewGameAndLeavingBreakOffTheComputersReply) {
  const struct {
    const char* name;
    std::function<void()> input;
    bool leaves;
  } inputs[] = {{"New menu item", [this] { rt.chooseMenu(*board.newGameItem); }, false},
                {"New game button", [this] { rt.clickControl(*board.newGameButton); }, false},
                {"Other Games", [this] { rt.chooseMenu(board.otherGames.items[1][7]); }, true}};
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.name);
    start(Board::ThwonkSetCountEasy, false);
    host.after(3000, [&] {  // while the computer's cell shows yellow
      host.scriptRandom({0.5});
      in.input();
    });
    clickCircle(1);
    EXPECT_FALSE(rt.pausing());
    if (in.leaves) {
      EXPECT_FALSE(board.loaded());
      rt.enter([&] { program.switchgame(program.window(shell::WindowId::cube), shell::WindowId::tetrahedron); });
      continue;
    }
    // The next game is Red's: the computer opens it with one claim and
    // nothing of the broken-off reply reaches it.
    EXPECT_EQ(board.celltaken[1], 0);
    EXPECT_EQ(board.celltaken[11], 1);
    EXPECT_EQ(drawnPlaces().size(), 3u);
    EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
    EXPECT_EQ(board.resultsList->listCount(), 1);
    reopen();
  }
}

TEST_F(TetrahedronFixture, NoReplyBetweenTwoPlayers) {
  start(Board::ThwonkSetCountEasy, true);
  clickCircle(1);
  EXPECT_EQ(drawnPlaces().size(), 3u);
  EXPECT_TRUE(host.pauses().empty());
  rt.chooseMenu(board.playerItems[0]);  // the Options menu is locked: still two players
  EXPECT_TRUE(board.playerItems[1].checked);
}

// Red is to open between two players, and nothing is claimed yet, so the
// players may still change: alone, the person plays Blue and claims now,
// and the computer answers in Red.
TEST_F(TetrahedronFixture, AChangeToOnePlayerHandsRedsOpeningClaimToThePerson) {
  start(Board::ThwonkSetCountEasy, true, false);
  ASSERT_EQ(board.statusLine->caption, "Red player's turn");
  rt.chooseMenu(board.playerItems[0]);
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
  EXPECT_EQ(board.statusLine->foreColour, blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  clickCircle(1);
  // The answer takes at most one side of cell 1 from Blue.
  int blueSides = 0;
  for (int side = 1; side <= 3; ++side) blueSides += board.lineStrokes[celllineOf(1, side)].borderColour == blue;
  EXPECT_GE(blueSides, 2);
  int answer = 2;
  while (answer < board.boardCells() && board.celltaken[answer] == 0) ++answer;
  ASSERT_EQ(board.celltaken[answer], 1);
  for (int side = 1; side <= 3; ++side) EXPECT_EQ(board.lineStrokes[celllineOf(answer, side)].borderColour, red);
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
}

TEST_F(TetrahedronFixture, TheComputersOpeningIsOneRedClaimOnTheEasyPlaces) {
  afterOpening();
  rt.chooseMenu(board.boardSizeItems[1]);  // the full board: still places 1..20
  host.scriptRandom({0.999});
  rt.chooseMenu(*board.newGameItem);
  EXPECT_EQ(board.celltaken[20], 1);
  EXPECT_EQ(drawnPlaces(), (std::vector<int>{22, 23, 24}));
  EXPECT_EQ(board.lineStrokes[22].borderColour, red);
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
  EXPECT_EQ(board.noreply, 0);
  EXPECT_EQ(board.movesLeft->caption, "35");
}

// ---- the Thwonk move ---------------------------------------------------------------

TEST_F(TetrahedronFixture, TheThwonkMoveTakesTheLastCellForNobody) {
  const struct {
    int mode;
    int last;         // the Thwonk's cell, after the others in order
    const char* row;  // the round's row, where worked out
    std::vector<int> black;
  } cases[] = {{Board::ThwonkMoveEasy, 20, "Round 1 -Blue\t\t6\t\t0", {22, 23, 24}},
               {Board::SuperThwonkMoveEasy, 20, "Round 1 -Blue\t\t2\t\t1", {12, 17, 22, 23, 24}},
               {Board::ThwonkMoveFull, 36, nullptr, {34, 35, 36}},
               {Board::SuperThwonkMoveFull, 36, nullptr, {34, 35, 36}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    start(c.mode, true);
    for (int place = 1; place < c.last; ++place) clickCircle(place);
    EXPECT_EQ(board.statusLine->caption, "Thwonk!");
    EXPECT_EQ(board.statusLine->foreColour, palette::thwonkcolour);
    EXPECT_EQ(board.lastMove->caption, "Last move: " + numText(c.last));
    EXPECT_EQ(board.movesLeft->caption, "0");
    for (int line : c.black) {
      EXPECT_EQ(board.lineStrokes[line].borderColour, palette::thwonkcolour) << line;
      EXPECT_EQ(board.drawncolour[line], Board::nobodysLine) << line;
    }
    EXPECT_EQ(board.circles[c.last].borderColour, palette::thwonkcolour);
    const auto [b, r] = countsFromTheDrawing(board);
    EXPECT_EQ(board.blueScore->caption, numText(b));
    EXPECT_EQ(board.redScore->caption, numText(r));
    ASSERT_EQ(board.resultsList->listCount(), 4);
    if (c.row) {
      EXPECT_EQ(board.resultsList->list(1), c.row);
    }
    EXPECT_TRUE(board.gameOver());
    // The black survives a redraw.
    rt.chooseMenu(*board.showGridItem);
    for (int line : c.black) EXPECT_EQ(board.lineStrokes[line].borderColour, palette::thwonkcolour) << line;
    EXPECT_EQ(board.circles[c.last].borderWidth, Board::markedWidth);
    reopen();
  }
}

// The Thwonk's black sides count for nobody, whichever side of a triangle
// turns black: every ring then shows whom its triangle counts for, and a
// ring that counts for nobody goes only while non-scoring moves are hidden.
TEST_F(TetrahedronFixture, AfterTheThwonkMoveEveryRingSaysWhomItsTriangleCountsFor) {
  const struct {
    int mode;
    bool twoPlayers;
  } cases[] = {{Board::ThwonkMoveFull, true},
               {Board::ThwonkMoveFull, false},
               {Board::SuperThwonkMoveFull, true},
               {Board::SuperThwonkMoveFull, false}};
  auto rings = [&](forms::Colour colour) {
    int n = 0;
    for (int place = 1; place <= board.boardCells(); ++place)
      n += board.circles[place].visible && board.circles[place].borderColour == colour;
    return n;
  };
  for (const auto& c : cases)
    for (bool hide : {true, false}) {
      SCOPED_TRACE(std::to_string(c.mode) + (c.twoPlayers ? " two players" : " against the computer") +
                   (hide ? ", hiding non-scoring moves" : ", showing them"));
      start(c.mode, c.twoPlayers);
      if (!hide) rt.chooseMenu(*board.hideMovesItem);
      // Every free triangle in order, the computer answering where it plays.
      for (int place = 1; !board.gameOver(); ++place)
        if (board.celltaken[place] == 0) clickCircle(place);
      EXPECT_EQ(board.statusLine->caption, "Thwonk!");
      EXPECT_EQ(rings(blue), board.claimCounts.blue);
      EXPECT_EQ(rings(red), board.claimCounts.red);
      EXPECT_EQ(board.blueScore->caption, numText(board.claimCounts.blue));
      EXPECT_EQ(board.redScore->caption, numText(board.claimCounts.red));
      int nobodys = 0, nobodysShown = 0;
      for (int place = 1; place <= board.boardCells(); ++place) {
        const forms::Shape& circle = board.circles[place];
        if (circle.borderColour != nobodysRing || circle.borderWidth != Board::markedWidth) continue;
        ++nobodys;
        nobodysShown += circle.visible;
      }
      EXPECT_GT(nobodys, 0);
      EXPECT_EQ(nobodysShown, hide ? 0 : nobodys);
      EXPECT_EQ(shownCircles(), board.boardCells() - nobodys + nobodysShown);
      reopen();
    }
}

TEST_F(TetrahedronFixture, AgainstTheComputerTheThwonkFollowsAtOnce) {
  start(Board::ThwonkMoveEasy, false);
  // Blue and the computer take cells in turn until one is left.
  while (board.movesleft > 2) {
    int place = 1;
    while (board.celltaken[place] != 0) ++place;
    clickCircle(place);
  }
  ASSERT_EQ(board.movesleft, 2);
  const auto pauses = host.pauses().size();
  int place = 1;
  while (board.celltaken[place] != 0) ++place;
  clickCircle(place);
  EXPECT_EQ(host.pauses().size(), pauses);
  EXPECT_EQ(board.statusLine->caption, "Thwonk!");
}

// ---- the end of a round --------------------------------------------------------------

TEST_F(TetrahedronFixture, ARoundEndsWithItsRowsAndTheTotalsRunOn) {
  start(Board::ThwonkSetCountEasy, true);
  for (int place = 1; place <= easyCells; ++place) clickCircle(place);
  ASSERT_EQ(board.resultsList->listCount(), 4);
  EXPECT_EQ(board.resultsList->list(1), "Round 1 -Blue\t\t6\t\t4");
  EXPECT_EQ(board.resultsList->list(2), "  Subtotal -Blue\t\t6\t\t4");
  EXPECT_EQ(board.resultsList->list(3), " ");
  EXPECT_TRUE(board.scorePanel->visible);
  EXPECT_FALSE(board.openScorePanelButton->visible);  // no sliver of it beside the open panel
  EXPECT_TRUE(board.gameOver());
  // The keypad's panel takes the results' place; ">" brings them back.
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_TRUE(board.openScorePanelButton->visible);
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_EQ(board.focus(), &*board.newGameButton);
  EXPECT_TRUE(board.newGameButton->isDefault);
  host.clearMessages();
  clickCircle(20);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.resultsList->listCount(), 4);

  rt.chooseMenu(*board.newGameItem);  // Red opens the same claims
  for (int place = 1; place <= easyCells; ++place) clickCircle(place);
  ASSERT_EQ(board.resultsList->listCount(), 7);
  EXPECT_EQ(board.resultsList->list(4), "Round 2 -Red\t\t4\t\t6");
  EXPECT_EQ(board.resultsList->list(5), "  Subtotal -Tie\t\t10\t\t10");
  EXPECT_EQ(board.blueSubtotal->caption, "10");
}

TEST_F(TetrahedronFixture, AfterTheLastTypedClaimEnterStartsTheNextGame) {
  start(Board::ThwonkSetCountEasy, true);
  rt.chooseMenu(*board.showKeypadItem);
  for (int cell = 1; cell <= easyCells; ++cell) type(numText(cell));
  EXPECT_TRUE(board.gameOver());
  EXPECT_EQ(board.focus(), &*board.newGameButton);
  EXPECT_TRUE(board.newGameButton->isDefault);
}

// ---- the line game ---------------------------------------------------------------

TEST_F(TetrahedronFixture, ALineIsPlayedAtItsPlaceByLabelOrKeypadInEveryView) {
  start(Board::OstrelFull, true);
  clickNumber(17);
  EXPECT_EQ(drawnPlaces(), std::vector<int>{17});
  EXPECT_EQ(board.lastMove->caption, "Last move: 17");
  EXPECT_EQ(board.lineowner[17], Board::blueOwner);
  EXPECT_FALSE(board.lineNumbers[17].visible);
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
  EXPECT_EQ(board.statusLine->foreColour, palette::redtextcolour);
  turn(1);  // view 3: place 31 shows line 30
  EXPECT_EQ(board.lineNumbers[31].caption, "30");
  clickNumber(31);
  EXPECT_EQ(board.lineowner[30], Board::redOwner);
  EXPECT_EQ(board.lineStrokes[31].borderColour, palette::redcolour);
  EXPECT_EQ(board.lastMove->caption, "Last move: 30");
  turn(1);  // view 2
  type("28");
  EXPECT_EQ(board.lineowner[28], Board::blueOwner);
  EXPECT_EQ(board.lineStrokes[27].borderWidth, Board::drawnWidth);
  EXPECT_EQ(board.lastMove->caption, "Last move: 28");
  EXPECT_EQ(board.statusLine->caption, "No score    Red's turn.");
}

TEST_F(TetrahedronFixture, ARefusedLineKeepsThePlayerToMove) {
  start(Board::OstrelFull, true);
  turn(0);
  clickNumber(31);  // line 26
  ASSERT_EQ(board.lineowner[26], Board::blueOwner);
  turn(1);
  type("26");
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"   Invalid move!"});
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
  EXPECT_EQ(board.lastMove->caption, "Last move: 26");
  clickNumber(1);
  EXPECT_EQ(board.lineowner[1], Board::redOwner);
}

TEST_F(TetrahedronFixture, ALineThatCompletesTrianglesScoresAndBlinksThem) {
  const struct {
    int mode;
    std::vector<int> before;
    int line;
    const char* text;
    int count;
  } cases[] = {{Board::OstrelEasy, {1, 2}, 4, " Score!      Blue goes again.", 1},
               {Board::OstrelEasy, {1, 2, 5, 6}, 4, "  Double score!      Two cool!", 2},
               {Board::OstrelEasy, {8, 9, 10, 12, 18, 22}, 11, "  Triple score!      Awesome!", 3},
               {Board::OstrelFull, {8, 9, 10, 12, 18, 22, 26, 27}, 11, " Quadruple score!   Killer move!", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    start(c.mode, true);
    for (int line : c.before) clickNumber(line);
    ASSERT_EQ(board.blueScore->caption, "0");
    const auto pauses = host.pauses().size();
    std::vector<forms::Colour> flashed;
    host.after(500, [&] { flashed.push_back(board.lineStrokes[c.line].borderColour); });
    clickNumber(c.line);
    EXPECT_EQ(board.statusLine->caption, c.text);
    EXPECT_EQ(board.blueScore->caption, numText(c.count));
    EXPECT_EQ(board.turn, shell::Player::Blue);  // Blue goes again
    EXPECT_TRUE(board.blueTurnMarker->visible);
    EXPECT_EQ(host.pauses().size(), pauses + 2 * c.count);
    EXPECT_EQ(flashed, std::vector<forms::Colour>{palette::flashcolour});
    EXPECT_EQ(board.lineStrokes[c.line].borderColour, blue);
    reopen();
  }
}

// Whatever the computer draws in its reply, its run of completing lines up
// to the game's end included, "Last move:" names one of its own lines.
TEST_F(TetrahedronFixture, AfterEveryReplyTheLastMoveIsTheComputersLine) {
  start(Board::OstrelEasy, false);
  while (!board.gameOver()) {
    int line = 1;
    while (board.lineowner[line] != 0) ++line;
    const auto owners = board.lineowner;
    type(numText(line));
    if (board.lineowner == owners) break;
    std::vector<int> drawnByComputer;
    for (int l = 1; l <= easyLines; ++l)
      if (owners[l] == 0 && board.lineowner[l] == Board::redOwner) drawnByComputer.push_back(l);
    if (drawnByComputer.empty()) continue;  // Blue scored and goes again
    const int named = static_cast<int>(forms::val(board.lastMove->caption.substr(std::string("Last move: ").size())));
    EXPECT_NE(std::find(drawnByComputer.begin(), drawnByComputer.end(), named), drawnByComputer.end())
        << board.lastMove->caption;
  }
  EXPECT_TRUE(board.gameOver());
}

// The computer's line shows yellow before it is drawn red: until its paint
// the moves left still count it and the last move names something else, and
// from its paint on they tell of it. A whole game against the computer.
TEST_F(TetrahedronFixture, TheComputersYellowLineCountsAsFreeUntilItsPaint) {
  start(Board::OstrelEasy, false);
  std::vector<std::string> faults;
  int yellowLines = 0;
  host.onPause = [&](bool starting) {
    for (int line = 1; line <= board.boardLines(); ++line) {
      if (board.lineowner[line] != 0 ||
          board.lineStrokes[lineplaceOf(board.view, line)].borderColour != palette::flashcolour)
        continue;
      yellowLines += starting;
      if (board.lastMove->caption == "Last move: " + numText(line))
        faults.push_back("the last move names the yellow line " + numText(line));
    }
    int free = 0;
    for (int line = 1; line <= board.boardLines(); ++line) free += board.lineowner[line] == 0;
    if (board.movesLeft->caption != numText(free))
      faults.push_back(board.movesLeft->caption + " moves left with " + numText(free) + " free" +
                       (starting ? " as a pause starts" : " as it ends"));
  };
  for (int guard = 0; guard < 40 && !board.gameOver(); ++guard) {
    int line = 1;
    while (board.lineowner[line] != 0) ++line;
    clickNumber(lineplaceOf(board.view, line));
  }
  host.onPause = nullptr;
  EXPECT_TRUE(board.gameOver());
  EXPECT_GT(yellowLines, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(TetrahedronFixture, TheComputerCompletesTheLowestTriangleThenDrawsASafeLine) {
  start(Board::OstrelEasy, false);
  host.scriptRandom({0.0});
  clickNumber(1);  // cells 1 and 9 have a side: lines 2, 3, 4 and 6 are not safe
  EXPECT_EQ(board.lineowner[5], Board::redOwner);
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
  EXPECT_EQ(board.lineStrokes[5].borderColour, palette::redcolour);
  EXPECT_EQ(board.drawncolour[5], palette::redcolour);
  EXPECT_EQ(board.statusLine->caption, "No score    Blue's turn.");
  EXPECT_EQ(board.statusLine->foreColour, blue);
  EXPECT_EQ(board.movesLeft->caption, "22");
  EXPECT_EQ(board.busy, 0);
  // Line 2 gives cells 1 and 5 two sides: the computer completes 1, then
  // 5, then 9 and 13 with one line, then draws a safe line.
  host.scriptRandom({0.0});
  clickNumber(2);
  for (int line : {4, 3, 6}) EXPECT_EQ(board.lineowner[line], Board::redOwner) << line;
  EXPECT_EQ(board.redScore->caption, "4");
  EXPECT_EQ(board.lineowner[7], Board::redOwner);  // the lowest safe line
  EXPECT_EQ(board.busy, 0);
  EXPECT_EQ(board.turn, shell::Player::Blue);
}

TEST_F(TetrahedronFixture, WithNoSafeLineLeftTheComputerDrawsAnyFreeLine) {
  start(Board::OstrelEasy, false);
  // These lines give every triangle of the easy board exactly one side, so
  // every free line gives one its second side and none completes anything.
  rt.enter([&] {
    for (int line : {1, 5, 7, 11, 13, 17, 19, 23}) {
      board.lineowner[line] = Board::blueOwner;
      for (int cell = 1; cell <= cells; ++cell)
        for (int side = 1; side <= 3; ++side)
          if (celllineOf(cell, side) == line) board.sideowner[cell][side] = Board::blueOwner;
    }
    board.turn = shell::Player::Red;
  });
  host.scriptRandom({0.999});
  rt.enter([&] { board.linescore(); });
  EXPECT_EQ(board.lineowner[24], Board::redOwner);  // the last of the sixteen free lines
  EXPECT_EQ(board.statusLine->caption, "No score    Blue's turn.");
}

TEST_F(TetrahedronFixture, TheComputerPlaysInATurnedViewAtThePlaceThatShowsItsLine) {
  start(Board::OstrelEasy, false);
  turn(0);
  host.scriptRandom({0.0});
  clickNumber(lineplaceOf(2, 1));
  EXPECT_EQ(board.lineowner[5], Board::redOwner);
  EXPECT_EQ(board.lineStrokes[lineplaceOf(2, 5)].borderColour, palette::redcolour);
  EXPECT_FALSE(board.lineNumbers[lineplaceOf(2, 5)].visible);
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
}

TEST_F(TetrahedronFixture, AWholeGameAgainstTheComputerStaysOnTheBoardAndEndsOnce) {
  start(Board::OstrelEasy, false);
  rt.chooseMenu(*board.showKeypadItem);
  for (int guard = 0; guard < 40 && !board.gameOver(); ++guard) {
    int line = 1;
    while (board.lineowner[line] != 0) ++line;
    type(numText(line));
  }
  ASSERT_TRUE(board.gameOver());
  for (int line = easyLines + 1; line <= lines; ++line) EXPECT_EQ(board.lineowner[line], 0);
  EXPECT_EQ(board.resultsList->listCount(), 4);
  const int last = static_cast<int>(forms::val(board.lastMove->caption.substr(11)));
  EXPECT_EQ(board.lineowner[last], Board::redOwner);  // the computer's line ended it
  // Nothing is left busy: the view turns, and nobody is to move.
  EXPECT_EQ(board.busy, 0);
  const int viewBefore = board.view;
  turn(0);
  EXPECT_NE(board.view, viewBefore);
  EXPECT_FALSE(board.blueTurnMarker->visible || board.redTurnMarker->visible);
  EXPECT_EQ(board.statusLine->caption, "");
  EXPECT_EQ(numText(forms::val(board.blueScore->caption) + forms::val(board.redScore->caption)), "20");
}

// Once the last line is drawn no move is left, whoever drew it: through the
// flash of the triangles it completes and at GAME OVER the moves left read 0,
// no "Your turn" shows and the status names nobody to move.
TEST_F(TetrahedronFixture, AfterTheLastLineNoMoveIsLeftThroughItsFlashAndAtGameOver) {
  struct Look {
    std::string left, status;
    bool marker;
  };
  std::vector<Look> looks;  // every moment the board was full and the game not yet over
  auto boardFull = [&] {
    for (int line = 1; line <= board.boardLines(); ++line)
      if (board.lineowner[line] == 0) return false;
    return true;
  };
  for (bool twoPlayers : {true, false}) {
    SCOPED_TRACE(twoPlayers ? "a person's last line" : "the computer's last line");
    start(Board::OstrelEasy, twoPlayers);
    looks.clear();
    const std::int64_t from = host.now();
    for (std::int64_t t = 100; t <= 200000; t += 100)
      host.at(from + t, [&] {
        if (board.gameOver() || !boardFull()) return;
        looks.push_back({board.movesLeft->caption, board.statusLine->caption,
                         board.blueTurnMarker->visible || board.redTurnMarker->visible});
      });
    for (int guard = 0; guard < 40 && !board.gameOver(); ++guard) {
      int line = 1;
      while (board.lineowner[line] != 0) ++line;
      clickNumber(lineplaceOf(board.view, line));
    }
    ASSERT_TRUE(board.gameOver());
    if (!twoPlayers) {
      const int last = static_cast<int>(forms::val(board.lastMove->caption.substr(11)));
      EXPECT_EQ(board.lineowner[last], Board::redOwner);
    }
    ASSERT_FALSE(looks.empty());  // the last triangles flashed
    for (const Look& look : looks) {
      EXPECT_EQ(look.left, "0");
      EXPECT_FALSE(look.marker);
      for (const char* naming : {"turn", "again", "Red", "Blue"})
        EXPECT_EQ(look.status.find(naming), std::string::npos) << look.status;
    }
    EXPECT_EQ(board.movesLeft->caption, "0");
    EXPECT_FALSE(board.blueTurnMarker->visible || board.redTurnMarker->visible);
    EXPECT_EQ(board.statusLine->caption, "");
    reopen();
  }
}

TEST_F(TetrahedronFixture, BetweenTwoPlayersRedsOpeningLineGameShowsRedToMove) {
  start(Board::OstrelEasy, true, false);
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_TRUE(drawnPlaces().empty());
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
}

TEST_F(TetrahedronFixture, NewGameBreaksOffAFlash) {
  start(Board::OstrelEasy, true);
  for (int line : {1, 2}) clickNumber(line);
  host.after(500, [&] { rt.chooseMenu(*board.newGameItem); });
  clickNumber(4);
  EXPECT_FALSE(rt.pausing());
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_TRUE(drawnPlaces().empty());
  EXPECT_EQ(board.lineStrokes[4].borderColour, strokeOf(4).colour);
  EXPECT_EQ(board.resultsList->listCount(), 1);
  EXPECT_TRUE(board.gamesMenu->enabled);
}

TEST_F(TetrahedronFixture, TheOptionsWaitForAFlashToEnd) {
  start(Board::OstrelEasy, true);
  turn(0);
  for (int line : {1, 2}) type(numText(line));
  host.after(500, [&] {
    rt.chooseMenu(*board.showKeypadItem);  // would turn the board back to view 1
    rt.chooseMenu(*board.showGridItem);
  });
  type("4");  // completes cell 1, which blinks
  EXPECT_EQ(board.view, 2);
  EXPECT_TRUE(board.showKeypadItem->checked);
  for (int line : {1, 4}) EXPECT_EQ(board.lineStrokes[lineplaceOf(2, line)].borderColour, blue) << line;
  EXPECT_EQ(board.lineStrokes[lineplaceOf(2, 2)].borderColour, palette::redcolour);
  EXPECT_EQ(board.lineStrokes[lineplaceOf(2, 3)].borderWidth, strokeOf(lineplaceOf(2, 3)).width);
}

// With the results panel up, F12 chosen during a blink brings the keypad
// back as the move ends, not under the blink, and is not lost; the board
// stays in the view it was turned to, every line where it was.
TEST_F(TetrahedronFixture, TheKeypadChosenDuringAFlashOpensAsItEnds) {
  start(Board::OstrelEasy, true);
  turn(0);
  for (int line : {1, 2}) type(numText(line));
  rt.clickControl(*board.openScorePanelButton);
  ASSERT_FALSE(board.showKeypadItem->checked);
  int placeOf4 = 0;
  for (int place = 1; place <= tetrahedron::lines; ++place)
    if (board.lineNumbers[place].visible && board.lineNumbers[place].caption == "4") placeOf4 = place;
  ASSERT_NE(placeOf4, 0);
  bool openedUnderTheBlink = false;
  host.after(500, [&] { rt.chooseMenu(*board.showKeypadItem); });
  host.after(700, [&] { openedUnderTheBlink = board.showKeypadItem->checked || board.view != 2; });
  clickNumber(placeOf4);  // completes cell 1, which blinks
  EXPECT_FALSE(rt.pausing());
  EXPECT_FALSE(openedUnderTheBlink);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_TRUE(board.keypad.entry->visible);
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
  EXPECT_EQ(board.view, 2);
  for (int line : {1, 4}) EXPECT_EQ(board.lineStrokes[lineplaceOf(2, line)].borderColour, blue) << line;
  EXPECT_EQ(board.lineStrokes[lineplaceOf(2, 2)].borderColour, palette::redcolour);
  EXPECT_EQ(board.lineStrokes[lineplaceOf(2, 3)].borderWidth, strokeOf(lineplaceOf(2, 3)).width);
}

TEST_F(TetrahedronFixture, TheComputerOpensALineGameWithOneLine) {
  start(Board::OstrelFull, false, false);
  EXPECT_EQ(drawnPlaces().size(), 1u);
  EXPECT_EQ(board.statusLine->caption, "No score    Blue's turn.");
  EXPECT_EQ(board.movesLeft->caption, "38");
  EXPECT_FALSE(board.otherGames.menu->enabled);
  EXPECT_FALSE(board.gamesMenu->enabled || board.subLevelsMenu->enabled || board.optionsMenu->enabled);
  EXPECT_EQ(board.turn, shell::Player::Blue);
}

}  // namespace
