#include <string>

#include "boards/square/square_board.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace square {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> SquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // Line Thwonk counts the cells its lines hold, as the circle games do.
  const bool cellCounts = circleGame() || gamemode == LineThwonk;
  const shell::Counts held = cellCounts ? shell::Counts{blueCells, redCells} : shell::Counts(points);
  const bool over = circleGame() ? freeCircles() == 0 : freeLineCount() == 0;
  // The circle flow holds the turn in its games; in the line games the
  // computer's lines are its own move, whatever `turn` says meanwhile.
  const shell::Player mover = over         ? shell::Player::None
                              : cellCounts ? circleMover
                              : busy == 1  ? shell::Player::Red
                                           : turn;

  faults.counts(*blueScore, *redScore, held);
  faults.fills(circles, held, /*shownOnly=*/false);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  faults.statusNames(*statusLine, mover);
  return faults.take();
}

}  // namespace square
