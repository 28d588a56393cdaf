// The cube board's four views: what each fixed place of the drawing shows,
// written out place by place and checked against the layouts the board builds
// from view 1 and the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <vector>

#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"

namespace {

using forms::Colour;
using namespace cube;

// Turns a signed loop counter into the std::size_t that std::array indexing takes, so that the
// 1-based int counters used throughout can index the tables without sign-conversion warnings.
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Fills the tables expect to follow the platform's window background, not a fixed value;
// squareTables uses it where a square's fill is this shade.
constexpr Colour windowBackground = forms::colours::systemWindowBackground;

// ---- Grid captions ---------------------------------------------------------

const std::array<std::array<int, 54>, 5> captionRows{{
    {},
    {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
     28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
    {10, 7,  11, 8,  12, 9,  5,  3,  1,  6,  4,  2,  19, 16, 13, 20, 17, 14, 21, 18, 15, 31, 28, 32, 29, 33, 30,
     26, 24, 22, 27, 25, 23, 40, 37, 34, 41, 38, 35, 42, 39, 36, 52, 49, 53, 50, 54, 51, 47, 45, 43, 48, 46, 44},
    {6,  5,  4,  3,  2,  1,  12, 11, 10, 9,  8,  7,  21, 20, 19, 18, 17, 16, 15, 14, 13, 27, 26, 25, 24, 23, 22,
     33, 32, 31, 30, 29, 28, 42, 41, 40, 39, 38, 37, 36, 35, 34, 48, 47, 46, 45, 44, 43, 54, 53, 52, 51, 50, 49},
    {9,  12, 8,  11, 7,  10, 2,  4,  6,  1,  3,  5,  15, 18, 21, 14, 17, 20, 13, 16, 19, 30, 33, 29, 32, 28, 31,
     23, 25, 27, 22, 24, 26, 36, 39, 42, 35, 38, 41, 34, 37, 40, 51, 54, 50, 53, 49, 52, 44, 46, 48, 43, 45, 47},
}};

// Checks every view's caption at every grid place against captionRows; rows are indexed by view
// and row 0 is empty. The layout's gridCaption is 1-based while a row is 0-based, hence k - 1:
// view 2 at grid place 1 must show 10.
TEST(CubeViews, GridCaptionsOfEveryView) {
  for (int view = 1; view <= 4; ++view) {
    const ViewLayout& layout = viewLayout(view);
    for (int k = 1; k <= 54; ++k) {
      EXPECT_EQ(layout.gridCaption[k], captionRows[at(view)][at(k - 1)]) << "view " << view << " grid place " << k;
    }
  }
}

// Checks that each view shows every number 1 to 54 once, and that every number stays in the run
// its place belongs to.
TEST(CubeViews, EveryGridNumberStandsOnceWithinItsRun) {
  // Levels 1-12, 22-33, 43-54 and the uprights 13-21, 34-42 turn in themselves.
  auto run = [](int n) { return n <= 12 ? 0 : n <= 21 ? 1 : n <= 33 ? 2 : n <= 42 ? 3 : 4; };
  // Each view is checked on its own, with a fresh set.
  for (int view = 1; view <= 4; ++view) {
    const ViewLayout& layout = viewLayout(view);
    // Fifty-four distinct numbers whose smallest is 1 and largest is 54 must be exactly 1 to 54,
    // so the checks below prove a permutation.
    std::set<int> seen;
    for (int k = 1; k <= 54; ++k) {
      const int n = layout.gridCaption[k];
      // insert reports false on a number already seen, so a duplicate fails here with the number
      // named.
      EXPECT_TRUE(seen.insert(n).second) << "view " << view << " shows " << n << " twice";
      // Number and place must fall in the same run: view 2 shows 19 at place 13, and both lie in
      // 13 to 21, run 1.
      EXPECT_EQ(run(n), run(k)) << "view " << view << " grid place " << k;
    }
    EXPECT_EQ(seen.size(), 54u) << "view " << view;
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 54);
    // The two uprights on the turning axis keep their numbers.
    EXPECT_EQ(layout.gridCaption[17], 17);
    EXPECT_EQ(layout.gridCaption[38], 38);
  }
}

// Walks a line through viewline to its place and through shownline to its grid place, whose
// caption must be the expected number.
TEST(CubeViews, GridNumberBesideALineIsThatLinesNumber) {
  // Grid place k stands beside the line place that view 1 gives grid number k.
  struct Case {
    // For each view and line: the place viewline returns, the grid place shownline gives for it,
    // and the caption shown there.
    int view, line, place, gridPlace, caption;
  };
  const Case cases[] = {
      {2, 1, 10, 9, 1},   {3, 1, 6, 6, 1},     {3, 45, 37, 13, 21}, {3, 37, 45, 21, 13},
      {4, 1, 9, 10, 1},   {2, 41, 41, 17, 17}, {4, 50, 50, 38, 38}, {2, 9, 1, 1, 10},
  };
  // The three steps are checked in order, so a failure points at the first mapping that differs.
  for (const Case& c : cases) {
    EXPECT_EQ(viewline(c.view, c.line), c.place);
    EXPECT_EQ(shownline(c.place), c.gridPlace);
    EXPECT_EQ(viewLayout(c.view).gridCaption[c.gridPlace], c.caption) << "view " << c.view << " line " << c.line;
  }
}

// Checks designGridColour on a sample of grid numbers; it is indexed by the number, not by where a
// view puts it.
TEST(CubeViews, DesignGridColours) {
  struct Case {
    int number;
    Colour colour;
  };
  const Case cases[] = {
      {1, 0xFF},     {3, 0x80},     {4, 0xC0FFC0}, {10, 0x0},      {11, 0x4000},   {14, 0x80FF},
      {26, 0x400040}, {27, 0x808000}, {30, 0xC0FFFF}, {37, 0xFF80FF}, {41, 0x800000}, {46, 0xFFC0C0},
      {51, 0xFFFFFF}, {53, 0x800000}, {54, 0xFF0000},
  };
  // The number is streamed into the message because the cases share one line of code.
  for (const Case& c : cases) EXPECT_EQ(designGridColour(c.number), c.colour) << "grid number " << c.number;
  // A number keeps its colour wherever a view puts it.
  EXPECT_EQ(designGridColour(viewLayout(2).gridCaption[1]), designGridColour(10));
  // View 4 shows number 7 at grid place 5 (captionRows[4][4]).
  EXPECT_EQ(designGridColour(viewLayout(4).gridCaption[5]), designGridColour(7));
}

// ---- Strokes ---------------------------------------------------------------

struct StrokeGroup {
  // The colour that every stroke in the list below must have.
  Colour colour;
  // Stroke numbers from 1 to 90.
  std::vector<int> strokes;
};

// The expected stroke colours per view, row 0 empty so the view number indexes directly. Across a
// view's groups every stroke from 1 to 90 must appear exactly once; two groups may share a colour,
// as strokes 18 and 19 do in views 2 and 4.
const std::array<std::vector<StrokeGroup>, 5> strokeTables{{
    {},
    {
        {0xFF, {1, 3, 12, 13, 23, 24, 37, 40, 63, 69, 78, 85}},
        {0xFFFF, {2, 4, 10, 11, 14, 22, 38, 39, 42, 87, 89}},
        {0x0, {5, 9, 15, 17, 20, 41, 43, 44, 56, 62, 64, 72}},
        {0xC000, {6, 7, 8, 16, 18, 19, 45, 65, 74, 76, 79, 83}},
        {0xFFFF00, {25, 27, 36, 46, 49, 57, 58, 70, 71, 80, 88}},
        {0xFFFFFF, {26, 28, 34, 35, 47, 48, 51, 59, 60}},
        {0x800080, {21, 29, 33, 50, 52, 53, 66, 68, 73, 82, 84, 90}},
        {0xFF0000, {30, 31, 32, 54, 55, 61, 67, 75, 77, 81, 86}},
    },
    {
        {0x0, {1, 3, 12, 13, 23, 24, 37, 40, 63, 69, 78, 85}},
        {0xFF, {2, 4, 10, 11, 14, 22, 38, 39, 42, 87, 89}},
        {0xC000, {5, 9, 15, 17, 20, 41, 43, 44, 56, 62, 64, 72}},
        {0xC000, {18, 19}},
        {0xFFFF, {6, 7, 8, 16, 45, 65, 74, 76, 79, 83}},
        {0x800080, {25, 27, 36, 46, 49, 57, 58, 70, 71, 80, 88}},
        {0xFFFF00, {26, 28, 34, 35, 47, 48, 51, 59, 60}},
        {0xFF0000, {21, 29, 33, 50, 52, 53, 66, 68, 73, 82, 84, 90}},
        {0xFFFFFF, {30, 31, 32, 54, 55, 61, 67, 75, 77, 81, 86}},
    },
    {
        {0xC000, {1, 3, 12, 13, 23, 24, 37, 40, 18, 19, 63, 69, 78, 85}},
        {0x0, {2, 4, 10, 11, 14, 22, 38, 39, 42, 87, 89}},
        {0xFFFF, {5, 9, 15, 17, 20, 41, 43, 44, 56, 62, 64, 72}},
        {0xFF, {6, 7, 8, 16, 45, 65, 74, 76, 79, 83}},
        {0xFF0000, {25, 27, 36, 46, 49, 57, 58, 70, 71, 80, 88}},
        {0x800080, {26, 28, 34, 35, 47, 48, 51, 59, 60}},
        {0xFFFFFF, {21, 29, 33, 50, 52, 53, 66, 68, 73, 82, 84, 90}},
        {0xFFFF00, {30, 31, 32, 54, 55, 61, 67, 75, 77, 81, 86}},
    },
    {
        {0xFFFF, {1, 3, 12, 13, 23, 24, 37, 40, 63, 69, 78, 85}},
        {0xC000, {2, 4, 10, 11, 14, 22, 38, 39, 42, 87, 89}},
        {0xC000, {18, 19}},
        {0xFF, {5, 9, 15, 17, 20, 41, 43, 44, 56, 62, 64, 72}},
        {0x0, {6, 7, 8, 16, 45, 65, 74, 76, 79, 83}},
        {0xFFFFFF, {25, 27, 36, 46, 49, 57, 58, 70, 71, 80, 88}},
        {0xFF0000, {26, 28, 34, 35, 47, 48, 51, 59, 60}},
        {0xFFFF00, {21, 29, 33, 50, 52, 53, 66, 68, 73, 82, 84, 90}},
        {0x800080, {30, 31, 32, 54, 55, 61, 67, 75, 77, 81, 86}},
    },
}};

// Checks every stroke of every view against strokeTables, and that the tables themselves cover
// each stroke once.
TEST(CubeViews, StrokeColoursOfEveryView) {
  for (int view = 1; view <= 4; ++view) {
    // Black is a colour here, so count the listings rather than test for zero.
    std::array<int, 91> listed{};
    // Taken once per view; viewLayout returns a reference that stays usable for the loop.
    const ViewLayout& layout = viewLayout(view);
    for (const StrokeGroup& g : strokeTables[at(view)]) {
      for (int i : g.strokes) {
        ++listed[at(i)];
        // Stroke indices are 1-based in the layout too, so i indexes it directly.
        EXPECT_EQ(layout.stroke[i], g.colour) << "view " << view << " stroke " << i;
      }
    }
    // A stroke missing from the tables leaves 0 here and a stroke listed twice leaves 2; either
    // fails.
    for (int i = 1; i <= 90; ++i) EXPECT_EQ(listed[at(i)], 1) << "view " << view << " stroke " << i;
  }
}

// Strokes 18 and 19 keep 0xC000 in all four views, while the strokes that shared their group in
// view 1 take a new colour with each view.
TEST(CubeViews, TwoLowerEdgesStayGreenWhileTheirCubePlaceTurns) {
  // Indexed by view, entry 0 unused: the colour of strokes 6, 7, 8, 16, 45, 65, 74, 76, 79 and 83
  // in each view, matching strokeTables.
  const std::array<Colour, 5> placeFourColour{0, 0xC000, 0xFFFF, 0xFF, 0x0};
  for (int view = 1; view <= 4; ++view) {
    const ViewLayout& layout = viewLayout(view);
    // Compared unsigned because Colour is an unsigned type in these comparisons.
    EXPECT_EQ(layout.stroke[18], 0xC000u) << "view " << view;
    EXPECT_EQ(layout.stroke[19], 0xC000u) << "view " << view;
    // The same list as the group that excludes 18 and 19 in views 2 to 4.
    for (int i : {6, 7, 8, 16, 45, 65, 74, 76, 79, 83}) {
      EXPECT_EQ(layout.stroke[i], placeFourColour[at(view)]) << "view " << view << " stroke " << i;
    }
    // Their extra strokes serve cube place 8 and turn with it.
    EXPECT_EQ(layout.stroke[55], cubeLineColour(cubeShown(view, 8))) << "view " << view;
    EXPECT_EQ(layout.stroke[61], cubeLineColour(cubeShown(view, 8))) << "view " << view;
  }
}

// Checks which cube each view shows at each of the eight places; every row is a permutation of 1
// to 8.
TEST(CubeViews, CubesShownAtEachPlace) {
  // View 2 shows cube 3 at place 1 and cube 1 at place 2; row 1 is the identity.
  const std::array<std::array<int, 8>, 5> rows{{
      {},
      {1, 2, 3, 4, 5, 6, 7, 8},
      {3, 1, 4, 2, 7, 5, 8, 6},
      {4, 3, 2, 1, 8, 7, 6, 5},
      {2, 4, 1, 3, 6, 8, 5, 7},
  }};
  // Places are 1-based; the row index is place - 1.
  for (int view = 1; view <= 4; ++view) {
    for (int place = 1; place <= 8; ++place) {
      EXPECT_EQ(cubeShown(view, place), rows[at(view)][at(place - 1)]) << "view " << view << " place " << place;
    }
  }
}

TEST(CubeViews, EveryStrokeServesACubeThatHoldsItsLine) {
  // Indexed by line, slot 0 unused: the cube places whose strokes draw that line.
  std::array<std::vector<int>, 55> placesOfLine{};
  for (int i = 1; i <= 90; ++i) {
    const int line = i <= 54 ? i : extraStrokeLine(i);
    const int place = strokeCubePlace(i);
    // ASSERT ends the test at once, so a place below 1 is never passed to cubelineOf or stored.
    ASSERT_GE(place, 1) << "stroke " << i;
    bool holds = false;
    // The loop goes on after a match, but once holds is true the || keeps it true.
    for (int e = 1; e <= 12; ++e) holds = holds || cubelineOf(place, e) == line;
    EXPECT_TRUE(holds) << "stroke " << i << " serves cube place " << place << " off line " << line;
    placesOfLine[at(line)].push_back(place);
  }
  // For every line, the strokes drawing it are set against the cubes that hold it among their
  // edges.
  for (int line = 1; line <= 54; ++line) {
    // Counts (cube, edge) pairs naming the line across all 8 cubes and 12 edges, so a cube naming
    // a line twice counts twice.
    int cubesHolding = 0;
    for (int c = 1; c <= 8; ++c) {
      for (int e = 1; e <= 12; ++e) cubesHolding += cubelineOf(c, e) == line;
    }
    const std::vector<int>& places = placesOfLine[at(line)];
    // A set as large as the vector means no cube place is served twice for one line.
    EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), places.size()) << "line " << line;
    // A four-cube line has one stroke fewer than cubes.
    EXPECT_EQ(static_cast<int>(places.size()), cubesHolding == 4 ? 3 : cubesHolding) << "line " << line;
  }
}

TEST(CubeViews, FourCubeLinesLeaveOneCubePlaceOut) {
  // The line and the three cube places its strokes are expected to serve.
  struct Case {
    int line;
    std::set<int> places;
  };
  const Case cases[] = {
      {15, {3, 7, 1}}, {16, {4, 8, 2}}, {20, {3, 7, 4}}, {23, {1, 5, 2}}, {41, {3, 1, 4}}, {50, {7, 5, 8}},
  };
  // Each case scans all 90 strokes afresh.
  for (const Case& c : cases) {
    std::set<int> places;
    for (int i = 1; i <= 90; ++i) {
      // A stroke's line is worked out as in the test above: itself up to 54, else extraStrokeLine.
      if ((i <= 54 ? i : extraStrokeLine(i)) == c.line) places.insert(strokeCubePlace(i));
    }
    EXPECT_EQ(places, c.places) << "line " << c.line;
  }
}

// ---- Fills and marks -------------------------------------------------------

struct Square {
  // The colour a square place is filled with and the colour of its mark.
  Colour fill, mark;
};

// Expected fill and mark per view and square place (place s at index s - 1), row 0 empty;
// windowBackground stands where a fill follows the platform.
const std::array<std::array<Square, 36>, 5> squareTables{{
    {},
    {{
        {0x80, 0xFF},         {0xFFFF, 0xFFFF},         {0x404040, 0x0},          {0xC000, 0xC000},
        {0xFF80FF, 0xFF80FF}, {0x80FFFF, 0x80FFFF},     {0x400040, 0x400040},     {0x808000, 0x808000},
        {0xC0C000, 0xFFFF00}, {windowBackground, 0xFFFFFF}, {0x800080, 0x800080}, {0xC00000, 0xFF0000},
        {0x80, 0xFF},         {0x404040, 0x0},          {0xC0C000, 0xFFFF00},     {0x800080, 0x800080},
        {0x80FF, 0x80FF},     {0x4000, 0x4000},         {0xFFFFC0, 0xFFFFC0},     {0x400040, 0x400040},
        {0xFFFF, 0xFFFF},     {0xC000, 0xC000},         {windowBackground, 0xFFFFFF}, {0xC00000, 0xFF0000},
        {0x404040, 0x0},      {0xC000, 0xC000},         {0x800080, 0x800080},     {0xC00000, 0xFF0000},
        {0x40, 0x80},         {0xFF00, 0xFF00},         {0xC000C0, 0xC000C0},     {0xFFC0C0, 0xFFC0C0},
        {0x80, 0xFF},         {0xFFFF, 0xFFFF},         {0xC0C000, 0xFFFF00},     {windowBackground, 0xFFFFFF},
    }},
    {{
        {0x404040, 0x0},      {0x80, 0xFF},             {0xC000, 0xC000},         {0xFFFF, 0xFFFF},
        {0x400040, 0x400040}, {0xFF80FF, 0xFF80FF},     {0x808000, 0x808000},     {0x80FFFF, 0x80FFFF},
        {0x800080, 0x800080}, {0xC0C000, 0xFFFF00},     {0xC00000, 0xFF0000},     {windowBackground, 0xFFFFFF},
        {0x404040, 0x0},      {0xC000, 0xC000},         {0x800080, 0x800080},     {0xC00000, 0xFF0000},
        {0x40, 0x80},         {0xFF00, 0xFF00},         {0xC000C0, 0xC000C0},     {0xFFC0C0, 0xFFC0C0},
        {0x80, 0xFF},         {0xFFFF, 0xFFFF},         {0xC0C000, 0xFFFF00},     {windowBackground, 0xFFFFFF},
        {0xC000, 0xC000},     {0xFFFF, 0xFFFF},         {0xC00000, 0xFF0000},     {windowBackground, 0xFFFFFF},
        {0x4000, 0x4000},     {0x80FF, 0x80FF},         {0x400040, 0x400040},     {0xFFFFC0, 0xFFFFC0},
        {0x404040, 0x0},      {0x80, 0xFF},             {0x800080, 0x800080},     {0xC0C000, 0xFFFF00},
    }},
    {{
        {0xC000, 0xC000},     {0x404040, 0x0},          {0xFFFF, 0xFFFF},         {0x80, 0xFF},
        {0x808000, 0x808000}, {0x400040, 0x400040},     {0x80FFFF, 0x80FFFF},     {0xFF80FF, 0xFF80FF},
        {0xC00000, 0xFF0000}, {0x800080, 0x800080},     {windowBackground, 0xFFFFFF}, {0xC0C000, 0xFFFF00},
        {0xC000, 0xC000},     {0xFFFF, 0xFFFF},         {0xC00000, 0xFF0000},     {windowBackground, 0xFFFFFF},
        {0x4000, 0x4000},     {0x80FF, 0x80FF},         {0x400040, 0x400040},     {0xFFFFC0, 0xFFFFC0},
        {0x404040, 0x0},      {0x80, 0xFF},             {0x800080, 0x800080},     {0xC0C000, 0xFFFF00},
        {0xFFFF, 0xFFFF},     {0x80, 0xFF},             {windowBackground, 0xFFFFFF}, {0xC0C000, 0xFFFF00},
        {0xFF00, 0xFF00},     {0x40, 0x80},             {0xFFC0C0, 0xFFC0C0},     {0xC000C0, 0xC000C0},
        {0xC000, 0xC000},     {0x404040, 0x0},          {0xC00000, 0xFF0000},     {0x800080, 0x800080},
    }},
    {{
        {0xFFFF, 0xFFFF},     {0xC000, 0xC000},         {0x80, 0xFF},             {0x404040, 0x0},
        {0x80FFFF, 0x80FFFF}, {0x808000, 0x808000},     {0xFF80FF, 0xFF80FF},     {0x400040, 0x400040},
        {windowBackground, 0xFFFFFF}, {0xC00000, 0xFF0000}, {0xC0C000, 0xFFFF00}, {0x800080, 0x800080},
        {0xFFFF, 0xFFFF},     {0x80, 0xFF},             {windowBackground, 0xFFFFFF}, {0xC0C000, 0xFFFF00},
        {0xFF00, 0xFF00},     {0x40, 0x80},             {0xFFC0C0, 0xFFC0C0},     {0xC000C0, 0xC000C0},
        {0xC000, 0xC000},     {0x404040, 0x0},          {0xC00000, 0xFF0000},     {0x800080, 0x800080},
        {0x80, 0xFF},         {0x404040, 0x0},          {0xC0C000, 0xFFFF00},     {0x800080, 0x800080},
        {0x80FF, 0x80FF},     {0x4000, 0x4000},         {0xFFFFC0, 0xFFFFC0},     {0x400040, 0x400040},
        {0xFFFF, 0xFFFF},     {0xC000, 0xC000},         {windowBackground, 0xFFFFFF}, {0xC00000, 0xFF0000},
    }},
}};

// Checks fill and mark at all 36 square places of every view against squareTables.
TEST(CubeViews, FillsAndMarksOfEveryView) {
  for (int view = 1; view <= 4; ++view) {
    const ViewLayout& layout = viewLayout(view);
    for (int s = 1; s <= 36; ++s) {
      const Square& want = squareTables[at(view)][at(s - 1)];
      EXPECT_EQ(layout.fill[s], want.fill) << "view " << view << " fill at square place " << s;
      EXPECT_EQ(layout.mark[s], want.mark) << "view " << view << " mark at square place " << s;
    }
  }
}

// In each view one place has fill 0x40 with mark 0x80, and two places have both fill and mark
// 0x400040; the places move with the view.
TEST(CubeViews, InnerSquaresCarryTheirOwnColoursAlong) {
  // Square 29 alone has a mark unlike its fill; squares 7 and 20 share a colour.
  struct Case {
    // The place holding the 0x40 fill and 0x80 mark in this view.
    int view, oddPlace;
    std::array<int, 2> sharedPlaces;
  };
  // View 1: square place 29 is squareTables[1][28], {0x40, 0x80}; places 7 and 20 hold 0x400040
  // twice.
  const Case cases[] = {{1, 29, {7, 20}}, {2, 17, {5, 31}}, {3, 30, {6, 19}}, {4, 18, {8, 32}}};
  for (const Case& c : cases) {
    const ViewLayout& layout = viewLayout(c.view);
    EXPECT_EQ(layout.fill[c.oddPlace], 0x40u) << "view " << c.view;
    EXPECT_EQ(layout.mark[c.oddPlace], 0x80u) << "view " << c.view;
    for (int s : c.sharedPlaces) {
      EXPECT_EQ(layout.fill[s], 0x400040u) << "view " << c.view << " place " << s;
      EXPECT_EQ(layout.mark[s], 0x400040u) << "view " << c.view << " place " << s;
    }
    // Makes the odd pairing unique: a second place with fill 0x40 fails.
    for (int s = 1; s <= 36; ++s) {
      if (s != c.oddPlace && layout.fill[s] == 0x40) ADD_FAILURE() << "view " << c.view << " place " << s;
    }
  }
}

// Squares of a single cube are outer; each must show the fill shade and line colour of the cube
// the view shows at that cube's place.
TEST(CubeViews, OuterSquaresTakeTheColoursOfTheCubeShownThere) {
  // An outer square is a face of one cube only; an inner one of two.
  std::array<std::vector<int>, 37> cubesOfSquare{};
  for (int c = 1; c <= 8; ++c) {
    // 8 cubes with 6 faces give 48 entries; 24 outer squares with one cube and 12 inner squares
    // with two account for all 48.
    for (int f = 1; f <= 6; ++f) cubesOfSquare[at(cubecellOf(c, f))].push_back(c);
  }
  for (int view = 1; view <= 4; ++view) {
    const ViewLayout& layout = viewLayout(view);
    int outer = 0;
    for (int s = 1; s <= 36; ++s) {
      // Inner squares, and any square with no cube, are left to the tests above.
      if (cubesOfSquare[at(s)].size() != 1) continue;
      ++outer;
      // Converts the square's fixed cube place into the cube that this view puts there.
      const int shown = cubeShown(view, cubesOfSquare[at(s)][0]);
      EXPECT_EQ(layout.fill[s], cubeFillShade(shown)) << "view " << view << " place " << s;
      EXPECT_EQ(layout.mark[s], cubeLineColour(shown)) << "view " << view << " place " << s;
    }
    // Every view must find the same 24 outer squares.
    EXPECT_EQ(outer, 24);
  }
}

// ---- The rest of a layout --------------------------------------------------

TEST(CubeViews, ShortMarksAndKeypad) {
  // The view's two mark numbers and whether it turns on the keypad.
  struct Case {
    int view;
    std::array<int, 2> marks;
    bool keypad;
  };
  // View v has marks 2v - 2 and 2v - 1; only view 1 enables the keypad.
  const Case cases[] = {{1, {0, 1}, true}, {2, {2, 3}, false}, {3, {4, 5}, false}, {4, {6, 7}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(viewLayout(c.view).viewMarks, c.marks) << "view " << c.view;
    EXPECT_EQ(viewLayout(c.view).enablesKeypad, c.keypad) << "view " << c.view;
  }
}

// The design colours equal view 1's layout everywhere except the listed entries. A listed entry
// must also differ from view 1, so the list cannot carry a needless case.
TEST(CubeViews, DesignColoursDifferFromViewOneOnlyWhereListed) {
  // Strokes, fills and marks are separate tables, and an index is only unique within its kind.
  enum Kind { stroke, fill, mark };
  struct Case {
    Kind kind;
    int index;
    Colour design;
  };
  // Fill 4 and mark 12 are listed for different tables; the same index can appear under more than
  // one kind.
  const Case cases[] = {
      {stroke, 8, 0xFF00},    {stroke, 65, 0xFF00},     {stroke, 76, 0xFF00},     {stroke, 79, 0xFF00},
      {stroke, 73, 0xFF00FF}, {stroke, 82, 0xFF00FF},   {fill, 4, 0x8000},        {fill, 22, 0x8000},
      {fill, 26, 0x8000},     {fill, 9, 0xFFFF00},      {fill, 35, 0xFFFF00},     {fill, 10, 0xFFFFFF},
      {fill, 23, 0xFFFFFF},   {fill, 36, 0xFFFFFF},     {fill, 12, 0xFF0000},     {fill, 24, 0xFF0000},
      {mark, 6, 0xC0FFFF},    {mark, 12, 0xC00000},     {mark, 24, 0xC00000},     {mark, 28, 0xC00000},
      {mark, 30, 0x80FF80},   {mark, 31, 0xFF00FF},
  };
  // View 1's layout is the reference for every unlisted entry.
  const ViewLayout& home = viewLayout(1);
  // Linear search returning the first case of the kind and index, or nullptr when it is not
  // listed.
  auto listed = [&](Kind kind, int index) -> const Case* {
    for (const Case& c : cases) {
      if (c.kind == kind && c.index == index) return &c;
    }
    return nullptr;
  };
  for (int i = 1; i <= 90; ++i) {
    const Case* c = listed(stroke, i);
    // A listed stroke must take the design colour; an unlisted one must take view 1's.
    EXPECT_EQ(designStrokeColour(i), c ? c->design : home.stroke[i]) << "stroke " << i;
    if (c) { EXPECT_NE(c->design, home.stroke[i]); }
  }
  // Fills and marks share the square places 1 to 36, so both are checked in one loop.
  for (int s = 1; s <= 36; ++s) {
    const Case* f = listed(fill, s);
    EXPECT_EQ(designFillColour(s), f ? f->design : home.fill[s]) << "fill " << s;
    if (f) { EXPECT_NE(f->design, home.fill[s]); }
    const Case* m = listed(mark, s);
    EXPECT_EQ(designMarkColour(s), m ? m->design : home.mark[s]) << "mark " << s;
    if (m) { EXPECT_NE(m->design, home.mark[s]); }
  }
}

// Each bound is one past its valid range: views 1 to 4, grid numbers 1 to 54, strokes 1 to 90,
// cube places 1 to 8.
TEST(CubeViews, OutOfRangeArgumentsThrow) {
  EXPECT_THROW(viewLayout(0), std::out_of_range);
  EXPECT_THROW(viewLayout(5), std::out_of_range);
  EXPECT_THROW(designGridColour(55), std::out_of_range);
  EXPECT_THROW(designStrokeColour(91), std::out_of_range);
  EXPECT_THROW(cubeShown(1, 9), std::out_of_range);
}

}  // namespace
