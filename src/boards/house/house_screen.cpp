#include <string>

#include "boards/house/house_board.h"
#include "shell/screen_check.h"

namespace house {

namespace {

using shell::Player;

// Whom the status line gives the next move, by its words; nobody where it
// announces none (a prompt, the last line's score).
Player namedInStatus(const std::string& status) {
  if (status.find("turn") == std::string::npos && status.find("again") == std::string::npos) return Player::None;
  return status.find("Red") != std::string::npos ? Player::Red : Player::Blue;
}

}  // namespace

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> HouseBoard::screenFaults() const {
  shell::ScreenFaults faults;
  // The computer's lines are its own move, whatever `turn` says meanwhile;
  // with no line free nobody is to move.
  const Player mover = freeLineCount() == 0 ? Player::None : busy == 1 ? Player::Red : turn;

  faults.counts(*blueScore, *redScore, points);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  const Player named = namedInStatus(statusLine->caption);
  faults.expect(named == Player::None || named == mover,
                "the status line reads \"" + statusLine->caption + "\" while that player is not to move");
  return faults.take();
}

}  // namespace house
