// The large square board between games and in play: the Games Menu, the
// sizes, the sub-levels, the players, the grid, New game, the line move, the
// claims and the keypad. The referee, the computer's lines and the claim
// games' turn flow are the shared ones.
#include <string>

#include "boards/large_square/large_square_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace large_square {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr Colour chosenSizeColour = 0xFFFF80;

// Every claim game: a cell whose four sides come to carry one colour is
// settled for that player and takes no more clicks; the computer prefers
// the free cell with the most drawn sides; the last free cell is played for
// nobody after a moment to read the board, while neither marker shows.
constexpr shell::CircleRules claimRules{.countsMovesLeft = true,
                                        .preferredSides = 2,
                                        .lastAfterRecount = true,
                                        .lastPauseMs = 500,
                                        .hidesHeldAreas = true,
                                        .lastHidesMarkers = true};
constexpr int claimPauseMs = 500;  // before the program's claim shows

// The games by their index in the Games Menu.
constexpr const char* gameNames[] = {"Ostrel",       "Zendle", "Thwonk", "Super Thwonk", "Super Thwonk Plus",
                                     "Ribbon Thwonk"};
}  // namespace

// ---- between games -----------------------------------------------------------------

void LargeSquareBoard::chooseGame(int index) {
  keypad.forget();
  // The grid numbers lines in Ostrel and cells in the claim games; a change
  // of game takes them away.
  if (showGridItem->checked) toggleGrid();
  statusLine->caption = "Click a line to begin playing";
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  gameItems[index].checked = true;
  gamemode = index;
  gameName->caption = std::string("Game = ") + gameNames[index];
  if (claimGame()) statusLine->caption = "Click a circle to begin playing";
  chooseSize(boardsize);
  shell::keepGridWithKeypad(*showKeypadItem, *showGridItem, [this] { toggleGrid(); });
}

int LargeSquareBoard::checkedSize() const {
  return shell::checkedItem(sizeItems, smallestSize, largestSize, largestSize);
}

// Shows the playing square of the size, with the click areas of the game
// chosen, and hides everything outside it.
void LargeSquareBoard::chooseSize(int size) {
  boardsize = size;
  for (int i = smallestSize; i <= largestSize; ++i) {
    sizeItems[i].checked = i == size;
    sizeButtons[i].backColour = i == size ? chosenSizeColour : colours::systemButtonFace;
    sizeButtons[i].foreColour = i == size ? colours::black : colours::systemButtonText;
  }
  for (int line = 1; line <= lines; ++line) {
    const bool shown = lineInSize(line, size);
    lineStrokes[line].visible = shown;
    lineNumbers[line].visible = shown;
    lineClickAreas[line].visible = shown && gamemode == Ostrel;
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const bool shown = cellInSize(cell, size);
    circles[cell].visible = shown;
    circleClickAreas[cell].visible = shown && claimGame();
  }
  // Orbfield joins the borders of the whole grid, and a Ribbon runs across
  // it: both are played at the largest size only.
  if (size < largestSize) {
    if (gameItems[RibbonThwonk].checked) chooseGame(Ostrel);
    if (orbfield()) subLevels.toggle();
  }
  for (int i : subLevels.items.indices()) subLevels.items[i].enabled = size == largestSize;
  gameItems[RibbonThwonk].enabled = size == largestSize && !orbfield();
  shell::writeMovesLeft(*movesLeft, gamemode == Ostrel ? 2 * size * (size + 1) : size * size);
  placeGameOver(size);
}

void LargeSquareBoard::changeSubLevel() {
  if (orbfield() && gameItems[RibbonThwonk].checked) chooseGame(Ostrel);
  gameItems[RibbonThwonk].enabled = !orbfield() && boardsize == largestSize;
}

void LargeSquareBoard::choosePlayers(int index) {
  if (index == 0) {
    shell::checkPlayers(playerItems, 0);
    keypad.closePanel();
  } else if (index == 1) {
    shell::checkPlayers(playerItems, 1);
    keypad.openForTwoPlayers();
  }
  shell::handRedsMoveToThePerson(*this);
}

// Writes or blanks the numbers only: the board and the count of moves left
// stay as they are.
void LargeSquareBoard::toggleGrid() {
  showGridItem->checked = !showGridItem->checked;
  const bool shown = showGridItem->checked;
  for (int line = 1; line <= lines; ++line) lineNumbers[line].caption = shown && !claimGame() ? numText(line) : "";
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].caption = shown && claimGame() ? numText(cell) : "";
}

void LargeSquareBoard::hideSizeButtons() {
  for (int size = smallestSize; size <= largestSize; ++size) sizeButtons[size].visible = false;
}

// ---- New game -------------------------------------------------------------------------

void LargeSquareBoard::newGame() {
  roundlogged = 0;
  lastMove->caption = "Last move: ";
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  keypad.readyForNewGame(*this);
  keypad.enterButton->isDefault = true;
  menuLock.open();
  suddenDeath.cover->width = suddenDeath.strip->width;
  for (int size = smallestSize; size <= largestSize; ++size) sizeButtons[size].visible = true;
  suddenDeath.stop();
  const shell::Player opener = shell::takeOpening(nextOpener);
  gameName->caption = gameNames[gamemode];
  clearOstrel();
  resetPoints();
  startCircleRound();
  statusLine->caption = claimGame() ? "Click a circle to begin playing" : "Click a line to begin playing";
  // A number hidden over a held cell kept the colours of that cell's fill.
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].borderColour = colours::black;
    shell::readableOn(circleClickAreas[cell], circles[cell], backColour);
  }
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = designColour(line);
  }
  chooseSize(checkedSize());

  // The markers show who opens, whatever the last game or a move that New
  // game cut short left them showing.
  const bool redOpens = opener == shell::Player::Red;
  blueTurnMarker->visible = !(redOpens && gamemode == Ostrel);
  redTurnMarker->visible = redOpens && gamemode == Ostrel;
  if (!redOpens) return;
  // Red opens: the board goes on as if Blue had just moved, its sizes put
  // away as by any first move.
  hideSizeButtons();
  if (gamemode == Ostrel) {
    turn = shell::Player::Red;
    afterOstrelMove();
  } else {
    afterClaim();
  }
}

// ---- moves -----------------------------------------------------------------------------

void LargeSquareBoard::playLine(int line) {
  if (busy == 1 || gamemode != Ostrel) return;
  // Sizes are chosen between games: the first line of a game puts them away.
  if (lineowner[line] == 0) hideSizeButtons();
  playOstrelLine(line);
}

std::vector<int> LargeSquareBoard::claimLines(int cell) const {
  switch (gamemode) {
    case Thwonk: return grid.thwonkClaim(cell, orbfield());
    case SuperThwonk: return grid.superClaim(cell, false, orbfield());
    case SuperThwonkPlus: return grid.superClaim(cell, true, orbfield());
    case RibbonThwonk: return grid.ribbonClaim(cell, orbfield());
    default: return {};
  }
}

void LargeSquareBoard::claimCircle(int cell) {
  hideSizeButtons();
  if (!claimGame()) return;
  if (celltaken[cell] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  celltaken[cell] = 1;
  takeCircle(cell);
}

void LargeSquareBoard::autoClaim(int cell) {
  if (cell < 1 || cell > cells || celltaken[cell] == 1) return;
  celltaken[cell] = 1;
  const bool computers = claimTurn.toClaim == shell::Player::Red;
  runtime().pause(claimPauseMs, PauseMode::HoldEvents);
  takeCircle(cell);
  // The label names the computer's claim, also when the last free cell was
  // then played for nobody after it.
  if (computers) lastMove->caption = "Last move: " + numText(cell);
}

// Whoever drew a line before, it now carries the mover's colour.
void LargeSquareBoard::takeCircle(int cell) {
  circles[cell].borderColour = palette::claimcolour;
  lastMove->caption = "Last move: " + numText(cell);
  for (int line : claimLines(cell)) paintClaimLine(line, claimColour());
  // The flow may pause before it recounts (the board read before the last
  // circle): the moves left already count this claim.
  shell::writeMovesLeft(*movesLeft, freeCircles());
  afterClaim();
}

void LargeSquareBoard::afterClaim() {
  if (roundlogged == 1) return;
  circleFlow(claimRules);
}

void LargeSquareBoard::finishRound() {
  roundlogged = 1;
  setFocus(*newGameButton);
}

void LargeSquareBoard::playTypedMove() { shell::playTypedLineOrCircle(*this, gamemode == Ostrel, lines, cells); }

}  // namespace large_square
