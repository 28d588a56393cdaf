// The line games' edge moves.
#include "boards/tesseract/tesseract_board.h"

namespace tesseract {

void TesseractBoard::playTarget(int) { lockMenus(); }
void TesseractBoard::playPosition(int) { lockMenus(); }
void TesseractBoard::openLineGameForRed() {}

}  // namespace tesseract
