// What every board's move clock owes a player who lets it run out.
#pragma once

#include <gtest/gtest.h>

#include "forms/headless_host.h"
#include "forms/runtime.h"

// The clock just restarted at `limitMs`: the whole limit passes quietly,
// then the next tick shows "You lose." once and the program ends.
inline void expectClockRunsOut(forms::HeadlessHost& host, const forms::Runtime& rt, int limitMs) {
  const auto before = host.messages().size();
  host.runFor(limitMs);
  EXPECT_EQ(host.messages().size(), before) << "the clock ran out early";
  host.runFor(200);
  ASSERT_EQ(host.messages().size(), before + 1);
  EXPECT_EQ(host.messages().back().text, "You lose.");
  EXPECT_TRUE(rt.ended());
}
