// The wheel as data: its numbering, the corners its lines join, the free
// lines' colours, the circles' sizes and the lines each circle move draws.
//
// Rings 1..3 run from the hub outwards and sectors 1..13 clockwise from the
// top; cell 13(r - 1) + s lies in ring r, sector s. Four polygons of 13
// corners bound the rings: polygon 0 is the hub, polygon 3 the rim, ring r
// lies between polygons r - 1 and r. Radials join corner (r - 1, s) to
// corner (r, s): lines 1..13 in ring 1, 40..52 in ring 2, 66..78 in ring 3.
// Arcs join corner (p, s) to corner (p, s + 1): lines 14..26 on polygon 0,
// 27..39 on polygon 1, 53..65 on polygon 2, 79..91 on polygon 3. A cell's
// sides are 1 its first radial, 2 the next sector's radial, 3 its inner
// arc, 4 its outer arc. Sector 13 is followed by sector 1 on both
// sub-levels. On Orbfield the hub and the rim are one seam: arc 13 + s and
// arc 78 + s are one side, drawn as two lines.
#pragma once

#include <vector>

#include "forms/colour.h"
#include "forms/table.h"

namespace wheel {

inline constexpr int rings = 3;
inline constexpr int sectors = 13;
inline constexpr int lines = 91;
inline constexpr int cells = 39;

// A one-based table from its rows in order; the row count must match.
template <typename T, int Last>
constexpr forms::Table<T, Last> rows(const T (&list)[Last]) {
  forms::Table<T, Last> table;
  for (int i = 1; i <= Last; ++i) table[i] = list[i - 1];
  return table;
}

constexpr int ringOf(int cell) { return (cell - 1) / sectors + 1; }
constexpr int sectorOf(int cell) { return (cell - 1) % sectors + 1; }
constexpr int nextSector(int s) { return s % sectors + 1; }
constexpr int previousSector(int s) { return s == 1 ? sectors : s - 1; }

// The radial of ring r at sector k, and the arc of polygon p from sector k.
constexpr int radial(int r, int k) { return (r == 1 ? 0 : r == 2 ? 39 : 65) + k; }
constexpr int arc(int p, int k) { return (p == 0 ? 13 : p == 1 ? 26 : p == 2 ? 52 : 78) + k; }

// The line on side 1..4 of a cell.
constexpr int celllineOf(int cell, int side) {
  const int r = ringOf(cell), s = sectorOf(cell);
  switch (side) {
    case 1: return radial(r, s);
    case 2: return radial(r, nextSector(s));
    case 3: return arc(r - 1, s);
    default: return arc(r, s);
  }
}

// The line drawn with a hub or rim arc on Orbfield; 0 for every other line.
constexpr int twinOf(int line) {
  if (line >= 14 && line <= 26) return line + 65;
  if (line >= 79 && line <= 91) return line - 65;
  return 0;
}

struct Point {
  int x, y;
};

// Corner (p, s): polygon p 0..3, sector s 1..13, in twips.
inline constexpr forms::Table<forms::Table<Point, sectors>, 3, 0> corners = [] {
  const Point table[sectors][4] = {
      {{3840, 3720}, {3720, 2940}, {3600, 2040}, {3480, 1080}},
      {{4200, 3720}, {4560, 3000}, {4920, 2160}, {5280, 1200}},
      {{4560, 3960}, {5160, 3360}, {5760, 2760}, {6480, 2040}},
      {{4800, 4320}, {5520, 4000}, {6240, 3750}, {7200, 3460}},
      {{4800, 4725}, {5520, 4805}, {6240, 4860}, {7200, 4980}},
      {{4635, 5070}, {5275, 5520}, {5880, 6000}, {6600, 6480}},
      {{4320, 5280}, {4680, 6000}, {5040, 6720}, {5400, 7440}},
      {{3960, 5340}, {3960, 6120}, {3960, 6880}, {3960, 7745}},
      {{3539, 5205}, {3240, 5905}, {2880, 6600}, {2460, 7400}},
      {{3240, 4920}, {2640, 5400}, {2040, 5880}, {1320, 6480}},
      {{3120, 4560}, {2400, 4680}, {1680, 4800}, {840, 4920}},
      {{3240, 4200}, {2520, 3840}, {1800, 3600}, {960, 3360}},
      {{3480, 3840}, {3030, 3180}, {2520, 2520}, {1920, 1800}},
  };
  forms::Table<forms::Table<Point, sectors>, 3, 0> out;
  for (int p = 0; p <= 3; ++p)
    for (int s = 1; s <= sectors; ++s) out[p][s] = table[s - 1][p];
  return out;
}();

struct Stroke {
  Point from, to;
};

// Where a line runs: a radial from its inner corner outwards, an arc
// clockwise.
constexpr Stroke strokeOf(int line) {
  struct Group {
    int first;
    bool isRadial;
    int ringOrPolygon;
  };
  constexpr Group groups[] = {{1, true, 1},   {14, false, 0}, {27, false, 1}, {40, true, 2},
                              {53, false, 2}, {66, true, 3},  {79, false, 3}};
  Group g = groups[0];
  for (const Group& candidate : groups)
    if (line >= candidate.first) g = candidate;
  const int k = line - g.first + 1;
  if (g.isRadial) return {corners[g.ringOrPolygon - 1][k], corners[g.ringOrPolygon][k]};
  return {corners[g.ringOrPolygon][k], corners[g.ringOrPolygon][nextSector(k)]};
}

// Each line's colour while it is free, in line order: the radials of
// ring 1, the arcs of the hub and of polygon 1, the radials of ring 2, the
// arcs of polygon 2, the radials of ring 3 and the arcs of the rim.
inline constexpr forms::Table<forms::Colour, lines> designColours = [] {
  const forms::Colour groups[7][sectors] = {
      {0xC000, 0xC0, 0xC0C0, 0x800080, 0x40C0, 0xC0C0, 0x800080, 0xC000, 0xC0C0, 0xC0C000, 0xC000, 0xC0, 0xC0C000},
      {0xC0C000, 0x800080, 0xC0C000, 0xC000, 0xC0C000, 0xC0, 0xC0C0, 0xC0C000, 0xC0, 0xC0C0, 0x800080, 0xC000, 0xC0C0},
      {0x800080, 0xC0C000, 0xC0C0, 0xC0, 0xC000, 0xC0C0, 0xC0C000, 0xC000, 0xC0, 0xC0C000, 0x800080, 0xC0C0, 0xC0},
      {0xC0C0, 0xC0C0, 0xC000, 0xC000, 0x800080, 0xC0C000, 0xC0, 0xC0C000, 0x800080, 0xC000, 0xC0C0, 0x800080, 0xC000},
      {0xC000, 0xC0C0, 0xC0C000, 0xC000, 0xC0, 0xC0C0, 0x800080, 0xC000, 0xC0C0, 0x800080, 0xC000, 0xC0, 0x800080},
      {0xC0, 0xC0C000, 0x800080, 0xC0, 0xC0C0, 0x800080, 0xC000, 0xC0C0, 0xC0C000, 0xC0, 0xC0, 0xC0C000, 0xC0C0},
      {0x800080, 0xC0, 0xC0C000, 0xC0C0, 0xC000, 0xC0C000, 0xC0, 0x800080, 0xC000, 0xC0C000, 0xC0C0, 0xC000, 0xC0C000},
  };
  forms::Table<forms::Colour, lines> out;
  for (int line = 1; line <= lines; ++line) out[line] = groups[(line - 1) / sectors][(line - 1) % sectors];
  return out;
}();

struct Size {
  int width, height;
};

// A cell's circle: wider than high in rings 2 and 3, except where the
// cell is too narrow for that.
constexpr Size circleSize(int cell) {
  switch (ringOf(cell)) {
    case 1: return {390, 360};
    case 2: return cell == 17 || cell == 19 || cell == 26 ? Size{495, 495} : Size{615, 495};
    default: return cell == 32 || cell >= 35 ? Size{615, 615} : Size{735, 615};
  }
}

// The click area over a cell's circle.
constexpr Size circleAreaSize(int cell) {
  switch (ringOf(cell)) {
    case 1: return {375, 375};
    case 2: return {495, 495};
    default: return {735, 615};
  }
}

// The middle of a cell: the mean of its four corners.
constexpr Point cellMiddle(int cell) {
  const int r = ringOf(cell), s = sectorOf(cell);
  const Point a = corners[r - 1][s], b = corners[r - 1][nextSector(s)], c = corners[r][s],
              d = corners[r][nextSector(s)];
  return {(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4};
}

// The lines a circle move draws, in ascending order.
// Thwonk: the cell's four sides; on Orbfield a hub or rim cell also draws
// the twin of its seam arc.
std::vector<int> thwonkClaim(int cell, bool orbfield);
// Ribbon Thwonk: the cell's two radials and both polygons round its ring;
// on Orbfield a hub or rim cell also draws the polygon across the seam.
std::vector<int> ribbonClaim(int cell, bool orbfield);
// Super Thwonk: the cell's four sides, each carried on by one line past
// both its ends, into the neighbouring sectors and rings.
std::vector<int> superExtension(int cell, bool orbfield);

}  // namespace wheel
