// The wheel board's claim games. A move claims a free circle and draws its
// cell's lines (wheel_tables.h) 6 wide in the mover's colour, over whatever
// colour they had. Thwonk and Super
// Thwonk share the Thwonk turn flow: a cell whose four sides come to carry
// one colour is captured, and the computer prefers the free cell with the
// most drawn sides. Ribbon Thwonk captures nothing, waits two seconds after
// every move and lets the computer choose at random.
#include <vector>

#include "forms/runtime.h"
#include "shell/palette.h"
#include "boards/wheel/wheel_board.h"

namespace wheel {

using namespace forms;
namespace palette = shell::palette;

namespace {
using shell::CircleRules;
constexpr CircleRules thwonkRules{.computerPauseMs = 2000, .preferredSides = 2};
// The markers follow the turn here too: a marker left on Blue while Red
// is to move tells the players the wrong thing.
constexpr CircleRules ribbonRules{.takeover = CircleRules::Takeover::CountOnly, .pauseMs = 2000};
}  // namespace

void WheelBoard::afterThwonkMove() { circleFlow(thwonkRules); }
void WheelBoard::afterRibbonThwonkMove() { circleFlow(ribbonRules); }

void WheelBoard::afterCircleMove() {
  if (gamemode == RibbonThwonk)
    afterRibbonThwonkMove();
  else
    afterThwonkMove();
}

void WheelBoard::claimCircle(int cell) {
  if (!claimGame()) return;
  if (celltaken[cell] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  takeCircle(cell);
}

void WheelBoard::autoClaim(int cell) {
  if (celltaken[cell] == 1) return;
  takeCircle(cell);
}

void WheelBoard::takeCircle(int cell) {
  celltaken[cell] = 1;
  if (!claimGame()) return;
  circles[cell].borderColour = palette::claimcolour;
  std::vector<int> claim = gamemode == RibbonThwonk ? ribbonClaim(cell, orbfield()) : thwonkClaim(cell, orbfield());
  if (gamemode == SuperThwonk) {
    const std::vector<int> extension = superExtension(cell, orbfield());
    claim.insert(claim.end(), extension.begin(), extension.end());
  }
  // Whoever drew a line before, it now carries the mover's colour.
  for (int line : claim) paintClaimLine(line, claimColour());
  afterCircleMove();
}

}  // namespace wheel
