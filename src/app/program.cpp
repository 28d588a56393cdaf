#include "app/program.h"

#include <stdexcept>

#include "app/aboutbox.h"
#include "app/title.h"
#include "boards/cube/cube_board.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/wall/wall_board.h"
#include "boards/wheel/wheel_board.h"
#include "boards/triangle/triangle_board.h"
#include "boards/triangle4d/triangle4d_board.h"

namespace app {

using shell::WindowId;

namespace {

// Every board window the switch can open. A board joins the program by
// adding its row here.
struct WindowClass {
  WindowId id;
  const char* name;
  std::unique_ptr<forms::Form> (*make)(forms::Runtime&, shell::Services&);
};

const WindowClass windowClasses[] = {
    {WindowId::square, "square",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<square::SquareBoard>(rt, s);
     }},
    {WindowId::triangle, "triangle",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<triangle::TriangleBoard>(rt, s);
     }},
    {WindowId::largeSquare, "largeSquare",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<large_square::LargeSquareBoard>(rt, s);
     }},
    {WindowId::house, "house",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<house::HouseBoard>(rt, s);
     }},
    {WindowId::wheel, "wheel",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<wheel::WheelBoard>(rt, s);
     }},
    {WindowId::cube, "cube",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<cube::CubeBoard>(rt, s);
     }},
    {WindowId::wall, "wall",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<wall::WallBoard>(rt, s);
     }},
    {WindowId::tesseract, "tesseract",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<tesseract::TesseractBoard>(rt, s);
     }},
    {WindowId::tetrahedron, "tetrahedron",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<tetrahedron::TetrahedronBoard>(rt, s);
     }},
    {WindowId::triangle4d, "triangle4d",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<triangle4d::Triangle4dBoard>(rt, s);
     }},
    {WindowId::ring, "ring",
     [](forms::Runtime& rt, shell::Services& s) -> std::unique_ptr<forms::Form> {
       return std::make_unique<ring::RingBoard>(rt, s);
     }},
};

const WindowClass* findClass(WindowId id) {
  for (const auto& c : windowClasses)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

Program::Program(forms::Runtime& runtime) : runtime_(runtime) {}

Program::~Program() = default;

bool Program::exists(WindowId target) const { return findClass(target) != nullptr; }

forms::Form& Program::window(WindowId target) {
  auto it = boards_.find(target);
  if (it != boards_.end()) return *it->second;
  const WindowClass* cls = findClass(target);
  if (!cls) throw std::logic_error("no window class for this board yet");
  return *(boards_[target] = cls->make(runtime_, *this));
}

TitleWindow& Program::titleWindow() {
  if (!title_) title_ = std::make_unique<TitleWindow>(runtime_, *this);
  return *title_;
}

AboutBox& Program::aboutBox() {
  if (!about_) about_ = std::make_unique<AboutBox>(runtime_, *this);
  return *about_;
}

forms::Form* Program::windowNamed(const std::string& name) {
  if (name == "title") return &titleWindow();
  if (name == "about") return &aboutBox();
  for (const auto& c : windowClasses)
    if (name == c.name) return &window(c.id);
  return nullptr;
}

std::vector<std::string> Program::windowNames() {
  std::vector<std::string> names{"title", "about"};
  for (const auto& c : windowClasses) names.emplace_back(c.name);
  return names;
}

void Program::switchgame(forms::Form& current, WindowId target, std::optional<int> wall) {
  runtime_.unload(current);
  if (wall) main_.wallsize = static_cast<std::int16_t>(*wall);
  forms::Form& next = window(target);
  runtime_.load(next);
  runtime_.show(next);
}

void Program::showAbout() { runtime_.show(aboutBox()); }

void Program::start() {
  runtime_.enter([this] { runtime_.show(titleWindow()); });
}

}  // namespace app
