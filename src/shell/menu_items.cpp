/*
 * Gives menu items and buttons their click actions and builds the menus a game window shares:
 * Game, Options, Grid and Rules and Help. Each builder creates an item through window.menu with a
 * fixed name, its caption and its parent, then sets the shortcut and onClick, mostly through the
 * wire functions. buildGameMenu, buildOptionsMenu, buildGridMenu and buildHelpMenu stack these
 * smaller builders, with separators between. Actions are lambdas that either own a moved
 * std::function or hold the runtime or services by reference, so those must outlive the items.
 */
#include "shell/menu_items.h"

#include <utility>

#include "forms/runtime.h"
#include "shell/help.h"

namespace shell {

// interruptsMove lets the click stop a move under way before newGame runs; the lambda owns the
// moved function and ignores the int the click passes.
void wireNewGame(forms::MenuItem& item, std::function<void()> newGame) {
  item.interruptsMove = true;
  item.onClick = [newGame = std::move(newGame)](int) { newGame(); };
}

void wireNewGame(forms::CommandButton& button, std::function<void()> newGame) {
  button.interruptsMove = true;
  button.onClick = [newGame = std::move(newGame)](int) { newGame(); };
}

// Both flags are set before onClick; the lambda keeps only a reference to runtime, so the runtime
// has to outlive the item.
void wireExit(forms::MenuItem& item, forms::Runtime& runtime) {
  item.interruptsMove = true;
  item.endsProgram = true;
  item.onClick = [&runtime](int) { runtime.endProgram(); };
}

// services is captured by reference, so it has to outlive the item.
void wireAbout(forms::MenuItem& item, Services& services) {
  item.onClick = [&services](int) { services.showAbout(); };
}

void wireHelp(forms::MenuItem& item, forms::Runtime& runtime) {
  item.onClick = [&runtime](int) { openHelp(runtime); };
}

forms::MenuItem& buildNewGameItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, const char* caption,
                                  forms::MenuItem& game, std::function<void()> newGame) {
  forms::MenuItem& newItem = window.menu(item, "newGameItem", caption, &game);
  newItem.shortcut = forms::Shortcut::F5;
  wireNewGame(newItem, std::move(newGame));
  return newItem;
}

forms::MenuItem& buildExitItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, const char* caption,
                               forms::MenuItem& game, forms::Shortcut shortcut) {
  forms::MenuItem& exit = window.menu(item, "exitItem", caption, &game);
  exit.shortcut = shortcut;
  wireExit(exit, window.runtime());
  return exit;
}

forms::MenuItem& buildAboutItem(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& item,
                                const char* caption, forms::MenuItem& game, forms::Shortcut shortcut) {
  forms::MenuItem& about = window.menu(item, "aboutItem", caption, &game);
  about.shortcut = shortcut;
  wireAbout(about, services);
  return about;
}

// Both items are always created, server mode first; only a non-empty notice gives them an onClick,
// and each lambda holds its own copy of it.
void buildNetworkItems(forms::Form& window, forms::MenuItem& game, forms::Ctl<forms::MenuItem>& serverModeItem,
                       forms::Ctl<forms::MenuItem>& clientModeItem, std::function<void()> notice) {
  forms::MenuItem& server =
      window.menu(serverModeItem, "serverModeItem",
                  "Set standby mode to accept an incoming Player 2 over the net (server mode)", &game);
  forms::MenuItem& client =
      window.menu(clientModeItem, "clientModeItem",
                  "Set to begin a call to another person to start a set of games with them", &game);
  if (!notice) return;
  server.onClick = [notice](int) { notice(); };
  client.onClick = [notice](int) { notice(); };
}

forms::MenuItem& buildGameMenu(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& newGameItem, forms::Ctl<forms::MenuItem>& exitItem,
                               forms::Ctl<forms::MenuItem>& aboutItem, std::function<void()> newGame,
                               const GameMenuLayout& layout) {
  forms::MenuItem& top = window.menu(menu, "gameMenu", layout.caption);
  buildNewGameItem(window, newGameItem, "New", top, std::move(newGame));
  window.separator(&top);
  // The network items and their separator appear only when the layout names both items; one
  // pointer alone adds neither.
  if (layout.serverModeItem && layout.clientModeItem) {
    buildNetworkItems(window, top, *layout.serverModeItem, *layout.clientModeItem, layout.networkNotice);
    window.separator(&top);
  }
  // exitShortcut true puts Exit on F9; false leaves it with no shortcut.
  buildExitItem(window, exitItem, "E&xit", top, layout.exitShortcut ? forms::Shortcut::F9 : forms::Shortcut::None);
  window.separator(&top);
  buildAboutItem(window, services, aboutItem, layout.aboutCaption, top, forms::Shortcut::None);
  return top;
}

void buildHintItems(forms::Form& window, forms::MenuItem& options, const HintItem& hint, const HintItem& superHint,
                    const HintItem& bestHint) {
  // Fixed order hint, super hint, best hint; an item whose toggle is empty gets no onClick here.
  const std::pair<const HintItem*, const char*> items[] = {
      {&hint, "hintItem"}, {&superHint, "superHintItem"}, {&bestHint, "bestHintItem"}};
  for (auto [item, name] : items) {
    forms::MenuItem& built = window.menu(item->item, name, item->caption, &options);
    if (item->toggle) built.onClick = [toggle = item->toggle](int) { toggle(); };
  }
}

forms::MenuItem& buildShowGridItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, forms::MenuItem* grid,
                                   std::function<void()> toggle) {
  forms::MenuItem& show = window.menu(item, "showGridItem", "Show grid", grid);
  show.shortcut = forms::Shortcut::F11;
  show.duringMove = forms::MenuItem::DuringMove::BesideIt;
  show.onClick = [toggle = std::move(toggle)](int) { toggle(); };
  return show;
}

forms::MenuItem& buildGridMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& showGridItem, std::function<void()> toggle) {
  forms::MenuItem& grid = window.menu(menu, "gridMenu", "Grid");
  buildShowGridItem(window, showGridItem, &grid, std::move(toggle));
  return grid;
}

// Each item goes into the array at game.index, so a table entry's index picks its slot; chooses
// false leaves the item without the choose action, as a separator needs.
void buildGameItems(forms::Form& window, forms::MenuItem& games, forms::Array<forms::MenuItem>& items,
                    std::initializer_list<GameItem> table, const std::function<void(int index)>& choose) {
  for (const GameItem& game : table) {
    forms::MenuItem& item = window.menu(items, "gameItems", game.index, game.caption, &games);
    item.visible = game.shown;
    if (game.chooses) item.onClick = choose;
  }
}

void buildPlayerItems(forms::Form& window, forms::MenuItem& options, forms::Array<forms::MenuItem>& items,
                      std::function<void(int index)> choose) {
  // Four items at indices 0 to 3; only 0 and 1 show, yet all four send their index to choose.
  const char* captions[] = {"1 player verus the computer", "2 Players", "3 Players", "2 Players versus the computer"};
  for (int i = 0; i < 4; ++i) {
    forms::MenuItem& item = window.menu(items, "playerItems", i, captions[i], &options);
    item.visible = i < 2;
    item.onClick = choose;
  }
  // Item 0 starts checked, so checkedItem over 0..1 finds it before any click.
  items[0].checked = true;
}

forms::MenuItem& buildOptionsMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu,
                                  forms::Array<forms::MenuItem>& playerItems, std::function<void(int index)> choose) {
  forms::MenuItem& options = window.menu(menu, "optionsMenu", "Options");
  buildPlayerItems(window, options, playerItems, std::move(choose));
  window.separator(&options);
  return options;
}

// Scans first to last inclusive and returns the lowest checked index: with item 0 unchecked and
// item 1 checked it gives 1. With first above last it returns fallback at once.
int checkedItem(const forms::Array<forms::MenuItem>& items, int first, int last, int fallback) {
  for (int index = first; index <= last; ++index)
    if (items[index].checked) return index;
  return fallback;
}

void checkPlayers(forms::Array<forms::MenuItem>& items, int index) {
  // Any index but 0 or 1 leaves every check as it was; index 1 unchecks item 0 and checks item 1,
  // so one of the pair stays checked.
  if (index != 0 && index != 1) return;
  items[0].checked = index == 0;
  items[1].checked = index == 1;
}

forms::MenuItem& buildHelpMenu(forms::Form& window, Services& services, const char* helpCaption,
                               forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& help,
                               forms::Ctl<forms::MenuItem>& about, const char* aboutCaption) {
  forms::MenuItem& top = window.menu(menu, "helpMenu", "Rules and &Help");
  forms::MenuItem& helpItem = window.menu(help, "helpItem", helpCaption, &top);
  helpItem.shortcut = forms::Shortcut::F1;
  wireHelp(helpItem, window.runtime());
  window.separator(&top);
  // This About item uses the name "helpAboutItem", apart from the Game menu's "aboutItem", and
  // gets the same action through wireAbout.
  wireAbout(window.menu(about, "helpAboutItem", aboutCaption, &top), services);
  return top;
}

}  // namespace shell
