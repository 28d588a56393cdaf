// The beginner square board's circle games: Thwonk, Ribbon Thwonk, Super
// Thwonk and Super Thwonk Plus. A move takes a free circle and draws its
// claim (claims.h) in the mover's colour.
// A circle counts for a player while its four sides all carry that colour.
// The three turn flows are the shared one (shell/circle_games.h) with the
// rules below.
#include <algorithm>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "boards/square/claims.h"
#include "boards/square/square_board.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
using shell::CircleRules;
constexpr CircleRules thwonkRules{.preferredSides = 2};
// The markers follow the turn here too: a marker left on Blue while Red
// is to move tells the players the wrong thing.
constexpr CircleRules ribbonRules{
    .takeover = CircleRules::Takeover::MarkOnly, .countsMovesLeft = true, .pauseMs = 2000};
constexpr CircleRules superRules{
    .takeover = CircleRules::Takeover::GreenAlways, .pauseMs = 2000, .preferredSides = 3, .lastAfterRecount = true};
}  // namespace

void SquareBoard::afterThwonkMove() { circleFlow(thwonkRules); }
void SquareBoard::afterRibbonThwonkMove() { circleFlow(ribbonRules); }
void SquareBoard::afterSuperThwonkMove() { circleFlow(superRules); }

void SquareBoard::afterCircleMove() {
  switch (gamemode) {
    case Thwonk: afterThwonkMove(); break;
    case RibbonThwonk: afterRibbonThwonkMove(); break;
    case SuperThwonk:
    case SuperThwonkPlus: afterSuperThwonkMove(); break;
    default: break;
  }
}

// ---- moves ------------------------------------------------------------------

void SquareBoard::claimCircle(int cell) {
  if (!circleGame()) return;
  if (celltaken[cell] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  takeCircle(cell, true);
}

void SquareBoard::autoClaimCircle(int cell) {
  if (cell < 1 || cell > cells || celltaken[cell] == 1) return;
  takeCircle(cell, true);
}

void SquareBoard::autoClaimSuperCircle(int cell) {
  if (cell < 1 || cell > cells || celltaken[cell] == 1) return;
  takeCircle(cell, false);
}

void SquareBoard::autoClaim(int cell) {
  if (superGame())
    autoClaimSuperCircle(cell);
  else
    autoClaimCircle(cell);
}

void SquareBoard::takeCircle(int cell, bool ring) {
  celltaken[cell] = 1;
  if (!circleGame()) return;
  if (ring) circles[cell].borderColour = palette::claimcolour;
  drawClaim(cell);
  afterCircleMove();
}

void SquareBoard::drawClaim(int cell) {
  std::vector<int> claim;
  switch (gamemode) {
    case Thwonk: claim = thwonkClaim(cell, orbfield()); break;
    case RibbonThwonk: claim = ribbonClaim(cell, orbfield()); break;
    default: claim = superClaim(cell, gamemode == SuperThwonkPlus, orbfield()); break;
  }
  // Whoever drew a line before, it now carries the mover's colour.
  for (int line : claim) paintClaimLine(line, claimColour());
}

}  // namespace square
