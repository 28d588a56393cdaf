// What every board's move clock owes a player who lets it run out.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "forms/headless_host.h"
#include "forms/runtime.h"

// The clock just restarted at `limitMs`: the whole limit passes quietly,
// then the next tick shows "You lose." once and the program ends. The clock
// stopped the game: behind the box no marker or status names a player to
// move.
template <class Board>
void expectClockRunsOut(forms::HeadlessHost& host, const forms::Runtime& rt, int limitMs, const Board& board) {
  const auto before = host.messages().size();
  host.runFor(limitMs);
  EXPECT_EQ(host.messages().size(), before) << "the clock ran out early";
  std::string behindTheBox;
  host.onMessageBox = [&](const forms::MessageRecord&) {
    const std::string status = board.statusLine->caption;
    if (board.blueTurnMarker->visible || board.redTurnMarker->visible || status.find("Blue") != std::string::npos ||
        status.find("Red") != std::string::npos || status.find("turn") != std::string::npos)
      behindTheBox = "status \"" + status + "\", markers " + std::to_string(board.blueTurnMarker->visible) + " " +
                     std::to_string(board.redTurnMarker->visible);
  };
  host.runFor(200);
  host.onMessageBox = nullptr;
  ASSERT_EQ(host.messages().size(), before + 1);
  EXPECT_EQ(host.messages().back().text, "You lose.");
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(behindTheBox, "");
}
