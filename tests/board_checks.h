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

namespace board_checks {

// The headless monkey's runs that start on a board: the seeds first,
// first + step, ... up to last.
struct MonkeySeeds {
  unsigned first, last, step = 1;
  bool holds(unsigned seed) const { return seed >= first && seed <= last && (seed - first) % step == 0; }
};

// A monkey run as it opens on its board, for what the board plays before the
// random input.
struct MonkeyOpening {
  forms::Runtime& rt;
  forms::HeadlessHost& host;
  app::Program& program;
  unsigned seed;
  bool firstProgram;              // the run's first program, not one started after an end
  const std::string& pauseFault;  // what the screen got wrong at a pause, if anything
};

// What a board brings to the shared headless tests, one specialisation per
// board class:
//   static constexpr MonkeySeeds monkeySeeds: the monkey's runs that start on it;
//   static void betweenEvents(const Board&): its own invariants between
//     events, which both monkeys check after every event;
//   and where its runs first play a game the random input seldom finishes,
//   static void monkeyOpening(Board&, const MonkeyOpening&).
// The tests reach it through the board's row (boardsUnderTest()): a row whose
// class has no monkeySeeds or betweenEvents here does not build.
template <class Board>
struct BoardChecks {};

template <>
struct BoardChecks<square::SquareBoard> {
  static constexpr MonkeySeeds monkeySeeds{1, 23, 2};  // half the first 24
  static void betweenEvents(const square::SquareBoard& board);
};
template <>
struct BoardChecks<triangle::TriangleBoard> {
  static constexpr MonkeySeeds monkeySeeds{49, 60};
  static void betweenEvents(const triangle::TriangleBoard& board);
  static void monkeyOpening(triangle::TriangleBoard& board, const MonkeyOpening& run);
};
template <>
struct BoardChecks<large_square::LargeSquareBoard> {
  static constexpr MonkeySeeds monkeySeeds{201, 212};
  static void betweenEvents(const large_square::LargeSquareBoard& board);
};
template <>
struct BoardChecks<house::HouseBoard> {
  static constexpr MonkeySeeds monkeySeeds{25, 36};
  static void betweenEvents(const house::HouseBoard& board);
};
template <>
struct BoardChecks<wheel::WheelBoard> {
  static constexpr MonkeySeeds monkeySeeds{37, 48};
  static void betweenEvents(const wheel::WheelBoard& board);
};
template <>
struct BoardChecks<cube::CubeBoard> {
  static constexpr MonkeySeeds monkeySeeds{2, 24, 2};  // the other half of the first 24, where the program opens
  static void betweenEvents(const cube::CubeBoard& board);
};
template <>
struct BoardChecks<wall::WallBoard> {
  static constexpr MonkeySeeds monkeySeeds{101, 112};
  static void betweenEvents(const wall::WallBoard& board);
};
template <>
struct BoardChecks<tetrahedron::TetrahedronBoard> {
  static constexpr MonkeySeeds monkeySeeds{401, 412};
  static void betweenEvents(const tetrahedron::TetrahedronBoard& board);
  static void monkeyOpening(tetrahedron::TetrahedronBoard& board, const MonkeyOpening& run);
};
template <>
struct BoardChecks<tesseract::TesseractBoard> {
  static constexpr MonkeySeeds monkeySeeds{301, 312};
  static void betweenEvents(const tesseract::TesseractBoard& board);
};
template <>
struct BoardChecks<triangle4d::Triangle4dBoard> {
  static constexpr MonkeySeeds monkeySeeds{501, 512};
  static void betweenEvents(const triangle4d::Triangle4dBoard& board);
};
template <>
struct BoardChecks<ring::RingBoard> {
  static constexpr MonkeySeeds monkeySeeds{601, 612};
  static void betweenEvents(const ring::RingBoard& board);
};

// A row of the table of boards as the shared headless tests see it.
struct BoardUnderTest {
  shell::WindowId id;
  MonkeySeeds monkeySeeds;
  void (*betweenEvents)(const forms::Form&);
  void (*monkeyOpening)(forms::Form&, const MonkeyOpening&);  // none where the runs open with random input
};
// Every row of the table, in its order.
std::span<const BoardUnderTest> boardsUnderTest();
const BoardUnderTest& boardUnderTest(shell::WindowId id);

// Every open board's own invariants, and on every window that no turn is
// named that nobody takes or that is over.
void checkProgram(const forms::Runtime& rt, app::Program& program);
// Every open board's screen against its game (shell/screen_check.h), as its
// row in the table of boards states it; valid at any moment, pauses inside
// a move included. Each line names the board.
std::vector<std::string> screenFaults(app::Program& program);

}  // namespace board_checks
