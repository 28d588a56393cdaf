// The tetrahedron board's moves: the claim of a cell with the computer's
// reply, the Thwonk move and the end of a round in the claim games; the
// line move, its referee and the computer's lines in Ostrel.
//
// A move is made at a place and recorded by number: the claim draws the
// lines around the clicked circle and records the lines of the cell the
// view shows there; the line move draws the clicked place and records the
// line its label shows.
#include <array>
#include <cstddef>

#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace tetrahedron {

using namespace forms;
namespace palette = shell::palette;

namespace {

using Game = TetrahedronBoard::Game;

bool superGame(int mode) {
  for (int g : {Game::SuperClassicEasy, Game::SuperSetCountEasy, Game::SuperClassicFull, Game::SuperSetCountFull,
                Game::SuperThwonkMoveEasy, Game::SuperThwonkMoveFull})
    if (mode == g) return true;
  return false;
}
bool classicGame(int mode) {
  return mode == Game::ThwonkClassicEasy || mode == Game::ThwonkClassicFull || mode == Game::SuperClassicEasy ||
         mode == Game::SuperClassicFull;
}
bool thwonkMoveGame(int mode) {
  return mode == Game::ThwonkMoveEasy || mode == Game::ThwonkMoveFull || mode == Game::SuperThwonkMoveEasy ||
         mode == Game::SuperThwonkMoveFull;
}

std::int32_t sideColour(Colour colour) {
  return colour == palette::bluecolour || colour == palette::darkredcolour ? static_cast<std::int32_t>(colour) : 0;
}

// A completed triangle shows yellow, then its colours, while play goes on.
constexpr shell::FigureFlash triangleFlash{.ms = 1000, .mode = PauseMode::ProcessEvents, .holdMs = 1000};
// The computer thinks before each of its lines, and nothing is played meanwhile.
constexpr shell::ComputerLineShow computerLine{.thinkMs = 1000, .yellowMs = 1000, .mode = PauseMode::HoldEvents};

}  // namespace

// ---- the claim ------------------------------------------------------------------

void TetrahedronBoard::claimCircle(int place) {
  if (busy == 1) return;
  if (showKeypadItem->checked) {
    keypad.entry->enabled = true;
    setFocus(*keypad.entry);
  }
  // Even a refused claim ends the choice of game and players.
  menuLock.lock();
  const int cell = viewcellOf(view, place);
  if (celltaken[cell] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  celltaken[cell] = 1;
  // The cell's number, which the keypad takes, also while the grid is off.
  lastMove->caption = "Last move: " + numText(cell);
  drawClaim(place, cell, claimColour());
  bool replied = false;
  settleClaim(place, replied);
}

// Drawn by place, recorded by cell: the view turns the one into the other.
void TetrahedronBoard::drawClaim(int place, int cell, Colour colour) {
  const Colour recorded = colour == palette::thwonkcolour ? nobodysLine : colour;
  auto draw = [&](int position, int line) {
    lineStrokes[position].borderWidth = drawnWidth;
    lineStrokes[position].borderColour = colour;
    drawncolour[line] = recorded;
  };
  for (int side = 1; side <= 3; ++side) draw(cellline[place][side], cellline[cell][side]);
  if (!superGame(gamemode)) return;
  const auto positions = superlinesOf(place);
  const auto numbers = superlinesOf(cell);
  if (positions[0] == 0) return;
  for (int k = 0; k < 2; ++k) draw(positions[static_cast<std::size_t>(k)], numbers[static_cast<std::size_t>(k)]);
}

// The steps every claim ends with, the player's and the computer's: the
// ring, the turn, the recount from the drawing, then the Thwonk move, the
// end of the round or the computer's reply.
void TetrahedronBoard::settleClaim(int place, bool& replied) {
  circles[place].borderColour = claimColour();
  circles[place].borderWidth = markedWidth;
  circleClickAreas[place].caption.clear();
  // After the end of a round neither marker shows, and Blue is named.
  claimTurn.pass(*this);
  readSidesBack();
  recount();
  if (hideMovesItem->checked) hideNonScoringMoves();
  movesleft = countMovesLeft();
  if (movesleft == 1 && thwonkMoveGame(gamemode)) {
    thwonkLastCell();
    return;
  }
  if (movesleft < 1) {
    endOfRound(claimCounts);
    return;
  }
  hideLabelsOfHiddenCircles();
  if (!onePlayer() || replied) return;
  // The computer does not answer its own opening.
  if (noreply == 1) {
    noreply = 0;
    return;
  }
  computerReply(replied);
}

Colour TetrahedronBoard::claimColour() const {
  return claimTurn.toClaim == shell::Player::Red ? palette::darkredcolour : palette::bluecolour;
}

void TetrahedronBoard::readSidesBack() {
  for (int place = 1; place <= cells; ++place)
    for (int side = 1; side <= 3; ++side)
      sidecolour[place][side] = sideColour(lineStrokes[cellline[place][side]].borderColour);
}

// Every triangle whose lines carry one colour counts for that colour, taken
// or not; a free one keeps its number, so it can still be typed. In the
// Classic games a complete triangle leaves play, its ring in the colour it
// counts for, or nobody's.
void TetrahedronBoard::recount() {
  int blue = 0, red = 0;
  for (int place = 1; place <= boardCells(); ++place) {
    const int cell = viewcellOf(view, place);
    const auto& sides = sidecolour[place];
    Shape& circle = circles[place];
    // A first side the Thwonk turned black counts for nobody: the
    // triangle's count has gone, and its player's ring goes with it.
    const Colour holder = shell::recountTriangleRing(circle, static_cast<Colour>(sides[1]),
                                                     static_cast<Colour>(sides[2]), static_cast<Colour>(sides[3]));
    if (holder != 0) {
      ++(holder == palette::bluecolour ? blue : red);
      if (celltaken[cell] != 0) circleClickAreas[place].caption.clear();
    }
    if (!classicGame(gamemode) || circle.borderWidth == markedWidth) continue;
    bool complete = true;
    for (int side = 1; side <= 3; ++side)
      complete = complete && lineStrokes[cellline[place][side]].borderWidth == drawnWidth;
    if (!complete) continue;
    if (celltaken[cell] == 2) {
      circle.borderColour = colours::systemWindowText;
      circle.borderWidth = markedWidth;
      continue;
    }
    celltaken[cell] = 2;
    shell::showSettled(circle, markedWidth, holder);
  }
  claimCounts = {{blue, red}};
  claimCounts.show(*blueScore, *redScore);
}

// A taken cell that counts for nobody goes out of sight.
void TetrahedronBoard::hideNonScoringMoves() {
  for (int place = 1; place <= boardCells(); ++place) {
    Shape& circle = circles[place];
    circle.visible = !(circle.borderWidth == markedWidth && circle.borderColour == colours::systemWindowText);
  }
}

int TetrahedronBoard::countMovesLeft() {
  int left = 0;
  for (int cell = 1; cell <= boardCells(); ++cell) left += celltaken[cell] == 0;
  shell::writeMovesLeft(*movesLeft, left, shell::underHeadingWords);
  return left;
}

void TetrahedronBoard::hideLabelsOfHiddenCircles() {
  for (int place = 1; place <= cells; ++place)
    if (!circles[place].visible) circleClickAreas[place].visible = false;
}

// ---- the computer's reply -------------------------------------------------------

// The cell shows yellow before it is painted red. The claim lands with the
// paint, which shows the triangles it takes: until then the counts, the
// moves left and the last move stay those of the person's claim.
void TetrahedronBoard::computerReply(bool& replied) {
  const int cell = computerCell();
  if (cell == 0) {
    hideLabelsOfHiddenCircles();
    return;
  }
  runtime().pause(shell::claimThinkingMs, PauseMode::HoldEvents);
  const int place = cellplaceOf(view, cell);
  claimTurn.show(*this, shell::Player::Red);
  replied = true;
  for (int side = 1; side <= 3; ++side) {
    Line& stroke = lineStrokes[cellline[place][side]];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = palette::flashcolour;
    drawncolour[cellline[cell][side]] = palette::darkredcolour;
  }
  circles[place].borderColour = palette::flashcolour;
  circles[place].borderWidth = markedWidth;
  runtime().pause(shell::claimFlashMs, PauseMode::HoldEvents);
  celltaken[cell] = 1;
  lastMove->caption = "Last move: " + numText(cell);
  // The three sides turn red, and in Super Thwonk the two extension lines
  // are drawn red straight away.
  drawClaim(place, cell, palette::darkredcolour);
  circles[place].borderColour = palette::darkredcolour;
  hideLabelsOfHiddenCircles();
  settleClaim(place, replied);
}

// The free cell of the board in play with the most drawn sides, the lowest
// first; the choice is by cell number, so every view gets the same answer.
int TetrahedronBoard::computerCell() {
  auto isFree = [this](int cell) { return celltaken[cell] == 0; };
  auto drawnSides = [this](int cell) {
    const auto& sides = sidecolour[cellplaceOf(view, cell)];
    return (sides[1] != 0) + (sides[2] != 0) + (sides[3] != 0);
  };
  return shell::claimWithMostSides(boardCells(), isFree, drawnSides, 0);
}

// ---- the Thwonk move ------------------------------------------------------------

// The last free cell goes to nobody, in black; every triangle beside it
// loses its single colour, and the round ends.
void TetrahedronBoard::thwonkLastCell() {
  claimTurn.thwonk(*this);
  int cell = 1;
  while (cell < boardCells() && celltaken[cell] != 0) ++cell;
  movesleft = 0;
  shell::writeMovesLeft(*movesLeft, 0, shell::underHeadingWords);
  const int place = cellplaceOf(view, cell);
  celltaken[cell] = 1;
  thwonkcell = cell;
  lastMove->caption = "Last move: " + numText(cell);
  drawClaim(place, cell, palette::thwonkcolour);
  circles[place].borderColour = palette::thwonkcolour;
  circles[place].borderWidth = markedWidth;
  circleClickAreas[place].caption.clear();
  readSidesBack();
  recount();
  if (hideMovesItem->checked) hideNonScoringMoves();
  countMovesLeft();
  endOfRound(claimCounts);
}

// ---- the end of a round -----------------------------------------------------------

void TetrahedronBoard::endOfRound(shell::Counts finished) {
  shell::recordgame(scoreboard(), finished);
  claimTurn.toClaim = shell::Player::None;  // the results hide both markers
  openScorePanel();
  hideLabelsOfHiddenCircles();
  setFocus(*newGameButton);
}

shell::Scoreboard TetrahedronBoard::scoreboard() { return shell::scoreboardOf(*this, shell::doubleTab); }

// ---- the line game ----------------------------------------------------------------

void TetrahedronBoard::playLineNumber(int place) {
  if (busy == 1) return;
  lastMove->caption = "Last move: " + lineNumbers[place].caption;
  playLineAt(place);
  if (showKeypadItem->checked) keypad.takeKeyboard(*this);
}

void TetrahedronBoard::playLineAt(int place) {
  menuLock.lock();
  const int line = viewnumberOf(view, place);
  // A refused line changes nothing of the game: the turn stays.
  if (lineowner[line] != 0) {
    refuseLine();
    return;
  }
  const shell::Player drew = passTurn();
  const Colour colour = drew == shell::Player::Red ? palette::redcolour : palette::bluecolour;
  lastMove->caption = "Last move: " + numText(line);
  lineStrokes[place].borderWidth = drawnWidth;
  lineStrokes[place].borderColour = colour;
  lineNumbers[place].visible = false;
  drawncolour[line] = colour;
  recordLine(line, shell::ownerValue(drew));
  linescore();
}

void TetrahedronBoard::recordLine(int line, int owner) {
  lineowner[line] = owner;
  shell::recordSides(shell::Figures{cellline, sideowner, cellscored}, line, owner);
}

void TetrahedronBoard::refuseLine() {
  runtime().msgBox("   Invalid move!");
}

void TetrahedronBoard::linescore() {
  menuLock.lock(LockStep::LineJudged);
  referee();
}

int TetrahedronBoard::freeLines() const {
  int free = 0;
  for (int line = 1; line <= boardLines(); ++line) free += lineowner[line] == 0;
  return free;
}

// ---- the referee's hooks ----------------------------------------------------------

// Yellow for a moment, then the triangle's own colours for a moment.
void TetrahedronBoard::flashFigure(int cell) {
  shell::StrokeFlash strokes;
  for (int side = 1; side <= 3; ++side) strokes.add(lineStrokes[lineplaceOf(view, cellline[cell][side])]);
  strokes.show(runtime(), triangleFlash);
}

// The computer's completing line may have ended it: nothing waits now.
void TetrahedronBoard::endLineGame() {
  busy = 0;
  endOfRound(points);
}

// The computer thinks a moment, and its line shows yellow for a moment:
// until its paint the texts say nothing of it, and then the last move and,
// for the line that closes its turn, the moves left come with it.
void TetrahedronBoard::drawComputerLine(int line, bool closing) {
  shell::showComputerLine(runtime(), computerLine, closing, [&](Colour colour) {
    const int place = lineplaceOf(view, line);
    lineStrokes[place].borderWidth = drawnWidth;
    lineStrokes[place].borderColour = colour;
    lineNumbers[place].visible = false;
    drawncolour[line] = palette::redcolour;
  });
  lastMove->caption = "Last move: " + numText(line);
  recordLine(line, redOwner);
  if (closing) updateMovesLeft();
}

}  // namespace tetrahedron
