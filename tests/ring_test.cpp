// The ring board: its tables against their rules, the numbers players
// click and type, Ostrel for two players and against the computer, the
// square games, New game's openers, the keypad and the window's hidden
// panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/boards.h"
#include "board_session.h"
#include "boards/ring/ring_board.h"
#include "boards/ring/ring_drawing.h"
#include "boards/ring/ring_tables.h"
#include "forms/numbers.h"
#include "shell/palette.h"
#include "super_hint_watch.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using ring::RingBoard;
namespace palette = shell::palette;

constexpr Colour blue = palette::bluecolour, red = palette::redcolour, darkred = palette::darkredcolour,
                 yellow = palette::flashcolour;

// ---- tables ------------------------------------------------------------------

// The sides of every square, written out here by hand: the table the board
// builds from its rule must read the same, square by square.
constexpr int listedSides[72][4] = {
    {80, 4, 6, 5},    {80, 2, 3, 1},    {4, 8, 10, 2},    {6, 8, 11, 7},    {5, 7, 9, 1},     {3, 10, 11, 9},
    {12, 16, 18, 17}, {12, 14, 15, 13}, {16, 20, 22, 14}, {18, 20, 23, 19}, {17, 19, 21, 13}, {15, 22, 23, 21},
    {24, 28, 30, 29}, {24, 26, 27, 25}, {28, 32, 34, 26}, {30, 32, 35, 31}, {29, 31, 33, 25}, {27, 34, 35, 33},
    {36, 40, 42, 41}, {36, 38, 39, 37}, {40, 44, 46, 38}, {42, 44, 47, 43}, {41, 43, 45, 37}, {39, 46, 47, 45},
    {24, 51, 36, 49}, {28, 55, 40, 51}, {30, 53, 42, 55}, {29, 49, 41, 53}, {26, 51, 38, 50}, {32, 54, 44, 55},
    {31, 52, 43, 53}, {25, 49, 37, 48}, {27, 50, 39, 48}, {34, 54, 46, 50}, {35, 52, 47, 54}, {33, 48, 45, 52},
    {36, 59, 12, 57}, {40, 63, 16, 59}, {42, 61, 18, 63}, {41, 57, 17, 61}, {38, 59, 14, 58}, {44, 62, 20, 63},
    {43, 60, 19, 61}, {37, 57, 13, 56}, {39, 58, 15, 56}, {46, 62, 22, 58}, {47, 60, 23, 62}, {45, 56, 21, 60},
    {12, 67, 80, 65}, {16, 71, 4, 67},  {18, 69, 6, 71},  {17, 65, 5, 69},  {14, 67, 2, 66},  {20, 70, 8, 71},
    {19, 68, 7, 69},  {13, 65, 1, 64},  {15, 66, 3, 64},  {22, 70, 10, 66}, {23, 68, 11, 70}, {21, 64, 9, 68},
    {80, 75, 24, 73}, {4, 79, 28, 75},  {6, 77, 30, 79},  {5, 73, 29, 77},  {2, 75, 26, 74},  {8, 78, 32, 79},
    {7, 76, 31, 77},  {1, 73, 25, 72},  {3, 74, 27, 72},  {10, 78, 34, 74}, {11, 76, 35, 78}, {9, 72, 33, 76}};

// The dots at the ends of a line: (cube, corner) as cube * 8 + corner.
std::set<int> dotsOf(int line) {
  if (ring::isLink(line)) {
    const auto& p = ring::pairCubes[static_cast<std::size_t>(ring::pairOfLink(line))];
    return {p.outer * 8 + ring::cornerOfLink(line), p.inner * 8 + ring::cornerOfLink(line)};
  }
  const auto& ends = ring::edgeEnds[static_cast<std::size_t>(ring::edgeOf(line))];
  const int cube = ring::cubeOfEdge(line);
  return {cube * 8 + ends[0], cube * 8 + ends[1]};
}

int sharedDots(int a, int b) {
  int shared = 0;
  for (int dot : dotsOf(a)) shared += static_cast<int>(dotsOf(b).count(dot));
  return shared;
}

TEST(RingTables, TheSquareTableFollowsItsRuleAndGoesRoundEverySquare) {
  std::vector<int> squaresOn(ring::lines + 1);
  for (int square = 1; square <= ring::squares; ++square) {
    for (int side = 1; side <= 4; ++side) {
      const int line = ring::cellline[square][side];
      EXPECT_EQ(line, listedSides[square - 1][side - 1]) << square << " side " << side;
      ++squaresOn[static_cast<std::size_t>(line)];
      // Round the square: each side meets the next at a dot, and the
      // opposite side at none.
      EXPECT_EQ(sharedDots(line, ring::cellline[square][side % 4 + 1]), 1) << square << " side " << side;
      EXPECT_EQ(sharedDots(line, ring::cellline[square][(side + 1) % 4 + 1]), 0) << square << " side " << side;
    }
  }
  for (int line = 1; line <= ring::lines; ++line)
    EXPECT_EQ(squaresOn[static_cast<std::size_t>(line)], ring::isLink(line) ? 3 : 4) << line;
}

TEST(RingTables, ASuperClaimTakesTheSquareAcrossEachOfItsSides) {
  for (int square = 1; square <= ring::squares; ++square) {
    std::set<int> sidesShared;
    std::set<int> neighbours;
    for (int neighbour : ring::plusneighbours[square]) {
      neighbours.insert(neighbour);
      for (int side = 1; side <= 4; ++side)
        for (int other : ring::cellline[neighbour])
          if (other == ring::cellline[square][side]) sidesShared.insert(side);
      // A face reaches towards the cube that contains its own; a link
      // square to a face of each cube and two squares of its own pair.
      if (square <= 24) {
        const int cube = (square - 1) / 6 + 1;
        const int pair = (neighbour - 25) / 12;
        EXPECT_GE(neighbour, 25) << square;
        EXPECT_EQ(ring::pairCubes[static_cast<std::size_t>(pair)].inner, cube) << square;
      }
    }
    EXPECT_EQ(neighbours.size(), 4u) << square;
    EXPECT_EQ(neighbours.count(square), 0u) << square;
    EXPECT_EQ(sidesShared, (std::set<int>{1, 2, 3, 4})) << square;
    if (square > 24) {
      const auto& n = ring::plusneighbours[square];
      EXPECT_LE(n[1], 24) << square;
      EXPECT_GT(n[2], 24) << square;
      EXPECT_EQ((n[2] - 25) / 12, (square - 25) / 12) << square;
    }
  }
}

TEST(RingTables, PlayersNumberLineEightyOneAndEveryOtherLineOneUp) {
  const struct { int line, number; } cases[] = {{80, 1}, {1, 2}, {47, 48}, {48, 49}, {79, 80}};
  for (const auto& c : cases) {
    EXPECT_EQ(ring::moveNumber(c.line), c.number);
    EXPECT_EQ(ring::lineOfMoveNumber(c.number), c.line);
  }
  EXPECT_EQ(RingBoard::lineOfArea(550), 55);
  EXPECT_EQ(RingBoard::lineOfArea(790), 79);
  EXPECT_EQ(RingBoard::lineOfArea(80), 80);
}

TEST(RingTables, ALinesRowHoldsTheSidesBesideItInEverySquareItBounds) {
  for (int line = 1; line <= ring::lines; ++line) {
    std::set<int> beside;
    for (int square = 1; square <= ring::squares; ++square)
      for (int side = 1; side <= 4; ++side)
        if (ring::cellline[square][side] == line) {
          beside.insert(ring::cellline[square][side % 4 + 1]);
          beside.insert(ring::cellline[square][(side + 2) % 4 + 1]);
        }
    const auto row = ring::lineadj(line);
    EXPECT_EQ(std::set<int>(row.begin(), row.end()), beside) << line;
    EXPECT_EQ(row.size(), ring::isLink(line) ? 6u : 8u) << line;
    for (std::size_t slot = 0; slot < row.size(); ++slot) {
      const int other = row[slot];
      const auto back = ring::lineadj(other);
      EXPECT_NE(std::find(back.begin(), back.end(), line), back.end()) << line << " " << other;
      // An edge's row: four edges of its cube, then four links; a link's:
      // three edges of one cube, then three of the other.
      if (!ring::isLink(line)) {
        EXPECT_EQ(ring::isLink(other), slot >= 4) << line << " slot " << slot;
        if (slot < 4) {
          EXPECT_EQ(ring::cubeOfEdge(other), ring::cubeOfEdge(line)) << line;
        }
      } else {
        EXPECT_FALSE(ring::isLink(other)) << line;
        EXPECT_EQ(ring::cubeOfEdge(other), ring::cubeOfEdge(row[slot < 3 ? 0 : 3])) << line << " slot " << slot;
      }
    }
  }
  EXPECT_EQ(ring::movegroup(80), (std::vector<int>{1, 5, 2, 4, 73, 75, 65, 67, 80}));
  EXPECT_EQ(ring::movegroup(48), (std::vector<int>{25, 27, 33, 37, 39, 45, 48}));
}

// ---- the window ----------------------------------------------------------------

struct RingSession : BoardSession<RingBoard, ring::lines> {
  explicit RingSession(int gamemode = RingBoard::Ostrel) : BoardSession(shell::WindowId::ring, std::nullopt) {
    if (board.gamemode != gamemode) game(gamemode);
  }

  void twoPlayers() { choose(board.playerItems[1]); }
  void onePlayer() { choose(board.playerItems[0]); }
  void game(int index) { choose(board.gameItems[index]); }
  void newGame() { choose(*board.newGameItem); }
  // A real click on the middle of the copy a line's area lies over.
  void clickLine(int line) {
    const Line& stroke = board.lineStrokes[10 * line + ring::clickedCopy(line)];
    rt.click(board, (stroke.x1 + stroke.x2) / 2, (stroke.y1 + stroke.y2) / 2);
  }
  void clickCircle(int square) {
    const Label& circle = board.circles[square];
    rt.click(board, circle.left + circle.width / 2, circle.top + circle.height / 2);
  }
  void type(const std::string& text) {
    board.keypad.entry->text = text;
    rt.clickControl(*board.keypad.enterButton);
  }
  std::vector<Line*> copies(int line, int first = 0) const {
    std::vector<Line*> out;
    for (int copy = first; copy < ring::copiesOf(line); ++copy) out.push_back(&board.lineStrokes[10 * line + copy]);
    return out;
  }
  // Every copy from `first` on drawn 4 wide in the colour.
  bool drawnIn(int line, Colour colour, int first = 0) const {
    const auto all = copies(line, first);
    return std::all_of(all.begin(), all.end(),
                       [&](const Line* l) { return l->borderWidth == 4 && l->borderColour == colour; });
  }
  bool free(int line) const {
    const auto all = copies(line);
    return std::all_of(all.begin(), all.end(),
                       [&](const Line* l) { return l->borderWidth == 1 && l->borderColour == ring::linecolour(line); });
  }
  // What the status area says: the status line and its colour, the turn
  // markers, the counts, the moves left and the last move.
  std::string shown() const {
    const auto colourName = [](Colour c) { return c == blue ? "blue" : c == red ? "red" : std::to_string(c); };
    std::string markers = board.blueTurnMarker->visible ? "Blue's marker" : "";
    if (board.redTurnMarker->visible) markers += markers.empty() ? "Red's marker" : " and Red's marker";
    return board.statusLine->caption + " in " + colourName(board.statusLine->foreColour) + ", " +
           (markers.empty() ? "no marker" : markers) + ", " + board.blueScore->caption + "-" + board.redScore->caption +
           ", " + board.movesLeft->caption + ", " + board.lastMove->caption;
  }
  std::vector<int> pauses() const {
    std::vector<int> out;
    for (const auto& p : host.pauses()) out.push_back(p.mode == PauseMode::HoldEvents ? p.ms : -p.ms);
    return out;
  }
};

// Three copies open in a colour of their own and take their line's colour
// at the first New game; every other copy opens in it.
constexpr struct {
  int line, copy;
  Colour opening;
} openingColours[] = {{39, 3, 0x004080}, {48, 2, 0xFF0000}, {75, 2, colours::systemWindowText}};

TEST(RingWindow, EveryLineIsDrawnInItsCopiesAndStyles) {
  RingSession s;
  for (const auto& c : openingColours) {
    Line& stroke = s.board.lineStrokes[10 * c.line + c.copy];
    EXPECT_EQ(stroke.borderColour, c.opening) << c.line;
    stroke.borderColour = ring::linecolour(c.line);  // so that the rule below holds for every line
  }
  for (int line = 1; line <= ring::lines; ++line) {
    EXPECT_EQ(s.copies(line).size(), ring::isLink(line) ? 3u : 4u) << line;
    EXPECT_TRUE(s.free(line)) << line;
    EXPECT_EQ(s.board.lineStrokes[10 * line].borderStyle == LineStyle::Dot,
              ring::isLink(line) || line % 12 == 5 || line % 12 == 6 || line % 12 == 7)
        << line;
    EXPECT_EQ(s.board.lineNumbers[line].caption, std::to_string(ring::moveNumber(line)));
  }
  EXPECT_EQ(s.board.lineStrokes[510].borderColour, 0xFF00FFu);
  EXPECT_EQ(s.board.lineStrokes[360].borderColour, 0x000080u);
  EXPECT_EQ(s.board.caption, "Quellspan Plexor 2014 in 4D  -  Quellspan Thwonk");
  EXPECT_EQ(s.board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_TRUE(s.board.otherGames.items[2][13].checked);
  EXPECT_FALSE(s.board.otherGames.items[2][13].enabled);
  EXPECT_FALSE(s.board.networkPanel.panel->visible);
}

TEST(RingWindow, ClicksGridNumbersAndTypedNumbersReachTheirLines) {
  RingSession s;
  s.twoPlayers();
  for (int line = 1; line <= ring::lines; ++line) {
    s.clickLine(line);
    ASSERT_NE(s.board.lineowner[line], 0) << line;
    EXPECT_EQ(s.board.lastMove->caption, "Last move: " + std::to_string(ring::moveNumber(line)));
  }
  EXPECT_TRUE(s.host.messages().empty());

  s.newGame();
  s.choose(*s.board.showGridItem);
  const Label& number = s.board.lineNumbers[80];
  ASSERT_TRUE(number.visible);
  s.rt.click(s.board, number.left + number.width / 2, number.top + number.height / 2);
  EXPECT_NE(s.board.lineowner[80], 0);
  EXPECT_FALSE(number.visible);
}

// The keypad reads a text's leading number, blanks skipped, rounded half to
// even: a line's move number in the line games (1 is line 80, n line n - 1),
// a square's number in the square games.
TEST(RingWindow, EveryTypedTextPlaysTheNumberItNames) {
  enum { lineGame, squareGame };
  const std::vector<typed_cases::Case> cases = {{"1", 1},
                                                {"2", 2},
                                                {"80", 80},
                                                {"0", std::nullopt},
                                                {"81", std::nullopt},
                                                {"100", std::nullopt},
                                                {"2.5", 2},
                                                {"3.5", 4},
                                                {"12abc", 12},
                                                {" 7", 7},
                                                {"abc", std::nullopt},
                                                {"", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"72", 72, squareGame},
                                                {"73", std::nullopt, squareGame},
                                                {"3.5", 4, squareGame},
                                                {"  9", 9, squareGame}};
  typed_cases::enterEach(cases, [](int g, const auto& enter) {
    RingSession s(g == squareGame ? RingBoard::ThwonkClassic : RingBoard::Ostrel);
    s.twoPlayers();
    s.newGame();
    if (!s.board.showKeypadItem->checked) s.choose(*s.board.showKeypadItem);
    typed_cases::KeypadInPlay b{s.rt, s.host, s.board, s.board.keypad, [&] {
                                  std::vector<int> played;
                                  if (g == squareGame) {
                                    for (int q = 1; q <= ring::squares; ++q)
                                      if (s.board.celltaken[q] != 0) played.push_back(q);
                                  } else {
                                    for (int line = 1; line <= ring::lines; ++line)
                                      if (s.board.lineowner[line] != 0) played.push_back(ring::moveNumber(line));
                                  }
                                  std::sort(played.begin(), played.end());
                                  return played;
                                }};
    enter(b);
  });
}

// ---- Ostrel for two players ---------------------------------------------------------

TEST(RingOstrel, ALineIsDrawnInAllItsCopiesAndADrawnOneRefused) {
  RingSession s;
  s.twoPlayers();
  s.clickLine(80);
  EXPECT_TRUE(s.drawnIn(80, blue));
  EXPECT_EQ(s.board.lineowner[80], RingBoard::blue);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 1");
  EXPECT_EQ(s.board.movesLeft->caption, "79 moves left");
  s.expectStatus("No score    Red's turn.", red);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  EXPECT_FALSE(s.board.gamesMenu->enabled);
  EXPECT_FALSE(s.board.bestHintItem->enabled);

  s.clickLine(48);
  EXPECT_TRUE(s.drawnIn(48, red));  // the dotted copy too
  s.clickLine(48);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(s.board.movesleft, 78);
  EXPECT_EQ(s.board.turn, shell::Player::Blue);
  // Drawing line 21 leaves line 9's copies alone.
  s.clickLine(9);
  s.clickLine(21);
  EXPECT_TRUE(s.drawnIn(9, blue));
}

TEST(RingOstrel, ALineCompletingTwoSquaresFlashesEachInTurnAndRestoresTheOwnersColours) {
  RingSession s;
  s.twoPlayers();
  for (int line : {4, 6, 5, 2, 3, 1}) s.clickLine(line);  // Blue 4, 5, 3; Red 6, 2, 1
  std::vector<std::string> seen;
  auto look = [&] {
    std::string yellowLines;
    for (int line : {80, 4, 2}) yellowLines += s.board.lineStrokes[10 * line + 2].borderColour == yellow ? "y" : "-";
    seen.push_back(yellowLines);
  };
  s.host.after(1000, look);
  s.host.after(4000, look);
  s.clickLine(80);
  EXPECT_EQ(seen, (std::vector<std::string>{"yy-", "y-y"}));
  EXPECT_EQ(s.pauses(), (std::vector<int>{-3000, -3000}));
  s.expectStatus("  Double score!      Two cool!", blue);
  EXPECT_EQ(s.board.blueScore->caption, "2");
  EXPECT_EQ(s.board.turn, shell::Player::Blue);  // Blue draws again
  for (int line : {80, 4, 5, 3}) EXPECT_TRUE(s.drawnIn(line, blue)) << line;
  for (int line : {6, 2, 1}) EXPECT_TRUE(s.drawnIn(line, darkred)) << line;

  // A link keeps the colour it was drawn in on its dotted copy.
  for (int line : {24, 51, 36, 49}) s.clickLine(line);
  EXPECT_EQ(s.board.redScore->caption, "1");
  s.expectStatus(" Score!      Red goes again.", red);
  EXPECT_TRUE(s.drawnIn(51, darkred, 1));
  EXPECT_EQ(s.board.lineStrokes[510].borderColour, red);
}

// The ring names three and four squares at once in its own words.
TEST(RingOstrel, ALineCompletingThreeOrFourSquaresSaysWowOrAmazing) {
  for (const auto& [completing, text] : {std::pair<int, std::string>{3, "  Triple score!      Wow!"},
                                         std::pair<int, std::string>{4, "  Quadruple score!    Amazing!"}}) {
    RingSession s;
    s.twoPlayers();
    // A line with four squares; the first `completing` of them get every
    // other side.
    int line = 1;
    std::vector<int> around;
    for (;; ++line) {
      around.clear();
      for (int square = 1; square <= ring::squares; ++square)
        for (int side : ring::cellline[square])
          if (side == line) around.push_back(square);
      if (around.size() == 4) break;
    }
    for (int k = 0; k < completing; ++k)
      for (int side : ring::cellline[around[static_cast<std::size_t>(k)]])
        if (side != line && s.board.lineowner[side] == 0) s.board.playLine(side);
    s.board.playLine(line);
    EXPECT_EQ(s.board.statusLine->caption, text) << completing;
    EXPECT_EQ(s.board.points.blue + s.board.points.red,
              static_cast<int>(val(s.board.blueScore->caption) + val(s.board.redScore->caption)));
  }
}

TEST(RingOstrel, TheLastLineEndsTheGameOnceAndNothingIsPlayedAfter) {
  RingSession s;
  s.twoPlayers();
  for (int line = 1; line <= ring::lines; ++line) s.board.playLine(line);
  const RingBoard& b = s.board;
  ASSERT_EQ(b.resultsList->listCount(), 4);
  EXPECT_EQ(b.resultsList->list(1).substr(0, 9), "Round 1 -");
  EXPECT_EQ(static_cast<int>(val(b.blueScore->caption) + val(b.redScore->caption)), 72);
  EXPECT_TRUE(b.gameOverWords[0].visible && b.resultsList->visible && b.blueSubtotal->visible && b.redHeading->visible);
  EXPECT_EQ(b.movesLeft->caption, "0 moves left");
  EXPECT_TRUE(b.newGameButton->isDefault);
  s.clickLine(7);
  EXPECT_EQ(b.resultsList->listCount(), 4);

  // The next game is the window's second round.
  s.newGame();
  EXPECT_TRUE(s.free(7));
  for (int line = 1; line <= ring::lines; ++line) s.board.playLine(line);
  EXPECT_EQ(b.resultsList->list(4).substr(0, 9), "Round 2 -");
}

// ---- Ostrel against the computer --------------------------------------------------------

TEST(RingComputer, PlaysAtRandomAmongTheLinesThatGiveNoThirdSide) {
  RingSession s;
  s.host.scriptRandom({0.0, 0.0});
  s.clickLine(80);
  // No square has two sides: every free line is safe, and the first is 1.
  EXPECT_TRUE(s.drawnIn(1, darkred));
  EXPECT_EQ(s.board.lineowner[1], RingBoard::red);
  EXPECT_EQ(s.pauses(), (std::vector<int>{1000, 1000}));
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  s.expectStatus("No score    Blue's turn.", blue);
  // Squares 2 (80, 1) and 5 (1, 9) now have two sides: 2 and 3 would give
  // square 2 its third, so the first safe line is 4.
  s.clickLine(9);
  EXPECT_TRUE(s.drawnIn(4, darkred));
}

TEST(RingComputer, CompletesSquaresInARunThenGivesAwayOnlyWhenItMust) {
  RingSession s;
  s.twoPlayers();
  s.choose(*s.board.hintItem);
  ASSERT_TRUE(s.board.hintItem->checked);
  // Every cube edge drawn: each link square has two sides, so no link is safe.
  for (int line = 1; line <= 47; ++line) s.board.playLine(line);
  s.board.playLine(80);
  if (s.board.turn == shell::Player::Red) s.board.playLine(48);  // Red's turn: Red draws a link
  s.board.choosePlayers(0);
  ASSERT_TRUE(s.board.onePlayer());
  s.host.clearMessages();
  const int redBefore = static_cast<int>(val(s.board.redScore->caption));
  // Blue's link gives its squares a third side; the computer completes them
  // one after another, and then has only lines that give squares away.
  s.host.scriptRandom({0.0});
  const int link = s.board.lineowner[48] == 0 ? 48 : 56;
  s.board.playLine(link);
  EXPECT_GT(val(s.board.redScore->caption), redBefore);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"No good moves left"});
  s.expectStatus("No score    Blue's turn.", blue);
  EXPECT_EQ(s.board.busy, 0);
  // The hints know there is nothing safe left.
  EXPECT_FALSE(s.board.hintsList->visible);
  EXPECT_EQ(s.board.hintsList->listCount(), 0);
}

// The computer's run of completed squares can take the board's last line:
// the game is over then, and neither the run nor the hints it leaves behind
// name a player to move.
TEST(RingComputer, ItsRunThatTakesTheLastLineLeavesGameOverWithNoTurnShown) {
  RingSession s;
  auto lowestFree = [&] {
    int line = 1;
    while (s.board.lineowner[line] != 0) ++line;
    return line;
  };
  while (s.board.gameover == 0) s.board.playLine(lowestFree());
  ASSERT_EQ(s.board.busy, 1);  // the computer's completing run took the last line
  EXPECT_TRUE(s.board.gameOverWords[0].visible);
  EXPECT_FALSE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  EXPECT_EQ(s.board.statusLine->caption.find("turn"), std::string::npos) << s.board.statusLine->caption;
}

// Once no safe line is left, the Super Hint says so as it goes.
TEST(RingComputer, TheSuperHintSaysWhenNoSafeLineIsLeft) {
  RingSession s;
  s.choose(*s.board.superHintItem);
  ASSERT_TRUE(s.board.safeMovesLeft->visible);
  auto lowestFree = [&] {
    int line = 1;
    while (s.board.lineowner[line] != 0) ++line;
    return line;
  };
  while (s.board.gameover == 0) s.board.playLine(lowestFree());
  EXPECT_EQ(s.board.safeMovesLeft->caption, "No non-scoring moves left");
  EXPECT_FALSE(s.board.safeMovesLeft->visible);
}

TEST(RingComputer, TheBestHintListsTheSafeLinesByTheirNumbers) {
  RingSession s;
  s.choose(*s.board.bestHintItem);
  s.choose(*s.board.superHintItem);
  s.host.scriptRandom({0.0});
  s.clickLine(80);  // the computer answers with line 1
  const auto& rows = s.board.hintsList->items();
  // Square 2 (80, 2, 3, 1) has two sides: lines 2 and 3 are not safe.
  EXPECT_EQ(rows.front(), "5");  // line 4
  EXPECT_TRUE(s.board.hintsList->visible);
  EXPECT_EQ(s.board.safeMovesLeft->caption, std::to_string(rows.size()) + " non-scoring moves left");
  for (const auto& row : rows) {
    const int line = ring::lineOfMoveNumber(std::stoi(row));
    EXPECT_EQ(s.board.lineowner[line], 0) << row;
    EXPECT_NE(line, 2);
    EXPECT_NE(line, 3);
  }
  // A double click plays the row.
  s.host.scriptRandom({0.0});
  s.rt.listSelected(*s.board.hintsList, 0);
  s.rt.dblClickControl(*s.board.hintsList);
  EXPECT_TRUE(s.board.showKeypadItem->checked);
  EXPECT_EQ(s.board.keypad.entry->text, "");
}

// Whenever the Super Hint and the Best Hint show, they are the game's safe
// lines: chosen before the first line of a two-player game, after every line
// of either player; against the computer, from the moment the person's line
// shows, through the computer's thinking and its yellow line.
TEST(RingHints, TheSuperHintAndTheBestHintAreTheGamesSafeLinesWheneverTheyShow) {
  for (const bool twoPlayers : {true, false}) {
    SCOPED_TRACE(twoPlayers ? "two players" : "one player");
    RingSession s;
    if (twoPlayers) s.twoPlayers();
    s.choose(*s.board.superHintItem);
    s.choose(*s.board.bestHintItem);
    ASSERT_TRUE(s.board.safeMovesLeft->visible);
    ASSERT_TRUE(s.board.hintsList->visible);
    SuperHintWatch watch(s.host, s.board, *s.board.safeMovesLeft);
    std::vector<std::string> misListed;
    const auto readList = [&](const std::string& when) {
      if (!s.board.hintsList->visible) return;
      std::vector<std::string> safe;
      for (int line : s.board.safeLines()) safe.push_back(std::to_string(ring::moveNumber(line)));
      if (s.board.hintsList->items() != safe)
        misListed.push_back(when + ": " + std::to_string(s.board.hintsList->listCount()) + " rows for " +
                            std::to_string(safe.size()));
    };
    readList("the tick");
    int linesPlayed = 0;
    while (s.board.gameover == 0) {
      int line = 1;
      while (s.board.lineowner[line] != 0) ++line;
      watch.play("line " + std::to_string(line), [&] { s.clickLine(line); });
      readList("line " + std::to_string(line));
      ++linesPlayed;
    }
    EXPECT_GT(linesPlayed, 7);
    EXPECT_FALSE(s.board.safeMovesLeft->visible);
    EXPECT_EQ(watch.wrong, std::vector<std::string>{});
    EXPECT_EQ(misListed, std::vector<std::string>{});
  }
}

// ---- the square games -------------------------------------------------------------------

TEST(RingSquares, AClaimColoursItsSidesWhereverTheyLieAndPassesTheTurn) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.twoPlayers();
  s.clickCircle(25);  // sides 24, 51, 36, 49
  const RingBoard& b = s.board;
  for (int square : {13, 14, 61, 19, 20, 37, 26, 29, 28, 32})
    for (int side = 1; side <= 4; ++side)
      if (std::set<int>{24, 51, 36, 49}.count(ring::cellline[square][side])) {
        EXPECT_EQ(b.sideowner[square][side], static_cast<int>(blue)) << square;
      }
  EXPECT_EQ(b.celltaken[25], 2);
  EXPECT_EQ(b.blueScore->caption, "1");
  EXPECT_EQ(b.boxMarkers[25].borderWidth, 8);
  EXPECT_EQ(b.boxMarkers[25].borderColour, blue);
  EXPECT_FALSE(b.circles[25].visible);
  EXPECT_TRUE(s.drawnIn(24, blue));
  EXPECT_TRUE(s.drawnIn(51, blue, 1));
  EXPECT_EQ(b.lineStrokes[510].borderWidth, 1);  // the dotted link stays as designed
  EXPECT_EQ(b.movesLeft->caption, "71 moves left");
  EXPECT_EQ(b.lastMove->caption, "Last move: 25");
  s.expectStatus("Red player's turn", red);
  EXPECT_TRUE(b.redTurnMarker->visible);

  s.board.claimCircle(25);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
}

TEST(RingSquares, ARecolouredSideTakesASquareAwayAndHidesItsBox) {
  for (bool hide : {true, false}) {
    RingSession s(RingBoard::ThwonkSetCount);
    s.twoPlayers();
    if (!hide) s.choose(*s.board.hideMovesItem);
    s.clickCircle(1);  // Blue: 80, 4, 6, 5
    s.clickCircle(2);  // Red: 80 red again
    const RingBoard& b = s.board;
    EXPECT_EQ(b.blueScore->caption, "0");
    EXPECT_EQ(b.redScore->caption, "1");
    EXPECT_EQ(b.celltaken[1], 2);  // still used
    EXPECT_EQ(b.boxMarkers[1].borderColour, 0u);
    EXPECT_EQ(b.boxMarkers[1].visible, !hide);
  }
}

TEST(RingSquares, AMixedSquareIsSettledForNobodyOnlyInTheClassicGames) {
  const struct {
    int game;
    int taken;
  } cases[] = {{RingBoard::ThwonkClassic, 2}, {RingBoard::ThwonkSetCount, 0}};
  for (const auto& c : cases) {
    RingSession s(c.game);
    s.twoPlayers();
    // Square 67 (7, 76, 31, 77) gets Blue's 7 and 77 and Red's 31 and 76.
    for (int square : {4, 17, 64, 72}) s.board.claimCircle(square);
    EXPECT_EQ(s.board.celltaken[67], c.taken) << c.game;
    EXPECT_EQ(s.board.circles[67].visible, c.taken == 0) << c.game;
    EXPECT_EQ(s.board.boxMarkers[67].borderColour, c.taken ? palette::nobodycolour : 0u) << c.game;
  }
}

TEST(RingWindow, TheThreeOddCopiesKeepTheirColourUntilTheFirstNewGame) {
  RingSession s(RingBoard::LineThwonk);
  s.game(RingBoard::ThwonkClassic);
  for (const auto& c : openingColours) EXPECT_EQ(s.board.lineStrokes[10 * c.line + c.copy].borderColour, c.opening);
  s.newGame();
  for (int line = 1; line <= ring::lines; ++line) ASSERT_TRUE(s.free(line)) << line;
}

// A link's stub is its short copy, a few hundred twips off a corner; every
// other copy runs between two corners of a drawing. Line 58 has its stub
// in copy 1, its solid link in copy 2, and is clicked on that link.
TEST(RingWindow, LineFiftyEightHasItsStubAndLinkTheOtherWayRound) {
  auto length = [](const ring::Segment& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); };
  for (int line = 48; line <= 79; ++line) {
    const int stub = line == 58 ? 1 : 2, link = 3 - stub;
    EXPECT_NEAR(length(ring::copyOf(line, stub)), 420, 2) << line;
    EXPECT_GT(length(ring::copyOf(line, link)), 600) << line;
    EXPECT_EQ(ring::clickedCopy(line), link) << line;
  }
  RingSession s;
  s.twoPlayers();
  s.clickLine(58);
  EXPECT_TRUE(s.drawnIn(58, blue));
}

// In the Super Thwonk Plus games two grey patches come with the face
// picture; the first lies on a cube's edge, so both lie beneath every line.
TEST(RingSquares, OnlySuperThwonkPlusShowsTheFacePictureAndItsCovers) {
  RingSession s;
  const auto& controls = s.board.controls();
  auto place = [&](const Control& c) {
    return std::find_if(controls.begin(), controls.end(), [&](const auto& p) { return p.get() == &c; }) -
           controls.begin();
  };
  for (int line = 1; line <= ring::lines; ++line)
    for (const Line* copy : s.copies(line))
      ASSERT_LT(place(s.board.faceCovers[1]), place(*copy)) << line;
  for (int game : {RingBoard::SuperClassic, RingBoard::Ostrel, RingBoard::SuperSetCount, RingBoard::ThwonkClassic,
                   RingBoard::LineThwonk}) {
    s.game(game);
    const bool plus = game == RingBoard::SuperClassic || game == RingBoard::SuperSetCount;
    EXPECT_EQ(s.board.facePicture->visible, plus) << game;
    for (int i = 0; i <= 1; ++i) {
      const Shape& cover = s.board.faceCovers[i];
      EXPECT_EQ(cover.visible, plus) << game;
      EXPECT_EQ(cover.backStyle, BackStyle::Opaque);
      EXPECT_EQ(cover.backColour, s.board.backColour);
      EXPECT_EQ(cover.borderColour, s.board.backColour);
    }
  }
  EXPECT_EQ(s.board.faceCovers[0].left, 2160);
  EXPECT_EQ(s.board.faceCovers[1].width, 975);
}

TEST(RingSquares, SuperThwonkPlusTakesFourNeighboursAndTwelveLines) {
  RingSession s(RingBoard::SuperSetCount);
  s.twoPlayers();
  EXPECT_TRUE(s.board.facePicture->visible);
  s.clickCircle(1);
  for (int square : {1, 49, 50, 51, 52}) {
    EXPECT_GT(s.board.celltaken[square], 0) << square;
    EXPECT_EQ(s.board.boxMarkers[square].borderWidth, 8) << square;
  }
  std::set<int> blueLines;
  for (int line = 1; line <= ring::lines; ++line)
    if (s.drawnIn(line, blue, ring::isLink(line) ? 1 : 0)) blueLines.insert(line);
  EXPECT_EQ(blueLines, (std::set<int>{4, 5, 6, 12, 16, 17, 18, 65, 67, 69, 71, 80}));
  // Red's claim of 53 takes Blue's 49 over, with its sides.
  const double blueBefore = val(s.board.blueScore->caption);
  s.clickCircle(53);
  EXPECT_EQ(s.board.celltaken[49], 2);
  EXPECT_EQ(s.board.boxMarkers[49].borderColour, red);
  EXPECT_LT(val(s.board.blueScore->caption), blueBefore);
}

TEST(RingSquares, TheComputerTakesTheMostColouredFreeSquareAndShowsItYellowFirst) {
  RingSession s(RingBoard::ThwonkSetCount);
  std::vector<std::string> seen;
  s.host.after(3000, [&] {
    seen.push_back(std::to_string(s.board.boxMarkers[2].borderWidth) + " " +
                   (s.board.lineStrokes[20].borderColour == yellow ? "yellow" : "other"));
  });
  s.clickCircle(1);
  EXPECT_EQ(seen, std::vector<std::string>{"28 yellow"});
  EXPECT_EQ(s.pauses(), (std::vector<int>{2000, 2000}));
  EXPECT_EQ(s.board.celltaken[2], 2);
  EXPECT_TRUE(s.drawnIn(2, red));
  EXPECT_EQ(s.board.sideowner[1][1], static_cast<int>(red));  // line 80 is Red's now
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 2");
  s.expectStatus("Blue player's turn", blue);
  EXPECT_EQ(s.board.redScore->caption, "1");
}

// From the person's claim until the computer's square is painted, the
// window says what the person's claim made and that Red is to move: the
// thinking pause and the yellow square only animate. The first claim of a
// game leaves its invitation to click behind as well.
TEST(RingSquares, WhileTheComputerThinksAndShowsItsSquareTheScreenIsThatOfThePersonsClaim) {
  RingSession s(RingBoard::ThwonkSetCount);
  std::vector<std::string> seen;
  s.host.onPause = [&](bool starting) {
    if (starting) seen.push_back(s.shown());
  };
  s.clickCircle(1);
  const std::string afterFirst = "Red player's turn in red, Red's marker, 1-0, 71 moves left, Last move: 1";
  EXPECT_EQ(seen, (std::vector<std::string>{afterFirst, afterFirst}));
  EXPECT_EQ(s.shown(), "Blue player's turn in blue, Blue's marker, 0-1, 70 moves left, Last move: 2");

  seen.clear();
  s.clickCircle(7);
  const std::string afterSecond = "Red player's turn in red, Red's marker, 1-1, 69 moves left, Last move: 7";
  EXPECT_EQ(seen, (std::vector<std::string>{afterSecond, afterSecond}));
}

TEST(RingSquares, AFinishedGameWritesItsRowsOnceAndTakesNoMoreClaims) {
  for (bool onePlayer : {false, true}) {
    RingSession s(RingBoard::SuperClassic);
    if (!onePlayer) s.twoPlayers();
    while (s.board.gameover == 0) {
      int square = 1;
      while (s.board.celltaken[square] != 0) ++square;
      s.board.claimCircle(square);
    }
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
    EXPECT_TRUE(s.board.gameOverWords[0].visible);
    EXPECT_TRUE(s.board.blueHeading->visible);
    EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
    // 2 s after a person's last claim, 4 s after the computer's.
    EXPECT_TRUE(s.host.pauses().back().ms == 2000 || (onePlayer && s.host.pauses().back().ms == 4000));
    s.board.claimCircle(1);
    EXPECT_EQ(s.messageTexts().back(), "Invalid move!");
    EXPECT_EQ(s.board.resultsList->listCount(), 4);
  }
}

// The results list, the points headings and the running totals, shown at
// the end of a game, stand clear of the eight drawings, their captions and
// grid numbers, and of the status and score labels, and the list has room
// for a finished game's rows.
TEST(RingSquares, TheResultsStandClearOfTheDrawingsAndTheirNumbers) {
  RingSession s(RingBoard::SuperClassic);
  s.twoPlayers();
  while (s.board.gameover == 0) {
    int square = 1;
    while (s.board.celltaken[square] != 0) ++square;
    s.board.claimCircle(square);
  }
  s.choose(*s.board.showGridItem);
  RingBoard& b = s.board;
  const std::vector<const Control*> results = {&*b.resultsList, &*b.blueHeading, &*b.redHeading, &*b.blueSubtotal,
                                               &*b.redSubtotal};
  auto overlaps = [](const Control& a, const Control& c) {
    return a.left < c.left + c.width && c.left < a.left + a.width && a.top < c.top + c.height &&
           c.top < a.top + a.height;
  };
  auto crosses = [](const Control& a, const Line& l) {
    for (int step = 0; step <= 100; ++step) {
      const int x = l.x1 + (l.x2 - l.x1) * step / 100, y = l.y1 + (l.y2 - l.y1) * step / 100;
      if (x >= a.left && x <= a.left + a.width && y >= a.top && y <= a.top + a.height) return true;
    }
    return false;
  };
  // The line numbers count wherever they stand, as the line games show them.
  std::vector<const Label*> labels;
  for (int line = 1; line <= ring::lines; ++line) {
    EXPECT_TRUE(std::none_of(results.begin(), results.end(),
                             [&](const Control* r) { return overlaps(*r, b.lineNumbers[line]); }))
        << "line number " << b.lineNumbers[line].caption;
  }
  for (int square = 1; square <= ring::squares; ++square) labels.push_back(&b.circles[square]);
  for (int i : b.drawingCaptions.indices()) labels.push_back(&b.drawingCaptions[i]);
  for (const Label* l : {&*b.statusLine, &*b.gameName, &*b.blueScore, &*b.redScore, &*b.bluePlayerName,
                         &*b.redPlayerName, &*b.blueTurnMarker, &*b.redTurnMarker, &*b.lastMove, &*b.movesLeft})
    labels.push_back(l);
  for (const Control* r : results) {
    ASSERT_TRUE(r->visible) << r->name();
    EXPECT_LE(r->left + r->width, b.clientWidth()) << r->name();
    for (const Label* l : labels)
      EXPECT_FALSE(l->visible && overlaps(*r, *l)) << r->name() << " over " << l->name() << " " << l->caption;
    for (int i : b.lineStrokes.indices())
      EXPECT_FALSE(crosses(*r, b.lineStrokes[i])) << r->name() << " over copy " << i;
  }
  // The blank row and the game's three rows, 16 pixels each.
  EXPECT_GE(b.resultsList->height, 4 * 240);
}

TEST(RingSquares, HandingTheMoveOverNamesTheOtherPlayerUnlessNobodyIsToMove) {
  RingSession s(RingBoard::ThwonkClassic);
  s.board.handMoveOver();
  s.expectStatus("Red player's turn", red);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  s.board.handMoveOver();
  s.expectStatus("Blue player's turn", blue);
  s.board.statusLine->caption = "Thwonk!";  // as the Thwonk move leaves it: nobody named
  s.board.statusColourTurn.reset();
  s.board.handMoveOver();
  EXPECT_EQ(s.board.statusLine->caption, "Thwonk!");
}

// ---- New game ----------------------------------------------------------------------------

TEST(RingNewGame, OutsideOstrelTheOpenerAlternatesAndTheComputerOpensAtRandom) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.newGame();  // after a change of game Blue opens
  EXPECT_EQ(s.board.nextOpener, shell::Player::Red);
  EXPECT_EQ(s.board.celltaken[37], 0);
  s.host.scriptRandom({0.5});
  s.newGame();  // Red opens: Int(0.5 * 72 + 1) = 37
  EXPECT_EQ(s.board.celltaken[37], 2);
  EXPECT_TRUE(s.host.pauses().empty());  // nobody answers the opening
  s.expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(s.board.onePlayer());
  EXPECT_FALSE(s.board.gamesMenu->enabled);
}

TEST(RingNewGame, AgainstTheComputerThePersonOpensAsBlueAfterATwoPlayerGame) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.twoPlayers();
  s.clickCircle(1);  // Red to move: the status stays red through New game
  s.newGame();
  s.newGame();
  s.onePlayer();  // back to one player
  s.newGame();     // Blue opens against the computer
  s.expectStatus("Click a circle to begin playing", blue);
  s.clickCircle(1);
  EXPECT_TRUE(s.drawnIn(1, blue) || s.board.celltaken[1] == 2);
  EXPECT_EQ(s.board.sideowner[1][2], static_cast<int>(blue));
}

TEST(RingNewGame, SwitchingToOnePlayerBeforeTheFirstClaimMakesThePersonBlue) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.twoPlayers();
  s.clickCircle(30);  // Red to move, and still after New game
  s.newGame();
  s.onePlayer();  // back to one player before anyone claims
  EXPECT_EQ(s.board.statusLine->foreColour, blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  s.clickCircle(40);
  // The person's claim is Blue; the computer's reply recolours one side.
  const auto& sides = s.board.sideowner[40];
  EXPECT_GE(std::count(sides.begin(), sides.end(), static_cast<int>(blue)), 3);
}

// Ostrel has no opener: New game leaves the move with the player the last
// game left it to, shown as theirs, and their line is the next one drawn.
TEST(RingNewGame, OstrelForTwoLeavesTheMoveWithThePlayerToMove) {
  const struct {
    const char* when;
    std::vector<int> lines;  // played before New game, none scoring
    Colour mover;
    int owner;
  } cases[] = {{"Red to move", {4}, red, RingBoard::red},
               {"Blue to move", {4, 6}, blue, RingBoard::blue},
               {"Blue to move, nothing played", {}, blue, RingBoard::blue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    RingSession s;
    s.twoPlayers();
    for (int line : c.lines) s.clickLine(line);
    s.newGame();
    s.expectStatus("Click a line to begin playing", c.mover);
    EXPECT_EQ(s.board.blueTurnMarker->visible, c.mover == blue);
    EXPECT_EQ(s.board.redTurnMarker->visible, c.mover == red);
    s.clickLine(10);
    EXPECT_EQ(s.board.lineowner[10], c.owner);
    EXPECT_TRUE(s.drawnIn(10, c.mover));
  }
}

// Against the computer the person opens, whoever the last game left to move:
// a two-player game's Red, or the computer stopped in its reply.
TEST(RingNewGame, OstrelAgainstTheComputerOpensWithThePerson) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "New game during the computer's reply" : "after a two-player game with Red to move");
    RingSession s;
    if (stopped) {
      s.host.after(500, [&] { s.rt.clickControl(*s.board.newGameButton); });
      s.clickLine(4);  // the computer thinks for a second before its line
    } else {
      s.twoPlayers();
      s.clickLine(4);
      s.newGame();
      s.onePlayer();  // one player again, Red still to move
      s.newGame();
    }
    ASSERT_FALSE(s.rt.pausing());
    s.expectStatus("Click a line to begin playing", blue);
    EXPECT_TRUE(s.board.blueTurnMarker->visible);
    EXPECT_FALSE(s.board.redTurnMarker->visible);
    s.host.scriptRandom({0.0, 0.0});
    s.clickLine(4);
    EXPECT_EQ(s.board.lineowner[4], RingBoard::blue);
    EXPECT_TRUE(s.drawnIn(4, blue));
    EXPECT_EQ(s.board.lineowner[1], RingBoard::red);  // and the computer answers
  }
}

TEST(RingNewGame, NewGameDuringAFlashStartsACleanBoard) {
  RingSession s;
  s.twoPlayers();
  for (int line : {4, 6, 5, 2, 3, 1}) s.clickLine(line);
  s.host.after(1000, [&] { s.rt.clickControl(*s.board.newGameButton); });
  s.clickLine(80);
  EXPECT_FALSE(s.rt.pausing());
  for (int line = 1; line <= ring::lines; ++line) {
    EXPECT_TRUE(s.free(line)) << line;
    EXPECT_EQ(s.board.lineowner[line], 0) << line;
  }
  EXPECT_EQ(s.board.blueScore->caption, "0");
  EXPECT_EQ(s.board.movesLeft->caption, "80 moves left");
  EXPECT_TRUE(s.board.gamesMenu->enabled);
}

TEST(RingNewGame, NewGameRestoresTheDesignAndKeepsTheResults) {
  RingSession s;
  s.twoPlayers();
  for (int line = 1; line <= ring::lines; ++line) s.board.playLine(line);
  s.newGame();
  for (int line = 1; line <= ring::lines; ++line) ASSERT_TRUE(s.free(line)) << line;
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
  EXPECT_FALSE(s.board.gameOverWords[0].visible);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
  EXPECT_EQ(s.board.blueScore->caption, "0");
  EXPECT_TRUE(s.board.optionsMenu->enabled);
}

// ---- keypad, grid and the hidden panel -------------------------------------------------------

TEST(RingKeypad, SquareNumbersClaimInTheSquareGamesAndTheGridNumbersTheCircles) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.twoPlayers();
  s.choose(*s.board.showKeypadItem);
  EXPECT_TRUE(s.board.showGridItem->checked);
  EXPECT_EQ(s.board.circles[72].caption, "72");
  EXPECT_TRUE(s.board.keypad.clearButton->visible);
  s.type("73");
  EXPECT_EQ(s.board.lastMove->caption, "Last move: ");
  s.type("72");
  EXPECT_GT(s.board.celltaken[72], 0);
  s.choose(*s.board.showKeypadItem);
  EXPECT_FALSE(s.board.showGridItem->checked);
  EXPECT_EQ(s.board.circles[1].caption, "");
  EXPECT_FALSE(s.board.keypad.entry->visible);
}

// A hint clicked after the keypad hid at GAME OVER shows the box alone; New
// game brings the whole keypad back, its keys with it.
TEST(RingKeypad, NewGameAfterAHintCopiedAtGameOverShowsTheWholeKeypad) {
  RingSession s;
  s.twoPlayers();
  s.choose(*s.board.showKeypadItem);
  for (int line = 1; line <= ring::lines; ++line) s.board.playLine(line);
  ASSERT_EQ(s.board.gameover, 1);
  ASSERT_FALSE(s.board.keypad.entry->visible);
  s.board.hintsList->addItem("5");
  s.rt.listSelected(*s.board.hintsList, 0);
  s.rt.clickControl(*s.board.hintsList);
  EXPECT_TRUE(s.board.keypad.entry->visible);
  EXPECT_EQ(s.board.keypad.entry->text, "5");
  s.newGame();
  EXPECT_TRUE(s.board.keypad.entry->visible);
  EXPECT_TRUE(s.board.keypad.enterButton->visible);
  EXPECT_TRUE(s.board.keypad.clearButton->visible);
  for (int digit : s.board.keypad.digits.indices()) EXPECT_TRUE(s.board.keypad.digits[digit].visible) << digit;
}

// Every game chosen with the keypad open keeps the numbers it takes on the
// board: the squares' in their circles, the lines' beside them.
TEST(RingKeypad, EveryGameChosenWithTheKeypadOpenNumbersWhatTheKeypadTakes) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.choose(*s.board.showKeypadItem);
  for (int mode : {RingBoard::SuperClassic, RingBoard::Ostrel, RingBoard::ThwonkClassic, RingBoard::LineThwonk,
                   RingBoard::SuperSetCount, RingBoard::LineThwonkMove}) {
    s.choose(s.board.gameItems[mode]);
    const bool squares = !s.board.lineGame();
    EXPECT_TRUE(s.board.showGridItem->checked) << mode;
    EXPECT_EQ(s.board.circles[72].caption, squares ? "72" : "") << mode;
    EXPECT_EQ(s.board.lineNumbers[80].visible, !squares) << mode;
  }
}

TEST(RingWindow, TheAddressPadEditsTheAddressBox) {
  RingSession s;
  auto& net = s.board.networkPanel;
  EXPECT_EQ(net.addressBox->text, "");
  // Nothing shows the panel, so its buttons are pressed from here.
  for (int key : {1, 2, 10, 4}) net.addressKeys[key].onClick(key);
  EXPECT_EQ(net.addressBox->text, "12.4");
  net.backButton->onClick(0);
  EXPECT_EQ(net.addressBox->text, "12.");
  net.clearButton->onClick(0);
  net.backButton->onClick(0);
  EXPECT_EQ(net.addressBox->text, "");
}

TEST(RingWindow, EveryBoardsOtherGamesOpensIt) {
  for (const shell::BoardRow& row : app::boards()) {
    const shell::WindowId from = row.id;
    if (from == shell::WindowId::ring) continue;
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    Form& board = program.window(from);
    rt.enter([&] { rt.show(board); });
    MenuItem* ringItem = nullptr;
    for (const auto& item : board.menuItems())
      if (item->name() == "otherGames4DItems" && item->index() == 13) ringItem = item.get();
    ASSERT_NE(ringItem, nullptr) << board.name();
    ASSERT_TRUE(ringItem->enabled) << board.name();
    rt.chooseMenu(*ringItem);
    EXPECT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(shell::WindowId::ring)}) << board.name();
  }
}

TEST(RingWindow, ReopeningGivesTheWindowOfItsFirstOpening) {
  RingSession s;
  s.host.scriptRandom({0.0});
  s.clickLine(80);  // the computer answers
  s.game(RingBoard::LineThwonk);
  s.rt.enter([&] { s.program.switchgame(s.board, shell::WindowId::square); });
  s.rt.enter([&] { s.program.switchgame(s.program.window(shell::WindowId::square), shell::WindowId::ring); });
  for (int line = 1; line <= ring::lines; ++line) ASSERT_EQ(s.board.lineowner[line], 0) << line;
  EXPECT_EQ(s.board.busy, 0);
  EXPECT_EQ(s.board.gameover, 0);
  EXPECT_EQ(s.board.resultsList->listCount(), 1);
  EXPECT_TRUE(s.board.playerItems[0].checked);
  EXPECT_TRUE(s.board.gridTip->visible);
  EXPECT_EQ(s.board.gamemode, RingBoard::LineThwonk);
  s.host.scriptRandom({0.99});  // the reply takes line 79's group, away from 12's
  s.clickLine(12);
  EXPECT_TRUE(s.drawnIn(12, blue));
}

// An item names a setting: chosen again, it keeps it.
TEST(RingWindow, EachPlayersItemSetsWhatItNames) {
  const struct {
    std::vector<int> chosen;
    bool onePlayer;
  } cases[] = {{{0}, true}, {{1}, false}, {{1, 1}, false}, {{1, 0}, true}, {{0, 1, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.chosen));
    RingSession s;
    for (int item : c.chosen) s.choose(s.board.playerItems[item]);
    EXPECT_EQ(s.board.onePlayer(), c.onePlayer);
    EXPECT_EQ(s.board.playerItems[0].checked, c.onePlayer);
    EXPECT_EQ(s.board.playerItems[1].checked, !c.onePlayer);
  }
}

// ---- Line Thwonk --------------------------------------------------------------------------

struct LineThwonkSession : RingSession {
  explicit LineThwonkSession(int gamemode = RingBoard::LineThwonk) : RingSession(gamemode) {}
  // The free lines a move on `line` would leave.
  int freeAfter(int line) const {
    const auto group = ring::movegroup(line);
    int left = 0;
    for (int other = 1; other <= ring::lines; ++other)
      left += board.freeLine(other) && std::find(group.begin(), group.end(), other) == group.end();
    return left;
  }
  // The lowest free line whose move leaves a number of free lines that `wanted` accepts.
  int freeLineLeaving(const std::function<bool(int)>& wanted) const {
    for (int line = 1; line <= ring::lines; ++line)
      if (board.freeLine(line) && wanted(freeAfter(line))) return line;
    return 0;
  }
};

TEST(RingLineThwonk, TheBoardOpensOnLineThwonk) {
  LineThwonkSession s;
  EXPECT_TRUE(s.board.gameItems[RingBoard::LineThwonk].checked);
  EXPECT_EQ(s.board.gameName->caption, "Game = Line Thwonk");
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(s.board.movesLeft->caption, "80 moves left");
}

TEST(RingLineThwonk, AMoveTakesItsWholeGroupWhoeverDrewItFlashesAndPassesTheTurn) {
  LineThwonkSession s;
  s.twoPlayers();
  bool yellowDuringFlash = false;
  s.host.after(1000, [&] { yellowDuringFlash = s.drawnIn(67, yellow) && s.drawnIn(80, yellow); });
  s.clickLine(80);
  EXPECT_TRUE(yellowDuringFlash);
  EXPECT_EQ(s.pauses(), std::vector<int>{4000});
  for (int line : {1, 5, 2, 4, 73, 75, 65, 67, 80}) {
    EXPECT_EQ(s.board.lineowner[line], static_cast<int>(blue)) << line;
    EXPECT_TRUE(s.drawnIn(line, blue)) << line;
  }
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 1");
  EXPECT_EQ(s.board.movesLeft->caption, "71 moves left");
  s.expectStatus("Red player's turn", red);
  EXPECT_TRUE(s.board.redTurnMarker->visible);
  EXPECT_FALSE(s.board.gamesMenu->enabled);

  s.clickLine(3);  // 1 and 2 are Blue's, and become Red's
  for (int line : {1, 9, 2, 10, 72, 74, 64, 66, 3}) EXPECT_TRUE(s.drawnIn(line, red)) << line;
  EXPECT_EQ(s.board.movesLeft->caption, "64 moves left");
  s.clickLine(80);
  EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Invalid move!"});
  s.expectStatus("Blue player's turn", blue);
  EXPECT_EQ(s.board.movesLeft->caption, "64 moves left");
}

TEST(RingLineThwonk, SquaresAreCountedAfreshAfterEveryMove) {
  LineThwonkSession s;
  s.twoPlayers();
  const RingBoard& b = s.board;
  const struct {
    int line;
    const char *blueCount, *redCount;
    bool square1Shown;
    Colour square1Box;
  } moves[] = {
      {80, "0", "0", false, 0},   // Blue: 80, 4 and 5 of square 1
      {36, "0", "0", false, 0},   // Red, far away
      {7, "2", "0", true, blue},  // Blue takes 6: squares 1 and 5 (5, 7, 9, 1) are Blue's
      {8, "1", "0", true, 0},     // Red takes 4 and 6: square 1 lost, its box black
      {12, "3", "0", false, 0},   // Blue wins 49 and 52; the black box goes
  };
  for (const auto& m : moves) {
    s.clickLine(m.line);
    EXPECT_EQ(b.blueScore->caption, m.blueCount) << m.line;
    EXPECT_EQ(b.redScore->caption, m.redCount) << m.line;
    EXPECT_EQ(b.boxMarkers[1].visible, m.square1Shown) << m.line;
    if (m.square1Shown) {
      EXPECT_EQ(b.boxMarkers[1].borderColour, m.square1Box) << m.line;
      EXPECT_EQ(b.boxMarkers[1].borderWidth, 8) << m.line;
    }
  }
  // Square 4 (6, 8, 11, 7) has sides of both colours: nobody's, no box.
  EXPECT_NE(b.lineowner[7], b.lineowner[8]);
  EXPECT_FALSE(b.boxMarkers[4].visible);
}

TEST(RingLineThwonk, AgainstTheComputerEachMoveHasOneRandomReply) {
  LineThwonkSession s;
  s.host.scriptRandom({0.0});
  s.clickLine(80);
  // The reply is the lowest free line, 3, whose group takes 1 and 2 over.
  EXPECT_EQ(s.pauses(), (std::vector<int>{4000, 2000, 4000}));
  for (int line : {1, 9, 2, 10, 72, 74, 64, 66, 3}) EXPECT_TRUE(s.drawnIn(line, red)) << line;
  EXPECT_EQ(s.board.lastMove->caption, "Last move: 4");
  s.expectStatus("Blue player's turn", blue);
}

// A two-player square game left Red to move, and a change of game keeps
// the status line's red: the players switched to one before the first
// line, the person has Red's move, as on every board, and plays it in Blue;
// the computer answers as Red. While the person's group flashes, the
// computer is the one named.
TEST(RingLineThwonk, SwitchingToOnePlayerBeforeTheFirstLineMakesThePersonBlue) {
  RingSession s(RingBoard::ThwonkSetCount);
  s.twoPlayers();
  s.clickCircle(30);  // Blue's claim: Red to move, and still after New game
  s.newGame();
  s.game(RingBoard::LineThwonk);
  s.onePlayer();  // one player again
  s.expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
  EXPECT_FALSE(s.board.redTurnMarker->visible);
  std::vector<std::string> named;
  s.host.onPause = [&](bool starting) {
    if (starting) named.push_back(s.board.statusLine->caption);
  };
  s.host.scriptRandom({0.0});
  s.clickLine(80);
  EXPECT_EQ(named, (std::vector<std::string>{"Red player's turn", "Red player's turn", ""}));
  EXPECT_TRUE(s.drawnIn(80, blue));
  for (int line : {1, 9, 2, 10, 72, 74, 64, 66, 3}) EXPECT_TRUE(s.drawnIn(line, red)) << line;
  s.expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(s.board.blueTurnMarker->visible);
}

TEST(RingLineThwonk, AFinishedGameWritesItsRowsOnceAndTakesNoMove) {
  LineThwonkSession s;
  s.host.scriptRandom(std::vector<double>(80, 0.0));
  while (s.board.gameover == 0) s.board.playLine(s.freeLineLeaving([](int) { return true; }));
  EXPECT_EQ(s.host.pauses().back().ms, 2000);
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
  EXPECT_TRUE(s.board.gameOverWords[0].visible);
  EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
  EXPECT_TRUE(s.board.newGameButton->isDefault);
  s.clickLine(80);
  EXPECT_EQ(s.messageTexts().back(), "Invalid move!");
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
}

TEST(RingLineThwonk, TheBonusGameEndsWithTheThwonkMoveForNobody) {
  LineThwonkSession s(RingBoard::LineThwonkMove);
  s.twoPlayers();
  int move = s.freeLineLeaving([](int left) { return left >= 2; });
  while (move != 0) {
    s.board.playLine(move);
    move = s.freeLineLeaving([](int left) { return left >= 2; });
  }
  // Every free line now leaves one or none: take one that leaves one.
  const int last = s.freeLineLeaving([](int left) { return left == 1; });
  ASSERT_NE(last, 0);
  const auto lastGroup = ring::movegroup(last);
  int thwonkLine = 1;
  while (!s.board.freeLine(thwonkLine) || std::find(lastGroup.begin(), lastGroup.end(), thwonkLine) != lastGroup.end())
    ++thwonkLine;
  s.board.playLine(last);
  s.expectStatus("Thwonk!", 0);
  EXPECT_EQ(s.board.lastMove->caption, "Last move: " + std::to_string(ring::moveNumber(thwonkLine)));
  for (int line : ring::movegroup(thwonkLine)) {
    EXPECT_EQ(s.board.lineowner[line], 0) << line;
    EXPECT_TRUE(s.drawnIn(line, 0)) << line;
  }
  for (int square = 1; square <= ring::squares; ++square)
    for (int side = 1; side <= 4; ++side) EXPECT_EQ(s.board.sideowner[square][side], 0);
  EXPECT_EQ(s.board.movesLeft->caption, "0 moves left");
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
  s.board.playLine(thwonkLine);
  EXPECT_EQ(s.messageTexts().back(), "Invalid move!");
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
}

// Through every pause of a whole game, the flashes and the wait before the
// results included, the moves left are the moves the game has left, and
// once none is left no "Your turn" marker shows.
TEST(RingLineThwonk, EveryPauseShowsTheMovesLeftAndNoTurnOnceNoneIsLeft) {
  for (int mode :
       {RingBoard::LineThwonk, RingBoard::LineThwonkMove, RingBoard::ThwonkClassic, RingBoard::SuperSetCount}) {
    SCOPED_TRACE(mode);
    LineThwonkSession s(mode);
    s.twoPlayers();
    auto freeMoves = [&] {
      int free = 0;
      if (s.board.lineThwonkGame()) return s.board.freeLineCount();
      for (int square = 1; square <= ring::squares; ++square) free += s.board.celltaken[square] == 0;
      return free;
    };
    std::vector<std::string> faults;
    s.host.onPause = [&](bool) {
      const int free = freeMoves();
      if (s.board.movesLeft->caption != std::to_string(free) + " moves left")
        faults.push_back(s.board.movesLeft->caption + " with " + std::to_string(free) + " left");
      if (free == 0 && (s.board.blueTurnMarker->visible || s.board.redTurnMarker->visible))
        faults.push_back("a turn marker with no move left");
    };
    while (s.board.gameover == 0) {
      if (s.board.lineThwonkGame()) {
        s.board.playLine(s.freeLineLeaving([](int) { return true; }));
        continue;
      }
      int square = 1;
      while (s.board.celltaken[square] != 0) ++square;
      s.clickCircle(square);
    }
    s.host.onPause = nullptr;
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

// From the moment a group shows, yellow or not, the counts are those its
// lines make; nobody is named while it flashes, as the other player's clicks
// wait for it, and the other player once it is over; from the moment the
// Thwonk move's group shows, nobody. Whole games of two players, in both games.
TEST(RingLineThwonk, WhileAGroupFlashesTheCountsAndTheTurnAreWhatItMade) {
  for (int mode : {RingBoard::LineThwonk, RingBoard::LineThwonkMove}) {
    SCOPED_TRACE(mode);
    LineThwonkSession s(mode);
    s.twoPlayers();
    const RingBoard& b = s.board;
    int played = 0;
    std::vector<std::string> faults;
    s.host.onPause = [&](bool starting) {
      if (!starting) return;
      shell::Counts held;
      for (int square = 1; square <= ring::squares; ++square) {
        std::set<int> owners;
        for (int line : ring::cellline[square]) owners.insert(b.lineowner[line]);
        held.blue += owners == std::set<int>{static_cast<int>(blue)};
        held.red += owners == std::set<int>{static_cast<int>(red)};
      }
      const std::string counts = b.blueScore->caption + "-" + b.redScore->caption;
      if (counts != std::to_string(held.blue) + "-" + std::to_string(held.red))
        faults.push_back("counts " + counts + " after line " + std::to_string(played));
      if (b.statusLine->caption == "Thwonk!" || b.freeLineCount() == 0) return;
      if (!b.statusLine->caption.empty() || b.redTurnMarker->visible || b.blueTurnMarker->visible)
        faults.push_back(s.shown() + " during line " + std::to_string(played));
    };
    while (b.gameover == 0) {
      played = s.freeLineLeaving([](int) { return true; });
      s.board.playLine(played);
      if (b.gameover != 0 || b.statusLine->caption == "Thwonk!") continue;
      const bool redNext = b.lineowner[played] == static_cast<int>(blue);
      const std::string next = redNext ? "Red player's turn" : "Blue player's turn";
      if (b.statusLine->caption != next || b.statusLine->foreColour != (redNext ? red : blue) ||
          b.redTurnMarker->visible != redNext || b.blueTurnMarker->visible == redNext)
        faults.push_back(s.shown() + " after line " + std::to_string(played));
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

TEST(RingLineThwonk, AMoveTakingTheLastTwoLinesEndsTheBonusGameWithoutTheThwonkMove) {
  LineThwonkSession s(RingBoard::LineThwonkMove);
  s.twoPlayers();
  // Every line whose group keeps clear of lines 48 and 25, which meet.
  auto keepsClear = [](int line) {
    for (int taken : ring::movegroup(line))
      if (taken == 48 || taken == 25) return false;
    return true;
  };
  for (int line = 1; line <= ring::lines; ++line)
    if (s.board.freeLine(line) && keepsClear(line)) s.board.playLine(line);
  const int final = s.freeAfter(48) == 0 ? 48 : 25;
  ASSERT_EQ(s.freeAfter(final), 0);
  ASSERT_GE(s.board.freeLineCount(), 2);
  s.board.playLine(final);
  EXPECT_NE(s.board.statusLine->caption, "Thwonk!");
  EXPECT_EQ(s.board.gameover, 1);
  EXPECT_EQ(s.board.resultsList->listCount(), 4);
}

// Two players take every line whose group keeps clear of the `kept` lines;
// then, against the computer, a move that leaves more than `left` lines (two
// at least in the bonus game, which plays the last one itself) is played
// with a reply, chosen through the random source, that leaves `left` of
// them.
void playMoveWithAReplyLeaving(LineThwonkSession& s, const std::set<int>& kept, std::size_t left) {
  s.twoPlayers();
  auto keepsClear = [&](int line) {
    for (int taken : ring::movegroup(line))
      if (kept.count(taken)) return false;
    return true;
  };
  for (int line = 1; line <= ring::lines; ++line)
    if (s.board.freeLine(line) && keepsClear(line)) s.board.playLine(line);
  s.board.choosePlayers(0);
  std::vector<int> open;
  for (int line = 1; line <= ring::lines; ++line)
    if (s.board.freeLine(line)) open.push_back(line);
  auto leftBy = [](const std::vector<int>& lines, int move) {
    const auto group = ring::movegroup(move);
    std::vector<int> rest;
    for (int line : lines)
      if (std::find(group.begin(), group.end(), line) == group.end()) rest.push_back(line);
    return rest;
  };
  for (int move : open) {
    const auto afterMove = leftBy(open, move);
    if (afterMove.size() < left + 1 || afterMove.size() < 2 * left) continue;
    for (std::size_t k = 0; k < afterMove.size(); ++k) {
      if (leftBy(afterMove, afterMove[k]).size() != left) continue;
      s.host.scriptRandom({(static_cast<double>(k) + 0.5) / static_cast<double>(afterMove.size())});
      s.board.playLine(move);
      return;
    }
  }
  FAIL() << "no such move among " << ::testing::PrintToString(open);
}

TEST(RingLineThwonk, TheComputersReplyCanEndTheGame) {
  const struct {
    int game;
    std::set<int> kept;
    std::size_t left;
    const char* status;
  } cases[] = {{RingBoard::LineThwonk, {48, 11}, 0, ""},
               {RingBoard::LineThwonkMove, {48, 25, 11, 7}, 1, "Thwonk!"}};
  for (const auto& c : cases) {
    LineThwonkSession s(c.game);
    playMoveWithAReplyLeaving(s, c.kept, c.left);
    EXPECT_EQ(s.board.statusLine->caption, c.status) << c.game;
    EXPECT_EQ(s.board.movesLeft->caption, "0 moves left") << c.game;
    EXPECT_EQ(s.board.gameover, 1) << c.game;
    EXPECT_EQ(s.board.resultsList->listCount(), 4) << c.game;
    EXPECT_EQ(s.host.pauses().back().ms, 2000) << c.game;
  }
}

TEST(RingLineThwonk, NewGameLetsTheComputerOpenWithARedMoveAndNoReply) {
  LineThwonkSession s;
  s.host.scriptRandom({0.0});
  // The game is the person's against the computer all the while, the
  // opening group's flash included.
  std::vector<bool> onePlayerDuringPauses;
  s.host.onPause = [&](bool) { onePlayerDuringPauses.push_back(s.board.onePlayer()); };
  s.newGame();  // the first New game of the window is Red's: number 1, line 80
  s.host.onPause = nullptr;
  for (int line : {1, 5, 2, 4, 73, 75, 65, 67, 80}) EXPECT_TRUE(s.drawnIn(line, red)) << line;
  EXPECT_EQ(s.pauses(), std::vector<int>{4000});
  s.expectStatus("Blue player's turn", blue);
  EXPECT_TRUE(s.board.onePlayer());
  EXPECT_EQ(onePlayerDuringPauses, std::vector<bool>(2, true));
}

TEST(RingLineThwonk, RoundsAreNumberedAcrossTheWindowsGames) {
  LineThwonkSession s(RingBoard::Ostrel);
  s.twoPlayers();
  for (int line = 1; line <= ring::lines; ++line) s.board.playLine(line);
  s.newGame();
  s.game(RingBoard::LineThwonk);
  while (s.board.gameover == 0) s.board.playLine(s.freeLineLeaving([](int) { return true; }));
  EXPECT_EQ(s.board.resultsList->list(4).substr(0, 9), "Round 2 -");
}

TEST(RingLineThwonk, NewGameDuringTheFlashStartsACleanBoard) {
  LineThwonkSession s;
  s.twoPlayers();
  s.host.after(1000, [&] { s.rt.clickControl(*s.board.newGameButton); });
  s.clickLine(80);
  EXPECT_FALSE(s.rt.pausing());
  for (int line = 1; line <= ring::lines; ++line) ASSERT_TRUE(s.free(line)) << line;
  s.expectStatus("Click a line to begin playing", blue);
  EXPECT_EQ(s.board.movesLeft->caption, "80 moves left");
}

}  // namespace
