// The turn flow of the circle games (Thwonk, Super Thwonk, Ribbon Thwonk and
// their kin) on the 2D cell boards. A move takes a free circle and draws its
// claim in the mover's colour; the flow then hands the turn to the other
// player, recounts who holds which cell from the drawn lines (a
// cell counts for the player whose colour all its sides carry), plays the
// last free circle for nobody ("Thwonk!"), ends the round when no circle is
// free, and in a one-player game lets the computer (Red) take its circle.
// The computer's move claims and calls the flow again, so flows nest.
//
// The flow holds whose claim is next in a ClaimTurn (claimTurn,
// shell/claim_turn.h), which writes the status line and the "Your turn"
// markers, and both counts as numbers, which it writes; it never reads them
// back. A board draws a claim in claimColour(), starts each round with
// startCircleRound() and, where Red opens, hands Red the move with
// showCircleTurn() or shows the turn through claimTurn.
//
// A board plays them by deriving from CircleGames<Board, Cells, Lines>; what it must
// give is the concept CircleBoard, checked beside the board. The flow reads
// the board's `cellline` and its controls by their common names (lineStrokes,
// circles, statusLine, the turn markers, the counts, the results controls,
// suddenDeath, and movesLeft where the board has it), asks onePlayer(),
// locks the board's menuLock, and plays the circles it chooses through the
// board's autoClaim(cell), which claims a free cell and calls the flow again
// (a taken cell is passed over). A claim draws each of its lines through
// paintClaimLine, which holds the colour it drew (drawnIn) for the recount
// and the computer; a drawn line has the board's drawnWidth. Each game
// passes its CircleRules. Only the cells in play are
// counted, chosen or offered: every board says which they are by
// circleInPlay(cell), from the size it holds (a board of one size plays
// them all). A board whose game ends with more than its rows (it
// refuses moves after) ends it in endCircleGame(); a board with more to do
// once a game's rows are written gives finishRound().
#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "forms/table.h"
#include "shell/claim_games.h"
#include "shell/grid_numbers.h"
#include "shell/moves_left.h"
#include "shell/palette.h"
#include "shell/player.h"
#include "shell/results.h"

namespace shell {

struct CircleRules {
  // What the recount does to a cell whose sides all carry one colour,
  // besides counting it and filling its circle in that colour.
  enum class Takeover {
    PurpleIfFree,  // a free cell is taken and ringed purple
    MarkOnly,      // the cell is taken, its ring kept
    GreenAlways,   // the cell is taken and ringed green
    CountOnly,     // nothing more: a free cell can still be claimed
    // Any closed cell, a claimed one included, whatever its colours, is
    // taken, ringed purple and loses its click area: nobody can claim it any
    // more.
    ClosedTaken,
  };
  bool moveMarkers = true;  // the "Your turn" markers follow the turn
  Takeover takeover = Takeover::PurpleIfFree;
  bool countsMovesLeft = false;  // movesLeft shows the free circles
  int pauseMs = 0;             // after every move that leaves circles to play
  int computerPauseMs = 0;     // before the computer's circle
  // The computer prefers a free cell with every side drawn, then all but
  // one, down to this many; 0: it chooses at random.
  int preferredSides = 0;
  bool lastAfterRecount = false;  // a single circle left free by the recount is played automatically
  int lastPauseMs = 0;            // before the status says "Thwonk!" for the last circle
  bool hidesHeldAreas = false;    // a cell that counts for a player takes no more clicks
  bool lastHidesMarkers = false;  // neither marker shows while the last circle is played for nobody
};

// What a board gives the circle games' flow.
template <typename Board>
concept CircleBoard = requires(Board& b, const Board& cb, int cell, bool flag) {
  { Board::drawnWidth } -> std::convertible_to<int>;
  {cb.cellline[cell]};
  { cb.lineStrokes[cell].borderWidth } -> std::convertible_to<int>;
  { b.circles[cell] } -> std::same_as<forms::Shape&>;
  { *b.statusLine } -> std::same_as<forms::Label&>;
  { *b.blueTurnMarker } -> std::same_as<forms::Label&>;
  { *b.redTurnMarker } -> std::same_as<forms::Label&>;
  { *b.blueScore } -> std::same_as<forms::Label&>;
  { *b.redScore } -> std::same_as<forms::Label&>;
  b.suddenDeath.stop();
  b.suddenDeath.restart(flag);
  { cb.onePlayer() } -> std::same_as<bool>;
  { cb.circleInPlay(cell) } -> std::same_as<bool>;
  b.menuLock.lock();
  b.autoClaim(cell);
  b.runtime();
};

template <typename Board, int Cells, int Lines>
class CircleGames {
 public:
  forms::Table<int, Cells> celltaken;
  // The colour a claim last drew each line in; 0 while no claim has drawn it.
  forms::Table<forms::Colour, Lines> drawnIn;
  // Whether a claim has drawn each line: the last circle's black is 0 too.
  forms::Table<bool, Lines> drawn;
  // Whose claim is next; nobody's while the last free circle is played for
  // nobody ("Thwonk!").
  ClaimTurn claimTurn;
  int blueCells = 0, redCells = 0;  // the cells each player's colour holds

  // New game: every circle free, no cell counted, Blue to move.
  void startCircleRound();
  // The status line and, with `moveMarkers`, the markers name the player to
  // move; the next claim is theirs.
  void showCircleTurn(Player next, bool moveMarkers = true);
  // The mover's colour, black for the last circle played for nobody.
  forms::Colour claimColour() const;
  bool playingLastCircle() const { return claimTurn.toClaim == Player::None; }

  // What follows a circle move, and a New game that Red opens.
  void circleFlow(const CircleRules& rules);
  // The free circles in play, and the highest-numbered of them in `last`.
  int freeCircles(int* last = nullptr) const;
  // Counts and fills every cell by the colours its sides were drawn in.
  void recountCircles(CircleRules::Takeover takeover, bool hidesHeldAreas = false);
  // A claim's line drawn in `colour` over whatever it showed, and held so.
  void paintClaimLine(int line, forms::Colour colour);
  // The computer's circle: a free one with every side drawn, then one with
  // all but one, down to the rules' limit; else any free circle.
  int computerCircle(const CircleRules& rules);

 private:
  Board& board() { return static_cast<Board&>(*this); }
  const Board& board() const { return static_cast<const Board&>(*this); }
  bool isFree(int cell) const { return celltaken[cell] == 0 && board().circleInPlay(cell); }
  int drawnSides(int cell) const;
  void handOver(const CircleRules& rules);
  void playLastCircle(int cell, const CircleRules& rules);

  forms::Table<int, Cells> freeCells_;
};

template <typename Board, int Cells, int Lines>
int CircleGames<Board, Cells, Lines>::freeCircles(int* last) const {
  int count = 0;
  for (int cell = 1; cell <= Cells; ++cell)
    if (isFree(cell)) {
      ++count;
      if (last) *last = cell;
    }
  return count;
}

template <typename Board, int Cells, int Lines>
int CircleGames<Board, Cells, Lines>::drawnSides(int cell) const {
  int count = 0;
  for (int line : board().cellline[cell])
    if (drawn[line]) ++count;
  return count;
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::paintClaimLine(int line, forms::Colour colour) {
  forms::Line& stroke = board().lineStrokes[line];
  stroke.borderWidth = Board::drawnWidth;
  stroke.borderColour = colour;
  drawnIn[line] = colour;
  drawn[line] = true;
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::recountCircles(CircleRules::Takeover takeover, bool hidesHeldAreas) {
  Board& b = board();
  blueCells = redCells = 0;
  for (int cell = 1; cell <= Cells; ++cell) {
    if (!b.circleInPlay(cell)) continue;
    int blueSides = 0, redSides = 0, sidesDrawn = 0, sides = 0;
    for (int line : b.cellline[cell]) {
      ++sides;
      if (!drawn[line]) continue;
      ++sidesDrawn;
      if (drawnIn[line] == palette::bluecolour) ++blueSides;
      if (drawnIn[line] == palette::redcolour) ++redSides;
    }
    forms::Shape& circle = b.circles[cell];
    circle.fillColour = palette::mixedfill;
    if (takeover == CircleRules::Takeover::ClosedTaken && sidesDrawn == sides) {
      celltaken[cell] = 1;
      circle.borderColour = palette::takenring;
      if constexpr (requires { b.circleClickAreas; }) b.circleClickAreas[cell].visible = false;
    }
    if (blueSides != sides && redSides != sides) continue;
    if (blueSides == sides) {
      ++blueCells;
      circle.fillColour = palette::bluecolour;
    } else {
      ++redCells;
      circle.fillColour = palette::redcolour;
    }
    if constexpr (requires { b.circleClickAreas; }) {
      if (hidesHeldAreas) b.circleClickAreas[cell].visible = false;
    }
    int& taken = celltaken[cell];
    switch (takeover) {
      case CircleRules::Takeover::PurpleIfFree:
        if (taken == 0) circle.borderColour = palette::takenring;
        break;
      case CircleRules::Takeover::GreenAlways: circle.borderColour = palette::claimcolour; break;
      case CircleRules::Takeover::MarkOnly: break;
      case CircleRules::Takeover::CountOnly:
      case CircleRules::Takeover::ClosedTaken: continue;
    }
    taken = 1;
  }
  // A grid number left shown over a circle reads on the fill the count gave it.
  if constexpr (requires { b.circleClickAreas; })
    for (int cell = 1; cell <= Cells; ++cell)
      if (b.circleInPlay(cell) && b.circleClickAreas[cell].visible)
        readableOn(b.circleClickAreas[cell], b.circles[cell], b.backColour);
  b.blueScore->caption = forms::numText(blueCells);
  b.redScore->caption = forms::numText(redCells);
}

template <typename Board, int Cells, int Lines>
int CircleGames<Board, Cells, Lines>::computerCircle(const CircleRules& rules) {
  if (rules.preferredSides > 0) {
    constexpr int all = std::remove_cvref_t<decltype(board().cellline[1])>::count;
    for (int sides = all; sides >= rules.preferredSides; --sides)
      for (int cell = 1; cell <= Cells; ++cell)
        if (isFree(cell) && drawnSides(cell) == sides) return cell;
  }
  int count = 0;
  for (int cell = 1; cell <= Cells; ++cell)
    if (isFree(cell)) freeCells_[++count] = cell;
  if (count == 0) return 0;
  const int k = std::clamp(forms::randomPick(board().runtime().rnd(), count), 1, count);
  return freeCells_[k];
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::startCircleRound() {
  Board& b = board();
  celltaken.fill(0);
  drawnIn.fill(0);
  drawn.fill(false);
  blueCells = redCells = 0;
  b.blueScore->caption = "0";
  b.redScore->caption = "0";
  claimTurn.toClaim = Player::Blue;
  claimTurn.showColour(b);
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::showCircleTurn(Player next, bool moveMarkers) {
  claimTurn.show(board(), next, TurnLook{.moveMarkers = moveMarkers});
}

template <typename Board, int Cells, int Lines>
forms::Colour CircleGames<Board, Cells, Lines>::claimColour() const {
  return claimTurn.colour();
}

// "Thwonk!" stays while the last circle is played for nobody.
template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::handOver(const CircleRules& rules) {
  if (playingLastCircle()) return;
  claimTurn.pass(board(), TurnLook{.moveMarkers = rules.moveMarkers});
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::playLastCircle(int cell, const CircleRules& rules) {
  if (rules.lastPauseMs > 0)
    unnamedDuring(board(), isPerson(claimTurn.toClaim, board().onePlayer()),
                  [&] { board().runtime().pause(rules.lastPauseMs, forms::PauseMode::HoldEvents); });
  claimTurn.thwonk(board(), rules.lastHidesMarkers);
  board().autoClaim(cell);
}

template <typename Board, int Cells, int Lines>
void CircleGames<Board, Cells, Lines>::circleFlow(const CircleRules& rules) {
  Board& b = board();
  handOver(rules);
  b.menuLock.lock();
  b.suddenDeath.stop();

  int last = 0;
  if (freeCircles(&last) == 1) {
    // The board is read while the last circle waits: the counts and fills
    // already follow the claim, and no cell is taken from it.
    recountCircles(CircleRules::Takeover::CountOnly);
    playLastCircle(last, rules);
    return;
  }
  recountCircles(rules.takeover, rules.hidesHeldAreas);
  const int stillFree = freeCircles(&last);
  if constexpr (requires { b.movesLeft; }) {
    if (rules.countsMovesLeft) shell::writeMovesLeft(*b.movesLeft, stillFree);
  }
  if (stillFree == 0) {
    if constexpr (requires { b.endCircleGame(); }) {
      b.endCircleGame();
    } else {
      recordgame(scoreboardOf(b), {blueCells, redCells});
      if constexpr (requires { b.finishRound(); }) b.finishRound();
    }
    return;
  }
  if (rules.lastAfterRecount && stillFree == 1) {
    playLastCircle(last, rules);
    return;
  }
  if (rules.pauseMs > 0)
    unnamedDuring(b, isPerson(claimTurn.toClaim, b.onePlayer()),
                  [&] { b.runtime().pause(rules.pauseMs, forms::PauseMode::HoldEvents); });
  if (!b.onePlayer() || claimTurn.toClaim != Player::Red) return;

  const int choice = computerCircle(rules);
  if (rules.computerPauseMs > 0) board().runtime().pause(rules.computerPauseMs, forms::PauseMode::HoldEvents);
  b.autoClaim(choice);
  // The person's time starts in full, unless the reply ended the round.
  if (freeCircles() > 0) b.suddenDeath.restart(b.onePlayer());
}

}  // namespace shell
