// The cube board's Line Thwonk games: a move draws the chosen line and every
// line that meets it at a right angle, in the mover's colour; a square counts
// for the player whose colour all four of its sides carry.
#include "cube/plexor.h"
#include "cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

// The computer's fixed opening in Line Thwonk.
void plexor::lineThwonkOpening() {
  for (int k : {40, 23, 15, 49, 21, 20, 24, 50, 41}) {
    LN[k].borderWidth = 5;
    LN[k].borderColour = Label33->foreColour;
    for (int s = 1; s <= squares; ++s)
      for (int j = 1; j <= 4; ++j)
        if (cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)] == k)
          sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)] = static_cast<std::int32_t>(Label33->foreColour);
  }
  int free = 0;
  for (int p = 1; p <= lines; ++p) free += LN[p].borderWidth == 1;
  Label34->caption = numText(free);
  Label34->caption.append(" moves left");
  Label33->foreColour = palette::bluecolour;
  Label33->caption = "Blue's turn - Click a line";
  mover = 2;
  Label3->visible = false;
  Label4->visible = true;
  // The person is to move: time that move.
  clock.restart(onePlayer());
}

void plexor::lineThwonkClick(int) {}

void plexor::outtathere() {}

}  // namespace cube
