#include "boards/cube/view_layouts.h"

#include <array>
#include <stdexcept>

namespace cube {

namespace {

using forms::Colour;
using forms::Table;

struct CubeColours {
  Colour line;
  Colour fill;
};

// Cube 6's fill is the window background, so it follows the desktop scheme.
constexpr auto cubeColours = tableOf<CubeColours, cubes>({
    {0x0000FF, 0x000080},
    {0x00FFFF, 0x00FFFF},
    {0x000000, 0x404040},
    {0x00C000, 0x00C000},
    {0xFFFF00, 0xC0C000},
    {0xFFFFFF, forms::colours::systemWindowBackground},
    {0x800080, 0x800080},
    {0xFF0000, 0xC00000},
});

// The strokes that serve each cube place. A line shared by two cubes has a
// game-line stroke and one extra stroke, so each cube shows its colour along
// it; a four-cube line has only three strokes and leaves one cube out. A
// place has 9 to 12 strokes; 0 fills up a shorter row.
using StrokeRow = std::array<int, 12>;
constexpr auto strokesOfCubePlace = tableOf<StrokeRow, cubes>({
    {1, 3, 12, 13, 23, 24, 37, 40, 63, 69, 78, 85},
    {2, 4, 10, 11, 14, 22, 38, 39, 42, 87, 89},
    {5, 9, 15, 17, 20, 41, 43, 44, 56, 62, 64, 72},
    {6, 7, 8, 16, 18, 19, 45, 65, 74, 76, 79, 83},
    {25, 27, 36, 46, 49, 57, 58, 70, 71, 80, 88},
    {26, 28, 34, 35, 47, 48, 51, 59, 60},
    {21, 29, 33, 50, 52, 53, 66, 68, 73, 82, 84, 90},
    {30, 31, 32, 54, 55, 61, 67, 75, 77, 81, 86},
});

// Two lower edges of cube place 4 were given green in every view rather than
// the colour of the cube turned there; their extra strokes (55, 61) belong to
// cube place 8 and do follow the turn.
constexpr Colour alwaysGreen = 0x00C000;
constexpr bool isAlwaysGreen(int stroke) { return stroke == 18 || stroke == 19; }

// The three outer squares of each cube place, each on the block's surface.
constexpr auto outerSquaresOfCubePlace = tableOf<std::array<int, 3>, cubes>({
    {1, 13, 33},
    {2, 21, 34},
    {3, 14, 25},
    {4, 22, 26},
    {9, 15, 35},
    {10, 23, 36},
    {11, 16, 27},
    {12, 24, 28},
});

// The twelve squares between two cubes have colours of their own, not their
// cubes'. Only square 29 is marked in a colour other than its fill.
struct InnerSquare {
  int square;
  Colour fill;
  Colour mark;
};
constexpr std::array<InnerSquare, 12> innerSquares{{
    {5, 0xFF80FF, 0xFF80FF},
    {6, 0x80FFFF, 0x80FFFF},
    {7, 0x400040, 0x400040},
    {8, 0x808000, 0x808000},
    {17, 0x0080FF, 0x0080FF},
    {18, 0x004000, 0x004000},
    {19, 0xFFFFC0, 0xFFFFC0},
    {20, 0x400040, 0x400040},
    {29, 0x000040, 0x000080},
    {30, 0x00FF00, 0x00FF00},
    {31, 0xC000C0, 0xC000C0},
    {32, 0xFFC0C0, 0xFFC0C0},
}};

constexpr auto gridColours = tableOf<Colour, lines>({
    0x0000FF, 0x00FFFF, 0x000080, 0xC0FFC0, 0x000000, 0x00FF00, 0x0000FF, 0x0080FF, 0x00FFFF, 0x000000, 0x004000,
    0x00FF00, 0x0000FF, 0x0080FF, 0x00FFFF, 0x000080, 0x000080, 0xC0FFC0, 0x000000, 0x004000, 0x00FF00, 0x8080FF,
    0xC0FFFF, 0x000080, 0xC0FFC0, 0x400040, 0x808000, 0x8080FF, 0x0080FF, 0xC0FFFF, 0x400040, 0x004000, 0x808000,
    0xFFFF00, 0xFFFFC0, 0xFFFFFF, 0xFF80FF, 0xFFFFC0, 0xFFC0C0, 0x800080, 0x800000, 0xFF0000, 0xFFFF00, 0xFFFFFF,
    0xFF80FF, 0xFFC0C0, 0x800080, 0xFF0000, 0xFFFF00, 0xFFFFC0, 0xFFFFFF, 0x800080, 0x800000, 0xFF0000,
});

void check(bool ok, const char* what) {
  if (!ok) throw std::out_of_range(what);
}

struct Tables {
  Table<int, strokes> strokePlace{};
  Table<int, squares> outerCube{};  // 0 for an inner square
  Table<Table<int, cubes>, views> shown{};
  Table<ViewLayout, views> layouts{};
};

ViewLayout firstView(const Tables& t) {
  ViewLayout v{};
  for (int k = 1; k <= lines; ++k) v.gridCaption[k] = k;
  for (int i = 1; i <= strokes; ++i) {
    v.stroke[i] = isAlwaysGreen(i) ? alwaysGreen : cubeColours[t.strokePlace[i]].line;
  }
  for (int s = 1; s <= squares; ++s) {
    const int c = t.outerCube[s];
    if (c == 0) continue;
    v.fill[s] = cubeColours[c].fill;
    v.mark[s] = cubeColours[c].line;
  }
  for (const InnerSquare& sq : innerSquares) {
    v.fill[sq.square] = sq.fill;
    v.mark[sq.square] = sq.mark;
  }
  v.viewMarks = {0, 1};
  v.enablesKeypad = true;
  return v;
}

// A turned view shows at every place what view 1 shows at the place the turn
// came from: the grid number of the line now beside a grid place, the cube
// now at a stroke's cube place, the square now at a square place.
ViewLayout turnedView(const Tables& t, int view) {
  const ViewLayout& home = t.layouts[1];
  ViewLayout v{};
  for (int k = 1; k <= lines; ++k) v.gridCaption[k] = shownline(lineAtPlace(view, lineOfGridNumber(k)));
  for (int i = 1; i <= strokes; ++i) {
    const int c = t.shown[view][t.strokePlace[i]];
    v.stroke[i] = isAlwaysGreen(i) ? alwaysGreen : cubeColours[c].line;
  }
  for (int s = 1; s <= squares; ++s) {
    const int from = circlecell(view, s);
    v.fill[s] = home.fill[from];
    v.mark[s] = home.mark[from];
  }
  v.viewMarks = {2 * view - 2, 2 * view - 1};
  v.enablesKeypad = false;
  return v;
}

const Tables& tables() {
  static const Tables t = [] {
    Tables r;
    for (int c = 1; c <= cubes; ++c) {
      for (int i : strokesOfCubePlace[c])
        if (i != 0) r.strokePlace[i] = c;
      for (int s : outerSquaresOfCubePlace[c]) r.outerCube[s] = c;
    }
    // The cube at a place is the cube whose outer square the view shows there.
    for (int view = 1; view <= views; ++view) {
      for (int c = 1; c <= cubes; ++c) {
        r.shown[view][c] = r.outerCube[circlecell(view, outerSquaresOfCubePlace[c][0])];
      }
    }
    r.layouts[1] = firstView(r);
    for (int view = 2; view <= views; ++view) r.layouts[view] = turnedView(r, view);
    return r;
  }();
  return t;
}

}  // namespace

const ViewLayout& viewLayout(int view) {
  check(view >= 1 && view <= views, "view");
  return tables().layouts[view];
}

Colour designGridColour(int number) {
  check(number >= 1 && number <= lines, "grid number");
  return gridColours[number];
}

int cubeShown(int view, int place) {
  check(view >= 1 && view <= views && place >= 1 && place <= cubes, "cube place");
  return tables().shown[view][place];
}

int strokeCubePlace(int stroke) {
  check(stroke >= 1 && stroke <= strokes, "stroke");
  return tables().strokePlace[stroke];
}

Colour cubeLineColour(int cube) {
  check(cube >= 1 && cube <= cubes, "cube");
  return cubeColours[cube].line;
}

Colour cubeFillShade(int cube) {
  check(cube >= 1 && cube <= cubes, "cube");
  return cubeColours[cube].fill;
}

// The design was drawn before the colours were settled; the first redraw in
// any view overwrites these.
Colour designStrokeColour(int stroke) {
  check(stroke >= 1 && stroke <= strokes, "stroke");
  switch (stroke) {
    case 8: case 65: case 76: case 79: return 0x00FF00;
    case 73: case 82: return 0xFF00FF;
    default: return viewLayout(1).stroke[stroke];
  }
}

Colour designFillColour(int place) {
  check(place >= 1 && place <= squares, "square place");
  switch (place) {
    case 4: case 22: case 26: return 0x008000;
    case 9: case 35: return 0xFFFF00;
    case 10: case 23: case 36: return 0xFFFFFF;
    case 12: case 24: return 0xFF0000;
    default: return viewLayout(1).fill[place];
  }
}

Colour designMarkColour(int place) {
  check(place >= 1 && place <= squares, "square place");
  switch (place) {
    case 6: return 0xC0FFFF;
    case 12: case 24: case 28: return 0xC00000;
    case 30: return 0x80FF80;
    case 31: return 0xFF00FF;
    default: return viewLayout(1).mark[place];
  }
}

}  // namespace cube
