// The triangle board between games and in play: the Games Menu, the sizes,
// the sub-levels, the players, the grid, New game, the line move and the
// keypad. The referee and the computer's lines are the shared line game's.
#include "boards/triangle/triangle_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace triangle {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr Colour chosenSizeColour = 0xFFFF80;

// Zendle draws lines as Ostrel does, so its moves are counted in lines too.
bool isLineGame(int gamemode) { return gamemode <= TriangleBoard::Zendle || gamemode == TriangleBoard::LineThwonk; }
}  // namespace

// ---- between games -----------------------------------------------------------------

void TriangleBoard::chooseGame(int index) {
  keypad.forget();
  // The grid shows line numbers in Ostrel and cell numbers in the claim
  // games; a change between the two takes the numbers away.
  if (gamemode == Ostrel && index != Ostrel && index != Zendle && showGridItem->checked) toggleGrid();
  if (!ostrelOrZendle() && index == Ostrel && showGridItem->checked) toggleGrid();
  statusLine->caption = "Click a line to begin playing";
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  gameItems[index].checked = true;
  gamemode = index;
  switch (index) {
    case Ostrel:
      gameName->caption = "Game = Ostrel";
      break;
    case Zendle:
      gameName->caption = "Game = Zendle";
      playerItems[0].checked = false;
      playerItems[1].checked = true;
      break;
    case Thwonk:
      gameName->caption = "Game = Thwonk";
      break;
    case SuperThwonk:
      gameName->caption = "Game = Super Thwonk";
      break;
    case SuperThwonkPlus:
      gameName->caption = "Game = Super Thwonk Plus";
      break;
    case LineThwonk:
      gameName->caption = "Game = Line Thwonk";
      break;
    default:
      break;
  }
  if (claimGame()) statusLine->caption = "Click a circle to begin playing";
  // The markers and the status line's colour name who is to move in the
  // game now chosen, not in the last one: the line game's drawer, or the
  // circle flow's claimer.
  if (ostrelOrZendle()) {
    nameToDraw(turn);
  } else if (claimGame()) {
    claimTurn.showMarkers(*this);
    claimTurn.showColour(*this);
  }
  chooseSize(checkedSize());
  shell::keepGridWithKeypad(*showKeypadItem, *showGridItem, [this] { toggleGrid(); });
}

int TriangleBoard::checkedSize() const { return shell::checkedItem(sizeItems, Mini, Normal, Normal); }

void TriangleBoard::chooseSize(int size) {
  // A size is chosen between games: once a line is drawn the board keeps
  // its size, and its count of moves left, until New game.
  for (int line = 1; line <= lines; ++line)
    if (lineowner[line] != 0) return;
  for (int i = Mini; i <= Normal; ++i) {
    sizeButtons[i].backColour = colours::systemButtonFace;
    sizeItems[i].checked = false;
  }
  sizeItems[size].checked = true;
  sizeButtons[size].backColour = chosenSizeColour;
  for (int line = 1; line <= lines; ++line) {
    const bool shown = lineInSize(line, size);
    lineStrokes[line].visible = shown;
    lineClickAreas[line].visible = shown;
    lineNumbers[line].visible = shown;
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const bool shown = cellInSize(cell, size);
    circles[cell].visible = shown;
    circleClickAreas[cell].visible = shown;
  }
  // Orbfield joins the borders of the whole hexagon only.
  if (size != Normal && subLevels.items[2].checked) subLevels.toggle();
  for (int i : subLevels.items.indices()) subLevels.items[i].enabled = size == Normal;

  const int lineCounts[] = {42, 63, 90}, cellCounts[] = {24, 37, 54};
  movesleft = isLineGame(gamemode) ? lineCounts[size - 1] : cellCounts[size - 1];
  shell::writeMovesLeft(*movesLeft, movesleft);
}

// Orbfield has no Super Thwonk of its own: the board falls back on Ostrel.
void TriangleBoard::subLevelChanged() {
  if (orbfield() && gameItems[SuperThwonk].checked) chooseGame(Ostrel);
}

void TriangleBoard::choosePlayers(int index) {
  if (index == 0) {
    if (zendle()) {
      runtime().msgBox("   Zendle is a two player game only.");
      return;
    }
    playerItems[0].checked = true;
    playerItems[1].checked = false;
    keypad.closePanel();
  } else if (index == 1) {
    playerItems[0].checked = false;
    playerItems[1].checked = true;
    // Opened as its item opens it, with the numbers it takes.
    keypad.openForTwoPlayers();
  }
  shell::handRedsMoveToThePerson(*this);
}

void TriangleBoard::toggleGrid() {
  showGridItem->checked = !showGridItem->checked;
  const bool shown = showGridItem->checked;
  if (gamemode == Ostrel) {
    for (int line = 1; line <= lines; ++line) lineNumbers[line].caption = shown ? numText(line) : "";
  } else {
    for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].caption = shown ? numText(cell) : "";
  }
}

// ---- New game -------------------------------------------------------------------------

void TriangleBoard::newGame() {
  busy = 0;
  roundlogged = 0;
  gameover = 0;
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  keypad.readyForNewGame(*this);
  keypad.enterButton->isDefault = true;
  for (int size = Mini; size <= Normal; ++size) {
    sizeButtons[size].visible = true;
    sizeItems[size].enabled = true;
  }
  // The board comes to the front for its new game, over the about box too.
  runtime().show(*this);
  const shell::Player opener = shell::beginNewGame(*this);

  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].backStyle = BackStyle::Opaque;
    circles[cell].backColour = backColour;
    circles[cell].fillColour = backColour;
    circles[cell].borderColour = colours::black;
    circleClickAreas[cell].visible = true;
    circleClickAreas[cell].backColour = backColour;
    shell::readableOn(circleClickAreas[cell], circles[cell], backColour);
  }
  // The last game's lines are forgotten first, or the size would stay
  // as that game left it.
  clearOstrel();
  chooseSize(checkedSize());
  resetPoints();
  startCircleRound();
  statusLine->caption = ostrelOrZendle() ? "Click a line to begin playing" : "Click a circle to begin playing";
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = designColour[line];
  }
  shell::writeMovesLeft(*movesLeft, movesleft);
  lastMove->caption = "Last move: ";

  // The markers show who is to move, whatever the last game or a move that
  // New game cut short left them showing.
  const bool redOpensLineGame =
      opener == shell::Player::Red && (gameItems[Ostrel].checked || gameItems[Zendle].checked);
  blueTurnMarker->visible = !redOpensLineGame;
  redTurnMarker->visible = redOpensLineGame;
  turn = shell::Player::Blue;
  if (redOpensLineGame) {
    // The computer's opening line is the game's first: the sizes go away.
    if (onePlayer()) putSizesAway();
    // The referee goes on as if Blue had drawn a line that completed nothing.
    turn = shell::Player::Red;
    afterOstrelMove(zendle());
  }
  if (claimGame()) openClaimGame(opener);
}

// ---- the line move and the keypad -----------------------------------------------------

void TriangleBoard::playLine(int line) {
  if (busy == 1) return;
  if (gameItems[Thwonk].checked || !ostrelOrZendle()) return;
  // The first line of a game, even a refused one, puts the sizes away.
  putSizesAway();
  playOstrelLine(line, zendle());
}

// Sizes are chosen between games: until New game offers them again.
void TriangleBoard::putSizesAway() {
  for (int size = Mini; size <= Normal; ++size) {
    sizeButtons[size].visible = false;
    sizeItems[size].enabled = false;
  }
}

void TriangleBoard::finishRound() {
  setFocus(*newGameButton);
  roundlogged = 1;
}

void TriangleBoard::playTypedMove() { shell::playTypedLineOrCircle(*this, gamemode == Ostrel, lines, cells); }

void TriangleBoard::playOrbfieldTest() {
  const auto cell = keypad.take(1, gamemode == Ostrel ? lines : cells);
  if (!cell) return;
  waitclick = 0;
  drawOrbfieldExtension(*cell);
}

}  // namespace triangle
