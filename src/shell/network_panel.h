// The panel for play over the network that a window carries but never
// shows: playing over the network was withdrawn before release. Its address
// pad edits the address box; its other buttons do nothing, and nothing here
// opens a connection.
#pragma once

#include <array>

#include "forms/form.h"

namespace shell {

// Where the panel's controls stand and in what type. Most boards share one
// layout; a board whose panel was drawn its own way passes its own.
struct NetworkPanelLayout {
  struct Place {
    int left, top, width, height;
    double points = 0;  // 0 keeps the type the control is made with
  };
  Place nameCaption, nameBox, addressCaption, addressBox;
  Place listenButton, connectButton, cancelButton, backButton, clearButton;
  std::array<Place, 11> addressKeys;  // 0..9, and 10 "."
  bool bold = false;

  static const NetworkPanelLayout& standard();
};

class NetworkPanel {
 public:
  // The panel, hidden, with its captions, boxes, buttons and address pad.
  void build(forms::Form& window, const NetworkPanelLayout& layout = NetworkPanelLayout::standard());
  // Over the whole window, from its top left corner.
  void fit(forms::Form& window);
  // The pad: a key's caption ("0".."9", ".") goes to the end of the address.
  void pressKey(int key);
  void back();
  void clear();

  forms::Ctl<forms::PictureBox> panel;
  forms::Ctl<forms::Label> nameCaption, addressCaption;
  forms::Ctl<forms::TextBox> nameBox, addressBox;
  forms::Ctl<forms::CommandButton> listenButton, connectButton, cancelButton, backButton, clearButton;
  forms::Array<forms::CommandButton> addressKeys;  // 0..9, and 10 "."
};

}  // namespace shell
