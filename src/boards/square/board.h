// The beginner square board's numbering, written once and read by the
// rules, the computer player, the layout and the tests.
//
// Dots (c, r), c and r 0..5 from the top left. Lines 1..30 are vertical,
// column by column: line 5c + r + 1 joins (c, r) and (c, r + 1). Lines
// 31..60 are horizontal, row by row: line 31 + 5r + c joins (c, r) and
// (c + 1, r). Cell 5r + c + 1 (r, c 0..4) has its top left corner at (c, r);
// its sides are 1 top, 2 right, 3 bottom, 4 left. On Orbfield the border
// lines are joined in pairs, line i with line i + 25 for i = 1..5 and 31..35.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/table.h"

namespace square {

inline constexpr int lines = 60;
inline constexpr int cells = 25;

struct CellSide {
  int cell;
  int side;
};

// The line on side `side` of `cell`.
constexpr int celllineOf(int cell, int side) {
  const int r = (cell - 1) / 5, c = (cell - 1) % 5;
  switch (side) {
    case 1: return 31 + 5 * r + c;
    case 2: return 6 + 5 * c + r;
    case 3: return 36 + 5 * r + c;
    default: return 1 + 5 * c + r;
  }
}

constexpr bool isVertical(int line) { return line <= 30; }
// Column and row of a line's upper or left end dot.
constexpr int columnOf(int line) { return isVertical(line) ? (line - 1) / 5 : (line - 31) % 5; }
constexpr int rowOf(int line) { return isVertical(line) ? (line - 1) % 5 : (line - 31) / 5; }
constexpr bool isBorder(int line) { return line <= 5 || (line >= 26 && line <= 35) || line >= 56; }

// The cell sides a line forms on the flat board: one for a border line,
// two for every other.
std::vector<CellSide> sidesOf(int line);

// The Orbfield twin of a border line and the cell side the twin forms.
struct Twin {
  int line;
  CellSide side;
};
std::optional<Twin> twinOf(int line);

// Line Thwonk: the lines that leave the end dots of `line` at right angles;
// on Orbfield a border dot also has the line leaving the opposite border.
std::vector<int> neighbourLines(int line, bool orbfield);

// The 24 lines whose two end dots both lie off the edge, in ascending order
// from entry 1.
const forms::Table<int, 24>& innerLines();

// The colour of each line when free, as the board is designed.
std::uint32_t designColour(int line);

}  // namespace square
