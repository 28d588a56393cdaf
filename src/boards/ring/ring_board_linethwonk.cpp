// Line Thwonk on the ring, and its bonus game with the Thwonk move. A move
// takes its line and every line that meets it at a corner of a square it
// bounds (lineadj) for the mover, whose colour is the status line's,
// whoever drew them before; a square counts for the player whose colour all
// four of its sides carry, counted afresh after every move. In the bonus
// game the program plays the last free line itself, for nobody: it and its
// row turn black and belong to no one, and the game ends.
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

bool RingBoard::freeLine(int line) const { return lineowner[line] == 0 && lineStrokes[10 * line].borderWidth == 1; }

int RingBoard::freeLineCount() const {
  int count = 0;
  for (int line = 1; line <= lines; ++line) count += freeLine(line);
  return count;
}

void RingBoard::playLineThwonk(int line) {
  lockMenus(true);
  // A box lost at the last move goes now.
  for (int square = 1; square <= squares; ++square) {
    Shape& marker = boxMarkers[square];
    if (marker.borderWidth == wonWidth && marker.borderColour == colours::black) marker.visible = false;
  }
  if (!freeLine(line) || gameover == 1) {
    runtime().msgBox("Invalid move!");
    return;
  }
  takeGroup(line);
  if (lineThwonkGoesOn() && onePlayer()) {
    runtime().pause(replyPauseMs, PauseMode::HoldEvents);
    int count = 0;
    for (int free = 1; free <= lines; ++free)
      if (freeLine(free)) candidates[++count] = free;
    takeGroup(candidates[std::clamp(randomPick(runtime().rnd(), count), 1, count)]);
    lineThwonkGoesOn();
  }
}

// One move: the group in the mover's colour, its flash, the turn and the
// recount.
void RingBoard::takeGroup(int line) {
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  const Colour mover = statusColour();
  const std::vector<int> group = movegroup(line);
  for (auto taken = group.rbegin(); taken != group.rend(); ++taken) {
    lineowner[*taken] = static_cast<int>(mover);
    drawLine(*taken, mover);
  }
  for (int taken : group) drawLine(taken, palette::flashcolour);
  // The flashing group is taken already: the moves left no longer count it,
  // and after the last one nobody is to move.
  const int left = freeLineCount();
  movesLeft->caption = numText(left) + " moves left";
  if (left == 0) shell::endTurnDisplay(shell::scoreboardOf(*this));
  runtime().pause(groupFlashMs, PauseMode::HoldEvents);
  for (int taken : group) drawLine(taken, mover);
  passStatusTurn();
  recountLineThwonk();
}

void RingBoard::recountLineThwonk() {
  int blueSquares = 0, redSquares = 0;
  for (int square = 1; square <= squares; ++square) {
    Shape& marker = boxMarkers[square];
    marker.borderColour = colours::black;
    const int first = lineowner[cellline[square][1]];
    bool oneColour = first == static_cast<int>(palette::bluecolour) || first == static_cast<int>(palette::redcolour);
    for (int line : cellline[square]) oneColour = oneColour && lineowner[line] == first;
    if (!oneColour) continue;
    (first == static_cast<int>(palette::bluecolour) ? blueSquares : redSquares) += 1;
    marker.borderColour = static_cast<Colour>(first);
    marker.visible = true;
    marker.borderWidth = wonWidth;
  }
  claimCounts = {{blueSquares, redSquares}};
  claimCounts.show(*blueScore, *redScore);
  movesleft = freeLineCount();
  movesLeft->caption = numText(movesleft) + " moves left";
}

// After a move: the Thwonk move when one line is left in the bonus game,
// the end when none is; true while the game goes on.
bool RingBoard::lineThwonkGoesOn() {
  if (movesleft == 1 && gamemode == LineThwonkMove) {
    thwonkMove();
    return false;
  }
  if (movesleft > 0) return true;
  // No move is left: nobody is to move while the board waits.
  shell::endTurnDisplay(shell::scoreboardOf(*this));
  runtime().pause(replyPauseMs, PauseMode::HoldEvents);
  endOfGame(claimCounts);
  return false;
}

void RingBoard::thwonkMove() {
  lockMenus(true);
  bestHintItem->enabled = false;
  superHintItem->enabled = false;
  gridTip->visible = false;
  hideLostBoxes();
  int line = 1;
  while (!freeLine(line)) ++line;
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  shell::showInColour(*statusLine, palette::thwonkcolour);
  statusPlayer.reset();
  statusLine->caption = "Thwonk!";
  // The program's own last move: nobody is to move from here on.
  shell::endTurnDisplay(shell::scoreboardOf(*this));
  const std::vector<int> group = movegroup(line);
  for (int taken : group) {
    lineowner[taken] = 0;
    setSideOwners(taken, 0);
    drawLine(taken, palette::flashcolour);
  }
  movesLeft->caption = numText(freeLineCount()) + " moves left";
  runtime().pause(groupFlashMs, PauseMode::HoldEvents);
  for (int taken : group) drawLine(taken, palette::thwonkcolour);
  recountLineThwonk();
  runtime().pause(replyPauseMs, PauseMode::HoldEvents);
  endOfGame(claimCounts);
}

}  // namespace ring
