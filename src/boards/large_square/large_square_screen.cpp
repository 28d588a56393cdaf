#include <string>

#include "boards/large_square/large_square_board.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/screen_check.h"

namespace large_square {

namespace {

using shell::Player;

// Whom the status line gives the next move, by its words; nobody where it
// announces none (a prompt, "Thwonk!", the last line's score).
Player namedInStatus(const std::string& status) {
  if (status.find("turn") == std::string::npos && status.find("again") == std::string::npos) return Player::None;
  return status.find("Red") != std::string::npos ? Player::Red : Player::Blue;
}

// A circle's fill says whom its cell counts for; the flash colour is
// nobody's, and a circle outside the playing square is not seen.
void fillsCount(shell::ScreenFaults& faults, const forms::Array<forms::Shape>& circles, shell::Counts held) {
  shell::Counts filled;
  circles.forEach([&](int, const forms::Shape& circle) {
    filled.blue += circle.visible && circle.fillColour == shell::palette::bluecolour;
    filled.red += circle.visible && circle.fillColour == shell::palette::redcolour;
  });
  faults.expect(filled.blue == held.blue && filled.red == held.red,
                "the circles filled Blue and Red are " + forms::numText(filled.blue) + " and " +
                    forms::numText(filled.red) + " while the game counts " + forms::numText(held.blue) + " and " +
                    forms::numText(held.red));
}

// A number shown over a circle takes the colour the shared rule gives the
// ground its figures stand on: its own back where it has one, else the
// circle's fill.
void numbersRead(shell::ScreenFaults& faults, const forms::Array<forms::Label>& numbers,
                 const forms::Array<forms::Shape>& circles, forms::Colour windowBack) {
  numbers.forEach([&](int cell, const forms::Label& number) {
    if (number.caption.empty() || !number.visible) return;
    const forms::Shape& circle = circles[cell];
    const forms::Colour ground = number.backStyle == forms::BackStyle::Opaque  ? number.backColour
                                 : circle.fillStyle == forms::FillStyle::Solid ? circle.fillColour
                                                                               : windowBack;
    faults.expect(number.foreColour == shell::numberColourOn(ground),
                  "the number " + number.caption + " does not read on its circle");
  });
}

std::string movesText(int left) { return forms::numText(left) + " moves left"; }

}  // namespace

// What the window tells the player, at every moment a player can look,
// pauses inside a move included.
std::vector<std::string> LargeSquareBoard::screenFaults() const {
  shell::ScreenFaults faults;
  const shell::Counts held = claimGame() ? shell::Counts{blueCells, redCells} : shell::Counts(points);
  const int left = claimGame() ? freeCircles() : freeLineCount();
  // The circle flow holds the turn in the claim games; in Ostrel the
  // computer's lines are its own move, whatever `turn` says meanwhile.
  const Player mover = left == 0 ? Player::None : claimGame() ? circleMover : busy == 1 ? Player::Red : turn;

  faults.counts(*blueScore, *redScore, held);
  fillsCount(faults, circles, held);
  // The markers and the status name the player to move, or nobody.
  faults.markers(*blueTurnMarker, *redTurnMarker, mover);
  const Player named = namedInStatus(statusLine->caption);
  faults.expect(named == Player::None || named == mover,
                "the status line reads \"" + statusLine->caption + "\" while that player is not to move");
  // Free lines in Ostrel, free circles in the claim games. The program's
  // own move shows after a pause (the computer's claim, the last circle
  // played for nobody, the computer's line blinking with its Orbfield twin
  // drawn): until it shows, the moves left still count it.
  const bool programMoving =
      claimGame() ? circleMover == Player::None || (onePlayer() && circleMover == Player::Red) : busy == 1;
  const std::string& shown = movesLeft->caption;
  faults.expect(shown == movesText(left) || (programMoving && shown == movesText(left + 1)),
                "the moves left read \"" + shown + "\" while " + forms::numText(left) + " are left");
  numbersRead(faults, circleClickAreas, circles, backColour);
  return faults.take();
}

}  // namespace large_square
