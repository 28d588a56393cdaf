// The move keypad: a text box for a move's number, ten digit buttons,
// "enter" and "clear", so that players far apart can relay their moves by
// chat or phone. Each board routes a submitted number to its own moves.
//
// A board may keep the keypad in a panel of its own, opened by "V" beside
// the panel and closed by "<<<" inside it, with a Keypad menu item that
// brings the board's grid numbers along, so that the numbers to type are
// on the board whenever the keypad is.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "forms/form.h"

namespace shell {

// The move a typed entry names: the longest leading number, rounded half to
// even. Empty text, text that is no number, 0 and numbers beyond 16 bits
// name no move.
std::optional<int> typedMove(const std::string& text);
// The move a typed entry names on a board whose moves are first..last. The
// range is that of the number as typed, so "0.6" and "90.5" lie outside
// 1..90; a number inside it is rounded half to even.
std::optional<int> typedMove(const std::string& text, int first, int last);

// Where the keypad's controls stand and how big their text is.
struct KeypadLayout {
  struct Box {
    int left, top, width, height;
    double fontSize;
    bool bold = true;
  };
  Box entry, enter, clear;
  std::array<Box, 10> digits;  // by digit
};
// The keypad most boards have, its box at (left, top).
KeypadLayout keypadLayoutAt(int left, int top);

struct KeypadPanelLayout {
  int left = 0, top = 0, width = 0, height = 0;  // the panel
  forms::Colour backColour = forms::colours::systemButtonFace;
  int padLeft = 0, padTop = 0;      // the box and its buttons, inside the panel
  int closeLeft = 0, closeTop = 0;  // "<<<", inside the panel
  int openLeft = 0, openTop = 0;    // "V", outside it
  bool itemHidesOpen = false;       // the menu item that shows the keypad hides "V" too
};

// The "Keypad" menu with its one item (F12) that shows or hides the keypad;
// the board says what the item does.
forms::MenuItem& buildKeypadMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu,
                                 forms::Ctl<forms::MenuItem>& item, std::function<void()> onClick);

// A change of game, size or view takes the grid numbers away; while the
// keypad is open they come straight back, as the keypad takes nothing the
// player cannot read off the board.
void keepGridWithKeypad(const forms::MenuItem& keypadItem, const forms::MenuItem& gridItem,
                        const std::function<void()>& toggleGrid);

class Keypad {
 public:
  struct Handlers {
    std::function<void()> enter;               // "enter" pressed, or Enter in the box
    std::function<void(int keyCode)> keyDown;  // any other key in the box
    // Whether the board takes a move now. A finished game leaves the
    // window's default button and the keyboard to New game, also when the
    // box takes the focus.
    std::function<bool()> takesMoves = [] { return true; };
  };

  // The most characters the box holds, typed, pasted, from the digit keys or
  // from a hint: room for every way of writing a move's number (blanks,
  // leading zeros, a fraction, letters after it), while a burst of keys
  // cannot grow the text without end.
  static constexpr int entryLength = 32;

  // The controls at (left, top) of `container` (the window if none): the
  // box, the digits 1..9 in three rows below it, 0 and "enter" under them,
  // "clear" beside the box (hidden).
  void build(forms::Form& window, int left, int top, Handlers handlers, forms::Control* container = nullptr);
  void build(forms::Form& window, const KeypadLayout& layout, Handlers handlers, forms::Control* container = nullptr);

  // The "Keypad" menu with its one item (F12), which opens and closes the
  // panel. `gridShown` tells whether the board shows its grid numbers and
  // `toggleGrid` turns them on or off.
  void buildMenu(forms::Form& window, forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& item,
                 std::function<bool()> gridShown, std::function<void()> toggleGrid);
  // The same menu on a board whose item does its own opening and closing
  // (`choose`); `close` closes the keypad for a results panel where the
  // item does not always close it, and `giveBack` brings back the keypad
  // the panel closed where the item would do more than that (turn the
  // board).
  void buildMenuWithToggle(forms::Form& window, forms::Ctl<forms::MenuItem>& menu, forms::Ctl<forms::MenuItem>& item,
                           std::function<void()> choose, std::function<void()> close = nullptr,
                           std::function<void()> giveBack = nullptr);
  // The panel, hidden, with the keypad's controls ("clear" shown) and
  // "<<<" inside it, and "V" beside it. Needs buildMenu first.
  void buildPanel(forms::Form& window, const KeypadPanelLayout& layout, Handlers handlers);

  // The Keypad item: the panel opens with the grid numbers and the focus in
  // the box, or closes and takes the grid numbers with it.
  void toggle();
  // "V": the panel opens with its item checked and brings the grid numbers
  // it takes, "V" hidden. "<<<": the panel closes alone, its item unchecked,
  // the grid numbers as they are.
  void openPanel();
  void closePanel();
  // Two players: the panel opens with its item checked and brings the grid
  // numbers it takes, "V" as it was.
  void openForTwoPlayers();

  // One rule on every board, its item built by buildMenu. At a game's end
  // the keypad hides and its item stays checked.
  void hideAtGameEnd();
  // New game, and a change of game, empty the box. New game shows again the
  // keypad the player has (its item checked, one held without it, or one
  // that a results panel closed), the results panel that lies where it
  // stands giving way (`closeResults`, none where no panel covers it), its
  // "enter" the default button and the keyboard in its box.
  void readyForNewGame(forms::Form& window, const std::function<void()>& closeResults = nullptr);
  // Mid-game, a results panel that opens where the open keypad stands closes
  // it, as its item does where the item opened it, and gives it back as it
  // was when it closes.
  void closeForResults();
  void resultsClosed();
  // A change of game that closes the keypad closes the one a results panel
  // closed too: neither the panel, closing, nor New game gives it back.
  void forgetClosedForResults() { closedForResults_ = Closed::none; }
  // A keypad the board shows without checking its item (two players): the
  // player's all the same, through the results panel and New game, until
  // the item or one player takes it.
  void holdWithoutItem(bool held);
  bool heldWithoutItem() const { return heldWithoutItem_; }
  // Whether the keypad is in view: its box, and its panel where it has one.
  bool shown() const;
  // After a typed move the box keeps the keyboard, unless the move ended the
  // game and the keypad hid: New game has it then.
  void takeKeyboard(forms::Form& window);

  // The box and its keys, in their panel where they have one, "clear" as it
  // was when they hid.
  void showWhole(bool shown);
  void show(bool shown);
  void enable(bool enabled);
  // Takes the entry out of the box: what it names, and the box is empty.
  std::optional<int> take();
  std::optional<int> take(int first, int last);
  // Empties the box.
  void forget();
  // A row of a hint list clicked: the keypad opens where its item is off,
  // and its box shows the row's number, to be played by "enter". Nothing
  // where no row is chosen.
  void copyHint(const forms::ListBox& hints);

  forms::Ctl<forms::TextBox> entry;
  forms::Array<forms::CommandButton> digits;
  forms::Ctl<forms::CommandButton> enterButton;  // "enter"
  forms::Ctl<forms::CommandButton> clearButton;  // "clear"
  forms::Ctl<forms::PictureBox> panel;
  forms::Ctl<forms::CommandButton> openButton;   // "V"
  forms::Ctl<forms::CommandButton> closeButton;  // "<<<"

 private:
  forms::Ctl<forms::MenuItem>* item_ = nullptr;
  std::function<void()> choose_;  // what the item does on this board
  std::function<void()> close_;   // what closes the keypad for a results panel
  std::function<void()> giveBack_;  // what gives it back when the panel closes
  std::function<bool()> gridShown_;
  std::function<void()> toggleGrid_;
  bool clearShown_ = false;  // "clear" as the keys hid
  // Which keypad a results panel closed, to give back when it closes.
  enum class Closed { none, item, withoutItem };
  Closed closedForResults_ = Closed::none;
  bool heldWithoutItem_ = false;
  bool itemHidesOpen_ = false;
};

// A number typed on a board that draws lines in Ostrel and claims circles
// in its other games: it plays the line, or claims the circle, that it
// names, where that one's click area is in play; nothing while the
// computer draws.
template <typename Board>
void playTypedLineOrCircle(Board& b, bool lineGame, int lines, int cells) {
  if (b.busy == 1) return;
  if (lineGame) {
    const auto line = b.keypad.take(1, lines);
    if (line && b.lineClickAreas[*line].visible) b.playLine(*line);
  } else {
    const auto cell = b.keypad.take(1, cells);
    if (cell && b.circleClickAreas[*cell].visible) b.claimCircle(*cell);
  }
}

}  // namespace shell
