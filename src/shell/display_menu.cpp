/*
 * Builds the hidden Display menu with its four items, each click passed to choose, which flips one
 * grid check mark and clears the other, or shows the moves panel.
 */
#include "shell/display_menu.h"

namespace shell {

using namespace forms;

void DisplayMenu::build(Form& window, bool gridItemsShown) {
  MenuItem& top = window.menu(menu, "displayMenu", "&Display");
  top.visible = false;
  const char* captions[] = {"Grid", "Grid 2 (all numbers)", "-", "Moves"};
  for (int i = 1; i <= 4; ++i) {
    MenuItem& item = window.menu(items, "displayItems", i, captions[i - 1], &top);
    // The separator and Moves (3, 4) always show.
    item.visible = i > 2 || gridItemsShown;
    item.onClick = [this](int index) { choose(index); };
  }
  moves.build(window);
}

void DisplayMenu::choose(int index) {
  if (index == 1 || index == 2) {
    MenuItem& item = items[index];
    item.checked = !item.checked;
    // 3 - index gives the other grid item: 1 goes to 2, 2 to 1.
    MenuItem& other = items[3 - index];
    if (other.checked) other.checked = false;
  } else if (index == 4) {
    moves.show();
  }
}

}  // namespace shell
