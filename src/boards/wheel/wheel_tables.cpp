#include "boards/wheel/wheel_tables.h"

#include <algorithm>

namespace wheel {

namespace {

void sortUnique(std::vector<int>& lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

void addPolygon(std::vector<int>& lines, int p) {
  for (int k = 1; k <= sectors; ++k) lines.push_back(arc(p, k));
}

}  // namespace

std::vector<int> thwonkClaim(int cell, bool orbfield) {
  std::vector<int> lines;
  for (int side = 1; side <= 4; ++side) lines.push_back(celllineOf(cell, side));
  if (orbfield) {
    const int r = ringOf(cell), s = sectorOf(cell);
    if (r == 1) lines.push_back(arc(3, s));
    if (r == 3) lines.push_back(arc(0, s));
  }
  sortUnique(lines);
  return lines;
}

std::vector<int> ribbonClaim(int cell, bool orbfield) {
  const int r = ringOf(cell), s = sectorOf(cell);
  std::vector<int> lines{radial(r, s), radial(r, nextSector(s))};
  addPolygon(lines, r - 1);
  addPolygon(lines, r);
  if (orbfield && r == 1) addPolygon(lines, 3);
  if (orbfield && r == 3) addPolygon(lines, 0);
  sortUnique(lines);
  return lines;
}

std::vector<int> superExtension(int cell, bool orbfield) {
  const int r = ringOf(cell), s = sectorOf(cell);
  const int before = previousSector(s), after = nextSector(s);
  std::vector<int> lines;
  for (int side = 1; side <= 4; ++side) lines.push_back(celllineOf(cell, side));
  for (int p : {r - 1, r}) {
    lines.push_back(arc(p, before));
    lines.push_back(arc(p, after));
  }
  std::vector<int> borderingRings;
  if (r != 2) borderingRings.push_back(2);
  if (r == 2) borderingRings = {1, 3};
  // Across the seam, the hub ring and the rim ring border each other. The
  // last sector of the hub ring reaches across with its arc only: that is
  // how the wheel has always played, and players know it.
  if (orbfield && r == 1 && cell != 13) borderingRings.push_back(3);
  if (orbfield && r == 3) borderingRings.push_back(1);
  for (int other : borderingRings) {
    lines.push_back(radial(other, s));
    lines.push_back(radial(other, after));
  }
  if (orbfield && r == 1) lines.push_back(arc(3, s));
  sortUnique(lines);
  return lines;
}

}  // namespace wheel
