#include "boards/cube/tables.h"

#include <algorithm>
#include <utility>

namespace cube {

namespace {

// The line from (x, d, z) to the back, to the right and downwards.
int backLine(int x, int d, int z) { return 12 * z + 1 + 2 * x + d; }
int rightLine(int x, int d, int z) { return 12 * z + 12 - d - 3 * x; }
int uprightLine(int x, int d, int z) { return 37 + 9 * z + 3 * x + d; }

// A square by its corner nearest the front left top.
int flatSquare(int x, int d, int z) { return 1 + 4 * z + 2 * x + d; }
int frontSquare(int x, int d, int z) { return 13 + 4 * d + 2 * z + x; }
int sideSquare(int x, int d, int z) { return 25 + 4 * (2 - x) + 2 * z + d; }

Dot cubeCorner(int cube) { return {(cube - 1) % 4 / 2, (cube - 1) % 2, (cube - 1) / 4}; }

// Clockwise seen from above: the front left column goes to the back left.
Dot quarterTurn(Dot p) { return {p.d, 2 - p.x, p.z}; }

using Sides = forms::Table<int, 4>;

// A square's four lines in ascending order, whichever side each is.
Sides sortedSides(const Sides& sides) {
  Sides sorted = sides;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

Sides sidesOf(int square) {
  Sides sides{};
  for (int k = 1; k <= 4; ++k) sides[k] = celllineOf(square, k);
  return sides;
}

struct ViewTables {
  forms::Table<forms::Table<int, lines>, views> line{};        // view, internal line -> place
  forms::Table<forms::Table<int, lines>, views> placedLine{};  // view, place -> internal line
  forms::Table<forms::Table<int, squares>, views> square{};    // view, place -> square
};

// Only view 2 is worked out from the turn; views 3 and 4 are its powers, so
// four presses of a view button always bring back the same picture.
const ViewTables& viewTables() {
  static const ViewTables tables = [] {
    ViewTables t;
    for (int j = 1; j <= lines; ++j) {
      t.line[1][j] = j;
      const auto [a, b] = lineEnds(j);
      t.line[2][j] = lineBetween(quarterTurn(a), quarterTurn(b));
    }
    for (int s = 1; s <= squares; ++s) {
      t.square[1][s] = s;
      // A square is drawn where its turned sides bound a place.
      Sides turned = sidesOf(s);
      for (int& line : turned) line = t.line[2][line];
      turned = sortedSides(turned);
      for (int place = 1; place <= squares; ++place)
        if (sortedSides(sidesOf(place)) == turned) t.square[2][place] = s;
    }
    for (int v = 3; v <= views; ++v) {
      for (int j = 1; j <= lines; ++j) t.line[v][j] = t.line[2][t.line[v - 1][j]];
      for (int s = 1; s <= squares; ++s) t.square[v][s] = t.square[2][t.square[v - 1][s]];
    }
    for (int v = 1; v <= views; ++v)
      for (int j = 1; j <= lines; ++j) t.placedLine[v][t.line[v][j]] = j;
    return t;
  }();
  return tables;
}

}  // namespace

Point dotPosition(int x, int d, int z) {
  // By level, then row from the front, then column from the left.
  static constexpr Point positions[3][3][3] = {
      {{{840, 2640}, {3480, 3000}, {6720, 3360}},
       {{3120, 1680}, {5760, 1920}, {8640, 2160}},
       {{5040, 960}, {7440, 1080}, {10200, 1230}}},
      {{{840, 5280}, {3480, 5760}, {6720, 6240}},
       {{3120, 4320}, {5760, 4680}, {8640, 5040}},
       {{5040, 3480}, {7440, 3680}, {10200, 3960}}},
      {{{840, 7800}, {3480, 8400}, {6720, 9000}},
       {{3120, 6600}, {5760, 7020}, {8640, 7440}},
       {{5040, 5640}, {7440, 5880}, {10200, 6180}}},
  };
  return positions[z][d][x];
}

std::pair<Dot, Dot> lineEnds(int line) {
  if (line >= 37) {
    const int m = line - 37, x = m % 9 / 3, d = m % 3, z = m / 9;
    return {{x, d, z}, {x, d, z + 1}};
  }
  const int z = (line - 1) / 12, k = (line - 1) % 12 + 1;
  if (k <= 6) {
    const int x = (k - 1) / 2, d = (k - 1) % 2;
    return {{x, d, z}, {x, d + 1, z}};
  }
  const int x = (12 - k) / 3, d = (12 - k) % 3;
  return {{x, d, z}, {x + 1, d, z}};
}

int lineBetween(Dot a, Dot b) {
  const auto onBoard = [](Dot p) { return p.x >= 0 && p.x <= 2 && p.d >= 0 && p.d <= 2 && p.z >= 0 && p.z <= 2; };
  if (!onBoard(a) || !onBoard(b)) return 0;
  if (a.x + a.d + a.z > b.x + b.d + b.z) std::swap(a, b);
  const int dx = b.x - a.x, dd = b.d - a.d, dz = b.z - a.z;
  if (dx < 0 || dd < 0 || dz < 0 || dx + dd + dz != 1) return 0;
  if (dd == 1) return backLine(a.x, a.d, a.z);
  if (dx == 1) return rightLine(a.x, a.d, a.z);
  return uprightLine(a.x, a.d, a.z);
}

int celllineOf(int square, int side) {
  const int r = (square - 1) % 12, p = r / 4, u = r % 4 / 2, w = r % 2;
  Sides sides{};
  switch ((square - 1) / 12) {
    case 0:  // level p, front left corner (u, w)
      sides = tableOf<int, 4>({backLine(u, w, p), rightLine(u, w + 1, p), backLine(u + 1, w, p), rightLine(u, w, p)});
      break;
    case 1:  // plane d = p, upper left corner (w, u)
      sides =
          tableOf<int, 4>({rightLine(w, p, u), uprightLine(w + 1, p, u), rightLine(w, p, u + 1), uprightLine(w, p, u)});
      break;
    default: {  // plane x = 2 - p, upper front corner (w, u)
      const int x = 2 - p;
      sides =
          tableOf<int, 4>({backLine(x, w, u), uprightLine(x, w + 1, u), backLine(x, w, u + 1), uprightLine(x, w, u)});
      break;
    }
  }
  return sides[side];
}

int cubelineOf(int cube, int edge) {
  const Dot c = cubeCorner(cube);
  if (edge <= 4) return celllineOf(flatSquare(c.x, c.d, c.z), edge);
  if (edge >= 9) return celllineOf(flatSquare(c.x, c.d, c.z + 1), edge - 8);
  const int e = edge - 5;
  return uprightLine(c.x + e / 2, c.d + e % 2, c.z);
}

int cubecellOf(int cube, int face) {
  const Dot c = cubeCorner(cube);
  switch (face) {
    case 1: return flatSquare(c.x, c.d, c.z);
    case 2: return flatSquare(c.x, c.d, c.z + 1);
    case 3: return frontSquare(c.x, c.d, c.z);
    case 4: return frontSquare(c.x, c.d + 1, c.z);
    case 5: return sideSquare(c.x + 1, c.d, c.z);
    default: return sideSquare(c.x, c.d, c.z);
  }
}

// Players count the lines level by level from the top with the uprights
// between the levels they join; a level's left-right lines are counted from
// the front left, where the internal numbers start at the back right.
int shownline(int line) {
  if (line >= 46) return line - 12;
  if (line >= 37) return line - 24;
  const int base = 21 * ((line - 1) / 12), k = (line - 1) % 12 + 1;
  return k <= 6 ? base + k : base + 19 - k;
}

int lineOfGridNumber(int n) {
  static const forms::Table<int, lines> table = [] {
    forms::Table<int, lines> t{};
    for (int j = 1; j <= lines; ++j) t[shownline(j)] = j;
    return t;
  }();
  return table[n];
}

int viewline(int view, int line) { return viewTables().line[view][line]; }

int lineAtPlace(int view, int place) { return viewTables().placedLine[view][place]; }

int circlecell(int view, int place) { return viewTables().square[view][place]; }

int extraStrokeLine(int stroke) {
  // Design data: where each extra stroke was drawn, not a rule.
  static constexpr auto beside = tableOf<int, strokes, lines + 1>({
      18, 21, 24, 13, 14, 22, 19, 8,  11, 3,  4,           // 55..65
      27, 28, 32, 38, 47, 35, 40, 49, 42, 51, 44, 53,      // 66..77
      41, 41, 50, 50, 20, 20, 15, 15, 16, 16, 23, 23, 17,  // 78..90
  });
  return beside[stroke];
}

}  // namespace cube
