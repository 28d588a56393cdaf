// The ring board's game choice, New game with its openers, the players, the
// grid, the keypad and the hint options.
#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

// ---- the game ---------------------------------------------------------------

void RingBoard::chooseGame(int index) {
  keypad.forget();
  showGridItem->checked = false;
  for (auto* item : {&hintItem, &superHintItem, &bestHintItem}) (*item)->checked = false;
  safeMovesLeft->visible = false;
  hintsList->visible = false;
  // New game after a choice of game opens with Blue.
  nextOpener = shell::Player::Blue;
  showFacePicture(false);
  for (int line = 1; line <= lines; ++line) lineNumbers[line].visible = false;
  // The grid is off: no square number stays in a circle either.
  for (int square = 1; square <= squares; ++square) circles[square].caption.clear();
  for (int i : gameItems.indices()) gameItems[i].checked = i == index;
  gamemode = index;
  switch (index) {
    case Ostrel:
      gameName->caption = "Game = Ostrel";
      shell::showInColour(*statusLine, palette::bluecolour);
      statusColourTurn = shell::Player::Blue;
      blueTurnMarker->visible = true;
      redTurnMarker->visible = false;
      turn = shell::Player::Blue;
      lineSetup();
      break;
    case ThwonkClassic:
    case ThwonkSetCount:
      gameName->caption = index == ThwonkClassic ? "Game = Thwonk (Classic)" : "Game = Thwonk (Set count)";
      squareSetup();
      break;
    case LineThwonk:
    case LineThwonkMove:
      gameName->caption = index == LineThwonk ? "Game = Line Thwonk" : "Game = Line Thwonk (with Thwonk move)";
      lineSetup();
      break;
    case SuperClassic:
    case SuperSetCount:
      gameName->caption =
          index == SuperClassic ? "Game = Super Thwonk Plus (Classic)" : "Game = Super Thwonk Plus (Set count)";
      squareSetup();
      showFacePicture(true);
      break;
    default: break;
  }
  shell::keepGridWithKeypad(*showKeypadItem, *showGridItem, [this] { toggleGrid(); });
}

void RingBoard::lineSetup() {
  hintLock.open();
  for (int square = 1; square <= squares; ++square) {
    circles[square].visible = false;
    boxMarkers[square].visible = false;
  }
  statusLine->caption = "Click a line to begin playing";
  for (int area : lineClickAreas.indices()) lineClickAreas[area].visible = true;
  shell::writeMovesLeft(*movesLeft, 80);
}

void RingBoard::squareSetup() {
  hintLock.lock();
  for (int square = 1; square <= squares; ++square) {
    circles[square].visible = true;
    boxMarkers[square].visible = true;
  }
  statusLine->caption = "Click a circle to begin playing";
  for (int area : lineClickAreas.indices()) lineClickAreas[area].visible = false;
  shell::writeMovesLeft(*movesLeft, 72);
}

void RingBoard::showFacePicture(bool shown) {
  facePicture->visible = shown;
  for (int face = 1; face <= 6; ++face) faceWords[face].visible = shown;
  for (int i = 0; i <= 1; ++i) faceCovers[i].visible = shown;
}

// Each item sets what it names: "One player" chosen in a one-player game
// leaves it one.
void RingBoard::choosePlayers(int index) {
  computerPlaysRed = index == 0;
  playerItems[0].checked = computerPlaysRed;
  playerItems[1].checked = !computerPlaysRed;
  shell::handRedsMoveToThePerson(*this);
}

// The ring's line game names Red in the same red as Red's lines, and the
// Thwonk move nobody.
Colour RingBoard::colourToMove() const {
  if (!statusColourTurn) return palette::thwonkcolour;
  return *statusColourTurn == shell::Player::Blue ? palette::bluecolour : palette::redcolour;
}

void RingBoard::showStatus(shell::Player player) { showStatus(player, shell::turnCaption(player)); }

void RingBoard::showStatus(shell::Player player, const std::string& text) {
  statusColourTurn = player;
  shell::showTurn(*this, player, text);
}

// Line Thwonk and the square games share the player to move with the ring's
// line game; the other player moves next. After the Thwonk move nobody is to
// move, and no turn passes.
void RingBoard::handMoveOver() {
  if (!statusColourTurn) return;
  showStatus(statusColourTurn == shell::Player::Blue ? shell::Player::Red : shell::Player::Blue);
}

// ---- New game ------------------------------------------------------------------

void RingBoard::newGame() {
  busy = 0;
  gameover = 0;
  computerOpening_ = false;
  hintsList->clear();
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  menuLock.open();
  keypad.readyForNewGame(*this);
  hintLock.open();
  safeMovesLeft->visible = superHintItem->checked;
  hintsList->visible = bestHintItem->checked;
  clearBoard();
  showTargets();
  openGame();
}

// Every line back to its design, nothing owned, no square taken.
void RingBoard::clearBoard() {
  lastMove->caption = "Last move: ";
  for (int line = 1; line <= lines; ++line)
    for (int copy = 0; copy < copiesOf(line); ++copy) {
      Line& stroke = lineStrokes[10 * line + copy];
      stroke.borderColour = linecolour(line);
      stroke.borderWidth = 1;
    }
  movesleft = 80;
  resetPoints();
  claimCounts = {};
  forms::clearTables(lineowner, sideowner, cellscored, celltaken, markedsquare, countedsquare, nobodysline, heldsquare,
                     lostsquare);
  for (int square = 1; square <= squares; ++square) {
    boxMarkers[square].borderWidth = 1;
    boxMarkers[square].borderColour = colours::black;
  }
}

// The lines' areas and numbers for the line games, the circles and boxes
// for the square games.
void RingBoard::showTargets() {
  for (int square = 1; square <= squares; ++square) {
    boxMarkers[square].visible = !lineGame();
    circles[square].visible = !lineGame();
  }
  if (!lineGame()) {
    shell::writeMovesLeft(*movesLeft, 72);
    return;
  }
  for (int line = 1; line <= lines; ++line) lineNumbers[line].visible = showGridItem->checked;
  // Line Thwonk opens with Blue to move, unless Red opens.
  if (lineThwonkGame())
    showStatus(shell::Player::Blue, "Click a line to begin playing");
  else
    statusLine->caption = "Click a line to begin playing";
  for (int area : lineClickAreas.indices()) lineClickAreas[area].visible = true;
  shell::writeMovesLeft(*movesLeft, 80);
}

// Outside Ostrel the opener alternates.
void RingBoard::openGame() {
  if (gamemode == Ostrel) {
    showHints();
    // Ostrel has no opener of its own: the move stays with the player the
    // last game left it to, which against the computer is the person.
    shell::handRedsMoveToThePerson(*this);
    showStatus(turn, "Click a line to begin playing");
    return;
  }
  const shell::Player opener = shell::takeOpening(nextOpener);
  if (!onePlayer()) {
    // Between two players the move stays with the player who had it. Where
    // the last game's end left nobody named, that player opens and is named
    // as every turn is.
    if (statusColourTurn && !blueTurnMarker->visible && !redTurnMarker->visible) showStatus(*statusColourTurn);
    return;
  }
  if (opener == shell::Player::Blue) {
    // Against the computer the person always plays Blue.
    if (!lineGame()) showStatus(shell::Player::Blue, "Click a circle to begin playing");
    return;
  }
  openWithRed();
}

// The computer opens at random, played as a move of a second player so that
// nobody answers it.
void RingBoard::openWithRed() {
  showStatus(shell::Player::Red);
  computerOpening_ = true;
  const int count = lineGame() ? lines : squares;
  const int pick = std::clamp(randomPick(runtime().rnd(), count), 1, count);
  if (lineGame()) {
    lastMove->caption = "Last move: " + numText(pick);
    playLine(lineOfMoveNumber(pick));
  } else {
    claimCircle(pick);
  }
  computerOpening_ = false;
}

// ---- the grid and the keypad -------------------------------------------------------

void RingBoard::toggleGrid() {
  const bool shown = !showGridItem->checked;
  showGridItem->checked = shown;
  if (!lineGame()) {
    for (int square = 1; square <= squares; ++square) circles[square].caption = shown ? numText(square) : "";
    return;
  }
  for (int line = 1; line <= lines; ++line) lineNumbers[line].visible = shown;
}

void RingBoard::toggleKeypad() {
  const bool shown = !showKeypadItem->checked;
  showKeypadItem->checked = shown;
  if (shown != showGridItem->checked) toggleGrid();
  keypad.clearButton->visible = shown;
  keypad.show(shown);
  if (!shown) return;
  keypad.enterButton->isDefault = true;
  setFocus(*keypad.entry);
}

void RingBoard::playTypedMove() {
  if (busy == 1) return;
  if (lineGame()) {
    if (const auto number = keypad.take(1, lines)) playLine(lineOfMoveNumber(*number));
  } else {
    if (const auto square = keypad.take(1, squares)) claimCircle(*square);
  }
  // The box was emptied as the number went into play: what the player typed
  // during the move stays there.
  keypad.takeKeyboard(*this);
}

void RingBoard::playHint() {
  keypad.copyHint(*hintsList);
  playTypedMove();
}

// ---- hints ---------------------------------------------------------------------

void RingBoard::toggleHint() {
  hintItem->checked = !hintItem->checked;
  shell::ostrelHintAllowed(runtime(), *hintItem, gamemode == Ostrel);
}

// A hint brought back shows the game as it stands, also where no safe line
// is left (its words say so).
void RingBoard::toggleSuperHint() {
  superHintItem->checked = !superHintItem->checked;
  shell::ostrelHintAllowed(runtime(), *superHintItem, gamemode == Ostrel);
  if (superHintItem->checked) showHints();
  safeMovesLeft->visible = superHintItem->checked;
}

void RingBoard::toggleBestHint() {
  bestHintItem->checked = !bestHintItem->checked;
  shell::ostrelHintAllowed(runtime(), *bestHintItem, gamemode == Ostrel);
  if (bestHintItem->checked) showHints();
  hintsList->visible = bestHintItem->checked;
}

}  // namespace ring
