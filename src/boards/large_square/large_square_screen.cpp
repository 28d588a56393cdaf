#include "boards/large_square/large_square_board.h"
#include "shell/screen_check.h"

namespace large_square {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> LargeSquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (claimGame())
    faults.counts(*blueScore, *redScore, {blueCells, redCells});
  else
    faults.counts(*blueScore, *redScore, points);
  return faults.take();
}

}  // namespace large_square
