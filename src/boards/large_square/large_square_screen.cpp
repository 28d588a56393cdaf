#include <string>

#include "boards/large_square/large_square_board.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace large_square {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> LargeSquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // Circles outside the size are not seen.
  const int left = shell::cellsAndLinesShown(faults, *this, claimGame(), claimGame(), true).left;
  // Free lines in Ostrel, free circles in the claim games. The program's
  // own move shows after a pause (the computer's claim, the last circle
  // played for nobody, the computer's line blinking with its Orbfield twin
  // drawn): until it shows, the moves left still count it.
  const bool programMoving =
      claimGame() ? claimTurn.toClaim == shell::Player::None || (onePlayer() && claimTurn.toClaim == shell::Player::Red)
                  : busy == 1;
  const std::string& shown = movesLeft->caption;
  faults.expect(shown == shell::movesLeftText(left) || (programMoving && shown == shell::movesLeftText(left + 1)),
                [&] { return "the moves left read \"" + shown + "\" while " + forms::numText(left) + " are left"; });
  faults.numbersOnFills(circleClickAreas, circles, backColour);
  return faults.take();
}

}  // namespace large_square
