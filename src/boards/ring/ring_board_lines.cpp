// Ostrel on the ring: the person's line and the hooks of the shell's line
// game (how a completed square flashes, how the computer's line is drawn,
// the end of the game and the hints); and the drawer and square painters
// that every game of the board paints with.
#include <vector>

#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr shell::FigureFlash squareFlash{.ms = 3000, .mode = PauseMode::ProcessEvents};
constexpr shell::ComputerLineShow computerLine{
    .thinkMs = 1000, .yellowMs = 1000, .mode = PauseMode::HoldEvents, .colour = palette::darkredcolour};
}  // namespace

// ---- drawing ---------------------------------------------------------------------

void RingBoard::drawLine(int line, Colour colour) {
  for (int copy = 0; copy < copiesOf(line); ++copy) {
    Line& stroke = lineStrokes[10 * line + copy];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = colour;
  }
}

// Every copy of each side but a link's dotted one, which lies in a drawing
// where the square shows no marker.
template <typename Paint>
void RingBoard::paintSquare(int square, Paint paint) {
  if (!SquareSides::contains(square)) return;
  for (int side = 1; side <= 4; ++side) {
    const int line = cellline[square][side];
    for (int copy = isLink(line) ? 1 : 0; copy < copiesOf(line); ++copy) paint(lineStrokes[10 * line + copy], side);
  }
}

void RingBoard::paintSquareIn(int square, Colour colour) {
  paintSquare(square, [colour](Line& stroke, int) { stroke.borderColour = colour; });
}

void RingBoard::widenSquare(int square) {
  paintSquare(square, [](Line& stroke, int) { stroke.borderWidth = drawnWidth; });
}

void RingBoard::paintSquareInMoverColour(int square) {
  paintSquare(square, [this](Line& stroke, int) { stroke.borderColour = colourToMove(); });
}

void RingBoard::setSideOwners(int line, int owner) {
  shell::recordSides(shell::Figures{cellline, sideowner, cellscored}, line, owner);
}

// ---- the person's line ---------------------------------------------------------------

void RingBoard::playLine(int area) {
  gridTip->visible = false;
  if (busy == 1) return;
  const int line = lineOfArea(area);
  if (lineThwonkGame()) {
    playLineThwonk(line);
    return;
  }
  menuLock.lock();
  if (gamemode != Ostrel) return;
  hintLock.lock();
  playOstrelLine(line);
}

void RingBoard::playOstrelLine(int line) {
  if (lineowner[line] > 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  --movesleft;
  shell::writeMovesLeft(*movesLeft, movesleft);
  const shell::Player drew = passTurn();
  const int owner = shell::ownerValue(drew);
  lineowner[line] = owner;
  setSideOwners(line, owner);
  drawLine(line, drew == shell::Player::Red ? palette::redcolour : palette::bluecolour);
  lineNumbers[line].visible = false;
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  showHints();
  referee();
}

// ---- the referee's hooks -------------------------------------------------------------

namespace {
// What a line that completes several squares at once says on the ring: two,
// as every board says it; three and four, in the ring's own words. The row
// for five repeats four's and is never said, as the texts name four at most
// (`LinePlay::largestMultiple`).
constexpr shell::MultipleScoreTexts ringMultipleScores = {"  Double score!      Two cool!", "  Triple score!      Wow!",
                                                          "  Quadruple score!    Amazing!",
                                                          "  Quadruple score!    Amazing!"};
}  // namespace

// A score leaves the status line in the colour it had.
shell::LinePlay RingBoard::linePlay() const {
  return {.colourAfterScore = false, .redNoScore = palette::redcolour, .multipleTexts = &ringMultipleScores};
}

// A scored square's sides then show their owners' colours, those of
// their name plates.
void RingBoard::flashFigure(int square) {
  shell::StrokeFlash flash;
  paintSquare(square, [&](Line& stroke, int side) {
    flash.add(stroke, sideowner[square][side] == blue ? palette::bluecolour : palette::darkredcolour);
  });
  flash.show(runtime(), squareFlash);
}

void RingBoard::endOfGame(shell::Counts finished) {
  gameover = 1;
  shell::recordgame(shell::scoreboardOf(*this), finished);
  resultsList->visible = true;
  for (auto* label : {&blueSubtotal, &redSubtotal, &blueHeading, &redHeading}) (*label)->visible = true;
  setFocus(*newGameButton);
}

// The computer's run that took the last line (busy still) ends its turn
// too, naming nobody after the game.
void RingBoard::endLineGame() {
  if (gameover == 0) endOfGame(points);
  if (busy == 1) endComputerTurn();
}

// The computer's line: a moment's thought, a moment in yellow, then dark red.
// Until its paint the texts tell the board before it, so it is recorded
// only then.
void RingBoard::drawComputerLine(int line, bool closing) {
  shell::showComputerLine(runtime(), computerLine, closing, [&](Colour colour) { drawLine(line, colour); });
  lineowner[line] = red;
  setSideOwners(line, red);
  --movesleft;
  shell::writeMovesLeft(*movesLeft, movesleft);
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  lineNumbers[line].visible = false;
  showHints();
}

void RingBoard::personToMove(bool afterComputer) {
  if (afterComputer) endComputerTurn();
}

void RingBoard::endComputerTurn() {
  // After the game's last line nobody is to move.
  if (gameover == 0) {
    shell::showInColour(*statusLine, turn == shell::Player::Red ? palette::redcolour : palette::bluecolour);
    statusColourTurn = turn;
    statusLine->caption = shell::scoreCaption(0, turn, linePlay());
  }
  turn = shell::Player::Blue;  // whatever ended the computer's turn
}

// ---- hints -------------------------------------------------------------------------

// With no safe line left both go, until their items bring them back.
void RingBoard::showHints() {
  showSafeLinesLeft(*safeMovesLeft);
  hintsList->clear();
  const std::vector<int> safe = safeLines();
  for (int line : safe) hintsList->addItem(numText(moveNumber(line)));
  if (safe.empty()) hintsList->visible = false;
}

}  // namespace ring
