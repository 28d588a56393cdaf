// The 4D triangle board: one cube and three groups of eight lines from its
// corners to a point of each group, 36 lines bounding 36 triangles, every
// line drawn several times in three cube drawings and their side views
// (numbering and copies in triangle4d_tables.h).
//
// Games: the line game Ostrel, in which a line that completes triangles
// scores them for its player, who draws again; and three Thwonk games in
// which a move claims a free triangle, draws its three lines in the mover's
// colour and takes over every side on them, a triangle counting for the
// player who holds all its sides: Classic (a triangle whose sides are all
// held is settled: the holder's, or nobody's in magenta), Set count, and Set
// count with the Thwonk move (the program plays the last triangle itself,
// for nobody, in black).
//
// Mover and owner values are 1 Red and 2 Blue; a free line is 0 and an
// absent one 5. Blue is 0xFF0000 and Red this board's dark red 0x0000C0
// (colours are 0x00BBGGRR); a drawn line is 4 wide in its player's colour,
// a free one 1 wide in its start colour, which may equal a player's. A
// circle's border width is its claim: 1 free, 8 taken.
#pragma once

#include <vector>

#include "boards/triangle4d/triangle4d_tables.h"
#include "forms/form.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/keypad.h"
#include "shell/line_game.h"
#include "shell/menu_lock.h"
#include "shell/network_panel.h"
#include "shell/other_games.h"
#include "shell/results.h"
#include "shell/services.h"
#include "shell/sudden_death.h"

namespace triangle4d {

class Triangle4dBoard : public forms::Form, public shell::LineGame<Triangle4dBoard, lines> {
 public:
  // Games Menu indices; 2 and 5 are separators.
  enum Game { Ostrel = 1, ThwonkClassic = 3, ThwonkSetCount = 4, ThwonkMoveSetCount = 7 };
  // Owner values of lines and cell sides (the Player values); 5 an absent line.
  static constexpr int blue = shell::ownerValue(shell::Player::Blue), red = shell::ownerValue(shell::Player::Red),
                       absent = 5;
  static constexpr int drawnWidth = 4;
  static constexpr int freeCircle = 1, takenCircle = 8;
  // The status line names Red in the dark red it draws in.
  static constexpr shell::TurnLook turnLook{.red = shell::palette::darkredcolour};

  Triangle4dBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawing ----
  forms::Array<forms::Line> lineStrokes;        // every copy, keyed by edgeStroke() and groupStroke()
  forms::Array<forms::Label> lineClickAreas;    // 0..47 by line index, 300, 380, 460 the long lines' second areas
  forms::Array<forms::Label> lineNumbers;       // the grid, 1..36 by move number
  forms::Array<forms::Shape> circles;           // cells 1..36
  forms::Array<forms::Label> circleClickAreas;  // over the circles; the grid writes the cell numbers here
  forms::Ctl<forms::Image> boardPicture;        // an empty picture over the window

  // ---- status area ----
  forms::Ctl<forms::Label> statusLine;  // its text colour is the player to move
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> movesLeft;
  // The count's words, with "1 move left" for the last move where the
  // other boards say "1 moves left".
  static constexpr shell::MovesLeftWords movesLeftWithOne{" moves left", " move left"};
  forms::Ctl<forms::Label> lastMove;
  forms::Ctl<forms::Label> levelNote;                      // gone at the first click on a line or circle
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;  // their back colours are the players' pens
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> blueScore, redScore;
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;
  shell::Counts resultTotals;  // the running totals as numbers, from zero at every load
  forms::Ctl<forms::ListBox> resultsList;
  forms::Array<forms::Label> gameOverWords;  // "GAME", "OVER" (0, 1) and their shadows (2, 3)
  forms::Ctl<forms::ListBox> hintsList;      // the move numbers of the safe lines
  forms::Ctl<forms::Label> safeMovesLeft;    // the Super Hint's "N non-scoring moves left"
  forms::Ctl<forms::CommandButton> newGameButton;
  shell::Keypad keypad;
  // "Grid off", "Grid on": never shown; their handler parks the focus off-window.
  forms::Array<forms::OptionButton> gridOptionButtons;
  forms::Ctl<forms::CommandButton> offWindowButton;
  shell::NetworkPanel networkPanel;  // never shown

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, serverModeItem, clientModeItem, exitItem, aboutItem;
  shell::OtherGames otherGames;
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // by Game
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 1 one player, 2 two players
  forms::Ctl<forms::MenuItem> hideMovesItem, hintItem, superHintItem, bestHintItem;
  shell::SuddenDeath suddenDeath;
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem, keypadMenu, showKeypadItem;
  forms::Ctl<forms::MenuItem> helpMenu, helpItem, helpAboutItem;
  // A game under way locks the choice of board, game and players.
  shell::MenuLock menuLock{&optionsMenu, &gamesMenu, &otherGames.menu};
  // The Best and Super Hint items grey with a move as the menus do, and
  // also with a game that offers no hints: a lock of their own.
  shell::MenuLock hintLock{&bestHintItem, &superHintItem};

  // ---- members ----
  int gamemode = Ostrel;
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int movesleft = moves;
  int scored = 0;      // the line move completed a cell
  shell::ClaimTurn claimTurn;      // whose claim is next; nobody's once a game has ended
  shell::ClaimCounts claimCounts;  // the cells each player holds in a claim game, as last recounted
  int roundlogged = 0;
  forms::Table<int, lines> linestate{};
  // Each cell side's owner value, in Ostrel and the Thwonk games alike; the
  // Thwonk move's sides are 0, nobody's.
  forms::Table<forms::Table<int, 3>, cells> sideowner{};
  forms::Table<int, cells> cellscored{};
  // 1 where a claim game has taken the cell's circle: claimed, the Thwonk
  // move's, or settled with every side drawn; its ring is drawn thick.
  forms::Table<int, cells> celltaken{};
  forms::Table<forms::Colour, 5> flashsaved{};  // a flashing cell's arrays' colours

  // ---- procedures ----
  void onLoad() override;
  void chooseGame(int index);
  void choosePlayers(int index);
  void newGame();
  void toggleHideMoves();
  void toggleHint(forms::MenuItem& item);
  void toggleGrid();
  void toggleKeypad();
  void chooseGridOption(int index);
  void playTypedMove();
  void playHint();

  // ---- Ostrel ----
  // A person's click on a line's area, or on its grid number.
  void playLine(int clickArea);
  void playGridNumber(int move);
  // Draws a free line for the mover, scores it and passes the turn.
  void drawLine(int line);
  // Records the line's sides and flashes each cell it completed.
  void scoreLine(int line);
  // The computer's turn: every completion, highest cell first, then a safe
  // line, else any.
  void computerTurn();
  void highlightLine(int line);
  // The hint list: the line game's safeLines() by move number.
  void refreshHints();
  void endGame(shell::Counts finished);

  // ---- what the computer's choice of a line reads (shell/line_game.h) ----
  template <class Self, class F>
  static void figuresOf(Self& board, F& f) {
    f(shell::Figures{sidelines, board.sideowner, board.cellscored});
  }
  bool lineFree(int line) const { return linestate[line] == 0; }
  bool warnsNoGoodMoves() const { return hintItem->checked; }
  void noSafeLineLeft() {
    safeMovesLeft->visible = false;
    hintsList->visible = false;
  }

  // ---- Thwonk ----
  void claimCircle(int cell);
  void playLastCell();
  // The cell's circle taken by a claim game: held in `celltaken`, its ring drawn thick.
  void takeCircle(int cell);

  // ---- the cell painters ----
  // A cell a line completed: its point, and its outline yellow for 2 s.
  void flashCompletedCell(int cell);
  // A claimed cell's outline in `colour`, 4 wide, and left so.
  void paintClaimedCell(int cell, forms::Colour colour);

  bool onePlayer() const { return playerItems[1].checked; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return gamemode == Ostrel ? turn : claimTurn.toClaim; }
  bool thwonkGame() const {
    return gamemode == ThwonkClassic || gamemode == ThwonkSetCount || gamemode == ThwonkMoveSetCount;
  }
  // The game whose last free cell is the Thwonk move.
  bool thwonkMoveGame() const { return gamemode == ThwonkMoveSetCount; }

 protected:
  void design() override;

 private:
  void designDrawing();
  void designStatus();
  void designControls();
  void placeLineNumbers();
  void designMenus();
  void showMovesLeftCount();
  void passLineTurn();
  void playClaim(int cell);
  void settleClaim(int cell, int owner);
  void recountClaims();
  void computerClaim();
  void resetDrawing();
  void openGame(shell::Player opener);
  shell::Scoreboard scoreboard();

  shell::Services& services_;
};

// The computer's choice of a line reads these members; a missing one is named here.
static_assert(shell::LineChoiceBoard<Triangle4dBoard>);

}  // namespace triangle4d
