// The wall board: a slab of 5 x 5 x 1 cubes drawn at a slant, whose 156
// edges are the lines and whose 110 unit squares are the boxes (numbering
// in wall_tables.h). It builds one of three walls, the top left block of
// 3 x 3, 4 x 4 or 5 x 5 cubes; a box belongs to the built wall while its
// number label (its click area) shows. It plays only the claim games
// Thwonk and Super Thwonk Plus, each Classic or Set count, one person
// (Blue) against the computer (Red) or two people.
//
// A free line is hidden; a drawn line is 8 pixels wide in the colour of the
// last claim that painted it, Blue 0xFF0000 or Red 0x0000FF (0x00BBGGRR),
// and the lines are the whole record of who holds a box. The player to claim is held
// in claimTurn, and the status line's text colour shows it. A box's oval
// gets a wide ring once played; after every recount the ring is Blue or Red
// for a box whose four sides carry that colour, magenta for a box settled
// dead in that very recount, else black. celltaken is 0 for a free box, else the colour that last
// claimed it, or 2 for a dead box. Beneath the board lines, coloured
// outlines trace the edges of the built wall.
#pragma once

#include <cstdint>

#include "boards/wall/wall_tables.h"
#include "forms/form.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/keypad.h"
#include "shell/menu_lock.h"
#include "shell/network_panel.h"
#include "shell/other_games.h"
#include "shell/results.h"
#include "shell/services.h"

namespace wall {

class WallBoard : public forms::Form {
 public:
  // Games Menu indices; the hidden items and separators are numbered too.
  enum Game { ThwonkClassic = 4, ThwonkSetCount = 5, SuperClassic = 7, SuperSetCount = 8 };
  static constexpr int drawnWidth = 8;  // a drawn line and the ring of a played box, in pixels
  static constexpr std::int32_t dead = 2;

  WallBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the wall ----
  forms::Array<forms::Line> wallOutlines;       // 1..156 under the lines, shown for the built wall
  forms::Array<forms::Line> lineStrokes;        // lines 1..156
  forms::Array<forms::Shape> circles;           // the ovals of boxes 1..110
  forms::Array<forms::Label> circleClickAreas;  // over the ovals; their captions are the grid numbers
  forms::Array<forms::Label> wallSizeLabels;    // 1..3: "3", "4", "5"

  // ---- status area ----
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Ctl<forms::Label> statusLine;  // its text colour is the player to move
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> lastMove;
  forms::Ctl<forms::Label> blueScore, redScore;            // the counts of the game under way
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> movesLeftHeading;               // "Moves left:"
  forms::Ctl<forms::Label> movesLeft;
  forms::Array<forms::Label> gameOverWords;  // "GAME", "OVER" (0, 1) and their shadows (2, 3)
  shell::Keypad keypad;
  shell::NetworkPanel networkPanel;  // never shown
  // The score panel: the results list, the headings and the running totals.
  forms::Ctl<forms::CommandButton> openScorePanelButton;  // ">"
  forms::Ctl<forms::PictureBox> scorePanel;
  forms::Ctl<forms::Label> blueHeading, redHeading;
  forms::Ctl<forms::ListBox> resultsList;
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;
  shell::Counts resultTotals;                              // the running totals as numbers, from zero at every load
  forms::Ctl<forms::CommandButton> closeScorePanelButton;  // "<<<"

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, serverModeItem, clientModeItem, exitItem, aboutItem;
  shell::OtherGames otherGames;
  forms::Ctl<forms::MenuItem> subLevelsMenu;
  forms::Array<forms::MenuItem> wallItems;  // 1..3
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // 0..10, indexed by Game
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 "&1 Player", 1 "&2 Player"
  forms::Ctl<forms::MenuItem> movesLeftItem, hideMovesItem;
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem, keypadMenu, showKeypadItem, helpMenu, helpItem, helpAboutItem;
  // A claim locks the choice of wall and game; the players and the board
  // stay open.
  shell::MenuLock menuLock{&subLevelsMenu, &gamesMenu};

  // ---- members ----
  forms::Table<std::int32_t, boxes> celltaken{};
  forms::Table<int, lines> linedrawn{};  // 1 once a claim has drawn the line
  // 1 once the box's ring is drawn wide: the box was clicked, claimed or settled dead.
  forms::Table<int, boxes> ringdrawn{};
  forms::Table<forms::Table<int, 4>, boxes> cellline{};
  int boxcount = 0;
  int gamemode = SuperClassic;
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  shell::ClaimTurn claimTurn;  // whose claim is next
  shell::ClaimCounts claimCounts;  // the boxes each player holds, as the last recount found them

  // ---- procedures ----
  void onLoad() override;
  void buildtables();
  void chooseWall(int size);
  void chooseGame(int index);
  void newGame();
  void choosePlayers(int index);
  void toggleMovesLeft();
  void toggleHideMoves();
  void toggleGrid();
  void toggleKeypad();
  void closeKeypadForResults();
  void playTypedBox();
  void openScorePanel();
  void closeScorePanel();
  // The claim of a box by the player to move, then in a one-player game
  // the computer's reply.
  void claimCircle(int box);
  bool onePlayer() const { return playerItems[0].checked; }
  // Whose claim is next (shell/player_change.h).
  shell::Player playerToMove() const { return claimTurn.toClaim; }
  bool inWall(int box) const { return circleClickAreas[box].visible; }
  bool gameOver() const { return gameOverWords[0].visible; }

 protected:
  void design() override;

 private:
  void designWall();
  void designStatus();
  void designScorePanel();
  void designMenus();
  void claim(int box, bool computerReplies);
  void showColouredRings();
  void claimbox(int box);
  void paintSides(int box, forms::Colour colour);
  // The recount, the rings and the moves left after a claim; false once the
  // game is over.
  bool settle();
  void recount();
  void showRings();
  void computerReply();
  int computerChoice();
  void computerClaim(int box);
  void claimboxForComputer(int box);
  int drawnSides(int box) const;
  shell::Scoreboard scoreboard();

  shell::Services& services_;
};

static_assert(shell::ClaimBoard<WallBoard>);

}  // namespace wall
