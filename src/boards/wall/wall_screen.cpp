#include "boards/wall/wall_board.h"
#include "forms/numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace wall {

namespace palette = shell::palette;

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> WallBoard::screenFaults() const {
  shell::ScreenFaults faults;
  faults.counts(*blueScore, *redScore, claimCounts);
  // A box's oval is in a player's colour exactly while its four sides are, so it counts for them; yellow (the
  // computer's claim showing), magenta and black count for nobody.
  const auto ring = [&](int box) { return circles[box].visible ? circles[box].borderColour : 0; };
  const auto rings = shell::coloursShown(1, boxes, ring, palette::bluecolour, palette::redcolour);
  faults.marks("Rings", rings, claimCounts);
  int free = 0;
  bool claimed = false;
  for (int box = 1; box <= boxes; ++box) {
    free += inWall(box) && celltaken[box] == 0;
    claimed = claimed || celltaken[box] != 0;
  }
  // New game writes the bare number, a claim the number and " moves left".
  faults.reads("The moves left", *movesLeft,
               claimed ? shell::movesLeftText(free) : shell::movesLeftText(free, shell::underHeadingWords));
  // The claim under way is claimTurn's, the computer's included.
  faults.claimTurn(*blueTurnMarker, *redTurnMarker, *statusLine, rings, free, claimTurn.toClaim, gameOver());
  return faults.take();
}

}  // namespace wall
