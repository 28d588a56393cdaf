// The tesseract board's window: its drawing, status area, panels and menus
// as designed, the load routine, the choice of game and players, New game
// and the options.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boards/tesseract/tesseract_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace tesseract {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour overlayGrey = 0xC0C0C0;
constexpr int largeSpacing = 60, smallSpacing = 30;  // between an edge's three lines

// The click targets as the window lays them out (left, top, width, height).
struct Rect {
  int left, top, width, height;
};
constexpr Rect targetRects[targets] = {
    {950, 900, 6375, 455},   {3740, 0, 5775, 375},     {600, 240, 2655, 735},    {7320, 420, 1695, 495},
    {8520, 960, 735, 615},   {6950, 1920, 495, 855},   {6140, 1440, 1215, 735},  {6020, 1920, 735, 615},
    {3720, 1440, 975, 1575}, {3300, 1320, 315, 1815},  {3240, 3720, 255, 1455},  {3600, 3720, 255, 1215},
    {3840, 3120, 615, 375},  {4680, 2880, 1050, 375},  {5610, 3360, 475, 415},   {6200, 3360, 455, 1215},
    {5640, 4860, 560, 440},  {5520, 4560, 495, 255},   {4680, 4560, 615, 255},   {5280, 3720, 255, 1455},
    {4440, 3720, 255, 855},  {3960, 4680, 495, 375},   {3960, 5160, 1335, 255},  {3720, 5400, 495, 615},
    {1440, 6240, 1215, 615}, {1680, 5520, 1575, 735},  {2520, 6480, 855, 615},   {1800, 6840, 735, 615},
    {5640, 5400, 855, 615},  {6200, 6600, 1095, 1215}, {6240, 4680, 1335, 855},  {7640, 5400, 1875, 680},
    {3860, 6120, 2175, 375}, {6540, 6120, 855, 375},   {7280, 1320, 405, 6615},  {9600, 600, 405, 5415},
    {0, 1440, 495, 6135},    {560, 7920, 6615, 375},   {7740, 6600, 1695, 1335}, {600, 1560, 2655, 1815},
    {3840, 3480, 1455, 255}, {0, 15000, 855, 255},     {7920, 6120, 1335, 450},  {7680, 1680, 615, 735},
    {6699, 2250, 495, 735},  {5780, 2280, 615, 495},   {6470, 2520, 375, 615},   {3300, 5760, 255, 375},
    {7800, 6000, 495, 810},  {10320, 1680, 795, 495},  {1260, 7280, 615, 495},   {11040, 240, 795, 495},
    {7680, 720, 735, 495},   {7920, 1200, 1095, 615},  {8520, 960, 735, 735}};

// A line from a to b moved sideways by `offset` twips.
struct Segment {
  int x1, y1, x2, y2;
};
Segment offsetSegment(Point a, Point b, double offset) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double nx = len == 0 ? 0 : -dy / len, ny = len == 0 ? 0 : dx / len;
  const int ox = static_cast<int>(std::lround(nx * offset)), oy = static_cast<int>(std::lround(ny * offset));
  return {a.x + ox, a.y + oy, b.x + ox, b.y + oy};
}

Segment largeSegment(int position, double offset = 0) {
  const auto ends = edgeCorners(position);
  return offsetSegment(largeCorner(ends[0]), largeCorner(ends[1]), offset);
}
Segment smallSegment(int position, double offset = 0) {
  const auto ends = edgeCorners(position);
  return offsetSegment(smallCorner(ends[0]), smallCorner(ends[1]), offset);
}

double distanceTo(const Segment& s, double x, double y) {
  return HitLine{s.x1, s.y1, s.x2, s.y2}.distance(static_cast<int>(x), static_cast<int>(y));
}

Point squareCentre(int square) {
  int x = 0, y = 0;
  for (int side = 1; side <= 4; ++side) {
    const auto ends = edgeCorners(celllineOf(square, side));
    for (auto code : ends) {
      x += largeCorner(code).x;
      y += largeCorner(code).y;
    }
  }
  return {x / 8, y / 8};
}

}  // namespace

TesseractBoard::TesseractBoard(Runtime& runtime, shell::Services& services)
    : Form(runtime, "tesseract"), services_(services) {}

// ---- design ---------------------------------------------------------------

void TesseractBoard::design() {
  shell::designBoardWindow(*this, "Quellspan Plexor 2014 in 4D  -  Wire Frame", 15430, 10880,
                           [this] { designMenus(); });
  designGuideFigure();
  designDrawing();
  designStatus();
  designPanels();
  placeLineNumbers();
  networkPanel.build(*this);
  shell::readablePlayTexts(*this);
}

void TesseractBoard::designDrawing() {
  // Each position's three lines side by side, in the order positionlines
  // gives them, in both views.
  for (int position = 1; position <= edges; ++position) {
    const auto& lines = positionlines(position);
    for (int slot = 0; slot < 3; ++slot) {
      const CubeLine& l = lines[static_cast<std::size_t>(slot)];
      const int index = 12 * (l.cube - 1) + l.index;
      const Segment big = largeSegment(position, (slot - 1) * largeSpacing);
      Line& line = make(cubeLines, "cubeLines", index);
      line.set(big.x1, big.y1, big.x2, big.y2);
      line.borderColour = drawnCubeColour(l.cube);
      const Segment small = smallSegment(position, (slot - 1) * smallSpacing);
      Line& twin = make(inverseLines, "inverseLines", index);
      twin.set(small.x1, small.y1, small.x2, small.y2);
      // Lines 9 and 11 of the red cube are drawn darker here; no search reads
      // this view's colours.
      const bool darker = l.cube == 2 && (l.index == 9 || l.index == 11);
      twin.borderColour = darker ? palette::darkredcolour : drawnCubeColour(l.cube);
    }
  }
  for (int position = 1; position <= edges; ++position) {
    const Segment big = largeSegment(position), small = smallSegment(position);
    Line& overlay = make(overlays, "overlays", position);
    overlay.set(big.x1, big.y1, big.x2, big.y2);
    overlay.borderColour = overlayGrey;
    overlay.borderStyle = LineStyle::Dash;
    overlay.visible = false;
    Line& twin = make(inverseOverlays, "inverseOverlays", position);
    twin.set(small.x1, small.y1, small.x2, small.y2);
    twin.borderColour = overlayGrey;
    twin.visible = false;
  }
  Label& inverse =
      dress(make(inverseViewName, "inverseViewName"), "Inverse view", colours::white, palette::boardGrey, 8.25, true);
  inverse.backStyle = BackStyle::Transparent;
  inverse.setBounds(12000, 4800, 1335, 255);

  for (int place = 1; place <= squares; ++place) {
    const Point c = squareCentre(place);
    Shape& circle = make(circles, "circles", place);
    circle.shape = ShapeKind::Circle;
    circle.setBounds(c.x - 180, c.y - 180, 360, 360);
    circle.borderColour = colours::black;
    circle.visible = false;
  }
  // The targets keep their rectangles; each takes a click only nearer its
  // own position's line than any other target's, in the view it lies over.
  for (int target = 0; target < targets; ++target) {
    const Rect& r = targetRects[target];
    Label& area = make(lineClickAreas, "lineClickAreas", target);
    area.backStyle = BackStyle::Transparent;
    area.setBounds(r.left, r.top, r.width, r.height);
    area.visible = target != 41;  // it lies below the window
    const int position = targetedge(target);
    if (position != 0) {
      const double cx = r.left + r.width / 2.0, cy = r.top + r.height / 2.0;
      const Segment big = largeSegment(position), small = smallSegment(position);
      const Segment& s = distanceTo(big, cx, cy) <= distanceTo(small, cx, cy) ? big : small;
      area.hitLine = HitLine{s.x1, s.y1, s.x2, s.y2};
    }
    area.onClick = [this](int index) { playTarget(index); };
  }
  // Move numbers beside the middle of their position's lines, above the
  // targets.
  for (int position = 1; position <= edges; ++position) {
    const Segment s = largeSegment(position);
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
    // Beside the line, inside the window, on the side with more room from
    // the other positions' lines, so that ringed figures cover none of them.
    constexpr double out = 190;
    int mx = 0, my = 0;
    double bestRoom = -1;
    for (const int side : {1, -1}) {
      const int x = (s.x1 + s.x2) / 2 + static_cast<int>(-dy / len * out * side),
                y = (s.y1 + s.y2) / 2 + static_cast<int>(dx / len * out * side);
      if (x < 210 || y < 150) continue;
      double room = out;
      for (int other = 1; other <= edges; ++other)
        if (other != position) room = std::min(room, distanceTo(largeSegment(other), x, y));
      if (room > bestRoom) {
        bestRoom = room;
        mx = x;
        my = y;
      }
    }
    Label& number = dress(make(lineNumbers, "lineNumbers", position), numText(gridcaption(position, 0)), colours::white,
                          palette::boardGrey, 12, false);
    shell::readableBeside(number, backColour);
    number.alignment = Alignment::Center;
    number.setBounds(mx - 210, my - 150, 420, 300);
    number.visible = false;
    number.onClick = [this](int index) { playPosition(index); };
  }
  for (int place = 1; place <= squares; ++place) {
    const Shape& circle = circles[place];
    Label& number =
        dress(make(circleClickAreas, "circleClickAreas", place), "", colours::black, palette::boardGrey, 8.25, true);
    number.backStyle = BackStyle::Transparent;
    number.alignment = Alignment::Center;
    number.setBounds(circle.left, circle.top + 60, circle.width, circle.height - 60);
    number.visible = false;
    number.onClick = [this](int index) { claimCircle(index); };
  }
  shell::buildGameOverWords(*this, gameOverWords,
                            {{2, "GAME", 2520, 2640, 4500, colours::darkGrey},
                             {3, "OVER", 2760, 4200, 4500, colours::darkGrey},
                             {0, "GAME", 2400, 2520, 4500, palette::flashcolour},
                             {1, "OVER", 2640, 4080, 4500, palette::flashcolour}});
}

// The guide figure marks the taken edges with Cheat on. Its menu item and
// the sub-level that would show the figure are never offered, so it stays
// hidden; one of its lines was drawn in an inverting pen, which a hidden
// line never shows, so all are drawn plain. Its eight triangles stand once
// more to its right, solid, where neither Cheat nor a move marks them.
void TesseractBoard::designGuideFigure() {
  constexpr int solidFigureShift = 2520;
  int drawnSides[9] = {};
  for (int edge = 1; edge <= edges; ++edge) {
    const GuideLine& g = edgeguide(edge);
    Line& line = make(guideLines, "guideLines", edge);
    line.set(g.x1, g.y1, g.x2, g.y2);
    line.borderColour = g.colour;
    line.borderStyle = LineStyle::Dot;
    line.visible = false;
    const int triangle = guideTriangle(edge);
    if (triangle == 0) continue;
    Line& solid = make(solidGuideLines, "solidGuideLines", 10 * triangle + ++drawnSides[triangle]);
    solid.set(g.x1 + solidFigureShift, g.y1, g.x2 + solidFigureShift, g.y2);
    solid.borderColour = g.colour;
    solid.visible = false;
  }
}

void TesseractBoard::designStatus() {
  CommandButton& newButton = make(newGameButton, "newGameButton");
  newButton.caption = "New Game";
  newButton.setBounds(120, 120, 1215, 495);
  shell::wireNewGame(newButton, [this] { newGame(); });

  const struct {
    Ctl<Label>&name, &marker, &score;
    const char *nameName, *markerName, *scoreName, *caption;
    Colour colour;
    int left;
  } sides[] = {{bluePlayerName, blueTurnMarker, blueScore, "bluePlayerName", "blueTurnMarker", "blueScore",
                " Player 1:", palette::bluecolour, 2145},
               {redPlayerName, redTurnMarker, redScore, "redPlayerName", "redTurnMarker", "redScore",
                " Player 2:", palette::redcolour, 3945}};
  // The counts, right-aligned, need little of their boxes: the names and
  // markers take the room, which their figures, set small, need to lie
  // inside their own boxes, clear of the counts' boxes on either side.
  constexpr int nameWidth = 1155, scoreLeft = nameWidth + 45, scoreRight = 1770;
  for (const auto& s : sides) {
    dress(make(s.name, s.nameName), s.caption, colours::white, s.colour, 8.25, true)
        .setBounds(s.left, 8460, nameWidth, 225);
    dress(make(s.marker, s.markerName), "Your turn", palette::markerMagenta, palette::countBack, 8.25, true)
        .setBounds(s.left, 8700, nameWidth, 255);
    Label& score = dress(make(s.score, s.scoreName), "0", s.colour, palette::countBack, 18, true);
    score.setBounds(s.left + scoreLeft, 8460, scoreRight - scoreLeft, 495);
    score.alignment = Alignment::Right;
  }
  redTurnMarker->visible = false;

  Label& status = dress(make(statusLine, "statusLine"), "Click a line to start playing", palette::bluecolour,
                        palette::panelGrey, 8.25, true);
  status.setBounds(5880, 8460, 3600, 255);
  status.alignment = Alignment::Center;
  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, palette::panelGrey, 8.25, true);
  name.setBounds(5880, 8760, 3600, 255);
  name.alignment = Alignment::Center;
  dress(make(movesLeft, "movesLeft"), shell::movesLeftText(32), colours::yellow, 0xC000C0, 8.25, true)
      .setBounds(5880, 9060, 1695, 255);
  Label& circlesLeft = dress(make(claimsOrSafeMovesLeft, "claimsOrSafeMovesLeft"), shell::movesLeftText(24), 0xFFFF80,
                             palette::boardGrey, 8.25, true);
  circlesLeft.backStyle = BackStyle::Transparent;
  circlesLeft.setBounds(2040, 9000, 1695, 615);
  circlesLeft.visible = false;
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", colours::white, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.setBounds(7680, 9060, 1800, 255);

  // The View frame shows only slivers of the two buttons at its right edge.
  Frame& frame = make(viewFrame, "viewFrame");
  frame.caption = "Rotate";
  frame.setBounds(360, 8640, 1575, 1155);
  frame.backColour = palette::boardGrey;
  frame.foreColour = colours::white;
  const struct {
    int index;
    const char* caption;
    int left, top;
  } buttons[] = {{0, "<", 120, 360}, {2, ">", 1080, 360}, {7, "_/", 1560, 360}, {6, "\\_", 1560, 720}};
  for (const auto& b : buttons) {
    CommandButton& button = make(viewButtons, "viewButtons", b.index, &frame);
    button.caption = b.caption;
    button.setBounds(b.left, b.top, 375, 375);
    button.onClick = [this](int index) { turnView(index); };
  }
  Label& viewCaption =
      dress(make(viewName, "viewName", &frame), "View 1", colours::white, palette::boardGrey, 8.25, true);
  viewCaption.backStyle = BackStyle::Transparent;
  viewCaption.setBounds(120, 840, 1335, 255);

  Frame& internal = make(rotateFrame, "rotateFrame");
  internal.caption = "Internal";
  internal.setBounds(14880, 9600, 1455, 1425);
  internal.visible = false;
  const struct {
    const char* caption;
    int left, top;
  } rotations[] = {{"<", 120, 600},   {"^", 480, 240},   {">", 840, 600},
                   {"\\/", 480, 960}, {"\\_", 120, 960}, {"-/", 840, 240}};
  for (int i = 0; i < 6; ++i) {
    CommandButton& button = make(rotateButtons, "rotateButtons", i, &internal);
    button.caption = rotations[i].caption;
    button.setBounds(rotations[i].left, rotations[i].top, 375, 375);
    button.onClick = [this](int index) { rotate(index); };
  }
  const char* switches[] = {"Yellow", "Red",        "Magenta", "Blue",         "Green",
                            "White",  "Light Blue", "Black",   "Mysterious 2", "Mysterious 1"};
  for (int k = 1; k <= 10; ++k) {
    CheckBox& box = make(cubeSwitches, "cubeSwitches", k);
    box.caption = switches[k - 1];
    box.setBounds(-3000, 240 * k, 1335, 255);
    box.visible = false;
    box.setValue(k <= 8 ? 1 : 0);
    box.onClick = [this](int index) { switchCube(index); };
  }
  CheckBox& dashes = make(dashesBox, "dashesBox");
  dashes.caption = "Show as dashes";
  dashes.backColour = palette::boardGrey;
  dashes.foreColour = colours::black;
  // Wide enough for the caption in the platform font beside a box that the
  // style does not shrink with the window.
  dashes.setBounds(2280, 9720, 2160, 255);
  dashes.onClick = [this](int) { toggleDashes(); };

  designColourPairs();

  shell::SuddenDeathLayout layout;
  layout.items = 10;
  layout.stripLeft = 2280;
  layout.stripTop = 8400;
  layout.coverColour = palette::boardGrey;
  layout.coverLeft = 2280 + shell::SuddenDeath::stripWidth;
  layout.coverWidth = shell::SuddenDeath::stripWidth;
  layout.coverHeight = shell::SuddenDeath::stripHeight;
  suddenDeath.build(*this, *optionsMenu, layout, {&statusLine, &blueTurnMarker, &redTurnMarker});
}

void TesseractBoard::designColourPairs() {
  Frame& frame = make(colourPairFrame, "colourPairFrame");
  frame.setBounds(15600, 4200, 6255, 1455);
  frame.visible = false;
  namespace cc = cubecolours;
  const struct {
    const char* caption;
    Colour back, fore;
  } pairs[] = {{"", colours::systemButtonFace, colours::systemButtonText},  // a bare tick box in the corner
               {"Yellow / Red", cc::yellow, cc::red},
               {"Yellow / L. Blue", cc::yellow, cc::lightBlue},
               {"Yellow / Blue", cc::yellow, cc::blue},
               {"Yellow / Green", cc::yellow, cc::green},
               {"Purple / Red", cc::magenta, cc::red},
               {"Purple / L. Blue", cc::magenta, cc::lightBlue},
               {"Purple / Blue", cc::magenta, cc::blue},
               {"Purple / Green", cc::magenta, cc::green},
               {"Red / Black", cc::red, colours::black},
               {"Red / L.Blue", cc::red, cc::lightBlue},
               {"Red / White", cc::red, cc::white},
               {"Red / Green", cc::red, cc::green},
               {"Blue / Black", cc::blue, colours::black},
               {"Blue /  Green", cc::blue, cc::green},
               {"Blue / White", cc::blue, cc::white},
               {"Blue / L. Blue", cc::blue, cc::lightBlue},
               {"Green / Black", cc::green, colours::black},
               {"Green / White", cc::green, cc::white},
               {"L. Blue / Black", cc::lightBlue, colours::black},
               {"L. Blue / White", cc::lightBlue, cc::white}};
  for (int i = 0; i <= 20; ++i) {
    CheckBox& box = make(colourPairBoxes, "colourPairBoxes", i, &frame);
    box.caption = pairs[i].caption;
    box.backColour = pairs[i].back;
    box.foreColour = pairs[i].fore;
    if (i == 0)
      box.setBounds(5880, 120, 255, 255);
    else
      box.setBounds(120 + 1560 * ((i - 1) / 5), 240 + 240 * ((i - 1) % 5), 1455, 255);
    box.setValue(i == 0 ? 0 : 1);
    box.enabled = i != 1;
    box.onClick = [this](int index) { drawColourPairs(index); };
  }
}

// Once the status area and the panels are laid out, which the numbers keep
// clear of. Each view shows another edge's number at a position, two
// figures at most.
void TesseractBoard::placeLineNumbers() {
  shell::NumbersBeside numbers(*this, shell::strokesOf(cubeLines, takenWidth), shell::besideTheDrawing(*this));
  for (int position = 1; position <= edges; ++position) {
    const Segment s = largeSegment(position);
    numbers.place(lineNumbers[position], {s.x1, s.y1, s.x2, s.y2}, largeSpacing, 2);
  }
}

void TesseractBoard::designPanels() {
  PictureBox& panel = make(scorePanel, "scorePanel");
  panel.setBounds(10080, 5160, 5325, 4695);
  panel.backColour = palette::boardGrey;
  panel.visible = false;
  ListBox& results = make(resultsList, "resultsList", &panel);
  results.setBounds(200, 840, 4815, 2790);
  results.backColour = palette::countBack;
  shell::buildTotals(*this, {.blueHeading = {2160, 480, 1095, 255},
                             .redHeading = {3600, 480, 975, 255},
                             .blueSubtotal = {1560, 3840, 1215, 495},
                             .redSubtotal = {3120, 3840, 1215, 495},
                             .container = &panel,
                             .redColour = palette::darkredcolour});
  shell::countsUnderHeadings(results, *blueHeading, *redHeading, shell::doubleTab);

  // The keypad in its panel, its keys where this board places them; made
  // after the results panel, which opens where it stands, so that no panel
  // covers an open keypad.
  PictureBox& pad = make(keypad.panel, "keypadPanel");
  // Below the "Inverse view" caption, which it would cover, and down to the
  // results panel's foot, so that no cut-off total peeks out beneath it.
  pad.setBounds(10080, 5100, 5055, 4755);
  pad.backColour = palette::boardGrey;
  pad.visible = false;
  keypad.build(*this, 720, 0,
               {[this] { playTypedMove(); }, [this](int keyCode) { keyInEntry(keyCode); },
                [this] { return !gameOverWords[0].visible; }},
               &pad);
  keypad.entry->setBounds(720, 0, 1215, 615);
  keypad.clearButton->setBounds(2040, 30, 1095, 600);
  keypad.clearButton->visible = true;
  for (int digit = 1; digit <= 9; ++digit)
    keypad.digits[digit].setBounds(720 + 840 * ((digit - 1) % 3), 720 + 840 * ((digit - 1) / 3), 735, 735);
  keypad.digits[0].setBounds(720, 3240, 975, 735);
  keypad.enterButton->setBounds(1800, 3240, 1335, 735);
}

void TesseractBoard::designMenus() {
  menu(gameMenu, "gameMenu", "&Game");
  shell::buildNewGameItem(*this, newGameItem, "&New", *gameMenu, [this] { newGame(); });
  separator(gameMenu.pointer());
  shell::buildNetworkItems(*this, *gameMenu, serverModeItem, clientModeItem, {});
  serverModeItem->visible = false;
  clientModeItem->visible = false;
  separator(gameMenu.pointer()).visible = false;
  shell::buildExitItem(*this, exitItem, "E&xit ", *gameMenu, Shortcut::None);
  separator(gameMenu.pointer());
  shell::buildAboutItem(*this, services_, aboutItem, "About...", *gameMenu, Shortcut::None);

  auto table = shell::gamelaunch(services_.boards());
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D";
  table[2].caption = "Quellspan Plexor 2014 in 4D  (THIS VERSION!)";
  otherGames.build(*this, services_, shell::WindowId::tesseract, table);

  MenuItem& levels = menu(subLevelsMenu, "subLevelsMenu", "Sub-Levels");
  levels.visible = false;
  menu(subLevelItems, "subLevelItems", 7, "Normal", &levels).checked = true;
  menu(subLevelItems, "subLevelItems", 8, "1/2 Level", &levels);
  for (int i : {7, 8}) subLevelItems[i].onClick = [this](int index) { chooseSubLevel(index); };

  // Zendle and Plexor are kept, hidden.
  shell::buildGameItems(*this, menu(gamesMenu, "gamesMenu", "Games Menu"), gameItems,
                        {{Ostrel, "&Ostrel"},
                         {Zendle, "&Zendle (2 Player only)", false},
                         {Plexor, "&Plexor", false},
                         {3, "-"},
                         {ThwonkClassic, "Thwonk  (Classic)"},
                         {ThwonkSetCount, "Thwonk  (Set count)"},
                         {6, "-"},
                         {LineThwonk, "Line Thwonk"}},
                        [this](int index) { chooseGame(index); });
  gameItems[Ostrel].checked = true;

  menu(optionsMenu, "optionsMenu", "Options");
  menu(playerItems, "playerItems", 0, "&1 Player", optionsMenu.pointer()).checked = true;
  menu(playerItems, "playerItems", 1, "&2 Player", optionsMenu.pointer());
  for (int i : {0, 1}) playerItems[i].onClick = [this](int index) { choosePlayers(index); };
  separator(optionsMenu.pointer());
  MenuItem& cheat = menu(cheatItem, "cheatItem", "Cheat", optionsMenu.pointer());
  cheat.visible = false;
  cheat.onClick = [this](int) { toggleCheat(); };
  MenuItem& hide =
      menu(hideMovesItem, "hideMovesItem", "Hide non-scoring made moves in Thwonk game", optionsMenu.pointer());
  hide.checked = true;
  hide.onClick = [this](int) { toggleHideMoves(); };
  separator(optionsMenu.pointer());
  shell::buildHintItems(
      *this, *optionsMenu,
      {hintItem, "(Ostrel game only) Hint when no good (non-scoring) moves are left (computer's turn)",
       [this] { toggleHint(); }},
      {superHintItem, "(Ostrel game only) Super Hint: How many non-scoring moves left (your turn)",
       [this] { toggleSuperHint(); }},
      {bestHintItem, "(Ostrel game only) Best Hint: Tell you what non-scoring moves are left", {}});
  bestHintItem->visible = false;
  separator(optionsMenu.pointer());

  menu(gridMenu, "gridMenu", "Grid");
  MenuItem& fat = menu(fatnessItem, "fatnessItem", "&Minimize fatness of lines", gridMenu.pointer());
  fat.visible = false;
  fat.onClick = [this](int) { toggleFatness(); };
  MenuItem& accurate =
      menu(accurateViewItem, "accurateViewItem",
           "Show it in 4D accurately (without seeing through it, other than normally)", gridMenu.pointer());
  accurate.visible = false;
  accurate.onClick = [this](int) { toggleAccurateView(); };
  MenuItem& cumulative = menu(cumulativeScoreItem, "cumulativeScoreItem", "Cumulative scores", gridMenu.pointer());
  cumulative.visible = false;
  cumulative.onClick = [this](int) { openScorePanel(); };
  separator(gridMenu.pointer()).visible = false;
  shell::buildShowGridItem(*this, showGridItem, gridMenu.pointer(), [this] { toggleGrid(); });
  keypad.buildMenuWithToggle(*this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); });
  shell::buildHelpMenu(*this, services_, "&Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

// Opened again, the board is as it was the first time: a clean board in
// the home view, the default game, Blue to move.
void TesseractBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  claimCounts = {};
  networkPanel.fit(*this);
  width = 15430;
  height = 10880;
  shell::centreBoardWindow(*this, 300);
  resultsList->addItem("");
  quecheat();
  for (int i = 1; i <= 8 * 12; ++i) cubeLines[i].borderWidth = 1;
  for (int i = 1; i <= squares; ++i)
    for (int k = 1; k <= 4; ++k) cellline[i][k] = celllineOf(i, k);
  for (int c = 1; c <= cubes; ++c)
    for (int slot = 1; slot <= 12; ++slot) cubeline[c][slot] = cubelineOf(c, slot);
  gamemode = Ostrel;
  view = 0;
  turnlr = turnud = turnslant = 0;
  turn = shell::Player::Blue;
  points = {};  // the design's zero counts; a line played at once counts from them
  claimTurn = {};
  nextOpener = firstOpener;
  busy = 0;
  roundlogged = 0;
  takenNumbersAway = false;
  forms::clearTables(lineowner, linestate, sideowner, sidecolour, cubeedgeowner, celltaken, cellscored, cubescored);
}

// ---- games and players --------------------------------------------------------

void TesseractBoard::chooseGame(int index) {
  keypad.forget();
  suddenDeath.stop();
  for (int position = 1; position <= edges; ++position) lineNumbers[position].visible = false;
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  showGridItem->checked = false;
  if (showKeypadItem->checked) toggleKeypad();
  gameItems[index].checked = true;
  gamemode = index;
  viewFrame->visible = true;
  movesLeft->visible = true;
  claimsOrSafeMovesLeft->visible = false;
  statusLine->caption = "Click a line to start playing";
  const bool claims = index == ThwonkClassic || index == ThwonkSetCount;
  if (index == Ostrel || index == Plexor || index == LineThwonk) {
    gameName->caption = index == Ostrel ? "Game = Ostrel" : index == Plexor ? "Game = Plexor" : "Game = Line Thwonk";
    if (index == LineThwonk) viewFrame->visible = false;
  } else if (claims) {
    gameName->caption = index == ThwonkClassic ? "Game = Thwonk (Classic)" : "Game = Thwonk (Set count)";
    statusLine->caption = "Click a circle to start playing";
    movesLeft->visible = false;
    claimsOrSafeMovesLeft->visible = true;
    // The label may hold the Super Hint's count of the line game left.
    shell::showClaimsLeft(celltaken, squares, *claimsOrSafeMovesLeft);
  } else {
    return;
  }
  for (int place = 1; place <= squares; ++place) {
    circleClickAreas[place].caption.clear();
    circleClickAreas[place].visible = claims;
    circles[place].visible = claims;
  }
  for (int target = 0; target < targets; ++target) lineClickAreas[target].visible = !claims && target != 41;
}

// Zendle is for two players; the person alone can choose only the others.
void TesseractBoard::choosePlayers(int index) {
  if (index == 0 && gameItems[Zendle].checked) {
    runtime().msgBox("   Zendle is a two player game only.");
    return;
  }
  playerItems[0].checked = index == 0;
  playerItems[1].checked = index == 1;
  shell::handRedsMoveToThePerson(*this);
}

void TesseractBoard::passTurnTo(bool blue) {
  turn = blue ? shell::Player::Blue : shell::Player::Red;
  claimTurn.show(*this, turn);
}

// New game clears the board and every record, keeps the results, turns the
// view home and lets the players open in turn.
void TesseractBoard::newGame() {
  suddenDeath.stop();
  busy = 0;
  menuLock.open();
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  forms::clearTables(celltaken, linestate, lineowner, sideowner, sidecolour, cellscored, cubescored, cubeedgeowner);
  lastMove->caption = "Last move: ";
  roundlogged = 0;
  view = 1;
  turnView(2);
  keypad.readyForNewGame(*this);
  for (int place = 1; place <= squares; ++place) {
    circles[place].borderWidth = 1;
    circles[place].borderColour = colours::black;
    circles[place].visible = claimGame();
    circleClickAreas[place].visible = claimGame();
  }
  for (int position = 1; position <= edges; ++position) {
    overlays[position].borderWidth = 1;
    overlays[position].borderColour = colours::black;
    overlays[position].visible = false;
    inverseOverlays[position].visible = false;
  }
  for (int i = 1; i <= 8 * 12; ++i) cubeLines[i].borderWidth = inverseLines[i].borderWidth = 1;
  statusLine->caption = claimGame() ? "Click a circle to start playing" : "Click a line to start playing";
  shell::writeMovesLeft(*movesLeft, 32);
  if (lineGame()) {
    if (gamemode == Ostrel && superHintItem->checked) claimsOrSafeMovesLeft->visible = true;
    showSafeLinesLeft(*claimsOrSafeMovesLeft);
  } else {
    shell::showClaimsLeft(celltaken, squares, *claimsOrSafeMovesLeft);
  }
  resetPoints();
  claimCounts = {};  // both counts read 0 again: no claim of the last game counts
  const bool redOpens = shell::takeOpening(nextOpener) == shell::Player::Red;
  passTurnTo(!redOpens);
  if (!redOpens) {
    if (gamemode != LineThwonk)
      statusLine->caption = claimGame() ? "Click a circle to start playing" : "Click a line to start playing";
    return;
  }
  if (claimGame()) {
    // Red's opening claim is the window's own, with two players too.
    menuLock.lock();
    claimSquareForRed(randomPick(runtime().rnd(), squares));
    passTurnTo(true);
    claimGameGoesOn();
    return;
  }
  openLineGameForRed();
}

// ---- options ------------------------------------------------------------------

void TesseractBoard::toggleHideMoves() { hideMovesItem->checked = !hideMovesItem->checked; }

void TesseractBoard::toggleCheat() {
  cheatItem->checked = !cheatItem->checked;
  quecheat();
}

void TesseractBoard::quecheat() {
  const LineStyle style = cheatItem->checked ? LineStyle::Dot : LineStyle::Solid;
  for (int edge = 1; edge <= edges; ++edge) {
    guideLines[edge].borderStyle = style;
    guideLines[edge].borderWidth = 1;
  }
}

void TesseractBoard::toggleHint() { hintItem->checked = !hintItem->checked; }

void TesseractBoard::toggleSuperHint() {
  superHintItem->checked = !superHintItem->checked;
  // The claim games count their squares left on the same label: the hint keeps off it. Line Thwonk keeps no count
  // of safe edges.
  if (!lineGame()) return;
  claimsOrSafeMovesLeft->visible = superHintItem->checked;
  showSafeLinesLeft(*claimsOrSafeMovesLeft);
}

// Each of the four lines is governed by the box of red and the third cube
// through it; the changed box decides only between the two rules.
void TesseractBoard::drawColourPairs(int index) {
  if (index < 1 || index > 20) return;
  const bool changed = colourPairBoxes[index].value() != 0;
  const struct { int box, line; } governed[] = {{9, 3}, {10, 7}, {11, 11}, {12, 8}};
  for (const auto& g : governed) {
    const bool governing = colourPairBoxes[g.box].value() != 0;
    Line& line = cubeLine(2, g.line);
    line.visible = changed || governing;
    line.borderStyle = changed == governing ? LineStyle::Solid : LineStyle::Dot;
  }
}

void TesseractBoard::switchCube(int k) {
  if (k < 1 || k > 8) return;
  const bool shown = cubeSwitches[k].value() != 0;
  for (int i = 1; i <= 12; ++i) cubeLine(k, i).visible = inverseLine(k, i).visible = shown;
}

// Dotted thin lines; a taken edge's thick lines stay solid.
void TesseractBoard::toggleDashes() {
  const LineStyle style = dashesBox->value() != 0 ? LineStyle::Dot : LineStyle::Solid;
  for (int i = 1; i <= 8 * 12; ++i) {
    if (cubeLines[i].borderWidth == 1) cubeLines[i].borderStyle = style;
    if (inverseLines[i].borderWidth == 1) inverseLines[i].borderStyle = style;
  }
}

// "1/2 Level" takes the four edges at one corner out of play and hides the
// four cubes that meet there; "Normal" brings them back.
void TesseractBoard::chooseSubLevel(int index) {
  const bool half = index == 8;
  for (int i : viewButtons.indices())
    if (i == 0 || i == 2) viewButtons[i].visible = !half;
  for (int i : rotateButtons.indices()) rotateButtons[i].visible = !half;
  if (half && accurateViewItem->checked) toggleAccurateView();
  accurateViewItem->enabled = !half;
  for (int k = 1; k <= 10; ++k) {
    cubeSwitches[k].enabled = !half;
    cubeSwitches[k].setValue(1);
  }
  if (half)
    for (int k : {1, 2, 7, 8, 9}) cubeSwitches[k].setValue(0);
  subLevelItems[7].checked = !half;
  subLevelItems[8].checked = half;
  // The guide figure comes with a sub-level: its first seven triangles on
  // "1/2 Level", both figures whole on "Normal".
  for (int edge = 1; edge <= edges; ++edge) {
    const int triangle = guideTriangle(edge);
    if (triangle != 0 && (!half || triangle <= 7)) guideLines[edge].visible = true;
  }
  if (!half)
    for (int i : solidGuideLines.indices()) solidGuideLines[i].visible = true;
}

// Checking the accurate view hides the cubes' lines, and any edge drawn
// over them, at the places where only the four far cubes meet, which a 4D
// eye would not see, and explains the view in three boxes; unchecking shows
// the cubes' lines there again, without a word.
void TesseractBoard::toggleAccurateView() {
  if (accurateViewItem->checked) {
    showSeenThroughEdges();
    accurateViewItem->checked = false;
    return;
  }
  accurateViewItem->checked = true;
  hideSeenThroughEdges();
  runtime().msgBox(
      "   This menu option when checked like it will be now, is to show the tesseract (that is what a 4D version of a "
      "cube is called) from an accurate 4D perspective, in which you can see all 6 sides of the 4 cubes closest to "
      "you (in this case (before turning) the yellow, light blue, white, and red cubes), but none of the sides of the "
      "4 cubes farthest away from you (blue, black, green, purple), except when their sides are also part of one of "
      "the 6 sides of the 4 closest to you which you could see all at once.",
      "Explanation of a seeing a truely 4 dimensional point of view (1 of 3)");
  runtime().msgBox(
      "   This the 4D equivalent of seeing a maximum of 3 full squares of a dice at the same time and each of those 3 "
      "visible square's all 4 edges all at once, but none of the edges of the opposite not-visible 3 squares, except "
      "when they also define the edges of the three sides nearest to you.",
      "Explanation of a seeing a truely 4 dimensional point of view (2 of 3)");
  runtime().msgBox(
      "   This means that to be able to see all 8 of the 3 dimensional cube \"sides\" of a tesseract, you would need "
      "to keep turning it like you would have to a dice, to see all the different cube's sides, but only a maximum 4 "
      "cubes at a time (compared to a maximum 3 sides at a time on a dice), or cheat and refer to the inverse view "
      "(like looking at a dice in a mirror in 3D) more than you would have to otherwise, to try to envision the "
      "whole object at once. Being able to see through objects more than one could from a 4 dimensional point of "
      "view (bad = showing all 8 cubes at once, like a wireframe version of a cube shows an impossible to see all 6 "
      "sides of a cube at once) can skew your interpretation of a 4 dimensional viewpoint, which is \"see-through\" "
      "enough as is compared to how we normally see things (or think we see things). It may be harder to play it "
      "with this option on, but it should make a 4D viewpoint easier to understand, conceptually speaking.",
      "4D Viewpoint explained (3 of 3)");
}

void TesseractBoard::toggleFatness() {
  fatnessItem->checked = !fatnessItem->checked;
  thinCubeLinesIfAsked();
}

// The grid numbers always name what the current view shows.
void TesseractBoard::toggleGrid() {
  const bool shown = !showGridItem->checked;
  showGridItem->checked = shown;
  writeGridCaptions();
  for (int position = 1; position <= edges; ++position) lineNumbers[position].visible = shown && !claimGame();
  for (int place = 1; place <= squares; ++place)
    if (!shown) circleClickAreas[place].caption.clear();
}

void TesseractBoard::writeGridCaptions() {
  for (int position = 1; position <= edges; ++position)
    lineNumbers[position].caption = numText(gridcaption(position, view));
  if (!showGridItem->checked || !claimGame()) return;
  for (int place = 1; place <= squares; ++place) {
    const int square = placesquare(place, view);
    circleClickAreas[place].caption = takenNumbersAway && celltaken[square] > 0 ? "" : numText(square);
  }
}

// The keypad brings the grid with it and locks it on.
void TesseractBoard::toggleKeypad() {
  if (showKeypadItem->checked) {
    showKeypadItem->checked = false;
    if (showGridItem->checked) toggleGrid();
    showGridItem->enabled = true;
  } else {
    showKeypadItem->checked = true;
    keypad.panel->visible = true;
    setFocus(*keypad.entry);
    if (!showGridItem->checked) toggleGrid();
    showGridItem->enabled = false;
  }
  keypad.panel->visible = showKeypadItem->checked;
}

// A typed number names what the board shows: a square's number in the
// claim games, a move number in the line games.
void TesseractBoard::playTypedMove() {
  menuLock.lock();
  if (busy == 1) return;
  const auto typed = keypad.take();
  if (!typed) return;
  if (claimGame()) {
    for (int place = 1; place <= squares; ++place)
      if (placesquare(place, view) == *typed) {
        claimCircle(place);
        break;
      }
  } else {
    for (int position = 1; position <= edges; ++position)
      if (gridcaption(position, view) == *typed) {
        playPosition(position);
        break;
      }
  }
  keypad.takeKeyboard(*this);
}

void TesseractBoard::keyInEntry(int keyCode) {
  if (keyCode != keys::left && keyCode != keys::right) return;
  turnView(keyCode == keys::left ? 0 : 2);
  if (keypad.entry.loaded()) setFocus(*keypad.entry);
}

void TesseractBoard::openScorePanel() { scorePanel->visible = true; }

shell::Scoreboard TesseractBoard::scoreboard() { return shell::scoreboardOf(*this, shell::doubleTab); }

}  // namespace tesseract
