// Menu items of a window's menu bar. Check marks are game state: the rules
// read which item of a menu is checked. A disabled or hidden item disables
// its whole subtree and its shortcut.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Form;

enum class Shortcut { None, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Form& form() const { return *form_; }
  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& children() const { return children_; }

  bool isSeparator() const { return caption == "-"; }
  // Can the player reach it: itself and every menu above it visible and enabled.
  bool reachable() const;

  std::string caption;  // '&' marks the access key, "-" a separator
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  Shortcut shortcut = Shortcut::None;
  // Choosing it while a move of its window is paused interrupts the move
  // (New game, Exit, another board) rather than running beside it.
  bool interruptsMove = false;
  // Choosing it ends the program (Exit): an interruption that no other
  // waiting for the move to unwind may stand in front of.
  bool endsProgram = false;
  // When a choice that does not interrupt the move runs, made while a move
  // of its window is paused.
  enum class DuringMove {
    // At once in a pause that processes events; from a pause that holds
    // them, kept until the move ends.
    AsThePauseAllows,
    // As soon as the pause ends, beside the move still under way: it only
    // shows or hides what the player reads (the keypad, the grid), which no
    // move depends on.
    BesideIt,
    // Kept until the move ends, from a pause of either kind: it redraws
    // what the move is still drawing on.
    AfterIt,
  };
  DuringMove duringMove = DuringMove::AsThePauseAllows;
  std::function<void(int index)> onClick;

 private:
  friend class Form;
  std::string name_;
  int index_ = -1;
  Form* form_ = nullptr;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> children_;
};

}  // namespace forms
