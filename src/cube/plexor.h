// The cube board: a 2 x 2 x 2 block of cubes seen in four views. For now the
// window stands with its caption, its size and the menus that lead out of
// it; the board itself is being built.
#pragma once

#include "forms/form.h"
#include "shell/other_games.h"
#include "shell/services.h"

namespace cube {

class plexor : public forms::Form {
 public:
  plexor(forms::Runtime& runtime, shell::Services& services);

  forms::Ctl<forms::MenuItem> ga, quit, ab;
  shell::OtherGames otherGames;  // opt
  forms::Ctl<forms::MenuItem> rules, rulen, abb;

  void Form_Load() override;

 protected:
  void design() override;

 private:
  shell::Services& services_;
};

}  // namespace cube
