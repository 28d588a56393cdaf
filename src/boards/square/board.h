// The beginner square board's numbering, written once and read by the
// rules, the computer player, the layout and the tests.
//
// It is the square grid of 5 (shell/square_grid.h): dots (c, r), c and r
// 0..5 from the top left. Lines 1..30 are vertical, column by column: line
// 5c + r + 1 joins (c, r) and (c, r + 1). Lines 31..60 are horizontal, row
// by row: line 31 + 5r + c joins (c, r) and (c + 1, r). Cell 5r + c + 1
// (r, c 0..4) has its top left corner at (c, r); its sides are 1 top,
// 2 right, 3 bottom, 4 left. On Orbfield the border lines are joined in
// pairs, line i with line i + 25 for i = 1..5 and 31..35.
#pragma once

#include <cstdint>

#include "forms/table.h"
#include "shell/square_grid.h"

namespace square {

inline constexpr shell::SquareGrid grid{.n = 5};
inline constexpr int lines = grid.lines();
inline constexpr int cells = grid.cells();

constexpr int celllineOf(int cell, int side) { return grid.cellline(cell, side); }

// The 24 lines whose two end dots both lie off the edge, in ascending order
// from entry 1.
const forms::Table<int, 24>& innerLines();

// The colour of each line when free, as the board is designed.
std::uint32_t designColour(int line);

}  // namespace square
