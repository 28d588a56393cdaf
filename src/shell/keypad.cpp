/*
 * The move keypad's controls and its menu item: the box, digit keys, "enter" and "clear" are
 * built, optionally inside a panel with "<<<" inside and "V" outside, and the panel, its item and
 * the board's grid numbers are kept in step. Text in the box becomes a move through typedMove, and
 * take() empties the box whatever it held. buildMenu or buildMenuWithToggle must run before
 * buildPanel and before any method that reads the item, since item_ stays null until then.
 * closedForResults_ and heldWithoutItem_ remember which keypad a results panel closed, so that
 * resultsClosed or readyForNewGame can give it back.
 */
#include "shell/keypad.h"

#include <utility>

#include "forms/numbers.h"

namespace shell {

using namespace forms;

std::optional<int> typedMove(const std::string& text) {
  // Zero is refused here because this overload has no range to exclude it.
  const auto value = toInt16(val(text));
  if (!value || *value == 0) return std::nullopt;
  return *value;
}

std::optional<int> typedMove(const std::string& text, int first, int last) {
  const double number = val(text);
  // The comparison uses the double before any rounding; with first 1, "0.6" fails here even though
  // it would round to 1.
  if (number < first || number > last) return std::nullopt;
  return toInt16(number);
}

KeypadLayout keypadLayoutAt(int left, int top) {
  KeypadLayout l;
  l.entry = {left, top, 1455, 555, 18};
  // Digits 1..9 sit in three columns 960 apart, rows 960 apart from top+840: digit 5 gives column
  // (5-1)%3 = 1 and row (5-1)/3 = 1, so left+960, top+1800. 0 takes the box's full width in the
  // row at top+3720, beside "enter".
  for (int digit = 0; digit <= 9; ++digit)
    l.digits[static_cast<std::size_t>(digit)] =
        digit == 0
            ? KeypadLayout::Box{left, top + 3720, 1455, 735, 18}
            : KeypadLayout::Box{left + 960 * ((digit - 1) % 3), top + 840 + 960 * ((digit - 1) / 3), 735, 735, 18};
  l.enter = {left + 1680, top + 3720, 975, 735, 12};
  l.clear = {left + 1680, top, 975, 600, 12};
  return l;
}

void keepGridWithKeypad(const MenuItem& keypadItem, const MenuItem& gridItem, const std::function<void()>& toggleGrid) {
  // Only ever turns the grid on; a shown grid with the keypad off is left alone.
  if (keypadItem.checked && !gridItem.checked) toggleGrid();
}

void Keypad::build(Form& window, int left, int top, Handlers handlers, Control* container) {
  build(window, keypadLayoutAt(left, top), std::move(handlers), container);
}

void Keypad::build(Form& window, const KeypadLayout& layout, Handlers handlers, Control* container) {
  auto place = [](auto& control, const KeypadLayout::Box& b) {
    control.setBounds(b.left, b.top, b.width, b.height);
    control.font.size = b.fontSize;
    control.font.bold = b.bold;
  };
  TextBox& box = window.make(entry, "keypadEntry", container);
  place(box, layout.entry);
  box.maxLength = entryLength;
  box.onGotFocus = [this, handlers](int) {
    if (handlers.takesMoves()) enterButton->isDefault = true;
  };
  // While the board takes moves, every click and menu choice leaves the
  // keyboard with the box, so that the next number typed goes into it.
  window.keyboardHome = [this, takesMoves = handlers.takesMoves]() -> Control* {
    // A null home leaves the keyboard where the click or menu choice put it.
    return takesMoves() ? entry.pointer() : nullptr;
  };
  // A number entered while the board moves is not played: it stays for the
  // player's next Enter, selected, so that the next digit typed replaces it
  // rather than run into it.
  auto keepEntry = [this](int) { entry->textSelected = true; };
  box.onIgnored = keepEntry;
  box.onKeyDown = [this, handlers](int, int& keyCode, int) {
    // Enter goes to the board's enter handler and never reaches keyDown.
    if (keyCode == keys::enter) {
      handlers.enter();
      return;
    }
    handlers.keyDown(keyCode);
  };
  for (int digit = 0; digit <= 9; ++digit) {
    CommandButton& button = window.make(digits, "keypadDigits", digit, container);
    button.caption = numText(digit);
    place(button, layout.digits[static_cast<std::size_t>(digit)]);
    button.onClick = [this](int index) {
      // Text left selected by keepEntry is replaced by the first digit clicked; otherwise the
      // digit is appended.
      if (entry->textSelected) entry->text.clear();
      entry->textSelected = false;
      entry->fill(entry->text + numText(index));
    };
  }
  CommandButton& enter = window.make(enterButton, "keypadEnter", container);
  enter.caption = "enter";
  place(enter, layout.enter);
  enter.onClick = [handlers](int) { handlers.enter(); };
  enter.onIgnored = keepEntry;
  CommandButton& clear = window.make(clearButton, "keypadClear", container);
  clear.caption = "clear";
  place(clear, layout.clear);
  // Hidden on a plain keypad; buildPanel shows it.
  clear.visible = false;
  clear.onClick = [this](int) { forget(); };
}

MenuItem& buildKeypadMenu(Form& window, Ctl<MenuItem>& menu, Ctl<MenuItem>& item, std::function<void()> onClick) {
  window.menu(menu, "keypadMenu", "Keypad");
  MenuItem& show =
      window.menu(item, "showKeypadItem", "Show keypad for entering moves from online chats / text messages / phone",
                  menu.pointer());
  show.shortcut = Shortcut::F12;
  show.duringMove = MenuItem::DuringMove::BesideIt;
  show.onClick = [onClick = std::move(onClick)](int) { onClick(); };
  return show;
}

void Keypad::buildMenu(Form& window, Ctl<MenuItem>& menu, Ctl<MenuItem>& item, std::function<bool()> gridShown,
                       std::function<void()> toggleGrid) {
  // With toggle as the choice, close_ and giveBack_ default to toggle too.
  buildMenuWithToggle(window, menu, item, [this] { toggle(); });
  gridShown_ = std::move(gridShown);
  toggleGrid_ = std::move(toggleGrid);
}

void Keypad::buildMenuWithToggle(Form& window, Ctl<MenuItem>& menu, Ctl<MenuItem>& item, std::function<void()> choose,
                                 std::function<void()> close, std::function<void()> giveBack) {
  choose_ = std::move(choose);
  // close and giveBack fall back to the item's own action when the board gives none.
  close_ = close ? std::move(close) : choose_;
  giveBack_ = giveBack ? std::move(giveBack) : choose_;
  // A window opened again holds no keypad of the player's from its last visit.
  closedForResults_ = Closed::none;
  heldWithoutItem_ = false;
  buildKeypadMenu(window, menu, item, [this] { choose_(); });
  // Later methods dereference this pointer, so the Ctl passed in must outlive the keypad's use.
  item_ = &item;
}

void Keypad::buildPanel(Form& window, const KeypadPanelLayout& layout, Handlers handlers) {
  PictureBox& box = window.make(panel, "keypadPanel");
  box.setBounds(layout.left, layout.top, layout.width, layout.height);
  box.backColour = layout.backColour;
  box.visible = false;
  // Coordinates are inside the panel box, which is the container of every keypad control.
  build(window, layout.padLeft, layout.padTop, std::move(handlers), &box);
  clearButton->visible = true;
  CommandButton& close = window.make(closeButton, "keypadClose", &box);
  close.caption = "<<<";
  close.setBounds(layout.closeLeft, layout.closeTop, 975, 375);
  close.onClick = [this](int) { closePanel(); };
  CommandButton& open = window.make(openButton, "keypadOpen");
  open.caption = "V";
  open.setBounds(layout.openLeft, layout.openTop, 495, 255);
  open.onClick = [this](int) { openPanel(); };
  itemHidesOpen_ = layout.itemHidesOpen;
}

void Keypad::toggle() {
  MenuItem& item = **item_;
  if (item.checked) {
    item.checked = false;
    // Closing shows "V" again and takes the grid numbers away if they show.
    openButton->visible = true;
    if (gridShown_()) toggleGrid_();
  } else {
    item.checked = true;
    if (itemHidesOpen_) openButton->visible = false;
    // The panel shows before setFocus, so the box is in view as it takes the focus.
    panel->visible = true;
    panel->form().setFocus(*entry);
    if (!gridShown_()) toggleGrid_();
  }
  // Ends with the panel's visibility matching the item in both branches.
  panel->visible = item.checked;
}

// However the panel opens, the numbers it takes come onto the board.
void Keypad::openPanel() {
  openForTwoPlayers();
  openButton->visible = false;
}

void Keypad::openForTwoPlayers() {
  panel->visible = true;
  (*item_)->checked = true;
  if (!gridShown_()) toggleGrid_();
}

// Without a panel, the box's visibility alone decides; with one, the panel must show too.
bool Keypad::shown() const { return entry->visible && (!panel.loaded() || panel->visible); }

void Keypad::takeKeyboard(Form& window) {
  if (entry.loaded() && shown()) window.setFocus(*entry);
}

void Keypad::hideAtGameEnd() {
  if (shown()) showWhole(false);
}

// The player who plays by keypad goes on typing after Enter at GAME OVER:
// nothing left from the last game joins the first number of the next.
void Keypad::readyForNewGame(Form& window, const std::function<void()>& closeResults) {
  // The box is emptied even for a player with no keypad.
  forget();
  // Nothing to show again: item off, no hold, and no keypad closed by a results panel.
  if (!(*item_)->checked && !heldWithoutItem_ && closedForResults_ == Closed::none) return;
  // The panel, closing, gives back the keypad it closed.
  if (closeResults) closeResults();
  // Runs after closeResults, so a keypad the panel gave back while closing is not given back
  // twice.
  if (closedForResults_ != Closed::none) resultsClosed();
  showWhole(true);
  enterButton->isDefault = true;
  window.setFocus(*entry);
}

void Keypad::closeForResults() {
  if (!shown()) return;
  // A keypad open by its item is closed through close_; one held without it is hidden directly;
  // any other leaves nothing to give back.
  if ((*item_)->checked) {
    close_();
    closedForResults_ = Closed::item;
  } else if (heldWithoutItem_) {
    showWhole(false);
    closedForResults_ = Closed::withoutItem;
  }
}

// Its item may have brought the keypad back while the panel was open.
void Keypad::resultsClosed() {
  // The record is cleared in every case; nothing is given back if nothing was closed, or if the
  // item has brought the keypad back already.
  if (std::exchange(closedForResults_, Closed::none) == Closed::none || (*item_)->checked) return;
  giveBack_();
}

void Keypad::holdWithoutItem(bool held) {
  heldWithoutItem_ = held;
  // Dropping the hold also drops a closure made under it, so no later call brings that keypad
  // back.
  if (!held && closedForResults_ == Closed::withoutItem) closedForResults_ = Closed::none;
}

void Keypad::closePanel() {
  panel->visible = false;
  openButton->visible = true;
  (*item_)->checked = false;
}

void Keypad::copyHint(const ListBox& hints) {
  const int row = hints.listIndex;
  // A listIndex of -1 (no row chosen) or past the end does nothing.
  if (row < 0 || row >= hints.listCount()) return;
  // Opens the keypad through the board's own action only when its item is off.
  if (!(*item_)->checked) choose_();
  entry->visible = true;
  entry->fill(hints.list(row));
}

void Keypad::showWhole(bool shown) {
  if (panel.loaded()) {
    panel->visible = shown;
    return;
  }
  // A hint copied while the keypad hid shows the box alone: showing the
  // keypad then brings its keys back beside it.
  if (shown == entry->visible && shown == enterButton->visible) return;
  // The visibility of "clear" is saved only when visible keys hide, so hiding twice does not reset
  // it to false.
  if (!shown && enterButton->visible) clearShown_ = clearButton->visible;
  show(shown);
  clearButton->visible = shown && clearShown_;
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
  // The text is read before forget() empties it, whether or not it names a move.
  const auto move = typedMove(entry->text);
  forget();
  return move;
}

std::optional<int> Keypad::take(int first, int last) {
  const auto move = typedMove(entry->text, first, last);
  forget();
  return move;
}

void Keypad::forget() {
  // Clearing the selection too keeps the next digit click appending instead of replacing.
  entry->text.clear();
  entry->textSelected = false;
}

}  // namespace shell
