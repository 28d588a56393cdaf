#include "boards/triangle4d/triangle4d_tables.h"

#include <cmath>
#include <stdexcept>

namespace triangle4d {

using forms::Colour;
using forms::Table;

namespace {

// Cells 1..48, sides 1..3, as line indexes. The board's data: nothing here
// is computed.
constexpr Table<Table<int, 3>, tableCells> celllineData = [] {
  constexpr int rows[tableCells][3] = {
      {3, 27, 24},  {1, 24, 25},  {0, 25, 26},  {2, 26, 27},  {9, 24, 28},  {5, 25, 29},  {4, 26, 30},  {10, 27, 31},
      {11, 28, 31}, {7, 29, 28},  {6, 30, 29},  {8, 31, 30},  {3, 43, 40},  {1, 40, 41},  {0, 41, 42},  {2, 42, 43},
      {9, 40, 44},  {5, 41, 45},  {4, 42, 46},  {10, 43, 47}, {11, 44, 47}, {7, 45, 44},  {6, 46, 45},  {8, 47, 46},
      {3, 35, 32},  {1, 32, 33},  {0, 33, 34},  {2, 34, 35},  {9, 32, 36},  {5, 33, 37},  {4, 34, 38},  {10, 35, 39},
      {11, 36, 39}, {7, 37, 36},  {6, 38, 37},  {8, 39, 38},  {15, 35, 32}, {13, 32, 33}, {12, 33, 34}, {14, 34, 35},
      {21, 32, 36}, {17, 33, 37}, {16, 34, 38}, {22, 35, 39}, {23, 36, 39}, {19, 37, 36}, {18, 38, 37}, {20, 39, 38}};
  Table<Table<int, 3>, tableCells> t{};
  for (int cell = 1; cell <= tableCells; ++cell)
    for (int side = 1; side <= 3; ++side) t[cell][side] = rows[cell - 1][side - 1];
  return t;
}();

// ---- corners and drawings ----

struct Corner {
  int right, back, bottom;
};
// The edges in line order 1..12 by their end corners.
constexpr Corner edgeCorners[12][2] = {
    {{0, 1, 0}, {1, 1, 0}},  // backtop
    {{0, 0, 0}, {0, 1, 0}},  // lefttop
    {{1, 0, 0}, {1, 1, 0}},  // righttop
    {{0, 0, 0}, {1, 0, 0}},  // fronttop
    {{1, 1, 0}, {1, 1, 1}},  // rightback
    {{0, 1, 0}, {0, 1, 1}},  // leftback
    {{0, 1, 1}, {1, 1, 1}},  // backbottom
    {{0, 0, 1}, {0, 1, 1}},  // leftbottom
    {{1, 0, 1}, {1, 1, 1}},  // rightbottom
    {{0, 0, 0}, {0, 0, 1}},  // leftfront
    {{1, 0, 0}, {1, 0, 1}},  // rightfront
    {{0, 0, 1}, {1, 0, 1}},  // frontbottom
};
// The corner of the k-th line of a group: leftfront, leftback, rightback,
// rightfront, then the same four at the bottom.
constexpr Corner groupCorners[8] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                    {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}};

// A cube drawn obliquely: its front face's top left corner, the face's size
// and the shift of the back face; the group's point inside it.
struct Drawing {
  Point frontTopLeft;
  int width, height, backDx, backDy;
  Point centre;
};
constexpr Point middleOf(Point flt, int w, int h, int dx, int dy) {
  return {flt.x + (w + dx) / 2, flt.y + (h + dy) / 2};
}
constexpr Drawing smallCube(Point flt, int size) {
  const int dx = size * 7 / 15, dy = -size / 3;
  return {flt, size, size, dx, dy, middleOf(flt, size, size, dx, dy)};
}
constexpr Drawing leftBig{{1920, 2400}, 2640, 3840, 1200, -1440, {3600, 4080}};
constexpr Drawing rightBig{{13440, 2400}, 2640, 3840, 1200, -1440, {15120, 4080}};
constexpr Drawing middleBig{{7920, 4080}, 2400, 3480, 960, -1200, {9720, 5280}};
constexpr Drawing edgesLeft = smallCube({4080, 7800}, 1800);    // the line game's edge cube
constexpr Drawing edgesRight = smallCube({13080, 7800}, 1800);  // the second cube's, never shown
constexpr Drawing outerLeft1 = smallCube({240, 7800}, 1000);
constexpr Drawing outerLeft2 = smallCube({1800, 7800}, 1000);
constexpr Drawing outerRight1 = smallCube({17640, 2400}, 800);
constexpr Drawing outerRight2 = smallCube({17640, 4800}, 800);

Point cornerIn(const Drawing& d, Corner c) {
  return {d.frontTopLeft.x + c.right * d.width + c.back * d.backDx,
          d.frontTopLeft.y + c.bottom * d.height + c.back * d.backDy};
}
Segment edgeIn(const Drawing& d, int line) {
  return {cornerIn(d, edgeCorners[line - 1][0]), cornerIn(d, edgeCorners[line - 1][1])};
}
Segment spokeIn(const Drawing& d, int line) { return {cornerIn(d, groupCorners[(line - 25) % 8]), d.centre}; }
// The panel's boxes along the window's top reach down to 615; a stub aimed
// above this stops short of them, so that a box hides none of a line.
constexpr int stubsTop = 690;
// The third group's lines seen from the side cubes leave them outwards.
Segment stubIn(const Drawing& d, int line) {
  const Point c = cornerIn(d, groupCorners[(line - 25) % 8]);
  Point end{c.x + (c.x - d.centre.x) / 4, c.y + (c.y - d.centre.y) / 4};
  if (end.y < stubsTop) end = {c.x + (end.x - c.x) * (c.y - stubsTop) / (c.y - end.y), stubsTop};
  return {c, end};
}

int groupOf(int line) { return (line - 25) / 8 + 1; }  // 1 left (t1), 2 right (t2), 3 middle (t3)
int lastMember(int line) {
  switch (groupOf(line)) {
    case 1:
      return line <= 28 ? 3 : 2;
    case 2:
      return line >= 37 ? 3 : 2;
    default:
      return 6;
  }
}
void members(std::vector<int>& out, int line, int first, int last) {
  for (int m = first; m <= last; ++m) out.push_back(groupStroke(line, m));
}
void edgeMembers(std::vector<int>& out, int line, Projection p) {
  if (p == middleCube) {
    out.push_back(edgeStroke(line, p, 1));
    return;
  }
  for (int m = 0; m <= 2; ++m) out.push_back(edgeStroke(line, p, m));
}

}  // namespace

const Table<Table<int, 3>, tableCells> cellline = celllineData;
const Table<Table<int, 3>, cells> sidelines = [] {
  Table<Table<int, 3>, cells> t{};
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 3; ++side) t[cell][side] = celllineData[cell][side] + 1;
  return t;
}();

const std::array<CellSide, 3>& linesides(int line) {
  static const auto rows = [] {
    Table<std::array<CellSide, 3>, lines> t{};
    Table<int, lines> found{};
    for (int cell = 1; cell <= cells; ++cell)
      for (int side = 1; side <= 3; ++side) {
        const int l = cellline[cell][side] + 1;
        t[l][static_cast<std::size_t>(found[l]++)] = {cell, side};
      }
    return t;
  }();
  if (!playedLine(line)) throw std::out_of_range("no cells on line " + std::to_string(line));
  return rows[line];
}

std::vector<int> allCopies(int line) {
  std::vector<int> out;
  if (edgeLine(line)) {
    for (Projection p : {leftCube, rightCube, middleCube}) edgeMembers(out, line, p);
  } else if (playedLine(line)) {
    members(out, line, 0, lastMember(line));
  }
  return out;
}

const std::vector<int>& drawnCopies(int line) {
  // Every move and every look at the board ask for these: worked out once per line.
  static const auto table = [] {
    std::array<std::vector<int>, lines + 1> out;
    for (int l = 1; l <= lines; ++l) {
      if (edgeLine(l)) {
        for (int m = 0; m <= 2; ++m)
          for (Projection p : {leftCube, rightCube}) out[l].push_back(edgeStroke(l, p, m));
        out[l].push_back(edgeStroke(l, middleCube, 1));
      } else if (playedLine(l)) {
        members(out[l], l, 0, groupOf(l) == 1 ? 2 : lastMember(l));
      }
    }
    return out;
  }();
  static const std::vector<int> none;
  return line >= 1 && line <= lines ? table[static_cast<std::size_t>(line)] : none;
}

std::vector<int> highlightCopies(int line) {
  std::vector<int> out;
  if (edgeLine(line)) {
    edgeMembers(out, line, leftCube);
    out.push_back(edgeStroke(line, rightCube, 1));
    out.push_back(edgeStroke(line, middleCube, 1));
  } else if (playedLine(line)) {
    members(out, line, 0, groupOf(line) == 3 ? 2 : lastMember(line));
  }
  return out;
}

std::vector<std::vector<int>> cellOutline(int cell) {
  std::vector<std::vector<int>> out;
  if (cell < 1 || cell > cells) return out;
  const int edge = cellline[cell][1] + 1;
  const bool middle = cell >= 13 && cell <= 24;
  out.emplace_back();
  edgeMembers(out.back(), edge, cell >= 25 ? rightCube : leftCube);
  for (int side = 2; side <= 3; ++side) {
    out.emplace_back();
    members(out.back(), cellline[cell][side] + 1, 0, middle ? 6 : 2);
  }
  if (middle) {
    out.emplace_back();
    edgeMembers(out.back(), edge, rightCube);
    out.emplace_back();
    edgeMembers(out.back(), edge, middleCube);
  }
  return out;
}

std::vector<int> cellMoveExtraCopies(int cell) {
  if (cell < 1 || cell > cells || (cell >= 13 && cell <= 24)) return {};
  const int edge = cellline[cell][1] + 1;
  return {edgeStroke(edge, middleCube, 1), edgeStroke(edge, cell <= 12 ? rightCube : leftCube, 1)};
}

Colour startColour(int line) {
  constexpr Colour sideGroups[8] = {0xFF0000, 0x00FFFF, 0xFF00FF, 0x00FF00, 0x0000FF, 0xC0C0FF, 0xFFFF00, 0x808000};
  constexpr Colour middleGroup[8] = {0x80C0FF, 0x404040, 0x000000, 0x0000C0, 0x008000, 0x800080, 0x00C0C0, 0xFFC0C0};
  if (edgeLine(line)) return forms::colours::white;
  const int k = (line - 25) % 8;
  return groupOf(line) == 3 ? middleGroup[k] : sideGroups[k];
}

Colour designColour(int key) {
  const int line = lineOfStroke(key);
  const int member = key % 10;
  if (edgeLine(line)) {
    const bool middleShaded = line == 5 || line == 6 || line == 10 || line == 11;
    if (key % 100 / 10 == middleCube && middleShaded) return 0xE0E0E0;
    return startColour(line);
  }
  if ((line == 25 && member >= 1) || (line == 33 && member >= 1)) return 0xC00000;
  if (line == 43 && member >= 1) return forms::colours::systemWindowText;
  return startColour(line);
}

bool hiddenCopy(int key) {
  const int line = lineOfStroke(key);
  if (edgeLine(line)) return key % 100 == rightCube * 10;
  return key % 10 == 3 && groupOf(line) != 3;
}

Segment strokeEnds(int key) {
  const int line = lineOfStroke(key);
  const int member = key % 10;
  if (edgeLine(line)) {
    switch (key % 100) {
      case 10:
        return edgeIn(edgesLeft, line);
      case 11:
        return edgeIn(leftBig, line);
      case 12:
        return edgeIn(outerLeft1, line);
      case 20:
        return edgeIn(edgesRight, line);
      case 21:
        return edgeIn(rightBig, line);
      case 22:
        return edgeIn(outerRight1, line);
      default:
        return edgeIn(middleBig, line);
    }
  }
  // The spare members 3 run from the middle cube's corners to points above
  // (the first group) or below it (the second).
  const Point above{9720, 1800}, below{9720, 8880};
  switch (groupOf(line) * 10 + member) {
    case 10:
      return spokeIn(outerLeft1, line);
    case 11:
      return spokeIn(leftBig, line);
    case 12:
      return spokeIn(outerLeft2, line);
    case 13:
      return {cornerIn(middleBig, groupCorners[(line - 25) % 8]), above};
    case 20:
      return spokeIn(outerRight1, line);
    case 21:
      return spokeIn(rightBig, line);
    case 22:
      return spokeIn(outerRight2, line);
    case 23:
      return {cornerIn(middleBig, groupCorners[(line - 25) % 8]), below};
    case 30:
      return spokeIn(middleBig, line);
    case 31:
      return stubIn(rightBig, line);
    case 32:
      return stubIn(outerRight1, line);
    case 33:
      return stubIn(outerRight2, line);
    case 34:
      return stubIn(leftBig, line);
    case 35:
      return stubIn(outerLeft1, line);
    default:
      return stubIn(outerLeft2, line);
  }
}

Segment clickStroke(int index) {
  const int line = lineOfClickArea(index);
  Segment s;
  if (edgeLine(line))
    s = edgeIn(edgesLeft, line);
  else if (absentLine(line))
    s = edgeIn(edgesRight, line - 12);
  else if (line <= 32)
    s = spokeIn(leftBig, line);
  else if (line <= 40)
    s = spokeIn(rightBig, line);
  else
    s = spokeIn(middleBig, line);
  // The long lines share their length between two areas.
  const Point half{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
  if (index >= 300) return {half, s.b};
  if (index == 30 || index == 38 || index == 46) return {s.a, half};
  return s;
}

Point circleCentre(int cell) {
  const Drawing& d = cell <= 12 ? leftBig : cell <= 24 ? middleBig : rightBig;
  const int line = cellline[cell][1] + 1;
  const Segment edge = edgeIn(d, line);
  const double midX = (edge.a.x + edge.b.x) / 2.0, midY = (edge.a.y + edge.b.y) / 2.0;
  // Triangles on front and back edges overlap in the picture: the circles
  // of the front ones stand nearer their edges, those of the back ones
  // nearer the middle.
  const int backCorners = edgeCorners[line - 1][0].back + edgeCorners[line - 1][1].back;
  double towardsEdge = backCorners == 0 ? 0.8 : backCorners == 1 ? 0.7 : 0.4;
  // In the narrower middle cube the back bottom edge's circle would stand
  // against the right front edge's, and their numbers read as one.
  if (&d == &middleBig && line == 7) towardsEdge = 0.25;
  return {static_cast<int>(std::lround(d.centre.x + (midX - d.centre.x) * towardsEdge)),
          static_cast<int>(std::lround(d.centre.y + (midY - d.centre.y) * towardsEdge))};
}

Point numberPlace(int move) {
  static constexpr Point places[moves] = {
      {5880, 6960},  {4320, 7320},  {6120, 7440},  {5160, 7680},  {6720, 8160},  {4800, 8160},
      {5400, 8640},  {4440, 9000},  {6240, 9120},  {3600, 8400},  {5880, 8400},  {4800, 9600},
      {2640, 3120},  {3240, 2280},  {4800, 2400},  {3600, 3240},  {2280, 5280},  {3360, 4920},
      {4320, 4920},  {3840, 5520},  {13920, 3000}, {14760, 2160}, {16320, 2400}, {15240, 3000},
      {13800, 5280}, {14880, 4920}, {15840, 4920}, {15360, 5520}, {8520, 4200},  {9360, 3480},
      {10800, 3720}, {9840, 4320},  {8280, 6720},  {9360, 6000},  {10800, 6000}, {9840, 6840}};
  return places[move - 1];
}

}  // namespace triangle4d
