#include "boards/cube/cube_board.h"
#include "shell/screen_check.h"

namespace cube {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> CubeBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (gamemode == Ostrel || gamemode == PlexorLines)
    faults.counts(*blueScore, *redScore, points);
  else if (circleMode())
    faults.counts(*blueScore, *redScore, circleCounts);
  return faults.take();
}

}  // namespace cube
