// The cube board's window under its former name, for code that still
// includes this header.
#pragma once

#include "boards/cube/cube_board.h"

namespace cube {

using plexor = CubeBoard;

}  // namespace cube
