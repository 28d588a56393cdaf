/*
 * Reads a screen size such as "1280x800@2" off a tool's command line and writes the screens asked
 * for into a temporary JSON configuration that Qt's offscreen platform reads through
 * QT_QPA_PLATFORM. The constructor has to run before the application object reads that variable,
 * and the destructor removes the file.
 */
#include "desktop/offscreen_screens.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace desktop {

std::optional<ScreenSize> parseScreenSize(const std::string& text) {
  ScreenSize size;
  char separator = 0;
  int used = 0;
  // %n is not counted in sscanf's result and records how many characters the two numbers used, so
  // "1280x800@2" gives 1280, 800 and 8, leaving "@2" to check.
  if (std::sscanf(text.c_str(), "%dx%d%n", &size.width, &size.height, &used) != 2) return std::nullopt;
  const std::string rest = text.substr(static_cast<std::size_t>(used));
  // Whatever follows has to be '@' and a number, so "1280x800 " with a trailing space fails; with
  // no rest the ratio keeps its default 1.
  if (!rest.empty() && (std::sscanf(rest.c_str(), "%c%lf", &separator, &size.pixelRatio) != 2 || separator != '@'))
    return std::nullopt;
  if (size.width <= 0 || size.height <= 0 || size.pixelRatio <= 0) return std::nullopt;
  return size;
}

std::optional<ScreenSize> takeScreenOption(int& argc, char**& argv, ScreenSize fallback, const char* tool) {
  const std::string option = "--screen=";
  // Only argv[1] is looked at, and rfind at 0 is a prefix test; without the option argv is left as
  // it was.
  if (argc < 2 || std::string(argv[1]).rfind(option, 0) != 0) return fallback;
  const auto asked = parseScreenSize(std::string(argv[1]).substr(option.size()));
  if (!asked) {
    std::fprintf(stderr, "%s: a screen is WIDTHxHEIGHT or WIDTHxHEIGHT@RATIO\n", tool);
    return std::nullopt;
  }
  // The program's name moves into the option's slot and argv steps past it, so argv[0] is still
  // the name for whatever parses next.
  argv[1] = argv[0];  // the option taken out of the arguments
  --argc;
  ++argv;
  return asked;
}

OffscreenScreens::OffscreenScreens(const std::vector<ScreenSize>& screens) {
  const char* asked = std::getenv("QT_QPA_PLATFORM");
  // An unset variable still goes on to choose the offscreen platform; an empty list or another
  // platform leaves file_ empty, so the destructor removes nothing.
  if (screens.empty() || (asked && std::string(asked) != "offscreen")) return;
  // The process id keeps tools running at once from sharing one file.
  file_ = (std::filesystem::temp_directory_path() / ("thwonk-screens-" + std::to_string(getpid()) + ".json")).string();
  std::ofstream out(file_);
  out << "{ \"screens\": [";
  int x = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const ScreenSize& s = screens[i];
    out << (i ? ", " : " ") << "{ \"name\": \"screen" << i << "\", \"x\": " << x << ", \"y\": 0, \"width\": " << s.width
        << ", \"height\": " << s.height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": " << s.pixelRatio
        << " }";
    // Screens stand side by side: two 1280 wide start at x 0 and 1280.
    x += s.width;
  }
  out << " ] }\n";
  out.close();
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file_).c_str(), 1);
}

OffscreenScreens::~OffscreenScreens() {
  if (file_.empty()) return;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

}  // namespace desktop
