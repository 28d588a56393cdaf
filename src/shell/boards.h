// The row that registers a board: what the program, the Other Games menus,
// the developer tools and the tests know of it. The rows themselves are
// `app::boards()`, the one table of boards; the shell reads them through
// `Services::boards()` and so never sees a board's class.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/services.h"

namespace forms {
class Form;
class Runtime;
}

namespace shell {

// The groups of the Other Games menu, in the menu's order.
enum class BoardGroup { twoD, threeD, fourD };

struct OtherGamesItem {
  int index;                               // its place in its group's item array
  const char* caption;                     // as the beginner square board words it
  std::optional<int> wall = std::nullopt;  // the wall the wall board builds, for the wall items
};

struct BoardRow {
  WindowId id;
  const char* name;  // the window's name: the board's folder in camel case
  std::unique_ptr<forms::Form> (*make)(forms::Runtime&, Services&);
  // What the board's window shows against what its game holds, one line
  // per disagreement (shell/screen_check.h); none while the screen is true.
  std::vector<std::string> (*screenFaults)(const forms::Form&);
  BoardGroup group;
  std::vector<OtherGamesItem> otherGames;

  // How many walls the board builds, one Other Games item each; 0 for a board without walls.
  int walls() const;
};

const BoardRow* findBoard(std::span<const BoardRow> boards, WindowId id);

}  // namespace shell
