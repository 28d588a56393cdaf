#include "boards/square/square_board.h"
#include "shell/screen_check.h"

namespace square {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> SquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (circleGame())
    faults.counts(*blueScore, *redScore, {blueCells, redCells});
  else if (gamemode == Ostrel || gamemode == Zendle)
    faults.counts(*blueScore, *redScore, points);
  return faults.take();
}

}  // namespace square
