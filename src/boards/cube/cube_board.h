// The cube board: a 2 x 2 x 2 block of cubes (27 dots, 54 lines, 36 unit
// squares, 8 cubes; numbering in tables.h) drawn obliquely and seen in four
// views. A view moves no control: it decides which line, square and grid
// number each fixed place of the drawing stands for (view_layouts.h).
//
// Lines are numbered four ways: hotspot (the click area Label22 0..97),
// position (the stroke LN 1..54), game line (the internal number of all game
// state) and shown number (what players see and type). Owner values are 1
// Red and 2 Blue; the circle games store the mover's colour itself.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "forms/form.h"
#include "shell/keypad.h"
#include "shell/other_games.h"
#include "shell/services.h"
#include "shell/sudden_death.h"

namespace cube {

class CubeBoard : public forms::Form {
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

  // ---- the drawing ----
  forms::Array<forms::Line> LN;        // 1..54 line places, 55..90 extra strokes
  forms::Array<forms::Label> Label22;  // 0..97 click areas over the strokes
  forms::Array<forms::Label> Label11;  // 1..54 grid numbers
  forms::Array<forms::Shape> Shape1;   // 0..36 square fills
  forms::Array<forms::Label> Label9;   // 0..36 circle labels
  forms::Array<forms::Line> Line2;     // 10, 20 .. 360 square marks
  forms::Array<forms::Line> Line3;     // 0..7 the views' pairs of short marks
  forms::Array<forms::Label> Label15;  // GAME OVER

  // ---- status area ----
  forms::Ctl<forms::Label> Label33;  // the status line
  forms::Ctl<forms::Label> Label34;  // moves left, line games
  forms::Ctl<forms::Label> Label35;  // moves left, circle games; non-scoring moves left
  forms::Ctl<forms::Label> Label36;  // the game's name
  forms::Ctl<forms::Label> Label13;  // "View n"
  forms::Ctl<forms::Label> Label1, Label2;  // " Player 1:", " Player 2:"
  forms::Ctl<forms::Label> Label3, Label4;  // "Your turn": Red's, Blue's
  forms::Ctl<forms::Label> Label5, Label6;  // Blue's and Red's counts
  forms::Ctl<forms::Label> Label12;         // "Last move: "
  forms::Ctl<forms::Label> Label8;          // typed number, always blank
  forms::Array<forms::CommandButton> Command8;  // 0 "<<", 1 ">>"
  forms::Ctl<forms::CommandButton> Command7;    // "New Game"
  forms::Ctl<forms::PictureBox> Picture1;       // empty grey panel
  forms::Ctl<forms::PictureBox> Picture2;       // picture panel
  forms::Ctl<forms::Image> Image3;
  forms::Ctl<forms::ListBox> List3;  // hints
  forms::Ctl<forms::ListBox> List4;  // results
  forms::Ctl<forms::ListBox> List5;  // squares settled as nobody's, off-window
  forms::Ctl<forms::OptionButton> Option1;  // takes the focus, off-window
  // The cumulative score panel.
  forms::Ctl<forms::CommandButton> Command2, Command5;  // ">", "<<<"
  forms::Array<forms::Label> Label20;                   // (1), (2) headings
  forms::Array<forms::Label> Label7;                    // (5), (6) running totals
  shell::Keypad keypad;  // Text1, Command10(0..9), Command6 "enter", Command20 "clear"

  // ---- menus ----
  forms::Ctl<forms::MenuItem> ga, newz, add, setserv, setclient, quit, play, ab;
  shell::OtherGames otherGames;  // opt
  forms::Ctl<forms::MenuItem> xq;
  forms::Array<forms::MenuItem> game;  // 1..17
  forms::Ctl<forms::MenuItem> sdz;
  forms::Array<forms::MenuItem> ip;  // 0 "&1 Player", 1 "&2 Player"
  forms::Ctl<forms::MenuItem> cuscore, hidmov, hnt, shint, bhint, snd, asddd;
  forms::Array<forms::MenuItem> sskl;  // 1..3
  shell::SuddenDeath suddenDeath;            // sdm, sd(1..10), Timer5, Picture5, Picture6
  forms::Ctl<forms::MenuItem> grdmen, grid, kzs, shwkey, mnuwindow, rules, rulen, abb;
  forms::Ctl<forms::Timer> Timer1, Timer2, Timer3;

  // ---- members ----
  int gamemode = 0;
  int layoutset = 0;
  int view = 1;
  int gameon = 0;
  int firstmover = 1;
  int turn = 0;
  int mover = 0;
  int busy = 0;
  int typedmove = 0;
  std::array<forms::Colour, 55> gridcolour{};
  std::array<std::string, 37> circlecaption{};  // each circle's own number, kept by the load routine
  std::array<std::array<int, 5>, 37> cellline{};
  std::array<std::array<int, 13>, 9> cubeline{};
  std::array<std::array<int, 7>, 9> cubecell{};
  std::array<std::int32_t, 155> lineowner{};
  std::array<int, 55> linestate{};
  std::array<std::array<std::int32_t, 5>, 37> sideowner{};
  std::array<std::array<int, 13>, 9> edgeowner{};
  std::array<int, 37> cellscored{};
  std::array<std::int32_t, 37> celltaken{};
  std::array<std::array<int, 7>, 9> cubeface{};
  std::array<int, 9> cubescored{};
  std::array<int, 37> sidecount{};
  std::array<int, 61> safelist{};
  std::array<int, 13> flashlist{};
  std::array<forms::Colour, 13> linecolour{};

  // ---- procedures ----
  void onLoad() override;
  void buildtables();
  void Timer2_Timer();
  void Timer3_Timer();
  void game_Click(int index);
  void ip_Click(int index);
  void sskl_Click(int index);
  void newz_Click();
  void voomaster();
  void Command8_Click(int index);
  void shwkey_Click();
  void Command6_Click();
  void Text1_KeyDown(int keyCode);
  void Label11_Click(int index);
  void List3_Click();
  void List3_DblClick();
  void hnt_Click();
  void shint_Click();
  void bhint_Click();
  void hidmov_Click();
  void grid_Click();
  void Command2_Click();
  void Command5_Click();
  void cuscore_Click();
  void networkNotice();
  // ---- line moves ----
  void Label22_Click(int hotspot);
  void linescore();
  // The line the current view shows at a line place, and back.
  int positionline(int position) const;
  int viewlineNow(int line) const;
  // "Last move: " and a game line's shown number.
  void markmov(int line);
  void lastmovehotspot(int hotspot);
  // A refused line: "   Invalid move!" and an empty keypad.
  void badmove();
  void flashon(int count);
  void flashoff(int count);
  // The results rows, the totals and GAME OVER of a finished game.
  void endOfGame();

  // ---- Line Thwonk (modes 7 and 17) ----
  // One player's Line Thwonk move: the group of the line under the hotspot,
  // then the end of the move with the computer's reply.
  void lineThwonkClick(int hotspot);
  // New game's fixed opening for Red.
  void lineThwonkOpening();
  // The bonus game's automatic last line.
  void outtathere();
  // The line places one Line Thwonk move on a place draws, in order: the
  // place itself first, then those meeting it at a right angle.
  static std::span<const int> linegroup(int position);
  // The owner of the bonus game's black lines: no player's number, and as a
  // colour (the redraw paints any owner but 1 and 2 as one) black, since a
  // colour's top byte is not painted.
  static constexpr std::int32_t nobodysLine = 0x01000000;

  // ---- circle moves ----
  void Label9_Click(int place);
  void ballswalls(int place);
  // The Thwonk-move games' automatic last square, in black, then the end.
  void outtahere();
  // GAME OVER shows from a game's end until New game.
  bool circleGameOver() const { return Label15[0].visible; }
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
  int circleMovesLeft();
  // The program's last square or the end when a claim leaves one or none.
  bool circleGameGoesOn();
  void computerCircleReply();
  int computerCircleSquare();
  void computerCircleClaim(int square);
  void endOfCircleGame();
  // Plexor (Squares).
  void claimSquare(int square);
  bool scoreCubes();
  void flashCube(int cube);
  int squaresMovesLeft();
  int computerSquare();

  bool onePlayer() const { return ip[0].checked; }
  bool lineMode() const;
  bool circleMode() const;
  bool viewButtonsShown() const;
  // The hotspot that lies over grid number i's line in view 1.
  static int gridhotspot(int i);
  // The game line that the current view shows under a hotspot.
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
  void applyViewLayout();
  void reapplyLines();
  void judgeSquares();
  void refereePass(bool& scored);
  void computerLine();
  void drawComputerLine(int line);
  void refreshHints();
  void keypadReady();

  shell::Services& services_;
};

}  // namespace cube
