// The colours the rules compare, one definition for the whole program
// (0x00BBGGRR).
#pragma once

#include "forms/colour.h"

namespace shell::palette {

constexpr forms::Colour bluecolour = 0xFF0000;     // Blue's lines, circles and status text
constexpr forms::Colour redcolour = 0x0000FF;      // Red's
constexpr forms::Colour redtextcolour = 0x0040C0;  // status text for Red's turn in the 2D line games
constexpr forms::Colour flashcolour = 0x00FFFF;    // a just-completed cell, the computer's chosen line
constexpr forms::Colour nobodycolour = 0xFF00FF;   // a cell whose sides carry mixed colours
constexpr forms::Colour claimcolour = 0x00FF00;    // ring of a circle taken by a move
constexpr forms::Colour mixedfill = 0x808080;      // a circle not wholly one colour
constexpr forms::Colour takenring = 0xC000C0;      // a circle once wholly one colour
constexpr forms::Colour thwonkcolour = 0x000000;   // the automatic last move, nobody's
// Red's lines in the tetrahedron's claim games and on the 4D boards, the
// tesseract's Red in its score panel and its inverse view's darker red lines.
constexpr forms::Colour darkredcolour = 0x0000C0;


// The window furniture every board shares.
constexpr forms::Colour boardGrey = 0x808080;  // the background of a board window
constexpr forms::Colour panelGrey = 0xC0C0C0;  // the status line and the game's name
constexpr forms::Colour countBack = 0xE0E0E0;  // the counts, the turn markers and the results list
// The "Your turn" markers' text: purple on the 2D boards, the triangle and the
// 4D triangle, magenta on the cube, the ring, the tesseract, the tetrahedron
// and the wall.
constexpr forms::Colour markerPurple = 0xC000C0;
constexpr forms::Colour markerMagenta = 0xFF00FF;

}  // namespace shell::palette
