#include "boards/wall/wall_board.h"
#include "shell/screen_check.h"

namespace wall {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> WallBoard::screenFaults() const {
  shell::ScreenFaults faults;
  faults.counts(*blueScore, *redScore, claimCounts);
  return faults.take();
}

}  // namespace wall
