// The square grid of the square boards: n x n cells between (n + 1) x
// (n + 1) dots, its numbering and the lines each claim game draws. The
// beginner board is the grid of 5, the large board the grid of 9 (played
// on its top left part at smaller sizes, still numbered as the grid of 9).
//
// Dots (c, r), c and r 0..n from the top left. Lines 1..n(n + 1) are
// vertical, column by column: line n*c + r + 1 joins (c, r) and (c, r + 1).
// The horizontal lines follow, row by row: line n(n + 1) + 1 + n*r + c
// joins (c, r) and (c + 1, r). Cell n*r + c + 1 (r, c 0..n - 1) has its top
// left corner at (c, r); its sides are 1 top, 2 right, 3 bottom, 4 left. On
// Orbfield the border lines are joined in pairs across the grid: the left
// border with the right, the top with the bottom, line i with line i + n*n.
#pragma once

#include <optional>
#include <vector>

namespace shell {

struct CellSide {
  int cell;
  int side;
};

// The line drawn with a border line on Orbfield, and the cell side it forms.
struct Twin {
  int line;
  CellSide side;
};

struct SquareGrid {
  int n;
  // On Orbfield a Super claim of a corner cell draws the twins of its
  // neighbours' sides that lie on the border, as a claim of any other
  // border cell does; without this a corner draws them alone.
  bool cornersTwinNeighbourSides = true;

  constexpr int lines() const { return 2 * n * (n + 1); }
  constexpr int cells() const { return n * n; }
  constexpr int verticalLines() const { return n * (n + 1); }

  // The line on side `side` of `cell`.
  constexpr int cellline(int cell, int side) const {
    const int r = (cell - 1) / n, c = (cell - 1) % n;
    switch (side) {
      case 1: return verticalLines() + 1 + n * r + c;
      case 2: return n * (c + 1) + r + 1;
      case 3: return verticalLines() + 1 + n * (r + 1) + c;
      default: return n * c + r + 1;
    }
  }
  constexpr bool isVertical(int line) const { return line <= verticalLines(); }
  // Column and row of a line's upper or left end dot.
  constexpr int columnOf(int line) const {
    return isVertical(line) ? (line - 1) / n : (line - verticalLines() - 1) % n;
  }
  constexpr int rowOf(int line) const { return isVertical(line) ? (line - 1) % n : (line - verticalLines() - 1) / n; }
  constexpr bool isBorder(int line) const {
    return isVertical(line) ? columnOf(line) == 0 || columnOf(line) == n : rowOf(line) == 0 || rowOf(line) == n;
  }

  // The cell sides a line forms on the flat board: one for a border line,
  // two for every other.
  std::vector<CellSide> sidesOf(int line) const;
  std::optional<Twin> twinOf(int line) const;

  // Line Thwonk: the lines that leave the end dots of `line` at right
  // angles; on Orbfield a border dot also has the line leaving the opposite
  // border.
  std::vector<int> neighbourLines(int line, bool orbfield) const;

  // The lines a claim of `cell` draws, each once, in ascending order.
  // Thwonk: the cell's four sides, and on Orbfield the twins of those on
  // the border.
  std::vector<int> thwonkClaim(int cell, bool orbfield) const;
  // Ribbon Thwonk: the horizontal lines of the cell's row and the vertical
  // lines of its column, with the joined border's band on Orbfield; in
  // that order, each run ascending.
  std::vector<int> ribbonClaim(int cell, bool orbfield) const;
  // Super Thwonk: the Thwonk claim and, for each orthogonal neighbour
  // (across a join too on Orbfield), its two sides across the side it
  // shares with the cell; Super Thwonk Plus adds each neighbour's far side.
  // On Orbfield the border lines among the sides across of the neighbours
  // on the flat board draw their twins (see cornersTwinNeighbourSides).
  std::vector<int> superClaim(int cell, bool plus, bool orbfield) const;
};

}  // namespace shell
