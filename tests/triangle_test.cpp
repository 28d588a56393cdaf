// The triangle board on the headless host: its tables, sizes and menus,
// Ostrel with its flashes, wrap and computer player, the results list, New
// game's openings, the keypad, reopening, interrupted moves and the move
// clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "board_session.h"
#include "boards/cube/cube_board.h"
#include "boards/house/house_board.h"
#include "boards/square/square_board.h"
#include "boards/triangle/triangle_board.h"
#include "clock_expectations.h"
#include "forms/headless_host.h"
#include "network_panel_expectations.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using Board = triangle::TriangleBoard;
using triangle::cells;
using triangle::lines;

// Reference colours that the board's strokes, fills and status line are compared against; Red's
// turn in Ostrel shows its status in redText, while Red's lines, Red's fills and Zendle's score
// message use red.
constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour redText = 0x0040C0;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour grey = 0x808080;
// The back colour of the size button currently chosen; the other two buttons are expected to show
// the system button face colour.
constexpr Colour chosenSize = 0xFFFF80;

// Both ends are included, so range(10, 14) gives the five numbers 10 to 14; first greater than
// last gives an empty vector.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// One run of the program with the triangle board open.
struct Session {
  // Members are built in declaration order, so the host exists before rt takes it and rt exists
  // before program takes rt.
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  // Declared last so that the constructor can bind it to the program's triangle window; the
  // program must already be built when this reference is initialised.
  Board& board;

  // With no value given, orbflag is left unset, and the window opens on sub-level 1 just as it
  // does for 0. The flag is set before the board is shown because the board's sub-level items
  // follow it when it opens.
  explicit Session(std::optional<int> orbflag = std::nullopt)
      : board(static_cast<Board&>(program.window(shell::WindowId::triangle))) {
    program.main().orbflag = orbflag;
    rt.enter([&] { rt.show(board); });
  }

  void choose(MenuItem& item) { rt.chooseMenu(item); }
  void newGame() { choose(*board.newGameItem); }
  // Player item 1 is two players and item 0 is one player against the computer; the game is chosen
  // first, and the players item is then chosen in that game.
  void ostrel(bool twoPlayers) {
    choose(board.gameItems[Board::Ostrel]);
    choose(board.playerItems[twoPlayers ? 1 : 0]);
  }
  // The computer takes over Red in the middle of a game, when the menus
  // are locked.
  void computerPlaysRed() {
    // Index 0 is the same one-player choice that ostrel(false) makes through playerItems[0].
    rt.enter([&] { board.choosePlayers(0); });
  }
  // Clicks the midpoint of the stroke, away from the corners where several lines meet; integer
  // division rounds the point down.
  void clickLine(int line) {
    const Line& s = board.lineStrokes[line];
    rt.click(board, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
  }
  void clickLines(const std::vector<int>& lines) {
    for (int line : lines) clickLine(line);
  }
  void type(const std::string& text) {
    board.keypad.entry->text = text;
    rt.clickControl(*board.keypad.enterButton);
  }
  std::vector<int> linesWhere(const std::function<bool(int, const Line&)>& pred) const {
    std::vector<int> out;
    for (int line = 1; line <= lines; ++line)
      if (pred(line, board.lineStrokes[line])) out.push_back(line);
    return out;
  }
  // A drawn line is 8 wide; expectCleanBoard expects every free line to be 1 wide.
  std::vector<int> drawn() const {
    return linesWhere([](int, const Line& l) { return l.borderWidth == 8; });
  }
  // Lines that are flashing at this moment, either as sides of a scored triangle or as the
  // computer's chosen line.
  std::vector<int> yellowLines() const {
    return linesWhere([](int, const Line& l) { return l.borderColour == yellow; });
  }
  std::vector<int> shownLines() const {
    return linesWhere([](int, const Line& l) { return l.visible; });
  }
  std::vector<int> shownCells() const {
    std::vector<int> out;
    for (int cell = 1; cell <= cells; ++cell)
      if (board.circles[cell].visible) out.push_back(cell);
    return out;
  }
  // Message box texts in the order the host showed them, for the whole session.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  // The caption is streamed with the colour check so that a failure names the status it was
  // checking.
  void expectStatus(const std::string& text, Colour colour) const {
    EXPECT_EQ(board.statusLine->caption, text);
    EXPECT_EQ(board.statusLine->foreColour, colour) << text;
  }
  // Exactly one of the two markers is visible, the marker of the player who moves next.
  void expectTurnMarker(bool redToMove) const {
    EXPECT_EQ(board.redTurnMarker->visible, redToMove);
    EXPECT_EQ(board.blueTurnMarker->visible, !redToMove);
  }
  // True only when all four menus are disabled, which is how a game under way leaves them.
  bool menusLocked() const {
    return !board.otherGames.menu->enabled && !board.subLevels.menu->enabled && !board.gamesMenu->enabled &&
           !board.optionsMenu->enabled;
  }
  // All three sizes must be both visible as buttons and enabled as items; a single one hidden or
  // disabled gives false.
  bool sizesOffered() const {
    for (int size = 1; size <= 3; ++size)
      if (!board.sizeButtons[size].visible || !board.sizeItems[size].enabled) return false;
    return true;
  }
  // Every line free, 1 wide and in its design colour; nothing recorded.
  void expectCleanBoard() const {
    for (int line = 1; line <= lines; ++line) {
      EXPECT_EQ(board.lineStrokes[line].borderWidth, 1) << line;
      EXPECT_EQ(board.lineStrokes[line].borderColour, triangle::designColour[line]) << line;
      EXPECT_EQ(board.lineowner[line], 0) << line;
    }
    // A clean cell has no score, no claim, a grey circle and no owner on any of its three sides.
    for (int cell = 1; cell <= cells; ++cell) {
      EXPECT_EQ(board.cellscored[cell], 0) << cell;
      EXPECT_EQ(board.celltaken[cell], 0) << cell;
      EXPECT_EQ(board.circles[cell].fillColour, grey) << cell;
      for (int side = 1; side <= 3; ++side) EXPECT_EQ(board.sideowner[cell][side], 0) << cell;
    }
    // busy 0 lets typed numbers through; DigitsClearAndABusyBoardKeepsTheNumber shows busy 1
    // holding them back.
    EXPECT_EQ(board.busy, 0);
    EXPECT_EQ(board.blueScore->caption, "0");
    EXPECT_EQ(board.redScore->caption, "0");
  }
};

// ---- tables --------------------------------------------------------------------------

TEST(TriangleTables, LinesJoinTheDotsOfTheHexagon) {
  struct Case {
    int line, x1, y1, x2, y2;
  };
  const Case cases[] = {{1, 2640, 720, 4200, 720},   {4, 1920, 2160, 3480, 2160},  {30, 6120, 9360, 7680, 9360},
                        {31, 2640, 720, 1920, 2160}, {32, 2640, 720, 3480, 2160},  {60, 9000, 3600, 9840, 5040},
                        {61, 480, 5040, 1320, 6480}, {62, 2040, 5040, 1320, 6480}, {90, 8400, 7920, 7680, 9360}};
  for (const Case& c : cases) {
    const triangle::Stroke& s = triangle::strokes[c.line];
    EXPECT_EQ(std::vector<int>({s.a.x, s.a.y, s.b.x, s.b.y}), std::vector<int>({c.x1, c.y1, c.x2, c.y2})) << c.line;
  }
}

TEST(TriangleTables, EachTriangleHasThreeSidesThatCloseIt) {
  struct Case {
    int cell, side1, side2, side3;
  };
  // The first and last triangles of every row, and one each way between.
  const Case rows[] = {{1, 32, 4, 31},   {2, 1, 33, 32},   {7, 38, 7, 37},   {8, 40, 8, 39},   {16, 48, 12, 47},
                       {17, 50, 13, 49}, {20, 9, 53, 52},  {27, 60, 18, 59}, {28, 13, 62, 61}, {29, 63, 19, 62},
                       {38, 18, 72, 71}, {39, 19, 74, 73}, {47, 23, 82, 81}, {48, 24, 84, 83}, {54, 27, 90, 89}};
  for (const Case& c : rows) {
    const auto& sides = triangle::triangleSides[c.cell];
    EXPECT_EQ(std::vector<int>(sides.begin(), sides.end()), std::vector<int>({c.side1, c.side2, c.side3})) << c.cell;
  }
  std::map<int, int> uses;
  for (int cell = 1; cell <= cells; ++cell) {
    const auto& sides = triangle::triangleSides[cell];
    // The two slanted sides are neighbours in the numbering.
    EXPECT_EQ(sides[triangle::pointsUp(cell) ? 1 : 2] - sides[3], 1) << cell;
    std::set<std::pair<int, int>> corners;
    for (int line : sides) {
      ++uses[line];
      const triangle::Stroke& s = triangle::strokes[line];
      corners.insert({s.a.x, s.a.y});
      corners.insert({s.b.x, s.b.y});
    }
    // Three strokes that close a triangle share their endpoints pairwise, which leaves exactly
    // three distinct corners.
    EXPECT_EQ(corners.size(), 3u) << cell;
  }
  // These 18 lines lie on the hexagon's rim and belong to one triangle each; every other line is
  // shared by the two triangles on either side of it.
  const std::set<int> border = {1, 2, 3, 28, 29, 30, 31, 38, 39, 48, 49, 60, 61, 72, 73, 82, 83, 90};
  for (int line = 1; line <= lines; ++line) EXPECT_EQ(uses[line], border.count(line) ? 1 : 2) << line;
}

TEST(TriangleTables, OrbfieldJoinsEachBorderLineToTheOneFacingIt) {
  struct Case {
    int line, partner;
    int cell, side;                // the side the line forms
    int partnerCell, partnerSide;  // and the side its partner forms
  };
  const Case pairs[] = {{1, 28, 2, 1, 49, 2},   {2, 29, 4, 1, 51, 2},   {3, 30, 6, 1, 53, 2},
                        {31, 72, 1, 3, 38, 2},  {38, 61, 7, 1, 28, 3},  {39, 82, 8, 3, 47, 2},
                        {48, 73, 16, 1, 39, 3}, {49, 90, 17, 3, 54, 2}, {60, 83, 27, 1, 48, 3}};
  // Returns every (cell, side) slot that holds the line, in cell order; a rim line should yield
  // exactly one.
  auto sidesOf = [](int line) {
    std::vector<std::pair<int, int>> out;
    for (int cell = 1; cell <= cells; ++cell)
      for (int side = 1; side <= 3; ++side)
        if (triangle::triangleSides[cell][side] == line) out.push_back({cell, side});
    return out;
  };
  std::set<int> joined;
  for (const Case& c : pairs) {
    // The table must be symmetric: a line's partner names the line back.
    EXPECT_EQ(triangle::wrappartner[c.line], c.partner);
    EXPECT_EQ(triangle::wrappartner[c.partner], c.line);
    EXPECT_EQ(sidesOf(c.line), (std::vector<std::pair<int, int>>{{c.cell, c.side}})) << c.line;
    EXPECT_EQ(sidesOf(c.partner), (std::vector<std::pair<int, int>>{{c.partnerCell, c.partnerSide}})) << c.partner;
    // The braced pair is an initializer list for a set of ints, so both the line and its partner
    // are inserted, not a pair.
    joined.insert({c.line, c.partner});
  }
  // A line has a partner exactly when it is one of the 18 listed; these are the same 18 lines as
  // the rim set above.
  for (int line = 1; line <= lines; ++line)
    EXPECT_EQ(triangle::wrappartner[line] != 0, joined.count(line) == 1) << line;
}

TEST(TriangleTables, TheSmallerSizesHideWhatTheirTrianglesDoNotUse) {
  // Smaller hides 19 + 8 = 27 lines and 17 triangles, which leaves the 63 lines and 37 triangles
  // that the size test counts.
  std::vector<int> smallerLines = {3, 7, 12, 18, 23, 27, 28, 29, 30, 37, 38, 47, 48, 59, 60, 71, 72, 81, 82};
  for (int line = 83; line <= 90; ++line) smallerLines.push_back(line);
  const std::vector<int> smallerCells = {6, 7, 15, 16, 26, 27, 37, 38, 46, 47, 48, 49, 50, 51, 52, 53, 54};
  std::vector<int> miniLines = {1, 2, 4, 8, 13, 19, 24, 31, 32, 33, 34, 35, 36, 39, 40, 49, 50, 61, 62, 73, 74};
  // Mini hides Smaller's lines and triangles plus 21 lines and 13 triangles of its own: 90 - 48 =
  // 42 lines and 54 - 30 = 24 triangles remain.
  std::vector<int> miniCells = {1, 2, 3, 4, 5, 8, 9, 17, 18, 28, 29, 39, 40};
  miniLines.insert(miniLines.end(), smallerLines.begin(), smallerLines.end());
  miniCells.insert(miniCells.end(), smallerCells.begin(), smallerCells.end());
  std::sort(miniLines.begin(), miniLines.end());
  std::sort(miniCells.begin(), miniCells.end());
  struct Case {
    int size;
    // References to the vectors above, which outlive the loop over the braced list of cases.
    const std::vector<int>& hiddenLines;
    const std::vector<int>& hiddenCells;
  };
  for (const Case& c :
       {Case{triangle::Smaller, smallerLines, smallerCells}, Case{triangle::Mini, miniLines, miniCells}}) {
    std::vector<int> hiddenLines, hiddenCells;
    for (int line = 1; line <= lines; ++line)
      if (!triangle::lineInSize(line, c.size)) hiddenLines.push_back(line);
    for (int cell = 1; cell <= cells; ++cell)
      if (!triangle::cellInSize(cell, c.size)) hiddenCells.push_back(cell);
    EXPECT_EQ(hiddenLines, c.hiddenLines) << c.size;
    EXPECT_EQ(hiddenCells, c.hiddenCells) << c.size;
  }
}

TEST(TriangleTables, EveryLineHasOneOfTheFiveDesignColours) {
  // 0x0040C0 is also redText. The five counts add up to 21 + 18 + 18 + 17 + 16 = 90, one colour
  // for each line.
  const std::set<Colour> colours = {0x00C0C0, 0xC000C0, 0xC0C000, 0x0040C0, 0x00C000};
  std::map<Colour, int> count;
  for (int line = 1; line <= lines; ++line) {
    EXPECT_TRUE(colours.count(triangle::designColour[line])) << line;
    ++count[triangle::designColour[line]];
  }
  EXPECT_EQ(count,
            (std::map<Colour, int>{{0x00C0C0, 21}, {0xC000C0, 18}, {0xC0C000, 18}, {0x0040C0, 17}, {0x00C000, 16}}));
}

// ---- the window --------------------------------------------------------------------

TEST(TriangleWindow, OpensOnSuperThwonkPlusAtNormalSize) {
  // Unset, 0 and 1: only 1 opens with the second sub-level checked, and unset and 0 behave alike.
  for (std::optional<int> flag : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
    Session s(flag);
    Board& b = s.board;
    EXPECT_EQ(b.caption, "Grendale Plexor 2014 in 2D  -  Thwonk Pyramo in Grendale and Orbfield");
    EXPECT_EQ(b.width, 14700);
    EXPECT_EQ(b.height, 10875);
    EXPECT_EQ(b.subLevels.items[2].checked, flag == 1);
    EXPECT_EQ(b.subLevels.items[1].checked, flag != 1);
    EXPECT_TRUE(b.gameItems[Board::SuperThwonkPlus].checked);
    EXPECT_FALSE(b.gameItems[Board::Ostrel].checked);
    EXPECT_EQ(b.gamemode, Board::SuperThwonkPlus);
    s.expectStatus("Click a circle to begin playing", blue);
    EXPECT_EQ(b.gameName->caption, "Game = Super Thwonk Plus");
    // The claim game opens the window, so the count is of triangles (54) rather than lines (90).
    EXPECT_EQ(b.movesLeft->caption, "54 moves left");
    // The results list always starts with one blank row; each finished game adds its rows after
    // it.
    EXPECT_EQ(b.resultsList->items(), std::vector<std::string>{" "});
    EXPECT_EQ(s.shownLines().size(), 90u);
    EXPECT_EQ(s.shownCells().size(), 54u);
    EXPECT_TRUE(b.sizeItems[triangle::Normal].checked);
    EXPECT_EQ(b.suddenDeath.timelimit, 100000);
    EXPECT_FALSE(b.keypad.panel->visible);
    EXPECT_TRUE(b.keypad.openButton->visible);
    // Blue moves first in the window's first game, so Blue's marker is up.
    s.expectTurnMarker(false);
    s.expectCleanBoard();
  }
}

TEST(TriangleWindow, TheHiddenItemsStayHidden) {
  Session s;
  Board& b = s.board;
  // Of the game items only Ostrel, Super Thwonk and Super Thwonk Plus are visible; Zendle is
  // reached in these tests through chooseGame alone.
  for (int i : b.gameItems.indices())
    EXPECT_EQ(b.gameItems[i].visible, i == Board::Ostrel || i == Board::SuperThwonk || i == Board::SuperThwonkPlus)
        << i;
  for (int i : b.playerItems.indices()) EXPECT_EQ(b.playerItems[i].visible, i < 2) << i;
  for (int i : b.suddenDeath.items.indices()) EXPECT_EQ(b.suddenDeath.items[i].visible, i <= 10) << i;
  EXPECT_FALSE(b.resetButton->visible);
  EXPECT_FALSE(b.orbfieldTestButton->visible);
}

// Each circle is centred on its triangle, and a click anywhere in it plays
// no line: the circle's own area takes it, or nothing does.
TEST(TriangleWindow, ACircleTakesNoLineClick) {
  Session s;
  s.ostrel(true);
  for (int cell = 1; cell <= cells; ++cell) {
    const Shape& circle = s.board.circles[cell];
    const auto& sides = triangle::triangleSides[cell];
    // Each corner is counted twice among the six endpoints of the three sides, so dividing each
    // endpoint sum by 6 gives the mean of the three corners, the triangle's centre.
    double cx = 0, cy = 0;
    for (int line : sides) {
      cx += (triangle::strokes[line].a.x + triangle::strokes[line].b.x) / 6.0;
      cy += (triangle::strokes[line].a.y + triangle::strokes[line].b.y) / 6.0;
    }
    EXPECT_LE(std::abs(circle.left + circle.width / 2 - cx), 120) << cell;
    EXPECT_LE(std::abs(circle.top + circle.height / 2 - cy), 120) << cell;
    // Samples 24 angles at the centre, half way out and just inside the rim (0.98); whatever
    // clickable control lies on top there must be none or a circle's click area, never a line's.
    for (int a = 0; a < 360; a += 15)
      for (double r : {0.0, 0.5, 0.98}) {
        const int x = static_cast<int>(circle.left + circle.width / 2.0 * (1 + r * std::cos(a * M_PI / 180)));
        const int y = static_cast<int>(circle.top + circle.height / 2.0 * (1 + r * std::sin(a * M_PI / 180)));
        Control* c = s.rt.controlAt(s.board, x, y, [](const Control& c) { return static_cast<bool>(c.onClick); });
        EXPECT_TRUE(c == nullptr || c->name() == "circleClickAreas") << cell << " at " << x << "," << y;
      }
  }
  // A click inside circle 20, off its centre, must draw no line.
  s.rt.click(s.board, s.board.circles[20].left + 300, s.board.circles[20].top + 250);
  EXPECT_TRUE(s.drawn().empty());
}

// ---- sizes ---------------------------------------------------------------------------

TEST(TriangleSizes, EachSizeShowsItsTrianglesAndCountsItsMoves) {
  struct Case {
    int size;
    std::size_t lines, cells;
    const char *ostrelMoves, *claimMoves;
  };
  // Ostrel counts lines and the claim games count triangles, at each size: Mini has 42 and 24,
  // Smaller 63 and 37, Normal 90 and 54.
  const Case cases[] = {{triangle::Mini, 42, 24, "42 moves left", "24 moves left"},
                        {triangle::Smaller, 63, 37, "63 moves left", "37 moves left"},
                        {triangle::Normal, 90, 54, "90 moves left", "54 moves left"}};
  Session s;
  Board& b = s.board;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Clicks 100 in from the button's top-left corner, which is inside it.
    s.rt.click(b, b.sizeButtons[c.size].left + 100, b.sizeButtons[c.size].top + 100);
    for (int size = 1; size <= 3; ++size) {
      EXPECT_EQ(b.sizeItems[size].checked, size == c.size);
      EXPECT_EQ(b.sizeButtons[size].backColour, size == c.size ? chosenSize : colours::systemButtonFace);
    }
    EXPECT_EQ(s.shownLines().size(), c.lines);
    EXPECT_EQ(s.shownCells().size(), c.cells);
    // The click areas and number labels of lines and circles show and hide with their strokes and
    // circles.
    for (int line = 1; line <= lines; ++line) {
      EXPECT_EQ(b.lineClickAreas[line].visible, b.lineStrokes[line].visible) << line;
      EXPECT_EQ(b.lineNumbers[line].visible, b.lineStrokes[line].visible) << line;
    }
    for (int cell = 1; cell <= cells; ++cell) EXPECT_EQ(b.circleClickAreas[cell].visible, b.circles[cell].visible);
    EXPECT_EQ(b.movesLeft->caption, c.claimMoves);
    // Switching games between games recomputes the count for the current size.
    s.choose(b.gameItems[Board::Ostrel]);
    EXPECT_EQ(b.movesLeft->caption, c.ostrelMoves);
    s.choose(b.gameItems[Board::SuperThwonk]);
    EXPECT_EQ(b.movesLeft->caption, c.claimMoves);
  }
  s.choose(b.sizeItems[triangle::Mini]);
  // Mini keeps four rows of triangles: 10 to 14, 19 to 25, 30 to 36 and 41 to 45, which is 5 + 7 +
  // 7 + 5 = 24.
  std::vector<int> mini = range(10, 14);
  for (auto [first, last] : {std::pair{19, 25}, std::pair{30, 36}, std::pair{41, 45}})
    for (int cell : range(first, last)) mini.push_back(cell);
  EXPECT_EQ(s.shownCells(), mini);
}

// A size button pressed during a game changed the count of moves left to
// the new size's, with lines of the game already drawn.
TEST(TriangleSizes, ASizeIsChosenBetweenGamesOnly) {
  Session s;
  Board& b = s.board;
  s.choose(b.gameItems[Board::Ostrel]);
  s.choose(b.playerItems[1]);
  s.clickLine(32);
  ASSERT_NE(b.lineowner[32], 0);
  const std::string moves = b.movesLeft->caption;
  // In the game under way the size button changes nothing: Normal stays checked, 90 lines stay
  // shown and the count stays as it was.
  s.rt.click(b, b.sizeButtons[triangle::Smaller].left + 100, b.sizeButtons[triangle::Smaller].top + 100);
  EXPECT_TRUE(b.sizeItems[triangle::Normal].checked);
  EXPECT_EQ(s.shownLines().size(), 90u);
  EXPECT_EQ(b.movesLeft->caption, moves);
  // Only after New game does the same click choose Smaller.
  s.choose(*b.newGameItem);
  s.rt.click(b, b.sizeButtons[triangle::Smaller].left + 100, b.sizeButtons[triangle::Smaller].top + 100);
  EXPECT_TRUE(b.sizeItems[triangle::Smaller].checked);
}

// The first line clicked in a game puts the size buttons and items away,
// whether it is drawn or refused: a size offered beside a game under way
// would be refused when chosen. No game refuses a first line, so the
// refused one is found drawn already, as if by an earlier click.
TEST(TriangleSizes, EveryLineClickedPutsTheSizesAwayARefusedOneToo) {
  for (const bool drawnAlready : {false, true}) {
    SCOPED_TRACE(drawnAlready ? "refused" : "drawn");
    Session s;
    s.ostrel(true);
    if (drawnAlready) s.rt.enter([&] { s.board.lineowner[32] = 2; });
    ASSERT_TRUE(s.sizesOffered());
    s.clickLine(32);
    EXPECT_EQ(s.messageTexts(), drawnAlready ? std::vector<std::string>{"Invalid move!"} : std::vector<std::string>{});
    EXPECT_FALSE(s.sizesOffered());
    for (int size = triangle::Mini; size <= triangle::Normal; ++size)
      EXPECT_FALSE(s.board.sizeButtons[size].visible) << size;
  }
}

TEST(TriangleSizes, OrbfieldIsPlayedAtNormalSizeOnly) {
  // Flag 1 opens on Orbfield, the second sub-level.
  Session s(1);
  Board& b = s.board;
  ASSERT_TRUE(b.subLevels.items[2].checked);
  // A smaller size forces Grendale: item 1 becomes checked, orbflag drops to 0 and both sub-level
  // items are disabled.
  s.choose(b.sizeItems[triangle::Smaller]);
  EXPECT_TRUE(b.subLevels.items[1].checked);
  EXPECT_FALSE(b.subLevels.items[2].checked);
  EXPECT_EQ(s.program.main().orbflag, 0);
  EXPECT_FALSE(b.subLevels.items[1].enabled);
  EXPECT_FALSE(b.subLevels.items[2].enabled);
  s.choose(b.sizeItems[triangle::Mini]);
  EXPECT_FALSE(b.subLevels.items[2].reachable());
  // Normal re-enables both items but keeps Grendale; Orbfield is not restored.
  s.choose(b.sizeItems[triangle::Normal]);
  EXPECT_TRUE(b.subLevels.items[1].enabled);
  EXPECT_TRUE(b.subLevels.items[2].enabled);
  EXPECT_TRUE(b.subLevels.items[1].checked);
}

// ---- the menus between games -------------------------------------------------------

TEST(TriangleMenus, TheGridShowsTheNumbersOfTheGameAndLeavesWithAChangeOfKind) {
  Session s;
  Board& b = s.board;
  // Line numbers are sampled at 17 and 90 and triangle numbers at 1 and 54; the grid numbers
  // whatever the current game takes.
  auto lineNumbersShown = [&] { return b.lineNumbers[17].caption == "17" && b.lineNumbers[90].caption == "90"; };
  auto cellNumbersShown = [&] {
    return b.circleClickAreas[1].caption == "1" && b.circleClickAreas[54].caption == "54";
  };
  s.choose(b.gameItems[Board::Ostrel]);
  s.choose(*b.showGridItem);
  EXPECT_TRUE(lineNumbersShown());
  EXPECT_FALSE(cellNumbersShown());
  s.choose(b.gameItems[Board::SuperThwonk]);  // the line numbers go with the grid
  EXPECT_FALSE(b.showGridItem->checked);
  EXPECT_EQ(b.lineNumbers[17].caption, "");
  s.choose(*b.showGridItem);
  EXPECT_TRUE(cellNumbersShown());
  // Between the two claim games the grid stays checked, because both number triangles.
  s.choose(b.gameItems[Board::SuperThwonkPlus]);  // a claim game again: the numbers stay
  EXPECT_TRUE(b.showGridItem->checked);
  EXPECT_TRUE(cellNumbersShown());
  // Going from a claim game to Ostrel unchecks the grid and clears the triangle numbers.
  s.choose(b.gameItems[Board::Ostrel]);
  EXPECT_FALSE(b.showGridItem->checked);
  EXPECT_EQ(b.circleClickAreas[1].caption, "");
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(b.gameName->caption, "Game = Ostrel");
}

TEST(TriangleMenus, EitherSubLevelItemSwitchesAndOrbfieldLeavesSuperThwonkForOstrel) {
  Session s;
  Board& b = s.board;
  // Choosing either sub-level item switches to the other one, so a second choice on item 1 brings
  // Grendale back.
  s.choose(b.subLevels.items[1]);  // the checked item switches too
  EXPECT_TRUE(b.subLevels.items[2].checked);
  EXPECT_EQ(s.program.main().orbflag, 1);
  s.choose(b.subLevels.items[1]);
  EXPECT_TRUE(b.subLevels.items[1].checked);
  EXPECT_EQ(s.program.main().orbflag, 0);

  // Choosing Orbfield while in Super Thwonk moves the game to Ostrel, with its game name and
  // status.
  s.choose(b.gameItems[Board::SuperThwonk]);
  s.choose(b.subLevels.items[2]);
  EXPECT_TRUE(b.gameItems[Board::Ostrel].checked);
  EXPECT_EQ(b.gamemode, Board::Ostrel);
  EXPECT_EQ(b.gameName->caption, "Game = Ostrel");
  s.expectStatus("Click a line to begin playing", blue);
  // Super Thwonk can then be chosen again with Orbfield still checked.
  s.choose(b.gameItems[Board::SuperThwonk]);  // and may be chosen again there
  EXPECT_TRUE(b.subLevels.items[2].checked);
  EXPECT_EQ(b.gamemode, Board::SuperThwonk);

  // The next 2D board opens on the sub-level chosen last.
  s.choose(b.otherGames.items[0][1]);
  // The sub-level lives in the program's shared orbflag, so the square board opens on Orbfield.
  auto& square = static_cast<square::SquareBoard&>(s.program.window(shell::WindowId::square));
  EXPECT_TRUE(square.subLevels.items[2].checked);
}

// While the keypad is open, every game chosen numbers what it takes: the
// lines in Ostrel, the triangles in the claim games.
TEST(TriangleMenus, WhileTheKeypadIsOpenEveryGameNumbersWhatItTakes) {
  Session s;
  Board& b = s.board;
  s.choose(b.gameItems[Board::Ostrel]);
  s.choose(*b.showKeypadItem);
  // Super Thwonk Plus appears twice so that the change from claim game to Ostrel and back to a
  // claim game is checked in both directions.
  for (const int game : {Board::SuperThwonk, Board::SuperThwonkPlus, Board::Ostrel, Board::SuperThwonkPlus}) {
    SCOPED_TRACE(game);
    s.choose(b.gameItems[game]);
    ASSERT_TRUE(b.keypad.panel->visible);
    const bool claims = game != Board::Ostrel;
    EXPECT_EQ(b.lineNumbers[17].caption, claims ? "" : "17");
    EXPECT_EQ(b.circleClickAreas[54].caption, claims ? "54" : "");
  }
}

TEST(TriangleMenus, PlayersBringTheKeypadAndZendleKeepsTwo) {
  Session s;
  Board& b = s.board;
  // Two players opens the keypad and checks both its item and the grid; the open button stays
  // visible, and the window's opening game Super Thwonk Plus gets its triangle numbers.
  s.choose(b.playerItems[1]);
  EXPECT_TRUE(b.keypad.panel->visible);
  EXPECT_TRUE(b.keypad.openButton->visible);  // as F12 leaves it
  EXPECT_TRUE(b.showKeypadItem->checked);
  EXPECT_TRUE(b.showGridItem->checked);  // the keypad brings the numbers it takes
  EXPECT_EQ(b.circleClickAreas[54].caption, "54");
  s.choose(b.playerItems[0]);
  EXPECT_FALSE(b.keypad.panel->visible);
  EXPECT_FALSE(b.showKeypadItem->checked);
  EXPECT_TRUE(b.keypad.openButton->visible);

  // chooseGame is called directly because Zendle's menu item is hidden; it checks two players and
  // counts lines, 90, as Ostrel does.
  s.rt.enter([&] { b.chooseGame(Board::Zendle); });
  EXPECT_TRUE(b.playerItems[1].checked);
  EXPECT_EQ(b.gameName->caption, "Game = Zendle");
  EXPECT_EQ(b.movesLeft->caption, "90 moves left");
  // Zendle refuses one player with a message and keeps two players checked.
  s.choose(b.playerItems[0]);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"   Zendle is a two player game only."});
  EXPECT_TRUE(b.playerItems[1].checked);
  EXPECT_FALSE(b.playerItems[0].checked);
}

// The keypad opened any way brings the numbers it takes; closed by "<<<"
// it leaves them.
TEST(TriangleMenus, TheKeypadItemAndVBringTheGridAndBackLeavesIt) {
  Session s;
  Board& b = s.board;
  s.choose(b.gameItems[Board::Ostrel]);
  // The keypad item opens the panel, checks the grid, puts focus in the entry box and makes enter
  // the default button in place of New game.
  s.choose(*b.showKeypadItem);
  EXPECT_TRUE(b.keypad.panel->visible);
  EXPECT_TRUE(b.showGridItem->checked);
  EXPECT_EQ(b.lineNumbers[12].caption, "12");
  EXPECT_EQ(b.focus(), &*b.keypad.entry);
  EXPECT_TRUE(b.keypad.enterButton->isDefault);
  EXPECT_FALSE(b.newGameButton->isDefault);
  // Closed through its item, the keypad also unchecks the grid and clears the numbers.
  s.choose(*b.showKeypadItem);
  EXPECT_FALSE(b.keypad.panel->visible);
  EXPECT_FALSE(b.showGridItem->checked);
  EXPECT_EQ(b.lineNumbers[12].caption, "");

  // While the panel is open the "V" button hides itself.
  s.rt.clickControl(*b.keypad.openButton);  // "V"
  EXPECT_TRUE(b.keypad.panel->visible);
  EXPECT_FALSE(b.keypad.openButton->visible);
  EXPECT_TRUE(b.showKeypadItem->checked);
  EXPECT_TRUE(b.showGridItem->checked);
  EXPECT_EQ(b.lineNumbers[12].caption, "12");
  s.rt.clickControl(*b.keypad.closeButton);  // "<<<"
  EXPECT_FALSE(b.keypad.panel->visible);
  EXPECT_TRUE(b.keypad.openButton->visible);
  EXPECT_FALSE(b.showKeypadItem->checked);
  EXPECT_TRUE(b.showGridItem->checked);
}

// ---- Ostrel ------------------------------------------------------------------------

TEST(TriangleOstrel, AFreeLineIsDrawnInTurnAndADrawnOneRefused) {
  Session s;
  s.ostrel(true);
  ASSERT_TRUE(s.sizesOffered());
  s.clickLine(32);  // an inner slanted line: two sides
  EXPECT_EQ(s.board.lineowner[32], 2);
  EXPECT_EQ(s.board.sideowner[1][1], 2);
  EXPECT_EQ(s.board.sideowner[2][3], 2);
  EXPECT_EQ(s.board.lineStrokes[32].borderColour, blue);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 32");
  EXPECT_EQ(s.board.movesLeft->caption, "89 moves left");
  s.expectStatus("No score    Red's turn.", redText);
  s.expectTurnMarker(true);
  EXPECT_TRUE(s.menusLocked());
  // Red's lines get owner code 1 and the red stroke colour.
  s.clickLine(1);  // on Grendale a border line is one line with one side
  EXPECT_EQ(s.board.lineowner[1], 1);
  EXPECT_EQ(s.board.lineStrokes[1].borderColour, red);
  EXPECT_EQ(s.board.sideowner[2][1], 1);
  EXPECT_EQ(s.drawn(), (std::vector<int>{1, 32}));

  // A drawn line gives "Invalid move!" and changes neither the last move nor the turn: it is still
  // Blue's.
  s.clickLine(32);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 1");
  s.expectStatus("No score    Blue's turn.", blue);
  EXPECT_EQ(s.board.turn, shell::Player::Blue);

  // The computer's opening line puts the sizes away, as the first line of a
  // game does; a click on it is refused.
  Session t;
  t.ostrel(false);
  // With a draw of 0.0 the computer, opening as Red after New game, takes the first free line, 1.
  t.host.scriptRandom({0.0});
  t.newGame();
  ASSERT_EQ(t.drawn(), std::vector<int>{1});
  EXPECT_FALSE(t.sizesOffered());
  t.clickLine(1);
  EXPECT_EQ(t.messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_FALSE(t.sizesOffered());
}

TEST(TriangleOstrel, ALineScoresWhatItCompletesFlashingEachTriangleInTurn) {
  struct Case {
    const char* name;
    bool zendle;
    std::vector<int> before;  // completing nothing
    int last;
    std::vector<int> cells;
    std::string status;
    Colour statusColour, fill;
    bool blueScores, redToMove;
  };
  // Turns alternate while nothing scores, so the before lines go Blue, Red, Blue, Red and the last
  // is Blue's: in "double", 32 closes triangles 1 (32, 4, 31) and 2 (1, 33, 32). In "Red's single"
  // the three before lines leave 33 as Red's, which closes triangle 3 (34, 5, 33).
  const Case cases[] = {
      {"double", false, {4, 31, 1, 33}, 32, {1, 2}, "  Double score!      Two cool!", blue, blue, true, false},
      {"Red's single", false, {34, 90, 5}, 33, {3}, " Score!      Red goes again.", redText, red, false, true},
      {"Zendle", true, {4, 90, 31, 89}, 32, {1}, " Score!      Red's turn now.", red, blue, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.ostrel(true);
    if (c.zendle) s.rt.enter([&] { s.board.chooseGame(Board::Zendle); });
    s.clickLines(c.before);
    ASSERT_EQ(s.board.blueScore->caption, "0");
    ASSERT_EQ(s.board.redScore->caption, "0");
    std::vector<std::vector<int>> flashed;
    for (std::size_t k = 0; k < c.cells.size(); ++k)
      s.host.after(500 + 1250 * static_cast<std::int64_t>(k), [&] { flashed.push_back(s.yellowLines()); });
    s.clickLine(c.last);

    std::vector<std::vector<int>> expected;
    for (int cell : c.cells) {
      const auto& sides = triangle::triangleSides[cell];
      std::vector<int> lines(sides.begin(), sides.end());
      std::sort(lines.begin(), lines.end());
      expected.push_back(lines);
      EXPECT_EQ(s.board.cellscored[cell], 1) << cell;
      EXPECT_EQ(s.board.circles[cell].fillColour, c.fill) << cell;
    }
    EXPECT_EQ(flashed, expected);
    // When the flashing is over no line is yellow.
    EXPECT_TRUE(s.yellowLines().empty());
    s.expectStatus(c.status, c.statusColour);
    const std::string count = std::to_string(c.cells.size());
    EXPECT_EQ(s.board.blueScore->caption, c.blueScores ? count : "0");
    EXPECT_EQ(s.board.redScore->caption, c.blueScores ? "0" : count);
    s.expectTurnMarker(c.redToMove);
    // The next mover's line takes that player's colour: Red's 88 or Blue's 87.
    const int next = c.redToMove ? 88 : 87;
    s.clickLine(next);
    EXPECT_EQ(s.board.lineStrokes[next].borderColour, c.redToMove ? red : blue);
  }
}

TEST(TriangleOstrel, ZendleNeverScoresATriangleOfBothColours) {
  Session s;
  s.rt.enter([&] { s.board.chooseGame(Board::Zendle); });
  // Triangle 1 is closed by 4 (Blue), 31 (Red) and 32 (Red); a triangle of mixed colours scores
  // nothing, and the turn passes to Blue as after any line that scores nothing.
  s.clickLines({4, 31, 90, 32});  // Blue 4 and 90, Red 31 and 32: triangle 1 is closed in both colours
  EXPECT_EQ(s.board.cellscored[1], 0);
  EXPECT_EQ(s.board.blueScore->caption, "0");
  EXPECT_EQ(s.board.redScore->caption, "0");
  s.expectStatus("No score    Blue's turn.", blue);
}

TEST(TriangleOstrel, OnOrbfieldABorderLineScoresAcrossTheJoin) {
  Session s(1);
  s.ostrel(true);
  s.clickLines({84, 85});
  s.clickLine(1);  // Blue: its partner 28 closes triangle 49 at the bottom
  EXPECT_EQ(s.drawn(), (std::vector<int>{1, 28, 84, 85}));
  EXPECT_EQ(s.board.lineStrokes[28].borderColour, blue);
  EXPECT_EQ(s.board.lineowner[28], 2);
  EXPECT_EQ(s.board.sideowner[2][1], 2);
  EXPECT_EQ(s.board.sideowner[49][2], 2);
  EXPECT_EQ(s.board.cellscored[49], 1);
  EXPECT_EQ(s.board.blueScore->caption, "1");
  s.expectStatus(" Score!      Blue goes again.", blue);
  // The partner counts as a move: 90 minus four drawn lines leaves 86.
  EXPECT_EQ(s.board.movesLeft->caption, "86 moves left");
  s.clickLine(28);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
}

// ---- the computer ----------------------------------------------------------------------

TEST(TriangleComputer, CompletesTheLowestTwoSidedTriangleThroughItsFirstFreeSideThenPlaysSafe) {
  struct Case {
    const char* name;
    std::vector<int> before;  // two players
    int last;                 // Blue's, against the computer
    std::vector<int> computer;
    int redCount;
  };
  const Case cases[] = {
      // Triangles 10 (42, 9, 41) and 20 (9, 53, 52) get their second side
      // from line 9; the first safe line after them is 1.
      {"two triangles", {42, 53}, 9, {41, 52, 1}, 2},
      // Triangle 3 (34, 5, 33) lacks its first side.
      {"side 1", {5, 90}, 33, {34, 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.ostrel(true);
    s.clickLines(c.before);
    s.computerPlaysRed();
    std::vector<std::vector<int>> shown;
    for (std::size_t k = 0; k < c.computer.size(); ++k)
      s.host.after(250 + 1750 * static_cast<std::int64_t>(k), [&] { shown.push_back(s.yellowLines()); });
    s.host.scriptRandom({0.0});
    const int draws = s.host.randomDraws();
    s.clickLine(c.last);
    std::vector<std::vector<int>> expected;
    for (int line : c.computer) expected.push_back({line});
    EXPECT_EQ(shown, expected);
    // Closing triangles uses no random number; only the safe line draws one.
    EXPECT_EQ(s.host.randomDraws() - draws, 1);
    for (int line : c.computer) {
      EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
      EXPECT_EQ(s.board.lineowner[line], 1) << line;
    }
    EXPECT_EQ(s.board.redScore->caption, std::to_string(c.redCount));
    s.expectStatus("No score    Blue's turn.", blue);
    s.expectTurnMarker(false);
    EXPECT_EQ(s.board.lastMove->caption, "Last move: " + std::to_string(c.computer.back()));
    // After the computer's reply the board is idle and it is Blue's turn.
    EXPECT_EQ(s.board.busy, 0);
    EXPECT_EQ(s.board.turn, shell::Player::Blue);
  }
}

TEST(TriangleComputer, DrawsAtRandomAmongTheSafeLinesElseAnyLineOfTheSize) {
  struct Case {
    const char* name;
    int size;
    bool orbfield;
    std::vector<int> before;  // two players, Red first
    int last;                 // Blue's
    double draw;
    int line;
  };
  // Line 45 gives triangles 13 and 14 a side; their lines are unsafe.
  const std::vector<int> matching = {9, 14, 15, 20, 43, 45, 55, 57, 67, 69, 77};
  const Case cases[] = {
      {"first safe line", triangle::Normal, false, {}, 45, 0.0, 1},
      {"last safe line", triangle::Normal, false, {}, 45, 0.99, 90},
      {"last safe line of the Mini board", triangle::Mini, false, {}, 45, 0.99, 80},
      {"last safe line of the Smaller board", triangle::Smaller, false, {}, 45, 0.99, 80},
      // Every Mini triangle holds one side: no line is safe, any will do.
      {"first line of the Mini board", triangle::Mini, false, matching, 79, 0.0, 5},
      {"last line of the Mini board", triangle::Mini, false, matching, 79, 0.99, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.ostrel(true);
    s.choose(s.board.sizeItems[c.size]);
    if (!c.before.empty()) s.newGame();  // Red opens, so that Blue draws the last of the lines
    s.clickLines(c.before);
    s.computerPlaysRed();
    s.host.scriptRandom({c.draw});
    s.clickLine(c.last);
    std::vector<int> expected = c.before;
    expected.insert(expected.end(), {c.last, c.line});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(s.drawn(), expected);
    EXPECT_EQ(s.board.lineowner[c.line], 1);
    // The computer's line must be one of the lines shown at the size.
    EXPECT_TRUE(s.board.lineStrokes[c.line].visible);
  }
}

TEST(TriangleComputer, OnOrbfieldItsBorderLineDrawsThePartnerRed) {
  Session s(1);
  s.ostrel(false);
  // The first safe line is 1, and on Orbfield its partner 28 is drawn in Red too, filling triangle
  // 49's side 2; with 45, 1 and 28 drawn, 87 moves remain.
  s.host.scriptRandom({0.0});  // line 1, the first safe line
  s.clickLine(45);
  EXPECT_EQ(s.drawn(), (std::vector<int>{1, 28, 45}));
  for (int line : {1, 28}) {
    EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    EXPECT_EQ(s.board.lineowner[line], 1) << line;
  }
  EXPECT_EQ(s.board.sideowner[2][1], 1);
  EXPECT_EQ(s.board.sideowner[49][2], 1);
  EXPECT_EQ(s.board.movesLeft->caption, "87 moves left");
}

// ---- whole games and the results list --------------------------------------------------

TEST(TriangleResults, TwoGamesWriteTheirRowsWithOneTabAndRunningSubtotals) {
  Session s;
  Board& b = s.board;
  s.ostrel(true);
  s.choose(b.sizeItems[triangle::Mini]);
  const std::vector<int> shown = s.shownLines();
  // Clicking the Mini lines in ascending order, with Blue opening, ends in a 12 to 12 tie; the
  // same lines in descending order with Red opening give Red all 24 triangles.
  s.clickLines(shown);  // Blue opens
  EXPECT_EQ(b.movesLeft->caption, "0 moves left");
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(b.gameOverWords[i].visible) << i;
  // The keypad hides for the results and its item stays checked; New game
  // brings it back, with the keyboard in its box.
  EXPECT_FALSE(b.keypad.panel->visible);
  EXPECT_TRUE(b.showKeypadItem->checked);
  EXPECT_TRUE(b.newGameButton->isDefault);
  EXPECT_EQ(b.focus(), &*b.newGameButton);
  // The finished game has been written to the results list once.
  EXPECT_EQ(b.roundlogged, 1);

  s.newGame();  // Red opens
  s.expectCleanBoard();
  for (int i : {0, 1, 2, 3}) EXPECT_FALSE(b.gameOverWords[i].visible) << i;
  EXPECT_TRUE(b.keypad.panel->visible);
  EXPECT_EQ(b.focus(), &*b.keypad.entry);
  EXPECT_TRUE(b.keypad.enterButton->isDefault);
  EXPECT_FALSE(b.newGameButton->isDefault);
  EXPECT_EQ(b.movesLeft->caption, "42 moves left");
  s.clickLines(std::vector<int>(shown.rbegin(), shown.rend()));
  // Each game adds its round row, a running subtotal and a blank row after the opening blank, so
  // two games make 1 + 3 + 3 = 7 rows; the subtotals add up 12 + 0 and 12 + 24.
  EXPECT_EQ(b.resultsList->items(),
            (std::vector<std::string>{" ", "Round 1 -Tie\t12\t12", "  Subtotal -Tie\t12\t12", " ",
                                      "Round 2 -Red\t0\t24", "  Subtotal -Red\t12\t36", " "}));
  EXPECT_EQ(b.blueSubtotal->caption, "12");
  EXPECT_EQ(b.redSubtotal->caption, "36");
  s.clickLine(shown.front());  // a finished game takes no line
  // A click after game over writes no more rows.
  EXPECT_EQ(s.board.resultsList->listCount(), 7);
}

TEST(TriangleResults, AGameAgainstTheComputerRunsToGameOver) {
  Session s;
  s.ostrel(false);
  s.choose(s.board.sizeItems[triangle::Mini]);
  // Blue plays the lowest free line it can see each turn, until the results list grows from its
  // one blank row; 42 turns bound the loop at Mini size.
  for (int turns = 0; turns < 42 && s.board.resultsList->listCount() == 1; ++turns)
    s.clickLine(s.linesWhere([&](int line, const Line& l) { return l.visible && s.board.lineowner[line] == 0; })[0]);
  ASSERT_EQ(s.board.resultsList->listCount(), 4);
  const int blue = std::stoi(s.board.blueScore->caption), red = std::stoi(s.board.redScore->caption);
  // At game over both scores together make Mini's 24 triangles, and the clock has stopped.
  EXPECT_EQ(blue + red, 24);
  EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
  EXPECT_FALSE(s.board.suddenDeath.running());
}

// ---- New game --------------------------------------------------------------------------

TEST(TriangleNewGame, TheOpenerAlternatesAndTheMarkerShowsWhoMoves) {
  Session s;
  s.ostrel(false);
  // Consistent with free line floor(0.5 × 90) + 1 = 46 being taken.
  s.host.scriptRandom({0.5});  // the 46th of 90 free lines
  s.newGame();                 // Red: the computer's line
  EXPECT_EQ(s.drawn(), std::vector<int>{46});
  EXPECT_EQ(s.board.lineStrokes[46].borderColour, red);
  s.expectStatus("No score    Blue's turn.", blue);
  s.expectTurnMarker(false);
  EXPECT_FALSE(s.sizesOffered());  // the computer's line was the first
  EXPECT_TRUE(s.menusLocked());
  EXPECT_EQ(s.board.movesLeft->caption, "89 moves left");
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 46");
  EXPECT_EQ(s.board.turn, shell::Player::Blue);

  // The second New game gives Blue the opening: clean board, no last move, menus free and all 90
  // moves left.
  s.newGame();  // Blue
  s.expectCleanBoard();
  EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
  s.expectStatus("Click a line to begin playing", blue);
  s.expectTurnMarker(false);
  EXPECT_FALSE(s.menusLocked());
  EXPECT_EQ(s.board.movesLeft->caption, "90 moves left");

  s.choose(s.board.playerItems[1]);
  s.clickLines({1, 2});  // Blue's marker is up
  // In a two-player game nothing is drawn for Red, and the sizes are still offered until Red's
  // first line.
  s.newGame();           // Red, two players: the referee calls Red
  s.expectStatus("No score    Red's turn.", redText);
  s.expectTurnMarker(true);
  EXPECT_TRUE(s.drawn().empty());
  EXPECT_TRUE(s.sizesOffered());
  s.clickLine(7);
  EXPECT_EQ(s.board.lineStrokes[7].borderColour, red);
  s.clickLine(8);  // Red's marker is up
  // The opener alternates at each New game whichever marker was up before, so Blue draws 7 this
  // time.
  s.newGame();     // Blue
  s.expectTurnMarker(false);
  s.clickLine(7);
  EXPECT_EQ(s.board.lineStrokes[7].borderColour, blue);
}

// A move that New game, Exit or closing the window interrupts in the
// computer's pause leaves nothing of itself on the board.
TEST(TriangleNewGame, InterruptingTheComputersLineStopsIt) {
  // Each input comes from the shared helper with its name, an action on the session and whether it
  // ends the program.
  for (const auto& c : interruptingInputs<Session>()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.ostrel(false);
    // A time limit is chosen so that the check below can show no clock started after the
    // interruption.
    s.choose(s.board.suddenDeath.items[8]);
    s.host.scriptRandom({0.0});  // line 1
    s.host.after(250, [&] { c.input(s); });
    s.newGame();  // Red opens; cut short half-way through its line
    EXPECT_EQ(s.board.lineowner[1], 0);
    EXPECT_EQ(s.rt.ended(), c.ends);
    if (c.ends) continue;
    // The second New game gave Blue the opening on a clean board.
    s.expectCleanBoard();
    s.expectStatus("Click a line to begin playing", blue);
    s.expectTurnMarker(false);
    EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
    EXPECT_FALSE(s.menusLocked());
    // Twenty seconds without Blue's line bring no message: no clock is running.
    s.host.runFor(20000);
    EXPECT_TRUE(s.host.messages().empty());  // no clock runs before Blue's first line
    s.host.scriptRandom({0.99});
    s.clickLine(20);
    EXPECT_EQ(s.drawn().size(), 2u);  // Blue's line and the computer's reply
    EXPECT_EQ(s.board.lineowner[1], 0);
  }
}

// ---- the keypad --------------------------------------------------------------------------

// The keypad reads a text's leading number, blanks skipped: a line's number
// in Ostrel, a triangle's in the claim games, where that one is on the
// board; the range is that of the number as read, halves then rounded to
// even. A number beyond 16 bits names nothing.
TEST(TriangleKeypad, EveryTypedTextPlaysOnlyAVisibleMoveOfTheGame) {
  // Game indices that the typed cases name; a case without one plays in ostrel, which is Normal
  // size.
  enum { ostrel, ostrelMini, ostrelSmaller, superThwonk };
  const std::vector<typed_cases::Case> cases = {{"", std::nullopt},
                                                {"abc", std::nullopt},
                                                {"0", std::nullopt},
                                                {"91", std::nullopt},
                                                {"-5", std::nullopt},
                                                {"0.6", std::nullopt},
                                                {"90.5", std::nullopt},
                                                {"12", 12},
                                                {" 1 2", 12},
                                                {"  7", 7},
                                                {"1.5", 2},
                                                {"90", 90},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"1", std::nullopt, ostrelMini},
                                                {"90", std::nullopt, ostrelSmaller},
                                                {"80", 80, ostrelSmaller},
                                                {"54", 54, superThwonk},
                                                {"55", std::nullopt, superThwonk},
                                                {"65545", std::nullopt, superThwonk}};
  typed_cases::enterEach(cases, [](int g, const auto& enter) {
    Session s;
    s.ostrel(true);
    if (g == superThwonk) {
      s.choose(s.board.gameItems[Board::SuperThwonk]);
    } else {
      const int size = g == ostrelMini ? triangle::Mini : g == ostrelSmaller ? triangle::Smaller : triangle::Normal;
      s.choose(s.board.sizeItems[size]);
    }
    // Choosing the keypad item toggles it, so it is chosen only when not already open.
    if (!s.board.showKeypadItem->checked) s.choose(*s.board.showKeypadItem);
    // The helper checks what each entry played: the lines drawn in Ostrel, or in Super Thwonk the
    // triangles whose celltaken is 1.
    typed_cases::KeypadInPlay b{s.rt, s.host, s.board, s.board.keypad, [&] {
                                  if (g != superThwonk) return s.drawn();
                                  std::vector<int> claimed;
                                  for (int cell = 1; cell <= cells; ++cell)
                                    if (s.board.celltaken[cell] == 1) claimed.push_back(cell);
                                  return claimed;
                                }};
    enter(b);
  });
}

TEST(TriangleKeypad, DigitsClearAndABusyBoardKeepsTheNumber) {
  Session s;
  s.ostrel(true);
  // Digit buttons append to the entry text.
  for (int digit : {1, 2}) s.rt.clickControl(s.board.keypad.digits[digit]);
  EXPECT_EQ(s.board.keypad.entry->text, "12");
  s.rt.clickControl(*s.board.keypad.clearButton);
  EXPECT_EQ(s.board.keypad.entry->text, "");
  // With busy 1 an entered number plays nothing and stays in the box.
  s.board.busy = 1;
  s.type("12");
  EXPECT_EQ(s.board.keypad.entry->text, "12");
  EXPECT_TRUE(s.drawn().empty());
  s.board.busy = 0;
  s.rt.focusControl(*s.board.keypad.entry);
  s.rt.keyDown(s.board, keys::enter);  // Enter in the box presses "enter"
  EXPECT_EQ(s.drawn(), std::vector<int>{12});
  // In the claim games the number names a triangle, which it claims.
  s.rt.enter([&] { s.board.newGame(); });
  s.rt.enter([&] { s.board.newGame(); });
  s.choose(s.board.gameItems[Board::SuperThwonk]);
  // An accepted number clears the box; the claimed triangle's sides are drawn 8 wide while no line
  // gets an owner.
  s.type("12");
  EXPECT_EQ(s.board.keypad.entry->text, "");
  EXPECT_EQ(s.board.celltaken[12], 1);
  for (int line : triangle::triangleSides[12]) EXPECT_EQ(s.board.lineStrokes[line].borderWidth, 8) << line;
  EXPECT_TRUE(std::all_of(s.board.lineowner.begin(), s.board.lineowner.end(), [](int o) { return o == 0; }));
}

TEST(TriangleKeypad, TheHiddenButtonsStartANewGameAndTakeATriangleNumber) {
  Session s;
  s.ostrel(true);
  s.clickLine(5);
  s.rt.enter([&] { s.board.resetButton->onClick(0); });
  EXPECT_TRUE(s.drawn().empty());
  s.expectStatus("No score    Red's turn.", redText);
  // The test button draws a triangle's Orbfield extension on Grendale too,
  // in Ostrel without the Plus lines.
  for (const char* text : {"91", "54"}) {
    // waitclick is set before each press; 91 names no triangle, clears the box and leaves
    // waitclick and the board as they were.
    s.board.waitclick = 1;
    s.board.keypad.entry->text = text;
    s.rt.enter([&] { s.board.orbfieldTestButton->onClick(0); });
    EXPECT_EQ(s.board.keypad.entry->text, "");
    EXPECT_EQ(s.board.waitclick, text == std::string("54") ? 0 : 1) << text;
    // The six lines that the test button draws for triangle 54.
    const std::vector<int> row54 = {8, 26, 39, 61, 79, 82};
    EXPECT_EQ(s.drawn(), text == std::string("54") ? row54 : std::vector<int>{}) << text;
  }
}

// ---- reopening, the shell and the clock ------------------------------------------------

TEST(TriangleShell, ReopeningGivesTheWindowOfItsFirstOpening) {
  Session s;
  s.ostrel(false);
  s.choose(s.board.sizeItems[triangle::Mini]);
  s.choose(s.board.suddenDeath.items[8]);
  s.host.scriptRandom({0.0});
  s.newGame();  // Red opens: the computer's line 5
  s.clickLine(79);
  ASSERT_EQ(s.drawn().size(), 3u);
  // busy is set as a computer's last line leaves it, to show that reopening resets it.
  s.rt.enter([&] { s.board.busy = 1; });  // as a computer's last line leaves it
  // Switching to the house board unloads this window.
  s.rt.enter([&] { s.program.switchgame(s.board, shell::WindowId::house); });
  ASSERT_FALSE(s.board.loaded());
  s.host.runFor(20000);  // the clock went with the window
  EXPECT_TRUE(s.host.messages().empty());
  auto& house = s.program.window(shell::WindowId::house);
  // Coming back loads a window with first-opening settings: the claim game, Normal size,
  // time-limit item 1, one blank results row and Blue to move.
  s.rt.enter([&] { s.program.switchgame(house, shell::WindowId::triangle); });
  ASSERT_TRUE(s.board.loaded());

  s.expectCleanBoard();
  EXPECT_EQ(s.board.turn, shell::Player::Blue);
  EXPECT_EQ(s.board.gameover, 0);
  EXPECT_EQ(s.board.waitclick, 0);
  EXPECT_EQ(s.board.roundlogged, 0);
  EXPECT_TRUE(s.board.gameItems[Board::SuperThwonkPlus].checked);
  EXPECT_TRUE(s.board.sizeItems[triangle::Normal].checked);
  EXPECT_TRUE(s.board.suddenDeath.items[1].checked);
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
  EXPECT_FALSE(s.menusLocked());
  s.choose(s.board.gameItems[Board::Ostrel]);
  s.choose(s.board.playerItems[1]);
  s.clickLine(7);
  EXPECT_EQ(s.board.lineowner[7], 2);
  // After reopening, owner 2 shows Blue's line, and the visit's first New game still goes to Red.
  s.newGame();  // the first New game of a visit gives Red the opening
  s.expectStatus("No score    Red's turn.", redText);
}

TEST(TriangleShell, EveryBoardsOtherGamesReachesTheTriangleBoard) {
  Session s;
  // The triangle board's own item in its other-games menu is checked and disabled.
  const MenuItem& own = s.board.otherGames.items[0][2];
  EXPECT_EQ(own.caption, "2D -Thwonk Pyramo in Grendale and Orbfield   (Triangular)");
  EXPECT_TRUE(own.checked);
  EXPECT_FALSE(own.enabled);
  EXPECT_EQ(s.board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D");
  EXPECT_EQ(s.board.otherGames.items[1][9].caption, "3D - Thwonk a Bogger Wall");

  // Round trips go through the square board, the house board and the cube board, each returning
  // through its item [0][2]; the cube board is unloaded once left.
  s.choose(s.board.otherGames.items[0][1]);
  auto& square = static_cast<square::SquareBoard&>(s.program.window(shell::WindowId::square));
  s.choose(square.otherGames.items[0][2]);
  ASSERT_TRUE(s.board.visible());
  s.choose(s.board.otherGames.items[0][4]);
  auto& house = static_cast<house::HouseBoard&>(s.program.window(shell::WindowId::house));
  s.choose(house.otherGames.items[0][2]);
  ASSERT_TRUE(s.board.visible());
  s.choose(s.board.otherGames.items[1][7]);
  auto& cube = static_cast<cube::CubeBoard&>(s.program.window(shell::WindowId::cube));
  s.choose(cube.otherGames.items[0][2]);
  EXPECT_TRUE(s.board.visible());
  EXPECT_FALSE(cube.loaded());
}

TEST(TriangleShell, TheNetworkItemsOnlySaySo) {
  Session s;
  s.choose(*s.board.serverModeItem);
  s.choose(*s.board.clientModeItem);
  // Each network item shows one message and touches neither board nor panel.
  EXPECT_EQ(s.host.messages().size(), 2u);
  s.expectCleanBoard();
  expectHiddenNetworkPanel(s.rt, s.board.networkPanel, 14700, 10875);
}

TEST(TriangleSuddenDeath, TheLimitRunsItsLabelledTimeAfterTheComputersReply) {
  Session s;
  s.ostrel(false);
  // Item 5 carries the "30 seconds" label; the clock starts only after the computer has replied to
  // Blue's 22.
  s.choose(s.board.suddenDeath.items[5]);  // "30 seconds"
  s.clickLine(22);
  ASSERT_TRUE(s.board.suddenDeath.running());
  expectClockRunsOut(s.host, s.rt, 30000, s.board);
  // Five more seconds end nothing more: the program ended once.
  s.host.runFor(5000);
  EXPECT_EQ(s.host.endCount(), 1);

  Session t;
  t.ostrel(true);
  t.choose(t.board.suddenDeath.items[8]);
  // In the two-player game the clock is not running after Blue's and Red's lines, so 30 seconds
  // pass without the program ending.
  t.clickLines({7, 20});
  EXPECT_FALSE(t.board.suddenDeath.running());
  t.host.runFor(30000);
  EXPECT_FALSE(t.rt.ended());
}

}  // namespace
