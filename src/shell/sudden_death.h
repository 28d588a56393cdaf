// Sudden death: a limit on the time for each move of a person playing alone
// against the computer. A thin spectrum strip shows the time left while a
// cover slides over it from the right; when the time is up the program says
// "You lose." and ends.
//
// The clock runs only while the person is to move in a one-player game
// with a limit. It restarts at the full limit whenever the turn comes to the
// person, stops at game end, New game, a change of game, unload and "No
// time limit", and takes off the real time that passed at each tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/form.h"

namespace shell {

struct TimeLimit {
  int index;
  const char* caption;
  int ms;  // 0: no limit
  bool hidden;
};

// The Sudden Death items 1..12 and the limits they set.
const std::vector<TimeLimit>& timelimits();

// The texts that name the player to move: nobody is, once the time is up.
struct TurnTexts {
  forms::Ctl<forms::Label>* status = nullptr;
  forms::Ctl<forms::Label>* blueMarker = nullptr;
  forms::Ctl<forms::Label>* redMarker = nullptr;
};

struct SuddenDeathLayout {
  int items = 12;  // how many of the table's items the menu carries
  int stripLeft = 0, stripTop = 0;
  forms::Colour coverColour = forms::colours::black;
  int coverLeft = 34800, coverWidth = 5295, coverHeight = 255;
};

class SuddenDeath {
 public:
  static constexpr int stripWidth = 3690;
  static constexpr int stripHeight = 30;

  // The "Sudden Death" submenu under `parent`, the move clock and its
  // strip with the cover; `turn`, the window's texts that name the player
  // to move.
  void build(forms::Form& window, forms::MenuItem& parent, const SuddenDeathLayout& layout, const TurnTexts& turn);

  // The player chose item `index`: exactly that item is checked and the
  // limit set; "No time limit" stops a running clock.
  void chooseLimit(int index);
  bool limited() const { return !items[1].checked; }
  // The turn came to the person: the full limit again, when timed.
  void restart(bool onePlayer);
  void stop();
  bool running() const { return moveClock.loaded() && moveClock->enabled(); }

  int timelimit = 0;  // ms
  int timeleft = 0;   // ms, below zero at the end

  forms::Ctl<forms::MenuItem> menu;
  forms::Array<forms::MenuItem> items;
  forms::Ctl<forms::Timer> moveClock;
  forms::Ctl<forms::PictureBox> strip;  // the spectrum
  forms::Ctl<forms::PictureBox> cover;  // slides over it
  // Receives the time left as text, where the window has such a label.
  forms::Label* clockText = nullptr;

 private:
  void tick();

  forms::Form* window_ = nullptr;
  TurnTexts turn_;
  std::int64_t lastTick_ = 0;
};

// The strip's picture: red at the left through orange, yellow, green, cyan
// and blue to violet at the right.
forms::Canvas spectrum(int width, int height);

}  // namespace shell
