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
#include "boards/square/form1.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;


namespace {
constexpr CircleRules thwonkRules{true, CircleRules::Takeover::PurpleIfFree, false, false, 2, false};
constexpr CircleRules ribbonRules{false, CircleRules::Takeover::MarkOnly, true, true, 0, false};
constexpr CircleRules superRules{true, CircleRules::Takeover::GreenAlways, false, true, 3, true};
}  // namespace

void Form1::chackmoves() { circleFlow(thwonkRules); }
void Form1::chockmoves() { circleFlow(ribbonRules); }
void Form1::checkssmoves() { circleFlow(superRules); }

void Form1::runCircleFlow() {
  switch (gamemode) {
    case Thwonk: chackmoves(); break;
    case RibbonThwonk: chockmoves(); break;
    case SuperThwonk:
    case SuperThwonkPlus: checkssmoves(); break;
    default: break;
  }
}

// ---- moves ------------------------------------------------------------------

void Form1::Label2_Click(int cell) {
  if (gamemode != Thwonk && gamemode != RibbonThwonk && gamemode != SuperThwonk && gamemode != SuperThwonkPlus) return;
  if (gamemode == SuperThwonk || gamemode == SuperThwonkPlus) {
    ssplayclick(cell);
    return;
  }
  if (celltaken[static_cast<std::size_t>(cell)] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  claimCircle(cell, true);
}

void Form1::ssplayclick(int cell) {
  if (celltaken[static_cast<std::size_t>(cell)] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  claimCircle(cell, true);
}

// The computer's circle and the automatic last circle of Thwonk and
// Ribbon Thwonk: ringed at once.
void Form1::compmove(int cell) {
  if (cell < 1 || cell > cells || celltaken[static_cast<std::size_t>(cell)] == 1) return;
  claimCircle(cell, true);
}

// The same for the Super games, whose rings come from the recount.
void Form1::compmovess(int cell) {
  if (cell < 1 || cell > cells || celltaken[static_cast<std::size_t>(cell)] == 1) return;
  claimCircle(cell, false);
}

void Form1::claimCircle(int cell, bool ring) {
  celltaken[static_cast<std::size_t>(cell)] = 1;
  if (gamemode != Thwonk && gamemode != RibbonThwonk && gamemode != SuperThwonk && gamemode != SuperThwonkPlus) return;
  if (ring) Shape1[cell].borderColour = palette::claimcolour;
  drawClaim(cell);
  runCircleFlow();
}

void Form1::drawClaim(int cell) {
  std::vector<int> claim;
  switch (gamemode) {
    case Thwonk: claim = thwonkClaim(cell, orbfield()); break;
    case RibbonThwonk: claim = ribbonClaim(cell, orbfield()); break;
    default: claim = superClaim(cell, gamemode == SuperThwonkPlus, orbfield()); break;
  }
  // Whoever drew a line before, it now carries the mover's colour.
  for (int line : claim) {
    ln1[line].borderWidth = 8;
    ln1[line].borderColour = Label33->foreColour;
  }
}

// ---- the turn flow ------------------------------------------------------------

int Form1::freeCircles(int* last) const {
  int count = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (celltaken[static_cast<std::size_t>(cell)] == 0) {
      ++count;
      if (last) *last = cell;
    }
  return count;
}

// A cell counts for the player whose colour all four of its sides carry.
void Form1::recountCircles(CircleRules::Takeover takeover) {
  int blueCells = 0, redCells = 0;
  for (int cell = 1; cell <= cells; ++cell) {
    int blueSides = 0, redSides = 0;
    for (int s = 1; s <= 4; ++s) {
      const Line& l = ln1[cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(s)]];
      if (l.borderWidth != 8) continue;
      if (l.borderColour == palette::bluecolour) ++blueSides;
      if (l.borderColour == palette::redcolour) ++redSides;
    }
    Shape& circle = Shape1[cell];
    circle.fillColour = palette::mixedfill;
    if (blueSides != 4 && redSides != 4) continue;
    if (blueSides == 4) {
      ++blueCells;
      circle.fillColour = palette::bluecolour;
    } else {
      ++redCells;
      circle.fillColour = palette::redcolour;
    }
    int& taken = celltaken[static_cast<std::size_t>(cell)];
    switch (takeover) {
      case CircleRules::Takeover::PurpleIfFree:
        if (taken == 0) circle.borderColour = palette::takenring;
        break;
      case CircleRules::Takeover::GreenAlways: circle.borderColour = palette::claimcolour; break;
      case CircleRules::Takeover::MarkOnly: break;
    }
    taken = 1;
  }
  Label5[0].caption = numText(blueCells);
  Label6->caption = numText(redCells);
}

// The computer's circle: a free one with all four sides drawn, then one
// with three, and so on down to the rules' limit; else any free circle.
int Form1::computerCircle(const CircleRules& rules) {
  if (rules.preferredSides > 0) {
    std::array<int, 26> drawn{};
    for (int cell = 1; cell <= cells; ++cell)
      for (int s = 1; s <= 4; ++s)
        if (ln1[cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(s)]].borderWidth == 8)
          ++drawn[static_cast<std::size_t>(cell)];
    for (int sides = 4; sides >= rules.preferredSides; --sides)
      for (int cell = 1; cell <= cells; ++cell)
        if (drawn[static_cast<std::size_t>(cell)] == sides && celltaken[static_cast<std::size_t>(cell)] == 0)
          return cell;
  }
  int count = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (celltaken[static_cast<std::size_t>(cell)] == 0) candidates[static_cast<std::size_t>(++count)] = cell;
  if (count == 0) return 0;
  const int k = std::clamp(randomPick(runtime().rnd(), count), 1, count);
  return candidates[static_cast<std::size_t>(k)];
}

void Form1::circleFlow(const CircleRules& rules) {
  if (Label33->caption != "Thwonk!") {
    const bool blueMoved = Label33->foreColour == palette::bluecolour;
    Label33->foreColour = blueMoved ? palette::redcolour : palette::bluecolour;
    Label33->caption = blueMoved ? "Red player's turn" : "Blue player's turn";
    if (rules.moveMarkers) {
      Label4[1].visible = !blueMoved;
      Label4[0].visible = blueMoved;
    }
  }
  lockMenus(true);
  suddenDeath.stop();

  auto lastCircle = [this](int cell) {
    Label33->caption = "Thwonk!";
    Label33->foreColour = palette::thwonkcolour;
    if (gamemode == SuperThwonk || gamemode == SuperThwonkPlus)
      compmovess(cell);
    else
      compmove(cell);
  };
  int last = 0;
  if (freeCircles(&last) == 1) {
    lastCircle(last);
    return;
  }
  recountCircles(rules.takeover);
  const int stillFree = freeCircles(&last);
  if (rules.movesLeft) {
    Label12->caption = numText(stillFree);
    Label12->caption.append(" moves left");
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
  if (!onePlayer() || Label33->foreColour != palette::redcolour) return;

  const int choice = computerCircle(rules);
  if (gamemode == SuperThwonk || gamemode == SuperThwonkPlus)
    compmovess(choice);
  else
    compmove(choice);
  // The person's time starts in full, unless the reply ended the round.
  if (freeCircles() > 0) suddenDeath.restart(onePlayer());
}

}  // namespace square
