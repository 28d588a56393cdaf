#include "shell/other_games.h"

namespace shell {

std::vector<LaunchGroup> gamelaunch() {
  return {
      {"Grendale Plexor 2014 in 2D  (THIS VERSION!)",
       {{1, "2D - Beginner's Grendale and Orbfield", WindowId::square, {}},
        {2, "2D - Thwonk Pyramo in Grendale and Orbfield   (Triangular)", WindowId::triangle, {}},
        {3, "2D - Super Thwonk Plus in Grendale and Orbfield", WindowId::largeSquare, {}},
        {4, "2D - Secret Level 1- Our House", WindowId::house, {}},
        {5, "2D - Secret Level 2- Beyond Orbfield - Torus Ferris Donut Wheel", WindowId::wheel, {}}}},
      {"Thwonk Plexor 2014 in 3D ",
       {{7, "3D - Plexor Ultra Squared and Ultra Thwonked", WindowId::cube, {}},
        {8, "3D - Thwonk the Wall", WindowId::wall, 1},
        {9, "3D - Thwonk a Bigger Wall", WindowId::wall, 2},
        {10, "3D - Thwonk the Great Wall", WindowId::wall, 3},
        {11, "3D - Thwonk Pyramo   (Triangular)", WindowId::tetrahedron, {}}}},
      {"Quellspan Plexor 2014 in 4D",
       {{11, "4D - Wire Frame", WindowId::tesseract, {}},
        {12, "4D - Thwonk Pyramo in 4D   (Triangular)", WindowId::triangle4d, {}},
        {13, "4D - Quellspan Thwonk", WindowId::ring, {}}}},
  };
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
      item.enabled = services.exists(launch.target);
      item.interruptsMove = true;
      item.onClick = [&window, &services, target = launch.target, wall = launch.wall](int) {
        services.switchgame(window, target, wall);
      };
    }
  }
  return top;
}

}  // namespace shell
