/*
 * Keeps exactly one of the two sub-level items checked and mirrors the choice in main's orbflag, 1
 * for Orbfield and 0 for Grendale. buildItems must run first, since toggle and openAsRequested use
 * main_.
 */
#include "shell/sub_levels.h"

namespace shell {

forms::MenuItem& SubLevels::build(forms::Form& window, Main& main) {
  forms::MenuItem& top = window.menu(menu, "subLevelsMenu", "Sub-Levels");
  buildItems(window, main, top);
  return top;
}

void SubLevels::buildItems(forms::Form& window, Main& main, forms::MenuItem& parent) {
  main_ = &main;
  window.menu(items, "subLevelItems", 1, "Grendale", &parent).checked = true;
  window.menu(items, "subLevelItems", 2, "Orbfield", &parent);
  // Both items call toggle, so choosing either one switches to the other sub-level.
  for (int i : items.indices()) items[i].onClick = [this](int) { toggle(); };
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
  if (changed) changed();
}

void SubLevels::openAsRequested() {
  // Only the menu's check changes here; changed is not called.
  if (main_->orbflag != 1) return;
  items[1].checked = false;
  items[2].checked = true;
}

}  // namespace shell
