#include <string>

#include "boards/triangle/triangle_board.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace triangle {

namespace {

std::string movesText(int left) { return forms::numText(left) + " moves left"; }

}  // namespace

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> TriangleBoard::screenFaults() const {
  shell::ScreenFaults faults;
  const shell::Counts held = claimGame() ? shell::Counts{blueCells, redCells} : shell::Counts(points);
  const int left = claimGame() ? freeCircles() : freeLineCount();
  // The circle flow holds the turn in the claim games; in the line games the
  // computer's lines are its own move, whatever `turn` says meanwhile.
  const shell::Player mover = left == 0     ? shell::Player::None
                              : claimGame() ? circleMover
                              : busy == 1   ? shell::Player::Red
                                            : turn;

  faults.counts(*blueScore, *redScore, held);
  faults.fills(circles, held, /*shownOnly=*/true);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  faults.statusNames(*statusLine, mover);
  // Free lines, or free triangles; the Thwonk that ends a claim game leaves
  // none shown. The computer's line blinks before it counts, its Orbfield
  // twin drawn already: until then the moves left still count the twin.
  const std::string& shown = movesLeft->caption;
  faults.expect(
      shown == movesText(left) || (busy == 1 && shown == movesText(left + 1)) || (gameover == 1 && shown.empty()),
      "the moves left read \"" + shown + "\" while " + forms::numText(left) + " are left");
  faults.numbersOnFills(circleClickAreas, circles, backColour);
  return faults.take();
}

}  // namespace triangle
