#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace ring {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> RingBoard::screenFaults() const {
  shell::ScreenFaults faults;
  int free = 0;
  if (gamemode == Ostrel) {
    faults.counts(*blueScore, *redScore, points);
    for (int line = 1; line <= lines; ++line) free += lineowner[line] == 0;
    // The computer's line is recorded with its paint, after its yellow.
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free));
    faults.superHint(*this, *safeMovesLeft);
    if (hintsList->visible) {
      std::vector<std::string> safe;
      for (int line : safeLines()) safe.push_back(forms::numText(moveNumber(line)));
      faults.expect(hintsList->items() == safe, [&] {
        return "the Best Hint lists " + forms::numText(hintsList->listCount()) + " lines while " +
               forms::numText(static_cast<long long>(safe.size())) + " are safe";
      });
    }
    // While the computer draws, only its own marker may show, also while it thinks over the last line it has
    // chosen; with no line free, none.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine,
                  busy == 1   ? shell::Player::Red
                  : free == 0 ? shell::Player::None
                              : turn);
  } else {
    faults.counts(*blueScore, *redScore, claimCounts);
    // A square's marker is in a player's colour exactly while its four sides are, so it counts for them.
    const auto mark = [&](int square) { return boxMarkers[square].visible ? boxMarkers[square].borderColour : 0; };
    faults.marks("Square markers", shell::coloursShown(1, squares, mark, palette::bluecolour, palette::redcolour),
                 claimCounts);
    if (lineThwonkGame()) {
      free = freeLineCount();
    } else {
      for (int square = 1; square <= squares; ++square) free += celltaken[square] == 0;
    }
    faults.reads("The moves left", *movesLeft, shell::movesLeftText(free));
    // The Thwonk move leaves nobody to move, and so does the last move.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine,
                  free == 0 ? shell::Player::None : statusColourTurn.value_or(shell::Player::None));
  }
  if (gameover == 1) faults.gameOver(*blueTurnMarker, *redTurnMarker, *statusLine);
  return faults.take();
}

}  // namespace ring
