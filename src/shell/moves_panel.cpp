/*
 * Builds the hidden Last Moves panel, a grey picture box holding a centred title, a list and a
 * hide button, then moves, sizes and empties it through the handles build fills, so build must
 * come before place, fit or clear.
 */
#include "shell/moves_panel.h"

#include "shell/palette.h"

namespace shell {

using namespace forms;

namespace {
constexpr Colour headingColour = 0xC000C0;
}  // namespace

void MovesPanel::build(Form& window) {
  PictureBox& box = window.make(panel, "movesPanel");
  box.setBounds(7800, 0, 3525, 8775);
  box.backColour = palette::panelGrey;
  box.visible = false;
  Label& title =
      dress(window.make(heading, "movesHeading", &box), "Last Moves", headingColour, palette::panelGrey, 24, true);
  title.setBounds(240, 120, 3090, 555);
  title.alignment = Alignment::Center;
  ListBox& moves = window.make(list, "movesList", &box);
  moves.setBounds(360, 840, 2775, 6495);
  moves.backColour = palette::panelGrey;
  CommandButton& hide = window.make(hideButton, "hideMovesButton", &box);
  hide.caption = "Hide moves";
  hide.setBounds(840, 7560, 1695, 375);
  // The handler captures this, so the MovesPanel must stay at one address while the button can be
  // clicked.
  hide.onClick = [this](int) { this->hide(); };
}

void MovesPanel::place(int left) {
  panel->left = left;
  panel->top = 0;
}

void MovesPanel::fit(const Form& window) {
  panel->width = window.width;
  panel->height = window.height;
}

void MovesPanel::clear() { list->clear(); }

}  // namespace shell
