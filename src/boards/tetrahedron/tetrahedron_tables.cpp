/*
 * Holds the fixed tables for the tetrahedron board and the 1-based lookups over them: the three
 * lines around each cell, a pair of numbers per cell, how lines and cells move between views,
 * stroke and circle drawing layouts, and the colours of line numbers. Every public lookup checks
 * its arguments with check before touching a table, so a bad number throws std::out_of_range
 * instead of reading outside an array. Views are built from a single permutation per kind: view 1
 * is the identity, and view v applies the view-two table v-1 times. The inverse lookups search
 * that permutation rather than storing more tables.
 */
#include "boards/tetrahedron/tetrahedron_tables.h"

#include <stdexcept>

namespace tetrahedron {

namespace {

using forms::Colour;

constexpr int celllines[cells][3] = {
    {1, 2, 4},    {7, 8, 10},   {4, 8, 13},   {13, 14, 16}, {2, 3, 5},    {14, 15, 17}, {5, 15, 20},  {20, 21, 23},
    {1, 3, 6},    {19, 21, 24}, {6, 9, 19},   {7, 9, 12},   {4, 5, 6},    {8, 9, 11},   {13, 15, 18}, {19, 20, 22},
    {10, 11, 12}, {16, 17, 18}, {11, 18, 22}, {22, 23, 24}, {10, 25, 26}, {16, 28, 29}, {26, 28, 35}, {35, 37, 38},
    {17, 29, 30}, {23, 32, 33}, {30, 32, 36}, {36, 38, 39}, {24, 31, 33}, {12, 25, 27}, {27, 31, 34}, {34, 37, 39},
    {11, 26, 27}, {18, 28, 30}, {22, 31, 32}, {34, 35, 36}};

// Row c-1 is handed back whole by superlinesOf; a {0, 0} row holds no number in the 1-based range,
// so callers must test for it before using the pair as numbers.
constexpr std::array<int, 2> superlines[cells] = {
    {7, 14},  {1, 16},  {0, 0}, {2, 10},  {14, 21}, {2, 23},  {0, 0}, {3, 17},  {7, 21},  {3, 12},  {0, 0}, {1, 24},
    {0, 0},   {0, 0},   {0, 0}, {0, 0},   {16, 24}, {10, 23}, {0, 0}, {12, 17}, {16, 37}, {10, 38}, {0, 0}, {25, 29},
    {23, 38}, {17, 39}, {0, 0}, {29, 33}, {12, 39}, {24, 37}, {0, 0}, {25, 33}, {0, 0},   {0, 0},   {0, 0}, {0, 0}};

// The second view, by place; the third is this turn applied twice.
constexpr int viewTwoLines[lines] = {2, 3,  1,  5,  6,  4,  14, 15, 13, 17, 18, 16, 20, 21, 19, 23, 24, 22, 8, 9,
                                     7, 11, 12, 10, 29, 30, 28, 32, 33, 31, 26, 27, 25, 35, 36, 34, 38, 39, 37};
// Entry p-1 is the cell that cell place p shows in view two, in the same way viewTwoLines does for
// lines.
constexpr int viewTwoCells[cells] = {5,  6,  7,  8,  9,  10, 11, 12, 1,  2,  3,  4,  13, 15, 16, 14, 18, 20,
                                     19, 17, 25, 26, 27, 28, 29, 30, 31, 32, 21, 22, 23, 24, 34, 35, 33, 36};

// Row p-1 gives the drawing data for line place p, read through strokeOf; some colours here, such
// as 0xFFFF00, are among those turnColour rotates, while 0xFFFF and 0xC0C0 are not.
constexpr Stroke strokes[lines] = {
    {3600, 600, 1920, 3000, false, 4, 0xFFFF},    {3600, 600, 4680, 3480, false, 4, 0xFFFF},
    {3600, 600, 5640, 2640, false, 4, 0xFFFF},    {1920, 3000, 4680, 3480, false, 2, 0xFFFF},
    {5640, 2640, 4680, 3480, false, 2, 0xFFFF},   {1920, 3000, 5640, 2640, true, 1, 0xFFFF},
    {1920, 3000, 360, 5520, false, 4, 0xFFFF00},  {1920, 3000, 3240, 6200, false, 2, 0xFFFF00},
    {1920, 3000, 4200, 5040, true, 1, 0xFFFF00},  {360, 5520, 3240, 6200, false, 4, 0xFFFF00},
    {4200, 5040, 3240, 6200, false, 1, 0xFFFF00}, {4200, 5040, 360, 5520, true, 3, 0xFFFF00},
    {4680, 3480, 3240, 6200, false, 2, 0xFF00FF}, {4680, 3480, 5880, 6840, false, 4, 0xFF00FF},
    {4680, 3480, 6840, 5640, false, 2, 0xFF00FF}, {3240, 6195, 5880, 6840, false, 4, 0xFF00FF},
    {6840, 5640, 5880, 6840, false, 4, 0xFF00FF}, {3240, 6200, 6840, 5640, false, 1, 0xFF00FF},
    {5640, 2640, 4200, 5040, true, 1, 0xFF00},    {5625, 2640, 6840, 5640, false, 2, 0xFF00},
    {5640, 2640, 7680, 4680, false, 4, 0xFF00},   {4200, 5040, 6840, 5640, false, 1, 0xFF00},
    {7680, 4680, 6840, 5640, false, 4, 0xFF00},   {4200, 5040, 7680, 4680, true, 3, 0xFF00},
    {2880, 7800, 360, 5520, false, 4, 0xC0C000},  {3240, 6200, 2880, 7800, false, 2, 0xC0C000},
    {4200, 5040, 2880, 7800, true, 1, 0xFFFF00},  {3240, 6200, 5700, 8520, false, 2, 0xC000C0},
    {5880, 6840, 5700, 8520, false, 4, 0xC000C0}, {6840, 5640, 5700, 8520, false, 2, 0xC000C0},
    {4200, 5040, 6720, 7320, true, 1, 0xFF00},    {6840, 5640, 6720, 7320, false, 2, 0xC000},
    {7680, 4680, 6720, 7320, false, 4, 0xC000},   {6720, 7320, 2900, 7800, true, 1, 0xC0C0},
    {5700, 8520, 2880, 7800, false, 2, 0xC0C0},   {6720, 7320, 5700, 8520, false, 2, 0xC0C0},
    {5520, 10200, 2880, 7800, false, 4, 0xC0C0},  {5520, 10200, 5700, 8520, false, 4, 0xC0C0},
    {5520, 10200, 6720, 7320, false, 4, 0xC0C0}};

// Named values for the bool field of each circle layout, so the rows below read as solid or
// hatched rather than as bare true and false.
constexpr bool solid = true, hatched = false;
// Row p-1 gives the circle data for cell place p, read through circleLayoutOf.
constexpr CircleLayout circleLayouts[cells] = {{3060, 2280, 615, 495, solid, 0xFFFF, false, 3060, 2325, 615, 495},
                                               {1500, 4920, 615, 495, solid, 0xFFFF00, true, 1440, 4920, 735, 495},
                                               {3000, 3840, 615, 495, solid, 0xE0E0E0, false, 3000, 3840, 615, 495},
                                               {4320, 5640, 615, 495, solid, 0xFF00FF, true, 4320, 5690, 615, 495},
                                               {4530, 2160, 495, 495, solid, 0xFFFF, false, 4560, 2160, 495, 495},
                                               {5640, 5160, 495, 495, solid, 0xFF00FF, true, 5640, 5160, 495, 495},
                                               {5325, 3480, 495, 495, solid, 0xE0E0E0, false, 5280, 3480, 615, 495},
                                               {6600, 4200, 495, 495, solid, 0xFF00, true, 6600, 4200, 495, 495},
                                               {3480, 1920, 555, 450, hatched, 0xFFFF, false, 3520, 1920, 495, 495},
                                               {5640, 3960, 555, 450, hatched, 0x8000, true, 5640, 3960, 615, 495},
                                               {3720, 3480, 555, 450, hatched, 0xC0C0C0, false, 3720, 3480, 615, 495},
                                               {1920, 4320, 555, 450, hatched, 0x808000, true, 1800, 4320, 735, 495},
                                               {3840, 2955, 855, 255, hatched, 0xFFFF, false, 3840, 2880, 855, 375},
                                               {3000, 4680, 495, 495, hatched, 0xFFFF00, true, 3000, 4680, 495, 495},
                                               {4680, 4800, 615, 495, hatched, 0x800080, true, 4680, 4800, 615, 495},
                                               {5280, 4320, 495, 495, hatched, 0xFF00, true, 5280, 4320, 495, 495},
                                               {2400, 5445, 855, 255, hatched, 0xFFFF00, true, 2400, 5400, 855, 375},
                                               {5040, 6075, 855, 255, hatched, 0xFF00FF, true, 5040, 6000, 735, 375},
                                               {4180, 5420, 855, 255, hatched, 0xFFFFFF, false, 4200, 5340, 855, 330},
                                               {6000, 5040, 855, 255, hatched, 0xFF00, true, 6120, 4960, 735, 375},
                                               {2160, 6240, 540, 495, solid, 0xC0C000, true, 2160, 6240, 495, 495},
                                               {4800, 6840, 495, 495, solid, 0xC000C0, true, 4800, 6840, 495, 495},
                                               {3480, 7080, 495, 495, solid, 0xC0C0C0, false, 3480, 7080, 495, 495},
                                               {4680, 8640, 540, 495, solid, 0xC0C0, false, 4680, 8640, 615, 495},
                                               {6000, 6720, 255, 495, solid, 0xC000C0, true, 5880, 6720, 495, 495},
                                               {6960, 5520, 255, 495, solid, 0xC000, true, 6840, 5520, 495, 495},
                                               {6360, 6840, 255, 495, solid, 0xC0C0C0, false, 6360, 6840, 495, 495},
                                               {5820, 8400, 255, 495, solid, 0xC0C0, false, 5820, 8460, 495, 495},
                                               {6120, 5360, 495, 495, hatched, 0x8000, true, 6180, 5360, 495, 495},
                                               {2400, 5760, 555, 450, hatched, 0x808000, true, 2340, 5760, 615, 495},
                                               {4320, 6360, 615, 495, hatched, 0xC0C0C0, false, 4320, 6360, 615, 495},
                                               {4920, 8160, 555, 450, hatched, 0xC0C0, false, 4920, 8160, 615, 495},
                                               {3360, 6000, 255, 495, hatched, 0x808000, true, 3360, 6000, 375, 495},
                                               {5160, 6360, 615, 495, hatched, 0x800080, true, 5160, 6360, 615, 495},
                                               {5760, 5760, 495, 495, hatched, 0x8000, true, 5880, 5760, 350, 495},
                                               {4920, 7800, 855, 255, hatched, 0xC0C0, false, 4920, 7740, 855, 375}};

// Inclusive bounds: check(0, 1, 3, "side") throws with the message "side", while 1 and 3 pass.
void check(int value, int first, int last, const char* what) {
  if (value < first || value > last) throw std::out_of_range(what);
}

// Applies the view-2 permutation `steps` times.
int turned(const int* viewTwo, int place, int steps) {
  // Each step maps place through the 1-based table, so with steps 0 the place comes back
  // unchanged, which makes view 1 the identity.
  for (int s = 0; s < steps; ++s) place = viewTwo[place - 1];
  return place;
}

// Finds the place that shows number in the given view by trying every place from 1 to count; on
// viewTwoLines, inverse(..., 39, 2, 2) returns 1 because viewTwoLines[0] is 2.
int inverse(const int* viewTwo, int count, int view, int number) {
  for (int place = 1; place <= count; ++place)
    if (turned(viewTwo, place, view - 1) == number) return place;
  // Reached only when no place maps to number, which cannot happen while the table is a
  // permutation of 1..count.
  throw std::logic_error("a view that is no permutation");
}

}  // namespace

// Returns the line on the given side of a cell; celllineOf(1, 3) reads celllines[0][2] and gives
// 4.
int celllineOf(int cell, int side) {
  check(cell, 1, cells, "cell");
  check(side, 1, 3, "side");
  return celllines[cell - 1][side - 1];
}

// Returns a copy of the cell's pair, {0, 0} included.
std::array<int, 2> superlinesOf(int cell) {
  check(cell, 1, cells, "cell");
  return superlines[cell - 1];
}

// Maps a line place in a view to the line number shown there: viewnumberOf(3, 1) applies the
// view-two turn twice, 1 to 2 and then 2 to 3, giving 3.
int viewnumberOf(int view, int place) {
  check(view, 1, views, "view");
  check(place, 1, lines, "line place");
  return turned(viewTwoLines, place, view - 1);
}

// Undoes viewnumberOf for the same view, so lineplaceOf(v, viewnumberOf(v, p)) is p.
int lineplaceOf(int view, int line) {
  check(view, 1, views, "view");
  check(line, 1, lines, "line");
  return inverse(viewTwoLines, lines, view, line);
}

// Does for circle places what viewnumberOf does for line places, using the cell permutation:
// viewcellOf(2, 1) is 5.
int viewcellOf(int view, int place) {
  check(view, 1, views, "view");
  check(place, 1, cells, "circle place");
  return turned(viewTwoCells, place, view - 1);
}

// Undoes viewcellOf for the same view; cellplaceOf(2, 5) finds place 1.
int cellplaceOf(int view, int cell) {
  check(view, 1, views, "view");
  check(cell, 1, cells, "cell");
  return inverse(viewTwoCells, cells, view, cell);
}

// Moves a colour to another hue of the same shade, so that a recoloured view matches its turn.
Colour turnColour(Colour colour, int steps) {
  // One shade of each hue, in the order the turn moves them.
  constexpr Colour shades[3][3] = {
      {0xFFFF00, 0xFF00FF, 0x00FF00}, {0xC0C000, 0xC000C0, 0x00C000}, {0x808000, 0x800080, 0x008000}};
  // Looks for the colour in every row; on a match it steps hue forward and wraps by % 3: 0xC000C0
  // is row 1, hue 1, so steps 1 gives hue 2, 0x00C000, and steps 2 gives hue 0, 0xC0C000.
  for (const auto& shade : shades)
    for (int hue = 0; hue < 3; ++hue)
      if (shade[hue] == colour) return shade[(hue + steps) % 3];
  // Colours outside the table, such as 0xFFFF or 0xE0E0E0, are left as they are by any turn.
  return colour;
}

// Returns a reference into the static table, so it stays valid for the whole run.
const Stroke& strokeOf(int place) {
  check(place, 1, lines, "line place");
  return strokes[place - 1];
}

// Returns a reference into the static table, so it stays valid for the whole run.
const CircleLayout& circleLayoutOf(int place) {
  check(place, 1, cells, "circle place");
  return circleLayouts[place - 1];
}

Colour numberColourOf(int line) {
  check(line, 1, lines, "line");
  if (line <= 6) return 0x00FFFF;
  if (line <= 12) return 0x808000;
  if (line <= 18) return 0xFF00FF;
  if (line <= 24) return 0x00FF00;
  if (line <= 27) return 0x404000;
  if (line <= 30) return 0x800080;
  if (line <= 33) return 0x404000;
  return 0x00C0C0;
}

}  // namespace tetrahedron
