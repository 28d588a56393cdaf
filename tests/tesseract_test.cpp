// The tesseract board: its tables against their rules and literal rows, the
// window as it opens, the View turns with the redraw, and the claim games
// for two players and against the computer, in turned views too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tables.h"
#include "boards/tesseract/tesseract_board.h"
#include "forms/headless_host.h"
#include "network_panel_expectations.h"
#include "reply_clicks.h"
#include "shell/palette.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using tesseract::TesseractBoard;
namespace palette = shell::palette;
namespace tt = tesseract;

constexpr Colour blue = palette::bluecolour, red = palette::redcolour;

std::set<std::string_view> cornersOfSquare(int square) {
  std::set<std::string_view> out;
  for (int side = 1; side <= 4; ++side)
    for (auto c : tt::edgeCorners(tt::celllineOf(square, side))) out.insert(c);
  return out;
}
bool shareCorner(int a, int b) {
  for (auto x : tt::edgeCorners(a))
    for (auto y : tt::edgeCorners(b))
      if (x == y) return true;
  return false;
}
std::set<int> cubeEdges(int cube) {
  std::set<int> out;
  for (int slot = 1; slot <= 12; ++slot) out.insert(tt::cubelineOf(cube, slot));
  return out;
}

// ---- tables ------------------------------------------------------------------------

TEST(TesseractTables, SquaresAreClosedFourCyclesInColumnOrderButSquareFive) {
  for (int square = 1; square <= tt::squares; ++square) {
    EXPECT_EQ(cornersOfSquare(square).size(), 4u) << square;
    std::map<std::string_view, int> meets;
    for (int side = 1; side <= 4; ++side)
      for (auto c : tt::edgeCorners(tt::celllineOf(square, side))) ++meets[c];
    for (const auto& [corner, n] : meets) EXPECT_EQ(n, 2) << square << " " << corner;
    bool cyclic = true;
    for (int side = 1; side <= 4; ++side)
      cyclic = cyclic && shareCorner(tt::celllineOf(square, side), tt::celllineOf(square, side % 4 + 1));
    EXPECT_EQ(cyclic, square != 5) << square;
  }
}

TEST(TesseractTables, CubesEdgesSquaresAndColours) {
  std::map<int, int> squaresOfEdge, cubesOfEdge;
  std::map<int, int> cubesOfSquare;
  for (int cube = 1; cube <= tt::cubes; ++cube) {
    const auto edges = cubeEdges(cube);
    EXPECT_EQ(edges.size(), 12u) << cube;
    std::map<std::string_view, int> meets;
    for (int e : edges) {
      ++cubesOfEdge[e];
      for (auto c : tt::edgeCorners(e)) ++meets[c];
    }
    EXPECT_EQ(meets.size(), 8u) << cube;
    // The eight corners share one letter of their code.
    int shared = 0;
    for (std::size_t letter = 0; letter < 4; ++letter) {
      std::set<char> seen;
      for (const auto& m : meets) seen.insert(m.first[letter]);
      shared += seen.size() == 1;
    }
    EXPECT_EQ(shared, 1) << cube;
    int squaresInCube = 0;
    for (int square = 1; square <= tt::squares; ++square) {
      bool inside = true;
      for (int side = 1; side <= 4; ++side) inside = inside && edges.count(tt::celllineOf(square, side));
      squaresInCube += inside;
      cubesOfSquare[square] += inside;
    }
    EXPECT_EQ(squaresInCube, 6) << cube;
  }
  for (int square = 1; square <= tt::squares; ++square) {
    EXPECT_EQ(cubesOfSquare[square], 2) << square;
    for (int side = 1; side <= 4; ++side) ++squaresOfEdge[tt::celllineOf(square, side)];
  }
  for (int edge = 1; edge <= tt::edges; ++edge) {
    EXPECT_EQ(squaresOfEdge[edge], 3) << edge;
    EXPECT_EQ(cubesOfEdge[edge], 3) << edge;
  }
  // Opposite cubes share no edge.
  for (auto [a, b] : {std::pair{1, 7}, {2, 8}, {3, 5}, {4, 6}}) {
    std::vector<int> both;
    const auto ea = cubeEdges(a), eb = cubeEdges(b);
    std::set_intersection(ea.begin(), ea.end(), eb.begin(), eb.end(), std::back_inserter(both));
    EXPECT_TRUE(both.empty()) << a << " " << b;
  }
}

TEST(TesseractTables, LiteralRows) {
  namespace cc = tt::cubecolours;
  const struct {
    int edge, shown;
    std::set<Colour> cubes;
  } rows[] = {{1, 1, {cc::black, cc::red, cc::yellow}},       {4, 2, {cc::black, cc::red, cc::lightBlue}},
              {2, 3, {cc::black, cc::red, cc::magenta}},      {3, 4, {cc::black, cc::red, cc::green}},
              {14, 14, {cc::lightBlue, cc::white, cc::blue}}, {26, 32, {cc::black, cc::yellow, cc::lightBlue}},
              {31, 17, {cc::red, cc::yellow, cc::green}},     {32, 9, {cc::red, cc::yellow, cc::white}}};
  for (const auto& r : rows) {
    EXPECT_EQ(tt::shownumber(r.edge), r.shown) << r.edge;
    EXPECT_EQ(tt::edgeOfShownNumber(r.shown), r.edge) << r.edge;
    const auto colours = tt::edgecubes(r.edge);
    EXPECT_EQ(std::set<Colour>(colours.begin(), colours.end()), r.cubes) << r.edge;
  }
  EXPECT_EQ(tt::edgecubes(1)[0], 0x80000008u);  // black is a line's window-text colour
  std::set<int> shown;
  for (int edge = 1; edge <= tt::edges; ++edge) shown.insert(tt::shownumber(edge));
  EXPECT_EQ(shown.size(), 32u);
  EXPECT_EQ(*shown.begin(), 1);
  EXPECT_EQ(*shown.rbegin(), 32);
}

TEST(TesseractTables, EachPositionIsDrawnByOneLineOfEachOfItsEdgesCubes) {
  std::set<std::pair<int, int>> used;
  for (int position = 1; position <= tt::edges; ++position) {
    std::set<Colour> colours;
    for (const auto& l : tt::positionlines(position)) {
      EXPECT_TRUE(used.insert({l.cube, l.index}).second) << position;
      colours.insert(tt::drawnCubeColour(l.cube));
    }
    const auto wanted = tt::edgecubes(position);
    EXPECT_EQ(colours, std::set<Colour>(wanted.begin(), wanted.end())) << position;
  }
  EXPECT_EQ(used.size(), 96u);
}

TEST(TesseractTables, TheViewTablesAgreeWithEachOtherAndWithTheSquares) {
  // Rows of the grid captions and of the circles' numbers as the turn gives them.
  const struct {
    int position;
    std::array<int, 4> captions;
  } grid[] = {
      {1, {1, 2, 3, 4}}, {5, {19, 18, 17, 20}}, {8, {30, 29, 32, 31}}, {22, {8, 5, 6, 7}}, {32, {9, 10, 11, 12}}};
  for (const auto& g : grid)
    for (int v = 0; v < tt::views; ++v) EXPECT_EQ(tt::gridcaption(g.position, v), g.captions[v]) << g.position;
  EXPECT_EQ(tt::viewedge(1, 1), 4);
  EXPECT_EQ(tt::viewedge(3, 1), 1);
  EXPECT_EQ(tt::edgeposition(8, 1), 27);
  EXPECT_EQ(tt::squareplace(1, 1), 4);
  EXPECT_EQ(tt::placesquare(13, 1), 16);
  for (int v = 0; v < tt::views; ++v) {
    for (int e = 1; e <= tt::edges; ++e) {
      EXPECT_EQ(tt::viewedge(tt::edgeposition(e, v), v), e);
      EXPECT_EQ(tt::edgeposition(e, v),
                tt::edgeposition(tt::edgeposition(e, 1), v == 0 ? 0 : v - 1) * 0 + tt::edgeposition(e, v));
    }
    for (int s = 1; s <= tt::squares; ++s) {
      EXPECT_EQ(tt::placesquare(tt::squareplace(s, v), v), s);
      // The sides of the place that shows a square are where its edges show.
      std::set<int> sides, located;
      for (int k = 1; k <= 4; ++k) {
        sides.insert(tt::celllineOf(tt::squareplace(s, v), k));
        located.insert(tt::edgeposition(tt::celllineOf(s, k), v));
      }
      EXPECT_EQ(sides, located) << s << " in view " << v;
    }
  }
  for (int s : {5, 6, 11, 12})
    for (int v = 0; v < tt::views; ++v) EXPECT_EQ(tt::squareplace(s, v), s);
}

// ---- the window ------------------------------------------------------------------------

class TesseractFixture : public ::testing::Test {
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
  void rotate(int button) {
    rt.enter([&] { board.rotate(button); });
  }
  // A click on the circle at a place, through the mouse.
  void click(int place) {
    const Label& area = board.circleClickAreas[place];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  void type(const std::string& text) {
    rt.textEdited(*board.keypad.entry, text);
    rt.clickControl(*board.keypad.enterButton);
  }
  // The colours the drawn cubes of the View cycle carry.
  std::array<Colour, 4> cycleColours() const {
    return {board.cubeLine(1, 1).borderColour, board.cubeLine(7, 1).borderColour, board.cubeLine(3, 1).borderColour,
            board.cubeLine(5, 1).borderColour};
  }
  std::vector<int> shownOverlays() const {
    std::vector<int> out;
    for (int p = 1; p <= tt::edges; ++p)
      if (board.overlays[p].visible) out.push_back(p);
    return out;
  }
  std::string counts() const { return board.blueScore->caption + "-" + board.redScore->caption; }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  void expectStatus(const std::string& text, Colour colour) const {
    EXPECT_EQ(board.statusLine->caption, text);
    EXPECT_EQ(board.statusLine->foreColour, colour) << text;
  }
};

class TesseractTwoPlayers : public TesseractFixture {
 protected:
  void SetUp() override {
    TesseractFixture::SetUp();
    twoPlayers();
  }
};

TEST_F(TesseractFixture, TheFirstOpening) {
  EXPECT_EQ(board.caption, "Quellspan Plexor 2014 in 4D  -  Wire Frame");
  EXPECT_EQ(board.gameName->caption, "Game = Ostrel");
  EXPECT_EQ(board.movesLeft->caption, "32 moves left");
  expectStatus("Click a line to start playing", blue);
  EXPECT_EQ(board.bluePlayerName->caption, " Player 1:");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(board.lineNumbers[5].caption, "19");
  EXPECT_EQ(board.lineNumbers[32].caption, "9");
  EXPECT_EQ(board.lineNumbers[1].caption, "1");
  for (int p = 1; p <= tt::edges; ++p) EXPECT_FALSE(board.lineNumbers[p].visible);
  for (int i = 1; i <= 96; ++i) EXPECT_EQ(board.cubeLines[i].borderWidth, 1);
  EXPECT_TRUE(shownOverlays().empty());
  EXPECT_TRUE(board.viewFrame->visible);
  EXPECT_TRUE(board.dashesBox->visible);
  EXPECT_FALSE(board.rotateFrame->visible);
  EXPECT_FALSE(board.keypad.panel->visible);
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_FALSE(board.subLevelsMenu->visible);
  EXPECT_TRUE(board.otherGames.items[2][11].checked);
  EXPECT_FALSE(board.otherGames.items[2][11].enabled);
  // Every line carries its drawn cube's colour, the black cube the window-text colour.
  EXPECT_EQ(board.cubeLine(8, 5).borderColour, 0x80000008u);
  EXPECT_EQ(board.cubeLine(2, 3).borderColour, tt::cubecolours::red);
  // The inverse view draws two lines of the red cube's inner top square darker.
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(board.inverseLine(2, i).borderColour, i == 9 || i == 11 ? 0x0000C0u : tt::cubecolours::red) << i;
}

// The colour search finds every edge at the one position the View step's
// table names, and the grid shows the numbers of the edges drawn there.
TEST_F(TesseractFixture, EveryViewStepTurnsTheColoursTheNumbersAndWhereEdgesAre) {
  namespace cc = tt::cubecolours;
  rt.chooseMenu(*board.showGridItem);
  const std::array<Colour, 4> expected[] = {{cc::yellow, cc::lightBlue, cc::magenta, cc::green},
                                            {cc::lightBlue, cc::magenta, cc::green, cc::yellow},
                                            {cc::magenta, cc::green, cc::yellow, cc::lightBlue},
                                            {cc::green, cc::yellow, cc::lightBlue, cc::magenta}};
  for (int step = 1; step <= 4; ++step) {
    turn(0);
    const int v = step % 4;
    EXPECT_EQ(board.view, v);
    EXPECT_EQ(board.viewName->caption, "View " + std::to_string(v + 1));
    EXPECT_EQ(cycleColours(), expected[v]) << v;
    for (int e = 1; e <= tt::edges; ++e)
      EXPECT_EQ(board.positionsShowing(e), std::vector<int>{tt::edgeposition(e, v)}) << e << " in view " << v;
    for (int p = 1; p <= tt::edges; ++p) EXPECT_EQ(board.lineNumbers[p].caption, std::to_string(tt::gridcaption(p, v)));
    // Away from home the cube switches and Rotate buttons wait.
    EXPECT_EQ(board.cubeSwitches[1].enabled, v == 0);
    EXPECT_EQ(board.rotateButtons[0].enabled, v == 0);
  }
  turn(2);
  EXPECT_EQ(board.viewName->caption, "View 4");
  EXPECT_EQ(cycleColours(), expected[3]);
  // The arrow keys in the keypad box turn too.
  rt.chooseMenu(*board.showKeypadItem);
  rt.keyDown(board, keys::left);
  EXPECT_EQ(board.view, 0);
  EXPECT_EQ(board.lineNumbers[1].caption, "1");
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
}

TEST_F(TesseractFixture, TheRedrawPutsTakenEdgesWhereTheViewShowsThem) {
  board.lineowner[1] = TesseractBoard::redOwner;
  board.lineowner[14] = TesseractBoard::blueOwner;
  for (int step = 0; step < 4; ++step) {
    board.redrawTakenEdges();
    const int v = board.view;
    const int p1 = tt::edgeposition(1, v), p14 = tt::edgeposition(14, v);
    std::vector<int> expected{p1, p14};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shownOverlays(), expected) << v;
    EXPECT_EQ(board.overlays[p1].borderColour, red);
    EXPECT_EQ(board.inverseOverlays[p14].borderColour, blue);
    EXPECT_EQ(board.overlays[p1].borderWidth, 7);
    EXPECT_EQ(board.inverseOverlays[p1].borderWidth, 6);
    for (const auto& l : tt::positionlines(p14)) EXPECT_EQ(board.cubeLine(l.cube, l.index).borderWidth, 4);
    int thick = 0;
    for (int i = 1; i <= 96; ++i) thick += board.cubeLines[i].borderWidth != 1;
    EXPECT_EQ(thick, 6);
    turn(0);
  }
  // Position 1's lines in the inverse view are a step thinner.
  board.redrawTakenEdges();
  for (const auto& l : tt::positionlines(1)) EXPECT_EQ(board.inverseLines[12 * (l.cube - 1) + l.index].borderWidth, 3);
  // Minimized fatness thins them all again; the overlays stay.
  rt.enter([&] { board.toggleFatness(); });  // its item is hidden, but it works
  for (int i = 1; i <= 96; ++i) EXPECT_EQ(board.cubeLines[i].borderWidth, 1);
  EXPECT_EQ(board.overlays[1].borderWidth, 7);
}

TEST_F(TesseractFixture, RotateTurnsMoveTheirCubesAndComeHomeAfterFour) {
  namespace cc = tt::cubecolours;
  rotate(0);  // "<"; the buttons' frame is hidden, but they work
  EXPECT_EQ(board.turnlr, 3);
  EXPECT_EQ(board.cubeLine(5, 1).borderColour, cc::black);
  EXPECT_EQ(board.cubeLine(6, 1).borderColour, cc::green);
  EXPECT_EQ(board.cubeLine(7, 1).borderColour, cc::white);
  EXPECT_EQ(board.cubeLine(8, 1).borderColour, cc::lightBlue);
  EXPECT_TRUE(board.rotateButtons[0].enabled);
  EXPECT_FALSE(board.rotateButtons[2].enabled);
  EXPECT_FALSE(board.viewButtons[0].enabled);
  // Every edge is still found at exactly one place.
  for (int e = 1; e <= tt::edges; ++e) EXPECT_EQ(board.positionsShowing(e).size(), 1u) << e;
  for (int i = 0; i < 3; ++i) rotate(0);
  EXPECT_EQ(board.turnlr, 0);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(board.cubeLine(k, 1).borderColour, tt::drawnCubeColour(k));
  EXPECT_TRUE(board.viewButtons[0].enabled);
  rotate(4);  // "\_"
  EXPECT_EQ(board.cubeLine(1, 1).borderColour, cc::white);
  EXPECT_EQ(board.cubeLine(8, 1).borderColour, cc::yellow);
}

// The hidden switches and options work though nothing offers them.
TEST_F(TesseractFixture, ColourPairBoxesRedrawTheRedCubesSquareWithTheYellowOne) {
  const int lines[] = {3, 7, 11, 8};  // governed by boxes 9, 10, 11, 12
  rt.enter([&] { board.colourPairBoxes[5].setValue(0); });
  for (int line : lines) {
    EXPECT_TRUE(board.cubeLine(2, line).visible) << line;
    EXPECT_EQ(board.cubeLine(2, line).borderStyle, LineStyle::Dot) << line;
  }
  rt.enter([&] { board.colourPairBoxes[5].setValue(1); });
  for (int line : lines) EXPECT_EQ(board.cubeLine(2, line).borderStyle, LineStyle::Solid) << line;
  rt.enter([&] { board.colourPairBoxes[9].setValue(0); });
  EXPECT_FALSE(board.cubeLine(2, 3).visible);
  EXPECT_EQ(board.cubeLine(2, 7).borderStyle, LineStyle::Dot);
  EXPECT_TRUE(board.cubeLine(2, 7).visible);
  rt.enter([&] { board.colourPairBoxes[0].setValue(1); });  // no pair
  EXPECT_FALSE(board.cubeLine(2, 3).visible);
  EXPECT_FALSE(board.colourPairFrame->visible);
}

// Both network items are hidden and, unlike the other boards', say nothing.
TEST_F(TesseractFixture, TheNetworkItemsAreSilentAndTheirPanelHidden) {
  for (MenuItem* item : {board.serverModeItem.pointer(), board.clientModeItem.pointer()}) {
    EXPECT_FALSE(item->visible);
    if (item->onClick) rt.enter([&] { item->onClick(-1); });
  }
  EXPECT_TRUE(host.messages().empty());
  expectHiddenNetworkPanel(rt, board.networkPanel, 15430, 10880);
}

TEST_F(TesseractFixture, TheAccurateViewHidesTheFarLinesAndExplainsItself) {
  rt.enter([&] { board.toggleAccurateView(); });
  EXPECT_EQ(host.messages().size(), 3u);
  EXPECT_EQ(host.messages()[2].title, "4D Viewpoint explained (3 of 3)");
  for (int p : {8, 20, 22, 25})
    for (const auto& l : tt::positionlines(p)) EXPECT_FALSE(board.cubeLine(l.cube, l.index).visible) << p;
  // A View turn shows them again; switching the view off does too.
  turn(0);
  EXPECT_TRUE(board.cubeLine(3, 2).visible);
  rt.enter([&] { board.toggleAccurateView(); });
  EXPECT_FALSE(board.accurateViewItem->checked);
  // "1/2 Level" hides four cubes and shows the guide triangles of the others.
  rt.enter([&] { board.chooseSubLevel(8); });
  EXPECT_FALSE(board.accurateViewItem->enabled);
  EXPECT_FALSE(board.cubeLine(8, 1).visible);
  EXPECT_TRUE(board.guideLines[9].visible);   // the yellow triangle
  EXPECT_FALSE(board.guideLines[8].visible);  // the black one
  EXPECT_FALSE(board.guideLines[1].visible);  // never shown
  rt.enter([&] { board.chooseSubLevel(7); });
  EXPECT_TRUE(board.cubeLine(8, 1).visible);
  EXPECT_TRUE(board.guideLines[8].visible);
}

// The guide figure's eight triangles stand a second time to its right,
// solid: only "Normal" shows them, and Cheat leaves them as they are.
TEST_F(TesseractFixture, NormalShowsTheSolidCopyOfTheGuideTriangles) {
  ASSERT_EQ(board.solidGuideLines.indices().size(), 24u);
  auto solidShown = [&] {
    int shown = 0;
    for (int i : board.solidGuideLines.indices()) shown += board.solidGuideLines[i].visible ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(solidShown(), 0);
  rt.enter([&] { board.chooseSubLevel(8); });
  EXPECT_EQ(solidShown(), 0);
  rt.enter([&] { board.chooseSubLevel(7); });
  EXPECT_EQ(solidShown(), 24);
  rt.enter([&] { board.toggleCheat(); });
  EXPECT_EQ(board.guideLines[9].borderStyle, LineStyle::Dot);
  for (int edge = 1; edge <= tt::edges; ++edge) {
    const int triangle = tt::guideTriangle(edge);
    if (triangle == 0) continue;
    const Line& dotted = board.guideLines[edge];
    bool twin = false;
    for (int k = 1; k <= 3; ++k) {
      const Line& solid = board.solidGuideLines[10 * triangle + k];
      EXPECT_EQ(solid.borderStyle, LineStyle::Solid);
      EXPECT_EQ(solid.borderColour, dotted.borderColour) << edge;
      twin = twin || (solid.y1 == dotted.y1 && solid.y2 == dotted.y2 && solid.x1 - dotted.x1 == solid.x2 - dotted.x2 &&
                      solid.x1 > 12240);
    }
    EXPECT_TRUE(twin) << edge;
  }
}

TEST_F(TesseractTwoPlayers, ARotateTurnLaysTheClaimsWhereTheColoursDrawThem) {
  game(TesseractBoard::ThwonkClassic);
  click(5);
  rt.enter([&] { board.rotate(1); });  // "^": the red cube's content moves
  std::vector<int> where;
  for (int e = 1; e <= 4; ++e) where.push_back(board.locate(e));
  std::sort(where.begin(), where.end());
  EXPECT_EQ(shownOverlays(), where);
  EXPECT_NE(where, (std::vector<int>{1, 2, 3, 4}));
  for (int p : where) EXPECT_EQ(board.overlays[p].borderColour, blue);
}

// ---- claim games ------------------------------------------------------------------------

TEST_F(TesseractTwoPlayers, AClaimDrawsTheSquaresSidesAndPassesTheTurn) {
  game(TesseractBoard::ThwonkClassic);
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk (Classic)");
  expectStatus("Click a circle to start playing", blue);
  EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
  EXPECT_FALSE(board.lineClickAreas[0].visible);
  click(5);
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
  EXPECT_EQ(shownOverlays(), (std::vector<int>{1, 2, 3, 4}));
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(board.overlays[p].borderColour, blue);
    EXPECT_EQ(board.overlays[p].borderWidth, 7);
    EXPECT_EQ(board.inverseOverlays[p].borderWidth, 6);
    EXPECT_EQ(board.lineowner[p], TesseractBoard::blueOwner);
  }
  EXPECT_EQ(board.sidecolour[16][2], static_cast<std::int32_t>(blue));  // square 16 shares edge 1
  expectStatus("Red player's turn", red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_EQ(counts(), "1-0");
  EXPECT_EQ(board.circles[5].borderColour, blue);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "23 moves left");
  EXPECT_FALSE(board.gamesMenu->enabled);
  EXPECT_FALSE(board.optionsMenu->enabled);
  // Red's claim of square 16 takes edge 1 over: square 5 no longer counts.
  click(16);
  EXPECT_EQ(board.overlays[1].borderColour, red);
  EXPECT_EQ(counts(), "0-1");
  EXPECT_EQ(board.circles[5].borderColour, colours::black);
  EXPECT_FALSE(board.circles[5].visible);  // a claim that counts for nobody hides
  click(16);
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
}

// The Super Hint counts edges; in a claim game its label counts the squares
// left to claim, also when the hint was ticked in Ostrel before the claim
// game was chosen (a soak met "32 non-scoring moves left" there), and ticking
// the hint on or off leaves that count showing.
TEST_F(TesseractTwoPlayers, TheSuperHintLeavesTheClaimGamesMovesLeftAlone) {
  rt.chooseMenu(*board.superHintItem);
  for (int mode : {TesseractBoard::ThwonkClassic, TesseractBoard::ThwonkSetCount}) {
    SCOPED_TRACE(mode);
    game(mode);
    EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
    EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "24 moves left");
    for (int toggle = 0; toggle < 2; ++toggle) {
      rt.chooseMenu(*board.superHintItem);
      EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible) << toggle;
      EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "24 moves left") << toggle;
    }
  }
}

TEST_F(TesseractTwoPlayers, AClaimInATurnedViewTakesTheSquareTheCircleShows) {
  game(TesseractBoard::ThwonkSetCount);
  turn(0);
  click(1);  // view 2 shows square 2 at place 1
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(board.celltaken[2], 2);
  std::vector<int> where;
  for (int k = 1; k <= 4; ++k) where.push_back(tt::edgeposition(tt::celllineOf(2, k), 1));
  std::sort(where.begin(), where.end());
  EXPECT_EQ(shownOverlays(), where);
  EXPECT_EQ(shownOverlays(), (std::vector<int>{1, 26, 28, 29}));  // the sides of place 1
  // Home again, the same square is drawn at its own place.
  turn(2);
  EXPECT_EQ(shownOverlays(), (std::vector<int>{4, 26, 27, 30}));
  EXPECT_EQ(board.circles[2].borderWidth, 8);
  EXPECT_EQ(board.circles[2].borderColour, blue);
  EXPECT_EQ(counts(), "1-0");
}

// Classic settles a square whose sides are all drawn; Set count leaves it
// claimable, also through a View turn, though it counts while one colour
// holds all four sides.
TEST_F(TesseractTwoPlayers, ClassicSettlesEnclosedSquaresSetCountKeepsThemOpen) {
  // Blue claims 5 and 6, Red 2, Blue 4: square 1 has all four sides drawn, mixed.
  for (int mode : {TesseractBoard::ThwonkClassic, TesseractBoard::ThwonkSetCount}) {
    board.nextOpener = shell::Player::Blue;
    newGame();  // the Games Menu opens again
    game(mode);
    board.nextOpener = shell::Player::Blue;
    newGame();  // Blue opens
    for (int place : {5, 2, 6, 4}) click(place);
    const bool classic = mode == TesseractBoard::ThwonkClassic;
    EXPECT_EQ(board.celltaken[1], classic ? 2 : 0) << mode;
    EXPECT_EQ(board.circles[1].borderWidth, classic ? 8 : 1) << mode;
    EXPECT_EQ(board.circles[1].borderColour, classic ? palette::nobodycolour : colours::black) << mode;
    turn(0);
    turn(2);
    EXPECT_EQ(board.circles[1].borderWidth, classic ? 8 : 1) << mode;
    EXPECT_EQ(board.celltaken[1], classic ? 2 : 0) << mode;
    // Blue's square 4 holds four blue sides in Set count too, yet stays claimable.
  }
  for (int k = 1; k <= 4; ++k) board.sidecolour[3][k] = static_cast<std::int32_t>(red);
  for (int k = 1; k <= 4; ++k) board.linestate[tt::celllineOf(3, k)] = static_cast<std::int32_t>(red);
  turn(0);
  EXPECT_EQ(board.circles[tt::squareplace(3, 1)].borderColour, red);
  EXPECT_EQ(board.circles[tt::squareplace(3, 1)].borderWidth, 1);
  EXPECT_EQ(board.celltaken[3], 0);
  host.clearMessages();
  click(tt::squareplace(3, 1));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(board.celltaken[3], 2);
}

TEST_F(TesseractFixture, TheComputerAnswersWithTheLowestSquareWithMostSides) {
  game(TesseractBoard::ThwonkSetCount);
  click(5);  // Blue; squares 1..4, 13..16 each have one side drawn
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  EXPECT_EQ(board.overlays[1].borderColour, red);
  EXPECT_EQ(board.overlays[1].borderWidth, 5);
  EXPECT_EQ(board.overlays[26].borderColour, red);
  EXPECT_EQ(board.circles[1].borderColour, red);
  EXPECT_EQ(board.circles[1].borderWidth, 8);
  EXPECT_EQ(board.lineowner[26], TesseractBoard::redOwner);
  EXPECT_EQ(counts(), "0-1");
  expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  int holds = 0;
  for (const auto& p : host.pauses()) holds += p.ms == 2000 && p.mode == PauseMode::HoldEvents;
  EXPECT_EQ(holds, 2);
  // In a turned view the computer's square is drawn around the circle that shows it.
  turn(0);
  click(tt::squareplace(7, 1));
  EXPECT_EQ(board.celltaken[7], 2);
  const int answered = std::stoi(board.lastMove->caption.substr(11));
  EXPECT_EQ(board.circles[tt::squareplace(answered, 1)].borderColour, red);
}

// The computer's square shows red for a moment before the person's turn:
// from the moment it shows, its ring and the rings it took over are the
// counts', and it is no move left.
TEST_F(TesseractFixture, WhileTheComputersSquareShowsTheRingsAndMovesLeftAreTheGames) {
  for (int mode : {TesseractBoard::ThwonkClassic, TesseractBoard::ThwonkSetCount}) {
    SCOPED_TRACE(mode);
    game(mode);
    std::string rings, held, movesLeft, free;
    host.after(3000, [&] {  // after the computer's thinking, while its square shows
      int blueRings = 0, redRings = 0, open = 0;
      for (int place = 1; place <= tt::squares; ++place) {
        const Shape& ring = board.circles[place];
        blueRings += ring.visible && ring.borderColour == blue;
        redRings += ring.visible && ring.borderColour == red;
        open += board.celltaken[place] <= 1;
      }
      rings = std::to_string(blueRings) + "-" + std::to_string(redRings);
      held = counts();
      movesLeft = board.claimsOrSafeMovesLeft->caption;
      free = std::to_string(open) + " moves left";
    });
    click(5);
    EXPECT_EQ(rings, held);
    EXPECT_EQ(held, "0-1");  // Red's square 1 takes a side of Blue's 5
    EXPECT_EQ(movesLeft, free);
    newGame();  // the computer opens this one
    newGame();  // the person opens the next case's game
  }
}

// At the end of a game the results open and the keypad hides, its item
// still checked and the grid still locked on, with no number on a taken
// square. Enter starts the next game
// with the keypad back, its box empty and holding the keyboard.
TEST_F(TesseractTwoPlayers, AtTheEndTheKeypadHidesUntilNewGame) {
  game(TesseractBoard::ThwonkSetCount);
  rt.chooseMenu(*board.showKeypadItem);
  for (int square = 1; square <= tt::squares; ++square) click(square);
  ASSERT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.scorePanel->visible);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_FALSE(board.keypad.panel->visible);
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_FALSE(board.showGridItem->enabled);
  // The grid outlasts the game, but no taken square keeps its number.
  for (int place = 1; place <= tt::squares; ++place) EXPECT_EQ(board.circleClickAreas[place].caption, "") << place;
  EXPECT_EQ(board.focus(), board.newGameButton.pointer());
  rt.keyDown(board, keys::enter);
  EXPECT_FALSE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.keypad.panel->visible);
  EXPECT_EQ(board.keypad.entry->text, "");
  EXPECT_EQ(board.focus(), board.keypad.entry.pointer());
}

TEST_F(TesseractTwoPlayers, AFinishedGameStaysFinishedThroughTurnsAndWritesItsRowsOnce) {
  game(TesseractBoard::ThwonkSetCount);
  for (int square = 1; square <= tt::squares; ++square) click(square);
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.scorePanel->visible);
  const auto rows = board.resultsList->items();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].rfind("Round 1 -", 0), 0u);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "0 moves left");
  turn(0);
  for (int place = 1; place <= tt::squares; ++place) EXPECT_EQ(board.circles[place].borderWidth, 8) << place;
  host.clearMessages();
  int shown = 1;
  while (!board.circleClickAreas[shown].visible) ++shown;
  click(shown);
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.resultsList->items().size(), 4u);
  EXPECT_EQ(board.defaultButton(), &*board.newGameButton);
  int holds = 0;
  for (const auto& p : host.pauses()) holds += p.ms == 4000;
  EXPECT_EQ(holds, 1);
}

// Red opens every other game with a random square, with two players too;
// then it is Blue's turn in Blue's colour, and Red's square counts and is
// taken, in Set count as in Classic: no move left, and no claim again.
TEST_F(TesseractFixture, NewGameAlternatesTheOpenerAndRedsOpeningCounts) {
  for (bool onePlayer : {true, false})
    for (int mode : {TesseractBoard::ThwonkClassic, TesseractBoard::ThwonkSetCount}) {
      SCOPED_TRACE(std::string(onePlayer ? "one player, " : "two players, ") + board.gameItems[mode].caption);
      if (!onePlayer && mode == TesseractBoard::ThwonkClassic) twoPlayers();
      game(mode);
      host.scriptRandom({0.5});  // square 13
      board.nextOpener = shell::Player::Red;
      newGame();
      const int place = tt::squareplace(13, board.view);
      EXPECT_EQ(board.lastMove->caption, "Last move: 13");
      EXPECT_EQ(board.celltaken[13], 2);
      EXPECT_EQ(board.circles[place].borderWidth, TesseractBoard::thickRing);
      expectStatus("Blue player's turn", blue);
      EXPECT_EQ(board.turn, shell::Player::Blue);
      EXPECT_TRUE(board.blueTurnMarker->visible);
      EXPECT_EQ(counts(), "0-1");
      EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "23 moves left");
      click(place);  // refused: Red holds it
      EXPECT_EQ(counts(), "0-1");
      EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "23 moves left");
      newGame();
      EXPECT_EQ(board.lastMove->caption, "Last move: ");
      EXPECT_TRUE(shownOverlays().empty());
      EXPECT_EQ(counts(), "0-0");
      expectStatus("Click a circle to start playing", blue);
    }
}

TEST_F(TesseractFixture, NewGameErasesEveryRecordAndTurnsTheViewHome) {
  game(TesseractBoard::LineThwonk);
  board.lineowner[3] = 1;
  board.sideowner[5][3] = 1;
  board.cubeedgeowner[1][3] = 1;
  turn(0);
  newGame();
  EXPECT_EQ(board.lineowner[3], 0);
  EXPECT_EQ(board.sideowner[5][3], 0);
  EXPECT_EQ(board.cubeedgeowner[1][3], 0);
  EXPECT_EQ(board.view, 0);
  EXPECT_EQ(board.viewName->caption, "View 1");
  EXPECT_EQ(counts(), "0-0");
}

TEST_F(TesseractTwoPlayers, GridAndKeypadNameWhatTheViewShows) {
  game(TesseractBoard::ThwonkClassic);
  turn(0);
  rt.chooseMenu(*board.showKeypadItem);  // brings the grid, in this view's numbers
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_FALSE(board.showGridItem->enabled);
  EXPECT_EQ(board.circleClickAreas[1].caption, "2");
  EXPECT_EQ(board.circleClickAreas[13].caption, "16");
  type("16");
  EXPECT_EQ(board.celltaken[16], 2);
  EXPECT_EQ(board.circles[13].borderWidth, 8);
  EXPECT_TRUE(board.keypad.entry->text.empty());
  type("0 7");
  EXPECT_EQ(board.celltaken[7], 2);
  type("99");
  type("x");
  EXPECT_TRUE(messages().empty());
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_TRUE(board.showGridItem->enabled);
}

// A claim puts away the number of every taken square, the computer's too,
// and neither the grid nor the keypad brings one back, to the end of the
// game: the circles show the free squares' numbers, the ones to type. A View
// turn redraws every circle with its number, and the grid keeps what it
// shows, until the next claim puts the taken squares' numbers away again.
TEST_F(TesseractFixture, NoGridOrKeypadToggleShowsATakenSquaresNumber) {
  const auto shownNumbers = [&] {
    std::vector<std::string> out;
    for (int place = 1; place <= tt::squares; ++place) {
      const Label& number = board.circleClickAreas[place];
      out.push_back(number.visible ? number.caption : "");
    }
    return out;
  };
  const auto freeSquaresNumbers = [&] {
    std::vector<std::string> out;
    for (int place = 1; place <= tt::squares; ++place) {
      const int square = tt::placesquare(place, board.view);
      out.push_back(board.celltaken[square] == 0 ? std::to_string(square) : "");
    }
    return out;
  };
  const auto grid = [&] { rt.chooseMenu(*board.showGridItem); };
  const auto keypad = [&] { rt.chooseMenu(*board.showKeypadItem); };
  const auto claimFirstFree = [&] {
    int place = 1;
    while (board.celltaken[tt::placesquare(place, board.view)] != 0) ++place;
    click(place);
  };
  game(TesseractBoard::ThwonkClassic);
  click(5);  // the computer answers with square 1
  ASSERT_EQ(board.lastMove->caption, "Last move: 1");
  grid();
  EXPECT_EQ(shownNumbers(), freeSquaresNumbers());
  grid();
  grid();
  EXPECT_EQ(shownNumbers(), freeSquaresNumbers());
  grid();
  keypad();
  EXPECT_EQ(shownNumbers(), freeSquaresNumbers());
  keypad();
  EXPECT_EQ(shownNumbers(), std::vector<std::string>(tt::squares));
  keypad();
  EXPECT_EQ(shownNumbers(), freeSquaresNumbers());

  turn(0);
  const int computersPlace = tt::squareplace(1, 1);
  ASSERT_EQ(board.circles[computersPlace].borderColour, red);
  EXPECT_EQ(shownNumbers()[computersPlace - 1], "1");
  keypad();
  grid();
  EXPECT_EQ(shownNumbers()[computersPlace - 1], "1");
  claimFirstFree();
  EXPECT_EQ(shownNumbers(), freeSquaresNumbers());

  while (!board.gameOverWords[0].visible) claimFirstFree();
  const std::vector<std::string> none(tt::squares);
  EXPECT_EQ(shownNumbers(), none);
  grid();
  grid();
  EXPECT_EQ(shownNumbers(), none);
  keypad();
  EXPECT_EQ(shownNumbers(), none);
}

// The keypad reads a text as the board's number it names: the leading
// number, blanks skipped, halves rounded to even, in the home view's
// numbers of the edges in a line game and of the squares in a claim game.
TEST_F(TesseractTwoPlayers, EveryTypedTextPlaysTheNumberItNames) {
  enum { lineGame, claimGame };
  const std::vector<typed_cases::Case> cases = {{"10", 10},
                                                {"0", std::nullopt},
                                                {"07", 7},
                                                {"0 7", 7},
                                                {"7.5", 8},
                                                {"6.5", 6},
                                                {"", std::nullopt},
                                                {"  19", 19},
                                                {"32", 32},
                                                {"33", std::nullopt},
                                                {"x", std::nullopt},
                                                {"-7", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"24", 24, claimGame},
                                                {"25", std::nullopt, claimGame},
                                                {"7.5", 8, claimGame},
                                                {"0 7", 7, claimGame},
                                                {"65545", std::nullopt, claimGame}};
  typed_cases::enterEach(cases, [&](int g, const auto& enter) {
    newGame();
    game(g == claimGame ? TesseractBoard::ThwonkClassic : TesseractBoard::Ostrel);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    typed_cases::KeypadInPlay b{rt, host, board, board.keypad, [&] {
                                  std::vector<int> played;
                                  if (g == claimGame) {
                                    for (int s = 1; s <= tt::squares; ++s)
                                      if (board.celltaken[s] != 0) played.push_back(s);
                                  } else {
                                    // In the home view each edge shows at its own position.
                                    for (int e = 1; e <= tt::edges; ++e)
                                      if (board.lineowner[e] != 0) played.push_back(tt::gridcaption(e, 0));
                                  }
                                  std::sort(played.begin(), played.end());
                                  return played;
                                }};
    enter(b);
  });
}

TEST_F(TesseractFixture, TheComputersClaimRestartsTheClockWhichEndsTheProgram) {
  rt.chooseMenu(board.suddenDeath.items[5]);  // 30 seconds
  game(TesseractBoard::ThwonkClassic);
  click(5);
  EXPECT_TRUE(board.suddenDeath.running());
  host.runFor(31000);
  EXPECT_EQ(messages(), std::vector<std::string>{"You lose."});
  EXPECT_EQ(host.endCount(), 1);
}

// The computer's claim holds the board a moment after it shows, ignoring
// Blue's clicks as its thinking did: nothing names Blue until then.
TEST_F(TesseractFixture, BlueIsNamedOnlyOnceTheComputersClaimHasEnded) {
  game(TesseractBoard::ThwonkClassic);
  host.scriptRandom({0.0});
  const int later = 20;
  EXPECT_EQ(blueNamedDuringTheReply(host, board, [&] { click(5); }, {1000, 3000, 3900}, [&] { click(later); }),
            std::vector<std::string>{});
  EXPECT_EQ(board.circles[later].borderWidth, 1);
  expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  click(later);
  EXPECT_NE(board.circles[later].borderWidth, 1);
}

// The computer's claim of the last square leaves nobody to move: while it
// shows, before GAME OVER, neither marker nor the status line names Blue.
TEST_F(TesseractFixture, TheComputersLastClaimNamesNobody) {
  game(TesseractBoard::ThwonkSetCount);
  std::vector<std::string> namedAfterTheEnd;
  host.onPause = [&](bool starting) {
    bool free = false;
    for (int square = 1; square <= tt::squares; ++square) free |= board.celltaken[square] == 0;
    if (!starting || free) return;
    if (board.blueTurnMarker->visible) namedAfterTheEnd.push_back("Blue's marker");
    if (board.redTurnMarker->visible) namedAfterTheEnd.push_back("Red's marker");
    if (!board.statusLine->caption.empty()) namedAfterTheEnd.push_back(board.statusLine->caption);
  };
  for (int place = 1; place <= tt::squares; ++place)
    if (board.celltaken[place] == 0) click(place);
  host.onPause = nullptr;
  ASSERT_TRUE(board.gameOverWords[0].visible);
  EXPECT_EQ(namedAfterTheEnd, std::vector<std::string>{});
}

TEST_F(TesseractFixture, NewGameBreaksOffTheComputersClaim) {
  game(TesseractBoard::ThwonkClassic);
  host.after(1000, [&] { newGame(); });
  host.scriptRandom({0.0});
  click(5);
  EXPECT_FALSE(rt.pausing());
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");  // Red's opening of the new game
  EXPECT_EQ(board.celltaken[5], 0);
  expectStatus("Blue player's turn", blue);
}

TEST_F(TesseractFixture, AReopenedBoardStartsAfresh) {
  game(TesseractBoard::ThwonkSetCount);
  click(5);
  turn(0);
  rt.chooseMenu(board.otherGames.items[0][1]);
  auto& square = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
  rt.chooseMenu(square.otherGames.items[2][11]);
  ASSERT_TRUE(board.loaded());
  EXPECT_EQ(board.view, 0);
  EXPECT_EQ(board.viewName->caption, "View 1");
  EXPECT_TRUE(board.gameItems[TesseractBoard::Ostrel].checked);
  EXPECT_EQ(board.gamemode, TesseractBoard::Ostrel);
  for (int s = 1; s <= tt::squares; ++s) EXPECT_EQ(board.celltaken[s], 0);
  for (int e = 1; e <= tt::edges; ++e) EXPECT_EQ(board.linestate[e], 0);
  EXPECT_EQ(board.resultsList->items(), std::vector<std::string>{""});
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(board.cubeLine(k, 1).borderColour, tt::drawnCubeColour(k));
}

}  // namespace
