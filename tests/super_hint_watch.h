// A test's watch on the Super Hint through a game: every moment its label
// shows a count other than the game's safe lines, as a pause starts or ends
// and after each move the test plays.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/headless_host.h"
#include "shell/line_game.h"

template <class Board>
class SuperHintWatch {
 public:
  // `settled`: whether the records hold every line the board shows, so that
  // the count can be told from them.
  SuperHintWatch(
      forms::HeadlessHost& host, Board& board, const forms::Label& count,
      std::function<bool()> settled = [] { return true; })
      : host_(host), board_(board), count_(count), settled_(std::move(settled)) {
    host_.onPause = [this](bool) { look(); };
    look();
  }
  ~SuperHintWatch() { host_.onPause = nullptr; }
  SuperHintWatch(const SuperHintWatch&) = delete;
  SuperHintWatch& operator=(const SuperHintWatch&) = delete;

  // Plays `move`, named `what`: the count must be the game's through its
  // pauses and after it.
  template <class Move>
  void play(std::string what, Move move) {
    when_ = std::move(what);
    move();
    look();
  }
  std::vector<std::string> wrong;

 private:
  void look() {
    if (!count_.visible || !settled_()) return;
    const std::string counted =
        shell::movesLeftText(static_cast<long long>(board_.safeLines().size()), Board::safeLinesLeftWords());
    if (count_.caption != counted) wrong.push_back(when_ + ": \"" + count_.caption + "\" for \"" + counted + "\"");
  }

  forms::HeadlessHost& host_;
  Board& board_;
  const forms::Label& count_;
  std::function<bool()> settled_;
  std::string when_ = "the tick";
};
