// Turning the tetrahedron and redrawing a view, the view layouts, the
// keypad and the grid.
//
// A redraw paints every place from the records: the layout of the view
// first, then the drawn lines where the view shows them, then the rings of
// the claim games read back from those lines. A free cell keeps its circle
// and its number through every redraw, so that every round can be played
// out whatever the view.
#include <cmath>

#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"

namespace tetrahedron {

using namespace forms;
namespace palette = shell::palette;

namespace {

bool playerColour(Colour colour) { return colour == palette::bluecolour || colour == palette::darkredcolour; }

}  // namespace

// ---- turning and redrawing ---------------------------------------------------

void TetrahedronBoard::turnView(int button) {
  if (busy == 1) return;
  if (circlegame == 1)
    for (int place = 1; place <= boardCells(); ++place) {
      circles[place].visible = true;
      circles[place].borderColour = colours::black;
      circles[place].borderWidth = 1;
      circleClickAreas[place].visible = true;
    }
  view += button == 0 ? 1 : -1;
  if (view == 4) view = 1;
  if (view == 0) view = 3;
  drawview();
  for (int place = 1; place <= cells; ++place)
    if (!circles[place].visible || circles[place].borderWidth == markedWidth) circleClickAreas[place].visible = false;
  if (lineGame()) hideDrawnLineNumbers();
}

// In the line game a number shows beside every free line of the board.
void TetrahedronBoard::hideDrawnLineNumbers() {
  for (int place = 1; place <= lines; ++place)
    lineNumbers[place].visible = place <= boardLines() && lineStrokes[place].borderWidth != drawnWidth;
}

void TetrahedronBoard::drawview() {
  if (circlegame == 1)
    for (int place = 1; place <= cells; ++place) {
      circles[place].borderColour = colours::black;
      circles[place].borderWidth = 1;
    }
  viewName->caption = "View " + numText(view);
  layOutView(view);
  numberLines();
  for (int line = 1; line <= lines; ++line) {
    if (drawncolour[line] == 0) continue;
    Line& stroke = lineStrokes[lineplaceOf(view, line)];
    stroke.borderColour = drawncolour[line] == nobodysLine ? palette::thwonkcolour : drawncolour[line];
    stroke.borderWidth = drawnWidth;
  }
  if (circlegame == 1) remarkCircles();
}

// Each number takes the colour of its line's group, so the groups are seen
// to move when the board turns.
void TetrahedronBoard::numberLines() {
  for (int place = 1; place <= lines; ++place) {
    const int line = viewnumberOf(view, place);
    lineNumbers[place].caption = numText(line);
    lineNumbers[place].foreColour = numberColourOf(line);
    shell::readableBeside(lineNumbers[place], backColour);
  }
}

// The rings read what the lines show, so they mark whichever cell the view
// puts at a place: a cell in one player's colour gets that colour's ring, a
// complete cell of mixed colours goes out of sight once it is taken.
void TetrahedronBoard::remarkCircles() {
  for (int place = 1; place <= boardCells(); ++place) {
    const auto& sides = cellline[place];
    const Line &a = lineStrokes[sides[1]], &b = lineStrokes[sides[2]], &c = lineStrokes[sides[3]];
    Shape& circle = circles[place];
    const bool taken = celltaken[viewcellOf(view, place)] != 0;
    if (!playerColour(a.borderColour)) continue;
    if (b.borderColour == a.borderColour && c.borderColour == a.borderColour) {
      circle.borderColour = a.borderColour;
      circle.visible = true;
      if (taken) circle.borderWidth = markedWidth;
    } else {
      circle.borderColour = colours::systemWindowText;
      if (taken && b.borderWidth == drawnWidth && c.borderWidth == drawnWidth) circle.visible = false;
    }
  }
  if (thwonkcell != 0) {
    Shape& last = circles[cellplaceOf(view, thwonkcell)];
    last.borderColour = palette::thwonkcolour;
    last.borderWidth = markedWidth;
    last.visible = true;
  }
  for (int place = 1; place <= boardCells(); ++place) {
    if (celltaken[viewcellOf(view, place)] != 0) {
      circleClickAreas[place].caption.clear();
      continue;
    }
    circles[place].visible = true;
    circleClickAreas[place].visible = true;
  }
}

void TetrahedronBoard::layOutView(int v) {
  if (showGridItem->checked)
    for (int place = 1; place <= cells; ++place) circleClickAreas[place].caption = numText(viewcellOf(v, place));
  for (int place = 1; place <= lines; ++place) {
    const Stroke& design = strokeOf(place);
    lineStrokes[place].borderWidth = design.width;
    lineStrokes[place].borderColour = turnColour(design.colour, v - 1);
  }
  for (int place = 1; place <= cells; ++place) {
    const CircleLayout& design = circleLayoutOf(place);
    if (design.turnsFill) circles[place].fillColour = turnColour(design.loadFill, v - 1);
    shell::readableOn(circleClickAreas[place], circles[place], backColour);
  }
  if (hideMovesItem->checked)
    for (int cell = 1; cell <= cells; ++cell)
      if (celltaken[cell] == 2) circles[cellplaceOf(v, cell)].visible = false;
}

// ---- keypad and grid ------------------------------------------------------------

// Both options redraw the board, and the keypad turns it back to view 1,
// so nothing of them runs inside a move: their items, chosen during one,
// act as it ends.
void TetrahedronBoard::toggleKeypad() {
  if (runtime().moving(*this)) return;
  if (lineGame() && showKeypadItem->checked) return;
  if (showKeypadItem->checked) {
    closeKeypad();
    return;
  }
  closeScorePanel();
  // The side panel gave back the keypad it closed, on the board as it is.
  if (showKeypadItem->checked) return;
  if (!showGridItem->checked) toggleGrid();
  showKeypadItem->checked = true;
  keypad.show(true);
  keypad.clearButton->visible = true;
  if (lineGame()) {
    view = 1;
    drawview();
    // A game may be under way: only the free lines show their numbers.
    hideDrawnLineNumbers();
    keypad.entry->enabled = true;
  }
  // In every game, whatever held the keyboard, a number typed next goes in
  // the box and Enter plays it; a finished claim game leaves the keyboard to
  // New game, so that Enter starts the next.
  if (lineGame() || !gameOver()) setFocus(*keypad.entry);
}

// The keypad the side panel closed comes back as it was. Ostrel keeps its
// view and its numbers, which the players may have just relayed: nothing of
// the board turns.
void TetrahedronBoard::giveKeypadBack() {
  if (!lineGame()) {
    toggleKeypad();
    return;
  }
  showKeypadItem->checked = true;
  keypad.show(true);
  keypad.clearButton->visible = true;
  keypad.entry->enabled = true;
  setFocus(*keypad.entry);
}

// The grid numbers go with the keypad; Ostrel keeps its line numbers, which
// are its moves.
void TetrahedronBoard::closeKeypad() {
  showKeypadItem->checked = false;
  if (showGridItem->checked) toggleGrid();
  keypad.show(false);
  keypad.clearButton->visible = false;
}

void TetrahedronBoard::toggleGrid() {
  if (runtime().moving(*this)) return;
  if (lineGame() && showGridItem->checked) return;
  for (int place = 1; place <= lines; ++place) lineNumbers[place].visible = false;
  showGridItem->checked = !showGridItem->checked;
  if (!showGridItem->checked)
    for (int place = 1; place <= cells; ++place) circleClickAreas[place].caption.clear();
  drawview();
}

// The typed number is the one the view shows: the place whose label shows
// it is played. A number that is not on the board in play plays nothing.
void TetrahedronBoard::playTypedMove() {
  if (busy == 1) return;
  const double typed = val(keypad.entry->text);
  // Emptied as the number goes into play, so that what the player types
  // during the move stays for the next Enter.
  keypad.forget();
  const bool whole = typed == std::floor(typed);
  if (lineGame()) {
    if (whole && typed >= 1 && typed <= boardLines())
      for (int place = 1; place <= boardLines(); ++place)
        if (val(lineNumbers[place].caption) == typed) {
          playLineAt(place);
          break;
        }
  } else if (whole && typed >= 1 && typed <= boardCells()) {
    const std::string number = numText(static_cast<long long>(typed));
    for (int place = 1; place <= boardCells(); ++place)
      if (circleClickAreas[place].visible && circleClickAreas[place].caption == number) {
        claimCircle(place);
        break;
      }
  }
  if (gameOver()) {
    newGameButton->isDefault = true;
    setFocus(*newGameButton);
  } else {
    setFocus(*keypad.entry);
  }
}

void TetrahedronBoard::keypadKeyDown(int keyCode) {
  if (keyCode != keys::left && keyCode != keys::right) return;
  // The arrows turn the board where its buttons would.
  if (!viewButtons[0].visible) return;
  turnView(keyCode == keys::left ? 0 : 1);
  setFocus(*keypad.entry);
}

}  // namespace tetrahedron
