// The line game's rules as data, on a board of two squares side by side:
//
//    1   2
//   3  4  5      square 1: lines 1, 3, 4, 6
//    6   7      square 2: lines 2, 4, 5, 7
#include "shell/line_game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/headless_host.h"
#include "forms/runtime.h"
#include "forms/table.h"
#include "shell/palette.h"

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

// What a player sees at each pause of the flashes: its length, whether it
// holds events, and the strokes' colours as it starts and as it ends.
struct PauseWatch {
  forms::HeadlessHost host;
  forms::Runtime rt{host, "flash"};
  forms::Line one, two;
  std::vector<std::string> seen;

  PauseWatch() {
    one.borderColour = shell::palette::bluecolour;
    two.borderColour = shell::palette::redcolour;
    host.onPause = [this](bool starting) {
      const auto& p = host.pauses().back();
      seen.push_back(std::string(starting ? "start " : "end ") + std::to_string(p.ms) +
                     (p.mode == forms::PauseMode::HoldEvents ? " held " : " events ") + colourName(one.borderColour) +
                     "/" + colourName(two.borderColour));
    };
  }
  static std::string colourName(forms::Colour c) {
    namespace palette = shell::palette;
    return c == palette::flashcolour     ? "yellow"
           : c == palette::bluecolour    ? "blue"
           : c == palette::redcolour     ? "red"
           : c == palette::darkredcolour ? "darkred"
                                         : "other";
  }
};

TEST(LineGameFlashes, AFigureShowsYellowThenTheColoursItsBoardGivesAndHoldsAsAsked) {
  PauseWatch w;
  shell::StrokeFlash flash;
  flash.add(w.one);
  flash.add(w.two, shell::palette::darkredcolour);
  flash.show(w.rt, {.ms = 700, .mode = forms::PauseMode::ProcessEvents, .holdMs = 250});
  EXPECT_EQ(w.seen, (std::vector<std::string>{"start 700 events yellow/yellow", "end 700 events yellow/yellow",
                                              "start 250 events blue/darkred", "end 250 events blue/darkred"}));
  EXPECT_EQ(w.one.borderColour, shell::palette::bluecolour);
  EXPECT_EQ(w.two.borderColour, shell::palette::darkredcolour);
}

// The thought comes before every line, or only before the one that closes
// the computer's turn; the line is yellow through the pause that follows.
TEST(LineGameFlashes, TheComputersLineThinksThenShowsYellowThenItsColour) {
  const shell::ComputerLineShow everyLine{
      .thinkMs = 300, .yellowMs = 400, .mode = forms::PauseMode::HoldEvents, .colour = shell::palette::darkredcolour};
  shell::ComputerLineShow closingOnly = everyLine;
  closingOnly.thinksBeforeEveryLine = false;
  const std::vector<std::string> thought{"start 300 held blue/red", "end 300 held blue/red",
                                         "start 400 held yellow/red", "end 400 held yellow/red"};
  const std::vector<std::string> noThought(thought.begin() + 2, thought.end());
  struct Case {
    const shell::ComputerLineShow& show;
    bool closing;
    const std::vector<std::string>& seen;
  } cases[] = {{everyLine, false, thought}, {closingOnly, false, noThought}, {closingOnly, true, thought}};
  for (const Case& c : cases) {
    PauseWatch w;
    shell::showComputerLine(w.rt, c.show, c.closing, [&](forms::Colour colour) { w.one.borderColour = colour; });
    EXPECT_EQ(w.seen, c.seen) << c.closing;
    EXPECT_EQ(w.one.borderColour, shell::palette::darkredcolour);
  }
}

}  // namespace
