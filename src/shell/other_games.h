// The Other Games menu of every game window: three groups (2D, 3D, 4D) of
// items that switch to another board, one or more for each row of the table
// of boards. The window's own item is checked and disabled, so a window
// never switches to itself.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/form.h"
#include "shell/boards.h"
#include "shell/services.h"

namespace shell {

struct LaunchItem {
  int index;
  std::string caption;
  WindowId target;
  std::optional<int> wall;  // the three wall items store it before loading
};

struct LaunchGroup {
  std::string caption;
  std::vector<LaunchItem> items;
};

// The groups as the beginner square board gives them, their items in the
// order of the table of boards; other boards adjust the captions where
// theirs differ.
std::vector<LaunchGroup> gamelaunch(std::span<const BoardRow> boards);

// The item that opens `board` (for the wall board, the one that builds
// `wall`), for a board that words it its own way: found by what it opens, so
// that a row added to the table renames no other item. Throws where there is
// none.
LaunchItem& launchItemFor(std::vector<LaunchGroup>& groups, WindowId board, std::optional<int> wall = std::nullopt);

class OtherGames {
 public:
  // Adds the menu and its groups to the window's menu bar; a window whose
  // menu opens with a caption that does nothing passes it as `headingCaption`.
  forms::MenuItem& build(forms::Form& window, Services& services, WindowId self, const std::vector<LaunchGroup>& groups,
                         const char* headingCaption = nullptr);

  forms::Ctl<forms::MenuItem> menu;
  forms::Ctl<forms::MenuItem> heading;  // where the window has one
  std::array<forms::Ctl<forms::MenuItem>, 3> groups;
  std::array<forms::Array<forms::MenuItem>, 3> items;
};

}  // namespace shell
