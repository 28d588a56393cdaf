// Turning the cube board and redrawing it for the current view.
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

void CubeBoard::turnView(int button) {
  closeScorePanel();
  view += button == 0 ? 1 : -1;
  if (view == 5) view = 1;
  if (view == 0) view = 4;
  redraw();
  for (int s = 1; s <= squares; ++s) {
    Shape& fill = squareFills[s];
    Label& circle = circles[s];
    if (gamemode == Ostrel) {
      fill.visible = false;
      circle.visible = false;
    } else if (gamemode == PlexorLines || gamemode == LineThwonk) {
      fill.visible = false;
      circle.visible = true;
    } else if (!fill.visible || settledring[s] != 0) {
      circle.visible = false;
    }
  }
}

void CubeBoard::redraw() {
  // Reset what a view and a game may have changed.
  for (int i : viewMarks.indices()) viewMarks[i].visible = false;
  for (int s = 1; s <= squares; ++s) {
    settledring[s] = 0;
    squareFills[s].borderWidth = 1;
    squareFills[s].borderColour = colours::black;
    circles[s].visible = true;
  }
  for (int p = 1; p <= lines; ++p) lineStrokes[p].borderWidth = 1;
  viewName->caption = "View " + numText(view);
  writeCircleNumbers();

  applyViewLayout();
  reapplyLines();
  if (gamemode == Ostrel || gamemode == PlexorLines || gameon == 0) return;

  for (int s = 1; s <= squares; ++s) {
    const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
    squareFills[s].visible = !lineThwonk;
    if (lineThwonk) circles[s].visible = false;
  }
  judgeSquares();
  if (hideMovesItem->checked)
    for (int s = 1; s <= squares; ++s)
      if (settledring[s] != 0 && squareFills[s].borderColour == colours::black) {
        squareFills[s].visible = false;
        circles[s].visible = false;
      }
}

// The view's own numbers and colours for every fixed place.
void CubeBoard::applyViewLayout() {
  const ViewLayout& layout = viewLayout(view);
  for (int k = 1; k <= lines; ++k) {
    const int shown = layout.gridCaption[k];
    lineNumbers[k].caption = numText(shown);
    lineNumbers[k].foreColour = gridcolour[shown];
    shell::readableBeside(lineNumbers[k], backColour);
  }
  if (layout.enablesKeypad) keypad.enable(true);
  for (int i : layout.viewMarks) viewMarks[i].visible = true;
  for (int i = 1; i <= strokes; ++i) lineStrokes[i].borderColour = layout.stroke[i];
  for (int s = 1; s <= squares; ++s) {
    squareFills[s].fillColour = layout.fill[s];
    squareMarks[10 * s].borderColour = layout.mark[s];
    shell::readableOn(circles[s], squareFills[s], backColour);
  }
}

// Every drawn line at the place where this view shows it.
namespace {

// The colour a drawn line's owner value shows in.
Colour drawnColour(std::int32_t owner) {
  return owner == 1                         ? palette::redcolour
         : owner == 2                       ? palette::bluecolour
         : owner == CubeBoard::nobodysLine ? palette::thwonkcolour
                                            : static_cast<Colour>(owner);
}

}  // namespace

void CubeBoard::reapplyLines() {
  for (int j = 1; j <= lines; ++j) {
    const std::int32_t owner = lineowner[j];
    if (owner == 0) continue;
    Line& stroke = lineStrokes[viewline(view, j)];
    stroke.borderWidth = drawnWidth;
    stroke.borderColour = drawnColour(owner);
  }
}

// A square is judged at its place by the four lines the view shows around
// it: won by one colour, or closed in mixed colours for nobody. The Set
// count games leave a square closed in mixed colours free until it is
// claimed: a turn does not judge it, so its circle stays to be clicked.
void CubeBoard::judgeSquares() {
  const bool setCount =
      gamemode == ThwonkSetCount || gamemode == SuperSetCount || gamemode == ThwonkMove || gamemode == SuperThwonkMove;
  for (int s = 1; s <= squares; ++s) {
    Shape& fill = squareFills[s];
    fill.borderColour = colours::black;
    int drawn = 0, red = 0, blue = 0;
    for (int k = 1; k <= 4; ++k) {
      const std::int32_t owner = lineowner[lineAtPosition(cellline[s][k])];
      if (owner == 0) continue;
      ++drawn;
      red += drawnColour(owner) == palette::redcolour;
      blue += drawnColour(owner) == palette::bluecolour;
    }
    if (drawn != 4 || (setCount && celltaken[circlecell(view, s)] == 0)) continue;
    settledring[s] = 1;
    fill.borderWidth = settledWidth;
    fill.visible = true;
    if (red == 4) {
      fill.borderColour = palette::redcolour;
    } else if (blue == 4) {
      fill.borderColour = palette::bluecolour;
    } else {
      circles[s].visible = false;
    }
  }
}

}  // namespace cube
