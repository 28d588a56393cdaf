// The wall's numbering and drawing, from their rules. The wall is a slab of
// 5 x 5 x 1 cubes: its lattice points lie on two faces (front and back), six
// levels from the top and six point columns from the left end.
//
// Lines 1..156:
//   1..30    front uprights, row r (1..5) and point column c (1..6): 6(r - 1) + c
//   31..60   back uprights, the same order, plus 30
//   61..96   depth edges from a front point to the back point behind it,
//            level L (1..6) and point column c: 60 + 6(L - 1) + c
//   97..126  front edges along a level, level L and cube column c (1..5):
//            96 + 5(L - 1) + c
//   127..156 back edges along a level, the same order, plus 30
// Boxes 1..110, the unit squares of the slab:
//   1..25    front face, row r and column c: 5(r - 1) + c
//   26..50   back face, the same order, plus 25
//   51..80   level squares between the faces, level L (1 top .. 6 bottom) and
//            column c: 50 + 5(L - 1) + c
//   81..110  upright squares between the faces, row r and plane k (1 left
//            end .. 6 right end): 80 + 6(r - 1) + k
// A wall of size s (1, 2 or 3) is the top left block of n x n cubes, n = s + 2.
#pragma once

#include <utility>
#include <vector>

namespace wall {

inline constexpr int lines = 156;
inline constexpr int boxes = 110;
inline constexpr int wallSizes = 3;

enum class Face { Front, Back, Level, Upright };

// Where a box lies: its face, its row (or level) and its column (or plane).
struct BoxPlace {
  Face face;
  int row;
  int column;
};

constexpr BoxPlace placeOfBox(int box) {
  if (box <= 25) return {Face::Front, (box - 1) / 5 + 1, (box - 1) % 5 + 1};
  if (box <= 50) return {Face::Back, (box - 26) / 5 + 1, (box - 26) % 5 + 1};
  if (box <= 80) return {Face::Level, (box - 51) / 5 + 1, (box - 51) % 5 + 1};
  return {Face::Upright, (box - 81) / 6 + 1, (box - 81) % 6 + 1};
}

// The line of side 1..4 of a box. Front and back boxes go left, top, right,
// bottom; level squares left, back, right, front; upright squares front,
// upper, back, lower.
constexpr int celllineOf(int box, int side) {
  const auto [face, r, c] = placeOfBox(box);
  switch (face) {
    case Face::Front:
    case Face::Back: {
      const int upright = face == Face::Front ? 0 : 30, level = face == Face::Front ? 96 : 126;
      const int sides[] = {upright + 6 * (r - 1) + c, level + 5 * (r - 1) + c, upright + 6 * (r - 1) + c + 1,
                           level + 5 * r + c};
      return sides[side - 1];
    }
    case Face::Level: {
      const int sides[] = {60 + 6 * (r - 1) + c, 126 + 5 * (r - 1) + c, 61 + 6 * (r - 1) + c, 96 + 5 * (r - 1) + c};
      return sides[side - 1];
    }
    case Face::Upright: {
      const int sides[] = {6 * (r - 1) + c, 60 + 6 * (r - 1) + c, 30 + 6 * (r - 1) + c, 60 + 6 * r + c};
      return sides[side - 1];
    }
  }
  return 0;
}

// The boxes a Super Thwonk Plus claim paints besides the box itself, in
// ascending order: on the front and on the back the boxes above, beside and
// below; on a level the two beside; between the faces the two above and
// below.
std::vector<int> boxneighbours(int box);

// Wall sizes outside 1..3 build the smallest wall.
constexpr int wallOf(int size) { return size >= 1 && size <= wallSizes ? size : 1; }
constexpr int cubesAcross(int size) { return wallOf(size) + 2; }

constexpr bool boxInWall(int size, int box) {
  const int n = cubesAcross(size);
  const auto [face, r, c] = placeOfBox(box);
  switch (face) {
    case Face::Front:
    case Face::Back: return r <= n && c <= n;
    case Face::Level: return r <= n + 1 && c <= n;
    case Face::Upright: return r <= n && c <= n + 1;
  }
  return false;
}

constexpr int boxcountOf(int size) {
  int count = 0;
  for (int box = 1; box <= boxes; ++box) count += boxInWall(size, box);
  return count;
}

// A line belongs to a wall when it is a side of one of its boxes.
bool lineInWall(int size, int line);
// The smallest wall that has the line.
int smallestWallWith(int line);

// ---- the drawing (twips) ----

struct Point {
  int x, y;
};
struct Rect {
  int left, top, width, height;
};

std::pair<Point, Point> lineEnds(int line);
// The four corners of a box, in order round it.
std::vector<Point> cornersOfBox(int box);
// Where a box's oval and its number label stand, inside the box's four
// lines and clear of every other box's oval.
Rect ovalOf(int box);

}  // namespace wall
