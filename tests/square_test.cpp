// The beginner square board on the headless host: its tables, the load
// routine, Ostrel with its computer player, Orbfield, Line Thwonk, the
// results list, the move clock, the shell menus and reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "board_session.h"
#include "boards/cube/cube_board.h"
#include "forms/headless_host.h"
#include "forms/table.h"
#include "boards/square/square_board.h"

namespace {

using namespace forms;
using Board = square::SquareBoard;

constexpr Colour blue = 0xFF0000;
constexpr Colour red = 0x0000FF;
constexpr Colour redText = 0x0040C0;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour grey = 0x808080;
constexpr Colour purple = 0xC000C0;

// One run of the program with the beginner board open.
struct Session : BoardSession<Board, 60> {
  explicit Session(std::optional<int> orbflag = std::nullopt) : BoardSession(shell::WindowId::square, orbflag) {}

  void clickLine(int line) {
    const Label& area = board.lineClickAreas[line];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  void clickLines(const std::vector<int>& lines) {
    for (int line : lines) clickLine(line);
  }
  void ostrel(bool twoPlayers) {
    choose(board.gameItems[Board::Ostrel]);
    choose(board.playerItems[twoPlayers ? 1 : 0]);
  }
  void lineThwonk(bool twoPlayers) {
    choose(board.gameItems[Board::LineThwonk]);
    choose(board.playerItems[twoPlayers ? 1 : 0]);
  }
  // Every line free, in its design colour, and nothing recorded.
  void expectCleanBoard() const {
    for (int line = 1; line <= 60; ++line) {
      EXPECT_EQ(board.lineStrokes[line].borderWidth, 1) << line;
      EXPECT_EQ(board.lineStrokes[line].borderColour, board.linecolour[line]) << line;
      EXPECT_EQ(board.lineowner[line], 0) << line;
    }
    for (int cell = 1; cell <= 25; ++cell) {
      EXPECT_EQ(board.cellscored[cell], 0) << cell;
      for (int side = 1; side <= 4; ++side) EXPECT_EQ(board.sideowner[cell][side], 0) << cell;
    }
    EXPECT_EQ(board.busy, 0);
    EXPECT_EQ(board.blueScore->caption, "0");
    EXPECT_EQ(board.redScore->caption, "0");
  }
  int sidesRecorded() const {
    int n = 0;
    for (int cell = 1; cell <= 25; ++cell)
      for (int side = 1; side <= 4; ++side)
        if (board.sideowner[cell][side] != 0) ++n;
    return n;
  }
  int side(int cell, int s) const { return board.sideowner[cell][s]; }
  int owner(int line) const { return board.lineowner[line]; }
  int lastFreeLine() const {
    for (int line = 60; line >= 1; --line)
      if (owner(line) == 0) return line;
    return 0;
  }
};

class SquareBoard : public ::testing::Test, public Session {};
class OstrelGame : public SquareBoard {};
class LineThwonkGame : public SquareBoard {};
class SquareShell : public SquareBoard {};

// ---- tables -----------------------------------------------------------------

struct Dot {
  int c, r;
  auto operator<=>(const Dot&) const = default;
};

// The two end dots of a drawn line, read back from its position on the board.
std::set<Dot> endDots(const Line& l) {
  auto dot = [](int x, int y) {
    EXPECT_EQ((x - 960) % 1320, 0);
    EXPECT_EQ((y - 960) % 1440, 0);
    return Dot{(x - 960) / 1320, (y - 960) / 1440};
  };
  return {dot(l.x1, l.y1), dot(l.x2, l.y2)};
}

TEST_F(SquareBoard, EachCellSideIsTheLineAlongThatSide) {
  for (int cell = 1; cell <= 25; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    const std::set<Dot> expected[5] = {
        {}, {{c, r}, {c + 1, r}}, {{c + 1, r}, {c + 1, r + 1}}, {{c, r + 1}, {c + 1, r + 1}}, {{c, r}, {c, r + 1}}};
    for (int s = 1; s <= 4; ++s) {
      const int line = board.cellline[cell][s];
      ASSERT_GE(line, 1);
      ASSERT_LE(line, 60);
      EXPECT_EQ(endDots(board.lineStrokes[line]), expected[s]) << "cell " << cell << " side " << s;
    }
  }
  struct Row {
    int cell;
    std::vector<int> sides;
  };
  for (const Row& row :
       {Row{1, {31, 6, 36, 1}}, Row{5, {35, 26, 40, 21}}, Row{21, {51, 10, 56, 5}}, Row{25, {55, 30, 60, 25}}}) {
    const auto& sides = board.cellline[row.cell];
    EXPECT_EQ(std::vector<int>(sides.begin(), sides.end()), row.sides) << "cell " << row.cell;
  }
}

TEST_F(SquareBoard, BorderLinesBoundOneCellAndEveryOtherLineTwo) {
  Table<int, 60> uses;
  for (int cell = 1; cell <= 25; ++cell)
    for (int s = 1; s <= 4; ++s) ++uses[board.cellline[cell][s]];
  int border = 0;
  for (int line = 1; line <= 60; ++line) {
    const auto dots = endDots(board.lineStrokes[line]);
    const bool onEdge = std::all_of(dots.begin(), dots.end(), [](Dot d) { return d.c == 0; }) ||
                        std::all_of(dots.begin(), dots.end(), [](Dot d) { return d.c == 5; }) ||
                        std::all_of(dots.begin(), dots.end(), [](Dot d) { return d.r == 0; }) ||
                        std::all_of(dots.begin(), dots.end(), [](Dot d) { return d.r == 5; });
    border += onEdge;
    EXPECT_EQ(uses[line], onEdge ? 1 : 2) << line;
  }
  EXPECT_EQ(border, 20);
}

TEST_F(SquareBoard, InnerLinesAreTheLinesWithBothEndsOffTheEdgeInOrder) {
  std::vector<int> offEdge;
  for (int line = 1; line <= 60; ++line) {
    const auto dots = endDots(board.lineStrokes[line]);
    if (std::all_of(dots.begin(), dots.end(), [](Dot d) { return d.c > 0 && d.c < 5 && d.r > 0 && d.r < 5; }))
      offEdge.push_back(line);
  }
  ASSERT_EQ(offEdge.size(), 24u);
  EXPECT_EQ(std::vector<int>(board.innerlines.begin(), board.innerlines.end()), offEdge);
  EXPECT_EQ(board.innerlines[10], 22);
  EXPECT_EQ(board.innerlines[20], 48);
}

TEST_F(SquareBoard, FreeLinesTakeTheFiveDesignColours) {
  struct Case {
    Colour colour;
    int lines;
    int example;
  };
  for (const Case& c : {Case{0x00C0C0, 16, 18}, Case{0x0040C0, 11, 52}, Case{0xC0C000, 15, 54}, Case{0xC000C0, 9, 57},
                        Case{0x00C000, 9, 40}}) {
    EXPECT_EQ(static_cast<int>(linesWhere([&](const Line& l) { return l.borderColour == c.colour; }).size()), c.lines)
        << std::hex << c.colour;
    EXPECT_EQ(board.lineStrokes[c.example].borderColour, c.colour) << c.example;
    EXPECT_EQ(board.linecolour[c.example], c.colour) << c.example;
  }
}

// ---- load -------------------------------------------------------------------

TEST_F(SquareBoard, OpensOnThwonkWithTheCircleAreasAndOneBlankResultRow) {
  EXPECT_TRUE(board.visible());
  EXPECT_EQ(board.caption, "Grendale Plexor 2014 in 2D  -  Beginner's Grendale and Orbfield");
  EXPECT_EQ(board.width, 11600);
  EXPECT_EQ(board.height, 9675);
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk");
  expectStatus("Click a circle to begin playing", blue);
  for (int i : board.gameItems.indices()) EXPECT_EQ(board.gameItems[i].checked, i == Board::Thwonk) << i;
  EXPECT_EQ(board.gamemode, Board::Thwonk);
  for (int cell = 1; cell <= 25; ++cell) {
    EXPECT_TRUE(board.circleClickAreas[cell].visible) << cell;
    EXPECT_EQ(board.circles[cell].fillColour, board.backColour) << cell;
  }
  for (int line = 1; line <= 60; ++line) EXPECT_FALSE(board.lineClickAreas[line].visible) << line;
  EXPECT_EQ(board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_EQ(board.blueSubtotal->caption, "0");
  EXPECT_EQ(board.redSubtotal->caption, "0");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(board.suddenDeath.timelimit, 100000);
  EXPECT_FALSE(board.suddenDeath.running());
  EXPECT_TRUE(host.messages().empty());
}

TEST(SquareLoad, OnlyOrbflagOneOpensOnOrbfield) {
  for (std::optional<int> flag :
       {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}, std::optional<int>{-1}}) {
    Session s(flag);
    const bool orbfield = flag == 1;
    EXPECT_EQ(s.board.subLevels.items[2].checked, orbfield) << flag.value_or(99);
    EXPECT_EQ(s.board.subLevels.items[1].checked, !orbfield) << flag.value_or(99);
  }
}

// ---- Ostrel -----------------------------------------------------------------

TEST_F(OstrelGame, ADoubleCompletionScoresTwoFlashesBothAndTheScorerGoesAgain) {
  ostrel(true);
  // Cells 6 and 7 each get three sides; nobody scores.
  clickLines({36, 41, 2, 37, 12, 42});
  expectStatus("No score    Blue's turn.", blue);
  std::vector<std::vector<int>> flashed;
  host.after(500, [&] { flashed.push_back(yellowLines()); });
  host.after(1500, [&] { flashed.push_back(yellowLines()); });
  const auto before = host.pauses().size();
  clickLine(7);  // Blue: the shared side of both

  expectStatus("  Double score!      Two cool!", blue);
  EXPECT_EQ(board.blueScore->caption, "2");
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.circles[6].fillColour, blue);
  EXPECT_EQ(board.circles[7].fillColour, blue);
  EXPECT_EQ(board.circles[1].fillColour, board.backColour);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  // Lower cell first, one second each, then every line back in its colour.
  ASSERT_EQ(host.pauses().size() - before, 2u);
  for (std::size_t i = before; i < host.pauses().size(); ++i) {
    EXPECT_EQ(host.pauses()[i].ms, 1000);
    EXPECT_EQ(host.pauses()[i].mode, PauseMode::HoldEvents);
  }
  EXPECT_EQ(flashed, (std::vector<std::vector<int>>{{2, 7, 36, 41}, {7, 12, 37, 42}}));
  EXPECT_TRUE(yellowLines().empty());
  EXPECT_EQ(board.lineStrokes[36].borderColour, blue);
  EXPECT_EQ(board.lineStrokes[41].borderColour, red);
  EXPECT_EQ(board.lineStrokes[7].borderColour, blue);

  clickLine(60);  // Blue again
  EXPECT_EQ(board.lineStrokes[60].borderColour, blue);
  expectStatus("No score    Red's turn.", redText);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(OstrelGame, OrbfieldTwinsAreDrawnAndScoreForTheMover) {
  // On Grendale a border line draws only itself.
  {
    Session flat;
    flat.ostrel(true);
    flat.clickLine(3);
    EXPECT_EQ(flat.drawn(), std::vector<int>{3});
    EXPECT_EQ(flat.sidesRecorded(), 1);
  }
  choose(board.subLevels.items[2]);
  EXPECT_TRUE(board.subLevels.items[2].checked);
  EXPECT_EQ(program.main().orbflag, 1);
  ostrel(true);

  clickLine(3);  // Blue
  EXPECT_EQ(drawn(), (std::vector<int>{3, 28}));
  EXPECT_EQ(board.lineStrokes[28].borderColour, blue);
  EXPECT_EQ(owner(28), 1);
  EXPECT_EQ(side(11, 4), 2);
  EXPECT_EQ(side(15, 2), 2);  // the twin's side carries the drawer
  EXPECT_EQ(sidesRecorded(), 2);

  clickLine(28);  // drawn only as a twin: refused, and still Red to move
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Invalid move!"});
  expectStatus("No score    Red's turn.", redText);

  // Cell 5 is 35, 26, 40, 21; its right side 26 is the twin of line 1.
  clickLines({35, 40, 21});
  EXPECT_EQ(board.lineStrokes[60].borderColour, red);  // twin of Red's 35
  expectStatus("No score    Blue's turn.", blue);
  clickLine(1);  // Blue
  EXPECT_EQ(board.lineStrokes[26].borderWidth, 8);
  EXPECT_EQ(board.lineStrokes[26].borderColour, blue);
  EXPECT_EQ(side(5, 2), 2);
  EXPECT_EQ(board.blueScore->caption, "1");
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.circles[5].fillColour, blue);
  expectStatus(" Score!      Blue goes again.", blue);
  EXPECT_EQ(board.cellscored[5], 1);
  EXPECT_EQ(board.cellscored[1], 0);
}

TEST_F(OstrelGame, OnOrbfieldTheComputersBorderLineDrawsItsTwinRed) {
  choose(board.subLevels.items[1]);  // either item toggles
  ostrel(false);
  host.scriptRandom({0.99});   // the last of 60 free lines
  choose(*board.newGameItem);  // Red opens
  EXPECT_EQ(drawn(), (std::vector<int>{35, 60}));
  EXPECT_EQ(board.lineStrokes[60].borderColour, red);
  EXPECT_EQ(board.lineStrokes[35].borderColour, red);
  EXPECT_EQ(owner(35), 1);
  EXPECT_EQ(side(5, 1), 1);
  EXPECT_EQ(side(25, 3), 1);
}

TEST_F(OstrelGame, NewGameInOnePlayerLetsTheComputerOpenWithOneYellowThenRedLine) {
  ostrel(false);
  host.scriptRandom({0.5});  // line 31 of the 60
  struct Seen {
    std::vector<int> yellow, drawn;
    std::string status;
    Colour statusColour;
    int busy;
  };
  std::optional<Seen> during;
  host.after(250, [&] {
    during = Seen{yellowLines(), drawn(), board.statusLine->caption, board.statusLine->foreColour, board.busy};
  });
  host.after(300, [&] { clickLine(60); });  // ignored while the computer moves
  const auto pausesBefore = host.pauses().size();
  choose(*board.newGameItem);

  ASSERT_TRUE(during);
  EXPECT_EQ(during->yellow, std::vector<int>{31});
  EXPECT_EQ(during->drawn, std::vector<int>{31});
  EXPECT_EQ(during->status, "No score    Red's turn.");
  EXPECT_EQ(during->statusColour, redText);
  EXPECT_EQ(during->busy, 1);
  ASSERT_EQ(host.pauses().size() - pausesBefore, 1u);
  EXPECT_EQ(host.pauses().back().ms, 500);
  EXPECT_EQ(host.pauses().back().mode, PauseMode::ProcessEvents);

  EXPECT_EQ(drawn(), std::vector<int>{31});
  EXPECT_EQ(board.lineStrokes[31].borderColour, red);
  EXPECT_EQ(owner(31), 1);
  EXPECT_EQ(side(1, 1), 1);
  expectStatus("No score    Blue's turn.", blue);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_FALSE(board.redTurnMarker->visible);
  EXPECT_EQ(board.busy, 0);
  EXPECT_EQ(board.gameName->caption, "Ostrel");
  EXPECT_TRUE(host.messages().empty());

  clickLine(60);
  EXPECT_EQ(board.lineStrokes[60].borderColour, blue);
}

TEST_F(OstrelGame, TwoPlayerNewGameAlternatesTheOpener) {
  ostrel(true);
  choose(*board.newGameItem);  // Red opens
  expectStatus("No score    Red's turn.", redText);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(host.randomDraws(), 0);
  clickLine(7);
  EXPECT_EQ(board.lineStrokes[7].borderWidth, 8);
  EXPECT_EQ(board.lineStrokes[7].borderColour, red);
  EXPECT_EQ(owner(7), 1);
  expectStatus("No score    Blue's turn.", blue);

  choose(*board.newGameItem);  // Blue opens
  expectCleanBoard();
  expectStatus("Click a line to begin playing", blue);
  clickLine(7);
  EXPECT_EQ(board.lineStrokes[7].borderColour, blue);
  EXPECT_EQ(owner(7), 2);
  expectStatus("No score    Red's turn.", redText);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.blueTurnMarker->visible);
}

TEST_F(OstrelGame, TheComputerCompletesCellsLowestFirstThenPlaysSafeElseAnyLine) {
  ostrel(true);
  // Every horizontal line but 31 and 43, alternately; Blue is then to move.
  std::vector<int> horizontals;
  for (int line = 32; line <= 60; ++line)
    if (line != 43) horizontals.push_back(line);
  clickLines(horizontals);
  expectStatus("No score    Blue's turn.", blue);
  rt.enter([&] { board.choosePlayers(0); });  // the computer takes over Red

  // Blue's 43 leaves every cell but cell 1 with two sides: only 1 and 31
  // give no cell its third side. The second of those two is drawn.
  host.scriptRandom({0.6});
  int draws = host.randomDraws();
  clickLine(43);
  EXPECT_EQ(host.randomDraws() - draws, 1);
  EXPECT_EQ(board.lineStrokes[31].borderColour, red);
  EXPECT_EQ(owner(31), 1);
  EXPECT_EQ(owner(1), 0);
  EXPECT_EQ(drawn().size(), 30u);
  expectStatus("No score    Blue's turn.", blue);

  // Blue's 7 gives cells 6 and 7 their third side. The computer takes cell 6
  // (line 2), then runs along the row; then no free line is safe and it
  // draws the 13th of the 24 free lines.
  std::vector<std::vector<int>> yellow;
  for (int i = 0; i < 6; ++i) host.after(250 + 1500 * i, [&] { yellow.push_back(yellowLines()); });
  host.scriptRandom({0.5});
  draws = host.randomDraws();
  clickLine(7);
  EXPECT_EQ(yellow, (std::vector<std::vector<int>>{{2}, {12}, {17}, {22}, {27}, {16}}));
  EXPECT_EQ(host.randomDraws() - draws, 1);
  EXPECT_EQ(board.redScore->caption, "5");
  EXPECT_EQ(board.blueScore->caption, "0");
  for (int cell = 6; cell <= 10; ++cell) {
    EXPECT_EQ(board.circles[cell].fillColour, red) << cell;
    EXPECT_EQ(board.cellscored[cell], 1) << cell;
  }
  EXPECT_EQ(board.lineStrokes[16].borderColour, red);
  expectStatus("No score    Blue's turn.", blue);
  EXPECT_EQ(board.busy, 0);
}

TEST(OstrelInterrupted, NewGameOrExitDuringTheComputersPauseStopsItsMove) {
  struct Case {
    const char* name;
    std::function<void(Session&)> input;
    bool ends;
  };
  const Case cases[] = {
      {"New menu item", [](Session& s) { s.rt.chooseMenu(*s.board.newGameItem); }, false},
      {"New game button", [](Session& s) { s.rt.clickControl(*s.board.newGameButton); }, false},
      {"Exit", [](Session& s) { s.rt.chooseMenu(*s.board.exitItem); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.ostrel(false);
    s.host.scriptRandom({0.0});  // line 1
    s.host.after(250, [&] { c.input(s); });
    s.choose(*s.board.newGameItem);  // Red opens; interrupted half-way through its line
    EXPECT_EQ(s.owner(1), 0);
    EXPECT_NE(s.board.lineStrokes[1].borderColour, red);
    EXPECT_EQ(s.rt.ended(), c.ends);
    if (c.ends) continue;

    // The second New game let Blue open on a clean board.
    s.expectCleanBoard();
    s.expectStatus("Click a line to begin playing", blue);
    EXPECT_TRUE(s.board.optionsMenu->enabled);
    s.host.runFor(2000);
    s.host.scriptRandom({0.5});
    s.clickLine(60);
    EXPECT_EQ(s.board.lineStrokes[60].borderColour, blue);
    EXPECT_EQ(s.drawn().size(), 2u);  // Blue's line and the computer's reply
    EXPECT_EQ(s.owner(1), 0);
    EXPECT_EQ(s.board.lineStrokes[1].borderWidth, 1);
    EXPECT_EQ(s.board.lineStrokes[1].borderColour, s.board.linecolour[1]);
    EXPECT_TRUE(s.host.messages().empty());
  }
}

// New game during any pause of a move opens a game whose turn markers, turn
// and busy flag are its own: a stale "Your turn" under Red once left a
// player waiting for a computer that was never going to move.
TEST(SquareInterrupted, NewGameDuringEveryPauseOpensWithTheOpenersTurn) {
  struct Case {
    const char* name;
    int game;
    bool twoPlayers;
    std::function<void(Session&)> move;  // starts a move that pauses
    int newGameAt;                       // ms into that move
    bool blueOpensNext;
  };
  auto clickCircle = [](Session& s, int cell) {
    const Label& area = s.board.circleClickAreas[cell];
    s.rt.click(s.board, area.left + area.width / 2, area.top + area.height / 2);
  };
  const Case cases[] = {
      {"Ostrel, the computer's line", Board::Ostrel, false, [](Session& s) { s.clickLine(60); }, 250, true},
      {"Ostrel, a scoring flash", Board::Ostrel, true,
       [](Session& s) {
         s.clickLines({36, 41, 2, 37, 12, 42});
         s.clickLine(7);
       },
       500, false},
      {"Line Thwonk, the computer's line", Board::LineThwonk, false, [](Session& s) { s.clickLine(22); }, 250, true},
      {"Thwonk, the computer's thinking", Board::Thwonk, false, [&](Session& s) { clickCircle(s, 13); }, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.choose(s.board.gameItems[c.game]);
    s.choose(s.board.playerItems[c.twoPlayers ? 1 : 0]);
    // A first game that the other side opened, so that the interrupting
    // New game hands the opening to the side that did not move last.
    if (c.blueOpensNext) s.choose(*s.board.newGameItem);
    s.host.runFor(3000);
    s.host.after(c.newGameAt, [&] { s.rt.chooseMenu(*s.board.newGameItem); });
    c.move(s);
    s.host.runFor(3000);

    EXPECT_EQ(s.board.busy, 0);
    if (c.blueOpensNext) {
      EXPECT_TRUE(s.board.blueTurnMarker->visible);
      EXPECT_FALSE(s.board.redTurnMarker->visible);
      EXPECT_EQ(s.board.turn, shell::Player::Blue);
      EXPECT_EQ(s.board.statusLine->foreColour, blue);
    } else {
      EXPECT_TRUE(s.board.redTurnMarker->visible);
      EXPECT_FALSE(s.board.blueTurnMarker->visible);
    }
  }
}

TEST_F(OstrelGame, NewGameDuringAFlashStopsTheScoringMove) {
  ostrel(true);
  clickLines({36, 41, 2, 37, 12, 42});
  host.after(500, [&] { rt.chooseMenu(*board.newGameItem); });  // during cell 6's flash
  clickLine(7);
  host.runFor(3000);
  expectCleanBoard();
  EXPECT_TRUE(yellowLines().empty());
  expectStatus("No score    Red's turn.", redText);  // the New game: Red opens
}

// ---- Line Thwonk ------------------------------------------------------------

TEST(LineThwonkNeighbours, ALineAlsoDrawsTheLinesMeetingItAtRightAngles) {
  struct Case {
    bool orbfield;
    int line;
    std::vector<int> drawn;
    int sides;
  };
  const Case cases[] = {
      {false, 22, {22, 39, 40, 44, 45}, 2},
      {false, 1, {1, 31, 36}, 1},
      {true, 3, {3, 28, 41, 45, 46, 50}, 2},
      {true, 5, {5, 30, 51, 55, 56, 60}, 2},  // 31 and 35, twins of 56 and 60, stay free
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session s(c.orbfield ? std::optional<int>{1} : std::nullopt);
    s.lineThwonk(true);
    s.clickLine(c.line);
    EXPECT_EQ(s.drawn(), c.drawn);
    for (int line : c.drawn) {
      EXPECT_EQ(s.board.lineStrokes[line].borderColour, blue) << line;
      EXPECT_EQ(s.owner(line), 1) << line;
    }
    EXPECT_EQ(s.sidesRecorded(), c.sides);
    s.expectStatus("Red player's turn", red);
    EXPECT_TRUE(s.board.redTurnMarker->visible);
    EXPECT_FALSE(s.board.blueTurnMarker->visible);
  }
}

TEST_F(LineThwonkGame, CellsCountByTheColourOfAllFourSidesAndKeepTheirRing) {
  lineThwonk(true);
  clickLine(7);   // Blue: 7, 36, 37, 41, 42
  clickLine(60);  // Red: 60, 25, 30
  clickLine(2);   // Blue: 2, 36, 41 -- cell 6 is wholly Blue
  EXPECT_EQ(board.blueScore->caption, "1");
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.circles[6].fillColour, blue);
  EXPECT_EQ(board.circles[6].borderColour, purple);
  EXPECT_EQ(board.celltaken[6], 1);
  EXPECT_EQ(board.circles[7].fillColour, grey);
  EXPECT_EQ(board.circles[7].borderColour, 0x000000u);
  expectStatus("Red player's turn", red);

  clickLine(1);  // Red: 1, 31 and 36, Blue's side of cell 6
  EXPECT_EQ(board.lineStrokes[36].borderColour, red);
  EXPECT_EQ(owner(36), 1);
  EXPECT_EQ(board.blueScore->caption, "0");
  EXPECT_EQ(board.redScore->caption, "0");
  EXPECT_EQ(board.circles[6].fillColour, grey);
  EXPECT_EQ(board.circles[6].borderColour, purple);
  EXPECT_EQ(board.celltaken[6], 1);
  expectStatus("Blue player's turn", blue);
}

TEST(LineThwonkComputer, RepliesWithOneRedLineThatTakesOverItsNeighbours) {
  struct Case {
    std::optional<int> orbflag;
    double draw;
    int line;
    int cellOnTheLeft;  // the line is this cell's right side and the next one's
                        // left
    std::vector<int> neighbours, drawnAfter;
  };
  const Case cases[] = {
      // Among all 55 free lines, the 17th; its neighbours 39 and 44 were Blue.
      {std::nullopt, 0.3, 17, 8, {38, 39, 43, 44}, {17, 22, 38, 39, 40, 43, 44, 45}},
      // Asked for Orbfield it keeps to the free inner lines: the first of 21.
      {1, 0.0, 7, 6, {36, 37, 41, 42}, {7, 22, 36, 37, 39, 40, 41, 42, 44, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session s(c.orbflag);
    s.lineThwonk(false);
    s.host.scriptRandom({c.draw});
    const int draws = s.host.randomDraws();
    s.clickLine(22);  // Blue: 22, 39, 40, 44, 45
    EXPECT_EQ(s.host.randomDraws() - draws, 1);
    EXPECT_EQ(s.drawn(), c.drawnAfter);
    EXPECT_EQ(s.board.lineStrokes[c.line].borderColour, red);
    EXPECT_EQ(s.owner(c.line), 255);
    EXPECT_EQ(s.side(c.cellOnTheLeft, 2), 255);
    EXPECT_EQ(s.side(c.cellOnTheLeft + 1, 4), 255);
    for (int n : c.neighbours) {
      EXPECT_EQ(s.board.lineStrokes[n].borderColour, red) << n;
      EXPECT_EQ(s.owner(n), 255) << n;
    }
    EXPECT_EQ(s.board.lineStrokes[22].borderColour, blue);
    s.expectStatus("Blue player's turn", blue);
    EXPECT_TRUE(s.board.blueTurnMarker->visible);
    EXPECT_FALSE(s.board.redTurnMarker->visible);
  }
}

// ---- results ----------------------------------------------------------------

// All horizontal lines, then the vertical lines row by row. The first
// player to move gets rows 1 and 3 (10 cells), the other rows 0, 2 and 4.
std::vector<int> rowByRowGame() {
  std::vector<int> order;
  for (int line = 31; line <= 60; ++line) order.push_back(line);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c <= 5; ++c) order.push_back(5 * c + r + 1);
  return order;
}

TEST_F(SquareBoard, ResultsListKeepsRoundsAndRunningSubtotals) {
  ostrel(true);
  clickLines(rowByRowGame());  // Blue opens
  EXPECT_EQ(board.blueScore->caption, "10");
  EXPECT_EQ(board.redScore->caption, "15");
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(board.gameOverWords[i].visible) << i;
  clickLine(1);  // a finished game takes no move
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Invalid move!"});
  EXPECT_EQ(board.resultsList->listCount(), 4);

  choose(*board.newGameItem);  // Red opens and so takes the first player's part
  for (int i : {0, 1, 2, 3}) EXPECT_FALSE(board.gameOverWords[i].visible) << i;
  EXPECT_EQ(board.resultsList->listCount(), 4);
  clickLines(rowByRowGame());
  EXPECT_EQ(board.blueScore->caption, "15");
  EXPECT_EQ(board.redScore->caption, "10");

  // A Line Thwonk game that ends level: horizontals Red, verticals Blue,
  // and Blue's 31 draws the last free line 1 with 6.
  choose(*board.newGameItem);
  choose(board.gameItems[Board::LineThwonk]);
  for (int line = 2; line <= 60; ++line) {
    if (line == 31) continue;
    board.paintClaimLine(line, line <= 30 ? blue : red);
    board.lineowner[line] = 1;
  }
  clickLine(31);

  EXPECT_EQ(
      board.resultsList->items(),
      (std::vector<std::string>{" ", "Round 1 -Red\t10\t15", "  Subtotal -Red\t10\t15", " ", "Round 2 -Blue\t15\t10",
                                "  Subtotal -Tie\t25\t25", " ", "Round 3 -Tie\t0\t0", "  Subtotal -Tie\t25\t25", " "}));
  EXPECT_EQ(board.blueSubtotal->caption, "25");
  EXPECT_EQ(board.redSubtotal->caption, "25");
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(board.gameOverWords[i].visible) << i;
}

// The running totals live as long as the results list: a window opened
// again adds its first game to zero totals.
TEST_F(SquareBoard, AReopenedWindowsTotalsStartFromZero) {
  auto& cube = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  for (int visit = 1; visit <= 2; ++visit) {
    ostrel(true);
    clickLines(rowByRowGame());
    EXPECT_EQ(board.resultsList->items(),
              (std::vector<std::string>{" ", "Round 1 -Red\t10\t15", "  Subtotal -Red\t10\t15", " "}))
        << visit;
    rt.enter([&] { program.switchgame(board, shell::WindowId::cube); });
    choose(cube.otherGames.items[0][1]);
  }
}

TEST_F(SquareBoard, EnterAfterGameOverStartsTheNextGame) {
  ostrel(true);
  for (int line = 1; line <= 60; ++line) clickLine(line);
  ASSERT_TRUE(board.gameOverWords[0].visible);
  rt.keyDown(board, keys::enter);
  EXPECT_FALSE(board.gameOverWords[0].visible);
  expectCleanBoard();
}

// ---- sudden death -----------------------------------------------------------

TEST(SquareSuddenDeath, TheMoveClockRunsOutTenSecondsAfterTheComputersReply) {
  for (int game : {Board::Ostrel, Board::LineThwonk}) {
    SCOPED_TRACE(game);
    Session s;
    s.choose(s.board.gameItems[game]);
    s.choose(s.board.suddenDeath.items[8]);  // "10 seconds"
    EXPECT_EQ(s.board.suddenDeath.timelimit, 10000);
    s.clickLine(22);
    ASSERT_TRUE(s.board.suddenDeath.running());
    EXPECT_EQ(s.board.suddenDeath.timeleft, 10000);

    // A second move before the time is up gets the whole limit again.
    s.host.runFor(6000);
    const int next = s.lastFreeLine();
    s.clickLine(next);
    ASSERT_EQ(s.owner(next), s.board.gamemode == Board::Ostrel ? 2 : 1);
    s.host.runFor(5000);
    EXPECT_EQ(s.board.suddenDeath.cover->left, 3690 / 2);
    s.host.runFor(5099);
    EXPECT_TRUE(s.host.messages().empty());
    EXPECT_FALSE(s.rt.ended());
    s.host.runFor(1);
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"You lose."});
    EXPECT_EQ(s.host.messages().front().title, "Thwonk Plexor 2014");
    EXPECT_TRUE(s.rt.ended());
    s.host.runFor(5000);
    EXPECT_EQ(s.host.messages().size(), 1u);
    EXPECT_EQ(s.host.endCount(), 1);
  }
}

TEST(SquareSuddenDeath, NoClockRunsInATwoPlayerGameOrAfterNoTimeLimitOrNewGame) {
  auto expectNoLoss = [](Session& s) {
    EXPECT_FALSE(s.board.suddenDeath.running());
    s.host.runFor(30000);
    EXPECT_TRUE(s.host.messages().empty());
    EXPECT_FALSE(s.rt.ended());
  };
  {
    SCOPED_TRACE("two players");
    Session s;
    s.ostrel(true);
    s.choose(s.board.suddenDeath.items[8]);
    s.clickLines({7, 60});
    expectNoLoss(s);
  }
  {
    SCOPED_TRACE("no time limit");
    Session s;
    s.ostrel(false);
    s.choose(s.board.suddenDeath.items[8]);
    s.clickLine(7);
    s.host.runFor(3000);
    ASSERT_TRUE(s.board.suddenDeath.running());
    // The Options menu is locked during the game; the item's own handler.
    s.rt.enter([&] { s.board.suddenDeath.chooseLimit(1); });
    EXPECT_EQ(s.board.suddenDeath.timelimit, 10000);
    expectNoLoss(s);
    s.clickLine(s.lastFreeLine());
    expectNoLoss(s);
  }
  {
    SCOPED_TRACE("new game");
    Session s;
    s.ostrel(false);
    s.choose(s.board.suddenDeath.items[8]);
    s.choose(*s.board.newGameItem);  // the computer opens and Blue's clock starts
    ASSERT_TRUE(s.board.suddenDeath.running());
    s.host.runFor(3000);
    s.choose(*s.board.newGameItem);  // Blue opens the next game: nobody is timed yet
    expectNoLoss(s);
  }
}

// ---- shell menus ------------------------------------------------------------

TEST_F(SquareShell, ZendleRefusesOnePlayer) {
  rt.enter([&] { board.chooseGame(Board::Zendle); });
  EXPECT_EQ(board.gameName->caption, "Game = Zendle");
  EXPECT_FALSE(board.playerItems[0].checked);
  EXPECT_TRUE(board.playerItems[1].checked);
  choose(board.playerItems[0]);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"   Zendle is a two player game only."});
  EXPECT_EQ(host.messages().front().title, "Thwonk Plexor 2014");
  EXPECT_FALSE(board.playerItems[0].checked);
  EXPECT_TRUE(board.playerItems[1].checked);
  EXPECT_TRUE(board.gameItems[Board::Zendle].checked);
}

TEST_F(SquareShell, TheFirstMoveLocksTheGameMenusUntilNewGame) {
  ostrel(true);
  clickLine(7);
  for (MenuItem* m : {&*board.otherGames.menu, &*board.subLevels.menu, &*board.gamesMenu, &*board.optionsMenu})
    EXPECT_FALSE(m->enabled) << m->name();
  EXPECT_TRUE(board.newGameItem->reachable());
  EXPECT_TRUE(board.exitItem->reachable());
  EXPECT_TRUE(board.helpAboutItem->reachable());
  choose(board.gameItems[Board::LineThwonk]);
  EXPECT_EQ(board.gamemode, Board::Ostrel);
  choose(*board.newGameItem);  // Red opens: that is already a move of the new game
  EXPECT_FALSE(board.gamesMenu->enabled);
  choose(*board.newGameItem);  // Blue opens
  for (MenuItem* m : {&*board.otherGames.menu, &*board.subLevels.menu, &*board.gamesMenu, &*board.optionsMenu})
    EXPECT_TRUE(m->enabled) << m->name();
}

TEST_F(SquareShell, OtherGamesSwitchesToTheCubeBoard) {
  MenuItem& own = board.otherGames.items[0][1];
  EXPECT_TRUE(own.checked);
  EXPECT_FALSE(own.enabled);
  choose(own);
  EXPECT_TRUE(board.loaded());
  EXPECT_TRUE(board.otherGames.items[0][3].enabled);   // the large square board
  EXPECT_TRUE(board.otherGames.items[2][13].enabled);  // the ring board
  MenuItem& cubeItem = board.otherGames.items[1][7];
  EXPECT_TRUE(cubeItem.enabled);
  choose(cubeItem);
  Form& cube = program.window(shell::WindowId::cube);
  EXPECT_FALSE(board.loaded());
  EXPECT_FALSE(board.visible());
  EXPECT_TRUE(cube.loaded());
  EXPECT_TRUE(cube.visible());
  EXPECT_FALSE(rt.ended());
}

// A reopened board counts a line game from its zero counts, not from the
// points of the last visit's game.
TEST_F(SquareShell, AReopenedBoardCountsFromZero) {
  auto& cube = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  for (int visit = 1; visit <= 2; ++visit) {
    ostrel(true);
    for (int s = 1; s <= 4; ++s) clickLine(board.cellline[1][s]);  // Red closes cell 1
    EXPECT_EQ(board.redScore->caption, "1") << visit;
    rt.enter([&] { program.switchgame(board, shell::WindowId::cube); });
    choose(cube.otherGames.items[0][1]);
  }
}

TEST_F(SquareShell, ReopeningGivesTheBoardOfItsFirstOpening) {
  choose(board.subLevels.items[2]);
  ostrel(false);
  choose(board.suddenDeath.items[8]);
  clickLine(7);
  ASSERT_GE(drawn().size(), 2u);
  ASSERT_TRUE(board.suddenDeath.running());
  // The Other Games menu is locked during a game: the switch itself.
  rt.enter([&] { program.switchgame(board, shell::WindowId::cube); });
  ASSERT_FALSE(board.loaded());
  host.runFor(20000);  // the clock went with the window
  EXPECT_TRUE(host.messages().empty());

  auto& cube = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  choose(cube.otherGames.items[0][1]);
  ASSERT_TRUE(board.loaded());
  EXPECT_TRUE(board.visible());
  EXPECT_FALSE(cube.loaded());
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk");
  EXPECT_TRUE(board.circleClickAreas[13].visible);
  EXPECT_FALSE(board.lineClickAreas[7].visible);
  EXPECT_TRUE(board.subLevels.items[2].checked);  // the last sub-level chosen
  EXPECT_TRUE(board.suddenDeath.items[1].checked);
  EXPECT_FALSE(board.suddenDeath.running());
  EXPECT_EQ(board.resultsList->items(), std::vector<std::string>{" "});
  EXPECT_EQ(board.blueSubtotal->caption, "0");
  EXPECT_EQ(board.redSubtotal->caption, "0");
  expectCleanBoard();

  choose(board.gameItems[Board::Ostrel]);
  clickLine(7);
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(board.lineStrokes[7].borderColour, blue);
  EXPECT_EQ(owner(7), 2);
}

}  // namespace
