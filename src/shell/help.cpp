#include "shell/help.h"

#include <cstdint>
#include <optional>

#include "forms/runtime.h"

namespace shell {

namespace {
std::string inDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}
}  // namespace

std::optional<std::string> helpPagePath(forms::Host& host) {
  for (const std::string& directory : {host.programDirectory(), host.currentDirectory()}) {
    const std::string path = inDirectory(directory, helpPageName);
    if (host.fileExists(path)) return path;
  }
  return std::nullopt;
}

void openHelp(forms::Runtime& runtime) {
  const auto path = helpPagePath(runtime.host());
  if (!path) {
    runtime.msgBox(runtime.host().currentDirectory());
    runtime.msgBox(
        std::string("Thwonk plexor help.htm was not found in program directory. Check the Help file online at ") +
            onlineHelpAddress,
        "No help");
    return;
  }
  const std::string page = *path;
  // Viewers asked for before the box that names the page went up (F1
  // pressed again and again) add nothing to it when they fail while it is
  // up. One asked for once it is up (by keys behind the one that answered
  // it, while the box's code has yet to return) fails with a box of its own.
  static std::uint64_t viewersAsked = 0;
  static std::optional<std::uint64_t> namedByTheBoxUp;
  const std::uint64_t viewer = ++viewersAsked;
  auto cannotOpen = [&runtime, page, viewer] {
    if (namedByTheBoxUp && viewer <= *namedByTheBoxUp) return;
    struct BoxUp {
      std::optional<std::uint64_t> before = namedByTheBoxUp;
      BoxUp() { namedByTheBoxUp = viewersAsked; }
      ~BoxUp() { namedByTheBoxUp = before; }
    } boxUp;
    runtime.msgBox("The help page could not be opened. You can open it by hand: " + page);
  };
  if (!runtime.openDocument(page, cannotOpen)) cannotOpen();
}

}  // namespace shell
