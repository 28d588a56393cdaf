// The cube board's numbering, written once and read by the window, the
// rules, the computer player and the tests. Nothing here knows a window.
//
// Dot (x, d, z), each 0..2: x left to right, d front to back, z the level
// from the top. Lines 1..36 lie in the levels, twelve on level z: line
// 12z + 1 + 2x + d joins (x, d, z) and (x, d + 1, z); line 12z + 12 - d - 3x
// joins (x, d, z) and (x + 1, d, z). Lines 37..54 are the uprights: line
// 37 + 9z + 3x + d joins (x, d, z) and (x, d, z + 1).
//
// Squares 1..12 lie flat, 1 + 4z + 2x + d by their front left corner; sides
// 1 left, 2 back, 3 right, 4 front. Squares 13..24 stand in the planes
// d = 0, 1, 2, 13 + 4d + 2z + x by their upper left corner; sides 1 upper,
// 2 right, 3 lower, 4 left. Squares 25..36 stand in the planes x = 2, 1, 0,
// 25 + 4(2 - x) + 2z + d by their upper front corner; sides 1 upper, 2 back,
// 3 lower, 4 front. Cube 1 + 4z + 2x + d has its upper front left corner at
// (x, d, z); its edges 1..4 are its upper square's sides, 5..8 the uprights
// at (x, d), (x, d + 1), (x + 1, d), (x + 1, d + 1) and 9..12 its lower
// square's sides; its faces are 1 upper, 2 lower, 3 front, 4 back, 5 right,
// 6 left.
//
// The drawing never moves: line place p is the stroke that view 1 uses for
// line p, square place s the fill and circle that view 1 uses for square s.
// View v is the block turned v - 1 quarter turns clockwise seen from above,
// so the same places show other lines and squares.
#pragma once

#include <cstddef>
#include <utility>

#include "forms/table.h"

namespace cube {

inline constexpr int lines = 54;
inline constexpr int squares = 36;
inline constexpr int cubes = 8;
inline constexpr int views = 4;
// Strokes 1..54 are the line places; 55..90 are extra strokes that give a
// line shared by several cubes one stroke per cube colour.
inline constexpr int strokes = 90;

struct Dot {
  int x, d, z;
  friend bool operator==(const Dot&, const Dot&) = default;
};

// Twips, x to the right and y downwards.
struct Point {
  int x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Where the design picture (view 1) stands a dot.
Point dotPosition(int x, int d, int z);

// The two dots a line joins, the one nearer the front left top first.
std::pair<Dot, Dot> lineEnds(int line);
// The line joining two dots in either order, 0 when they are no neighbours.
int lineBetween(Dot a, Dot b);

int celllineOf(int square, int side);
int cubelineOf(int cube, int edge);
int cubecellOf(int cube, int face);

// Internal line -> the number players see for it (grid number, last move,
// keypad), the same in every view; and back.
int shownline(int line);
int lineOfGridNumber(int n);

// The line place at which view 1..4 draws an internal line, and the line
// that a view draws at a place.
int viewline(int view, int line);
int lineAtPlace(int view, int place);
// The square that view 1..4 shows at a square place.
int circlecell(int view, int place);

// The game line that extra stroke 55..90 is drawn beside.
int extraStrokeLine(int stroke);

// A table of design data written out in index order; a list of the wrong
// length does not compile.
template <typename T, int Last, int First = 1, std::size_t N>
constexpr forms::Table<T, Last, First> tableOf(const T (&items)[N]) {
  static_assert(static_cast<int>(N) == forms::Table<T, Last, First>::count, "one item for every index");
  forms::Table<T, Last, First> table{};
  int index = First;
  for (const T& item : items) table[index++] = item;
  return table;
}

}  // namespace cube
