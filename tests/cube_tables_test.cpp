// The cube board's numbering: the incidence tables, the design picture's
// dots, the players' grid numbers, the four views and the extra strokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "boards/cube/tables.h"

namespace {

using namespace cube;

// Collects the four sides of a square as a set. If two sides shared a line number the set would
// hold fewer than four, which the size check in the block test catches.
std::set<int> sidesOf(int square) {
  std::set<int> out;
  for (int k = 1; k <= 4; ++k) out.insert(celllineOf(square, k));
  return out;
}

// Gathers a cube's twelve edges into a set. Duplicates collapse, so the size check of 12 in the
// face test proves every edge is distinct.
std::set<int> edgesOf(int cube) {
  std::set<int> out;
  for (int e = 1; e <= 12; ++e) out.insert(cubelineOf(cube, e));
  return out;
}

// Scans squares in ascending order, so the result is sorted and can be compared directly with a
// literal vector.
std::vector<int> squaresWithLine(int line) {
  std::vector<int> out;
  for (int s = 1; s <= squares; ++s)
    if (sidesOf(s).count(line)) out.push_back(s);
  return out;
}

std::vector<int> cubesWithLine(int line) {
  std::vector<int> out;
  for (int c = 1; c <= cubes; ++c)
    if (edgesOf(c).count(line)) out.push_back(c);
  return out;
}

// A square is pushed once for each face of a cube that names it. A cube listing the same square
// twice would therefore count twice.
std::vector<int> cubesWithSquare(int square) {
  std::vector<int> out;
  for (int c = 1; c <= cubes; ++c)
    for (int f = 1; f <= 6; ++f)
      if (cubecellOf(c, f) == square) out.push_back(c);
  return out;
}

// Spot-checks hand-written rows of each table. Sides, edges and faces are numbered from 1, so slot
// k of an array holds entry k - 1.
TEST(CubeIncidence, SampleRowsOfTheThreeTables) {
  const struct {
    int square;
    std::array<int, 4> sides;
  } celllineRows[] = {
      {1, {1, 11, 3, 12}},   {4, {4, 7, 6, 8}},     {7, {15, 20, 17, 21}},  {12, {28, 31, 30, 32}},
      {13, {12, 40, 24, 37}}, {18, {8, 44, 20, 41}}, {23, {22, 51, 34, 48}}, {25, {5, 44, 17, 43}},
      {29, {3, 41, 15, 40}},  {31, {15, 50, 27, 49}}, {36, {14, 48, 26, 47}},
  };
  for (const auto& row : celllineRows)
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(celllineOf(row.square, k), row.sides[static_cast<std::size_t>(k - 1)])
          << "square " << row.square << " side " << k;

  const struct {
    int cube;
    std::array<int, 12> edges;
  } cubelineRows[] = {
      {1, {1, 11, 3, 12, 37, 38, 40, 41, 13, 23, 15, 24}},
      {4, {4, 7, 6, 8, 41, 42, 44, 45, 16, 19, 18, 20}},
      {6, {14, 22, 16, 23, 47, 48, 50, 51, 26, 34, 28, 35}},
      {7, {15, 20, 17, 21, 49, 50, 52, 53, 27, 32, 29, 33}},
  };
  for (const auto& row : cubelineRows)
    for (int e = 1; e <= 12; ++e)
      EXPECT_EQ(cubelineOf(row.cube, e), row.edges[static_cast<std::size_t>(e - 1)])
          << "cube " << row.cube << " edge " << e;

  const struct {
    int cube;
    std::array<int, 6> faces;
  } cubecellRows[] = {
      {1, {1, 5, 13, 17, 29, 33}},
      {3, {3, 7, 14, 18, 25, 29}},
      {6, {6, 10, 19, 23, 32, 36}},
      {8, {8, 12, 20, 24, 28, 32}},
  };
  for (const auto& row : cubecellRows)
    for (int f = 1; f <= 6; ++f)
      EXPECT_EQ(cubecellOf(row.cube, f), row.faces[static_cast<std::size_t>(f - 1)])
          << "cube " << row.cube << " face " << f;
}

TEST(CubeIncidence, CentreUprightAndCornerLineLieWhereTheyShould) {
  EXPECT_EQ(squaresWithLine(41), (std::vector<int>{17, 18, 29, 30}));
  EXPECT_EQ(cubesWithLine(41), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(squaresWithLine(1), (std::vector<int>{1, 33}));
}

// The size check alone fails on a repeated edge. The inner loop checks that each face's four sides
// are among its cube's own edges.
TEST(CubeIncidence, EveryFaceIsBoundedByEdgesOfItsCube) {
  for (int c = 1; c <= cubes; ++c) {
    const std::set<int> edges = edgesOf(c);
    EXPECT_EQ(edges.size(), 12u) << "cube " << c;
    for (int f = 1; f <= 6; ++f)
      for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(edges.count(celllineOf(cubecellOf(c, f), k))) << "cube " << c << " face " << f << " side " << k;
  }
}

// Tallies each line by the pair (squares it bounds, cubes it is an edge of).
TEST(CubeIncidence, LinesAndSquaresAreSharedAsTheBlockDemands) {
  // Squares and cubes a line lies in -> how many such lines.
  std::map<std::pair<int, int>, int> lineKinds;
  int sides = 0;
  for (int j = 1; j <= lines; ++j) {
    const int inSquares = static_cast<int>(squaresWithLine(j).size());
    ++lineKinds[{inSquares, static_cast<int>(cubesWithLine(j).size())}];
    sides += inSquares;
  }
  // Every square has four sides, so 36 squares give 144. From the kinds below: 24·2 + 24·3 + 6·4 =
  // 48 + 72 + 24 = 144, over 24 + 24 + 6 = 54 lines.
  EXPECT_EQ(sides, 144);
  EXPECT_EQ(lineKinds, (std::map<std::pair<int, int>, int>{{{2, 1}, 24}, {{3, 2}, 24}, {{4, 4}, 6}}));

  std::map<int, int> squareKinds;
  for (int s = 1; s <= squares; ++s) {
    EXPECT_EQ(sidesOf(s).size(), 4u) << "square " << s;
    ++squareKinds[static_cast<int>(cubesWithSquare(s).size())];
  }
  // 24 squares belong to one cube and 12 are shared by two. That gives 24 + 2·12 = 48 faces, which
  // is 8 cubes times 6.
  EXPECT_EQ(squareKinds, (std::map<int, int>{{1, 24}, {2, 12}}));
}

TEST(CubeDots, EveryLineJoinsTwoNeighbouringDotsDrawnApart) {
  for (int j = 1; j <= lines; ++j) {
    // Each line's two end dots are grid coordinates (x, d, z). A total step of 1 across the three
    // axes means the dots are neighbours along one axis.
    const auto [a, b] = lineEnds(j);
    EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.d - b.d) + std::abs(a.z - b.z), 1) << "line " << j;
    EXPECT_NE(dotPosition(a.x, a.d, a.z), dotPosition(b.x, b.d, b.z)) << "line " << j;
    // lineBetween must ignore the order of its ends.
    EXPECT_EQ(lineBetween(a, b), j);
    EXPECT_EQ(lineBetween(b, a), j);
  }
  // Pairs that are not one step apart along one axis give 0. These are a diagonal, a gap of two,
  // and a dot at x = 3, outside the 0..2 range the other tests use.
  EXPECT_EQ(lineBetween({0, 0, 0}, {1, 1, 0}), 0);
  EXPECT_EQ(lineBetween({0, 0, 0}, {0, 0, 2}), 0);
  EXPECT_EQ(lineBetween({2, 0, 0}, {3, 0, 0}), 0);
}

TEST(CubeDots, TheObliquePictureKeepsItsDirections) {
  // Rightwards goes right, backwards goes up and right, downwards straight
  // down: a mistyped position breaks one of these.
  for (int z = 0; z <= 2; ++z)
    for (int d = 0; d <= 2; ++d)
      for (int x = 0; x <= 2; ++x) {
        // Picture y grows downward, so a step back (d + 1) lowers y while a step down (z + 1)
        // raises it.
        const Point p = dotPosition(x, d, z);
        if (x < 2) {
          EXPECT_GT(dotPosition(x + 1, d, z).x, p.x) << x << d << z;
        }
        if (d < 2) {
          EXPECT_GT(dotPosition(x, d + 1, z).x, p.x) << x << d << z;
          EXPECT_LT(dotPosition(x, d + 1, z).y, p.y) << x << d << z;
        }
        if (z < 2) {
          EXPECT_EQ(dotPosition(x, d, z + 1).x, p.x) << x << d << z;
          EXPECT_GT(dotPosition(x, d, z + 1).y, p.y) << x << d << z;
        }
      }
  // The two exact heights pin the picture's scale, which the direction checks alone leave free.
  EXPECT_EQ(dotPosition(0, 2, 0).y, 960);
  EXPECT_EQ(dotPosition(2, 0, 0).y, 3360);
}

// Each run maps consecutive internal lines to consecutive grid numbers, rising or falling.
TEST(CubeGridNumbers, RenumberTheInternalLinesInRuns) {
  const struct {
    int firstLine, lastLine, firstNumber, lastNumber;
  } runs[] = {
      {1, 6, 1, 6},    {7, 12, 12, 7},  {13, 18, 22, 27}, {19, 24, 33, 28}, {25, 30, 43, 48},
      {31, 36, 54, 49}, {37, 45, 13, 21}, {46, 54, 34, 42},
  };
  for (const auto& run : runs) {
    const int step = run.lastNumber > run.firstNumber ? 1 : -1;
    for (int j = run.firstLine; j <= run.lastLine; ++j) {
      const int n = run.firstNumber + step * (j - run.firstLine);
      EXPECT_EQ(shownline(j), n) << "line " << j;
      EXPECT_EQ(lineOfGridNumber(n), j) << "grid number " << n;
    }
  }
}

// Written out line by line and square by square for views 2, 3 and 4.
constexpr std::array<std::array<int, lines>, 3> viewlineRows = {{
    {10, 7,  11, 8,  12, 9,  5,  3,  1,  6,  4,  2,  22, 19, 23, 20, 24, 21, 17, 15, 13, 18, 16, 14, 34, 31, 35,
     32, 36, 33, 29, 27, 25, 30, 28, 26, 39, 42, 45, 38, 41, 44, 37, 40, 43, 48, 51, 54, 47, 50, 53, 46, 49, 52},
    {6,  5,  4,  3,  2,  1,  12, 11, 10, 9,  8,  7,  18, 17, 16, 15, 14, 13, 24, 23, 22, 21, 20, 19, 30, 29, 28,
     27, 26, 25, 36, 35, 34, 33, 32, 31, 45, 44, 43, 42, 41, 40, 39, 38, 37, 54, 53, 52, 51, 50, 49, 48, 47, 46},
    {9,  12, 8,  11, 7,  10, 2,  4,  6,  1,  3,  5,  21, 24, 20, 23, 19, 22, 14, 16, 18, 13, 15, 17, 33, 36, 32,
     35, 31, 34, 26, 28, 30, 25, 27, 29, 43, 40, 37, 44, 41, 38, 45, 42, 39, 52, 49, 46, 53, 50, 47, 54, 51, 48},
}};
// Row v - 2 gives, for each place of view v, the square shown there. View 1 has no row because it
// is the identity.
constexpr std::array<std::array<int, squares>, 3> circlecellRows = {{
    {3,  1,  4,  2,  7,  5,  8,  6,  11, 9,  12, 10, 25, 26, 27, 28, 29, 30,
     31, 32, 33, 34, 35, 36, 22, 21, 24, 23, 18, 17, 20, 19, 14, 13, 16, 15},
    {4,  3,  2,  1,  8,  7,  6,  5,  12, 11, 10, 9,  22, 21, 24, 23, 18, 17,
     20, 19, 14, 13, 16, 15, 34, 33, 36, 35, 30, 29, 32, 31, 26, 25, 28, 27},
    {2,  4,  1,  3,  6,  8,  5,  7,  10, 12, 9,  11, 34, 33, 36, 35, 30, 29,
     32, 31, 26, 25, 28, 27, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
}};

// In view 1 every line and square stands at its own number.
TEST(CubeViews, ViewOneIsTheDesignPicture) {
  for (int j = 1; j <= lines; ++j) {
    EXPECT_EQ(viewline(1, j), j);
    EXPECT_EQ(lineAtPlace(1, j), j);
  }
  for (int s = 1; s <= squares; ++s) EXPECT_EQ(circlecell(1, s), s);
}

TEST(CubeViews, TurnedViewsPlaceEveryLineAndSquareAsDrawn) {
  for (int v = 2; v <= views; ++v) {
    const auto& lineRow = viewlineRows[static_cast<std::size_t>(v - 2)];
    for (int j = 1; j <= lines; ++j) {
      EXPECT_EQ(viewline(v, j), lineRow[static_cast<std::size_t>(j - 1)]) << "view " << v << " line " << j;
      // Feeding viewline's place back through lineAtPlace must return the line, so the two are
      // inverses in every view.
      EXPECT_EQ(lineAtPlace(v, viewline(v, j)), j) << "view " << v << " line " << j;
    }
    const auto& squareRow = circlecellRows[static_cast<std::size_t>(v - 2)];
    for (int s = 1; s <= squares; ++s)
      EXPECT_EQ(circlecell(v, s), squareRow[static_cast<std::size_t>(s - 1)]) << "view " << v << " place " << s;
  }
  // Repeats entries of the written-out rows as direct checks: view 3's row starts with 6, its 37th
  // entry is 45, and its first square is 4.
  EXPECT_EQ(viewline(3, 1), 6);
  EXPECT_EQ(viewline(3, 37), 45);
  EXPECT_EQ(circlecell(3, 1), 4);
}

// Applying view 2 four times is the identity, as a quarter turn must be.
TEST(CubeViews, FourQuarterTurnsComeBackToTheStart) {
  for (int j = 1; j <= lines; ++j) EXPECT_EQ(viewline(2, viewline(2, viewline(2, viewline(2, j)))), j) << j;
  for (int s = 1; s <= squares; ++s)
    EXPECT_EQ(circlecell(2, circlecell(2, circlecell(2, circlecell(2, s)))), s) << s;
}

TEST(CubeViews, EachPlaceIsBoundedByTheSidesOfTheSquareItShows) {
  for (int v = 1; v <= views; ++v)
    for (int s = 1; s <= squares; ++s) {
      std::set<int> drawn;
      // Place s shows square circlecell(v, s). Its sides, moved to where view v draws them, must
      // be exactly the lines around place s in the design numbering.
      for (int k = 1; k <= 4; ++k) drawn.insert(viewline(v, celllineOf(circlecell(v, s), k)));
      EXPECT_EQ(drawn, sidesOf(s)) << "view " << v << " place " << s;
    }
}

// extraForCubes throws std::out_of_range for a line in any other number of cubes, which makes this
// test error out.
TEST(CubeStrokes, SharedLinesGetExtraStrokesByHowManyCubesShareThem) {
  // A four-cube line has three strokes in all, so one of its cubes goes unshown.
  const std::map<int, int> extraForCubes = {{1, 0}, {2, 1}, {4, 2}};
  std::map<int, int> extra;
  // Strokes above lines are extras, each naming the line it doubles. Lines with no extra stay at 0
  // through the map's default.
  for (int stroke = lines + 1; stroke <= strokes; ++stroke) ++extra[extraStrokeLine(stroke)];
  for (int j = 1; j <= lines; ++j)
    EXPECT_EQ(extra[j], extraForCubes.at(static_cast<int>(cubesWithLine(j).size()))) << "line " << j;
  // Spot checks against the first, a middle and the last extra stroke numbers.
  EXPECT_EQ(extraStrokeLine(55), 18);
  EXPECT_EQ(extraStrokeLine(78), 41);
  EXPECT_EQ(extraStrokeLine(90), 17);
}

}  // namespace
