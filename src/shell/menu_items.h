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

// New game under `game` in the board's caption, on F5.
forms::MenuItem& buildNewGameItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, const char* caption,
                                  forms::MenuItem& game, std::function<void()> newGame);
// Exit under `game` in the board's caption, on `shortcut`.
forms::MenuItem& buildExitItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, const char* caption,
                               forms::MenuItem& game, forms::Shortcut shortcut);
// About under `game` in the board's caption, on `shortcut`.
forms::MenuItem& buildAboutItem(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& item,
                                const char* caption, forms::MenuItem& game, forms::Shortcut shortcut);

// The two network items under `game`, server mode then client mode, each
// showing `notice` when clicked; without a notice they do nothing.
void buildNetworkItems(forms::Form& window, forms::MenuItem& game, forms::Ctl<forms::MenuItem>& serverModeItem,
                       forms::Ctl<forms::MenuItem>& clientModeItem, std::function<void()> notice);

// How a board words its Game menu, and its network items where it has them.
struct GameMenuLayout {
  const char* caption = "&Game";
  const char* aboutCaption = "&About...";
  bool exitShortcut = true;
  forms::Ctl<forms::MenuItem>* serverModeItem = nullptr;
  forms::Ctl<forms::MenuItem>* clientModeItem = nullptr;
  std::function<void()> networkNotice;
};
// The Game menu: "New" (F5), the network items if the layout names them,
// Exit (F9 unless the layout says not) and About, with separators.
forms::MenuItem& buildGameMenu(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& newGameItem, forms::Ctl<forms::MenuItem>& exitItem,
                               forms::Ctl<forms::MenuItem>& aboutItem, std::function<void()> newGame,
                               const GameMenuLayout& layout = {});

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
// The first checked item of a radio group from `first` to `last`, or
// `fallback` while none is checked.
int checkedItem(const forms::Array<forms::MenuItem>& items, int first, int last, int fallback);
// Items 0 and 1 are a radio pair; the hidden items do nothing.
void checkPlayers(forms::Array<forms::MenuItem>& items, int index);

// The "Options" menu opening with the players items (as buildPlayerItems)
// and a separator.
forms::MenuItem& buildOptionsMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu,
                                  forms::Array<forms::MenuItem>& playerItems, std::function<void(int index)> choose);

// One of the hint items of the Ostrel game: the board's caption, and what a
// click on it does (nothing where the board gives no toggle).
struct HintItem {
  forms::Ctl<forms::MenuItem>& item;
  const char* caption;
  std::function<void()> toggle;
};
// The hint, super hint and best hint items under `options`, in that order.
void buildHintItems(forms::Form& window, forms::MenuItem& options, const HintItem& hint, const HintItem& superHint,
                    const HintItem& bestHint);

// "Show grid" (F11) under `grid`, which shows or hides the board's numbers
// through `toggle`.
forms::MenuItem& buildShowGridItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, forms::MenuItem* grid,
                                   std::function<void()> toggle);

// The "Grid" menu holding "Show grid" alone.
forms::MenuItem& buildGridMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& showGridItem, std::function<void()> toggle);

// The "Rules and Help" menu: the help item (F1) with the board's caption,
// a separator and About with the board's caption.
forms::MenuItem& buildHelpMenu(forms::Form& window, Services& services, const char* helpCaption,
                               forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& help,
                               forms::Ctl<forms::MenuItem>& about, const char* aboutCaption = "About...");

}  // namespace shell
