// Pastes that overflow a box of 32 UTF-16 units: wherever the cursor stands
// and whatever the paste begins or ends with, the box keeps every character
// it held, and of what the paste brought what fits, from its start, where it
// went, with the cursor after it. A character beyond the basic plane counts
// two and is kept whole or not at all.
#pragma once

#include <string>

namespace overflowing_pastes {

inline constexpr int bound = 32;

struct Paste {
  const char* name;
  std::string held;  // typed into the empty box
  int cursor;        // where the cursor then stands, from the start
  int selected;      // the characters after it selected, which the paste replaces
  std::string pasted;
  std::string kept;  // what the box holds after the paste
  int cursorAfter;   // where the cursor stands, in UTF-16 units
};

inline std::string times(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

inline const Paste pastes[] = {
    {"in the middle, beginning as the text after the cursor", times(20, '1') + times(10, '2'), 20, 0, "2345",
     times(20, '1') + "23" + times(10, '2'), 22},
    {"in the middle, all of it as the text beside the cursor", times(30, '1'), 20, 0, "1111", times(32, '1'), 22},
    {"in the middle, ending as the text before the cursor", "12" + times(28, '0'), 2, 0, "5512",
     "1255" + times(28, '0'), 4},
    {"at the start, beginning as the text after the cursor", "12" + times(28, '0'), 0, 0, "1234",
     "1212" + times(28, '0'), 2},
    {"at the end", times(30, '1'), 30, 0, "2345", times(30, '1') + "23", 32},
    {"at the end, as the text before the cursor", times(30, '1'), 30, 0, "1111", times(32, '1'), 32},
    {"over a selection, ending as the selection did", times(10, '1') + "789" + times(19, '0'), 10, 3, "123456789",
     times(10, '1') + "123" + times(19, '0'), 13},
    {"over a selection at the start of a full box", "9" + times(31, '0'), 0, 2, "9876", "98" + times(30, '0'), 2},
    {"a character beyond the basic plane cut at the bound, after one that fits", times(31, '1'), 15, 0,
     "1\U0001F600", times(32, '1'), 16},
    {"a character beyond the basic plane that fits whole, and one that does not", times(30, '1'), 15, 0,
     "\U0001F600\U0001F600", times(15, '1') + "\U0001F600" + times(15, '1'), 17},
};

// The box's text just after the paste, before the bound counts: what was
// held before the cursor, the paste in place of the selection, the rest.
inline std::string edited(const Paste& p) {
  const auto at = static_cast<std::size_t>(p.cursor);
  return p.held.substr(0, at) + p.pasted + p.held.substr(at + static_cast<std::size_t>(p.selected));
}

}  // namespace overflowing_pastes
