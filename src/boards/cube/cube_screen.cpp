#include "boards/cube/cube_board.h"
#include "forms/numbers.h"
#include "shell/line_game.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace cube {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> CubeBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (layoutset == 0) {
    // Before any game is laid out nobody can move.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, shell::Player::None);
  } else if (gamemode == Ostrel || gamemode == PlexorLines) {
    faults.counts(*blueScore, *redScore, points);
    int free = 0;
    for (int line = 1; line <= lines; ++line) free += lineowner[line] == 0;
    faults.reads("The moves left", *lineMovesLeft, shell::movesLeftText(free));
    // The computer's yellow line is free until its paint.
    if (gamemode == Ostrel) faults.superHint(*this, *claimsOrSafeMovesLeft);
    // While the computer draws, only its own marker may show; with no line free, none.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine, lineMover(free));
  } else if (circleMode()) {
    faults.counts(*blueScore, *redScore, circleCounts);
    int free = 0;
    for (int square = 1; square <= squares; ++square) free += celltaken[square] <= 1;
    faults.reads("The moves left", *claimsOrSafeMovesLeft, shell::movesLeftText(free));
    const auto ring = [&](int place) {
      const forms::Shape& r = squareFills[place];
      return r.visible && r.borderWidth == settledWidth ? r.borderColour : 0;
    };
    const auto rings = shell::coloursShown(1, squares, ring, palette::bluecolour, palette::redcolour);
    // A square's ring is in a player's colour exactly while its four sides are, so it counts for them; Plexor
    // (Squares) counts cubes, and rings no square for anybody.
    if (gamemode != PlexorSquares)
      faults.marks("Rings", rings, circleCounts);
    else
      faults.marks("Rings", rings, {});
    // The claim under way is claimTurn's, and the computer's square showing yellow is still its move; with no square
    // free nobody is to move.
    faults.toMove(*blueTurnMarker, *redTurnMarker, *statusLine,
                  rings.flashing > 0 && gamemode != PlexorSquares ? shell::Player::Red
                  : free == 0                                     ? shell::Player::None
                                                                  : claimTurn.toClaim);
  }
  if (gameOverWords[0].visible) faults.gameOver(*blueTurnMarker, *redTurnMarker, *statusLine);
  return faults.take();
}

}  // namespace cube
