// The panel for play over the network that a window carries but never
// shows: playing over the network was withdrawn before release. Its address
// pad edits the address box; its other buttons do nothing, and nothing here
// opens a connection.
#pragma once

#include "forms/form.h"

namespace shell {

class NetworkPanel {
 public:
  // The panel, hidden, with its captions, boxes, buttons and address pad.
  void build(forms::Form& window);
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
