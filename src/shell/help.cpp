#include "shell/help.h"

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
  auto cannotOpen = [&runtime, page] {
    // Viewers that fail while the box is up (F1 pressed again and again)
    // add nothing to it: one box names the page.
    static bool boxUp = false;
    if (boxUp) return;
    boxUp = true;
    struct Closed {
      ~Closed() { boxUp = false; }
    } closed;
    runtime.msgBox("The help page could not be opened. You can open it by hand: " + page);
  };
  if (!runtime.openDocument(page, cannotOpen)) cannotOpen();
}

}  // namespace shell
