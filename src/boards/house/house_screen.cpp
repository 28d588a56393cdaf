#include <string>

#include "boards/house/house_board.h"
#include "shell/screen_check.h"

namespace house {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> HouseBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // The computer's lines are its own move, whatever `turn` says meanwhile;
  // with no line free nobody is to move.
  const shell::Player toMove = lineMover(freeLineCount());

  faults.counts(*blueScore, *redScore, points);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, toMove);
  faults.statusNames(*statusLine, toMove);
  return faults.take();
}

}  // namespace house
