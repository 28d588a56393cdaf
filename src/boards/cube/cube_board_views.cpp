// Turning the cube board and redrawing it for the current view.
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

void CubeBoard::Command8_Click(int index) {
  Command5_Click();
  view += index == 0 ? 1 : -1;
  if (view == 5) view = 1;
  if (view == 0) view = 4;
  voomaster();
  for (int s = 1; s <= squares; ++s) {
    Shape& fill = Shape1[s];
    Label& circle = Label9[s];
    if (gamemode == Ostrel) {
      fill.visible = false;
      circle.visible = false;
    } else if (gamemode == PlexorLines || gamemode == LineThwonk) {
      fill.visible = false;
      circle.visible = true;
    } else if (!fill.visible || fill.borderWidth != 1) {
      circle.visible = false;
    }
  }
}

void CubeBoard::voomaster() {
  // Reset what a view and a game may have changed.
  for (int i : Line3.indices()) Line3[i].visible = false;
  for (int s = 1; s <= squares; ++s) {
    Shape1[s].borderWidth = 1;
    Shape1[s].borderColour = colours::black;
    Label9[s].visible = true;
  }
  for (int p = 1; p <= lines; ++p) LN[p].borderWidth = 1;
  Label13->caption = "View " + numText(view);
  const bool circleNumbers = gamemode != Ostrel && gamemode != PlexorLines && gamemode != LineThwonk;
  if (circleNumbers && grid->checked)
    for (int s = 1; s <= squares; ++s) Label9[s].caption = numText(circlecell(view, s));

  applyViewLayout();
  reapplyLines();
  if (gamemode == Ostrel || gamemode == PlexorLines || gameon == 0) return;

  for (int s = 1; s <= squares; ++s) {
    const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
    Shape1[s].visible = !lineThwonk;
    if (lineThwonk) Label9[s].visible = false;
  }
  judgeSquares();
  if (hidmov->checked)
    for (int s = 1; s <= squares; ++s)
      if (Shape1[s].borderWidth == settledWidth && Shape1[s].borderColour == colours::black) {
        Shape1[s].visible = false;
        Label9[s].visible = false;
      }
  if (grid->checked)
    for (int s = 1; s <= squares; ++s) Label9[s].caption = numText(circlecell(view, s));
}

// The view's own numbers and colours for every fixed place.
void CubeBoard::applyViewLayout() {
  const ViewLayout& layout = viewLayout(view);
  for (int k = 1; k <= lines; ++k) {
    const int shown = layout.gridCaption[static_cast<std::size_t>(k)];
    Label11[k].caption = numText(shown);
    Label11[k].foreColour = gridcolour[static_cast<std::size_t>(shown)];
  }
  if (layout.enablesKeypad) keypad.enable(true);
  for (int i : layout.shortMarks) Line3[i].visible = true;
  for (int i = 1; i <= 90; ++i) LN[i].borderColour = layout.stroke[static_cast<std::size_t>(i)];
  for (int s = 1; s <= squares; ++s) {
    Shape1[s].fillColour = layout.fill[static_cast<std::size_t>(s)];
    Line2[10 * s].borderColour = layout.mark[static_cast<std::size_t>(s)];
  }
}

// Every drawn line at the place where this view shows it.
void CubeBoard::reapplyLines() {
  for (int j = 1; j <= lines; ++j) {
    const std::int32_t owner = lineowner[static_cast<std::size_t>(j)];
    if (owner == 0) continue;
    Line& stroke = LN[viewline(view, j)];
    stroke.borderWidth = drawnWidth;
    mover = owner;
    stroke.borderColour = owner == 1              ? palette::redcolour
                          : owner == 2            ? palette::bluecolour
                          : owner == nobodysLine  ? palette::thwonkcolour
                                                  : static_cast<Colour>(owner);
  }
}

// A square is judged at its place by the four strokes around it: won by
// one colour, or closed in mixed colours for nobody.
void CubeBoard::judgeSquares() {
  for (int s = 1; s <= squares; ++s) {
    Shape& fill = Shape1[s];
    fill.borderColour = colours::black;
    int drawn = 0, red = 0, blue = 0;
    for (int k = 1; k <= 4; ++k) {
      const Line& side = LN[cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]];
      if (side.borderWidth != drawnWidth) continue;
      ++drawn;
      red += side.borderColour == palette::redcolour;
      blue += side.borderColour == palette::bluecolour;
    }
    if (drawn != 4) continue;
    fill.borderWidth = settledWidth;
    fill.visible = true;
    if (red == 4) {
      fill.borderColour = palette::redcolour;
    } else if (blue == 4) {
      fill.borderColour = palette::bluecolour;
    } else {
      Label9[s].visible = false;
    }
  }
}

}  // namespace cube
