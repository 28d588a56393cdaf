// The 4D triangle board's games: the line move of Ostrel with its referee,
// the computer's line turn and the hints it leaves, the claim move of the
// Thwonk games with the computer's reply and the automatic last cell, the
// cell painters, the end of a game and New game.
#include <algorithm>

#include "boards/triangle4d/triangle4d_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace triangle4d {

using namespace forms;
namespace palette = shell::palette;

namespace {

int randomChoice(Runtime& runtime, int count) { return std::clamp(randomPick(runtime.rnd(), count), 1, count); }

}  // namespace

void Triangle4dBoard::showMovesLeftCount() { shell::writeMovesLeft(*movesLeft, movesleft, movesLeftWithOne); }

// ---- the line move ------------------------------------------------------------------

void Triangle4dBoard::playGridNumber(int move) { playLine(lineOfMove(move) - 1); }

void Triangle4dBoard::playLine(int clickArea) {
  levelNote->visible = false;
  if (busy == 1) return;
  hintLock.lock();
  menuLock.lock();
  if (thwonkGame()) return;
  const int line = lineOfClickArea(clickArea);
  if (linestate[line] > 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  drawLine(line);
}

void Triangle4dBoard::drawLine(int line) {
  scored = 0;
  --movesleft;
  showMovesLeftCount();
  // The last line leaves nobody to move, already while its triangles flash.
  if (movesleft == 0) shell::nameNobody(*this);
  const int move = moveOfLine(line);
  lineNumbers[move].visible = false;
  lastMove->caption = "Last move: " + numText(move);
  // In the colour of the player it is recorded for.
  for (int key : drawnCopies(line)) {
    Line& stroke = lineStrokes[key];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = shell::claimTurnColour(turn, turnLook);
  }
  linestate[line] = shell::ownerValue(turn);
  scoreLine(line);
  if (movesleft == 0) {
    endGame(points);
    return;
  }
  if (scored == 0) {
    passLineTurn();
    return;
  }
  // The scorer draws again, named once the flashes are over.
  shell::showTurn(*this, turn);
  if (turn == shell::Player::Blue) suddenDeath.restart(onePlayer());
}

void Triangle4dBoard::passLineTurn() {
  const bool blueDrew = passTurn() == shell::Player::Blue;
  shell::showTurn(*this, turn);
  if (!blueDrew)
    suddenDeath.restart(onePlayer());
  else if (onePlayer())
    computerTurn();
}

// Each completed cell scores and flashes on its own, in ascending order.
void Triangle4dBoard::scoreLine(int line) {
  for (const CellSide& p : linesides(line)) sideowner[p.cell][p.side] = shell::ownerValue(turn);
  if (gamemode != Ostrel) return;
  showSafeLinesLeft(*safeMovesLeft);
  refreshHints();
  for (int cell : shell::completedFigures(shell::Figures{sidelines, sideowner, cellscored})) flashCompletedCell(cell);
}

// ---- the computer's line turn --------------------------------------------------------

// Each line of the turn is judged as it is drawn; the turn ends with the
// line that completes nothing, or when no line is free.
void Triangle4dBoard::computerTurn() {
  // The whole turn is the computer's: a click in any of its pauses must not
  // be played as Red's line.
  busy = 1;
  suddenDeath.stop();
  for (;;) {
    runtime().pause(500, PauseMode::ProcessEvents);
    bool completes = false;
    const int line = chooseComputerLine({.completesFrom = shell::FigureOrder::HighestFirst}, completes);
    if (line == 0) break;
    highlightLine(line);
    drawLine(line);
    if (!completes) break;
  }
  busy = 0;
}

void Triangle4dBoard::highlightLine(int line) {
  if (line < 1 || line > lines) return;
  for (int key : highlightCopies(line)) {
    Line& stroke = lineStrokes[key];
    stroke.borderColour = palette::flashcolour;
    stroke.borderWidth = drawnWidth;
  }
  runtime().pause(1500, PauseMode::HoldEvents);
}

// Like the Super Hint's count, the list is the game's whether it shows or
// not, so that it is right the moment Best Hint shows it.
void Triangle4dBoard::refreshHints() {
  hintsList->clear();
  if (gamemode != Ostrel) return;
  const std::vector<int> safe = safeLines();
  for (int line : safe) hintsList->addItem(numText(moveOfLine(line)));
  if (safe.empty()) hintsList->visible = false;
}

// ---- the cell painters ------------------------------------------------------------------

void Triangle4dBoard::flashCompletedCell(int cell) {
  const auto outline = cellOutline(cell);
  if (outline.empty()) return;
  scored = 1;
  cellscored[cell] = 1;
  addPoints(turn, 1);
  for (std::size_t slot = 0; slot < outline.size(); ++slot)
    flashsaved[static_cast<int>(slot) + 1] = lineStrokes[outline[slot].front()].borderColour;
  for (const auto& array : outline)
    for (int key : array) lineStrokes[key].borderColour = palette::flashcolour;
  shell::unnamedDuring(*this, shell::isPerson(turn, onePlayer()),
                       [&] { runtime().pause(2000, PauseMode::HoldEvents); });
  for (std::size_t slot = 0; slot < outline.size(); ++slot)
    for (int key : outline[slot]) lineStrokes[key].borderColour = flashsaved[static_cast<int>(slot) + 1];
}

void Triangle4dBoard::paintClaimedCell(int cell, Colour colour) {
  for (const auto& array : cellOutline(cell))
    for (int key : array) {
      Line& stroke = lineStrokes[key];
      stroke.borderColour = colour;
      stroke.borderWidth = drawnWidth;
    }
}

// ---- the end of a game --------------------------------------------------------------------

// The list opens with the first game's rows, no blank row before them.
shell::Scoreboard Triangle4dBoard::scoreboard() {
  shell::Scoreboard board = shell::scoreboardOf(*this);
  board.startsBlank = false;
  return board;
}

void Triangle4dBoard::endGame(shell::Counts finished) {
  if (roundlogged == 1) return;
  suddenDeath.stop();
  resultsList->visible = true;
  blueSubtotal->visible = true;
  redSubtotal->visible = true;
  shell::recordgame(scoreboard(), finished);
  claimTurn.toClaim = shell::Player::None;  // the results hide both markers
  setFocus(*newGameButton);
  roundlogged = 1;
}

// ---- the claim move -----------------------------------------------------------------------

void Triangle4dBoard::claimCircle(int cell) {
  levelNote->visible = false;
  menuLock.lock();
  if (celltaken[cell]) {
    runtime().msgBox("Invalid move!");
    return;
  }
  takeCircle(cell);
  --movesleft;
  lastMove->caption = "Last move: " + numText(cell);
  playClaim(cell);
}

// The claim from the count of moves on, for a person's cell and the computer's.
void Triangle4dBoard::playClaim(int cell) {
  showMovesLeftCount();
  // After the end of a round neither marker shows, and Blue is named.
  const bool blueMoves = claimTurn.toClaim == shell::Player::Blue;
  claimTurn.name(*this, claimTurn.next());
  settleClaim(cell, blueMoves ? blue : red);
  if (movesleft == 1 && thwonkMoveGame()) {
    playLastCell();
    return;
  }
  if (movesleft == 0) {
    endGame(claimCounts);
    return;
  }
  // The round goes on: the status line takes the next claimer's colour.
  claimTurn.showColour(*this);
  if (blueMoves) {
    if (onePlayer()) computerClaim();
    return;
  }
  suddenDeath.restart(onePlayer());
}

void Triangle4dBoard::takeCircle(int cell) {
  celltaken[cell] = 1;
  circles[cell].borderWidth = takenCircle;
}

void Triangle4dBoard::settleClaim(int cell, int owner) {
  circleClickAreas[cell].visible = false;
  for (int claimed = 1; claimed <= 3; ++claimed) {
    const int line = cellline[cell][claimed];
    for (int other = 1; other <= cells; ++other)
      for (int side = 1; side <= 3; ++side)
        if (cellline[other][side] == line) sideowner[other][side] = owner;
  }
  recountClaims();
  if (hideMovesItem->checked)
    for (int other = 1; other <= cells; ++other) {
      Shape& circle = circles[other];
      if (circle.borderColour == colours::systemWindowText && celltaken[other]) {
        circle.visible = false;
        circleClickAreas[other].visible = false;
      } else {
        circle.visible = true;
      }
    }
  // The claim in its owner's colour; nobody's, the Thwonk move, in black.
  const Colour colour = owner == blue  ? palette::bluecolour
                        : owner == red ? palette::darkredcolour
                                       : palette::thwonkcolour;
  paintClaimedCell(cell, colour);
  for (int key : cellMoveExtraCopies(cell)) {
    Line& stroke = lineStrokes[key];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = colour;
  }
  if (gamemode == ThwonkClassic) {
    movesleft = 0;
    for (int other = 1; other <= cells; ++other)
      if (!celltaken[other]) ++movesleft;
  }
  showMovesLeftCount();
}

// A cell counts for the player who holds all three of its sides; its circle
// shows the holder of its first side, or the window text when that player
// does not hold them all.
void Triangle4dBoard::recountClaims() {
  int blueCells = 0, redCells = 0;
  for (int cell = 1; cell <= cells; ++cell) {
    const auto& sides = sideowner[cell];
    Shape& circle = circles[cell];
    // The automatic last cell may have given the first side to nobody: the
    // cell no longer counts, so it must not look as if it did.
    const auto shown = [](int owner) -> Colour {
      return owner == blue ? palette::bluecolour : owner == red ? palette::darkredcolour : 0;
    };
    const Colour holder = shell::recountTriangleRing(circle, shown(sides[1]), shown(sides[2]), shown(sides[3]));
    if (holder != 0) {
      if (gamemode == ThwonkClassic) takeCircle(cell);
      ++(holder == palette::bluecolour ? blueCells : redCells);
    }
    if (gamemode == ThwonkClassic && !celltaken[cell] &&
        std::none_of(sides.begin(), sides.end(), [](int owner) { return owner == 0; })) {
      celltaken[cell] = 1;
      shell::showSettled(circle, takenCircle);
    }
  }
  claimCounts = {{blueCells, redCells}};
  claimCounts.show(*blueScore, *redScore);
  // A number left on a thick ring reads on the ring's colour.
  for (int cell = 1; cell <= cells; ++cell)
    shell::readableOn(circleClickAreas[cell], circles[cell], palette::boardGrey);
}

// The cell shows yellow before it is painted red. The claim lands with the
// paint, which shows the cells it takes: until then the counts, the moves
// left and the last move stay those of the person's claim.
void Triangle4dBoard::computerClaim() {
  suddenDeath.stop();
  std::vector<int> free;
  for (int cell = 1; cell <= cells; ++cell)
    if (!celltaken[cell]) free.push_back(cell);
  if (free.empty()) return;
  const int cell = free[static_cast<std::size_t>(randomChoice(runtime(), static_cast<int>(free.size())) - 1)];
  runtime().pause(2000, PauseMode::HoldEvents);
  Shape& circle = circles[cell];
  circle.borderColour = palette::flashcolour;
  takeCircle(cell);
  paintClaimedCell(cell, palette::flashcolour);
  runtime().pause(2000, PauseMode::HoldEvents);
  --movesleft;
  lastMove->caption = "Last move: " + numText(cell);
  playClaim(cell);
}

// The Thwonk move: the last free cell is nobody's, in black, and ends the game.
void Triangle4dBoard::playLastCell() {
  movesleft = 0;
  int cell = 1;
  while (cell <= cells && celltaken[cell]) ++cell;
  if (cell > cells) return;
  circles[cell].borderColour = palette::thwonkcolour;
  takeCircle(cell);
  lastMove->caption = "Last move: " + numText(cell);
  claimTurn.thwonk(*this);
  settleClaim(cell, 0);
  endGame(claimCounts);
}

// ---- New game -------------------------------------------------------------------------------

void Triangle4dBoard::resetDrawing() {
  for (int line = 1; line <= lines; ++line)
    for (int key : allCopies(line)) {
      Line& stroke = lineStrokes[key];
      stroke.borderColour = startColour(line);
      stroke.borderWidth = 1;
    }
}

void Triangle4dBoard::newGame() {
  busy = 0;
  roundlogged = 0;
  suddenDeath.stop();
  lastMove->caption = "Last move: ";
  celltaken.fill(0);
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].borderWidth = freeCircle;
    circles[cell].borderColour = colours::systemWindowText;
    // The numbers were last styled for the rings of the game being cleared,
    // and a game cut short never reaches a recount that would restyle them.
    shell::readableOn(circleClickAreas[cell], circles[cell], palette::boardGrey);
  }
  menuLock.open();
  hintLock.open();
  keypad.readyForNewGame(*this);
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  suddenDeath.cover->width = suddenDeath.strip->width;
  for (int move = 1; move <= moves; ++move) {
    Label& number = lineNumbers[move];
    number.foreColour = colours::systemButtonText;
    shell::readableBeside(number, backColour);
    if (!thwonkGame()) number.visible = showGridItem->checked;
  }
  for (int cell = 1; cell <= cells; ++cell)
    if (thwonkGame()) {
      circles[cell].visible = true;
      circleClickAreas[cell].visible = true;
    }
  safeMovesLeft->visible = superHintItem->checked;
  hintsList->visible = bestHintItem->checked;
  resetPoints();
  claimCounts = {};  // both counts read 0 again: no claim of the last game counts
  resetDrawing();
  linestate.fill(0);
  for (int line = 13; line <= 24; ++line) linestate[line] = absent;
  for (auto& sides : sideowner) sides.fill(0);
  cellscored.fill(0);
  showSafeLinesLeft(*safeMovesLeft);
  refreshHints();
  movesleft = moves;
  showMovesLeftCount();
  // The board comes to the front for its new game, over the about box too.
  runtime().show(*this);
  openGame(shell::takeOpening(nextOpener));
}

// Red opens with the computer's random line or cell in a one-player game.
// Both games' turns name the opener: a game chosen before the first move is
// opened by whom the markers name.
void Triangle4dBoard::openGame(shell::Player opener) {
  claimTurn.show(*this, opener);
  turn = opener;
  if (opener != shell::Player::Red || !onePlayer()) return;
  const int r = randomChoice(runtime(), moves);
  if (thwonkGame())
    claimCircle(r);
  else
    playGridNumber(r);
}

}  // namespace triangle4d
