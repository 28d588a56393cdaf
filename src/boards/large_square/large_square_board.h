// The large square board: the square grid of 9 (shell/square_grid.h), 81
// cells with a circle each between 180 lines, played on its top left n x n
// square for a size n of 5 to 9. Lines and cells keep their numbers of the
// grid of 9 at every size; whatever lies outside the playing square is
// hidden, counts as played and is never chosen. On Orbfield, at size 9 only,
// the left and right borders are joined, and so are the top and bottom.
//
// Vertical line 9c + r + 1 joins dots (c, r) and (c, r + 1); horizontal line
// 91 + 9r + c joins (c, r) and (c + 1, r); cell 9(r - 1) + c lies in row r,
// column c (both 1..9). Its sides are 1 top 90 + k, 2 right, 3 bottom 99 + k,
// 4 left.
//
// Games: the line game Ostrel (shell/ostrel.h) and the claim games Thwonk,
// Super Thwonk, Super Thwonk Plus (the window opens on it) and Ribbon Thwonk
// (Grendale at size 9 only) on the shared turn flow (shell/circle_games.h).
// A free line is 1 pixel wide in its design colour; a drawn line is 8 wide,
// Blue 0xFF0000 or Red 0x0000FF, black for the last circle the program
// plays for nobody, yellow while it flashes (colours are 0x00BBGGRR). Owner
// values are 1 Red and 2 Blue. A circle's fill shows who holds its cell, its
// ring green for a claim and purple for a cell settled by the recount.
#pragma once

#include <vector>

#include "forms/form.h"
#include "forms/table.h"
#include "shell/circle_games.h"
#include "shell/game_panel.h"
#include "shell/keypad.h"
#include "shell/moves_panel.h"
#include "shell/network_panel.h"
#include "shell/ostrel.h"
#include "shell/services.h"
#include "shell/square_grid.h"

namespace large_square {

inline constexpr shell::SquareGrid grid{.n = 9, .cornersTwinNeighbourSides = false};
inline constexpr int lines = grid.lines();
inline constexpr int cells = grid.cells();
inline constexpr int smallestSize = 5;
inline constexpr int largestSize = 9;

// The playing square of size n.
constexpr bool cellInSize(int cell, int n) { return (cell - 1) / 9 < n && (cell - 1) % 9 < n; }
constexpr bool lineInSize(int line, int n) {
  return grid.isVertical(line) ? grid.columnOf(line) <= n && grid.rowOf(line) < n
                               : grid.rowOf(line) <= n && grid.columnOf(line) < n;
}

// The colour of each line while it is free, as the board is designed.
forms::Colour designColour(int line);

class LargeSquareBoard : public forms::Form,
                         public shell::GamePanel,
                         public shell::GameMenus,
                         public shell::OstrelGame<LargeSquareBoard, lines, cells>,
                         public shell::CircleGames<LargeSquareBoard, cells, lines> {
 public:
  static constexpr int drawnWidth = 8;  // a drawn line, in pixels
  static constexpr shell::OstrelRules ostrelRules{
      .flashMs = 500, .holdMs = 250, .fillsCircle = true, .showsLastMove = true, .countsMovesLeft = true};

  // Indices of the Games Menu items; Zendle is hidden.
  enum Game { Ostrel = 0, Zendle = 1, Thwonk = 2, SuperThwonk = 3, SuperThwonkPlus = 4, RibbonThwonk = 5 };

  LargeSquareBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawn board ----
  forms::Array<forms::Line> lineStrokes;        // lines 1..180
  forms::Array<forms::Label> lineClickAreas;    // over the lines
  forms::Array<forms::Label> lineNumbers;       // the grid: each line's number beside it
  forms::Array<forms::Shape> circles;           // cells 1..81
  forms::Array<forms::Label> circleClickAreas;  // over the circles; the grid writes the cell numbers here
  forms::Array<forms::Label> sizeButtons;       // "5" .. "9"

  // ---- the status area beyond shell::GamePanel ----
  forms::Ctl<forms::Label> movesLeft;
  forms::Ctl<forms::Label> lastMove;
  shell::Keypad keypad;          // in its panel over the results list, with "V" and "<<<"
  shell::MovesPanel movesPanel;  // nothing shows it
  shell::NetworkPanel networkPanel;  // never shown; laid out its own way

  // ---- menus beyond shell::GameMenus ----
  forms::Ctl<forms::MenuItem> serverModeItem, clientModeItem;
  forms::Array<forms::MenuItem> sizeItems;  // 5..9, under Sub-Levels
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem;
  forms::Ctl<forms::MenuItem> keypadMenu, showKeypadItem;

  // ---- game state beyond the line game's and the circle games' ----
  int boardsize = largestSize;
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int gamemode = SuperThwonkPlus;
  int roundlogged = 0;  // the finished game's rows are in the results list

  // ---- procedures ----
  void onLoad() override;
  void onResize() override;
  void chooseGame(int index);
  void chooseSize(int size);
  void placeGameOver(int size);
  void changeSubLevel();
  void choosePlayers(int index);
  void toggleGrid();
  void newGame();
  void playLine(int line);
  void claimCircle(int cell);
  // The computer's circle and the last free one: a taken cell is passed
  // over without a word.
  void autoClaim(int cell);
  // What follows a claim, and a New game that Red opens.
  void afterClaim();
  void playTypedMove();
  // Once a game's rows are written: the keypad makes way for New game.
  void finishRound();

  // Lines and cells outside the chosen size are never free, chosen or
  // counted.
  bool lineInPlay(int line) const { return lineInSize(line, boardsize); }
  bool circleInPlay(int cell) const { return cellInSize(cell, boardsize); }

  // The lines a claim of `cell` draws in the game chosen, on the sub-level
  // in force.
  std::vector<int> claimLines(int cell) const;
  bool claimGame() const { return gamemode != Ostrel && gamemode != Zendle; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return claimGame() ? claimTurn.toClaim : turn; }
  bool onePlayer() const { return playerItems[0].checked; }
  bool orbfield() const { return subLevels.orbfield(); }
  int checkedSize() const;

 protected:
  void design() override;

 private:
  void designBoard();
  void designStatus();
  void designKeypad();
  void designNetworkPanel();
  void designMenus();
  void hideSizeButtons();
  void takeCircle(int cell);

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::OstrelBoard<LargeSquareBoard>);
static_assert(shell::PanelBoard<LargeSquareBoard>);
static_assert(shell::CircleBoard<LargeSquareBoard>);

}  // namespace large_square
