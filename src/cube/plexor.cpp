#include "cube/plexor.h"

#include "forms/runtime.h"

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
  exit.interruptsMove = true;
  exit.onClick = [this](int) { runtime().endProgram(); };
  setClientSize(18840, 10710);
}

void plexor::Form_Load() {
  width = 15300;
  height = 10680;
  backColour = rgb(120, 120, 120);
  left = runtime().host().screenWidth() / 2 - width / 2;
  top = runtime().host().screenHeight() / 2 - height / 2;
}

}  // namespace cube
