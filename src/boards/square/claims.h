// The lines a circle move draws on the beginner square board, by game and
// sub-level: the square grid's claims (shell/square_grid.h) at its size.
#pragma once

#include <vector>

#include "boards/square/board.h"

namespace square {

inline std::vector<int> thwonkClaim(int cell, bool orbfield) { return grid.thwonkClaim(cell, orbfield); }
inline std::vector<int> ribbonClaim(int cell, bool orbfield) { return grid.ribbonClaim(cell, orbfield); }
inline std::vector<int> superClaim(int cell, bool plus, bool orbfield) { return grid.superClaim(cell, plus, orbfield); }

}  // namespace square
