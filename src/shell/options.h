// Option items that several boards carry with the same behaviour.
#pragma once

#include <string>

#include "forms/menu.h"

namespace forms {
class Runtime;
}

namespace shell {

// The network items: there is no play over the network, and they say so,
// in the board's own words where it has them.
void networkNotice(forms::Runtime& runtime);
void networkNotice(forms::Runtime& runtime, const std::string& text);

// The hints that work in Ostrel only. Outside Ostrel the item loses its
// check mark, the player is told, and false comes back.
bool ostrelHintAllowed(forms::Runtime& runtime, forms::MenuItem& item, bool ostrel);

}  // namespace shell
