// The beginner square board: 6 x 6 dots, 60 lines, 25 cells with a circle
// each (numbering in board.h). Its window carries the game-window shell the
// other boards repeat.
//
// Games: the line games Ostrel, Zendle (two players, hidden item) and Line
// Thwonk; the circle games Thwonk, Super Thwonk, Ribbon Thwonk and Super
// Thwonk Plus (the last two hidden). Blue is 0xFF0000, Red 0x0000FF (colours
// are 0x00BBGGRR); owner values are 1 Red, 2 Blue and 255 the Line Thwonk
// computer. Line Thwonk and the circle games hold the turn in the circle
// flow (claimTurn), and the status line's colour shows it.
#pragma once

#include <vector>

#include "forms/form.h"
#include "forms/table.h"
#include "shell/circle_games.h"
#include "shell/ostrel.h"
#include "shell/game_panel.h"
#include "shell/line_thwonk.h"
#include "shell/other_games.h"
#include "shell/results.h"
#include "shell/services.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"
#include "boards/square/board.h"

namespace square {

class SquareBoard : public forms::Form,
                    public shell::GamePanel,
                    public shell::GameMenus,
                    public shell::OstrelGame<SquareBoard, lines, cells>,
                    public shell::CircleGames<SquareBoard, cells, lines> {
 public:
  static constexpr int drawnWidth = 8;  // a drawn line, in pixels
  static constexpr shell::OstrelRules ostrelRules{.fillsCircle = true};

  // Indices of the Games Menu items.
  enum Game {
    Ostrel = 0,
    Zendle = 1,
    Thwonk = 2,
    SuperThwonk = 3,
    RibbonThwonk = 4,
    LineThwonk = 6,
    SuperThwonkPlus = 8
  };

  SquareBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawn board (the panel round it: shell::GamePanel) ----
  forms::Array<forms::Line> lineStrokes;        // lines 1..60
  forms::Array<forms::Label> lineClickAreas;    // over the lines
  forms::Array<forms::Label> circleClickAreas;  // over the circles
  forms::Array<forms::Shape> circles;           // cells 1..25
  forms::Ctl<forms::Label> movesLeft;  // the free circles in Ribbon Thwonk

  // ---- board tables, built at every load (cellline and twin with the line game) ----
  forms::Table<int, 24> innerlines;
  forms::Table<forms::Colour, lines> linecolour;  // each line's colour while it is free

  // ---- game state (the owners, turn and busy flag with the line game) ----
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int gamemode = 0;

  // ---- procedures ----
  void onLoad() override;
  void buildTables();
  void chooseGame(int index);
  void newGame();
  void choosePlayers(int index);
  void playLine(int line);
  void claimCircle(int cell);
  // Circles the program plays itself, the computer's and the last free one;
  // a cell off the board or already taken is passed over without a word.
  void autoClaimCircle(int cell);       // Thwonk and Ribbon Thwonk: ringed at once
  void autoClaimSuperCircle(int cell);  // the Super games: ringed by the recount
  void autoClaim(int cell);             // the one of the two the game plays
  // What follows a move, and a New game that Red opens: the referee, the
  // turn handed on and the computer's reply.
  void afterThwonkMove();
  void afterRibbonThwonkMove();
  void afterSuperThwonkMove();  // Super Thwonk and Super Thwonk Plus

  // ---- Line Thwonk's hooks (shell/line_thwonk.h) ----
  shell::LineThwonkPlay lineThwonkPlay() const { return {}; }
  bool thwonkLineFree(int line) const { return lineFree(line); }
  void refuseThwonkLine();
  void takeThwonkGroup(int line, shell::ThwonkMover who);
  void passThwonkTurn(shell::ThwonkMover who);
  shell::Counts recountLineThwonk();
  void showThwonkMovesLeft(int) {}  // the board shows no moves left in Line Thwonk
  void endLineThwonk(shell::Counts held);
  int computerThwonkLine();
  void personToMoveInThwonk();

  bool onePlayer() const { return playerItems[0].checked; }
  // The board has one size: every cell is in play.
  bool circleInPlay(int) const { return true; }
  bool orbfield() const { return subLevels.orbfield(); }
  bool zendle() const { return gameItems[Zendle].checked; }
  // The games whose line clicks play Line Thwonk's move rather than Ostrel's.
  bool playsLineThwonkLines() const { return gamemode == LineThwonk || gamemode == SuperThwonkPlus; }
  bool circleGame() const {
    return gamemode == Thwonk || gamemode == RibbonThwonk || gamemode == SuperThwonk || gamemode == SuperThwonkPlus;
  }
  bool superGame() const { return gamemode == SuperThwonk || gamemode == SuperThwonkPlus; }
  // Whose move is next in the game in play (shell/player_change.h): Line
  // Thwonk's turn is the circle flow's.
  shell::Player playerToMove() const { return circleGame() || gamemode == LineThwonk ? claimTurn.toClaim : turn; }

 protected:
  void design() override;

 private:
  void designBoard();
  void designStatus();
  void designMenus();
  void afterCircleMove();
  void takeCircle(int cell, bool ring);
  void drawClaim(int cell);

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::OstrelBoard<SquareBoard>);
static_assert(shell::PanelBoard<SquareBoard>);
static_assert(shell::CircleBoard<SquareBoard>);
static_assert(shell::LineThwonkBoard<SquareBoard>);

}  // namespace square
