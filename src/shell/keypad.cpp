#include "shell/keypad.h"

#include "forms/numbers.h"

namespace shell {

using namespace forms;

std::optional<int> typedMove(const std::string& text) {
  const auto value = toInt16(val(text));
  if (!value || *value == 0) return std::nullopt;
  return *value;
}

void Keypad::build(Form& window, int left, int top, Handlers handlers) {
  Font big;
  big.size = 18;
  big.bold = true;
  Font small = big;
  small.size = 12;

  TextBox& box = window.make(entry, "keypadEntry");
  box.setBounds(left, top, 1455, 555);
  box.font = big;
  box.onGotFocus = [this, handlers](int) {
    if (handlers.takesMoves()) enterButton->isDefault = true;
  };
  box.onKeyDown = [this, handlers](int, int& keyCode, int) {
    if (keyCode == keys::enter) {
      handlers.enter();
      return;
    }
    handlers.keyDown(keyCode);
  };
  for (int digit = 0; digit <= 9; ++digit) {
    CommandButton& button = window.make(digits, "keypadDigits", digit);
    button.caption = numText(digit);
    button.font = big;
    if (digit == 0)
      button.setBounds(left, top + 3720, 1455, 735);
    else
      button.setBounds(left + 960 * ((digit - 1) % 3), top + 840 + 960 * ((digit - 1) / 3), 735, 735);
    button.onClick = [this](int index) { entry->text += numText(index); };
  }
  CommandButton& enter = window.make(enterButton, "keypadEnter");
  enter.caption = "enter";
  enter.font = small;
  enter.setBounds(left + 1680, top + 3720, 975, 735);
  enter.onClick = [handlers](int) { handlers.enter(); };
  CommandButton& clear = window.make(clearButton, "keypadClear");
  clear.caption = "clear";
  clear.font = small;
  clear.setBounds(left + 1680, top, 975, 600);
  clear.visible = false;
  clear.onClick = [this](int) { entry->text.clear(); };
}

void Keypad::show(bool shown) {
  entry->visible = shown;
  enterButton->visible = shown;
  for (int digit : digits.indices()) digits[digit].visible = shown;
}

void Keypad::enable(bool enabled) {
  entry->enabled = enabled;
  enterButton->enabled = enabled;
  for (int digit : digits.indices()) digits[digit].enabled = enabled;
}

std::optional<int> Keypad::take() {
  const auto move = typedMove(entry->text);
  entry->text.clear();
  return move;
}

}  // namespace shell
