#include "boards/wall/wall_tables.h"

#include <array>

namespace wall {

std::vector<int> boxneighbours(int box) {
  const auto [face, r, c] = placeOfBox(box);
  std::vector<int> out;
  switch (face) {
    case Face::Front:
    case Face::Back:
      if (r > 1) out.push_back(box - 5);
      if (c > 1) out.push_back(box - 1);
      if (c < 5) out.push_back(box + 1);
      if (r < 5) out.push_back(box + 5);
      break;
    case Face::Level:
      if (c > 1) out.push_back(box - 1);
      if (c < 5) out.push_back(box + 1);
      break;
    case Face::Upright:
      if (r > 1) out.push_back(box - 6);
      if (r < 5) out.push_back(box + 6);
      break;
  }
  return out;
}

bool lineInWall(int size, int line) {
  for (int box = 1; box <= boxes; ++box)
    if (boxInWall(size, box))
      for (int side = 1; side <= 4; ++side)
        if (celllineOf(box, side) == line) return true;
  return false;
}

int smallestWallWith(int line) {
  for (int size = 1; size < wallSizes; ++size)
    if (lineInWall(size, line)) return size;
  return wallSizes;
}

// ---- the drawing ----------------------------------------------------------

namespace {

// The point columns of the two faces; each level slopes down to the right,
// the front by 120 twips a column, the back from 96 at the top to 120 at the
// bottom, as the back lies a little further away.
constexpr std::array<int, 6> frontX{1200, 2880, 4560, 6360, 7920, 9600};
constexpr std::array<int, 6> frontY{1200, 2760, 4200, 5640, 7080, 8520};
constexpr std::array<int, 6> backX{2520, 4080, 5760, 7440, 9120, 10800};
constexpr std::array<int, 6> backY{840, 2349, 3742, 5134, 6527, 7920};

constexpr std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }

Point frontPoint(int level, int column) { return {frontX[at(column)], frontY[at(level)] + 120 * (column - 1)}; }
Point backPoint(int level, int column) {
  return {backX[at(column)], backY[at(level)] + (480 + 24 * (level - 1)) * (column - 1) / 5};
}
Point pointOf(Face face, int level, int column) {
  return face == Face::Front ? frontPoint(level, column) : backPoint(level, column);
}

// The height of a face's level at x, continued straight past its ends.
int levelY(Face face, int level, int x) {
  int column = 1;
  while (column < 5 && x > pointOf(face, level, column + 1).x) ++column;
  const Point a = pointOf(face, level, column), b = pointOf(face, level, column + 1);
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Halfway between a front level and the back level below or at it.
int middleY(int frontLevel, int backLevel, int x) {
  return (levelY(Face::Front, frontLevel, x) + levelY(Face::Back, backLevel, x)) / 2;
}

Rect centredAt(int x, int y, int width, int height) { return {x - width / 2, y - height / 2, width, height}; }

}  // namespace

std::pair<Point, Point> lineEnds(int line) {
  if (line <= 60) {
    const Face face = line <= 30 ? Face::Front : Face::Back;
    const int i = (line - 1) % 30, r = i / 6 + 1, c = i % 6 + 1;
    return {pointOf(face, r, c), pointOf(face, r + 1, c)};
  }
  if (line <= 96) {
    const int i = line - 61, level = i / 6 + 1, c = i % 6 + 1;
    return {frontPoint(level, c), backPoint(level, c)};
  }
  const Face face = line <= 126 ? Face::Front : Face::Back;
  const int i = (line - 97) % 30, level = i / 5 + 1, c = i % 5 + 1;
  return {pointOf(face, level, c), pointOf(face, level, c + 1)};
}

std::vector<Point> cornersOfBox(int box) {
  const auto [face, r, c] = placeOfBox(box);
  switch (face) {
    case Face::Front:
    case Face::Back:
      return {pointOf(face, r, c), pointOf(face, r, c + 1), pointOf(face, r + 1, c + 1), pointOf(face, r + 1, c)};
    case Face::Level: return {frontPoint(r, c), backPoint(r, c), backPoint(r, c + 1), frontPoint(r, c + 1)};
    case Face::Upright: return {frontPoint(r, c), backPoint(r, c), backPoint(r + 1, c), frontPoint(r + 1, c)};
  }
  return {};
}

// Seen at a slant, the faces overlap: a front box shares its ground with
// the upright square at its left and with a back box, and the level squares
// are thin bands. Between a front upright and the back upright to its right
// lies a clear field below each front level: its right part takes the front
// box's oval and its left part the upright square's, a little higher. The
// back box's oval stands in the strip between that back upright and the next
// front upright, and the level square's in the band above the strip.
Rect ovalOf(int box) {
  const auto [face, r, c] = placeOfBox(box);
  switch (face) {
    case Face::Front: {
      const int x = backX[at(c)] - 330;
      return centredAt(x, middleY(r, r + 1, x) + 100, 495, 495);
    }
    case Face::Upright: {
      const int x = frontX[at(c)] + 270;
      return centredAt(x, middleY(r, r + 1, x) - 100, 375, 495);
    }
    case Face::Back: {
      const int x = (backX[at(c)] + frontX[at(c + 1)]) / 2;
      return centredAt(x, middleY(r, r + 1, x), 375, 375);
    }
    case Face::Level: {
      const int x = (backX[at(c)] + frontX[at(c + 1)]) / 2;
      return centredAt(x, middleY(r, r, x), 615, 255);
    }
  }
  return {};
}

}  // namespace wall
