// Where the ring's eight drawings put every copy of every line and every
// square. Each drawing shows one cube large and the cube it contains small
// inside it, joined corner to corner by the links of their pair. The four
// "outer" drawings are plain oblique views; the four "inside" ones look into
// the large cube, whose back face lies small in the middle, and add a short
// stub at each corner for the links to the cube that contains it.
#pragma once

#include <array>

namespace ring {

struct Point {
  int x, y;
};
struct Segment {
  Point a, b;
};

struct Drawing {
  const char* caption;
  int captionLeft, captionTop;
  int cube;  // drawn large; the cube it contains is drawn small
  bool inside;
  int left, top, width, height;  // the large cube's box
  int smallLeft, smallTop;       // the small cube's box, 600 x 720
};
inline constexpr int drawingCount = 8;
// Upper row, left to right, then the lower row.
inline constexpr std::array<Drawing, drawingCount> drawings = {{
    {"Inside White cube", 2160, 5520, 3, true, 1800, 960, 3360, 4320, 3360, 2880},
    {"Outer White cube", 6600, 4200, 3, false, 6120, 1440, 2880, 2640, 7320, 2520},
    {"Inside Red cube", 10080, 5040, 4, true, 9720, 360, 3360, 4440, 11280, 2400},
    {"Outer Red cube", 14400, 4200, 4, false, 14040, 1440, 2880, 2640, 15240, 2520},
    {"Outer Blue cube", 1560, 9000, 1, false, 1080, 6240, 2880, 2640, 2280, 7320},
    {"Inside Blue cube", 5400, 10560, 1, true, 4920, 5880, 3360, 4440, 6480, 7920},
    {"Outer Black cube", 9600, 9000, 2, false, 9240, 6240, 2880, 2640, 10440, 7320},
    {"Inside Black cube", 13680, 9960, 2, true, 13200, 5280, 3360, 4440, 14760, 7320},
}};

// Copy `copy` of a line.
Segment copyOf(int line, int copy);
// The copies drawn dotted in the design: the three edges behind each cube
// and the outer drawings' links.
bool dottedCopy(int line, int copy);
// The one link whose solid copy is copy 2 and whose stub is copy 1.
inline constexpr int swappedLink = 58;
// The copy a line's click area and grid number lie over: a cube edge's in
// its outer drawing, a link's solid one.
inline constexpr int clickedCopy(int line) { return line == swappedLink ? 2 : line >= 48 && line <= 79 ? 1 : 0; }
// The corners of a square's face where its circle and marker lie: the
// cube's outer drawing for a face, the pair's inside drawing for a link
// square.
std::array<Point, 4> faceOf(int square);

}  // namespace ring
