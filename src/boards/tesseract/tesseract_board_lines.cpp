// The line games: a move takes one of the 32 edges. Ostrel scores the
// squares a move completes (Plexor the cubes, Zendle the squares the mover
// drew alone), and the scorer moves again; the computer plays Red and finds
// its edge by the drawn cubes' colours, so it lands right in any view. Line
// Thwonk also takes the six edges that meet the played one, counts squares
// by colour and strictly alternates; it is the shell's flow
// (shell/line_thwonk.h), played through the hooks below.
//
// Taken edges are read from the records, never from line widths, which
// "Minimize fatness of lines" thins.
#include <algorithm>
#include <utility>

#include "boards/tesseract/tesseract_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace tesseract {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr int numberRoutePauseMs = 2000;
constexpr int shortPauseMs = 1000;
constexpr int flashPauseMs = 1500;
constexpr int computerFlashMs = 1000;
constexpr int closingEdgeMs = 2000;
constexpr int lineThwonkEndMs[] = {4000, 2000};  // by target, by move number
constexpr int inertPositions[] = {1, 4, 6, 26};

}  // namespace

bool TesseractBoard::inPlay(int position) const {
  return !halfLevel() ||
         std::find(std::begin(inertPositions), std::end(inertPositions), position) == std::end(inertPositions);
}

void TesseractBoard::lastMoveOf(int edge) { lastMove->caption = "Last move: " + numText(shownumber(edge)); }

int TesseractBoard::playableEdges() const {
  const ColoursShown shown = coloursShown();
  int n = 0;
  for (int edge = 1; edge <= edges; ++edge) {
    const bool free = gamemode == LineThwonk ? linestate[edge] == 0 : lineowner[edge] == 0;
    n += free && inPlay(locate(edge, shown));
  }
  return n;
}

// ---- a player's edge move ------------------------------------------------------

void TesseractBoard::playTarget(int target) {
  const int position = targetedge(target);
  if (position == 0) {
    menuLock.lock();
    return;
  }
  playEdgeMove(position, false);
}

void TesseractBoard::playPosition(int position) { playEdgeMove(position, true); }

// An edge is a side of its squares and an edge of its cubes, whichever game
// counts them.
void TesseractBoard::recordEdge(int edge, int owner) {
  lineowner[edge] = owner;
  shell::recordSides(shell::Figures{cellline, sideowner, cellscored}, edge, owner);
  shell::recordSides(shell::Figures{cubeline, cubeedgeowner, cubescored}, edge, owner);
}

// The mover's edge at `position`: its guide line shows solid, and the edge
// is recorded as theirs and named the last move.
void TesseractBoard::takeEdge(int edge, int position, forms::Colour colour, int owner) {
  guideLines[position].borderStyle = LineStyle::Solid;
  guideLines[position].borderWidth = 2;
  linestate[edge] = static_cast<std::int32_t>(colour);
  lastMoveOf(edge);
  recordEdge(edge, owner);
}

void TesseractBoard::playEdgeMove(int position, bool byNumber) {
  menuLock.lock();
  if (busy == 1 || claimGame()) return;
  showEveryCube();
  if (!inPlay(position)) return;
  const int edge = edgeShownAt(position);
  if (edge == 0) return;
  if (gamemode == LineThwonk) {
    thwonkByNumber_ = byNumber;
    shell::playLineThwonk(*this, edge);
    return;
  }
  if (lineowner[edge] != 0) {
    runtime().msgBox(
        "Invalid move. You have clicked on a move already taken or clicked too close to a line which was already "
        "filled in. Please try again.");
    return;
  }
  const Colour colour = turn == shell::Player::Red ? palette::redcolour : palette::bluecolour;
  const int owner = shell::ownerValue(turn);
  markPosition(position, colour);
  takeEdge(edge, position, colour, owner);
  // The move-number route holds the edge in view once the referee has told
  // what it made (holdJudgedLine).
  typedEdgeShowing_ = byNumber;
  passTurnTo(turn == shell::Player::Red);
  if (!byNumber) thinCubeLinesIfAsked();
  checkwins();
}

// A move shows every drawn cube again.
void TesseractBoard::showEveryCube() {
  for (int k = 1; k <= 10; ++k) {
    cubeSwitches[k].setValue(1);
    cubeSwitches[k].visible = false;
  }
}

// ---- Line Thwonk's hooks (shell/line_thwonk.h) --------------------------------------

// Taken edges are those drawn in a colour; a finished game takes none.
bool TesseractBoard::thwonkLineFree(int edge) const {
  return linestate[edge] == 0 && inPlay(locate(edge)) && !lineThwonkOver();
}

void TesseractBoard::refuseThwonkLine() { runtime().msgBox("Invalid move!"); }

// The edge and the six that meet it in the mover's colour, on the overlays
// only; the move-number route, which the computer takes, shows the six
// yellow until the group's flash (flashThwonkGroup).
void TesseractBoard::takeThwonkGroup(int edge, shell::ThwonkMover who) {
  // No clock runs while a move is made.
  if (who == shell::ThwonkMover::Player) suddenDeath.stop();
  if (who == shell::ThwonkMover::Computer) {
    menuLock.lock();
    showEveryCube();
    thwonkByNumber_ = true;
  }
  const bool byNumber = thwonkByNumber_;
  const int position = locate(edge);
  const Colour colour = turn == shell::Player::Red ? palette::redcolour : palette::bluecolour;
  const int owner = shell::ownerValue(turn);
  takeEdge(edge, position, colour, owner);
  markPosition(position, colour);
  // Line Thwonk takes the overlays only; its cube lines stay thin.
  for (const CubeLine& l : positionlines(position))
    cubeLine(l.cube, l.index).borderWidth = inverseLine(l.cube, l.index).borderWidth = 1;
  for (int other : lineadj(edge)) {
    const int place = locate(other);
    linestate[other] = static_cast<std::int32_t>(colour);
    recordEdge(other, owner);
    for (Line* overlay : {&overlays[place], &inverseOverlays[place]}) {
      overlay->visible = true;
      overlay->borderColour = byNumber ? palette::flashcolour : colour;
    }
    overlays[place].borderWidth = overlayWidth;
    inverseOverlays[place].borderWidth = inverseOverlayWidth;
  }
}

// The move-number route holds the group in view once the texts tell what it
// made, as long as its two holds always took, then the six take the
// mover's colour.
void TesseractBoard::flashThwonkGroup(int edge, shell::ThwonkMover) {
  if (!thwonkByNumber_) return;
  runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
  runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
  const Colour colour = static_cast<Colour>(linestate[edge]);
  for (int other : lineadj(edge)) {
    const int place = locate(other);
    overlays[place].borderColour = inverseOverlays[place].borderColour = colour;
  }
}

void TesseractBoard::passThwonkTurn(shell::ThwonkMover) { passTurnTo(turn == shell::Player::Red); }

shell::Counts TesseractBoard::recountLineThwonk() {
  recountClaims();
  return claimCounts;
}

void TesseractBoard::showThwonkMovesLeft(int left) { shell::writeMovesLeft(*movesLeft, left); }

// The finished board stays in view a moment, shorter after the move-number
// route's own pauses.
void TesseractBoard::endLineThwonk(shell::Counts held) {
  runtime().pause(lineThwonkEndMs[thwonkByNumber_ ? 1 : 0], PauseMode::HoldEvents);
  endLineGame(held);
}

void TesseractBoard::endLineGame() { endLineGame(points); }

void TesseractBoard::endLineGame(shell::Counts finished) {
  if (roundlogged == 1) return;
  roundlogged = 1;
  suddenDeath.stop();
  openScorePanel();
  shell::recordgame(scoreboard(), finished);
  setFocus(*newGameButton);
}

// ---- Red's opening ---------------------------------------------------------------

void TesseractBoard::openLineGameForRed() {
  if (gamemode == LineThwonk) {
    if (!onePlayer()) return;
    menuLock.lock();
    std::vector<int> places;
    for (int position = 1; position <= edges; ++position)
      if (inPlay(position)) places.push_back(position);
    const int pick = randomPick(runtime().rnd(), static_cast<int>(places.size()));
    playEdgeMove(places[static_cast<std::size_t>(pick - 1)], true);
    // The person is to move: time that move.
    suddenDeath.restart(onePlayer());
    return;
  }
  turn = shell::Player::Red;
  checkwins();
}

// ---- the referee ------------------------------------------------------------------

// The figure's overlays turn yellow for a moment, and with Cheat on so do a
// square's four guide lines.
void TesseractBoard::flashPositions(const std::vector<int>& positions, int square) {
  std::vector<Colour> saved;
  for (int p : positions) saved.push_back(overlays[p].borderColour);
  for (int p : positions) overlays[p].borderColour = inverseOverlays[p].borderColour = palette::flashcolour;
  const bool guides = cheatItem->checked && square != 0;
  if (guides)
    for (int k = 1; k <= 4; ++k) guideLines[cellline[square][k]].borderColour = palette::flashcolour;
  runtime().pause(flashPauseMs, PauseMode::ProcessEvents);
  for (std::size_t i = 0; i < positions.size(); ++i)
    overlays[positions[i]].borderColour = inverseOverlays[positions[i]].borderColour = saved[i];
  if (guides)
    for (int k = 1; k <= 4; ++k) guideLines[cellline[square][k]].borderColour = edgeguide(cellline[square][k]).colour;
  if (accurateViewItem->checked) hideSeenThroughEdges();
}

void TesseractBoard::checkwins() {
  suddenDeath.stop();
  menuLock.lock(judged);
  if (!cheatItem->checked) quecheat();
  referee();
}

// ---- the referee's hooks ------------------------------------------------------------

shell::LinePlay TesseractBoard::linePlay() const {
  const bool zendle = gamemode == Zendle;
  return {.zendle = zendle,
          .computerDraws = !zendle,
          .turnNow = zendle,
          .redAfterScore = zendle ? palette::redtextcolour : palette::redcolour,
          .redNoScore = palette::redcolour};
}

// A cube's twelve edges flash at once; a square's four after a moment.
void TesseractBoard::flashFigure(int figure) {
  std::vector<int> places;
  if (gamemode == Plexor) {
    for (int slot = 1; slot <= 12; ++slot) places.push_back(locate(cubeline[figure][slot]));
  } else {
    for (int side = 1; side <= 4; ++side) places.push_back(locate(cellline[figure][side]));
    runtime().pause(shortPauseMs, PauseMode::ProcessEvents);
  }
  flashPositions(places, gamemode == Plexor ? 0 : figure);
}

void TesseractBoard::updateMovesLeft(int drawing) {
  const auto drawn = drawing != 0 ? 1 : 0;
  shell::writeMovesLeft(*movesLeft, std::count(lineowner.begin(), lineowner.end(), 0) - drawn);
  if (lineGame()) showSafeLinesLeft(*claimsOrSafeMovesLeft, drawing);
}

void TesseractBoard::personToMove(bool) {
  if (turn == shell::Player::Blue) suddenDeath.restart(onePlayer());
}

int TesseractBoard::superHintCount() { return static_cast<int>(safeLines().size()); }

// The computer's edge is recorded and named the last move as it shows
// yellow: the referee judges an edge that completes a figure and then holds
// it (holdJudgedLine); the one that closes the turn tells so here, and
// holds a moment longer before the referee hands the move to Blue.
void TesseractBoard::drawComputerLine(int edge, bool closing) {
  showComputerEdge(edge);
  lastMoveOf(edge);
  recordEdge(edge, redOwner);
  linestate[edge] = static_cast<std::int32_t>(palette::redcolour);
  computerEdgeShowing_ = edge;
  if (!closing) return;
  updateMovesLeft();
  showComputerTurnClosing();
  holdJudgedLine();
  runtime().pause(closingEdgeMs, PauseMode::ProcessEvents);
}

// Every text tells what the last edge made: a typed edge stays in view a
// while, and the computer's yellow one then takes Red's colour.
void TesseractBoard::holdJudgedLine() {
  // The move-number route's two holds follow the judging here, as a typed
  // Line Thwonk group's follow its texts (flashThwonkGroup).
  if (std::exchange(typedEdgeShowing_, false)) {
    runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
    runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
    thinCubeLinesIfAsked();
  }
  if (const int edge = std::exchange(computerEdgeShowing_, 0); edge != 0) {
    runtime().pause(computerFlashMs, PauseMode::HoldEvents);
    drawComputerEdgeRed(locate(edge));
  }
}

// The computer's edge shows yellow where it is drawn, in a bar wide enough
// to catch the eye; the move numbers, laid above the overlays, stay on top.
void TesseractBoard::showComputerEdge(int edge) {
  const int position = locate(edge);
  for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
    overlay->visible = true;
    overlay->borderColour = palette::flashcolour;
  }
  overlays[position].borderWidth = computerFlashWidth;
  inverseOverlays[position].borderWidth = inverseComputerFlashWidth;
}

// Then it takes Red's overlays, thick lines and guide mark.
void TesseractBoard::drawComputerEdgeRed(int position) {
  markPosition(position, palette::redcolour);
  guideLines[position].borderStyle = LineStyle::Solid;
  guideLines[position].borderWidth = 2;
  thinCubeLinesIfAsked();
  if (accurateViewItem->checked) hideSeenThroughEdges();
}

}  // namespace tesseract
