// The panel for play over the network that some windows carry from their
// design: a name box, an address box with its pad (digits, point, "Clear",
// "< back") and the "Listen for connections", "Connect to other computer"
// and "Cancel" buttons. There is no play over the network, so the panel is
// laid over the whole window hidden, nothing shows it and none of its
// controls does anything.
#pragma once

#include "forms/form.h"

namespace shell {

class NetworkPanel {
 public:
  void build(forms::Form& window);
  // Over the whole client area, as the load routine places it.
  void cover(forms::Form& window);

  forms::Ctl<forms::PictureBox> panel;
  forms::Ctl<forms::TextBox> nameBox, addressBox;
  forms::Array<forms::CommandButton> addressPad;  // 0..9 the digits, 10 ".", 11 "Clear", 12 "< back"
  forms::Ctl<forms::CommandButton> listenButton, connectButton, cancelButton;
};

}  // namespace shell
