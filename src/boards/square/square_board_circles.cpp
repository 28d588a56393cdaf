// The beginner square board's circle games: Thwonk, Ribbon Thwonk, Super
// Thwonk and Super Thwonk Plus. A move takes a free circle and draws its
// claim (claims.h) in the mover's colour, the status line's text colour.
// A circle counts for a player while its four sides all carry that colour.
// The three turn flows share one procedure and differ in the rules below.
#include <algorithm>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "boards/square/claims.h"
#include "boards/square/square_board.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr CircleRules thwonkRules{true, CircleRules::Takeover::PurpleIfFree, false, false, 2, false};
constexpr CircleRules ribbonRules{false, CircleRules::Takeover::MarkOnly, true, true, 0, false};
constexpr CircleRules superRules{true, CircleRules::Takeover::GreenAlways, false, true, 3, true};
}  // namespace

void SquareBoard::afterThwonkMove() { circleFlow(thwonkRules); }
void SquareBoard::afterRibbonThwonkMove() { circleFlow(ribbonRules); }
void SquareBoard::afterSuperThwonkMove() { circleFlow(superRules); }

void SquareBoard::afterCircleMove() {
  switch (gamemode) {
    case Thwonk: afterThwonkMove(); break;
    case RibbonThwonk: afterRibbonThwonkMove(); break;
    case SuperThwonk:
    case SuperThwonkPlus: afterSuperThwonkMove(); break;
    default: break;
  }
}

// ---- moves ------------------------------------------------------------------

void SquareBoard::claimCircle(int cell) {
  if (gamemode != Thwonk && gamemode != RibbonThwonk && gamemode != SuperThwonk && gamemode != SuperThwonkPlus) return;
  if (celltaken[cell] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  takeCircle(cell, true);
}

void SquareBoard::autoClaimCircle(int cell) {
  if (cell < 1 || cell > cells || celltaken[cell] == 1) return;
  takeCircle(cell, true);
}

void SquareBoard::autoClaimSuperCircle(int cell) {
  if (cell < 1 || cell > cells || celltaken[cell] == 1) return;
  takeCircle(cell, false);
}

void SquareBoard::takeCircle(int cell, bool ring) {
  celltaken[cell] = 1;
  if (gamemode != Thwonk && gamemode != RibbonThwonk && gamemode != SuperThwonk && gamemode != SuperThwonkPlus) return;
  if (ring) circles[cell].borderColour = palette::claimcolour;
  drawClaim(cell);
  afterCircleMove();
}

void SquareBoard::drawClaim(int cell) {
  std::vector<int> claim;
  switch (gamemode) {
    case Thwonk: claim = thwonkClaim(cell, orbfield()); break;
    case RibbonThwonk: claim = ribbonClaim(cell, orbfield()); break;
    default: claim = superClaim(cell, gamemode == SuperThwonkPlus, orbfield()); break;
  }
  // Whoever drew a line before, it now carries the mover's colour.
  for (int line : claim) {
    lineStrokes[line].borderWidth = 8;
    lineStrokes[line].borderColour = statusLine->foreColour;
  }
}

// ---- the turn flow ------------------------------------------------------------

int SquareBoard::freeCircles(int* last) const {
  int count = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (celltaken[cell] == 0) {
      ++count;
      if (last) *last = cell;
    }
  return count;
}

// A cell counts for the player whose colour all four of its sides carry.
void SquareBoard::recountCircles(CircleRules::Takeover takeover) {
  int blueCells = 0, redCells = 0;
  for (int cell = 1; cell <= cells; ++cell) {
    int blueSides = 0, redSides = 0;
    for (int s = 1; s <= 4; ++s) {
      const Line& l = lineStrokes[cellline[cell][s]];
      if (l.borderWidth != 8) continue;
      if (l.borderColour == palette::bluecolour) ++blueSides;
      if (l.borderColour == palette::redcolour) ++redSides;
    }
    Shape& circle = circles[cell];
    circle.fillColour = palette::mixedfill;
    if (blueSides != 4 && redSides != 4) continue;
    if (blueSides == 4) {
      ++blueCells;
      circle.fillColour = palette::bluecolour;
    } else {
      ++redCells;
      circle.fillColour = palette::redcolour;
    }
    int& taken = celltaken[cell];
    switch (takeover) {
      case CircleRules::Takeover::PurpleIfFree:
        if (taken == 0) circle.borderColour = palette::takenring;
        break;
      case CircleRules::Takeover::GreenAlways: circle.borderColour = palette::claimcolour; break;
      case CircleRules::Takeover::MarkOnly: break;
    }
    taken = 1;
  }
  blueScore->caption = numText(blueCells);
  redScore->caption = numText(redCells);
}

// The computer's circle: a free one with all four sides drawn, then one
// with three, and so on down to the rules' limit; else any free circle.
int SquareBoard::computerCircle(const CircleRules& rules) {
  if (rules.preferredSides > 0) {
    Table<int, cells> drawn;
    for (int cell = 1; cell <= cells; ++cell)
      for (int s = 1; s <= 4; ++s)
        if (lineStrokes[cellline[cell][s]].borderWidth == 8) ++drawn[cell];
    for (int sides = 4; sides >= rules.preferredSides; --sides)
      for (int cell = 1; cell <= cells; ++cell)
        if (drawn[cell] == sides && celltaken[cell] == 0) return cell;
  }
  int count = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (celltaken[cell] == 0) candidates[++count] = cell;
  if (count == 0) return 0;
  const int k = std::clamp(randomPick(runtime().rnd(), count), 1, count);
  return candidates[k];
}

void SquareBoard::circleFlow(const CircleRules& rules) {
  if (statusLine->caption != "Thwonk!") {
    const bool blueMoved = statusLine->foreColour == palette::bluecolour;
    statusLine->foreColour = blueMoved ? palette::redcolour : palette::bluecolour;
    statusLine->caption = blueMoved ? "Red player's turn" : "Blue player's turn";
    if (rules.moveMarkers) {
      blueTurnMarker->visible = !blueMoved;
      redTurnMarker->visible = blueMoved;
    }
  }
  lockMenus(true);
  suddenDeath.stop();

  auto lastCircle = [this](int cell) {
    statusLine->caption = "Thwonk!";
    statusLine->foreColour = palette::thwonkcolour;
    if (gamemode == SuperThwonk || gamemode == SuperThwonkPlus)
      autoClaimSuperCircle(cell);
    else
      autoClaimCircle(cell);
  };
  int last = 0;
  if (freeCircles(&last) == 1) {
    lastCircle(last);
    return;
  }
  recountCircles(rules.takeover);
  const int stillFree = freeCircles(&last);
  if (rules.showMovesLeft) {
    movesLeft->caption = numText(stillFree);
    movesLeft->caption.append(" moves left");
  }
  if (stillFree == 0) {
    recordgame();
    return;
  }
  if (rules.lastAfterRecount && stillFree == 1) {
    lastCircle(last);
    return;
  }
  if (rules.pauseFirst) runtime().pause(2000, PauseMode::HoldEvents);
  if (!onePlayer() || statusLine->foreColour != palette::redcolour) return;

  const int choice = computerCircle(rules);
  if (gamemode == SuperThwonk || gamemode == SuperThwonkPlus)
    autoClaimSuperCircle(choice);
  else
    autoClaimCircle(choice);
  // The person's time starts in full, unless the reply ended the round.
  if (freeCircles() > 0) suddenDeath.restart(onePlayer());
}

}  // namespace square
