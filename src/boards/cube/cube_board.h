// The cube board: a 2 x 2 x 2 block of cubes (27 dots, 54 lines, 36 unit
// squares, 8 cubes; numbering in tables.h) drawn obliquely and seen in four
// views. A view moves no control: it decides which line, square and grid
// number each fixed place of the drawing stands for (view_layouts.h).
//
// Lines are numbered four ways: hotspot (a click area, lineClickAreas
// 0..97), position (a line place, lineStrokes 1..54), game line (the
// internal number of all game state) and shown number (what players see and
// type). Owner values are 1 Red and 2 Blue; the circle games store the
// mover's colour itself. Blue is player 1, the person in a one-player game;
// Red is player 2 or the computer. Black lines and squares are the Thwonk
// move's and belong to nobody.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "boards/cube/tables.h"
#include "forms/form.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/keypad.h"
#include "shell/line_game.h"
#include "shell/line_thwonk.h"
#include "shell/menu_lock.h"
#include "shell/network_panel.h"
#include "shell/other_games.h"
#include "shell/results.h"
#include "shell/services.h"
#include "shell/sudden_death.h"

namespace cube {

class CubeBoard : public forms::Form, public shell::LineGame<CubeBoard, lines> {
 public:
  // Games Menu indices.
  enum Game {
    Ostrel = 1, PlexorLines = 2, PlexorSquares = 3, LineThwonk = 7, ThwonkClassic = 8, ThwonkSetCount = 9,
    SuperClassic = 11, SuperSetCount = 12, ThwonkMove = 14, SuperThwonkMove = 15, LineThwonkMove = 17
  };
  static constexpr int hotspots = 98;
  // Owner values of the line games; the width of a drawn line and of the
  // ring of a claimed or settled square.
  static constexpr int redOwner = 1, blueOwner = 2;
  static constexpr int drawnWidth = 5, settledWidth = 8;

  CubeBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawing ----
  forms::Array<forms::Line> lineStrokes;      // 1..54 line places, 55..90 extra strokes
  forms::Array<forms::Label> lineClickAreas;  // 0..97, the hotspots over the strokes
  forms::Array<forms::Label> lineNumbers;     // 1..54 beside the lines; 0 off-window
  forms::Array<forms::Shape> squareFills;     // 0..36; 0 off-window
  forms::Array<forms::Label> circles;         // 0..36; 0 is a smaller second circle for 30, beside it
  forms::Array<forms::Line> squareMarks;      // 10, 20 .. 360: the diagonal of square place s is 10 s
  forms::Array<forms::Line> viewMarks;        // 0..7: view v shows the pair 2v - 2, 2v - 1
  forms::Array<forms::Label> gameOverWords;   // "GAME", "OVER" and their shadows

  // ---- status area ----
  forms::Ctl<forms::Label> statusLine;
  forms::Ctl<forms::Label> lineMovesLeft;    // the line games' count
  // The circle games' "N moves left"; in Ostrel the Super Hint's "N
  // non-scoring moves left" (the tesseract's label of the same two uses
  // shares the name, which the shared code looks for).
  forms::Ctl<forms::Label> claimsOrSafeMovesLeft;
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> viewName;                       // "View n"
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;  // " Player 1:", " Player 2:"
  forms::Ctl<forms::Label> redTurnMarker, blueTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> blueScore, redScore;            // the counts of the game under way
  forms::Ctl<forms::Label> lastMove;                       // "Last move: "
  forms::Ctl<forms::Label> typedNumber;                    // always blank
  forms::Array<forms::CommandButton> viewButtons;          // 0 "<<", 1 ">>"
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Ctl<forms::PictureBox> blankPanel;  // an empty grey panel on the right, kept hidden
  forms::Ctl<forms::PictureBox> titlePanel;  // holds titlePicture
  forms::Ctl<forms::Image> titlePicture;
  forms::Ctl<forms::ListBox> hintsList;
  forms::Ctl<forms::ListBox> resultsList;
  forms::Ctl<forms::ListBox> nobodysSquaresList;  // off-window: squares settled as nobody's
  forms::Ctl<forms::OptionButton> focusTaker;     // off-window
  // The cumulative score panel.
  forms::Ctl<forms::CommandButton> openScorePanelButton, closeScorePanelButton;  // ">", "<<<"
  forms::Ctl<forms::Label> blueHeading, redHeading;
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;
  shell::Counts resultTotals;  // the running totals as numbers, from zero at every load
  shell::Keypad keypad;
  shell::NetworkPanel networkPanel;  // never shown

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, addGameItem, serverModeItem, clientModeItem, exitItem,
      playAnyoneItem, aboutItem;
  shell::OtherGames otherGames;
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // 1..17, the Game values
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 "&1 Player", 1 "&2 Player"
  forms::Ctl<forms::MenuItem> cumulativeScoreItem, hideMovesItem, hintItem, superHintItem, bestHintItem, soundItem,
      skillLevelMenu;
  forms::Array<forms::MenuItem> skillLevelItems;  // 1..3
  shell::SuddenDeath suddenDeath;
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem, keypadMenu, showKeypadItem, windowMenu, helpMenu, helpItem,
      helpAboutItem;
  // A move, and the opening animation, lock the choice of game and players;
  // the board stays open.
  shell::MenuLock menuLock{&gamesMenu, &optionsMenu};
  // The Best and Super Hint items grey with a move as the menus do, and
  // also with a game that offers no hints: a lock of their own.
  shell::MenuLock hintLock{&bestHintItem, &superHintItem};
  // The opening animation; the spare timer is never enabled.
  forms::Ctl<forms::Timer> thickenMarksTimer, endAnimationTimer;

  // ---- members ----
  int gamemode = 0;
  int layoutset = 0;
  int view = 1;
  // 0 from the load until a game begins, with New game or with the first
  // claim of a game chosen from the Games menu; a turn of the board redraws
  // the claimed squares only once it is 1.
  int gameon = 0;
  // The player whose turn it is to open, from game to game: the next game
  // New game starts opens with this player, but Line Thwonk, which opens
  // with the other (opening()).
  static constexpr shell::Player firstOpener = shell::Player::Blue;
  shell::Player alternatingOpener = firstOpener;
  // The circle games' mover and counts; the status line, the markers and the
  // counts show them.
  shell::ClaimTurn claimTurn;
  shell::ClaimCounts circleCounts;
  int typedmove = 0;
  forms::Table<forms::Colour, lines> gridcolour{};  // by shown number
  forms::Table<forms::Table<int, 4>, squares> cellline{};
  forms::Table<forms::Table<int, 12>, cubes> cubeline{};
  forms::Table<forms::Table<int, 6>, cubes> cubecell{};
  // Who drew each line. The line games and Line Thwonk: redOwner or
  // blueOwner, nobodysLine for the bonus game's black lines. The circle games
  // (Plexor (Squares) too): the colour the last claim painted it,
  // nobodysLine for the Thwonk move's black. Any value but 0 is drawn.
  forms::Table<std::int32_t, lines> lineowner{};
  forms::Table<int, lines> linestate{};  // drawnLine once a line is drawn
  static constexpr int drawnLine = static_cast<int>(shell::palette::panelGrey);
  // Each square side's holder. Ostrel: redOwner or blueOwner. The circle
  // games and Line Thwonk: the colour its line is painted, which the
  // recounts compare; 0 for black, which holds no square. Plexor (Lines)
  // keeps its sides in edgeowner.
  forms::Table<forms::Table<std::int32_t, 4>, squares> sideowner{};
  forms::Table<forms::Table<int, 12>, cubes> edgeowner{};
  forms::Table<int, squares> cellscored{};  // by square, or by cube in Plexor (Lines)
  forms::Table<std::int32_t, squares> celltaken{};
  // By place, 1 where the ring shows its square settled, drawn thick: a
  // claimed, counted or settled square, a Line Thwonk recount's, or after a
  // View turn one whose four sides show drawn there (judgeSquares).
  forms::Table<int, squares> settledring{};
  forms::Table<forms::Table<int, 6>, cubes> cubeface{};
  forms::Table<int, cubes> cubescored{};

  // ---- procedures ----
  void onLoad() override;
  void buildtables();
  void thickenSquareMarks();
  void endOpeningAnimation();
  void chooseGame(int index);
  void choosePlayers(int index);
  void chooseSkillLevel(int index);
  void newGame();
  void redraw();
  // 0 "<<" turns the block a quarter clockwise, 1 ">>" back.
  void turnView(int button);
  void toggleKeypad();
  void playTypedMove();
  void turnViewByArrowKey(int keyCode);
  void playGridNumber(int index);
  void playHint();
  void toggleHint();
  void toggleSuperHint();
  void toggleBestHint();
  void toggleHideMoves();
  void toggleGrid();
  // Whenever the keypad shows, by its item or by two players, so do the
  // numbers it takes.
  void showNumbersTheKeypadTakes();
  void showKeypadOfTwoPlayers();
  void giveKeypadBack();
  void openScorePanel();
  void closeScorePanel();
  void toggleScorePanel();
  void networkNotice();
  // ---- line moves ----
  void playLine(int hotspot);
  void linescore();
  // The line the current view shows at a line place, and back.
  int lineAtPosition(int position) const;
  int positionOfLine(int line) const;
  // "Last move: " and a game line's shown number.
  void showLastMove(int line);
  void showLastMoveAt(int hotspot);
  // A refused line: "   Invalid move!" and an empty keypad.
  void refuseLine();
  // The strokes at these places (a square, a Line Thwonk group or a cube)
  // flash as `flash` says.
  void flashPlaces(std::span<const int> places, const shell::FigureFlash& flash);
  // The results rows, the totals and GAME OVER of a finished game.
  void endLineGame();  // the line game's, with its points
  void endLineGame(shell::Counts finished);

  // ---- the line game's hooks (shell/line_game.h) ----
  shell::LinePlay linePlay() const;
  template <class Self, class F>
  static void figuresOf(Self& board, F& f) {
    if (board.gameItems[PlexorLines].checked)
      f(shell::Figures{board.cubeline, board.edgeowner, board.cellscored});
    else
      f(shell::Figures{board.cellline, board.sideowner, board.cellscored});
  }
  bool lineFree(int line) const { return lineowner[line] == 0; }
  bool warnsNoGoodMoves() const { return hintItem->checked; }
  void beforeScoring(const std::vector<int>& completed, shell::Player drew);
  void flashFigure(int figure);
  // The moves left, and in Ostrel the Super Hint's count; `drawing`, the
  // computer's line while it shows yellow, counts as drawn.
  void updateMovesLeft(int drawing = 0);
  void drawComputerLine(int line, bool closing);
  void personToMove(bool afterComputer);
  shell::Scoreboard scoreboard();

  // ---- Line Thwonk (modes 7 and 17) ----
  // One player's Line Thwonk move: the group of the line under the hotspot,
  // then the end of the move with the computer's reply.
  void playLineThwonk(int hotspot);
  // New game's fixed opening for Red.
  void lineThwonkOpening();
  // The Line Thwonk flow's hooks (shell/line_thwonk.h), by line place.
  shell::LineThwonkPlay lineThwonkPlay() const;
  bool thwonkLineFree(int position) const;
  void refuseThwonkLine() { refuseLine(); }
  void takeThwonkGroup(int position, shell::ThwonkMover who);
  void drawThwonkLine(int position, forms::Colour colour);
  void flashThwonkGroup(int position, shell::ThwonkMover who);
  void passThwonkTurn(shell::ThwonkMover who);
  shell::Counts recountLineThwonk();
  void showThwonkMovesLeft(int left);
  void beginThwonkMove(int position);
  void endLineThwonk(shell::Counts held);
  void personToMoveInThwonk();
  // The line places one Line Thwonk move on a place draws, in order: the
  // place itself first, then those meeting it at a right angle.
  static std::span<const int> linegroup(int position);
  // The owner of the bonus game's black lines: no player's number, and as a
  // colour (the redraw paints any owner but 1 and 2 as one) black, since a
  // colour's top byte is not painted.
  static constexpr std::int32_t nobodysLine = 0x01000000;

  // ---- circle moves ----
  void claimCircle(int place);
  // The square a click or the keypad claims at a circle place: the one the
  // view shows there; Plexor (Squares), played in view 1, takes the place's
  // own number.
  int squareAt(int place) const;
  // Plexor (Squares): the claim of a circle and the computer's answer.
  void playPlexorSquare(int place);
  // The Thwonk-move games' automatic last square, in black, then the end.
  void thwonkLastSquare();
  // GAME OVER shows from a game's end until New game.
  bool circleGameOver() const { return gameOverWords[0].visible; }
  void openCircleMove();
  void showColouredRings();
  // Paints the square shown at a circle place in a colour; the Thwonk
  // move's black uses its square up.
  void claimPlace(int place, forms::Colour colour);
  void paintCircleLine(int line, forms::Colour colour);
  // Every square side on a line takes the value.
  void ownSides(int line, std::int32_t value);
  void passCircleTurn();
  // The recount, the Classic rule and the ring display after every claim.
  void settleCircles(bool hideSettledCircles);
  void recountCircles(bool hideSettledCircles);
  void classicRule();
  void showRings();
  // The squares still to be claimed, counted and shown.
  int showClaimsLeft();
  // The program's last square or the end when a claim leaves one or none.
  bool circleGameGoesOn();
  void computerCircleReply();
  int computerCircleSquare();
  void computerCircleClaim(int square);
  void endOfCircleGame();
  // Plexor (Squares).
  int claimSquare(int square);
  std::vector<int> scoreCubes(shell::Player claimer);
  void flashCube(int cube);
  int computerSquare();

  // The person plays Blue against the computer ("1 Player"), the whole game
  // through.
  bool onePlayer() const { return computerPlaysRed; }
  // The claim under way is the person's, and the computer answers it. Its own
  // opening claim goes the person's way, as a two-player move: it hands the
  // turn to Blue, and nobody answers it.
  bool computerReplies() const { return onePlayer() && !computerOpening_; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return circleMode() ? claimTurn.toClaim : turn; }
  bool lineMode() const;
  bool circleMode() const;
  bool viewButtonsShown() const;
  // The hotspot that lies over grid number i's line in view 1.
  static int gridhotspot(int i);
  // The game line that the current view shows under a hotspot; 0 for no
  // hotspot.
  int lineAtHotspot(int hotspot) const;

 protected:
  void design() override;

 private:
  void designDrawing();
  void designStatus();
  void designPanels();
  void designMenus();
  void lineLayout();
  void circleLayout();
  void opening();
  void showCircleBoard();
  // Each circle's number while the grid is on in a claim game, none otherwise.
  void writeCircleNumbers();
  void applyViewLayout();
  void reapplyLines();
  void judgeSquares();
  void refreshHints();
  int freeLines() const;

  shell::Services& services_;
  bool computerPlaysRed = true;   // "1 Player": the person plays Blue against the computer
  bool computerOpening_ = false;  // New game plays the computer's opening claim
};

// The line game reads these members; a missing one is named here.
static_assert(shell::LineBoard<CubeBoard>);
static_assert(shell::ClaimBoard<CubeBoard>);
static_assert(shell::LineThwonkBoard<CubeBoard>);

}  // namespace cube
