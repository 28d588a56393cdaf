// A change to one player, alike on every board and in every game. Against
// the computer the person plays Blue and the computer Red, and the computer
// moves only when a move hands it the turn (the person's, or New game's
// opening). So where one player is chosen while Red is to move and nothing
// would move for Red (a two-player game's turn, a New game that Red opens),
// the game would wait on a move that never comes, and the person's next move
// would be drawn as Red's. That move is the person's: the turn is Blue's, the
// status line and the markers name Blue, and the computer answers the move
// as it answers any of the person's. Where Blue is to move, or at GAME OVER,
// the screen stays as it was; a move under way (its pauses) goes on and
// reads the players again where it hands the turn on.
//
// A board calls handRedsMoveToThePerson() once its player items show the
// choice, and says whose move the turn of its game in play holds (concept
// PlayerChangeBoard). The turns the shell holds follow: the line game's
// (LineGame::giveLineTurnTo) and the claim games' (ClaimTurn), whichever
// the board has, so that a game chosen before the first move opens with
// Blue too; the move clock starts for the person where the board has one.
#pragma once

#include <concepts>

#include "forms/runtime.h"
#include "shell/claim_turn.h"
#include "shell/player.h"

namespace shell {

template <class Board>
concept PlayerChangeBoard = TurnControls<Board> && requires(Board& b, const Board& cb) {
  { cb.onePlayer() } -> std::same_as<bool>;
  { b.runtime() } -> std::same_as<forms::Runtime&>;
  b.gameOverWords[0].visible;
  // Whose move the turn of the game in play holds next.
  { cb.playerToMove() } -> std::same_as<Player>;
};

template <PlayerChangeBoard Board>
void handRedsMoveToThePerson(Board& b, const TurnLook& look = turnLookOf<Board>()) {
  if (!b.onePlayer() || b.runtime().moving(b) || b.gameOverWords[0].visible || b.playerToMove() != Player::Red) return;
  if constexpr (requires { b.giveLineTurnTo(Player::Blue); }) b.giveLineTurnTo(Player::Blue);
  if constexpr (requires { b.claimTurn.toClaim; }) b.claimTurn.toClaim = Player::Blue;
  showTurn(b, Player::Blue, look);
  if constexpr (requires { b.suddenDeath.restart(true); }) b.suddenDeath.restart(b.onePlayer());
}

}  // namespace shell
