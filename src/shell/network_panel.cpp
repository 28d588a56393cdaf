/*
 * Builds the hidden network panel from a layout of places, each control made a child of the panel
 * box, and wires the address pad, back and clear buttons to edits of the address box text. The
 * standard layout is computed once and shared; a caller may pass another. build fills the handles
 * that fit, pressKey, back and clear then use.
 */
#include "shell/network_panel.h"

#include "forms/numbers.h"

namespace shell {

using namespace forms;

namespace {

// Key 10 is the decimal point; keys 0 to 9 show their own digits.
std::string keyCaption(int key) { return key == 10 ? "." : numText(key); }

template <typename T>
void place(T& control, const NetworkPanelLayout::Place& at, bool bold) {
  control.setBounds(at.left, at.top, at.width, at.height);
  if (at.points > 0) control.font.size = at.points;
  if (bold) control.font.bold = true;
}

NetworkPanelLayout standardLayout() {
  NetworkPanelLayout l;
  l.nameCaption = {480, 360, 5175, 255};
  l.nameBox = {480, 720, 3135, 375};
  l.listenButton = {3840, 720, 2175, 375};
  l.addressCaption = {480, 1440, 5175, 255};
  l.addressBox = {480, 1800, 3135, 375};
  l.connectButton = {3840, 1800, 2175, 375};
  for (int key = 0; key <= 10; ++key) {
    // 1..9 in three rows, "0" and "." below them.
    const int column = key == 0 ? 0 : key == 10 ? 1 : (key - 1) % 3, row = key == 0 || key == 10 ? 3 : (key - 1) / 3;
    l.addressKeys[static_cast<std::size_t>(key)] = {480 + 495 * column, 2400 + 495 * row, 495, 495};
  }
  l.backButton = {480, 4440, 2175, 375};
  l.clearButton = {2760, 4440, 2175, 375};
  l.cancelButton = {5040, 4440, 2175, 375};
  return l;
}

}  // namespace

const NetworkPanelLayout& NetworkPanelLayout::standard() {
  // A function-local static: built on the first call, then the same object for every board that
  // asks.
  static const NetworkPanelLayout layout = standardLayout();
  return layout;
}

void NetworkPanel::build(Form& window, const NetworkPanelLayout& layout) {
  PictureBox& box = window.make(panel, "networkPanel");
  box.setBounds(0, 0, 9000, 6000);
  box.visible = false;
  auto caption = [&](Ctl<Label>& handle, const char* name, const char* text, const NetworkPanelLayout::Place& at) {
    Label& label = window.make(handle, name, &box);
    label.caption = text;
    place(label, at, layout.bold);
  };
  auto textBox = [&](Ctl<TextBox>& handle, const char* name, const char* text, const NetworkPanelLayout::Place& at) {
    TextBox& t = window.make(handle, name, &box);
    t.text = text;
    place(t, at, layout.bold);
  };
  // Returns the button so a caller can attach its click handler in the same statement.
  auto button = [&](Ctl<CommandButton>& handle, const char* name, const char* text,
                    const NetworkPanelLayout::Place& at) {
    CommandButton& b = window.make(handle, name, &box);
    b.caption = text;
    place(b, at, layout.bold);
    return &b;
  };
  caption(nameCaption, "networkNameCaption", "Enter your name below as you wish to be called to the other person...",
          layout.nameCaption);
  textBox(nameBox, "networkNameBox", "Thwonk Plexor 1", layout.nameBox);
  button(listenButton, "networkListenButton", "Listen for connections", layout.listenButton);
  caption(addressCaption, "networkAddressCaption", "Enter the IP address of the other computer", layout.addressCaption);
  textBox(addressBox, "networkAddressBox", "", layout.addressBox);
  button(connectButton, "networkConnectButton", "Connect to other computer", layout.connectButton);
  for (int key = 0; key <= 10; ++key) {
    CommandButton& b = window.make(addressKeys, "networkAddressKeys", key, &box);
    b.caption = keyCaption(key);
    place(b, layout.addressKeys[static_cast<std::size_t>(key)], layout.bold);
    // The handler passes on the index it is given, which pressKey reads as the key number.
    b.onClick = [this](int index) { pressKey(index); };
  }
  button(backButton, "networkBackButton", "< back", layout.backButton)->onClick = [this](int) { back(); };
  button(clearButton, "networkClearButton", "Clear", layout.clearButton)->onClick = [this](int) { clear(); };
  button(cancelButton, "networkCancelButton", "Cancel", layout.cancelButton)->onClick = [](int) {};
}

void NetworkPanel::fit(Form& window) {
  panel->left = 0;
  panel->top = 0;
  panel->width = window.width;
  panel->height = window.height;
}

void NetworkPanel::pressKey(int key) { addressBox->text += keyCaption(key); }

void NetworkPanel::back() {
  // The guard matters: pop_back on an empty string is undefined.
  if (!addressBox->text.empty()) addressBox->text.pop_back();
}

void NetworkPanel::clear() { addressBox->text.clear(); }

}  // namespace shell
