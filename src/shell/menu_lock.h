// Menu locking, the one rule for every board: a game under way keeps its
// set-up, so the menus that would change it (the board, its size or
// sub-level, the game, the players, the options) grey from a move until New
// game opens them again. Which menus those are, and from which step of the
// game each greys, is each board's data, a MenuLock beside its menus; every
// grey and every opening goes through it.
#pragma once

#include <initializer_list>
#include <vector>

#include "forms/handles.h"
#include "forms/menu.h"

namespace shell {

class MenuLock {
 public:
  using Menu = forms::Ctl<forms::MenuItem>;

  // How far a game has gone; each step locks what the steps before it do
  // and more.
  enum class Step {
    RedNamed,    // the program has named Red to open (the tetrahedron's sub-level)
    Moved,       // a move has been tried, even a refused one
    LineJudged,  // a line has reached the referee (the tetrahedron and the tesseract)
  };

  // A menu named alone greys from the first move.
  struct Entry {
    Entry(Menu* m, Step s = Step::Moved) : menu(m), from(s) {}
    Menu* menu;
    Step from;
  };

  MenuLock() = default;
  MenuLock(std::initializer_list<Entry> menus) : menus_(menus) {}
  // The lock points into its board's own menus: a copy would lock another's.
  MenuLock(const MenuLock&) = delete;
  MenuLock& operator=(const MenuLock&) = delete;

  // Greys every menu that the game locks by `reached`. A menu its window
  // does not build (a board without sub-levels) is passed over.
  void lock(Step reached = Step::Moved) const {
    for (const Entry& e : menus_)
      if (e.from <= reached && e.menu->loaded()) (*e.menu)->enabled = false;
  }

  // New game, or the end of an opening that held the menus: all of them open.
  void open() const {
    for (const Entry& e : menus_)
      if (e.menu->loaded()) (*e.menu)->enabled = true;
  }

 private:
  std::vector<Entry> menus_;
};

}  // namespace shell
