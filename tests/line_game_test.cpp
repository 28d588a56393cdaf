// The line game's rules as data, on a board of two squares side by side:
//
//    1   2
//   3  4  5      square 1: lines 1, 3, 4, 6
//    6   7      square 2: lines 2, 4, 5, 7
#include "shell/line_game.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "forms/table.h"

namespace {

using forms::Table;
using shell::FigureOrder;
using shell::Figures;
using shell::LinePlay;
using shell::Player;

constexpr int red = shell::ownerValue(Player::Red), blue = shell::ownerValue(Player::Blue);

struct TwoSquares {
  Table<Table<int, 4>, 2> line{};
  Table<Table<int, 4>, 2> owner{};
  Table<int, 2> scored{};

  TwoSquares() {
    const int sides[2][4] = {{1, 3, 4, 6}, {2, 4, 5, 7}};
    for (int f = 1; f <= 2; ++f)
      for (int k = 1; k <= 4; ++k) line[f][k] = sides[f - 1][k - 1];
  }
  auto figures() { return Figures{line, owner, scored}; }
  void draw(std::initializer_list<int> lines, int who) {
    for (int l : lines) shell::recordSides(figures(), l, who);
  }
};

TEST(LineGameFigures, ASharedLineIsASideOfBothSquaresAndCompletesThemTogether) {
  TwoSquares b;
  b.draw({1, 3, 6, 2, 5, 7}, blue);
  EXPECT_TRUE(shell::completedFigures(b.figures()).empty());
  b.draw({4}, red);
  EXPECT_EQ(b.owner[1][3], red);
  EXPECT_EQ(b.owner[2][2], red);
  EXPECT_EQ(shell::completedFigures(b.figures()), (std::vector<int>{1, 2}));
  // In Zendle a square counts only for the player who drew all four sides.
  EXPECT_TRUE(shell::completedFigures(b.figures(), blue).empty());
  EXPECT_TRUE(shell::completedFigures(b.figures(), red).empty());
  b.scored[1] = 1;
  EXPECT_EQ(shell::completedFigures(b.figures()), (std::vector<int>{2}));
}

TEST(LineGameFigures, TheComputerCompletesTheFirstSquareInItsOrderThatItMayDraw) {
  TwoSquares b;
  b.draw({1, 3, 2, 5, 7}, blue);  // square 1 lacks 4 and 6, square 2 lacks 4
  auto always = [](int) { return true; };
  EXPECT_EQ(shell::completingLine(b.figures(), always), 4);
  b.draw({4}, red);  // now square 1 lacks only 6
  EXPECT_EQ(shell::completingLine(b.figures(), always, FigureOrder::LowestFirst), 6);
  b.draw({7}, 0);  // square 2 lacks only 7
  EXPECT_EQ(shell::completingLine(b.figures(), always, FigureOrder::HighestFirst), 7);
  // A side the board keeps from the computer passes the square over.
  EXPECT_EQ(shell::completingLine(
                b.figures(), [](int l) { return l != 7; }, FigureOrder::HighestFirst),
            6);
  EXPECT_EQ(shell::completingLine(b.figures(), [](int) { return false; }), 0);
}

TEST(LineGameFigures, EverySideOfASquareTwoShortIsUnsafe) {
  TwoSquares b;
  b.draw({1, 3}, blue);  // square 1 two short; square 2 has no side yet
  std::array<bool, 8> unsafe{};
  shell::unsafeLines(b.figures(), unsafe);
  EXPECT_EQ(unsafe, (std::array<bool, 8>{false, true, false, true, true, false, true, false}));
}

TEST(LineGameTexts, TheStatusLineAfterALine) {
  const LinePlay goesAgain{}, turnNow{.turnNow = true}, upToFive{.largestMultiple = 5};
  struct Case {
    int completed;
    Player next;
    const LinePlay& play;
    const char* text;
  } cases[] = {
      {0, Player::Red, goesAgain, "No score    Red's turn."},
      {0, Player::Blue, turnNow, "No score    Blue's turn."},
      {1, Player::Blue, goesAgain, " Score!      Blue goes again."},
      {1, Player::Red, turnNow, " Score!      Red's turn now."},
      {2, Player::Red, goesAgain, "  Double score!      Two cool!"},
      {3, Player::Red, goesAgain, "  Triple score!      Awesome!"},
      {4, Player::Red, goesAgain, " Quadruple score!   Killer move!"},
      {5, Player::Red, goesAgain, " Quadruple score!   Killer move!"},
      {5, Player::Red, upToFive, " Quintuple score!   Killer move!"},
      {6, Player::Blue, upToFive, " Quintuple score!   Killer move!"},
      // The game's last line: nobody draws next, and nobody is named.
      {0, Player::None, goesAgain, "No score"},
      {1, Player::None, goesAgain, " Score!"},
      {1, Player::None, turnNow, " Score!"},
      {2, Player::None, goesAgain, "  Double score!      Two cool!"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::scoreCaption(c.completed, c.next, c.play), c.text) << c.completed;
}

}  // namespace
