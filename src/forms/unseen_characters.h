// The characters a text box never holds: those it would hold without
// showing them. Moves relayed from chats and messages carry them between
// their figures, where the player reads past them and the number reader
// would stop.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// A control character, or an invisible format character: zero-width spaces
// and joiners, direction marks and embeddings, soft hyphens, byte-order
// marks, word joiners, tags.
bool unseenCharacter(char32_t c);

// `utf8` without its unseen characters. Bytes that do not make a character
// are left as they are.
std::string withoutUnseenCharacters(std::string_view utf8);

}  // namespace forms
