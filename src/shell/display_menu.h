// The Display menu of the house and wheel boards and the moves panel it
// shows. The boards keep the menu hidden, so neither can be reached from
// the menu bar; the items still do their work: "Grid" and "Grid 2 (all
// numbers)" are check marks that exclude each other and that nothing reads,
// "Moves" shows the panel, and its "Hide moves" button hides it. Nothing
// writes into the panel's list; New game empties it.
#pragma once

#include "forms/form.h"
#include "shell/moves_panel.h"

namespace shell {

class DisplayMenu {
 public:
  // The menu at the end of the window's menu bar so far, and the hidden
  // panel. The grid items show in the menu only where `gridItemsShown`.
  void build(forms::Form& window, bool gridItemsShown);
  // The load routine's place for the panel, at the top of the window.
  void place(int left) { moves.place(left); }
  void fit(const forms::Form& window) { moves.fit(window); }
  void choose(int index);
  void clear() { moves.clear(); }

  forms::Ctl<forms::MenuItem> menu;
  forms::Array<forms::MenuItem> items;  // 1 "Grid", 2 "Grid 2 (all numbers)", 3 "-", 4 "Moves"
  MovesPanel moves;
};

}  // namespace shell
