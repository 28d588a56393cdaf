// The triangle board's window: its drawing, status area, keypad panel and
// menus as designed, and the load routine.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "boards/triangle/triangle_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"

namespace triangle {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour boardGrey = 0x808080;
constexpr Colour panelGrey = 0xC0C0C0;
constexpr Colour countBack = 0xE0E0E0;
constexpr Colour chosenSizeColour = 0xFFFF80;

Point centroidOf(int cell) {
  int x = 0, y = 0;
  // Each corner is the end of two of the three sides.
  for (int side = 1; side <= 3; ++side) {
    const Stroke& s = strokes[triangleSides[cell][side]];
    x += s.a.x + s.b.x;
    y += s.a.y + s.b.y;
  }
  return {x / 6, y / 6};
}

// Where a line's grid number stands: below a horizontal line, right of a
// slanted one, a third of the way from the end where the triangle beside it
// is widest, so that it keeps clear of the circles, the other numbers and
// every stroke.
Point numberPlaceOf(const Stroke& s) {
  const Point top = s.a.y <= s.b.y ? s.a : s.b, bottom = s.a.y <= s.b.y ? s.b : s.a;
  if (top.y == bottom.y) return {(s.a.x + s.b.x) / 2, top.y + 120};
  const bool leansLikeABackslash = bottom.x > top.x;
  const double along = leansLikeABackslash ? 0.66 : 0.36, away = leansLikeABackslash ? 210 : 200;
  const double dx = bottom.x - top.x, dy = bottom.y - top.y, length = std::hypot(dx, dy);
  // (dy, -dx) is the normal that points right.
  return {static_cast<int>(std::lround(top.x + dx * along + dy / length * away)),
          static_cast<int>(std::lround(top.y + dy * along - dx / length * away))};
}

}  // namespace

TriangleBoard::TriangleBoard(Runtime& runtime, shell::Services& services)
    : Form(runtime, "triangle"), services_(services) {}

// ---- design ---------------------------------------------------------------

void TriangleBoard::design() {
  shell::designBoardWindow(*this, "Grendale Plexor 2014 in 2D  -  Thwonk Pyramo in Grendale and Orbfield", 14700, 10875,
                           [this] { designMenus(); });
  designBoard();
  designStatus();
  designKeypad();
  networkPanel.build(*this);
  shell::readablePlayTexts(*this);
}

void TriangleBoard::designBoard() {
  for (int line = 1; line <= lines; ++line) {
    const Stroke& s = strokes[line];
    Line& stroke = make(lineStrokes, "lineStrokes", line);
    stroke.set(s.a.x, s.a.y, s.b.x, s.b.y);
    stroke.borderColour = designColour[line];
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const Point c = centroidOf(cell);
    Shape& circle = make(circles, "circles", cell);
    circle.shape = ShapeKind::Circle;
    circle.setBounds(c.x - 307, c.y - 247, 615, 495);
    // A circle nobody holds is a grey disc.
    circle.backStyle = BackStyle::Opaque;
    circle.backColour = boardGrey;
    circle.fillStyle = FillStyle::Solid;
    circle.fillColour = boardGrey;
  }
  for (int line = 1; line <= lines; ++line) {
    const Point p = numberPlaceOf(strokes[line]);
    Label& number = make(lineNumbers, "lineNumbers", line);
    number.setBounds(p.x - 135, p.y - 90, 270, 180);
    shell::readableBeside(number, backColour);
    number.alignment = Alignment::Center;
    number.font.bold = true;
  }
  for (int line = 1; line <= lines; ++line) {
    const Stroke& s = strokes[line];
    // The middle of the stroke and a little beside it; where two strokes
    // are closer than that, the nearer one takes the click.
    constexpr int reach = 180;
    const int x1 = s.a.x + (s.b.x - s.a.x) * 3 / 20, y1 = s.a.y + (s.b.y - s.a.y) * 3 / 20;
    const int x2 = s.b.x - (s.b.x - s.a.x) * 3 / 20, y2 = s.b.y - (s.b.y - s.a.y) * 3 / 20;
    Label& area = make(lineClickAreas, "lineClickAreas", line);
    area.setBounds(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::abs(x2 - x1) + 2 * reach,
                   std::abs(y2 - y1) + 2 * reach);
    area.hitLine = HitLine{s.a.x, s.a.y, s.b.x, s.b.y};
    area.backStyle = BackStyle::Transparent;
    area.onClick = [this](int index) { playLine(index); };
  }
  // Above the line areas, whose rectangles reach into the triangles: a
  // click on a circle is the circle's.
  for (int cell = 1; cell <= cells; ++cell) {
    const Point c = centroidOf(cell);
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    area.setBounds(c.x - 307, c.y - 247, 615, 495);
    area.alignment = Alignment::Center;
    // The number in the middle of its circle, at any size.
    area.centredDown = true;
    area.font.size = 12;
    area.font.bold = true;
    shell::readableOn(area, circles[cell], backColour);
    area.onClick = [this](int index) { claimCircle(index); };
  }
  const int sizeTops[] = {5640, 7080, 8400};
  for (int size = Mini; size <= Normal; ++size) {
    Label& button = dress(make(sizeButtons, "sizeButtons", size), numText(size), colours::systemButtonText,
                          size == Normal ? chosenSizeColour : colours::systemButtonFace, 12, true);
    button.setBounds(120, sizeTops[size - 1], 375, 375);
    button.fixedBorder = true;
    button.alignment = Alignment::Center;
    // In the middle of its button at any size, as a button's caption stands.
    button.centredDown = true;
    button.onClick = [this](int index) { chooseSize(index); };
  }
}

void TriangleBoard::designStatus() {
  Label& status = dress(make(statusLine, "statusLine"), "Click a line to begin playing", palette::bluecolour, panelGrey,
                        9.75, true);
  status.setBounds(3140, 120, 3690, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;

  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, panelGrey, 9.75, true);
  // Wide enough for the longest game's name as it is set at half size.
  name.setBounds(3180, 9600, 3900, 300);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  Label& moves = dress(make(movesLeft, "movesLeft"), shell::movesLeftText(81), colours::yellow, boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.setBounds(11640, 240, 1575, 255);
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", 0x80C0FF, boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.autoSize = true;
  last.setBounds(8880, 1800, 1200, 195);

  // Each player's name and marker as wide as their captions are set at half
  // size, where the smallest face that reads is wider than the design's
  // scaled: their boxes then hold them, with no plate hanging past.
  dress(make(bluePlayerName, "bluePlayerName"), " Player 1:", colours::white, palette::bluecolour, 8.25, true)
      .setBounds(120, 840, 1215, 225);
  dress(make(redPlayerName, "redPlayerName"), " Player 2:", colours::white, palette::redcolour, 8.25, true)
      .setBounds(7860, 840, 1215, 225);
  for (auto [handle, id, colour, left] : {std::tuple{&blueScore, "blueScore", palette::bluecolour, 1380},
                                          std::tuple{&redScore, "redScore", palette::redcolour, 9120}}) {
    Label& count = dress(make(*handle, id), "0", colour, countBack, 24, true);
    count.setBounds(left, 840, 735, 495);
    count.alignment = Alignment::Right;
  }
  for (auto [handle, id, left, shown] : {std::tuple{&blueTurnMarker, "blueTurnMarker", 120, true},
                                         std::tuple{&redTurnMarker, "redTurnMarker", 7860, false}}) {
    Label& marker = dress(make(*handle, id), "Your turn", palette::markerPurple, countBack, 8.25, true);
    marker.setBounds(left, 1080, 1215, 255);
    marker.fixedBorder = true;
    marker.visible = shown;
  }

  // Over the results' counts, Blue's heading ending where its caption ends
  // at the design's size, Red's a little further on; each total ends under
  // the end of its heading.
  shell::buildTotals(*this, {.blueHeading = {10800, 960, 1650, 255},
                             .redHeading = {12630, 960, 975, 255},
                             .blueSubtotal = {11235, 9240, 1215, 495},
                             .redSubtotal = {12390, 9240, 1215, 495},
                             .blueHeadingEndsItsBox = true,
                             .boldTotals = false});
  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(10800, 1440, 3015, 7470);
  results.backColour = countBack;
  results.foreColour = colours::black;
  shell::countsUnderHeadings(results, *blueHeading, *redHeading, "\t");

  // The shadows first, so that the words lie above them.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{2, "GAME", 3000, 3360, 4230, colours::darkGrey},
                             {3, "OVER", 3240, 4920, 4230, colours::darkGrey},
                             {0, "GAME", 2880, 3240, 4230, colours::systemButtonText},
                             {1, "OVER", 3120, 4800, 4230, colours::systemButtonText}},
                            true);

  CommandButton& button = make(newGameButton, "newGameButton");
  button.caption = "New Game";
  button.setBounds(180, 180, 1215, 495);
  shell::wireNewGame(button, [this] { newGame(); });

  shell::SuddenDeathLayout layout;
  layout.stripLeft = 3140;
  layout.stripTop = 600;
  suddenDeath.build(*this, *optionsMenu, layout, {&statusLine, &blueTurnMarker, &redTurnMarker});
  Label& clock = make(clockText, "clockText");
  clock.setBounds(11640, 9840, 1455, 255);
  clock.visible = false;
  suddenDeath.clockText = &clock;
}

void TriangleBoard::designKeypad() {
  shell::KeypadPanelLayout layout;
  layout.left = 10320;
  layout.top = 600;
  layout.width = 3855;
  layout.height = 8535;
  layout.backColour = boardGrey;
  layout.padLeft = 600;
  layout.padTop = 480;
  layout.closeLeft = 600;
  layout.closeTop = 5520;
  layout.openLeft = 13320;
  layout.openTop = 240;
  keypad.buildPanel(*this, layout,
                    {[this] { playTypedMove(); }, [](int) {}, [this] { return !gameOverWords[0].visible; }});
  // Two buttons nobody shows: New game, and a test of a triangle's
  // extension lines on Orbfield.
  CommandButton& reset = make(resetButton, "resetButton", keypad.panel.pointer());
  reset.caption = "reset";
  reset.setBounds(600, 6120, 975, 375);
  reset.visible = false;
  shell::wireNewGame(reset, [this] { newGame(); });
  CommandButton& orb = make(orbfieldTestButton, "orbfieldTestButton", keypad.panel.pointer());
  orb.caption = "orb";
  orb.setBounds(1680, 6120, 975, 375);
  orb.visible = false;
  orb.onClick = [this](int) { playOrbfieldTest(); };
}

void TriangleBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); },
                       {.serverModeItem = &serverModeItem, .clientModeItem = &clientModeItem, .networkNotice = [this] {
                          shell::networkNotice(runtime());
                        }});

  // This board words three of its Other Games captions its own way.
  auto table = shell::gamelaunch(services_.boards());
  shell::launchItemFor(table, shell::WindowId::triangle).caption =
      "2D -Thwonk Pyramo in Grendale and Orbfield   (Triangular)";
  table[1].caption = "Thwonk Plexor 2014 in 3D";
  shell::launchItemFor(table, shell::WindowId::wall, 2).caption = "3D - Thwonk a Bogger Wall";
  otherGames.build(*this, services_, shell::WindowId::triangle, table);

  MenuItem& levels = subLevels.build(*this, services_.main());
  subLevels.changed = [this] { subLevelChanged(); };
  separator(&levels);
  const char* sizeCaptions[] = {"Mini Size", "Smaller size", "Normal size"};
  for (int size = Mini; size <= Normal; ++size)
    menu(sizeItems, "sizeItems", size, sizeCaptions[size - 1], &levels).onClick = [this](int index) {
      chooseSize(index);
    };
  sizeItems[Normal].checked = true;

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  shell::buildGameItems(*this, games, gameItems,
                        {{Ostrel, "Ostrel"},
                         {Zendle, "Zendle", false},
                         {Thwonk, "Thwonk", false},
                         {SuperThwonk, "Super Thwonk"},
                         {SuperThwonkPlus, "Super Thwonk Plus"},
                         {5, "-", false},
                         {LineThwonk, "Line Thwonk", false}},
                        [this](int index) { chooseGame(index); });
  gameItems[Ostrel].checked = true;

  shell::buildOptionsMenu(*this, optionsMenu, playerItems, [this](int index) { choosePlayers(index); });

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenu(
      *this, keypadMenu, showKeypadItem, [this] { return showGridItem->checked; }, [this] { toggleGrid(); });

  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void TriangleBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  blueCells = redCells = 0;
  height = 10875;
  width = 14700;
  shell::centreBoardWindow(*this, 300);
  networkPanel.fit(*this);
  nextOpener = firstOpener;
  movesleft = 54;
  suddenDeath.timelimit = 100000;
  cellline = triangleSides;
  twin = wrappartner;
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move, hold the board busy or decide who
  // opens.
  clearOstrel();
  startCircleRound();
  gameover = 0;
  waitclick = 0;
  roundlogged = 0;
  subLevels.openAsRequested();
  resultsList->addItem(" ");
  chooseGame(SuperThwonkPlus);
}

}  // namespace triangle
