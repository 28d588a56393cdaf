/*
 * Builds the cube board's window: design() sets its caption, sizable border, grey back and bold
 * font, then its Game, Other Games and Help menus and its client size. Form_Load then gives the
 * window its own size and centres it on the host's screen.
 */
#include "cube/plexor.h"

#include "forms/runtime.h"
#include "shell/menu_items.h"

namespace cube {

using namespace forms;

plexor::plexor(Runtime& runtime, shell::Services& services) : Form(runtime, "plexor"), services_(services) {}

void plexor::design() {
  caption = "Thwonk Plexor 2014 in 3D  -  Plexor Ultra Squared and Ultra Thwonked";
  borderStyle = FormBorder::Sizable;
  backColour = colours::grey;
  font.bold = true;

  MenuItem& game = menu(ga, "ga", "&Game");
  MenuItem& exit = menu(quit, "quit", "E&xit", &game);
  exit.shortcut = Shortcut::F9;
  shell::wireExit(exit, runtime());
  // The separator falls between Exit and About inside the Game menu.
  separator(&game);
  MenuItem& about = menu(ab, "ab", "&About...", &game);
  about.shortcut = Shortcut::F2;
  shell::wireAbout(about, services_);

  // This board names its Other Games groups and items its own way.
  auto table = shell::gamelaunch();
  table[0].name = "fcgame";
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].name = "cbmen";
  table[1].caption = "Thwonk Plexor 2014 in 3D  (THIS VERSION!)";
  table[1].itemsName = "cccbm";
  table[1].items[0].caption = "3D - Plexor Ultra Squared and Thwonked";
  table[2].name = "hcmenu";
  table[2].itemsName = "ccccbm";
  otherGames.build(*this, services_, shell::WindowId::plexor, "opt", table);

  shell::buildHelpMenu(*this, services_, {"rules", "rulen", "&Rules and Help", "abb"}, rules, rulen, abb);

  setClientSize(18840, 10710);
}

void plexor::Form_Load() {
  width = 15300;
  height = 10680;
  // Set on every load, replacing the grey that design() gave.
  backColour = rgb(120, 120, 120);
  // Half the screen less half the window: with width 15300, left is half the screen width less
  // 7650.
  left = runtime().host().screenWidth() / 2 - width / 2;
  top = runtime().host().screenHeight() / 2 - height / 2;
}

}  // namespace cube
