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
#include "shell/palette.h"
#include "shell/results.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int ostrelFlashMs = 500;
constexpr int cubeFlashMs = 1000;
constexpr int computerLineMs = 1000;
constexpr int thinkingMs = 1000;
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
  // A finished Line Thwonk game takes no further move and keeps its window.
  const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
  if (lineThwonk && std::none_of(lineowner.begin(), lineowner.end(), [](std::int32_t o) { return o == 0; })) return;
  for (int s = 1; s <= squares; ++s) circles[s].visible = false;
  lastMove->caption = "Last move: ";
  closeScorePanel();
  optionsMenu->enabled = gamesMenu->enabled = false;
  titlePanel->visible = false;
  if (endAnimationTimer->enabled()) return;
  superHintItem->enabled = bestHintItem->enabled = false;
  if (lineThwonk) {
    playLineThwonk(hotspot);
    return;
  }

  Host& host = runtime().host();
  left = host.screenWidth() / 2 - width / 2;
  top = host.screenHeight() / 2 - height / 2;
  cumulativeScoreItem->checked = false;
  const int position = hotspotline(hotspot);
  const int line = lineAtPosition(position);
  // A refused line changes nothing, the move clock included.
  if (lineowner[line] != 0) {
    refuseLine();
    return;
  }
  suddenDeath.stop();
  Colour colour = palette::bluecolour;
  if (turn == 1) {
    turn = 0;
    colour = palette::redcolour;
    redTurnMarker->visible = false;
    blueTurnMarker->visible = true;
    mover = redOwner;
  } else {
    turn = 1;
    redTurnMarker->visible = true;
    blueTurnMarker->visible = false;
    mover = blueOwner;
  }
  linestate[line] = static_cast<int>(statusLine->backColour);
  lineStrokes[position].borderWidth = drawnWidth;
  lineStrokes[position].borderColour = colour;
  lineowner[line] = mover;
  showLastMove(line);
  typedNumber->caption.clear();
  if (gamemode == PlexorLines) {
    for (int c = 1; c <= cubes; ++c)
      for (int e = 1; e <= 12; ++e)
        if (cubeline[c][e] == line) edgeowner[c][e] = mover;
  } else {
    for (int s = 1; s <= squares; ++s)
      for (int k = 1; k <= 4; ++k)
        if (cellline[s][k] == line) sideowner[s][k] = mover;
  }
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

void CubeBoard::flashStrokes(int count) {
  for (int i = 1; i <= count; ++i) {
    const int stroke = flashlist[i];
    if (lineStrokes.contains(stroke)) lineStrokes[stroke].borderColour = palette::flashcolour;
  }
}

void CubeBoard::restoreFlashedStrokes(int count) {
  for (int i = 1; i <= count; ++i) {
    const int stroke = flashlist[i];
    if (lineStrokes.contains(stroke)) lineStrokes[stroke].borderColour = linecolour[i];
  }
}

// ---- the referee ------------------------------------------------------------------------

// One judging of the board: credits what the last line completed, gives a
// scorer the turn back, announces it and flashes each completion.
void CubeBoard::refereePass(bool& scored) {
  setFocus(*focusTaker);
  const bool cubeGame = gameItems[PlexorLines].checked;
  std::vector<int> completed;
  if (cubeGame) {
    for (int c = 1; c <= cubes; ++c) {
      int edges = 0;
      for (int e = 1; e <= 12; ++e) edges += edgeowner[c][e] != 0;
      sidecount[c] = edges;
      if (edges == 12 && cellscored[c] == 0) completed.push_back(c);
    }
  } else {
    for (int s = 1; s <= squares; ++s) {
      int sides = 0;
      for (int k = 1; k <= 4; ++k) sides += sideowner[s][k] != 0;
      sidecount[s] = sides;
      if (sides == 4 && cellscored[s] == 0) completed.push_back(s);
    }
  }
  const int k = static_cast<int>(completed.size());
  if (k > 0) {
    if (turn == 1) {
      turn = 0;
      redTurnMarker->visible = false;
      blueTurnMarker->visible = true;
      blueScore->caption = numText(static_cast<long long>(val(blueScore->caption)) + k);
    } else {
      turn = 1;
      redTurnMarker->visible = true;
      blueTurnMarker->visible = false;
      redScore->caption = numText(static_cast<long long>(val(redScore->caption)) + k);
    }
  }
  const std::string name = turn == 1 ? "Red" : "Blue";
  switch (k) {
    case 0:
      statusLine->foreColour = turn == 1 ? palette::redtextcolour : palette::bluecolour;
      statusLine->caption = "No score    " + name + "'s turn.";
      break;
    case 1:
      statusLine->caption =
          cubeGame ? " Score!      " + name + " goes again." : " Score!      " + name + "'s turn now.";
      break;
    case 2: statusLine->caption = "  Double score!      Two cool!"; break;
    case 3: statusLine->caption = "  Triple score!      Awesome!"; break;
    default: statusLine->caption = " Quadruple score!   Killer move!"; break;
  }
  if (k > 0 && !cubeGame) statusLine->foreColour = turn == 1 ? palette::redtextcolour : palette::bluecolour;

  // Each completion flashes where the current view draws its lines.
  const int count = cubeGame ? 12 : 4;
  for (int item : completed) {
    cellscored[item] = 1;
    for (int j = 1; j <= count; ++j) {
      const int line = cubeGame ? cubeline[item][j] : cellline[item][j];
      flashlist[j] = positionOfLine(line);
      linecolour[j] = lineStrokes[positionOfLine(line)].borderColour;
    }
    flashStrokes(count);
    runtime().pause(cubeGame ? cubeFlashMs : ostrelFlashMs, PauseMode::ProcessEvents);
    restoreFlashedStrokes(count);
  }
  scored = k > 0;
}

void CubeBoard::linescore() {
  gamesMenu->enabled = optionsMenu->enabled = false;
  suddenDeath.stop();
  for (int s = 1; s <= squares; ++s) circles[s].visible = false;
  keypad.entry->text.clear();
  for (;;) {
    bool scored = false;
    refereePass(scored);
    int free = 0;
    for (int j = 1; j <= lines; ++j) free += lineowner[j] == 0;
    lineMovesLeft->caption = numText(free);
    lineMovesLeft->caption.append(" moves left");
    if (free == 0) {
      endOfGame();
      return;
    }
    if (turn == 1 && onePlayer() && gamemode == Ostrel) {
      busy = 1;
      // The computer completes the lowest square with three drawn sides and
      // is judged again; otherwise it draws its last line of the turn.
      sidecount.fill(0);
      for (int s = 1; s <= squares; ++s)
        for (int k = 1; k <= 4; ++k) sidecount[s] += sideowner[s][k] != 0;
      turn = 0;
      int three = 0;
      for (int s = squares; s >= 1; --s)
        if (sidecount[s] == 3) three = s;
      if (three != 0) {
        for (int k = 1; k <= 4; ++k)
          if (sideowner[three][k] == 0) {
            drawComputerLine(cellline[three][k]);
            break;
          }
        continue;
      }
      computerLine();
      return;
    }
    keypadReady();
    return;
  }
}

// The computer's line that gives no square its third side, if it can.
void CubeBoard::computerLine() {
  Table<bool, lines> guarded{};
  for (int s = 1; s <= squares; ++s)
    if (sidecount[s] == 2)
      for (int k = 1; k <= 4; ++k) guarded[cellline[s][k]] = true;
  auto collect = [&](bool safeOnly) {
    int n = 0;
    for (int j = 1; j <= lines; ++j)
      if (lineowner[j] == 0 && !(safeOnly && guarded[j])) safelist[++n] = j;
    return n;
  };
  int n = collect(true);
  if (n == 0) {
    if (hintItem->checked) runtime().msgBox("No good moves left");
    n = collect(false);
  }
  const int r = std::clamp(randomPick(runtime().rnd(), n), 1, n);
  const int line = safelist[r];
  runtime().pause(thinkingMs, PauseMode::ProcessEvents);
  int free = 0;
  for (int j = 1; j <= lines; ++j) free += lineowner[j] == 0;
  lineMovesLeft->caption = numText(free - 1);
  lineMovesLeft->caption.append(" moves left");
  drawComputerLine(line);
  refreshHints();
  redTurnMarker->visible = false;
  blueTurnMarker->visible = true;
  statusLine->foreColour = palette::bluecolour;
  statusLine->caption = "No score    Blue's turn.";
  busy = 0;
  // The person is to move: time that move in full.
  suddenDeath.restart(onePlayer());
}

void CubeBoard::drawComputerLine(int line) {
  Line& stroke = lineStrokes[positionOfLine(line)];
  stroke.borderWidth = drawnWidth;
  stroke.borderColour = palette::flashcolour;
  runtime().pause(computerLineMs, PauseMode::ProcessEvents);
  stroke.borderColour = palette::redcolour;
  showLastMove(line);
  lineowner[line] = redOwner;
  linestate[line] = static_cast<int>(statusLine->backColour);
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (cellline[s][k] == line) sideowner[s][k] = redOwner;
}

// The lines that give nothing away, read off the board as the person now
// finds it.
void CubeBoard::refreshHints() {
  Table<int, squares> drawn{};
  Table<bool, lines> guarded{};
  for (int s = 1; s <= squares; ++s) {
    for (int k = 1; k <= 4; ++k) drawn[s] += sideowner[s][k] != 0;
    if (drawn[s] == 2)
      for (int k = 1; k <= 4; ++k) guarded[cellline[s][k]] = true;
  }
  hintsList->clear();
  int count = 0;
  for (int j = 1; j <= lines; ++j)
    if (lineowner[j] == 0 && !guarded[j]) {
      ++count;
      hintsList->addItem(numText(shownline(j)));
    }
  if (count == 0) {
    if (circleMovesLeft->visible) lineMovesLeft->caption = "No non-scoring moves left";
    circleMovesLeft->visible = false;
    hintsList->visible = false;
  }
  circleMovesLeft->caption = numText(count);
  circleMovesLeft->caption.append(" non-scoring moves left");
}

void CubeBoard::keypadReady() {
  keypad.entry->foreColour = statusLine->foreColour;
  keypad.enterButton->isDefault = true;
  setFocus(*keypad.entry);
  // In a one-player game the person is to move again: time that move.
  if (turn == 0) suddenDeath.restart(onePlayer());
}

// ---- end of a game ------------------------------------------------------------------------

void CubeBoard::endOfGame() {
  openScorePanel();
  shell::recordgame(scoreboard());
  setFocus(*newGameButton);
}

// Two TABs between the columns, and Enter starts the next game.
shell::Scoreboard CubeBoard::scoreboard() {
  shell::Scoreboard board{*resultsList, *blueScore,    *redScore, *blueSubtotal,
                          *redSubtotal, gameOverWords, "\t\t",    newGameButton.pointer()};
  shell::showsTurnOn(board, *this);
  return board;
}

}  // namespace cube
