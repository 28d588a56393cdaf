// The triangle board: a hexagon of side 3 cut into 54 triangles by 90 lines
// (numbering in triangle_tables.h), with a circle in each triangle. It is
// played at three sizes: Normal (the whole hexagon), Smaller (37 triangles,
// 63 lines) and Mini (the hexagon of side 2 in the middle: 24 triangles, 42
// lines); lines and triangles outside the size are hidden and count as
// played. On Orbfield, at Normal size only, opposite border lines are joined.
//
// Games: the line game Ostrel (shell/ostrel.h) and the hidden Zendle; the
// claim games Super Thwonk and Super Thwonk Plus (the window opens on it),
// the hidden Thwonk and Line Thwonk. Free lines are 1 pixel wide in their
// design colours; a drawn line is 8 wide, Blue 0xFF0000 or Red 0x0000FF
// (colours are 0x00BBGGRR), yellow while it flashes. Owner values are
// 1 Red and 2 Blue. A circle fills with the colour of the player who
// completed its triangle.
//
// In the claim games the lines themselves are the board: a claim draws a
// free triangle's sides, on Orbfield the partner of a border side, and in
// the Super games its extension lines (triangle_extensions.h) 8 wide in the
// mover's colour, over whatever they showed. The circle flow holds whose
// turn it is and the status line's colour shows it; black draws the last
// free triangle for nobody.
#pragma once

#include "boards/triangle/triangle_extensions.h"
#include "boards/triangle/triangle_tables.h"
#include "forms/form.h"
#include "forms/table.h"
#include "shell/circle_games.h"
#include "shell/game_panel.h"
#include "shell/keypad.h"
#include "shell/network_panel.h"
#include "shell/ostrel.h"
#include "shell/other_games.h"
#include "shell/services.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"

namespace triangle {

class TriangleBoard : public forms::Form,
                      public shell::GamePanel,
                      public shell::GameMenus,
                      public shell::OstrelGame<TriangleBoard, lines, cells, 3>,
                      public shell::CircleGames<TriangleBoard, cells, lines> {
 public:
  static constexpr int drawnWidth = 8;  // a drawn line, in pixels
  static constexpr shell::OstrelRules ostrelRules{.flashMs = 1000,
                                                  .holdMs = 250,
                                                  .fillsCircle = true,
                                                  .showsLastMove = true,
                                                  .countsMovesLeft = true,
                                                  .twinOwnedByDrawer = true};

  // Indices of the Games Menu items; Zendle, Thwonk and Line Thwonk are hidden.
  enum Game { Ostrel = 0, Zendle = 1, Thwonk = 2, SuperThwonk = 3, SuperThwonkPlus = 4, LineThwonk = 6 };

  TriangleBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawn board ----
  forms::Array<forms::Line> lineStrokes;        // lines 1..90
  forms::Array<forms::Label> lineClickAreas;    // over the lines, each taking the clicks nearest its own
  forms::Array<forms::Label> lineNumbers;       // the grid: each line's number beside it
  forms::Array<forms::Shape> circles;           // cells 1..54
  forms::Array<forms::Label> circleClickAreas;  // over the circles; the grid writes the cell numbers here
  forms::Array<forms::Label> sizeButtons;       // "1", "2", "3": Mini, Smaller, Normal

  // ---- the status area beyond shell::GamePanel ----
  forms::Ctl<forms::Label> movesLeft;
  forms::Ctl<forms::Label> lastMove;
  shell::Keypad keypad;                                 // in its panel over the results list, with "V" and "<<<"
  shell::NetworkPanel networkPanel;                     // never shown
  forms::Ctl<forms::CommandButton> resetButton;         // hidden in the keypad panel: New game
  forms::Ctl<forms::CommandButton> orbfieldTestButton;  // hidden in the keypad panel: "orb"

  // ---- menus beyond shell::GameMenus ----
  forms::Ctl<forms::MenuItem> serverModeItem, clientModeItem;  // with shell::GameMenus' items
  forms::Array<forms::MenuItem> sizeItems;  // 1 "Mini Size", 2 "Smaller size", 3 "Normal size"
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem;
  forms::Ctl<forms::MenuItem> keypadMenu, showKeypadItem;

  // ---- game state beyond the line game's ----
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int gamemode = SuperThwonkPlus;
  int movesleft = 54;   // moves of a whole game at the chosen size
  int gameover = 0;     // a claim game has ended
  int waitclick = 0;    // the claim games wait for the person's first circle
  int roundlogged = 0;  // the finished game's rows are in the results list

  // ---- procedures ----
  void onLoad() override;
  void chooseGame(int index);
  void chooseSize(int size);
  void choosePlayers(int index);
  void toggleGrid();
  void newGame();
  void playLine(int line);
  void playTypedMove();
  void playOrbfieldTest();
  // The claim games: a person's claim, the program's claim (the computer's,
  // or the last free triangle's while the status reads "Thwonk!"), the turn
  // flow after a claim, the end of a claim game, the Super games' extension
  // lines of a triangle on either sub-level, and New game's opening.
  void claimCircle(int cell);
  void autoClaim(int cell);
  void afterClaim();
  void endCircleGame();
  void drawGrendaleExtension(int cell);
  void drawOrbfieldExtension(int cell);
  void openClaimGame(shell::Player opener);
  // Once a line game's rows are written: the keypad makes way for New Game.
  void finishRound();

  bool onePlayer() const { return playerItems[0].checked; }
  bool orbfield() const { return subLevels.orbfield(); }
  bool zendle() const { return gameItems[Zendle].checked; }
  bool claimGame() const { return gamemode == Thwonk || superGame(); }
  bool superGame() const { return gamemode == SuperThwonk || gamemode == SuperThwonkPlus; }
  // Ostrel and Zendle: the line games the board plays (Line Thwonk is hidden
  // and takes no line).
  bool ostrelOrZendle() const { return gamemode == Ostrel || gamemode == Zendle; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return claimGame() ? claimTurn.toClaim : turn; }
  // Lines and triangles outside the chosen size are never free, chosen or
  // counted.
  bool lineInPlay(int line) const { return lineInSize(line, checkedSize()); }
  bool circleInPlay(int cell) const { return cellInSize(cell, checkedSize()); }
  int checkedSize() const;

 protected:
  void design() override;

 private:
  void designBoard();
  void designStatus();
  void designKeypad();
  void designMenus();
  void subLevelChanged();
  void putSizesAway();
  void computerClaim(int cell);
  void claimLastTriangle(int cell);
  void takeTriangle(int cell);
  void drawClaimLine(int line);
  void drawClaimSides(int cell);
  void drawExtension(int cell);
  void drawExtensionRow(const Extension& row);

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::OstrelBoard<TriangleBoard>);
static_assert(shell::PanelBoard<TriangleBoard>);
static_assert(shell::CircleBoard<TriangleBoard>);

}  // namespace triangle
