// The record of what a window has shown (shown_record.h) on a board of two
// squares, A (lines 1 2 3 4) and B (lines 4 5 6 7), against the computer,
// and where a case says so a third square C (lines 8 9 10 11) apart from
// them: each case plays looks at the window, and the last look's texts are
// what a board shows at that moment.
#include "shown_record.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using shown_record::Look;
using shown_record::Play;
using shown_record::Spot;
using shown_record::Stroke;

// What one look shows: the lines drawn, the cells taken and the texts.
struct Shown {
  std::vector<std::pair<int, Stroke>> lines;
  std::vector<int> cells;
  std::string movesLeft, lastMove, blue = "0", red = "0";
  char marker = ' ';  // 'B', 'R' or none
  std::string status;
  bool onePlayer = true;
  std::string superHint = "";  // none shows where empty
};

struct Case {
  const char* name;
  Play play;
  std::vector<Shown> looks;
  bool fault;  // the last look's texts are false
  bool squareC = false;  // C is in play
  bool newGameKeepsMover = false;
  // Orbfield: each line drawn with its twin.
  std::vector<std::pair<int, int>> twins = {};
};

class Squares {
 public:
  Squares() : figures_(3, 4, 11) {
    for (int k = 1; k <= 4; ++k) {
      figures_.setSide(1, k, k);
      figures_.setSide(2, k, k + 3);
      figures_.setSide(3, k, k + 7);
    }
  }

  // The faults of the last look.
  std::vector<std::string> play(const Case& c) {
    shown_record::Record record;
    std::vector<std::string> faults;
    for (const Shown& shown : c.looks) {
      faults.clear();
      record.check(lookOf(c, shown), "board", faults);
    }
    return faults;
  }

 private:
  Look lookOf(const Case& c, const Shown& shown) {
    Look look;
    look.play = c.play;
    look.onePlayer = shown.onePlayer;
    look.figures = &figures_;
    look.lines = 11;
    for (int l = 1; l <= 11; ++l)
      look.line[static_cast<std::size_t>(l)] = l <= 7 || c.squareC ? Stroke::Free : Stroke::Absent;
    for (const auto& [l, s] : shown.lines) look.line[static_cast<std::size_t>(l)] = s;
    if (c.play == Play::Claims) {
      look.cells = 3;
      for (int cell = 1; cell <= 3; ++cell)
        look.cell[static_cast<std::size_t>(cell)] = cell <= 2 || c.squareC ? Spot::Free : Spot::Absent;
      for (int cell : shown.cells) look.cell[static_cast<std::size_t>(cell)] = Spot::Taken;
    }
    movesLeft_.caption = shown.movesLeft;
    lastMove_.caption = shown.lastMove;
    blue_.caption = shown.blue;
    red_.caption = shown.red;
    blueMarker_.visible = shown.marker == 'B';
    redMarker_.visible = shown.marker == 'R';
    status_.caption = shown.status;
    look.movesLeft = &movesLeft_;
    look.lastMove = &lastMove_;
    look.blueCount = &blue_;
    look.redCount = &red_;
    look.blueMarker = &blueMarker_;
    look.redMarker = &redMarker_;
    look.status = &status_;
    superHint_.caption = shown.superHint;
    superHint_.visible = !shown.superHint.empty();
    look.superHint = &superHint_;
    look.number = [](bool, int item) { return item; };
    look.computerClaimsYellow = true;
    look.newGameKeepsMover = c.newGameKeepsMover;
    if (!c.twins.empty()) look.linesPerMove = 2;
    for (const auto& [line, twin] : c.twins) {
      look.twin[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(twin);
      look.twin[static_cast<std::size_t>(twin)] = static_cast<std::int16_t>(line);
    }
    return look;
  }

  shown_record::Figures figures_;
  forms::Label movesLeft_, lastMove_, blue_, red_, blueMarker_, redMarker_, status_, superHint_;
};

constexpr Stroke B = Stroke::Blue, R = Stroke::Red, Y = Stroke::Yellow;

const Shown clean{{}, {}, "7 moves left", "Last move: ", "0", "0", 'B', "Click a line to begin playing"};
const Shown blueDrewOne{{{1, B}}, {}, "6 moves left", "Last move: 1", "0", "0", 'R', "No score    Red's turn."};
// Lines 1 2 3 drawn by Blue, Red, Blue: Red is to move and can complete A.
const std::vector<Shown> threeSides = {
    clean,
    blueDrewOne,
    {{{1, B}, {2, R}}, {}, "5 moves left", "Last move: 2", "0", "0", 'B', "No score    Blue's turn."},
    {{{1, B}, {2, R}, {3, B}}, {}, "4 moves left", "Last move: 3", "0", "0", 'R', "No score    Red's turn."}};

// Blue claims A; New game then opens with B taken in lines of both colours,
// which tells nobody's turn.
const std::vector<Shown> newGameOpening = {
    {{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn"},
    {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'R', "Red player's turn"},
    {{{4, B}, {5, R}, {6, R}, {7, R}}, {2}, "1 moves left", "Last move: 2", "0", "0", 'R', "Red player's turn"}};

// Two players: Red claims C. Then, with no look between, New game, one
// player, New game opened by the computer's claim of A in Red at once, the
// person's claim of C painting over every line of the last look, and the
// computer's claim of B showing yellow.
const Shown redClaimsC[] = {
    {{}, {}, "3 moves left", "Last move: ", "0", "0", 'R', "Red player's turn", false},
    {{{8, R}, {9, R}, {10, R}, {11, R}}, {3}, "2 moves left", "Last move: 3", "0", "1", 'B', "Blue player's turn",
     false}};
// Blue claims C; then, with no look between, New game opened by the
// computer's claim of A in Red at once, the person's claim of C again, which
// leaves its lines as they were, and the computer's claim of B showing yellow.
const Shown blueClaimsC[] = {
    {{}, {}, "3 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn"},
    {{{8, B}, {9, B}, {10, B}, {11, B}}, {3}, "2 moves left", "Last move: 3", "1", "0", 'R', "Red player's turn"}};
const std::vector<std::pair<int, Stroke>> newGameClaimingCAgainThenTheComputersYellow = {
    {1, R}, {2, R}, {3, R}, {4, Y}, {5, Y}, {6, Y}, {7, Y}, {8, B}, {9, B}, {10, B}, {11, B}};
const std::vector<std::pair<int, Stroke>> newGameThenBothClaimsAndTheComputersYellow = {
    {1, R}, {2, R}, {3, R}, {4, Y}, {5, Y}, {6, Y}, {7, Y}, {8, B}, {9, B}, {10, B}, {11, B}};

// The computer opens with line 5, shown yellow; then, with no look between,
// New game, Blue's line 1 and the computer's answer on line 5 again, yellow.
const std::vector<Shown> newGameAnsweredOnTheOpeningsLine = {
    clean, {{{5, Y}}, {}, "6 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn."}};

std::vector<Shown> then(std::vector<Shown> looks, std::initializer_list<Shown> more) {
  looks.insert(looks.end(), more);
  return looks;
}

// Blue's line 8 and the computer's answer on line 2 showing yellow, with C
// in play; then, with no look between, New game opened by the computer's
// line 5 in Red at once, Blue's line 9 and the computer's answer on line 3,
// while the screen reads as before that answer but for the last move.
std::vector<Shown> newGameOpenedInRedBetweenTwoLooks(const char* lastMove) {
  return {{{}, {}, "11 moves left", "Last move: ", "0", "0", 'B', "Click a line to begin playing"},
          {{{8, B}, {2, Y}}, {}, "10 moves left", "Last move: 8", "0", "0", 'R', "No score    Red's turn."},
          {{{5, R}, {9, B}, {3, Y}}, {}, "9 moves left", lastMove, "0", "0", 'R', "No score    Red's turn."}};
}

// Blue's line 1 beside the computer's line 5 in Red, the texts as given.
Shown newGameOpenedBesideBluesLine(const char* lastMove, char marker, const char* status) {
  return {{{1, B}, {5, R}}, {}, "5 moves left", lastMove, "0", "0", marker, status};
}

// The same with the Super Hint's count shown.
Shown hinted(Shown shown, const char* superHint) {
  shown.superHint = superHint;
  return shown;
}
const std::vector<Shown> threeSidesHinted = {
    hinted(threeSides[0], "7 non-scoring moves left"), hinted(threeSides[1], "6 non-scoring moves left"),
    hinted(threeSides[2], "3 non-scoring moves left"),  // lines 3 and 4 would give A its third side
    hinted(threeSides[3], "4 non-scoring moves left")};
// Then Red's line 5 and Blue's 6, which leave no line that gives no square
// its third side.
const std::vector<Shown> noSafeLineLeft = then(
    threeSidesHinted,
    {{{{1, B}, {2, R}, {3, B}, {5, R}}, {}, "3 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn.",
      true, "3 non-scoring moves left"},
     {{{1, B}, {2, R}, {3, B}, {5, R}, {6, B}}, {}, "2 moves left", "Last move: 6", "0", "0", 'R',
      "No score    Red's turn.", true, "No non-scoring moves left"}});
// Blue's line 1, the computer's line 5 yellow beside it.
const Shown computersYellowFive{
    {{1, B}, {5, Y}}, {}, "6 moves left", "Last move: 1", "0", "0", 'R', "No score    Red's turn.", true, ""};

// The looks given, the last with Blue's line 1; then, with no look between,
// New game, its opening on `opening` in Red at once, Blue's line 1 again and
// the computer's answer on `answer` showing yellow, with the texts given.
std::vector<Shown> newGameThePersonsLineAgainAndTheComputersYellow(std::vector<Shown> looks, int opening, int answer,
                                                                   const char* movesLeft, const char* lastMove,
                                                                   char marker) {
  looks.push_back({{{1, B}, {opening, R}, {answer, Y}}, {}, movesLeft, lastMove, "0", "0", marker,
                   marker == 'R' ? "No score    Red's turn." : "No score    Blue's turn."});
  return looks;
}
// Blue's line 1 seen while the computer thinks, New game opened on line 2 and
// answered on 5.
std::vector<Shown> newGameOpenedOnTwoAndAnsweredOnFive(const char* movesLeft, const char* lastMove, char marker) {
  return newGameThePersonsLineAgainAndTheComputersYellow({clean, blueDrewOne}, 2, 5, movesLeft, lastMove, marker);
}
// Blue's line 1 and the computer's answer on 5 seen yellow, New game opened
// on line 5 and answered on 3.
std::vector<Shown> newGameOpenedOnTheYellowFive(const char* lastMove) {
  return newGameThePersonsLineAgainAndTheComputersYellow({clean, blueDrewOne, computersYellowFive}, 5, 3,
                                                         "5 moves left", lastMove, 'R');
}

// The same, where New game's lines are the opening on line 2, Blue's lines 1
// and 3 and the computer's 6, and its answer on line 4 completes A: seen
// yellow while the texts tell the board before it, Red's count as given;
// then settled, with the counts given.
Shown answerCompletingA(const char* red) {
  return {{{1, B}, {2, R}, {3, B}, {6, R}, {4, Y}}, {}, "3 moves left", "Last move: 3", "0", red, 'R',
          "No score    Red's turn."};
}
Shown answerCompletedA(const char* blue, const char* red) {
  return {{{1, B}, {2, R}, {3, B}, {6, R}, {4, R}}, {}, "2 moves left", "Last move: 4", blue, red, 'R',
          "Red's turn again."};
}

// Orbfield, with C in play and the twins 2 and 5, 3 and 6, 8 and 10: Blue's
// line 2, seen while the computer thinks; then, with no look between, New
// game, its opening on line 8 in Red at once, Blue's line 2 again and the
// computer's answer on line 3 showing yellow, its twin 6 shown red with it
// or still to come, with the moves left given and the texts of before the
// answer.
const std::vector<std::pair<int, int>> someTwins = {{2, 5}, {3, 6}, {8, 10}};
std::vector<Shown> orbfieldNewGameAnsweredOnThree(bool twinShown, const char* movesLeft) {
  std::vector<std::pair<int, Stroke>> lines = {{2, B}, {5, B}, {8, R}, {10, R}, {3, Y}};
  if (twinShown) lines.push_back({6, R});
  return {{{}, {}, "11 moves left", "Last move: ", "0", "0", 'B', "Click a line to begin playing"},
          {{{2, B}, {5, B}}, {}, "9 moves left", "Last move: 2", "0", "0", 'R', "No score    Red's turn."},
          {lines, {}, movesLeft, "Last move: 2", "0", "0", 'R', "No score    Red's turn."}};
}

// Two players: Blue's line 1, then New game, showing the marker given.
std::vector<Shown> twoPlayersNewGameShowing(char marker, const char* movesLeft = "7 moves left") {
  Shown first = clean, drewOne = blueDrewOne, cleared = clean;
  first.onePlayer = drewOne.onePlayer = cleared.onePlayer = false;
  cleared.marker = marker;
  cleared.movesLeft = movesLeft;
  return {first, drewOne, cleared};
}

const Case cases[] = {
    {"the Super Hint counts the lines that give no square its third side", Play::Lines, threeSidesHinted, false},
    {"a Super Hint that still counts the lines before the last",
     Play::Lines,
     {threeSidesHinted[0], threeSidesHinted[1], hinted(threeSides[2], "6 non-scoring moves left")},
     true},
    {"a Super Hint that counts a line giving a square its third side",
     Play::Lines,
     {threeSidesHinted[0], threeSidesHinted[1], hinted(threeSides[2], "5 non-scoring moves left")},
     true},
    {"with no safe line left the Super Hint may say so", Play::Lines, noSafeLineLeft, false},
    {"while the computer's line shows yellow, the Super Hint tells the board before it",
     Play::Lines,
     {hinted(clean, "7 non-scoring moves left"), hinted(blueDrewOne, "6 non-scoring moves left"),
      hinted(computersYellowFive, "6 non-scoring moves left")},
     false},
    {"or the board it made",
     Play::Lines,
     {hinted(clean, "7 non-scoring moves left"), hinted(blueDrewOne, "6 non-scoring moves left"),
      hinted({{{1, B}, {5, Y}}, {}, "5 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn."},
             "5 non-scoring moves left")},
     false},
    {"but not the board before the person's line",
     Play::Lines,
     {hinted(clean, "7 non-scoring moves left"), hinted(blueDrewOne, "7 non-scoring moves left"),
      hinted(computersYellowFive, "7 non-scoring moves left")},
     true},
    {"a line that completes nothing hands the move over", Play::Lines, {clean, blueDrewOne}, false},
    {"the drawer's marker after a line that completed nothing",
     Play::Lines,
     {clean, {{{1, B}}, {}, "6 moves left", "Last move: 1", "0", "0", 'B', "No score    Blue's turn."}},
     true},
    {"the moves left and the last move of before the line",
     Play::Lines,
     {clean, {{{1, B}}, {}, "7 moves left", "Last move: ", "0", "0", 'R', "No score    Red's turn."}},
     true},
    {"a line that completes a square scores it and keeps the move", Play::Lines,
     then(threeSides,
          {{{{1, B}, {2, R}, {3, B}, {4, R}}, {}, "3 moves left", "Last move: 4", "0", "1", 'R', " Score!  Red"}}),
     false},
    {"the count of before the scoring line", Play::Lines,
     then(threeSides,
          {{{{1, B}, {2, R}, {3, B}, {4, R}}, {}, "3 moves left", "Last move: 4", "0", "0", 'R', " Score!  Red"}}),
     true},
    {"two moves between two looks, the second flashing its square: who scored is not judged", Play::Lines,
     then(threeSides, {{{{1, Y}, {2, Y}, {3, Y}, {4, Y}, {5, R}},
                        {},
                        "2 moves left",
                        "Last move: 4",
                        "1",
                        "0",
                        'B',
                        " Score!      Blue goes again."}}),
     false},
    {"the computer's yellow line while the screen reads as before it",
     Play::Lines,
     {clean,
      blueDrewOne,
      {{{1, B}, {5, Y}}, {}, "6 moves left", "Last move: 1", "0", "0", 'R', "No score    Red's turn."}},
     false},
    {"the computer's yellow line while the screen reads as after it",
     Play::Lines,
     {clean,
      blueDrewOne,
      {{{1, B}, {5, Y}}, {}, "5 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn."}},
     false},
    {"the computer's yellow line counted in the moves left but not in the last move",
     Play::Lines,
     {clean,
      blueDrewOne,
      {{{1, B}, {5, Y}}, {}, "5 moves left", "Last move: 1", "0", "0", 'R', "No score    Red's turn."}},
     true},
    {"New game, the person's line and the computer's yellow answer on the line it opened with, between two looks",
     Play::Lines,
     then(newGameAnsweredOnTheOpeningsLine,
          {{{{1, B}, {5, Y}}, {}, "5 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn."}}),
     false},
    {"New game, the person's line and the computer's yellow answer on the line it opened with, counted in the moves "
     "left but not in the last move",
     Play::Lines,
     then(newGameAnsweredOnTheOpeningsLine,
          {{{{1, B}, {5, Y}}, {}, "5 moves left", "Last move: 1", "0", "0", 'R', "No score    Red's turn."}}),
     true},
    {"New game, the person's line and the computer's answer on the line it opened with, settled, between two looks",
     Play::Lines,
     then(newGameAnsweredOnTheOpeningsLine,
          {{{{1, B}, {5, R}}, {}, "5 moves left", "Last move: 5", "0", "0", 'B', "No score    Blue's turn."}}),
     false},
    {"after the computer's answer the person's line beside more than its opening, not named the last move",
     Play::Lines,
     then(threeSides, {{{{1, B}, {2, R}, {3, B}, {5, R}}, {}, "3 moves left", "Last move: 3", "0", "0", 'B',
                        "No score    Blue's turn."},
                       {{{1, B}, {2, R}, {3, B}, {5, R}, {6, B}},
                        {},
                        "2 moves left",
                        "Last move: 5",
                        "0",
                        "0",
                        'R',
                        "No score    Red's turn."}}),
     true},
    {"New game's opening in Red at once, the person's line and the computer's yellow answer between two looks, read "
     "as before the answer",
     Play::Lines,
     newGameOpenedInRedBetweenTwoLooks("Last move: 9"),
     false,
     true},
    {"New game's opening in Red at once, the person's line and the computer's yellow answer between two looks, the "
     "last move of the game before",
     Play::Lines,
     newGameOpenedInRedBetweenTwoLooks("Last move: 8"),
     true,
     true},
    {"New game, its opening in Red at once and the person's line of the last game again, between two looks",
     Play::Lines,
     {clean, blueDrewOne, newGameOpenedBesideBluesLine("Last move: 1", 'R', "No score    Red's turn.")},
     false},
    {"New game, its opening in Red at once and the person's line of the last game again, the person named to move",
     Play::Lines,
     {clean, blueDrewOne, newGameOpenedBesideBluesLine("Last move: 1", 'B', "No score    Blue's turn.")},
     true},
    {"later in a game, the last move naming the person's line of before and the turn after it",
     Play::Lines,
     then(threeSides, {{{{1, B}, {2, R}, {3, B}, {5, R}}, {}, "3 moves left", "Last move: 5", "0", "0", 'B',
                        "No score    Blue's turn."},
                       {{{1, B}, {2, R}, {3, B}, {5, R}, {6, B}},
                        {},
                        "2 moves left",
                        "Last move: 1",
                        "0",
                        "0",
                        'R',
                        "No score    Red's turn."}}),
     true},
    {"New game, its opening in Red at once, the person's line again and the computer's yellow answer between two "
     "looks, read as before the answer",
     Play::Lines, newGameOpenedOnTwoAndAnsweredOnFive("5 moves left", "Last move: 1", 'R'), false},
    {"the same read as after the answer", Play::Lines,
     newGameOpenedOnTwoAndAnsweredOnFive("4 moves left", "Last move: 5", 'B'), false},
    {"the same with the moves left of neither", Play::Lines,
     newGameOpenedOnTwoAndAnsweredOnFive("6 moves left", "Last move: 1", 'R'), true},
    {"the same naming New game's opening the last move while the computer answers", Play::Lines,
     newGameOpenedOnTwoAndAnsweredOnFive("5 moves left", "Last move: 2", 'R'), true},
    {"the same where the computer's answer was seen yellow on line 5 and New game opens on it, read as before the "
     "answer",
     Play::Lines, newGameOpenedOnTheYellowFive("Last move: 1"), false},
    {"the same naming the opening the last move while the computer answers", Play::Lines,
     newGameOpenedOnTheYellowFive("Last move: 5"), true},
    {"the same on Orbfield, the answer's twin shown red with it", Play::Lines,
     orbfieldNewGameAnsweredOnThree(true, "7 moves left"), false, true, false, someTwins},
    {"the same on Orbfield, the answer's twin still to come", Play::Lines,
     orbfieldNewGameAnsweredOnThree(false, "7 moves left"), false, true, false, someTwins},
    {"the same on Orbfield with the moves left of neither", Play::Lines,
     orbfieldNewGameAnsweredOnThree(true, "8 moves left"), true, true, false, someTwins},
    {"New game's lines and the computer's yellow answer completing a square, read as before the answer",
     Play::Lines,
     {clean, blueDrewOne, answerCompletingA("0")},
     false},
    {"the same with the square counted beside the moves left of before it",
     Play::Lines,
     {clean, blueDrewOne, answerCompletingA("1")},
     true},
    {"then the answer settled, its square counted for the computer",
     Play::Lines,
     {clean, blueDrewOne, answerCompletingA("0"), answerCompletedA("0", "1")},
     false},
    {"then the answer settled, its square counted for the person",
     Play::Lines,
     {clean, blueDrewOne, answerCompletingA("0"), answerCompletedA("1", "0")},
     true},
    {"a claim hands the move over and counts what its colour holds",
     Play::Claims,
     {{{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn"},
      {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'R', "Red player's turn"}},
     false},
    {"a change to one player that hands Red's claim to the person",
     Play::Claims,
     {{{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn", false},
      {{{1, B}, {2, B}, {3, B}, {4, B}},
       {1},
       "1 moves left",
       "Last move: 1",
       "1",
       "0",
       'R',
       "Red player's turn",
       false},
      {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'B', "Blue player's turn"}},
     false},
    {"a two players' claim and then a change to one player between two looks: the person may be named",
     Play::Claims,
     {{{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn", false},
      {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'B', "Blue player's turn"}},
     false},
    {"the computer's yellow claim after New game's opening while the screen reads as before it", Play::Claims,
     then(newGameOpening,
          {{{{1, Y}, {2, Y}, {3, Y}, {4, Y}, {5, R}, {6, R}, {7, R}},
            {1, 2},
            "1 moves left",
            "Last move: 2",
            "0",
            "0",
            'R',
            "Red player's turn"}}),
     false},
    {"the computer's yellow claim after New game's opening counted in the moves left but not in the last move",
     Play::Claims,
     then(newGameOpening,
          {{{{1, Y}, {2, Y}, {3, Y}, {4, Y}, {5, R}, {6, R}, {7, R}},
            {1, 2},
            "0 moves left",
            "Last move: 2",
            "0",
            "0",
            'R',
            "Red player's turn"}}),
     true},
    {"New game's opening painting over every line of the game before names a box the record held taken",
     Play::Claims,
     {{{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn"},
      {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'R', "Red player's turn"},
      {{{1, R}, {2, R}, {3, R}, {4, R}, {5, R}, {6, R}, {7, R}}, {1, 2}, "No moves left", "Last move: 1", "0", "2", ' ', ""}},
     false},
    {"the claimer still named while the computer thinks",
     Play::Claims,
     {{{}, {}, "2 moves left", "Last move: ", "0", "0", 'B', "Blue player's turn"},
      {{{1, B}, {2, B}, {3, B}, {4, B}}, {1}, "1 moves left", "Last move: 1", "1", "0", 'B', "Blue player's turn"}},
     true},
    {"New game and claims of both players between two looks, the computer's yellow claim read as before it",
     Play::Claims,
     {redClaimsC[0],
      redClaimsC[1],
      {newGameThenBothClaimsAndTheComputersYellow, {1, 2, 3}, "1 moves left", "Last move: 3", "1", "1", 'R',
       "Red player's turn"}},
     false,
     true},
    {"New game and claims of both players between two looks, the computer's yellow claim counted in the moves left "
     "but not in the last move",
     Play::Claims,
     {redClaimsC[0],
      redClaimsC[1],
      {newGameThenBothClaimsAndTheComputersYellow, {1, 2, 3}, "No moves left", "Last move: 3", "1", "1", ' ', ""}},
     true,
     true},
    {"New game whose claims leave the last look's lines as they were, and the computer's yellow claim",
     Play::Claims,
     {blueClaimsC[0],
      blueClaimsC[1],
      {newGameClaimingCAgainThenTheComputersYellow, {1, 2, 3}, "1 moves left", "Last move: 3", "1", "1", 'R',
       "Red player's turn"}},
     false,
     true},
    {"a two-player game with no opener opens with the player New game found to move", Play::Lines,
     twoPlayersNewGameShowing('R'), false, false, true},
    {"a two-player game with no opener that opens with Blue, its game chosen again", Play::Lines,
     twoPlayersNewGameShowing('B'), false, false, true},
    {"a two-player game with no opener that opens with Blue, its moves left miscounted", Play::Lines,
     twoPlayersNewGameShowing('B', "6 moves left"), true, false, true},
    {"a game with an opener of its own names nobody before its first move", Play::Lines,
     twoPlayersNewGameShowing('B'), false},
};

TEST(ShownRecord, TellsTheTextsThatDisagreeWithWhatTheWindowShowedAndTheRules) {
  for (const Case& c : cases) {
    Squares board;
    const std::vector<std::string> faults = board.play(c);
    EXPECT_EQ(!faults.empty(), c.fault) << c.name << ": " << ::testing::PrintToString(faults);
  }
}

}  // namespace
