// The large square board on the headless host: the square grid of 9 and its
// claims, the playing square of each size and what hides it, Ostrel with its
// join and computer player, the claim games with settling, the automatic
// last claim and the computer's choice, the keypad, the grid, reopening,
// interrupted moves and the move clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board_session.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/square/square_board.h"
#include "clock_expectations.h"
#include "network_panel_expectations.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using Board = large_square::LargeSquareBoard;
using large_square::cells;
using large_square::grid;
using large_square::lines;

constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour redText = 0x0040C0;
constexpr Colour green = 0x00FF00;
constexpr Colour settledRing = 0xC000C0;
constexpr Colour black = 0x000000;

std::set<int> asSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

struct Session : BoardSession<Board, lines> {
  explicit Session(std::optional<int> orbflag = std::nullopt) : BoardSession(shell::WindowId::largeSquare, orbflag) {}

  void newGame() { choose(*board.newGameItem); }
  void game(int index) { choose(board.gameItems[index]); }
  void players(bool two) { choose(board.playerItems[two ? 1 : 0]); }
  void size(int n) { choose(board.sizeItems[n]); }
  // The computer takes over Red in the middle of a game, when the menus
  // are locked.
  void computerPlaysRed() {
    rt.enter([&] { board.choosePlayers(0); });
  }
  void clickLine(int line) {
    const Line& s = board.lineStrokes[line];
    rt.click(board, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
  }
  void clickLines(const std::vector<int>& ls) {
    for (int line : ls) clickLine(line);
  }
  void clickCircle(int cell) {
    const Shape& c = board.circles[cell];
    rt.click(board, c.left + c.width / 2, c.top + c.height / 2);
  }
  void clickCircles(const std::vector<int>& cs) {
    for (int cell : cs) clickCircle(cell);
  }
  void type(const std::string& text) {
    board.keypad.entry->text = text;
    rt.clickControl(*board.keypad.enterButton);
  }
  std::set<int> linesIn(Colour colour) const {
    const auto found = linesWhere([&](const Line& l) { return l.borderWidth == 8 && l.borderColour == colour; });
    return asSet(found);
  }
  bool menusLocked() const { return !board.gamesMenu->enabled; }
  bool sizesOffered() const { return board.sizeButtons[5].visible; }
};

// ---- the square grid of 9 ---------------------------------------------------------------

TEST(LargeSquareGrid, CellsLinesAndJoinsFollowTheNumbering) {
  const struct {
    int cell;
    int sides[4];
  } rows[] = {{1, {91, 10, 100, 1}},   {9, {99, 82, 108, 73}},   {41, {131, 50, 140, 41}},
              {73, {163, 18, 172, 9}}, {81, {171, 90, 180, 81}}, {40, {130, 41, 139, 32}}};
  for (const auto& row : rows)
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(grid.cellline(row.cell, s), row.sides[s - 1]) << row.cell << " " << s;
  // Every line is a side once on the border and twice inside.
  std::map<int, int> uses;
  for (int cell = 1; cell <= cells; ++cell)
    for (int s = 1; s <= 4; ++s) ++uses[grid.cellline(cell, s)];
  ASSERT_EQ(uses.size(), 180u);
  int border = 0;
  for (auto [line, n] : uses) {
    EXPECT_EQ(n, grid.isBorder(line) ? 1 : 2) << line;
    border += grid.isBorder(line);
  }
  EXPECT_EQ(border, 36);
  // The partners: 81 numbers apart across the grid, sides as the join says.
  const struct {
    int line, partner, cell, side;
  } joins[] = {{3, 84, 27, 2}, {84, 3, 19, 4}, {95, 176, 77, 3}, {176, 95, 5, 1}, {1, 82, 9, 2}, {180, 99, 9, 1}};
  for (const auto& j : joins) {
    const auto twin = grid.twinOf(j.line);
    ASSERT_TRUE(twin) << j.line;
    EXPECT_EQ(twin->line, j.partner);
    EXPECT_EQ(twin->side.cell, j.cell);
    EXPECT_EQ(twin->side.side, j.side);
  }
  for (int inner : {26, 131, 10, 171}) EXPECT_FALSE(grid.twinOf(inner)) << inner;
}

TEST(LargeSquareGrid, TheDesignColoursAreTheBoardsTable) {
  std::map<Colour, int> counts;
  for (int line = 1; line <= lines; ++line) ++counts[large_square::designColour(line)];
  EXPECT_EQ(counts,
            (std::map<Colour, int>{{0x0040C0, 41}, {0xC000C0, 38}, {0x00C000, 29}, {0xC0C000, 33}, {0x00C0C0, 39}}));
  // The top and bottom rows carry the same colours.
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(large_square::designColour(90 + c), large_square::designColour(171 + c));
  EXPECT_EQ(large_square::designColour(1), 0x0040C0u);
  EXPECT_EQ(large_square::designColour(10), 0xC0C000u);
  EXPECT_EQ(large_square::designColour(92), 0x00C000u);
}

// The beginner board's grid of 5 and this board's grid of 9 are one rule;
// only the corners' twins on Orbfield differ, as each board passes.
TEST(LargeSquareGrid, OneRuleNumbersAndClaimsBothSizes) {
  const shell::SquareGrid beginner{.n = 5};
  EXPECT_EQ(beginner.lines(), 60);
  EXPECT_EQ(grid.lines(), 180);
  const int sides5[] = {31, 6, 36, 1}, sides9[] = {91, 10, 100, 1};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(beginner.cellline(1, s), sides5[s - 1]);
    EXPECT_EQ(grid.cellline(1, s), sides9[s - 1]);
  }
  EXPECT_EQ(beginner.twinOf(31)->line, 56);
  EXPECT_EQ(grid.twinOf(91)->line, 172);
  // Corner 1's neighbours 2 and 6 have border sides 32 and 2.
  const auto beginnerCorner = asSet(beginner.superClaim(1, false, true));
  EXPECT_TRUE(beginnerCorner.count(57) && beginnerCorner.count(27));
  const shell::SquareGrid noCornerTwins{.n = 5, .cornersTwinNeighbourSides = false};
  const auto plainCorner = asSet(noCornerTwins.superClaim(1, false, true));
  EXPECT_FALSE(plainCorner.count(57) || plainCorner.count(27));
  EXPECT_EQ(beginnerCorner.size(), plainCorner.size() + 2);
  // Away from the corners the two agree.
  for (int cell = 2; cell <= 24; ++cell) {
    if (cell == 5 || cell == 21) continue;
    EXPECT_EQ(beginner.superClaim(cell, true, true), noCornerTwins.superClaim(cell, true, true)) << cell;
  }
}

// The cross of neighbours' lines each Super claim draws, beside the cell's
// own sides and their partners, for the cells the board's table names.
TEST(LargeSquareGrid, SuperAndPlusClaimsMatchTheTableOfTypicalCells) {
  struct Row {
    int cell;
    std::vector<int> super, plus, orbSuper, orbPlus;  // empty orbit lists: as on Grendale
  };
  const Row rows[] = {
      {1, {2, 11, 92, 101}, {19, 109}, {2, 9, 11, 18, 92, 99, 101, 108}, {19, 73, 109, 163}},
      {2, {11, 20, 91, 93, 100, 102}, {1, 28, 110}, {11, 18, 20, 27, 91, 93, 100, 102, 172, 174}, {1, 28, 110, 164}},
      {5, {38, 47, 94, 96, 103, 105}, {28, 55, 113}, {38, 45, 47, 54, 94, 96, 103, 105, 175, 177}, {28, 55, 113, 167}},
      {9, {74, 83, 98, 107}, {64, 117}, {74, 81, 83, 90, 91, 98, 100, 107}, {10, 64, 117, 171}},
      {10, {1, 3, 10, 12, 101, 110}, {20, 91, 118}, {1, 3, 10, 12, 82, 84, 101, 108, 110, 117}, {20, 74, 91, 118}},
      {11, {10, 12, 19, 21, 100, 102, 109, 111}, {2, 29, 92, 119}, {}, {}},
      {18, {73, 75, 82, 84, 107, 116}, {65, 99, 126}, {1, 3, 73, 75, 82, 84, 100, 107, 109, 116}, {11, 65, 99, 126}},
      {37, {4, 6, 13, 15, 128, 137}, {23, 118, 145}, {4, 6, 13, 15, 85, 87, 128, 135, 137, 144}, {23, 77, 118, 145}},
      {41, {40, 42, 49, 51, 130, 132, 139, 141}, {32, 59, 122, 149}, {}, {}},
      {45, {76, 78, 85, 87, 134, 143}, {68, 126, 153}, {4, 6, 76, 78, 85, 87, 127, 134, 136, 143}, {14, 68, 126, 153}},
      {73, {8, 17, 164, 173}, {27, 154}, {1, 8, 10, 17, 164, 171, 173, 180}, {27, 81, 100, 154}},
      {77,
       {44, 53, 166, 168, 175, 177},
       {36, 63, 158},
       {37, 44, 46, 53, 94, 96, 166, 168, 175, 177},
       {36, 63, 104, 158}},
      {81, {80, 89, 170, 179}, {72, 162}, {73, 80, 82, 89, 163, 170, 172, 179}, {18, 72, 108, 162}},
  };
  for (const Row& row : rows) {
    for (bool orbfield : {false, true}) {
      SCOPED_TRACE(std::to_string(row.cell) + (orbfield ? " Orbfield" : " Grendale"));
      std::set<int> own = asSet(grid.thwonkClaim(row.cell, orbfield));
      const auto& super = orbfield && !row.orbSuper.empty() ? row.orbSuper : row.super;
      const auto& plus = orbfield && !row.orbPlus.empty() ? row.orbPlus : row.plus;
      std::set<int> expected = own;
      expected.insert(super.begin(), super.end());
      EXPECT_EQ(asSet(grid.superClaim(row.cell, false, orbfield)), expected);
      expected.insert(plus.begin(), plus.end());
      EXPECT_EQ(asSet(grid.superClaim(row.cell, true, orbfield)), expected);
    }
  }
}

// On Orbfield a Super claim draws a border line with its partner, except
// the corners' neighbour lines and the Plus lines the board lists.
TEST(LargeSquareGrid, OnOrbfieldOnlyTheListedBorderLinesLeaveTheirPartner) {
  using Lonely = std::map<int, std::set<int>>;  // cell -> lines drawn without their partner
  const Lonely superOnly = {
      {1, {2, 9, 92, 99}}, {9, {83, 90, 91, 98}}, {73, {1, 8, 173, 180}}, {81, {82, 89, 172, 179}}};
  Lonely plusToo = superOnly;
  const Lonely plusExtra = {{2, {1}},    {8, {82}},   {10, {91}},  {11, {2, 92}},  {12, {93}},      {13, {94}},
                            {14, {95}},  {15, {96}},  {16, {97}},  {17, {83, 98}}, {18, {99}},      {20, {3}},
                            {26, {84}},  {29, {4}},   {35, {85}},  {38, {5}},      {44, {86}},      {47, {6}},
                            {53, {87}},  {56, {7}},   {62, {88}},  {64, {172}},    {65, {8, 173}},  {66, {174}},
                            {67, {175}}, {68, {176}}, {69, {177}}, {70, {178}},    {71, {89, 179}}, {72, {180}},
                            {74, {9}},   {80, {90}}};
  for (const auto& [cell, ls] : plusExtra) plusToo[cell].insert(ls.begin(), ls.end());
  for (bool plus : {false, true})
    for (int cell = 1; cell <= cells; ++cell) {
      const std::set<int> drawn = asSet(grid.superClaim(cell, plus, true));
      std::set<int> alone;
      for (int line : drawn)
        if (auto twin = grid.twinOf(line); twin && !drawn.count(twin->line)) alone.insert(line);
      const Lonely& expected = plus ? plusToo : superOnly;
      const auto it = expected.find(cell);
      EXPECT_EQ(alone, it == expected.end() ? std::set<int>{} : it->second) << cell << (plus ? " Plus" : "");
    }
}

// The computer's claim worked out here apart from the board's code, class
// by class (corner, top or bottom row, left or right column, inner cell):
// the cell's sides, the partners of its border sides, and the extension
// lists.
std::set<int> computersClaim(int k, int mode, bool orbfield) {
  const int r = (k - 1) / 9 + 1, c = (k - 1) % 9 + 1;
  auto side = [](int m, int s) { return grid.cellline(m, s); };
  std::set<int> out;
  auto add = [&](std::initializer_list<int> ls) { out.insert(ls.begin(), ls.end()); };
  for (int s = 1; s <= 4; ++s) add({side(k, s)});
  if (mode == Board::RibbonThwonk) {
    for (int line = 9 * r + 82; line <= 9 * r + 99; ++line) add({line});
    for (int line = 9 * c - 8; line <= 9 * c + 9; ++line) add({line});
  }
  const bool top = k <= 9, bottom = k >= 73, left = !top && !bottom && c == 1, right = !top && !bottom && c == 9;
  if (orbfield) {
    if (top) add({171 + k});
    if (k == 1) add({82});
    if (k == 9) add({1});
    if (bottom) add({k + 18});
    if (k == 73) add({90});
    if (k == 81) add({9});
    if (left) add({81 + r});
    if (right) add({r});
  }
  if (mode != Board::SuperThwonk && mode != Board::SuperThwonkPlus) return out;
  const bool m4 = mode == Board::SuperThwonkPlus;
  const int L = k - 1, R = k + 1, U = k - 9, D = k + 9;
  const std::map<int, std::vector<std::vector<int>>> corners = {
      {1, {{92, 101, 2, 11}, {109, 19}, {9, 18, 99, 108}, {163, 73}}},
      {9, {{83, 74, 98, 107}, {117, 64}, {91, 100, 90, 81}, {10, 171}}},
      {73, {{8, 17, 164, 173}, {154, 27}, {1, 10, 171, 180}, {100, 81}}},
      {81, {{80, 89, 170, 179}, {72, 162}, {73, 82, 172, 163}, {108, 18}}}};
  if (auto it = corners.find(k); it != corners.end()) {
    const auto& lists = it->second;
    out.insert(lists[0].begin(), lists[0].end());
    if (m4) out.insert(lists[1].begin(), lists[1].end());
    if (orbfield) out.insert(lists[2].begin(), lists[2].end());
    if (orbfield && m4) out.insert(lists[3].begin(), lists[3].end());
  } else if (top || bottom) {
    const int V = top ? D : U, W = top ? k + 72 : k - 72;
    for (int s : {1, 3}) {
      add({side(L, s), side(R, s)});
      if (m4 && !orbfield) add({side(V, s)});
    }
    if (m4 && orbfield) add({side(L, 4), side(R, 2)});
    for (int s : {2, 4}) {
      add({side(V, s)});
      if (orbfield) add({side(W, s)});
      if (m4 && !orbfield) add({side(L, s), side(R, s)});
    }
    if (m4 && orbfield) add({top ? side(D, 3) : side(W, 3), top ? side(W, 1) : side(U, 1)});
    if (orbfield)
      add(top ? std::initializer_list<int>{side(k + 71, 3), side(k + 73, 3)}
              : std::initializer_list<int>{side(k - 71, 1), side(k - 73, 1)});
  } else if (left || right) {
    const int N = left ? R : L, W = left ? k + 8 : k - 8;
    for (int s = 1; s <= 4; ++s)
      if (m4 || s % 2 == 0) add({side(U, s), side(D, s)});
    for (int s = 1; s <= 4; ++s)
      if (m4 || s % 2 == 1) {
        add({side(N, s)});
        if (orbfield) add({side(W, s)});
      }
    if (orbfield)
      add(left ? std::initializer_list<int>{side(k - 1, 2), side(k + 17, 2)}
               : std::initializer_list<int>{side(k + 1, 4), side(k - 17, 4)});
  } else {
    for (int s = 1; s <= 4; ++s) {
      const bool across = s % 2 == 1;  // tops and bottoms of the cells beside
      add(across ? std::initializer_list<int>{side(L, s), side(R, s)}
                 : std::initializer_list<int>{side(U, s), side(D, s)});
      if (m4)
        add(across ? std::initializer_list<int>{side(U, s), side(D, s)}
                   : std::initializer_list<int>{side(L, s), side(R, s)});
    }
  }
  return out;
}

// One claim rule for the person's click, the keypad and the computer: every
// cell, every game, both sub-levels.
TEST(LargeSquareGrid, ThePersonsAndTheComputersClaimsDrawTheSameLines) {
  Session s;
  const struct {
    int mode;
    bool orbfield;
  } games[] = {{Board::Thwonk, false},      {Board::Thwonk, true},           {Board::SuperThwonk, false},
               {Board::SuperThwonk, true},  {Board::SuperThwonkPlus, false}, {Board::SuperThwonkPlus, true},
               {Board::RibbonThwonk, false}};
  for (const auto& g : games) {
    if (s.board.orbfield() != g.orbfield) s.choose(s.board.subLevels.items[g.orbfield ? 2 : 1]);
    s.game(g.mode);
    for (int cell = 1; cell <= cells; ++cell)
      EXPECT_EQ(asSet(s.board.claimLines(cell)), computersClaim(cell, g.mode, g.orbfield))
          << "cell " << cell << " game " << g.mode << (g.orbfield ? " Orbfield" : "");
  }
  // The board's worked examples, in full.
  s.game(Board::RibbonThwonk);
  std::set<int> ribbon41 = {131, 50, 140, 41};
  for (int line = 127; line <= 144; ++line) ribbon41.insert(line);
  for (int line = 37; line <= 54; ++line) ribbon41.insert(line);
  EXPECT_EQ(asSet(s.board.claimLines(41)), ribbon41);
  s.choose(s.board.subLevels.items[2]);
  s.game(Board::Thwonk);
  EXPECT_EQ(asSet(s.board.claimLines(10)), (std::set<int>{100, 11, 109, 2, 83}));
  EXPECT_EQ(asSet(s.board.claimLines(77)), (std::set<int>{167, 54, 176, 45, 95}));
}

// ---- sizes, sub-levels and games between games ----------------------------------------

std::set<int> steps(int from, int to, int by = 1) {
  std::set<int> out;
  for (int i = from; i <= to; i += by) out.insert(i);
  return out;
}

TEST(LargeSquareSizes, EachSizeHidesExactlyWhatTheTableHides) {
  struct Hides {
    std::set<int> cells, lines;
  };
  auto join = [](std::initializer_list<std::set<int>> sets) {
    std::set<int> out;
    for (const auto& s : sets) out.insert(s.begin(), s.end());
    return out;
  };
  const std::map<int, Hides> below = {{8,
                                       {join({steps(9, 81, 9), steps(73, 80)}),
                                        join({steps(9, 90, 9), steps(99, 180, 9), steps(82, 90), steps(172, 179)})}},
                                      {7,
                                       {join({steps(8, 71, 9), steps(64, 70)}),
                                        join({steps(8, 80, 9), steps(98, 170, 9), steps(73, 80), steps(163, 169)})}},
                                      {6,
                                       {join({steps(7, 61, 9), steps(55, 60)}),
                                        join({steps(7, 70, 9), steps(97, 160, 9), steps(64, 70), steps(154, 159)})}},
                                      {5,
                                       {join({steps(6, 51, 9), steps(46, 50)}),
                                        join({steps(6, 60, 9), steps(96, 150, 9), steps(55, 60), steps(145, 149)})}}};
  Session s;
  for (int n = 9; n >= 5; --n) {
    SCOPED_TRACE(n);
    std::set<int> hiddenCells, hiddenLines;
    for (const auto& [limit, hides] : below)
      if (n <= limit) {
        hiddenCells.insert(hides.cells.begin(), hides.cells.end());
        hiddenLines.insert(hides.lines.begin(), hides.lines.end());
      }
    for (int game : {Board::Ostrel, Board::Thwonk}) {
      s.size(9);
      s.game(game);
      s.size(n);
      std::set<int> cellsHidden, linesHidden;
      for (int cell = 1; cell <= cells; ++cell) {
        const bool shown = s.board.circles[cell].visible;
        if (!shown) cellsHidden.insert(cell);
        EXPECT_EQ(s.board.circleClickAreas[cell].visible, shown && game != Board::Ostrel) << cell;
      }
      for (int line = 1; line <= lines; ++line) {
        const bool shown = s.board.lineStrokes[line].visible;
        if (!shown) linesHidden.insert(line);
        EXPECT_EQ(s.board.lineClickAreas[line].visible, shown && game == Board::Ostrel) << line;
      }
      EXPECT_EQ(cellsHidden, hiddenCells);
      EXPECT_EQ(linesHidden, hiddenLines);
      EXPECT_EQ(s.board.movesLeft->caption,
                std::to_string(game == Board::Ostrel ? 2 * n * (n + 1) : n * n) + " moves left");
      EXPECT_TRUE(s.board.sizeItems[n].checked);
      EXPECT_EQ(s.board.sizeButtons[n].backColour, 0xFFFF80u);
    }
  }
}

TEST(LargeSquareSizes, OrbfieldAndRibbonThwonkArePlayedAtSizeNineOnly) {
  Session s(1);
  EXPECT_TRUE(s.board.orbfield());
  EXPECT_FALSE(s.board.gameItems[Board::RibbonThwonk].enabled);
  s.size(7);  // back to Grendale, for this board and the next one opened
  EXPECT_FALSE(s.board.orbfield());
  EXPECT_EQ(s.program.main().orbflag, 0);
  EXPECT_FALSE(s.board.subLevels.items[1].enabled);
  EXPECT_FALSE(s.board.subLevels.items[2].enabled);
  EXPECT_FALSE(s.board.gameItems[Board::RibbonThwonk].enabled);
  s.size(9);
  EXPECT_TRUE(s.board.subLevels.items[2].enabled);
  EXPECT_TRUE(s.board.gameItems[Board::RibbonThwonk].enabled);

  s.game(Board::RibbonThwonk);
  s.size(8);  // a Ribbon runs across the whole grid
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
  EXPECT_EQ(s.board.gameName->caption, "Game = Ostrel");
  EXPECT_TRUE(s.board.lineClickAreas[1].visible);
  s.size(9);
  s.game(Board::RibbonThwonk);
  s.choose(s.board.subLevels.items[2]);
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
  EXPECT_FALSE(s.board.gameItems[Board::RibbonThwonk].enabled);
  s.choose(s.board.subLevels.items[1]);
  EXPECT_TRUE(s.board.gameItems[Board::RibbonThwonk].enabled);
  EXPECT_TRUE(s.board.gameItems[Board::Ostrel].checked);
}

TEST(LargeSquareSizes, TheFirstMoveKeepsTheSizeAndTheChoicesUntilNewGame) {
  Session s;
  s.players(true);
  s.game(Board::Ostrel);
  s.size(6);
  EXPECT_TRUE(s.sizesOffered());
  s.clickLine(2);
  EXPECT_FALSE(s.sizesOffered());
  EXPECT_TRUE(s.menusLocked());
  EXPECT_FALSE(s.board.otherGames.menu->enabled);
  EXPECT_FALSE(s.board.subLevels.menu->enabled);
  EXPECT_FALSE(s.board.optionsMenu->enabled);
  s.newGame();  // Red opens, and that is the game's first move
  EXPECT_FALSE(s.sizesOffered());
  EXPECT_TRUE(s.menusLocked());
  s.newGame();
  EXPECT_TRUE(s.sizesOffered());
  EXPECT_FALSE(s.menusLocked());
  EXPECT_TRUE(s.board.sizeItems[6].checked);
  EXPECT_FALSE(s.board.lineStrokes[7].visible);
}

// ---- Ostrel ------------------------------------------------------------------------------

TEST(LargeSquareOstrel, ALineIsDrawnForTheMoverAndRecordedOnItsCells) {
  Session s;
  s.players(true);
  s.game(Board::Ostrel);
  s.clickLine(14);
  EXPECT_EQ(s.board.lineStrokes[14].borderWidth, 8);
  EXPECT_EQ(s.board.lineStrokes[14].borderColour, blue);
  EXPECT_EQ(s.board.lineowner[14], 2);
  EXPECT_EQ(s.board.sideowner[38][4], 2);
  EXPECT_EQ(s.board.sideowner[37][2], 2);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 14");
  EXPECT_EQ(s.board.movesLeft->caption, "179 moves left");
  s.expectStatus("No score    Red's turn.", redText);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  s.clickLine(14);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(s.board.lineowner[14], 2);
}

TEST(LargeSquareOstrel, OnOrbfieldABorderLineCompletesTwoCellsAcrossTheJoin) {
  Session s(1);
  s.players(true);
  s.game(Board::Ostrel);
  s.clickLines({91, 10, 100, 99, 73, 108});  // cells 1 and 9 lack only their sides on the join
  EXPECT_EQ(s.board.lineowner[172], 1);      // drawn with 91
  s.clickLine(1);
  EXPECT_EQ(s.board.lineStrokes[82].borderWidth, 8);
  EXPECT_EQ(s.board.lineStrokes[82].borderColour, blue);
  s.expectStatus("  Double score!      Two cool!", blue);
  EXPECT_EQ(s.board.blueScore->caption, "2");
  EXPECT_EQ(s.board.circles[1].fillColour, blue);
  EXPECT_EQ(s.board.circles[9].fillColour, blue);
  // Each cell flashed half a second, then held a quarter.
  EXPECT_EQ(s.host.now(), 1500);
  s.clickLine(82);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  s.clickLine(50);
  EXPECT_EQ(s.board.lineStrokes[50].borderColour, blue);  // the scorer drew again
}

TEST(LargeSquareOstrel, AGameAtSizeFiveEndsWhenItsSixtyLinesAreDrawn) {
  Session s;
  s.players(true);
  s.game(Board::Ostrel);
  s.size(5);
  int drawnLines = 0;
  for (int line = 1; line <= lines; ++line)
    if (large_square::lineInSize(line, 5)) {
      EXPECT_FALSE(s.board.gameOverWords[0].visible) << line;
      s.clickLine(line);
      ++drawnLines;
    }
  EXPECT_EQ(drawnLines, 60);
  EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
  EXPECT_TRUE(s.board.gameOverWords[0].visible);
  const int blueCells = std::stoi(s.board.blueScore->caption), redCells = std::stoi(s.board.redScore->caption);
  EXPECT_EQ(blueCells + redCells, 25);
  const auto rows = s.board.resultsList->items();
  ASSERT_EQ(rows.size(), 4u);
  const std::string winner = blueCells > redCells ? "Blue" : "Red";
  EXPECT_EQ(rows[1], "Round 1 -" + winner + "\t" + s.board.blueScore->caption + "\t" + s.board.redScore->caption);
  EXPECT_EQ(rows[2].rfind("  Subtotal -" + winner, 0), 0u);
  // The keypad two players brought hides for the results; its item stays
  // checked, its numbers on the board, for the next game.
  EXPECT_FALSE(s.board.keypad.panel->visible);
  EXPECT_TRUE(s.board.showKeypadItem->checked);
  EXPECT_TRUE(s.board.showGridItem->checked);
  EXPECT_EQ(s.board.defaultButton(), &*s.board.newGameButton);
  EXPECT_EQ(s.board.roundlogged, 1);
  // GAME OVER stands over the middle of the small square, and nobody is to move.
  const auto& topLeft = s.board.circles[1];
  const auto& bottomRight = s.board.circles[41];
  const int middleX = (topLeft.left + bottomRight.left + bottomRight.width) / 2;
  const int middleY = (topLeft.top + bottomRight.top + bottomRight.height) / 2;
  const auto& game = s.board.gameOverWords[0];
  const auto& over = s.board.gameOverWords[1];
  EXPECT_LT(std::abs(game.left + game.width / 2 - middleX), 480);
  EXPECT_LT(std::abs(over.left + over.width / 2 - middleX), 480);
  EXPECT_LT(std::abs((game.top + over.top + over.height) / 2 - middleY), 480);
  EXPECT_FALSE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  EXPECT_EQ(s.board.statusLine->caption, "");
  s.clickLine(1);  // a finished game takes no more lines
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
}

// The computer completes every cell that lacks one side, lowest first, and
// then draws a line that gives no cell its third side.
TEST(LargeSquareOstrel, TheComputerTakesAChainOfCellsThenPlaysSafe) {
  Session s;
  s.players(true);
  s.game(Board::Ostrel);
  s.size(5);
  s.clickLines({91, 1, 100, 92});  // cell 1 lacks its right side; cell 2 has its top
  s.computerPlaysRed();
  s.host.scriptRandom({0.0});
  s.clickLine(101);  // Blue: cell 2's bottom
  EXPECT_EQ(s.board.lineowner[10], 1);
  EXPECT_EQ(s.board.lineowner[19], 1);
  EXPECT_EQ(s.board.redScore->caption, "2");
  EXPECT_EQ(s.board.circles[1].fillColour, red);
  EXPECT_EQ(s.board.circles[2].fillColour, red);
  EXPECT_EQ(s.board.lineowner[2], 1);  // the first safe line
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(s.board.movesLeft->caption, "52 moves left");
  s.expectStatus("No score    Blue's turn.", blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_EQ(s.board.busy, 0);
}

// A move that New game, Exit or closing the window interrupts in the
// computer's pause leaves nothing of itself on the board.
TEST(LargeSquareOstrel, InterruptingTheComputersLineStopsIt) {
  for (const auto& c : interruptingInputs<Session>()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.game(Board::Ostrel);
    s.choose(s.board.suddenDeath.items[8]);
    s.host.scriptRandom({0.0});
    s.host.after(250, [&] { c.input(s); });
    s.newGame();  // Red opens; cut short half-way through its line
    EXPECT_EQ(s.board.lineowner[1], 0);
    EXPECT_EQ(s.rt.ended(), c.ends);
    if (c.ends) continue;
    EXPECT_TRUE(s.drawn().empty());
    s.expectStatus("Click a line to begin playing", blue);
    EXPECT_TRUE(s.board.blueTurnMarker->visible);
    EXPECT_EQ(s.board.busy, 0);
    EXPECT_FALSE(s.menusLocked());
    s.host.runFor(20000);
    EXPECT_TRUE(s.host.messages().empty());  // no clock before Blue's first line
  }
}

// New game in the half second before the computer's claim shows: the claim
// never reaches the new board, which the computer opens.
TEST(LargeSquareClaims, NewGameInTheComputersPauseDropsItsClaim) {
  Session s;
  s.game(Board::Thwonk);
  s.host.scriptRandom({0.0});
  s.host.after(250, [&] { s.newGame(); });
  s.clickCircle(41);  // the computer's answer would be cell 1
  // The new game is Red's to open: the computer's opening claim is all
  // there is on the board.
  ASSERT_TRUE(s.board.lastMove->caption.rfind("Last move: ", 0) == 0);
  const int opening = std::stoi(s.board.lastMove->caption.substr(11));
  EXPECT_NE(opening, 1);
  EXPECT_EQ(asSet(s.drawn()), asSet(grid.thwonkClaim(opening, false)));
  for (int cell = 1; cell <= cells; ++cell) EXPECT_EQ(s.board.celltaken[cell], cell == opening ? 1 : 0) << cell;
  EXPECT_EQ(s.board.circles[1].borderColour, black);
  s.expectStatus("Blue player's turn", blue);
  s.host.runFor(2000);
  EXPECT_EQ(s.drawn().size(), 4u);
}

// ---- the claim games ---------------------------------------------------------------------

TEST(LargeSquareClaims, TwoPlayersTakeTurnsAndTheirClaimsTakeOverLines) {
  Session s;
  s.players(true);
  s.game(Board::Thwonk);
  s.clickCircle(41);
  EXPECT_EQ(s.linesIn(blue), (std::set<int>{131, 50, 140, 41}));
  EXPECT_EQ(s.board.circles[41].borderColour, green);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 41");
  s.expectStatus("Red player's turn", red);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  EXPECT_EQ(s.board.movesLeft->caption, "80 moves left");
  s.clickCircle(42);  // its left side is 41's right
  EXPECT_EQ(s.linesIn(red), (std::set<int>{132, 59, 141, 50}));
  s.expectStatus("Blue player's turn", blue);
  // A cell that once counted takes no more clicks; a claim of a taken cell
  // that reaches the board all the same is refused.
  EXPECT_FALSE(s.board.circleClickAreas[41].visible);
  s.rt.enter([&] { s.board.claimCircle(41); });
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move"});
  s.expectStatus("Blue player's turn", blue);
}

// A claim that gives neighbours four sides of one colour settles them: they
// count, take no more clicks and leave the moves left at once.
TEST(LargeSquareClaims, ASuperThwonkPlusClaimSettlesItsFourNeighbours) {
  Session s;
  s.players(true);
  s.game(Board::SuperThwonkPlus);
  s.clickCircle(11);
  EXPECT_EQ(s.board.blueScore->caption, "5");
  for (int cell : {2, 10, 12, 20}) {
    EXPECT_EQ(s.board.circles[cell].borderColour, settledRing) << cell;
    EXPECT_EQ(s.board.circles[cell].fillColour, blue) << cell;
    EXPECT_EQ(s.board.celltaken[cell], 1) << cell;
    EXPECT_FALSE(s.board.circleClickAreas[cell].visible) << cell;
  }
  EXPECT_EQ(s.board.circles[11].borderColour, green);
  EXPECT_EQ(s.board.movesLeft->caption, "76 moves left");
  s.type("12");  // a settled cell is no move
  EXPECT_TRUE(s.host.messages().empty());
  s.expectStatus("Red player's turn", red);
  // Red's claim below paints cell 12 and part of 11 red: the counts follow
  // the lines, and a settled cell stays settled.
  s.clickCircle(21);
  EXPECT_EQ(s.board.circles[12].fillColour, red);
  EXPECT_EQ(s.board.circles[12].borderColour, settledRing);
  EXPECT_EQ(s.board.circles[11].fillColour, 0x808080u);
  EXPECT_EQ(s.board.blueScore->caption, "2");
  EXPECT_EQ(s.board.redScore->caption, "5");
}

// The last free cell is played for nobody, in black, and the game is
// written once, with its moves left at 0.
TEST(LargeSquareClaims, TheLastFreeCellIsClaimedInBlackAndTheGameEndsOnce) {
  for (int game : {Board::Thwonk, Board::SuperThwonk, Board::SuperThwonkPlus}) {
    SCOPED_TRACE(game);
    Session s;
    s.players(true);
    s.game(game);
    s.size(5);
    std::int64_t before = 0;
    while (!s.board.gameOverWords[0].visible) {
      int next = 0;
      for (int cell = 1; cell <= cells && !next; ++cell)
        if (s.board.circleClickAreas[cell].visible && s.board.celltaken[cell] == 0) next = cell;
      ASSERT_NE(next, 0);
      before = s.host.now();
      s.clickCircle(next);
    }
    EXPECT_TRUE(s.host.messages().empty());
    s.expectStatus("Thwonk!", black);
    EXPECT_EQ(s.host.now() - before, 1000);  // the board, then "Thwonk!", half a second each
    EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
    const std::string last = s.board.lastMove->caption.substr(11);
    const int cell = std::stoi(last);
    EXPECT_TRUE(large_square::cellInSize(cell, 5));
    EXPECT_EQ(s.board.circles[cell].borderColour, green);
    for (int side = 1; side <= 4; ++side)
      EXPECT_EQ(s.board.lineStrokes[grid.cellline(cell, side)].borderColour, black) << side;
    EXPECT_EQ(s.board.circles[cell].fillColour, 0x808080u);
    int held = 0;
    for (int k = 1; k <= cells; ++k) held += s.board.circles[k].fillColour != 0x808080u;
    EXPECT_EQ(std::stoi(s.board.blueScore->caption) + std::stoi(s.board.redScore->caption), held);
    EXPECT_EQ(s.board.roundlogged, 1);
  }
}

// The pauses before the last free cell is played for nobody are moments the
// players read the board: until "Thwonk!" the moves left count the person's
// claim already drawn, the counts the cells its colours now hold, and once
// it reads "Thwonk!" no marker gives anybody a turn.
TEST(LargeSquareClaims, WhileTheLastCellWaitsTheBoardTellsNoStaleMoveOrTurn) {
  for (int game : {Board::Thwonk, Board::SuperThwonk, Board::SuperThwonkPlus}) {
    SCOPED_TRACE(game);
    Session s;
    s.players(true);
    s.game(game);
    s.size(5);
    std::vector<std::string> seen;
    s.host.onPause = [&](bool starting) {
      if (!starting) return;
      const Board& b = s.board;
      if (b.statusLine->caption == "Thwonk!") {
        if (b.blueTurnMarker->visible || b.redTurnMarker->visible) seen.push_back("a turn marker during Thwonk!");
      } else if (b.movesLeft->caption != numText(b.freeCircles()) + " moves left") {
        seen.push_back(b.movesLeft->caption + " with " + numText(b.freeCircles()) + " free");
      }
      int blueHeld = 0, redHeld = 0;
      for (int cell = 1; cell <= cells; ++cell) {
        if (!b.circles[cell].visible) continue;
        int blueSides = 0, redSides = 0;
        for (int side = 1; side <= 4; ++side) {
          const Line& l = b.lineStrokes[grid.cellline(cell, side)];
          blueSides += l.borderWidth == 8 && l.borderColour == blue;
          redSides += l.borderWidth == 8 && l.borderColour == red;
        }
        blueHeld += blueSides == 4;
        redHeld += redSides == 4;
      }
      const std::string counts = b.blueScore->caption + " - " + b.redScore->caption;
      if (counts != numText(blueHeld) + " - " + numText(redHeld))
        seen.push_back("counts " + counts + " with " + numText(blueHeld) + " - " + numText(redHeld) + " held");
    };
    while (!s.board.gameOverWords[0].visible) {
      int next = 0;
      for (int cell = 1; cell <= cells && !next; ++cell)
        if (s.board.circleClickAreas[cell].visible && s.board.celltaken[cell] == 0) next = cell;
      ASSERT_NE(next, 0);
      s.clickCircle(next);
    }
    EXPECT_EQ(seen, std::vector<std::string>{});
  }
}

TEST(LargeSquareClaims, TheComputerPrefersTheCellWithTheMostDrawnSides) {
  // Cell 2 gets four sides of mixed colours (92 across the join from 74's
  // bottom), then the computer answers Blue's next claim.
  Session s(1);
  s.players(true);
  s.game(Board::Thwonk);
  s.clickCircles({1, 3, 11, 74});
  s.computerPlaysRed();
  const int draws = s.host.randomDraws();
  s.clickCircle(50);
  EXPECT_EQ(s.host.randomDraws(), draws);
  EXPECT_EQ(s.board.circles[2].borderColour, green);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  for (int side = 1; side <= 4; ++side) EXPECT_EQ(s.board.lineStrokes[grid.cellline(2, side)].borderColour, red);
  s.expectStatus("Blue player's turn", blue);
  // Before its claim shows, the board holds half a second.
  EXPECT_EQ(s.host.now(), 500);

  // Three sides before two: cell 2 again, on Grendale.
  Session t;
  t.players(true);
  t.game(Board::Thwonk);
  t.clickCircles({1, 3});
  t.computerPlaysRed();
  t.clickCircle(11);  // cell 2: 10, 19 and 101; cell 12: 20 and 102
  EXPECT_EQ(t.board.lastMove->caption, "Last move: 2");

  // Nothing drawn near a free cell: a random one of the square's.
  Session u;
  u.game(Board::Thwonk);
  u.size(6);
  u.host.scriptRandom({0.999});
  u.clickCircle(1);
  EXPECT_EQ(u.board.lastMove->caption, "Last move: 51");  // the last free cell of the 6 x 6 square
  EXPECT_EQ(u.linesIn(red), asSet(grid.thwonkClaim(51, false)));
}

TEST(LargeSquareClaims, RedOpensEverySecondClaimGameRibbonToo) {
  for (int game : {Board::Thwonk, Board::SuperThwonk, Board::SuperThwonkPlus, Board::RibbonThwonk}) {
    SCOPED_TRACE(game);
    Session s;
    s.game(game);
    s.host.scriptRandom({0.0});
    s.newGame();  // Red opens: the computer claims cell 1
    EXPECT_EQ(s.board.circles[1].borderColour, green);
    EXPECT_EQ(s.board.gameName->caption.find("Game ="), std::string::npos);
    s.expectStatus("Blue player's turn", blue);
    s.newGame();
    s.expectStatus("Click a circle to begin playing", blue);
    EXPECT_TRUE(s.drawn().empty());
  }
  Session two;
  two.players(true);
  two.game(Board::RibbonThwonk);
  two.newGame();
  two.expectStatus("Red player's turn", red);
  two.clickCircle(7);
  EXPECT_EQ(two.linesIn(red).size(), 36u);
}

// The computer's claim that leaves one free cell brings the automatic last
// claim at once; the last move named is the computer's.
TEST(LargeSquareClaims, AfterTheComputersClaimTheLastCellIsPlayedForNobody) {
  Session s;
  s.players(true);
  s.game(Board::Thwonk);
  s.size(5);
  s.clickCircles({1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 28, 29, 30, 31, 32, 37, 38});
  ASSERT_EQ(s.board.freeCircles(), 3);  // 39, 40 and 41
  s.computerPlaysRed();
  const int draws = s.host.randomDraws();
  s.clickCircle(39);  // cell 40 then has two sides drawn, 41 one
  EXPECT_EQ(s.host.randomDraws(), draws);
  EXPECT_EQ(s.board.celltaken[40], 1);
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(s.board.lineStrokes[grid.cellline(40, side)].borderColour, side == 2 ? black : red) << side;
    EXPECT_EQ(s.board.lineStrokes[grid.cellline(41, side)].borderColour, black) << side;
  }
  EXPECT_EQ(s.board.circles[41].borderColour, green);
  s.expectStatus("Thwonk!", black);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 40");
  EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
  EXPECT_TRUE(s.board.gameOverWords[0].visible);
  EXPECT_FALSE(s.board.suddenDeath.running());
}

// ---- the keypad and the grid -------------------------------------------------------------

// The keypad reads a text's number, blanks skipped wherever they stand: a
// line's in Ostrel, a cell's in the claim games, where that one is on the
// board; the range is that of the number as read, halves then rounded to
// even. A number beyond 16 bits names nothing.
TEST(LargeSquareKeypad, EveryTypedTextPlaysOnlyAVisibleMoveOfTheGame) {
  enum { ostrel9, ostrel8, thwonk9, thwonk8 };
  const std::vector<typed_cases::Case> cases = {{"", std::nullopt},
                                                {"0", std::nullopt},
                                                {"181", std::nullopt},
                                                {" 7", 7},
                                                {"7abc", 7},
                                                {"7.4", 7},
                                                {"1 2", 12},
                                                {"2.5", 2},
                                                {"3.5", 4},
                                                {"0.6", std::nullopt},
                                                {"180", 180},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"9", std::nullopt, ostrel8},
                                                {"150", std::nullopt, thwonk9},
                                                {"81.4", std::nullopt, thwonk9},
                                                {"80.6", 81, thwonk9},
                                                {"41", 41, thwonk9},
                                                {"abc", std::nullopt, thwonk9},
                                                {"65545", std::nullopt, thwonk9},
                                                {"9", std::nullopt, thwonk8}};
  typed_cases::enterEach(cases, [](int g, const auto& enter) {
    const bool claims = g == thwonk9 || g == thwonk8;
    Session s;
    s.players(true);
    s.game(claims ? Board::Thwonk : Board::Ostrel);
    s.size(g == ostrel8 || g == thwonk8 ? 8 : 9);
    if (!s.board.showKeypadItem->checked) s.choose(*s.board.showKeypadItem);
    typed_cases::KeypadInPlay b{s.rt, s.host, s.board, s.board.keypad, [&] {
                                  if (!claims) return s.drawn();
                                  std::vector<int> claimed;
                                  for (int cell = 1; cell <= cells; ++cell)
                                    if (s.board.celltaken[cell] == 1) claimed.push_back(cell);
                                  return claimed;
                                }};
    enter(b);
  });
}

TEST(LargeSquareKeypad, TwoPlayersBringTheKeypadAndTheMenuBringsTheGrid) {
  Session s;
  s.players(true);
  EXPECT_TRUE(s.board.keypad.panel->visible);
  // "V" as it was: two players leave it to the item and to "V" itself.
  EXPECT_TRUE(s.board.keypad.openButton->visible);
  EXPECT_TRUE(s.board.showKeypadItem->checked);
  // The keypad opened comes with the numbers it takes.
  EXPECT_TRUE(s.board.showGridItem->checked);
  s.players(false);
  EXPECT_FALSE(s.board.keypad.panel->visible);
  EXPECT_FALSE(s.board.showKeypadItem->checked);
  EXPECT_TRUE(s.board.keypad.openButton->visible);
  s.choose(*s.board.showKeypadItem);
  EXPECT_TRUE(s.board.keypad.panel->visible);
  // "V" opens the keypad: it goes while the keypad shows.
  EXPECT_FALSE(s.board.keypad.openButton->visible);
  EXPECT_TRUE(s.board.showGridItem->checked);
  EXPECT_EQ(s.board.circleClickAreas[81].caption, "81");
  s.rt.clickControl(*s.board.keypad.closeButton);
  EXPECT_FALSE(s.board.keypad.panel->visible);
  EXPECT_TRUE(s.board.showGridItem->checked);
  s.rt.clickControl(*s.board.keypad.openButton);
  EXPECT_TRUE(s.board.keypad.panel->visible);
  s.choose(*s.board.showKeypadItem);
  EXPECT_FALSE(s.board.keypad.panel->visible);
  EXPECT_TRUE(s.board.keypad.openButton->visible);
  EXPECT_FALSE(s.board.showGridItem->checked);
  EXPECT_EQ(s.board.circleClickAreas[81].caption, "");
}

// While the keypad is open, every game and size chosen numbers what it
// takes: the lines in Ostrel, the cells in the claim games.
TEST(LargeSquareKeypad, WhileTheKeypadIsOpenEveryGameAndSizeNumbersWhatItTakes) {
  Session s;
  s.players(true);
  const struct {
    int game, size;
  } steps[] = {{Board::Thwonk, large_square::largestSize},
               {Board::Ostrel, large_square::largestSize},
               {Board::RibbonThwonk, large_square::largestSize},
               {Board::RibbonThwonk, large_square::smallestSize},
               {Board::Zendle, 7},
               {Board::Zendle, large_square::largestSize}};
  for (const auto& step : steps) {
    s.game(step.game);
    s.size(step.size);
    SCOPED_TRACE(testing::Message() << step.game << " " << step.size);
    ASSERT_TRUE(s.board.keypad.panel->visible);
    const bool claims = s.board.claimGame();
    EXPECT_EQ(s.board.lineNumbers[1].caption, claims ? "" : "1");
    EXPECT_EQ(s.board.circleClickAreas[1].caption, claims ? "1" : "");
  }
}

// The grid only writes or blanks the numbers: the moves left and the cells
// settled stay as the game left them.
TEST(LargeSquareGridNumbers, ShowGridWritesTheNumbersOfTheGameAndNothingElse) {
  Session s;
  s.players(true);
  s.clickCircle(11);  // Super Thwonk Plus: four neighbours settle
  ASSERT_EQ(s.board.movesLeft->caption, "76 moves left");
  // The keypad that two players bring has brought the grid.
  s.choose(*s.board.showGridItem);
  EXPECT_EQ(s.board.circleClickAreas[41].caption, "");
  EXPECT_EQ(s.board.movesLeft->caption, "76 moves left");
  s.choose(*s.board.showGridItem);
  EXPECT_EQ(s.board.circleClickAreas[41].caption, "41");
  EXPECT_EQ(s.board.lineNumbers[41].caption, "");
  EXPECT_EQ(s.board.movesLeft->caption, "76 moves left");
  EXPECT_FALSE(s.board.circleClickAreas[12].visible);

  Session t;
  t.game(Board::Ostrel);
  t.size(5);
  t.choose(*t.board.showGridItem);
  EXPECT_EQ(t.board.lineNumbers[180].caption, "180");
  EXPECT_TRUE(t.board.lineNumbers[50].visible);
  EXPECT_FALSE(t.board.lineNumbers[180].visible);  // outside the 5 x 5 square
  t.game(Board::Thwonk);                           // another game takes the numbers away
  EXPECT_FALSE(t.board.showGridItem->checked);
  EXPECT_EQ(t.board.lineNumbers[50].caption, "");
}

// While the last free cell waits, the cell claimed before it shows its number
// over its player's fill, coloured to read there; the end of the game hides
// it. The New game that Blue opens gives every circle back its plain fill,
// and every number the colours it had on the plain circle.
TEST(LargeSquareGridNumbers, NewGameShowsEachNumberAsOnTheFirstOpening) {
  const Session fresh;
  Session s;
  s.players(true);
  s.game(Board::Thwonk);
  s.size(5);
  s.newGame();  // Red opens this one, so Blue claims the last cell but one
  // Every cell but the first, in order: the far corner's claim leaves cell 1
  // to be played for nobody.
  int claimed = 0;
  while (!s.board.gameOverWords[0].visible) {
    int next = 0;
    for (int cell = 2; cell <= cells && !next; ++cell)
      if (s.board.circleClickAreas[cell].visible && s.board.celltaken[cell] == 0) next = cell;
    ASSERT_NE(next, 0);
    s.clickCircle(claimed = next);
  }
  ASSERT_EQ(claimed, 41);
  ASSERT_EQ(s.board.circles[claimed].fillColour, blue);
  s.newGame();
  s.expectStatus("Click a circle to begin playing", blue);
  for (int cell = 1; cell <= cells; ++cell) {
    const Label& number = s.board.circleClickAreas[cell];
    if (!number.visible) continue;
    EXPECT_EQ(number.caption, numText(cell));
    EXPECT_EQ(number.foreColour, fresh.board.circleClickAreas[cell].foreColour) << cell;
    EXPECT_EQ(number.textRing, fresh.board.circleClickAreas[cell].textRing) << cell;
  }
}

// ---- the window, reopening and the clock -------------------------------------------------

TEST(LargeSquareShell, TheWindowOpensOnSuperThwonkPlusAtSizeNine) {
  Session s;
  EXPECT_TRUE(s.board.gameItems[Board::SuperThwonkPlus].checked);
  EXPECT_FALSE(s.board.gameItems[Board::Zendle].visible);
  EXPECT_EQ(s.board.gameName->caption, "Game = Super Thwonk Plus");
  s.expectStatus("Click a circle to begin playing", blue);
  EXPECT_EQ(s.board.movesLeft->caption, "81 moves left");
  EXPECT_TRUE(s.board.sizeItems[9].checked);
  EXPECT_TRUE(s.board.playerItems[0].checked);
  EXPECT_TRUE(s.board.suddenDeath.items[1].checked);
  EXPECT_FALSE(s.board.suddenDeath.items[11].visible);
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_FALSE(s.board.orbfield());
  const MenuItem& own = s.board.otherGames.items[0][3];
  EXPECT_TRUE(own.checked);
  EXPECT_FALSE(own.enabled);
  EXPECT_EQ(s.board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D");
  // Every board's Other Games reaches it.
  s.choose(s.board.otherGames.items[0][1]);
  auto& square = static_cast<square::SquareBoard&>(s.program.window(shell::WindowId::square));
  ASSERT_TRUE(square.otherGames.items[0][3].enabled);
  s.choose(square.otherGames.items[0][3]);
  EXPECT_TRUE(s.board.visible());
}

// Nothing on the board shows the moves panel; its button and the window's
// resize still do their part when it is shown from code.
TEST(LargeSquareShell, TheMovesPanelStaysHiddenAndFollowsTheWindowsSize) {
  Session s;
  shell::MovesPanel& moves = s.board.movesPanel;
  EXPECT_FALSE(moves.panel->visible);
  EXPECT_EQ(moves.panel->left, 7800);
  EXPECT_EQ(moves.panel->top, 0);
  EXPECT_EQ(moves.panel->width, s.board.width);
  EXPECT_EQ(moves.heading->caption, "Last Moves");
  EXPECT_EQ(moves.hideButton->caption, "Hide moves");
  EXPECT_EQ(moves.list->listCount(), 0);
  s.rt.resized(s.board, 9000, 7000);
  EXPECT_EQ(moves.panel->width, s.board.width);
  EXPECT_EQ(moves.panel->height, s.board.height);
  EXPECT_EQ(moves.panel->left, 7800);
  EXPECT_FALSE(moves.panel->visible);
  s.rt.enter([&] { moves.show(); });
  s.rt.clickControl(*moves.hideButton);
  EXPECT_FALSE(moves.panel->visible);
}

TEST(LargeSquareShell, TheNetworkItemsSayTheBoardsNotice) {
  Session s;
  s.choose(*s.board.serverModeItem);
  s.choose(*s.board.clientModeItem);
  const auto texts = s.messageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_EQ(texts[0].rfind("   This feature was pulled at the last minute due to lack of adequate testing.", 0), 0u);
  const std::string end =
      "Until then, if then happens, you can play online for now by using the Keypad feature (on the Menu bar) and "
      "saying or sending messages. The Keypad did / does form the basis for how to play online, only it was meant to "
      "be more automatic.";
  EXPECT_EQ(texts[0].substr(texts[0].size() - end.size()), end);
  EXPECT_TRUE(s.drawn().empty());
}

// The board's own layout: large bold type, the pad at the right.
TEST(LargeSquareShell, TheNetworkPanelIsLaidOutLargeAndItsPadEditsTheAddress) {
  Session s;
  shell::NetworkPanel& net = s.board.networkPanel;
  expectHiddenNetworkPanel(s.rt, net, 14065, 10775);
  const struct {
    const forms::Control* control;
    int left, top, width, height;
    double points;
    const forms::Font& font;
  } places[] = {
      {net.nameCaption.pointer(), 840, 1200, 5175, 2415, 24, net.nameCaption->font},
      {net.nameBox.pointer(), 1200, 3840, 4095, 495, 18, net.nameBox->font},
      {net.addressCaption.pointer(), 6840, 1440, 5775, 2415, 24, net.addressCaption->font},
      {net.addressBox.pointer(), 7440, 3240, 2415, 525, 18, net.addressBox->font},
      {&net.addressKeys[1], 10920, 2880, 855, 735, 18, net.addressKeys[1].font},
      {&net.addressKeys[6], 12840, 3720, 855, 735, 18, net.addressKeys[6].font},
      {&net.addressKeys[8], 11880, 4560, 855, 735, 18, net.addressKeys[8].font},
      {&net.addressKeys[0], 10920, 5400, 1335, 735, 18, net.addressKeys[0].font},
      {&net.addressKeys[10], 12360, 5400, 1335, 735, 24, net.addressKeys[10].font},
      {net.backButton.pointer(), 10920, 6840, 1335, 735, 13.5, net.backButton->font},
      {net.clearButton.pointer(), 12360, 6840, 1335, 735, 13.5, net.clearButton->font},
      {net.connectButton.pointer(), 3720, 6000, 2415, 1215, 13.5, net.connectButton->font},
      {net.listenButton.pointer(), 6480, 6000, 2535, 1215, 13.5, net.listenButton->font},
      {net.cancelButton.pointer(), 4800, 7560, 3255, 735, 13.5, net.cancelButton->font},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.control->name() + " " + std::to_string(p.control->index()));
    EXPECT_EQ(p.control->container(), net.panel.pointer());
    EXPECT_EQ(p.control->left, p.left);
    EXPECT_EQ(p.control->top, p.top);
    EXPECT_EQ(p.control->width, p.width);
    EXPECT_EQ(p.control->height, p.height);
    EXPECT_EQ(p.font.size, p.points);
    EXPECT_TRUE(p.font.bold);
  }
  EXPECT_EQ(net.nameBox->text, "Thwonk Plexor 1");
  EXPECT_EQ(net.addressKeys[10].caption, ".");
}

TEST(LargeSquareShell, ReopeningGivesTheWindowOfItsFirstOpening) {
  Session s;
  s.game(Board::Ostrel);
  s.size(6);
  s.choose(s.board.suddenDeath.items[8]);
  s.host.scriptRandom({0.0});
  s.newGame();  // Red opens
  s.clickLine(30);
  ASSERT_FALSE(s.drawn().empty());
  s.rt.enter([&] { s.board.busy = 1; });  // as a computer's last capture leaves it
  s.rt.enter([&] { s.program.switchgame(s.board, shell::WindowId::house); });
  s.host.runFor(20000);  // the clock went with the window
  EXPECT_TRUE(s.host.messages().empty());
  auto& house = s.program.window(shell::WindowId::house);
  s.rt.enter([&] { s.program.switchgame(house, shell::WindowId::largeSquare); });
  ASSERT_TRUE(s.board.loaded());
  EXPECT_TRUE(s.drawn().empty());
  EXPECT_EQ(s.board.busy, 0);
  EXPECT_EQ(s.board.boardsize, 9);
  EXPECT_TRUE(s.board.sizeItems[9].checked);
  EXPECT_TRUE(s.board.lineStrokes[180].visible);
  EXPECT_TRUE(s.board.gameItems[Board::SuperThwonkPlus].checked);
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
  EXPECT_FALSE(s.menusLocked());
  s.players(true);
  s.clickCircle(41);
  EXPECT_EQ(s.board.circles[41].borderColour, green);
}

TEST(LargeSquareSuddenDeath, TwoMinutesLastTwoMinutesOfThePersonsTurn) {
  Session s;
  s.game(Board::Ostrel);
  s.choose(s.board.suddenDeath.items[2]);  // "2 minutes"
  s.clickLine(22);
  ASSERT_TRUE(s.board.suddenDeath.running());
  expectClockRunsOut(s.host, s.rt, 120000, s.board);

  Session t;  // a claim game: the clock restarts after the computer's claim
  t.choose(t.board.suddenDeath.items[8]);
  t.clickCircle(41);
  ASSERT_TRUE(t.board.suddenDeath.running());
  expectClockRunsOut(t.host, t.rt, 10000, t.board);

  Session u;  // two players: no clock
  u.players(true);
  u.choose(u.board.suddenDeath.items[8]);
  u.clickCircles({41, 42});
  EXPECT_FALSE(u.board.suddenDeath.running());
  u.host.runFor(30000);
  EXPECT_FALSE(u.rt.ended());
}

}  // namespace
