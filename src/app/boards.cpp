#include "app/boards.h"

#include <utility>
#include <vector>

#include "app/board_table.h"

namespace app {

namespace {

template <typename Board>
std::unique_ptr<forms::Form> make(forms::Runtime& runtime, shell::Services& services) {
  return std::make_unique<Board>(runtime, services);
}

template <typename Board>
std::vector<std::string> screenFaults(const forms::Form& window) {
  return static_cast<const Board&>(window).screenFaults();
}

// A row as the program keeps it: the class builds the window and states what
// its screen shows against its game (a board without `screenFaults()` does
// not build).
struct ProgramRows {
  std::vector<shell::BoardRow> rows;
  template <class Board>
  void add(shell::WindowId id, const char* name, shell::BoardGroup group, std::vector<shell::OtherGamesItem> items) {
    rows.push_back({id, name, make<Board>, screenFaults<Board>, group, std::move(items)});
  }
};

}  // namespace

std::span<const shell::BoardRow> boards() {
  static const std::vector<shell::BoardRow> rows = [] {
    ProgramRows table;
    tableOfBoards(table);
    return std::move(table.rows);
  }();
  return rows;
}

}  // namespace app
