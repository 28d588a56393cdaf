// What a board shows, set against what its game holds. Every board states
// its own agreement in one function, reached through its row in the table
// of boards; the monkeys ask it after every event and at the start and the
// end of every pause, the moments a player can look. Each disagreement is a
// line that says what the screen shows and what the game holds.
#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/numbers.h"
#include "shell/player.h"
#include "shell/results.h"

namespace shell {

class ScreenFaults {
 public:
  // A count label reads the count the game holds.
  void count(const char* what, const forms::Label& shown, int held) {
    if (shown.caption != forms::numText(held))
      lines_.push_back(std::string(what) + " reads \"" + shown.caption + "\" while the game holds " +
                       forms::numText(held));
  }
  void counts(const forms::Label& blueShown, const forms::Label& redShown, Counts held) {
    count("Blue's count", blueShown, held.blue);
    count("Red's count", redShown, held.red);
  }
  void expect(bool holds, const std::string& what) {
    if (!holds) lines_.push_back(what);
  }
  // The turn markers name `mover`, or nobody; a marker never names a
  // player who is not to move.
  void markers(const forms::Label& blueMarker, const forms::Label& redMarker, Player mover) {
    expect(!blueMarker.visible || mover == Player::Blue, "Blue's turn marker shows while Blue is not to move");
    expect(!redMarker.visible || mover == Player::Red, "Red's turn marker shows while Red is not to move");
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace shell
