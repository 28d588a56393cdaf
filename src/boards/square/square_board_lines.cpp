// The beginner square board's line games: the player's line move, the
// Orbfield twins, the Ostrel and Zendle referee with the computer's lines,
// and the Line Thwonk turn flow.
#include <algorithm>
#include <iterator>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "boards/square/square_board.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int red = 1, blue = 2, thwonkComputer = 255;
}  // namespace

int SquareBoard::blueCount() const { return static_cast<int>(val(blueScore->caption)); }
int SquareBoard::redCount() const { return static_cast<int>(val(redScore->caption)); }

// ---- the player's line ------------------------------------------------------

void SquareBoard::playLine(int line) {
  if (busy == 1) return;
  if (lineowner[line] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  lineStrokes[line].borderWidth = 8;
  Colour colour = palette::bluecolour;
  if (gamemode < 5) {
    if (turn == 1) {
      turn = 0;
      colour = palette::redcolour;
      redTurnMarker->visible = false;
      blueTurnMarker->visible = true;
      mover = red;
    } else {
      turn = 1;
      colour = palette::bluecolour;
      redTurnMarker->visible = true;
      blueTurnMarker->visible = false;
      mover = blue;
    }
  } else {
    colour = statusLine->foreColour;
    mover = red;  // either player's Line Thwonk line
  }
  lineStrokes[line].borderColour = colour;
  lineowner[line] = mover;
  if (orbfield()) drawTwin(line);
  recordSides(line, mover);
  if (gamemode == LineThwonk) {
    for (int n : neighbourLines(line, orbfield())) {
      lineStrokes[n].borderColour = colour;
      lineStrokes[n].borderWidth = 8;
      lineowner[n] = mover;
    }
  }
  suddenDeath.timeleft = suddenDeath.timelimit;
  if (gamemode == LineThwonk)
    afterLineThwonkMove();
  else
    afterOstrelMove();
}

// The sides `line` forms, and on Orbfield the side its twin forms.
void SquareBoard::recordSides(int line, int owner) {
  for (const CellSide& s : sidesOf(line)) sideowner[s.cell][s.side] = owner;
  if (!orbfield()) return;
  if (auto twin = twinOf(line)) sideowner[twin->side.cell][twin->side.side] = owner;
}

void SquareBoard::drawTwin(int line) {
  // The colour of the move that drew the line: in Ostrel the player has
  // flipped `turn` before this call, so 1 means Blue has just drawn.
  Colour colour = turn == 1 ? palette::bluecolour : palette::redcolour;
  if (gamemode == LineThwonk) colour = lineStrokes[line].borderColour;
  const auto twin = twinOf(line);
  if (!twin) return;
  lineStrokes[twin->line].borderWidth = 8;
  lineStrokes[twin->line].borderColour = colour;
  lineowner[twin->line] = 1;
  sideowner[twin->side.cell][twin->side.side] = 1;
}

// ---- the Ostrel and Zendle referee ----------------------------------------------

void SquareBoard::countSides(bool onlyMover, forms::Table<int, cells>& sidecount) const {
  sidecount.fill(0);
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) {
      const int owner = sideowner[cell][side];
      if (onlyMover ? owner == mover : owner != 0) ++sidecount[cell];
    }
}

void SquareBoard::flashCellSides() {
  for (int k = 1; k <= 4; ++k) lineStrokes[flashlines[k]].borderColour = palette::flashcolour;
}

void SquareBoard::restoreCellSides() {
  for (int k = 1; k <= 4; ++k) lineStrokes[flashlines[k]].borderColour = flashsaved[k];
}

void SquareBoard::afterOstrelMove() {
  lockMenus(true);
  suddenDeath.stop();
  auto& sidecount = ostrelSidecount_;
  for (;;) {
    const bool zendle = gameItems[Zendle].checked;
    const std::vector<int> completed = scoreCompletedCells(zendle);
    flashCells(completed);
    if (freeLineCount() == 0) {
      recordgame();
      return;
    }
    if (!(onePlayer() && turn == 1 && !zendle)) {
      // The person is to move again: time that move.
      if (turn == 0 && !zendle) suddenDeath.restart(onePlayer());
      return;
    }

    // The computer (Red) completes a three-sided cell if there is one, and
    // the referee judges that line before it moves again.
    busy = 1;
    countSides(false, sidecount);
    turn = 0;
    if (const int line = lineCompletingACell(sidecount)) {
      computerLine(line);
      continue;
    }
    computerLine(computerChoice(sidecount));
    redTurnMarker->visible = false;
    blueTurnMarker->visible = true;
    statusLine->foreColour = palette::bluecolour;
    statusLine->caption = "No score    Blue's turn.";
    busy = 0;
    suddenDeath.restart(onePlayer());
    return;
  }
}

// Credits the cells that the last line completed to its player, hands a
// scorer the next move and says so on the status line.
std::vector<int> SquareBoard::scoreCompletedCells(bool zendle) {
  auto& sidecount = ostrelSidecount_;
  countSides(zendle, sidecount);
  std::vector<int> completed;
  for (int cell = 1; cell <= cells; ++cell) {
    if (sidecount[cell] != 4 || cellscored[cell] != 0) continue;
    completed.push_back(cell);
    const Colour status = statusLine->foreColour;
    circles[cell].fillColour = status == palette::redtextcolour ? palette::redcolour : status;
  }
  const int n = static_cast<int>(completed.size());
  Colour next = statusLine->foreColour;
  if (n > 0) {
    if (turn == 1) {  // Blue scored
      if (!zendle) turn = 0;
      next = palette::redcolour;
      redTurnMarker->visible = false;
      blueTurnMarker->visible = true;
      blueScore->caption = numText(blueCount() + n);
    } else {  // Red scored
      if (!zendle) turn = 1;
      next = palette::bluecolour;
      redTurnMarker->visible = true;
      blueTurnMarker->visible = false;
      redScore->caption = numText(redCount() + n);
    }
  }
  // In Zendle the turn passes even after a score.
  auto zendleHandover = [&](const std::string& name) {
    blueTurnMarker->visible = name == "Blue";
    redTurnMarker->visible = name != "Blue";
    statusLine->foreColour = next;
  };
  if (n == 1 && !zendle) {
    statusLine->caption = std::string(" Score!      ") + (turn == 1 ? "Red" : "Blue") + " goes again.";
  } else if (n == 1) {
    const std::string name = turn != 1 ? "Blue" : "Red";
    zendleHandover(name);
    statusLine->caption = " Score!      " + name + "'s turn now.";
  } else if (n >= 2) {
    statusLine->caption = "  Double score!      Two cool!";
    if (zendle) zendleHandover(turn != 1 ? "Blue" : "Red");
  } else if (turn == 1) {
    statusLine->caption = "No score    Red's turn.";
    statusLine->foreColour = palette::redtextcolour;
  } else {
    statusLine->caption = "No score    Blue's turn.";
    statusLine->foreColour = palette::bluecolour;
  }
  return completed;
}

// Each newly completed cell shows its sides yellow for a second.
void SquareBoard::flashCells(const std::vector<int>& completed) {
  for (int cell : completed) {
    for (int k = 1; k <= 4; ++k) {
      const int line = cellline[cell][k];
      flashlines[k] = line;
      flashsaved[k] = lineStrokes[line].borderColour;
    }
    flashCellSides();
    runtime().pause(1000, PauseMode::HoldEvents);
    restoreCellSides();
    cellscored[cell] = 1;
  }
}

// The free side of the lowest cell with three drawn sides, or 0.
int SquareBoard::lineCompletingACell(const forms::Table<int, cells>& sidecount) {
  int k = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (sidecount[cell] == 3) candidates[++k] = cell;
  if (k == 0) return 0;
  const int cell = candidates[1];
  for (int side = 1; side <= 4; ++side)
    if (sideowner[cell][side] == 0) return cellline[cell][side];
  return 0;
}

// A random line that gives no cell its third side, else any free line.
int SquareBoard::computerChoice(const forms::Table<int, cells>& sidecount) {
  Table<bool, lines> unsafe;
  for (int cell = 1; cell <= cells; ++cell)
    if (sidecount[cell] == 2)
      for (int side = 1; side <= 4; ++side) unsafe[cellline[cell][side]] = true;
  auto collect = [&](bool safeOnly) {
    int count = 0;
    for (int line = 1; line <= lines; ++line)
      if (lineowner[line] == 0 && lineStrokes[line].visible && !(safeOnly && unsafe[line])) candidates[++count] = line;
    return count;
  };
  int count = collect(true);
  if (count == 0) count = collect(false);
  const int k = randomPick(runtime().rnd(), count);
  return candidates[std::clamp(k, 1, count)];
}

void SquareBoard::computerLine(int line) {
  lineStrokes[line].borderWidth = 8;
  if (orbfield()) drawTwin(line);
  lineStrokes[line].borderColour = palette::flashcolour;
  runtime().pause(500, PauseMode::ProcessEvents);
  lineStrokes[line].borderColour = palette::redcolour;
  lineowner[line] = red;
  for (const CellSide& s : sidesOf(line)) sideowner[s.cell][s.side] = red;
}

int SquareBoard::freeLineCount() const {
  int count = 0;
  for (int line = 1; line <= lines; ++line)
    if (lineowner[line] == 0) ++count;
  return count;
}

void SquareBoard::recordgame() {
  shell::recordgame({*resultsList, *blueScore, *redScore, *blueSubtotal, *redSubtotal, gameOverWords});
  // Enter starts the next game, wherever the focus is.
  newGameButton->isDefault = true;
}

// ---- Line Thwonk ------------------------------------------------------------------

// The turn passes by the status line's colour.
void SquareBoard::lineThwonkHandover() {
  if (statusLine->foreColour != palette::bluecolour) {
    statusLine->foreColour = palette::bluecolour;
    statusLine->caption = "Blue player's turn";
    blueTurnMarker->visible = true;
    redTurnMarker->visible = false;
  } else {
    statusLine->foreColour = palette::redcolour;
    statusLine->caption = "Red player's turn";
    blueTurnMarker->visible = false;
    redTurnMarker->visible = true;
  }
}

void SquareBoard::afterLineThwonkMove() {
  if (statusLine->caption != "Thwonk!") lineThwonkHandover();
  lockMenus(true);
  suddenDeath.stop();
  recountCircles(CircleRules::Takeover::PurpleIfFree);
  if (freeLineCount() == 0) {
    recordgame();
    return;
  }
  if (!onePlayer()) return;

  // The computer's reply (Red).
  std::vector<int> freeLines, freeInner;
  for (int line = 1; line <= lines; ++line)
    if (lineStrokes[line].borderWidth == 1) freeLines.push_back(line);
  for (int line : freeLines)
    for (int k = 1; k <= 24; ++k)
      if (innerlines[k] == line) freeInner.push_back(line);
  auto pickFrom = [this](const std::vector<int>& list) {
    const int k =
        std::clamp(randomPick(runtime().rnd(), static_cast<int>(list.size())), 1, static_cast<int>(list.size()));
    return *std::next(list.begin(), k - 1);
  };
  int line = 0;
  const bool wantsInner = services_.main().orbflag.value_or(0) != 0;
  if (wantsInner && freeInner.size() == 1)
    line = freeInner.front();
  else if (wantsInner && freeInner.size() > 1)
    line = pickFrom(freeInner);
  else
    line = pickFrom(freeLines);

  mover = thwonkComputer;
  lineStrokes[line].borderColour = palette::redcolour;
  lineStrokes[line].borderWidth = 8;
  lineowner[line] = thwonkComputer;
  if (orbfield()) drawTwin(line);
  recordSides(line, thwonkComputer);
  for (int n : neighbourLines(line, orbfield())) {
    lineStrokes[n].borderColour = palette::redcolour;
    lineStrokes[n].borderWidth = 8;
    lineowner[n] = thwonkComputer;
  }
  lineThwonkHandover();
  recountCircles(CircleRules::Takeover::PurpleIfFree);
  if (freeLineCount() == 0) {
    recordgame();
    return;
  }
  suddenDeath.restart(onePlayer());
}

}  // namespace square
