// Line Thwonk, the line game of group moves, on the square board, the cube,
// the tesseract and the ring. A move takes a free line and its group (the
// lines that meet it, as each board defines them) in the mover's colour,
// whoever drew them before, and always hands the turn over. After every move
// each figure is counted afresh for the player whose colour all its sides
// carry, so a count can go down. In the bonus game (Line Thwonk with Thwonk
// move) nobody plays the last free line: the program takes it and its group
// for nobody, and the game ends. When no line is free the game ends. Against
// the computer (Red) every move is answered at once with a random free line,
// inside the same move.
//
// What the shell holds here, once: the order of a move (the group, the
// turn, the recount, the moves left, the Thwonk move, the end, the reply),
// which lines are left, the computer's random choice and the count of held
// figures (countHeldFigures). From the moment a group is drawn the screen
// says what it made: whose turn it is (nobody's once no line is free), the
// counts and the moves left all change before any flash of the group, which
// only shows it off.
//
// What stays with the board are hooks, named in the concept LineThwonkBoard:
// which lines are free, how a group is drawn and flashed for each mover
// (ThwonkMover), how the turn passes and the status line says so, how the
// figures are recounted and marked, how the moves left and the end of the
// game show; optionally how a group drawn and settled flashes
// (flashThwonkGroup), what the Thwonk move shows before its group
// (beginThwonkMove), whether the computer is to answer
// (computerRepliesInThwonk), its choice where it is not a plain random free
// line (computerThwonkLine) and what the person is given after the reply
// (personToMoveInThwonk). One value, LineThwonkPlay, says how the game under
// way plays (the bonus game, the pause before the reply).
//
// A board plays it by calling playLineThwonk(board, line) with the line a
// person chose, once its own guards let the click through. Lines are
// numbered 1..Board::lineCount in the board's own numbering for the game
// (the cube uses its line places).
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <vector>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/claim_turn.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace shell {

// Whose group a move takes: the player whose line started the move (a
// person, or the board's own opening), the computer's reply inside it, or
// nobody's in the bonus game's Thwonk move.
enum class ThwonkMover { Player, Computer, Nobody };

// How the game under way plays; the board gives it (lineThwonkPlay()).
struct LineThwonkPlay {
  // The bonus game: the last free line is the program's, for nobody.
  bool thwonkMove = false;
  int replyPauseMs = 0;  // the board holds still before the computer's reply
};

// What a board gives the Line Thwonk flow: its status line and markers,
// named the common way, and the hooks. Checked beside each board that plays
// it.
template <class B>
concept LineThwonkBoard = TurnControls<B> &&
    requires(B& b, const B& cb, int line, int left, ThwonkMover who, Counts held) {
  { B::lineCount } -> std::convertible_to<int>;
  { b.runtime() } -> std::same_as<forms::Runtime&>;
  { cb.onePlayer() } -> std::same_as<bool>;
  { cb.lineThwonkPlay() } -> std::same_as<LineThwonkPlay>;
  { cb.thwonkLineFree(line) } -> std::same_as<bool>;  // the game under way still takes it
  b.refuseThwonkLine();                               // a taken line was chosen
  b.takeThwonkGroup(line, who);                     // drawn and recorded
  b.passThwonkTurn(who);                            // not after the Thwonk move
  { b.recountLineThwonk() } -> std::same_as<Counts>;  // every figure counted and marked
  b.showThwonkMovesLeft(left);
  b.endLineThwonk(held);  // no line is free: the results of the counts `held`
};

// The free lines left.
template <LineThwonkBoard B>
int thwonkLinesLeft(const B& b) {
  int left = 0;
  for (int line = 1; line <= B::lineCount; ++line) left += b.thwonkLineFree(line);
  return left;
}

// Counts `figures` figures (1..figures) for the player whose colour all four
// sides carry (holderOf(sidesOf(f))) and shows each one's holder, 0 for
// none, through show(f, holder).
template <class SidesOf, class Show>
Counts countHeldFigures(int figures, SidesOf sidesOf, Show show) {
  Counts held;
  for (int figure = 1; figure <= figures; ++figure) {
    const forms::Colour holder = holderOf(sidesOf(figure));
    held.blue += holder == palette::bluecolour;
    held.red += holder == palette::redcolour;
    show(figure, holder);
  }
  return held;
}

namespace line_thwonk_detail {

// The computer's line: the board's own choice, else any free line at random.
template <LineThwonkBoard B>
int computerLine(B& b) {
  if constexpr (requires { b.computerThwonkLine(); }) {
    return b.computerThwonkLine();
  } else {
    std::vector<int> free;
    for (int line = 1; line <= B::lineCount; ++line)
      if (b.thwonkLineFree(line)) free.push_back(line);
    const int count = static_cast<int>(free.size());
    const int k = std::clamp(forms::randomPick(b.runtime().rnd(), count), 1, count);
    return free[static_cast<std::size_t>(k - 1)];
  }
}

template <LineThwonkBoard B>
bool settleMove(B& b, int line, ThwonkMover who);

// The computer answers the move just settled.
template <LineThwonkBoard B>
bool computerReplies(const B& b) {
  if constexpr (requires { b.computerRepliesInThwonk(); })
    return b.onePlayer() && b.computerRepliesInThwonk();
  else
    return b.onePlayer();
}

// The bonus game's last free line, with its group, for nobody; then the end.
template <LineThwonkBoard B>
void playThwonkMove(B& b) {
  int line = 1;
  while (line < B::lineCount && !b.thwonkLineFree(line)) ++line;
  if constexpr (requires { b.beginThwonkMove(line); }) b.beginThwonkMove(line);
  b.takeThwonkGroup(line, ThwonkMover::Nobody);
  settleMove(b, line, ThwonkMover::Nobody);
}

// What follows the group of `line`: the turn, the recount and the moves left,
// nobody to move once no line is free, the group's flash, then the Thwonk
// move or the end when they are due. True while the game goes on.
template <LineThwonkBoard B>
bool settleMove(B& b, int line, ThwonkMover who) {
  const LineThwonkPlay play = b.lineThwonkPlay();
  if (who != ThwonkMover::Nobody) b.passThwonkTurn(who);
  const Counts held = b.recountLineThwonk();
  const int left = thwonkLinesLeft(b);
  b.showThwonkMovesLeft(left);
  if (left == 0) endTurnDisplayOn(b);
  if constexpr (requires { b.flashThwonkGroup(line, who); }) {
    const bool personNext = left > 0 && who != ThwonkMover::Nobody &&
                            !(who == ThwonkMover::Player && computerReplies(b));
    unnamedDuring(b, personNext, [&] { b.flashThwonkGroup(line, who); });
  }
  if (play.thwonkMove && left == 1) {
    playThwonkMove(b);
    return false;
  }
  if (left > 0) return true;
  b.endLineThwonk(held);
  return false;
}

}  // namespace line_thwonk_detail

// A person's line (or the board's opening): refused unless it is free, else
// its group and what follows, with the computer's reply in a one-player game.
template <LineThwonkBoard B>
void playLineThwonk(B& b, int line) {
  using namespace line_thwonk_detail;
  if (!b.thwonkLineFree(line)) {
    b.refuseThwonkLine();
    return;
  }
  b.takeThwonkGroup(line, ThwonkMover::Player);
  if (!settleMove(b, line, ThwonkMover::Player) || !computerReplies(b)) return;
  const LineThwonkPlay play = b.lineThwonkPlay();
  if (play.replyPauseMs > 0) b.runtime().pause(play.replyPauseMs, forms::PauseMode::HoldEvents);
  const int reply = computerLine(b);
  b.takeThwonkGroup(reply, ThwonkMover::Computer);
  if (!settleMove(b, reply, ThwonkMover::Computer)) return;
  if constexpr (requires { b.personToMoveInThwonk(); }) b.personToMoveInThwonk();
}

}  // namespace shell
