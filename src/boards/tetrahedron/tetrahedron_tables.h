// The tetrahedron board's tables. The easy board is a tetrahedron whose
// edges are halved: 24 lines (the half edges and the midlines of each face)
// and 20 triangles (four small triangles on each face, four inner ones that
// cut off the corners). The full board adds its mirror image across the face
// of triangles 17..20: lines 25..39 and triangles 21..36.
//
// The drawing never moves. A line place (1..39) and a circle place (1..36)
// show, in the current view, a line number and a cell number: view 1 shows
// every place's own number, view 2 turns the solid a third of a turn about
// its vertical axis, view 3 turns it twice.
#pragma once

#include <array>

#include "forms/colour.h"
#include "forms/table.h"

namespace tetrahedron {

inline constexpr int lines = 39;
inline constexpr int cells = 36;
inline constexpr int easyLines = 24;
inline constexpr int easyCells = 20;
inline constexpr int views = 3;

// The three lines of a cell, ascending; read with a circle place it gives
// the line places around that circle.
int celllineOf(int cell, int side);
// The two lines a Super Thwonk claim also draws for a cell; {0, 0} for the
// cells without them.
std::array<int, 2> superlinesOf(int cell);

// The line number view v shows at line place p, and the place that shows
// line n.
int viewnumberOf(int view, int place);
int lineplaceOf(int view, int line);
// The cell number view v shows at circle place p, and the place that shows
// cell c.
int viewcellOf(int view, int place);
int cellplaceOf(int view, int cell);

// One view step moves every hue cyan -> magenta -> green -> cyan and keeps
// its shade; yellows, greys and white stay.
forms::Colour turnColour(forms::Colour colour, int steps);

struct Stroke {
  int x1, y1, x2, y2;
  bool dotted;
  int width;
  forms::Colour colour;  // in view 1
};
const Stroke& strokeOf(int place);

struct CircleLayout {
  int left, top, width, height;
  bool front;  // a face in front is filled solid, one behind or inside hatched
  forms::Colour loadFill;
  bool turnsFill;  // whether the layouts write its fill
  int labelLeft, labelTop, labelWidth, labelHeight;
};
const CircleLayout& circleLayoutOf(int place);

// The text colour of the line-number label that shows line n.
forms::Colour numberColourOf(int line);

}  // namespace tetrahedron
