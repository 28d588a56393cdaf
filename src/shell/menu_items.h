// The menu items every game window carries with the same behaviour: New
// game, Exit, About and help. A board creates the items with its own names
// and captions and hands them here to be given their action.
#pragma once

#include <functional>
#include <initializer_list>

#include "forms/form.h"
#include "shell/services.h"

namespace forms {
class Runtime;
class CommandButton;
}  // namespace forms

namespace shell {

// New game interrupts a move that is under way and then runs.
void wireNewGame(forms::MenuItem& item, std::function<void()> newGame);
void wireNewGame(forms::CommandButton& button, std::function<void()> newGame);
// Ends the program at once, saving nothing.
void wireExit(forms::MenuItem& item, forms::Runtime& runtime);
// Shows the one about box beside the game.
void wireAbout(forms::MenuItem& item, Services& services);
// Opens the help page, or says where it was looked for.
void wireHelp(forms::MenuItem& item, forms::Runtime& runtime);

// The "&Game" menu: "New" (F5), Exit (F9) and "&About...", with separators.
forms::MenuItem& buildGameMenu(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& newGameItem, forms::Ctl<forms::MenuItem>& exitItem,
                               forms::Ctl<forms::MenuItem>& aboutItem, std::function<void()> newGame);

// The players items under `options`: 0 "1 player verus the computer"
// (checked), 1 "2 Players", and the hidden 2 "3 Players" and 3 "2 Players
// versus the computer". Each click goes to `choose` with the item's index.
void buildPlayerItems(forms::Form& window, forms::MenuItem& options, forms::Array<forms::MenuItem>& items,
                      std::function<void(int index)> choose);
// One item of a board's Games Menu: its index (the board's game, or a
// separator's place), its caption ("-" a separator), whether it shows and
// whether a click on it chooses the game.
struct GameItem {
  int index;
  const char* caption;
  bool shown = true;
  bool chooses = true;
};
// The board's items under its Games Menu, in the order given; a click on a
// choosing item goes to `choose` with the item's index.
void buildGameItems(forms::Form& window, forms::MenuItem& games, forms::Array<forms::MenuItem>& items,
                    std::initializer_list<GameItem> table, const std::function<void(int index)>& choose);
// Items 0 and 1 are a radio pair; the hidden items do nothing.
void checkPlayers(forms::Array<forms::MenuItem>& items, int index);

// "Show grid" (F11) under `grid`, which shows or hides the board's numbers
// through `toggle`.
forms::MenuItem& buildShowGridItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, forms::MenuItem* grid,
                                   std::function<void()> toggle);

// The "Rules and Help" menu: the help item (F1) with the board's caption,
// a separator and About.
forms::MenuItem& buildHelpMenu(forms::Form& window, Services& services, const char* helpCaption,
                               forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& help,
                               forms::Ctl<forms::MenuItem>& about);

}  // namespace shell
