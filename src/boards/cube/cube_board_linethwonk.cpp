// The cube board's Line Thwonk games: a move draws the chosen line and every
// line that meets it at a right angle, in the mover's colour; a square counts
// for the player whose colour all four of its sides carry. In the bonus game
// nobody draws the last free line: the program draws it and its neighbours in
// black, and the game ends. The flow is the shell's (shell/line_thwonk.h);
// the board gives its groups and the hooks below, by line place.
//
// The owners in `lineowner` are the one record of the board: which lines are
// drawn, by whom, what is free, what the computer may choose, what a square
// counts for and what a redraw puts back all come from it.
#include <algorithm>
#include <array>
#include <string>

#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr int red = CubeBoard::redOwner, blue = CubeBoard::blueOwner;
constexpr int drawnWidth = CubeBoard::drawnWidth;
constexpr int markWidth = CubeBoard::settledWidth;
constexpr shell::FigureFlash groupFlash{.ms = 2000};

// Per line place, the places one move draws, in the order it draws them: the
// place itself, then every place that meets it at a right angle at either
// end (4, 6 or 8 of them). Which places belong follows from the squares; the
// order within a row is the board's own and has no rule, so the rows are data.
constexpr int widestGroup = 9;
using Row = std::array<int, widestGroup>;
constexpr auto groupRows = tableOf<Row, lines>({
    {1, 37, 12, 38, 11},
    {2, 38, 11, 39, 10},
    {3, 9, 12, 40, 41, 8, 11},
    {4, 7, 10, 42, 41, 8, 11},
    {5, 43, 9, 44, 8},
    {6, 45, 7, 44, 8},
    {7, 45, 42, 4, 6},
    {8, 44, 41, 4, 6, 5, 3},
    {9, 43, 40, 5, 3},
    {10, 42, 39, 4, 2},
    {11, 41, 38, 4, 2, 3, 1},
    {12, 37, 40, 3, 1},
    {13, 46, 37, 24, 23, 47, 38},
    {14, 48, 39, 22, 23, 47, 38},
    {15, 49, 40, 21, 24, 50, 41, 20, 23},
    {16, 51, 42, 19, 22, 50, 41, 20, 23},
    {17, 52, 43, 21, 20, 53, 44},
    {18, 54, 45, 19, 20, 53, 44},
    {19, 51, 54, 42, 45, 18, 16},
    {20, 18, 16, 41, 44, 53, 50, 17, 15},
    {21, 52, 49, 43, 40, 17, 15},
    {22, 51, 48, 42, 39, 16, 14},
    {23, 16, 14, 41, 38, 50, 47, 15, 13},
    {24, 49, 46, 37, 40, 15, 13},
    {25, 36, 46, 35, 47},
    {26, 34, 48, 35, 47},
    {27, 33, 36, 49, 50, 32, 35},
    {28, 31, 34, 51, 50, 32, 35},
    {29, 52, 33, 53, 32},
    {30, 54, 31, 53, 32},
    {31, 54, 51, 30, 28},
    {32, 53, 50, 30, 28, 29, 27},
    {33, 52, 49, 29, 27},
    {34, 51, 48, 28, 26},
    {35, 50, 47, 28, 26, 27, 25},
    {36, 46, 49, 27, 25},
    {37, 12, 1, 24, 13},
    {38, 23, 11, 2, 1, 14, 13},
    {39, 10, 2, 22, 14},
    {40, 15, 3, 9, 12, 21, 24},
    {41, 3, 4, 8, 11, 16, 15, 20, 23},
    {42, 16, 4, 7, 10, 22, 19},
    {43, 5, 9, 17, 21},
    {44, 20, 8, 6, 5, 18, 17},
    {45, 6, 7, 18, 19},
    {46, 36, 25, 24, 13},
    {47, 23, 35, 26, 25, 14, 13},
    {48, 34, 26, 22, 14},
    {49, 33, 36, 15, 27, 21, 24},
    {50, 27, 28, 32, 35, 16, 15, 20, 23},
    {51, 28, 16, 31, 34, 22, 19},
    {52, 29, 33, 17, 21},
    {53, 20, 32, 30, 29, 18, 17},
    {54, 30, 31, 18, 19},
});

// The fixed opening the computer draws for Red, as game lines of view 1.
constexpr std::array<int, 9> openingLines = {40, 23, 15, 49, 21, 20, 24, 50, 41};

constexpr shell::MovesLeftWords thwonkMovesLeftWords{" moves left", " move left", "No moves left"};

Colour turnColour(shell::Player p) { return p == shell::Player::Red ? palette::redcolour : palette::bluecolour; }

// A move's colour says whose lines it draws; black ones are nobody's.
std::int32_t ownerOf(Colour colour) {
  if (colour == palette::redcolour) return red;
  if (colour == palette::bluecolour) return blue;
  return CubeBoard::nobodysLine;
}

Colour colourOf(std::int32_t owner) {
  if (owner == red) return palette::redcolour;
  if (owner == blue) return palette::bluecolour;
  return 0;
}

std::int32_t& ownerAt(CubeBoard& b, int position) { return b.lineowner[b.lineAtPosition(position)]; }

}  // namespace

std::span<const int> CubeBoard::linegroup(int position) {
  if (!groupRows.contains(position)) return {};
  const Row& row = groupRows[position];
  return {row.begin(), std::find(row.begin(), row.end(), 0)};
}

// The computer's fixed opening for Red, recorded like any Red move so that
// its lines are refused, counted and redrawn as Red's.
void CubeBoard::lineThwonkOpening() {
  // The game's first move greys the menus, as the person's first line does:
  // no other game is laid out over its lines.
  menuLock.lock();
  for (int line : openingLines) drawThwonkLine(positionOfLine(line), palette::redcolour);
  shell::writeMovesLeft(*lineMovesLeft, shell::thwonkLinesLeft(*this), thwonkMovesLeftWords);
  shell::showInColour(*statusLine, palette::bluecolour);
  statusLine->caption = "Blue's turn - Click a line";
  turn = shell::Player::Blue;
  showTurnMarkers();
  // The person is to move: time that move.
  suddenDeath.restart(onePlayer());
}

void CubeBoard::playLineThwonk(int hotspot) {
  // The window comes back to the middle before the line is judged, so a
  // drawn line refused (every line, once the game is over) moves it too.
  shell::centreBoardWindow(*this, 0);
  cumulativeScoreItem->checked = false;
  shell::playLineThwonk(*this, hotspotline(hotspot));
}

// ---- Line Thwonk's hooks (shell/line_thwonk.h) --------------------------------------

shell::LineThwonkPlay CubeBoard::lineThwonkPlay() const { return {.thwonkMove = gamemode == LineThwonkMove}; }

// Only the chosen line must be free; its neighbours are drawn again whoever
// drew them.
bool CubeBoard::thwonkLineFree(int position) const { return lineowner[lineAtPosition(position)] == 0; }

// The group is drawn in the mover's colour, black for nobody's last line.
void CubeBoard::takeThwonkGroup(int position, shell::ThwonkMover who) {
  switch (who) {
    case shell::ThwonkMover::Player:
      suddenDeath.stop();
      break;
    case shell::ThwonkMover::Computer:
      shell::markTurnOf(*this, shell::Player::Blue);
      break;
    case shell::ThwonkMover::Nobody:
      break;
  }
  if (who != shell::ThwonkMover::Nobody) showLastMoveAt(linehotspot(position));
  const Colour colour = who == shell::ThwonkMover::Nobody ? palette::thwonkcolour : turnColour(turn);
  shell::centreBoardWindow(*this, 0);
  cumulativeScoreItem->checked = false;
  const std::span<const int> group = linegroup(position);
  for (int p : group) drawThwonkLine(p, colour);
}

// The group flashes as one, then shows its colours again.
void CubeBoard::flashThwonkGroup(int position, shell::ThwonkMover) { flashPlaces(linegroup(position), groupFlash); }

// Draws one line of a group at its place, recorded under the game line the
// current view shows there.
void CubeBoard::drawThwonkLine(int position, Colour colour) {
  const int line = lineAtPosition(position);
  linestate[line] = drawnLine;
  lineStrokes[position].borderWidth = drawnWidth;
  lineStrokes[position].borderColour = colour;
  lineowner[line] = ownerOf(colour);
  typedNumber->caption.clear();
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (cellline[s][k] == line) sideowner[s][k] = static_cast<std::int32_t>(colour);
}

// Every move hands the turn over; there is no extra move in Line Thwonk.
void CubeBoard::passThwonkTurn(shell::ThwonkMover) {
  const bool blueMoved = passTurn() == shell::Player::Blue;
  shell::showInColour(*statusLine, turnColour(turn));
  statusLine->caption = blueMoved ? "Red's turn - Click a line" : "Blue's turn - Click a line";
}

// A square counts while its four sides carry one player's colour; a square
// that counted can be lost.
shell::Counts CubeBoard::recountLineThwonk() {
  const shell::Counts held = shell::countHeldFigures(
      squares,
      [this](int place) {
        std::array<Colour, 4> sides{};
        for (int k = 1; k <= 4; ++k)
          sides[static_cast<std::size_t>(k - 1)] = colourOf(ownerAt(*this, cellline[place][k]));
        return sides;
      },
      [this](int place, Colour holder) {
        Shape& mark = squareFills[place];
        settledring[place] = 1;
        if (holder != 0) {
          shell::showSettled(mark, markWidth, holder);
          return;
        }
        mark.borderColour = colours::black;
        mark.visible = false;
        mark.borderWidth = markWidth;
      });
  blueScore->caption = numText(held.blue);
  redScore->caption = numText(held.red);
  return held;
}

void CubeBoard::showThwonkMovesLeft(int left) { shell::writeMovesLeft(*lineMovesLeft, left, thwonkMovesLeftWords); }

// The bonus game's last free line, drawn by nobody in black.
void CubeBoard::beginThwonkMove(int) {
  lastMove->caption = "Last move: ";
  suddenDeath.stop();
  closeScorePanel();
  menuLock.lock();
  titlePanel->visible = false;
  hintLock.lock();
  shell::showInColour(*statusLine, palette::thwonkcolour);
  statusLine->caption = "Thwonk!";
}

void CubeBoard::endLineThwonk(shell::Counts held) {
  suddenDeath.stop();
  endLineGame(held);
}

// The computer has answered: the person is to move, with the full time.
void CubeBoard::personToMoveInThwonk() { suddenDeath.restart(true); }

}  // namespace cube
