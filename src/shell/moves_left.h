// The counts of moves left that the boards show: "54 moves left" beside the
// board, the Super Hint's "12 non-scoring moves left", and the bare count
// under a "Moves left:" heading. Every such label is written here from the
// count the game holds; a board whose words differ (a singular, a text for
// none) gives them as data.
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/numbers.h"

namespace shell {

// The words round a count of moves left.
struct MovesLeftWords {
  const char* after;               // after the count
  const char* afterOne = nullptr;  // after a count of one, where it differs
  const char* none = nullptr;      // the whole text for none, where it differs
};

// "54 moves left".
inline constexpr MovesLeftWords movesLeftWords{" moves left"};
// The Super Hint's "12 non-scoring moves left".
inline constexpr MovesLeftWords safeMovesLeftWords{" non-scoring moves left"};
// The count alone, under the heading.
inline constexpr MovesLeftWords underHeadingWords{""};
inline constexpr const char* movesLeftHeading = "Moves left:";

inline std::string movesLeftText(long long left, const MovesLeftWords& words = movesLeftWords) {
  if (left == 0 && words.none) return words.none;
  return forms::numText(left) + (left == 1 && words.afterOne ? words.afterOne : words.after);
}

inline void writeMovesLeft(forms::Label& label, long long left, const MovesLeftWords& words = movesLeftWords) {
  label.caption = movesLeftText(left, words);
}

}  // namespace shell
