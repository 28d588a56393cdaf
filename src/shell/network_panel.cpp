#include "shell/network_panel.h"

#include "forms/numbers.h"

namespace shell {

using namespace forms;

void NetworkPanel::build(Form& window) {
  PictureBox& box = window.make(panel, "networkPanel");
  box.setBounds(0, 0, 9000, 6000);
  box.visible = false;
  window.make(nameBox, "networkName", &box).setBounds(480, 480, 3015, 375);
  window.make(addressBox, "networkAddress", &box).setBounds(480, 1200, 3015, 375);
  for (int key = 0; key <= 12; ++key) {
    CommandButton& button = window.make(addressPad, "networkAddressPad", key, &box);
    button.caption = key <= 9 ? numText(key) : key == 10 ? "." : key == 11 ? "Clear" : "< back";
    button.setBounds(480 + 600 * (key % 5), 1800 + 600 * (key / 5), key <= 10 ? 495 : 975, 495);
  }
  const struct {
    Ctl<CommandButton>& handle;
    const char *name, *caption;
  } actions[] = {{listenButton, "networkListen", "Listen for connections"},
                 {connectButton, "networkConnect", "Connect to other computer"},
                 {cancelButton, "networkCancel", "Cancel"}};
  int top = 3840;
  for (const auto& a : actions) {
    CommandButton& button = window.make(a.handle, a.name, &box);
    button.caption = a.caption;
    button.setBounds(480, top, 3015, 495);
    top += 600;
  }
}

void NetworkPanel::cover(Form& window) { panel->setBounds(0, 0, window.clientWidth(), window.clientHeight()); }

}  // namespace shell
