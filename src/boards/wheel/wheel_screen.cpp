#include <string>

#include "boards/wheel/wheel_board.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace wheel {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> WheelBoard::screenFaults() const {
  shell::ScreenFaults faults;
  const shell::Counts held = claimGame() ? shell::Counts{blueCells, redCells} : shell::Counts(points);
  const bool over = claimGame() ? freeCircles() == 0 : freeLineCount() == 0;
  // The circle flow holds the turn in the claim games; in Ostrel the
  // computer's lines are its own move, whatever `turn` says meanwhile.
  const shell::Player mover = over          ? shell::Player::None
                              : claimGame() ? circleMover
                              : busy == 1   ? shell::Player::Red
                                            : turn;

  faults.counts(*blueScore, *redScore, held);
  faults.fills(circles, held, /*shownOnly=*/false);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  faults.statusNames(*statusLine, mover);
  return faults.take();
}

}  // namespace wheel
