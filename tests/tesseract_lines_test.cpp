// The tesseract's line games: the click targets and the neighbours table,
// edge moves by target, move number and keypad in every view, the referee
// with its located flashes, the computer's edges, Line Thwonk and the
// openings for Red.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/tesseract/tables.h"
#include "boards/tesseract/tesseract_board.h"
#include "forms/headless_host.h"
#include "forms/runtime.h"
#include "reply_clicks.h"
#include "shell/palette.h"
#include "super_hint_watch.h"

namespace {

using namespace forms;
using tesseract::TesseractBoard;
namespace palette = shell::palette;
namespace tt = tesseract;

constexpr Colour blue = palette::bluecolour, red = palette::redcolour;
const std::string takenText =
    "Invalid move. You have clicked on a move already taken or clicked too close to a line which was already filled "
    "in. Please try again.";

// ---- tables ------------------------------------------------------------------------

TEST(TesseractLineTables, EveryPositionHasATargetAndTwoTargetsNone) {
  std::set<int> positions;
  std::vector<int> none;
  for (int t = 0; t < tt::targets; ++t) {
    if (tt::targetedge(t) == 0) none.push_back(t);
    positions.insert(tt::targetedge(t));
  }
  EXPECT_EQ(none, (std::vector<int>{41, 51}));
  EXPECT_EQ(positions.size(), 33u);  // 1..32 and none
  for (int t : {4, 5, 43, 44, 46, 53, 54}) EXPECT_EQ(tt::targetedge(t), 5) << t;
  EXPECT_EQ(tt::targetedge(-1), 0);
  EXPECT_EQ(tt::targetedge(55), 0);
}

TEST(TesseractLineTables, SixEdgesMeetEachEdgeThreeAtEachCornerBothWaysInEveryView) {
  const struct {
    int edge;
    std::set<int> one, other;
  } rows[] = {{1, {4, 6, 26}, {3, 28, 31}},
              {5, {2, 4, 27}, {11, 12, 13}},
              {9, {10, 31, 32}, {18, 19, 21}},
              {16, {12, 6, 32}, {14, 19, 23}},
              {8, {7, 2, 3}, {20, 22, 25}}};
  for (const auto& r : rows) {
    const auto adj = tt::lineadj(r.edge);
    const std::set<int> first(adj.begin(), adj.begin() + 3), second(adj.begin() + 3, adj.end());
    EXPECT_TRUE((first == r.one && second == r.other) || (first == r.other && second == r.one)) << r.edge;
  }
  for (int e = 1; e <= tt::edges; ++e) {
    const auto adj = tt::lineadj(e);
    EXPECT_EQ(std::set<int>(adj.begin(), adj.end()).size(), 6u) << e;
    for (int q : adj) {
      EXPECT_NE(q, e);
      const auto back = tt::lineadj(q);
      EXPECT_NE(std::find(back.begin(), back.end(), e), back.end()) << e << " " << q;
    }
    // Every view maps the relation onto itself.
    for (int v = 1; v < tt::views; ++v) {
      std::set<int> turned;
      for (int q : adj) turned.insert(tt::viewedge(q, v));
      const auto there = tt::lineadj(tt::viewedge(e, v));
      EXPECT_EQ(turned, std::set<int>(there.begin(), there.end())) << e << " in view " << v;
    }
  }
}

// ---- the board ------------------------------------------------------------------------

class TesseractLines : public ::testing::Test {
 protected:
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  TesseractBoard& board = static_cast<TesseractBoard&>(program.window(shell::WindowId::tesseract));

  void SetUp() override {
    rt.enter([&] { rt.show(board); });
  }

  void twoPlayers() { rt.chooseMenu(board.playerItems[1]); }
  void game(int mode) { rt.chooseMenu(board.gameItems[mode]); }
  void newGame() { rt.chooseMenu(*board.newGameItem); }
  void turn(int button) { rt.clickControl(board.viewButtons[button]); }
  // A click with the mouse on a point of the position's line inside one of
  // its targets.
  void clickPosition(int position) {
    for (int t = 0; t < tt::targets; ++t) {
      if (tt::targetedge(t) != position) continue;
      const Label& area = board.lineClickAreas[t];
      const HitLine& h = *area.hitLine;
      for (int step = 0; step <= 100; ++step) {
        const int x = h.x1 + (h.x2 - h.x1) * step / 100, y = h.y1 + (h.y2 - h.y1) * step / 100;
        if (x > area.left && y > area.top && x < area.left + area.width && y < area.top + area.height &&
            rt.controlAt(board, x, y, [](const Control& c) { return static_cast<bool>(c.onClick); }) == &area) {
          rt.click(board, x, y);
          return;
        }
      }
    }
    ADD_FAILURE() << "no target takes a click on position " << position;
  }
  void type(const std::string& text) {
    rt.textEdited(*board.keypad.entry, text);
    rt.clickControl(*board.keypad.enterButton);
  }
  // Every side of these squares taken, in the records and on the board.
  void takeSidesOf(std::initializer_list<int> squares, int owner, int except) {
    for (int s : squares)
      for (int k = 1; k <= 4; ++k) {
        const int e = tt::celllineOf(s, k);
        if (e == except) continue;
        board.lineowner[e] = owner;
        for (int t = 1; t <= tt::squares; ++t)
          for (int j = 1; j <= 4; ++j)
            if (tt::celllineOf(t, j) == e) board.sideowner[t][j] = owner;
        for (int c = 1; c <= tt::cubes; ++c)
          for (int slot = 1; slot <= 12; ++slot)
            if (tt::cubelineOf(c, slot) == e) board.cubeedgeowner[c][slot] = owner;
      }
    rt.enter([&] { board.redrawTakenEdges(); });
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  std::string counts() const { return board.blueScore->caption + "-" + board.redScore->caption; }
  void expectStatus(const std::string& text, Colour colour) const {
    EXPECT_EQ(board.statusLine->caption, text);
    EXPECT_EQ(board.statusLine->foreColour, colour) << text;
  }
};

class TesseractLinesTwoPlayers : public TesseractLines {
 protected:
  void SetUp() override {
    TesseractLines::SetUp();
    twoPlayers();
  }
};

// Each route plays, in every View step, the edge the view shows at the
// clicked place, named by the number players see there.
TEST_F(TesseractLinesTwoPlayers, BothRoutesAndTheKeypadPlayTheEdgeTheViewShows) {
  rt.chooseMenu(*board.showKeypadItem);
  for (int v = 0; v < tt::views; ++v) {
    board.nextOpener = shell::Player::Blue;
    newGame();
    for (int i = 0; i < v; ++i) turn(0);
    ASSERT_EQ(board.view, v);
    clickPosition(8);
    const int byTarget = tt::viewedge(8, v);
    EXPECT_EQ(board.lineowner[byTarget], TesseractBoard::blueOwner) << v;
    EXPECT_EQ(board.lastMove->caption, "Last move: " + std::to_string(tt::shownumber(byTarget)));
    EXPECT_TRUE(board.overlays[8].visible);
    EXPECT_EQ(board.overlays[8].borderColour, blue);
    rt.click(board, board.lineNumbers[14].left + 200, board.lineNumbers[14].top + 150);  // Red, by move number
    const int byNumber = tt::viewedge(14, v);
    EXPECT_EQ(board.lineowner[byNumber], TesseractBoard::redOwner) << v;
    EXPECT_EQ(board.overlays[14].borderColour, red);
    type(std::to_string(tt::gridcaption(20, v)));  // Blue, typed
    EXPECT_EQ(board.lineowner[tt::viewedge(20, v)], TesseractBoard::blueOwner) << v;
    EXPECT_EQ(board.movesLeft->caption, "29 moves left");
  }
  // The move-number route holds the move in view for two seconds twice; the
  // target route does not pause.
  int holds = 0;
  for (const auto& p : host.pauses()) holds += p.ms == 2000 && p.mode == PauseMode::HoldEvents;
  EXPECT_EQ(holds, 16);
}

// A typed edge is drawn and recorded before the pause that shows it: from
// then on it is no move left, in every line game.
TEST_F(TesseractLinesTwoPlayers, WhileATypedEdgeShowsTheMovesLeftLeaveItOut) {
  for (int mode : {TesseractBoard::Ostrel, TesseractBoard::Zendle, TesseractBoard::Plexor}) {
    SCOPED_TRACE(mode);
    game(mode);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    newGame();
    std::vector<std::string> shown, held;
    host.after(3000, [&] {  // after the edge is recorded, while it still shows
      shown.push_back(board.movesLeft->caption);
      held.push_back(std::to_string(board.playableEdges()) + " moves left");
    });
    type(std::to_string(tt::gridcaption(20, board.view)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown, held);
    EXPECT_EQ(held.front(), "31 moves left");
  }
}

TEST_F(TesseractLinesTwoPlayers, TakenEdgesAreRefusedAfterTurnsAndWithThinLines) {
  clickPosition(5);
  EXPECT_EQ(board.lineowner[5], TesseractBoard::blueOwner);
  rt.enter([&] { board.toggleFatness(); });
  for (int i = 1; i <= 96; ++i) ASSERT_EQ(board.cubeLines[i].borderWidth, 1);
  clickPosition(5);
  EXPECT_EQ(messages(), std::vector<std::string>{takenText});
  expectStatus("No score    Red's turn.", red);
  turn(0);  // edge 5 is now drawn at position 6
  EXPECT_TRUE(board.overlays[6].visible);
  clickPosition(6);
  EXPECT_EQ(messages().size(), 2u);
  clickPosition(5);  // now edge 7: free
  EXPECT_EQ(board.lineowner[7], TesseractBoard::redOwner);
  // Line Thwonk refuses with its own words.
  board.nextOpener = shell::Player::Blue;
  newGame();
  game(TesseractBoard::LineThwonk);
  newGame();
  clickPosition(1);
  host.clearMessages();
  clickPosition(4);  // a neighbour the last move took
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
}

TEST_F(TesseractLinesTwoPlayers, OnHalfLevelFourPlacesAreOutOfPlayInEveryView) {
  rt.enter([&] { board.chooseSubLevel(8); });  // its menu is hidden, but it works
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(board.cubeLine(i, 1).visible, i >= 3 && i <= 6) << i;
  turn(0);  // the arrow keys and the hidden buttons still turn
  for (int p : {1, 4, 6, 26}) rt.enter([&] { board.playPosition(p); });
  for (int e = 1; e <= tt::edges; ++e) EXPECT_EQ(board.lineowner[e], 0);
  EXPECT_TRUE(messages().empty());
  // The first accepted move shows every drawn cube again.
  rt.enter([&] { board.playPosition(2); });
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(board.cubeLine(i, 1).visible) << i;
}

// One edge can complete three squares; each flashes where the view shows
// it, one after another.
TEST_F(TesseractLinesTwoPlayers, ATripleScoreFlashesEachSquareWhereItIsDrawn) {
  turn(0);
  // Edge 1 lies in squares 1, 5 and 16; their other sides are Red's.
  takeSidesOf({1, 5, 16}, TesseractBoard::redOwner, 1);
  std::vector<std::vector<int>> flashed;
  auto look = [&] {
    std::vector<int> yellow;
    for (int p = 1; p <= tt::edges; ++p)
      if (board.overlays[p].borderColour == palette::flashcolour) yellow.push_back(p);
    flashed.push_back(yellow);
  };
  for (int at : {1500, 4000, 6500}) host.after(at, look);
  clickPosition(tt::edgeposition(1, 1));
  EXPECT_EQ(board.statusLine->caption, "  Triple score!      Awesome!");
  EXPECT_EQ(counts(), "3-0");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  ASSERT_EQ(flashed.size(), 3u);
  int square = 0;
  for (int s : {1, 5, 16}) {
    std::vector<int> where;
    for (int k = 1; k <= 4; ++k) where.push_back(tt::edgeposition(tt::celllineOf(s, k), 1));
    std::sort(where.begin(), where.end());
    EXPECT_EQ(flashed[static_cast<std::size_t>(square++)], where) << s;
  }
  for (int p = 1; p <= tt::edges; ++p) EXPECT_NE(board.overlays[p].borderColour, palette::flashcolour);
  // A single score names the scorer, who goes again.
  takeSidesOf({2}, TesseractBoard::redOwner, 27);
  clickPosition(tt::edgeposition(27, 1));
  expectStatus(" Score!      Blue goes again.", blue);
  EXPECT_EQ(counts(), "4-0");
}

TEST_F(TesseractLinesTwoPlayers, TheLastEdgeEndsTheGameAndWritesItsRowsOnce) {
  for (int e = 1; e <= tt::edges; ++e)
    if (e != 32) takeSidesOf({}, 0, 0), board.lineowner[e] = TesseractBoard::redOwner;
  for (int s = 1; s <= tt::squares; ++s) board.cellscored[s] = 1;
  rt.enter([&] { board.redrawTakenEdges(); });
  clickPosition(32);
  EXPECT_EQ(board.movesLeft->caption, "0 moves left");
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.scorePanel->visible);
  ASSERT_EQ(board.resultsList->items().size(), 4u);
  EXPECT_EQ(board.resultsList->items()[1], "Round 1 -Tie\t\t0\t\t0");
  EXPECT_EQ(board.defaultButton(), &*board.newGameButton);
  clickPosition(32);
  EXPECT_EQ(board.resultsList->items().size(), 4u);
}

// The game's last edge completes three squares: while they flash, the
// status names that score in its scorer's colour, not in the colour of a
// turn that never comes.
TEST_F(TesseractLinesTwoPlayers, TheLastEdgesScoreIsToldInTheScorersColour) {
  for (const shell::Player scorer : {shell::Player::Blue, shell::Player::Red}) {
    newGame();
    const bool handOver = board.turn != scorer;
    // Edge 1 closes squares 1, 5 and 16; one other free edge, which
    // completes nothing, hands the last edge to the scorer.
    takeSidesOf({1, 5, 16}, TesseractBoard::redOwner, 1);
    int spare = 0;
    for (int e = 2; e <= tt::edges && handOver && spare == 0; ++e)
      if (board.lineowner[e] == 0) spare = e;
    for (int e = 2; e <= tt::edges; ++e)
      if (e != spare) board.lineowner[e] = TesseractBoard::redOwner;
    for (int s = 1; s <= tt::squares; ++s) board.cellscored[s] = s != 1 && s != 5 && s != 16;
    rt.enter([&] { board.redrawTakenEdges(); });
    if (handOver) clickPosition(board.locate(spare));
    ASSERT_EQ(board.turn, scorer);
    std::string told;
    Colour colour = 0;
    host.after(1200, [&] {
      told = board.statusLine->caption;
      colour = board.statusLine->foreColour;
    });
    clickPosition(board.locate(1));
    ASSERT_TRUE(board.gameOverWords[0].visible);
    EXPECT_EQ(told, "  Triple score!      Awesome!");
    EXPECT_EQ(colour, scorer == shell::Player::Red ? red : blue) << told;
  }
}

// The last edge opens the results and hides the keypad; its item stays
// checked, the line numbers with it.
TEST_F(TesseractLinesTwoPlayers, TheLastEdgeHidesTheKeypadAndKeepsItsItem) {
  rt.chooseMenu(*board.showKeypadItem);
  for (int e = 1; e <= tt::edges; ++e)
    if (e != 32) takeSidesOf({}, 0, 0), board.lineowner[e] = TesseractBoard::redOwner;
  for (int s = 1; s <= tt::squares; ++s) board.cellscored[s] = 1;
  rt.enter([&] { board.redrawTakenEdges(); });
  clickPosition(32);
  ASSERT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.scorePanel->visible);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_FALSE(board.keypad.panel->visible);
  EXPECT_TRUE(board.showGridItem->checked);
  for (int p = 1; p <= tt::edges; ++p) ASSERT_TRUE(board.lineNumbers[p].visible) << p;
  EXPECT_EQ(board.focus(), board.newGameButton.pointer());
}

// ---- the computer -----------------------------------------------------------------------

TEST_F(TesseractLines, TheComputerCompletesItsChainThenPlaysASafeEdgeWhereTheViewDrawsIt) {
  turn(0);
  // Squares 5 and 9 each lack one side; Blue's move elsewhere hands over.
  takeSidesOf({5}, TesseractBoard::blueOwner, 4);
  takeSidesOf({9}, TesseractBoard::blueOwner, 13);
  host.scriptRandom({0.0});
  bool yellowWhereDrawn = false;
  host.after(500,
             [&] { yellowWhereDrawn = board.overlays[tt::edgeposition(4, 1)].borderColour == palette::flashcolour; });
  clickPosition(tt::edgeposition(22, 1));
  EXPECT_TRUE(yellowWhereDrawn);
  EXPECT_EQ(board.lineowner[4], TesseractBoard::redOwner);
  EXPECT_EQ(board.lineowner[13], TesseractBoard::redOwner);
  EXPECT_EQ(board.overlays[tt::edgeposition(13, 1)].borderColour, red);
  EXPECT_EQ(counts(), "0-2");
  expectStatus("No score    Blue's turn.", blue);
  EXPECT_EQ(board.turn, shell::Player::Blue);
  EXPECT_EQ(board.busy, 0);
  // Its closing edge is the first safe one: no square gets its third side.
  int redEdges = 0;
  for (int e = 1; e <= tt::edges; ++e) redEdges += board.lineowner[e] == TesseractBoard::redOwner;
  EXPECT_EQ(redEdges, 3);
  for (int s = 1; s <= tt::squares; ++s) {
    int drawn = 0;
    for (int k = 1; k <= 4; ++k) drawn += board.sideowner[s][k] != 0;
    EXPECT_NE(drawn, 3) << s;
  }
  int free = 0;
  for (int e = 1; e <= tt::edges; ++e) free += board.lineowner[e] == 0;
  EXPECT_EQ(board.movesLeft->caption, std::to_string(free) + " moves left");
}

TEST_F(TesseractLines, WithNoSafeEdgeTheHintSaysSoAndAnyEdgeIsPlayed) {
  rt.chooseMenu(*board.hintItem);
  rt.chooseMenu(*board.superHintItem);
  // Two sides of every square taken, no square with three.
  for (int e : {2, 3, 6, 11, 12, 14, 17, 18, 20, 23, 27, 28, 29, 31}) board.lineowner[e] = TesseractBoard::blueOwner;
  for (int s = 1; s <= tt::squares; ++s)
    for (int k = 1; k <= 4; ++k) board.sideowner[s][k] = board.lineowner[tt::celllineOf(s, k)];
  ASSERT_EQ(board.superHintCount(), 0);
  host.scriptRandom({0.0});
  rt.enter([&] {
    board.turn = shell::Player::Red;
    board.checkwins();
  });
  EXPECT_EQ(messages(), std::vector<std::string>{"No good moves left"});
  EXPECT_EQ(board.lineowner[1], TesseractBoard::redOwner);  // the first free edge
  EXPECT_FALSE(board.claimsOrSafeMovesLeft->visible);
}

TEST_F(TesseractLines, TheSuperHintCountsTheSafeEdgesForThePerson) {
  rt.chooseMenu(*board.superHintItem);
  EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "32 non-scoring moves left");
  twoPlayers();
  clickPosition(1);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "31 non-scoring moves left");
}

// Whenever the Super Hint shows, it counts the edges that give nothing away
// on the board as it stands: after every edge and through the flashes of the
// squares an edge completes; with none left it goes.
TEST_F(TesseractLinesTwoPlayers, TheSuperHintCountsTheGamesSafeEdgesWheneverItShows) {
  rt.chooseMenu(*board.superHintItem);
  SuperHintWatch watch(host, board, *board.claimsOrSafeMovesLeft);
  for (int position = 1; position <= tt::edges && !board.gameOverWords[0].visible; ++position) {
    watch.play("position " + std::to_string(position), [&] { clickPosition(position); });
  }
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_FALSE(board.claimsOrSafeMovesLeft->visible);
  EXPECT_EQ(watch.wrong, std::vector<std::string>{});
}

TEST_F(TesseractLines, RedOpensWithARandomEdgeThenBluesTurn) {
  host.scriptRandom({0.5});
  newGame();  // Red opens the first new game
  int redEdges = 0;
  for (int e = 1; e <= tt::edges; ++e) redEdges += board.lineowner[e] == TesseractBoard::redOwner;
  EXPECT_EQ(redEdges, 1);
  EXPECT_EQ(board.lineowner[17], TesseractBoard::redOwner);  // the 17th safe edge of 32
  expectStatus("No score    Blue's turn.", blue);
  EXPECT_FALSE(board.gamesMenu->enabled);
  newGame();
  for (int e = 1; e <= tt::edges; ++e) EXPECT_EQ(board.lineowner[e], 0);
  expectStatus("Click a line to start playing", blue);
  // Two players: Red is told to open and nothing is played.
  twoPlayers();
  newGame();
  expectStatus("No score    Red's turn.", red);
  for (int e = 1; e <= tt::edges; ++e) EXPECT_EQ(board.lineowner[e], 0);
}

TEST_F(TesseractLines, InLineThwonkTheComputerOpensByMoveNumberAndBlueFollows) {
  game(TesseractBoard::LineThwonk);
  host.scriptRandom({0.0});
  newGame();  // Red opens: position 1, edge 1 and its neighbours
  for (int e : {1, 4, 6, 26, 3, 28, 31}) EXPECT_EQ(board.linestate[e], static_cast<std::int32_t>(red)) << e;
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  expectStatus("Blue player's turn", blue);
  EXPECT_EQ(board.movesLeft->caption, "25 moves left");
}

TEST_F(TesseractLinesTwoPlayers, WithCheatOnAFlashMarksTheSquaresGuideLines) {
  rt.enter([&] { board.toggleCheat(); });
  EXPECT_EQ(board.guideLines[29].borderStyle, LineStyle::Dot);
  takeSidesOf({1}, TesseractBoard::redOwner, 29);
  Colour during = 0;
  host.after(1500, [&] { during = board.guideLines[29].borderColour; });
  clickPosition(29);
  EXPECT_EQ(during, palette::flashcolour);
  EXPECT_EQ(board.guideLines[29].borderColour, 0xFF0000u);  // back to blue
  EXPECT_EQ(board.guideLines[29].borderWidth, 2);           // the move's mark
  EXPECT_EQ(board.guideLines[29].borderStyle, LineStyle::Solid);
}

// The computer's edge, once red, marks its guide line as a person's edge
// does: solid, two wide, also where Cheat drew the guide lines dotted.
TEST_F(TesseractLines, TheComputersEdgeMarksItsGuideLineSolidAndTwoWide) {
  rt.enter([&] { board.toggleCheat(); });
  host.scriptRandom({0.0});
  clickPosition(3);
  std::vector<int> redPositions;
  for (int e = 1; e <= tt::edges; ++e)
    if (board.lineowner[e] == TesseractBoard::redOwner) redPositions.push_back(board.locate(e));
  ASSERT_EQ(redPositions.size(), 1u);
  const Line& guide = board.guideLines[redPositions[0]];
  EXPECT_EQ(guide.borderStyle, LineStyle::Solid);
  EXPECT_EQ(guide.borderWidth, 2);
}

// The computer's edge flashes yellow for a second in a bar wider than the
// red it then takes, in both views, wherever the view draws it.
TEST_F(TesseractLines, TheComputersEdgeFlashesWiderThanItsRed) {
  turn(0);
  struct Flash {
    int position, width, inverseWidth, ms;
  };
  std::vector<Flash> flashes;
  host.onPause = [&](bool starting) {
    if (!starting) return;
    for (int p = 1; p <= tt::edges; ++p) {
      const Line &overlay = board.overlays[p], &inverse = board.inverseOverlays[p];
      if (overlay.visible && inverse.visible && overlay.borderColour == palette::flashcolour &&
          inverse.borderColour == palette::flashcolour)
        flashes.push_back({p, overlay.borderWidth, inverse.borderWidth, host.pauses().back().ms});
    }
  };
  host.scriptRandom({0.0});
  clickPosition(3);
  host.onPause = nullptr;
  int computers = 0;
  for (int e = 1; e <= tt::edges; ++e)
    if (board.lineowner[e] == TesseractBoard::redOwner) computers = e;
  ASSERT_NE(computers, 0);
  const int position = tt::edgeposition(computers, 1);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0].position, position);
  EXPECT_EQ(flashes[0].width, 20);
  EXPECT_EQ(flashes[0].inverseWidth, 10);
  EXPECT_EQ(flashes[0].ms, 1000);
  EXPECT_EQ(board.overlays[position].borderColour, red);
  EXPECT_EQ(board.overlays[position].borderWidth, 7);
  EXPECT_EQ(board.inverseOverlays[position].borderWidth, 6);
}

TEST_F(TesseractLines, NewGameBreaksOffTheComputersClosingEdge) {
  host.scriptRandom({0.0, 0.5});
  host.after(1500, [&] { newGame(); });
  clickPosition(3);
  EXPECT_FALSE(rt.pausing());
  EXPECT_EQ(board.busy, 0);
  for (int e = 1; e <= tt::edges; ++e) {
    if (board.lineowner[e] != 0) {
      EXPECT_EQ(board.lineowner[e], TesseractBoard::redOwner) << e;
    }
  }
}

// Blue's clicks during the computer's reply are ignored to its end, so
// nothing names Blue until then: not the status line, not the marker.
TEST_F(TesseractLines, BlueIsNamedOnlyOnceTheComputersReplyHasEnded) {
  host.scriptRandom({0.0});
  const int later = 30;
  const auto clickLater = [&] { clickPosition(later); };
  EXPECT_EQ(blueNamedDuringTheReply(host, board, [&] { clickPosition(3); }, {1200, 2000, 2900}, clickLater),
            std::vector<std::string>{});
  EXPECT_EQ(board.lineowner[board.edgeShownAt(later)], 0);
  expectStatus("No score    Blue's turn.", blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  clickPosition(later);
  EXPECT_EQ(board.lineowner[board.edgeShownAt(later)], TesseractBoard::blueOwner);
}

TEST_F(TesseractLines, AMoveThatHandsOverRestartsTheClock) {
  rt.chooseMenu(board.suddenDeath.items[5]);  // 30 seconds
  clickPosition(3);
  EXPECT_TRUE(board.suddenDeath.running());
  host.runFor(31000);
  EXPECT_EQ(messages(), std::vector<std::string>{"You lose."});
}

// ---- what the window tells while a move shows -------------------------------------------

// The window at one moment: the colour of every drawn position's overlay,
// and what its texts tell the player.
struct Told {
  std::map<int, Colour> shown;
  std::string texts;
};

// Records the window as each pause of a move starts: the pauses after a
// move only animate, so what the texts tell then is what the move made.
class TesseractToldInPauses : public TesseractLines {
 protected:
  std::vector<Told> atPauseStarts;

  void SetUp() override {
    TesseractLines::SetUp();
    ASSERT_EQ(board.view, 0);  // position p draws edge p
    host.onPause = [this](bool starting) {
      if (starting) atPauseStarts.push_back(now());
    };
  }
  void TearDown() override { host.onPause = nullptr; }

  Told now() const {
    Told t;
    for (int p = 1; p <= tt::edges; ++p)
      if (board.overlays[p].visible) t.shown[p] = board.overlays[p].borderColour;
    const Colour c = board.statusLine->foreColour;
    t.texts = board.movesLeft->caption + " | " + board.lastMove->caption + " | " + board.statusLine->caption + " in " +
              (c == blue  ? "blue"
               : c == red ? "red"
                          : std::to_string(c)) +
              " | " + counts() + " |" + (board.blueTurnMarker->visible ? " Blue's marker" : "") +
              (board.redTurnMarker->visible ? " Red's marker" : "");
    return t;
  }
  // What the texts told at the first pause that showed edge `e` in `colour`:
  // from the moment it shows.
  std::string toldWhenShown(int e, Colour colour) const {
    for (const Told& t : atPauseStarts)
      if (t.shown.contains(e) && t.shown.at(e) == colour) return t.texts;
    return "edge " + std::to_string(e) + " never shown in " + std::to_string(colour);
  }
  static std::string lastMoveOf(int e) { return "Last move: " + std::to_string(tt::shownumber(e)); }
};

// A typed edge shows for a while before play goes on; a one-player game's
// computer answers with the first safe edge, 1, shown yellow first.
TEST_F(TesseractToldInPauses, FromTheMomentAnEdgeShowsTheTextsTellWhatItMade) {
  const int first = TesseractBoard::Ostrel;  // the window opens on it
  for (int mode : {first, static_cast<int>(TesseractBoard::Plexor), static_cast<int>(TesseractBoard::Zendle)}) {
    SCOPED_TRACE(mode);
    const bool computer = mode != TesseractBoard::Zendle;
    if (!computer) twoPlayers();
    game(mode);
    if (mode != first) {
      board.nextOpener = shell::Player::Blue;
      newGame();
    }
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    atPauseStarts.clear();
    host.scriptRandom({0.0});
    type(std::to_string(tt::gridcaption(20, 0)));
    EXPECT_EQ(toldWhenShown(20, blue),
              "31 moves left | " + lastMoveOf(20) + " | No score    Red's turn. in red | 0-0 | Red's marker");
    if (computer) {
      EXPECT_EQ(toldWhenShown(1, palette::flashcolour),
                "30 moves left | " + lastMoveOf(1) + " | No score in red | 0-0 |");
      EXPECT_EQ(now().texts,
                "30 moves left | " + lastMoveOf(1) + " | No score    Blue's turn. in blue | 0-0 | Blue's marker");
    }
  }
}

// A person's edge that scores tells it in their colour while its square
// flashes: nobody is named, as their next click waits for the flash, and
// the colour of the turn it was drawn in would give the score to Red.
TEST_F(TesseractToldInPauses, APersonsScoreIsToldInTheirColourAsItFlashes) {
  twoPlayers();
  if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
  const auto& sides = board.cellline[1];
  int elsewhere = 1;
  while (elsewhere == sides[1] || elsewhere == sides[2] || elsewhere == sides[3] || elsewhere == sides[4]) ++elsewhere;
  // Blue, Red, Blue and Red draw; Blue's fourth side completes square 1.
  for (int e : {sides[1], sides[2], sides[3], elsewhere}) type(std::to_string(tt::gridcaption(e, 0)));
  atPauseStarts.clear();
  type(std::to_string(tt::gridcaption(sides[4], 0)));
  ASSERT_FALSE(atPauseStarts.empty());
  for (const Told& t : atPauseStarts)
    EXPECT_EQ(t.texts, "27 moves left | " + lastMoveOf(sides[4]) + " |  Score! in blue | 1-0 |");
  EXPECT_EQ(now().texts,
            "27 moves left | " + lastMoveOf(sides[4]) + " |  Score!      Blue goes again. in blue | 1-0 | Blue's marker");
}

// The computer's edges that score show yellow with their score told; the
// one that completes nothing tells so as it shows, and Blue is named once
// the computer's turn has ended, when a click of Blue's plays.
TEST_F(TesseractToldInPauses, TheComputersEdgesTellTheirScoreAndTheTurnAsTheyShowYellow) {
  // Squares 5 and 9 each lack one side, 4 and 13; Blue's 22 hands over.
  takeSidesOf({5}, TesseractBoard::blueOwner, 4);
  takeSidesOf({9}, TesseractBoard::blueOwner, 13);
  int free = 0;
  for (int e = 1; e <= tt::edges; ++e) free += board.lineowner[e] == 0;
  auto left = [&](int drawn) { return std::to_string(free - drawn) + " moves left | "; };
  host.scriptRandom({0.0});
  clickPosition(22);
  EXPECT_EQ(toldWhenShown(4, palette::flashcolour),
            left(2) + lastMoveOf(4) + " |  Score!      Red goes again. in red | 0-1 | Red's marker");
  EXPECT_EQ(toldWhenShown(13, palette::flashcolour),
            left(3) + lastMoveOf(13) + " |  Score!      Red goes again. in red | 0-2 | Red's marker");
  int closing = 0;
  for (int e = 1; e <= tt::edges && closing == 0; ++e)
    if (e != 4 && e != 13 && board.lineowner[e] == TesseractBoard::redOwner) closing = e;
  ASSERT_NE(closing, 0);
  EXPECT_EQ(toldWhenShown(closing, palette::flashcolour), left(4) + lastMoveOf(closing) + " | No score in red | 0-2 |");
  EXPECT_EQ(now().texts, left(4) + lastMoveOf(closing) + " | No score    Blue's turn. in blue | 0-2 | Blue's marker");
}

// Red's opening edge is the last move from the moment it shows.
TEST_F(TesseractToldInPauses, TheComputersOpeningEdgeIsTheLastMoveAsItShows) {
  host.scriptRandom({0.5});
  newGame();  // Red opens the first new game, with edge 17
  EXPECT_EQ(toldWhenShown(17, palette::flashcolour),
            "31 moves left | " + lastMoveOf(17) + " | No score in red | 0-0 |");
  EXPECT_EQ(now().texts,
            "31 moves left | " + lastMoveOf(17) + " | No score    Blue's turn. in blue | 0-0 | Blue's marker");
}

// By move number a Line Thwonk group shows with its turn, counts and moves
// left told, its neighbours yellow a while after: the person's typed edge
// and the computer's reply alike, which names Blue once its pauses are over.
TEST_F(TesseractToldInPauses, ALineThwonkGroupByMoveNumberIsToldAsItShows) {
  game(TesseractBoard::LineThwonk);
  board.nextOpener = shell::Player::Blue;
  newGame();
  atPauseStarts.clear();
  host.scriptRandom({0.0});
  rt.enter([&] { board.playPosition(16); });  // edge 16, then the computer's 1
  EXPECT_EQ(toldWhenShown(16, blue),
            "25 moves left | " + lastMoveOf(16) + " | Red player's turn in red | 0-0 | Red's marker");
  EXPECT_EQ(toldWhenShown(1, red), "19 moves left | " + lastMoveOf(1) + " |  in blue | 0-0 |");
  EXPECT_EQ(now().texts, "19 moves left | " + lastMoveOf(1) + " | Blue player's turn in blue | 0-0 | Blue's marker");
  EXPECT_EQ(now().texts.substr(0, now().texts.find(" | ")), "19 moves left");
  // Each group's neighbours showed yellow once its texts were told.
  for (int e : {12, 32, 4}) {
    bool yellow = false;
    for (const Told& t : atPauseStarts) yellow |= t.shown.contains(e) && t.shown.at(e) == palette::flashcolour;
    EXPECT_TRUE(yellow) << e;
  }
}

// ---- Line Thwonk ------------------------------------------------------------------------

// The clock times the person's Line Thwonk moves as it times the other
// games': it runs once the computer has opened or answered, and stops while
// a move is made.
TEST_F(TesseractLines, InLineThwonkTheClockRunsWhileThePersonIsToMove) {
  rt.chooseMenu(board.suddenDeath.items[5]);  // 30 seconds
  game(TesseractBoard::LineThwonk);
  host.scriptRandom({0.0, 0.0});
  newGame();  // Red opens
  EXPECT_TRUE(board.suddenDeath.running());
  host.after(1000, [&] { EXPECT_FALSE(board.suddenDeath.running()); });
  clickPosition(9);  // Blue's group, then the computer's answer
  expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(messages(), std::vector<std::string>{});
  host.runFor(31000);
  EXPECT_EQ(messages(), std::vector<std::string>{"You lose."});
}

TEST_F(TesseractLinesTwoPlayers, LineThwonkTakesTheNeighboursAndCountsByColour) {
  game(TesseractBoard::LineThwonk);
  EXPECT_FALSE(board.viewFrame->visible);
  board.nextOpener = shell::Player::Blue;
  newGame();
  expectStatus("Blue player's turn", blue);
  clickPosition(1);  // edge 1 and its six neighbours
  for (int e : {1, 4, 6, 26, 3, 28, 31}) EXPECT_EQ(board.linestate[e], static_cast<std::int32_t>(blue)) << e;
  EXPECT_EQ(board.movesLeft->caption, "25 moves left");
  expectStatus("Red player's turn", red);
  // Red's move on 2 takes Blue's 3 and 4 over.
  clickPosition(2);
  for (int e : {3, 4, 5, 7, 8, 27}) EXPECT_EQ(board.linestate[e], static_cast<std::int32_t>(red)) << e;
  EXPECT_EQ(board.linestate[1], static_cast<std::int32_t>(blue));
  EXPECT_EQ(counts(), "0-0");
  // Blue's 32 closes square 16 (edges 6, 1, 31, 32) in Blue.
  clickPosition(32);
  EXPECT_EQ(counts(), "1-0");
  EXPECT_EQ(board.circles[16].borderColour, blue);
  EXPECT_TRUE(board.circles[16].visible);
  // By move number the neighbours show yellow first.
  bool yellow = false;
  host.after(3000, [&] { yellow = board.overlays[23].borderColour == palette::flashcolour; });
  rt.enter([&] { board.playPosition(19); });
  EXPECT_TRUE(yellow);
  EXPECT_EQ(board.overlays[23].borderColour, red);
  // Edge 16 went to Red: square 16 still holds, square 7 and 8 do not.
  EXPECT_EQ(board.linestate[16], static_cast<std::int32_t>(red));
}

// Line Thwonk hides the View buttons, but the arrow keys in the open
// keypad's box turn the view: the groups drawn move to where it draws their
// edges and the move numbers follow, so a typed number plays the edge shown
// beside it.
TEST_F(TesseractLinesTwoPlayers, InLineThwonkTheKeypadsArrowKeysTurnTheViewAndTheNumbersFollow) {
  game(TesseractBoard::LineThwonk);
  board.nextOpener = shell::Player::Blue;
  newGame();
  rt.chooseMenu(*board.showKeypadItem);
  ASSERT_FALSE(board.viewFrame->visible);
  clickPosition(1);  // edge 1 and its six neighbours, in Blue
  rt.keyDown(board, keys::left);
  ASSERT_EQ(board.view, 1);
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
  for (int p = 1; p <= tt::edges; ++p) {
    EXPECT_TRUE(board.lineNumbers[p].visible) << p;
    EXPECT_EQ(board.lineNumbers[p].caption, std::to_string(tt::gridcaption(p, 1))) << p;
  }
  for (int e : {1, 4, 6, 26, 3, 28, 31}) EXPECT_EQ(board.overlays[tt::edgeposition(e, 1)].borderColour, blue) << e;
  const int edge = tt::viewedge(9, 1);
  type(std::to_string(tt::gridcaption(9, 1)));  // Red
  EXPECT_EQ(board.linestate[edge], static_cast<std::int32_t>(red));
  EXPECT_EQ(board.overlays[9].borderColour, red);
  EXPECT_EQ(board.lastMove->caption, "Last move: " + std::to_string(tt::shownumber(edge)));
}

TEST_F(TesseractLines, TheComputersLineThwonkReplyPlaysTheFreeEdgeWhereItIsDrawn) {
  game(TesseractBoard::LineThwonk);
  board.nextOpener = shell::Player::Blue;
  newGame();
  rt.clickControl(board.viewButtons[0]);  // no turn in Line Thwonk: the frame is hidden
  rt.enter([&] { board.turnView(0); });   // the arrow keys still turn
  ASSERT_EQ(board.view, 1);
  host.scriptRandom({0.0});
  clickPosition(9);
  // Blue took edge 16 and its neighbours; the computer plays the first free
  // edge, 1, at the place this view draws it, and takes its neighbours.
  EXPECT_EQ(board.linestate[16], static_cast<std::int32_t>(blue));
  EXPECT_EQ(board.linestate[1], static_cast<std::int32_t>(red));
  EXPECT_EQ(board.overlays[tt::edgeposition(1, 1)].borderColour, red);
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  expectStatus("Blue player's turn", blue);
  for (int e = 1; e <= tt::edges; ++e) {
    if (board.linestate[e] == 0) continue;
    EXPECT_EQ(board.overlays[board.locate(e)].borderColour, static_cast<Colour>(board.linestate[e])) << e;
  }
}

// Once the last group is taken nobody is to move: through the pause before
// the results no marker shows and the status names nobody.
TEST_F(TesseractLinesTwoPlayers, AfterTheLastGroupNobodyIsToMoveWhileTheBoardWaits) {
  game(TesseractBoard::LineThwonk);
  board.nextOpener = shell::Player::Blue;
  newGame();
  auto freePosition = [&] {
    for (int position = 1; position <= tt::edges; ++position) {
      const int edge = board.edgeShownAt(position);
      if (edge != 0 && board.thwonkLineFree(edge)) return position;
    }
    return 0;
  };
  std::vector<std::string> shown;  // at every pause with no edge free
  host.onPause = [&](bool starting) {
    if (starting && freePosition() == 0)
      shown.push_back(board.statusLine->caption + " / markers " + std::to_string(board.blueTurnMarker->visible) +
                      std::to_string(board.redTurnMarker->visible));
  };
  for (int guard = 0; guard < tt::edges && !board.gameOverWords[0].visible; ++guard) clickPosition(freePosition());
  host.onPause = nullptr;
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_EQ(shown, std::vector<std::string>{" / markers 00"});
}

TEST_F(TesseractLinesTwoPlayers, ZendleIsForTwoAndTheComputerNeverReplies) {
  rt.enter([&] { board.chooseGame(TesseractBoard::Zendle); });
  rt.chooseMenu(board.playerItems[0]);
  EXPECT_EQ(messages(), std::vector<std::string>{"   Zendle is a two player game only."});
  EXPECT_TRUE(board.playerItems[1].checked);
  rt.enter([&] {
    board.playerItems[0].checked = true;  // as if chosen before Zendle
  });
  clickPosition(3);
  expectStatus("No score    Red's turn.", red);
  int redEdges = 0;
  for (int e = 1; e <= tt::edges; ++e) redEdges += board.lineowner[e] == TesseractBoard::redOwner;
  EXPECT_EQ(redEdges, 0);
}

}  // namespace
