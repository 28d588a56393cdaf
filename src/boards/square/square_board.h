// The beginner square board: 6 x 6 dots, 60 lines, 25 cells with a circle
// each (numbering in board.h). Its window carries the game-window shell the
// other boards repeat.
//
// Games: the line games Ostrel, Zendle (two players, hidden item) and Line
// Thwonk; the circle games Thwonk, Super Thwonk, Ribbon Thwonk and Super
// Thwonk Plus (the last two hidden). Blue is 0xFF0000, Red 0x0000FF (colours
// are 0x00BBGGRR); owner values are 1 Red, 2 Blue and 255 the Line Thwonk
// computer. In Line Thwonk and the circle games the turn lives in the status
// line's text colour.
#pragma once

#include <vector>

#include "forms/form.h"
#include "forms/table.h"
#include "shell/other_games.h"
#include "shell/results.h"
#include "shell/services.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"
#include "boards/square/board.h"

namespace square {

// How the circle games' shared turn flow differs from game to game.
struct CircleRules {
  enum class Takeover { PurpleIfFree, MarkOnly, GreenAlways };
  bool moveMarkers;       // the "Your turn" markers follow the turn
  Takeover takeover;      // what the recount does to a circle wholly one colour
  bool showMovesLeft;     // movesLeft shows the free circles
  bool pauseFirst;        // two seconds before the next move
  int preferredSides;     // the computer prefers free circles with 4, 3 .. this many drawn sides; 0: at random
  bool lastAfterRecount;  // a single circle left free by the recount is played automatically
};

class SquareBoard : public forms::Form {
 public:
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

  // ---- the drawn board and status area ----
  forms::Array<forms::Line> lineStrokes;        // lines 1..60
  forms::Array<forms::Label> lineClickAreas;    // over the lines
  forms::Array<forms::Label> circleClickAreas;  // over the circles
  forms::Array<forms::Shape> circles;           // cells 1..25
  forms::Ctl<forms::Label> statusLine;          // its text colour is the player to move
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> blueScore, redScore;            // the counts of the game under way
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;  // " Player 1:", " Player 2:"
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> blueHeading, redHeading;        // over the results list's columns
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;      // the running totals under it
  forms::Ctl<forms::ListBox> resultsList;
  forms::Array<forms::Label> gameOverWords;  // "GAME", "OVER" (0, 1) and their shadows (2, 3)
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Ctl<forms::Label> clockText;  // the move clock's time left, never shown
  forms::Ctl<forms::Label> movesLeft;  // the free circles in Ribbon Thwonk

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, exitItem, aboutItem;
  shell::OtherGames otherGames;
  shell::SubLevels subLevels;  // Grendale or Orbfield
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // indexed by Game
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 one player against the computer, 1 two players
  shell::SuddenDeath suddenDeath;             // its menu under Options, the move clock and its strip
  forms::Ctl<forms::MenuItem> helpMenu, helpItem, helpAboutItem;

  // ---- board tables, built at every load ----
  forms::Table<forms::Table<int, 4>, cells> cellline;  // the line on each side of each cell
  forms::Table<int, 24> innerlines;
  forms::Table<forms::Colour, lines> linecolour;  // each line's colour while it is free

  // ---- game state ----
  forms::Table<int, lines> lineowner;
  forms::Table<forms::Table<int, 4>, cells> sideowner;
  forms::Table<int, cells> cellscored;
  forms::Table<int, cells> celltaken;
  int turn = 0;
  int mover = 0;
  int busy = 0;
  int firstmover = 1;
  int gamemode = 0;
  forms::Table<int, lines> candidates;        // the lines or cells the computer chooses among
  forms::Table<int, 4> flashlines;            // the sides of the cell that flashes
  forms::Table<forms::Colour, 4> flashsaved;  // and their colours before the flash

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
  // What follows a move, and a New game that Red opens: the referee, the
  // turn handed on and the computer's reply.
  void afterOstrelMove();  // Ostrel and Zendle
  void afterLineThwonkMove();
  void afterThwonkMove();
  void afterRibbonThwonkMove();
  void afterSuperThwonkMove();  // Super Thwonk and Super Thwonk Plus
  void drawTwin(int line);
  void flashCellSides();
  void restoreCellSides();
  void recordgame();

  bool onePlayer() const { return playerItems[0].checked; }
  bool orbfield() const { return subLevels.orbfield(); }
  int blueCount() const;
  int redCount() const;

 protected:
  void design() override;

 private:
  void designBoard();
  void designStatus();
  void designMenus();
  void lockMenus(bool locked);
  void recordSides(int line, int owner);
  void countSides(bool onlyMover, forms::Table<int, cells>& sidecount) const;
  void computerLine(int line);
  int computerChoice(const forms::Table<int, cells>& sidecount);
  std::vector<int> scoreCompletedCells(bool zendle);
  void flashCells(const std::vector<int>& completed);
  int lineCompletingACell(const forms::Table<int, cells>& sidecount);
  void lineThwonkHandover();
  int freeLineCount() const;
  void afterCircleMove();
  void circleFlow(const CircleRules& rules);
  void takeCircle(int cell, bool ring);
  void drawClaim(int cell);
  int freeCircles(int* last = nullptr) const;
  void recountCircles(CircleRules::Takeover takeover);
  int computerCircle(const CircleRules& rules);

  shell::Services& services_;
  // Each turn procedure keeps its own count of drawn sides per cell.
  forms::Table<int, cells> ostrelSidecount_;
};

}  // namespace square
