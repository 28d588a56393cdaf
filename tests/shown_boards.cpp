// What each board's window shows, read for the record (shown_boards.h).
// Every reader looks at the drawing and the texts alone: a line by its width
// and colour where the current view draws it, a cell by the mark its claim
// leaves, the game in play by its check mark. The static tables say which
// lines bound which figure and how the window numbers its moves.
#include "shown_boards.h"

#include <algorithm>
#include <array>
#include <vector>

#include "boards/cube/tables.h"
#include "boards/house/house_tables.h"
#include "boards/ring/ring_tables.h"
#include "boards/tesseract/tables.h"
#include "boards/tetrahedron/tetrahedron_tables.h"
#include "boards/triangle/triangle_tables.h"
#include "boards/triangle4d/triangle4d_tables.h"
#include "boards/wall/wall_tables.h"
#include "boards/wheel/wheel_tables.h"
#include "shell/palette.h"

namespace shown_record {

namespace palette = shell::palette;
using forms::Colour;

namespace {

// A drawn line's colour as a player's, the computer's yellow or the
// program's black (drawn by nobody; its top byte is not painted).
Stroke colourOf(Colour c) {
  switch (c & 0xFFFFFF) {
    case palette::bluecolour: return Stroke::Blue;
    case palette::redcolour:
    case palette::darkredcolour: return Stroke::Red;
    case palette::flashcolour: return Stroke::Yellow;
    case palette::thwonkcolour: return Stroke::Black;
    default: return Stroke::Other;
  }
}

bool drawn(Stroke s) { return s != Stroke::Absent && s != Stroke::Free; }

// A stroke of `drawnWidth` is drawn, in its colour; a thinner one is free.
Stroke strokeOf(const forms::Line& stroke, int drawnWidth) {
  return stroke.borderWidth == drawnWidth ? colourOf(stroke.borderColour) : Stroke::Free;
}

// The item of a Games Menu (or any radio group) that carries the check mark;
// -1 for none.
int checkedItem(const forms::Array<forms::MenuItem>& items) {
  int checked = -1;
  items.forEach([&](int index, const forms::MenuItem& item) {
    if (item.checked && checked < 0) checked = index;
  });
  return checked;
}

template <class Table>
Figures figuresOf(const Table& sides, int count, int sidesEach, int items) {
  Figures figures(count, sidesEach, items);
  for (int f = 1; f <= count; ++f)
    for (int k = 1; k <= sidesEach; ++k) figures.setSide(f, k, sides(f, k));
  return figures;
}

// The texts every board names the common way.
template <class Board>
void commonTexts(const Board& b, Look& look) {
  look.blueCount = b.blueScore.pointer();
  look.redCount = b.redScore.pointer();
  look.blueMarker = b.blueTurnMarker.pointer();
  look.redMarker = b.redTurnMarker.pointer();
  look.status = b.statusLine.pointer();
}

// The common texts, the moves left, and "Last move: " with the numbers it names.
template <class Board>
void texts(const Board& b, Look& look, const forms::Ctl<forms::Label>& movesLeft, int (*number)(bool, int)) {
  commonTexts(b, look);
  look.movesLeft = movesLeft.pointer();
  look.lastMove = b.lastMove.pointer();
  look.number = number;
}

// On Orbfield a line is drawn with its twin.
template <class Board>
void readTwins(const Board& b, int count, Look& look) {
  if (!b.orbfield()) return;
  look.linesPerMove = 2;
  for (int line = 1; line <= count; ++line)
    look.twin[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(b.twin[line]);
}

// Lines 1..count by their strokes, hidden ones out of play.
template <class Board>
void readStrokes(const Board& b, int count, int drawnWidth, Look& look) {
  look.lines = count;
  for (int line = 1; line <= count; ++line) {
    const forms::Line& stroke = b.lineStrokes[line];
    look.line[static_cast<std::size_t>(line)] = stroke.visible ? strokeOf(stroke, drawnWidth) : Stroke::Absent;
  }
}

// The 2D circle games: a cell is taken by its claim's green ring, by the
// recount's purple one, or, where the recount takes a cell its colour holds,
// by a fill in a player's colour. A hidden circle is out of the size.
template <class Board>
void readCircles(const Board& b, int count, bool heldIsTaken, Look& look) {
  look.cells = count;
  for (int cell = 1; cell <= count; ++cell) {
    const forms::Shape& circle = b.circles[cell];
    const bool ringed = circle.borderColour == palette::claimcolour || circle.borderColour == palette::takenring;
    const bool held = circle.fillColour == palette::bluecolour || circle.fillColour == palette::redcolour;
    look.cell[static_cast<std::size_t>(cell)] = !circle.visible                   ? Spot::Absent
                                                : ringed || (heldIsTaken && held) ? Spot::Taken
                                                                                  : Spot::Free;
  }
}

int sameNumber(bool, int item) { return item; }

}  // namespace

// ---- the 2D boards -------------------------------------------------------------------

// Ostrel and Zendle; Thwonk, Super Thwonk, Ribbon Thwonk and Super Thwonk
// Plus, whose line clicks play Line Thwonk's move; Line Thwonk. Every circle
// game takes the cells its colours hold. Only Ribbon Thwonk shows the moves
// left, and no game the last move.
void read(const square::SquareBoard& b, Look& look) {
  static_assert(fits(square::lines, square::cells, square::cells));
  using G = square::SquareBoard;
  static const Figures cells =
      figuresOf([](int c, int k) { return square::grid.cellline(c, k); }, square::cells, 4, square::lines);
  const int game = checkedItem(b.gameItems);
  look.game = game * 2 + b.orbfield();
  look.onePlayer = b.playerItems[0].checked;
  look.zendle = game == G::Zendle;
  look.play = game == G::Ostrel || game == G::Zendle ? Play::Lines
              : game == G::LineThwonk                ? Play::LineThwonk
              : game < 0                             ? Play::None
                                                     : Play::Claims;
  look.figures = &cells;
  readStrokes(b, square::lines, G::drawnWidth, look);
  readTwins(b, square::lines, look);
  if (look.play == Play::Claims) readCircles(b, square::cells, true, look);
  commonTexts(b, look);
  if (game == G::RibbonThwonk) look.movesLeft = b.movesLeft.pointer();
}

// Ostrel and the hidden Zendle; Thwonk, Super Thwonk and Super Thwonk Plus,
// whose claims take every closed triangle. The sizes hide what they leave out.
void read(const triangle::TriangleBoard& b, Look& look) {
  static_assert(fits(triangle::lines, triangle::cells, triangle::cells));
  using G = triangle::TriangleBoard;
  static const Figures cells =
      figuresOf([](int c, int k) { return triangle::triangleSides[c][k]; }, triangle::cells, 3, triangle::lines);
  const int game = checkedItem(b.gameItems);
  look.game = (game * 4 + b.checkedSize()) * 2 + b.orbfield();
  look.onePlayer = b.playerItems[0].checked;
  look.zendle = game == G::Zendle;
  look.play = game == G::Ostrel || game == G::Zendle                                      ? Play::Lines
              : game == G::Thwonk || game == G::SuperThwonk || game == G::SuperThwonkPlus ? Play::Claims
                                                                                          : Play::None;
  look.figures = &cells;
  readStrokes(b, triangle::lines, G::drawnWidth, look);
  readTwins(b, triangle::lines, look);
  if (look.play == Play::Claims) {
    look.cells = triangle::cells;
    for (int cell = 1; cell <= triangle::cells; ++cell) {
      bool closed = true;
      for (int k = 1; k <= 3; ++k)
        closed = closed && drawn(look.line[static_cast<std::size_t>(triangle::triangleSides[cell][k])]);
      look.cell[static_cast<std::size_t>(cell)] = !b.circles[cell].visible ? Spot::Absent
                                                  : closed || b.circles[cell].borderColour == palette::claimcolour
                                                      ? Spot::Taken
                                                      : Spot::Free;
    }
  }
  texts(b, look, b.movesLeft, sameNumber);
}

void read(const large_square::LargeSquareBoard& b, Look& look) {
  static_assert(fits(large_square::lines, large_square::cells, large_square::cells));
  using G = large_square::LargeSquareBoard;
  static const Figures cells = figuresOf([](int c, int k) { return large_square::grid.cellline(c, k); },
                                         large_square::cells, 4, large_square::lines);
  const int game = checkedItem(b.gameItems);
  look.game = (game * 10 + b.checkedSize()) * 2 + b.orbfield();
  look.onePlayer = b.playerItems[0].checked;
  look.zendle = game == G::Zendle;
  look.play = game == G::Ostrel || game == G::Zendle ? Play::Lines : game < 0 ? Play::None : Play::Claims;
  look.figures = &cells;
  readStrokes(b, large_square::lines, G::drawnWidth, look);
  readTwins(b, large_square::lines, look);
  // Every cell its claim games take is ringed; the fill alone only counts it,
  // as the last free cell's does while it waits to be played for nobody.
  if (look.play == Play::Claims) readCircles(b, large_square::cells, false, look);
  texts(b, look, b.movesLeft, sameNumber);
}

// Ostrel alone is ever offered, and Zendle hidden.
void read(const house::HouseBoard& b, Look& look) {
  static_assert(fits(house::lines, 0, house::regions));
  using G = house::HouseBoard;
  static const Figures regions =
      figuresOf([](int r, int k) { return house::regionSides[r][k]; }, house::regions, 4, house::lines);
  const int game = checkedItem(b.gameItems);
  look.game = game * 2 + b.orbfield();
  look.onePlayer = b.playerItems[0].checked;
  look.zendle = game == G::Zendle;
  look.play = game == G::Ostrel || game == G::Zendle ? Play::Lines : Play::None;
  look.figures = &regions;
  readStrokes(b, house::lines, G::drawnWidth, look);
  readTwins(b, house::lines, look);
  commonTexts(b, look);
}

// Ostrel; Thwonk and Super Thwonk, which take the cells their colours hold,
// and Ribbon Thwonk, which only counts them.
void read(const wheel::WheelBoard& b, Look& look) {
  static_assert(fits(wheel::lines, wheel::cells, wheel::cells));
  using G = wheel::WheelBoard;
  static const Figures cells =
      figuresOf([](int c, int k) { return wheel::celllineOf(c, k); }, wheel::cells, 4, wheel::lines);
  const int game = checkedItem(b.gameItems);
  look.game = game * 2 + b.orbfield();
  look.onePlayer = b.playerItems[0].checked;
  look.play = game == G::Ostrel                                                        ? Play::Lines
              : game == G::Thwonk || game == G::SuperThwonk || game == G::RibbonThwonk ? Play::Claims
                                                                                       : Play::None;
  look.figures = &cells;
  readStrokes(b, wheel::lines, G::drawnWidth, look);
  readTwins(b, wheel::lines, look);
  if (look.play == Play::Claims) readCircles(b, wheel::cells, game != G::RibbonThwonk, look);
  commonTexts(b, look);
}

// ---- the 3D boards -------------------------------------------------------------------

namespace {
int cubeNumber(bool cell, int item) { return cell ? item : cube::shownline(item); }
}  // namespace

// A view moves no control: the window shows game line L at the place the
// view gives it, and the square at a circle place. A claimed or settled
// square's ring is wide; Plexor (Squares) marks a claimed square with its
// diagonal, and a claim that completes a cube's six faces keeps the move.
void read(const cube::CubeBoard& b, Look& look) {
  static_assert(fits(cube::lines, cube::squares, std::max(cube::squares, cube::cubes)));
  using G = cube::CubeBoard;
  static const Figures squares =
      figuresOf([](int s, int k) { return cube::celllineOf(s, k); }, cube::squares, 4, cube::lines);
  static const Figures cubes =
      figuresOf([](int c, int k) { return cube::cubelineOf(c, k); }, cube::cubes, 12, cube::lines);
  static const Figures cubeFaces =
      figuresOf([](int c, int f) { return cube::cubecellOf(c, f); }, cube::cubes, 6, cube::squares);
  const int game = checkedItem(b.gameItems);
  look.game = game;
  look.onePlayer = b.playerItems[0].checked;
  if (b.layoutset == 0 || game < 0) return;
  look.play = game == G::Ostrel || game == G::PlexorLines          ? Play::Lines
              : game == G::LineThwonk || game == G::LineThwonkMove ? Play::LineThwonk
                                                                   : Play::Claims;
  look.thwonkMove = game == G::LineThwonkMove;
  // Red's fixed Line Thwonk opening is drawn with New game.
  look.openingUnnamed = look.play == Play::LineThwonk;
  look.cubesOfCells = game == G::PlexorSquares;
  look.figures = game == G::PlexorLines ? &cubes : game == G::PlexorSquares ? &cubeFaces : &squares;
  look.lines = cube::lines;
  for (int line = 1; line <= cube::lines; ++line)
    look.line[static_cast<std::size_t>(line)] = strokeOf(b.lineStrokes[cube::viewline(b.view, line)], G::drawnWidth);
  if (look.play == Play::Claims) {
    look.cells = cube::squares;
    for (int place = 1; place <= cube::squares; ++place) {
      const bool taken = game == G::PlexorSquares ? b.squareMarks[10 * place].visible
                                                  : b.squareFills[place].borderWidth == G::settledWidth;
      look.cell[static_cast<std::size_t>(cube::circlecell(b.view, place))] = taken ? Spot::Taken : Spot::Free;
    }
  }
  commonTexts(b, look);
  look.movesLeft = look.play == Play::Claims ? b.claimsOrSafeMovesLeft.pointer() : b.lineMovesLeft.pointer();
  if (game == G::Ostrel) look.superHint = b.claimsOrSafeMovesLeft.pointer();
  look.lastMove = b.lastMove.pointer();
  look.number = cubeNumber;
}

// The claim games only. A free line is hidden and thin; a box of the built
// wall shows its number's click area, and its oval's wide ring once played
// or settled.
void read(const wall::WallBoard& b, Look& look) {
  static_assert(fits(wall::lines, wall::boxes, wall::boxes));
  using G = wall::WallBoard;
  static const Figures boxes =
      figuresOf([](int box, int k) { return wall::celllineOf(box, k); }, wall::boxes, 4, wall::lines);
  look.game = checkedItem(b.gameItems) * 4 + checkedItem(b.wallItems);
  look.onePlayer = b.playerItems[0].checked;
  look.play = Play::Claims;
  look.computerClaimsYellow = true;
  look.figures = &boxes;
  look.lines = wall::lines;
  for (int line = 1; line <= wall::lines; ++line)
    look.line[static_cast<std::size_t>(line)] = strokeOf(b.lineStrokes[line], G::drawnWidth);
  look.cells = wall::boxes;
  for (int box = 1; box <= wall::boxes; ++box)
    look.cell[static_cast<std::size_t>(box)] = !b.circleClickAreas[box].visible              ? Spot::Absent
                                               : b.circles[box].borderWidth == G::drawnWidth ? Spot::Taken
                                                                                             : Spot::Free;
  texts(b, look, b.movesLeft, sameNumber);
}

// The drawing never moves: the view decides which line and which cell each
// place shows. The easy board hides the full board's lines and cells.
void read(const tetrahedron::TetrahedronBoard& b, Look& look) {
  static_assert(fits(tetrahedron::lines, tetrahedron::cells, tetrahedron::cells));
  using G = tetrahedron::TetrahedronBoard;
  static const Figures cells =
      figuresOf([](int c, int k) { return tetrahedron::celllineOf(c, k); }, tetrahedron::cells, 3, tetrahedron::lines);
  const int game = checkedItem(b.gameItems);
  constexpr int fullGames[] = {G::OstrelFull,        G::ThwonkClassicFull, G::ThwonkSetCountFull, G::SuperClassicFull,
                               G::SuperSetCountFull, G::ThwonkMoveFull,    G::SuperThwonkMoveFull};
  const bool full = std::find(std::begin(fullGames), std::end(fullGames), game) != std::end(fullGames);
  look.game = game;
  look.onePlayer = b.playerItems[0].checked;
  if (game < 0) return;
  look.play = game == G::OstrelEasy || game == G::OstrelFull ? Play::Lines : Play::Claims;
  look.figures = &cells;
  const int lines = full ? tetrahedron::lines : tetrahedron::easyLines;
  const int cellCount = full ? tetrahedron::cells : tetrahedron::easyCells;
  look.lines = tetrahedron::lines;
  for (int line = 1; line <= tetrahedron::lines; ++line)
    look.line[static_cast<std::size_t>(line)] =
        line > lines ? Stroke::Absent : strokeOf(b.lineStrokes[tetrahedron::lineplaceOf(b.view, line)], G::drawnWidth);
  // A claim rings its cell; a redraw hides the circle of a taken cell its
  // three drawn sides show in both colours, as hiding non-scoring moves does
  // from the claim on. A hidden circle with a free side is a free cell.
  if (look.play == Play::Claims) {
    look.cells = tetrahedron::cells;
    for (int cell = 1; cell <= tetrahedron::cells; ++cell) {
      const forms::Shape& circle = b.circles[tetrahedron::cellplaceOf(b.view, cell)];
      bool closed = true;
      for (int k = 1; k <= 3; ++k)
        closed = closed && drawn(look.line[static_cast<std::size_t>(tetrahedron::celllineOf(cell, k))]);
      look.cell[static_cast<std::size_t>(cell)] = cell > cellCount ? Spot::Absent
                                                  : circle.borderWidth == G::markedWidth || (!circle.visible && closed)
                                                      ? Spot::Taken
                                                      : Spot::Free;
    }
  }
  texts(b, look, b.movesLeft, sameNumber);
}

// ---- the 4D boards -------------------------------------------------------------------

namespace {

int tesseractNumber(bool cell, int item) { return cell ? item : tesseract::shownumber(item); }

// Where the drawn cubes' colours show each edge, as the board finds it: the
// one position whose three cube lines carry the edge's three colours, else
// the View step's own position.
void locateEdges(const tesseract::TesseractBoard& b, std::array<int, tesseract::edges + 1>& position) {
  using tesseract::edges;
  std::array<std::array<Colour, 3>, edges + 1> shown{};
  for (int p = 1; p <= edges; ++p) {
    const auto& lines = tesseract::positionlines(p);
    for (std::size_t slot = 0; slot < 3; ++slot)
      shown[static_cast<std::size_t>(p)][slot] = b.cubeLine(lines[slot].cube, lines[slot].index).borderColour;
    std::sort(shown[static_cast<std::size_t>(p)].begin(), shown[static_cast<std::size_t>(p)].end());
  }
  for (int edge = 1; edge <= edges; ++edge) {
    auto wanted = tesseract::edgecubes(edge);
    std::sort(wanted.begin(), wanted.end());
    int found = 0, at = 0;
    for (int p = 1; p <= edges; ++p)
      if (shown[static_cast<std::size_t>(p)] == wanted) {
        ++found;
        at = p;
      }
    position[static_cast<std::size_t>(edge)] = found == 1 ? at : tesseract::edgeposition(edge, b.view);
  }
}

}  // namespace

// An edge is drawn where the colours show it, by its overlays in its
// drawer's colour; "1/2 Level" leaves four positions out of play. A claimed
// or settled square's ring is thick at the place the view gives it.
void read(const tesseract::TesseractBoard& b, Look& look) {
  static_assert(fits(tesseract::edges, tesseract::squares, std::max(tesseract::squares, tesseract::cubes)));
  using G = tesseract::TesseractBoard;
  static const Figures squares =
      figuresOf([](int s, int k) { return tesseract::celllineOf(s, k); }, tesseract::squares, 4, tesseract::edges);
  static const Figures cubes =
      figuresOf([](int c, int k) { return tesseract::cubelineOf(c, k); }, tesseract::cubes, 12, tesseract::edges);
  const int game = checkedItem(b.gameItems);
  look.game = game * 2 + b.halfLevel();
  look.onePlayer = b.playerItems[0].checked;
  look.zendle = game == G::Zendle;
  look.play = game == G::Ostrel || game == G::Zendle || game == G::Plexor ? Play::Lines
              : game == G::ThwonkClassic || game == G::ThwonkSetCount     ? Play::Claims
              : game == G::LineThwonk                                     ? Play::LineThwonk
                                                                          : Play::None;
  look.figures = game == G::Plexor ? &cubes : &squares;
  std::array<int, tesseract::edges + 1> position{};
  locateEdges(b, position);
  look.lines = tesseract::edges;
  for (int edge = 1; edge <= tesseract::edges; ++edge) {
    const int p = position[static_cast<std::size_t>(edge)];
    // A View turn hides the overlays it leaves, and the accurate view hides
    // one of the two of an edge seen through the nearer cubes.
    const forms::Line* shown = nullptr;
    for (const forms::Line* overlay : {&b.overlays[p], &b.inverseOverlays[p]})
      if (!shown && overlay->visible && overlay->borderWidth > 1) shown = overlay;
    look.line[static_cast<std::size_t>(edge)] = !b.inPlay(p) ? Stroke::Absent
                                                : shown      ? colourOf(shown->borderColour)
                                                             : Stroke::Free;
  }
  if (look.play == Play::Claims) {
    look.cells = tesseract::squares;
    for (int place = 1; place <= tesseract::squares; ++place)
      look.cell[static_cast<std::size_t>(tesseract::placesquare(place, b.view))] =
          b.circles[place].borderWidth == G::thickRing ? Spot::Taken : Spot::Free;
  }
  texts(b, look, look.play == Play::Claims ? b.claimsOrSafeMovesLeft : b.movesLeft, tesseractNumber);
  if (look.play == Play::Lines) look.superHint = b.claimsOrSafeMovesLeft.pointer();
}

namespace {

int triangle4dNumber(bool cell, int item) { return cell ? item : triangle4d::moveOfLine(item); }

// The copy of each line that every painter paints: a line move, the
// computer's highlight and every claim (which paints the outline of its
// cell, or the left cube's middle member beside it).
int triangle4dCopy(int line) {
  return triangle4d::edgeLine(line) ? triangle4d::edgeStroke(line, triangle4d::leftCube, 1)
                                    : triangle4d::groupStroke(line, 0);
}

// A cell flashes on its outline: the first copy of each of its arrays.
const std::vector<std::vector<int>>& triangle4dOutlines() {
  static const std::vector<std::vector<int>> outlines = [] {
    std::vector<std::vector<int>> out(triangle4d::cells + 1);
    for (int cell = 1; cell <= triangle4d::cells; ++cell)
      for (const auto& array : triangle4d::cellOutline(cell))
        out[static_cast<std::size_t>(cell)].push_back(array.front());
    return out;
  }();
  return outlines;
}

}  // namespace

// A drawn line is 4 wide in its player's colour (a free one is 1 wide, in a
// colour that may be a player's); the second cube's edges are absent. A
// cell's ring is wide once claimed or settled.
void read(const triangle4d::Triangle4dBoard& b, Look& look) {
  static_assert(fits(triangle4d::lines, triangle4d::cells, triangle4d::cells));
  using G = triangle4d::Triangle4dBoard;
  static const Figures cells =
      figuresOf([](int c, int k) { return triangle4d::sidelines[c][k]; }, triangle4d::cells, 3, triangle4d::lines);
  const int game = checkedItem(b.gameItems);
  look.game = game;
  look.onePlayer = b.playerItems[1].checked;
  look.play = game == G::Ostrel                                                                        ? Play::Lines
              : game == G::ThwonkClassic || game == G::ThwonkSetCount || game == G::ThwonkMoveSetCount ? Play::Claims
                                                                                                       : Play::None;
  look.figures = &cells;
  look.scoresEachFlash = true;
  look.lines = triangle4d::lines;
  for (int line = 1; line <= triangle4d::lines; ++line)
    look.line[static_cast<std::size_t>(line)] =
        triangle4d::playedLine(line) ? strokeOf(b.lineStrokes[triangle4dCopy(line)], G::drawnWidth) : Stroke::Absent;
  look.flashingRead = true;
  const auto& outlines = triangle4dOutlines();
  for (int cell = 1; cell <= triangle4d::cells; ++cell)
    look.flashing[static_cast<std::size_t>(cell)] =
        std::all_of(outlines[static_cast<std::size_t>(cell)].begin(), outlines[static_cast<std::size_t>(cell)].end(),
                    [&](int key) { return b.lineStrokes[key].borderColour == palette::flashcolour; });
  if (look.play == Play::Claims) {
    look.cells = triangle4d::cells;
    for (int cell = 1; cell <= triangle4d::cells; ++cell) {
      look.cell[static_cast<std::size_t>(cell)] =
          b.circles[cell].borderWidth == G::takenCircle ? Spot::Taken : Spot::Free;
      // The computer's yellow claim paints its cell's outline alone, which on
      // the far cube is not the edge's copy read above.
      if (look.flashing[static_cast<std::size_t>(cell)])
        for (int side = 1; side <= 3; ++side)
          look.line[static_cast<std::size_t>(cells.side(cell, side))] = Stroke::Yellow;
    }
  }
  texts(b, look, b.movesLeft, triangle4dNumber);
  if (game == G::Ostrel) look.superHint = b.safeMovesLeft.pointer();
}

namespace {
int ringNumber(bool cell, int item) { return cell ? item : ring::moveNumber(item); }
// The widths of a square's marker in the square games: claimed or settled, and
// the computer's chosen square.
constexpr int settledMarker = 8, chosenMarker = 28;
}  // namespace

// Every move draws all the copies of its lines but copy 0 of a link, which
// the square painters leave alone; a claimed or settled square's marker is
// wide, and the computer's chosen one wider.
void read(const ring::RingBoard& b, Look& look) {
  static_assert(fits(ring::lines, ring::squares, ring::squares));
  using G = ring::RingBoard;
  static const Figures squares =
      figuresOf([](int s, int k) { return ring::cellline[s][k]; }, ring::squares, 4, ring::lines);
  const int game = checkedItem(b.gameItems);
  look.game = game;
  look.onePlayer = b.playerItems[0].checked;
  look.play = game == G::Ostrel                                    ? Play::Lines
              : game == G::LineThwonk || game == G::LineThwonkMove ? Play::LineThwonk
              : game < 0                                           ? Play::None
                                                                   : Play::Claims;
  look.thwonkMove = game == G::LineThwonkMove;
  look.newGameKeepsMover = game == G::Ostrel;
  look.figures = &squares;
  look.lines = ring::lines;
  for (int line = 1; line <= ring::lines; ++line)
    look.line[static_cast<std::size_t>(line)] =
        strokeOf(b.lineStrokes[10 * line + (ring::isLink(line) ? 1 : 0)], G::drawnWidth);
  if (look.play == Play::Claims) {
    look.cells = ring::squares;
    for (int square = 1; square <= ring::squares; ++square) {
      const int width = b.boxMarkers[square].borderWidth;
      look.cell[static_cast<std::size_t>(square)] =
          width == settledMarker || width == chosenMarker ? Spot::Taken : Spot::Free;
    }
  }
  texts(b, look, b.movesLeft, ringNumber);
  if (game == G::Ostrel) look.superHint = b.safeMovesLeft.pointer();
}

}  // namespace shown_record
