// A board's typed cases in one table: each text entered into the keypad as
// a player enters it, by typing and, where it is all digits, through the
// digit keys, then Enter, in a game of its own. The row says what plays,
// or that nothing does; no case brings a message.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/headless_host.h"
#include "forms/runtime.h"
#include "shell/keypad.h"

namespace typed_cases {

struct Case {
  std::string text;
  std::optional<int> plays;  // the number of the move played; none: nothing plays
  int game = 0;              // the board's own: which game, which size
};

// A board ready for a case: a game just begun for two players, the keypad
// open.
struct KeypadInPlay {
  forms::Runtime& rt;
  const forms::HeadlessHost& host;
  forms::Form& window;
  shell::Keypad& keypad;
  // The numbers, as the keypad takes them, of the moves played so far (an
  // opening the board makes itself included).
  std::function<std::vector<int>()> played;
};

// `inNewGame(game, enter)` readies the board for the case's game and hands
// it to `enter`.
using NewGame = std::function<void(int game, const std::function<void(KeypadInPlay&)>& enter)>;

inline void enterEach(const std::vector<Case>& cases, const NewGame& inNewGame) {
  for (const Case& c : cases) {
    const bool digitsOnly =
        !c.text.empty() && std::all_of(c.text.begin(), c.text.end(), [](char d) { return d >= '0' && d <= '9'; });
    for (const bool byDigitKeys : {false, true}) {
      if (byDigitKeys && !digitsOnly) continue;
      SCOPED_TRACE("\"" + c.text + "\" game " + std::to_string(c.game) +
                   (byDigitKeys ? " by the digit keys" : " typed"));
      inNewGame(c.game, [&](KeypadInPlay& b) {
        const std::size_t messages = b.host.messages().size();
        const std::vector<int> before = b.played();
        forms::TextBox& entry = *b.keypad.entry;
        b.rt.focusControl(entry);
        for (const char key : c.text)
          if (byDigitKeys)
            b.rt.clickControl(b.keypad.digits[key - '0']);
          else
            b.rt.textEdited(entry, entry.text + key);
        EXPECT_EQ(entry.text, c.text) << "in the box before Enter";
        b.rt.focusControl(entry);
        b.rt.keyDown(b.window, forms::keys::enter);
        std::vector<int> played = b.played();
        std::erase_if(played, [&](int n) { return std::find(before.begin(), before.end(), n) != before.end(); });
        EXPECT_EQ(played, c.plays ? std::vector<int>{*c.plays} : std::vector<int>{});
        EXPECT_EQ(entry.text, "");
        for (std::size_t m = messages; m < b.host.messages().size(); ++m)
          ADD_FAILURE() << "message: " << b.host.messages()[m].text;
      });
    }
  }
}

}  // namespace typed_cases
