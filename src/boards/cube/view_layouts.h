// What the cube board's fixed drawing shows in each of its four views.
//
// The drawing never moves: stroke i (lineStrokes[i] of the window), fill and
// mark of square place s and grid number k stay where the design put them. View 1 is the block as drawn;
// view v is it turned v - 1 quarter turns clockwise seen from above. A view
// only decides what every place stands for, and so the captions and colours
// below. Every cube keeps its own line colour and fill shade wherever a turn
// takes it; every stroke serves one cube place for good and shows the colour
// of the cube standing there.
//
// Cube places 1 front left, 2 back left, 3 front right, 4 back right form the
// upper layer; place k + 4 lies under place k.
#pragma once

#include <array>

#include "boards/cube/tables.h"
#include "forms/colour.h"
#include "forms/table.h"

namespace cube {

struct ViewLayout {
  forms::Table<int, lines> gridCaption;         // [k] = the number grid place k reads
  forms::Table<forms::Colour, strokes> stroke;  // [i] = colour of stroke i while its line is free
  forms::Table<forms::Colour, squares> fill;    // [s] = fill colour at square place s
  forms::Table<forms::Colour, squares> mark;    // [s] = colour of the mark at square place s
  std::array<int, 2> viewMarks;                 // the pair of short marks (0..7) this view shows
  bool enablesKeypad;  // the layout enables the keypad box and its buttons; the others leave them
};

// view 1..4
const ViewLayout& viewLayout(int view);

// The text colour the design gives grid number 1..54; every view writes a
// grid number in its own colour, wherever it stands.
forms::Colour designGridColour(int number);

// The cube (1..8) that `view` shows at cube place `place`.
int cubeShown(int view, int place);

// The cube place whose colour stroke 1..90 carries in every view.
int strokeCubePlace(int stroke);

// A cube's own colours, the same in every view.
forms::Colour cubeLineColour(int cube);
forms::Colour cubeFillShade(int cube);

// The colours the window is designed with, which the first redraw replaces:
// a handful of them are not yet the view-1 colours.
forms::Colour designStrokeColour(int stroke);
forms::Colour designFillColour(int place);
forms::Colour designMarkColour(int place);

}  // namespace cube
