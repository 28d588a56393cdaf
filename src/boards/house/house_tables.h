// The house drawing as data: its 34 lines, the 44 click areas over them and
// the 17 regions the lines bound. Coordinates are twips from the window's
// top left corner. A region's sides are listed in the order the computer
// looks for a free side; the regions overlap, so one line can bound up to
// five of them.
#pragma once

#include "forms/table.h"

namespace house {

inline constexpr int lines = 34;
inline constexpr int regions = 17;
inline constexpr int clickAreaCount = 44;

// A one-based table from its rows in order; the row count must match.
template <typename T, int Last>
constexpr forms::Table<T, Last> rows(const T (&list)[Last]) {
  forms::Table<T, Last> table;
  for (int i = 1; i <= Last; ++i) table[i] = list[i - 1];
  return table;
}

struct Stroke {
  int x1, y1, x2, y2;
};

inline constexpr forms::Table<Stroke, lines> strokes = rows<Stroke>({
    {1200, 2280, 5400, 1680},  // 1 roof ridge
    {5400, 1680, 7800, 3480},  // 2 right edge of the roof
    {2520, 4320, 7800, 3480},  // 3 eave over the front wall
    {2520, 4320, 1200, 2280},  // 4 left edge of the roof
    {2520, 4320, 240, 3960},   // 5 foot of the gable
    {240, 3960, 720, 2640},    // 6 gable slope, lower part
    {720, 2640, 1200, 2280},   // 7 gable slope, upper part
    {720, 2640, 720, 1560},    // 8 chimney, left
    {720, 1560, 1200, 1560},   // 9 chimney, top
    {1200, 1560, 1200, 2280},  // 10 chimney, right
    {240, 3960, 240, 7320},    // 11 back corner of the side wall
    {2520, 4320, 2520, 7920},  // 12 front corner of the house
    {240, 7320, 2520, 7920},   // 13 foot of the side wall
    {2520, 7920, 7800, 6600},  // 14 foot of the front wall and the door
    {7800, 3480, 7800, 6600},  // 15 right corner of the front wall
    {4680, 7379, 4680, 5880},  // 16 door, left
    {4680, 5880, 5880, 5640},  // 17 door, top
    {5880, 5640, 5880, 7080},  // 18 door, right
    {840, 6600, 840, 5520},    // 19 side window, first bar
    {1680, 6720, 1680, 5640},  // 20 side window, second bar
    {3480, 6720, 3480, 5640},  // 21 front window, middle bar
    {4320, 6600, 4320, 5520},  // 22 front window, right
    {240, 5400, 2520, 5760},   // 23 side window, top, across the side wall
    {240, 6480, 2520, 6960},   // 24 side window, bottom, across the side wall
    {2520, 5760, 4320, 5520},  // 25 front window, top
    {2520, 6960, 4320, 6600},  // 26 front window, bottom
    {6000, 6360, 6000, 4320},  // 27 right window, left
    {6000, 4325, 7800, 4005},  // 28 right window, top
    {6000, 6360, 7800, 5880},  // 29 right window, bottom
    {6960, 5155, 6960, 4155},  // 30 right window, upper bar
    {6960, 5165, 7800, 4965},  // 31 right window, cross bar, right half
    {6960, 5160, 6960, 6120},  // 32 right window, lower bar
    {6000, 5400, 6960, 5160},  // 33 right window, cross bar, left half
    {5280, 5760, 5280, 7200},  // 34 door, middle
});

struct ClickArea {
  int line;
  int left, top, width, height;
};

// Areas 1..34 lie over their own lines; 35..44 are further areas over the
// long and slanted lines.
inline constexpr forms::Table<ClickArea, clickAreaCount> clickAreas = rows<ClickArea>({
    {1, 1440, 1680, 3855, 615},   // 1
    {2, 5520, 1560, 2055, 1815},  // 2
    {3, 4440, 3480, 3255, 375},   // 3
    {4, 1320, 2400, 1215, 1455},  // 4
    {5, 360, 3960, 1935, 375},    // 5
    {6, 360, 2760, 375, 1215},    // 6
    {7, 795, 2280, 375, 375},     // 7
    {8, 480, 1680, 300, 855},     // 8
    {9, 780, 1320, 375, 375},     // 9
    {10, 1080, 1680, 255, 495},   // 10
    {11, 120, 4080, 255, 3135},   // 11
    {12, 2400, 4440, 255, 3375},  // 12
    {13, 360, 7320, 1935, 735},   // 13
    {14, 3000, 7320, 1575, 495},  // 14
    {15, 7680, 3600, 255, 3015},  // 15
    {16, 4560, 5880, 255, 1335},  // 16
    {17, 4800, 5640, 975, 255},   // 17
    {18, 5760, 5400, 150, 1575},  // 18
    {19, 720, 5640, 255, 855},    // 19
    {20, 1560, 5760, 255, 855},   // 20
    {21, 3360, 5760, 255, 975},   // 21
    {22, 4200, 5640, 255, 975},   // 22
    {23, 360, 5280, 1095, 375},   // 23
    {24, 360, 6480, 1095, 255},   // 24
    {25, 2760, 5520, 975, 255},   // 25
    {26, 2760, 6720, 855, 255},   // 26
    {27, 5925, 4440, 255, 1815},  // 27
    {28, 6600, 3960, 1095, 255},  // 28
    {29, 6240, 6120, 855, 255},   // 29
    {30, 6840, 4200, 255, 855},   // 30
    {31, 7080, 4920, 615, 255},   // 31
    {32, 6840, 5280, 255, 735},   // 32
    {33, 6195, 5160, 615, 255},   // 33
    {34, 5160, 5880, 255, 1215},  // 34
    {3, 2640, 3840, 2895, 495},   // 35
    {23, 1440, 5400, 975, 375},   // 36
    {24, 1440, 6675, 855, 255},   // 37
    {25, 3720, 5400, 735, 255},   // 38
    {26, 3600, 6600, 735, 255},   // 39
    {28, 6120, 4200, 735, 255},   // 40
    {29, 6840, 6000, 735, 255},   // 41
    {14, 4560, 7200, 975, 375},   // 42
    {14, 5520, 6960, 1095, 375},  // 43
    {14, 6360, 6600, 1455, 495},  // 44
});

// The lines on sides 1..4 of each region.
inline constexpr forms::Table<forms::Table<int, 4>, regions> regionSides = rows<forms::Table<int, 4>>({
    rows({1, 2, 3, 4}),      // 1 roof
    rows({4, 5, 6, 7}),      // 2 gable
    rows({7, 8, 9, 10}),     // 3 chimney
    rows({5, 11, 12, 23}),   // 4 side wall above the side window
    rows({11, 12, 13, 24}),  // 5 side wall below the side window
    rows({3, 12, 14, 15}),   // 6 front wall, its outline
    rows({11, 19, 23, 24}),  // 7 side window, first pane
    rows({19, 20, 23, 24}),  // 8 side window, second pane
    rows({20, 12, 23, 24}),  // 9 side window, third pane
    rows({12, 21, 25, 26}),  // 10 front window, left pane
    rows({21, 22, 25, 26}),  // 11 front window, right pane
    rows({14, 17, 34, 16}),  // 12 door, left leaf
    rows({14, 17, 34, 18}),  // 13 door, right leaf
    rows({28, 27, 30, 33}),  // 14 right window, top left pane
    rows({28, 30, 31, 15}),  // 15 right window, top right pane
    rows({33, 27, 29, 32}),  // 16 right window, bottom left pane
    rows({31, 32, 29, 15}),  // 17 right window, bottom right pane
});

}  // namespace house
