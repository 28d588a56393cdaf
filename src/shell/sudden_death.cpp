/*
 * Holds the Sudden Death time limits and runs the move clock. build makes the submenu from the
 * limits table, a 100 ms timer and the spectrum strip with its cover. chooseLimit sets timelimit,
 * and restart resets timeleft and starts the timer. Each tick takes off the real time that passed,
 * slides the cover, and once timeleft drops below zero it clears the turn texts, says "You lose."
 * and ends the program. build must run first, because the other methods use window_ and the
 * controls it makes.
 */
#include "shell/sudden_death.h"

#include <cmath>

#include "forms/numbers.h"
#include "forms/runtime.h"

namespace shell {

using namespace forms;

const std::vector<TimeLimit>& timelimits() {
  // Items 11 and 12 are built hidden; item 1's 0 ms sets no limit.
  static const std::vector<TimeLimit> table = {
      {1, "No time limit", 0, false}, {2, "2 minutes", 120000, false}, {3, "1 1/2 minutes", 90000, false},
      {4, "1 minute", 60000, false},  {5, "30 seconds", 30000, false}, {6, "20 seconds", 20000, false},
      {7, "15 seconds", 15000, false}, {8, "10 seconds", 10000, false}, {9, "6 seconds", 6000, false},
      {10, "4 seconds", 4000, false}, {11, "3 seconds", 3000, true},   {12, "2 seconds", 2000, true},
  };
  return table;
}

Canvas spectrum(int width, int height) {
  Canvas canvas(width, height, colours::black);
  for (int x = 0; x < width; ++x) {
    // Hue from red (0) to blue-violet (about 260 degrees).
    const double hue = 260.0 * x / std::max(1, width - 1);
    const double h = hue / 60.0;
    const double f = h - std::floor(h);
    int r = 0, g = 0, b = 0;
    // Each 60-degree sector ramps one channel. On a 246-wide strip, x 123 gives hue 130.5 and h
    // 2.18, so case 2 yields g 255 and b 44.
    switch (static_cast<int>(h)) {
      case 0: r = 255, g = static_cast<int>(255 * f); break;
      case 1: r = static_cast<int>(255 * (1 - f)), g = 255; break;
      case 2: g = 255, b = static_cast<int>(255 * f); break;
      case 3: g = static_cast<int>(255 * (1 - f)), b = 255; break;
      default: r = static_cast<int>(255 * f), b = 255; break;
    }
    for (int y = 0; y < height; ++y) canvas.setPixel(x, y, rgb(r, g, b));
  }
  canvas.takeDirty();
  return canvas;
}

void SuddenDeath::build(Form& window, MenuItem& parent, const SuddenDeathLayout& layout, const TurnTexts& turn) {
  window_ = &window;
  turn_ = turn;
  MenuItem& top = window.menu(menu, "suddenDeathMenu", "Sudden Death", &parent);
  for (const TimeLimit& limit : timelimits()) {
    // The table is in index order, so layout.items keeps its first items.
    if (limit.index > layout.items) break;
    MenuItem& item = window.menu(items, "timeLimitItems", limit.index, limit.caption, &top);
    item.visible = !limit.hidden;
    item.checked = limit.index == 1;
    item.onClick = [this](int index) { chooseLimit(index); };
  }
  window.timer(moveClock, "moveClock", 100, false).onTimer = [this](int) { tick(); };

  PictureBox& bar = window.make(strip, "timeStrip");
  bar.setBounds(layout.stripLeft, layout.stripTop, stripWidth, stripHeight);
  bar.setPicture(spectrum(246, 2));
  PictureBox& slider = window.make(cover, "timeCover", &bar);
  slider.setBounds(layout.coverLeft, 0, layout.coverWidth, layout.coverHeight);
  slider.backColour = layout.coverColour;
}

void SuddenDeath::chooseLimit(int index) {
  for (int i : items.indices()) items[i].checked = false;
  items[index].checked = true;
  for (const TimeLimit& limit : timelimits())
    if (limit.index == index && limit.ms > 0) timelimit = limit.ms;
  if (index == 1) stop();
}

void SuddenDeath::restart(bool onePlayer) {
  // A board without the clock (the ring) has no items to ask.
  if (!onePlayer || !moveClock.loaded() || !limited()) return;
  timeleft = timelimit;
  lastTick_ = window_->runtime().now();
  // Turned off and on so a clock already running starts afresh.
  moveClock->setEnabled(false);
  moveClock->setEnabled(true);
}

void SuddenDeath::stop() {
  if (moveClock.loaded()) moveClock->setEnabled(false);
}

void SuddenDeath::tick() {
  Runtime& runtime = window_->runtime();
  const std::int64_t now = runtime.now();
  // Subtracting the measured time, not 100 ms per tick, keeps the count right when ticks come
  // late.
  timeleft -= static_cast<int>(now - lastTick_);
  lastTick_ = now;
  if (clockText) clockText->caption = numText(timeleft);
  // The cover's left edge is proportional: 30000 of 60000 ms left on a 3690-wide strip puts it at
  // 1845, moving left as time runs out.
  if (timelimit > 0)
    cover->left = toInt32(static_cast<float>(strip->width) * static_cast<float>(timeleft) / static_cast<float>(timelimit))
                      .value_or(0);
  if (timeleft < 0) {
    stop();
    // The clock ended the game: behind the box nobody is to move.
    for (Ctl<Label>* marker : {turn_.blueMarker, turn_.redMarker})
      if (marker && marker->loaded()) (*marker)->visible = false;
    if (turn_.status && turn_.status->loaded()) (*turn_.status)->caption.clear();
    runtime.msgBox("You lose.");
    runtime.endProgram();
  }
}

}  // namespace shell
