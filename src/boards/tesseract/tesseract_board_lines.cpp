// The line games: a move takes one of the 32 edges. Ostrel scores the
// squares a move completes (Plexor the cubes, Zendle the squares the mover
// drew alone), and the scorer moves again; the computer plays Red and finds
// its edge by the drawn cubes' colours, so it lands right in any view. Line
// Thwonk also takes the six edges that meet the played one, counts squares
// by colour and strictly alternates.
//
// Taken edges are read from the records, never from line widths, which
// "Minimize fatness of lines" thins.
#include <algorithm>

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

const char* scoreText(int figures) {
  switch (figures) {
    case 2:
      return "  Double score!      Two cool!";
    case 3:
      return "  Triple score!      Awesome!";
    default:
      return " Quadruple score!   Killer move!";
  }
}

}  // namespace

bool TesseractBoard::inPlay(int position) const {
  return !halfLevel() ||
         std::find(std::begin(inertPositions), std::end(inertPositions), position) == std::end(inertPositions);
}

void TesseractBoard::lastMoveOf(int edge) { lastMove->caption = "Last move: " + numText(shownumber(edge)); }

int TesseractBoard::playableEdges() const {
  int n = 0;
  for (int edge = 1; edge <= edges; ++edge) {
    const bool free = gamemode == LineThwonk ? linestate[edge] == 0 : lineowner[edge] == 0;
    n += free && inPlay(locate(edge));
  }
  return n;
}

// ---- a player's edge move ------------------------------------------------------

void TesseractBoard::playTarget(int target) {
  const int position = targetedge(target);
  if (position == 0) {
    lockMenus();
    return;
  }
  playEdgeMove(position, false);
}

void TesseractBoard::playPosition(int position) { playEdgeMove(position, true); }

void TesseractBoard::recordEdge(int edge, int owner) {
  lineowner[edge] = owner;
  for (int square = 1; square <= squares; ++square)
    for (int k = 1; k <= 4; ++k)
      if (cellline[square][k] == edge) sideowner[square][k] = owner;
  for (int cube = 1; cube <= cubes; ++cube)
    for (int slot = 1; slot <= 12; ++slot)
      if (cubeline[cube][slot] == edge) cubeedgeowner[cube][slot] = owner;
}

void TesseractBoard::playEdgeMove(int position, bool byNumber) {
  lockMenus();
  if (compbusy == 1 || claimGame()) return;
  // A move shows every drawn cube again.
  for (int k = 1; k <= 10; ++k) {
    cubeSwitches[k].setValue(1);
    cubeSwitches[k].visible = false;
  }
  if (!inPlay(position)) return;
  const int edge = edgeShownAt(position);
  if (edge == 0) return;
  if (gamemode == LineThwonk) {
    if (linestate[edge] != 0 || lineThwonkOver()) {
      runtime().msgBox("Invalid move!");
      return;
    }
  } else if (lineowner[edge] != 0) {
    runtime().msgBox(
        "Invalid move. You have clicked on a move already taken or clicked too close to a line which was already "
        "filled in. Please try again.");
    return;
  }
  const Colour colour = turn == 1 ? palette::redcolour : palette::bluecolour;
  const int owner = turn == 1 ? redOwner : blueOwner;
  if (gamemode != LineThwonk) markPosition(position, colour);
  guideLines[position].borderStyle = LineStyle::Solid;
  guideLines[position].borderWidth = 2;
  if (byNumber) runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
  linestate[edge] = static_cast<std::int32_t>(colour);
  lastMoveOf(edge);
  recordEdge(edge, owner);
  markPosition(position, colour);
  if (gamemode != LineThwonk) {
    for (const CubeLine& l : positionlines(position)) cubeLine(l.cube, l.index).borderWidth = takenWidth;
  } else {
    // Line Thwonk takes the overlays only; its cube lines stay thin.
    for (const CubeLine& l : positionlines(position))
      cubeLine(l.cube, l.index).borderWidth = inverseLine(l.cube, l.index).borderWidth = 1;
  }
  std::vector<int> neighbours;
  if (gamemode == LineThwonk)
    for (int other : lineadj(edge)) {
      const int place = locate(other);
      neighbours.push_back(place);
      linestate[other] = static_cast<std::int32_t>(colour);
      recordEdge(other, owner);
      for (Line* overlay : {&overlays[place], &inverseOverlays[place]}) {
        overlay->visible = true;
        overlay->borderColour = byNumber ? palette::flashcolour : colour;
      }
      overlays[place].borderWidth = overlayWidth;
      inverseOverlays[place].borderWidth = inverseOverlayWidth;
    }
  if (byNumber) {
    runtime().pause(numberRoutePauseMs, PauseMode::HoldEvents);
    for (int place : neighbours) overlays[place].borderColour = inverseOverlays[place].borderColour = colour;
  }
  passTurnTo(turn == 1);
  if (gamemode != LineThwonk) {
    backoff();
    checkwins();
    return;
  }
  settleLineThwonk(neighbours, byNumber);
}

// ---- Line Thwonk's end of a move -------------------------------------------------

void TesseractBoard::settleLineThwonk(const std::vector<int>&, bool byNumber) {
  recountClaims();
  const int left = playableEdges();
  movesLeft->caption = numText(left) + " moves left";
  if (left < 1) {
    endLineThwonk(byNumber);
    return;
  }
  if (turn != 1 || !onePlayer()) return;
  // The computer's reply: a random free edge, played where it is drawn.
  std::vector<int> candidates;
  for (int edge = 1; edge <= edges; ++edge)
    if (linestate[edge] == 0 && inPlay(locate(edge))) candidates.push_back(edge);
  const int pick = randomPick(runtime().rnd(), static_cast<int>(candidates.size()));
  playEdgeMove(locate(candidates[static_cast<std::size_t>(pick - 1)]), true);
}

void TesseractBoard::endLineThwonk(bool byNumber) {
  runtime().pause(lineThwonkEndMs[byNumber ? 1 : 0], PauseMode::HoldEvents);
  endLineGame();
}

void TesseractBoard::endLineGame() {
  if (roundlogged == 1) return;
  roundlogged = 1;
  suddenDeath.stop();
  openScorePanel();
  shell::recordgame(scoreboard());
  keypad.panel->visible = false;
  setFocus(*newGameButton);
}

// ---- Red's opening ---------------------------------------------------------------

void TesseractBoard::openLineGameForRed() {
  if (gamemode == LineThwonk) {
    if (!onePlayer()) return;
    lockMenus();
    std::vector<int> places;
    for (int position = 1; position <= edges; ++position)
      if (inPlay(position)) places.push_back(position);
    const int pick = randomPick(runtime().rnd(), static_cast<int>(places.size()));
    playEdgeMove(places[static_cast<std::size_t>(pick - 1)], true);
    return;
  }
  turn = 1;
  checkwins();
}

// ---- the referee ------------------------------------------------------------------

// The figure's overlays turn yellow for a moment, and with Cheat on so do a
// square's four guide lines.
void TesseractBoard::flashFigure(const std::vector<int>& positions, int square) {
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
  if (accurateViewItem->checked) losefour();
}

void TesseractBoard::checkwins() {
  suddenDeath.stop();
  lockMenus();
  otherGames.menu->enabled = subLevelsMenu->enabled = accurateViewItem->enabled = false;
  if (!cheatItem->checked) quecheat();
  for (;;) {
    // Who made the move: the turn has already passed to the other player.
    const bool blueMoved = turn == 1;
    const int moverOwner = blueMoved ? blueOwner : redOwner;
    std::vector<int> completed;
    if (gamemode == Plexor) {
      for (int cube = 1; cube <= cubes; ++cube) {
        int drawn = 0;
        for (int slot = 1; slot <= 12; ++slot) drawn += cubeedgeowner[cube][slot] != 0;
        if (drawn == 12 && cubescored[cube] == 0) completed.push_back(cube);
      }
    } else {
      for (int square = 1; square <= squares; ++square) {
        int drawn = 0;
        for (int k = 1; k <= 4; ++k)
          drawn += gamemode == Zendle ? sideowner[square][k] == moverOwner : sideowner[square][k] != 0;
        if (drawn == 4 && cellscored[square] == 0) completed.push_back(square);
      }
    }
    const int k = static_cast<int>(completed.size());
    const std::string scorer = blueMoved ? "Blue" : "Red";
    if (k > 0) {
      Label& count = blueMoved ? *blueScore : *redScore;
      count.caption = numText(static_cast<long long>(val(count.caption)) + k);
      if (gamemode != Zendle) {
        // The scorer moves again, and the status line says so in its colour.
        turn = blueMoved ? 0 : 1;
        blueTurnMarker->visible = blueMoved;
        redTurnMarker->visible = !blueMoved;
        statusLine->foreColour = blueMoved ? palette::bluecolour : palette::redcolour;
      } else {
        statusLine->foreColour = blueMoved ? palette::redtextcolour : palette::bluecolour;
      }
      const std::string next = turn == 1 ? "Red" : "Blue";
      statusLine->caption = k == 1 ? (gamemode == Zendle ? " Score!      " + next + "'s turn now."
                                                         : " Score!      " + scorer + " goes again.")
                                   : scoreText(k);
    } else {
      statusLine->caption = std::string("No score    ") + (turn == 1 ? "Red" : "Blue") + "'s turn.";
      statusLine->foreColour = turn == 1 ? palette::redcolour : palette::bluecolour;
    }
    for (int figure : completed) {
      std::vector<int> places;
      if (gamemode == Plexor) {
        cubescored[figure] = 1;
        for (int slot = 1; slot <= 12; ++slot) places.push_back(locate(cubeline[figure][slot]));
      } else {
        cellscored[figure] = 1;
        for (int side = 1; side <= 4; ++side) places.push_back(locate(cellline[figure][side]));
        runtime().pause(shortPauseMs, PauseMode::ProcessEvents);
      }
      flashFigure(places, gamemode == Plexor ? 0 : figure);
    }
    movesLeft->caption = numText(std::count(lineowner.begin(), lineowner.end(), 0)) + " moves left";
    if (playableEdges() == 0) {
      endLineGame();
      return;
    }
    if (turn == 1 && onePlayer() && gamemode != Zendle) {
      if (computerLine()) continue;
    }
    break;
  }
  const int safe = superHintCount();
  if (safe > 0 && superHintItem->checked) circleMovesLeft->caption = numText(safe) + " non-scoring moves left";
  if (safe == 0) circleMovesLeft->visible = false;
  if (turn == 0) suddenDeath.restart(onePlayer());
}

// The free playable edges that give no square its third side (Plexor: no
// cube its eleventh edge).
std::vector<int> TesseractBoard::safeEdges() const {
  std::vector<bool> danger(edges + 1, false);
  if (gamemode == Plexor) {
    for (int cube = 1; cube <= cubes; ++cube) {
      int drawn = 0;
      for (int slot = 1; slot <= 12; ++slot) drawn += cubeedgeowner[cube][slot] != 0;
      if (drawn == 10)
        for (int slot = 1; slot <= 12; ++slot) danger[static_cast<std::size_t>(cubeline[cube][slot])] = true;
    }
  } else {
    for (int square = 1; square <= squares; ++square) {
      int drawn = 0;
      for (int k = 1; k <= 4; ++k) drawn += sideowner[square][k] != 0;
      if (drawn == 2)
        for (int k = 1; k <= 4; ++k) danger[static_cast<std::size_t>(cellline[square][k])] = true;
    }
  }
  std::vector<int> out;
  for (int edge = 1; edge <= edges; ++edge)
    if (lineowner[edge] == 0 && !danger[static_cast<std::size_t>(edge)] && inPlay(locate(edge))) out.push_back(edge);
  return out;
}

int TesseractBoard::superHintCount() const { return static_cast<int>(safeEdges().size()); }

// The computer's move: the lowest figure lacking one side is completed and
// the referee passes again (true); else a random safe edge, else any
// playable one, closes its turn (false).
bool TesseractBoard::computerLine() {
  turn = 0;
  if (gamemode == Plexor) {
    for (int cube = 1; cube <= cubes; ++cube) {
      int drawn = 0, missing = 0;
      for (int slot = 1; slot <= 12; ++slot) {
        drawn += cubeedgeowner[cube][slot] != 0;
        if (cubeedgeowner[cube][slot] == 0) missing = cubeline[cube][slot];
      }
      if (drawn != 11 || !inPlay(locate(missing))) continue;
      compbusy = 1;
      showComputerEdge(missing);
      lastMoveOf(missing);
      recordEdge(missing, redOwner);
      linestate[missing] = static_cast<std::int32_t>(palette::redcolour);
      return true;
    }
  } else {
    for (int square = 1; square <= squares; ++square) {
      int drawn = 0, missing = 0;
      for (int k = 1; k <= 4; ++k) {
        drawn += sideowner[square][k] != 0;
        if (sideowner[square][k] == 0) missing = cellline[square][k];
      }
      if (drawn != 3 || !inPlay(locate(missing))) continue;
      compbusy = 1;
      showComputerEdge(missing);
      lastMoveOf(missing);
      recordEdge(missing, redOwner);
      linestate[missing] = static_cast<std::int32_t>(palette::redcolour);
      return true;
    }
  }
  std::vector<int> candidates = safeEdges();
  if (candidates.empty()) {
    if (hintItem->checked) runtime().msgBox("No good moves left");
    circleMovesLeft->visible = false;
    for (int edge = 1; edge <= edges; ++edge)
      if (lineowner[edge] == 0 && inPlay(locate(edge))) candidates.push_back(edge);
  }
  const int edge =
      candidates[static_cast<std::size_t>(randomPick(runtime().rnd(), static_cast<int>(candidates.size())) - 1)];
  compbusy = 0;
  movesLeft->caption = numText(std::count(lineowner.begin(), lineowner.end(), 0) - 1) + " moves left";
  // The closing edge stays a move of the computer: nothing else plays meanwhile.
  compbusy = 1;
  showComputerEdge(edge);
  runtime().pause(closingEdgeMs, PauseMode::ProcessEvents);
  compbusy = 0;
  lastMoveOf(edge);
  recordEdge(edge, redOwner);
  linestate[edge] = static_cast<std::int32_t>(palette::redcolour);
  blueTurnMarker->visible = true;
  redTurnMarker->visible = false;
  statusLine->foreColour = palette::bluecolour;
  statusLine->caption = "No score    Blue's turn.";
  return false;
}

// The computer's edge shows yellow for a moment where it is drawn, then
// takes Red's overlays, thick lines and guide mark.
void TesseractBoard::showComputerEdge(int edge) {
  const int position = locate(edge);
  for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
    overlay->visible = true;
    overlay->borderColour = palette::flashcolour;
  }
  overlays[position].borderWidth = overlayWidth;
  inverseOverlays[position].borderWidth = inverseOverlayWidth;
  runtime().pause(computerFlashMs, PauseMode::HoldEvents);
  markPosition(position, palette::redcolour);
  guideLines[position].borderStyle = LineStyle::Solid;
  guideLines[position].borderWidth = 2;
  backoff();
  if (accurateViewItem->checked) losefour();
}

}  // namespace tesseract
