// The ring's numbering, from its rules. Four cubes, 1 Blue, 2 Black,
// 3 White and 4 Red, are joined in the ring 1, 3, 4, 2 (and back to 1):
// every corner of a cube is linked to the same corner of its two
// neighbours.
//
// Corners k = 0..7 of a cube: bit 1 back, bit 2 right, bit 4 bottom (0 left
// front top .. 7 right back bottom). Edges e = 0..11: backtop, lefttop,
// righttop, fronttop, rightback, leftback, backbottom, leftbottom,
// rightbottom, leftfront, rightfront, frontbottom.
//
// Lines 1..80:
//   edge e of cube c   12(c - 1) + e, edge 0 of cube 1 being 80
//   48..79             the link of pair p at corner k: 48 + 8p + k
// The pairs, each a cube and the cube it contains in the drawings: p = 0
// White-Red (3, 4), 1 Red-Black (4, 2), 2 Black-Blue (2, 1), 3 Blue-White
// (1, 3).
// Squares 1..72: face f (1 back, 2 top, 3 right, 4 bottom, 5 left, 6 front)
// of cube c is 6(c - 1) + f; 25..72 are the link squares, twelve per pair:
// 25 + 12p + j between edge E(j) of the pair's two cubes.
// Players see and type line L as L + 1, and line 80 as 1; a square as its
// own number.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "forms/colour.h"
#include "forms/table.h"

namespace ring {

inline constexpr int lines = 80;
inline constexpr int squares = 72;
inline constexpr int cubes = 4;
inline constexpr int pairs = 4;

struct Pair {
  int outer, inner;  // the cube drawn large, and the one drawn inside it
};
inline constexpr std::array<Pair, pairs> pairCubes = {{{3, 4}, {4, 2}, {2, 1}, {1, 3}}};

// The two corners each edge joins.
inline constexpr std::array<std::array<int, 2>, 12> edgeEnds = {
    {{3, 1}, {1, 0}, {3, 2}, {2, 0}, {7, 3}, {1, 5}, {5, 7}, {4, 5}, {6, 7}, {0, 4}, {6, 2}, {4, 6}}};
// The edges of faces 1..6, sides 1..4 in order round the face.
inline constexpr std::array<std::array<int, 4>, 6> faceEdges = {
    {{0, 4, 6, 5}, {0, 2, 3, 1}, {4, 8, 10, 2}, {6, 8, 11, 7}, {5, 7, 9, 1}, {3, 10, 11, 9}}};
// Link square j of a pair: the edge it spans, and the corners of its sides
// 2 and 4 (the ends of that edge).
struct LinkSquare {
  int edge, side2Corner, side4Corner;
};
inline constexpr std::array<LinkSquare, 12> linkSquares = {{{0, 3, 1},
                                                            {4, 7, 3},
                                                            {6, 5, 7},
                                                            {5, 1, 5},
                                                            {2, 3, 2},
                                                            {8, 6, 7},
                                                            {7, 4, 5},
                                                            {1, 1, 0},
                                                            {3, 2, 0},
                                                            {10, 6, 2},
                                                            {11, 4, 6},
                                                            {9, 0, 4}}};

constexpr int edgeLine(int cube, int edge) {
  const int line = 12 * (cube - 1) + edge;
  return line == 0 ? lines : line;
}
constexpr int linkLine(int pair, int corner) { return 48 + 8 * pair + corner; }
constexpr bool isLink(int line) { return line >= 48 && line <= 79; }
constexpr int cubeOfEdge(int line) { return line == lines ? 1 : line / 12 + 1; }
constexpr int edgeOf(int line) { return line == lines ? 0 : line % 12; }
constexpr int pairOfLink(int line) { return (line - 48) / 8; }
constexpr int cornerOfLink(int line) { return (line - 48) % 8; }
// A cube edge is drawn four times, a link three.
constexpr int copiesOf(int line) { return isLink(line) ? 3 : 4; }

// The number players see and type for a line, and back.
constexpr int moveNumber(int line) { return line == lines ? 1 : line + 1; }
constexpr int lineOfMoveNumber(int number) { return number == 1 ? lines : number - 1; }

// The design colours: a cube edge its cube's (Blue, Black, White, dark
// red), each link one of its own, by pair and corner.
inline constexpr std::array<forms::Colour, cubes + 1> edgeColour = {0, 0xFF0000, 0x000000, 0xFFFFFF, 0x000080};
inline constexpr std::array<std::array<forms::Colour, 8>, pairs> linkColour = {{
    {0xC00000, 0x00FFFF, 0x00FF00, 0xFF00FF, 0x0000FF, 0xC0C0FF, 0x808000, 0xFFFF00},
    {0x80C0FF, 0xE0E0E0, 0x404080, 0xC0FFC0, 0x008000, 0x800080, 0xFFC0C0, 0x00C0C0},
    {0xC00000, 0x800080, 0x00FF00, 0xFF00FF, 0xC0C0FF, 0xC0C000, 0x0080FF, 0xE0E0E0},
    {0x80C0FF, 0xE0E0E0, 0x0000C0, 0x000000, 0x400040, 0xFFC0C0, 0x00C000, 0x404040},
}};
constexpr forms::Colour linecolour(int line) {
  return isLink(line)
             ? linkColour[static_cast<std::size_t>(pairOfLink(line))][static_cast<std::size_t>(cornerOfLink(line))]
             : edgeColour[static_cast<std::size_t>(cubeOfEdge(line))];
}

// Three copies open in another colour than their line's, until the first
// New game gives them their line's colour like every other copy.
struct OddCopy {
  int line, copy;
  forms::Colour colour;
};
inline constexpr std::array<OddCopy, 3> openingColours = {
    {{39, 3, 0x004080}, {48, 2, 0xFF0000}, {75, 2, forms::colours::systemWindowText}}};
// The grid numbers' colours: a cube's edges in its captions' colour (Blue's
// a darker blue), the links near their own.
inline constexpr std::array<forms::Colour, cubes + 1> edgeNumberColour = {0, 0xC00000, 0x000000, 0xFFFFFF, 0x000080};
inline constexpr std::array<std::array<forms::Colour, 8>, pairs> linkNumberColour = {{
    {0x800000, 0x00FFFF, 0x00FF00, 0xFF00FF, 0x0000C0, 0xC0C0FF, 0x404000, 0xC0C000},
    {0x80C0FF, 0xE0E0E0, 0x404080, 0xC0FFC0, 0x008000, 0x800080, 0xFFC0C0, 0x00C0C0},
    {0x800000, 0x800080, 0x00FF00, 0xFF00FF, 0xC0C0FF, 0x808000, 0x0080FF, 0xE0E0E0},
    {0x80C0FF, 0xE0E0E0, 0x0000C0, 0x000000, 0x400040, 0xFFC0C0, 0x008000, 0x404040},
}};
constexpr forms::Colour numberColour(int line) {
  return isLink(line) ? linkNumberColour[static_cast<std::size_t>(pairOfLink(line))]
                                        [static_cast<std::size_t>(cornerOfLink(line))]
                      : edgeNumberColour[static_cast<std::size_t>(cubeOfEdge(line))];
}

using SquareSides = forms::Table<forms::Table<int, 4>, squares>;

constexpr SquareSides makeCellline() {
  SquareSides table{};
  for (int cube = 1; cube <= cubes; ++cube)
    for (int face = 1; face <= 6; ++face)
      for (int side = 1; side <= 4; ++side)
        table[6 * (cube - 1) + face][side] = edgeLine(cube, faceEdges[face - 1][side - 1]);
  for (int pair = 0; pair < pairs; ++pair)
    for (int j = 0; j < 12; ++j) {
      const LinkSquare& s = linkSquares[j];
      auto& sides = table[25 + 12 * pair + j];
      sides[1] = edgeLine(pairCubes[pair].outer, s.edge);
      sides[2] = linkLine(pair, s.side2Corner);
      sides[3] = edgeLine(pairCubes[pair].inner, s.edge);
      sides[4] = linkLine(pair, s.side4Corner);
    }
  return table;
}
inline constexpr SquareSides cellline = makeCellline();

// The four squares a Super Thwonk Plus claim takes with a square, in the
// order they are claimed: a face takes the link squares across its edges
// towards the cube that contains its own; a link square takes a face of each
// of its cubes and the two link squares across its links.
inline constexpr std::array<std::array<int, 4>, squares> plusNeighbourRows = {{
    {49, 50, 51, 52}, {49, 53, 56, 57}, {50, 53, 54, 58}, {51, 54, 55, 59}, {52, 55, 56, 60}, {57, 58, 59, 60},
    {37, 38, 39, 40}, {37, 41, 44, 45}, {38, 41, 42, 46}, {39, 42, 43, 47}, {40, 43, 44, 48}, {45, 46, 47, 48},
    {61, 62, 63, 64}, {61, 65, 68, 69}, {62, 65, 66, 70}, {63, 66, 67, 71}, {64, 67, 68, 72}, {69, 70, 71, 72},
    {25, 26, 27, 28}, {25, 29, 32, 33}, {26, 29, 30, 34}, {27, 30, 31, 35}, {28, 31, 32, 36}, {33, 34, 35, 36},
    {13, 19, 26, 28}, {15, 21, 29, 30}, {13, 19, 26, 28}, {17, 23, 31, 32}, {14, 20, 25, 33}, {16, 22, 27, 35},
    {16, 22, 27, 35}, {14, 20, 25, 33}, {18, 24, 34, 36}, {15, 21, 29, 30}, {18, 24, 34, 36}, {17, 23, 31, 32},
    {7, 19, 38, 40},  {9, 21, 41, 42},  {7, 19, 38, 40},  {11, 23, 43, 44}, {8, 20, 37, 45},  {10, 22, 39, 47},
    {10, 22, 39, 47}, {8, 20, 37, 45},  {12, 24, 46, 48}, {9, 21, 41, 42},  {12, 24, 46, 48}, {11, 23, 43, 44},
    {1, 7, 50, 52},   {3, 9, 53, 54},   {1, 7, 50, 52},   {5, 11, 55, 56},  {2, 8, 49, 57},   {4, 10, 51, 59},
    {4, 10, 51, 59},  {2, 8, 49, 57},   {6, 12, 58, 60},  {3, 9, 53, 54},   {6, 12, 58, 60},  {5, 11, 55, 56},
    {1, 13, 62, 64},  {3, 15, 65, 66},  {1, 13, 62, 64},  {5, 17, 67, 68},  {2, 14, 61, 69},  {4, 16, 63, 71},
    {4, 16, 63, 71},  {2, 14, 61, 69},  {6, 18, 70, 72},  {3, 15, 65, 66},  {6, 18, 70, 72},  {5, 17, 67, 68},
}};
inline constexpr auto plusneighbours = [] {
  forms::Table<std::array<int, 4>, squares> table{};
  for (int square = 1; square <= squares; ++square) table[square] = plusNeighbourRows[square - 1];
  return table;
}();

// The lines that meet each line at a corner of a square it bounds, in the
// order a Line Thwonk move takes them: for a cube edge the four edges of its
// cube that meet it, then the links at its ends pairwise by link square; for
// a link the three edges at its end in one cube, then those in the other.
// A link's row holds no link: the links at its ends bound no square with it.
inline constexpr std::array<std::array<int, 8>, lines> lineadjRows = {{
    {80, 3, 5, 9, 73, 72, 65, 64},    {80, 3, 4, 10, 74, 75, 66, 67},   {1, 9, 2, 10, 72, 74, 64, 66},
    {80, 2, 6, 8, 79, 75, 71, 67},    {1, 80, 6, 7, 73, 77, 65, 69},    {5, 7, 4, 8, 79, 77, 69, 71},
    {6, 11, 5, 9, 76, 77, 68, 69},    {4, 6, 10, 11, 78, 79, 70, 71},   {1, 3, 7, 11, 72, 76, 64, 68},
    {3, 11, 2, 8, 74, 78, 66, 70},    {7, 9, 8, 10, 76, 78, 68, 70},    {13, 17, 16, 14, 57, 59, 65, 67},
    {12, 17, 21, 15, 56, 57, 65, 64}, {12, 16, 22, 15, 58, 59, 66, 67}, {13, 21, 22, 14, 56, 58, 64, 66},
    {12, 14, 18, 20, 59, 63, 67, 71}, {13, 12, 19, 18, 57, 61, 65, 69}, {17, 19, 16, 20, 69, 71, 61, 63},
    {21, 23, 17, 18, 60, 61, 68, 69}, {22, 23, 16, 18, 62, 63, 70, 71}, {13, 15, 19, 23, 56, 60, 64, 68},
    {14, 15, 20, 23, 58, 62, 66, 70}, {19, 21, 20, 22, 60, 62, 68, 70}, {25, 29, 26, 28, 49, 51, 73, 75},
    {27, 33, 24, 29, 48, 49, 72, 73}, {27, 34, 24, 28, 50, 51, 74, 75}, {25, 33, 26, 34, 48, 50, 72, 74},
    {24, 26, 32, 30, 51, 55, 75, 79}, {24, 25, 30, 31, 49, 53, 73, 77}, {31, 29, 28, 32, 53, 55, 77, 79},
    {33, 35, 29, 30, 52, 53, 76, 77}, {34, 35, 28, 30, 54, 55, 78, 79}, {25, 27, 31, 35, 48, 52, 72, 76},
    {26, 27, 32, 35, 50, 54, 74, 78}, {31, 33, 32, 34, 52, 54, 76, 78}, {37, 41, 38, 40, 49, 51, 57, 59},
    {36, 41, 39, 45, 48, 49, 56, 57}, {36, 40, 39, 46, 50, 51, 58, 59}, {37, 45, 38, 46, 48, 50, 56, 58},
    {36, 38, 42, 44, 51, 55, 59, 63}, {36, 37, 42, 43, 49, 53, 57, 61}, {41, 43, 40, 44, 53, 55, 61, 63},
    {45, 47, 41, 42, 52, 53, 60, 61}, {46, 47, 40, 42, 54, 55, 62, 63}, {37, 39, 43, 47, 48, 52, 56, 60},
    {38, 39, 44, 47, 50, 54, 58, 62}, {43, 45, 44, 46, 52, 54, 60, 62}, {25, 27, 33, 37, 39, 45, 0, 0},
    {24, 29, 25, 36, 37, 41, 0, 0},   {26, 27, 34, 38, 39, 46, 0, 0},   {24, 26, 28, 36, 38, 40, 0, 0},
    {31, 35, 33, 43, 45, 47, 0, 0},   {29, 30, 31, 41, 42, 43, 0, 0},   {32, 34, 35, 44, 46, 47, 0, 0},
    {28, 30, 32, 40, 42, 44, 0, 0},   {37, 39, 45, 13, 15, 21, 0, 0},   {36, 37, 41, 12, 13, 17, 0, 0},
    {14, 15, 22, 38, 39, 46, 0, 0},   {12, 14, 16, 36, 38, 40, 0, 0},   {19, 21, 23, 43, 47, 45, 0, 0},
    {17, 18, 19, 41, 42, 43, 0, 0},   {20, 22, 23, 44, 46, 47, 0, 0},   {16, 18, 20, 40, 42, 44, 0, 0},
    {13, 15, 21, 1, 3, 9, 0, 0},      {12, 13, 17, 80, 1, 5, 0, 0},     {14, 15, 22, 2, 3, 10, 0, 0},
    {12, 14, 16, 80, 2, 4, 0, 0},     {19, 21, 23, 7, 9, 11, 0, 0},     {17, 18, 19, 5, 6, 7, 0, 0},
    {20, 22, 23, 8, 10, 11, 0, 0},    {16, 18, 20, 4, 6, 8, 0, 0},      {1, 3, 9, 25, 27, 33, 0, 0},
    {80, 1, 5, 24, 25, 29, 0, 0},     {2, 3, 10, 26, 27, 34, 0, 0},     {80, 2, 4, 24, 26, 28, 0, 0},
    {7, 9, 11, 31, 33, 35, 0, 0},     {5, 6, 7, 29, 30, 31, 0, 0},      {8, 10, 11, 32, 34, 35, 0, 0},
    {4, 6, 8, 28, 30, 32, 0, 0},      {1, 5, 2, 4, 73, 75, 65, 67},
}};
inline std::span<const int> lineadj(int line) {
  return {lineadjRows[static_cast<std::size_t>(line - 1)].data(), isLink(line) ? 6u : 8u};
}
// The lines one Line Thwonk move on `line` takes: its row, then the line.
inline std::vector<int> movegroup(int line) {
  const auto row = lineadj(line);
  std::vector<int> group(row.begin(), row.end());
  group.push_back(line);
  return group;
}

}  // namespace ring
