// Whose claim is next, on every board that plays claim games: the cube, the
// wall, the tesseract, the tetrahedron, the 4D triangle board, the ring and
// the circle games of the 2D boards. A claim hands the turn to the other
// player; the last free cell may be played for nobody ("Thwonk!"). The turn
// is held as a number (`ClaimTurn::toClaim`, a Player) and the status line
// ("Blue player's turn" in blue, "Red player's turn" in red), the claim's
// colour and the "Your turn" markers are written from it here, never read
// back.
//
// What differs per board is data, `TurnLook`: the red that names Red (the
// tetrahedron and the 4D triangle board draw Red darker) and whether the
// markers follow the turn ("Thwonk!" may leave them where they were). A board gives its look as a static `turnLook` where it is not the
// plain one, and a call may pass its own (a game of the board whose markers
// stay, a circle game's rules). What the turn writes is named by the concept
// `TurnControls`.
//
// A board whose claim games keep the turn apart from its line game holds a
// ClaimTurn (the circle games' flow holds one for the 2D boards). The
// ring's games all take their turn from its line game's `statusColourTurn`, and
// name it through `showTurn` here.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "forms/form.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/player.h"

namespace shell {

// How a board shows whose claim is next.
struct TurnLook {
  // The colour of Red's claims and of the status line naming Red.
  forms::Colour red = palette::redcolour;
  bool moveMarkers = true;  // the "Your turn" markers follow the turn
};

// What the claim turn writes: the status line and both markers, named the
// common way. A board may give a static `turnLook`.
template <typename Board>
concept TurnControls = requires(Board& b) {
  { *b.statusLine } -> std::same_as<forms::Label&>;
  { *b.blueTurnMarker } -> std::same_as<forms::Label&>;
  { *b.redTurnMarker } -> std::same_as<forms::Label&>;
};

template <typename Board>
constexpr TurnLook turnLookOf() {
  if constexpr (requires { Board::turnLook; })
    return Board::turnLook;
  else
    return {};
}

// "Blue player's turn" or "Red player's turn".
std::string turnCaption(Player next);

// The colour that names `player` and paints their claims: black for
// nobody, the last cell played for nobody.
forms::Colour claimTurnColour(Player player, const TurnLook& look = {});

// The markers name `player`; neither for nobody.
template <TurnControls Board>
void markTurnOf(Board& b, Player player) {
  b.blueTurnMarker->visible = player == Player::Blue;
  b.redTurnMarker->visible = player == Player::Red;
}

// Nobody is named: the status line reads `words` that name no player
// (blank, or what a line scored) and neither marker shows. A move's pauses
// ignore a person's clicks, so the person to move next is named only once
// they are over. Every board names nobody through here: the line game's
// referee and the computer's closing line (shell/line_game.h), the pauses
// below, and the last line of the 4D triangle board.
template <TurnControls Board>
void nameNobody(Board& b, std::string words = {}) {
  b.statusLine->caption = std::move(words);
  markTurnOf(b, Player::None);
}

// Runs `pauses` (a flash, a hold) with nobody named where `personNext`, a
// person, is to move after them: their clicks are ignored until the pauses
// are over, and then the status line and the markers name them again as
// they did.
template <TurnControls Board, class Pauses>
void unnamedDuring(Board& b, bool personNext, Pauses pauses) {
  if (!personNext) {
    pauses();
    return;
  }
  const std::string caption = b.statusLine->caption;
  const bool blue = b.blueTurnMarker->visible, red = b.redTurnMarker->visible;
  nameNobody(b);
  pauses();
  b.statusLine->caption = caption;
  b.blueTurnMarker->visible = blue;
  b.redTurnMarker->visible = red;
}

// The status line names `next` in their colour with `caption`, and the
// markers show them where they follow the turn.
template <TurnControls Board>
void showTurn(Board& b, Player next, const std::string& caption, const TurnLook& look = turnLookOf<Board>()) {
  showInColour(*b.statusLine, claimTurnColour(next, look));
  b.statusLine->caption = caption;
  if (look.moveMarkers) markTurnOf(b, next);
}
template <TurnControls Board>
void showTurn(Board& b, Player next, const TurnLook& look = turnLookOf<Board>()) {
  showTurn(b, next, turnCaption(next), look);
}

// Whose claim is next, held as a number: the status line and the "Your
// turn" markers are written from it, never read back. Nobody's while the
// program claims the last cell for nobody ("Thwonk!"), and after a round
// of the tetrahedron or the 4D triangle board ends.
struct ClaimTurn {
  Player toClaim = Player::Blue;

  // The colour the toClaim's claim paints, black for nobody's.
  forms::Colour colour(const TurnLook& look = {}) const { return claimTurnColour(toClaim, look); }
  // Whose claim follows the toClaim's: after nobody's, Blue's.
  Player next() const { return toClaim == Player::Blue ? Player::Red : Player::Blue; }

  // The next claim is `next`'s: the status line and the markers name them.
  template <TurnControls Board>
  void show(Board& b, Player next, const TurnLook& look = turnLookOf<Board>()) {
    toClaim = next;
    showTurn(b, next, look);
  }
  // The same, with a caption of the board's own (an invitation to click, a
  // score that keeps the turn).
  template <TurnControls Board>
  void show(Board& b, Player next, const std::string& caption, const TurnLook& look = turnLookOf<Board>()) {
    toClaim = next;
    showTurn(b, next, caption, look);
  }
  // A claim hands the turn to the other player.
  template <TurnControls Board>
  void pass(Board& b, const TurnLook& look = turnLookOf<Board>()) {
    show(b, next(), look);
  }
  // The markers name `player` and the next claim is theirs; the status line
  // keeps its words and colour.
  template <TurnControls Board>
  void mark(Board& b, Player player) {
    toClaim = player;
    markTurnOf(b, player);
  }
  // The status line and the markers name the next claimer, and the colour
  // is left to `showColour` (the 4D triangle board writes it once the round
  // goes on).
  template <TurnControls Board>
  void name(Board& b, Player next) {
    toClaim = next;
    b.statusLine->caption = turnCaption(next);
    markTurnOf(b, next);
  }
  // The status line takes the toClaim's colour, its words kept.
  template <TurnControls Board>
  void showColour(Board& b, const TurnLook& look = turnLookOf<Board>()) const {
    showInColour(*b.statusLine, colour(look));
  }
  // The markers show the toClaim again (neither for nobody).
  template <TurnControls Board>
  void showMarkers(Board& b) const {
    markTurnOf(b, toClaim);
  }
  // The program claims the last cell for nobody: "Thwonk!" in black. The
  // markers stay, or with `hideMarkers` they move to nobody: neither shows.
  template <TurnControls Board>
  void thwonk(Board& b, bool hideMarkers = false) {
    toClaim = Player::None;
    showTurn(b, Player::None, "Thwonk!", {.moveMarkers = hideMarkers});
  }
};

}  // namespace shell
