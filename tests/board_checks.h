// What every board shows against what its game holds: the invariants both
// monkeys check after every event. They fail through GoogleTest's fatal
// assertions; a caller checks HasFatalFailure() after each.
#pragma once

#include <string>
#include <vector>

#include "app/program.h"
#include "boards/triangle/triangle_board.h"
#include "forms/runtime.h"

namespace board_checks {

// Every open board's own invariants, and on every window that no turn is
// named that nobody takes or that is over.
void checkProgram(const forms::Runtime& rt, app::Program& program);
void checkTriangleBoard(const triangle::TriangleBoard& board);
// Every open board's screen against its game (shell/screen_check.h), as its
// row in the table of boards states it; valid at any moment, pauses inside
// a move included. Each line names the board.
std::vector<std::string> screenFaults(app::Program& program);

}  // namespace board_checks
