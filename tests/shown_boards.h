// What each board's window shows, read for the record of what it has shown
// (shown_record.h): its lines and cells as they look, the game in play from
// its check marks, and the texts that tell the player about the game. One
// reader per board class; the table of boards reaches them by overload, so
// a board without one does not build.
#pragma once

#include "boards/cube/cube_board.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/triangle/triangle_board.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/wall/wall_board.h"
#include "boards/wheel/wheel_board.h"
#include "shown_record.h"

namespace shown_record {

void read(const square::SquareBoard& board, Look& look);
void read(const triangle::TriangleBoard& board, Look& look);
void read(const large_square::LargeSquareBoard& board, Look& look);
void read(const house::HouseBoard& board, Look& look);
void read(const wheel::WheelBoard& board, Look& look);
void read(const cube::CubeBoard& board, Look& look);
void read(const wall::WallBoard& board, Look& look);
void read(const tetrahedron::TetrahedronBoard& board, Look& look);
void read(const tesseract::TesseractBoard& board, Look& look);
void read(const triangle4d::Triangle4dBoard& board, Look& look);
void read(const ring::RingBoard& board, Look& look);

}  // namespace shown_record
