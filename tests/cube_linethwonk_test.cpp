// The cube board's Line Thwonk games: the groups a move draws, the turn,
// the squares counted by colour, the computer's answer, the bonus game's
// black last line and the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "cube_fixture.h"
#include "forms/headless_host.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using cube::CubeBoard;
namespace palette = shell::palette;

std::vector<int> groupOf(int place) {
  const auto row = CubeBoard::linegroup(place);
  return {row.begin(), row.end()};
}

// ---- the groups ---------------------------------------------------------------

TEST(LineThwonkGroups, AGroupIsTheLineAndEveryLineMeetingItAtARightAngle) {
  int sizes[10] = {};
  for (int line = 1; line <= cube::lines; ++line) {
    // Two sides of a square meet at a right angle when they follow one
    // another along its border.
    std::set<int> across;
    for (int s = 1; s <= cube::squares; ++s)
      for (int k = 1; k <= 4; ++k)
        if (cube::celllineOf(s, k) == line) {
          across.insert(cube::celllineOf(s, k % 4 + 1));
          across.insert(cube::celllineOf(s, (k + 2) % 4 + 1));
        }
    const std::vector<int> group = groupOf(line);
    ASSERT_FALSE(group.empty()) << line;
    EXPECT_EQ(group.front(), line);
    EXPECT_EQ(std::set<int>(group.begin() + 1, group.end()), across) << line;
    EXPECT_EQ(group.size(), across.size() + 1) << "no line twice in group " << line;
    for (int other : across) {
      const std::vector<int> back = groupOf(other);
      EXPECT_NE(std::find(back.begin(), back.end(), line), back.end()) << line << " and " << other;
    }
    ++sizes[group.size()];
  }
  EXPECT_EQ(sizes[5], 24);  // the block's outer edges
  EXPECT_EQ(sizes[7], 24);  // inside its faces
  EXPECT_EQ(sizes[9], 6);   // ending at the centre dot
}

TEST(LineThwonkGroups, AGroupIsDrawnInItsOwnOrder) {
  const struct {
    int place;
    std::vector<int> order;
  } cases[] = {
      {1, {1, 37, 12, 38, 11}},
      {3, {3, 9, 12, 40, 41, 8, 11}},
      {23, {23, 16, 14, 41, 38, 50, 47, 15, 13}},
      {41, {41, 3, 4, 8, 11, 16, 15, 20, 23}},
      {53, {53, 20, 32, 30, 29, 18, 17}},
      {54, {54, 30, 31, 18, 19}},
      {0, {}},
      {55, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(groupOf(c.place), c.order) << c.place;
}

TEST(LineThwonkGroups, EveryPlaceIsPlayedThroughOneOfItsHotspots) {
  for (int p = 1; p <= cube::lines; ++p) EXPECT_EQ(cube::hotspotline(cube::linehotspot(p)), p) << p;
  const struct {
    int place, hotspot;
  } cases[] = {{1, 0}, {3, 10}, {9, 6}, {48, 18}, {53, 34}, {54, 36}, {0, -1}, {55, -1}};
  for (const auto& c : cases) EXPECT_EQ(cube::linehotspot(c.place), c.hotspot) << c.place;
}

// ---- the games ----------------------------------------------------------------

class LineThwonk : public CubeFixture {
 protected:
  static constexpr int opening[] = {40, 23, 15, 49, 21, 20, 24, 50, 41};
  // A two-player bonus game, Red first, that leaves place 54 as the only free
  // line after Blue's last click.
  static constexpr int toLastLine[] = {53, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 25, 26, 27, 28, 52};

  // The first New game after the window opens lets Red open Line Thwonk; with
  // one player the computer draws Red's fixed opening.
  void SetUp() override {
    CubeFixture::SetUp();
    afterAnimation();
  }
  // A mouse click on a point of the place's stroke that one of its hotspots
  // takes.
  void clickPlace(int place) {
    auto takesClicks = [](const Control& c) { return c.visible && c.onClick && c.kind() == ControlKind::Label; };
    for (int h = 0; h < CubeBoard::hotspots; ++h) {
      if (cube::hotspotline(h) != place) continue;
      const HitLine& seg = *board.lineClickAreas[h].hitLine;
      for (int t : {5, 4, 6, 3, 7, 2, 8}) {
        const int x = seg.x1 + (seg.x2 - seg.x1) * t / 10, y = seg.y1 + (seg.y2 - seg.y1) * t / 10;
        if (rt.controlAt(board, x, y, takesClicks) != &board.lineClickAreas[h]) continue;
        rt.click(board, x, y);
        return;
      }
    }
    ADD_FAILURE() << "no point of place " << place << " takes a click";
  }
  void clickPlaces(std::initializer_list<int> places) {
    for (int p : places) clickPlace(p);
  }
  void playToLastLine() {
    for (int p : toLastLine) clickPlace(p);
  }
  bool drawnIn(int place, Colour colour) const {
    return board.lineStrokes[place].borderWidth == 5 && resolveColour(board.lineStrokes[place].borderColour) == colour;
  }
  int drawnCount() const {
    int n = 0;
    for (int p = 1; p <= cube::lines; ++p) n += board.lineStrokes[p].borderWidth == 5;
    return n;
  }
  std::int32_t owner(int line) const { return board.lineowner[line]; }
  std::vector<std::string> results() const {
    std::vector<std::string> rows;
    for (int i = 0; i < board.resultsList->listCount(); ++i) rows.push_back(board.resultsList->list(i));
    return rows;
  }
  int heldFlashes() const {
    return static_cast<int>(std::count_if(host.pauses().begin(), host.pauses().end(), [](const PauseRecord& p) {
      return p.ms == 2000 && p.mode == PauseMode::HoldEvents;
    }));
  }
};

TEST_F(LineThwonk, TheComputersOpeningIsRedsMoveAndStaysOnTheBoard) {
  start(CubeBoard::LineThwonk, false);
  for (int line : opening) {
    EXPECT_TRUE(drawnIn(line, palette::redcolour)) << line;
    EXPECT_EQ(owner(line), 1) << line;
    EXPECT_NE(board.linestate[line], 0) << line;
  }
  EXPECT_EQ(drawnCount(), 9);
  EXPECT_EQ(board.sideowner[13][2], static_cast<std::int32_t>(palette::redcolour));  // line 40 is side 2 of square 13
  EXPECT_EQ(board.lineMovesLeft->caption, "45 moves left");
  EXPECT_EQ(board.statusLine->caption, "Blue's turn - Click a line");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_EQ(board.turn, shell::Player::Blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  // It is the game's first move: no other game is laid out over its lines
  // until New game.
  EXPECT_FALSE(board.gameItems[CubeBoard::Ostrel].reachable());
  EXPECT_FALSE(board.gameItems[CubeBoard::ThwonkClassic].reachable());

  // Its lines are taken like any drawn line.
  for (int line : {41, 23}) {
    host.clearMessages();
    clickPlace(line);
    ASSERT_EQ(host.messages().size(), 1u) << line;
    EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
  }
  EXPECT_EQ(drawnCount(), 9);
  EXPECT_EQ(board.statusLine->caption, "Blue's turn - Click a line");
  EXPECT_EQ(board.lineMovesLeft->caption, "45 moves left");

  // A turn of the board draws them where that view shows them, and back.
  rt.enter([&] { board.turnView(0); });
  for (int line : opening) EXPECT_TRUE(drawnIn(cube::viewline(2, line), palette::redcolour)) << line;
  rt.enter([&] { board.turnView(1); });
  for (int line : opening) EXPECT_TRUE(drawnIn(line, palette::redcolour)) << line;
  EXPECT_EQ(drawnCount(), 9);
}

TEST_F(LineThwonk, EachMoveDrawsItsGroupAndHandsTheTurnOver) {
  start(CubeBoard::LineThwonk, true);
  EXPECT_EQ(board.statusLine->foreColour, palette::redcolour);
  EXPECT_EQ(drawnCount(), 0);

  clickPlace(1);
  for (int line : {1, 37, 12, 38, 11}) {
    EXPECT_TRUE(drawnIn(line, palette::redcolour)) << line;
    EXPECT_EQ(owner(line), 1) << line;
  }
  EXPECT_EQ(drawnCount(), 5);  // no move follows in a two-player game
  EXPECT_FALSE(drawnIn(2, palette::redcolour));
  EXPECT_EQ(board.lastMove->caption, "Last move: 1");
  EXPECT_EQ(board.lineMovesLeft->caption, "49 moves left");
  EXPECT_EQ(board.statusLine->caption, "Blue's turn - Click a line");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_EQ(board.turn, shell::Player::Blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(heldFlashes(), 1);

  clickPlace(54);
  for (int line : {54, 30, 31, 18, 19}) {
    EXPECT_TRUE(drawnIn(line, palette::bluecolour)) << line;
    EXPECT_EQ(owner(line), 2) << line;
  }
  EXPECT_EQ(board.lastMove->caption, "Last move: 42");
  EXPECT_EQ(board.lineMovesLeft->caption, "44 moves left");
  EXPECT_EQ(board.statusLine->caption, "Red's turn - Click a line");
  EXPECT_EQ(board.statusLine->foreColour, palette::redcolour);
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
}

TEST_F(LineThwonk, ASquareCountsWhileItsFourSidesCarryOneColour) {
  start(CubeBoard::LineThwonk, true);
  clickPlaces({1, 54, 3});  // Red, Blue, Red: square 1 (lines 1, 11, 3, 12) all red
  EXPECT_EQ(board.redScore->caption, "1");
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_TRUE(board.squareFills[1].visible);
  EXPECT_EQ(board.squareFills[1].borderColour, palette::redcolour);
  EXPECT_EQ(board.squareFills[1].borderWidth, 8);

  clickPlace(2);  // Blue redraws line 11 among its group
  EXPECT_TRUE(drawnIn(11, palette::bluecolour));
  EXPECT_EQ(owner(11), 2);
  EXPECT_EQ(board.sideowner[1][2], static_cast<std::int32_t>(palette::bluecolour));
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_FALSE(board.squareFills[1].visible);  // mixed sides: nobody's, unmarked
}

TEST_F(LineThwonk, TheComputerAnswersAtOnceWithARandomFreeLine) {
  rt.chooseMenu(board.suddenDeath.items[2]);  // two minutes a move
  start(CubeBoard::LineThwonk, false);
  ASSERT_TRUE(board.suddenDeath.running());
  host.runFor(3000);
  const int left = board.suddenDeath.timeleft;
  ASSERT_LT(left, board.suddenDeath.timelimit);

  clickPlace(40);  // refused: the clock goes on as it was
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, left);

  // After the opening and place 1, 40 places are free; the 39th is 53.
  host.scriptRandom({0.9625});
  clickPlace(1);
  for (int line : {1, 37, 12, 38, 11}) EXPECT_EQ(owner(line), 2) << line;
  for (int line : {53, 20, 32, 30, 29, 18, 17}) {
    EXPECT_TRUE(drawnIn(line, palette::redcolour)) << line;
    EXPECT_EQ(owner(line), 1) << line;
  }
  EXPECT_EQ(board.lastMove->caption, "Last move: 41");
  EXPECT_EQ(board.lineMovesLeft->caption, "34 moves left");
  EXPECT_EQ(board.statusLine->caption, "Blue's turn - Click a line");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(heldFlashes(), 2);
  // The person is to move again, with the whole limit.
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, board.suddenDeath.timelimit);
}

// From the moment a group shows, its flash included, the counts are those
// its lines make, the moves left leave it out and the other player is to
// move, named at once where the computer is, and once the flash is over
// where a person is, whose clicks wait for it; from the moment the Thwonk
// move's group or the last group shows, nobody is. Whole games: two players
// in both games, one against the computer.
TEST_F(LineThwonk, WhileAGroupFlashesTheTextsSayWhatItMade) {
  const struct {
    int game;
    bool twoPlayers;
    std::vector<int> first;  // places played before the first free ones
  } cases[] = {{CubeBoard::LineThwonk, true, {}},
               {CubeBoard::LineThwonkMove, true, {}},
               {CubeBoard::LineThwonkMove, true, {std::begin(toLastLine), std::end(toLastLine)}},
               {CubeBoard::LineThwonk, false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + (c.twoPlayers ? " two players" : " one player") +
                 (c.first.empty() ? "" : ", the Thwonk move"));
    rt.chooseMenu(*board.newGameItem);  // the menus open again
    rt.chooseMenu(board.playerItems[c.twoPlayers ? 1 : 0]);
    rt.chooseMenu(board.gameItems[c.game]);
    rt.chooseMenu(*board.newGameItem);
    std::vector<std::string> faults;
    int flashes = 0;
    host.onPause = [&](bool starting) {
      // The flashing group is the drawer's: its lines carry the drawer's owner.
      std::int32_t drawer = 0;
      for (int p = 1; p <= cube::lines; ++p)
        if (board.lineStrokes[p].borderColour == palette::flashcolour) drawer = owner(board.lineAtPosition(p));
      if (!starting || drawer == 0) return;
      ++flashes;
      int free = 0;
      for (int line = 1; line <= cube::lines; ++line) free += owner(line) == 0;
      int blue = 0, red = 0;
      for (int s = 1; s <= cube::squares; ++s) {
        std::set<std::int32_t> sides;
        for (int k = 1; k <= 4; ++k) sides.insert(owner(board.cellline[s][k]));
        blue += sides == std::set<std::int32_t>{2};
        red += sides == std::set<std::int32_t>{1};
      }
      const std::string left = free == 0   ? "No moves left"
                               : free == 1 ? "1 move left"
                                           : std::to_string(free) + " moves left";
      const bool redNext = drawer == 2;
      const bool nobody = free == 0 || drawer == CubeBoard::nobodysLine || c.twoPlayers || !redNext;
      const std::string status = drawer == CubeBoard::nobodysLine ? "Thwonk!"
                                 : nobody                        ? ""
                                 : redNext                       ? "Red's turn - Click a line in red"
                                                                 : "Blue's turn - Click a line in blue";
      const std::string markers = nobody ? "00" : redNext ? "01" : "10";
      const std::string expected =
          status + " / " + markers + " / " + left + " / " + std::to_string(blue) + "-" + std::to_string(red);
      // A status naming a player is in their colour.
      const Colour colour = board.statusLine->foreColour;
      const bool names = board.statusLine->caption.find("turn") != std::string::npos;
      const std::string shown = board.statusLine->caption +
                                (!names                          ? ""
                                 : colour == palette::redcolour  ? " in red"
                                 : colour == palette::bluecolour ? " in blue"
                                                                 : " in another colour") +
                                " / " + std::to_string(board.blueTurnMarker->visible) +
                                std::to_string(board.redTurnMarker->visible) + " / " + board.lineMovesLeft->caption +
                                " / " + board.blueScore->caption + "-" + board.redScore->caption;
      if (shown != expected) faults.push_back(shown + " where " + expected);
    };
    for (int place : c.first) clickPlace(place);
    for (int guard = 0; guard < cube::lines && !board.gameOverWords[0].visible; ++guard) {
      int place = 1;
      while (owner(board.lineAtPosition(place)) != 0) ++place;
      clickPlace(place);
    }
    host.onPause = nullptr;
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_GT(flashes, 0);
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

TEST_F(LineThwonk, LineThwonkLeavesTheLastLineToTheNextPlayer) {
  start(CubeBoard::LineThwonk, true);
  playToLastLine();
  EXPECT_EQ(board.lineMovesLeft->caption, "1 move left");
  EXPECT_EQ(board.statusLine->caption, "Red's turn - Click a line");
  EXPECT_EQ(drawnCount(), 53);
  EXPECT_EQ(results().size(), 1u);

  clickPlace(54);
  for (int line : {54, 30, 31, 18, 19}) EXPECT_TRUE(drawnIn(line, palette::redcolour)) << line;
  EXPECT_EQ(board.lineMovesLeft->caption, "No moves left");
  EXPECT_EQ(results().size(), 4u);
  EXPECT_TRUE(board.gameOverWords[0].visible);
}

TEST_F(LineThwonk, TheBonusGameDrawsTheLastLineInBlackForNobody) {
  start(CubeBoard::LineThwonkMove, true);
  playToLastLine();  // Blue's last click leaves place 54 alone

  for (int line : {54, 30, 31, 18, 19}) {
    EXPECT_TRUE(drawnIn(line, palette::thwonkcolour)) << line;
    EXPECT_NE(owner(line), 1) << line;
    EXPECT_NE(owner(line), 2) << line;
  }
  EXPECT_EQ(board.sideowner[28][2], 0);  // line 54 is side 2 of square 28
  EXPECT_EQ(board.statusLine->caption, "Thwonk!");
  EXPECT_EQ(board.statusLine->foreColour, palette::thwonkcolour);
  EXPECT_EQ(board.lastMove->caption, "Last move: ");
  EXPECT_EQ(board.lineMovesLeft->caption, "No moves left");
  // The turn had passed to Red; the black move passes nothing, and at GAME
  // OVER no marker shows.
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
  EXPECT_EQ(board.turn, shell::Player::Red);
  // Red held 18 squares; the four beside the black lines count for nobody.
  EXPECT_EQ(board.redScore->caption, "14");
  EXPECT_EQ(board.blueScore->caption, "4");
  for (int s : {8, 12, 22, 26}) EXPECT_FALSE(board.squareFills[s].visible) << s;
  EXPECT_EQ(results(), (std::vector<std::string>{"", "Round 1 -Red\t\t4\t\t14", "  Subtotal -Red\t\t4\t\t14", " "}));
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(board.gameOverWords[i].visible) << i;
  EXPECT_EQ(drawnCount(), 54);

  // Redrawn, the black lines are still nobody's: drawn black, and no square
  // beside them shows a player's mark.
  rt.enter([&] { board.turnView(0); });
  rt.enter([&] { board.turnView(1); });
  for (int line : {54, 30, 31, 18, 19}) EXPECT_TRUE(drawnIn(line, palette::thwonkcolour)) << line;
  for (int s : {8, 12, 22, 26}) {
    const bool players = board.squareFills[s].borderColour == palette::redcolour ||
                         board.squareFills[s].borderColour == palette::bluecolour;
    EXPECT_FALSE(board.squareFills[s].visible && players) << s;
  }
  const Line& stroke = board.lineStrokes[54];
  EXPECT_EQ(rt.point(board, (stroke.x1 + stroke.x2) / 2, (stroke.y1 + stroke.y2) / 2), palette::thwonkcolour);
}

// A window the player moved comes back to the middle of the screen at every
// group: the person's, the computer's answer and the bonus game's last line,
// each moved away again in the flash before it.
TEST_F(LineThwonk, EveryGroupBringsAMovedWindowBackToTheMiddle) {
  start(CubeBoard::LineThwonkMove, false);
  const int middleLeft = host.screenWidth() / 2 - board.width / 2;
  const int middleTop = host.screenHeight() / 2 - board.height / 2;
  int groups = 0;
  host.onPause = [&](bool starting) {
    if (!starting) return;
    ++groups;
    EXPECT_EQ(board.left, middleLeft) << "group " << groups;
    EXPECT_EQ(board.top, middleTop) << "group " << groups;
    board.left = 150 * groups;
    board.top = 0;
  };
  host.scriptRandom(0.0, 100);  // the computer takes the lowest free line
  for (int place = 1; place <= cube::lines && !board.gameOverWords[0].visible; ++place)
    if (board.lineowner[board.lineAtPosition(place)] == 0) clickPlace(place);
  host.onPause = nullptr;
  ASSERT_EQ(board.statusLine->caption, "Thwonk!");
  EXPECT_EQ(groups, heldFlashes());
  EXPECT_GE(groups, 3);
}

// Once no line is free, a click on a line (every line is drawn) or its
// number is refused as a drawn line is in play: the window comes back to
// the middle, "   Invalid move!" shows and the keypad empties. The finished
// game stays as it ended, its results rows written once.
TEST_F(LineThwonk, AFinishedGameRefusesEveryLineUntilNewGame) {
  start(CubeBoard::LineThwonkMove, true);
  playToLastLine();
  ASSERT_EQ(board.lineMovesLeft->caption, "No moves left");
  const std::vector<std::string> rows = results();
  const std::string blue = board.blueScore->caption, red = board.redScore->caption;

  const auto refused = [&](const char* how, const std::function<void()>& choose) {
    SCOPED_TRACE(how);
    host.clearMessages();
    board.left = board.top = 0;  // where the player moved the window
    board.keypad.entry->text = "12";
    choose();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
    EXPECT_EQ(board.left, host.screenWidth() / 2 - board.width / 2);
    EXPECT_EQ(board.top, host.screenHeight() / 2 - board.height / 2);
    EXPECT_EQ(board.keypad.entry->text, "");
    EXPECT_EQ(results(), rows);
    EXPECT_EQ(board.statusLine->caption, "Thwonk!");
    EXPECT_EQ(board.blueScore->caption, blue);
    EXPECT_EQ(board.redScore->caption, red);
    EXPECT_EQ(board.lineMovesLeft->caption, "No moves left");
    EXPECT_TRUE(drawnIn(54, palette::thwonkcolour));
    EXPECT_EQ(drawnCount(), 54);
    EXPECT_TRUE(board.gameOverWords[0].visible);
  };
  refused("a line clicked", [&] { clickPlace(1); });
  refused("another hotspot", [&] { rt.enter([&] { board.playLine(36); }); });

  rt.chooseMenu(*board.newGameItem);  // Blue opens the next game
  EXPECT_EQ(drawnCount(), 0);
  clickPlace(1);
  EXPECT_TRUE(drawnIn(1, palette::bluecolour));
  EXPECT_EQ(owner(1), 2);
  EXPECT_EQ(board.lineMovesLeft->caption, "49 moves left");
}

}  // namespace
