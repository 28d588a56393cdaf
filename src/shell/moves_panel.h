// The "Last Moves" panel some 2D boards carry: a heading, a list and a
// "Hide moves" button that hides the panel. Nothing writes into its list.
#pragma once

#include "forms/form.h"

namespace shell {

class MovesPanel {
 public:
  // The panel, hidden.
  void build(forms::Form& window);
  // The load routine's place for the panel, at the top of the window.
  void place(int left);
  // The panel reaches the window's right and bottom edges: it takes the
  // window's outer size, and the client area clips what lies beyond.
  void fit(const forms::Form& window);
  void show() { panel->visible = true; }
  void hide() { panel->visible = false; }
  void clear();

  forms::Ctl<forms::PictureBox> panel;
  forms::Ctl<forms::Label> heading;  // "Last Moves"
  forms::Ctl<forms::ListBox> list;
  forms::Ctl<forms::CommandButton> hideButton;
};

}  // namespace shell
