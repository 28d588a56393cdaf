// The wall board's one move, the claim of a box, and the computer's reply.
//
// A claim paints the box's four sides in the mover's colour (Super Thwonk
// Plus paints its neighbour boxes first), passes the turn between two
// players, recounts both players' boxes from the line colours, settles dead
// boxes in the Classic games and ends the game when every box of the wall
// is settled. Against the computer the reply follows in the same move: it
// paints its own box first and its neighbours after, in Red.
#include <array>
#include <stdexcept>
#include <string>

#include "boards/wall/wall_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/palette.h"

namespace wall {

using namespace forms;
namespace palette = shell::palette;

namespace {

std::int32_t owner(Colour colour) { return static_cast<std::int32_t>(colour); }

bool superGame(int mode) { return mode == WallBoard::SuperClassic || mode == WallBoard::SuperSetCount; }
bool classicGame(int mode) { return mode == WallBoard::ThwonkClassic || mode == WallBoard::SuperClassic; }

std::string lastMoveText(int box) { return "Last move: " + numText(box); }

}  // namespace

// ---- the player's claim -----------------------------------------------------

void WallBoard::claimCircle(int box) { claim(box, onePlayer()); }

// Even a refused claim locks the set-up and marks the box's ring.
void WallBoard::claim(int box, bool againstComputer) {
  menuLock.lock();
  for (int size = 1; size <= wallSizes; ++size) wallSizeLabels[size].visible = false;
  circles[box].borderWidth = drawnWidth;
  ringdrawn[box] = 1;
  circleClickAreas[box].caption.clear();
  for (int line : cellline[box]) lineStrokes[line].visible = true;
  showColouredRings();
  // A finished game's boxes stay taken, so its board refuses every claim.
  if (celltaken[box] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  lastMove->caption = lastMoveText(box);
  if (superGame(gamemode))
    for (int beside : boxneighbours(box)) claimbox(beside);
  claimbox(box);
  if (!againstComputer) claimTurn.pass(*this);
  if (!settle()) return;
  if (againstComputer) computerReply();
}

void WallBoard::showColouredRings() {
  for (int box = 1; box <= boxes; ++box) {
    Shape& ring = circles[box];
    if (ringdrawn[box] == 0 || ring.borderColour == colours::black) continue;
    ring.visible = true;
    circleClickAreas[box].caption.clear();
  }
}

// A box already taken, by either player, or dead, is painted again: the
// claim takes it over. Neighbours outside the wall stay as they are.
void WallBoard::claimbox(int box) {
  if (!inWall(box)) return;
  const Colour colour = claimTurn.colour();
  paintSides(box, colour);
  celltaken[box] = owner(colour);
  circles[box].borderWidth = drawnWidth;
  ringdrawn[box] = 1;
  circles[box].visible = true;
}

void WallBoard::paintSides(int box, Colour colour) {
  for (int line : cellline[box]) {
    Line& stroke = lineStrokes[line];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = colour;
    stroke.visible = true;
    linedrawn[line] = 1;
  }
}

int WallBoard::drawnSides(int box) const {
  int drawn = 0;
  for (int line : cellline[box]) drawn += linedrawn[line];
  return drawn;
}

// ---- settling ----------------------------------------------------------------

bool WallBoard::settle() {
  recount();
  showRings();
  if (shell::showClaimsLeft(celltaken, boxcount, *movesLeft) > 0) return true;
  const auto openPanel = [this] { openScorePanel(); };
  shell::endClaimGame(runtime(), openPanel, scoreboard(), claimCounts);
  return false;
}

// A box counts while its four lines carry one player's colour, whoever
// claimed it. In the Classic games a box nobody played is settled dead once
// all four of its lines are drawn; a count it got in the same pass stands,
// and its ring shows that player's colour, not nobody's.
// Boxes outside the wall have a side no box of the wall shares, so they
// never count.
void WallBoard::recount() {
  int blue = 0, red = 0;
  for (int box = 1; box <= boxes; ++box) {
    Shape& ring = circles[box];
    ring.borderColour = colours::black;
    const auto& sides = cellline[box];
    const Colour holder = shell::holderOf({lineStrokes[sides[1]].borderColour, lineStrokes[sides[2]].borderColour,
                                           lineStrokes[sides[3]].borderColour, lineStrokes[sides[4]].borderColour});
    if (holder != 0) {
      ++(holder == palette::bluecolour ? blue : red);
      ring.borderColour = holder;
    }
    if (classicGame(gamemode) && drawnSides(box) == 4 && ringdrawn[box] == 0) {
      celltaken[box] = dead;
      shell::showSettled(ring, drawnWidth, holder);
      ringdrawn[box] = 1;
      circleClickAreas[box].caption.clear();
    }
  }
  claimCounts.blue = blue;
  claimCounts.red = red;
  claimCounts.show(*blueScore, *redScore);
}

// Played boxes lose their numbers; a ring of one player's colour shows, and
// with "Hide non-scoring moves" a black one goes.
void WallBoard::showRings() {
  for (int box = 1; box <= boxes; ++box) {
    Shape& ring = circles[box];
    if (ringdrawn[box] == 0) continue;
    shell::showSettledRing(ring, hideMovesItem->checked);
    circleClickAreas[box].caption.clear();
  }
}

shell::Scoreboard WallBoard::scoreboard() { return shell::scoreboardOf(*this, shell::doubleTab); }

// ---- the computer's reply ------------------------------------------------------

// The markers and the status line show Red while the computer thinks and
// claims, then give the turn back to the person, who always plays Blue.
void WallBoard::computerReply() {
  claimTurn.show(*this, shell::Player::Red);
  runtime().pause(shell::claimThinkingMs, PauseMode::HoldEvents);
  const int box = computerChoice();
  // Every wall's boxes are joined through shared lines, so while a box is
  // free some free box has a drawn side.
  if (box == 0) throw std::logic_error("the computer has no box with a drawn side to claim");
  computerClaim(box);
  if (superGame(gamemode))
    for (int beside : boxneighbours(box)) claimboxForComputer(beside);
  claimTurn.show(*this, shell::Player::Blue);
  settle();
}

// The lowest free box of the wall with all four lines drawn, else three,
// two, one; the neighbours play no part.
int WallBoard::computerChoice() {
  auto candidate = [this](int box) { return celltaken[box] == 0 && inWall(box); };
  auto sides = [this](int box) { return drawnSides(box); };
  return shell::claimWithMostSides(boxes, candidate, sides, 1);
}

// The box shows yellow before it is painted red. The claim lands with the
// paint, which shows the boxes it takes: until then the counts, the moves
// left and the last move stay those of the person's claim, and after it
// the recount shows them all at once.
void WallBoard::computerClaim(int box) {
  for (int line : cellline[box]) {
    lineStrokes[line].borderWidth = drawnWidth;
    lineStrokes[line].visible = true;
    linedrawn[line] = 1;
  }
  Shape& ring = circles[box];
  ring.borderWidth = drawnWidth;
  ringdrawn[box] = 1;
  circleClickAreas[box].caption.clear();
  ring.borderColour = palette::flashcolour;
  ring.visible = true;
  for (int line : cellline[box]) lineStrokes[line].borderColour = palette::flashcolour;
  runtime().pause(shell::claimFlashMs, PauseMode::HoldEvents);
  for (int line : cellline[box]) lineStrokes[line].borderColour = palette::redcolour;
  lastMove->caption = lastMoveText(box);
  celltaken[box] = owner(claimTurn.colour());
}

void WallBoard::claimboxForComputer(int box) {
  if (!inWall(box)) return;
  celltaken[box] = owner(palette::redcolour);
  circles[box].borderWidth = drawnWidth;
  ringdrawn[box] = 1;
  circleClickAreas[box].caption.clear();
  circles[box].visible = true;
  paintSides(box, palette::redcolour);
}

}  // namespace wall
