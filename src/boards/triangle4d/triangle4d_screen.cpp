#include "boards/triangle4d/triangle4d_board.h"
#include "shell/screen_check.h"

namespace triangle4d {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> Triangle4dBoard::screenFaults() const {
  shell::ScreenFaults faults;
  faults.counts(*blueScore, *redScore,
                gamemode == Ostrel ? static_cast<shell::Counts>(points) : static_cast<shell::Counts>(claimCounts));
  return faults.take();
}

}  // namespace triangle4d
