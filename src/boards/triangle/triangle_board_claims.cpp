// The triangle board's claim games: Super Thwonk, Super Thwonk Plus and the
// hidden Thwonk. A claim draws a free triangle's sides, on Orbfield the
// partner of its border side, and in the Super games its extension lines,
// all in the status line's colour. The shared circle flow then passes the
// turn, rebuilds both scores from the line colours (a closed triangle is
// nobody's to claim any more; it counts for the colour all its sides
// carry), draws the last free triangle black for nobody and lets the
// computer answer after two seconds: a triangle with two drawn sides, else
// one, else any.
#include "boards/triangle/triangle_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace triangle {

using namespace forms;
namespace palette = shell::palette;

namespace {
using shell::CircleRules;
constexpr CircleRules claimRules{.takeover = CircleRules::Takeover::ClosedTaken,
                                 .countsMovesLeft = true,
                                 .computerPauseMs = 2000,
                                 .preferredSides = 1,
                                 .lastAfterRecount = true};
}  // namespace

// ---- drawing a claim ------------------------------------------------------------------

// Whatever the line showed, the mover takes it over; the hidden extension
// test in a line game draws for the line game's player to move.
void TriangleBoard::drawClaimLine(int line) {
  paintClaimLine(line, claimGame() ? claimColour() : shell::claimTurnColour(turn));
}

void TriangleBoard::drawClaimSides(int cell) {
  for (int line : cellline[cell]) drawClaimLine(line);
  if (!orbfield()) return;
  for (int line : cellline[cell])
    if (wrappartner[line] != 0) drawClaimLine(wrappartner[line]);
}

void TriangleBoard::drawExtension(int cell) {
  if (orbfield())
    drawOrbfieldExtension(cell);
  else
    drawGrendaleExtension(cell);
}

void TriangleBoard::drawExtensionRow(const Extension& row) {
  for (int line : row.base)
    if (line != 0) drawClaimLine(line);
  if (gamemode != SuperThwonkPlus) return;
  for (int line : row.plus)
    if (line != 0) drawClaimLine(line);
}

// Between New game and the first click nothing is extended: the board waits
// for the person.
void TriangleBoard::drawGrendaleExtension(int cell) {
  if (gameover == 1 || gamemode == Thwonk || waitclick == 1) return;
  if (!grendaleExtension.contains(cell)) return;
  drawExtensionRow(grendaleExtension[cell]);
}

// No plain Thwonk guard here: the keypad's test button draws a row in any
// game.
void TriangleBoard::drawOrbfieldExtension(int cell) {
  if (gameover == 1 || waitclick == 1) return;
  if (!orbfieldExtension.contains(cell)) return;
  drawExtensionRow(orbfieldExtension[cell]);
}

// ---- the claims ------------------------------------------------------------------------

void TriangleBoard::takeTriangle(int cell) {
  celltaken[cell] = 1;
  drawClaimSides(cell);
}

void TriangleBoard::claimCircle(int cell) {
  if (gameover == 1) return;
  // A click on a circle, even in a line game or on a taken triangle, puts
  // the sizes away and ends the wait for the person's first claim.
  putSizesAway();
  waitclick = 0;
  if (!claimGame()) return;
  if (celltaken[cell] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  lastMove->caption = "Last move: " + numText(cell);
  // Green until the board's recount rings it purple with every closed
  // triangle.
  circles[cell].borderColour = palette::claimcolour;
  takeTriangle(cell);
  if (superGame()) drawExtension(cell);
  afterClaim();
}

void TriangleBoard::autoClaim(int cell) {
  if (gameover == 1 || waitclick == 1) return;
  if (playingLastCircle())
    claimLastTriangle(cell);
  else
    computerClaim(cell);
}

// Red's claim, the opening's too; the flow after it hands the move to Blue.
void TriangleBoard::computerClaim(int cell) {
  lastMove->caption = "Last move: " + numText(cell);
  takeTriangle(cell);
  if (superGame()) drawExtension(cell);
  afterClaim();
}

// The last free triangle, drawn black whatever the game, ends it.
void TriangleBoard::claimLastTriangle(int cell) {
  takeTriangle(cell);
  drawExtension(cell);
  movesLeft->caption = "";
  endCircleGame();
}

void TriangleBoard::afterClaim() { circleFlow(claimRules); }

void TriangleBoard::endCircleGame() {
  if (gameover == 1) return;
  gameover = 1;
  // The final score is the lines', the black ones counting for nobody.
  recountCircles(claimRules.takeover);
  shell::recordgame(shell::scoreboardOf(*this), {blueCells, redCells});
  finishRound();
}

// ---- New game's opening ---------------------------------------------------------------

void TriangleBoard::openClaimGame(shell::Player opener) {
  if (opener == shell::Player::Blue) {
    waitclick = 1;
    return;
  }
  putSizesAway();
  // Red is to move; the status keeps its invitation to click.
  claimTurn.mark(*this, shell::Player::Red);
  claimTurn.showColour(*this);
  if (!onePlayer()) {
    waitclick = 1;
    return;
  }
  // The computer opens with any triangle of the size. A New game straight
  // after another has not seen the click the first one waited for: the
  // opening must not wait for it.
  waitclick = 0;
  int count = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (circleInPlay(cell)) candidates[++count] = cell;
  computerClaim(candidates[randomPick(runtime().rnd(), count)]);
  waitclick = 1;
  suddenDeath.restart(onePlayer());
}

}  // namespace triangle
