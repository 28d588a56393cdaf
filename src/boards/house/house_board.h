// The house board: a line drawing of a house whose 34 lines bound 17
// overlapping four-sided regions (roof, gable, chimney, wall strips, window
// panes, door leaves); its tables are in house_tables.h. It plays the line
// game Ostrel (shell/ostrel.h), one person (Blue) against the computer (Red)
// or two people, and has no circles.
//
// Free lines are 1 pixel wide, navy when the window opens and blue after New
// game; a drawn line is 6 wide in its player's colour, Blue 0xFF0000 and Red
// 0x0000FF (colours are 0x00BBGGRR). Click areas 1..34 lie over lines 1..34;
// areas 35..44 are second and third areas over long and slanted lines, and
// an area that reaches another line's stroke takes clicks only along its own.
#pragma once

#include "forms/form.h"
#include "forms/table.h"
#include "shell/display_menu.h"
#include "shell/ostrel.h"
#include "shell/game_panel.h"
#include "shell/other_games.h"
#include "shell/services.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"
#include "boards/house/house_tables.h"

namespace house {

class HouseBoard : public forms::Form,
                   public shell::GamePanel,
                   public shell::GameMenus,
                   public shell::OstrelGame<HouseBoard, lines, regions> {
 public:
  static constexpr int drawnWidth = 6;  // a drawn line, in pixels
  static constexpr shell::OstrelRules ostrelRules{.flashMs = 1000, .holdMs = 250};

  // Indices of the Games Menu items; only Ostrel is ever shown.
  enum Game { Ostrel = 0, Zendle = 1, Thwonk = 2, SuperThwonk = 3, RibbonThwonk = 4 };

  HouseBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawing (the panel round it: shell::GamePanel) ----
  forms::Array<forms::Line> lineStrokes;      // lines 1..34
  forms::Array<forms::Label> lineClickAreas;  // areas 1..44

  // ---- menus beyond shell::GameMenus ----
  shell::DisplayMenu display;  // hidden, with the moves panel

  // ---- game state beyond the line game's ----
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int gamemode = Ostrel;

  // ---- procedures ----
  void onLoad() override;
  void onResize() override;
  void buildTables();
  void chooseGame(int index);
  void newGame();
  void choosePlayers(int index);

  bool onePlayer() const { return playerItems[0].checked; }
  // Whose line is next (shell/player_change.h).
  shell::Player playerToMove() const { return turn; }
  bool orbfield() const { return subLevels.orbfield(); }

 protected:
  void design() override;

 private:
  void designDrawing();
  void designStatus();
  void designMenus();

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::OstrelBoard<HouseBoard>);
static_assert(shell::PanelBoard<HouseBoard>);

}  // namespace house
