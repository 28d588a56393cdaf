/*
 * Works out the lines a circle move claims on the 5 x 5 board from the cell's row and column. The
 * neighbours helper gives the up, down, left and right cells, the two sides of each that cross the
 * shared side, and its far side. superClaim builds on it, and on Orbfield twinOf and the wrapped
 * neighbours add lines across the joins.
 */
#include "boards/square/claims.h"

#include <algorithm>
#include <optional>

#include "boards/square/board.h"

namespace square {

namespace {

// Turns row and column 0..4 into a cell number: r = 1, c = 2 gives 8.
int cellAt(int r, int c) { return 5 * r + c + 1; }
int side(int cell, int s) { return celllineOf(cell, s); }

enum Side { Top = 1, Right = 2, Bottom = 3, Left = 4 };

// A neighbour, the sides across the side it shares with the cell, and its
// far side.
struct Neighbour {
  int cell;
  Side across1, across2, far;
};

std::vector<Neighbour> neighbours(int r, int c, bool wrap) {
  std::vector<Neighbour> out;
  auto add = [&](bool onBoard, int nr, int nc, Side a, Side b, Side far) {
    // With wrap false it keeps only neighbours on the board; with wrap true only the ones off an
    // edge, whose row and column wrap mod 5, so up from row 0 is row 4.
    if (onBoard == wrap) return;
    out.push_back({cellAt((nr + 5) % 5, (nc + 5) % 5), a, b, far});
  };
  // Up, down, left and right; `wrap` asks for the ones across a join.
  add(r > 0, r - 1, c, Left, Right, Top);
  add(r < 4, r + 1, c, Left, Right, Bottom);
  add(c > 0, r, c - 1, Top, Bottom, Left);
  add(c < 4, r, c + 1, Top, Bottom, Right);
  return out;
}

void sortUnique(std::vector<int>& lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

}  // namespace

std::vector<int> thwonkClaim(int cell, bool orbfield) {
  std::vector<int> lines;
  for (int s = 1; s <= 4; ++s) lines.push_back(side(cell, s));
  if (orbfield)
    for (int s = 1; s <= 4; ++s)
      if (auto twin = twinOf(side(cell, s))) lines.push_back(twin->line);
  return lines;
}

std::vector<int> ribbonClaim(int cell, bool orbfield) {
  const int r = (cell - 1) / 5, c = (cell - 1) % 5;
  std::vector<int> lines;
  auto run = [&lines](int from, int to) {
    for (int line = from; line <= to; ++line) lines.push_back(line);
  };
  // Claims the ten horizontal lines on row r's top and bottom and the ten vertical lines of column
  // c; cell 8 gives 36..45 and 11..20.
  run(31 + 5 * r, 40 + 5 * r);
  if (orbfield && r == 0) run(56, 60);
  if (orbfield && r == 4) run(31, 35);
  run(1 + 5 * c, 10 + 5 * c);
  if (orbfield && c == 0) run(26, 30);
  if (orbfield && c == 4) run(1, 5);
  return lines;
}

std::vector<int> superClaim(int cell, bool plus, bool orbfield) {
  const int r = (cell - 1) / 5, c = (cell - 1) % 5;
  std::vector<int> always;
  for (int s = 1; s <= 4; ++s) always.push_back(side(cell, s));
  for (const Neighbour& n : neighbours(r, c, false)) {
    always.push_back(side(n.cell, n.across1));
    always.push_back(side(n.cell, n.across2));
  }
  std::vector<int> lines = always;
  if (plus)
    for (const Neighbour& n : neighbours(r, c, false)) lines.push_back(side(n.cell, n.far));
  // Adds twins only for the cell's own sides and the across sides, not for far sides; wrapped
  // neighbours add their across sides, and their far sides under plus.
  if (orbfield) {
    for (int line : always)
      if (auto twin = twinOf(line)) lines.push_back(twin->line);
    for (const Neighbour& n : neighbours(r, c, true)) {
      lines.push_back(side(n.cell, n.across1));
      lines.push_back(side(n.cell, n.across2));
      if (plus) lines.push_back(side(n.cell, n.far));
    }
  }
  // Sorted ascending with repeats removed, unlike the other two claims.
  sortUnique(lines);
  return lines;
}

}  // namespace square
