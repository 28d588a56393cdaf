/*
 * A board's wall count, and the lookup of its row by window id.
 */
#include "shell/boards.h"

#include <algorithm>

namespace shell {

int BoardRow::walls() const {
  return static_cast<int>(
      std::ranges::count_if(otherGames, [](const OtherGamesItem& item) { return item.wall.has_value(); }));
}

// First row with `id` in table order, else nullptr.
const BoardRow* findBoard(std::span<const BoardRow> boards, WindowId id) {
  for (const BoardRow& row : boards)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace shell
