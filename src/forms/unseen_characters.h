// What a text box holds of the characters that reach it. Moves relayed from
// chats and messages carry characters between their figures that show
// nothing (zero-width spaces, joiners, variation selectors after a digit,
// direction marks) or show as a space without being one (a no-break or thin
// space between digit groups): the player reads past the first and reads the
// second as a blank, and so does the box.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// A character that shows nothing: Unicode's default-ignorable code points
// (zero-width spaces and joiners, direction marks and embeddings, soft
// hyphens, variation selectors, the combining grapheme joiner, fillers,
// tags), its format characters and the control characters. A box drops it.
bool unseenCharacter(char32_t c);

// A character that shows as a space: Unicode's space separators (the
// no-break, thin and ideographic spaces among them), and its line and
// paragraph separators. A box holds it as the space it shows.
bool showsAsSpace(char32_t c);

// What a box holds of `utf8`: its unseen characters dropped, each character
// that shows as a space an ASCII space. Bytes that do not make a character
// are left as they are.
std::string boxText(std::string_view utf8);

}  // namespace forms
