#include "shell/network_panel.h"

#include "forms/numbers.h"

namespace shell {

using namespace forms;

namespace {
std::string keyCaption(int key) { return key == 10 ? "." : numText(key); }
}  // namespace

void NetworkPanel::build(Form& window) {
  PictureBox& box = window.make(panel, "networkPanel");
  box.setBounds(0, 0, 9000, 6000);
  box.visible = false;
  auto caption = [&](Ctl<Label>& handle, const char* name, const char* text, int top) {
    Label& label = window.make(handle, name, &box);
    label.caption = text;
    label.setBounds(480, top, 5175, 255);
  };
  auto textBox = [&](Ctl<TextBox>& handle, const char* name, const char* text, int top) {
    TextBox& t = window.make(handle, name, &box);
    t.text = text;
    t.setBounds(480, top, 3135, 375);
  };
  auto button = [&](Ctl<CommandButton>& handle, const char* name, const char* text, int left, int top) {
    CommandButton& b = window.make(handle, name, &box);
    b.caption = text;
    b.setBounds(left, top, 2175, 375);
    return &b;
  };
  caption(nameCaption, "networkNameCaption", "Enter your name below as you wish to be called to the other person...",
          360);
  textBox(nameBox, "networkNameBox", "Thwonk Plexor 1", 720);
  button(listenButton, "networkListenButton", "Listen for connections", 3840, 720);
  caption(addressCaption, "networkAddressCaption", "Enter the IP address of the other computer", 1440);
  textBox(addressBox, "networkAddressBox", "", 1800);
  button(connectButton, "networkConnectButton", "Connect to other computer", 3840, 1800);
  for (int key = 0; key <= 10; ++key) {
    CommandButton& b = window.make(addressKeys, "networkAddressKeys", key, &box);
    b.caption = keyCaption(key);
    // 1..9 in three rows, "0" and "." below them.
    const int column = key == 0 ? 0 : key == 10 ? 1 : (key - 1) % 3, row = key == 0 || key == 10 ? 3 : (key - 1) / 3;
    b.setBounds(480 + 495 * column, 2400 + 495 * row, 495, 495);
    b.onClick = [this](int index) { pressKey(index); };
  }
  button(backButton, "networkBackButton", "< back", 480, 4440)->onClick = [this](int) { back(); };
  button(clearButton, "networkClearButton", "Clear", 2760, 4440)->onClick = [this](int) { clear(); };
  button(cancelButton, "networkCancelButton", "Cancel", 5040, 4440)->onClick = [](int) {};
}

void NetworkPanel::fit(Form& window) {
  panel->left = 0;
  panel->top = 0;
  panel->width = window.width;
  panel->height = window.height;
}

void NetworkPanel::pressKey(int key) { addressBox->text += keyCaption(key); }

void NetworkPanel::back() {
  if (!addressBox->text.empty()) addressBox->text.pop_back();
}

void NetworkPanel::clear() { addressBox->text.clear(); }

}  // namespace shell
