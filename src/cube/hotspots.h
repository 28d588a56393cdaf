// Where the cube board's click areas lie. A line has one, two or three
// click areas (hotspots 0..97) along its stroke; the grid number beside a
// line leads to one of them. Design data, the same in every view.
#pragma once

namespace cube {

// The stroke (line place 1..54) under hotspot h, 0..97.
int hotspotline(int hotspot);
// The hotspot that lies over the line of grid number i (1..54) in view 1.
int gridhotspotOf(int gridNumber);

}  // namespace cube
