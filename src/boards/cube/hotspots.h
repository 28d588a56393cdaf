// Where the cube board's click areas lie. A line has one, two or three
// click areas (hotspots 0..97) along its stroke; the grid number beside a
// line leads to one of them. Design data, the same in every view.
#pragma once

namespace cube {

// The stroke (line place 1..54) under hotspot h, 0..97.
int hotspotline(int hotspot);
// The hotspot that lies over the line of grid number i (1..54) in view 1.
int gridhotspotOf(int gridNumber);
// The hotspot that plays the stroke at line place p (1..54) as a click: its
// lowest, except at place 53, where hotspot 30 lies below the stroke that
// crosses it and 34 is taken; -1 for any other p.
int linehotspot(int position);

}  // namespace cube
