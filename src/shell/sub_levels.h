// The Sub-Levels menu of the 2D boards: Grendale, the flat board, and
// Orbfield, where opposite borders are joined. The choice is the menu's
// check mark; it also asks the next 2D board opened to start on Orbfield.
#pragma once

#include <functional>

#include "forms/form.h"
#include "shell/services.h"

namespace shell {

class SubLevels {
 public:
  // The "Sub-Levels" menu with its two items.
  forms::MenuItem& build(forms::Form& window, Main& main);
  // Only the two items, in another menu of the window.
  void buildItems(forms::Form& window, Main& main, forms::MenuItem& parent);
  // Either item toggles between the two sub-levels, then tells `changed`.
  void toggle();
  // At load: open on Orbfield when the last choice asked for it.
  void openAsRequested();
  bool orbfield() const { return !items[1].checked; }

  forms::Ctl<forms::MenuItem> menu;
  forms::Array<forms::MenuItem> items;
  // What the board does when the player changes the sub-level.
  std::function<void()> changed;

 private:
  Main* main_ = nullptr;
};

}  // namespace shell
