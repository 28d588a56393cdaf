#include "boards/square/board.h"

#include <algorithm>

namespace square {

std::vector<CellSide> sidesOf(int line) {
  const int c = columnOf(line), r = rowOf(line);
  std::vector<CellSide> out;
  if (isVertical(line)) {
    if (c >= 1) out.push_back({5 * r + c, 2});
    if (c <= 4) out.push_back({5 * r + c + 1, 4});
  } else {
    if (r >= 1) out.push_back({5 * r + c - 4, 3});
    if (r <= 4) out.push_back({5 * r + c + 1, 1});
  }
  return out;
}

std::optional<Twin> twinOf(int line) {
  if (!isBorder(line)) return std::nullopt;
  const int twin = (line <= 5 || (line >= 31 && line <= 35)) ? line + 25 : line - 25;
  return Twin{twin, sidesOf(twin).front()};
}

std::vector<int> neighbourLines(int line, bool orbfield) {
  const int c = columnOf(line), r = rowOf(line);
  std::vector<int> out;
  if (isVertical(line)) {
    // At each end dot (c, r') the horizontal lines to its left and right.
    for (int rr : {r, r + 1}) {
      if (c >= 1) out.push_back(30 + 5 * rr + c);
      else if (orbfield) out.push_back(35 + 5 * rr);  // the row's last line
      if (c <= 4) out.push_back(31 + 5 * rr + c);
      else if (orbfield) out.push_back(31 + 5 * rr);  // the row's first line
    }
  } else {
    // At each end dot (c', r) the vertical lines above and below it.
    for (int cc : {c, c + 1}) {
      if (r >= 1) out.push_back(5 * cc + r);
      else if (orbfield) out.push_back(5 * cc + 5);  // the column's lowest line
      if (r <= 4) out.push_back(5 * cc + r + 1);
      else if (orbfield) out.push_back(5 * cc + 1);  // the column's highest line
    }
  }
  return out;
}

const forms::Table<int, 24>& innerLines() {
  static const forms::Table<int, 24> table = [] {
    forms::Table<int, 24> t;
    int k = 0;
    for (int line = 1; line <= lines; ++line) {
      const int c = columnOf(line), r = rowOf(line);
      const bool inner = isVertical(line) ? (c >= 1 && c <= 4 && r >= 1 && r <= 3)
                                          : (r >= 1 && r <= 4 && c >= 1 && c <= 3);
      if (inner) t[++k] = line;
    }
    return t;
  }();
  return table;
}

std::uint32_t designColour(int line) {
  struct Group {
    std::uint32_t colour;
    std::vector<int> lines;
  };
  static const std::vector<Group> groups = {
      {0x00C0C0, {1, 3, 5, 18, 26, 28, 30, 31, 33, 35, 39, 43, 53, 56, 58, 60}},  // olive
      {0x0040C0, {2, 8, 14, 19, 21, 23, 32, 44, 49, 51, 52}},                     // brown
      {0xC0C000, {4, 7, 10, 11, 13, 16, 20, 22, 24, 34, 37, 41, 46, 50, 54}},     // teal
      {0xC000C0, {6, 15, 25, 27, 36, 45, 48, 55, 57}},                            // purple
      {0x00C000, {9, 12, 17, 29, 38, 40, 42, 47, 59}},                            // green
  };
  for (const auto& g : groups)
    if (std::find(g.lines.begin(), g.lines.end(), line) != g.lines.end()) return g.colour;
  return 0;
}

}  // namespace square
