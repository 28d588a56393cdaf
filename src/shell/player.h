// Who draws a line, owns a side or a cell, or is to move next. The values are
// the same on every board and in every table that stores an owner as a
// number: 0 nobody (a free line, an undrawn side), 1 Red, 2 Blue.
#pragma once

namespace shell {

enum class Player : int { None = 0, Red = 1, Blue = 2 };

constexpr Player opponentOf(Player p) {
  return p == Player::Blue ? Player::Red : p == Player::Red ? Player::Blue : Player::None;
}

// Every board keeps who opens its next game (`nextOpener`) from game to
// game. New game takes the opening from it and hands the next one to the
// other player.
constexpr Player takeOpening(Player& nextOpener) {
  const Player opener = nextOpener;
  nextOpener = opponentOf(opener);
  return opener;
}

constexpr int ownerValue(Player p) { return static_cast<int>(p); }

// A person plays `p`'s moves: Blue always, Red unless the computer plays it.
constexpr bool isPerson(Player p, bool onePlayer) { return p == Player::Blue || (p == Player::Red && !onePlayer); }

}  // namespace shell
