// Turning the tesseract. The drawing never moves: a turn passes the content
// of four drawn cubes (their lines' colours and visibility) round a cycle,
// and every taken edge is then drawn again where the new colours show it.
#include <algorithm>

#include "boards/tesseract/tesseract_board.h"
#include "forms/numbers.h"
#include "shell/palette.h"

namespace tesseract {

using namespace forms;
namespace palette = shell::palette;

namespace {

// The lines the accurate view hides: positions 8, 20, 22 and 25 of the
// large view and 6, 12, 16 and 32 of the inverse view, the places where only
// the four far cubes meet.
constexpr int hiddenLarge[] = {20, 8, 22, 25};
constexpr int hiddenSmall[] = {16, 32, 6, 12};

// The three drawn cubes of each Rotate axis's cycle, in slot order, and the
// drawn cubes of the View cycle.
constexpr int rotateCycles[3][4] = {{5, 6, 7, 8}, {2, 8, 4, 6}, {1, 6, 3, 8}};

}  // namespace

// ---- finding an edge by its colours ------------------------------------------

// The colours are the record of where an edge is drawn, and no table can
// stand in for them: the View tables (edgeposition) agree with the colours
// after View turns, but a Rotate turn passes the colours of a different
// cycle of cubes round, so after "^" edges 1 to 4 show at positions 29, 25,
// 22 and 30 while view 0's table still names 1 to 4. Every redraw and click
// therefore asks the lines what they carry. A typed number first finds the
// position whose grid number it is (`gridcaption`, from the View tables, as
// the grid writes it), and only then asks the lines which edge shows there.
template <class ColourAt, class Found>
void TesseractBoard::forPositionsShowing(int edge, const ColourAt& colourAt, Found found) {
  auto wanted = edgecubes(edge);
  std::sort(wanted.begin(), wanted.end());
  for (int position = 1; position <= edges; ++position) {
    std::array<Colour, 3> shown{};
    shown[0] = colourAt(position, 0);
    // A position whose first line carries none of the edge's colours shows
    // another edge: most are turned away before their other lines are read.
    if (std::find(wanted.begin(), wanted.end(), shown[0]) == wanted.end()) continue;
    for (std::size_t slot = 1; slot < 3; ++slot) shown[slot] = colourAt(position, slot);
    std::sort(shown.begin(), shown.end());
    if (shown == wanted) found(position);
  }
}

std::vector<int> TesseractBoard::positionsShowing(int edge) const {
  std::vector<int> found;
  forPositionsShowing(
      edge, [this](int position, std::size_t slot) { return lineColour(position, slot); },
      [&](int position) { found.push_back(position); });
  return found;
}

template <class ColourAt>
int TesseractBoard::locate(int edge, const ColourAt& colourAt) const {
  int first = 0, count = 0;
  forPositionsShowing(edge, colourAt, [&](int position) {
    if (count++ == 0) first = position;
  });
  return count == 1 ? first : edgeposition(edge, view);
}

int TesseractBoard::locate(int edge) const {
  return locate(edge, [this](int position, std::size_t slot) { return lineColour(position, slot); });
}

TesseractBoard::ColoursShown TesseractBoard::coloursShown() const {
  ColoursShown shown{};
  for (int position = 1; position <= edges; ++position)
    for (std::size_t slot = 0; slot < 3; ++slot)
      shown[static_cast<std::size_t>(position)][slot] = lineColour(position, slot);
  return shown;
}

int TesseractBoard::locate(int edge, const ColoursShown& shown) const {
  return locate(edge, [&](int position, std::size_t slot) { return shown[static_cast<std::size_t>(position)][slot]; });
}

int TesseractBoard::edgeShownAt(int position) const {
  const ColoursShown shown = coloursShown();
  for (int edge = 1; edge <= edges; ++edge)
    if (locate(edge, shown) == position) return edge;
  return 0;
}

// ---- the View turn ---------------------------------------------------------------

void TesseractBoard::turnView(int button) {
  showSeenThroughEdges();
  if (button == 0 || button == 2) {
    // The cycle L1 <- L7 <- L3 <- L5 <- L1 for "<", the other way for ">";
    // the cube that wraps round takes the visibility of its line 1.
    const int order[4] = {1, 7, 3, 5};
    const bool back = button == 2;
    view = back ? (view + 3) % 4 : (view + 1) % 4;
    const auto colours = viewcolours(view);
    const int giver = back ? 5 : 1;
    const bool flag = cubeLine(giver, 1).visible;
    for (Array<Line>* set : {&cubeLines, &inverseLines}) {
      auto line = [&](int k, int i) -> Line& { return (*set)[12 * (k - 1) + i]; };
      for (int i = 1; i <= 12; ++i) {
        if (!back) {
          line(1, i).visible = line(7, i).visible;
          line(7, i).visible = line(3, i).visible;
          line(3, i).visible = line(5, i).visible;
          line(5, i).visible = flag;
        } else {
          line(5, i).visible = line(3, i).visible;
          line(3, i).visible = line(7, i).visible;
          line(7, i).visible = line(1, i).visible;
          line(1, i).visible = flag;
        }
        for (int slot = 0; slot < 4; ++slot)
          line(order[slot], i).borderColour = colours[static_cast<std::size_t>(slot)];
      }
    }
    viewName->caption = "View " + numText(view + 1);
  }
  // The turn redraws every circle with its number, a taken square's too.
  takenNumbersAway = false;
  if (showGridItem->checked) writeGridCaptions();
  const bool home = view == 0;
  for (int k = 1; k <= 8; ++k) cubeSwitches[k].enabled = home;
  for (int i : rotateButtons.indices()) rotateButtons[i].enabled = home;
  if (!home && viewButtons.contains(button)) viewButtons[button].enabled = true;
  if (lineGame()) redrawTakenEdges();
  thinCubeLinesIfAsked();
  if (!lineGame()) redrawClaims();
}

// ---- the Rotate turns --------------------------------------------------------------

void TesseractBoard::rotate(int button) {
  showSeenThroughEdges();
  const int axis = button == 0 || button == 2 ? 0 : button == 1 || button == 3 ? 1 : 2;
  const int step = button == 2 || button == 3 || button == 4 ? 1 : -1;
  int& counter = axis == 0 ? turnlr : axis == 1 ? turnud : turnslant;
  const auto& cycle = rotateCycles[axis];
  // A +1 step moves slot j's content to slot j - 1, a -1 step to slot j + 1.
  const int wrapSlot = step > 0 ? 0 : 3;
  const bool flag = cubeLine(cycle[wrapSlot], 1).visible;
  counter = (counter + step + 4) % 4;
  for (Array<Line>* set : {&cubeLines, &inverseLines}) {
    auto line = [&](int k, int i) -> Line& { return (*set)[12 * (k - 1) + i]; };
    for (int i = 1; i <= 12; ++i) {
      if (step > 0) {
        for (int slot = 0; slot < 3; ++slot) line(cycle[slot], i).visible = line(cycle[slot + 1], i).visible;
        line(cycle[3], i).visible = flag;
      } else {
        for (int slot = 3; slot > 0; --slot) line(cycle[slot], i).visible = line(cycle[slot - 1], i).visible;
        line(cycle[0], i).visible = flag;
      }
      for (int slot = 0; slot < 4; ++slot)
        line(cycle[slot], i).borderColour = drawnCubeColour(cycle[(slot + counter) % 4]);
    }
  }
  const bool home = turnlr == 0 && turnud == 0 && turnslant == 0;
  for (int k = 1; k <= 8; ++k) cubeSwitches[k].enabled = home;
  for (int i : viewButtons.indices()) viewButtons[i].enabled = home;
  for (int i : rotateButtons.indices()) rotateButtons[i].enabled = home || i == button;
  if (lineGame()) redrawTakenEdges();
  thinCubeLinesIfAsked();
  // The circles stay where the View step puts them; the drawn edges follow
  // the colours.
  if (!lineGame()) layOverlays();
  if (accurateViewItem->checked) hideSeenThroughEdges();
}

// ---- the redraws --------------------------------------------------------------------

void TesseractBoard::markPosition(int position, Colour colour) {
  for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
    overlay->visible = true;
    overlay->borderColour = colour;
  }
  overlays[position].borderWidth = overlayWidth;
  inverseOverlays[position].borderWidth = inverseOverlayWidth;
  for (const CubeLine& l : positionlines(position)) {
    cubeLine(l.cube, l.index).borderWidth = takenWidth;
    inverseLine(l.cube, l.index).borderWidth = position == 1 ? takenWidth - 1 : takenWidth;
  }
}

// Every taken edge of a line game, drawn where the colours now show it.
void TesseractBoard::redrawTakenEdges() {
  for (int position = 1; position <= edges; ++position)
    overlays[position].visible = inverseOverlays[position].visible = false;
  for (int i = 1; i <= 8 * 12; ++i) cubeLines[i].borderWidth = inverseLines[i].borderWidth = 1;
  for (int edge = 1; edge <= edges; ++edge) {
    if (lineowner[edge] == 0) continue;
    markPosition(locate(edge), lineowner[edge] == redOwner ? palette::redcolour : palette::bluecolour);
  }
}

void TesseractBoard::thinCubeLinesIfAsked() {
  if (!fatnessItem->checked) return;
  for (int i = 1; i <= 8 * 12; ++i) cubeLines[i].borderWidth = inverseLines[i].borderWidth = 1;
}

void TesseractBoard::showSeenThroughEdges() {
  for (int position : hiddenLarge)
    for (const CubeLine& l : positionlines(position)) cubeLine(l.cube, l.index).visible = true;
  for (int position : hiddenSmall)
    for (const CubeLine& l : positionlines(position)) inverseLine(l.cube, l.index).visible = true;
}

void TesseractBoard::hideSeenThroughEdges() {
  for (int position : hiddenLarge) overlays[position].visible = false;
  for (int position : hiddenSmall) inverseOverlays[position].visible = false;
  for (int position : hiddenLarge)
    for (const CubeLine& l : positionlines(position)) cubeLine(l.cube, l.index).visible = false;
  for (int position : hiddenSmall)
    for (const CubeLine& l : positionlines(position)) inverseLine(l.cube, l.index).visible = false;
}

// The overlays of every drawn edge of a claim game or Line Thwonk, laid
// again from the colours it was drawn in.
void TesseractBoard::layOverlays() {
  for (int position = 1; position <= edges; ++position)
    for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
      overlay->visible = false;
      overlay->borderWidth = 1;
      overlay->borderColour = colours::black;
    }
  for (int edge = 1; edge <= edges; ++edge) {
    if (linestate[edge] <= 0) continue;
    const int position = locate(edge);
    overlays[position].borderWidth = overlayWidth;
    inverseOverlays[position].borderWidth = inverseOverlayWidth;
    for (Line* overlay : {&overlays[position], &inverseOverlays[position]}) {
      overlay->borderColour = static_cast<Colour>(linestate[edge]);
      overlay->visible = true;
    }
  }
}

// After a turn in a claim game or Line Thwonk: the circles and overlays in
// the new places and both counts again.
void TesseractBoard::redrawClaims() {
  if (claimGame())
    for (int place = 1; place <= squares; ++place) {
      circles[place].borderWidth = 1;
      circles[place].borderColour = colours::black;
      circles[place].visible = true;
      circleClickAreas[place].visible = true;
    }
  layOverlays();
  for (int square = 1; square <= squares; ++square)
    if (celltaken[square] > 0) circles[squareplace(square, view)].borderWidth = thickRing;
  recountClaims();
}

}  // namespace tesseract
