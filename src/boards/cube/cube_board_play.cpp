// The cube board's game modes, New game, keypad, options and score panel.
// The line and circle games fill the moves themselves.
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

bool CubeBoard::lineMode() const {
  return gamemode == Ostrel || gamemode == PlexorLines || gamemode == LineThwonk || gamemode == LineThwonkMove;
}

bool CubeBoard::circleMode() const {
  switch (gamemode) {
    case PlexorSquares:
    case ThwonkClassic:
    case ThwonkSetCount:
    case SuperClassic:
    case SuperSetCount:
    case ThwonkMove:
    case SuperThwonkMove: return true;
    default: return false;
  }
}

bool CubeBoard::viewButtonsShown() const {
  switch (gamemode) {
    case PlexorSquares:
    case LineThwonk:
    case SuperClassic:
    case SuperSetCount:
    case SuperThwonkMove:
    case LineThwonkMove: return false;
    default: return true;
  }
}

int CubeBoard::gridhotspot(int i) { return gridhotspotOf(i); }

int CubeBoard::lineAtHotspot(int hotspot) const {
  const int position = hotspotline(hotspot);
  return position == 0 ? 0 : lineAtPosition(position);
}

// ---- game modes and players ---------------------------------------------------

void CubeBoard::chooseGame(int index) {
  keypad.forget();
  // The first game laid out is Blue's to open, as the board was loaded.
  if (layoutset == 0) blueTurnMarker->visible = true;
  layoutset = 1;
  hintsList->visible = false;
  for (int s = 1; s <= squares; ++s) squareMarks[10 * s].visible = false;
  superHintItem->checked = bestHintItem->checked = hintItem->checked = false;
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  gamemode = index;
  gameItems[index].checked = true;
  // A different game is a different clock.
  suddenDeath.stop();
  const char* name = nullptr;
  switch (index) {
    case Ostrel: name = "Game = Ostrel (Original)"; break;
    case PlexorLines: name = "Game = Plexor (Lines)"; break;
    case PlexorSquares: name = "Game = Plexor (Squares)"; break;
    case LineThwonk: name = "Game = Line Thwonk"; break;
    case ThwonkClassic: name = "Game = Thwonk (Classic)"; break;
    case ThwonkSetCount: name = "Game = Thwonk (Set count)"; break;
    case SuperClassic: name = "Game = Super Thwonk Plus (Classic)"; break;
    case SuperSetCount: name = "Game = Super Thwonk Plus (Set count)"; break;
    case ThwonkMove: name = "Game = Thwonk (Set count with Thwonk move)"; break;
    case SuperThwonkMove: name = "Game = Super Thwonk Plus (Set count with Thwonk move)"; break;
    case LineThwonkMove: name = "Game = Line Thwonk (with Thwonk move)"; break;
    default: break;
  }
  if (name) gameName->caption = name;
  // A game that hides the view buttons is played in view 1, where New game
  // would put it: Plexor (Squares) takes each circle's place as its square.
  if (!viewButtonsShown() && view != 1) {
    view = 1;
    redraw();
  }
  if (lineMode()) lineLayout();
  if (circleMode()) circleLayout();
  if (index == Ostrel) hintLock.open();
  viewButtons[0].visible = viewButtons[1].visible = viewButtonsShown();
  showNumbersTheKeypadTakes();
}

void CubeBoard::lineLayout() {
  showGridItem->enabled = true;
  for (int i = 0; i <= squares; ++i) {
    squareFills[i].visible = false;
    circles[i].visible = false;
  }
  for (int k = 1; k <= lines; ++k) lineNumbers[k].visible = showGridItem->checked;
  writeCircleNumbers();
  for (int h = 0; h < hotspots; ++h) lineClickAreas[h].visible = true;
  bestHintItem->checked = superHintItem->checked = false;
  hintLock.lock();
  statusLine->caption = "Click a line to begin playing";
  lineMovesLeft->visible = true;
  shell::writeMovesLeft(*lineMovesLeft, 54);
  claimsOrSafeMovesLeft->visible = false;
}

void CubeBoard::circleLayout() {
  showGridItem->checked = false;
  writeCircleNumbers();
  for (int k = 1; k <= lines; ++k) lineNumbers[k].visible = false;
  showCircleBoard();
  hintLock.lock();
}

// The circles in place of the line click areas, ready for a first claim.
void CubeBoard::showCircleBoard() {
  for (int i = 0; i <= squares; ++i) {
    squareFills[i].visible = true;
    circles[i].visible = true;
    squareFills[i].borderWidth = 1;
  }
  settledring.fill(0);
  for (int h = 0; h < hotspots; ++h) lineClickAreas[h].visible = false;
  statusLine->caption = "Click a circle to begin playing";
  claimsOrSafeMovesLeft->visible = true;
  shell::writeMovesLeft(*claimsOrSafeMovesLeft, 36);
  lineMovesLeft->visible = false;
  bestHintItem->checked = superHintItem->checked = false;
}

void CubeBoard::choosePlayers(int index) {
  computerPlaysRed = index == 0;
  if (index == 0) {
    playerItems[0].checked = true;
    playerItems[1].checked = false;
    // The keypad two players brought goes; the one its item opened stays.
    keypad.holdWithoutItem(false);
    if (!showKeypadItem->checked) {
      keypad.show(false);
      keypad.clearButton->visible = false;
    }
    alternatingOpener = shell::Player::Blue;
  } else {
    titlePanel->visible = false;
    playerItems[0].checked = false;
    playerItems[1].checked = true;
    // The keypad opens where the score panel lies: the panel gives way.
    closeScorePanel();
    showKeypadOfTwoPlayers();
    keypad.holdWithoutItem(!showKeypadItem->checked);
  }
  shell::handRedsMoveToThePerson(*this);
}

void CubeBoard::chooseSkillLevel(int index) {
  for (int i : skillLevelItems.indices()) skillLevelItems[i].checked = false;
  skillLevelItems[index].checked = true;
}

// ---- New game ---------------------------------------------------------------------

void CubeBoard::newGame() {
  // New game is open during the opening animation: the animation ends here,
  // so that its end never opens the menus of a game under way.
  if (endAnimationTimer->enabled()) endOpeningAnimation();
  busy = 0;
  computerOpening_ = false;
  lastMove->caption = "Last move: ";
  titlePanel->visible = false;
  closeScorePanel();
  showGridItem->enabled = gridMenu->enabled = keypadMenu->enabled = true;
  hintsList->clear();
  layoutset = 1;
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  keypad.enable(true);
  keypad.readyForNewGame(*this);
  viewButtons[0].visible = viewButtons[1].visible = viewButtonsShown();
  nobodysSquaresList->clear();
  celltaken.fill(0);
  gameon = 1;
  suddenDeath.stop();
  if (gamemode == ThwonkClassic) {
    // The grid numbers the circles here: line numbers beside them would
    // name moves the keypad does not take.
    for (int k = 1; k <= lines; ++k) lineNumbers[k].visible = false;
    showCircleBoard();
  }
  hintLock.open();
  view = 1;
  for (int s = 1; s <= squares; ++s) {
    squareFills[s].visible = false;
    circles[s].visible = false;
  }
  menuLock.open();
  if (circleMode())
    for (int s = 1; s <= squares; ++s) {
      squareFills[s].borderColour = colours::black;
      squareFills[s].visible = true;
      squareFills[s].borderWidth = 1;
      settledring[s] = 0;
      circles[s].visible = true;
    }
  for (int s = 1; s <= squares; ++s) squareMarks[10 * s].visible = false;
  computerPlaysRed = !playerItems[1].checked;
  playerItems[0].checked = computerPlaysRed;
  for (int p = 1; p <= lines; ++p) lineStrokes[p].borderWidth = 1;
  forms::clearTables(lineowner, sideowner, cellscored, celltaken, edgeowner, cubeface, linestate, cubescored);
  resetPoints();
  circleCounts = {};  // both counts read 0 again: no claim of the last game counts
  circleCounts = {};
  turn = shell::Player::Blue;
  claimTurn.toClaim = shell::Player::Blue;
  claimTurn.showColour(*this);
  if (lineMode()) {
    for (int i = 0; i <= squares; ++i) {
      squareFills[i].visible = false;
      circles[i].visible = false;
    }
    statusLine->caption = "Click a line to start playing";
    shell::writeMovesLeft(*lineMovesLeft, 54);
    // A Super Hint that ran out of safe lines counts them again.
    claimsOrSafeMovesLeft->visible = superHintItem->checked;
    showSafeLinesLeft(*claimsOrSafeMovesLeft);
  } else {
    statusLine->caption = "Click a circle to start playing";
    shell::writeMovesLeft(*claimsOrSafeMovesLeft, 36);
  }
  redraw();
  lineStrokes[90].borderColour = 0x800080;

  showNumbersTheKeypadTakes();
  opening();
  if (showKeypadItem->checked) setFocus(*keypad.entry);
  if (gamemode == Ostrel)
    for (int i = 0; i <= squares; ++i) {
      squareFills[i].visible = false;
      circles[i].visible = false;
    }
  // The hints of a computer's opening line belong to the person's first move.
  hintsList->visible = bestHintItem->checked;
}

// Who opens alternates from game to game; when it is the computer, it makes
// its opening move here.
void CubeBoard::opening() {
  const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
  if (lineThwonk)
    for (int s = 1; s <= squares; ++s) circles[s].visible = false;
  // Line Thwonk opens with the other player, so that the last game's opener
  // opens again when New game goes from Line Thwonk to another game or back.
  const shell::Player named = shell::takeOpening(alternatingOpener);
  const shell::Player opener = lineThwonk ? shell::opponentOf(named) : named;
  const bool redOpens = opener == shell::Player::Red;
  // The markers show who opens. A game that ended, or a reply that New game
  // cut short, may have left them on the other side; an opening move by the
  // computer hands them on as any move does.
  shell::markTurnOf(*this, redOpens ? shell::Player::Red : shell::Player::Blue);
  if (!redOpens) {
    turn = shell::Player::Blue;
  } else if (gamemode == Ostrel || gamemode == PlexorLines) {
    turn = shell::Player::Red;
    // A claim game chosen before the first line opens with Red too.
    claimTurn.toClaim = shell::Player::Red;
    nameToDraw(shell::Player::Red);
    if (onePlayer()) linescore();
  } else if (lineThwonk) {
    turn = shell::Player::Red;
    claimTurn.show(*this, shell::Player::Red);
    if (onePlayer()) {
      lineThwonkOpening();
      // Its opening hands the status line to Blue; a circle game chosen
      // before the first line opens with Blue's claim.
      claimTurn.toClaim = shell::Player::Blue;
    }
  } else {
    turn = shell::Player::Red;
    claimTurn.show(*this, shell::Player::Red);
    const int r = randomPick(runtime().rnd(), squares);
    if (onePlayer()) {
      // Played as a two-player move: painted in Red, and no reply follows.
      // It is the game's first move, so it greys the menus as a person's
      // claim does: no other game can be laid out over its square.
      computerOpening_ = true;
      claimCircle(r);
      computerOpening_ = false;
      // The person is to move: time that move.
      suddenDeath.restart(onePlayer());
    }
  }
}

// ---- the keypad ---------------------------------------------------------------------

void CubeBoard::toggleKeypad() {
  if (layoutset == 0) return;
  // The keypad two players showed becomes the item's.
  keypad.holdWithoutItem(false);
  if (showKeypadItem->checked) {
    showKeypadItem->checked = false;
    if (showGridItem->checked) toggleGrid();
  } else {
    showKeypadItem->checked = true;
    // The score panel gives way, and ">" brings it back.
    closeScorePanel();
    titlePanel->visible = false;
    // The keypad opened before any New game is whole: its "enter" takes a
    // click as the Enter key does.
    keypad.entry->enabled = true;
    keypad.enterButton->enabled = true;
    keypad.entry->visible = true;
    setFocus(*keypad.entry);
    if (!showGridItem->checked) toggleGrid();
  }
  titlePanel->visible = false;
  keypad.show(showKeypadItem->checked);
  for (int digit : keypad.digits.indices()) keypad.digits[digit].enabled = showKeypadItem->checked;
}

void CubeBoard::showKeypadOfTwoPlayers() {
  keypad.show(true);
  keypad.clearButton->visible = true;
  showNumbersTheKeypadTakes();
}

// The keypad the score panel closed comes back as the player had it: by
// its item, or as two players brought it, without.
void CubeBoard::giveKeypadBack() {
  if (!keypad.heldWithoutItem()) {
    toggleKeypad();
    return;
  }
  showKeypadOfTwoPlayers();
  setFocus(*keypad.entry);
}

void CubeBoard::playTypedMove() {
  if (busy == 1) return;
  const auto move = keypad.take();
  if (move) {
    // A number plays the line or circle whose caption shows it.
    if (lineMode()) {
      for (int k = 1; k <= lines; ++k)
        if (val(lineNumbers[k].caption) == *move) {
          playGridNumber(k);
          break;
        }
    } else {
      for (int s = 1; s <= squares; ++s)
        if (!circles[s].caption.empty() && val(circles[s].caption) == *move) {
          claimCircle(s);
          break;
        }
    }
  }
  keypad.takeKeyboard(*this);
}

void CubeBoard::turnViewByArrowKey(int keyCode) {
  if (keyCode != keys::left && keyCode != keys::right) return;
  // The arrows turn the board only where the view buttons are offered.
  if (!viewButtonsShown()) return;
  turnView(keyCode == keys::left ? 0 : 1);
  setFocus(*keypad.entry);
}

void CubeBoard::playGridNumber(int index) {
  if (busy == 1) return;
  if (index < 1 || index > lines) return;
  playLine(gridhotspot(index));
}

void CubeBoard::playHint() {
  keypad.copyHint(*hintsList);
  playTypedMove();
}

// ---- options ---------------------------------------------------------------------------

void CubeBoard::toggleHint() {
  if (!shell::ostrelHintAllowed(runtime(), *hintItem, gamemode == Ostrel)) return;
  hintItem->checked = !hintItem->checked;
}

void CubeBoard::toggleSuperHint() {
  if (!shell::ostrelHintAllowed(runtime(), *superHintItem, gamemode == Ostrel)) return;
  superHintItem->checked = !superHintItem->checked;
  claimsOrSafeMovesLeft->visible = superHintItem->checked;
  showSafeLinesLeft(*claimsOrSafeMovesLeft);
}

void CubeBoard::toggleBestHint() {
  if (!shell::ostrelHintAllowed(runtime(), *bestHintItem, gamemode == Ostrel)) return;
  if (!bestHintItem->checked) titlePanel->visible = false;
  bestHintItem->checked = !bestHintItem->checked;
  hintsList->visible = bestHintItem->checked;
}

void CubeBoard::toggleHideMoves() { hideMovesItem->checked = !hideMovesItem->checked; }

void CubeBoard::showNumbersTheKeypadTakes() {
  if (keypad.shown() && !showGridItem->checked) toggleGrid();
}

void CubeBoard::toggleGrid() {
  if (layoutset == 0) return;
  if (lineMode() || !circleMode()) {
    const bool show = !showGridItem->checked;
    for (int k = 1; k <= lines; ++k) lineNumbers[k].visible = show;
    showGridItem->checked = show;
    return;
  }
  showGridItem->checked = !showGridItem->checked;
  writeCircleNumbers();
}

// Every number a circle shows is the number the keypad takes there: the
// square the current view shows at its place.
void CubeBoard::writeCircleNumbers() {
  const bool numbered = circleMode() && showGridItem->checked;
  for (int place = 1; place <= squares; ++place) circles[place].caption = numbered ? numText(squareAt(place)) : "";
}

// ---- the cumulative score panel -------------------------------------------------------

// The results list opens over the keypad's place: the keypad gives way, as
// its own item closes it, and takes its numbers with it; the keypad that
// two players brought without the item goes too. Either comes back as the
// panel closes.
void CubeBoard::openScorePanel() {
  keypad.closeForResults();
  keypad.show(false);
  keypad.clearButton->visible = false;
  cumulativeScoreItem->checked = true;
  blueHeading->visible = redHeading->visible = true;
  blueSubtotal->visible = redSubtotal->visible = true;
  resultsList->visible = true;
  closeScorePanelButton->visible = true;
  openScorePanelButton->visible = false;
}

void CubeBoard::closeScorePanel() {
  blueHeading->visible = redHeading->visible = false;
  blueSubtotal->visible = redSubtotal->visible = false;
  resultsList->visible = false;
  closeScorePanelButton->visible = false;
  openScorePanelButton->visible = true;
  cumulativeScoreItem->checked = false;
  blankPanel->visible = false;
  keypad.resultsClosed();
}

void CubeBoard::toggleScorePanel() {
  titlePanel->visible = false;
  if (cumulativeScoreItem->checked)
    closeScorePanel();
  else
    openScorePanel();
}

void CubeBoard::networkNotice() { shell::networkNotice(runtime()); }

}  // namespace cube
