// Blue's clicks during the computer's reply, which the board ignores, for
// every board's suite: nothing may name Blue while they are ignored.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/headless_host.h"

// Plays `move`, and at each of `times` (ms after it starts) notes whatever
// names Blue, the marker or the status line, then clicks with `click`.
// Returns the notes.
template <class Board>
std::vector<std::string> blueNamedDuringTheReply(forms::HeadlessHost& host, const Board& board,
                                                 const std::function<void()>& move, std::initializer_list<int> times,
                                                 const std::function<void()>& click) {
  std::vector<std::string> namedBlue;
  for (int ms : times)
    host.after(ms, [&board, &namedBlue, ms, click] {
      const std::string& status = board.statusLine->caption;
      if (board.blueTurnMarker->visible || status.find("Blue") != std::string::npos)
        namedBlue.push_back(std::to_string(ms) + " ms: " + status);
      click();
    });
  move();
  return namedBlue;
}
