// The results list of a game window: each finished game adds its result
// row, the running subtotals and a blank row, and shows GAME OVER. New game
// keeps the list; a window opened again starts from its blank first row.
// The finished game's counts come from the game that ended, and the running
// totals are numbers the board keeps as long as its list lives (its design
// starts them at zero); the captions show them and are never read back.
#pragma once

#include <initializer_list>
#include <string>

#include "forms/form.h"

namespace shell {

class Keypad;

// Each player's count as a number: a finished game's, or the running totals.
struct Counts {
  int blue = 0, red = 0;
};

// What separates the columns of a results row on the 3D boards: two TABs.
inline constexpr const char* doubleTab = "\t\t";

// The results list's TAB stops that set each row's two counts under the
// "Blue points" and "Red points" headings (above the list or below it):
// each count's column starts where its heading's text starts, or further
// right where what stands before it needs the room ("Round 99 -Blue", or
// Blue's count of up to three figures), each column two figures clear of
// the one before. `separator` is the run of TABs before each count, whose
// TABs before the last stop a twip short of its column.
void countsUnderHeadings(forms::ListBox& list, const forms::Label& blueHeading, const forms::Label& redHeading,
                         const std::string& separator);

struct Scoreboard {
  forms::ListBox& list;
  forms::Label& blueSubtotal;  // show the running totals
  forms::Label& redSubtotal;
  forms::Array<forms::Label>& gameOver;  // "GAME" / "OVER" and their shadows
  std::string separator = "\t";          // between the columns of a row
  // Becomes the default button, so that Enter starts the next game.
  forms::CommandButton* newGame = nullptr;
  // Whether the list opens with a blank row before the first game's rows.
  bool startsBlank = true;
  // What named the player to move: at GAME OVER nobody is.
  forms::Label* statusLine = nullptr;
  forms::Label* blueTurnMarker = nullptr;
  forms::Label* redTurnMarker = nullptr;
  // The running totals, the board's own (`resultTotals`).
  Counts* totals = nullptr;
  // The board's move keypad, which hides at GAME OVER; none on a board
  // without one.
  Keypad* keypad = nullptr;
};

// One of the GAME OVER words or their shadows: its index in the array
// (0 "GAME", 1 "OVER", 2 and 3 their shadows on most boards), its place,
// width and colour; a shadow is dark grey.
struct GameOverWord {
  int index;
  const char* word;
  int left, top, width;
  forms::Colour colour;
};

// The GAME OVER words on the board, 72 point Arial on the board's grey
// without a back, made in the order given (a later one lies above), hidden
// until a game ends unless the board hides them itself (`hidden` false).
void buildGameOverWords(forms::Form& window, forms::Array<forms::Label>& words,
                        std::initializer_list<GameOverWord> table, bool autoSize = false, bool hidden = true);

// "Tie", "Blue" or "Red" for two counts compared as numbers.
std::string winnerWord(double blue, double red);

// Writes the rows of the game that ended with `finished`, adds it to the
// running totals and shows GAME OVER, its words readable on whatever the
// game left under them; the status line and the turn markers then name no
// player to move, and the keypad hides, leaving the keyboard to New game.
void recordgame(const Scoreboard& board, Counts finished);

// The status line and the turn markers name no player to move ("Thwonk!",
// the automatic move that ended the game, stays).
void endTurnDisplay(forms::Label* statusLine, forms::Label* blueTurnMarker, forms::Label* redTurnMarker);
inline void endTurnDisplay(const Scoreboard& b) { endTurnDisplay(b.statusLine, b.blueTurnMarker, b.redTurnMarker); }

// The same on a window that names them the common way (showsTurnOn).
template <typename Window>
void endTurnDisplayOn(Window& w) {
  endTurnDisplay(w.statusLine.pointer(), w.blueTurnMarker.pointer(), w.redTurnMarker.pointer());
}

// The window's status line and "Your turn" markers, named the common way.
template <typename Window>
void showsTurnOn(Scoreboard& board, Window& w) {
  board.statusLine = w.statusLine.pointer();
  board.blueTurnMarker = w.blueTurnMarker.pointer();
  board.redTurnMarker = w.redTurnMarker.pointer();
}

// The scoreboard of a window that names these controls the common way, its
// rows' columns parted by `separator`.
template <typename Window>
Scoreboard scoreboardOf(Window& w, const std::string& separator = "\t") {
  Scoreboard board{*w.resultsList,  *w.blueSubtotal, *w.redSubtotal,
                   w.gameOverWords, separator,       w.newGameButton.pointer()};
  showsTurnOn(board, w);
  board.totals = &w.resultTotals;
  if constexpr (requires { w.keypad.hideAtGameEnd(); }) board.keypad = &w.keypad;
  return board;
}

}  // namespace shell
