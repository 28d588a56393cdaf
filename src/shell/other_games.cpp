#include "shell/other_games.h"

namespace shell {

std::vector<LaunchGroup> gamelaunch() {
  return {
      {"AZDX",
       "Grendale Plexor 2014 in 2D  (THIS VERSION!)",
       "cbm",
       {{1, "2D - Beginner's Grendale and Orbfield", WindowId::Form1, {}},
        {2, "2D - Thwonk Pyramo in Grendale and Orbfield   (Triangular)", WindowId::Triang, {}},
        {3, "2D - Super Thwonk Plus in Grendale and Orbfield", WindowId::Form1large, {}},
        {4, "2D - Secret Level 1- Our House", WindowId::Form1c, {}},
        {5, "2D - Secret Level 2- Beyond Orbfield - Torus Ferris Donut Wheel", WindowId::Form1t, {}}}},
      {"cbmxd",
       "Thwonk Plexor 2014 in 3D ",
       "zcbm",
       {{7, "3D - Plexor Ultra Squared and Ultra Thwonked", WindowId::plexor, {}},
        {8, "3D - Thwonk the Wall", WindowId::thwonkthewall, 1},
        {9, "3D - Thwonk a Bigger Wall", WindowId::thwonkthewall, 2},
        {10, "3D - Thwonk the Great Wall", WindowId::thwonkthewall, 3},
        {11, "3D - Thwonk Pyramo   (Triangular)", WindowId::Pyramo, {}}}},
      {"cbmdd",
       "Quellspan Plexor 2014 in 4D",
       "fcbm",
       {{11, "4D - Wire Frame", WindowId::Form2, {}},
        {12, "4D - Thwonk Pyramo in 4D   (Triangular)", WindowId::form5d, {}},
        {13, "4D - Quellspan Thwonk", WindowId::form5d2, {}}}},
  };
}

forms::MenuItem& OtherGames::build(forms::Form& window, Services& services, WindowId self, const std::string& name,
                                   const std::vector<LaunchGroup>& table) {
  forms::MenuItem& top = window.menu(menu, name, "Other Games");
  for (std::size_t g = 0; g < table.size() && g < groups.size(); ++g) {
    const LaunchGroup& group = table[g];
    forms::MenuItem& head = window.menu(groups[g], group.name, group.caption, &top);
    for (const LaunchItem& launch : group.items) {
      forms::MenuItem& item = window.menu(items[g], group.itemsName, launch.index, launch.caption, &head);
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
