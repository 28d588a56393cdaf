// The beginner square board's line games: the player's line, Ostrel and
// Zendle on the shared line game (shell/ostrel.h), and Line Thwonk's hooks
// for the shared flow (shell/line_thwonk.h).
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
constexpr int thwonkComputer = 255;
}  // namespace

void SquareBoard::playLine(int line) {
  if (!playsLineThwonkLines())
    playOstrelLine(line, zendle());
  else if (busy != 1)
    shell::playLineThwonk(*this, line);
}

// ---- Line Thwonk's hooks (shell/line_thwonk.h) --------------------------------------

void SquareBoard::refuseThwonkLine() { runtime().msgBox("Invalid move!"); }

// Either player's line takes over the lines that meet it at right angles:
// the person's in the colour of the player to move, the computer's in red.
void SquareBoard::takeThwonkGroup(int line, shell::ThwonkMover who) {
  const bool person = who != shell::ThwonkMover::Computer;
  const Colour colour = person ? claimColour() : palette::redcolour;
  const int owner = person ? red : thwonkComputer;
  paintClaimLine(line, colour);
  lineowner[line] = owner;
  if (orbfield()) {
    drawTwin(line, colour);
    if (twin[line] != 0) paintClaimLine(twin[line], colour);
  }
  recordSides(line, owner);
  for (int n : grid.neighbourLines(line, orbfield())) {
    paintClaimLine(n, colour);
    lineowner[n] = owner;
  }
  if (person) suddenDeath.timeleft = suddenDeath.timelimit;
}

// The turn passes to Blue unless Blue was to move; as in the circle games,
// the flow's `claimTurn.toClaim` holds it and the status line and markers
// show it.
void SquareBoard::passThwonkTurn(shell::ThwonkMover who) {
  const bool person = who != shell::ThwonkMover::Computer;
  if (!person || !playingLastCircle())
    showCircleTurn(claimTurn.toClaim != shell::Player::Blue ? shell::Player::Blue : shell::Player::Red);
  if (!person) return;
  menuLock.lock();
  suddenDeath.stop();
}

// Cells count by the colours their lines show, as in the circle games.
shell::Counts SquareBoard::recountLineThwonk() {
  recountCircles(shell::CircleRules::Takeover::PurpleIfFree);
  return {blueCells, redCells};
}

// Line Thwonk's end: the cells its lines hold, as the last recount found them.
void SquareBoard::endLineThwonk(shell::Counts held) { shell::recordgame(shell::scoreboardOf(*this), held); }

// The computer (Red) takes a random free line; with the inner lines asked
// for, a free inner line first.
int SquareBoard::computerThwonkLine() {
  std::vector<int> freeLines, freeInner;
  for (int line = 1; line <= lines; ++line)
    if (thwonkLineFree(line)) freeLines.push_back(line);
  for (int line : freeLines)
    for (int k = 1; k <= 24; ++k)
      if (innerlines[k] == line) freeInner.push_back(line);
  auto pickFrom = [this](const std::vector<int>& list) {
    const int k =
        std::clamp(randomPick(runtime().rnd(), static_cast<int>(list.size())), 1, static_cast<int>(list.size()));
    return *std::next(list.begin(), k - 1);
  };
  const bool wantsInner = services_.main().orbflag.value_or(0) != 0;
  if (wantsInner && freeInner.size() == 1) return freeInner.front();
  if (wantsInner && freeInner.size() > 1) return pickFrom(freeInner);
  return pickFrom(freeLines);
}

void SquareBoard::personToMoveInThwonk() { suddenDeath.restart(onePlayer()); }

}  // namespace square
