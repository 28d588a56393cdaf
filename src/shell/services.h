// What a game window needs of the program around it: the project-wide
// values every window may read, the switch to another window, the table of
// boards and the about box. The application layer provides them; the
// boards only call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace forms {
class Form;
}

namespace shell {

// The windows that a switch can open, one per board.
enum class WindowId { square, triangle, largeSquare, house, wheel, cube, wall, tetrahedron, tesseract, triangle4d, ring };

struct BoardRow;

// The values that cross windows. Nothing else passes from one window to
// the next; the next window's load routine reads them.
struct Main {
  std::string apptitle;                  // set once by the title window
  std::optional<std::int16_t> wallsize;  // the wall the wall board builds: 1, 2 or 3
  std::optional<int> orbflag;            // 1 asks a 2D board to open on Orbfield
  // Opponents added through the add-game items: there never are any.
  static std::int16_t extraplayers() { return 0; }
};

class Services {
 public:
  virtual ~Services() = default;
  virtual Main& main() = 0;
  // Unloads `current`, stores the wall number for the wall items, then
  // loads and shows the target.
  virtual void switchgame(forms::Form& current, WindowId target, std::optional<int> wall = std::nullopt) = 0;
  virtual void showAbout() = 0;
  // The table of boards, one row per board window.
  virtual std::span<const BoardRow> boards() const = 0;
};

}  // namespace shell
