/*
 * Maps the cube board's click areas to the line places under them, and back, from fixed design
 * tables. The place-to-hotspot table is worked out at compile time from the hotspot-to-place
 * table. Each lookup checks its index against its table and answers with a marker value instead of
 * reading out of range.
 */
#include "boards/cube/hotspots.h"

#include "boards/cube/tables.h"

namespace cube {

namespace {

constexpr int lastHotspot = 97;

constexpr auto hotspotPlaces = tableOf<int, lastHotspot, 0>(
    {1,  2,  10, 12, 11, 11, 9,  8,  7,  4,  3,  39, 38, 38, 37, 46, 47, 47, 48, 48, 48, 40, 49, 41, 41,
     50, 42, 42, 51, 51, 53, 43, 52, 44, 53, 45, 54, 13, 14, 14, 23, 23, 22, 22, 24, 21, 21, 20, 20, 19,
     19, 15, 15, 15, 16, 16, 17, 17, 18, 5,  5,  6,  25, 26, 26, 34, 34, 31, 31, 35, 35, 28, 8,  9,  27,
     27, 27, 32, 32, 36, 36, 33, 33, 29, 29, 29, 30, 30, 42, 39, 50, 50, 22, 20, 3,  9,  39, 21});

constexpr auto gridHotspots = tableOf<int, lines>(
    {0,  1,  10, 9,  60, 61, 3,  4,  2,  6,  7,  8,  14, 13, 11, 21, 23, 26, 31, 33, 35, 37, 38, 51, 54, 56, 58,
     44, 40, 42, 45, 47, 50, 15, 16, 18, 22, 25, 28, 32, 34, 36, 62, 63, 74, 71, 83, 86, 79, 69, 65, 82, 77, 67});

// Place 53 is clicked through its upper hotspot, 34, not its lowest.
constexpr int place53 = 53, place53Hotspot = 34;

constexpr forms::Table<int, lines> lowestHotspots() {
  forms::Table<int, lines> first{};
  first.fill(-1);
  // Walking down from the last hotspot, each lower hotspot overwrites a higher one, so each place
  // keeps its lowest; any place no hotspot covers keeps -1.
  for (int h = lastHotspot; h >= 0; --h) first[hotspotPlaces[h]] = h;
  first[place53] = place53Hotspot;
  return first;
}

constexpr auto placeHotspots = lowestHotspots();

}  // namespace

// Outside the table the answer is 0, which names no line place.
int hotspotline(int hotspot) { return hotspotPlaces.contains(hotspot) ? hotspotPlaces[hotspot] : 0; }

// A grid number outside the table gives -1, which names no hotspot.
int gridhotspotOf(int gridNumber) { return gridHotspots.contains(gridNumber) ? gridHotspots[gridNumber] : -1; }

int linehotspot(int position) { return placeHotspots.contains(position) ? placeHotspots[position] : -1; }

}  // namespace cube
