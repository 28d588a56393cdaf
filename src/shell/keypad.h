// The move keypad: a text box for a move's number, ten digit buttons,
// "enter" and "clear", so that players far apart can relay their moves by
// chat or phone. Each board routes a submitted number to its own moves.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/form.h"

namespace shell {

// The move a typed entry names: the longest leading number, rounded half to
// even. Empty text, text that is no number, 0 and numbers beyond 16 bits
// name no move.
std::optional<int> typedMove(const std::string& text);

class Keypad {
 public:
  struct Handlers {
    std::function<void()> enter;                // "enter" pressed, or Enter in the box
    std::function<void(int keyCode)> keyDown;   // any other key in the box
    // Whether the board takes a move now. A finished game leaves the
    // window's default button to New game, also when the box takes the focus.
    std::function<bool()> takesMoves = [] { return true; };
  };

  // The controls at (left, top): the box, the digits 1..9 in three rows
  // below it, 0 and "enter" under them, "clear" beside the box (hidden).
  void build(forms::Form& window, int left, int top, Handlers handlers);

  void show(bool shown);
  void enable(bool enabled);
  // Takes the entry out of the box: what it names, and the box is empty.
  std::optional<int> take();

  forms::Ctl<forms::TextBox> entry;
  forms::Array<forms::CommandButton> digits;
  forms::Ctl<forms::CommandButton> enterButton;   // "enter"
  forms::Ctl<forms::CommandButton> clearButton;  // "clear"
};

}  // namespace shell
