// The 4D triangle board: its tables and drawn copies, the line game Ostrel
// for two players and against the computer, the Thwonk games, New game, the
// keypad, the grid, the hints, sudden death and the ways in and out of the
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/triangle4d/triangle4d_tables.h"
#include "forms/headless_host.h"
#include "game_texts.h"
#include "shell/palette.h"
#include "super_hint_watch.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using triangle4d::Triangle4dBoard;
namespace t4 = triangle4d;
namespace palette = shell::palette;

constexpr Colour blue = palette::bluecolour, red = palette::darkredcolour, yellow = palette::flashcolour;
constexpr Colour windowText = colours::systemWindowText;

std::vector<int> linesOf(int cell) {
  std::vector<int> out;
  for (int side = 1; side <= 3; ++side) out.push_back(t4::cellline[cell][side] + 1);
  return out;
}

// ---- tables ------------------------------------------------------------------

// Cells k, k + 12 and k + 24 share their edge; the lines of the middle group
// are the first group's plus 16, the right group's plus 8.
TEST(Triangle4dTables, EveryPlayedCellFollowsItsPattern) {
  const struct {
    int edge, first, second;
  } patterns[12] = {{4, 28, 25}, {2, 25, 26},  {1, 26, 27},  {3, 27, 28}, {10, 25, 29}, {6, 26, 30},
                    {5, 27, 31}, {11, 28, 32}, {12, 29, 32}, {8, 30, 29}, {7, 31, 30},  {9, 32, 31}};
  for (int k = 1; k <= 12; ++k) {
    const auto& p = patterns[k - 1];
    EXPECT_EQ(linesOf(k), (std::vector<int>{p.edge, p.first, p.second})) << k;
    EXPECT_EQ(linesOf(k + 12), (std::vector<int>{p.edge, p.first + 16, p.second + 16})) << k + 12;
    EXPECT_EQ(linesOf(k + 24), (std::vector<int>{p.edge, p.first + 8, p.second + 8})) << k + 24;
    // The unplayed second cube: its own edge, the right group's lines.
    EXPECT_EQ(linesOf(k + 36), (std::vector<int>{p.edge + 12, p.first + 8, p.second + 8})) << k + 36;
  }
}

TEST(Triangle4dTables, EachPlayedLineBoundsThreeCellsListedInAscendingOrder) {
  const std::map<int, std::vector<std::pair<int, int>>> rows = {
      {1, {{3, 1}, {15, 1}, {27, 1}}},   {4, {{1, 1}, {13, 1}, {25, 1}}},   {25, {{1, 3}, {2, 2}, {5, 2}}},
      {28, {{1, 2}, {4, 3}, {8, 2}}},    {32, {{8, 3}, {9, 3}, {12, 2}}},   {36, {{25, 2}, {28, 3}, {32, 2}}},
      {44, {{13, 2}, {16, 3}, {20, 2}}}, {47, {{19, 3}, {23, 2}, {24, 3}}}, {48, {{20, 3}, {21, 3}, {24, 2}}}};
  std::set<std::pair<int, int>> everySide;
  for (int line = 1; line <= t4::lines; ++line) {
    if (t4::absentLine(line)) {
      EXPECT_THROW(t4::linesides(line), std::out_of_range);
      continue;
    }
    std::vector<std::pair<int, int>> row;
    for (const auto& p : t4::linesides(line)) {
      row.emplace_back(p.cell, p.side);
      EXPECT_EQ(t4::cellline[p.cell][p.side] + 1, line);
      everySide.insert({p.cell, p.side});
    }
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end())) << line;
    if (rows.count(line)) {
      EXPECT_EQ(row, rows.at(line)) << line;
    }
  }
  EXPECT_EQ(everySide.size(), 108u);
}

TEST(Triangle4dTables, MoveNumbersAndClickAreasNameTheLines) {
  const struct { int move, line; } moves[] = {{1, 1}, {12, 12}, {13, 25}, {20, 32}, {21, 33}, {36, 48}};
  for (const auto& m : moves) {
    EXPECT_EQ(t4::lineOfMove(m.move), m.line);
    EXPECT_EQ(t4::moveOfLine(m.line), m.move);
  }
  for (int line = 13; line <= 24; ++line) EXPECT_EQ(t4::moveOfLine(line), 0);
  EXPECT_EQ(t4::lineOfClickArea(0), 1);
  EXPECT_EQ(t4::lineOfClickArea(47), 48);
  EXPECT_EQ(t4::lineOfClickArea(300), 31);
  EXPECT_EQ(t4::lineOfClickArea(380), 39);
  EXPECT_EQ(t4::lineOfClickArea(460), 47);
}

// The copies each operation writes, by kind of line, as the rules list them.
TEST(Triangle4dTables, CopySetsOfEachKindOfLine) {
  using t4::edgeStroke, t4::groupStroke;
  const auto c1 = t4::leftCube, c2 = t4::rightCube, c5 = t4::middleCube;
  auto group = [](int line, int first, int last) {
    std::vector<int> keys;
    for (int m = first; m <= last; ++m) keys.push_back(groupStroke(line, m));
    return keys;
  };
  const struct {
    int line;
    std::vector<int> drawn, highlighted;
  } cases[] = {
      {1,
       {edgeStroke(1, c1, 0), edgeStroke(1, c2, 0), edgeStroke(1, c1, 1), edgeStroke(1, c2, 1), edgeStroke(1, c1, 2),
        edgeStroke(1, c2, 2), edgeStroke(1, c5, 1)},
       {edgeStroke(1, c1, 0), edgeStroke(1, c1, 1), edgeStroke(1, c1, 2), edgeStroke(1, c2, 1), edgeStroke(1, c5, 1)}},
      {25, group(25, 0, 2), group(25, 0, 3)},
      {30, group(30, 0, 2), group(30, 0, 2)},
      {34, group(34, 0, 2), group(34, 0, 2)},
      {37, group(37, 0, 3), group(37, 0, 3)},
      {41, group(41, 0, 6), group(41, 0, 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t4::drawnCopies(c.line), c.drawn) << c.line;
    EXPECT_EQ(t4::highlightCopies(c.line), c.highlighted) << c.line;
  }
  // The outline of a cell, per group, and the cell move's further copies.
  auto flat = [](int cell) {
    std::set<int> keys;
    for (const auto& array : t4::cellOutline(cell)) keys.insert(array.begin(), array.end());
    return keys;
  };
  auto set = [](std::initializer_list<std::vector<int>> lists) {
    std::set<int> keys;
    for (const auto& l : lists) keys.insert(l.begin(), l.end());
    return keys;
  };
  EXPECT_EQ(
      flat(5),
      set({{edgeStroke(10, c1, 0), edgeStroke(10, c1, 1), edgeStroke(10, c1, 2)}, group(29, 0, 2), group(25, 0, 2)}));
  EXPECT_EQ(flat(13), set({{edgeStroke(4, c2, 0), edgeStroke(4, c2, 1), edgeStroke(4, c2, 2)},
                           {edgeStroke(4, c1, 0), edgeStroke(4, c1, 1), edgeStroke(4, c1, 2), edgeStroke(4, c5, 1)},
                           group(44, 0, 6),
                           group(41, 0, 6)}));
  EXPECT_EQ(
      flat(36),
      set({{edgeStroke(9, c2, 0), edgeStroke(9, c2, 1), edgeStroke(9, c2, 2)}, group(40, 0, 2), group(39, 0, 2)}));
  EXPECT_EQ(t4::cellOutline(13).size(), 5u);
  EXPECT_TRUE(t4::cellOutline(0).empty());
  EXPECT_TRUE(t4::cellOutline(37).empty());
  EXPECT_EQ(t4::cellMoveExtraCopies(1), (std::vector<int>{edgeStroke(4, c5, 1), edgeStroke(4, c2, 1)}));
  EXPECT_EQ(t4::cellMoveExtraCopies(36), (std::vector<int>{edgeStroke(9, c5, 1), edgeStroke(9, c1, 1)}));
  EXPECT_TRUE(t4::cellMoveExtraCopies(13).empty());
}

TEST(Triangle4dTables, StartAndOpeningColours) {
  const struct {
    int key;
    Colour start, opening;
  } cases[] = {{t4::edgeStroke(6, t4::middleCube, 1), colours::white, 0xE0E0E0},
               {t4::edgeStroke(6, t4::leftCube, 1), colours::white, colours::white},
               {t4::groupStroke(25, 0), 0xFF0000, 0xFF0000},
               {t4::groupStroke(25, 3), 0xFF0000, 0xC00000},
               {t4::groupStroke(33, 2), 0xFF0000, 0xC00000},
               {t4::groupStroke(43, 0), 0x000000, 0x000000},
               {t4::groupStroke(43, 6), 0x000000, windowText},
               {t4::groupStroke(44, 4), 0x0000C0, 0x0000C0},
               {t4::groupStroke(48, 1), 0xFFC0C0, 0xFFC0C0}};
  for (const auto& c : cases) {
    EXPECT_EQ(t4::startColour(t4::lineOfStroke(c.key)), c.start) << c.key;
    EXPECT_EQ(t4::designColour(c.key), c.opening) << c.key;
  }
}

// A click on a circle must reach that circle: no two overlap.
TEST(Triangle4dTables, TheCirclesStandApart) {
  for (int a = 1; a <= t4::cells; ++a)
    for (int b = a + 1; b <= t4::cells; ++b) {
      const t4::Point p = t4::circleCentre(a), q = t4::circleCentre(b);
      EXPECT_TRUE(std::abs(p.x - q.x) >= 330 || std::abs(p.y - q.y) >= 330) << a << " and " << b;
    }
}

// ---- the window ------------------------------------------------------------------

// A program of its own with the board open, for cases that each need a board
// fresh from its window's first opening.
struct OwnBoard {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Triangle4dBoard& board = static_cast<Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));

  OwnBoard() {
    rt.enter([&] { rt.show(board); });
  }
  void line(int number) {
    const t4::Segment s = t4::clickStroke(number - 1);
    rt.click(board, (s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2);
  }
  void cell(int c) {
    const Label& area = board.circleClickAreas[c];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
};

class Triangle4dFixture : public ::testing::Test {
 protected:
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Triangle4dBoard& board = static_cast<Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));

  void SetUp() override {
    rt.enter([&] { rt.show(board); });
  }
  void twoPlayers() { rt.chooseMenu(board.playerItems[2]); }
  void game(int mode) { rt.chooseMenu(board.gameItems[mode]); }
  void newGame() { rt.chooseMenu(*board.newGameItem); }
  // A click on the middle of the stroke under a line's click area.
  void clickArea(int index) {
    const t4::Segment s = t4::clickStroke(index);
    rt.click(board, (s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2);
  }
  void line(int number) { clickArea(number - 1); }
  void lines(std::initializer_list<int> numbers) {
    for (int n : numbers) line(n);
  }
  void cell(int c) {
    const Label& area = board.circleClickAreas[c];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  void type(const std::string& text) {
    rt.textEdited(*board.keypad.entry, text);
    rt.clickControl(*board.keypad.enterButton);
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
  // Whether every copy in `keys` is drawn 4 wide in `colour`.
  bool painted(const std::vector<int>& keys, Colour colour) const { return paintedOn(board, keys, colour); }
  static bool paintedOn(const Triangle4dBoard& b, const std::vector<int>& keys, Colour colour) {
    return std::all_of(keys.begin(), keys.end(), [&](int key) {
      return b.lineStrokes[key].borderWidth == 4 && b.lineStrokes[key].borderColour == colour;
    });
  }
  std::set<int> wideCopies() const {
    std::set<int> out;
    for (int key : board.lineStrokes.indices())
      if (board.lineStrokes[key].borderWidth != 1) out.insert(key);
    return out;
  }
  std::vector<int> drawnLines() const {
    std::vector<int> out;
    for (int l = 1; l <= t4::lines; ++l)
      if (board.linestate[l] == Triangle4dBoard::blue || board.linestate[l] == Triangle4dBoard::red) out.push_back(l);
    return out;
  }
  int pausesOf(int ms) const {
    int n = 0;
    for (const auto& p : host.pauses()) n += p.ms == ms;
    return n;
  }
};

TEST_F(Triangle4dFixture, AFreshWindowWaitsForBluesLineWithTheSecondCubeAbsent) {
  EXPECT_EQ(board.caption, "Quellspan Plexor 2014 in 4D  -  Thwonk Pyramo in 4D");
  expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(board.gameName->caption, "Game = Ostrel");
  EXPECT_EQ(board.movesLeft->caption, "36 moves left");
  EXPECT_TRUE(board.gameItems[Triangle4dBoard::Ostrel].checked);
  EXPECT_TRUE(board.playerItems[1].checked);
  EXPECT_TRUE(board.hideMovesItem->checked);
  EXPECT_TRUE(board.suddenDeath.items[1].checked);
  EXPECT_EQ(board.suddenDeath.menu->caption, "Sudden death");
  for (int l = 13; l <= 24; ++l) {
    EXPECT_EQ(board.linestate[l], Triangle4dBoard::absent);
    EXPECT_FALSE(board.lineClickAreas[l - 1].visible);
    EXPECT_FALSE(board.lineStrokes[t4::edgeStroke(l - 12, t4::rightCube, 0)].visible);
  }
  for (int key : board.lineStrokes.indices()) {
    EXPECT_EQ(board.lineStrokes[key].borderColour, t4::designColour(key)) << key;
    EXPECT_EQ(board.lineStrokes[key].visible, !t4::hiddenCopy(key)) << key;
  }
  for (int c = 1; c <= t4::cells; ++c) EXPECT_FALSE(board.circles[c].visible);
  EXPECT_FALSE(board.networkPanel.panel->visible);
  EXPECT_TRUE(board.otherGames.items[2][12].checked);
  EXPECT_FALSE(board.otherGames.items[2][12].enabled);
  EXPECT_EQ(board.otherGames.heading->caption, "All *PLEXOR TAVORIN/SUPER THWONK PLUS* games");
}

TEST_F(Triangle4dFixture, EveryClickAreaAndGridNumberPlaysItsLine) {
  twoPlayers();
  for (int index = 0; index < t4::lines; ++index) {
    if (index >= 12 && index <= 23) continue;
    clickArea(index);
    const int l = index + 1;
    EXPECT_NE(board.linestate[l], 0) << "area " << index;
    EXPECT_EQ(board.lastMove->caption, "Last move: " + std::to_string(t4::moveOfLine(l))) << index;
  }
  EXPECT_TRUE(messages().empty());
  // The second areas of the three long lines refuse them once drawn.
  for (int index : t4::secondClickAreas) clickArea(index);
  EXPECT_EQ(messages(), std::vector<std::string>(3, "Invalid move!"));

  newGame();
  host.clearMessages();
  rt.chooseMenu(*board.showGridItem);
  for (int index : t4::secondClickAreas) {
    clickArea(index);
    EXPECT_NE(board.linestate[t4::lineOfClickArea(index)], 0) << index;
    EXPECT_FALSE(board.lineNumbers[t4::moveOfLine(t4::lineOfClickArea(index))].visible);
  }
  const Label& number = board.lineNumbers[13];
  rt.click(board, number.left + number.width / 2, number.top + number.height / 2);
  EXPECT_NE(board.linestate[25], 0);
  EXPECT_EQ(board.lastMove->caption, "Last move: 13");
  EXPECT_TRUE(messages().empty());
}

TEST_F(Triangle4dFixture, ALineMoveDrawsExactlyItsCopiesInTheMoversColour) {
  twoPlayers();
  for (int l : {1, 25, 37, 41}) {
    const std::set<int> before = wideCopies();
    const Colour pen = board.turn == shell::Player::Blue ? blue : red;
    line(l);
    std::set<int> added;
    for (int key : wideCopies())
      if (!before.count(key)) added.insert(key);
    const auto expected = t4::drawnCopies(l);
    EXPECT_EQ(added, std::set<int>(expected.begin(), expected.end())) << l;
    EXPECT_TRUE(painted(expected, pen)) << l;
  }
  // The hidden copies are drawn and stay hidden.
  EXPECT_FALSE(board.lineStrokes[t4::edgeStroke(1, t4::rightCube, 0)].visible);
  EXPECT_FALSE(board.lineStrokes[t4::groupStroke(37, 3)].visible);
  EXPECT_EQ(board.movesLeft->caption, "32 moves left");
}

TEST_F(Triangle4dFixture, TwoPlayersDrawAndALineCompletingThreeCellsScoresThemInOrder) {
  twoPlayers();
  line(2);
  expectStatus("Red player's turn", red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  line(2);
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.movesLeft->caption, "35 moves left");
  lines({26, 4, 28, 10});  // Red 26, Blue 4, Red 28, Blue 10
  line(29);                // Red: now cells 1, 2 and 5 lack only line 25
  expectStatus("Blue player's turn", blue);

  // Blue's line 25 completes cells 1, 2 and 5, each flashing for 2 s.
  std::vector<std::set<int>> yellowAt;
  for (int t : {1000, 3000, 5000})
    host.at(host.now() + t, [&] {
      std::set<int> shown;
      for (int key : board.lineStrokes.indices())
        if (board.lineStrokes[key].borderColour == yellow && board.lineStrokes[key].borderWidth == 4) shown.insert(key);
      yellowAt.push_back(shown);
    });
  line(25);
  ASSERT_EQ(yellowAt.size(), 3u);
  const int order[] = {1, 2, 5};
  for (int k = 0; k < 3; ++k) {
    std::set<int> outline;
    for (const auto& array : t4::cellOutline(order[k])) outline.insert(array.begin(), array.end());
    EXPECT_EQ(yellowAt[static_cast<std::size_t>(k)], outline) << order[k];
  }
  EXPECT_EQ(counts(), "3-0");
  EXPECT_EQ(pausesOf(2000), 3);
  expectStatus("Blue player's turn", blue);  // Blue draws again
  EXPECT_EQ(board.turn, shell::Player::Blue);
  // Every copy is back in its drawer's colour.
  for (int l : {2, 4, 10, 25}) EXPECT_TRUE(painted(t4::drawnCopies(l), blue)) << l;
  for (int l : {26, 28, 29}) EXPECT_TRUE(painted(t4::drawnCopies(l), red)) << l;
}

TEST_F(Triangle4dFixture, AnEdgeCompletesOneCellOfEachGroupWhoeverDrewTheOtherSides) {
  twoPlayers();
  lines({25, 41, 28, 44, 33, 36});  // Blue 25, 28, 33; Red 41, 44, 36
  ASSERT_EQ(board.turn, shell::Player::Blue);
  line(4);
  EXPECT_EQ(counts(), "3-0");
  EXPECT_EQ(board.scored, 1);
  EXPECT_EQ(board.movesLeft->caption, "29 moves left");
}

TEST_F(Triangle4dFixture, TwoGamesWriteTheirRowsOnceWithRunningTotals) {
  twoPlayers();
  for (int l = 1; l <= t4::lines; ++l)
    if (!t4::absentLine(l)) line(l);
  EXPECT_EQ(board.movesLeft->caption, "0 moves left");
  const auto rows = board.resultsList->items();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "Round 1 -" +
                         shell::winnerWord(std::stod(board.blueScore->caption), std::stod(board.redScore->caption)) +
                         "\t" + board.blueScore->caption + "\t" + board.redScore->caption);
  EXPECT_EQ(rows[2], " ");
  EXPECT_TRUE(board.resultsList->visible);
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_TRUE(board.newGameButton->isDefault);
  EXPECT_EQ(std::stoi(board.blueScore->caption) + std::stoi(board.redScore->caption), 36);
  line(1);
  EXPECT_EQ(board.resultsList->listCount(), 3);

  // With the keypad shown, New game gives the default back to "enter".
  rt.chooseMenu(*board.showKeypadItem);
  newGame();
  EXPECT_TRUE(board.keypad.enterButton->isDefault);
  EXPECT_FALSE(board.newGameButton->isDefault);
  EXPECT_EQ(board.focus(), board.keypad.entry.pointer());
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_EQ(board.movesLeft->caption, "36 moves left");
  EXPECT_FALSE(board.gameOverWords[0].visible);
  EXPECT_EQ(counts(), "0-0");
  for (int key : board.lineStrokes.indices()) {
    EXPECT_EQ(board.lineStrokes[key].borderColour, t4::startColour(t4::lineOfStroke(key))) << key;
    EXPECT_EQ(board.lineStrokes[key].borderWidth, 1) << key;
  }
  for (int l = 1; l <= t4::lines; ++l)
    if (!t4::absentLine(l)) line(l);
  ASSERT_EQ(board.resultsList->listCount(), 6);
  EXPECT_EQ(board.resultsList->list(3).rfind("Round 2 -", 0), 0u);
}

// ---- the computer's line turn ----------------------------------------------------------

TEST_F(Triangle4dFixture, TheComputerCompletesTheHighestCellFirstThenPlaysASafeLine) {
  // Cells 7 and 30 lack one side each: 7 has lines 5 and 27, 30 has 6 and 34.
  twoPlayers();
  lines({5, 27, 6, 34});  // Blue 5, Red 27, Blue 6, Red 34
  rt.enter([&] { board.choosePlayers(1); });
  ASSERT_EQ(board.turn, shell::Player::Blue);
  host.scriptRandom({0.0});
  // Pause, highlight and flash for each completion, then pause and highlight
  // for the safe line: what shows yellow then is that line's highlight.
  std::set<int> highlighted;
  host.at(host.now() + 2 * (500 + 1500 + 2000) + 500 + 700, [&] {
    for (int key : board.lineStrokes.indices())
      if (board.lineStrokes[key].borderColour == yellow && board.lineStrokes[key].borderWidth == 4)
        highlighted.insert(key);
  });
  line(12);  // Blue: no cell
  // Red took cell 30 (line 38), then cell 7 (line 31), then the first safe line.
  EXPECT_EQ(board.linestate[38], Triangle4dBoard::red);
  EXPECT_EQ(board.linestate[31], Triangle4dBoard::red);
  EXPECT_EQ(counts(), "0-2");
  EXPECT_EQ(pausesOf(1500), 3);
  EXPECT_EQ(pausesOf(500), 3);
  EXPECT_EQ(pausesOf(2000), 2);
  expectStatus("Blue player's turn", blue);
  EXPECT_EQ(board.busy, 0);
  EXPECT_EQ(drawnLines().size(), 8u);
  // The safe line drawn is the first free line beside no one-sided cell,
  // and the hints list the safe lines left by move number.
  const std::vector<int> safe = board.safeLines();
  ASSERT_FALSE(safe.empty());
  EXPECT_EQ(board.hintsList->listCount(), static_cast<int>(safe.size()));
  EXPECT_EQ(board.hintsList->list(0), std::to_string(t4::moveOfLine(safe.front())));
  for (int l : safe) EXPECT_EQ(board.linestate[l], 0);
  const int last = t4::lineOfMove(std::stoi(board.lastMove->caption.substr(std::string("Last move: ").size())));
  const auto expected = t4::highlightCopies(last);
  EXPECT_EQ(highlighted, std::set<int>(expected.begin(), expected.end())) << last;
}

// Completing cell 1 with line 25 gives cell 2 its second side: the next
// pass completes cell 2 as well.
TEST_F(Triangle4dFixture, TheComputerFollowsAChainOfCompletions) {
  twoPlayers();
  lines({4, 28, 26, 37});  // Blue 4, Red 28, Blue 26, Red 37
  rt.enter([&] { board.choosePlayers(1); });
  host.scriptRandom({0.0});
  line(39);  // Blue: no cell gets its second side
  EXPECT_EQ(board.linestate[25], Triangle4dBoard::red);
  EXPECT_EQ(board.linestate[2], Triangle4dBoard::red);
  EXPECT_EQ(counts(), "0-2");
  EXPECT_EQ(pausesOf(2000), 2);
  EXPECT_EQ(drawnLines().size(), 8u);  // and one safe line
  expectStatus("Blue player's turn", blue);
}

TEST_F(Triangle4dFixture, WithNoSafeLineTheComputerSaysSoWhenAskedAndDrawsAnyLine) {
  for (const bool asked : {false, true}) {
    HeadlessHost h;
    Runtime r{h, app::programTitle};
    app::Program p{r};
    auto& b = static_cast<Triangle4dBoard&>(p.window(shell::WindowId::triangle4d));
    r.enter([&] { r.show(b); });
    if (asked) r.chooseMenu(*b.hintItem);
    EXPECT_EQ(b.hintItem->checked, asked);
    r.chooseMenu(*b.bestHintItem);
    h.scriptRandom({0.0});
    // The edges are drawn: every cell has one side and no line is safe.
    r.enter([&] {
      for (int l = 1; l <= 12; ++l) {
        b.linestate[l] = Triangle4dBoard::blue;
        for (const auto& ps : t4::linesides(l)) b.sideowner[ps.cell][ps.side] = Triangle4dBoard::blue;
      }
      b.movesleft = 24;
      b.turn = shell::Player::Red;
      b.computerTurn();
    });
    std::vector<std::string> texts;
    for (const auto& m : h.messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, asked ? std::vector<std::string>{"No good moves left"} : std::vector<std::string>{});
    EXPECT_FALSE(b.hintsList->visible);
    EXPECT_EQ(b.linestate[25], Triangle4dBoard::red);  // the first free line
    EXPECT_EQ(b.turn, shell::Player::Blue);
    EXPECT_EQ(b.busy, 0);
  }
}

// Whenever the board stands still inside a move, the markers and the status
// name the computer through all of its reply and never a person, whose
// clicks wait for the move's end: the person is named once it is over, and
// in a two-player game whoever keeps the turn by scoring once the flash is.
TEST(Triangle4dTurn, AtEveryPauseOfAMoveTheMarkersAndStatusNameThePlayerToMove) {
  using shell::Player;
  const struct {
    const char* name;
    int mode, players;
    std::vector<int> before;  // played by two players, to set the board up
    int move;                 // a line, or a cell in a Thwonk game
    Player duringPauses, after;
  } cases[] = {
      // Cells 7 and 30 are one side short and Blue's line scores nothing: the
      // computer takes both cells and then draws a safe line.
      {"computer's line turn", Triangle4dBoard::Ostrel, 1, {5, 27, 6, 34}, 12, Player::Red, Player::Blue},
      {"computer's claim", Triangle4dBoard::ThwonkSetCount, 1, {}, 1, Player::Red, Player::Blue},
      {"Blue scores", Triangle4dBoard::Ostrel, 2, {5, 27}, 31, Player::None, Player::Blue},
      {"Red scores", Triangle4dBoard::Ostrel, 2, {5, 27, 6}, 31, Player::None, Player::Red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnBoard b;
    b.rt.chooseMenu(b.board.gameItems[c.mode]);
    b.rt.chooseMenu(b.board.playerItems[2]);
    for (int l : c.before) b.line(l);
    b.rt.enter([&] { b.board.choosePlayers(c.players); });
    auto named = [&] {
      const Label& status = *b.board.statusLine;
      const bool blue = b.board.blueTurnMarker->visible, red = b.board.redTurnMarker->visible;
      if (blue && !red && status.caption == "Blue player's turn") return Player::Blue;
      if (red && !blue && status.caption == "Red player's turn") return Player::Red;
      return Player::None;
    };
    std::vector<Player> seen;
    for (int t = 50; t < 20000; t += 100) b.host.after(t, [&] { seen.push_back(named()); });
    b.host.scriptRandom({0.0});
    if (c.mode == Triangle4dBoard::Ostrel)
      b.line(c.move);
    else
      b.cell(c.move);
    const std::size_t paused = seen.size();
    ASSERT_GT(paused, 0u);
    EXPECT_EQ(seen, std::vector<Player>(paused, c.duringPauses));
    EXPECT_EQ(named(), c.after);
  }
}

// Through every pause of a whole game (the computer's turns, the flashes of
// the last line's triangles, the computer's yellow claim) the moves left are
// the game's, and once no move is left nobody is named to move.
TEST(Triangle4dTurn, EveryPauseOfAWholeGameShowsTheMovesLeftAndNoTurnOnceNoneIsLeft) {
  const struct {
    int mode;
    bool twoPlayers;
  } cases[] = {{Triangle4dBoard::Ostrel, false},
               {Triangle4dBoard::Ostrel, true},
               {Triangle4dBoard::ThwonkSetCount, false},
               {Triangle4dBoard::ThwonkClassic, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.twoPlayers ? " two players" : " one player"));
    OwnBoard b;
    Triangle4dBoard& board = b.board;
    b.rt.chooseMenu(board.gameItems[c.mode]);
    if (c.twoPlayers) b.rt.chooseMenu(board.playerItems[2]);
    const bool lines = c.mode == Triangle4dBoard::Ostrel;
    auto freeMoves = [&] {
      int free = 0;
      for (int n = 1; n <= t4::lines; ++n) free += lines && board.linestate[n] == 0;
      // The computer's yellow cell is taken only with its paint.
      for (int n = 1; n <= t4::cells; ++n)
        free += !lines && (board.circles[n].borderWidth == Triangle4dBoard::freeCircle ||
                           board.circles[n].borderColour == palette::flashcolour);
      return free;
    };
    std::vector<std::string> faults;
    b.host.onPause = [&](bool) {
      const int free = freeMoves();
      const std::string left = std::to_string(free) + (free == 1 ? " move left" : " moves left");
      if (board.movesLeft->caption != left) faults.push_back(board.movesLeft->caption + " with " + left);
      // The computer's own last claim, while it shows yellow, is still its move.
      bool computerClaims = false;
      for (int n = 1; n <= t4::cells; ++n)
        computerClaims = computerClaims || board.circles[n].borderColour == palette::flashcolour;
      if (free == 0 && !computerClaims &&
          (board.blueTurnMarker->visible || board.redTurnMarker->visible ||
           board.statusLine->caption.find("turn") != std::string::npos))
        faults.push_back("\"" + board.statusLine->caption + "\" or a marker with no move left");
    };
    for (int moves = 0; moves < t4::lines && !board.gameOverWords[0].visible; ++moves) {
      int move = 1;
      if (lines) {
        while (board.linestate[move] != 0) ++move;
        b.line(move);
      } else {
        while (board.circles[move].borderWidth != Triangle4dBoard::freeCircle) ++move;
        b.cell(move);
      }
    }
    b.host.onPause = nullptr;
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

TEST_F(Triangle4dFixture, NewGameDuringTheComputersPauseGivesAFreshBoard) {
  host.scriptRandom({0.0});
  host.at(200, [&] { rt.chooseMenu(*board.newGameItem); });
  line(1);
  // Red opens the new game with the random draw the old turn never made.
  EXPECT_EQ(drawnLines(), std::vector<int>{1});
  EXPECT_EQ(board.linestate[1], Triangle4dBoard::red);
  EXPECT_EQ(board.busy, 0);
  EXPECT_EQ(board.movesLeft->caption, "35 moves left");
  expectStatus("Blue player's turn", blue);
}

TEST_F(Triangle4dFixture, AClickDuringTheComputersFirstPauseIsNotRedsLine) {
  host.scriptRandom({0.0});
  host.at(200, [&] { line(2); });
  line(1);
  EXPECT_EQ(board.linestate[1], Triangle4dBoard::blue);
  EXPECT_EQ(board.linestate[2], Triangle4dBoard::red);  // the computer's own safe line
  EXPECT_EQ(drawnLines().size(), 2u);
}

// F1's viewer fails once it has started, and the key that closes its box has
// a click on line 1 queued behind it, which plays before the box's code has
// returned; the window is closed while the computer thinks. The computer's
// turn stops there: nothing of it reaches the closed window.
TEST_F(Triangle4dFixture, ClosingTheWindowWhileTheComputerThinksBehindTheHelpBoxStopsItsTurn) {
  host.existingFiles = {"/opt/thwonk/thwonk plexor help.htm"};
  rt.chooseMenu(*board.helpItem);
  bool clicked = false;
  host.onMessageBox = [&](const MessageRecord&) {
    if (clicked) return;
    clicked = true;
    line(1);
  };
  host.after(200, [&] { rt.closeWindow(board); });
  host.failOpenedDocuments();
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "The help page could not be opened. You can open it by hand: /opt/thwonk/thwonk plexor help.htm"});
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(drawnLines(), std::vector<int>{1});
}

// ---- the Thwonk games ----------------------------------------------------------------------

TEST_F(Triangle4dFixture, ChoosingAThwonkGameShowsTheCirclesAndHidesTheLineGameCube) {
  rt.chooseMenu(*board.showGridItem);
  game(Triangle4dBoard::ThwonkSetCount);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk (Set count)");
  expectStatus("Click a circle to begin playing", blue);
  for (int c = 1; c <= t4::cells; ++c) EXPECT_TRUE(board.circles[c].visible);
  for (int l = 1; l <= 12; ++l) EXPECT_FALSE(board.lineStrokes[t4::edgeStroke(l, t4::leftCube, 0)].visible);
  rt.chooseMenu(*board.showGridItem);
  EXPECT_EQ(board.circleClickAreas[36].caption, "36");
  for (int m = 1; m <= t4::moves; ++m) EXPECT_FALSE(board.lineNumbers[m].visible);
  rt.chooseMenu(*board.bestHintItem);
  EXPECT_EQ(messages(), std::vector<std::string>{"This hint is for the Ostrel game only."});
  EXPECT_FALSE(board.bestHintItem->checked);
  EXPECT_FALSE(board.hintsList->visible);
}

// Every game chosen with the keypad open keeps the numbers it takes on the
// board: the circles' in the Thwonk games, the lines' in Ostrel.
TEST_F(Triangle4dFixture, EveryGameChosenWithTheKeypadOpenNumbersWhatTheKeypadTakes) {
  rt.chooseMenu(*board.showKeypadItem);
  for (int mode : {Triangle4dBoard::ThwonkClassic, Triangle4dBoard::Ostrel, Triangle4dBoard::ThwonkSetCount,
                   Triangle4dBoard::ThwonkMoveSetCount}) {
    game(mode);
    const bool thwonk = mode != Triangle4dBoard::Ostrel;
    EXPECT_TRUE(board.showGridItem->checked) << mode;
    EXPECT_EQ(board.circleClickAreas[36].caption, thwonk ? "36" : "") << mode;
    EXPECT_EQ(board.lineNumbers[t4::moves].visible, !thwonk) << mode;
  }
}

TEST_F(Triangle4dFixture, TheThwonkGamesByMode) {
  const struct {
    int mode;
    bool classic;
  } modes[] = {{Triangle4dBoard::ThwonkClassic, true},
               {Triangle4dBoard::ThwonkSetCount, false},
               {Triangle4dBoard::ThwonkMoveSetCount, false}};
  for (const auto& m : modes) {
    HeadlessHost h;
    Runtime r{h, app::programTitle};
    app::Program p{r};
    auto& b = static_cast<Triangle4dBoard&>(p.window(shell::WindowId::triangle4d));
    r.enter([&] { r.show(b); });
    r.chooseMenu(b.playerItems[2]);
    r.chooseMenu(b.gameItems[m.mode]);
    auto click = [&](int c) {
      const Label& a = b.circleClickAreas[c];
      r.click(b, a.left + a.width / 2, a.top + a.height / 2);
    };
    SCOPED_TRACE(m.mode);
    // Blue claims 1: its three lines are Blue's, it counts for Blue.
    click(1);
    EXPECT_EQ(b.blueScore->caption, "1");
    EXPECT_EQ(b.circles[1].borderWidth, 8);
    EXPECT_EQ(b.circles[1].borderColour, blue);
    EXPECT_EQ(b.movesLeft->caption, "35 moves left");
    EXPECT_EQ(b.lastMove->caption, "Last move: 1");
    EXPECT_FALSE(b.levelNote->visible);
    EXPECT_FALSE(b.optionsMenu->enabled);
    for (const auto& array : t4::cellOutline(1)) EXPECT_TRUE(paintedOn(b, array, blue));
    for (int key : t4::cellMoveExtraCopies(1)) EXPECT_EQ(b.lineStrokes[key].borderColour, blue);
    EXPECT_EQ(b.statusLine->caption, "Red player's turn");
    EXPECT_EQ(b.statusLine->foreColour, red);
    // Red claims 2 (lines 2, 25, 26): cell 1 loses line 25 and with it its count.
    click(2);
    EXPECT_EQ(b.blueScore->caption + "-" + b.redScore->caption, "0-1");
    EXPECT_EQ(b.circles[1].borderColour, windowText);
    // Hidden: a played cell that counts for nobody.
    EXPECT_FALSE(b.circles[1].visible);
    for (const auto& array : t4::cellOutline(2)) EXPECT_TRUE(paintedOn(b, array, red));
    // Blue 17 gives cell 5 line 10, Red 9 its line 29: cell 5 (10, 25, 29)
    // is held by both, unplayed.
    click(17);
    click(9);
    if (m.classic) {
      EXPECT_EQ(b.circles[5].borderColour, palette::nobodycolour);
      EXPECT_EQ(b.circles[5].borderWidth, 8);
      EXPECT_TRUE(b.circles[5].visible);
      EXPECT_LT(b.movesleft, 32);
    } else {
      EXPECT_EQ(b.circles[5].borderColour, windowText);
      EXPECT_EQ(b.circles[5].borderWidth, 1);
      EXPECT_EQ(b.movesLeft->caption, "32 moves left");
    }
  }
}

// Classic takes a cell once all its sides are held: for one player, or for
// nobody in magenta until the next recount shows it as anybody's cell that
// does not count, which the hide option then hides.
TEST_F(Triangle4dFixture, ClassicSettlesCellsAndRefusesThem) {
  twoPlayers();
  game(Triangle4dBoard::ThwonkClassic);
  cell(2);  // Blue: 2, 25, 26
  cell(7);  // Red: 5, 27, 31
  int before = board.movesleft;
  cell(15);  // Blue: 1, 42, 43; cell 3 (1, 26, 27) is held by both, unplayed
  EXPECT_EQ(board.circles[3].borderColour, palette::nobodycolour);
  EXPECT_EQ(board.circles[3].borderWidth, 8);
  EXPECT_EQ(board.movesleft, before - 2);
  cell(9);  // Red: 12, 29, 32
  EXPECT_EQ(board.circles[3].borderColour, windowText);
  EXPECT_FALSE(board.circles[3].visible);
  before = board.movesleft;
  cell(28);  // Blue: 3, 35, 36; cell 4 (3, 27, 28) unplayed
  rt.chooseMenu(*board.showKeypadItem);
  type("3");
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.movesleft, before - 1);
}

TEST_F(Triangle4dFixture, SetCountLetsAnUnplayedSingleColouredCellBePlayed) {
  twoPlayers();
  game(Triangle4dBoard::ThwonkSetCount);
  for (int c : {2, 7, 15, 9, 4}) cell(c);
  EXPECT_EQ(board.circles[3].borderWidth, 1);
  EXPECT_EQ(board.circles[3].borderColour, blue);
  cell(3);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(board.movesLeft->caption, "30 moves left");
}

TEST_F(Triangle4dFixture, TheThwonkMovePlaysTheLastCellForNobodyInBlack) {
  twoPlayers();
  game(Triangle4dBoard::ThwonkMoveSetCount);
  for (int c = 1; c <= 34; ++c) cell(c);
  ASSERT_EQ(board.movesleft, 2);
  ASSERT_TRUE(board.blueTurnMarker->visible);
  cell(35);
  EXPECT_EQ(board.movesLeft->caption, "0 moves left");
  EXPECT_EQ(board.lastMove->caption, "Last move: 36");
  expectStatus("Thwonk!", 0x000000);
  EXPECT_EQ(board.circles[36].borderColour, 0x000000);
  for (const auto& array : t4::cellOutline(36)) EXPECT_TRUE(painted(array, 0x000000));
  for (int side = 1; side <= 3; ++side) EXPECT_EQ(board.sideowner[36][side], 0);
  EXPECT_EQ(board.resultsList->listCount(), 3);
  // No circle shows a player's colour unless its cell counts for that player.
  int blueCells = 0, redCells = 0;
  for (int c = 1; c <= t4::cells; ++c) {
    const auto& s = board.sideowner[c];
    constexpr int b = Triangle4dBoard::blue, r = Triangle4dBoard::red;
    const bool bluesCell = s[1] == b && s[2] == b && s[3] == b, redsCell = s[1] == r && s[2] == r && s[3] == r;
    blueCells += bluesCell;
    redCells += redsCell;
    if (board.circles[c].borderColour == blue) {
      EXPECT_TRUE(bluesCell) << c;
    }
    if (board.circles[c].borderColour == red) {
      EXPECT_TRUE(redsCell) << c;
    }
  }
  EXPECT_EQ(counts(), std::to_string(blueCells) + "-" + std::to_string(redCells));
  rt.chooseMenu(*board.showKeypadItem);
  type("1");
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
}

// The last cell's lines can take the first side of a cell that counted:
// the cell no longer counts, and its circle must not say it does.
TEST_F(Triangle4dFixture, AfterTheThwonkMoveACellThatNoLongerCountsShowsNobodysColour) {
  twoPlayers();
  game(Triangle4dBoard::ThwonkMoveSetCount);
  rt.enter([&] {
    for (int c = 1; c <= t4::cells; ++c)
      if (c != 2) board.takeCircle(c);
    for (int side = 1; side <= 3; ++side) board.sideowner[14][side] = Triangle4dBoard::blue;  // lines 2, 41, 42
    board.circles[14].borderColour = blue;
    board.movesleft = 1;
    board.playLastCell();
  });
  EXPECT_EQ(board.sideowner[14][1], 0);
  EXPECT_EQ(board.circles[14].borderColour, windowText);
  EXPECT_EQ(board.circles[2].borderColour, 0x000000);
  EXPECT_EQ(counts(), "0-0");
}

// A cell its sides give to a player in Classic takes a thick ring in that
// colour and keeps its number, which must read on the ring.
TEST_F(Triangle4dFixture, ANumberLeftOnAThickRingReadsOnTheRing) {
  game(Triangle4dBoard::ThwonkClassic);
  EXPECT_EQ(board.circleClickAreas[36].foreColour, colours::black);  // a thin ring: on the grey window
  // Every cell but 2 and 36 taken: the Thwonk move takes cell 2 and recounts.
  rt.enter([&] {
    for (int c = 1; c <= t4::cells; ++c)
      if (c != 2 && c != 36) board.takeCircle(c);
    for (int side = 1; side <= 3; ++side) board.sideowner[36][side] = Triangle4dBoard::red;
    board.movesleft = 1;
    board.playLastCell();
  });
  EXPECT_EQ(board.circles[36].borderWidth, Triangle4dBoard::takenCircle);
  EXPECT_EQ(board.circles[36].borderColour, 0x0000C0u);
  EXPECT_EQ(board.circleClickAreas[36].foreColour, colours::white);  // on the dark red ring
}

// A claim cut short by New game leaves no ring behind, so no number may keep
// the colour it took on one: with the grid on, every cell number of the new
// game looks as it does on a freshly opened board.
TEST(Triangle4dNewGame, NewGameDuringTheComputersClaimLeavesEveryNumberAsOnAFreshBoard) {
  for (int mode :
       {Triangle4dBoard::ThwonkClassic, Triangle4dBoard::ThwonkSetCount, Triangle4dBoard::ThwonkMoveSetCount}) {
    SCOPED_TRACE(mode);
    OwnBoard fresh, played;
    for (OwnBoard* b : {&fresh, &played}) {
      b->rt.chooseMenu(b->board.gameItems[mode]);
      b->rt.chooseMenu(*b->board.showGridItem);
    }
    // The first New game is Red's, opened with the computer's claim; the next
    // one is Blue's and starts with no claim at all.
    played.rt.chooseMenu(*played.board.newGameItem);
    int free = 1;
    while (played.board.circles[free].borderWidth != Triangle4dBoard::freeCircle) ++free;
    played.host.after(1000, [&] { played.rt.chooseMenu(*played.board.newGameItem); });
    played.cell(free);
    ASSERT_EQ(played.board.movesLeft->caption, "36 moves left");
    for (int c = 1; c <= t4::cells; ++c) {
      const Label &shown = played.board.circleClickAreas[c], &expected = fresh.board.circleClickAreas[c];
      EXPECT_EQ(played.board.circles[c].borderWidth, Triangle4dBoard::freeCircle) << c;
      EXPECT_EQ(shown.caption, expected.caption) << c;
      EXPECT_EQ(shown.foreColour, expected.foreColour) << c;
      EXPECT_EQ(shown.backColour, expected.backColour) << c;
      EXPECT_EQ(shown.backStyle, expected.backStyle) << c;
      EXPECT_EQ(shown.backFitsText, expected.backFitsText) << c;
      EXPECT_EQ(shown.textRing, expected.textRing) << c;
    }
  }
}

// A window that finished a two-player Ostrel game counts the free circles of
// a one-player Set count game chosen after New game, whoever opens it, at
// every pause and after every claim.
TEST(Triangle4dNewGame, AWindowThatFinishedOstrelCountsTheSetCountGamesFreeCircles) {
  for (int newGames : {1, 2}) {
    SCOPED_TRACE(newGames);
    OwnBoard b;
    Triangle4dBoard& board = b.board;
    b.rt.chooseMenu(board.playerItems[2]);
    for (int line = 1; line <= t4::lines; ++line)
      if (board.linestate[line] == 0) b.line(line);
    ASSERT_TRUE(board.gameOverWords[0].visible);
    std::vector<std::string> faults;
    b.host.onPause = [&](bool) {
      for (const std::string& fault : board.screenFaults()) faults.push_back(fault);
    };
    for (int n = 0; n < newGames; ++n) b.rt.chooseMenu(*board.newGameItem);
    b.rt.chooseMenu(board.gameItems[Triangle4dBoard::ThwonkSetCount]);
    b.rt.chooseMenu(board.playerItems[1]);
    b.rt.chooseMenu(*board.newGameItem);
    for (int claims = 0; claims < t4::cells && !board.gameOverWords[0].visible; ++claims) {
      int cell = 1;
      while (board.circles[cell].borderWidth != Triangle4dBoard::freeCircle) ++cell;
      b.cell(cell);
      for (const std::string& fault : board.screenFaults()) faults.push_back(fault);
    }
    b.host.onPause = nullptr;
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

TEST_F(Triangle4dFixture, ThePaintersPassOverACellOutsideThePlayedOnes) {
  rt.enter([&] {
    for (int cell : {0, 37, 48}) {
      board.flashCompletedCell(cell);
      board.paintClaimedCell(cell, blue);
    }
  });
  EXPECT_EQ(counts(), "0-0");
  EXPECT_EQ(board.scored, 0);
  EXPECT_TRUE(host.pauses().empty());
  EXPECT_TRUE(wideCopies().empty());
}

TEST_F(Triangle4dFixture, TheComputersClaimShowsYellowThenRed) {
  game(Triangle4dBoard::ThwonkSetCount);
  host.scriptRandom({0.0});  // the first free cell
  std::optional<bool> yellowShown;
  host.at(3000,
          [&] { yellowShown = board.circles[2].borderColour == yellow && painted(t4::cellOutline(2)[1], yellow); });
  cell(1);
  EXPECT_EQ(yellowShown, std::optional<bool>(true));
  EXPECT_EQ(board.circles[2].borderWidth, 8);
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");
  EXPECT_TRUE(painted(t4::cellOutline(2)[1], red));
  expectStatus("Blue player's turn", blue);
  EXPECT_EQ(board.movesLeft->caption, "34 moves left");
  EXPECT_EQ(pausesOf(2000), 2);
}

// The computer's claim lands with its paint: while its cell shows yellow
// every text tells the moment before it, as the computer thinks (the
// person's claim told, Red to move), and the paint brings its last move
// and one move fewer.
TEST(Triangle4dClaims, WhileTheComputersCellShowsYellowEveryTextTellsTheMomentBefore) {
  for (int mode :
       {Triangle4dBoard::ThwonkSetCount, Triangle4dBoard::ThwonkClassic, Triangle4dBoard::ThwonkMoveSetCount}) {
    SCOPED_TRACE(mode);
    OwnBoard b;
    Triangle4dBoard& board = b.board;
    b.rt.chooseMenu(board.gameItems[mode]);
    b.host.scriptRandom({0.0});  // the first free cell
    std::vector<std::string> thinking, yellow;
    b.host.after(1000, [&] { thinking = gameTexts(board); });
    b.host.after(3000, [&] {
      ASSERT_EQ(board.circles[2].borderColour, palette::flashcolour);
      yellow = gameTexts(board);
    });
    b.cell(1);
    EXPECT_EQ(thinking, (std::vector<std::string>{"35 moves left", "Last move: 1", "1", "0", "Red player's turn", "",
                                                  "Red marker"}));
    EXPECT_EQ(yellow, thinking);
    EXPECT_EQ(board.lastMove->caption, "Last move: 2");
    EXPECT_EQ(board.movesLeft->caption, "34 moves left");
  }
}

// ---- New game, keypad, grid, hints --------------------------------------------------------

TEST_F(Triangle4dFixture, NewGameAlternatesTheOpenerAndTheComputerOpens) {
  host.scriptRandom({0.99});  // move 36: line 48
  newGame();
  EXPECT_EQ(board.linestate[48], Triangle4dBoard::red);
  expectStatus("Blue player's turn", blue);
  EXPECT_EQ(board.movesLeft->caption, "35 moves left");
  EXPECT_FALSE(board.gamesMenu->enabled);
  newGame();
  EXPECT_TRUE(drawnLines().empty());
  expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(board.gamesMenu->enabled);

  game(Triangle4dBoard::ThwonkClassic);
  host.scriptRandom({0.5});  // cell 19
  newGame();
  EXPECT_EQ(board.circles[19].borderColour, red);
  EXPECT_TRUE(painted(t4::cellOutline(19)[0], red));
  expectStatus("Blue player's turn", blue);

  newGame();
  twoPlayers();
  newGame();
  expectStatus("Red player's turn", red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  for (int c = 1; c <= t4::cells; ++c) EXPECT_EQ(board.circles[c].borderWidth, 1);
}

// New game in a Thwonk game names who opens; a line game chosen then is
// theirs to open, and its first line is drawn in the colour of the player it
// is recorded for (a soak met line 43 drawn dark red while recorded Blue).
TEST_F(Triangle4dFixture, ALineGameChosenAfterAThwonkNewGameOpensForTheOpenerInTheirColour) {
  const struct {
    int newGamesInOstrel;  // before Set count is chosen: each one hands the opening on
    shell::Player opener;
  } cases[] = {{1, shell::Player::Blue}, {0, shell::Player::Red}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newGamesInOstrel);
    OwnBoard own;
    Triangle4dBoard& b = own.board;
    own.rt.chooseMenu(b.playerItems[2]);
    for (int n = 0; n < c.newGamesInOstrel; ++n) own.rt.chooseMenu(*b.newGameItem);
    own.rt.chooseMenu(b.gameItems[Triangle4dBoard::ThwonkSetCount]);
    own.rt.chooseMenu(*b.newGameItem);
    own.rt.chooseMenu(b.gameItems[Triangle4dBoard::Ostrel]);
    const bool blueOpens = c.opener == shell::Player::Blue;
    EXPECT_EQ(b.blueTurnMarker->visible, blueOpens);
    EXPECT_EQ(b.redTurnMarker->visible, !blueOpens);
    own.line(43);
    EXPECT_EQ(b.linestate[43], shell::ownerValue(c.opener));
    EXPECT_TRUE(paintedOn(b, t4::drawnCopies(43), blueOpens ? blue : red));
    EXPECT_EQ(b.screenFaults(), std::vector<std::string>{});
  }
}

TEST_F(Triangle4dFixture, TheKeypadPlaysMoveNumbersAndCellNumbers) {
  twoPlayers();
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_TRUE(board.keypad.enterButton->visible);
  EXPECT_TRUE(board.keypad.enterButton->isDefault);
  type("12");
  EXPECT_NE(board.linestate[12], 0);
  // A number of a drawn line reaches the line move, which refuses it.
  const std::vector<int> before = drawnLines();
  type("12.5");
  EXPECT_EQ(drawnLines(), before);
  EXPECT_EQ(board.keypad.entry->text, "");
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
  rt.clickControl(board.keypad.digits[1]);
  rt.clickControl(board.keypad.digits[4]);
  EXPECT_EQ(board.keypad.entry->text, "14");
  rt.clickControl(*board.keypad.clearButton);
  EXPECT_EQ(board.keypad.entry->text, "");

  newGame();
  game(Triangle4dBoard::ThwonkSetCount);
  type("36");
  EXPECT_EQ(board.circles[36].borderWidth, 8);
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_FALSE(board.keypad.entry->visible);
}

// The keypad reads a text's longest leading number, blanks skipped
// wherever they stand, rounded half to even: a move number in Ostrel (13
// to 36 name lines 25 to 48), a cell number in the Thwonk games.
TEST_F(Triangle4dFixture, EveryTypedTextPlaysTheNumberItNames) {
  enum { ostrel, thwonk };
  const std::vector<typed_cases::Case> cases = {{"12", 12},
                                                {"13", 13},
                                                {"36", 36},
                                                {"7abc", 7},
                                                {"12.5", 12},
                                                {"13.5", 14},
                                                {" 2 0", 20},
                                                {"  7", 7},
                                                {"2e1", 20},
                                                {"0", std::nullopt},
                                                {"37", std::nullopt},
                                                {"-5", std::nullopt},
                                                {"", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"1", 1, thwonk},
                                                {"36", 36, thwonk},
                                                {" 2 0", 20, thwonk},
                                                {"13.5", 14, thwonk},
                                                {"37", std::nullopt, thwonk}};
  twoPlayers();
  typed_cases::enterEach(cases, [&](int g, const auto& enter) {
    newGame();
    game(g == thwonk ? Triangle4dBoard::ThwonkClassic : Triangle4dBoard::Ostrel);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    typed_cases::KeypadInPlay b{rt, host, board, board.keypad, [&] {
                                  std::vector<int> played;
                                  if (g == thwonk) {
                                    for (int c = 1; c <= t4::cells; ++c)
                                      if (board.celltaken[c] != 0) played.push_back(c);
                                  } else {
                                    for (int line : drawnLines()) played.push_back(line <= 12 ? line : line - 12);
                                  }
                                  return played;
                                }};
    enter(b);
  });
}

TEST_F(Triangle4dFixture, TheGridOptionButtonsSetTheGridAsTheySayAndParkTheFocus) {
  const struct {
    bool gridBefore;
    int option;
    bool gridAfter;
  } cases[] = {{false, 1, true}, {true, 1, true}, {true, 0, false}, {false, 0, false}};
  for (const auto& c : cases) {
    if (board.showGridItem->checked != c.gridBefore) rt.chooseMenu(*board.showGridItem);
    rt.enter([&] { board.chooseGridOption(c.option); });
    EXPECT_EQ(board.showGridItem->checked, c.gridAfter);
    EXPECT_EQ(board.lineNumbers[1].visible, c.gridAfter);
    EXPECT_EQ(board.focus(), board.offWindowButton.pointer());
  }
  EXPECT_FALSE(board.gridOptionButtons[0].visible);
  EXPECT_FALSE(board.gridOptionButtons[1].visible);
}

TEST_F(Triangle4dFixture, HintsListTheSafeLinesAndFeedTheKeypad) {
  rt.chooseMenu(*board.superHintItem);
  rt.chooseMenu(*board.bestHintItem);
  EXPECT_TRUE(board.hintsList->visible);
  EXPECT_EQ(board.safeMovesLeft->caption, "36 non-scoring moves left");  // every line of the empty board
  host.scriptRandom({0.0});
  line(1);  // Red answers with the first safe line
  const auto safe = board.safeLines();
  EXPECT_EQ(board.safeMovesLeft->caption, std::to_string(safe.size()) + " non-scoring moves left");
  ASSERT_GT(board.hintsList->listCount(), 0);
  rt.listSelected(*board.hintsList, 0);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_EQ(board.keypad.entry->text, board.hintsList->list(0));
  const int move = std::stoi(board.hintsList->list(0));
  host.scriptRandom({0.0});
  rt.dblClickControl(*board.hintsList);
  EXPECT_EQ(board.linestate[t4::lineOfMove(move)], Triangle4dBoard::blue);
  EXPECT_EQ(board.keypad.entry->text, "");
}

// Whenever the Super Hint shows, it counts the lines that give nothing away
// on the board as it stands: from the tick on (not the label's last
// caption), after every line of either player and at every pause; with none
// left it goes, and New game shows it again with the new game's count. The
// Best Hint lists their move numbers from the moment it is switched on,
// after every line and after the computer's opening.
TEST(Triangle4dHints, TheSuperHintAndTheBestHintAreTheGamesSafeLinesWheneverTheyShow) {
  for (int players : {2, 1}) {
    SCOPED_TRACE(players);
    OwnBoard b;
    Triangle4dBoard& board = b.board;
    b.rt.chooseMenu(board.playerItems[players]);
    b.rt.chooseMenu(*board.superHintItem);
    b.rt.chooseMenu(*board.bestHintItem);
    EXPECT_TRUE(board.safeMovesLeft->visible);
    EXPECT_TRUE(board.hintsList->visible);
    SuperHintWatch watch(b.host, board, *board.safeMovesLeft);
    std::vector<std::string> misListed;
    auto readList = [&](const std::string& when) {
      if (!board.hintsList->visible) return;
      std::vector<std::string> safe;
      for (int line : board.safeLines()) safe.push_back(std::to_string(t4::moveOfLine(line)));
      if (board.hintsList->items() != safe)
        misListed.push_back(when + ": " + std::to_string(board.hintsList->listCount()) + " rows for " +
                            std::to_string(safe.size()));
    };
    readList("the tick");
    for (int n = 0; n < t4::lines && !board.gameOverWords[0].visible; ++n) {
      int line = 1;
      while (board.linestate[line] != 0) ++line;
      watch.play("line " + std::to_string(line), [&] { b.line(line); });
      readList("line " + std::to_string(line));
    }
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_FALSE(board.safeMovesLeft->visible);
    watch.play("New game", [&] { b.rt.chooseMenu(*board.newGameItem); });
    readList("New game");
    EXPECT_TRUE(board.safeMovesLeft->visible);
    EXPECT_TRUE(board.hintsList->visible);
    EXPECT_EQ(watch.wrong, std::vector<std::string>{});
    EXPECT_EQ(misListed, std::vector<std::string>{});
  }
}

// ---- sudden death, menus, reopening ----------------------------------------------------------

TEST_F(Triangle4dFixture, SuddenDeathTimesOnlyTheOnePlayersMoves) {
  rt.chooseMenu(board.suddenDeath.items[12]);  // 2 seconds
  EXPECT_FALSE(board.suddenDeath.running());
  host.scriptRandom({0.0});
  line(1);
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, 2000);
  host.runFor(1500);
  line(1);  // refused: the clock goes on
  EXPECT_LT(board.suddenDeath.timeleft, 1000);
  host.runFor(1000);
  EXPECT_EQ(messages().back(), "You lose.");
  EXPECT_EQ(host.endCount(), 1);
}

TEST_F(Triangle4dFixture, SuddenDeathDoesNotRunForTwoPlayersOrAfterNewGame) {
  twoPlayers();
  rt.chooseMenu(board.suddenDeath.items[12]);
  line(1);
  line(2);
  EXPECT_FALSE(board.suddenDeath.running());
  newGame();
  rt.chooseMenu(board.playerItems[1]);
  game(Triangle4dBoard::ThwonkSetCount);
  host.scriptRandom({0.0});
  cell(1);  // the computer replies and the person's clock starts
  EXPECT_TRUE(board.suddenDeath.running());
  newGame();
  EXPECT_FALSE(board.suddenDeath.running());
  host.runFor(5000);
  EXPECT_EQ(host.endCount(), 0);
}

TEST_F(Triangle4dFixture, NetworkItemsAnswerAndChangeNothing) {
  rt.chooseMenu(*board.serverModeItem);
  rt.chooseMenu(*board.clientModeItem);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].rfind("   This feature was pulled at the last minute due to lack of adequate testing.", 0),
            0u);
  EXPECT_TRUE(board.optionsMenu->enabled);
  EXPECT_EQ(board.movesLeft->caption, "36 moves left");
}

TEST(Triangle4dWindow, OpensFromEveryBoardsOtherGames) {
  for (const shell::BoardRow& row : app::boards()) {
    const shell::WindowId from = row.id;
    if (from == shell::WindowId::triangle4d) continue;
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    program.main().wallsize = 1;
    Form& board = program.window(from);
    rt.enter([&] { rt.show(board); });
    host.runFor(6000);  // past any opening animation
    MenuItem* item = nullptr;
    for (const auto& m : board.menuItems())
      if (m->caption == "4D - Thwonk Pyramo in 4D   (Triangular)") item = m.get();
    ASSERT_NE(item, nullptr) << board.name();
    EXPECT_TRUE(item->enabled) << board.name();
    rt.chooseMenu(*item);
    EXPECT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(shell::WindowId::triangle4d)}) << board.name();
  }
}

TEST_F(Triangle4dFixture, ReopeningGivesAFreshBoard) {
  twoPlayers();
  for (int l = 1; l <= t4::lines; ++l)
    if (!t4::absentLine(l)) line(l);
  ASSERT_EQ(board.resultsList->listCount(), 3);
  // The finished game left the Other Games menu locked; another board's
  // menu brings the player back.
  rt.enter([&] { program.switchgame(board, shell::WindowId::square); });
  ASSERT_FALSE(board.loaded());
  rt.enter([&] { rt.show(board); });
  EXPECT_EQ(board.resultsList->listCount(), 0);
  EXPECT_EQ(board.roundlogged, 0);
  EXPECT_TRUE(drawnLines().empty());
  for (int l = 13; l <= 24; ++l) EXPECT_EQ(board.linestate[l], Triangle4dBoard::absent);
  twoPlayers();
  line(1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(board.linestate[1], Triangle4dBoard::blue);
}

// A reopened board counts a line game from its zero counts, not from the
// points of the last visit's game.
TEST_F(Triangle4dFixture, AReopenedBoardCountsFromZero) {
  for (int visit = 1; visit <= 2; ++visit) {
    twoPlayers();
    lines({5, 27, 31});  // Blue closes cell 7
    EXPECT_EQ(counts(), "1-0") << visit;
    rt.enter([&] { program.switchgame(board, shell::WindowId::square); });
    rt.enter([&] { rt.show(board); });
  }
}

}  // namespace
