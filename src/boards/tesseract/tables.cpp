/*
 * Lookup tables for the tesseract board: the initialisers give 24 squares of four edges, 8 cubes
 * of twelve edges, 32 edges and 16 named corners, each with drawn positions, corner points, guide
 * lines and cube colours. The public functions take 1-based numbers and index arrays at n - 1
 * without checks, except where noted. A view turns the drawing by stepping numbers round fixed
 * cycles of four, so view v and view -v undo each other. Names that are not found make cornerPlace
 * throw, and views outside 0 to views - 1 make checkView throw; both throw std::out_of_range.
 */
#include "boards/tesseract/tables.h"

#include <stdexcept>

namespace tesseract {

using forms::Colour;
namespace cc = cubecolours;

namespace {

// Row square - 1 holds that square's four edges, read by celllineOf; square 5 is edges 1 to 4.
constexpr int celllines[squares][4] = {
    {1, 26, 29, 28},  {4, 27, 30, 26},  {2, 8, 25, 27},   {3, 28, 22, 8},  {1, 2, 3, 4},     {22, 29, 30, 25},
    {32, 16, 19, 9},  {16, 12, 13, 14}, {11, 17, 15, 13}, {10, 9, 18, 17}, {32, 10, 11, 12}, {19, 18, 15, 14},
    {3, 7, 10, 31},   {7, 2, 5, 11},    {5, 4, 6, 12},    {6, 1, 31, 32},  {21, 18, 20, 22}, {20, 15, 24, 25},
    {24, 14, 23, 30}, {23, 19, 21, 29}, {28, 31, 9, 21},  {8, 7, 17, 20},  {27, 5, 13, 24},  {26, 6, 16, 23}};

// Row cube - 1 holds that cube's twelve edges; edgecubes reads them to find which cubes share an
// edge.
constexpr int cubelines[cubes][12] = {
    {1, 2, 3, 4, 8, 26, 27, 28, 22, 25, 29, 30},     {1, 2, 3, 4, 31, 5, 6, 7, 10, 11, 12, 32},
    {1, 26, 28, 29, 31, 6, 23, 21, 32, 16, 9, 19},   {3, 8, 22, 28, 7, 20, 21, 31, 9, 10, 17, 18},
    {2, 8, 25, 27, 5, 7, 20, 24, 11, 13, 15, 17},    {4, 27, 26, 30, 5, 6, 23, 24, 12, 13, 14, 16},
    {10, 11, 12, 32, 9, 13, 16, 17, 14, 15, 18, 19}, {14, 15, 18, 19, 20, 21, 23, 24, 25, 22, 29, 30}};

// shownumbers[edge - 1] is the number drawn for an edge: edge 2 shows 3, so edgeOfShownNumber(3)
// gives 2.
constexpr int shownumbers[edges] = {1,  3,  4,  2,  19, 20, 18, 30, 21, 12, 11, 10, 23, 14, 15, 24,
                                    22, 16, 13, 26, 25, 8,  28, 27, 7,  32, 31, 29, 5,  6,  17, 9};

// Three CubeLine pairs per drawn position, returned by reference from positionlines.
constexpr std::array<CubeLine, 3> positionLines[edges] = {
    {{{1, 1}, {2, 3}, {8, 8}}},  {{{2, 1}, {3, 3}, {8, 5}}},    {{{2, 4}, {5, 1}, {8, 9}}},
    {{{2, 2}, {7, 9}, {8, 1}}},  {{{2, 6}, {3, 7}, {7, 8}}},    {{{2, 7}, {1, 6}, {7, 5}}},
    {{{2, 5}, {3, 6}, {5, 8}}},  {{{3, 2}, {5, 4}, {8, 10}}},   {{{1, 12}, {5, 10}, {6, 12}}},
    {{{5, 9}, {6, 9}, {2, 12}}}, {{{2, 9}, {6, 5}, {3, 11}}},   {{{2, 10}, {6, 1}, {7, 1}}},
    {{{3, 12}, {6, 2}, {7, 4}}}, {{{4, 12}, {6, 3}, {7, 3}}},   {{{3, 9}, {4, 11}, {6, 6}}},
    {{{1, 10}, {6, 4}, {7, 2}}}, {{{3, 10}, {5, 12}, {6, 10}}}, {{{4, 10}, {5, 11}, {6, 11}}},
    {{{1, 11}, {4, 9}, {6, 7}}}, {{{3, 5}, {4, 6}, {5, 7}}},    {{{1, 8}, {4, 5}, {5, 6}}},
    {{{4, 2}, {5, 3}, {8, 11}}}, {{{1, 7}, {4, 8}, {7, 6}}},    {{{3, 8}, {4, 7}, {7, 7}}},
    {{{3, 1}, {4, 3}, {8, 6}}},  {{{1, 2}, {7, 10}, {8, 4}}},   {{{3, 4}, {7, 12}, {8, 2}}},
    {{{1, 4}, {5, 2}, {8, 12}}}, {{{1, 3}, {4, 1}, {8, 7}}},    {{{4, 4}, {7, 11}, {8, 3}}},
    {{{1, 5}, {2, 8}, {5, 5}}},  {{{1, 9}, {2, 11}, {6, 8}}}};

// Each edge's two end corners, as codes that cornerPlaces must hold; lineadj matches these strings
// to find edges that touch.
constexpr std::array<std::string_view, 2> cornersOfEdges[edges] = {
    {"LTNO", "RTNO"}, {"LTFO", "RTFO"}, {"LTNO", "LTFO"}, {"RTNO", "RTFO"}, {"RTFI", "RTFO"}, {"RTNI", "RTNO"},
    {"LTFI", "LTFO"}, {"LTFO", "LBFO"}, {"LTNI", "LBNI"}, {"LTNI", "LTFI"}, {"LTFI", "RTFI"}, {"RTNI", "RTFI"},
    {"RTFI", "RBFI"}, {"RBNI", "RBFI"}, {"LBFI", "RBFI"}, {"RTNI", "RBNI"}, {"LTFI", "LBFI"}, {"LBNI", "LBFI"},
    {"LBNI", "RBNI"}, {"LBFI", "LBFO"}, {"LBNI", "LBNO"}, {"LBNO", "LBFO"}, {"RBNI", "RBNO"}, {"RBFI", "RBFO"},
    {"LBFO", "RBFO"}, {"RTNO", "RBNO"}, {"RTFO", "RBFO"}, {"LTNO", "LBNO"}, {"LBNO", "RBNO"}, {"RBNO", "RBFO"},
    {"LTNI", "LTNO"}, {"LTNI", "RTNI"}};

struct CornerPlace {
  std::string_view code;
  Point large, small;
};
constexpr CornerPlace cornerPlaces[corners] = {
    {"LTNO", {250, 1150}, {13560, 2770}},  {"RTNO", {7420, 1180}, {12240, 2790}}, {"LBNO", {240, 8145}, {13560, 1560}},
    {"RBNO", {7530, 8040}, {12240, 1560}}, {"LTFO", {3420, 250}, {12840, 3340}},  {"RTFO", {9750, 260}, {11400, 3360}},
    {"LBFO", {3480, 6310}, {12830, 2040}}, {"RBFO", {9770, 6310}, {11400, 2050}}, {"LTNI", {3680, 3660}, {15000, 3600}},
    {"RTNI", {5440, 3670}, {11760, 3600}}, {"LBNI", {3680, 5270}, {15000, 240}},  {"RBNI", {5400, 5300}, {11760, 240}},
    {"LTFI", {4530, 3140}, {13920, 4690}}, {"RTFI", {6280, 3130}, {10080, 4680}}, {"LBFI", {4540, 4700}, {13920, 960}},
    {"RBFI", {6280, 4740}, {10080, 960}}};

// Linear search over the sixteen codes; an unknown code throws rather than returning a point.
const CornerPlace& cornerPlace(std::string_view code) {
  for (const auto& c : cornerPlaces)
    if (c.code == code) return c;
  throw std::out_of_range("no such corner");
}

// One View step: P on the drawn positions, Q on the circle places, each
// a product of cycles (a b c d), a to b.
constexpr int edgeCycles[8][4] = {{1, 4, 2, 3},     {5, 7, 31, 6},    {8, 28, 26, 27},  {9, 16, 13, 17},
                                  {10, 32, 12, 11}, {14, 15, 18, 19}, {20, 21, 23, 24}, {22, 29, 30, 25}};
// Squares 5, 6, 11 and 12 are on no cycle, so every view leaves them in place; every edge 1 to 32
// is on exactly one edge cycle.
constexpr int squareCycles[5][4] = {{1, 2, 3, 4}, {7, 8, 9, 10}, {13, 16, 15, 14}, {17, 20, 19, 18}, {21, 24, 23, 22}};

template <std::size_t N>
int stepOf(const int (&cycles)[N][4], int n, int steps) {
  for (const auto& cycle : cycles)
    for (int k = 0; k < 4; ++k)
      if (cycle[k] == n) return cycle[((k + steps) % 4 + 4) % 4];
  // A number on no cycle stays where it is.
  return n;
}

void checkView(int view) {
  if (view < 0 || view >= views) throw std::out_of_range("no such view");
}

constexpr GuideLine guideLines[edges] = {
    {0x0000FF, 10680, 8400, 11400, 7680}, {0xFF00FF, 10740, 6240, 11520, 6840}, {0x00FF00, 10050, 7440, 10920, 7920},
    {0x000000, 10200, 6840, 11760, 6840}, {0xFF00FF, 10740, 6240, 11880, 6240}, {0xFFFF00, 10200, 6840, 10680, 8400},
    {0x0000C0, 9960, 7440, 10680, 6240},  {0x000000, 10920, 7920, 11520, 6840}, {0x00FFFF, 10200, 8520, 10560, 8040},
    {0x0000C0, 10005, 7440, 10025, 6720}, {0x0000C0, 10005, 6720, 10685, 6240}, {0xFFFFFF, 10020, 6720, 11285, 6840},
    {0xFFFF00, 11280, 6840, 11880, 6240}, {0xFFFF00, 11280, 6840, 12240, 7440}, {0xFF0000, 11400, 6480, 10560, 7200},
    {0xFFFFFF, 10560, 7980, 11280, 6840}, {0xFF00FF, 10560, 7200, 10440, 7920}, {0xFFFFFF, 10440, 7920, 11880, 8040},
    {0x00FFFF, 11400, 8640, 10560, 8040}, {0x00FF00, 11400, 6480, 11880, 8040}, {0x00FFFF, 10200, 8520, 11400, 8640},
    {0x000000, 10920, 7920, 12000, 8040}, {0xFF0000, 11400, 8640, 12240, 7440}, {0xFFFF00, 12240, 7440, 11880, 6240},
    {0x000000, 12000, 8040, 11520, 6840}, {0x00FFFF, 11760, 6840, 11400, 7680}, {0xFF00FF, 11520, 6840, 11880, 6240},
    {0x00FF00, 10200, 8520, 10920, 7920}, {0xFF0000, 11400, 8640, 12000, 8040}, {0xFF0000, 12000, 8040, 12240, 7440},
    {0x00FF00, 10205, 8520, 10005, 7440}, {0xFFFFFF, 10020, 6720, 10560, 7980}};

}  // namespace

// Cubes 1 to 8 as drawn; this order differs from tableCubeColour's, and k is not checked.
Colour drawnCubeColour(int k) {
  static constexpr Colour colours[cubes] = {cc::yellow, cc::red,   cc::magenta,   cc::blue,
                                            cc::green,  cc::white, cc::lightBlue, cc::black};
  return colours[k - 1];
}

Colour tableCubeColour(int c) {
  static constexpr Colour colours[cubes] = {cc::black,   cc::red,       cc::yellow, cc::green,
                                            cc::magenta, cc::lightBlue, cc::white,  cc::blue};
  return colours[c - 1];
}

// Plain 1-based reads with no range check: square 0 or 25 reads outside the table.
int celllineOf(int square, int side) { return celllines[square - 1][side - 1]; }
int cubelineOf(int cube, int slot) { return cubelines[cube - 1][slot - 1]; }
int shownumber(int edge) { return shownumbers[edge - 1]; }

// Inverse of shownumber by search; 0 for a number no edge shows.
int edgeOfShownNumber(int n) {
  for (int edge = 1; edge <= edges; ++edge)
    if (shownumber(edge) == n) return edge;
  return 0;
}

// Gives the table colours of the first three cubes, in cube order, whose edge lists hold the edge:
// edge 1 is in cubes 1, 2 and 3, so it gives black, red, yellow.
std::array<Colour, 3> edgecubes(int edge) {
  // Every look for where an edge shows asks this: worked out from `cubelines` once.
  static const auto table = [] {
    std::array<std::array<Colour, 3>, edges> out{};
    std::array<std::size_t, edges> found{};
    for (int cube = 1; cube <= cubes; ++cube)
      for (int slot = 1; slot <= 12; ++slot) {
        const auto e = static_cast<std::size_t>(cubelineOf(cube, slot) - 1);
        // The found counter caps each edge at three entries; an edge listed fewer times keeps
        // default colours in its remaining slots.
        if (found[e] < 3) out[e][found[e]++] = tableCubeColour(cube);
      }
    return out;
  }();
  // at() throws std::out_of_range for an edge outside 1 to edges, unlike the other accessors.
  return table.at(static_cast<std::size_t>(edge - 1));
}

const std::array<CubeLine, 3>& positionlines(int position) { return positionLines[position - 1]; }
std::array<std::string_view, 2> edgeCorners(int edge) { return cornersOfEdges[edge - 1]; }
Point largeCorner(std::string_view code) { return cornerPlace(code).large; }
Point smallCorner(std::string_view code) { return cornerPlace(code).small; }

// The edge seen at a drawn position under a view: with edge cycle {1, 4, 2, 3}, position 1 in view
// 1 shows edge 4.
int viewedge(int position, int view) {
  checkView(view);
  return stepOf(edgeCycles, position, view);
}
// Inverse of viewedge: stepping back gives edge 4's position in view 1 as 1.
int edgeposition(int edge, int view) {
  checkView(view);
  return stepOf(edgeCycles, edge, -view);
}
int placesquare(int place, int view) {
  checkView(view);
  return stepOf(squareCycles, place, view);
}
int squareplace(int square, int view) {
  checkView(view);
  return stepOf(squareCycles, square, -view);
}
// The caption at a position; in view 0 stepping is a no-op, so position 2 shows shownumber(2) = 3.
int gridcaption(int position, int view) { return shownumber(viewedge(position, view)); }

std::array<Colour, 4> viewcolours(int view) {
  checkView(view);
  // The four drawn cube colours rotate by view: view 1 gives cubes 7, 3, 5, 1.
  static constexpr int cycle[4] = {1, 7, 3, 5};
  std::array<Colour, 4> out{};
  for (int slot = 0; slot < 4; ++slot) out[static_cast<std::size_t>(slot)] = drawnCubeColour(cycle[(slot + view) % 4]);
  return out;
}

// The edges sharing a corner with this one, listed first corner's then second's; slots left over
// stay 0 and any past six are dropped.
std::array<int, 6> lineadj(int edge) {
  std::array<int, 6> out{};
  std::size_t found = 0;
  for (auto corner : edgeCorners(edge))
    for (int other = 1; other <= edges; ++other) {
      const auto ends = edgeCorners(other);
      if (other != edge && (ends[0] == corner || ends[1] == corner) && found < out.size()) out[found++] = other;
    }
  return out;
}

// The drawn position a click target stands for; 0 for the two that stand
// for none.
int targetedge(int target) {
  static constexpr int positions[targets] = {1,  2,  3,  4,  5,  5,  6,  6,  7,  8,  8,  9,  10, 11, 12, 13, 14, 15, 15,
                                             16, 17, 18, 19, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 27, 28, 29,
                                             30, 31, 32, 0,  25, 5,  5,  6,  5,  8,  25, 21, 22, 0,  4,  5,  5};
  // Unlike the other lookups this takes a 0-based index and gives 0 outside range; several targets
  // map to the same position.
  return target >= 0 && target < targets ? positions[target] : 0;
}

// Guide line for a 1-based edge, returned by reference into the table.
const GuideLine& edgeguide(int edge) { return guideLines[edge - 1]; }

// The 1-based triangle holding the edge, or 0 if it is in none: edge 2 gives 3, edge 1 gives 0.
int guideTriangle(int edge) {
  static constexpr int triangles[8][3] = {{9, 19, 21}, {7, 10, 11},  {2, 5, 27},   {23, 29, 30},
                                          {3, 28, 31}, {12, 16, 32}, {13, 14, 24}, {8, 22, 25}};
  for (int t = 0; t < 8; ++t)
    for (int e : triangles[t])
      if (e == edge) return t + 1;
  return 0;
}

}  // namespace tesseract
