// The wheel board on the headless host: its tables against their rules,
// Ostrel across the seam, the claim games with their captures and the
// computer's choices, New game's openings, the move clock, the sub-level
// switch and reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/square/square_board.h"
#include "boards/wheel/wheel_board.h"
#include "clock_expectations.h"
#include "forms/headless_host.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using Board = wheel::WheelBoard;
namespace palette = shell::palette;

// Colours are compared as exact values against fills, strokes and status captions, so each must
// match what the board writes. The two reds differ because one case below expects redText, not
// red, on the status line when Red opens Ostrel between two players.
constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour redText = 0x0040C0;
constexpr Colour yellow = 0x00FFFF;
// This is the fill expectCleanBoard requires of every unscored circle. A circle also returns to it
// when its cell stops counting for anyone.
constexpr Colour grey = 0x808080;

// Inclusive at both ends: range(27, 39) yields the 13 values 27 to 39, one ring of arcs in the
// claim tables below.
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// Concatenates, then sorts without removing duplicates, so an overlap between parts would show up
// as a repeated entry. For example, joined({{46, 47}, range(27, 39), range(53, 65)}) holds 28
// lines.
std::vector<int> joined(std::vector<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  std::sort(out.begin(), out.end());
  return out;
}

// One run of the program with the wheel open.
struct Session {
  // Members are built in declaration order: the host, then the runtime on it, then the program.
  // Only then is board bound, in the constructor, to the wheel window the program owns.
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Board& board;

  // With the defaults the session plays against the computer, on whatever sub-level orbflag gives.
  // Choosing playerItems[1] switches to two players before any move is made.
  explicit Session(bool twoPlayers = false, std::optional<int> orbflag = std::nullopt)
      : board(static_cast<Board&>(program.window(shell::WindowId::wheel))) {
    // Set before the board is shown, because the sub-level is read as the window loads; the load
    // test shows only a value of 1 selects Orbfield.
    program.main().orbflag = orbflag;
    // The show runs inside rt.enter, as do the other direct calls into the board in these tests,
    // such as choosePlayers, switchgame and display.choose.
    rt.enter([&] { rt.show(board); });
    if (twoPlayers) choose(board.playerItems[1]);
  }

  void choose(MenuItem& item) { rt.chooseMenu(item); }
  void chooseGame(int game) { choose(board.gameItems[game]); }
  void newGame() { choose(*board.newGameItem); }
  // Clicks the midpoint of the stroke, using integer division; the click-area test checks that
  // points from a quarter to three quarters along each stroke reach that line.
  void clickLine(int line) {
    const Line& l = board.lineStrokes[line];
    rt.click(board, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
  }
  void clickLines(const std::vector<int>& lines) {
    for (int line : lines) clickLine(line);
  }
  // Clicks the centre of the circle's click area, which the table test places within one unit of
  // the circle's own centre.
  void clickCircle(int cell) {
    const Label& a = board.circleClickAreas[cell];
    rt.click(board, a.left + a.width / 2, a.top + a.height / 2);
  }
  void clickCircles(const std::vector<int>& cells) {
    for (int cell : cells) clickCircle(cell);
  }
  // Lines drawn in `colour` as a move would draw them.
  void paint(const std::vector<int>& lines, Colour colour) {
    for (int line : lines) board.paintClaimLine(line, colour);
  }
  // Every circle taken except these.
  void leaveFree(const std::set<int>& free) {
    // Only celltaken changes; circle fills, line owners and scores stay as they were, so a test
    // can leave just a couple of circles to play.
    for (int cell = 1; cell <= 39; ++cell) board.celltaken[cell] = free.count(cell) ? 0 : 1;
  }
  std::vector<int> linesWhere(const std::function<bool(const Line&)>& pred) const {
    std::vector<int> out;
    for (int line = 1; line <= 91; ++line)
      if (pred(board.lineStrokes[line])) out.push_back(line);
    return out;
  }
  // A drawn line is told by its width of 6; a free line has width 1, as expectCleanBoard requires.
  std::vector<int> drawn() const {
    return linesWhere([](const Line& l) { return l.borderWidth == 6; });
  }
  std::vector<int> drawnIn(Colour colour) const {
    return linesWhere([colour](const Line& l) { return l.borderWidth == 6 && l.borderColour == colour; });
  }
  // Matches on colour alone, whatever the width, so it catches a line while it flashes yellow.
  std::vector<int> yellowLines() const {
    return linesWhere([](const Line& l) { return l.borderColour == yellow; });
  }
  // Cells come out in ascending order, which expectations such as {7, 20} rely on.
  std::vector<int> takenCells() const {
    std::vector<int> out;
    for (int cell = 1; cell <= 39; ++cell)
      if (board.celltaken[cell] == 1) out.push_back(cell);
    return out;
  }
  int cellsFilled(Colour colour) const {
    int n = 0;
    for (int cell = 1; cell <= 39; ++cell)
      if (board.circles[cell].fillColour == colour) ++n;
    return n;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  // Collects only pauses of the given mode recorded at or after index from. Callers take
  // host.pauses().size() just before a move, so earlier pauses are left out.
  std::vector<int> pausesSince(std::size_t from, PauseMode mode) const {
    std::vector<int> out;
    for (auto i = from; i < host.pauses().size(); ++i)
      if (host.pauses()[i].mode == mode) out.push_back(host.pauses()[i].ms);
    return out;
  }
  // Checks the caption and its colour together; the text is streamed into the failure so a wrong
  // colour names its status.
  void expectStatus(const std::string& text, Colour colour) const {
    EXPECT_EQ(board.statusLine->caption, text);
    EXPECT_EQ(board.statusLine->foreColour, colour) << text;
  }
  void expectMarker(Colour player) const {
    EXPECT_EQ(board.blueTurnMarker->visible, player == blue);
    EXPECT_EQ(board.redTurnMarker->visible, player == red);
  }
  // True only when all four menus are disabled. The tests expect this while a game is under way or
  // over, and false on a board where nothing is drawn yet.
  bool menusLocked() const {
    return !board.otherGames.menu->enabled && !board.subLevels.menu->enabled && !board.gamesMenu->enabled &&
           !board.optionsMenu->enabled;
  }
  // Every line free in its design colour, every circle free and grey,
  // nothing recorded, nobody busy.
  void expectCleanBoard() const {
    // Checks all 91 lines and 39 cells, each side of each cell, the busy flag and both score
    // captions. Subtotals and the results list are left alone, so the check also holds between
    // rounds.
    for (int line = 1; line <= 91; ++line) {
      EXPECT_EQ(board.lineStrokes[line].borderWidth, 1) << line;
      EXPECT_EQ(board.lineStrokes[line].borderColour, wheel::designColours[line]) << line;
      EXPECT_EQ(board.lineowner[line], 0) << line;
    }
    for (int cell = 1; cell <= 39; ++cell) {
      EXPECT_EQ(board.cellscored[cell], 0) << cell;
      EXPECT_EQ(board.celltaken[cell], 0) << cell;
      EXPECT_EQ(board.circles[cell].fillColour, grey) << cell;
      for (int side = 1; side <= 4; ++side) EXPECT_EQ(board.sideowner[cell][side], 0) << cell;
    }
    EXPECT_EQ(board.busy, 0);
    EXPECT_EQ(board.blueScore->caption, "0");
    EXPECT_EQ(board.redScore->caption, "0");
  }
  // Returns 0 once every line has an owner, which the whole-game tests check after game over.
  int firstFreeLine() const {
    for (int line = 1; line <= 91; ++line)
      if (board.lineowner[line] == 0) return line;
    return 0;
  }
  int firstFreeCircle() const {
    for (int cell = 1; cell <= 39; ++cell)
      if (board.celltaken[cell] == 0) return cell;
    return 0;
  }
  // The game counts as over only when all four gameOverWords are visible.
  bool gameOver() const {
    for (int i : {0, 1, 2, 3})
      if (!board.gameOverWords[i].visible) return false;
    return true;
  }
};

// ---- tables ---------------------------------------------------------------------

TEST(WheelTables, EachCellIsBoundByItsRadialsAndArcsAndTheLastSectorMeetsTheFirst) {
  // Cells 1 to 13, 14 to 26 and 27 to 39 are the three rings from the hub out; each row lists two
  // radials, then the inner and outer arc. Radials run 1 to 13, 40 to 52 and 66 to 78. The hub
  // arcs are 14 to 26, the arcs between rings 27 to 39 and 53 to 65, and the rim arcs 79 to 91.
  // Cell 13 takes radial 1 as its second side, which closes the ring.
  struct Case {
    int cell;
    std::vector<int> sides;
  };
  const Case cases[] = {{1, {1, 2, 14, 27}},    {7, {7, 8, 20, 33}},    {13, {13, 1, 26, 39}},
                        {14, {40, 41, 27, 53}}, {20, {46, 47, 33, 59}}, {26, {52, 40, 39, 65}},
                        {27, {66, 67, 53, 79}}, {33, {72, 73, 59, 85}}, {39, {78, 66, 65, 91}}};
  Session s;
  for (const Case& c : cases) {
    // The row is compared in its stored order, not sorted, so the order radial, radial, inner arc,
    // outer arc is part of what is checked.
    const auto& row = s.board.cellline[c.cell];
    EXPECT_EQ(std::vector<int>(row.begin(), row.end()), c.sides) << "cell " << c.cell;
  }
  // The hub and rim arcs bound one cell each, every other line two.
  for (int line = 1; line <= 91; ++line) {
    int uses = 0;
    for (int cell = 1; cell <= 39; ++cell)
      for (int side = 1; side <= 4; ++side) uses += s.board.cellline[cell][side] == line;
    const bool hubOrRim = (line >= 14 && line <= 26) || line >= 79;
    EXPECT_EQ(uses, hubOrRim ? 1 : 2) << "line " << line;
  }
}

// Projects the point onto the stroke's line, then clamps the parameter to 0..1 so the nearest
// point lies on the stroke itself. A point beyond the x2 end, for example, measures to (x2, y2).
double distanceToStroke(double x, double y, const Line& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
}

TEST(WheelTables, EachCellIsAClosedFourSidedFigureWithItsCircleClearOfItsSides) {
  Session s;
  for (int cell = 1; cell <= 39; ++cell) {
    std::vector<const Line*> sides;
    for (int line : s.board.cellline[cell]) sides.push_back(&s.board.lineStrokes[line]);
    // Every end of a side is an end of exactly one other side.
    for (const Line* a : sides)
      for (auto [x, y] : {std::pair{a->x1, a->y1}, std::pair{a->x2, a->y2}}) {
        // Corners are compared as exact coordinates, so two sides meet only when both end on the
        // same point.
        int meeting = 0;
        for (const Line* b : sides)
          if (b != a && ((b->x1 == x && b->y1 == y) || (b->x2 == x && b->y2 == y))) ++meeting;
        EXPECT_EQ(meeting, 1) << "cell " << cell;
      }
    const Shape& circle = s.board.circles[cell];
    // The centre comes from the bounding box, and the radius from the smaller of width and height.
    const double cx = circle.left + circle.width / 2.0, cy = circle.top + circle.height / 2.0;
    const double radius = std::min(circle.width, circle.height) / 2.0;
    // The circle keeps clear of its cell's sides.
    for (const Line* side : sides) EXPECT_GT(distanceToStroke(cx, cy, *side), radius + 30) << "cell " << cell;
    // The click area must be centred on the circle within one unit, so a click at its centre lands
    // on the drawn circle.
    const Label& area = s.board.circleClickAreas[cell];
    EXPECT_NEAR(area.left + area.width / 2.0, cx, 1) << cell;
    EXPECT_NEAR(area.top + area.height / 2.0, cy, 1) << cell;
  }
}

TEST(WheelTables, OnOrbfieldTheHubAndRimArcsOfASectorArePartners) {
  Session s;
  for (int line = 1; line <= 91; ++line) {
    // Only hub arcs and rim arcs have partners, each paired with the same sector's arc at the
    // other edge: 14 with 79, 26 with 91, and back. Every other line holds 0, and the table is
    // filled even though this session did not open on Orbfield.
    int expected = 0;
    if (line >= 14 && line <= 26) expected = line + 65;
    if (line >= 79) expected = line - 65;
    EXPECT_EQ(s.board.twin[line], expected) << line;
  }
}

TEST(WheelClaims, ThwonkDrawsTheFourSidesAndOnOrbfieldTheSeamPartner) {
  struct Case {
    int cell;
    bool orbfield;
    std::vector<int> lines;
  };
  // Each expected list is sorted. On Orbfield, cells touching the hub or the rim gain the partner
  // of that arc: cell 1 adds 79 for its hub arc 14, and cell 27 adds 14 for its rim arc 79. Ring-2
  // cell 14 has neither arc and draws four lines either way.
  const Case cases[] = {{1, false, {1, 2, 14, 27}},       {1, true, {1, 2, 14, 27, 79}},
                        {27, true, {14, 53, 66, 67, 79}}, {14, true, {27, 40, 41, 53}},
                        {13, true, {1, 13, 26, 39, 91}},  {26, true, {39, 40, 52, 65}},
                        {39, true, {26, 65, 66, 78, 91}}, {39, false, {65, 66, 78, 91}}};
  for (const Case& c : cases) EXPECT_EQ(wheel::thwonkClaim(c.cell, c.orbfield), c.lines) << c.cell;
}

TEST(WheelClaims, RibbonThwonkDrawsTheRadialsAndBothPolygonsRoundTheRing) {
  struct Case {
    int cell;
    bool orbfield;
    std::vector<int> lines;
  };
  // A ribbon is the cell's two radials plus both full arc polygons of its ring: 2 + 13 + 13 = 28
  // lines, for cell 20 arcs 27 to 39 and 53 to 65. On Orbfield a hub or rim polygon brings its 13
  // partners too. That gives 41 for cell 5 (rim 79 to 91 added) and cell 30 (hub 14 to 26 added).
  const Case cases[] = {
      {20, false, joined({{46, 47}, range(27, 39), range(53, 65)})},
      {20, true, joined({{46, 47}, range(27, 39), range(53, 65)})},
      {5, true, joined({{5, 6}, range(14, 39), range(79, 91)})},
      {30, true, joined({{69, 70}, range(14, 26), range(53, 65), range(79, 91)})},
      {13, false, joined({{1, 13}, range(14, 39)})},
      {39, false, joined({{66, 78}, range(53, 65), range(79, 91)})},
  };
  for (const Case& c : cases) EXPECT_EQ(wheel::ribbonClaim(c.cell, c.orbfield), c.lines) << c.cell;
  for (int cell = 1; cell <= 39; ++cell) {
    // Ring 2 is the only ring whose ribbon has no hub or rim polygon, so it alone stays at 28 on
    // Orbfield.
    const bool ring2 = cell >= 14 && cell <= 26;
    EXPECT_EQ(wheel::ribbonClaim(cell, false).size(), 28u) << cell;
    EXPECT_EQ(wheel::ribbonClaim(cell, true).size(), ring2 ? 28u : 41u) << cell;
  }
}

TEST(WheelClaims, SuperThwonkCarriesEachSideOnByOneLineOnBothSubLevels) {
  struct Case {
    int cell;
    std::vector<int> grendale, addedOnOrbfield;
  };
  // The first list is the sorted Grendale extension and the second what Orbfield adds. Ring-1
  // cells such as 1 and 7 gain ring-3 lines across the seam, ring-3 cells gain ring-1 radials, and
  // ring-2 cells gain nothing.
  const Case cases[] = {
      {1, {1, 2, 14, 15, 26, 27, 28, 39, 40, 41}, {66, 67, 79}},
      {7, {7, 8, 19, 20, 21, 32, 33, 34, 46, 47}, {72, 73, 85}},
      {13, {1, 13, 14, 25, 26, 27, 38, 39, 40, 52}, {91}},
      {14, {1, 2, 27, 28, 39, 40, 41, 53, 54, 65, 66, 67}, {}},
      {20, {7, 8, 32, 33, 34, 46, 47, 58, 59, 60, 72, 73}, {}},
      {26, {1, 13, 27, 38, 39, 40, 52, 53, 64, 65, 66, 78}, {}},
      {27, {40, 41, 53, 54, 65, 66, 67, 79, 80, 91}, {1, 2}},
      {33, {46, 47, 58, 59, 60, 72, 73, 84, 85, 86}, {7, 8}},
      {39, {40, 52, 53, 64, 65, 66, 78, 79, 90, 91}, {1, 13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wheel::superExtension(c.cell, false), c.grendale) << c.cell;
    EXPECT_EQ(wheel::superExtension(c.cell, true), joined({c.grendale, c.addedOnOrbfield})) << c.cell;
  }
  for (int cell = 1; cell <= 39; ++cell) {
    // ring is 1 for cells 1 to 13, 2 for 14 to 26 and 3 for 27 to 39; cell 27, for example, gives
    // 26 / 13 + 1 = 3.
    const int ring = (cell - 1) / 13 + 1;
    const std::size_t grendale = ring == 2 ? 12 : 10;
    // On Orbfield, rings 2 and 3 give 12 lines and cell 13 gives 10 + 1 = 11. The other ring-1
    // cells give 10 + 3 = 13, matching the cases above.
    const std::size_t orbfield = ring == 2 ? 12 : ring == 3 ? 12 : cell == 13 ? 11 : 13;
    EXPECT_EQ(wheel::superExtension(cell, false).size(), grendale) << cell;
    EXPECT_EQ(wheel::superExtension(cell, true).size(), orbfield) << cell;
  }
}

// ---- the window and its click areas ---------------------------------------------

TEST(WheelLoad, OpensOnOstrelWithEveryLineInItsDesignColour) {
  // A fresh session opens against the computer with orbflag unset. In Ostrel every line click area
  // is visible and every circle click area hidden.
  Session s;
  Board& b = s.board;
  EXPECT_EQ(b.caption, "Grendale Plexor 2014 in 2D  -  Beyond Orbfield");
  EXPECT_EQ(b.width, 11300);
  EXPECT_EQ(b.height, 9585);
  s.expectCleanBoard();
  EXPECT_EQ(b.lineStrokes[1].borderColour, 0x00C000u);
  EXPECT_EQ(b.lineStrokes[91].borderColour, 0xC0C000u);
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(b.gameName->caption, "Game = Ostrel");
  s.expectMarker(blue);
  std::vector<std::string> bar;
  // Only visible entries are gathered, so the bar is checked as the player sees it.
  for (const MenuItem* m : b.menuBar())
    if (m->visible) bar.push_back(m->caption);
  EXPECT_EQ(bar, (std::vector<std::string>{"&Game", "Other Games", "Sub-Levels", "Games Menu", "Options",
                                           "Rules and &Help"}));
  std::vector<std::string> games;
  // Separators are visible items with the caption "-", so they count in the list.
  for (int i : b.gameItems.indices())
    if (b.gameItems[i].visible) games.push_back(b.gameItems[i].caption);
  EXPECT_EQ(games, (std::vector<std::string>{"Ostrel", "-", "Thwonk", "Super Thwonk", "-", "Ribbon Thwonk"}));
  EXPECT_TRUE(b.gameItems[Board::Ostrel].checked);
  EXPECT_TRUE(b.gameItems[Board::SuperThwonk].enabled);
  for (int line = 1; line <= 91; ++line) EXPECT_TRUE(b.lineClickAreas[line].visible) << line;
  for (int cell = 1; cell <= 39; ++cell) EXPECT_FALSE(b.circleClickAreas[cell].visible) << cell;
  EXPECT_FALSE(b.display.menu->visible);
  EXPECT_TRUE(b.display.items[1].visible);
  EXPECT_EQ(b.display.moves.panel->left, 7800);
  EXPECT_EQ(b.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_EQ(b.suddenDeath.timelimit, 100000);
}

TEST(WheelLoad, OnlyOrbflagOneOpensOnOrbfieldWhereSuperThwonkIsNotOffered) {
  // Covers orbflag unset, 0, 1 and -1. Only 1 gives Orbfield and disables Super Thwonk, and
  // loading leaves orbflag itself as it was.
  for (std::optional<int> flag :
       {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}, std::optional<int>{-1}}) {
    Session s(false, flag);
    // value_or(99) only labels the failure message for the unset case.
    EXPECT_EQ(s.board.orbfield(), flag == 1) << flag.value_or(99);
    EXPECT_EQ(s.board.gameItems[Board::SuperThwonk].enabled, flag != 1) << flag.value_or(99);
    EXPECT_TRUE(s.program.main().orbflag == flag) << flag.value_or(99);
  }
}

TEST(WheelClickAreas, AClickAlongAStrokeDrawsThatLine) {
  Session s;
  auto lineUnder = [&](int x, int y) -> int {
    // controlAt returns the control under the point that has a click handler. A hit counts only if
    // it is one of the lineClickAreas, whose index is the line number; anything else reads as 0.
    Control* c = s.rt.controlAt(s.board, x, y, [](const Control& c) { return static_cast<bool>(c.onClick); });
    return c && c->name() == "lineClickAreas" ? c->index() : 0;
  };
  for (int line = 1; line <= 91; ++line) {
    const Line& stroke = s.board.lineStrokes[line];
    // Samples from 25% to 75% along each stroke in 5% steps, keeping clear of the ends, where
    // several strokes meet.
    for (int i = 25; i <= 75; i += 5) {
      const int x = stroke.x1 + (stroke.x2 - stroke.x1) * i / 100, y = stroke.y1 + (stroke.y2 - stroke.y1) * i / 100;
      EXPECT_EQ(lineUnder(x, y), line) << "at " << i << "% of line " << line;
      // Just beside the stroke, too.
      EXPECT_EQ(lineUnder(x + 45, y + 45), line) << "beside " << i << "% of line " << line;
    }
  }
}

// ---- Ostrel -----------------------------------------------------------------------

TEST(WheelOstrel, ALineCompletingTwoCellsScoresBothFlashesEachInTurnAndDrawsAgain) {
  struct Case {
    const char* name;
    bool orbfield;
    std::vector<int> before;  // drawn in turn by Blue and Red, completing nothing
    int last;                 // Blue's
    std::vector<int> cells;
    std::string status;
  };
  const Case cases[] = {
      {"an arc between rings", false, {1, 2, 14, 40, 41, 53}, 27, {1, 14}, "  Double score!      Two cool!"},
      {"the first radial", false, {2, 14, 27, 13, 26, 39}, 1, {1, 13}, "  Double score!      Two cool!"},
      {"a hub arc and its rim partner", true, {1, 2, 27, 66, 67, 53}, 14, {1, 27}, "  Double score!      Two cool!"},
      {"one cell", false, {2, 14, 27, 40, 53, 80}, 1, {1}, " Score!      Blue goes again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two players, so Blue and Red alternate through before and the last line is Blue's.
    Session s(true, c.orbfield ? std::optional<int>{1} : std::nullopt);
    s.clickLines(c.before);
    ASSERT_EQ(s.board.blueScore->caption, "0");
    ASSERT_EQ(s.board.redScore->caption, "0");
    std::vector<std::vector<int>> flashed;
    // Cell k flashes after k earlier holds of 1000 + 250 ms, from 1250k to 1250k + 1000. Sampling
    // at 500 + 1250k lands mid-flash: 500 for the first cell, 1750 for the second.
    for (std::size_t k = 0; k < c.cells.size(); ++k)
      s.host.after(500 + 1250 * static_cast<std::int64_t>(k), [&] { flashed.push_back(s.yellowLines()); });
    const auto pausesBefore = s.host.pauses().size();
    s.clickLine(c.last);

    std::vector<std::vector<int>> expected;
    for (int cell : c.cells) {
      // The flash must cover exactly the cell's four sides, sorted to match yellowLines().
      const auto& sides = s.board.cellline[cell];
      std::vector<int> lines(sides.begin(), sides.end());
      std::sort(lines.begin(), lines.end());
      expected.push_back(lines);
      EXPECT_EQ(s.board.circles[cell].fillColour, blue) << cell;
    }
    EXPECT_EQ(flashed, expected);
    std::vector<int> expectedPauses;
    // Each scored cell costs one 1000 ms hold and then one 250 ms hold.
    for (std::size_t k = 0; k < c.cells.size(); ++k) expectedPauses.insert(expectedPauses.end(), {1000, 250});
    EXPECT_EQ(s.pausesSince(pausesBefore, PauseMode::HoldEvents), expectedPauses);
    EXPECT_TRUE(s.yellowLines().empty());
    s.expectStatus(c.status, blue);
    EXPECT_EQ(s.board.blueScore->caption, std::to_string(c.cells.size()));
    s.expectMarker(blue);

    // The scorer draws again.
    const int next = s.firstFreeLine();
    s.clickLine(next);
    // The next line turning blue shows the turn stayed with Blue after scoring.
    EXPECT_EQ(s.board.lineStrokes[next].borderColour, blue);
  }
}

TEST(WheelOstrel, TheComputerTakesEveryCellOfferedLowestFirstThenDrawsASafeLine) {
  Session s(true);
  s.clickLines({5, 6, 9, 10, 18, 22, 27, 80});    // cells 5 and 9 lack one side each
  s.rt.enter([&] { s.board.choosePlayers(0); });  // the computer takes over Red
  std::vector<std::vector<int>> yellow;
  for (int t : {250, 2000, 3750}) s.host.after(t, [&] { yellow.push_back(s.yellowLines()); });
  // Cell 1 has two sides drawn once Blue draws 14, so lines 1 and 2 are not
  // safe: the first safe line is 3.
  s.host.scriptRandom({0.0});
  const int draws = s.host.randomDraws();
  s.clickLine(14);

  EXPECT_EQ(yellow, (std::vector<std::vector<int>>{{31}, {35}, {3}}));
  EXPECT_EQ(s.host.randomDraws() - draws, 1);
  for (int line : {31, 35, 3}) {
    EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    // Red's lines are recorded with owner 1.
    EXPECT_EQ(s.board.lineowner[line], 1) << line;
  }
  EXPECT_EQ(s.board.redScore->caption, "2");
  EXPECT_EQ(s.board.circles[5].fillColour, red);
  EXPECT_EQ(s.board.circles[9].fillColour, red);
  s.expectStatus("No score    Blue's turn.", blue);
  s.expectMarker(blue);
  EXPECT_EQ(s.board.busy, 0);
}

TEST(WheelOstrel, DrawnLinesTheirPartnersAndClicksDuringTheComputersLineAreRefused) {
  // Orbfield against the computer. A click fired during the computer's reply is dropped without a
  // message, while clicks on lines already drawn, the partner 79 included, each raise the message.
  Session s(false, 1);
  s.host.scriptRandom({0.0});  // the computer's reply: line 1
  int clickedDuring = 0;
  s.host.after(250, [&] {
    ++clickedDuring;
    s.clickLine(50);
  });
  s.clickLine(14);  // Blue, with its rim partner 79
  EXPECT_EQ(clickedDuring, 1);
  EXPECT_EQ(s.drawn(), (std::vector<int>{1, 14, 79}));
  EXPECT_EQ(s.board.lineStrokes[79].borderColour, blue);
  EXPECT_NE(s.board.lineowner[79], 0);
  EXPECT_TRUE(s.host.messages().empty());
  for (int line : {79, 14, 1}) s.clickLine(line);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>(3, "Invalid move!"));
  EXPECT_EQ(s.drawn(), (std::vector<int>{1, 14, 79}));
  s.expectStatus("No score    Blue's turn.", blue);
  // A game under way keeps all four menus disabled.
  EXPECT_TRUE(s.menusLocked());
}

// On Orbfield the computer's line blinks yellow on its own; only then is its
// partner across the seam drawn, in red.
TEST(WheelOstrel, OnOrbfieldTheComputersPartnerLineIsDrawnAfterItsLineBlinks) {
  Session s(true, 1);
  // Blue takes 1 and 27, and Red 2 and 45. Cell 1 now waits on 14 alone, while cell 27 lacks 53,
  // 66 and 67 and cannot score through 79.
  s.clickLines({1, 2, 27, 45});                   // cell 1 lacks only its hub arc 14, whose partner is 79
  s.rt.enter([&] { s.board.choosePlayers(0); });  // the computer takes over Red
  struct Look {
    std::vector<int> yellow;
    int partnerWidth, partnerOwner;
  };
  Look during{};
  s.host.after(250, [&] { during = {s.yellowLines(), s.board.lineStrokes[79].borderWidth, s.board.lineowner[79]}; });
  s.host.scriptRandom({0.0});
  s.clickLine(70);  // Blue; the computer then completes cell 1 with line 14

  EXPECT_EQ(during.yellow, std::vector<int>{14});
  EXPECT_EQ(during.partnerWidth, 1);
  EXPECT_EQ(during.partnerOwner, 0);
  for (int line : {14, 79}) {
    EXPECT_EQ(s.board.lineStrokes[line].borderWidth, 6) << line;
    EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    EXPECT_EQ(s.board.lineowner[line], 1) << line;
  }
  // Only cell 1 scores, since cell 27 still lacks three sides.
  EXPECT_EQ(s.board.redScore->caption, "1");
  s.expectStatus("No score    Blue's turn.", blue);
}

// ---- whole games and the results list --------------------------------------------

TEST(WheelResults, TwoGamesWriteTheirRowsAndRunningSubtotals) {
  Session s(true);
  std::vector<std::string> rows{" "};
  int blueTotal = 0, redTotal = 0;
  for (int round = 1; round <= 2; ++round) {
    if (round == 2) {
      s.newGame();  // Red opens
      // After a finished game, New game empties the board but keeps the results list, so round 2's
      // rows follow round 1's.
      s.expectCleanBoard();
      EXPECT_FALSE(s.gameOver());
    }
    s.clickLines(range(1, 91));
    ASSERT_TRUE(s.gameOver());
    // Every cell is scored and its circle shows for whom.
    const int b = s.cellsFilled(blue), r = s.cellsFilled(red);
    EXPECT_EQ(b + r, 39);
    EXPECT_EQ(s.board.blueScore->caption, std::to_string(b));
    EXPECT_EQ(s.board.redScore->caption, std::to_string(r));
    blueTotal += b;
    redTotal += r;
    // A row names the leader, or Tie on equal counts; the subtotal row applies the same rule to
    // the running totals.
    auto word = [](int x, int y) { return x == y ? "Tie" : x > y ? "Blue" : "Red"; };
    rows.push_back("Round " + std::to_string(round) + " -" + word(b, r) + "\t" + std::to_string(b) + "\t" +
                   std::to_string(r));
    rows.push_back("  Subtotal -" + std::string(word(blueTotal, redTotal)) + "\t" + std::to_string(blueTotal) + "\t" +
                   std::to_string(redTotal));
    // A blank row closes each round, so after two rounds the list holds 1 + 3 × 2 = 7 rows.
    rows.push_back(" ");
    EXPECT_EQ(s.board.resultsList->items(), rows);
  }
  EXPECT_EQ(s.board.blueSubtotal->caption, std::to_string(blueTotal));
  EXPECT_EQ(s.board.redSubtotal->caption, std::to_string(redTotal));
  s.clickLine(5);  // a finished game takes no line
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(s.board.resultsList->listCount(), 7);
}

TEST(WheelResults, AnOstrelGameAgainstTheComputerRunsToGameOverOnBothSubLevels) {
  // On Grendale and on Orbfield, Blue draws the lowest free line each turn. The loop stops at 91
  // turns, since each turn draws at least Blue's line.
  for (std::optional<int> flag : {std::optional<int>{}, std::optional<int>{1}}) {
    Session s(false, flag);
    for (int turns = 0; turns < 91 && !s.gameOver(); ++turns) s.clickLine(s.firstFreeLine());
    ASSERT_TRUE(s.gameOver());
    EXPECT_EQ(s.firstFreeLine(), 0);
    EXPECT_EQ(s.cellsFilled(blue) + s.cellsFilled(red), 39);
    // Four rows: the leading blank, the round, the subtotal and the closing blank.
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
  }
}

// ---- the claim games ---------------------------------------------------------------

TEST(WheelThwonk, ACellWhoseSidesAllTurnBlueIsCapturedAndRefusesAClick) {
  // Blue claims 1, 27 and 26, and Red claims 5, 8 and 11. Cell 14's sides are 40, 41, 27 and 53:
  // 27 came with cell 1, 53 with 27 and 40 with 26. Claiming 15 adds 41, so 14 is captured for
  // Blue.
  Session s(true);
  s.chooseGame(Board::Thwonk);
  s.expectStatus("Click a circle to begin playing", blue);
  s.clickCircles({1, 5, 27, 8, 26, 11});
  s.expectStatus("Blue player's turn", blue);
  s.expectMarker(blue);
  s.clickCircle(15);  // the fourth side of cell 14
  s.expectStatus("Red player's turn", red);
  s.expectMarker(red);
  EXPECT_EQ(s.board.celltaken[14], 1);
  EXPECT_EQ(s.board.circles[14].fillColour, blue);
  EXPECT_EQ(s.board.circles[14].borderColour, palette::takenring);
  EXPECT_EQ(s.board.circles[15].borderColour, palette::claimcolour);
  // Blue's 5 are cells 1, 27, 26, 15 and the captured 14. Cell 2 stays grey with only 2 and 28
  // blue.
  EXPECT_EQ(s.board.blueScore->caption, "5");
  EXPECT_EQ(s.board.redScore->caption, "3");
  EXPECT_EQ(s.board.circles[2].fillColour, grey);

  // A captured cell refuses a claim. The message here has no exclamation mark, unlike Ostrel's.
  s.clickCircle(14);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move"});
  s.expectStatus("Red player's turn", red);
  EXPECT_TRUE(s.host.pauses().empty());  // two players: nobody waits

  // Red's claim takes a side of two of Blue's cells: they count for nobody.
  s.clickCircle(2);
  EXPECT_EQ(s.board.lineStrokes[2].borderColour, red);
  EXPECT_EQ(s.board.lineStrokes[28].borderColour, red);
  EXPECT_EQ(s.board.circles[1].fillColour, grey);
  EXPECT_EQ(s.board.circles[15].fillColour, grey);
  // The claimed border stays although the cell no longer scores.
  EXPECT_EQ(s.board.circles[15].borderColour, palette::claimcolour);
  EXPECT_EQ(s.board.blueScore->caption, "3");
  EXPECT_EQ(s.board.redScore->caption, "4");
}

TEST(WheelThwonk, SuperThwonkDrawsTheExtensionForThePlayerAndTheComputerAlike) {
  // Against the computer. At 1000 ms, during the computer's pause, only Blue's extension of cell
  // 20 is drawn.
  Session s;
  s.chooseGame(Board::SuperThwonk);
  std::vector<int> blueDuringThePause;
  s.host.after(1000, [&] { blueDuringThePause = s.drawnIn(blue); });
  s.clickCircle(20);
  EXPECT_EQ(blueDuringThePause, wheel::superExtension(20, false));
  // Blue's extension gave cell 7 three sides: the computer claims it and
  // draws its own extension over Blue's lines.
  EXPECT_EQ(s.takenCells(), (std::vector<int>{7, 20}));
  // Red's extension of cell 7 runs over lines already blue, such as 7, 8, 33 and 46, and each ends
  // red.
  EXPECT_EQ(s.drawnIn(red), wheel::superExtension(7, false));
  // Choosing a cell that already has three sides takes no random draw.
  EXPECT_EQ(s.host.randomDraws(), 0);
  s.expectStatus("Blue player's turn", blue);
}

TEST(WheelRibbonThwonk, ACellOfOneColourCountsButStaysFreeToClaim) {
  // Between two players, Blue's ribbons through cells 1 and 3 cover radials 1 to 4 and every
  // ring-1 arc, while Red takes 33. Cell 2, whose sides are 2, 3, 15 and 28, ends all blue without
  // being claimed.
  Session s(true);
  s.chooseGame(Board::RibbonThwonk);
  const auto pausesBefore = s.host.pauses().size();
  s.clickCircles({1, 33, 3});
  // Every ribbon move holds 2000 ms, even with no computer to wait for.
  EXPECT_EQ(s.pausesSince(pausesBefore, PauseMode::HoldEvents), (std::vector<int>{2000, 2000, 2000}));
  s.expectStatus("Red player's turn", red);
  EXPECT_EQ(s.board.blueScore->caption, "3");  // cells 1, 2 and 3
  EXPECT_EQ(s.board.redScore->caption, "1");   // cell 33
  EXPECT_EQ(s.board.circles[2].fillColour, blue);
  // A cell that counts without a claim gets a black ring and stays free.
  EXPECT_EQ(s.board.circles[2].borderColour, colours::black);
  EXPECT_EQ(s.board.celltaken[2], 0);
  s.expectMarker(red);  // the marker follows the turn

  // Red's ribbon through cell 2 redraws radials 2 and 3 and all ring-1 arcs red, so cells 1 and 3
  // are mixed. Blue falls to 0 and Red counts 33 and 2.
  s.clickCircle(2);
  EXPECT_TRUE(s.host.messages().empty());
  EXPECT_EQ(s.board.celltaken[2], 1);
  EXPECT_EQ(s.board.circles[2].fillColour, red);
  EXPECT_EQ(s.board.blueScore->caption, "0");
  EXPECT_EQ(s.board.redScore->caption, "2");
  // Ribbon Thwonk never rings a cell as captured, whether it was claimed or only counted.
  for (int cell = 1; cell <= 39; ++cell) EXPECT_NE(s.board.circles[cell].borderColour, palette::takenring) << cell;
}

TEST(WheelThwonk, TheLastFreeCircleIsPlayedInBlackForNobodyAndEndsTheRound) {
  Session s(true);
  s.chooseGame(Board::Thwonk);
  // Only circles 5 and 20 are free, and cell 7's four sides are blue although its circle was never
  // claimed.
  s.leaveFree({5, 20});
  s.paint({7, 8, 20, 33}, blue);  // cell 7, whose outer arc is cell 20's inner arc
  // After Blue claims 5, circle 20 is the last free one and is played in black, its sides 33, 46,
  // 47 and 59 all going black.
  s.clickCircle(5);
  s.expectStatus("Thwonk!", colours::black);
  EXPECT_EQ(s.drawnIn(colours::black), (std::vector<int>{33, 46, 47, 59}));
  EXPECT_EQ(s.board.circles[7].fillColour, grey);
  EXPECT_EQ(s.board.blueScore->caption, "1");  // cell 5 only
  EXPECT_EQ(s.board.redScore->caption, "0");
  EXPECT_TRUE(s.gameOver());
  EXPECT_EQ(s.board.resultsList->items(),
            (std::vector<std::string>{" ", "Round 1 -Blue\t1\t0", "  Subtotal -Blue\t1\t0", " "}));
  // The menus stay locked once the game is over.
  EXPECT_TRUE(s.menusLocked());
  s.clickCircle(20);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move"});
}

TEST(WheelThwonk, TheComputerTakesTheFreeCellWithTheMostDrawnSidesElseOneAtRandom) {
  struct Case {
    const char* name;
    std::vector<int> blueLines, redLines;
    double random;
    int chosen;
    int draws;
  };
  // Blue's claim of 33 comes first in every case. In case one, cell 12 has 12 and 25 blue and 13
  // and 38 red, four sides, which beats cell 5's three. In case two, cell 5's three sides beat
  // cell 9's two. A cell is drawn at random only when no free cell has two sides; 0.99 gives 39.
  const Case cases[] = {
      {"four mixed sides before three", {5, 6, 18, 12, 25}, {13, 38}, 0.5, 12, 0},
      {"three sides before two", {5, 6, 18, 9, 10}, {}, 0.5, 5, 0},
      {"two sides", {9, 10}, {}, 0.5, 9, 0},
      {"no cell with two sides", {}, {}, 0.99, 39, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.chooseGame(Board::Thwonk);
    s.paint(c.blueLines, blue);
    s.paint(c.redLines, red);
    s.host.scriptRandom({c.random});
    std::vector<int> takenDuringThePause;
    // Sampled at 1900 ms, inside the computer's 2000 ms hold, when only Blue's cell is taken.
    s.host.after(1900, [&] { takenDuringThePause = s.takenCells(); });
    const auto pausesBefore = s.host.pauses().size();
    s.clickCircle(33);
    EXPECT_EQ(takenDuringThePause, std::vector<int>{33});
    EXPECT_EQ(s.pausesSince(pausesBefore, PauseMode::HoldEvents), std::vector<int>{2000});
    EXPECT_EQ(s.host.randomDraws(), c.draws);
    // takenCells is sorted, so min and max order the expected pair: {12, 33} in case one.
    EXPECT_EQ(s.takenCells(), (std::vector<int>{std::min(c.chosen, 33), std::max(c.chosen, 33)}));
    for (int line : s.board.cellline[c.chosen]) EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    s.expectStatus("Blue player's turn", blue);
    s.expectMarker(blue);
  }
}

TEST(WheelClaimGames, TimedGamesAgainstTheComputerEndWithoutLosingOnTime) {
  // Each claim game is played against the computer on a 4-second clock, with Blue taking the
  // lowest free circle each turn. After every reply the clock must be running again with the full
  // 4000 ms.
  for (int game : {Board::Thwonk, Board::SuperThwonk, Board::RibbonThwonk}) {
    SCOPED_TRACE(game);
    Session s;
    s.chooseGame(game);
    s.choose(s.board.suddenDeath.items[10]);  // "4 seconds"
    for (int moves = 0; moves < 39 && !s.gameOver(); ++moves) {
      s.clickCircle(s.firstFreeCircle());
      if (!s.gameOver()) {
        EXPECT_TRUE(s.board.suddenDeath.running());
        EXPECT_EQ(s.board.suddenDeath.timeleft, 4000);
      }
    }
    ASSERT_TRUE(s.gameOver());
    EXPECT_EQ(s.firstFreeCircle(), 0);
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
    // Once the game ends the clock stops, and 30 idle seconds bring no message and do not end the
    // program.
    EXPECT_FALSE(s.board.suddenDeath.running());
    s.host.runFor(30000);
    EXPECT_TRUE(s.host.messages().empty());
    EXPECT_FALSE(s.rt.ended());
  }
}

// ---- New game --------------------------------------------------------------------

TEST(WheelNewGame, TheOpenerAlternatesAndRedOpensEachGame) {
  struct Case {
    const char* name;
    int game;
    bool twoPlayers;
    std::vector<int> redLines;  // Red's opening, cell 20 where a circle is drawn at random
    std::string status;
    Colour statusColour, marker;
    std::string gameName;
  };
  // Each case plays two moves, then chooses New game. Against the computer Red opens at once with
  // the scripted 0.5. Between two players Red is only given the turn, shown in redText on Ostrel
  // but in red on Thwonk.
  const Case cases[] = {
      {"Ostrel", Board::Ostrel, false, {46}, "No score    Blue's turn.", blue, blue, "Ostrel"},
      {"Ostrel, two players", Board::Ostrel, true, {}, "No score    Red's turn.", redText, red, "Ostrel"},
      {"Thwonk", Board::Thwonk, false, {33, 46, 47, 59}, "Blue player's turn", blue, blue, "Thwonk"},
      {"Thwonk, two players", Board::Thwonk, true, {}, "Red player's turn", red, red, "Thwonk"},
      {"Super Thwonk", Board::SuperThwonk, false, wheel::superExtension(20, false), "Blue player's turn", blue, blue,
       "Game = Super Thwonk"},
      {"Ribbon Thwonk", Board::RibbonThwonk, false, wheel::ribbonClaim(20, false), "Blue player's turn", blue, blue,
       "Game = Ribbon Thwonk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s(c.twoPlayers);
    s.chooseGame(c.game);
    if (c.game == Board::Ostrel)
      s.clickLines({1, 2});  // a game under way, its marker left on Blue
    else
      s.clickCircles({1, 2});
    s.host.scriptRandom({0.5});  // the 46th of 91 lines, the 20th of 39 circles
    s.newGame();
    // Red's opening must be the only thing drawn: both lists equal redLines.
    EXPECT_EQ(s.drawnIn(red), c.redLines);
    EXPECT_EQ(s.drawn(), c.redLines);
    s.expectStatus(c.status, c.statusColour);
    s.expectMarker(c.marker);
    // Once Red has the opening the menus lock. Between two players they lock even though nothing
    // is drawn.
    EXPECT_TRUE(s.menusLocked());
    EXPECT_EQ(s.board.gameName->caption, c.gameName);
    // Abandoning the game under way writes no row to the results list.
    EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});

    s.newGame();  // Blue opens: nothing drawn
    s.expectCleanBoard();
    s.expectStatus(c.game == Board::Ostrel ? "Click a line to begin playing" : "Click a circle to begin playing", blue);
    s.expectMarker(blue);
    // With nothing drawn on Blue's opening, the menus are free again.
    EXPECT_FALSE(s.menusLocked());
    // The opener alternates from game to game. The third New game returns to Red, and the same
    // scripted draw gives the same opening.
    s.host.scriptRandom({0.5});
    s.newGame();  // Red again
    EXPECT_EQ(s.drawn(), c.redLines);
  }
}

// A move that New game, Exit or closing the window interrupts in the
// computer's pause leaves nothing of itself on the board.
TEST(WheelNewGame, InterruptingTheComputersMoveStopsIt) {
  struct Case {
    const char* name;
    int game;
    std::int64_t at;
    std::function<void(Session&)> input;
    bool ends;
  };
  // Four interruptions: the New menu item, the New game button, Exit and closing the window. Only
  // the last two end the runtime.
  auto newItem = [](Session& s) { s.rt.chooseMenu(*s.board.newGameItem); };
  auto newButton = [](Session& s) { s.rt.clickControl(*s.board.newGameButton); };
  auto exit = [](Session& s) { s.rt.chooseMenu(*s.board.exitItem); };
  auto close = [](Session& s) { s.rt.closeWindow(s.board); };
  // Ostrel is interrupted at 250 ms and the claim games at 1000 ms, each inside Red's opening
  // move.
  const Case cases[] = {
      {"Ostrel, New menu item", Board::Ostrel, 250, newItem, false},
      {"Ostrel, New game button", Board::Ostrel, 250, newButton, false},
      {"Ostrel, Exit", Board::Ostrel, 250, exit, true},
      {"Ostrel, closing the window", Board::Ostrel, 250, close, true},
      {"Thwonk, New menu item", Board::Thwonk, 1000, newItem, false},
      {"Thwonk, New game button", Board::Thwonk, 1000, newButton, false},
      {"Thwonk, Exit", Board::Thwonk, 1000, exit, true},
      {"Thwonk, closing the window", Board::Thwonk, 1000, close, true},
      {"Ribbon Thwonk, New game button", Board::RibbonThwonk, 1000, newButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.chooseGame(c.game);
    s.host.scriptRandom({0.0});
    s.host.after(c.at, [&] { c.input(s); });
    s.newGame();  // Red opens; interrupted half-way through its move
    EXPECT_EQ(s.rt.ended(), c.ends);
    EXPECT_TRUE(s.takenCells().empty());
    EXPECT_EQ(s.board.lineowner[1], 0);
    // Once the window is gone its strokes are not inspected; drawnIn runs only while the board is
    // loaded.
    if (s.board.loaded()) {
      EXPECT_TRUE(s.drawnIn(red).empty());
    }
    if (c.ends) continue;

    // The second New game gave Blue the opening on a clean board.
    s.expectCleanBoard();
    EXPECT_EQ(s.board.statusLine->foreColour, blue);
    s.expectMarker(blue);
    EXPECT_FALSE(s.menusLocked());
    // Three more idle seconds show the interrupted move does not resume and draw later.
    s.host.runFor(3000);
    EXPECT_TRUE(s.drawn().empty());
  }
}

// ---- sudden death ---------------------------------------------------------------

TEST(WheelSuddenDeath, TheClockTimesThePersonAfterEachOfTheComputersMoves) {
  // Against the computer on a 10-second clock: Blue's first move brings the reply, after which the
  // clock must start at 10000 ms for Blue.
  for (int game : {Board::Ostrel, Board::Thwonk, Board::RibbonThwonk}) {
    SCOPED_TRACE(game);
    Session s;
    s.chooseGame(game);
    s.choose(s.board.suddenDeath.items[8]);  // "10 seconds"
    if (game == Board::Ostrel)
      s.clickLine(40);
    else
      s.clickCircle(20);
    ASSERT_TRUE(s.board.suddenDeath.running());
    EXPECT_EQ(s.board.suddenDeath.timeleft, 10000);
    // The shared check from clock_expectations.h takes over from here with the same 10000 ms.
    expectClockRunsOut(s.host, s.rt, 10000, s.board);
  }
}

TEST(WheelSuddenDeath, NoClockRunsBetweenTwoPlayers) {
  // Two players with the clock set: after one move each nothing is running, and 30 idle seconds
  // bring no message and do not end the program.
  for (int game : {Board::Ostrel, Board::Thwonk, Board::RibbonThwonk}) {
    SCOPED_TRACE(game);
    Session s(true);
    s.chooseGame(game);
    s.choose(s.board.suddenDeath.items[8]);
    if (game == Board::Ostrel)
      s.clickLines({40, 41});
    else
      s.clickCircles({20, 21});
    EXPECT_FALSE(s.board.suddenDeath.running());
    s.host.runFor(30000);
    EXPECT_TRUE(s.host.messages().empty());
    EXPECT_FALSE(s.rt.ended());
  }
}

// ---- shell ---------------------------------------------------------------------

TEST(WheelShell, OrbfieldWhileSuperThwonkIsChosenMakesOstrelTheGame) {
  // Super Thwonk is chosen between two players with nothing drawn, so Sub-Levels is still open.
  // Its item 2 selects Orbfield and writes 1 back to orbflag.
  Session s(true);
  s.chooseGame(Board::SuperThwonk);
  s.choose(s.board.subLevels.items[2]);
  EXPECT_TRUE(s.board.orbfield());
  EXPECT_EQ(s.program.main().orbflag.value_or(99), 1);
  // Super Thwonk cannot stay chosen on Orbfield: Ostrel becomes gamemode, with its line click
  // areas shown and circle areas hidden.
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
  EXPECT_FALSE(s.board.gameItems[Board::SuperThwonk].checked);
  EXPECT_FALSE(s.board.gameItems[Board::SuperThwonk].enabled);
  EXPECT_EQ(s.board.gamemode, Board::Ostrel);
  EXPECT_EQ(s.board.gameName->caption, "Game = Ostrel");
  s.expectStatus("Click a line to begin playing", blue);
  for (int line = 1; line <= 91; ++line) EXPECT_TRUE(s.board.lineClickAreas[line].visible) << line;
  for (int cell = 1; cell <= 39; ++cell) EXPECT_FALSE(s.board.circleClickAreas[cell].visible) << cell;

  s.newGame();  // Red opens Ostrel on Orbfield
  s.clickLine(14);
  EXPECT_EQ(s.drawnIn(red), (std::vector<int>{14, 79}));

  s.newGame();  // Blue opens; the menus are free again
  // Item 1 returns to Grendale: it writes 0 to orbflag and re-enables Super Thwonk, with Ostrel
  // still chosen.
  s.choose(s.board.subLevels.items[1]);
  EXPECT_FALSE(s.board.orbfield());
  EXPECT_EQ(s.program.main().orbflag.value_or(99), 0);
  EXPECT_TRUE(s.board.gameItems[Board::SuperThwonk].enabled);
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
}

TEST(WheelShell, ReopeningGivesTheBoardOfItsFirstOpening) {
  // A Thwonk game against the computer with a 10-second clock: Blue's claim and the computer's
  // reply take two cells and start the clock.
  Session s;
  s.chooseGame(Board::Thwonk);
  s.choose(s.board.suddenDeath.items[8]);
  s.clickCircle(20);
  ASSERT_EQ(s.takenCells().size(), 2u);
  ASSERT_TRUE(s.board.suddenDeath.running());
  // Other Games is locked during a game: the switch itself.
  s.rt.enter([&] { s.program.switchgame(s.board, shell::WindowId::square); });
  ASSERT_FALSE(s.board.loaded());
  s.host.runFor(20000);  // the clock went with the window
  EXPECT_TRUE(s.host.messages().empty());

  // The square board now holds the shell. Its Other Games item [0][5] is the wheel's entry, as the
  // next test's caption shows, and choosing it reopens the wheel.
  auto& square = static_cast<square::SquareBoard&>(s.program.window(shell::WindowId::square));
  s.choose(square.otherGames.items[0][5]);
  ASSERT_TRUE(s.board.loaded());
  // Everything returns to the first opening: a clean board, Ostrel, an empty results list, the
  // first clock item checked and no clock running.
  s.expectCleanBoard();
  s.expectStatus("Click a line to begin playing", blue);
  s.expectMarker(blue);
  EXPECT_EQ(s.board.gamemode, Board::Ostrel);
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
  EXPECT_EQ(s.board.gameName->caption, "Game = Ostrel");
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_TRUE(s.board.suddenDeath.items[1].checked);
  EXPECT_FALSE(s.board.suddenDeath.running());
  EXPECT_FALSE(s.menusLocked());
  s.host.scriptRandom({0.99});
  s.clickLine(40);
  EXPECT_TRUE(s.host.messages().empty());
  EXPECT_EQ(s.board.lineStrokes[40].borderColour, blue);
  EXPECT_EQ(s.drawn().size(), 2u);  // and the computer's reply
}

TEST(WheelShell, OtherGamesMarksTheWheelItselfAndTheHiddenDisplayMenuStillWorks) {
  Session s;
  // On its own window the wheel's Other Games entry is checked and disabled, so it cannot reopen
  // itself.
  MenuItem& own = s.board.otherGames.items[0][5];
  EXPECT_EQ(own.caption, "2D - Secret Level 2- Beyond Orbfield - Torus Ferris Donut Wheel");
  EXPECT_TRUE(own.checked);
  EXPECT_FALSE(own.enabled);
  EXPECT_EQ(s.board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D");

  Board& b = s.board;
  // The display menu is hidden, but choosing its item 4 directly still shows the moves panel. A
  // resize then stretches the panel to the window's new size, and its hide button hides it.
  s.rt.enter([&] { b.display.choose(4); });
  EXPECT_TRUE(b.display.moves.panel->visible);
  s.rt.resized(b, 9000, 7000);
  EXPECT_EQ(b.display.moves.panel->width, b.width);
  EXPECT_EQ(b.display.moves.panel->height, b.height);
  s.rt.clickControl(*b.display.moves.hideButton);
  EXPECT_FALSE(b.display.moves.panel->visible);
}

}  // namespace
