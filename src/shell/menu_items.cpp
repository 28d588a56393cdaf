#include "shell/menu_items.h"

#include "forms/runtime.h"
#include "shell/help.h"

namespace shell {

void wireNewGame(forms::MenuItem& item, std::function<void()> newGame) {
  item.interruptsMove = true;
  item.onClick = [newGame = std::move(newGame)](int) { newGame(); };
}

void wireNewGame(forms::CommandButton& button, std::function<void()> newGame) {
  button.interruptsMove = true;
  button.onClick = [newGame = std::move(newGame)](int) { newGame(); };
}

void wireExit(forms::MenuItem& item, forms::Runtime& runtime) {
  item.interruptsMove = true;
  item.onClick = [&runtime](int) { runtime.endProgram(); };
}

void wireAbout(forms::MenuItem& item, Services& services) {
  item.onClick = [&services](int) { services.showAbout(); };
}

void wireHelp(forms::MenuItem& item, forms::Runtime& runtime) {
  item.onClick = [&runtime](int) { openHelp(runtime); };
}

forms::MenuItem& buildGameMenu(forms::Form& window, Services& services, forms::Ctl<forms::MenuItem>& menu,
                               forms::Ctl<forms::MenuItem>& newGameItem, forms::Ctl<forms::MenuItem>& exitItem,
                               forms::Ctl<forms::MenuItem>& aboutItem, std::function<void()> newGame) {
  forms::MenuItem& top = window.menu(menu, "gameMenu", "&Game");
  forms::MenuItem& newItem = window.menu(newGameItem, "newGameItem", "New", &top);
  newItem.shortcut = forms::Shortcut::F5;
  wireNewGame(newItem, std::move(newGame));
  window.separator(&top);
  forms::MenuItem& exit = window.menu(exitItem, "exitItem", "E&xit", &top);
  exit.shortcut = forms::Shortcut::F9;
  wireExit(exit, window.runtime());
  window.separator(&top);
  wireAbout(window.menu(aboutItem, "aboutItem", "&About...", &top), services);
  return top;
}

forms::MenuItem& buildShowGridItem(forms::Form& window, forms::Ctl<forms::MenuItem>& item, forms::MenuItem* grid,
                                   std::function<void()> toggle) {
  forms::MenuItem& show = window.menu(item, "showGridItem", "Show grid", grid);
  show.shortcut = forms::Shortcut::F11;
  show.onClick = [toggle = std::move(toggle)](int) { toggle(); };
  return show;
}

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
  const char* captions[] = {"1 player verus the computer", "2 Players", "3 Players", "2 Players versus the computer"};
  for (int i = 0; i < 4; ++i) {
    forms::MenuItem& item = window.menu(items, "playerItems", i, captions[i], &options);
    item.visible = i < 2;
    item.onClick = choose;
  }
  items[0].checked = true;
}

void checkPlayers(forms::Array<forms::MenuItem>& items, int index) {
  if (index != 0 && index != 1) return;
  items[0].checked = index == 0;
  items[1].checked = index == 1;
}

forms::MenuItem& buildHelpMenu(forms::Form& window, Services& services, const char* helpCaption,
                               forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& help,
                               forms::Ctl<forms::MenuItem>& about) {
  forms::MenuItem& top = window.menu(menu, "helpMenu", "Rules and &Help");
  forms::MenuItem& helpItem = window.menu(help, "helpItem", helpCaption, &top);
  helpItem.shortcut = forms::Shortcut::F1;
  wireHelp(helpItem, window.runtime());
  window.separator(&top);
  wireAbout(window.menu(about, "helpAboutItem", "About...", &top), services);
  return top;
}

}  // namespace shell
