/*
 * Collects the table of boards into three fixed launch groups, finds an item by the board it
 * opens, and turns a group table into menu items whose clicks ask services to switch games.
 */
#include "shell/other_games.h"

#include <stdexcept>

namespace shell {

std::vector<LaunchGroup> gamelaunch(std::span<const BoardRow> boards) {
  std::vector<LaunchGroup> groups = {{"Grendale Plexor 2014 in 2D  (THIS VERSION!)", {}},
                                     {"Thwonk Plexor 2014 in 3D ", {}},
                                     {"Quellspan Plexor 2014 in 4D", {}}};
  for (const BoardRow& board : boards)
    for (const OtherGamesItem& item : board.otherGames)
      groups[static_cast<std::size_t>(board.group)].items.push_back({item.index, item.caption, board.id, item.wall});
  return groups;
}

LaunchItem& launchItemFor(std::vector<LaunchGroup>& groups, WindowId board, std::optional<int> wall) {
  for (LaunchGroup& group : groups)
    for (LaunchItem& item : group.items)
      if (item.target == board && item.wall == wall) return item;
  throw std::logic_error("no Other Games item opens that board");
}

namespace {
const char* const groupNames[] = {"2D", "3D", "4D"};
}  // namespace

forms::MenuItem& OtherGames::build(forms::Form& window, Services& services, WindowId self,
                                   const std::vector<LaunchGroup>& table, const char* headingCaption) {
  forms::MenuItem& top = window.menu(menu, "otherGamesMenu", "Other Games");
  if (headingCaption) {
    window.menu(heading, "otherGamesHeading", headingCaption, &top);
    window.separator(&top);
  }
  // Groups past the third in the table get no menu.
  for (std::size_t g = 0; g < table.size() && g < groups.size(); ++g) {
    const LaunchGroup& group = table[g];
    forms::MenuItem& head = window.menu(groups[g], std::string("otherGames") + groupNames[g], group.caption, &top);
    for (const LaunchItem& launch : group.items) {
      forms::MenuItem& item = window.menu(items[g], std::string("otherGames") + groupNames[g] + "Items", launch.index,
                                          launch.caption, &head);
      if (launch.target == self) {
        item.checked = true;
        item.enabled = false;
        continue;
      }
      item.interruptsMove = true;
      // window and services are held by reference and must outlive the menu; target and wall are
      // copied, so the table may go.
      item.onClick = [&window, &services, target = launch.target, wall = launch.wall](int) {
        services.switchgame(window, target, wall);
      };
    }
  }
  return top;
}

}  // namespace shell
