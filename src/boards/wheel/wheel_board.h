// The wheel board: three rings of 13 sectors round a hub, 39 four-sided
// cells with a circle each, bounded by 91 lines (numbering and geometry in
// wheel_tables.h). It plays the line game Ostrel (shell/ostrel.h) and the
// claim games Thwonk, Super Thwonk and Ribbon Thwonk on the shared turn
// flow (shell/circle_games.h), one person (Blue) against the computer (Red)
// or two people. On Orbfield the hub and the rim are one seam, so the wheel
// plays as a torus; Super Thwonk is offered on Grendale only.
//
// A free line is 1 pixel wide in its own design colour; a drawn line is 6
// wide in its player's colour, Blue 0xFF0000 and Red 0x0000FF, or black for
// the last circle that the program plays for nobody (colours are
// 0x00BBGGRR). In the claim games the turn is the circle flow's `claimTurn.toClaim`,
// which the status line's text colour shows, and the lines are the whole
// record of the board. A circle's fill
// shows who holds its cell, its ring green for a claim and purple for a
// capture. Line click area i lies over the middle of line i; circle click
// area c over circle c.
#pragma once

#include "forms/form.h"
#include "forms/table.h"
#include "shell/circle_games.h"
#include "shell/display_menu.h"
#include "shell/ostrel.h"
#include "shell/game_panel.h"
#include "shell/other_games.h"
#include "shell/services.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"
#include "boards/wheel/wheel_tables.h"

namespace wheel {

class WheelBoard : public forms::Form,
                   public shell::GamePanel,
                   public shell::GameMenus,
                   public shell::OstrelGame<WheelBoard, lines, cells>,
                   public shell::CircleGames<WheelBoard, cells, lines> {
 public:
  static constexpr int drawnWidth = 6;  // a drawn line, in pixels
  static constexpr shell::OstrelRules ostrelRules{
      .flashMs = 1000, .holdMs = 250, .fillsCircle = true, .twinAfterComputerBlink = true};

  // Indices of the Games Menu items; 1 and 5 are separators.
  enum Game { Ostrel = 0, Thwonk = 2, SuperThwonk = 3, SuperThwonkPlus = 4, RibbonThwonk = 6 };

  WheelBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the wheel and the status area ----
  forms::Array<forms::Line> lineStrokes;        // lines 1..91
  forms::Array<forms::Label> lineClickAreas;    // over the lines, shown in Ostrel
  forms::Array<forms::Shape> circles;           // cells 1..39
  forms::Array<forms::Label> circleClickAreas;  // over the circles, shown in the claim games

  // ---- menus beyond shell::GameMenus ----
  shell::DisplayMenu display;  // hidden, with the moves panel

  // ---- game state beyond the line game's and the circle games' ----
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int gamemode = Ostrel;

  // ---- procedures ----
  void onLoad() override;
  void onResize() override;
  void buildTables();
  void chooseGame(int index);
  void changeSubLevel();
  void newGame();
  void choosePlayers(int index);
  void claimCircle(int cell);
  // The computer's circle and the last free one: a taken cell is passed
  // over without a word.
  void autoClaim(int cell);
  // What follows a circle move, and a New game that Red opens.
  void afterThwonkMove();  // Thwonk and Super Thwonk
  void afterRibbonThwonkMove();

  bool onePlayer() const { return playerItems[0].checked; }
  // The board has one size: every cell is in play.
  bool circleInPlay(int) const { return true; }
  bool orbfield() const { return subLevels.orbfield(); }
  bool claimGame() const { return gamemode == Thwonk || gamemode == SuperThwonk || gamemode == RibbonThwonk; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return claimGame() ? claimTurn.toClaim : turn; }

 protected:
  void design() override;

 private:
  void designWheel();
  void designStatus();
  void designMenus();
  void takeCircle(int cell);
  void afterCircleMove();

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::OstrelBoard<WheelBoard>);
static_assert(shell::PanelBoard<WheelBoard>);
static_assert(shell::CircleBoard<WheelBoard>);

}  // namespace wheel
