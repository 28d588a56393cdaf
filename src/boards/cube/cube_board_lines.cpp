// The cube board's scored line games: Ostrel, where the fourth side of a
// square scores it, and Plexor (Lines), where the twelfth edge of a cube
// scores it. A scorer moves again; in a one-player Ostrel game the computer
// (Red) completes any square with three sides, else draws a line that gives
// no square its third side.
#include <algorithm>
#include <vector>

#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr shell::FigureFlash squareFlash{.ms = 500, .mode = PauseMode::ProcessEvents};
constexpr shell::FigureFlash cubeFlash{.ms = 1000, .mode = PauseMode::ProcessEvents};
// Only the line that ends the computer's turn comes after a moment's thought.
constexpr shell::ComputerLineShow computerLine{
    .thinkMs = 1000, .thinksBeforeEveryLine = false, .yellowMs = 1000, .mode = PauseMode::ProcessEvents};
}  // namespace

// ---- numbering ----------------------------------------------------------------

int CubeBoard::lineAtPosition(int position) const { return lineAtPlace(view, position); }
int CubeBoard::positionOfLine(int line) const { return viewline(view, line); }

void CubeBoard::showLastMove(int line) {
  if (line < 1 || line > lines) return;
  lastMove->caption = "Last move: " + numText(shownline(line));
}

void CubeBoard::showLastMoveAt(int hotspot) {
  lastMove->caption = "Last move: " + numText(shownline(lineAtPosition(hotspotline(hotspot))));
}

// ---- the player's line ------------------------------------------------------------

void CubeBoard::playLine(int hotspot) {
  if (busy == 1 || !lineMode() || hotspot < 0 || hotspot >= hotspots) return;
  const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
  for (int s = 1; s <= squares; ++s) circles[s].visible = false;
  closeScorePanel();
  menuLock.lock();
  titlePanel->visible = false;
  if (endAnimationTimer->enabled()) return;
  hintLock.lock();
  if (lineThwonk) {
    playLineThwonk(hotspot);
    return;
  }

  shell::centreBoardWindow(*this, 0);
  cumulativeScoreItem->checked = false;
  const int position = hotspotline(hotspot);
  const int line = lineAtPosition(position);
  // A refused line changes nothing, the move clock included.
  if (lineowner[line] != 0) {
    refuseLine();
    return;
  }
  suddenDeath.stop();
  const shell::Player drew = passTurn();
  const int owner = shell::ownerValue(drew);
  const Colour colour = drew == shell::Player::Red ? palette::redcolour : palette::bluecolour;
  linestate[line] = drawnLine;
  lineStrokes[position].borderWidth = drawnWidth;
  lineStrokes[position].borderColour = colour;
  lineowner[line] = owner;
  showLastMove(line);
  typedNumber->caption.clear();
  withFigures([&](const auto& figures) { shell::recordSides(figures, line, owner); });
  linescore();
}

void CubeBoard::refuseLine() {
  typedNumber->caption = "      ";
  setFocus(*focusTaker);
  runtime().msgBox("   Invalid move!");
  keypad.entry->text.clear();
  setFocus(*keypad.entry);
}

// ---- flashes ------------------------------------------------------------------------

void CubeBoard::flashPlaces(std::span<const int> places, const shell::FigureFlash& flash) {
  shell::StrokeFlash strokes;
  for (int place : places)
    if (lineStrokes.contains(place)) strokes.add(lineStrokes[place]);
  strokes.show(runtime(), flash);
}

// ---- the referee's hooks --------------------------------------------------------------

// Ostrel counts the squares; Plexor (Lines) the cubes, and its scorer hears
// that it goes again.
shell::LinePlay CubeBoard::linePlay() const {
  const bool cubeGame = gameItems[PlexorLines].checked;
  return {.computerDraws = gamemode == Ostrel, .turnNow = !cubeGame, .colourAfterScore = !cubeGame};
}

// The keyboard leaves the buttons while lines are judged, so that Enter
// presses none of them; an open keypad keeps it for the number typed next.
void CubeBoard::beforeScoring(const std::vector<int>&, shell::Player) {
  if (!keypad.entry->shownOnScreen() || !keypad.entry->enabled) setFocus(*focusTaker);
}

// Each completion flashes where the current view draws its lines.
void CubeBoard::flashFigure(int figure) {
  const bool cubeGame = gameItems[PlexorLines].checked;
  std::vector<int> places;
  for (int j = 1; j <= (cubeGame ? 12 : 4); ++j)
    places.push_back(positionOfLine(cubeGame ? cubeline[figure][j] : cellline[figure][j]));
  flashPlaces(places, cubeGame ? cubeFlash : squareFlash);
}

int CubeBoard::freeLines() const { return static_cast<int>(std::count(lineowner.begin(), lineowner.end(), 0)); }

void CubeBoard::updateMovesLeft(int drawing) {
  shell::writeMovesLeft(*lineMovesLeft, freeLines() - (drawing != 0 ? 1 : 0));
  if (gamemode == Ostrel) showSafeLinesLeft(*claimsOrSafeMovesLeft, drawing);
}

void CubeBoard::linescore() {
  menuLock.lock();
  suddenDeath.stop();
  for (int s = 1; s <= squares; ++s) circles[s].visible = false;
  keypad.entry->text.clear();
  referee();
}

// The computer thinks before the line that ends its turn. Its line shows
// yellow before it is drawn red: until then the texts say nothing of it,
// and the last move and, for the closing line, the moves left come with
// its paint.
void CubeBoard::drawComputerLine(int line, bool closing) {
  // The line is drawn where the view shows it once the computer has thought.
  Line* stroke = nullptr;
  shell::showComputerLine(runtime(), computerLine, closing, [&](Colour colour) {
    if (stroke == nullptr) stroke = &lineStrokes[positionOfLine(line)];
    stroke->borderWidth = drawnWidth;
    stroke->borderColour = colour;
  });
  showLastMove(line);
  lineowner[line] = redOwner;
  linestate[line] = drawnLine;
  withFigures([&](const auto& figures) { shell::recordSides(figures, line, redOwner); });
  if (!closing) return;
  updateMovesLeft();
  refreshHints();
}

// The list of the lines that give nothing away (the line game's safe lines;
// only Ostrel's computer draws, so they guard the squares), as the person
// now finds the board. The Super Hint's count follows every line already.
void CubeBoard::refreshHints() {
  const std::vector<int> safe = safeLines();
  hintsList->clear();
  for (int line : safe) hintsList->addItem(numText(shownline(line)));
  if (safe.empty()) hintsList->visible = false;
}

// After the computer's turn only the move clock starts again.
void CubeBoard::personToMove(bool afterComputer) {
  if (afterComputer) {
    suddenDeath.restart(onePlayer());
    return;
  }
  keypad.entry->foreColour = statusColourTurn == shell::Player::Red ? palette::redtextcolour : palette::bluecolour;
  keypad.enterButton->isDefault = true;
  setFocus(*keypad.entry);
  // In a one-player game the person is to move again: time that move.
  if (turn == shell::Player::Blue) suddenDeath.restart(onePlayer());
}

// ---- end of a game ------------------------------------------------------------------------

void CubeBoard::endLineGame() { endLineGame(points); }

void CubeBoard::endLineGame(shell::Counts finished) {
  shell::recordgame(scoreboard(), finished);
  openScorePanel();
  setFocus(*newGameButton);
}

// Two TABs between the columns, and Enter starts the next game.
shell::Scoreboard CubeBoard::scoreboard() { return shell::scoreboardOf(*this, shell::doubleTab); }

}  // namespace cube
