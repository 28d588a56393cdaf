// The beginner square board: 6 x 6 dots, 60 lines, 25 cells with a circle
// each (numbering in board.h). Its window carries the game-window shell the
// other boards repeat.
//
// Games: the line games Ostrel, Zendle (two players, hidden item) and Line
// Thwonk; the circle games Thwonk, Super Thwonk, Ribbon Thwonk and Super
// Thwonk Plus (the last two hidden). Blue is &HFF0000, Red &HFF; owner values
// are 1 Red, 2 Blue and 255 the Line Thwonk computer. In Line Thwonk and the
// circle games the turn lives in the status line's text colour.
#pragma once

#include <array>
#include <vector>

#include "forms/form.h"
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
  bool moveMarkers;      // the "Your turn" markers follow the turn
  Takeover takeover;     // what the recount does to a circle wholly one colour
  bool movesLeft;        // Label12 shows the free circles
  bool pauseFirst;       // two seconds before the next move
  int preferredSides;    // the computer prefers free circles with 4, 3 .. this many drawn sides; 0: at random
  bool lastAfterRecount; // a single circle left free by the recount is played automatically
};

class Form1 : public forms::Form {
 public:
  // Games Menu indices.
  enum Game { Ostrel = 0, Zendle = 1, Thwonk = 2, SuperThwonk = 3, RibbonThwonk = 4, LineThwonk = 6, SuperThwonkPlus = 8 };

  Form1(forms::Runtime& runtime, shell::Services& services);

  // ---- the drawn board and status area ----
  forms::Array<forms::Line> ln1;      // lines 1..60
  forms::Array<forms::Label> Label1;  // click areas over the lines
  forms::Array<forms::Label> Label2;  // click areas over the circles
  forms::Array<forms::Shape> Shape1;  // the circles
  forms::Ctl<forms::Label> Label33;   // the status line; its colour is the player to move
  forms::Ctl<forms::Label> Label36;   // the game's name
  forms::Array<forms::Label> Label5;  // Label5(0): Blue's count
  forms::Ctl<forms::Label> Label6;    // Red's count
  forms::Array<forms::Label> play;    // " Player 1:", " Player 2:"
  forms::Array<forms::Label> Label4;  // "Your turn": (1) Blue's, (0) Red's
  forms::Array<forms::Label> Label7;  // (1), (2) list headings; (5), (6) subtotals
  forms::Ctl<forms::ListBox> List2;   // results
  forms::Array<forms::Label> Label15;  // GAME OVER
  forms::Ctl<forms::CommandButton> Command1;  // "New game"
  forms::Ctl<forms::Label> Label11;   // the clock's text, never shown
  forms::Ctl<forms::Label> Label12;   // moves left in Ribbon Thwonk

  // ---- menus ----
  forms::Ctl<forms::MenuItem> amc, gmc, ex, abtt;
  shell::OtherGames otherGames;  // opts
  shell::SubLevels subLevels;    // kda, ver
  forms::Ctl<forms::MenuItem> sks;
  forms::Array<forms::MenuItem> game;
  forms::Ctl<forms::MenuItem> ks;
  forms::Array<forms::MenuItem> ip;
  shell::SuddenDeath suddenDeath;  // sdm, sd, Timer1, Picture5, Picture6
  forms::Ctl<forms::MenuItem> th, rh, abt;

  // ---- board tables, built at every load ----
  std::array<std::array<int, 5>, 37> cellline{};
  std::array<int, 26> innerlines{};
  std::array<forms::Colour, 61> linecolour{};

  // ---- game state ----
  std::array<int, 65> lineowner{};
  std::array<std::array<int, 5>, 27> sideowner{};
  std::array<int, 37> cellscored{};
  std::array<int, 26> celltaken{};
  int turn = 0;
  int mover = 0;
  int busy = 0;
  int firstmover = 1;
  int gamemode = 0;
  std::array<int, 65> candidates{};
  std::array<int, 13> flashlines{};
  std::array<forms::Colour, 13> flashsaved{};

  // ---- procedures ----
  void onLoad() override;
  void start();
  void game_Click(int index);
  void gmc_Click();
  void ip_Click(int index);
  void Label1_Click(int line);
  void Label2_Click(int cell);
  // The circle games.
  void ssplayclick(int cell);
  void compmove(int cell);
  void compmovess(int cell);
  void chackmoves();
  void chockmoves();
  void checkssmoves();
  void orbfld(int line);
  void checkwins();
  void checklinemoves();
  void flashcell();
  void unflashcell();
  void repaintline();
  void recordgame();

  bool onePlayer() const { return ip[0].checked; }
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
  void countSides(bool onlyMover, std::array<int, 26>& sidecount) const;
  void computerLine(int line);
  int computerChoice(const std::array<int, 26>& sidecount);
  std::vector<int> scoreCompletedCells(bool zendle);
  void flashCells(const std::vector<int>& completed);
  int lineCompletingACell(const std::array<int, 26>& sidecount);
  void lineThwonkHandover();
  int freeLineCount() const;
  void circleFlow(const CircleRules& rules);
  void claimCircle(int cell, bool ring);
  void drawClaim(int cell);
  void runCircleFlow();
  int freeCircles(int* last = nullptr) const;
  void recountCircles(CircleRules::Takeover takeover);
  int computerCircle(const CircleRules& rules);

  shell::Services& services_;
  // Each turn procedure keeps its own count of drawn sides per cell.
  std::array<int, 26> checkwinsSides_{};
};

}  // namespace square
