// The cube board's claim games, played by clicking a square's circle.
//
// Thwonk and Super Thwonk Plus: a claim paints the square's four sides in
// the mover's colour (Super also paints the two squares beside it in its
// plane); a square counts for the player whose colour all four sides carry,
// recounted after every claim. The Classic games settle a square closed in
// mixed colours as nobody's. In the Thwonk-move games the program paints
// the last square black itself. Plexor (Squares): the claim of a cube's
// sixth face square wins the cube and the move.
//
// Circle places never move; the current view decides which square each
// place shows. Game state always uses square and line numbers.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {
// celltaken of a square that belongs to no claimer any more.
constexpr std::int32_t settled = 2;
constexpr int thinkingMs = 2000;
constexpr int computerFlashMs = 2000;
constexpr int endPauseMs = 4000;
constexpr int squareFlashMs = 1000;
constexpr int cubeFlashMs = 2000;

template <class Table>
auto& at(Table& table, int i) {
  return table.at(static_cast<std::size_t>(i));
}

std::int32_t owner(Colour colour) { return static_cast<std::int32_t>(colour); }

// The circle place at which a view shows a square.
int placeOfSquare(int view, int square) {
  for (int place = 1; place <= squares; ++place)
    if (circlecell(view, place) == square) return place;
  throw std::out_of_range("square " + std::to_string(square) + " is on no circle");
}

// The two squares beside one in its plane of four (a, a + 1 over a + 2,
// a + 3). Views keep the planes and this pairing, so it holds for circle
// places and for square numbers alike.
std::array<int, 2> blockNeighbours(int n) {
  const int a = 4 * ((n - 1) / 4) + 1;
  if (n == a || n == a + 3) return {a + 1, a + 2};
  return {a, a + 3};
}

std::string lastMove(int square) { return "Last move: " + numText(square); }

bool superGame(int mode) {
  return mode == CubeBoard::SuperClassic || mode == CubeBoard::SuperSetCount || mode == CubeBoard::SuperThwonkMove;
}

// Each entry equally likely.
int pickFrom(const std::vector<int>& entries, double r) {
  return entries[static_cast<std::size_t>(randomPick(r, static_cast<int>(entries.size())) - 1)];
}
}  // namespace

// ---- the player's claim ---------------------------------------------------------------

void CubeBoard::Label9_Click(int place) {
  if (busy == 1 || !circleMode() || circleGameOver()) return;
  const int circle = place == 0 ? 30 : place;
  if (circle < 1 || circle > squares) return;
  // Plexor (Squares) takes the circle's number as the square in every view.
  const int square = gamemode == PlexorSquares ? circle : circlecell(view, circle);
  // A refused claim is no move: the clock and the menus stay as they were.
  if (at(celltaken, square) != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  openCircleMove();
  if (gamemode == PlexorSquares) {
    ballswalls(circle);
    return;
  }
  showColouredRings();
  const Colour colour = Label33->foreColour;
  if (superGame(gamemode))
    for (int beside : blockNeighbours(circle)) claimPlace(beside, colour);
  claimPlace(circle, colour);
  Label12->caption = lastMove(square);
  if (!onePlayer()) passCircleTurn();
  settleCircles(true);
  if (!circleGameGoesOn()) return;
  if (onePlayer()) computerCircleReply();
}

void CubeBoard::openCircleMove() {
  suddenDeath.stop();
  Command5_Click();
  sdz->enabled = xq->enabled = false;
  Picture2->visible = false;
  Picture1->visible = false;
  Image3->left = 4000;
}

void CubeBoard::showColouredRings() {
  for (int i = 1; i <= squares; ++i)
    if (Shape1[i].borderWidth == settledWidth && Shape1[i].borderColour != colours::black) Shape1[i].visible = true;
}

void CubeBoard::claimPlace(int place, Colour colour) {
  const int square = circlecell(view, place);
  for (int side = 1; side <= 4; ++side) paintCircleLine(at(at(cellline, square), side), colour);
  // Squares the Thwonk move paints are nobody's and used up.
  at(celltaken, square) = colour == palette::thwonkcolour ? settled : owner(colour);
  Shape1[place].borderWidth = settledWidth;
  Label9[place].visible = false;
  Label9[place].caption.clear();
  Shape1[place].visible = true;
}

// A side shared by several squares is theirs too: repainting it can take a
// square away from its owner.
void CubeBoard::paintCircleLine(int line, Colour colour) {
  Line& stroke = LN[viewline(view, line)];
  stroke.borderWidth = drawnWidth;
  stroke.borderColour = colour;
  at(lineowner, line) = colour == palette::thwonkcolour ? nobodysLine : owner(colour);
  ownSides(line, colour == palette::thwonkcolour ? 0 : owner(colour));
}

void CubeBoard::ownSides(int line, std::int32_t value) {
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (at(at(cellline, s), k) == line) at(at(sideowner, s), k) = value;
}

void CubeBoard::passCircleTurn() {
  const bool toBlue = Label33->foreColour != palette::bluecolour;
  Label33->foreColour = toBlue ? palette::bluecolour : palette::redcolour;
  Label33->caption = toBlue ? "Blue player's turn" : "Red player's turn";
  Label4->visible = toBlue;
  Label3->visible = !toBlue;
}

// ---- settling -------------------------------------------------------------------------

void CubeBoard::settleCircles(bool hideSettledCircles) {
  recountCircles(hideSettledCircles);
  if (gamemode == ThwonkClassic || gamemode == SuperClassic) classicRule();
  showRings();
}

// A square counts while all four of its sides carry one player's colour;
// one repainted side ends that, though the square stays used.
void CubeBoard::recountCircles(bool hideSettledCircles) {
  int blue = 0, red = 0;
  for (int q = 1; q <= squares; ++q) {
    const int r = placeOfSquare(view, q);
    Shape1[r].borderColour = colours::black;
    const auto& sides = at(sideowner, q);
    for (Colour colour : {palette::redcolour, palette::bluecolour}) {
      const std::int32_t o = owner(colour);
      if (sides[1] != o || sides[2] != o || sides[3] != o || sides[4] != o) continue;
      at(celltaken, q) = settled;
      ++(colour == palette::redcolour ? red : blue);
      Shape1[r].borderColour = colour;
      Shape1[r].borderWidth = settledWidth;
      if (hideSettledCircles) Label9[r].visible = false;
    }
  }
  Label5->caption = numText(blue);
  Label6->caption = numText(red);
}

// Classic: a square closed by the sides of other claims, in mixed colours,
// is nobody's.
void CubeBoard::classicRule() {
  for (int q = 1; q <= squares; ++q) {
    const int r = placeOfSquare(view, q);
    const auto& sides = at(sideowner, q);
    if (sides[1] == 0 || sides[2] == 0 || sides[3] == 0 || sides[4] == 0) continue;
    if (Shape1[r].borderWidth == settledWidth) continue;
    at(celltaken, q) = settled;
    Shape1[r].borderWidth = settledWidth;
    Shape1[r].borderColour = palette::nobodycolour;
    Shape1[r].visible = true;
    Label9[r].visible = false;
    List5->addItem(numText(q) + " > " + numText(r));
  }
}

void CubeBoard::showRings() {
  for (int i = 1; i <= squares; ++i) {
    Shape& ring = Shape1[i];
    if (ring.borderWidth != settledWidth) continue;
    if (hidmov->checked && ring.borderColour == colours::black) {
      ring.visible = false;
      Label9[i].visible = false;
    }
    if (ring.borderColour == palette::redcolour || ring.borderColour == palette::bluecolour) ring.visible = true;
  }
}

int CubeBoard::circleMovesLeft() {
  int used = 0;
  for (int q = 1; q <= squares; ++q) used += at(celltaken, q) > 1;
  const int left = squares - used;
  Label35->caption = numText(left) + " moves left";
  return left;
}

bool CubeBoard::circleGameGoesOn() {
  const int left = circleMovesLeft();
  if (left == 1 && (gamemode == ThwonkMove || gamemode == SuperThwonkMove)) {
    outtahere();
    return false;
  }
  if (left == 0) {
    endOfCircleGame();
    return false;
  }
  return true;
}

// ---- the computer's reply -----------------------------------------------------------------

void CubeBoard::computerCircleReply() {
  Label3->visible = true;
  Label4->visible = false;
  Label33->foreColour = palette::redcolour;
  Label33->caption = "Red player's turn";
  runtime().pause(thinkingMs, PauseMode::HoldEvents);
  const int square = computerCircleSquare();
  computerCircleClaim(square);
  // Its neighbours turn red at once, taken or not, and lose their circles.
  if (superGame(gamemode))
    for (int beside : blockNeighbours(square)) claimPlace(placeOfSquare(view, beside), palette::redcolour);
  settleCircles(false);
  if (!circleGameGoesOn()) return;
  // The person is to move: time that move in full.
  suddenDeath.restart(onePlayer());
}

// Beginner play, and every Thwonk game: the lowest free square with the most
// painted sides. The stronger Super levels pick any free square.
int CubeBoard::computerCircleSquare() {
  std::vector<int> free;
  for (int q = 1; q <= squares; ++q)
    if (at(celltaken, q) == 0) free.push_back(q);
  if (free.empty()) throw std::logic_error("the computer has no free square to claim");
  if (superGame(gamemode) && !sskl[1].checked) return pickFrom(free, runtime().rnd());
  auto painted = [&](int q) {
    int sides = 0;
    for (int k = 1; k <= 4; ++k) sides += at(at(sideowner, q), k) > 0;
    return sides;
  };
  int best = free.front();
  for (int q : free)
    if (painted(q) > painted(best)) best = q;
  return best;
}

// Shown yellow for a moment, then red. Its circle stays: a click on it is
// refused as taken.
void CubeBoard::computerCircleClaim(int square) {
  Label12->caption = lastMove(square);
  const int place = placeOfSquare(view, square);
  const auto& sides = at(cellline, square);
  for (int k = 1; k <= 4; ++k) {
    const int line = sides[static_cast<std::size_t>(k)];
    Line& stroke = LN[viewline(view, line)];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = palette::flashcolour;
    ownSides(line, owner(palette::redcolour));
  }
  Shape1[place].borderColour = palette::flashcolour;
  Shape1[place].borderWidth = settledWidth;
  Shape1[place].visible = true;
  at(celltaken, square) = owner(Label33->foreColour);
  runtime().pause(computerFlashMs, PauseMode::HoldEvents);
  for (int k = 1; k <= 4; ++k) {
    const int line = sides[static_cast<std::size_t>(k)];
    LN[viewline(view, line)].borderColour = palette::redcolour;
    at(lineowner, line) = owner(palette::redcolour);
  }
  Label33->foreColour = palette::bluecolour;
  Label33->caption = "Blue player's turn";
  Label3->visible = false;
  Label4->visible = true;
}

// ---- the Thwonk move ------------------------------------------------------------------------

// The one square no claim has painted goes to nobody, and with it every
// square that shares one of its sides stops counting.
void CubeBoard::outtahere() {
  if (busy == 1 || (gamemode != ThwonkMove && gamemode != SuperThwonkMove) || circleGameOver()) return;
  int last = 0;
  for (int q = 1; q <= squares && last == 0; ++q)
    if (at(celltaken, q) <= 1) last = q;
  if (last == 0) return;
  openCircleMove();
  showColouredRings();
  const int place = placeOfSquare(view, last);
  Label33->foreColour = palette::thwonkcolour;
  Label33->caption = "Thwonk!";
  if (gamemode == SuperThwonkMove)
    for (int beside : blockNeighbours(place)) claimPlace(beside, palette::thwonkcolour);
  claimPlace(place, palette::thwonkcolour);
  Label12->caption = lastMove(last);
  settleCircles(true);
  circleMovesLeft();
  endOfCircleGame();
}

// ---- the end --------------------------------------------------------------------------------

void CubeBoard::endOfCircleGame() {
  suddenDeath.stop();
  runtime().pause(endPauseMs, PauseMode::HoldEvents);
  endOfGame();
}

// ---- Plexor (Squares) -------------------------------------------------------------------------

// One claim, then the computer's claims for as long as Red is to move in a
// one-player game.
void CubeBoard::ballswalls(int place) {
  if (circleGameOver()) return;
  int square = place == 0 ? 30 : place;
  if (square < 1 || square > squares) return;
  if (at(celltaken, square) != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  for (;;) {
    claimSquare(square);
    if (scoreCubes()) {
      const bool redMoved = Label33->foreColour == palette::bluecolour;
      Label33->foreColour = redMoved ? palette::redcolour : palette::bluecolour;
      Label33->caption = redMoved ? "Score! Red goes again" : "Score! Blue goes again";
    }
    if (squaresMovesLeft() == 0) {
      endOfCircleGame();
      return;
    }
    if (Label33->foreColour != palette::redcolour || !onePlayer()) break;
    square = computerSquare();
  }
  // The person is to move: time that move in full.
  if (Label33->foreColour == palette::bluecolour) suddenDeath.restart(onePlayer());
}

// Drawn where the current view shows the square; its lines are recorded so
// that a redraw keeps them.
void CubeBoard::claimSquare(int square) {
  const Colour colour = Label33->foreColour;
  const int place = placeOfSquare(view, square);
  Command5_Click();
  Line2[10 * place].visible = true;
  for (int k = 1; k <= 4; ++k) paintCircleLine(at(at(cellline, square), k), colour);
  Shape& ring = Shape1[place];
  ring.borderColour = palette::flashcolour;
  ring.borderWidth = settledWidth;
  runtime().pause(squareFlashMs, PauseMode::HoldEvents);
  ring.visible = false;
  for (int c = 1; c <= cubes; ++c)
    for (int f = 1; f <= 6; ++f)
      if (at(at(cubecell, c), f) == square) at(at(cubeface, c), f) = 1;
  at(celltaken, square) = owner(colour);
  const bool toRed = colour == palette::bluecolour;
  Label33->foreColour = toRed ? palette::redcolour : palette::bluecolour;
  Label33->caption = toRed ? "Red player's turn" : "Blue player's turn";
}

// Every cube whose six faces are now claimed scores for the player who just
// moved, once.
bool CubeBoard::scoreCubes() {
  bool scored = false;
  for (int c = 1; c <= cubes; ++c) {
    if (at(cubescored, c) != 0) continue;
    int faces = 0;
    for (int f = 1; f <= 6; ++f) faces += at(at(cubeface, c), f);
    if (faces != 6) continue;
    flashCube(c);
    Label& count = Label33->foreColour == palette::bluecolour ? *Label6 : *Label5;
    count.caption = numText(static_cast<long long>(val(count.caption)) + 1);
    at(cubescored, c) = 1;
    scored = true;
  }
  return scored;
}

void CubeBoard::flashCube(int cube) {
  for (int e = 1; e <= 12; ++e) {
    const int stroke = viewline(view, at(at(cubeline, cube), e));
    at(flashlist, e) = stroke;
    at(linecolour, e) = LN[stroke].borderColour;
  }
  flashon(12);
  runtime().pause(cubeFlashMs, PauseMode::HoldEvents);
  flashoff(12);
}

int CubeBoard::squaresMovesLeft() {
  int used = 0;
  for (int q = 1; q <= squares; ++q) used += at(celltaken, q) > 1;
  Label35->caption = numText(squares - used) + " moves left";
  return squares - used;
}

// Complete a cube with five faces; otherwise never give the opponent one,
// if any free square allows it.
int CubeBoard::computerSquare() {
  auto claimedFaces = [&](int c) {
    int faces = 0;
    for (int f = 1; f <= 6; ++f) faces += at(at(cubeface, c), f);
    return faces;
  };
  for (int c = 1; c <= cubes; ++c)
    if (claimedFaces(c) == 5)
      for (int f = 1; f <= 6; ++f)
        if (at(at(cubeface, c), f) == 0) return at(at(cubecell, c), f);
  std::array<bool, squares + 1> unsafe{};
  for (int c = 1; c <= cubes; ++c)
    if (claimedFaces(c) == 4)
      for (int f = 1; f <= 6; ++f)
        if (at(at(cubeface, c), f) == 0) at(unsafe, at(at(cubecell, c), f)) = true;
  std::vector<int> safe, free;
  for (int q = 1; q <= squares; ++q) {
    if (at(celltaken, q) != 0) continue;
    free.push_back(q);
    if (!at(unsafe, q)) safe.push_back(q);
  }
  if (free.empty()) throw std::logic_error("the computer has no free square to claim");
  return pickFrom(safe.empty() ? free : safe, runtime().rnd());
}

}  // namespace cube
