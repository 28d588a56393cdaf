#include <string>

#include "boards/wheel/wheel_board.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace wheel {

namespace {

using shell::Player;

// Whom the status line gives the next move, by its words; nobody where it
// announces none (a prompt, "Thwonk!", the last line's score).
Player namedInStatus(const std::string& status) {
  if (status.find("turn") == std::string::npos && status.find("again") == std::string::npos) return Player::None;
  return status.find("Red") != std::string::npos ? Player::Red : Player::Blue;
}

// A circle's fill says whom its cell counts for; the flash colour is nobody's.
void fillsCount(shell::ScreenFaults& faults, const forms::Array<forms::Shape>& circles, shell::Counts held) {
  shell::Counts filled;
  circles.forEach([&](int, const forms::Shape& circle) {
    filled.blue += circle.fillColour == shell::palette::bluecolour;
    filled.red += circle.fillColour == shell::palette::redcolour;
  });
  faults.expect(filled.blue == held.blue && filled.red == held.red,
                "the circles filled Blue and Red are " + forms::numText(filled.blue) + " and " +
                    forms::numText(filled.red) + " while the game counts " + forms::numText(held.blue) + " and " +
                    forms::numText(held.red));
}

}  // namespace

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> WheelBoard::screenFaults() const {
  shell::ScreenFaults faults;
  const shell::Counts held = claimGame() ? shell::Counts{blueCells, redCells} : shell::Counts(points);
  const bool over = claimGame() ? freeCircles() == 0 : freeLineCount() == 0;
  // The circle flow holds the turn in the claim games; in Ostrel the
  // computer's lines are its own move, whatever `turn` says meanwhile.
  const Player mover = over ? Player::None : claimGame() ? circleMover : busy == 1 ? Player::Red : turn;

  faults.counts(*blueScore, *redScore, held);
  fillsCount(faults, circles, held);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  const Player named = namedInStatus(statusLine->caption);
  faults.expect(named == Player::None || named == mover,
                "the status line reads \"" + statusLine->caption + "\" while that player is not to move");
  return faults.take();
}

}  // namespace wheel
