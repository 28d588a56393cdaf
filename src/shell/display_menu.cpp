#include "shell/display_menu.h"

#include "shell/palette.h"

namespace shell {

using namespace forms;

namespace {
constexpr Colour headingColour = 0xC000C0;
}  // namespace

void DisplayMenu::build(Form& window, bool gridItemsShown) {
  MenuItem& top = window.menu(menu, "displayMenu", "&Display");
  top.visible = false;
  const char* captions[] = {"Grid", "Grid 2 (all numbers)", "-", "Moves"};
  for (int i = 1; i <= 4; ++i) {
    MenuItem& item = window.menu(items, "displayItems", i, captions[i - 1], &top);
    item.visible = i > 2 || gridItemsShown;
    item.onClick = [this](int index) { choose(index); };
  }

  PictureBox& panel = window.make(movesPanel, "movesPanel");
  panel.setBounds(7800, 0, 3525, 8775);
  panel.backColour = palette::panelGrey;
  panel.visible = false;
  Label& heading =
      dress(window.make(movesHeading, "movesHeading", &panel), "Last Moves", headingColour, palette::panelGrey, 24, true);
  heading.setBounds(240, 120, 3090, 555);
  heading.alignment = Alignment::Center;
  ListBox& list = window.make(movesList, "movesList", &panel);
  list.setBounds(360, 840, 2775, 6495);
  list.backColour = palette::panelGrey;
  CommandButton& hide = window.make(hideMovesButton, "hideMovesButton", &panel);
  hide.caption = "Hide moves";
  hide.setBounds(840, 7560, 1695, 375);
  hide.onClick = [this](int) { movesPanel->visible = false; };
}

void DisplayMenu::place(int left) {
  movesPanel->left = left;
  movesPanel->top = 0;
}

void DisplayMenu::fit(const Form& window) {
  movesPanel->width = window.width;
  movesPanel->height = window.height;
}

void DisplayMenu::choose(int index) {
  if (index == 1 || index == 2) {
    MenuItem& item = items[index];
    item.checked = !item.checked;
    MenuItem& other = items[3 - index];
    if (other.checked) other.checked = false;
  } else if (index == 4) {
    movesPanel->visible = true;
  }
}

void DisplayMenu::clear() { movesList->clear(); }

}  // namespace shell
