// The help page: "thwonk plexor help.htm", looked for beside the program
// first, then in the current directory, and opened in the default viewer.
#pragma once

#include <optional>
#include <string>

namespace forms {
class Host;
class Runtime;
}  // namespace forms

namespace shell {

inline constexpr const char* helpPageName = "thwonk plexor help.htm";
inline constexpr const char* onlineHelpAddress = "https://thwonk-plexor.example.org/help";

// Where the page is, if it is anywhere we look.
std::optional<std::string> helpPagePath(forms::Host& host);
// The help item of every game window and the about box's link: opens the
// page; if it is nowhere, tells the player where it was looked for and
// where help can be found; if the desktop will not open it, gives its path
// so that the player can open it by hand.
void openHelp(forms::Runtime& runtime);

}  // namespace shell
