// The table of boards: the one place a board is registered. A board joins
// the program with its folder under src/boards/ and its row, written with
// its class in app/board_table.h; the program's switch, the Other Games
// menus, the developer tools and the tests' lists of boards all read this
// table.
#pragma once

#include <span>

#include "shell/boards.h"

namespace app {

// Every board window, in the order of the Other Games menus.
std::span<const shell::BoardRow> boards();

}  // namespace app
