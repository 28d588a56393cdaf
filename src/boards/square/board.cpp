/*
 * Builds two board lookups: the inner lines, found once from each line's grid position, and each
 * line's free colour, taken from fixed colour groups.
 */
#include "boards/square/board.h"

#include <algorithm>

namespace square {

const forms::Table<int, 24>& innerLines() {
  // Built on the first call only. A vertical line needs column 1..4 and rows r and r + 1 both
  // within 1..4; a horizontal line needs the same with row and column swapped. That gives 12 + 12
  // = 24 entries, in ascending order.
  static const forms::Table<int, 24> table = [] {
    forms::Table<int, 24> t;
    int k = 0;
    for (int line = 1; line <= lines; ++line) {
      const int c = grid.columnOf(line), r = grid.rowOf(line);
      const bool inner = grid.isVertical(line) ? (c >= 1 && c <= 4 && r >= 1 && r <= 3)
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
  // Searches the groups in order, so the first group listing the line wins; a line in no group
  // gets 0.
  for (const auto& g : groups)
    if (std::find(g.lines.begin(), g.lines.end(), line) != g.lines.end()) return g.colour;
  return 0;
}

}  // namespace square
