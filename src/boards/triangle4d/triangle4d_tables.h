// The 4D triangle board's numbering and its drawn copies, read by the rules,
// the computer player, the painters, the drawing and the tests.
//
// The board is one cube and three groups of eight lines, each line running
// from a corner of the cube to the group's own point. Line numbers run 1..48:
// 1..12 are the cube's edges, 25..32, 33..40 and 41..48 the groups (drawn
// round the left, the right and the middle cube); 13..24, the edges of a
// second cube, are absent. A line's click-area index is its number less one;
// its move number (grid, keypad, "Last move: ") is its number for the edges
// and its number less 12 for the group lines.
//
// A cube edge and the two lines of one group that leave its end corners bound
// a triangle: cells 1..12 with the first group, 13..24 with the third (the
// middle cube), 25..36 with the second. `cellline` also keeps the rows of
// cells 37..48, which nothing plays.
//
// Every line is drawn several times. A drawn copy is a member of a Line
// control array: an edge has the arrays of the left cube (c1, members 0..2),
// the right cube (c2, 0..2) and the middle cube (c5, member 1 only); a group
// line has one array of its own (members 0..2, 0..3 or 0..6). All copies live
// in one sparse control array keyed by edgeStroke() or groupStroke().
#pragma once

#include <array>
#include <vector>

#include "forms/colour.h"
#include "forms/table.h"

namespace triangle4d {

inline constexpr int lines = 48;
inline constexpr int cells = 36;       // the cells in play
inline constexpr int tableCells = 48;  // the rows of cellline
inline constexpr int moves = 36;

constexpr bool absentLine(int line) { return line >= 13 && line <= 24; }
constexpr bool edgeLine(int line) { return line >= 1 && line <= 12; }
constexpr bool playedLine(int line) { return (line >= 1 && line <= 12) || (line >= 25 && line <= 48); }
// 0 for an absent line.
constexpr int moveOfLine(int line) { return edgeLine(line) ? line : line >= 25 ? line - 12 : 0; }
constexpr int lineOfMove(int move) { return move <= 12 ? move : move + 12; }
// The click areas 0..47 and the second areas 300, 380 and 460 of lines 31, 39 and 47.
constexpr int lineOfClickArea(int index) { return index >= 300 ? index / 10 + 1 : index + 1; }
inline constexpr std::array<int, 3> secondClickAreas = {300, 380, 460};

// The cell's three sides as line indexes (line number less one): side 1 the
// cube edge, sides 2 and 3 the group lines.
extern const forms::Table<forms::Table<int, 3>, tableCells> cellline;
// The cells' sides as line numbers, as the line game reads its figures.
extern const forms::Table<forms::Table<int, 3>, cells> sidelines;

struct CellSide {
  int cell, side;
};
// The cells 1..36 a played line bounds, in ascending cell order, each with
// the side the line is there.
const std::array<CellSide, 3>& linesides(int line);

// ---- the drawing -------------------------------------------------------------------

// The cube projections an edge is drawn in, as the arrays' prefixes number them.
enum Projection { leftCube = 1, rightCube = 2, middleCube = 5 };
constexpr int edgeStroke(int line, Projection p, int member) { return line * 100 + p * 10 + member; }
constexpr int groupStroke(int line, int member) { return line * 100 + member; }
constexpr int lineOfStroke(int key) { return key / 100; }

// Every member of every array of the line, and only those.
std::vector<int> allCopies(int line);
// What a line move draws, in its order.
const std::vector<int>& drawnCopies(int line);
// What the computer's highlight of its chosen line paints.
std::vector<int> highlightCopies(int line);
// What the cell painters paint of a cell, one list per array in the slot
// order of the saved colours (the first member of each list is the one whose
// colour is saved). Empty outside 1..36.
std::vector<std::vector<int>> cellOutline(int cell);
// The further copies of a cell's edge that a cell move draws after painting.
std::vector<int> cellMoveExtraCopies(int cell);

// The colour New game gives every copy of the line.
forms::Colour startColour(int line);
// The colour a copy has when the window opens.
forms::Colour designColour(int key);
// Copies nothing shows: the second cube's small drawing and the spare
// members 3 of some group arrays.
bool hiddenCopy(int key);

struct Point {
  int x, y;
};
struct Segment {
  Point a, b;
};
Segment strokeEnds(int key);
// The stroke that a line's click area lies over.
Segment clickStroke(int index);
// Where the circle of a cell stands (its middle).
Point circleCentre(int cell);
// The grid number of a move, top left, as the window places it.
Point numberPlace(int move);

}  // namespace triangle4d
