// The wall board: its tables and walls, the claim games for two players and
// against the computer, the end of a game, New game, the keypad, the menus
// and the ways in and out of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/square/square_board.h"
#include "boards/wall/wall_board.h"
#include "boards/wall/wall_tables.h"
#include "forms/headless_host.h"
#include "network_panel_expectations.h"
#include "shell/palette.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using wall::WallBoard;
namespace palette = shell::palette;

// The two player colours. A claimed box's celltaken entry holds its claimer's colour cast to
// int32, as allClaimedBut writes it and the Super test reads it back, so one constant serves both
// the paint and the ownership checks.
constexpr Colour blue = palette::bluecolour, red = palette::redcolour;

// ---- tables ------------------------------------------------------------------

TEST(WallTables, SidesOfBoxesOnEveryFace) {
  const struct {
    int box;
    std::vector<int> lines;
  } cases[] = {{1, {1, 97, 2, 102}},     {25, {29, 121, 30, 126}}, {26, {31, 127, 32, 132}}, {51, {61, 127, 62, 97}},
               {80, {95, 156, 96, 126}}, {81, {1, 61, 31, 67}},    {86, {6, 66, 36, 72}},    {110, {30, 90, 60, 96}}};
  // Rebuilds each box's side list through celllineOf, one side at a time, so a table that swaps
  // two sides of a box shows up here.
  for (const auto& c : cases) {
    std::vector<int> lines;
    for (int side = 1; side <= 4; ++side) lines.push_back(wall::celllineOf(c.box, side));
    EXPECT_EQ(lines, c.lines) << c.box;
  }
}

// Inverts celllineOf into a map from each line to the boxes using it. It is sized lines + 1
// because lines are numbered from 1, which leaves slot 0 unused.
TEST(WallTables, EveryLineIsSharedByTwoToFourBoxes) {
  std::vector<std::set<int>> boxesOf(wall::lines + 1);
  for (int box = 1; box <= wall::boxes; ++box)
    for (int side = 1; side <= 4; ++side) boxesOf[wall::celllineOf(box, side)].insert(box);
  // sharedBy is indexed by how many boxes use a line, with anything above four clamped into slot
  // 4. With slots 0 and 1 empty, the three counts add up to 156 lines, and 44·2 + 96·3 + 16·4 =
  // 440 box sides, which is four for each of 110 boxes.
  int sharedBy[5] = {};
  for (int line = 1; line <= wall::lines; ++line) ++sharedBy[std::min<std::size_t>(boxesOf[line].size(), 4)];
  EXPECT_EQ(sharedBy[0] + sharedBy[1], 0);
  EXPECT_EQ(sharedBy[2], 44);
  EXPECT_EQ(sharedBy[3], 96);
  EXPECT_EQ(sharedBy[4], 16);
  // Spot checks, one line for each sharing count: two boxes, three boxes and four boxes.
  EXPECT_EQ(boxesOf[97], (std::set<int>{1, 51}));
  EXPECT_EQ(boxesOf[102], (std::set<int>{1, 6, 56}));
  EXPECT_EQ(boxesOf[68], (std::set<int>{56, 57, 82, 88}));
}

TEST(WallTables, NeighboursOfASuperClaim) {
  const struct {
    int box;
    std::vector<int> neighbours;
  } cases[] = {{1, {2, 6}}, {5, {4, 10}},   {7, {2, 6, 8, 12}}, {25, {20, 24}}, {26, {27, 31}},  {50, {45, 49}},
               {51, {52}},  {53, {52, 54}}, {80, {79}},         {81, {87}},     {99, {93, 105}}, {110, {104}}};
  // Neighbour lists are compared as ordered vectors. The rows cover corner, edge and inner boxes,
  // and boxes with a single neighbour.
  for (const auto& c : cases) EXPECT_EQ(wall::boxneighbours(c.box), c.neighbours) << c.box;
  std::size_t entries = 0;
  // Sums the sizes of every box's neighbour list across the whole table, so a neighbour added to
  // or dropped from any box changes the 256.
  for (int box = 1; box <= wall::boxes; ++box) entries += wall::boxneighbours(box).size();
  EXPECT_EQ(entries, 256u);
}

// For each wall size, the test checks the boxes left outside, the box count and the number of
// lines in the wall. Worked check: 42 + 68 listed outside = 110 for size 1, and 72 + 38 = 110 for
// size 2, while size 3 leaves nothing out.
TEST(WallTables, TheThreeWallsAndTheirEdges) {
  const struct {
    int size, boxes, edges;
    std::vector<int> outside;
  } cases[] = {
      {1, 42, 64, {4,  5,  9,  10, 14, 15, 16, 17, 18, 19, 20, 21,  22,  23,  24,  25,  29,  30,  34,  35,  39,  40, 41,
                   42, 43, 44, 45, 46, 47, 48, 49, 50, 54, 55, 59,  60,  64,  65,  69,  70,  71,  72,  73,  74,  75, 76,
                   77, 78, 79, 80, 85, 86, 91, 92, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
      {2, 72, 105, {5,  10, 15, 20, 21, 22, 23, 24, 25, 30, 35, 40, 45,  46,  47,  48,  49,  50,  55,
                    60, 65, 70, 75, 76, 77, 78, 79, 80, 86, 92, 98, 104, 105, 106, 107, 108, 109, 110}},
      {3, 110, 156, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> outside;
    for (int box = 1; box <= wall::boxes; ++box)
      if (!wall::boxInWall(c.size, box)) outside.push_back(box);
    EXPECT_EQ(outside, c.outside) << c.size;
    EXPECT_EQ(wall::boxcountOf(c.size), c.boxes);
    int edges = 0;
    // lineInWall is summed as 0 or 1 per line to count the wall's edges.
    for (int line = 1; line <= wall::lines; ++line) edges += wall::lineInWall(c.size, line);
    EXPECT_EQ(edges, c.edges) << c.size;
  }
}

// Each box's four lines close round its oval, and no two ovals meet.
TEST(WallTables, EveryOvalLiesInsideItsOwnBoxAndClearOfTheOthers) {
  // Gives the z part of (a−o)×(b−o), whose sign tells which side of the edge o→a the point b lies
  // on. The products are taken in long long so that large coordinates cannot overflow int.
  auto cross = [](wall::Point o, wall::Point a, wall::Point b) {
    return static_cast<long long>(a.x - o.x) * (b.y - o.y) - static_cast<long long>(a.y - o.y) * (b.x - o.x);
  };
  for (int box = 1; box <= wall::boxes; ++box) {
    const std::vector<wall::Point> corners = wall::cornersOfBox(box);
    // Asserted rather than expected, so that the indexing below never reads past a short corner
    // list.
    ASSERT_EQ(corners.size(), 4u);
    std::set<std::pair<int, int>> sides, edges;
    for (int side = 1; side <= 4; ++side) {
      auto [a, b] = wall::lineEnds(wall::celllineOf(box, side));
      // Packs each end point into x·100000 + y, and minmax makes the segment the same whichever
      // end comes first. Points stay distinct only while y stays below 100000.
      sides.insert(std::minmax(a.x * 100000 + a.y, b.x * 100000 + b.y));
      // Side k runs from corner k−1 to corner k mod 4, so side 4 wraps back to corner 0 and the
      // corners must go round the box in order.
      const wall::Point p = corners[static_cast<std::size_t>(side - 1)],
                        q = corners[static_cast<std::size_t>(side % 4)];
      edges.insert(std::minmax(p.x * 100000 + p.y, q.x * 100000 + q.y));
    }
    // Compared as sets: the four drawn lines must be exactly the four corner edges, whatever side
    // number each carries.
    EXPECT_EQ(sides, edges) << box;
    const wall::Rect oval = wall::ovalOf(box);
    // Takes the centre of the oval's bounding rectangle, halved with integer division.
    const wall::Point middle{oval.left + oval.width / 2, oval.top + oval.height / 2};
    int positive = 0;
    // Counts the edges with the centre strictly to their left. Inside a convex box this gives 0 or
    // 4 depending on which way the corners wind; a centre outside the box gives 1 to 3.
    for (std::size_t k = 0; k < 4; ++k) positive += cross(corners[k], corners[(k + 1) % 4], middle) > 0;
    EXPECT_TRUE(positive == 0 || positive == 4) << "the oval of box " << box << " lies outside it";
    // Starts at box + 1 so that each pair is tested once. Rectangles that merely touch at an edge
    // (<=) count as apart.
    for (int other = box + 1; other <= wall::boxes; ++other) {
      const wall::Rect o = wall::ovalOf(other);
      const bool apart = oval.left + oval.width <= o.left || o.left + o.width <= oval.left ||
                         oval.top + oval.height <= o.top || o.top + o.height <= oval.top;
      EXPECT_TRUE(apart) << "boxes " << box << " and " << other;
    }
  }
}

// ---- the window ------------------------------------------------------------------

class WallFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the host exists before the runtime, the runtime
  // before the program, and the program before the board is fetched from it. Reordering these
  // fields would break construction.
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  WallBoard& board = static_cast<WallBoard&>(program.window(shell::WindowId::wall));

  // Stores the wall size in the main window before showing the board, because the board picks its
  // wall from wallsize when it is shown (see the opening test with odd values).
  void open(std::optional<std::int16_t> size) {
    program.main().wallsize = size;
    rt.enter([&] { rt.show(board); });
  }
  // Every fixture test starts on the smallest wall, size 1 with 42 boxes, with one player against
  // the computer.
  void SetUp() override { open(1); }

  // Item 1 is two players and item 0 is one player against the computer.
  void twoPlayers() { rt.chooseMenu(board.playerItems[1]); }
  void game(int mode) { rt.chooseMenu(board.gameItems[mode]); }
  void newGame() { rt.chooseMenu(*board.newGameItem); }
  // Clicks at the centre of the box's click area in form coordinates, with each half rounded down.
  void click(int box) {
    const Label& area = board.circleClickAreas[box];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  // Sets the whole text in one edit and then presses the Enter button. enterEach, by contrast,
  // types key by key and sends the Enter key.
  void type(const std::string& text) {
    rt.textEdited(*board.keypad.entry, text);
    rt.clickControl(*board.keypad.enterButton);
  }
  const Line& side(int box, int k) const { return board.lineStrokes[board.cellline[box][k]]; }
  // A box counts as painted only if all four of its sides are visible, 8 wide and in the colour
  // given; any single side that differs returns false.
  bool paintedIn(int box, Colour colour) const {
    for (int k = 1; k <= 4; ++k)
      if (side(box, k).borderWidth != 8 || side(box, k).borderColour != colour || !side(box, k).visible) return false;
    return true;
  }
  // Any nonzero celltaken counts, so settled dead boxes are listed along with claimed ones, in
  // ascending order.
  std::vector<int> takenBoxes() const {
    std::vector<int> out;
    for (int box = 1; box <= wall::boxes; ++box)
      if (board.celltaken[box] != 0) out.push_back(box);
    return out;
  }
  // Shows the score as "blue-red" from the two captions, for example "1-0".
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
  void expectMarkerOn(Colour colour) const {
    EXPECT_EQ(board.blueTurnMarker->visible, colour == blue);
    EXPECT_EQ(board.redTurnMarker->visible, colour == red);
  }
  std::vector<std::string> results() const { return board.resultsList->items(); }
  // Counts only the pauses of that exact length held in HoldEvents mode; other pause modes are
  // ignored.
  int pausesOf(int ms) const {
    int n = 0;
    for (const auto& p : host.pauses()) n += p.ms == ms && p.mode == PauseMode::HoldEvents;
    return n;
  }
  // Every box of the wall but one claimed earlier in `colour`, its sides
  // painted, so that the next claim ends the game.
  void allClaimedBut(int last, Colour colour) {
    // Writes the state directly, skipping the last box and boxes outside the wall, so the counts
    // and captions stay as they were. The next real claim's recount is what shows them, as the 42
    // in the end-of-game results proves.
    for (int box = 1; box <= wall::boxes; ++box) {
      if (box == last || !board.inWall(box)) continue;
      for (int k = 1; k <= 4; ++k) {
        Line& line = board.lineStrokes[board.cellline[box][k]];
        line.borderWidth = 8;
        line.borderColour = colour;
        line.visible = true;
      }
      board.celltaken[box] = static_cast<std::int32_t>(colour);
      // A ring of width 8 marks a claimed box, while free boxes keep width 1, as the Set count and
      // Super tests check.
      board.circles[box].borderWidth = 8;
    }
  }
};

// A fresh window is on the smallest wall, with one player, no lines drawn, the grid and keypad
// off, and Super Classic chosen.
TEST_F(WallFixture, AFreshWindowShowsTheChosenWallAndWaitsForBlue) {
  EXPECT_EQ(board.caption, "Thwonk Plexor 2014 in 3D  - Thwonk The Walls");
  EXPECT_EQ(board.width, 15300);
  EXPECT_EQ(board.height, 10500);
  // The window is centred vertically and then raised by 300. For a screen height H, the top is H/2
  // − 5250 − 300.
  EXPECT_EQ(board.top, host.screenHeight() / 2 - 10500 / 2 - 300);
  expectStatus("Click a circle to begin playing", blue);
  expectMarkerOn(blue);
  // The results list starts with one blank row, and each game's rows are appended after it.
  EXPECT_EQ(results(), std::vector<std::string>{""});
  EXPECT_EQ(board.gameName->caption, "Game = Super Thwonk Plus (Classic)");
  for (int i : board.gameItems.indices()) EXPECT_EQ(board.gameItems[i].checked, i == WallBoard::SuperClassic) << i;
  for (int line = 1; line <= wall::lines; ++line) EXPECT_FALSE(board.lineStrokes[line].visible) << line;
  for (int box = 1; box <= wall::boxes; ++box) EXPECT_EQ(board.circleClickAreas[box].caption, "") << box;
  EXPECT_TRUE(board.playerItems[0].checked);
  EXPECT_TRUE(board.hideMovesItem->checked);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_FALSE(board.keypad.entry->visible);
  EXPECT_FALSE(board.keypad.clearButton->visible);
  EXPECT_FALSE(board.scorePanel->visible);
}

TEST_F(WallFixture, EachWallShowsItsBoxesOutlinesAndSizeLabel) {
  // The run starts and ends on size 3, so the first row moves away from the opening wall 1 and the
  // last row comes back to the full wall after the others.
  const struct { int size, boxes, edges; } cases[] = {{3, 110, 156}, {1, 42, 64}, {2, 72, 105}, {3, 110, 156}};
  for (const auto& c : cases) {
    rt.chooseMenu(board.wallItems[c.size]);
    int circles = 0, areas = 0, outlines = 0;
    for (int box = 1; box <= wall::boxes; ++box) {
      circles += board.circles[box].visible;
      areas += board.circleClickAreas[box].visible;
      EXPECT_EQ(board.circleClickAreas[box].visible, wall::boxInWall(c.size, box)) << box;
    }
    for (int line = 1; line <= wall::lines; ++line) outlines += board.wallOutlines[line].visible;
    EXPECT_EQ(circles, c.boxes);
    EXPECT_EQ(areas, c.boxes);
    EXPECT_EQ(outlines, c.edges);
    EXPECT_EQ(board.boxcount, c.boxes);
    EXPECT_EQ(board.movesLeft->caption, std::to_string(c.boxes));
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(board.wallItems[i].checked, i == c.size);
      // Only the chosen size's label takes the highlight colour; the other two go back to the
      // system button face.
      EXPECT_EQ(board.wallSizeLabels[i].backColour, i == c.size ? 0xFFFF80u : colours::systemButtonFace);
    }
  }
  // A click inside the size-2 label chooses that wall as a menu item would, leaving 72 boxes.
  rt.click(board, board.wallSizeLabels[2].left + 100, board.wallSizeLabels[2].top + 100);
  EXPECT_EQ(board.boxcount, 72);
}

TEST(WallOpening, AMissingOrStrangeWallNumberBuildsTheSmallestWall) {
  const struct {
    std::optional<std::int16_t> wallsize;
    int wall;
  } cases[] = {{std::nullopt, 1}, {0, 1}, {4, 1}, {-1, 1}, {2, 2}};
  for (const auto& c : cases) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    auto& board = static_cast<WallBoard&>(program.window(shell::WindowId::wall));
    program.main().wallsize = c.wallsize;
    rt.enter([&] { rt.show(board); });
    EXPECT_EQ(board.boxcount, wall::boxcountOf(c.wall)) << c.wall;
    EXPECT_TRUE(board.wallItems[c.wall].checked);
  }
}

TEST_F(WallFixture, TheMenusCarryTheirCaptions) {
  // Lists only the visible items, prefixed with their index, so the gaps in the numbering (4 to 8,
  // 1 to 3, 7, 10, 11) are checked too.
  auto captions = [](const Array<MenuItem>& items) {
    std::vector<std::string> out;
    for (int i : items.indices())
      if (items[i].visible) out.push_back(std::to_string(i) + " " + items[i].caption);
    return out;
  };
  EXPECT_EQ(captions(board.gameItems),
            (std::vector<std::string>{"4 Thwonk  (Classic)", "5 Thwonk  (Set count)", "6 -",
                                      "7 Super Thwonk Plus  (Classic)", "8 Super Thwonk Plus  (Set count)"}));
  EXPECT_EQ(captions(board.wallItems),
            (std::vector<std::string>{"1 Thwonk The Wall", "2 Thwonk a Bigger Wall", "3 Thwonk the Great Wall"}));
  EXPECT_EQ(captions(board.otherGames.items[1]),
            (std::vector<std::string>{"7 3D - Plexor Ultra Squared and Ultra Thwonked", "10 3D - Thwonk The Walls",
                                      "11 3D - Thwonk Pyramo   (Triangular)"}));
  EXPECT_EQ(board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D  (THIS VERSION!)");
  // This board's own entry in the group is checked and disabled.
  EXPECT_TRUE(board.otherGames.items[1][10].checked);
  EXPECT_FALSE(board.otherGames.items[1][10].enabled);
  EXPECT_EQ(board.aboutItem->caption, "&About,,,");
  EXPECT_EQ(board.aboutItem->shortcut, Shortcut::F2);
  EXPECT_EQ(board.hideMovesItem->caption, "Hide non-scoring moves in Thwonk games");
  EXPECT_EQ(board.showGridItem->shortcut, Shortcut::F11);
  EXPECT_EQ(board.showKeypadItem->shortcut, Shortcut::F12);

  // Choosing two game items in a row leaves only the last one checked, and the game name follows
  // it.
  rt.chooseMenu(board.gameItems[WallBoard::SuperSetCount]);
  rt.chooseMenu(board.gameItems[WallBoard::ThwonkClassic]);
  for (int i : board.gameItems.indices()) EXPECT_EQ(board.gameItems[i].checked, i == WallBoard::ThwonkClassic) << i;
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk (Classic)");

  // Server mode on this board brings one message mentioning the keypad, and the network panel
  // stays hidden at the board's size.
  rt.chooseMenu(*board.serverModeItem);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_NE(host.messages()[0].text.find("Keypad"), std::string::npos);
  expectHiddenNetworkPanel(rt, board.networkPanel, 15300, 10500);
}

// ---- two players --------------------------------------------------------------------

// Blue 81, Red 51, Blue 2, Red 6: box 1, never claimed, has its four sides
// drawn in both colours.
class WallTwoPlayers : public WallFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the window is shown on wall 1 before two players are chosen.
    WallFixture::SetUp();
    twoPlayers();
  }
  void encloseBoxOne() {
    for (int box : {81, 51, 2, 6}) click(box);
  }
};

TEST_F(WallTwoPlayers, AClaimPaintsTheBoxPassesTheTurnAndLocksTheSetUp) {
  game(WallBoard::ThwonkClassic);
  click(81);
  EXPECT_TRUE(paintedIn(81, blue));
  EXPECT_EQ(board.circles[81].borderWidth, 8);
  EXPECT_EQ(board.circles[81].borderColour, blue);
  EXPECT_EQ(counts(), "1-0");
  EXPECT_EQ(board.lastMove->caption, "Last move: 81");
  // 42 boxes less one claim leaves 41.
  EXPECT_EQ(board.movesLeft->caption, "41 moves left");
  expectStatus("Red player's turn", red);
  expectMarkerOn(red);
  // The first claim disables the sub-levels and games menus and hides the three size labels, so
  // the set-up cannot change mid-game.
  EXPECT_FALSE(board.subLevelsMenu->enabled);
  EXPECT_FALSE(board.gamesMenu->enabled);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(board.wallSizeLabels[i].visible);

  click(51);  // Red's box shares line 61 with Blue's upright square
  EXPECT_TRUE(paintedIn(51, red));
  EXPECT_EQ(side(81, 2).borderColour, red);
  // Blue's 81 now has a red side, so it no longer counts, and Red's 51 has all four sides red.
  EXPECT_EQ(counts(), "0-1");
  // A ring whose box stops counting turns black.
  EXPECT_EQ(board.circles[81].borderColour, colours::black);
  expectStatus("Blue player's turn", blue);
  expectMarkerOn(blue);
}

TEST_F(WallTwoPlayers, ClassicSettlesAnEnclosedBoxDeadAndRefusesIt) {
  game(WallBoard::ThwonkClassic);
  encloseBoxOne();
  EXPECT_EQ(board.celltaken[1], WallBoard::dead);
  EXPECT_EQ(board.circles[1].borderWidth, 8);
  EXPECT_EQ(board.circles[1].borderColour, palette::nobodycolour);
  EXPECT_TRUE(board.circles[1].visible);
  EXPECT_EQ(counts(), "1-2");  // Blue's 2, Red's 51 and 6
  // 42 less the four claims and the settled box 1 leaves 37.
  EXPECT_EQ(board.movesLeft->caption, "37 moves left");

  // A click on a dead box brings the message and changes nothing: the count, the moves left, the
  // turn and the last move all stay.
  click(1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(counts(), "1-2");
  EXPECT_EQ(board.movesLeft->caption, "37 moves left");
  expectStatus("Blue player's turn", blue);
  EXPECT_EQ(board.lastMove->caption, "Last move: 6");

  click(3);  // the magenta lasts one recount; black and hidden after it
  EXPECT_EQ(board.circles[1].borderColour, colours::black);
  EXPECT_FALSE(board.circles[1].visible);
  EXPECT_EQ(board.celltaken[1], WallBoard::dead);
}

TEST_F(WallTwoPlayers, SetCountLeavesAnEnclosedBoxFreeToClaim) {
  game(WallBoard::ThwonkSetCount);
  encloseBoxOne();
  EXPECT_EQ(board.celltaken[1], 0);
  EXPECT_EQ(board.circles[1].borderWidth, 1);
  // Here box 1 stays free, so only the four claims come off: 42 − 4 = 38.
  EXPECT_EQ(board.movesLeft->caption, "38 moves left");
  click(1);  // Blue takes all four sides: Red's 51 and 6 lose one each
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(paintedIn(1, blue));
  EXPECT_EQ(counts(), "2-0");
  EXPECT_EQ(board.movesLeft->caption, "37 moves left");
}

TEST_F(WallTwoPlayers, ABoxNobodyClaimedCountsForTheColourOfItsFourSides) {
  game(WallBoard::ThwonkClassic);
  // Blue paints every side of box 1 through its neighbours; Red plays away.
  for (int box : {81, 31, 51, 33, 2, 36, 6}) click(box);
  EXPECT_TRUE(paintedIn(1, blue));
  EXPECT_EQ(board.celltaken[1], WallBoard::dead);  // settled, and its count stands
  // Blue's four claims plus the unclaimed box 1 make five; Red's three claims make three.
  EXPECT_EQ(counts(), "5-3");
  // Its ring says whose it is, also before the next claim.
  EXPECT_EQ(board.circles[1].borderWidth, 8);
  EXPECT_EQ(board.circles[1].borderColour, blue);
  EXPECT_TRUE(board.circles[1].visible);
}

TEST_F(WallTwoPlayers, SuperPaintsTheNeighboursInsideTheWallOnly) {
  game(WallBoard::SuperClassic);
  // A Super claim takes the clicked box and its neighbours that lie in the wall.
  click(3);  // on the smallest wall, box 4 lies outside
  for (int box : {2, 3, 8}) {
    EXPECT_TRUE(paintedIn(box, blue)) << box;
    EXPECT_EQ(board.celltaken[box], static_cast<std::int32_t>(blue)) << box;
  }
  // Box 4 is on the size-1 outside list, so it keeps its free state, its thin ring and its undrawn
  // side.
  EXPECT_EQ(board.celltaken[4], 0);
  EXPECT_EQ(board.circles[4].borderWidth, 1);
  EXPECT_FALSE(board.lineStrokes[wall::celllineOf(4, 2)].visible);
  EXPECT_EQ(counts(), "3-0");
  // Three boxes are taken at once, so 42 − 3 = 39.
  EXPECT_EQ(board.movesLeft->caption, "39 moves left");

  click(7);  // Red takes over 2, 8 and the free 6 and 12
  for (int box : {2, 6, 7, 8, 12}) EXPECT_TRUE(paintedIn(box, red)) << box;
  // Red's claim repaints Blue's three boxes, so none of them counts for Blue any longer.
  EXPECT_EQ(counts(), "0-5");
  // Only 6, 7 and 12 were free before, so 39 − 3 = 36.
  EXPECT_EQ(board.movesLeft->caption, "36 moves left");
}

TEST_F(WallTwoPlayers, HiddenRingsComeBackOnlyWithOneColour) {
  game(WallBoard::SuperSetCount);
  click(82);  // Blue: 88 and 82
  click(51);  // Red: 52 and 51 take line 62 from 82
  EXPECT_EQ(board.circles[82].borderColour, colours::black);
  EXPECT_FALSE(board.circles[82].visible);
  click(53);  // Blue: 52 and 53 give line 62 back
  EXPECT_EQ(board.circles[82].borderColour, blue);
  EXPECT_TRUE(board.circles[82].visible);
  // With hiding on, Red's 51 no longer counts after Blue's claim, so its ring is hidden.
  EXPECT_FALSE(board.circles[51].visible);

  rt.chooseMenu(*board.hideMovesItem);
  EXPECT_FALSE(board.hideMovesItem->checked);
  EXPECT_FALSE(board.circles[51].visible);  // unchecking shows nothing by itself
  click(56);                                // Red: 57 and 56 take line 68 from 82, whose ring stays in view
  EXPECT_EQ(board.circles[82].borderColour, colours::black);
  EXPECT_TRUE(board.circles[82].visible);
}

// ---- against the computer ---------------------------------------------------------------

TEST_F(WallFixture, TheComputerThinksFlashesItsBoxAndPaintsItRed) {
  game(WallBoard::ThwonkSetCount);
  // Holds what the status area and box 2 showed at one moment, so the test can compare the
  // thinking and flashing phases afterwards.
  struct Seen {
    bool redMarker = false;
    std::string counts, lastMove, status;
    Colour sideColour = 0, ring = 0, statusColour = 0;
  };
  Seen thinking, flashing;
  // Returns a callback that fills the given snapshot when the host runs it.
  auto look = [&](Seen& seen) {
    return [&] {
      seen = {board.redTurnMarker->visible, counts(),
              board.lastMove->caption,      board.statusLine->caption,
              side(2, 4).borderColour,      board.circles[2].borderColour,
              board.statusLine->foreColour};
    };
  };
  // These callbacks are scheduled on the host at the given milliseconds and run while the
  // computer's reply is paused.
  host.after(1000, look(thinking));
  host.after(3000, look(flashing));
  host.after(1500, [&] { click(13); });  // dropped: the move is under way
  // Blue's claim of box 1 starts the computer's reply, which runs through its pauses before click
  // returns.
  click(1);

  EXPECT_TRUE(thinking.redMarker);
  // The status line follows the turn, as the markers do.
  EXPECT_EQ(thinking.status, "Red player's turn");
  EXPECT_EQ(thinking.statusColour, red);
  EXPECT_EQ(thinking.counts, "1-0");
  EXPECT_EQ(flashing.counts, "1-0");
  EXPECT_EQ(flashing.lastMove, "Last move: 1");  // the computer's claim lands with its paint
  EXPECT_EQ(flashing.sideColour, palette::flashcolour);
  EXPECT_EQ(flashing.ring, palette::flashcolour);
  // Two held pauses of 2000 ms: one for the thinking and one for the flash.
  EXPECT_EQ(pausesOf(2000), 2);

  EXPECT_TRUE(paintedIn(2, red));
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");  // every free box has one drawn side at most
  EXPECT_EQ(counts(), "0-1");                          // box 1 lost line 2
  EXPECT_EQ(board.circles[2].borderColour, red);
  expectMarkerOn(blue);
  expectStatus("Blue player's turn", blue);
  // Blue's 1 and Red's 2 come off 42, leaving 40.
  EXPECT_EQ(board.movesLeft->caption, "40 moves left");
  // The click scheduled mid-reply left box 13 free.
  EXPECT_EQ(board.celltaken[13], 0);

  click(7);  // box 6 now has two drawn sides, box 3 one
  EXPECT_EQ(board.lastMove->caption, "Last move: 6");
  EXPECT_TRUE(paintedIn(6, red));
}

// The computer's box flashes before it is painted and counted: until then
// the counts are those of the person's claim, never a blank 0 each. Its
// claim lands with the paint, which shows what it takes: until then the
// whole status area (counts, moves left, last move, turn) still says what
// the person's claim made, as it did while the computer thought.
TEST_F(WallFixture, WhileTheComputersBoxFlashesTheScreenIsStillThatOfThePersonsClaim) {
  for (int mode :
       {WallBoard::ThwonkClassic, WallBoard::ThwonkSetCount, WallBoard::SuperClassic, WallBoard::SuperSetCount}) {
    SCOPED_TRACE(mode);
    game(mode);
    // shown holds the captions and held holds the board's own tallies; thinking and flashing hold
    // the status area at 1000 ms and at 3500 ms.
    std::vector<std::string> shown, held, thinking, flashing;
    auto look = [&] {
      int free = 0;
      // Free boxes are those in the wall with celltaken still 0.
      for (int box = 1; box <= wall::boxes; ++box) free += board.inWall(box) && board.celltaken[box] == 0;
      shown.push_back(counts() + ", " + board.movesLeft->caption);
      held.push_back(numText(board.claimCounts.blue) + "-" + numText(board.claimCounts.red) + ", " + numText(free) +
                     " moves left");
    };
    auto statusArea = [&](std::vector<std::string>& into) {
      return [&] {
        into.push_back(counts() + ", " + board.movesLeft->caption + ", " + board.lastMove->caption + ", " +
                       board.statusLine->caption + (board.redTurnMarker->visible ? ", Red's marker" : "") +
                       (board.blueTurnMarker->visible ? ", Blue's marker" : ""));
      };
    };
    for (int box : {1, 13}) {
      host.after(1000, statusArea(thinking));
      host.after(2500, look);  // the flash runs from 2 to 4 seconds after the claim
      host.after(3500, look);
      host.after(3500, statusArea(flashing));
      click(box);
      // While the computer thinks, the last move is already the person's box.
      EXPECT_NE(thinking.back().find(", Last move: " + numText(box) + ","), std::string::npos) << thinking.back();
    }
    // Two claims, each looked at twice, give four snapshots.
    EXPECT_EQ(shown.size(), 4u);
    // The captions match the board's tallies at each look, so no blank or half-updated figures are
    // ever shown during the flash.
    EXPECT_EQ(shown, held);
    // The whole status area at the flash reads just as it did while the computer was thinking.
    EXPECT_EQ(flashing, thinking);
    EXPECT_NE(held.front().substr(0, 3), "0-0");  // the person's box counts for Blue
    newGame();                                    // the computer opens this one
    newGame();                                    // the person opens the next case's game
  }
}

TEST_F(WallFixture, TheComputersSuperClaimPaintsItsNeighboursRedAfterItsBox) {
  game(WallBoard::SuperSetCount);
  // Starts true, so a callback that never runs leaves this expectation failing.
  bool neighbourDrawnDuringFlash = true;
  // Side 2 of box 8 is one of the neighbour's lines; it must stay undrawn while the chosen box
  // flashes.
  host.after(3000, [&] { neighbourDrawnDuringFlash = side(8, 2).visible; });
  click(1);  // Blue: 2, 6 and 1; the computer answers with 7
  EXPECT_FALSE(neighbourDrawnDuringFlash);
  EXPECT_EQ(board.lastMove->caption, "Last move: 7");
  for (int box : {2, 6, 7, 8, 12}) {
    EXPECT_TRUE(paintedIn(box, red)) << box;
    EXPECT_EQ(board.circles[box].borderColour, red) << box;
  }
  EXPECT_EQ(board.celltaken[8], static_cast<std::int32_t>(red));
  // Red's five boxes count, and Blue's three are now red.
  EXPECT_EQ(counts(), "0-5");
  // Blue's three claims and the computer's three new boxes come off 42, leaving 36.
  EXPECT_EQ(board.movesLeft->caption, "36 moves left");
}

TEST_F(WallFixture, NewGameBreaksOffTheComputersReply) {
  game(WallBoard::ThwonkSetCount);
  host.scriptRandom({0.5});              // Red's opening claim of the next game: box 56
  host.after(3000, [&] { newGame(); });  // while box 2 flashes
  click(1);
  // New game ends the pause that the reply was holding.
  EXPECT_FALSE(rt.pausing());
  // Blue's box 1 is cleared along with the broken-off reply, leaving only the new opening claim.
  EXPECT_EQ(takenBoxes(), std::vector<int>{56});
  for (int line = 1; line <= wall::lines; ++line)
    EXPECT_NE(board.lineStrokes[line].borderColour, palette::flashcolour) << line;
  EXPECT_FALSE(side(1, 1).visible);
  EXPECT_EQ(board.lastMove->caption, "Last move: 56");
  EXPECT_EQ(counts(), "0-1");
  expectStatus("Blue player's turn", blue);
}

TEST_F(WallTwoPlayers, OnePlayerGivesAWaitingRedTurnToTheBlueOfThePerson) {
  game(WallBoard::ThwonkSetCount);
  click(1);
  expectStatus("Red player's turn", red);
  // Switching to one player while Red waits gives the turn to Blue and starts no computer move, so
  // no pauses are recorded.
  rt.chooseMenu(board.playerItems[0]);
  expectStatus("Blue player's turn", blue);
  expectMarkerOn(blue);
  EXPECT_EQ(takenBoxes(), std::vector<int>{1});
  EXPECT_TRUE(host.pauses().empty());
  click(13);  // painted Blue, answered by the computer
  EXPECT_TRUE(paintedIn(13, blue));
  // Box 1, box 13 and the computer's reply make three.
  EXPECT_EQ(takenBoxes().size(), 3u);

  twoPlayers();  // starts nothing by itself
  EXPECT_EQ(takenBoxes().size(), 3u);
  expectStatus("Blue player's turn", blue);
}

// ---- the end of a game ---------------------------------------------------------------

TEST_F(WallTwoPlayers, TheLastClaimEndsTheGameAfterAPauseAndTheBoardRefusesMore) {
  game(WallBoard::ThwonkSetCount);
  allClaimedBut(1, blue);
  // Each of these starts at a value other than the expected one, so a callback that never runs
  // shows up as a failure.
  std::size_t rowsDuringPause = 0;
  bool gameOverDuringPause = true;
  std::string statusDuringPause = "unread";
  bool markerDuringPause = true;
  // Runs part way into the 4000 ms end pause.
  host.after(2000, [&] {
    rowsDuringPause = results().size();
    gameOverDuringPause = board.gameOverWords[0].visible;
    statusDuringPause = board.statusLine->caption;
    markerDuringPause = board.blueTurnMarker->visible || board.redTurnMarker->visible;
  });
  click(1);
  EXPECT_EQ(pausesOf(4000), 1);
  // Only the blank row exists during the pause; the round's rows are added after it.
  EXPECT_EQ(rowsDuringPause, 1u);
  EXPECT_FALSE(gameOverDuringPause);
  // No move is left: the finished board names nobody to move.
  EXPECT_EQ(statusDuringPause, "");
  EXPECT_FALSE(markerDuringPause);
  // Each game adds a round row with the winner and the blue and red counts, a subtotal row and a
  // blank spacer. 42 is every box of wall 1 in blue.
  EXPECT_EQ(results(), (std::vector<std::string>{"", "Round 1 -Blue\t\t42\t\t0", "  Subtotal -Blue\t\t42\t\t0", " "}));
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(board.gameOverWords[i].visible);
  EXPECT_TRUE(board.scorePanel->visible);
  EXPECT_FALSE(board.openScorePanelButton->visible);
  EXPECT_EQ(board.blueSubtotal->caption, "42");
  // The New game button becomes the default, so Enter starts the next game.
  EXPECT_TRUE(board.newGameButton->isDefault);
  EXPECT_EQ(board.movesLeft->caption, "0 moves left");

  // Every box stays taken: a click or a typed number is refused, with no
  // reply and no second record.
  click(5 + 2);
  rt.chooseMenu(*board.showKeypadItem);
  // The keypad the menu now ticks shows: the results give way to it.
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_TRUE(board.openScorePanelButton->visible);
  type("12");
  // One refusal for the click and one for the typed number.
  EXPECT_EQ(messages(), (std::vector<std::string>{"Invalid move!", "Invalid move!"}));
  EXPECT_EQ(results().size(), 4u);
  EXPECT_EQ(pausesOf(4000), 1);

  rt.keyDown(board, keys::enter);  // New game; Red opens, nothing drawn for two players
  EXPECT_FALSE(board.gameOverWords[0].visible);
  expectStatus("Red player's turn", red);
  allClaimedBut(1, red);
  click(1);
  // Round 2 gives Red all 42, so the subtotal stands at 42 each and reads as a tie.
  EXPECT_EQ(results(), (std::vector<std::string>{"", "Round 1 -Blue\t\t42\t\t0", "  Subtotal -Blue\t\t42\t\t0", " ",
                                                 "Round 2 -Red\t\t0\t\t42", "  Subtotal -Tie\t\t42\t\t42", " "}));
}

TEST_F(WallFixture, TheComputersLastClaimEndsTheGameToo) {
  game(WallBoard::ThwonkSetCount);
  allClaimedBut(1, blue);
  // Box 2 is freed while its sides stay blue, so it is the only free box left for the computer.
  board.celltaken[2] = 0;  // box 2, enclosed in Blue, free for the computer
  board.circles[2].borderWidth = 1;
  click(1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(results().size(), 4u);
  // Box 2's red sides cost Blue the seven boxes that share them.
  EXPECT_EQ(results()[1], "Round 1 -Blue\t\t34\t\t1");
  EXPECT_TRUE(board.gameOverWords[0].visible);
}

// ---- New game ------------------------------------------------------------------------------

TEST_F(WallFixture, TheOpenerAlternatesAndTheComputerOpensOnItsWall) {
  game(WallBoard::ThwonkSetCount);
  // 0.03 draws box 4, outside the smallest wall; 0.06 draws box 7.
  host.scriptRandom({0.03, 0.06});
  newGame();
  // Two draws: the box outside the wall is drawn again, so both scripted values are used up.
  EXPECT_EQ(host.randomDraws(), 2);
  EXPECT_EQ(takenBoxes(), std::vector<int>{7});
  EXPECT_TRUE(paintedIn(7, red));
  expectStatus("Blue player's turn", blue);
  expectMarkerOn(blue);
  // The computer's opening claim runs without any pause.
  EXPECT_TRUE(host.pauses().empty());
  EXPECT_FALSE(board.subLevelsMenu->enabled);  // the opening claim locks the set-up

  newGame();  // Blue opens on a clean board
  EXPECT_TRUE(takenBoxes().empty());
  for (int line = 1; line <= wall::lines; ++line) EXPECT_FALSE(board.lineStrokes[line].visible) << line;
  expectStatus("Click a circle to begin playing", blue);
  expectMarkerOn(blue);
  EXPECT_TRUE(board.subLevelsMenu->enabled);
  EXPECT_TRUE(board.wallSizeLabels[1].visible);
  // At the start of a game the caption shows the bare box count, without "moves left".
  EXPECT_EQ(board.movesLeft->caption, "42");
  EXPECT_EQ(counts(), "0-0");

  twoPlayers();
  newGame();  // Red opens and plays its own first claim
  EXPECT_TRUE(takenBoxes().empty());
  expectStatus("Red player's turn", red);
  expectMarkerOn(red);
  click(1);
  EXPECT_TRUE(paintedIn(1, red));
  // Blue's claim passes the turn back to Red, so Red's marker shows again.
  click(2);
  expectMarkerOn(red);
  newGame();  // the marker follows the opener, not the last game
  expectMarkerOn(blue);
  // Games left unfinished add no rows to the results.
  EXPECT_EQ(results(), std::vector<std::string>{""});
}

TEST_F(WallTwoPlayers, NewGameWritesTheGridAgainAndClosesThePanelOnlyForTheKeypad) {
  rt.chooseMenu(*board.showGridItem);
  // A claimed box's number is cleared from the grid.
  click(1);
  EXPECT_EQ(board.circleClickAreas[1].caption, "");
  rt.clickControl(*board.openScorePanelButton);
  newGame();
  EXPECT_EQ(board.circleClickAreas[1].caption, "1");
  // New game writes numbers on every box, up to 110, including boxes outside wall 1.
  EXPECT_EQ(board.circleClickAreas[110].caption, "110");
  // Without the keypad, New game leaves the score panel open.
  EXPECT_TRUE(board.scorePanel->visible);
  rt.chooseMenu(*board.showKeypadItem);
  newGame();
  // With the keypad on, New game closes the panel, makes Enter the default and puts the focus in
  // the entry.
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_TRUE(board.openScorePanelButton->visible);
  EXPECT_TRUE(board.keypad.enterButton->isDefault);
  EXPECT_EQ(board.focus(), board.keypad.entry.pointer());
}

// The score panel opens where the keypad stands, by ">" or at the end of a
// game. Mid-game the keypad gives way with its item, the box numbers left as
// they are, and "<<<" gives it back; at the end it hides with its item
// checked, and Enter starts the next game with the keypad back.
TEST_F(WallTwoPlayers, TheScorePanelAndTheKeypadTakeTurns) {
  game(WallBoard::ThwonkSetCount);
  rt.chooseMenu(*board.showKeypadItem);
  // The same checks run first for the ">" button mid-game and then for the end of a game.
  for (const bool atGameOver : {false, true}) {
    SCOPED_TRACE(atGameOver ? "the game's end" : ">");
    ASSERT_TRUE(board.keypad.entry->visible);
    ASSERT_FALSE(board.scorePanel->visible);
    if (atGameOver) {
      allClaimedBut(1, blue);
      // Typing 1 fills the last free box and ends the game.
      type("1");
      ASSERT_TRUE(board.gameOverWords[0].visible);
    } else {
      rt.clickControl(*board.openScorePanelButton);
    }
    EXPECT_TRUE(board.scorePanel->visible);
    EXPECT_EQ(board.showKeypadItem->checked, atGameOver);
    EXPECT_TRUE(board.showGridItem->checked);
    // The box numbers stay as they were while the panel is open.
    EXPECT_EQ(board.circleClickAreas[2].caption, "2");
    for (const Control* key :
         std::vector<const Control*>{board.keypad.entry.pointer(), board.keypad.enterButton.pointer(),
                                     board.keypad.clearButton.pointer(), &board.keypad.digits[5]})
      EXPECT_FALSE(key->visible) << key->name();
    if (atGameOver) {
      EXPECT_EQ(board.focus(), board.newGameButton.pointer());
      // The New game button holds the focus, so Enter starts the next game.
      rt.keyDown(board, keys::enter);
      EXPECT_FALSE(board.gameOverWords[0].visible);
      EXPECT_EQ(takenBoxes(), std::vector<int>{});
    } else {
      rt.clickControl(*board.closeScorePanelButton);
    }
    EXPECT_TRUE(board.showKeypadItem->checked);
    EXPECT_TRUE(board.keypad.entry->visible);
    EXPECT_TRUE(board.keypad.clearButton->visible);
    EXPECT_EQ(board.keypad.entry->text, "");
    EXPECT_FALSE(board.scorePanel->visible);
    EXPECT_EQ(board.focus(), board.keypad.entry.pointer());
  }
}

TEST_F(WallFixture, TheMovesLeftDisplayKeepsCounting) {
  // Hides both the count and its heading.
  rt.chooseMenu(*board.movesLeftItem);
  EXPECT_FALSE(board.movesLeft->visible);
  EXPECT_FALSE(board.movesLeftHeading->visible);
  game(WallBoard::ThwonkSetCount);
  click(1);
  rt.chooseMenu(*board.movesLeftItem);
  EXPECT_TRUE(board.movesLeft->visible);
  // Counting went on while hidden: 42 less Blue's 1 and the computer's reply gives 40.
  EXPECT_EQ(board.movesLeft->caption, "40 moves left");
}

// ---- keypad and grid -------------------------------------------------------------------------

// The keypad reads a text's leading number, blanks skipped, rounded half to
// even, and claims that box where it belongs to the wall in play; a number
// beyond 16 bits names nothing.
TEST_F(WallTwoPlayers, EveryTypedTextClaimsTheBoxItNames) {
  // All cases play on wall 1, so 5 and 110 lie outside it and 111 is beyond every wall. 7.5 gives
  // 8 while 8.5 and 6.5 round down to even.
  const std::vector<typed_cases::Case> cases = {{"7", 7},
                                                {"007", 7},
                                                {"7x", 7},
                                                {" 7", 7},
                                                {"7.5", 8},
                                                {"8.5", 8},
                                                {"6.5", 6},
                                                {"0", std::nullopt},
                                                {"111", std::nullopt},
                                                {"-3", std::nullopt},
                                                {"abc", std::nullopt},
                                                {"", std::nullopt},
                                                {"5", std::nullopt},
                                                {"110", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt}};
  game(WallBoard::ThwonkSetCount);
  rt.chooseMenu(*board.showKeypadItem);
  // The game number is ignored, and each case gets a New game on wall 1. The played list is the
  // set of taken boxes, so enterEach compares against those taken before Enter.
  typed_cases::enterEach(cases, [&](int, const auto& enter) {
    newGame();
    typed_cases::KeypadInPlay b{rt, host, board, board.keypad, [&] { return takenBoxes(); }};
    enter(b);
  });
}

TEST_F(WallTwoPlayers, DigitKeysClearAndATakenBoxTypedAgain) {
  game(WallBoard::ThwonkSetCount);
  rt.chooseMenu(*board.showKeypadItem);
  // The digit keys append their digits to the entry.
  rt.clickControl(board.keypad.digits[1]);
  rt.clickControl(board.keypad.digits[3]);
  EXPECT_EQ(board.keypad.entry->text, "13");
  rt.clickControl(*board.keypad.clearButton);
  EXPECT_EQ(board.keypad.entry->text, "");
  // An edit, focus on the entry and the Enter key claim the box just as the Enter button does.
  rt.textEdited(*board.keypad.entry, "13");
  rt.focusControl(*board.keypad.entry);
  rt.keyDown(board, keys::enter);
  EXPECT_EQ(takenBoxes(), std::vector<int>{13});
  // A box that is already taken is refused with the message.
  type("13");
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid move!"});
}

TEST_F(WallFixture, TheKeypadBringsTheGridAndTakesItAway) {
  click(1);
  // Showing the keypad also turns the grid on and puts the focus in the entry.
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_EQ(board.circleClickAreas[1].caption, "1");  // played boxes get their numbers back
  EXPECT_EQ(board.circleClickAreas[110].caption, "110");
  for (Control* c : std::vector<Control*>{board.keypad.entry.pointer(), board.keypad.enterButton.pointer(),
                                          board.keypad.clearButton.pointer(), &board.keypad.digits[0]})
    EXPECT_TRUE(c->visible);
  EXPECT_EQ(board.focus(), board.keypad.entry.pointer());

  // When the keypad brought the grid, turning the grid off and on again still leaves it to the
  // keypad, which takes it away on closing.
  rt.chooseMenu(*board.showGridItem);  // off and on again while the keypad shows
  rt.chooseMenu(*board.showGridItem);
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_EQ(board.circleClickAreas[5].caption, "");
  EXPECT_FALSE(board.keypad.clearButton->visible);
  EXPECT_FALSE(board.keypad.digits[9].visible);

  // A grid that was on before the keypad opened stays on when it closes.
  rt.chooseMenu(*board.showGridItem);  // with the grid on, the keypad keeps it
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_TRUE(board.showGridItem->checked);
}

// ---- in and out of the window -----------------------------------------------------------------

TEST(WallItems, EveryBoardsWallItemsStoreTheWallAndOpenIt) {
  // On the square board, items 8 to 10 store walls 1 to 3 (item − 7) and open this board.
  for (int item : {8, 9, 10}) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    auto& square = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
    rt.enter([&] { rt.show(square); });
    MenuItem& wallItem = square.otherGames.items[1][item];
    ASSERT_TRUE(wallItem.enabled) << item;
    rt.chooseMenu(wallItem);
    auto& board = static_cast<WallBoard&>(program.window(shell::WindowId::wall));
    EXPECT_EQ(program.main().wallsize, item - 7);
    // The square board is unloaded, so only the wall board remains.
    EXPECT_EQ(rt.loadedForms(), std::vector<Form*>{&board});
    EXPECT_EQ(board.boxcount, wall::boxcountOf(item - 7));
    EXPECT_TRUE(board.wallItems[item - 7].checked);

    rt.chooseMenu(board.otherGames.items[1][7]);  // the wall's own items store nothing
    EXPECT_EQ(program.main().wallsize, item - 7);
  }
}

TEST_F(WallFixture, AReopenedWallStartsAfresh) {
  twoPlayers();
  rt.chooseMenu(*board.showKeypadItem);
  rt.chooseMenu(*board.hideMovesItem);
  rt.chooseMenu(board.gameItems[WallBoard::ThwonkSetCount]);
  for (int box : {1, 2, 3}) click(box);
  allClaimedBut(6, blue);
  click(6);  // the last claim: a results row
  ASSERT_EQ(results().size(), 4u);
  newGame();
  for (int box : {1, 2}) click(box);  // a game left half played

  // Leaves for the square board and comes back to wall 1 through its item 8.
  rt.chooseMenu(board.otherGames.items[0][1]);
  auto& square = program.window(shell::WindowId::square);
  rt.chooseMenu(static_cast<square::SquareBoard&>(square).otherGames.items[1][8]);
  ASSERT_TRUE(board.loaded());
  // The reload clears the boxes, the results, the subtotal and every menu choice back to the
  // defaults of a fresh window.
  EXPECT_TRUE(takenBoxes().empty());
  EXPECT_EQ(results(), std::vector<std::string>{""});
  EXPECT_EQ(board.blueSubtotal->caption, "0");
  EXPECT_TRUE(board.playerItems[0].checked);
  EXPECT_TRUE(board.hideMovesItem->checked);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_FALSE(board.showKeypadItem->checked);
  EXPECT_TRUE(board.gameItems[WallBoard::SuperClassic].checked);
  expectStatus("Click a circle to begin playing", blue);
  click(1);  // free again, and Blue opens
  EXPECT_TRUE(messages().empty());
  EXPECT_NE(board.celltaken[1], 0);
  EXPECT_EQ(side(1, 1).borderColour, blue);
}

}  // namespace
