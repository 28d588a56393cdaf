// The tesseract's fixed tables. A tesseract has 16 corners, 32 edges, 24
// squares and 8 cubes. The picture shows it as eight drawn cubes whose lines
// never move; which cube of the tesseract a drawn cube shows is told by its
// colour alone, and a turn moves the colours. A drawn position is one of the
// 32 places where an edge is drawn, as three parallel lines, one in each of
// its three drawn cubes; at home position d shows edge d.
//
// Cubes are numbered two ways: the table cubes of `cubeline` (1 black,
// 2 red, 3 yellow, 4 green, 5 magenta, 6 light blue, 7 white, 8 blue) and
// the drawn cubes (1 yellow, 2 red, 3 magenta, 4 blue, 5 green, 6 white,
// 7 light blue, 8 black).
#pragma once

#include <array>
#include <string_view>

#include "forms/colour.h"
#include "forms/table.h"

namespace tesseract {

inline constexpr int edges = 32, squares = 24, cubes = 8, corners = 16;
inline constexpr int views = 4;  // View steps 0..3

// The cube colours. Black is a line's default window-text colour, so that
// the colour search compares what the lines carry.
namespace cubecolours {
constexpr forms::Colour yellow = 0x00FFFF, red = 0x0000FF, magenta = 0xFF00FF, blue = 0xFF0000, green = 0x00FF00,
                        white = 0xFFFFFF, lightBlue = 0xFFFF00, black = forms::colours::systemWindowText;
}  // namespace cubecolours

// The design colour of drawn cube k.
forms::Colour drawnCubeColour(int k);
// The colour of table cube c.
forms::Colour tableCubeColour(int c);

int celllineOf(int square, int side);
int cubelineOf(int cube, int slot);
int shownumber(int edge);
// The edge whose shown number is n (1..32).
int edgeOfShownNumber(int n);
// The three colours of the cubes that hold an edge, from `cubeline`.
std::array<forms::Colour, 3> edgecubes(int edge);

// One cube line: drawn cube 1..8 and line index 1..12.
struct CubeLine {
  int cube, index;
};
// The three lines that draw a position, first, second, third.
const std::array<CubeLine, 3>& positionlines(int position);

// The six edges that meet an edge, three at each of its corners: entries
// 0..2 at its first corner, 3..5 at its second, each end in rising order.
std::array<int, 6> lineadj(int edge);

// The two corners of an edge (corner codes L/R, T/B, N/F, O/I).
std::array<std::string_view, 2> edgeCorners(int edge);
// A corner's place in the large view and in the small inverse view, twips.
struct Point {
  int x, y;
};
Point largeCorner(std::string_view code);
Point smallCorner(std::string_view code);

// The View turn: the edge drawn position d shows in view v, the position
// that shows edge e, the square circle place c shows and the place of
// square s; column 0 is home.
int viewedge(int position, int view);
int edgeposition(int edge, int view);
int placesquare(int place, int view);
int squareplace(int square, int view);
// The move number the grid shows at drawn position d in view v.
int gridcaption(int position, int view);
// The colours of drawn cubes 1, 7, 3, 5 (the View cycle) in view v.
std::array<forms::Colour, 4> viewcolours(int view);

// The click targets 0..54 over the drawn edges, and the drawn position each
// stands for; 0 for the two that stand for none.
inline constexpr int targets = 55;
int targetedge(int target);

// The guide figure: the short line of each edge, its design colour and ends.
struct GuideLine {
  forms::Colour colour;
  int x1, y1, x2, y2;
};
const GuideLine& edgeguide(int edge);
// The small triangle 1..8 of the guide figure that holds an edge's guide
// line, in the colour of the drawn cube of that number; 0 for the eight
// lines that form no triangle and are never shown.
int guideTriangle(int edge);

}  // namespace tesseract
