// The tetrahedron board: a tetrahedron with halved edges, 24 lines and 20
// triangles (the easy board), or with its mirror image below it, 39 lines
// and 36 triangles (the full board); numbering in tetrahedron_tables.h.
//
// The drawing never moves. Line place p is lineStrokes[p] with its number
// lineNumbers[p]; circle place q is circles[q] with its number
// circleClickAreas[q]. The current view decides which line and which cell
// each place shows. Moves are made at a place and recorded by number:
// drawncolour, lineowner and celltaken are by line and cell number, the
// controls by place, and every redraw paints the places from the records.
//
// In the line game Ostrel (the shell's, shell/line_game.h) the owners are
// 1 Red and 2 Blue, and Red draws in redcolour. In the claim games the drawing is the record of who holds a
// line: Blue draws in bluecolour, Red in darkredcolour, the status line's
// text colour is the mover's, and the sides are read back from the line
// colours after every claim. The Thwonk move's last cell is black and
// belongs to nobody.
#pragma once

#include <cstdint>

#include "boards/tetrahedron/tetrahedron_tables.h"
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

namespace tetrahedron {

class TetrahedronBoard : public forms::Form, public shell::LineGame<TetrahedronBoard, lines> {
 public:
  // Games Menu indices: each easy game and its full-board twin.
  enum Game {
    OstrelEasy = 0,
    OstrelFull = 2,
    ThwonkClassicEasy = 5,
    ThwonkSetCountEasy = 6,
    ThwonkClassicFull = 8,
    ThwonkSetCountFull = 9,
    SuperClassicEasy = 11,
    SuperSetCountEasy = 12,
    SuperClassicFull = 14,
    SuperSetCountFull = 15,
    ThwonkMoveEasy = 17,
    ThwonkMoveFull = 18,
    SuperThwonkMoveEasy = 20,
    SuperThwonkMoveFull = 21
  };
  static constexpr int redOwner = shell::ownerValue(shell::Player::Red);
  static constexpr int blueOwner = shell::ownerValue(shell::Player::Blue);
  // A drawn line, and the ring of a claimed or settled cell, in pixels.
  static constexpr int drawnWidth = 5, markedWidth = 8;
  // The drawncolour of the Thwonk move's black lines: drawn, by nobody. Its
  // top byte is not painted, so it shows black.
  static constexpr forms::Colour nobodysLine = 0x01000000;
  // The claim games name Red in the darker red it draws in.
  static constexpr shell::TurnLook turnLook{.red = shell::palette::darkredcolour};
  static constexpr int openingTicks = 24;

  TetrahedronBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawing ----
  forms::Array<forms::Line> lineStrokes;        // line places 1..39
  forms::Array<forms::Shape> circles;           // circle places 1..36
  forms::Array<forms::Label> circleClickAreas;  // over the circles: the cell numbers while the grid is on
  forms::Array<forms::Label> lineNumbers;       // beside the lines: the line numbers of the view
  forms::Array<forms::Label> gameOverWords;     // "GAME", "OVER" (2, 3) and their shadows (0, 1)

  // ---- status area ----
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;  // " Player 1:", " Player 2:"
  forms::Ctl<forms::Label> blueScore, redScore;            // the counts of the game under way
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> statusLine;                     // its text colour is the claim games' mover
  forms::Ctl<forms::Label> movesLeftHeading, movesLeft;
  forms::Ctl<forms::Label> lastMove;
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> viewName;  // "View n"
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Array<forms::CommandButton> viewButtons;  // 0 "<<", 1 ">>"
  forms::Ctl<forms::OptionButton> focusTaker;      // off the board; takes the focus from the keypad
  shell::Keypad keypad;
  shell::NetworkPanel networkPanel;              // never shown
  forms::Ctl<forms::CommandButton> spareButton;  // hidden, without a task
  // The side panel: the results list, the headings and the running totals.
  forms::Ctl<forms::CommandButton> openScorePanelButton;  // ">"
  forms::Ctl<forms::PictureBox> scorePanel;
  forms::Ctl<forms::ListBox> resultsList;
  forms::Ctl<forms::Label> blueHeading, redHeading;
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;
  forms::Ctl<forms::CommandButton> closeScorePanelButton;  // "<<"
  forms::Ctl<forms::Timer> openingTimer;

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, serverModeItem, clientModeItem, addGameItem, exitItem,
      pyramidsItem, aboutItem;
  shell::OtherGames otherGames;
  forms::Ctl<forms::MenuItem> subLevelsMenu;
  forms::Array<forms::MenuItem> boardSizeItems;  // 1 easy, 2 full
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // 0..21, the Game values, hidden items and separators
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 "&1 player", 1 "&2 player"
  forms::Ctl<forms::MenuItem> hideMovesItem;
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem, keypadMenu, showKeypadItem, helpMenu, helpItem, helpAboutItem;
  // Red named to open locks the board's size; any move the game and the
  // players too; the board itself stays open until a line is judged.
  using LockStep = shell::MenuLock::Step;
  shell::MenuLock menuLock{
      {&subLevelsMenu, LockStep::RedNamed}, &gamesMenu, &optionsMenu, {&otherGames.menu, LockStep::LineJudged}};
  // The opening animation holds the set-up, the grid and the Game menu.
  shell::MenuLock openingLock{&subLevelsMenu, &gamesMenu, &optionsMenu, &showKeypadItem, &showGridItem, &gameMenu};

  // ---- members ----
  int gamemode = ThwonkClassicEasy;
  int fullboard = 0;
  int circlegame = 1;
  int view = 1;
  int openingtick = 0;
  // The opening animation ends in New game: the window's first game is Blue's.
  static constexpr shell::Player firstOpener = shell::Player::Blue;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  // The line game's turn and points, and busy (the computer is drawing or
  // claiming: moves wait), are the line game's.
  int noreply = 0;
  int movesleft = 0;
  int thwonkcell = 0;  // the cell the Thwonk move took, 0 before it
  shell::ClaimTurn claimTurn;      // whose claim is next; nobody's once a round has ended
  shell::ClaimCounts claimCounts;  // the claim games' triangles, as the last recount found them
  shell::Counts resultTotals;      // the running totals as numbers, from zero at every load
  forms::Table<forms::Table<int, 3>, cells> cellline{};
  forms::Table<std::int32_t, cells> celltaken{};  // 0 free, 1 claimed, 2 settled
  forms::Table<forms::Table<std::int32_t, 3>, cells> sideowner{};  // the line game's, by cell
  // The claim games read each side's colour back here, by circle place.
  forms::Table<forms::Table<std::int32_t, 3>, cells> sidecolour{};
  forms::Table<forms::Colour, lines> drawncolour{};
  forms::Table<int, lines> lineowner{};
  forms::Table<int, cells> cellscored{};

  // ---- the window ----
  void onLoad() override;
  void celltable();
  void showNextOpeningStep();
  void chooseGame(int index);
  void chooseBoardSize(int index);
  void showFullBoard();
  void showEasyBoard();
  void newGame();
  void choosePlayers(int index);
  void toggleHideMoves();
  void askHowManyPyramids();
  void openScorePanel();
  void closeScorePanel();
  // ---- views ----
  // 0 "<<" turns to the next view, 1 ">>" back.
  void turnView(int button);
  void drawview();
  void layOutView(int v);
  // ---- keypad and grid ----
  void toggleKeypad();
  void closeKeypad();
  void giveKeypadBack();
  void toggleGrid();
  void playTypedMove();
  void keypadKeyDown(int keyCode);

  // ---- claims ----
  void claimCircle(int place);
  void thwonkLastCell();
  // ---- the line game ----
  void playLineNumber(int place);
  // The line a place shows, drawn by the player to move.
  void playLineAt(int place);
  // The referee of a line, and in a one-player game the computer's lines
  // until one of them completes nothing or the round is over.
  void linescore();

  // ---- the line game's hooks (shell/line_game.h) ----
  shell::LinePlay linePlay() const { return {.colourAfterScore = false}; }
  // Both boards' triangles: on the easy board those of the full board hold
  // at most one easy line each, so none of them completes or lacks one side.
  template <class F>
  void withFigures(F&& f) {
    f(shell::Figures{cellline, sideowner, cellscored});
  }
  bool lineFree(int line) const { return line <= boardLines() && lineowner[line] == 0; }
  bool warnsNoGoodMoves() const { return false; }
  void flashFigure(int cell);
  void updateMovesLeft() { movesLeft->caption = forms::numText(freeLines()); }
  void endLineGame();
  void drawComputerLine(int line, bool closing);
  void personToMove(bool) {}

  bool onePlayer() const { return playerItems[0].checked; }
  bool lineGame() const { return gamemode == OstrelEasy || gamemode == OstrelFull; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return lineGame() ? turn : claimTurn.toClaim; }
  int boardCells() const { return fullboard == 1 ? cells : easyCells; }
  int boardLines() const { return fullboard == 1 ? lines : easyLines; }
  bool gameOver() const { return gameOverWords[0].visible; }

 protected:
  void design() override;

 private:
  void designBoard();
  void designStatus();
  void designPanels();
  void placeLineNumbers();
  void designMenus();
  void showViewButtons();
  void numberLines();
  void hideDrawnLineNumbers();
  void remarkCircles();
  // The claim's steps from the mark of its circle on, shared by the
  // player's claim and the computer's.
  void settleClaim(int place, bool& replied);
  // The colour of the claim under way: the player whose marker shows.
  forms::Colour claimColour() const;
  void readSidesBack();
  void recount();
  void hideNonScoringMoves();
  int countMovesLeft();
  void hideLabelsOfHiddenCircles();
  void computerReply(bool& replied);
  int computerCell();
  void drawClaim(int place, int cell, forms::Colour colour);
  void endOfRound(shell::Counts finished);
  shell::Scoreboard scoreboard();
  // The line game's steps.
  void recordLine(int line, int owner);
  // Tells the player the line is drawn already; the turn stays theirs.
  void refuseLine();
  int freeLines() const;

  shell::Services& services_;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::LineBoard<TetrahedronBoard>);

}  // namespace tetrahedron
