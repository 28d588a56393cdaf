// Line Thwonk on the ring, and its bonus game with the Thwonk move, played
// by the shell's flow (shell/line_thwonk.h) through the hooks below. A move
// takes its line and every line that meets it at a corner of a square it
// bounds (lineadj) for the player to move, whoever drew them before; a
// square counts for the player whose colour all four of its sides carry,
// counted afresh after every move. In the bonus
// game the program plays the last free line itself, for nobody: it and its
// row turn black and belong to no one, and the game ends.
#include <array>
#include <cstddef>
#include <vector>

#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int groupFlashMs = 4000;  // a move's group shows yellow
constexpr int replyPauseMs = 2000;  // before the computer's reply, and before the end
constexpr int wonWidth = 8;
}  // namespace

bool RingBoard::freeLine(int line) const { return lineowner[line] == 0 && nobodysline[line] == 0; }

int RingBoard::freeLineCount() const {
  int count = 0;
  for (int line = 1; line <= lines; ++line) count += freeLine(line);
  return count;
}

void RingBoard::playLineThwonk(int line) {
  menuLock.lock();
  hideLostThwonkSquares();
  shell::playLineThwonk(*this, line);
}

// A square lost at the last move loses its marker now.
void RingBoard::hideLostThwonkSquares() {
  for (int square = 1; square <= squares; ++square)
    if (lostsquare[square] != 0) boxMarkers[square].visible = false;
}

// ---- Line Thwonk's hooks (shell/line_thwonk.h) --------------------------------------

shell::LineThwonkPlay RingBoard::lineThwonkPlay() const {
  return {.thwonkMove = gamemode == LineThwonkMove, .replyPauseMs = replyPauseMs};
}

// A finished game takes no line until New game.
bool RingBoard::thwonkLineFree(int line) const { return freeLine(line) && gameover == 0; }

void RingBoard::refuseThwonkLine() { runtime().msgBox("Invalid move!"); }

// A player's group in the mover's colour; the Thwonk move's for nobody, in
// black.
void RingBoard::takeThwonkGroup(int line, shell::ThwonkMover who) {
  const std::vector<int> group = movegroup(line);
  if (who == shell::ThwonkMover::Nobody) {
    for (int taken : group) {
      lineowner[taken] = 0;
      nobodysline[taken] = 1;
      setSideOwners(taken, 0);
      drawLine(taken, palette::thwonkcolour);
    }
    return;
  }
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  const Colour colour = colourToMove();
  for (auto taken = group.rbegin(); taken != group.rend(); ++taken) {
    lineowner[*taken] = static_cast<int>(colour);
    drawLine(*taken, colour);
  }
}

// The group flashes, then shows its colour again: the mover's, black for
// nobody's.
void RingBoard::flashThwonkGroup(int line, shell::ThwonkMover who) {
  const std::vector<int> group = movegroup(line);
  const Colour colour =
      who == shell::ThwonkMover::Nobody ? palette::thwonkcolour : static_cast<Colour>(lineowner[line]);
  for (int taken : group) drawLine(taken, palette::flashcolour);
  runtime().pause(groupFlashMs, PauseMode::HoldEvents);
  for (int taken : group) drawLine(taken, colour);
}

void RingBoard::passThwonkTurn(shell::ThwonkMover) { handMoveOver(); }

shell::Counts RingBoard::recountLineThwonk() {
  claimCounts = {shell::countHeldFigures(
      squares,
      [this](int square) {
        std::array<Colour, 4> sides{};
        for (int k = 1; k <= 4; ++k)
          sides[static_cast<std::size_t>(k - 1)] = static_cast<Colour>(lineowner[cellline[square][k]]);
        return sides;
      },
      [this](int square, Colour holder) {
        Shape& marker = boxMarkers[square];
        marker.borderColour = colours::black;
        if (holder != 0) {
          shell::showSettled(marker, wonWidth, holder);
          heldsquare[square] = 1;
        }
        lostsquare[square] = heldsquare[square] != 0 && holder == 0;
      })};
  claimCounts.show(*blueScore, *redScore);
  return claimCounts;
}

void RingBoard::showThwonkMovesLeft(int left) {
  movesleft = left;
  shell::writeMovesLeft(*movesLeft, movesleft);
}

void RingBoard::beginThwonkMove(int line) {
  menuLock.lock();
  hintLock.lock();
  gridTip->visible = false;
  hideLostThwonkSquares();
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  shell::showInColour(*statusLine, palette::thwonkcolour);
  statusColourTurn.reset();
  statusLine->caption = "Thwonk!";
  // The program's own last move: nobody is to move from here on.
  shell::endTurnDisplay(shell::scoreboardOf(*this));
}

// No move is left: nobody is to move while the board waits.
void RingBoard::endLineThwonk(shell::Counts held) {
  shell::endTurnDisplay(shell::scoreboardOf(*this));
  runtime().pause(replyPauseMs, PauseMode::HoldEvents);
  endOfGame(held);
}

}  // namespace ring
