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
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {
// celltaken of a square that belongs to no claimer any more.
constexpr std::int32_t settled = 2;
constexpr int squareFlashMs = 1000;
constexpr shell::FigureFlash wonCubeFlash{.ms = 2000};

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

std::string lastMoveText(int square) { return "Last move: " + numText(square); }

bool superGame(int mode) {
  return mode == CubeBoard::SuperClassic || mode == CubeBoard::SuperSetCount || mode == CubeBoard::SuperThwonkMove;
}

// Each entry equally likely.
int pickFrom(const std::vector<int>& entries, double r) {
  return *std::next(entries.begin(), randomPick(r, static_cast<int>(entries.size())) - 1);
}
}  // namespace

// ---- the player's claim ---------------------------------------------------------------

int CubeBoard::squareAt(int place) const { return gamemode == PlexorSquares ? place : circlecell(view, place); }

void CubeBoard::claimCircle(int place) {
  if (busy == 1 || !circleMode()) return;
  const int circle = place == 0 ? 30 : place;
  if (circle < 1 || circle > squares) return;
  const int square = squareAt(circle);
  // A refused claim is no move: the clock and the menus stay as they were.
  // A finished game has every square taken, so it refuses every claim.
  if (celltaken[square] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  openCircleMove();
  if (gamemode == PlexorSquares) {
    playPlexorSquare(circle);
    return;
  }
  showColouredRings();
  const Colour colour = claimTurn.colour();
  if (superGame(gamemode))
    for (int beside : blockNeighbours(circle)) claimPlace(beside, colour);
  claimPlace(circle, colour);
  lastMove->caption = lastMoveText(square);
  if (!computerReplies()) passCircleTurn();
  settleCircles(true);
  if (!circleGameGoesOn()) return;
  if (computerReplies()) computerCircleReply();
}

void CubeBoard::openCircleMove() {
  gameon = 1;
  suddenDeath.stop();
  closeScorePanel();
  menuLock.lock();
  titlePanel->visible = false;
  blankPanel->visible = false;
  titlePicture->left = 4000;
}

void CubeBoard::showColouredRings() {
  for (int i = 1; i <= squares; ++i)
    if (settledring[i] != 0 && squareFills[i].borderColour != colours::black)
      squareFills[i].visible = true;
}

void CubeBoard::claimPlace(int place, Colour colour) {
  const int square = circlecell(view, place);
  for (int side = 1; side <= 4; ++side) paintCircleLine(cellline[square][side], colour);
  // Squares the Thwonk move paints are nobody's and used up.
  celltaken[square] = colour == palette::thwonkcolour ? settled : owner(colour);
  settledring[place] = 1;
  squareFills[place].borderWidth = settledWidth;
  circles[place].visible = false;
  circles[place].caption.clear();
  squareFills[place].visible = true;
}

// A side shared by several squares is theirs too: repainting it can take a
// square away from its owner.
void CubeBoard::paintCircleLine(int line, Colour colour) {
  Line& stroke = lineStrokes[viewline(view, line)];
  stroke.borderWidth = drawnWidth;
  stroke.borderColour = colour;
  lineowner[line] = colour == palette::thwonkcolour ? nobodysLine : owner(colour);
  ownSides(line, colour == palette::thwonkcolour ? 0 : owner(colour));
}

void CubeBoard::ownSides(int line, std::int32_t value) {
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (cellline[s][k] == line) sideowner[s][k] = value;
}

void CubeBoard::passCircleTurn() { claimTurn.pass(*this); }

// ---- settling -------------------------------------------------------------------------

void CubeBoard::settleCircles(bool hideSettledCircles) {
  recountCircles(hideSettledCircles);
  if (gamemode == ThwonkClassic || gamemode == SuperClassic) classicRule();
  showRings();
}

// A square counts while all four of its sides carry one player's colour;
// one repainted side ends that, though the square stays used.
void CubeBoard::recountCircles(bool hideSettledCircles) {
  circleCounts = {};
  for (int q = 1; q <= squares; ++q) {
    const int r = placeOfSquare(view, q);
    squareFills[r].borderColour = colours::black;
    const auto& sides = sideowner[q];
    const Colour holder = shell::holderOf({static_cast<Colour>(sides[1]), static_cast<Colour>(sides[2]),
                                           static_cast<Colour>(sides[3]), static_cast<Colour>(sides[4])});
    if (holder == 0) continue;
    celltaken[q] = settled;
    ++(holder == palette::redcolour ? circleCounts.red : circleCounts.blue);
    squareFills[r].borderColour = holder;
    settledring[r] = 1;
    squareFills[r].borderWidth = settledWidth;
    if (hideSettledCircles) circles[r].visible = false;
  }
  circleCounts.show(*blueScore, *redScore);
}

// Classic: a square closed by the sides of other claims, in mixed colours,
// is nobody's.
void CubeBoard::classicRule() {
  for (int q = 1; q <= squares; ++q) {
    const int r = placeOfSquare(view, q);
    const auto& sides = sideowner[q];
    if (sides[1] == 0 || sides[2] == 0 || sides[3] == 0 || sides[4] == 0) continue;
    if (settledring[r] != 0) continue;
    celltaken[q] = settled;
    settledring[r] = 1;
    shell::showSettled(squareFills[r], settledWidth);
    circles[r].visible = false;
    nobodysSquaresList->addItem(numText(q) + " > " + numText(r));
  }
}

void CubeBoard::showRings() {
  for (int i = 1; i <= squares; ++i) {
    Shape& ring = squareFills[i];
    if (settledring[i] == 0) continue;
    shell::showSettledRing(ring, hideMovesItem->checked, &circles[i]);
  }
}

int CubeBoard::showClaimsLeft() { return shell::showClaimsLeft(celltaken, squares, *claimsOrSafeMovesLeft); }

bool CubeBoard::circleGameGoesOn() {
  const int left = showClaimsLeft();
  if (left == 1 && (gamemode == ThwonkMove || gamemode == SuperThwonkMove)) {
    thwonkLastSquare();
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
  claimTurn.show(*this, shell::Player::Red);
  runtime().pause(shell::claimThinkingMs, PauseMode::HoldEvents);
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
    if (celltaken[q] == 0) free.push_back(q);
  if (free.empty()) throw std::logic_error("the computer has no free square to claim");
  if (superGame(gamemode) && !skillLevelItems[1].checked) return pickFrom(free, runtime().rnd());
  auto painted = [&](int q) {
    int sides = 0;
    for (int k = 1; k <= 4; ++k) sides += sideowner[q][k] > 0;
    return sides;
  };
  auto isFree = [&](int q) { return celltaken[q] == 0; };
  return shell::claimWithMostSides(squares, isFree, painted, 0);
}

// Shown yellow for a moment, then red. The claim lands with the paint,
// which shows the squares it takes: until then the counts, the moves left
// and the last move stay those of the person's claim. Its circle stays: a
// click on it is refused as taken.
void CubeBoard::computerCircleClaim(int square) {
  const int place = placeOfSquare(view, square);
  const auto& sides = cellline[square];
  for (int k = 1; k <= 4; ++k) {
    const int line = sides[k];
    Line& stroke = lineStrokes[viewline(view, line)];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = palette::flashcolour;
    ownSides(line, owner(palette::redcolour));
  }
  squareFills[place].borderColour = palette::flashcolour;
  settledring[place] = 1;
  squareFills[place].borderWidth = settledWidth;
  squareFills[place].visible = true;
  runtime().pause(shell::claimFlashMs, PauseMode::HoldEvents);
  for (int k = 1; k <= 4; ++k) {
    const int line = sides[k];
    lineStrokes[viewline(view, line)].borderColour = palette::redcolour;
    lineowner[line] = owner(palette::redcolour);
  }
  lastMove->caption = lastMoveText(square);
  celltaken[square] = owner(claimTurn.colour());
  claimTurn.show(*this, shell::Player::Blue);
}

// ---- the Thwonk move ------------------------------------------------------------------------

// The one square no claim has painted goes to nobody, and with it every
// square that shares one of its sides stops counting.
void CubeBoard::thwonkLastSquare() {
  if (busy == 1 || (gamemode != ThwonkMove && gamemode != SuperThwonkMove) || circleGameOver()) return;
  int last = 0;
  for (int q = 1; q <= squares && last == 0; ++q)
    if (celltaken[q] <= 1) last = q;
  if (last == 0) return;
  openCircleMove();
  showColouredRings();
  const int place = placeOfSquare(view, last);
  claimTurn.thwonk(*this);
  if (gamemode == SuperThwonkMove)
    for (int beside : blockNeighbours(place)) claimPlace(beside, palette::thwonkcolour);
  claimPlace(place, palette::thwonkcolour);
  lastMove->caption = lastMoveText(last);
  settleCircles(true);
  showClaimsLeft();
  endOfCircleGame();
}

// ---- the end --------------------------------------------------------------------------------

void CubeBoard::endOfCircleGame() {
  suddenDeath.stop();
  const auto openPanel = [this] { openScorePanel(); };
  shell::endClaimGame(runtime(), openPanel, scoreboard(), circleCounts);
  setFocus(*newGameButton);
}

// ---- Plexor (Squares) -------------------------------------------------------------------------

// One claim, then the computer's claims for as long as Red is to move in a
// one-player game.
void CubeBoard::playPlexorSquare(int place) {
  int square = place == 0 ? 30 : place;
  if (square < 1 || square > squares) return;
  if (celltaken[square] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  for (;;) {
    if (claimSquare(square) == 0) {
      endOfCircleGame();
      return;
    }
    if (claimTurn.toClaim != shell::Player::Red || !computerReplies()) break;
    square = computerSquare();
  }
  // The person is to move: time that move in full.
  if (claimTurn.toClaim == shell::Player::Blue) suddenDeath.restart(onePlayer());
}

// Drawn round the square's own circle: the game is played in view 1, which
// choosing it or New game turns the board back to. Its lines are recorded so
// that a redraw keeps them. From its paint on the claim is whole: the cubes
// it wins are counted, the moves left leave it out and the status and the
// markers name who is to move, nobody after the last square; its flash and
// the flashes of its cubes only show it off. Returns the squares left.
int CubeBoard::claimSquare(int square) {
  const shell::Player claimer = claimTurn.toClaim;
  const Colour colour = claimTurn.colour();
  const int place = placeOfSquare(view, square);
  closeScorePanel();
  squareMarks[10 * place].visible = true;
  for (int k = 1; k <= 4; ++k) paintCircleLine(cellline[square][k], colour);
  Shape& ring = squareFills[place];
  ring.borderColour = palette::flashcolour;
  settledring[place] = 1;
  ring.borderWidth = settledWidth;
  for (int c = 1; c <= cubes; ++c)
    for (int f = 1; f <= 6; ++f)
      if (cubecell[c][f] == square) cubeface[c][f] = 1;
  celltaken[square] = owner(colour);
  lastMove->caption = lastMoveText(square);
  const std::vector<int> won = scoreCubes(claimer);
  if (won.empty())
    claimTurn.pass(*this);
  else
    claimTurn.show(*this, claimer, claimer == shell::Player::Red ? "Score! Red goes again" : "Score! Blue goes again");
  const int left = showClaimsLeft();
  if (left == 0) shell::endTurnDisplayOn(*this);
  shell::unnamedDuring(*this, left > 0 && shell::isPerson(claimTurn.toClaim, onePlayer()), [&] {
    runtime().pause(squareFlashMs, PauseMode::HoldEvents);
    ring.visible = false;
    for (int c : won) flashCube(c);
  });
  return left;
}

// Every cube whose six faces are now claimed scores for the claimer, once.
std::vector<int> CubeBoard::scoreCubes(shell::Player claimer) {
  std::vector<int> won;
  for (int c = 1; c <= cubes; ++c) {
    if (cubescored[c] != 0) continue;
    int faces = 0;
    for (int f = 1; f <= 6; ++f) faces += cubeface[c][f];
    if (faces != 6) continue;
    const bool redScored = claimer == shell::Player::Red;
    int& cubesWon = redScored ? circleCounts.red : circleCounts.blue;
    (redScored ? *redScore : *blueScore).caption = numText(++cubesWon);
    cubescored[c] = 1;
    won.push_back(c);
  }
  return won;
}

void CubeBoard::flashCube(int cube) {
  std::vector<int> places;
  for (int e = 1; e <= 12; ++e) places.push_back(viewline(view, cubeline[cube][e]));
  flashPlaces(places, wonCubeFlash);
}

// Complete a cube with five faces; otherwise never give the opponent one,
// if any free square allows it.
int CubeBoard::computerSquare() {
  auto claimedFaces = [&](int c) {
    int faces = 0;
    for (int f = 1; f <= 6; ++f) faces += cubeface[c][f];
    return faces;
  };
  for (int c = 1; c <= cubes; ++c)
    if (claimedFaces(c) == 5)
      for (int f = 1; f <= 6; ++f)
        if (cubeface[c][f] == 0) return cubecell[c][f];
  Table<bool, squares> unsafe{};
  for (int c = 1; c <= cubes; ++c)
    if (claimedFaces(c) == 4)
      for (int f = 1; f <= 6; ++f)
        if (cubeface[c][f] == 0) unsafe[cubecell[c][f]] = true;
  std::vector<int> safe, free;
  for (int q = 1; q <= squares; ++q) {
    if (celltaken[q] != 0) continue;
    free.push_back(q);
    if (!unsafe[q]) safe.push_back(q);
  }
  if (free.empty()) throw std::logic_error("the computer has no free square to claim");
  return pickFrom(safe.empty() ? free : safe, runtime().rnd());
}

}  // namespace cube
