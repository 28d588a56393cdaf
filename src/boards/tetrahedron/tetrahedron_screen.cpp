#include "boards/tetrahedron/tetrahedron_board.h"
#include "shell/screen_check.h"

namespace tetrahedron {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> TetrahedronBoard::screenFaults() const {
  shell::ScreenFaults faults;
  faults.counts(*blueScore, *redScore,
                lineGame() ? static_cast<shell::Counts>(points) : static_cast<shell::Counts>(claimCounts));
  return faults.take();
}

}  // namespace tetrahedron
