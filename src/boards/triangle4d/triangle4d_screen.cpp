#include "boards/triangle4d/triangle4d_board.h"
#include "forms/numbers.h"
#include "shell/line_game.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace triangle4d {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> Triangle4dBoard::screenFaults() const {
  shell::ScreenFaults faults;
  const bool over = gameOverWords[0].visible;
  if (gamemode == Ostrel) {
    faults.counts(*blueScore, *redScore, points);
    int free = 0;
    for (int line = 1; line <= lines; ++line) free += linestate[line] == 0;
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free, movesLeftWithOne));
    faults.superHint(*this, *safeMovesLeft);
    // The computer's whole turn is Red's; with no line free nobody is to move.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, lineMover(free));
  } else {
    faults.counts(*blueScore, *redScore, claimCounts);
    // A cell's ring is in a player's colour exactly while its three sides are, so it counts for them; yellow (the
    // computer's claim showing), magenta and black count for nobody.
    const auto ring = [&](int cell) { return circles[cell].visible ? circles[cell].borderColour : 0; };
    const auto rings = shell::coloursShown(1, cells, ring, palette::bluecolour, palette::darkredcolour);
    faults.marks("Rings", rings, claimCounts);
    // The computer's yellow cell is taken only with its paint.
    int free = 0;
    for (int cell = 1; cell <= cells; ++cell)
      free += circles[cell].borderWidth == freeCircle || circles[cell].borderColour == palette::flashcolour;
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free, movesLeftWithOne));
    // The claim turn names the mover; the computer's claim showing yellow is still its move,
    // and with no cell free nobody is to move.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine,
                  rings.flashing > 0 ? shell::Player::Red
                  : free == 0        ? shell::Player::None
                                     : claimTurn.toClaim);
  }
  // The cell numbers stand on the rings, whose colours every claim and every New game may change.
  for (int cell = 1; cell <= cells; ++cell)
    if (circles[cell].visible && circleClickAreas[cell].visible && !circleClickAreas[cell].caption.empty())
      faults.readable("Cell number", circleClickAreas[cell], circles[cell], palette::boardGrey);
  if (over) faults.gameOver(*blueTurnMarker, *redTurnMarker, *statusLine);
  return faults.take();
}

}  // namespace triangle4d
