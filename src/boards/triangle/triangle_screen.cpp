#include <string>

#include "boards/triangle/triangle_board.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace triangle {

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> TriangleBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // Circles outside the size are not seen.
  const int left = shell::cellsAndLinesShown(faults, *this, claimGame(), claimGame(), true).left;
  // Free lines, or free triangles; the Thwonk that ends a claim game leaves
  // none shown. The computer's line blinks before it counts, its Orbfield
  // twin drawn already: until then the moves left still count the twin.
  const std::string& shown = movesLeft->caption;
  faults.expect(shown == shell::movesLeftText(left) || (busy == 1 && shown == shell::movesLeftText(left + 1)) ||
                    (gameover == 1 && shown.empty()),
                [&] { return "the moves left read \"" + shown + "\" while " + forms::numText(left) + " are left"; });
  faults.numbersOnFills(circleClickAreas, circles, backColour);
  return faults.take();
}

}  // namespace triangle
