// The ring board: four cubes joined in a ring (numbering in ring_tables.h),
// 32 dots, 80 lines and 72 squares, drawn flat in eight drawings. Each cube
// is drawn large in two drawings of its own (an "outer" oblique one and an
// "inside" one in stronger perspective) and small inside the two drawings
// of the cube that contains it, so a cube edge has four copies on screen
// and a link three: the dotted link of the containing cube's outer drawing
// (copy 0), the solid link of its inside drawing (copy 1) and a stub leaving
// the contained cube's inside drawing (copy 2; line 58 has these two the
// other way round). Copy k of line L is
// lineStrokes[10 L + k]; every move draws all the copies of its lines,
// while the square painters leave copy 0 of a link alone.
//
// Games: Ostrel (Blue against the computer or two players), Thwonk and
// Super Thwonk Plus (Classic and Set count), where a move claims a square's
// circle, and Line Thwonk, the board's default. Free lines are 1 pixel wide
// in their design colours; a drawn line is 4 wide, Blue 0xFF0000, a
// person's Red 0x0000FF, the computer's Red dark red 0x0000C0 (colours are
// 0x00BBGGRR). Ostrel keeps owner values, 1 Red and 2 Blue; the square games
// and Line Thwonk keep the colours themselves. Ostrel is the shell's line
// game (shell/line_game.h); the board gives its hooks. The status line's text colour
// is the mover's colour.
#pragma once

#include <string>
#include <vector>

#include "boards/ring/ring_tables.h"
#include "forms/form.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/game_panel.h"
#include "shell/keypad.h"
#include "shell/line_game.h"
#include "shell/line_thwonk.h"
#include "shell/network_panel.h"
#include "shell/services.h"

namespace ring {

class RingBoard : public forms::Form,
                  public shell::GamePanel,
                  public shell::GameMenus,
                  public shell::LineGame<RingBoard, lines> {
 public:
  // Indices of the Games Menu items.
  enum Game {
    Ostrel = 0,
    ThwonkClassic = 4,
    ThwonkSetCount = 5,
    LineThwonk = 8,
    SuperClassic = 11,
    SuperSetCount = 12,
    LineThwonkMove = 15
  };
  static constexpr int red = shell::ownerValue(shell::Player::Red);  // Ostrel's owner values
  static constexpr int blue = shell::ownerValue(shell::Player::Blue);
  static constexpr int drawnWidth = 4;

  RingBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawings ----
  forms::Array<forms::Line> lineStrokes;        // copy k of line L at 10 L + k
  forms::Array<forms::Label> lineClickAreas;    // 1..80, and second areas 550, 630, 710, 790
  forms::Array<forms::Label> lineNumbers;       // 1..80: the number players type for the line
  forms::Array<forms::Shape> boxMarkers;        // 1..72, on each square's face
  forms::Array<forms::Label> circles;           // 1..72, over the markers: the square games' click targets
  forms::Array<forms::Label> drawingCaptions;   // 1..8
  forms::Ctl<forms::Label> keyTitle;            // "Key:"
  forms::Array<forms::Label> keyEntries;        // 0..4, the ring's order
  forms::Ctl<forms::Label> gridTip;             // gone at the first move
  forms::Ctl<forms::Image> facePicture;         // the Super Thwonk Plus games' cube with named faces
  forms::Array<forms::Label> faceWords;         // 1..6 on it, by face
  forms::Array<forms::Shape> faceCovers;        // 0, 1: grey patches shown with the picture
  forms::Ctl<forms::PictureBox> spectrumStrip;  // over the status line

  // ---- the status area beyond shell::GamePanel ----
  forms::Ctl<forms::Label> movesLeft;
  forms::Ctl<forms::Label> lastMove;
  forms::Ctl<forms::Label> safeMovesLeft;  // the Super Hint's "N non-scoring moves left"
  static constexpr shell::MovesLeftWords superHintWords{" non-scoring moves left", nullptr,
                                                        "No non-scoring moves left"};
  forms::Ctl<forms::ListBox> hintsList;          // the Best Hint
  shell::Keypad keypad;
  shell::NetworkPanel networkPanel;                 // never shown
  forms::Array<forms::CommandButton> spareButtons;  // 0, 1: out of sight, doing nothing

  // ---- menus beyond shell::GameMenus ----
  forms::Ctl<forms::MenuItem> serverModeItem, clientModeItem;
  forms::Ctl<forms::MenuItem> hideMovesItem, hintItem, superHintItem, bestHintItem;
  // The Best and Super Hint items grey with a move as the menus do, and
  // also with a game that offers no hints: a lock of their own.
  shell::MenuLock hintLock{&bestHintItem, &superHintItem};
  forms::Ctl<forms::MenuItem> gridMenu, showGridItem, keypadMenu, showKeypadItem;

  // ---- members ----
  int gamemode = LineThwonk;
  // Ostrel's turn, points and busy (the computer is drawing: line moves and
  // the keypad wait) are the line game's.
  int movesleft = 80;  // Ostrel's free lines
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts, outside Ostrel
  int gameover = 0;    // the game's rows are written; no move until New game
  shell::ClaimCounts claimCounts;  // the square and Line Thwonk games' squares, as the last recount found them
  // Who drew each line: Ostrel's owner values (red, blue); in Line Thwonk
  // the colour of the mover whose group took it.
  forms::Table<int, lines> lineowner{};
  // Each square side: Ostrel's owner values; in the square games the colour
  // of the claim that last painted its line. Line Thwonk leaves them 0.
  forms::Table<forms::Table<int, 4>, squares> sideowner{};
  forms::Table<int, squares> celltaken{};  // the square games: the claim's colour, 2 once counted or settled
  // The square games: 1 once a claim or a recount has settled the square's
  // marker (drawn thick); 1 while the last recount counted the square.
  forms::Table<int, squares> markedsquare{}, countedsquare{};
  // Line Thwonk: the lines the Thwonk move took for nobody (owner 0, drawn
  // black, never free again), and the squares that counted for a player at
  // an earlier recount and count for nobody now, whose markers go at the
  // next move.
  forms::Table<int, lines> nobodysline{};
  forms::Table<int, squares> heldsquare{}, lostsquare{};
  forms::Table<int, squares> cellscored{};

  // ---- procedures ----
  void onLoad() override;
  void chooseGame(int index);
  void choosePlayers(int index);
  void newGame();
  void toggleGrid();
  void toggleKeypad();
  void playTypedMove();
  void playHint();
  void toggleHint();
  void toggleSuperHint();
  void toggleBestHint();
  // Hands the square games' and Line Thwonk's move to the other player,
  // unless nobody is to move after the Thwonk move.
  void handMoveOver();

  // ---- line moves ----
  // A click on a line's area (or its number, or a typed number): the line
  // game's move, or Line Thwonk's.
  void playLine(int area);
  void playOstrelLine(int line);
  // The one drawer of every line move: all copies of the line, 4 wide.
  void drawLine(int line, forms::Colour colour);
  // The computer's turn is over: the status names the next mover, and Blue
  // has the line game's turn.
  void endComputerTurn();
  // The Best Hint list and the Super Hint count, as the lines recorded leave
  // the game: written with every line as it shows, whether they show or not.
  void showHints();

  // ---- the line game's hooks (shell/line_game.h) ----
  shell::LinePlay linePlay() const;
  template <class Self, class F>
  static void figuresOf(Self& board, F& f) {
    f(shell::Figures{cellline, board.sideowner, board.cellscored});
  }
  bool lineFree(int line) const { return lineowner[line] == 0; }
  bool warnsNoGoodMoves() const { return hintItem->checked; }
  void flashFigure(int square);
  void updateMovesLeft() {}  // each line writes the moves left as it is drawn
  void endLineGame();
  void drawComputerLine(int line, bool closing);
  void personToMove(bool afterComputer);

  // ---- Line Thwonk and its bonus game ----
  void playLineThwonk(int line);
  // The Line Thwonk flow's hooks (shell/line_thwonk.h).
  shell::LineThwonkPlay lineThwonkPlay() const;
  bool thwonkLineFree(int line) const;
  void refuseThwonkLine();
  void takeThwonkGroup(int line, shell::ThwonkMover toMove);
  void flashThwonkGroup(int line, shell::ThwonkMover toMove);
  void passThwonkTurn(shell::ThwonkMover toMove);
  shell::Counts recountLineThwonk();
  void showThwonkMovesLeft(int left);
  void beginThwonkMove(int line);  // the bonus game's last line, played for nobody
  void endLineThwonk(shell::Counts held);
  // Neither owned nor taken by the Thwonk move.
  bool freeLine(int line) const;
  void hideLostThwonkSquares();
  int freeLineCount() const;

  // ---- the square painters: every copy of a square's sides but copy 0 of a link ----
  void paintSquareIn(int square, forms::Colour colour);
  void widenSquare(int square);
  void paintSquareInMoverColour(int square);

  // ---- the square games ----
  void claimCircle(int square);
  void claimSquare(int square, forms::Colour colour);
  void squareTurn();
  // Counts both players' squares by the colours of their sides and shows
  // the squares left; returns the squares used.
  int recountSquares();
  void hideLostBoxes();
  void endSquareGame(int pauseMs);
  void computerSquare();
  int computerSquareChoice() const;

  // The person plays Blue against the computer ("One player"), the whole game
  // through.
  bool onePlayer() const { return computerPlaysRed; }
  // The move under way is the person's, and the computer answers it. Its own
  // opening goes the person's way, as a two-player move: it is Red's, hands
  // the move to Blue, and nobody answers it.
  bool computerReplies() const { return onePlayer() && !computerOpening_; }
  bool computerRepliesInThwonk() const { return computerReplies(); }
  bool lineGame() const { return gamemode == Ostrel || lineThwonkGame(); }
  bool lineThwonkGame() const { return gamemode == LineThwonk || gamemode == LineThwonkMove; }
  // Whose move is next in the game in play (shell/player_change.h): Ostrel's
  // turn, or the one the square games and Line Thwonk share.
  shell::Player playerToMove() const {
    return gamemode == Ostrel ? turn : statusColourTurn.value_or(shell::Player::None);
  }
  bool superGame() const { return gamemode == SuperClassic || gamemode == SuperSetCount; }
  bool classicGame() const { return gamemode == ThwonkClassic || gamemode == SuperClassic; }
  static int lineOfArea(int area) { return area > 100 ? area / 10 : area; }

 protected:
  void design() override;

 private:
  void designFaceCovers();
  void designDrawings();
  void designSquares();
  void designKey();
  void designStatus();
  void placeLineNumbers();
  void designMenus();
  void lineSetup();
  void squareSetup();
  void showFacePicture(bool shown);
  void clearBoard();
  void showTargets();
  void openGame();
  void openWithRed();
  void setSideOwners(int line, int owner);
  void endOfGame(shell::Counts finished);
  // Names the player to move by the status line's colour and the turn
  // markers, with the claim turn's words for them or the words given.
  void showStatus(shell::Player player);
  void showStatus(shell::Player player, const std::string& text);
  // The colour of the player to move: the status line's and that player's
  // claims and groups; the Thwonk move's black for nobody.
  forms::Colour colourToMove() const;
  template <typename Paint>
  void paintSquare(int square, Paint paint);

  shell::Services& services_;
  bool computerPlaysRed = true;   // "One player": the person plays Blue against the computer
  bool computerOpening_ = false;  // New game plays the computer's opening
};

// The shared game panel and line game read these members; a missing one is named here.
static_assert(shell::PanelBoard<RingBoard>);
static_assert(shell::LineBoard<RingBoard>);
static_assert(shell::LineThwonkBoard<RingBoard>);

}  // namespace ring
