// The lines a circle move draws on the beginner square board, by game and
// sub-level. Cells and lines are numbered as in board.h.
#pragma once

#include <vector>

namespace square {

// Thwonk: the cell's four sides, and on Orbfield the twins of those on the
// border.
std::vector<int> thwonkClaim(int cell, bool orbfield);

// Ribbon Thwonk: the ten horizontal lines of the cell's row and the ten
// vertical lines of its column, with the joined border's band on Orbfield.
std::vector<int> ribbonClaim(int cell, bool orbfield);

// Super Thwonk: the plus pattern. The cell's sides and, for each orthogonal
// neighbour, its two sides across the shared one. Super Thwonk Plus adds
// each neighbour's far side. On Orbfield the border lines among the first
// set draw their twins, and the neighbours across a join count as well.
std::vector<int> superClaim(int cell, bool plus, bool orbfield);

}  // namespace square
