/*
 * Holds the program's windows and switches between them. Each window is made on first request and
 * kept for the program's life: the title and the about box in their own pointers, the boards in a
 * map keyed by id, built through their rows in the table of boards. switchgame() unloads the
 * current window before it loads and shows the next.
 */
#include "app/program.h"

#include <stdexcept>

#include "app/aboutbox.h"
#include "app/boards.h"
#include "app/title.h"

namespace app {

using shell::WindowId;

Program::Program(forms::Runtime& runtime) : runtime_(runtime) {}

Program::~Program() = default;

std::span<const shell::BoardRow> Program::boards() const { return app::boards(); }

forms::Form& Program::window(WindowId target) {
  auto it = boards_.find(target);
  if (it != boards_.end()) return *it->second;
  const shell::BoardRow* row = shell::findBoard(app::boards(), target);
  if (!row) throw std::logic_error("a board without a row in the table of boards");
  // The new board is stored in the map before the reference is returned, so a later call for the
  // same id finds it there.
  return *(boards_[target] = row->make(runtime_, *this));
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
  for (const shell::BoardRow& row : app::boards())
    if (name == row.name) return &window(row.id);
  return nullptr;
}

std::vector<std::string> Program::windowNames() {
  std::vector<std::string> names{"title", "about"};
  for (const shell::BoardRow& row : app::boards()) names.emplace_back(row.name);
  return names;
}

void Program::switchgame(forms::Form& current, WindowId target, std::optional<int> wall) {
  runtime_.unload(current);
  // A wall size, when one is given, goes into main_ before the next window is made or loaded.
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
