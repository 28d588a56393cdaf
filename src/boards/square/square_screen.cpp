#include <string>

#include "boards/square/square_board.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace square {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> SquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // Line Thwonk counts the cells its lines hold, as the circle games do,
  // and its turn is the circle flow's.
  shell::cellsAndLinesShown(faults, *this, circleGame(), circleGame() || gamemode == LineThwonk, false);
  return faults.take();
}

}  // namespace square
