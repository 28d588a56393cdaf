// The house board on the headless host: its drawing and regions, Ostrel
// with its flashes and the computer's lines, the results list, New game's
// openings, the move clock, the menus and reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/program.h"
#include "board_session.h"
#include "boards/house/house_board.h"
#include "boards/square/square_board.h"
#include "clock_expectations.h"
#include "forms/headless_host.h"

namespace {

using namespace forms;
using Board = house::HouseBoard;

// Used for free lines on the first opening and again after reopening; after New game the free
// lines are blue instead, as expectCleanBoard(blue) checks.
constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour redText = 0x0040C0;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour navy = 0x800000;

// One run of the program with the house board open.
struct Session : BoardSession<Board, 34> {
  // With no arguments Blue plays against the computer, which answers as Red. twoPlayers picks the
  // second players item so that both sides are clicked by the test. orbflag goes to BoardSession;
  // OnlyOrbflagOneChecksTheHiddenOrbfieldItem shows its effect.
  explicit Session(bool twoPlayers = false, std::optional<int> orbflag = std::nullopt)
      : BoardSession(shell::WindowId::house, orbflag) {
    if (twoPlayers) choose(board.playerItems[1]);
  }

  void newGame() { choose(*board.newGameItem); }
  // The middle of the area; for one that takes clicks only along its own
  // stroke, the middle of the stretch of stroke inside it.
  void clickArea(int area) {
    // The area's rectangle comes from the board; for most areas its centre is the click point.
    const Label& a = board.lineClickAreas[area];
    int x = a.left + a.width / 2, y = a.top + a.height / 2;
    if (a.hitLine) {
      const HitLine& s = *a.hitLine;
      std::vector<std::pair<int, int>> inside;
      // Samples 101 points along the stroke, from end to end, with integer division. For a stroke
      // from (0,0) to (1000,500), i = 50 gives (500,250).
      for (int i = 0; i <= 100; ++i) {
        const int px = s.x1 + (s.x2 - s.x1) * i / 100, py = s.y1 + (s.y2 - s.y1) * i / 100;
        // The rectangle is half-open, so a point on its right or bottom edge counts as outside.
        if (px >= a.left && px < a.left + a.width && py >= a.top && py < a.top + a.height) inside.push_back({px, py});
      }
      // ASSERT returns from this void method at once, so an area whose stroke misses it clicks
      // nothing.
      ASSERT_FALSE(inside.empty()) << "area " << area;
      // Takes the middle of the points found, not the first, so the click lands well inside the
      // area. With 20 points inside, index 10 is used.
      std::tie(x, y) = inside[inside.size() / 2];
    }
    rt.click(board, x, y);
  }
  // Areas 1 to 34 each draw the line of the same number. Areas 35 and up draw lines listed in
  // TheFurtherAreasDrawTheirLines.
  void clickLine(int line) { clickArea(line); }
  void clickLines(const std::vector<int>& lines) {
    for (int line : lines) clickLine(line);
  }
  // Locked only when all three menus are disabled; if any one stays enabled, the menus count as
  // unlocked.
  bool menusLocked() const {
    return !board.otherGames.menu->enabled && !board.gamesMenu->enabled && !board.optionsMenu->enabled;
  }
  // Every line free and 1 wide in `colour`, nothing recorded, nobody busy.
  void expectCleanBoard(Colour colour) const {
    // Lines and regions are indexed from 1, so index 0 of each array is never checked.
    for (int line = 1; line <= 34; ++line) {
      EXPECT_EQ(board.lineStrokes[line].borderWidth, 1) << line;
      EXPECT_EQ(board.lineStrokes[line].borderColour, colour) << line;
      EXPECT_EQ(board.lineowner[line], 0) << line;
    }
    for (int region = 1; region <= 17; ++region) {
      EXPECT_EQ(board.cellscored[region], 0) << region;
      for (int side = 1; side <= 4; ++side) EXPECT_EQ(board.sideowner[region][side], 0) << region;
    }
    // A board still busy with a computer move or a flash would not count as clean.
    EXPECT_EQ(board.busy, 0);
    EXPECT_EQ(board.blueScore->caption, "0");
    EXPECT_EQ(board.redScore->caption, "0");
  }
  // Gives the lowest line that nobody owns, or 0 once all 34 are drawn.
  // AGameAgainstTheComputerRunsToGameOver relies on that 0 to detect a full board.
  int firstFreeLine() const {
    for (int line = 1; line <= 34; ++line)
      if (board.lineowner[line] == 0) return line;
    return 0;
  }
};

// ---- the drawing and its regions ----------------------------------------------------

double distanceToStroke(double x, double y, const Line& s) {
  // Projects the point onto the segment: t is its position along the stroke, from 0 at one end to
  // 1 at the other.
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
  // Clamping sends points beyond either end to that end. For a stroke (0,0)-(100,0) and the point
  // (150,40), t = 1.5 becomes 1, and the distance is hypot(50,40), about 64.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
}

// How near two strokes come, end to stroke.
double gap(const Line& a, const Line& b) {
  // Only ends are measured against the other stroke. Two strokes that meet end to end, or end to
  // middle, give 0.
  return std::min({distanceToStroke(a.x1, a.y1, b), distanceToStroke(a.x2, a.y2, b), distanceToStroke(b.x1, b.y1, a),
                   distanceToStroke(b.x2, b.y2, a)});
}

// Builds, for each line, the set of regions that list it among their four sides, and compares that
// set with the table.
TEST(HouseRegions, EveryLineBoundsTheRegionsOfTheDrawing) {
  struct Case {
    int line;
    std::set<int> regions;
  };
  const Case cases[] = {
      {1, {1}},       {2, {1}},          {3, {1, 6}},       {4, {1, 2}},    {5, {2, 4}},        {6, {2}},
      {7, {2, 3}},    {8, {3}},          {9, {3}},          {10, {3}},      {11, {4, 5, 7}},    {12, {4, 5, 6, 9, 10}},
      {13, {5}},      {14, {6, 12, 13}}, {15, {6, 15, 17}}, {16, {12}},     {17, {12, 13}},     {18, {13}},
      {19, {7, 8}},   {20, {8, 9}},      {21, {10, 11}},    {22, {11}},     {23, {4, 7, 8, 9}}, {24, {5, 7, 8, 9}},
      {25, {10, 11}}, {26, {10, 11}},    {27, {14, 16}},    {28, {14, 15}}, {29, {16, 17}},     {30, {14, 15}},
      {31, {15, 17}}, {32, {16, 17}},    {33, {14, 16}},    {34, {12, 13}},
  };
  Session s;
  for (const Case& c : cases) {
    std::set<int> bounded;
    for (int region = 1; region <= 17; ++region)
      for (int side = 1; side <= 4; ++side)
        if (s.board.cellline[region][side] == c.line) bounded.insert(region);
    EXPECT_EQ(bounded, c.regions) << "line " << c.line;
  }
}

// Each side must come within 75 units of exactly two of the region's other three sides: its two
// neighbours and not the side facing it.
TEST(HouseRegions, EachRegionIsAClosedFourSidedFigure) {
  Session s;
  for (int region = 1; region <= 17; ++region) {
    const auto& sides = s.board.cellline[region];
    for (int a = 1; a <= 4; ++a) {
      int meeting = 0;
      for (int b = 1; b <= 4; ++b)
        if (b != a && gap(s.board.lineStrokes[sides[a]], s.board.lineStrokes[sides[b]]) <= 75) ++meeting;
      EXPECT_EQ(meeting, 2) << "region " << region << " side " << a;
    }
  }
  // The computer finishes a region through its first free side in this order.
  const auto& door = s.board.cellline[12];
  // Region 12 lists its sides as 14, 17, 34, 16, in that order.
  EXPECT_EQ(std::vector<int>(door.begin(), door.end()), (std::vector<int>{14, 17, 34, 16}));
}

// Samples 49 inner points of each stroke and skips those within 150 units of any other stroke. Any
// remaining point under a click area must draw this line, and each line needs at least one such
// hit.
TEST(HouseClickAreas, AClickOnAStrokeDrawsThatLine) {
  Session s;
  auto lineUnder = [&](int x, int y) -> int {
    // Only controls with a click handler are looked for, so a click area counts even when other
    // controls lie over or under it.
    Control* c = s.rt.controlAt(s.board, x, y, [](const Control& c) { return static_cast<bool>(c.onClick); });
    if (!c || c->name() != "lineClickAreas") return 0;
    // clickAreas maps the index of the area under the point to the line it draws.
    return house::clickAreas[c->index()].line;
  };
  for (int line = 1; line <= 34; ++line) {
    const Line& stroke = s.board.lineStrokes[line];
    int hits = 0;
    for (int i = 1; i < 50; ++i) {
      const double x = stroke.x1 + (stroke.x2 - stroke.x1) * i / 50.0,
                   y = stroke.y1 + (stroke.y2 - stroke.y1) * i / 50.0;
      // Where two strokes meet a click belongs to either.
      bool nearOther = false;
      for (int other = 1; other <= 34; ++other)
        if (other != line && distanceToStroke(x, y, s.board.lineStrokes[other]) < 150) nearOther = true;
      if (nearOther) continue;
      const int under = lineUnder(static_cast<int>(x), static_cast<int>(y));
      if (under != 0) ++hits;
      EXPECT_TRUE(under == 0 || under == line) << "a click on line " << line << " draws line " << under;
    }
    EXPECT_GT(hits, 0) << line;
  }
}

// Each area is tried on a fresh two-player board, so Blue draws the line; lineowner 2 is Blue, and
// 1 is Red.
TEST(HouseClickAreas, TheFurtherAreasDrawTheirLines) {
  struct Case {
    int area, line;
  };
  for (const Case& c : {Case{35, 3}, Case{36, 23}, Case{37, 24}, Case{38, 25}, Case{39, 26}, Case{40, 28}, Case{41, 29},
                        Case{42, 14}, Case{43, 14}, Case{44, 14}}) {
    Session s(true);
    s.clickArea(c.area);
    EXPECT_EQ(s.drawn(), std::vector<int>{c.line}) << "area " << c.area;
    EXPECT_EQ(s.board.lineowner[c.line], 2) << "area " << c.area;
  }
}

// ---- load ----------------------------------------------------------------------

TEST(HouseLoad, OpensOnOstrelWithNavyLinesAndOneBlankResultRow) {
  Session s;
  Board& b = s.board;
  EXPECT_TRUE(b.visible());
  // Width and height are in the form's units, not pixels.
  EXPECT_EQ(b.caption, "Grendale Plexor 2014 in 2D  -  Our House");
  EXPECT_EQ(b.width, 11300);
  EXPECT_EQ(b.height, 9300);
  s.expectCleanBoard(navy);
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(b.gameName->caption, "Game = Ostrel");
  EXPECT_TRUE(b.gameItems[Board::Ostrel].checked);
  // Of all the game items, only Ostrel's is visible.
  for (int i : b.gameItems.indices()) EXPECT_EQ(b.gameItems[i].visible, i == Board::Ostrel) << i;
  EXPECT_TRUE(b.blueTurnMarker->visible);
  EXPECT_FALSE(b.redTurnMarker->visible);
  // The results list starts with a single blank row. Each finished game adds a round row, a
  // subtotal row and another blank row.
  EXPECT_EQ(b.resultsList->items(), std::vector<std::string>{" "});
  // A limit of 100000 with no clock running, which is how the board opens.
  EXPECT_EQ(b.suddenDeath.timelimit, 100000);
  EXPECT_FALSE(b.suddenDeath.running());
  EXPECT_FALSE(b.display.menu->visible);
  EXPECT_FALSE(b.display.moves.panel->visible);
  EXPECT_TRUE(s.host.messages().empty());
}

TEST(HouseLoad, OnlyOrbflagOneChecksTheHiddenOrbfieldItem) {
  for (std::optional<int> flag :
       {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}, std::optional<int>{-1}}) {
    Session s(false, flag);
    // value_or(99) only labels the failure when no flag was given.
    EXPECT_EQ(s.board.subLevels.items[2].checked, flag == 1) << flag.value_or(99);
    EXPECT_EQ(s.board.subLevels.items[1].checked, flag != 1) << flag.value_or(99);
    EXPECT_FALSE(s.board.subLevels.items[2].visible);
  }
}

// ---- Ostrel ---------------------------------------------------------------------

TEST(HouseOstrel, ALineCompletingSeveralRegionsScoresFlashesEachInTurnAndDrawsAgain) {
  struct Case {
    // The lines alternate between Blue and Red, and there is an even number of them, so the last
    // line is always Blue's.
    std::vector<int> before;  // drawn in turn by Blue and Red, completing nothing
    int last;                 // Blue's
    std::vector<int> regions;
    std::string status;
  };
  const Case cases[] = {
      {{11, 20, 23, 24}, 19, {7, 8}, "  Double score!      Two cool!"},
      {{5, 11, 19, 20, 24, 12}, 23, {4, 7, 8, 9}, " Quadruple score!   Killer move!"},
      {{1, 11, 19, 20, 24, 12}, 23, {7, 8, 9}, "  Triple score!      Awesome!"},
      {{3, 5, 11, 13, 14, 15, 20, 21, 23, 24, 25, 26}, 12, {4, 5, 6, 9, 10}, " Quintuple score!   Killer move!"},
      {{1, 2, 3, 33}, 4, {1}, " Score!      Blue goes again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    Session s(true);
    s.clickLines(c.before);
    ASSERT_EQ(s.board.blueScore->caption, "0");
    ASSERT_EQ(s.board.redScore->caption, "0");
    ASSERT_EQ(s.board.turn, shell::Player::Blue);  // Blue to draw
    std::vector<std::vector<int>> flashed;
    // One snapshot per region, taken at 500 + 1250k ms. Each region's flash holds for 1000 ms and
    // is followed by a 250 ms pause, so the k-th snapshot falls inside the k-th flash. For two
    // regions the snapshots are at 500 and 1750.
    for (std::size_t k = 0; k < c.regions.size(); ++k)
      s.host.after(500 + 1250 * static_cast<std::int64_t>(k), [&] { flashed.push_back(s.yellowLines()); });
    // Pauses already recorded before this click are left out of the count.
    const auto pausesBefore = s.host.pauses().size();
    s.clickLine(c.last);

    std::vector<std::vector<int>> expected;
    for (int region : c.regions) {
      const auto& sides = s.board.cellline[region];
      // A flash shows a region's four sides. They are sorted here so that the comparison does not
      // depend on the order of cellline.
      std::vector<int> lines(sides.begin(), sides.end());
      std::sort(lines.begin(), lines.end());
      expected.push_back(lines);
      EXPECT_EQ(s.board.cellscored[region], 1) << region;
    }
    EXPECT_EQ(flashed, expected);
    std::vector<int> pauses;
    for (auto i = pausesBefore; i < s.host.pauses().size(); ++i) {
      pauses.push_back(s.host.pauses()[i].ms);
      // Events are held during each pause, not dropped.
      EXPECT_EQ(s.host.pauses()[i].mode, PauseMode::HoldEvents);
    }
    std::vector<int> expectedPauses;
    // Each region adds a 1000 ms pause and then a 250 ms pause.
    for (std::size_t k = 0; k < c.regions.size(); ++k) expectedPauses.insert(expectedPauses.end(), {1000, 250});
    EXPECT_EQ(pauses, expectedPauses);
    EXPECT_TRUE(s.yellowLines().empty());
    s.expectStatus(c.status, blue);
    EXPECT_EQ(s.board.blueScore->caption, std::to_string(c.regions.size()));
    EXPECT_EQ(s.board.redScore->caption, "0");
    EXPECT_TRUE(s.board.blueTurnMarker->visible);
    EXPECT_FALSE(s.board.redTurnMarker->visible);

    // The scorer draws again.
    const int next = s.firstFreeLine();
    s.clickLine(next);
    // A blue stroke shows that Blue, the scorer, drew it.
    EXPECT_EQ(s.board.lineStrokes[next].borderColour, blue);
  }
}

TEST(HouseOstrel, TheComputerTakesEveryRegionOfferedThenDrawsASafeLine) {
  Session s(true);
  // Blue draws 1, 5 and 9, and Red draws 4, 7 and 13, so it is Blue's move next.
  s.clickLines({1, 4, 5, 7, 9, 13});
  s.rt.enter([&] { s.board.choosePlayers(0); });  // the computer takes over Red
  std::vector<std::vector<int>> yellow;
  // Snapshots 1750 ms apart catch each computer line alone in yellow while it is drawn.
  for (int t : {250, 2000, 3750}) s.host.after(t, [&] { yellow.push_back(s.yellowLines()); });
  // Region 1 has two sides drawn, so lines 2 and 3 are not safe: the first
  // of the 23 safe lines is 11 (2 would be the first free line).
  s.host.scriptRandom({0.0});
  // Only the safe line draws a random number; taking the regions offered draws none.
  const int draws = s.host.randomDraws();
  s.clickLine(10);  // Blue: regions 2 and 3 now lack one side each

  EXPECT_EQ(yellow, (std::vector<std::vector<int>>{{6}, {8}, {11}}));
  EXPECT_EQ(s.host.randomDraws() - draws, 1);
  for (int line : {6, 8, 11}) {
    EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    EXPECT_EQ(s.board.lineowner[line], 1) << line;
  }
  EXPECT_EQ(s.board.redScore->caption, "2");
  EXPECT_EQ(s.board.blueScore->caption, "0");
  EXPECT_EQ(s.board.cellscored[2], 1);
  EXPECT_EQ(s.board.cellscored[3], 1);
  s.expectStatus("No score    Blue's turn.", blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  EXPECT_EQ(s.board.busy, 0);
  EXPECT_EQ(s.board.turn, shell::Player::Blue);
}

TEST(HouseOstrel, DrawnLinesAndLinesDuringTheComputersMoveAreRefused) {
  Session s;
  // With one player, the computer answers every line Blue draws.
  s.host.scriptRandom({0.99});  // the computer's reply: the last safe line, 34
  int clickedDuring = 0;
  // Fires during the computer's reply; the click is dropped without an "Invalid move!" message.
  s.host.after(250, [&] {
    ++clickedDuring;
    s.clickLine(20);
  });
  s.clickArea(42);  // Blue: line 14
  EXPECT_EQ(clickedDuring, 1);
  EXPECT_EQ(s.drawn(), (std::vector<int>{14, 34}));  // 20 was ignored while the computer drew
  EXPECT_TRUE(s.host.messages().empty());
  for (int area : {14, 43, 44}) s.clickArea(area);
  s.clickLine(34);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>(4, "Invalid move!"));
  EXPECT_EQ(s.drawn(), (std::vector<int>{14, 34}));
  s.expectStatus("No score    Blue's turn.", blue);
}

TEST(HouseOstrel, TheFirstLineLocksTheGameMenusUntilNewGame) {
  Session s(true);
  EXPECT_FALSE(s.menusLocked());
  s.clickLine(7);
  EXPECT_TRUE(s.menusLocked());
  EXPECT_TRUE(s.board.newGameItem->reachable());
  EXPECT_TRUE(s.board.exitItem->reachable());
  EXPECT_TRUE(s.board.helpItem->reachable());
  // In a two-player game Red opens the second game, so the menus stay locked even though nothing
  // is drawn.
  s.newGame();  // Red opens, two players: nothing drawn, but the game is under way
  EXPECT_TRUE(s.menusLocked());
  s.expectStatus("No score    Red's turn.", redText);
  s.newGame();  // Blue opens
  EXPECT_FALSE(s.menusLocked());
  // Once unlocked, choosing the current game keeps it and its caption.
  s.choose(s.board.gameItems[Board::Ostrel]);
  EXPECT_EQ(s.board.gameName->caption, "Game = Ostrel");
}

// ---- whole games and the results list --------------------------------------------

TEST(HouseResults, TwoGamesWriteTheirRowsAndRunningSubtotals) {
  Session s(true);
  std::vector<int> everyLine;
  for (int line = 1; line <= 34; ++line) everyLine.push_back(line);
  // Lines are clicked in order, and a player who completes a region draws again, so the turns are
  // not strictly alternate.
  s.clickLines(everyLine);  // Blue opens
  EXPECT_EQ(s.board.blueScore->caption, "5");
  EXPECT_EQ(s.board.redScore->caption, "12");
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(s.board.gameOverWords[i].visible) << i;
  s.clickLine(5);  // a finished game takes no line
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  // The four rows are the blank row, the round row, the subtotal row and a new blank row.
  EXPECT_EQ(s.board.resultsList->listCount(), 4);

  // In the same clicking order, Red now plays the part Blue played before. The scores swap, to
  // Blue 12 and Red 5.
  s.newGame();  // Red opens and plays the first player's part
  for (int i : {0, 1, 2, 3}) EXPECT_FALSE(s.board.gameOverWords[i].visible) << i;
  s.expectCleanBoard(blue);
  s.clickLines(everyLine);
  // Rows read "Round n -winner", then Blue's count, then Red's, separated by tabs. Equal subtotals
  // show "Tie".
  EXPECT_EQ(s.board.resultsList->items(),
            (std::vector<std::string>{" ", "Round 1 -Red\t5\t12", "  Subtotal -Red\t5\t12", " ", "Round 2 -Blue\t12\t5",
                                      "  Subtotal -Tie\t17\t17", " "}));
  EXPECT_EQ(s.board.blueSubtotal->caption, "17");
  EXPECT_EQ(s.board.redSubtotal->caption, "17");
}

TEST(HouseResults, AGameAgainstTheComputerRunsToGameOver) {
  Session s;
  // Stops as soon as the round rows appear, and after 34 turns at the most.
  for (int turns = 0; turns < 34 && s.board.resultsList->listCount() == 1; ++turns) s.clickLine(s.firstFreeLine());
  EXPECT_EQ(s.firstFreeLine(), 0);
  ASSERT_EQ(s.board.resultsList->listCount(), 4);
  const int b = std::stoi(s.board.blueScore->caption), r = std::stoi(s.board.redScore->caption);
  EXPECT_EQ(b + r, 17);
  // There are 17 regions, an odd number, so the game cannot end in a tie.
  const std::string winner = b > r ? "Blue" : "Red";
  EXPECT_EQ(s.board.resultsList->list(1), "Round 1 -" + winner + "\t" + std::to_string(b) + "\t" + std::to_string(r));
  EXPECT_EQ(s.board.resultsList->list(2),
            "  Subtotal -" + winner + "\t" + std::to_string(b) + "\t" + std::to_string(r));
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(s.board.gameOverWords[i].visible) << i;
  // Whoever drew the last line, the finished game takes none.
  s.host.clearMessages();
  s.clickLine(1);
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
  EXPECT_EQ(s.board.lineStrokes[1].borderWidth, 6);
}

// ---- New game ------------------------------------------------------------------

TEST(HouseNewGame, TheOpenerAlternatesAndTheComputerOpensWithOneLine) {
  Session s;
  s.host.scriptRandom({0.5});  // the 18th of 34 free lines
  s.newGame();
  EXPECT_EQ(s.drawn(), std::vector<int>{18});
  EXPECT_EQ(s.board.lineStrokes[18].borderColour, red);
  s.expectStatus("No score    Blue's turn.", blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  EXPECT_TRUE(s.menusLocked());
  // After a computer opening, the caption reads "Ostrel" without the "Game = " prefix that loading
  // gives.
  EXPECT_EQ(s.board.gameName->caption, "Ostrel");
  for (int line : {1, 34}) EXPECT_EQ(s.board.lineStrokes[line].borderColour, blue) << line;  // free, and blue now

  // Openers alternate: Blue opened the first game, Red this one, and Blue now opens the next.
  s.newGame();  // Blue opens: nothing drawn
  s.expectCleanBoard(blue);
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_FALSE(s.menusLocked());
  const int draws = s.host.randomDraws();
  s.newGame();  // Red again
  EXPECT_EQ(s.host.randomDraws() - draws, 1);
  EXPECT_EQ(s.drawn().size(), 1u);
}

TEST(HouseNewGame, RedOpensATwoPlayerGameAndTheMarkersShowIt) {
  Session s(true);
  // Blue draws 1 and Red draws 2, so Blue's marker is up when New game hands the opening to Red.
  s.clickLines({1, 2});  // the game leaves Blue's marker up
  s.newGame();
  s.expectStatus("No score    Red's turn.", redText);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  EXPECT_FALSE(s.board.blueTurnMarker->visible);
  EXPECT_TRUE(s.drawn().empty());
  // In a two-player game nobody draws a random number for Red's opening.
  EXPECT_EQ(s.host.randomDraws(), 0);
  s.clickLine(7);
  EXPECT_EQ(s.board.lineStrokes[7].borderColour, red);
  EXPECT_EQ(s.board.lineowner[7], 1);
  s.expectStatus("No score    Blue's turn.", blue);

  s.clickLine(8);  // Blue's line leaves Red's marker up for Blue's New game
  s.newGame();
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  s.clickLine(7);
  EXPECT_EQ(s.board.lineStrokes[7].borderColour, blue);
}

// A move that New game, Exit or closing the window interrupts in the
// computer's pause leaves nothing of itself on the board.
TEST(HouseNewGame, InterruptingTheComputersLineStopsIt) {
  // Each case gives an input to run, a name for the trace, and whether that input ends the
  // program.
  for (const auto& c : interruptingInputs<Session>()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.host.scriptRandom({0.0});  // line 1
    s.host.after(250, [&] { c.input(s); });
    s.newGame();  // Red opens; interrupted half-way through its line
    EXPECT_EQ(s.board.lineowner[1], 0);
    EXPECT_EQ(s.rt.ended(), c.ends);
    if (c.ends) continue;
    EXPECT_NE(s.board.lineStrokes[1].borderColour, red);

    // The second New game gave Blue the opening on a clean board.
    s.expectCleanBoard(blue);
    s.expectStatus("Click a line to begin playing", blue);
    EXPECT_FALSE(s.menusLocked());
    // Lets any timer left over from the interrupted move run out before play goes on.
    s.host.runFor(2000);
    s.host.scriptRandom({0.99});
    s.clickLine(20);
    EXPECT_EQ(s.board.lineStrokes[20].borderColour, blue);
    // Only Blue's line and one reply: nothing of the interrupted line comes back.
    EXPECT_EQ(s.drawn().size(), 2u);  // Blue's line and the computer's reply
    EXPECT_EQ(s.board.lineowner[1], 0);
  }
}

TEST(HouseNewGame, NewGameDuringAFlashStopsTheScoringLine) {
  Session s(true);
  s.clickLines({11, 20, 23, 24});
  // The first flash ends at 1000 ms, so 1100 falls in the 250 ms pause that holds events. New game
  // runs once that pause ends.
  s.host.after(1100, [&] { s.newGame(); });  // between the two regions' flashes: held, then run
  s.clickLine(19);
  s.host.runFor(3000);
  s.expectCleanBoard(blue);
  EXPECT_TRUE(s.yellowLines().empty());
  // Blue opened the first game, so Red opens the next one.
  s.expectStatus("No score    Red's turn.", redText);
}

// ---- sudden death ---------------------------------------------------------------

TEST(HouseSuddenDeath, TheClockTimesThePersonAfterEveryComputerLineAndAfterAScore) {
  Session s;
  s.choose(s.board.suddenDeath.items[8]);  // "10 seconds"
  // Blue draws, and the computer's reply starts Blue's clock.
  s.clickLine(22);
  ASSERT_TRUE(s.board.suddenDeath.running());
  EXPECT_EQ(s.board.suddenDeath.timeleft, 10000);
  expectClockRunsOut(s.host, s.rt, 10000, s.board);
  EXPECT_EQ(s.host.messages().back().title, "Thwonk Plexor 2014");
  s.host.runFor(5000);
  // The program ends exactly once, even after 5 more seconds.
  EXPECT_EQ(s.host.endCount(), 1);

  // The person who scores draws again and is timed in full.
  Session t(true);
  t.choose(t.board.suddenDeath.items[8]);
  t.clickLines({1, 2, 3, 33});
  // The computer takes Red while Blue is to move, which starts no clock. The next 7 seconds
  // therefore cost nothing.
  t.rt.enter([&] { t.board.choosePlayers(0); });
  t.host.runFor(7000);
  t.clickLine(4);  // Blue completes the roof
  t.expectStatus(" Score!      Blue goes again.", blue);
  ASSERT_TRUE(t.board.suddenDeath.running());
  expectClockRunsOut(t.host, t.rt, 10000, t.board);
}

TEST(HouseSuddenDeath, NoClockRunsBetweenTwoPlayersOrAfterNewGame) {
  auto expectNoLoss = [](Session& s) {
    EXPECT_FALSE(s.board.suddenDeath.running());
    s.host.runFor(30000);
    EXPECT_TRUE(s.host.messages().empty());
    EXPECT_FALSE(s.rt.ended());
  };
  {
    SCOPED_TRACE("two players");
    Session s(true);
    s.choose(s.board.suddenDeath.items[8]);
    // Each player draws one line; between two players no clock starts.
    s.clickLines({7, 20});
    expectNoLoss(s);
  }
  {
    SCOPED_TRACE("new game");
    Session s;
    s.choose(s.board.suddenDeath.items[8]);
    s.newGame();  // the computer opens and Blue's clock starts
    ASSERT_TRUE(s.board.suddenDeath.running());
    s.host.runFor(3000);
    // Stopping the running clock matters here: without that, the 30 seconds that follow would run
    // it out.
    s.newGame();  // Blue opens the next game: nobody is timed yet
    expectNoLoss(s);
  }
}

// ---- shell ---------------------------------------------------------------------

TEST(HouseShell, ReopeningGivesTheBoardOfItsFirstOpening) {
  Session s;
  s.choose(s.board.suddenDeath.items[8]);
  s.clickLine(7);
  ASSERT_EQ(s.drawn().size(), 2u);
  ASSERT_TRUE(s.board.suddenDeath.running());
  // Other Games is locked during a game: the switch itself.
  s.rt.enter([&] { s.program.switchgame(s.board, shell::WindowId::square); });
  ASSERT_FALSE(s.board.loaded());
  // A run of 20 seconds is longer than the 10-second clock, so a clock that survived the switch
  // would have shown a message.
  s.host.runFor(20000);  // the clock went with the window
  EXPECT_TRUE(s.host.messages().empty());

  auto& square = static_cast<forms::Form&>(s.program.window(shell::WindowId::square));
  EXPECT_TRUE(square.loaded());
  s.rt.enter([&] { s.program.switchgame(square, shell::WindowId::house); });
  ASSERT_TRUE(s.board.loaded());
  // Navy, as on the first opening, not the blue of New game.
  s.expectCleanBoard(navy);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  EXPECT_EQ(s.board.turn, shell::Player::Blue);
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  // The sudden-death choice is back on its first item; the 10-second choice is gone.
  EXPECT_TRUE(s.board.suddenDeath.items[1].checked);
  EXPECT_FALSE(s.board.suddenDeath.running());
  EXPECT_FALSE(s.menusLocked());
  s.clickLine(7);
  EXPECT_TRUE(s.host.messages().empty());
  EXPECT_EQ(s.board.lineStrokes[7].borderColour, blue);
  EXPECT_EQ(s.board.lineowner[7], 2);
}

TEST(HouseShell, OtherGamesReachesTheBeginnerBoardAndNeverTheHouseItself) {
  Session s;
  // Group 0, item 4 is this board's own entry, which is checked and disabled.
  MenuItem& own = s.board.otherGames.items[0][4];
  EXPECT_EQ(own.caption, "2D - Secret Level 1- Our House");
  EXPECT_TRUE(own.checked);
  EXPECT_FALSE(own.enabled);
  EXPECT_EQ(s.board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D");
  // Item 1 of group 0 opens the square board and unloads this one.
  s.choose(s.board.otherGames.items[0][1]);
  EXPECT_FALSE(s.board.loaded());
  EXPECT_TRUE(s.program.window(shell::WindowId::square).visible());

  // And back from the beginner board's own menu.
  auto& square = static_cast<square::SquareBoard&>(s.program.window(shell::WindowId::square));
  s.choose(square.otherGames.items[0][4]);
  EXPECT_TRUE(s.board.visible());
}

TEST(HouseShell, TheHiddenDisplayItemsAndTheMovesPanel) {
  Session s;
  Board& b = s.board;
  auto choose = [&](int index) { s.rt.enter([&] { b.display.choose(index); }); };
  choose(1);
  choose(2);
  // After choosing 1 and then 2, only item 2 stays checked.
  EXPECT_FALSE(b.display.items[1].checked);
  EXPECT_TRUE(b.display.items[2].checked);
  // Choosing item 2 again unchecks it.
  choose(2);
  EXPECT_FALSE(b.display.items[2].checked);
  choose(4);
  // Unlike item 2, choosing item 4 twice leaves the panel showing.
  choose(4);
  EXPECT_TRUE(b.display.moves.panel->visible);
  EXPECT_EQ(b.display.moves.panel->left, 7800);
  EXPECT_EQ(b.display.moves.panel->width, b.width);
  s.rt.clickControl(*b.display.moves.hideButton);
  EXPECT_FALSE(b.display.moves.panel->visible);
  // After a resize the panel keeps matching the form's width and height.
  s.rt.resized(b, 9000, 7000);
  EXPECT_EQ(b.display.moves.panel->width, b.width);
  EXPECT_EQ(b.display.moves.panel->height, b.height);
}

}  // namespace
