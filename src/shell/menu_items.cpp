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
