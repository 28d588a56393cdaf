#include <string>

#include "boards/wheel/wheel_board.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace wheel {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> WheelBoard::screenFaults() const {
  shell::ScreenFaults faults;
  shell::cellsAndLinesShown(faults, *this, claimGame(), claimGame(), false);
  return faults.take();
}

}  // namespace wheel
