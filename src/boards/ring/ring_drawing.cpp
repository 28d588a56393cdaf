/*
 * Works out, in twips, where each board line and square lies in the drawings. A drawing shows a
 * large cube as a front and a back rectangle, with a small cube beside it. A corner number picks a
 * point bit by bit, and edge tables pair corners into strokes. copyOf turns a line and one of its
 * copies into a stroke, and faceOf builds a square's four corners from the same points.
 */
#include "boards/ring/ring_drawing.h"

#include <cmath>

#include "boards/ring/ring_tables.h"

namespace ring {

namespace {

struct Rect {
  int left, top, width, height;
};

// With no drawing for this cube and view, the first drawing is returned, so the caller always gets
// one.
const Drawing& drawingOf(int cube, bool inside) {
  for (const Drawing& d : drawings)
    if (d.cube == cube && d.inside == inside) return d;
  return drawings[0];
}

// The cube that contains `cube` in the drawings.
int containerOf(int cube) {
  for (const Pair& p : pairCubes)
    if (p.inner == cube) return p.outer;
  // A cube that is no pair's inner cube gets 0.
  return 0;
}

Point cornerIn(const Rect& front, const Rect& back, int corner) {
  // Bit 0 picks the back face, bit 1 the right side and bit 2 the bottom, so corner 7 is the back
  // face's lower right (left + width, top + height).
  const Rect& r = corner & 1 ? back : front;
  return {corner & 2 ? r.left + r.width : r.left, corner & 4 ? r.top + r.height : r.top};
}

// A corner of the large cube of a drawing.
Point largeCorner(const Drawing& d, int corner) {
  // From outside, the front face is a 1920 square set 720 below the top, and the back face is 1800
  // by 1680, 1080 to the right.
  if (!d.inside) return cornerIn({d.left, d.top + 720, 1920, 1920}, {d.left + 1080, d.top, 1800, 1680}, corner);
  // Seen from inside: the back face small in the middle of the front one.
  const int backWidth = d.width * 2 / 5, backHeight = d.height * 2 / 5;
  return cornerIn({d.left, d.top, d.width, d.height},
                  {d.left + (d.width - backWidth) / 2, d.top + (d.height - backHeight) / 2, backWidth, backHeight},
                  corner);
}

Point smallCorner(const Drawing& d, int corner) {
  return cornerIn({d.smallLeft, d.smallTop + 240, 480, 480}, {d.smallLeft + 120, d.smallTop, 480, 480}, corner);
}

Segment edgeIn(const Drawing& d, int edge, bool large) {
  const auto [from, to] = edgeEnds[static_cast<std::size_t>(edge)];
  return large ? Segment{largeCorner(d, from), largeCorner(d, to)} : Segment{smallCorner(d, from), smallCorner(d, to)};
}

// A stub leaves the corner away from the drawing's middle.
Segment stubAt(const Drawing& d, int corner) {
  const Point from = largeCorner(d, corner);
  // The stub runs 420 twips along the line from the drawing's middle through the corner.
  const double dx = from.x - (d.left + d.width / 2.0), dy = from.y - (d.top + d.height / 2.0);
  const double length = std::hypot(dx, dy);
  constexpr double reach = 420;
  return {from,
          {static_cast<int>(std::lround(from.x + dx / length * reach)),
           static_cast<int>(std::lround(from.y + dy / length * reach))}};
}

}  // namespace

Segment copyOf(int line, int copy) {
  if (isLink(line)) {
    const Pair& p = pairCubes[static_cast<std::size_t>(pairOfLink(line))];
    const int corner = cornerOfLink(line);
    // For the swapped link, copies 1 and 2 trade places and copy 0 stays.
    if (line == swappedLink && copy != 0) copy = 3 - copy;
    if (copy == 2) return stubAt(drawingOf(p.inner, true), corner);
    const Drawing& d = drawingOf(p.outer, copy == 1);
    return {largeCorner(d, corner), smallCorner(d, corner)};
  }
  const int cube = cubeOfEdge(line), edge = edgeOf(line);
  switch (copy) {
    case 0: return edgeIn(drawingOf(cube, false), edge, true);
    case 1: return edgeIn(drawingOf(cube, true), edge, true);
    // Copies 2 and 3 draw the edge on the small cube inside the containing cube's drawings.
    case 2: return edgeIn(drawingOf(containerOf(cube), false), edge, false);
    default: return edgeIn(drawingOf(containerOf(cube), true), edge, false);
  }
}

bool dottedCopy(int line, int copy) {
  if (isLink(line)) return copy == 0;
  const int edge = edgeOf(line);
  return edge == 5 || edge == 6 || edge == 7;
}

std::array<Point, 4> faceOf(int square) {
  if (square <= 24) {
    // Squares 1 to 24 come six to a cube, so square 7 is face 0 of cube 2.
    const int cube = (square - 1) / 6 + 1;
    const auto& edges = faceEdges[static_cast<std::size_t>((square - 1) % 6)];
    const Drawing& d = drawingOf(cube, false);
    // Sides 1 and 3 are opposite: their ends are the face's four corners.
    const Segment a = edgeIn(d, edges[0], true), b = edgeIn(d, edges[2], true);
    return {a.a, a.b, b.a, b.b};
  }
  // Later squares come twelve to a pair, so square 37 is link square 0 of pair 1.
  const int pair = (square - 25) / 12;
  const LinkSquare& s = linkSquares[static_cast<std::size_t>((square - 25) % 12)];
  const Drawing& d = drawingOf(pairCubes[static_cast<std::size_t>(pair)].outer, true);
  return {largeCorner(d, s.side2Corner), largeCorner(d, s.side4Corner), smallCorner(d, s.side2Corner),
          smallCorner(d, s.side4Corner)};
}

}  // namespace ring
