// The claim games Thwonk (Classic) and Thwonk (Set count). A claim takes a
// square: its four edges are drawn in the claimer's colour, over whatever
// the other player drew there, and every square counts for the player whose
// colour all four of its sides carry, recounted from the sides after every
// claim. Classic settles a square once all its sides are drawn; Set count
// leaves it to be claimed. Against the computer its claim follows in the
// same move.
#include "boards/tesseract/tesseract_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace tesseract {

using namespace forms;
namespace palette = shell::palette;

void TesseractBoard::claimCircle(int place) {
  menuLock.lock();
  if (busy == 1 || !claimGame()) return;
  const int square = placesquare(place, view);
  if (celltaken[square] > 0 || claimGameOver()) {
    runtime().msgBox("Invalid move!");
    return;
  }
  suddenDeath.stop();
  circles[place].borderWidth = thickRing;
  lastMove->caption = "Last move: " + numText(square);
  celltaken[square] = 2;
  const Colour colour = claimTurn.colour();
  claimSquareFor(square, colour, overlayWidth);
  passTurnTo(claimTurn.toClaim != shell::Player::Blue);
  recountClaims();
  if (!claimGameGoesOn() || !onePlayer()) return;
  runtime().pause(shell::claimThinkingMs, PauseMode::HoldEvents);
  computerClaim();
}

// The square's edges in the claimer's colour wherever the colours draw them,
// and the sides of every square on those edges.
void TesseractBoard::claimSquareFor(int square, Colour colour, int powWidth) {
  for (int side = 1; side <= 4; ++side) {
    const int edge = cellline[square][side];
    const int position = locate(edge);
    linestate[edge] = static_cast<std::int32_t>(colour);
    lineowner[edge] = colour == palette::redcolour ? redOwner : blueOwner;
    overlays[position].borderWidth = powWidth;
    inverseOverlays[position].borderWidth = inverseOverlayWidth;
    for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
      overlay->borderColour = colour;
      overlay->visible = true;
    }
    for (int t = 1; t <= squares; ++t)
      for (int k = 1; k <= 4; ++k)
        if (cellline[t][k] == edge) sidecolour[t][k] = static_cast<std::int32_t>(colour);
  }
}

// Both counts from the colours the sides were drawn in. A counting square's ring takes its
// holder's colour; in Classic it is settled then, and so is a square whose
// four sides are all drawn in mixed colours (magenta until the next
// recount). In Line Thwonk the rings show the counting squares.
void TesseractBoard::recountClaims() {
  int blue = 0, red = 0;
  for (int place = 1; place <= squares; ++place) {
    const int square = placesquare(place, view);
    Shape& ring = circles[place];
    ring.borderColour = colours::black;
    std::array<Colour, 4> sides{};
    bool allDrawn = true;
    for (int k = 1; k <= 4; ++k) {
      const std::int32_t drawnIn = linestate[cellline[square][k]];
      sides[static_cast<std::size_t>(k - 1)] = static_cast<Colour>(drawnIn);
      allDrawn = allDrawn && drawnIn != 0;
    }
    const Colour holder = shell::holderOf(sides);
    if (holder != 0) {
      ++(holder == palette::bluecolour ? blue : red);
      ring.borderColour = holder;
      if (gamemode != ThwonkSetCount) ring.borderWidth = thickRing;
      if (gamemode == ThwonkClassic) celltaken[square] = 2;
      if (gamemode == LineThwonk) ring.visible = true;
    } else if (gamemode == ThwonkClassic && allDrawn && celltaken[square] == 0) {
      celltaken[square] = 2;
      shell::showSettled(ring, thickRing);
    }
  }
  claimCounts = {{blue, red}};
  claimCounts.show(*blueScore, *redScore);
  // A number left on a thick ring reads on the ring's colour.
  for (int place = 1; place <= squares; ++place) shell::readableOn(circleClickAreas[place], circles[place], backColour);
  const bool hide = gamemode == LineThwonk || hideMovesItem->checked;
  for (int place = 1; place <= squares; ++place) {
    Shape& ring = circles[place];
    // A square still free to claim keeps its ring; in Line Thwonk a ring
    // shows only while its square is held.
    if (gamemode != LineThwonk && celltaken[placesquare(place, view)] == 0) continue;
    shell::showSettledRing(ring, hide, &circleClickAreas[place]);
  }
}

// The squares left to claim; at none the game ends, and a finished game
// keeps its squares taken, so that no turn makes them claimable again.
bool TesseractBoard::claimGameGoesOn() {
  int taken = 0;
  for (std::int32_t mark : celltaken) taken += mark > 1;
  shell::writeMovesLeft(*claimsOrSafeMovesLeft, squares - taken);
  // A taken square's number goes, the last claims' too: no number of a
  // taken square is one to type, and the grid outlasts the game.
  takenNumbersAway = true;
  for (int place = 1; place <= squares; ++place)
    if (celltaken[placesquare(place, view)] > 0) circleClickAreas[place].caption.clear();
  if (squares - taken > 0) return true;
  suddenDeath.stop();
  shell::endClaimGame(
      runtime(), [this] { openScorePanel(); }, scoreboard(), claimCounts);
  setFocus(*newGameButton);
  return false;
}

// The lowest open square with the most drawn sides, four down to one.
int TesseractBoard::computerSquare() const {
  auto open = [this](int square) { return celltaken[square] == 0; };
  auto drawn = [this](int square) {
    int sides = 0;
    for (int k = 1; k <= 4; ++k) sides += sidecolour[square][k] != 0;
    return sides;
  };
  return shell::claimWithMostSides(squares, open, drawn, 1);
}

// The window's claims for Red, its opening's and its answers: the square is
// taken, in Set count too. The red square and the squares it takes over
// count from the moment they show, and the square is no move left.
void TesseractBoard::claimSquareForRed(int square) {
  lastMove->caption = "Last move: " + numText(square);
  claimSquareFor(square, palette::redcolour, computerOverlayWidth);
  Shape& ring = circles[squareplace(square, view)];
  ring.borderColour = palette::redcolour;
  ring.borderWidth = thickRing;
  ring.visible = true;
  celltaken[square] = 2;
  recountClaims();
}

void TesseractBoard::computerClaim() {
  const int square = computerSquare();
  if (square == 0) return;
  passTurnTo(true);
  claimSquareForRed(square);
  const bool squaresLeft = shell::showClaimsLeft(celltaken, squares, *claimsOrSafeMovesLeft) > 0;
  // The last square leaves nobody to move while it shows.
  if (!squaresLeft) shell::endTurnDisplayOn(*this);
  shell::unnamedDuring(*this, squaresLeft, [&] { runtime().pause(shell::claimFlashMs, PauseMode::HoldEvents); });
  if (claimGameGoesOn()) suddenDeath.restart(onePlayer());
}

}  // namespace tesseract
