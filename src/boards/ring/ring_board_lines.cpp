// Ostrel on the ring: the person's line, the referee that scores and
// flashes completed squares, the computer's lines and the hints; and the
// drawer and square painters that every game of the board paints with.
#include <algorithm>

#include "boards/ring/ring_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int flashMs = 3000;     // a scored square shows yellow
constexpr int thinkMs = 1000;     // before the computer's line shows
constexpr int computerMs = 1000;  // its line in yellow
}  // namespace

// ---- drawing ---------------------------------------------------------------------

void RingBoard::drawLine(int line, Colour colour) {
  for (int copy = 0; copy < copiesOf(line); ++copy) {
    Line& stroke = lineStrokes[10 * line + copy];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = colour;
  }
}

// Every copy of each side but a link's dotted one, which lies in a drawing
// where the square shows no marker.
template <typename Paint>
void RingBoard::paintSquare(int square, Paint paint) {
  if (!SquareSides::contains(square)) return;
  for (int side = 1; side <= 4; ++side) {
    const int line = cellline[square][side];
    for (int copy = isLink(line) ? 1 : 0; copy < copiesOf(line); ++copy) paint(lineStrokes[10 * line + copy], side);
  }
}

void RingBoard::flashSquare(int square) {
  if (!SquareSides::contains(square)) return;
  for (int side = 1; side <= 4; ++side)
    flashsaved[side] = sideowner[square][side] == blue ? bluePlayerName->backColour : redPlayerName->backColour;
  paintSquare(square, [](Line& stroke, int) { stroke.borderColour = palette::flashcolour; });
}

void RingBoard::restoreSquare(int square) {
  paintSquare(square, [this](Line& stroke, int side) { stroke.borderColour = flashsaved[side]; });
}

void RingBoard::widenSquare(int square) {
  paintSquare(square, [](Line& stroke, int) { stroke.borderWidth = drawnWidth; });
}

void RingBoard::paintSquareInMoverColour(int square) {
  paintSquare(square, [this](Line& stroke, int) { stroke.borderColour = statusLine->foreColour; });
}

void RingBoard::setSideOwners(int line, int owner) {
  for (int square = 1; square <= squares; ++square)
    for (int side = 1; side <= 4; ++side)
      if (cellline[square][side] == line) sideowner[square][side] = owner;
}

// ---- the person's line ---------------------------------------------------------------

void RingBoard::playLine(int area) {
  gridTip->visible = false;
  if (busy == 1) return;
  const int line = lineOfArea(area);
  if (lineThwonkGame()) {
    playLineThwonk(line);
    return;
  }
  lockMenus(true);
  if (gamemode != Ostrel) return;
  bestHintItem->enabled = false;
  superHintItem->enabled = false;
  playOstrelLine(line);
}

void RingBoard::playOstrelLine(int line) {
  if (lineowner[line] > 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  --movesleft;
  movesLeft->caption = numText(movesleft) + " moves left";
  const bool redDraws = turn == 1;
  turn = redDraws ? 0 : 1;
  const int owner = redDraws ? red : blue;
  lineowner[line] = owner;
  setSideOwners(line, owner);
  drawLine(line, redDraws ? palette::redcolour : palette::bluecolour);
  lineNumbers[line].visible = false;
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  referee();
}

// ---- the referee ---------------------------------------------------------------------

int RingBoard::countDrawnSides() {
  int squaresWithThree = 0;
  for (int square = 1; square <= squares; ++square) {
    sidecount[square] = 0;
    for (int side = 1; side <= 4; ++side)
      if (sideowner[square][side] != 0) ++sidecount[square];
    if (sidecount[square] == 3) candidates[++squaresWithThree] = square;
  }
  return squaresWithThree;
}

// Credits the squares the last line completed to its player, who draws
// again, and says so.
std::vector<int> RingBoard::scoreCompletedSquares() {
  countDrawnSides();
  std::vector<int> scored;
  for (int square = 1; square <= squares; ++square)
    if (sidecount[square] == 4 && cellscored[square] == 0) {
      scored.push_back(square);
      cellscored[square] = 1;
    }
  const int n = static_cast<int>(scored.size());
  if (n > 0) {
    Ctl<Label>& count = turn == 1 ? blueScore : redScore;
    turn = turn == 1 ? 0 : 1;
    count->caption = numText(static_cast<long long>(val(count->caption)) + n);
  }
  announce(n);
  return scored;
}

void RingBoard::announce(int scored) {
  const char* mover = turn == 1 ? "Red" : "Blue";
  switch (scored) {
    case 0:
      showStatus(turn == 1 ? palette::redcolour : palette::bluecolour,
                 std::string("No score    ") + mover + "'s turn.");
      break;
    case 1: statusLine->caption = std::string(" Score!      ") + mover + " goes again."; break;
    case 2: statusLine->caption = "  Double score!      Two cool!"; break;
    case 3: statusLine->caption = "  Triple score!      Wow!"; break;
    default: statusLine->caption = "  Quadruple score!    Amazing!"; break;
  }
}

void RingBoard::endOfGame() {
  gameover = 1;
  shell::recordgameFromCountCaptions(shell::scoreboardOf(*this));
  resultsList->visible = true;
  for (auto* label : {&blueSubtotal, &redSubtotal, &blueHeading, &redHeading}) (*label)->visible = true;
  setFocus(*newGameButton);
}

// Free lines that give no square its third side, into `candidates`; their
// number.
int RingBoard::safeLines() {
  Table<bool, lines> unsafe{};
  for (int square = 1; square <= squares; ++square)
    if (sidecount[square] == 2)
      for (int line : cellline[square]) unsafe[line] = true;
  int count = 0;
  for (int line = 1; line <= lines; ++line)
    if (lineowner[line] == 0 && !unsafe[line]) candidates[++count] = line;
  return count;
}

void RingBoard::referee() {
  for (;;) {
    // Checked on every pass: the computer's line that ends the game ends it
    // in the nested pass, and this one would announce a next move over
    // GAME OVER.
    if (gameOverWords[0].visible) return;
    for (int square : scoreCompletedSquares()) {
      flashSquare(square);
      runtime().pause(flashMs, PauseMode::ProcessEvents);
      restoreSquare(square);
    }
    if (movesleft < 1) {
      if (gameover == 0) endOfGame();
      return;
    }
    if (turn != 1 || !onePlayer()) return;

    // The computer completes the lowest square that lacks one side,
    // through its first free side, and the referee judges that line before
    // it draws again.
    const int threes = countDrawnSides();
    if (threes > 0) busy = 1;
    turn = 0;
    if (threes > 0) {
      const int square = candidates[1];
      int side = 1;
      while (sideowner[square][side] != 0) ++side;
      computerLine(cellline[square][side]);
      continue;
    }
    int count = safeLines();
    if (count == 0) {
      if (hintItem->checked) runtime().msgBox("No good moves left");
      for (int line = 1; line <= lines; ++line)
        if (lineowner[line] == 0) candidates[++count] = line;
    }
    busy = 0;
    computerLine(candidates[std::clamp(randomPick(runtime().rnd(), count), 1, count)]);
    showStatus(palette::bluecolour, "No score    Blue's turn.");
    return;
  }
}

// The computer's line: a moment's thought, a moment in yellow, then dark red.
void RingBoard::computerLine(int line) {
  turn = 0;
  lineowner[line] = red;
  setSideOwners(line, red);
  runtime().pause(thinkMs, PauseMode::HoldEvents);
  drawLine(line, palette::flashcolour);
  runtime().pause(computerMs, PauseMode::HoldEvents);
  drawLine(line, palette::darkredcolour);
  --movesleft;
  movesLeft->caption = numText(movesleft) + " moves left";
  lastMove->caption = "Last move: " + numText(moveNumber(line));
  lineNumbers[line].visible = false;
  referee();
  rebuildHints();
}

// ---- hints -------------------------------------------------------------------------

void RingBoard::rebuildHints() {
  hintsList->clear();
  countDrawnSides();
  // After the game's last line nobody is to move.
  if (gameover == 0) {
    statusLine->foreColour = turn == 1 ? palette::redcolour : palette::bluecolour;
    statusLine->caption = std::string("No score    ") + (turn == 1 ? "Red" : "Blue") + "'s turn.";
  }
  turn = 0;
  const int count = safeLines();
  if (count > 0) {
    for (int k = 1; k <= count; ++k) hintsList->addItem(numText(moveNumber(candidates[k])));
    nonScoringMovesLeft->caption = numText(count) + " non-scoring moves left";
    return;
  }
  if (nonScoringMovesLeft->visible) nonScoringMovesLeft->caption = "No non-scoring moves left";
  nonScoringMovesLeft->visible = false;
  hintsList->visible = false;
}

}  // namespace ring
