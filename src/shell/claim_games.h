// What the claim games of the 3D boards share. A claim paints a cell's four
// sides in the mover's colour, taking over what the other player drew there;
// a cell counts for the player whose colour all four of its sides carry,
// recounted after every claim, and a claim always passes the turn. In a
// one-player game the computer answers at once: it thinks, shows its cell
// yellow for a moment, then paints it red. A finished board stays in view
// for a moment before the results appear.
//
// The boards differ in what they read (the owners of a cell's sides, or the
// colours of its lines), in where they mark a cell and in the order they
// paint, so they keep those steps and call these. Whose claim is next, and
// the status line and markers that show it, are the ClaimTurn's
// (shell/claim_turn.h).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>

#include "forms/form.h"
#include "forms/numbers.h"
#include "forms/table.h"
#include "shell/claim_turn.h"
#include "shell/moves_left.h"
#include "shell/player.h"
#include "shell/results.h"

namespace forms {
class Runtime;
}

namespace shell {

inline constexpr int claimThinkingMs = 2000;  // before the computer's claim
inline constexpr int claimFlashMs = 2000;     // the computer's claim shows yellow
inline constexpr int claimEndPauseMs = 4000;  // the finished board, before the results

// The player whose colour all four sides carry (bluecolour or redcolour),
// else 0.
forms::Colour holderOf(const std::array<forms::Colour, 4>& sides);

// Both players' counts, held as numbers; the count labels show them.
// Classic Thwonk settles a figure whose sides are all drawn: its ring shows,
// `width` wide, in the colour of the player it counts for (`holder`), or in
// the nobody colour where its sides are mixed (`holder` 0).
void showSettled(forms::Shape& ring, int width, forms::Colour holder = 0);
// A settled ring after a recount: one in a player's colour always shows, as
// its figure counts; one that went black counts for nobody and hides, with
// `alongside` (its circle or number), while the non-scoring moves are hidden.
void showSettledRing(forms::Shape& ring, bool hideNonScoring, forms::Control* alongside = nullptr);
// A triangle's ring after a recount, from the colours its three sides show
// (Blue's, Red's dark red, 0 for none or nobody's): a triangle whose sides
// all carry one player's colour counts for that player and its ring shows in
// it. One whose first side is a player's alone, or whose first side went to
// nobody under a player's ring, no longer looks counted: its ring takes the
// window text. Returns the colour it counts for, or 0.
forms::Colour recountTriangleRing(forms::Shape& ring, forms::Colour first, forms::Colour second, forms::Colour third);

struct ClaimCounts : Counts {
  void show(forms::Label& blueScore, forms::Label& redScore) const;
};

// What a board gives the claim games' steps: the turn it holds and the
// controls they write, named the common way.
template <typename Board>
concept ClaimBoard = TurnControls<Board> && requires(Board& b) {
  { b.claimTurn } -> std::convertible_to<ClaimTurn&>;
  { *b.blueScore } -> std::same_as<forms::Label&>;
  { *b.redScore } -> std::same_as<forms::Label&>;
};

// The computer's claim: the lowest candidate among those with the most
// drawn sides, from all four down to `fewestSides`; 0 when none has as many.
template <typename IsCandidate, typename DrawnSides>
int claimWithMostSides(int cells, IsCandidate isCandidate, DrawnSides drawnSides, int fewestSides) {
  for (int sides = 4; sides >= fewestSides; --sides)
    for (int cell = 1; cell <= cells; ++cell)
      if (isCandidate(cell) && drawnSides(cell) == sides) return cell;
  return 0;
}

// The claims still to make: `cells` less the settled ones (celltaken above
// 1: claimed, painted by a neighbour's claim, or dead), shown as "N moves
// left".
template <int Cells>
int showClaimsLeft(const forms::Table<std::int32_t, Cells>& celltaken, int cells, forms::Label& movesLeft) {
  int settled = 0;
  for (std::int32_t taken : celltaken) settled += taken > 1;
  const int left = cells - settled;
  writeMovesLeft(movesLeft, left);
  return left;
}

// The end of a claim game that `finished` counts: the finished board stays in
// view, then the panel opens on the results rows and GAME OVER, and Enter
// starts the next game.
void endClaimGame(forms::Runtime& runtime, const std::function<void()>& openPanel, const Scoreboard& scores,
                  Counts finished);

}  // namespace shell
