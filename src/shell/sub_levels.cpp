#include "shell/sub_levels.h"

namespace shell {

forms::MenuItem& SubLevels::build(forms::Form& window, Main& main) {
  main_ = &main;
  forms::MenuItem& top = window.menu(menu, "subLevelsMenu", "Sub-Levels");
  window.menu(items, "subLevelItems", 1, "Grendale", &top).checked = true;
  window.menu(items, "subLevelItems", 2, "Orbfield", &top);
  for (int i : items.indices()) items[i].onClick = [this](int) { toggle(); };
  return top;
}

void SubLevels::toggle() {
  if (items[1].checked) {
    items[1].checked = false;
    items[2].checked = true;
    main_->orbflag = 1;
  } else {
    main_->orbflag = 0;
    items[2].checked = false;
    items[1].checked = true;
  }
}

void SubLevels::openAsRequested() {
  if (main_->orbflag != 1) return;
  items[1].checked = false;
  items[2].checked = true;
}

}  // namespace shell
