// The tesseract board: a four-dimensional cube (16 corners, 32 edges, 24
// squares, 8 cubes; tables.h) drawn as eight nested wire-frame cubes, large
// on the left and again small and inside out at the top right. Every edge is
// three parallel lines in its three cubes' colours. The player turns it:
// a View turn passes four drawn cubes' colours round a cycle, so that every
// drawn position then shows another edge and most circle places another
// square. Where an edge is drawn is found from the colours alone.
//
// Edges are the moves of the line games, squares those of the claim games.
// Move records name who drew: Red 1, Blue 2, indexed by edge in every view
// (lineowner, and sideowner and cubeedgeowner by square side and cube edge).
// Every game also keeps the drawer's colour per edge (linestate), and the
// claim games the claimer's per square side (sidecolour): Blue 0xFF0000,
// Red 0x0000FF. Blue is the person in a one-player game, Red the computer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "boards/tesseract/tables.h"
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

namespace tesseract {

class TesseractBoard : public forms::Form, public shell::LineGame<TesseractBoard, edges> {
 public:
  // Games Menu indices; 3 and 6 are separators.
  enum Game { Ostrel = 0, Zendle = 1, Plexor = 2, ThwonkClassic = 4, ThwonkSetCount = 5, LineThwonk = 7 };
  static constexpr int redOwner = 1, blueOwner = 2;
  static constexpr int takenWidth = 4;  // the cube lines of a taken edge
  static constexpr int overlayWidth = 7, inverseOverlayWidth = 6;
  static constexpr int computerOverlayWidth = 5;  // a computer's claim
  // The computer's edge flashes yellow wider than the red it settles to.
  static constexpr int computerFlashWidth = 20, inverseComputerFlashWidth = 10;
  static constexpr int thickRing = 8;             // a claimed, counting or settled square

  TesseractBoard(forms::Runtime& runtime, shell::Services& services);
  // What the window shows against what its game holds (shell/screen_check.h).
  std::vector<std::string> screenFaults() const;

  // ---- the drawing ----
  // Drawn cube k's line i is cubeLines[12 (k - 1) + i], and its twin in the
  // inverse view inverseLines[the same].
  forms::Array<forms::Line> cubeLines, inverseLines;
  forms::Array<forms::Line> overlays, inverseOverlays;  // per drawn position 1..32
  forms::Array<forms::Line> guideLines;                 // per edge 1..32, the hidden guide figure
  forms::Array<forms::Line> solidGuideLines;            // 10 t + 1..3: its triangle t again, solid, to its right
  forms::Array<forms::Label> lineNumbers;               // per drawn position 1..32
  forms::Array<forms::Label> lineClickAreas;            // 0..54
  forms::Array<forms::Shape> circles;                   // per circle place 1..24
  forms::Array<forms::Label> circleClickAreas;          // per circle place, with its number
  forms::Array<forms::Label> gameOverWords;             // "GAME", "OVER" (0, 1), shadows (2, 3)
  forms::Ctl<forms::Label> inverseViewName;             // "Inverse view"

  // ---- status area ----
  forms::Ctl<forms::Label> statusLine;  // its text colour is the player to move
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> movesLeft;        // the line games' count
  // The claim games' "N moves left"; in Ostrel the Super Hint's "N
  // non-scoring moves left" (the cube's label of the same two uses shares
  // the name, which the shared code looks for).
  forms::Ctl<forms::Label> claimsOrSafeMovesLeft;
  forms::Ctl<forms::Label> lastMove;
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;
  forms::Ctl<forms::Label> blueScore, redScore;
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Ctl<forms::Frame> viewFrame;                // "Rotate"
  forms::Array<forms::CommandButton> viewButtons;    // 0 "<", 2 ">", 6 and 7 slivers that turn nothing
  forms::Ctl<forms::Label> viewName;                 // "View n"
  forms::Ctl<forms::Frame> rotateFrame;              // "Internal", hidden
  forms::Array<forms::CommandButton> rotateButtons;  // 0..5
  forms::Array<forms::CheckBox> cubeSwitches;        // 1..10, hidden; 1..8 show drawn cube k
  forms::Ctl<forms::CheckBox> dashesBox;             // "Show as dashes"
  forms::Ctl<forms::Frame> colourPairFrame;          // hidden, beyond the window's right edge
  forms::Array<forms::CheckBox> colourPairBoxes;     // 0..20
  forms::Ctl<forms::PictureBox> scorePanel;
  forms::Ctl<forms::ListBox> resultsList;
  forms::Ctl<forms::Label> blueHeading, redHeading, blueSubtotal, redSubtotal;
  shell::Counts resultTotals;        // the running totals as numbers, from zero at every load
  shell::Keypad keypad;              // in keypad.panel
  shell::NetworkPanel networkPanel;  // never shown

  // ---- menus ----
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, serverModeItem, clientModeItem, exitItem, aboutItem;
  shell::OtherGames otherGames;
  forms::Ctl<forms::MenuItem> subLevelsMenu;
  forms::Array<forms::MenuItem> subLevelItems;  // 7 "Normal", 8 "1/2 Level"
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // 0..7, the Game values
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 "&1 Player", 1 "&2 Player"
  forms::Ctl<forms::MenuItem> cheatItem, hideMovesItem, hintItem, superHintItem, bestHintItem;
  shell::SuddenDeath suddenDeath;
  forms::Ctl<forms::MenuItem> gridMenu, fatnessItem, accurateViewItem, cumulativeScoreItem, showGridItem;
  forms::Ctl<forms::MenuItem> keypadMenu, showKeypadItem, helpMenu, helpItem, helpAboutItem;
  // Any move locks the choice of game and players; the board, its level and
  // the accurate view stay open until a line reaches the referee.
  static constexpr auto judged = shell::MenuLock::Step::LineJudged;
  shell::MenuLock menuLock{
      &gamesMenu, &optionsMenu, {&otherGames.menu, judged}, {&subLevelsMenu, judged}, {&accurateViewItem, judged}};

  // ---- members ----
  int gamemode = Ostrel;
  int view = 0;  // the View step, 0 home; the grid numbers and the clicks are read in it
  int turnlr = 0, turnud = 0, turnslant = 0;
  // Whose claim is next in the claim games (Thwonk Classic and Set Count), whom
  // the status line shows. The line games (Ostrel, Zendle, Plexor) keep their
  // mover in the line game's `turn`; the two are not one, as the referee moves
  // `turn` alone, and passTurnTo() sets both when either game hands the turn on.
  shell::ClaimTurn claimTurn;
  shell::ClaimCounts claimCounts;  // the squares each player holds, as the last recount found them
  static constexpr shell::Player firstOpener = shell::Player::Red;
  shell::Player nextOpener = firstOpener;  // who opens the game New game starts
  int roundlogged = 0;
  forms::Table<forms::Table<int, 4>, squares> cellline{};
  forms::Table<forms::Table<int, 12>, cubes> cubeline{};
  forms::Table<int, edges> lineowner{};
  forms::Table<std::int32_t, edges> linestate{};
  forms::Table<forms::Table<std::int32_t, 4>, squares> sideowner{};
  forms::Table<forms::Table<std::int32_t, 4>, squares> sidecolour{};  // the claim games' colours
  forms::Table<forms::Table<int, 12>, cubes> cubeedgeowner{};
  forms::Table<std::int32_t, squares> celltaken{};
  forms::Table<int, squares> cellscored{};
  forms::Table<int, cubes> cubescored{};
  // A claim puts away the numbers of the taken squares, and no grid or keypad
  // brings them back; a View turn shows every circle's number again, as it
  // redraws the circles, until the next claim.
  bool takenNumbersAway = false;

  // ---- procedures ----
  void onLoad() override;
  void chooseGame(int index);
  void choosePlayers(int index);
  void newGame();
  // 0 "<", 2 ">"; 6 and 7 turn nothing but redraw.
  void turnView(int button);
  void rotate(int button);
  void switchCube(int k);
  void toggleDashes();
  // A colour-pair box changed: the four lines of the red drawn cube on the
  // square it shares with the yellow one are drawn again.
  void drawColourPairs(int index);
  void chooseSubLevel(int index);
  void toggleAccurateView();
  void toggleFatness();
  void toggleGrid();
  void toggleHideMoves();
  void toggleCheat();
  void toggleHint();
  void toggleSuperHint();
  void toggleKeypad();
  void playTypedMove();
  void keyInEntry(int keyCode);

  // Where the current colours draw an edge: every drawn position whose
  // three lines carry the edge's three cube colours.
  std::vector<int> positionsShowing(int edge) const;
  // The one position that shows an edge; where the colours name not exactly
  // one, the View step's own position.
  int locate(int edge) const;
  // The edge the colours show at a drawn position, 0 for none.
  int edgeShownAt(int position) const;
  forms::Line& cubeLine(int k, int i) { return cubeLines[12 * (k - 1) + i]; }
  const forms::Line& cubeLine(int k, int i) const { return cubeLines[12 * (k - 1) + i]; }
  forms::Line& inverseLine(int k, int i) { return inverseLines[12 * (k - 1) + i]; }

  // The redraws after a turn.
  void redrawTakenEdges();
  void thinCubeLinesIfAsked();  // "Minimize fatness of lines"
  // The accurate view hides the edges seen through the four nearest cubes.
  void showSeenThroughEdges();
  void hideSeenThroughEdges();
  void markPosition(int position, forms::Colour colour);

  // ---- claim games ----
  void claimCircle(int place);
  bool claimGame() const { return gamemode == ThwonkClassic || gamemode == ThwonkSetCount; }
  bool lineGame() const { return gamemode == Ostrel || gamemode == Zendle || gamemode == Plexor; }
  // Whose move is next in the game in play (shell/player_change.h).
  shell::Player playerToMove() const { return claimGame() ? claimTurn.toClaim : turn; }
  bool onePlayer() const { return playerItems[0].checked; }
  bool claimGameOver() const { return claimGame() && gameOverWords[0].visible; }

  // ---- line games (edge moves) ----
  // A click on a target over a drawn edge, and on a move number: the edge
  // the view shows at that place, for the player to move. The move-number
  // route, which the keypad and the computer's Line Thwonk moves take,
  // holds the move in view for two seconds twice, both holds once the move
  // is recorded and every text tells what it made: in the line games after
  // the referee has judged the edge (holdJudgedLine), in Line Thwonk with
  // the group's six other edges still yellow, which take the mover's colour
  // after them (flashThwonkGroup). A move shows on the board from its first
  // moment, so no hold may come before the texts say what it made.
  void playTarget(int target);
  void playPosition(int position);
  void playEdgeMove(int position, bool byNumber);
  void openLineGameForRed();
  // The referee of Ostrel, Zendle and Plexor, the computer's chain and
  // closing edge included.
  void checkwins();
  // The places out of play on "1/2 Level".
  bool inPlay(int position) const;
  bool halfLevel() const { return subLevelItems[8].checked; }
  // Free edges the players can still take.
  int playableEdges() const;
  // The line game's safe edges: free, in play, and giving no square its
  // third side (Plexor: no cube its eleventh edge).
  int superHintCount();
  bool lineThwonkOver() const { return gamemode == LineThwonk && gameOverWords[0].visible; }

  void endLineGame();  // the line game's, with its points
  void endLineGame(shell::Counts finished);

  // ---- the line game's hooks (shell/line_game.h) ----
  shell::LinePlay linePlay() const;
  // Plexor counts the cubes, Ostrel and Zendle the squares.
  template <class Self, class F>
  static void figuresOf(Self& board, F& f) {
    if (board.gamemode == Plexor)
      f(shell::Figures{board.cubeline, board.cubeedgeowner, board.cubescored});
    else
      f(shell::Figures{board.cellline, board.sideowner, board.cellscored});
  }
  bool lineFree(int edge) const { return lineowner[edge] == 0 && inPlay(locate(edge)); }
  bool canComplete(int edge) const { return inPlay(locate(edge)); }
  bool warnsNoGoodMoves() const { return hintItem->checked; }
  void noSafeLineLeft() { claimsOrSafeMovesLeft->visible = false; }
  void flashFigure(int figure);
  // The moves left, and in the line games the Super Hint's count; `drawing`,
  // the computer's closing edge, shown before it is recorded, counts as
  // drawn.
  void updateMovesLeft(int drawing = 0);
  void drawComputerLine(int edge, bool closing);
  void holdJudgedLine();
  void personToMove(bool afterComputer);

  // ---- Line Thwonk's hooks (shell/line_thwonk.h), by edge ----
  shell::LineThwonkPlay lineThwonkPlay() const { return {}; }
  bool thwonkLineFree(int edge) const;
  void refuseThwonkLine();
  void takeThwonkGroup(int edge, shell::ThwonkMover who);
  void flashThwonkGroup(int edge, shell::ThwonkMover who);
  void passThwonkTurn(shell::ThwonkMover who);
  shell::Counts recountLineThwonk();
  void showThwonkMovesLeft(int left);
  void endLineThwonk(shell::Counts held);
  // Red answers only its own turn: after Red's opening Blue is to move.
  bool computerRepliesInThwonk() const { return turn == shell::Player::Red; }
  // The computer has answered: the person is to move, with the full time.
  void personToMoveInThwonk() { suddenDeath.restart(onePlayer()); }

 protected:
  void design() override;

 private:
  // Calls found(position) for each position positionsShowing() gives, a
  // position's lines carrying the colours colourAt(position, slot).
  template <class ColourAt, class Found>
  static void forPositionsShowing(int edge, const ColourAt& colourAt, Found found);
  // The one position forPositionsShowing() finds for an edge, else the
  // View step's own.
  template <class ColourAt>
  int locate(int edge, const ColourAt& colourAt) const;
  // The colour a drawn position's line in `slot` (0 to 2) carries.
  forms::Colour lineColour(int position, std::size_t slot) const {
    const CubeLine& line = positionlines(position)[slot];
    return cubeLine(line.cube, line.index).borderColour;
  }
  // The colours the lines of every drawn position carry, read once for a
  // question about every edge.
  using ColoursShown = std::array<std::array<forms::Colour, 3>, edges + 1>;
  ColoursShown coloursShown() const;
  int locate(int edge, const ColoursShown& shown) const;
  void designDrawing();
  void designStatus();
  void designPanels();
  void placeLineNumbers();
  void designMenus();
  void designGuideFigure();
  void designColourPairs();
  void quecheat();
  void writeGridCaptions();
  void redrawClaims();
  void layOverlays();
  void claimSquareFor(int square, forms::Colour colour, int powWidth);
  void claimSquareForRed(int square);
  void recountClaims();
  bool claimGameGoesOn();
  void computerClaim();
  int computerSquare() const;
  void passTurnTo(bool blue);
  shell::Scoreboard scoreboard();
  void openScorePanel();
  void recordEdge(int edge, int owner);
  void takeEdge(int edge, int position, forms::Colour colour, int owner);
  void showEveryCube();
  void flashPositions(const std::vector<int>& positions, int square);
  void showComputerEdge(int edge);
  void drawComputerEdgeRed(int position);
  void lastMoveOf(int edge);

  shell::Services& services_;
  bool thwonkByNumber_ = false;  // the Line Thwonk move came by move number
  // What holdJudgedLine() holds in view: a person's edge taken by move
  // number, the computer's edge still yellow (0 for none).
  bool typedEdgeShowing_ = false;
  int computerEdgeShowing_ = 0;
};

// The line game reads these members; a missing one is named here.
static_assert(shell::LineBoard<TesseractBoard>);
static_assert(shell::ClaimBoard<TesseractBoard>);
static_assert(shell::LineThwonkBoard<TesseractBoard>);

}  // namespace tesseract
