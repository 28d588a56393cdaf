#include "shell/sub_levels.h"

namespace shell {

forms::MenuItem& SubLevels::build(forms::Form& window, Main& main) {
  main_ = &main;
  forms::MenuItem& menu = window.menu(kda, "kda", "Sub-Levels");
  window.menu(ver, "ver", 1, "Grendale", &menu).checked = true;
  window.menu(ver, "ver", 2, "Orbfield", &menu);
  for (int i : ver.indices()) ver[i].onClick = [this](int) { ver_Click(); };
  return menu;
}

void SubLevels::ver_Click() {
  if (ver[1].checked) {
    ver[1].checked = false;
    ver[2].checked = true;
    main_->orbflag = 1;
  } else {
    main_->orbflag = 0;
    ver[2].checked = false;
    ver[1].checked = true;
  }
}

void SubLevels::openAsRequested() {
  if (main_->orbflag != 1) return;
  ver[1].checked = false;
  ver[2].checked = true;
}

}  // namespace shell
