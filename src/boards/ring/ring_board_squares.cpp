// The square games on the ring: Thwonk and Super Thwonk Plus, Classic and
// Set count. A claim colours every side of its square (and in Super Thwonk
// Plus of four neighbours) in the mover's colour wherever those lines lie;
// after every claim the squares are counted again from the colours of
// their sides. In the Classic games a square whose sides are all coloured,
// but not in one colour, is settled for nobody.
#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int settledWidth = 8;
constexpr int chosenWidth = 28;        // the marker of the computer's square while it shows
constexpr int computerPauseMs = 2000;  // before the computer's square shows, and while it does
}  // namespace

void RingBoard::claimCircle(int square) {
  gridTip->visible = false;
  if (lineThwonkGame()) return;
  menuLock.lock();
  if (celltaken[square] > 0 || gameover == 1) {
    runtime().msgBox("Invalid move!");
    return;
  }
  lastMove->caption = "Last move: " + numText(square);
  // Against the computer the person plays Blue, whoever was to move when
  // the players were switched; the computer's opening is Red's.
  const Colour colour = computerReplies() ? palette::bluecolour : colourToMove();
  claimSquare(square, colour);
  if (superGame())
    for (int neighbour : plusneighbours[square]) claimSquare(neighbour, colour);
  if (!computerReplies()) handMoveOver();
  squareTurn();
}

// Every side on the square's four lines takes the colour, whoever held it.
void RingBoard::claimSquare(int square, Colour colour) {
  for (int line : cellline[square]) setSideOwners(line, static_cast<int>(colour));
  celltaken[square] = static_cast<int>(colour);
  circles[square].visible = false;
  Shape& marker = boxMarkers[square];
  marker.borderWidth = settledWidth;
  marker.visible = true;
  markedsquare[square] = 1;
  widenSquare(square);
  paintSquareInMoverColour(square);
}

void RingBoard::squareTurn() {
  if (hideMovesItem->checked) hideLostBoxes();
  if (squares - recountSquares() == 0) {
    endSquareGame(2000);
    return;
  }
  if (computerReplies()) {
    computerSquare();
    return;
  }
  if (hideMovesItem->checked) hideLostBoxes();
}

int RingBoard::recountSquares() {
  int blueSquares = 0, redSquares = 0, used = 0;
  for (int square = 1; square <= squares; ++square) {
    Shape& marker = boxMarkers[square];
    marker.borderColour = colours::black;
    countedsquare[square] = 0;
    const auto& sides = sideowner[square];
    auto allSides = [&](Colour c) {
      return std::all_of(sides.begin(), sides.end(), [c](int s) { return s == static_cast<int>(c); });
    };
    auto take = [&](Colour ring) {
      marker.borderColour = ring;
      marker.borderWidth = settledWidth;
      marker.visible = true;
      markedsquare[square] = 1;
      countedsquare[square] = 1;
      celltaken[square] = 2;
      circles[square].visible = false;
    };
    if (allSides(palette::redcolour)) {
      ++redSquares;
      take(palette::redcolour);
    } else if (allSides(palette::bluecolour)) {
      ++blueSquares;
      take(palette::bluecolour);
    } else if (classicGame() && markedsquare[square] == 0 &&
               std::none_of(sides.begin(), sides.end(), [](int s) { return s == 0; })) {
      take(palette::nobodycolour);
    }
    if (celltaken[square] > 1) ++used;
  }
  claimCounts = {{blueSquares, redSquares}};
  claimCounts.show(*blueScore, *redScore);
  shell::writeMovesLeft(*movesLeft, squares - used);
  return used;
}

// Squares that counted once and count no more lose their marker.
void RingBoard::hideLostBoxes() {
  for (int square = 1; square <= squares; ++square) {
    if (markedsquare[square] == 0 || countedsquare[square] != 0) continue;
    boxMarkers[square].visible = false;
    circles[square].visible = false;
  }
}

void RingBoard::endSquareGame(int pauseMs) {
  // No move is left: nobody is to move while the board waits.
  shell::endTurnDisplay(shell::scoreboardOf(*this));
  runtime().pause(pauseMs, PauseMode::HoldEvents);
  endOfGame(claimCounts);
}

// The free square with the most coloured sides, lowest first.
int RingBoard::computerSquareChoice() const {
  for (int wanted = 4; wanted >= 1; --wanted)
    for (int square = 1; square <= squares; ++square) {
      if (celltaken[square] != 0) continue;
      const auto& sides = sideowner[square];
      if (std::count_if(sides.begin(), sides.end(), [](int s) { return s != 0; }) == wanted) return square;
    }
  return 0;
}

// Red is to move from the person's claim on. The computer's square shows
// wide and yellow once it has thought, then turns red with its claim, which
// the last move and the recount show from then on.
void RingBoard::computerSquare() {
  const int square = computerSquareChoice();
  if (square == 0) return;
  showStatus(shell::Player::Red);
  runtime().pause(computerPauseMs, PauseMode::HoldEvents);
  widenSquare(square);
  paintSquareIn(square, palette::flashcolour);
  Shape& marker = boxMarkers[square];
  marker.borderWidth = chosenWidth;
  marker.borderColour = palette::flashcolour;
  marker.visible = true;
  circles[square].visible = false;
  runtime().pause(computerPauseMs, PauseMode::HoldEvents);
  if (superGame()) {
    claimSquare(square, palette::redcolour);
    for (int neighbour : plusneighbours[square]) claimSquare(neighbour, palette::redcolour);
  }
  marker.borderWidth = settledWidth;
  markedsquare[square] = 1;
  paintSquareIn(square, palette::redcolour);
  for (int line : cellline[square]) setSideOwners(line, static_cast<int>(palette::redcolour));
  lastMove->caption = "Last move: " + numText(square);
  showStatus(shell::Player::Blue);
  if (squares - recountSquares() == 0) {
    if (gameover == 0) endSquareGame(4000);
    return;
  }
  if (hideMovesItem->checked) hideLostBoxes();
}

}  // namespace ring
