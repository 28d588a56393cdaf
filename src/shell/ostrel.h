// The line game as the 2D cell boards play it, on the shared engine
// (shell/line_game.h): this adds what the 2D boards have in common, the
// person's line, the board as data and the hooks the engine calls.
//
// A board plays it by deriving from OstrelGame<Board, Lines, Cells, Sides>.
// Its load routine describes the board as data: `cellline` (the line on each
// side of each cell, sides in the board's own order) and `twin` (the line
// drawn together with a line on Orbfield, 0 for none). The game reaches the
// window through the names every board gives the same things (concept
// OstrelBoard: lineStrokes, statusLine, blueTurnMarker, redTurnMarker,
// blueScore, redScore, the results controls, suddenDeath, and circles where
// a score fills one), asks the board onePlayer() and orbfield() and locks
// its menuLock. What differs from board to board are two constants of the
// board: drawnWidth and ostrelRules. A board with more to do once a game's
// rows are written gives finishRound(). Lines outside a smaller board count
// as drawn, nobody can draw them: a board with sizes says which lines are in
// play by lineInPlay(line), from the size it holds.
//
// Owner values are the Player values: 1 Red and 2 Blue, 0 a free line or an
// undrawn side (Line Thwonk's computer on the square board adds its own).
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/line_game.h"
#include "shell/moves_left.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace shell {

struct OstrelRules {
  int flashMs = 1000;        // a completed cell's sides shown yellow
  int holdMs = 0;            // then in their own colours, before play goes on
  bool fillsCircle = false;  // a scored cell's circle takes the scorer's colour

  bool showsLastMove = false;     // lastMove names every line drawn
  bool countsMovesLeft = false;   // movesLeft counts the free lines after every line
  bool twinOwnedByDrawer = false;  // a person's twin on Orbfield is the drawer's, not Red's
  // The computer's line blinks alone on Orbfield and its twin follows it,
  // rather than both showing from the start of the blink.
  bool twinAfterComputerBlink = false;
};

// What a 2D board gives OstrelGame; checked beside each board.
template <class B>
concept OstrelBoard = requires(B& b, bool on) {
  { B::drawnWidth } -> std::convertible_to<int>;
  { B::ostrelRules } -> std::convertible_to<OstrelRules>;
  b.lineStrokes[1].borderColour;
  b.lineStrokes[1].visible;
  b.suddenDeath.stop();
  b.suddenDeath.restart(true);
  b.suddenDeath.timeleft = b.suddenDeath.timelimit;
  { b.orbfield() } -> std::convertible_to<bool>;
  b.menuLock.lock();
  scoreboardOf(b);
}
&&LineBoard<B>;

template <typename Board, int Lines, int Cells, int Sides = 4>
class OstrelGame : public LineGame<Board, Lines> {
  using Engine = LineGame<Board, Lines>;

 public:
  static constexpr int red = ownerValue(Player::Red), blue = ownerValue(Player::Blue);
  using Engine::busy;
  using Engine::turn;

  // ---- the board as data, filled by the board's load routine ----
  forms::Table<forms::Table<int, Sides>, Cells> cellline;
  forms::Table<int, Lines> twin;  // drawn with the line on Orbfield; 0 for none

  // ---- the game under way ----
  // Who drew each line and each cell side: the owner values. The square
  // board's Line Thwonk marks them only as drawn (its strokes' colours say
  // whose): red for a person's line, whoever drew it, and 255 for the
  // computer's, in lineowner for the line and the lines it takes over and in
  // sideowner for the line's own sides.
  forms::Table<int, Lines> lineowner;
  forms::Table<forms::Table<int, Sides>, Cells> sideowner;
  forms::Table<int, Cells> cellscored;
  // The cells the triangle board's claim computer chooses among.
  forms::Table<int, (Lines > Cells ? Lines : Cells)> candidates;

  // The person's line. In Zendle only the drawer's own sides complete a cell
  // and the turn passes even after a score.
  void playOstrelLine(int line, bool zendle = false);
  // The referee, after a person's line and at New game when Red opens
  // (with `turn` Red and nothing drawn): scores, keeps or passes the turn,
  // ends the game, and plays the computer's lines.
  void afterOstrelMove(bool zendle = false);
  // Nothing drawn, nobody busy, nobody has scored, Blue to draw.
  void clearOstrel();

  // Every cell side `line` forms gets `owner`; on Orbfield its twin's too.
  void recordSides(int line, int owner);
  // On Orbfield: the twin of a drawn line is drawn in `colour` and belongs to `owner`.
  void drawTwin(int line, forms::Colour colour, int owner = red);
  int freeLineCount() const;

  // ---- the engine's hooks ----
  LinePlay linePlay() const {
    return {.zendle = zendle_,
            .computerDraws = !zendle_,
            .turnNow = zendle_,
            .colourAfterScore = zendle_,
            .redAfterScore = palette::redcolour,
            .largestMultiple = 5};
  }
  template <class F>
  void withFigures(F&& f) {
    f(Figures{cellline, sideowner, cellscored});
  }
  bool lineFree(int line) const {
    if constexpr (requires(const Board& b) { b.lineInPlay(line); })
      if (!board().lineInPlay(line)) return false;
    return lineowner[line] == 0;
  }
  bool warnsNoGoodMoves() const { return false; }
  void beforeScoring(const std::vector<int>& completed, Player drew);
  void flashFigure(int cell);
  void updateMovesLeft();
  void endLineGame();
  void drawComputerLine(int line, bool closing);
  void personToMove(bool afterComputer);

 private:
  Board& board() { return static_cast<Board&>(*this); }
  const Board& board() const { return static_cast<const Board&>(*this); }
  // The colour of the player who drew the line being recorded: the one who is
  // not `turn`, as the turn has passed already.
  forms::Colour drawerColour() const { return turn == Player::Red ? palette::bluecolour : palette::redcolour; }
  Figures<decltype(cellline), decltype(sideowner), decltype(cellscored)> figures() {
    return {cellline, sideowner, cellscored};
  }

  bool zendle_ = false;
};

// ---- the person's line ------------------------------------------------------------

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::playOstrelLine(int line, bool zendle) {
  Board& b = board();
  if (busy == 1) return;
  if (lineowner[line] != 0) {
    board().runtime().msgBox("Invalid move!");
    return;
  }
  if constexpr (Board::ostrelRules.showsLastMove) b.lastMove->caption = "Last move: " + forms::numText(line);
  forms::Line& stroke = b.lineStrokes[line];
  stroke.borderWidth = Board::drawnWidth;
  const Player drew = this->passTurn();
  const int owner = ownerValue(drew);
  stroke.borderColour = drew == Player::Red ? palette::redcolour : palette::bluecolour;
  lineowner[line] = owner;
  if (b.orbfield()) drawTwin(line, drawerColour(), Board::ostrelRules.twinOwnedByDrawer ? owner : red);
  recordSides(line, owner);
  b.suddenDeath.timeleft = b.suddenDeath.timelimit;
  afterOstrelMove(zendle);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::recordSides(int line, int owner) {
  shell::recordSides(figures(), line, owner);
  if (board().orbfield() && twin[line] != 0) shell::recordSides(figures(), twin[line], owner);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::drawTwin(int line, forms::Colour colour, int owner) {
  const int other = twin[line];
  if (other == 0) return;
  forms::Line& stroke = board().lineStrokes[other];
  stroke.borderWidth = Board::drawnWidth;
  stroke.borderColour = colour;
  lineowner[other] = owner;
  shell::recordSides(figures(), other, owner);
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::clearOstrel() {
  forms::clearTables(lineowner, sideowner, cellscored);
  busy = 0;
  turn = Player::Blue;
  // The counts the window shows at load are its design's zeros: a game
  // begun then counts from them, not from the last visit's points.
  this->points = {};
}

template <typename Board, int Lines, int Cells, int Sides>
int OstrelGame<Board, Lines, Cells, Sides>::freeLineCount() const {
  int count = 0;
  for (int line = 1; line <= Lines; ++line) count += lineFree(line);
  return count;
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::updateMovesLeft() {
  if constexpr (Board::ostrelRules.countsMovesLeft) shell::writeMovesLeft(*board().movesLeft, freeLineCount());
}

// ---- the referee's hooks ------------------------------------------------------------------

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::afterOstrelMove(bool zendle) {
  Board& b = board();
  zendle_ = zendle;
  b.menuLock.lock();
  b.suddenDeath.stop();
  this->referee();
}

// A scored cell's circle takes the scorer's colour.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::beforeScoring(const std::vector<int>& completed, Player drew) {
  if constexpr (Board::ostrelRules.fillsCircle) {
    Board& b = board();
    for (int cell : completed) b.circles[cell].fillColour = claimTurnColour(drew);
  } else {
    (void)completed;
    (void)drew;
  }
}

template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::endLineGame() {
  Board& b = board();
  busy = 0;  // the computer's completing line may have ended the game
  recordgame(scoreboardOf(b), this->points);
  if constexpr (requires { b.finishRound(); }) b.finishRound();
}

// The person is to move again, after a score too: time that move.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::personToMove(bool afterComputer) {
  if (afterComputer || (turn == Player::Blue && !zendle_)) board().suddenDeath.restart(board().onePlayer());
}

// A completed cell shows its sides yellow.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::flashFigure(int cell) {
  constexpr OstrelRules rules = Board::ostrelRules;
  StrokeFlash flash;
  for (int k = 1; k <= Sides; ++k) flash.add(board().lineStrokes[cellline[cell][k]]);
  flash.show(board().runtime(), {.ms = rules.flashMs, .holdMs = rules.holdMs});
}

// The computer's line shows yellow while it thinks, then turns red; its
// Orbfield twin shows with it or, where the board says so, after it.
template <typename Board, int Lines, int Cells, int Sides>
void OstrelGame<Board, Lines, Cells, Sides>::drawComputerLine(int line, bool closing) {
  constexpr bool twinFirst = !Board::ostrelRules.twinAfterComputerBlink;
  forms::Line& stroke = board().lineStrokes[line];
  if (twinFirst && board().orbfield()) drawTwin(line, drawerColour());
  showComputerLine(board().runtime(), {.yellowMs = 500}, closing, [&](forms::Colour colour) {
    stroke.borderWidth = Board::drawnWidth;
    stroke.borderColour = colour;
  });
  if constexpr (Board::ostrelRules.showsLastMove) board().lastMove->caption = "Last move: " + forms::numText(line);
  lineowner[line] = red;
  if (!twinFirst && board().orbfield()) drawTwin(line, drawerColour());
  shell::recordSides(figures(), line, red);
  if (closing) updateMovesLeft();
}

}  // namespace shell
