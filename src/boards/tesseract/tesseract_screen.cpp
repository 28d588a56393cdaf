#include "boards/tesseract/tesseract_board.h"
#include "forms/numbers.h"
#include "shell/line_game.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace tesseract {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> TesseractBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (lineGame()) {
    faults.counts(*blueScore, *redScore, points);
    const int free = playableEdges();
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free));
    // An edge is recorded as it shows.
    faults.superHint(*this, *claimsOrSafeMovesLeft);
    // While the computer draws, only its own marker may show; with no edge free, none.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, lineMover(free));
  } else if (claimGame()) {
    faults.counts(*blueScore, *redScore, claimCounts);
    // A square's ring is in a player's colour exactly while its four sides are, so it counts for them.
    const auto ring = [&](int place) { return circles[place].visible ? circles[place].borderColour : 0; };
    faults.marks("Rings", shell::coloursShown(1, squares, ring, palette::bluecolour, palette::redcolour), claimCounts);
    int free = 0;
    for (int square = 1; square <= squares; ++square) free += celltaken[square] <= 1;
    // The label is the line games' Super Hint too; hidden, it tells nothing.
    if (claimsOrSafeMovesLeft->visible)
      faults.reads("The moves left", *claimsOrSafeMovesLeft, shell::movesLeftText(free));
    // The claim under way is claimTurn's, the computer's included: its last square shows for a moment while the
    // computer (Red) still moves; else with no square free nobody is to move.
    const shell::Player lastMover = onePlayer() ? shell::Player::Red : shell::Player::None;
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, free == 0 ? lastMover : claimTurn.toClaim);
  }
  // The square numbers stand on the rings, whose colours every claim and every New game may change.
  for (int place = 1; place <= squares; ++place)
    if (circles[place].visible && circleClickAreas[place].visible && !circleClickAreas[place].caption.empty())
      faults.readable("Square number", circleClickAreas[place], circles[place], backColour);
  if (gameOverWords[0].visible) faults.gameOver(*blueTurnMarker, *redTurnMarker, *statusLine);
  return faults.take();
}

}  // namespace tesseract
