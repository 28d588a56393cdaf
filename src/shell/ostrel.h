// The line game Ostrel as the 2D cell boards play it. A move draws one free
// line. A line that completes cells (every side drawn, whoever drew them)
// scores all of them for its player, they flash one after the other, and the
// same player draws again; a line that completes nothing passes the turn.
// Red may be the computer: it completes the lowest-numbered cell that lacks
// one side, through the first free side in the board's side order; else it
// draws a random line that brings no cell within one side of completion;
// else any free line.
//
// A board plays it by deriving from OstrelGame<Board, Lines, Cells, Sides>.
// Its load routine describes the board as data: `cellline` (the line on each
// side of each cell, sides in the board's own order) and `twin` (the line
// drawn together with a line on Orbfield, 0 for none). The game reaches the
// window through the names every board gives the same things (lineStrokes,
// statusLine, blueTurnMarker, redTurnMarker, blueScore, redScore, the
// results controls, suddenDeath, and circles where a score fills one) and
// asks the board onePlayer(), orbfield() and lockMenus(bool). What differs
// from board to board are two constants of the board: drawnWidth and
// ostrelRules. A board with more to do once a game's rows are written gives
// finishRound(). Lines the board hides (outside a smaller board) count as
// drawn: nobody can draw them.
//
// Owner values are 1 Red and 2 Blue, 0 a free line or an undrawn side.
// `turn` 1 means the next line is Red's; a line flips it before it is
// recorded, so while a line is recorded 1 means Blue drew it.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "forms/table.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace shell {

struct OstrelRules {
  int flashMs = 1000;        // a completed cell's sides shown yellow
  int holdMs = 0;            // then in their own colours, before play goes on
  bool fillsCircle = false;  // a scored cell's circle takes the scorer's colour
  // The status line when one line completes two, three, four or five cells.
  std::array<const char*, 4> multipleScores = {"  Double score!      Two cool!", "  Triple score!      Awesome!",
                                               " Quadruple score!   Killer move!", " Quintuple score!   Killer move!"};

  bool showsLastMove = false;     // lastMove names every line drawn
  bool countsMovesLeft = false;   // movesLeft counts the free lines after every line
  bool twinOwnedByMover = false;  // a person's twin on Orbfield is the mover's, not Red's
};

template <typename Board, int Lines, int Cells, int Sides = 4>
class OstrelGame {
 public:
  static constexpr int red = 1, blue = 2;

  // ---- the board as data, filled by the board's load routine ----
  forms::Table<forms::Table<int, Sides>, Cells> cellline;
  forms::Table<int, Lines> twin;  // drawn with the line on Orbfield; 0 for none

  // ---- the game under way ----
  forms::Table<int, Lines> lineowner;
  forms::Table<forms::Table<int, Sides>, Cells> sideowner;
  forms::Table<int, Cells> cellscored;
  int turn = 0;
  int mover = 0;
  int busy = 0;  // the computer is drawing: line clicks are ignored
  // The cells or lines the computer chooses among.
  forms::Table<int, (Lines > Cells ? Lines : Cells)> candidates;
  forms::Table<int, Sides> flashlines;            // the sides of the cell that flashes
  forms::Table<forms::Colour, Sides> flashsaved;  // and their colours before the flash

  // The person's line. In Zendle only the mover's own sides complete a cell
  // and the turn passes even after a score.
  void playOstrelLine(int line, bool zendle = false);
  // The referee, after a person's line and at New game when Red opens
  // (with `turn` 1 and nothing drawn): scores, keeps or passes the turn,
  // ends the game, and plays the computer's lines.
  void afterOstrelMove(bool zendle = false);
  // Nothing drawn, nobody busy, Blue to draw.
  void clearOstrel();

  // Every cell side `line` forms gets `owner`; on Orbfield its twin's too.
  void recordSides(int line, int owner);
  // On Orbfield: the twin of a drawn line is drawn in `colour` and belongs to `owner`.
  void drawTwin(int line, forms::Colour colour, int owner = red);
  int freeLineCount() const;
  void flashCellSides();
  void restoreCellSides();
  int blueCount() const { return static_cast<int>(forms::val(board().blueScore->caption)); }
  int redCount() const { return static_cast<int>(forms::val(board().redScore->caption)); }

 private:
  Board& board() { return static_cast<Board&>(*this); }
  const Board& board() const { return static_cast<const Board&>(*this); }
  // The colour of the line being recorded: `turn` has flipped already.
  forms::Colour turnColour() const { return turn == 1 ? palette::bluecolour : palette::redcolour; }

  void setSideOwners(int line, int owner);
  void countSides(bool onlyMover);
  std::vector<int> scoreCompletedCells(bool zendle);
  void announce(int completed, bool zendle);
  void flashCells(const std::vector<int>& completed);
  int lineCompletingACell();
  int computerChoice();
  void computerLine(int line);
  void showMovesLeft();

  forms::Table<int, Cells> sidecount;
};

// ---- the person's line ------------------------------------------------------------

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::playOstrelLine(int line, bool zendle) {
  Board& b = board();
  if (busy == 1) return;
  if (lineowner[line] != 0) {
    board().runtime().msgBox("Invalid move!");
    return;
  }
  if constexpr (Board::ostrelRules.showsLastMove) b.lastMove->caption = "Last move: " + forms::numText(line);
  forms::Line& stroke = b.lineStrokes[line];
  stroke.borderWidth = Board::drawnWidth;
  const bool redDraws = turn == 1;
  turn = redDraws ? 0 : 1;
  mover = redDraws ? red : blue;
  b.redTurnMarker->visible = !redDraws;
  b.blueTurnMarker->visible = redDraws;
  stroke.borderColour = redDraws ? palette::redcolour : palette::bluecolour;
  lineowner[line] = mover;
  if (b.orbfield()) drawTwin(line, turnColour(), Board::ostrelRules.twinOwnedByMover ? mover : red);
  recordSides(line, mover);
  b.suddenDeath.timeleft = b.suddenDeath.timelimit;
  afterOstrelMove(zendle);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::setSideOwners(int line, int owner) {
  for (int cell = 1; cell <= Cells; ++cell)
    for (int side = 1; side <= Sides; ++side)
      if (cellline[cell][side] == line) sideowner[cell][side] = owner;
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::recordSides(int line, int owner) {
  setSideOwners(line, owner);
  if (board().orbfield() && twin[line] != 0) setSideOwners(twin[line], owner);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::drawTwin(int line, forms::Colour colour, int owner) {
  const int other = twin[line];
  if (other == 0) return;
  forms::Line& stroke = board().lineStrokes[other];
  stroke.borderWidth = Board::drawnWidth;
  stroke.borderColour = colour;
  lineowner[other] = owner;
  setSideOwners(other, owner);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::clearOstrel() {
  lineowner.fill(0);
  for (auto& sides : sideowner) sides.fill(0);
  cellscored.fill(0);
  busy = 0;
  turn = 0;
  mover = 0;
}

template <typename Board, int Lines, int Cells, int Sides>
int OstrelGame<Board, Lines, Cells, Sides>::freeLineCount() const {
  int count = 0;
  for (int line = 1; line <= Lines; ++line)
    if (lineowner[line] == 0 && board().lineStrokes[line].visible) ++count;
  return count;
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::showMovesLeft() {
  if constexpr (Board::ostrelRules.countsMovesLeft)
    board().movesLeft->caption = forms::numText(freeLineCount()) + " moves left";
}

// ---- the referee ----------------------------------------------------------------------

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::afterOstrelMove(bool zendle) {
  Board& b = board();
  b.lockMenus(true);
  b.suddenDeath.stop();
  for (;;) {
    flashCells(scoreCompletedCells(zendle));
    showMovesLeft();
    if (freeLineCount() == 0) {
      busy = 0;  // the computer's completing line may have ended the game
      recordgame(scoreboardOf(b));
      if constexpr (requires { b.finishRound(); }) b.finishRound();
      return;
    }
    if (!(b.onePlayer() && turn == 1 && !zendle)) {
      // The person is to move again, after a score too: time that move.
      if (turn == 0 && !zendle) b.suddenDeath.restart(b.onePlayer());
      return;
    }

    // The computer (Red) completes a cell if one lacks a single side, and
    // the referee judges that line before it draws again.
    busy = 1;
    countSides(false);
    turn = 0;
    if (const int line = lineCompletingACell()) {
      computerLine(line);
      continue;
    }
    computerLine(computerChoice());
    showMovesLeft();
    b.redTurnMarker->visible = false;
    b.blueTurnMarker->visible = true;
    b.statusLine->foreColour = palette::bluecolour;
    b.statusLine->caption = "No score    Blue's turn.";
    busy = 0;
    b.suddenDeath.restart(b.onePlayer());
    return;
  }
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::countSides(bool onlyMover) {
  sidecount.fill(0);
  for (int cell = 1; cell <= Cells; ++cell)
    for (int side = 1; side <= Sides; ++side) {
      const int owner = sideowner[cell][side];
      if (onlyMover ? owner == mover : owner != 0) ++sidecount[cell];
    }
}

// Credits the cells that the last line completed to its player, lets a
// scorer draw again and says so on the status line.
template <typename Board, int Lines, int Cells, int Sides>
std::vector<int> OstrelGame<Board, Lines, Cells, Sides>::scoreCompletedCells(bool zendle) {
  Board& b = board();
  countSides(zendle);
  std::vector<int> completed;
  for (int cell = 1; cell <= Cells; ++cell) {
    if (sidecount[cell] != Sides || cellscored[cell] != 0) continue;
    completed.push_back(cell);
    if constexpr (Board::ostrelRules.fillsCircle) {
      // The status line still shows the colour of the player who drew.
      const forms::Colour status = b.statusLine->foreColour;
      b.circles[cell].fillColour = status == palette::redtextcolour ? palette::redcolour : status;
    }
  }
  announce(static_cast<int>(completed.size()), zendle);
  return completed;
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::announce(int n, bool zendle) {
  Board& b = board();
  forms::Colour next = b.statusLine->foreColour;
  if (n > 0) {
    if (turn == 1) {  // Blue scored
      if (!zendle) turn = 0;
      next = palette::redcolour;
      b.redTurnMarker->visible = false;
      b.blueTurnMarker->visible = true;
      b.blueScore->caption = forms::numText(blueCount() + n);
    } else {  // Red scored
      if (!zendle) turn = 1;
      next = palette::bluecolour;
      b.redTurnMarker->visible = true;
      b.blueTurnMarker->visible = false;
      b.redScore->caption = forms::numText(redCount() + n);
    }
  }
  // In Zendle the turn passes even after a score.
  auto zendleHandover = [&](const std::string& name) {
    b.blueTurnMarker->visible = name == "Blue";
    b.redTurnMarker->visible = name != "Blue";
    b.statusLine->foreColour = next;
  };
  const auto& multiple = Board::ostrelRules.multipleScores;
  if (n == 1 && !zendle) {
    b.statusLine->caption = std::string(" Score!      ") + (turn == 1 ? "Red" : "Blue") + " goes again.";
  } else if (n == 1) {
    const std::string name = turn != 1 ? "Blue" : "Red";
    zendleHandover(name);
    b.statusLine->caption = " Score!      " + name + "'s turn now.";
  } else if (n >= 2) {
    b.statusLine->caption = multiple[static_cast<std::size_t>(std::min(n, 5) - 2)];
    if (zendle) zendleHandover(turn != 1 ? "Blue" : "Red");
  } else if (turn == 1) {
    b.statusLine->caption = "No score    Red's turn.";
    b.statusLine->foreColour = palette::redtextcolour;
  } else {
    b.statusLine->caption = "No score    Blue's turn.";
    b.statusLine->foreColour = palette::bluecolour;
  }
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::flashCellSides() {
  for (int k = 1; k <= Sides; ++k) board().lineStrokes[flashlines[k]].borderColour = palette::flashcolour;
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::restoreCellSides() {
  for (int k = 1; k <= Sides; ++k) board().lineStrokes[flashlines[k]].borderColour = flashsaved[k];
}

// Each newly completed cell shows its sides yellow, in ascending order.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::flashCells(const std::vector<int>& completed) {
  constexpr OstrelRules rules = Board::ostrelRules;
  for (int cell : completed) {
    for (int k = 1; k <= Sides; ++k) {
      const int line = cellline[cell][k];
      flashlines[k] = line;
      flashsaved[k] = board().lineStrokes[line].borderColour;
    }
    flashCellSides();
    board().runtime().pause(rules.flashMs, forms::PauseMode::HoldEvents);
    restoreCellSides();
    if (rules.holdMs > 0) board().runtime().pause(rules.holdMs, forms::PauseMode::HoldEvents);
    cellscored[cell] = 1;
  }
}

// ---- the computer's line -------------------------------------------------------------

// The free side of the lowest cell that lacks one side, or 0.
template <typename Board, int Lines, int Cells, int Sides>
int OstrelGame<Board, Lines, Cells, Sides>::lineCompletingACell() {
  int k = 0;
  for (int cell = 1; cell <= Cells; ++cell)
    if (sidecount[cell] == Sides - 1) candidates[++k] = cell;
  if (k == 0) return 0;
  const int cell = candidates[1];
  for (int side = 1; side <= Sides; ++side)
    if (sideowner[cell][side] == 0) return cellline[cell][side];
  return 0;
}

// A random line that brings no cell within one side of completion, else any
// free line.
template <typename Board, int Lines, int Cells, int Sides>
int OstrelGame<Board, Lines, Cells, Sides>::computerChoice() {
  forms::Table<bool, Lines> unsafe;
  for (int cell = 1; cell <= Cells; ++cell)
    if (sidecount[cell] == Sides - 2)
      for (int side = 1; side <= Sides; ++side) unsafe[cellline[cell][side]] = true;
  auto collect = [&](bool safeOnly) {
    int count = 0;
    for (int line = 1; line <= Lines; ++line)
      if (lineowner[line] == 0 && board().lineStrokes[line].visible && !(safeOnly && unsafe[line]))
        candidates[++count] = line;
    return count;
  };
  int count = collect(true);
  if (count == 0) count = collect(false);
  const int k = forms::randomPick(board().runtime().rnd(), count);
  return candidates[std::clamp(k, 1, count)];
}

// The computer's line shows yellow while it thinks, then turns red.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::computerLine(int line) {
  forms::Line& stroke = board().lineStrokes[line];
  stroke.borderWidth = Board::drawnWidth;
  if (board().orbfield()) drawTwin(line, turnColour());
  stroke.borderColour = palette::flashcolour;
  board().runtime().pause(500, forms::PauseMode::ProcessEvents);
  if constexpr (Board::ostrelRules.showsLastMove) board().lastMove->caption = "Last move: " + forms::numText(line);
  stroke.borderColour = palette::redcolour;
  lineowner[line] = red;
  setSideOwners(line, red);
}

}  // namespace shell
