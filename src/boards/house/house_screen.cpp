#include "boards/house/house_board.h"
#include "shell/screen_check.h"

namespace house {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> HouseBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (gamemode == Ostrel || gamemode == Zendle) faults.counts(*blueScore, *redScore, points);
  return faults.take();
}

}  // namespace house
