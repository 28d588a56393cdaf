#include "boards/ring/ring_board.h"
#include "shell/screen_check.h"

namespace ring {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> RingBoard::screenFaults() const {
  shell::ScreenFaults faults;
  faults.counts(*blueScore, *redScore,
                gamemode == Ostrel ? static_cast<shell::Counts>(points) : static_cast<shell::Counts>(claimCounts));
  return faults.take();
}

}  // namespace ring
