#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace tetrahedron {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> TetrahedronBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (lineGame()) {
    faults.counts(*blueScore, *redScore, points);
    const int free = freeLines();
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free, shell::underHeadingWords));
    // While the computer draws, only its own marker may show; with no line free, none.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, lineMover(free));
  } else {
    faults.counts(*blueScore, *redScore, claimCounts);
    // A triangle's ring is in a player's colour exactly while its three sides are, so it counts for them;
    // yellow (the computer's claim showing) and black count for nobody.
    const auto ring = [&](int place) { return circles[place].visible ? circles[place].borderColour : 0; };
    const auto rings = shell::coloursShown(1, boardCells(), ring, palette::bluecolour, palette::darkredcolour);
    faults.marks("Rings", rings, claimCounts);
    int free = 0;
    for (int cell = 1; cell <= boardCells(); ++cell) free += celltaken[cell] == 0;
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free, shell::underHeadingWords));
    faults.claimTurn(*blueTurnMarker, *redTurnMarker, *statusLine, rings, free, claimTurn.toClaim, gameOver());
    return faults.take();
  }
  if (gameOver()) faults.gameOver(*blueTurnMarker, *redTurnMarker, *statusLine);
  return faults.take();
}

}  // namespace tetrahedron
