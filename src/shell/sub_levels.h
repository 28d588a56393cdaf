// The Sub-Levels menu of the 2D boards: Grendale, the flat board, and
// Orbfield, where opposite borders are joined. The choice is the menu's
// check mark; it also asks the next 2D board opened to start on Orbfield.
#pragma once

#include "forms/form.h"
#include "shell/services.h"

namespace shell {

class SubLevels {
 public:
  forms::MenuItem& build(forms::Form& window, Main& main);
  // Either item toggles between the two sub-levels.
  void toggle();
  // At load: open on Orbfield when the last choice asked for it.
  void openAsRequested();
  bool orbfield() const { return !items[1].checked; }

  forms::Ctl<forms::MenuItem> menu;
  forms::Array<forms::MenuItem> items;

 private:
  Main* main_ = nullptr;
};

}  // namespace shell
