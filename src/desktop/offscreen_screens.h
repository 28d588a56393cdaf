// Qt's offscreen platform shows one 800 x 800 screen unless it is handed a
// configuration: smaller than most boards. The Qt suite and the developer's
// tools describe the screens they want here, before the application object
// exists; the configuration lives in a temporary file for as long as this
// object does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct ScreenSize {
  int width = 0, height = 0;  // logical pixels
  double pixelRatio = 1;
};

// "WIDTHxHEIGHT" or "WIDTHxHEIGHT@RATIO", as a tool's option gives it.
std::optional<ScreenSize> parseScreenSize(const std::string& text);

// Takes a first argument --screen=WIDTHxHEIGHT[@RATIO] off a tool's command
// line: the screen it asks for, else `fallback`; nullopt, after telling the
// user on stderr, when the option cannot be read.
std::optional<ScreenSize> takeScreenOption(int& argc, char**& argv, ScreenSize fallback, const char* tool);

class OffscreenScreens {
 public:
  // Side by side from the left, the first one primary. Does nothing when
  // another platform than the offscreen one is asked for.
  explicit OffscreenScreens(const std::vector<ScreenSize>& screens);
  ~OffscreenScreens();
  OffscreenScreens(const OffscreenScreens&) = delete;
  OffscreenScreens& operator=(const OffscreenScreens&) = delete;

 private:
  std::string file_;
};

}  // namespace desktop
