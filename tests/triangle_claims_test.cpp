// The triangle board's claim games on the headless host: the extension
// tables against their rules, the claims of the person and the computer,
// the turn flow with its recount and the automatic last claim, the end of a
// claim game, New game's claim opening and the move clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board_session.h"
#include "boards/triangle/triangle_board.h"
#include "clock_expectations.h"
#include "forms/numbers.h"
#include "shell/results.h"

namespace {

using namespace forms;
using Board = triangle::TriangleBoard;
using triangle::cells;
using triangle::lines;

constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour black = 0x000000;
constexpr Colour takenRing = 0xC000C0;

std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}
std::vector<int> sidesOf(int cell) {
  const auto& s = triangle::triangleSides[cell];
  return {s[1], s[2], s[3]};
}
std::vector<int> listed(const auto& row) {
  std::vector<int> out;
  for (int line : row)
    if (line != 0) out.push_back(line);
  return out;
}
std::vector<int> baseOf(const triangle::Extension& row) { return listed(row.base); }
std::vector<int> plusOf(const triangle::Extension& row) { return listed(row.plus); }
// What a claim of `cell` draws in Super Thwonk Plus: its sides, its
// Orbfield partner line and its extension row.
std::vector<int> claimOf(int cell, bool orbfield) {
  std::set<int> out;
  for (int line : sidesOf(cell)) {
    out.insert(line);
    if (orbfield && triangle::wrappartner[line] != 0) out.insert(triangle::wrappartner[line]);
  }
  const auto& row = orbfield ? triangle::orbfieldExtension[cell] : triangle::grendaleExtension[cell];
  for (int line : baseOf(row)) out.insert(line);
  for (int line : plusOf(row)) out.insert(line);
  return {out.begin(), out.end()};
}

struct Session : BoardSession<Board, lines> {
  explicit Session(std::optional<int> orbflag = std::nullopt) : BoardSession(shell::WindowId::triangle, orbflag) {}

  void newGame() { choose(*board.newGameItem); }
  void players(int count) { choose(board.playerItems[count == 1 ? 0 : 1]); }
  void clickCircle(int cell) {
    const Shape& c = board.circles[cell];
    rt.click(board, c.left + c.width / 2, c.top + c.height / 2);
  }
  // A hidden game, or a state no short game reaches, set up between moves.
  void set(const std::function<void(Board&)>& change) {
    rt.enter([&] { change(board); });
  }
  void drawLines(const std::vector<int>& lineList, Colour colour) {
    set([&](Board& b) {
      for (int line : lineList) b.paintClaimLine(line, colour);
    });
  }
  // Every triangle but these is taken already.
  void leaveFree(const std::vector<int>& freeCells) {
    set([&](Board& b) {
      for (int cell = 1; cell <= cells; ++cell)
        b.celltaken[cell] = std::find(freeCells.begin(), freeCells.end(), cell) == freeCells.end();
    });
  }
  std::vector<int> linesIn(Colour colour) const {
    return linesWhere([&](const Line& l) { return l.borderWidth == 8 && l.borderColour == colour; });
  }
  void expectTurnMarker(bool redToMove) const {
    EXPECT_EQ(board.redTurnMarker->visible, redToMove);
    EXPECT_EQ(board.blueTurnMarker->visible, !redToMove);
  }
  bool menusLocked() const {
    return !board.otherGames.menu->enabled && !board.subLevels.menu->enabled && !board.gamesMenu->enabled &&
           !board.optionsMenu->enabled;
  }
  bool sizesShown() const {
    for (int size = triangle::Mini; size <= triangle::Normal; ++size)
      if (!board.sizeButtons[size].visible || !board.sizeItems[size].enabled) return false;
    return true;
  }
  bool gameOverShown() const { return board.gameOverWords[0].visible && board.gameOverWords[1].visible; }
};

// ---- the extension tables ----------------------------------------------------------

// A dot on the ideal hexagon lattice: its row, and its place in half steps,
// so that a line carried straight on ends where the rule says.
struct Dot {
  int row, half;
  friend auto operator<=>(const Dot&, const Dot&) = default;
};
Dot dotAt(triangle::Point p) {
  const int row = (p.y - 720) / 1440;
  const int j = (p.x - triangle::layout::rowLeft[row]) / 1560;
  return {row, 2 * j + (row <= 3 ? -row : row - 6)};
}
std::map<std::pair<Dot, Dot>, int> lineBetween() {
  std::map<std::pair<Dot, Dot>, int> out;
  for (int line = 1; line <= lines; ++line) {
    const Dot a = dotAt(triangle::strokes[line].a), b = dotAt(triangle::strokes[line].b);
    out[{a, b}] = out[{b, a}] = line;
  }
  return out;
}

// The Grendale rule: each side carried on one line past each end, and at a
// corner where both sides carry on, the line joining their far ends.
struct RuleRow {
  std::vector<int> base, plus;
};
RuleRow grendaleRule(int cell) {
  static const auto between = lineBetween();
  auto find = [&](Dot a, Dot b) {
    const auto it = between.find({a, b});
    return it == between.end() ? 0 : it->second;
  };
  std::set<Dot> corners;
  for (int line : sidesOf(cell)) {
    corners.insert(dotAt(triangle::strokes[line].a));
    corners.insert(dotAt(triangle::strokes[line].b));
  }
  RuleRow row;
  for (const Dot& c : corners) {
    std::vector<Dot> farEnds;
    for (const Dot& other : corners) {
      if (other == c) continue;
      const Dot beyond{2 * c.row - other.row, 2 * c.half - other.half};
      if (int line = find(c, beyond)) {
        row.base.push_back(line);
        farEnds.push_back(beyond);
      }
    }
    if (farEnds.size() == 2) row.plus.push_back(find(farEnds[0], farEnds[1]));
  }
  row.base = sorted(row.base);
  row.plus = sorted(row.plus);
  return row;
}

TEST(TriangleExtensionTables, EveryGrendaleRowIsItsTrianglesSidesCarriedOnAndTheCornersClosed) {
  int base = 0, plus = 0;
  std::set<int> everyLine;
  for (int cell = 1; cell <= cells; ++cell) {
    SCOPED_TRACE("triangle " + std::to_string(cell));
    const auto& row = triangle::grendaleExtension[cell];
    const RuleRow rule = grendaleRule(cell);
    EXPECT_EQ(sorted(baseOf(row)), rule.base);
    EXPECT_EQ(sorted(plusOf(row)), rule.plus);
    EXPECT_TRUE(std::find(rule.plus.begin(), rule.plus.end(), 0) == rule.plus.end());
    base += static_cast<int>(baseOf(row).size());
    plus += static_cast<int>(plusOf(row).size());
    for (int line : claimOf(cell, false)) everyLine.insert(line);
  }
  EXPECT_EQ(base, 252);
  EXPECT_EQ(plus, 114);
  EXPECT_EQ(everyLine.size(), 90u);
  // The rows keep the order in which they are drawn.
  EXPECT_EQ(baseOf(triangle::grendaleExtension[10]), (std::vector<int>{32, 33, 8, 51, 10, 54}));
  EXPECT_EQ(plusOf(triangle::grendaleExtension[10]), (std::vector<int>{1, 50, 55}));
}

// How many corners of a triangle lie on the hexagon's border.
int borderCorners(int cell) {
  std::set<Dot> corners;
  for (int line : sidesOf(cell)) {
    corners.insert(dotAt(triangle::strokes[line].a));
    corners.insert(dotAt(triangle::strokes[line].b));
  }
  int count = 0;
  for (const Dot& d : corners) {
    const int dotsInRow = triangle::layout::dotsInRow[d.row];
    const int first = d.row <= 3 ? -d.row : d.row - 6;
    count += d.row == 0 || d.row == 6 || d.half == first || d.half == first + 2 * (dotsInRow - 1);
  }
  return count;
}

bool inOrder(const std::vector<int>& part, const std::vector<int>& whole) {
  auto at = whole.begin();
  for (int line : part) {
    at = std::find(at, whole.end(), line);
    if (at == whole.end()) return false;
  }
  return true;
}

TEST(TriangleExtensionTables, EveryOrbfieldRowExtendsItsGrendaleRowAcrossTheJoins) {
  int base = 0, plus = 0;
  const std::set<int> twoCornersSixTwo = {1, 2, 6, 7, 27, 28, 38, 48, 49, 53, 54};
  const std::set<int> plusFirstElsewhere = {3, 9, 15, 16, 17};
  for (int cell = 1; cell <= cells; ++cell) {
    SCOPED_TRACE("triangle " + std::to_string(cell));
    const std::vector<int> orbBase = baseOf(triangle::orbfieldExtension[cell]);
    const std::vector<int> orbPlus = plusOf(triangle::orbfieldExtension[cell]);
    const std::vector<int> flatBase = baseOf(triangle::grendaleExtension[cell]);
    const std::vector<int> flatPlus = plusOf(triangle::grendaleExtension[cell]);
    EXPECT_TRUE(std::equal(flatBase.begin(), flatBase.end(), orbBase.begin()));
    if (plusFirstElsewhere.count(cell))
      EXPECT_TRUE(inOrder(flatPlus, orbPlus));
    else
      EXPECT_TRUE(std::equal(flatPlus.begin(), flatPlus.end(), orbPlus.begin()));
    std::vector<int> all = orbBase;
    all.insert(all.end(), orbPlus.begin(), orbPlus.end());
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << "a line twice";
    for (int side : sidesOf(cell)) EXPECT_EQ(std::count(all.begin(), all.end(), side), 0) << side;

    std::pair<size_t, size_t> size{6, 3};
    if (borderCorners(cell) == 0) {
      EXPECT_EQ(orbBase, flatBase);
      EXPECT_EQ(orbPlus, flatPlus);
    } else if (borderCorners(cell) == 2) {
      size = twoCornersSixTwo.count(cell) ? std::pair<size_t, size_t>{6, 2}
             : cell == 17                 ? std::pair<size_t, size_t>{7, 2}
                                          : std::pair<size_t, size_t>{8, 3};
    }
    EXPECT_EQ(orbBase.size(), size.first);
    EXPECT_EQ(orbPlus.size(), size.second);
    EXPECT_EQ(borderCorners(cell) == 0, orbBase.size() == flatBase.size());
    base += static_cast<int>(orbBase.size());
    plus += static_cast<int>(orbPlus.size());
  }
  EXPECT_EQ(base, 337);
  EXPECT_EQ(plus, 150);
  EXPECT_EQ(baseOf(triangle::orbfieldExtension[4]), (std::vector<int>{1, 3, 43, 44, 85, 88, 28, 30}));
  EXPECT_EQ(plusOf(triangle::orbfieldExtension[4]), (std::vector<int>{10, 84, 89}));
}

// ---- the extension's guards ---------------------------------------------------------

TEST(TriangleExtensionGuards, NothingIsDrawnAfterTheEndBeforeTheFirstClickInPlainThwonkOrOutsideTheBoard) {
  struct Case {
    const char* name;
    std::function<void(Board&)> state;
    int cell;
    bool grendaleDraws, orbfieldDraws;
  };
  const Case cases[] = {
      {"in play", [](Board&) {}, 1, true, true},
      {"game over", [](Board& b) { b.gameover = 1; }, 1, false, false},
      {"waiting for the first click", [](Board& b) { b.waitclick = 1; }, 1, false, false},
      {"plain Thwonk", [](Board& b) { b.gamemode = Board::Thwonk; }, 1, false, true},
      {"triangle 0", [](Board&) {}, 0, false, false},
      {"triangle -3", [](Board&) {}, -3, false, false},
      {"triangle 55", [](Board&) {}, 55, false, false},
  };
  for (const Case& c : cases) {
    for (bool orbfield : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (orbfield ? " on Orbfield" : " on Grendale"));
      Session s;
      s.set(c.state);
      s.set([&](Board& b) {
        if (orbfield)
          b.drawOrbfieldExtension(c.cell);
        else
          b.drawGrendaleExtension(c.cell);
      });
      const bool draws = orbfield ? c.orbfieldDraws : c.grendaleDraws;
      EXPECT_EQ(s.drawn().empty(), !draws);
    }
  }
  // Super Thwonk leaves the Plus lines out.
  Session s;
  s.set([](Board& b) {
    b.gamemode = Board::SuperThwonk;
    b.drawGrendaleExtension(1);
  });
  EXPECT_EQ(s.drawn(), (std::vector<int>{5, 39, 42}));
}

// ---- the person's claim -------------------------------------------------------------

TEST(TriangleClaim, ACircleDrawsItsSidesItsPartnerAndItsExtensionInTheMoversColour) {
  for (bool orbfield : {false, true}) {
    SCOPED_TRACE(orbfield ? "Orbfield" : "Grendale");
    Session s(orbfield ? std::optional<int>{1} : std::nullopt);
    s.players(2);
    s.clickCircle(1);
    EXPECT_EQ(s.drawn(), claimOf(1, orbfield));
    EXPECT_EQ(s.linesIn(blue), claimOf(1, orbfield));
    EXPECT_EQ(s.board.lineStrokes[72].borderWidth == 8, orbfield);
    EXPECT_EQ(s.board.lastMove->caption, "Last move: 1");
    EXPECT_EQ(s.board.celltaken[1], 1);
    EXPECT_FALSE(s.sizesShown());
    s.expectStatus("Red player's turn", red);
    s.expectTurnMarker(true);
    EXPECT_TRUE(s.menusLocked());
    // Red's claim next door takes line 32 over: triangle 1 is no longer Blue's.
    s.clickCircle(2);
    EXPECT_EQ(s.board.lineStrokes[32].borderColour, red);
    for (int line : claimOf(2, orbfield)) EXPECT_EQ(s.board.lineStrokes[line].borderColour, red) << line;
    s.expectStatus("Blue player's turn", blue);
    s.expectTurnMarker(false);
    EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  }
}

TEST(TriangleClaim, SuperThwonkDrawsTheBaseLinesOnlyAndPlainThwonkNoExtension) {
  Session s;
  s.players(2);
  s.choose(s.board.gameItems[Board::SuperThwonk]);
  s.clickCircle(10);
  std::vector<int> expected = sidesOf(10);
  for (int line : baseOf(triangle::grendaleExtension[10])) expected.push_back(line);
  EXPECT_EQ(s.drawn(), sorted(expected));

  Session t;
  t.set([](Board& b) { b.chooseGame(Board::Thwonk); });
  t.players(2);
  t.clickCircle(10);
  EXPECT_EQ(t.drawn(), sorted(sidesOf(10)));
}

// Each border triangle also draws the line its border side is joined to;
// the inner ones draw nothing more.
TEST(TriangleClaim, OnOrbfieldABorderTriangleDrawsThePartnerOfItsBorderSide) {
  const std::map<int, int> partner = {{1, 72},  {2, 28},  {4, 29},  {6, 30},  {7, 61},  {8, 82},
                                      {16, 73}, {17, 90}, {27, 83}, {28, 38}, {38, 31}, {39, 48},
                                      {47, 39}, {48, 60}, {49, 1},  {51, 2},  {53, 3},  {54, 49}};
  Session s(1);
  s.players(2);
  s.set([](Board& b) { b.chooseGame(Board::Thwonk); });  // no extension
  for (int cell = 1; cell <= cells; ++cell) {
    s.newGame();
    s.clickCircle(cell);
    std::vector<int> expected = sidesOf(cell);
    if (partner.count(cell)) expected.push_back(partner.at(cell));
    EXPECT_EQ(s.drawn(), sorted(expected)) << cell;
  }
}

// The recount after every claim closes each triangle whose three sides are
// drawn, a claimed one included: it is ringed purple and takes no further
// claim, neither its circle clicked nor its number typed.
TEST(TriangleClaim, AClaimedTriangleIsRingedPurpleAndTakesNoFurtherClaim) {
  Session s;
  s.host.scriptRandom({0.0});
  s.newGame();  // the computer opens with triangle 1
  ASSERT_EQ(s.board.lastMove->caption, "Last move: 1");
  s.clickCircle(20);
  const int answer = static_cast<int>(val(s.board.lastMove->caption.substr(11)));
  ASSERT_NE(answer, 20);
  for (int cell : {1, 20, answer}) {
    EXPECT_EQ(s.board.circles[cell].borderColour, takenRing) << cell;
    EXPECT_FALSE(s.board.circleClickAreas[cell].visible) << cell;
  }
  const auto drawn = s.linesIn(blue), redLines = s.linesIn(red);
  s.clickCircle(20);
  s.choose(*s.board.showKeypadItem);
  s.board.keypad.entry->text = "1";
  s.rt.clickControl(*s.board.keypad.enterButton);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{});
  EXPECT_EQ(s.board.keypad.entry->text, "");
  EXPECT_EQ(s.linesIn(blue), drawn);
  EXPECT_EQ(s.linesIn(red), redLines);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: " + numText(answer));
  s.expectStatus("Blue player's turn", blue);

  // With the grid on, the claimed triangle and the one it closed alike.
  Session t;
  t.players(2);
  t.choose(*t.board.showGridItem);
  t.clickCircle(1);  // closes 11 in blue
  for (int cell : {1, 11}) {
    EXPECT_EQ(t.board.circles[cell].borderColour, takenRing) << cell;
    EXPECT_EQ(t.board.circles[cell].fillColour, blue) << cell;
    EXPECT_FALSE(t.board.circleClickAreas[cell].visible) << cell;
  }
  EXPECT_EQ(t.board.screenFaults(), std::vector<std::string>{});
  t.newGame();
  EXPECT_EQ(t.board.screenFaults(), std::vector<std::string>{});
}

// One taken without its sides drawn is refused too; in a line game a click
// on a circle only puts the sizes away.
TEST(TriangleClaim, ATakenTriangleIsRefusedAndALineGameOnlyPutsTheSizesAway) {
  Session s;
  s.players(2);
  s.clickCircle(20);
  EXPECT_FALSE(s.board.circleClickAreas[20].visible);  // claimed, it takes no further click
  s.set([](Board& b) { b.celltaken[30] = 1; });
  const auto before = s.drawn();
  s.clickCircle(30);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move"});
  EXPECT_EQ(s.drawn(), before);
  s.expectStatus("Red player's turn", red);

  Session t;
  t.choose(t.board.gameItems[Board::Ostrel]);
  t.clickCircle(20);
  EXPECT_FALSE(t.sizesShown());
  EXPECT_TRUE(t.drawn().empty());
  EXPECT_TRUE(t.host.messages().empty());
  EXPECT_FALSE(t.menusLocked());
  EXPECT_EQ(t.board.celltaken[20], 0);
}

// ---- the turn flow ------------------------------------------------------------------

// Blue's claim of triangle 1 also closes 11 in blue: both count; Red's
// answer recolours sides of both and takes the points away again.
TEST(TriangleFlow, TheRecountFollowsTheLineColoursAndTheComputerAnswersAfterTwoSeconds) {
  Session s;
  s.players(2);
  s.clickCircle(1);
  EXPECT_EQ(s.board.blueScore->caption, "2");
  EXPECT_EQ(s.board.celltaken[11], 1);
  EXPECT_EQ(s.board.circles[11].borderColour, takenRing);
  EXPECT_EQ(s.board.circles[11].fillColour, blue);
  EXPECT_FALSE(s.board.circleClickAreas[11].visible);
  EXPECT_EQ(s.board.movesLeft->caption, "52 moves left");

  Session c;
  const auto start = c.host.now();
  c.clickCircle(1);
  EXPECT_GE(c.host.now() - start, 2000);
  // No triangle has two drawn sides: the lowest with one is 2.
  EXPECT_EQ(c.board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(c.board.lineStrokes[32].borderColour, red);
  EXPECT_EQ(c.board.lineStrokes[42].borderColour, red);
  EXPECT_EQ(c.board.circles[1].fillColour, 0x808080);
  EXPECT_EQ(c.board.circles[11].fillColour, 0x808080);
  EXPECT_EQ(c.board.blueScore->caption, "0");
  c.expectStatus("Blue player's turn", blue);
  c.expectTurnMarker(false);
  EXPECT_TRUE(c.menusLocked());
}

// The computer thinks holding every input: a click meanwhile is lost, not
// played after its claim.
TEST(TriangleFlow, AClickWhileTheComputerThinksIsDropped) {
  Session s;
  s.host.after(1000, [&] { s.clickCircle(40); });
  s.clickCircle(1);
  s.host.runFor(3000);
  EXPECT_EQ(s.board.celltaken[40], 0);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  s.expectStatus("Blue player's turn", blue);
}

// Plain Thwonk draws only the sides, so the computer's choice shows alone.
TEST(TriangleFlow, TheComputerPrefersTwoDrawnSidesThenOneThenAnyFreeTriangle) {
  struct Case {
    const char* name;
    std::vector<int> blueLines;  // drawn before Blue claims 54
    std::vector<int> taken;      // taken before, besides
    double random;
    int choice;
  };
  const Case cases[] = {
      {"two drawn sides, the lower of two", {78, 77, 53, 52}, {}, 0.0, 20},
      {"two drawn sides before one", {78, 77}, {}, 0.0, 43},
      {"one drawn side: 46 above 54", {}, {}, 0.0, 46},
      {"none: the first free", {}, {46, 53}, 0.0, 1},
      {"none: the last free", {}, {46, 53}, 0.999, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.set([](Board& b) { b.chooseGame(Board::Thwonk); });
    s.drawLines(c.blueLines, blue);
    s.set([&](Board& b) {
      for (int cell : c.taken) b.celltaken[cell] = 1;
    });
    s.host.scriptRandom({c.random});
    s.clickCircle(54);
    EXPECT_EQ(s.board.lastMove->caption, "Last move: " + numText(c.choice));
    EXPECT_EQ(s.linesIn(red), sorted(sidesOf(c.choice)));
  }
}

TEST(TriangleFlow, TheLastFreeTriangleIsClaimedInBlackAndEndsTheGame) {
  // 10 and 20 share line 9.
  struct Case {
    const char* name;
    std::vector<int> blueLines;
  };
  const Case cases[] = {{"one left", {}}, {"the claim closes the other", {53, 52}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.players(2);
    s.set([](Board& b) { b.chooseGame(Board::Thwonk); });
    s.drawLines(c.blueLines, blue);
    s.leaveFree({10, 20});
    s.clickCircle(10);
    s.expectStatus("Thwonk!", black);
    EXPECT_EQ(s.linesIn(black), sorted(sidesOf(20)));
    EXPECT_EQ(s.board.movesLeft->caption, "");
    EXPECT_EQ(s.board.gameover, 1);
    EXPECT_TRUE(s.gameOverShown());
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
    // Side 9 turned black: triangle 10 is nobody's. A black side is drawn
    // all the same: both triangles are closed, ringed and numberless.
    EXPECT_EQ(s.board.blueScore->caption, "0");
    for (int cell : {10, 20}) {
      EXPECT_EQ(s.board.circles[cell].borderColour, takenRing) << cell;
      EXPECT_FALSE(s.board.circleClickAreas[cell].visible) << cell;
    }
    EXPECT_FALSE(s.board.keypad.panel->visible);
    s.clickCircle(30);  // taken, and the game is over: not even a message
    EXPECT_TRUE(s.host.messages().empty());
  }
}

// A claim that closes the last two free triangles at once leaves none free
// without one left over: the game ends all the same.
TEST(TriangleFlow, TheGameEndsWhenTheCountDropsToNoneAtOnce) {
  Session s;
  s.players(2);
  s.set([](Board& b) { b.chooseGame(Board::Thwonk); });
  s.drawLines({5, 43, 4, 40}, red);  // two sides each of 11 and 9
  s.leaveFree({9, 10, 11});
  s.clickCircle(10);
  EXPECT_EQ(s.board.gameover, 1);
  EXPECT_TRUE(s.gameOverShown());
  EXPECT_EQ(s.board.resultsList->items()[1], "Round 1 -Blue\t1\t0");
  EXPECT_EQ(s.board.freeCircles(), 0);
  EXPECT_FALSE(s.board.suddenDeath.running());
}

TEST(TriangleFlow, HiddenTrianglesAreNeverFreeChosenOrCounted) {
  Session s;
  s.players(2);
  s.choose(s.board.sizeItems[triangle::Mini]);
  s.drawLines(sidesOf(1), blue);  // a blue triangle outside the size
  s.clickCircle(44);              // Blue's extension reaches outside the size too
  EXPECT_NE(s.board.circles[1].fillColour, blue);
  int blueCells = 0, freeCells = 0;
  for (int cell = 1; cell <= cells; ++cell) {
    if (!triangle::cellInSize(cell, triangle::Mini)) continue;
    blueCells += s.board.circles[cell].fillColour == blue;
    freeCells += s.board.celltaken[cell] == 0;
  }
  EXPECT_EQ(s.board.blueScore->caption, numText(blueCells));
  EXPECT_EQ(s.board.movesLeft->caption, numText(freeCells) + " moves left");

  // Free inside the size: 30 (Blue's claim), 36 and 45; outside it 1, 2
  // and 3, the first free triangles if they counted.
  Session c;
  c.choose(c.board.sizeItems[triangle::Mini]);
  c.set([](Board& b) { b.chooseGame(Board::Thwonk); });
  c.leaveFree({1, 2, 3, 30, 36, 45});
  c.host.scriptRandom({0.0});
  c.clickCircle(30);
  EXPECT_EQ(c.board.lastMove->caption, "Last move: 36");
  EXPECT_EQ(c.board.gameover, 1);  // 45 was the last one
}

// ---- the end of a claim game --------------------------------------------------------

TEST(TriangleEnd, TheRoundFollowsALineGamesRowsAndEnterStartsNewGame) {
  Session s;
  s.players(2);
  s.choose(s.board.gameItems[Board::Ostrel]);
  s.choose(s.board.sizeItems[triangle::Mini]);
  for (int line = 1; line <= lines; ++line)
    if (s.board.lineClickAreas[line].visible && s.board.lineowner[line] == 0) {
      s.board.keypad.entry->text = numText(line);
      s.rt.clickControl(*s.board.keypad.enterButton);
    }
  ASSERT_EQ(s.board.resultsList->listCount(), 4);
  const double blueBefore = val(s.board.blueSubtotal->caption), redBefore = val(s.board.redSubtotal->caption);
  s.newGame();  // Red opens Ostrel
  s.newGame();  // Blue
  s.choose(s.board.gameItems[Board::SuperThwonkPlus]);
  s.leaveFree({10, 11});
  s.clickCircle(10);
  ASSERT_EQ(s.board.gameover, 1);
  const auto& rows = s.board.resultsList->items();
  ASSERT_EQ(rows.size(), 7u);
  const std::string blueScore = s.board.blueScore->caption, redScore = s.board.redScore->caption;
  EXPECT_EQ(rows[4],
            "Round 2 -" + shell::winnerWord(val(blueScore), val(redScore)) + "\t" + blueScore + "\t" + redScore);
  EXPECT_EQ(val(s.board.blueSubtotal->caption), blueBefore + val(blueScore));
  EXPECT_EQ(val(s.board.redSubtotal->caption), redBefore + val(redScore));
  EXPECT_EQ(rows[6], " ");
  EXPECT_EQ(s.board.roundlogged, 1);
  s.set([](Board& b) { b.endCircleGame(); });  // a game ends once
  EXPECT_EQ(s.board.resultsList->listCount(), 7);

  s.rt.keyDown(s.board, keys::enter);
  EXPECT_FALSE(s.gameOverShown());
  EXPECT_EQ(s.board.gameover, 0);
  EXPECT_EQ(s.board.resultsList->listCount(), 7);
}

// ---- New game's claim opening -------------------------------------------------------

TEST(TriangleOpening, TheComputerOpensEveryOtherGameWithARandomTriangleOfTheSize) {
  Session s;
  s.host.scriptRandom({0.5, 0.0});
  s.newGame();  // Red: Int(0.5 * 54 + 1) is the 28th triangle
  EXPECT_EQ(s.linesIn(red), claimOf(28, false));
  EXPECT_EQ(s.board.celltaken[28], 1);
  s.expectStatus("Blue player's turn", blue);
  s.expectTurnMarker(false);
  EXPECT_EQ(s.board.waitclick, 1);
  EXPECT_FALSE(s.sizesShown());
  EXPECT_EQ(s.board.redScore->caption, "2");  // its extension closes 19 as well
  EXPECT_EQ(s.board.movesLeft->caption, numText(s.board.freeCircles()) + " moves left");

  s.newGame();  // Blue, with no claim since the last New game
  EXPECT_TRUE(s.drawn().empty());
  s.expectStatus("Click a circle to begin playing", blue);
  EXPECT_TRUE(s.sizesShown());
  EXPECT_EQ(s.board.redScore->caption, "0");

  // Red opens again, still with no claim between: the opening is played.
  // At Mini size triangle 10 comes first; its extension also closes 2 and
  // 18 outside the size, which give no point, and 22 inside it.
  s.choose(s.board.sizeItems[triangle::Mini]);
  s.newGame();
  EXPECT_EQ(s.board.celltaken[10], 1);
  EXPECT_EQ(s.board.redScore->caption, "2");
  EXPECT_EQ(s.board.movesLeft->caption, "22 moves left");
  s.expectStatus("Blue player's turn", blue);
}

// New game after a line game at a smaller size shows only the circles of
// the size: a circle's place outside it takes no click.
TEST(TriangleOpening, NewGameAfterALineGameKeepsTheSizesCircles) {
  Session s;
  s.players(2);
  s.choose(s.board.gameItems[Board::Ostrel]);
  s.choose(s.board.sizeItems[triangle::Mini]);
  s.board.keypad.entry->text = "42";
  s.rt.clickControl(*s.board.keypad.enterButton);
  ASSERT_EQ(s.board.lineowner[42], 2);
  s.newGame();
  for (int cell = 1; cell <= cells; ++cell)
    EXPECT_EQ(s.board.circleClickAreas[cell].visible, triangle::cellInSize(cell, triangle::Mini)) << cell;
  s.clickCircle(1);
  EXPECT_TRUE(s.sizesShown());
}

TEST(TriangleOpening, WithTwoPlayersRedMakesTheFirstClaim) {
  Session s;
  s.players(2);
  s.newGame();
  EXPECT_TRUE(s.drawn().empty());
  s.expectStatus("Click a circle to begin playing", red);
  s.expectTurnMarker(true);
  EXPECT_FALSE(s.sizesShown());
  s.clickCircle(30);
  EXPECT_EQ(s.linesIn(red), claimOf(30, false));
  s.expectStatus("Blue player's turn", blue);
  s.expectTurnMarker(false);
}

// ---- the move clock -----------------------------------------------------------------

TEST(TriangleClaimClock, RunsOnlyWhileThePersonThinksAgainstTheComputer) {
  Session s;
  s.choose(s.board.suddenDeath.items[5]);  // "30 seconds"
  EXPECT_FALSE(s.board.suddenDeath.running());
  s.clickCircle(22);
  ASSERT_TRUE(s.board.suddenDeath.running());
  EXPECT_EQ(s.board.suddenDeath.timeleft, 30000);
  expectClockRunsOut(s.host, s.rt, 30000, s.board);

  Session t;
  t.players(2);
  t.choose(t.board.suddenDeath.items[5]);
  t.clickCircle(22);
  t.clickCircle(40);
  EXPECT_FALSE(t.board.suddenDeath.running());

  // The computer's reply that ends the game leaves the clock stopped.
  Session u;
  u.choose(u.board.suddenDeath.items[5]);
  u.set([](Board& b) { b.chooseGame(Board::Thwonk); });
  u.leaveFree({1, 30, 50});
  u.clickCircle(1);
  EXPECT_EQ(u.board.gameover, 1);
  EXPECT_FALSE(u.board.suddenDeath.running());

  // After the computer's opening it is the person's move: the clock runs.
  Session v;
  v.choose(v.board.suddenDeath.items[5]);
  v.newGame();
  EXPECT_TRUE(v.board.suddenDeath.running());
  EXPECT_EQ(v.board.suddenDeath.timeleft, 30000);
  v.newGame();  // Blue opens: nothing starts it before the first claim
  EXPECT_FALSE(v.board.suddenDeath.running());
}

// A game chosen between games shows who opens it: after a claim game that
// Red opened, the line game chosen next names the line game's opener, not
// Red's claim.
TEST(TriangleChosenGame, TheMarkersNameWhoOpensTheGameChosen) {
  Session s;
  s.players(2);
  s.choose(s.board.gameItems[Board::Thwonk]);
  s.newGame();  // Red opens this one
  ASSERT_TRUE(s.board.redTurnMarker->visible);
  s.choose(s.board.gameItems[Board::Ostrel]);
  EXPECT_EQ(s.board.turn, shell::Player::Blue);
  s.expectTurnMarker(false);
  EXPECT_TRUE(s.board.screenFaults().empty());
}

}  // namespace
