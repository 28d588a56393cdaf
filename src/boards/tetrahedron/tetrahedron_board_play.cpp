// The tetrahedron board's moves: the claim of a cell with the computer's
// reply, the Thwonk move and the end of a round in the claim games; the
// line move, its referee and the computer's lines in Ostrel.
//
// A move is made at a place and recorded by number: the claim draws the
// lines around the clicked circle and records the lines of the cell the
// view shows there; the line move draws the clicked place and records the
// line its label shows.
#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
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
// The games with the Thwonk move are the last four of the menu.
bool thwonkMoveGame(int mode) { return mode >= Game::ThwonkMoveEasy; }

std::int32_t sideColour(Colour colour) {
  return colour == palette::bluecolour || colour == palette::darkredcolour ? static_cast<std::int32_t>(colour) : 0;
}

constexpr int lineFlashMs = 1000;     // a completed triangle shows yellow, then its colours
constexpr int computerLineMs = 1000;  // before each of the computer's lines, and its yellow
const char* const multipleScores[] = {"  Double score!      Two cool!", "  Triple score!      Awesome!",
                                      " Quadruple score!   Killer move!"};

}  // namespace

void TetrahedronBoard::lockSetUp() { subLevelsMenu->enabled = gamesMenu->enabled = optionsMenu->enabled = false; }

// ---- the claim ------------------------------------------------------------------

void TetrahedronBoard::claimCircle(int place) {
  if (busy == 1) return;
  if (showKeypadItem->checked) {
    keypad.entry->enabled = true;
    setFocus(*keypad.entry);
  }
  // Even a refused claim ends the choice of game and players.
  lockSetUp();
  const int cell = viewcellOf(view, place);
  if (celltaken[cell] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  celltaken[cell] = 1;
  // The cell's number, which the keypad takes, also while the grid is off.
  lastMove->caption = "Last move: " + numText(cell);
  drawClaim(place, cell, statusLine->foreColour);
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
  circles[place].borderColour = statusLine->foreColour;
  circles[place].borderWidth = markedWidth;
  circleClickAreas[place].caption.clear();
  const bool blueMoved = blueTurnMarker->visible;
  blueTurnMarker->visible = !blueMoved;
  redTurnMarker->visible = blueMoved;
  statusLine->caption = blueMoved ? "Red player's turn" : "Blue player's turn";
  statusLine->foreColour = blueMoved ? palette::darkredcolour : palette::bluecolour;
  readSidesBack();
  recount();
  if (hideMovesItem->checked) hideNonScoringMoves();
  movesleft = countMovesLeft();
  if (movesleft == 1 && thwonkMoveGame(gamemode)) {
    thwonkLastCell();
    return;
  }
  if (movesleft < 1) {
    endOfRound();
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

void TetrahedronBoard::readSidesBack() {
  for (int place = 1; place <= cells; ++place)
    for (int side = 1; side <= 3; ++side)
      sideowner[place][side] = sideColour(lineStrokes[cellline[place][side]].borderColour);
}

// Every triangle whose lines carry one colour counts for that colour, taken
// or not; a free one keeps its number, so it can still be typed. In the
// Classic games a complete triangle leaves play.
void TetrahedronBoard::recount() {
  int blue = 0, red = 0;
  for (int place = 1; place <= boardCells(); ++place) {
    const int cell = viewcellOf(view, place);
    const auto& sides = sideowner[place];
    Shape& circle = circles[place];
    if (sides[1] != 0) {
      if (sides[2] == sides[1] && sides[3] == sides[1]) {
        ++(sides[1] == static_cast<std::int32_t>(palette::bluecolour) ? blue : red);
        circle.borderColour = static_cast<Colour>(sides[1]);
        circle.visible = true;
        if (celltaken[cell] != 0) circleClickAreas[place].caption.clear();
      } else {
        circle.borderColour = colours::systemWindowText;
      }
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
    circle.borderWidth = markedWidth;
    circle.borderColour = palette::nobodycolour;
    circle.visible = true;
  }
  blueScore->caption = numText(blue);
  redScore->caption = numText(red);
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
  movesLeft->caption = numText(left);
  return left;
}

void TetrahedronBoard::hideLabelsOfHiddenCircles() {
  for (int place = 1; place <= cells; ++place)
    if (!circles[place].visible) circleClickAreas[place].visible = false;
}

// ---- the computer's reply -------------------------------------------------------

void TetrahedronBoard::computerReply(bool& replied) {
  const int cell = computerCell();
  if (cell == 0) {
    hideLabelsOfHiddenCircles();
    return;
  }
  runtime().pause(shell::claimThinkingMs, PauseMode::HoldEvents);
  lastMove->caption = "Last move: " + numText(cell);
  const int place = cellplaceOf(view, cell);
  blueTurnMarker->visible = false;
  redTurnMarker->visible = true;
  statusLine->caption = "Red player's turn";
  statusLine->foreColour = palette::darkredcolour;
  replied = true;
  celltaken[cell] = 1;
  for (int side = 1; side <= 3; ++side) {
    Line& stroke = lineStrokes[cellline[place][side]];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = palette::flashcolour;
    drawncolour[cellline[cell][side]] = palette::darkredcolour;
  }
  circles[place].borderColour = palette::flashcolour;
  circles[place].borderWidth = markedWidth;
  runtime().pause(shell::claimFlashMs, PauseMode::HoldEvents);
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
    const auto& sides = sideowner[cellplaceOf(view, cell)];
    return (sides[1] != 0) + (sides[2] != 0) + (sides[3] != 0);
  };
  return shell::claimWithMostSides(boardCells(), isFree, drawnSides, 0);
}

// ---- the Thwonk move ------------------------------------------------------------

// The last free cell goes to nobody, in black; every triangle beside it
// loses its single colour, and the round ends.
void TetrahedronBoard::thwonkLastCell() {
  statusLine->caption = "Thwonk!";
  statusLine->foreColour = palette::thwonkcolour;
  int cell = 1;
  while (cell < boardCells() && celltaken[cell] != 0) ++cell;
  movesleft = 0;
  movesLeft->caption = "0";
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
  endOfRound();
}

// ---- the end of a round -----------------------------------------------------------

void TetrahedronBoard::endOfRound() {
  shell::recordgameFromCountCaptions(scoreboard());
  scorePanel->visible = true;
  hideLabelsOfHiddenCircles();
  setFocus(*newGameButton);
}

shell::Scoreboard TetrahedronBoard::scoreboard() {
  shell::Scoreboard board{*resultsList, *blueScore,    *redScore, *blueSubtotal,
                          *redSubtotal, gameOverWords, "\t\t",    newGameButton.pointer()};
  shell::showsTurnOn(board, *this);
  return board;
}

// ---- the line game ----------------------------------------------------------------

void TetrahedronBoard::playLineNumber(int place) {
  if (busy == 1) return;
  lastMove->caption = "Last move: " + lineNumbers[place].caption;
  keyedmove(place);
  if (showKeypadItem->checked) setFocus(*keypad.entry);
}

void TetrahedronBoard::keyedmove(int place) {
  lockSetUp();
  Colour colour = palette::bluecolour;
  if (turn == 1) {
    turn = 0;
    colour = palette::redcolour;
    mover = redOwner;
  } else {
    turn = 1;
    mover = blueOwner;
  }
  redTurnMarker->visible = turn == 1;
  blueTurnMarker->visible = turn != 1;
  const int line = viewnumberOf(view, place);
  if (lineowner[line] != 0) {
    badmove();
    return;
  }
  lastMove->caption = "Last move: " + numText(line);
  lineStrokes[place].borderWidth = drawnWidth;
  lineStrokes[place].borderColour = colour;
  lineNumbers[place].visible = false;
  drawncolour[line] = colour;
  recordLine(line, mover);
  linescore();
}

void TetrahedronBoard::recordLine(int line, int owner) {
  lineowner[line] = owner;
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 3; ++side)
      if (cellline[cell][side] == line) sideowner[cell][side] = owner;
}

// The turn goes back to the player whose line was refused.
void TetrahedronBoard::badmove() {
  turn = turn == 1 ? 0 : 1;
  redTurnMarker->visible = turn == 1;
  blueTurnMarker->visible = turn != 1;
  runtime().msgBox("   Invalid move!");
}

void TetrahedronBoard::flashcell() {
  for (int k = 1; k <= 3; ++k) lineStrokes[flashlines[k]].borderColour = palette::flashcolour;
}

void TetrahedronBoard::unflashcell() {
  for (int k = 1; k <= 3; ++k) lineStrokes[flashlines[k]].borderColour = flashsaved[k];
}

// The referee of a line, and in a one-player game the computer's lines
// until one of them completes nothing or the round is over. The whole of
// it is one move.
void TetrahedronBoard::linescore() {
  otherGames.menu->enabled = gamesMenu->enabled = optionsMenu->enabled = false;
  for (;;) {
    refereePass();
    const int free = freeLines();
    movesLeft->caption = numText(free);
    if (free == 0) {
      // The computer's completing line may have ended it: nothing waits now.
      busy = 0;
      endOfRound();
      return;
    }
    if (turn != 1 || !onePlayer()) return;
    runtime().pause(computerLineMs, PauseMode::HoldEvents);
    computerLines();
    if (busy == 0) return;
  }
}

int TetrahedronBoard::freeLines() const {
  int free = 0;
  for (int line = 1; line <= boardLines(); ++line) free += lineowner[line] == 0;
  return free;
}

// Scores the triangles the last line completed, in cell order, and says so.
int TetrahedronBoard::refereePass() {
  Table<int, cells> completed{};
  int n = 0;
  for (int cell = 1; cell <= boardCells(); ++cell) {
    int sides = 0;
    for (int side = 1; side <= 3; ++side) sides += sideowner[cell][side] != 0;
    if (sides == 3 && cellscored[cell] == 0) completed[++n] = cell;
  }
  if (n > 0) {
    const bool blueScored = turn == 1;
    turn = blueScored ? 0 : 1;
    Label& score = blueScored ? *blueScore : *redScore;
    score.caption = numText(static_cast<long long>(val(score.caption)) + n);
    redTurnMarker->visible = turn == 1;
    blueTurnMarker->visible = turn != 1;
  }
  const std::string who = turn == 1 ? "Red" : "Blue";
  if (n == 0) {
    statusLine->caption = "No score    " + who + "'s turn.";
    statusLine->foreColour = turn == 1 ? palette::redtextcolour : palette::bluecolour;
  } else if (n == 1) {
    statusLine->caption = " Score!      " + who + " goes again.";
  } else {
    statusLine->caption = multipleScores[n - 2];
  }
  for (int k = 1; k <= n; ++k) {
    cellscored[completed[k]] = 1;
    flashCompleted(completed[k]);
  }
  return n;
}

void TetrahedronBoard::flashCompleted(int cell) {
  for (int k = 1; k <= 3; ++k) {
    flashlines[k] = lineplaceOf(view, cellline[cell][k]);
    flashsaved[k] = lineStrokes[flashlines[k]].borderColour;
  }
  flashcell();
  runtime().pause(lineFlashMs, PauseMode::ProcessEvents);
  unflashcell();
  runtime().pause(lineFlashMs, PauseMode::ProcessEvents);
}

// One line of the computer: it completes the lowest triangle with two
// drawn sides, else draws a line that gives no triangle its second side,
// else any free line. busy stays 1 while its lines complete triangles.
void TetrahedronBoard::computerLines() {
  Table<int, cells> sidecount{};
  for (int cell = 1; cell <= boardCells(); ++cell)
    for (int side = 1; side <= 3; ++side) sidecount[cell] += sideowner[cell][side] != 0;
  turn = 0;
  for (int cell = 1; cell <= boardCells(); ++cell) {
    if (sidecount[cell] != 2) continue;
    int side = 1;
    while (sideowner[cell][side] != 0) ++side;
    const int line = cellline[cell][side];
    busy = 1;
    drawComputerLine(line);
    recordLine(line, redOwner);
    return;
  }
  Table<bool, lines> unsafe{};
  for (int cell = 1; cell <= boardCells(); ++cell)
    if (sidecount[cell] == 1)
      for (int side = 1; side <= 3; ++side) unsafe[cellline[cell][side]] = true;
  Table<int, lines> candidates{};
  int count = 0;
  for (int line = 1; line <= boardLines(); ++line)
    if (lineowner[line] == 0 && !unsafe[line]) candidates[++count] = line;
  if (count == 0)
    for (int line = 1; line <= boardLines(); ++line)
      if (lineowner[line] == 0) candidates[++count] = line;
  const int line = candidates[randomPick(runtime().rnd(), count)];
  busy = 0;
  movesLeft->caption = numText(freeLines() - 1);
  drawComputerLine(line);
  recordLine(line, redOwner);
  redTurnMarker->visible = false;
  blueTurnMarker->visible = true;
  statusLine->foreColour = palette::bluecolour;
  statusLine->caption = "No score    Blue's turn.";
}

void TetrahedronBoard::drawComputerLine(int line) {
  lastMove->caption = "Last move: " + numText(line);
  const int place = lineplaceOf(view, line);
  Line& stroke = lineStrokes[place];
  stroke.borderWidth = drawnWidth;
  lineNumbers[place].visible = false;
  drawncolour[line] = palette::redcolour;
  stroke.borderColour = palette::flashcolour;
  runtime().pause(computerLineMs, PauseMode::HoldEvents);
  stroke.borderColour = palette::redcolour;
}

}  // namespace tetrahedron
