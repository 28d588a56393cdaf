// The beginner square board's line games: the player's line, Ostrel and
// Zendle on the shared line game (shell/ostrel.h), and the Line Thwonk turn
// flow.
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
  if (playsLineThwonkLines())
    playLineThwonkLine(line);
  else
    playOstrelLine(line, zendle());
}

// Line Thwonk's end: the cells its lines hold, as the last recount found them.
void SquareBoard::recordgame() { shell::recordgame(shell::scoreboardOf(*this), {blueCells, redCells}); }

// ---- Line Thwonk ------------------------------------------------------------------

// Either player's line takes over the lines that meet it at right angles.
void SquareBoard::playLineThwonkLine(int line) {
  if (busy == 1) return;
  if (lineowner[line] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  const Colour colour = claimColour();
  mover = red;
  lineStrokes[line].borderWidth = drawnWidth;
  lineStrokes[line].borderColour = colour;
  lineowner[line] = mover;
  if (orbfield()) drawTwin(line, colour);
  recordSides(line, mover);
  for (int n : grid.neighbourLines(line, orbfield())) {
    lineStrokes[n].borderColour = colour;
    lineStrokes[n].borderWidth = drawnWidth;
    lineowner[n] = mover;
  }
  suddenDeath.timeleft = suddenDeath.timelimit;
  afterLineThwonkMove();
}

// The turn passes to Blue unless Blue was to move; as in the circle games,
// the flow's mover holds it and the status line and markers show it.
void SquareBoard::lineThwonkHandover() {
  showCircleTurn(claimTurn.mover != shell::Player::Blue ? shell::Player::Blue : shell::Player::Red);
}

void SquareBoard::afterLineThwonkMove() {
  if (!playingLastCircle()) lineThwonkHandover();
  lockMenus(true);
  suddenDeath.stop();
  recountCircles(shell::CircleRules::Takeover::PurpleIfFree);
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
  lineStrokes[line].borderWidth = drawnWidth;
  lineowner[line] = thwonkComputer;
  if (orbfield()) drawTwin(line, palette::redcolour);
  recordSides(line, thwonkComputer);
  for (int n : grid.neighbourLines(line, orbfield())) {
    lineStrokes[n].borderColour = palette::redcolour;
    lineStrokes[n].borderWidth = drawnWidth;
    lineowner[n] = thwonkComputer;
  }
  lineThwonkHandover();
  recountCircles(shell::CircleRules::Takeover::PurpleIfFree);
  if (freeLineCount() == 0) {
    recordgame();
    return;
  }
  suddenDeath.restart(onePlayer());
}

}  // namespace square
