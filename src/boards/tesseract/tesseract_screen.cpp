#include "boards/tesseract/tesseract_board.h"
#include "shell/screen_check.h"

namespace tesseract {

// The counts shown are the counts the game holds, at every moment a player
// can look, pauses inside a move included.
std::vector<std::string> TesseractBoard::screenFaults() const {
  shell::ScreenFaults faults;
  if (lineGame())
    faults.counts(*blueScore, *redScore, points);
  else if (claimGame())
    faults.counts(*blueScore, *redScore, claimCounts);
  return faults.take();
}

}  // namespace tesseract
