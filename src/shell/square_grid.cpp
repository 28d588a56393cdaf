#include "shell/square_grid.h"

#include <algorithm>

namespace shell {

namespace {

enum Side { Top = 1, Right = 2, Bottom = 3, Left = 4 };

// A neighbour, the sides across the side it shares with the cell, and its
// far side.
struct Neighbour {
  int cell;
  Side across1, across2, far;
};

// The neighbours of the cell in row r, column c: those on the flat board,
// or with `wrap` those across a join.
std::vector<Neighbour> neighbours(const SquareGrid& g, int r, int c, bool wrap) {
  const int n = g.n;
  std::vector<Neighbour> out;
  auto add = [&](bool onBoard, int nr, int nc, Side a, Side b, Side far) {
    if (onBoard == wrap) return;
    out.push_back({n * ((nr + n) % n) + (nc + n) % n + 1, a, b, far});
  };
  add(r > 0, r - 1, c, Left, Right, Top);
  add(r < n - 1, r + 1, c, Left, Right, Bottom);
  add(c > 0, r, c - 1, Top, Bottom, Left);
  add(c < n - 1, r, c + 1, Top, Bottom, Right);
  return out;
}

void sortUnique(std::vector<int>& lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

}  // namespace

std::vector<CellSide> SquareGrid::sidesOf(int line) const {
  const int c = columnOf(line), r = rowOf(line);
  std::vector<CellSide> out;
  if (isVertical(line)) {
    if (c >= 1) out.push_back({n * r + c, Right});
    if (c < n) out.push_back({n * r + c + 1, Left});
  } else {
    if (r >= 1) out.push_back({n * (r - 1) + c + 1, Bottom});
    if (r < n) out.push_back({n * r + c + 1, Top});
  }
  return out;
}

std::optional<Twin> SquareGrid::twinOf(int line) const {
  if (!isBorder(line)) return std::nullopt;
  const bool firstEdge = isVertical(line) ? columnOf(line) == 0 : rowOf(line) == 0;
  const int twin = firstEdge ? line + n * n : line - n * n;
  return Twin{twin, sidesOf(twin).front()};
}

std::vector<int> SquareGrid::neighbourLines(int line, bool orbfield) const {
  const int c = columnOf(line), r = rowOf(line);
  const int h = verticalLines() + 1;  // the first horizontal line
  std::vector<int> out;
  if (isVertical(line)) {
    // At each end dot (c, rr) the horizontal lines to its left and right.
    for (int rr : {r, r + 1}) {
      if (c >= 1) out.push_back(h + n * rr + c - 1);
      else if (orbfield) out.push_back(h + n * rr + n - 1);  // the row's last line
      if (c < n) out.push_back(h + n * rr + c);
      else if (orbfield) out.push_back(h + n * rr);  // the row's first line
    }
  } else {
    // At each end dot (cc, r) the vertical lines above and below it.
    for (int cc : {c, c + 1}) {
      if (r >= 1) out.push_back(n * cc + r);
      else if (orbfield) out.push_back(n * cc + n);  // the column's lowest line
      if (r < n) out.push_back(n * cc + r + 1);
      else if (orbfield) out.push_back(n * cc + 1);  // the column's highest line
    }
  }
  return out;
}

std::vector<int> SquareGrid::thwonkClaim(int cell, bool orbfield) const {
  std::vector<int> lines;
  for (int s = 1; s <= 4; ++s) lines.push_back(cellline(cell, s));
  if (orbfield)
    for (int s = 1; s <= 4; ++s)
      if (auto twin = twinOf(cellline(cell, s))) lines.push_back(twin->line);
  return lines;
}

std::vector<int> SquareGrid::ribbonClaim(int cell, bool orbfield) const {
  const int r = (cell - 1) / n, c = (cell - 1) % n;
  const int h = verticalLines() + 1;
  std::vector<int> lines;
  auto run = [&lines](int from, int to) {
    for (int line = from; line <= to; ++line) lines.push_back(line);
  };
  // The row's tops and bottoms, then the column's lefts and rights.
  run(h + n * r, h + n * r + 2 * n - 1);
  if (orbfield && r == 0) run(h + n * n, h + n * n + n - 1);
  if (orbfield && r == n - 1) run(h, h + n - 1);
  run(1 + n * c, 2 * n + n * c);
  if (orbfield && c == 0) run(n * n + 1, n * n + n);
  if (orbfield && c == n - 1) run(1, n);
  return lines;
}

std::vector<int> SquareGrid::superClaim(int cell, bool plus, bool orbfield) const {
  const int r = (cell - 1) / n, c = (cell - 1) % n;
  const bool corner = (r == 0 || r == n - 1) && (c == 0 || c == n - 1);
  std::vector<int> lines = thwonkClaim(cell, orbfield);
  std::vector<int> across;
  for (const Neighbour& nb : neighbours(*this, r, c, false)) {
    across.push_back(cellline(nb.cell, nb.across1));
    across.push_back(cellline(nb.cell, nb.across2));
    if (plus) lines.push_back(cellline(nb.cell, nb.far));
  }
  lines.insert(lines.end(), across.begin(), across.end());
  if (orbfield) {
    if (cornersTwinNeighbourSides || !corner)
      for (int line : across)
        if (auto twin = twinOf(line)) lines.push_back(twin->line);
    for (const Neighbour& nb : neighbours(*this, r, c, true)) {
      lines.push_back(cellline(nb.cell, nb.across1));
      lines.push_back(cellline(nb.cell, nb.across2));
      if (plus) lines.push_back(cellline(nb.cell, nb.far));
    }
  }
  sortUnique(lines);
  return lines;
}

}  // namespace shell
