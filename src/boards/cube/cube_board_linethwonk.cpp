// The cube board's Line Thwonk games: a move draws the chosen line and every
// line that meets it at a right angle, in the mover's colour; a square counts
// for the player whose colour all four of its sides carry. In the bonus game
// nobody draws the last free line: the program draws it and its neighbours in
// black, and the game ends.
//
// The owners in `lineowner` are the one record of the board: which lines are
// drawn, by whom, what is free, what the computer may choose, what a square
// counts for and what a redraw puts back all come from it.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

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
constexpr int groupFlashMs = 2000;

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

std::string movesLeft(std::size_t n) {
  if (n == 0) return "No moves left";
  if (n == 1) return "1 move left";
  return numText(static_cast<long long>(n)) + " moves left";
}

Colour turnColour(shell::Player p) { return p == shell::Player::Red ? palette::redcolour : palette::bluecolour; }

// A move's colour says whose lines it draws; black ones are nobody's.
std::int32_t ownerOf(Colour colour) {
  if (colour == palette::redcolour) return red;
  if (colour == palette::bluecolour) return blue;
  return CubeBoard::nobodysLine;
}

// One Line Thwonk click: the player's group, the end of the move and, in a
// one-player game, the computer's group inside the same click.
class ThwonkClick {
 public:
  explicit ThwonkClick(CubeBoard& board) : b(board) {}

  void click(int hotspot);
  void lastLine();
  // Draws one line of a group at its place, recorded under the game line
  // the current view shows there.
  void drawLine(int position, Colour colour);

 private:
  bool refused(int position);
  void walkGroup(int position, Colour colour);
  void centreWindow();
  void finish(bool passTurn);
  void flashGroup();
  void passTheTurn();
  shell::Counts recount();  // the squares each player holds now
  void computerReply();

  CubeBoard& b;
  std::vector<int> handled_;  // the places of the group being played
  Colour colour_ = 0;         // and their colour
  bool replied_ = false;      // the computer has answered in this click
};

std::int32_t& ownerAt(CubeBoard& b, int position) { return b.lineowner[b.lineAtPosition(position)]; }

// The free places in ascending order.
std::vector<int> freePositions(CubeBoard& b) {
  std::vector<int> free;
  for (int p = 1; p <= lines; ++p)
    if (ownerAt(b, p) == 0) free.push_back(p);
  return free;
}

void ThwonkClick::click(int hotspot) {
  // A finished game has no free line left and takes no move until New game.
  if (freePositions(b).empty()) return;
  b.showLastMoveAt(hotspot);
  const int position = hotspotline(hotspot);
  if (refused(position)) return;
  b.suddenDeath.stop();
  walkGroup(position, turnColour(b.turn));
  finish(true);
}

// The bonus game's last free line, drawn by nobody in black.
void ThwonkClick::lastLine() {
  b.lastMove->caption = "Last move: ";
  b.suddenDeath.stop();
  b.closeScorePanel();
  b.optionsMenu->enabled = b.gamesMenu->enabled = false;
  b.titlePanel->visible = false;
  b.superHintItem->enabled = b.bestHintItem->enabled = false;
  const std::vector<int> free = freePositions(b);
  if (free.empty()) return;
  shell::showInColour(*b.statusLine, palette::thwonkcolour);
  b.statusLine->caption = "Thwonk!";
  walkGroup(free.front(), palette::thwonkcolour);
  finish(false);
}

// Only the chosen line must be free; its neighbours are drawn again whoever
// drew them.
bool ThwonkClick::refused(int position) {
  if (ownerAt(b, position) == 0) return false;
  b.refuseLine();
  return true;
}

// The group is drawn in the mover's colour, black for nobody's last line.
void ThwonkClick::walkGroup(int position, Colour colour) {
  centreWindow();
  colour_ = colour;
  handled_.clear();
  for (int p : CubeBoard::linegroup(position)) {
    handled_.push_back(p);
    drawLine(p, colour);
  }
}

void ThwonkClick::drawLine(int position, Colour colour) {
  const int line = b.lineAtPosition(position);
  b.linestate[line] = CubeBoard::drawnLine;
  b.lineStrokes[position].borderWidth = drawnWidth;
  b.lineStrokes[position].borderColour = colour;
  b.lineowner[line] = ownerOf(colour);
  b.typedNumber->caption.clear();
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (b.cellline[s][k] == line) b.sideowner[s][k] = static_cast<std::int32_t>(colour);
}

void ThwonkClick::centreWindow() {
  shell::centreBoardWindow(b, 0);
  b.cumulativeScoreItem->checked = false;
}

// What follows the last line of a group.
void ThwonkClick::finish(bool passTurn) {
  flashGroup();
  if (passTurn) passTheTurn();
  const std::vector<int> free = freePositions(b);
  b.lineMovesLeft->caption = movesLeft(free.size());
  // The bonus game leaves nobody the last line; that move ends the game.
  if (free.size() == 1 && b.gamemode == CubeBoard::LineThwonkMove) {
    b.thwonkLastLine();
    return;
  }
  const shell::Counts held = recount();
  if (free.empty()) {
    b.suddenDeath.stop();
    b.endLineGame(held);
    return;
  }
  if (!b.onePlayer()) return;
  if (replied_) {
    // The computer has answered: the person is to move, with the full time.
    b.suddenDeath.restart(true);
    return;
  }
  computerReply();
}

void ThwonkClick::flashGroup() {
  for (int p : handled_) b.lineStrokes[p].borderColour = palette::flashcolour;
  b.runtime().pause(groupFlashMs, PauseMode::HoldEvents);
  for (int p : handled_) b.lineStrokes[p].borderColour = colour_;
  handled_.clear();
}

// Every move hands the turn over; there is no extra move in Line Thwonk.
void ThwonkClick::passTheTurn() {
  const bool blueMoved = b.passTurn() == shell::Player::Blue;
  shell::showInColour(*b.statusLine, turnColour(b.turn));
  b.statusLine->caption = blueMoved ? "Red's turn - Click a line" : "Blue's turn - Click a line";
}

// Squares are judged afresh after every move: one that counted can be lost.
shell::Counts ThwonkClick::recount() {
  int reds = 0, blues = 0;
  for (int place = 1; place <= squares; ++place) {
    Shape& mark = b.squareFills[place];
    mark.borderColour = colours::black;
    mark.visible = false;
    mark.borderWidth = markWidth;
    int redSides = 0, blueSides = 0;
    for (int k = 1; k <= 4; ++k) {
      const std::int32_t owner = ownerAt(b, b.cellline[place][k]);
      redSides += owner == red;
      blueSides += owner == blue;
    }
    if (redSides == 4) {
      ++reds;
      mark.borderColour = palette::redcolour;
      mark.visible = true;
    } else if (blueSides == 4) {
      ++blues;
      mark.borderColour = palette::bluecolour;
      mark.visible = true;
    }
  }
  b.blueScore->caption = numText(blues);
  b.redScore->caption = numText(reds);
  return {blues, reds};
}

// The computer takes any free line at random, whatever it gives away.
void ThwonkClick::computerReply() {
  replied_ = true;
  const std::vector<int> free = freePositions(b);
  const int n = static_cast<int>(free.size());
  const int k = std::clamp(randomPick(b.runtime().rnd(), n), 1, n);
  const int position = *std::next(free.begin(), k - 1);
  b.redTurnMarker->visible = false;
  b.blueTurnMarker->visible = true;
  b.showLastMoveAt(linehotspot(position));
  walkGroup(position, turnColour(b.turn));
  finish(true);
}

}  // namespace

std::span<const int> CubeBoard::linegroup(int position) {
  if (!groupRows.contains(position)) return {};
  const Row& row = groupRows[position];
  return {row.begin(), std::find(row.begin(), row.end(), 0)};
}

// The computer's fixed opening for Red, recorded like any Red move so that
// its lines are refused, counted and redrawn as Red's.
void CubeBoard::lineThwonkOpening() {
  ThwonkClick opening(*this);
  for (int line : openingLines) opening.drawLine(positionOfLine(line), palette::redcolour);
  lineMovesLeft->caption = movesLeft(freePositions(*this).size());
  shell::showInColour(*statusLine, palette::bluecolour);
  statusLine->caption = "Blue's turn - Click a line";
  turn = shell::Player::Blue;
  showTurnMarkers();
  // The person is to move: time that move.
  suddenDeath.restart(onePlayer());
}

void CubeBoard::playLineThwonk(int hotspot) { ThwonkClick(*this).click(hotspot); }

void CubeBoard::thwonkLastLine() { ThwonkClick(*this).lastLine(); }

}  // namespace cube
