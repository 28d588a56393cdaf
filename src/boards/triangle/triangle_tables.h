// The triangle board's numbering, generated from its rules and read by the
// rules, the computer player, the drawing and the tests.
//
// Dots stand in seven rows v = 0..6, 1440 twips apart from y = 720, of 4, 5,
// 6, 7, 6, 5 and 4 dots 1560 twips apart. Going down, the upper rows start
// 720 twips further left each time and the lower rows 840 further right, so
// the hexagon's lower half leans a little to the right.
//
// Lines 1..30 are horizontal, row by row from the top and left to right in a
// row; the m-th line of a row joins its m-th and (m+1)-th dot. Lines 31..90
// slant, band by band (band b lies between dot rows b-1 and b), left to
// right in a band. In the upper bands line 2j-1 of a band joins upper dot j
// to lower dot j and line 2j joins upper dot j to lower dot j+1; in the
// lower bands line 2j joins upper dot j+1 to lower dot j.
//
// Cells 1..54 are the triangles, row by row (cell row r is band r), left to
// right. In rows 1..3 the odd positions point up, in rows 4..6 the even
// ones. Sides: pointing up 1 right, 2 base, 3 left; pointing down 1 top,
// 2 right, 3 left. The computer completes a triangle through its first free
// side in this order.
//
// On Orbfield each line of the hexagon's border is joined to the line in the
// same place on the opposite edge.
#pragma once

#include <array>

#include "forms/colour.h"
#include "forms/table.h"

namespace triangle {

inline constexpr int lines = 90;
inline constexpr int cells = 54;
inline constexpr int dotRows = 7;
inline constexpr int bands = 6;

// The three board sizes, numbered as their menu items and buttons.
enum Size { Mini = 1, Smaller = 2, Normal = 3 };

struct Point {
  int x, y;
};
struct Stroke {
  Point a, b;
};

namespace layout {
inline constexpr std::array<int, dotRows> dotsInRow = {4, 5, 6, 7, 6, 5, 4};
inline constexpr std::array<int, dotRows> rowLeft = {2640, 1920, 1200, 480, 1320, 2160, 3000};

constexpr Point dot(int row, int j) { return {rowLeft[row] + 1560 * (j - 1), 720 + 1440 * row}; }
constexpr int horizontalsInRow(int row) { return dotsInRow[row] - 1; }
constexpr int firstHorizontal(int row) {
  int first = 1;
  for (int v = 0; v < row; ++v) first += horizontalsInRow(v);
  return first;
}
constexpr bool upperBand(int band) { return band <= 3; }
// Two lines leave each dot of the band's shorter row.
constexpr int slantedInBand(int band) {
  return 2 * (dotsInRow[band - 1] < dotsInRow[band] ? dotsInRow[band - 1] : dotsInRow[band]);
}
constexpr int firstSlanted(int band) {
  int first = 31;
  for (int b = 1; b < band; ++b) first += slantedInBand(b);
  return first;
}
constexpr int cellsInRow(int row) { return slantedInBand(row) - 1; }
constexpr int firstCell(int row) {
  int first = 1;
  for (int r = 1; r < row; ++r) first += cellsInRow(r);
  return first;
}
constexpr int rowOfCell(int cell) {
  int row = 1;
  while (cell >= firstCell(row + 1) && row < bands) ++row;
  return row;
}
}  // namespace layout

constexpr bool pointsUp(int cell) {
  const int row = layout::rowOfCell(cell), k = cell - layout::firstCell(row) + 1;
  return layout::upperBand(row) ? k % 2 == 1 : k % 2 == 0;
}

inline constexpr forms::Table<Stroke, lines> strokes = [] {
  using namespace layout;
  forms::Table<Stroke, lines> table;
  for (int row = 0; row < dotRows; ++row)
    for (int m = 1; m <= horizontalsInRow(row); ++m)
      table[firstHorizontal(row) + m - 1] = {dot(row, m), dot(row, m + 1)};
  for (int band = 1; band <= bands; ++band) {
    const int up = band - 1, low = band, first = firstSlanted(band);
    for (int j = 1; 2 * j <= slantedInBand(band); ++j) {
      table[first + 2 * j - 2] = {dot(up, j), dot(low, j)};
      table[first + 2 * j - 1] =
          upperBand(band) ? Stroke{dot(up, j), dot(low, j + 1)} : Stroke{dot(up, j + 1), dot(low, j)};
    }
  }
  return table;
}();

// The lines on sides 1..3 of each triangle. Position k of a row has the
// slanted sides S + k - 1 (left) and S + k (right), S the band's first
// slanted line; its horizontal side is line ceil(k / 2) of the dot row
// below it (pointing up) or above it (pointing down).
inline constexpr forms::Table<forms::Table<int, 3>, cells> triangleSides = [] {
  using namespace layout;
  forms::Table<forms::Table<int, 3>, cells> table;
  for (int row = 1; row <= bands; ++row)
    for (int k = 1; k <= cellsInRow(row); ++k) {
      const int cell = firstCell(row) + k - 1, left = firstSlanted(row) + k - 1, right = left + 1;
      auto& sides = table[cell];
      if (pointsUp(cell)) {
        sides[1] = right;
        sides[2] = firstHorizontal(row) + (k + 1) / 2 - 1;
        sides[3] = left;
      } else {
        sides[1] = firstHorizontal(row - 1) + (k + 1) / 2 - 1;
        sides[2] = right;
        sides[3] = left;
      }
    }
  return table;
}();

// The Orbfield partner of each border line, 0 for the others. The six
// edges, each read from the top down (the top and bottom from the left):
// top and bottom, the upper left and lower right, the upper right and lower
// left edges face each other.
inline constexpr forms::Table<int, lines> wrappartner = [] {
  using namespace layout;
  forms::Table<int, lines> table{};
  auto join = [&](int a, int b) {
    table[a] = b;
    table[b] = a;
  };
  for (int m = 1; m <= horizontalsInRow(0); ++m) join(firstHorizontal(0) + m - 1, firstHorizontal(6) + m - 1);
  for (int i = 1; i <= 3; ++i) {
    const int upper = i, lower = i + 3;
    const int upperLeft = firstSlanted(upper), upperRight = firstSlanted(upper) + slantedInBand(upper) - 1;
    const int lowerLeft = firstSlanted(lower), lowerRight = firstSlanted(lower) + slantedInBand(lower) - 1;
    join(upperLeft, lowerRight);
    join(upperRight, lowerLeft);
  }
  return table;
}();

// The triangles a size keeps: Smaller drops the last two of rows 1..5 and
// the whole bottom row, Mini keeps the hexagon of side 2 in the middle.
constexpr bool cellInSize(int cell, int size) {
  const int row = layout::rowOfCell(cell), k = cell - layout::firstCell(row) + 1, n = layout::cellsInRow(row);
  switch (size) {
    case Mini:
      return row >= 2 && row <= 5 && k >= 3 && k <= n - 2;
    case Smaller:
      return row <= 5 && k <= n - 2;
    default:
      return true;
  }
}

// A size keeps the lines of the triangles it keeps.
constexpr bool lineInSize(int line, int size) {
  for (int cell = 1; cell <= cells; ++cell)
    if (cellInSize(cell, size))
      for (int side = 1; side <= 3; ++side)
        if (triangleSides[cell][side] == line) return true;
  return false;
}

// The colour of each line while it is free, as the board is designed.
inline constexpr forms::Table<forms::Colour, lines> designColour = [] {
  struct Group {
    forms::Colour colour;
    std::array<int, 21> lines;  // 0 ends a shorter group
  };
  constexpr Group groups[] = {
      {0x00C0C0, {2, 7, 11, 16, 21, 23, 25, 27, 29, 31, 33, 44, 48, 51, 54, 58, 64, 72, 73, 79, 84}},
      {0xC000C0, {1, 4, 9, 17, 19, 22, 26, 28, 37, 43, 47, 50, 55, 65, 71, 75, 81, 89}},
      {0xC0C000, {3, 5, 14, 20, 30, 35, 41, 45, 49, 56, 60, 62, 66, 69, 78, 83, 85, 90}},
      {0x0040C0, {6, 8, 32, 34, 38, 39, 46, 53, 59, 61, 67, 74, 77, 80, 82, 86, 88}},
      {0x00C000, {10, 12, 13, 15, 18, 24, 36, 40, 42, 52, 57, 63, 68, 70, 76, 87}},
  };
  forms::Table<forms::Colour, lines> table{};
  for (const Group& group : groups)
    for (int line : group.lines)
      if (line != 0) table[line] = group.colour;
  return table;
}();

}  // namespace triangle
