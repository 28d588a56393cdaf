// What every board shows against what its game holds: the invariants both
// monkeys check after every event, and what each board brings to the shared
// headless tests beside its row in the table of boards. The checks fail
// through GoogleTest's fatal assertions; a caller checks HasFatalFailure()
// after each.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/board_table.h"
#include "app/program.h"
#include "forms/headless_host.h"
#include "forms/runtime.h"
#include "shown_record.h"

namespace board_checks {

// The headless monkey's runs that start on a board: the seeds first,
// first + step, ... up to last.
struct MonkeySeeds {
  unsigned first, last, step = 1;
  bool holds(unsigned seed) const { return seed >= first && seed <= last && (seed - first) % step == 0; }
};

class ShownRecords;

// A monkey run as it opens on its board, for what the board plays before the
// random input.
struct MonkeyOpening {
  forms::Runtime& rt;
  forms::HeadlessHost& host;
  app::Program& program;
  unsigned seed;
  bool firstProgram;              // the run's first program, not one started after an end
  const std::string& pauseFault;  // what the screen got wrong at a pause, if anything
  ShownRecords& shown;
};

// What a board brings to the shared headless tests, as specialisations of
// BoardChecks<Board>'s members written beside its checks in
// board_checks.cpp: monkeySeeds, the monkey's runs that start on it, and
// betweenEvents(), its own invariants between events, which both monkeys
// check after every event. The tests reach them through the board's row
// (boardsUnderTest()): a row whose board lacks one does not build or link,
// and the message names the member with the board. Where a board's runs
// first play a game the random input seldom finishes, MonkeyOpenings<Board>
// holds monkeyOpening().
template <class Board>
struct BoardChecks {
  static const MonkeySeeds monkeySeeds;
  static void betweenEvents(const Board& board);
};

template <class Board>
struct MonkeyOpenings {};
template <>
struct MonkeyOpenings<triangle::TriangleBoard> {
  static void monkeyOpening(triangle::TriangleBoard& board, const MonkeyOpening& run);
};
template <>
struct MonkeyOpenings<tetrahedron::TetrahedronBoard> {
  static void monkeyOpening(tetrahedron::TetrahedronBoard& board, const MonkeyOpening& run);
};
template <>
struct MonkeyOpenings<tesseract::TesseractBoard> {
  static void monkeyOpening(tesseract::TesseractBoard& board, const MonkeyOpening& run);
};

// A row of the table of boards as the shared headless tests see it.
struct BoardUnderTest {
  shell::WindowId id;
  MonkeySeeds monkeySeeds;
  void (*betweenEvents)(const forms::Form&);
  void (*monkeyOpening)(forms::Form&, const MonkeyOpening&);   // none where the runs open with random input
  void (*readShown)(const forms::Form&, shown_record::Look&);  // what its window shows (shown_boards.h)
};
// Every row of the table, in its order.
std::span<const BoardUnderTest> boardsUnderTest();
const BoardUnderTest& boardUnderTest(shell::WindowId id);

// The record of what every open board has shown (shown_record.h), kept for
// one program: a monkey keeps one beside its program and asks it after every
// event and at the start and the end of every pause.
class ShownRecords {
 public:
  // What the open boards' screens say that their records and the rules do
  // not; each line names the board.
  std::vector<std::string> faults(app::Program& program);

 private:
  std::vector<shown_record::Record> records_ = std::vector<shown_record::Record>(boardsUnderTest().size());
  shown_record::Look look_;
};

// Every open board's own invariants, what it shows against its record, and
// on every window that no turn is named that nobody takes or that is over.
void checkProgram(const forms::Runtime& rt, app::Program& program, ShownRecords& shown);
// Every open board's screen against its game (shell/screen_check.h), as its
// row in the table of boards states it, and its keypad, whenever open, whole
// and uncovered; valid at any moment, pauses inside a move included. Each
// line names the board.
std::vector<std::string> screenFaults(app::Program& program);

// Against the computer the status line and Red's marker name Red only
// while the computer moves: between inputs something must still be going to
// make that move, or the game waits on a move nobody makes. One of
// checkProgram()'s checks; fails through GoogleTest's fatal assertions.
void checkTurnIsLive(const forms::Runtime& rt, const forms::Form& form);

// The markers and the status line name a person (Blue, and Red in a
// two-player game) only once a click of theirs would play: never during a
// move of their board, which ignores clicks on it until the move and the
// computer's reply have ended. Each line names the board.
std::vector<std::string> personNamedWhileIgnored(const forms::Runtime& rt, app::Program& program);

}  // namespace board_checks
