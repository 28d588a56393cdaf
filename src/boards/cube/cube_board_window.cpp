// The cube board's window: its drawing, status area, panels and menus as
// designed, the load routine and the opening animation.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {


Point placeOf(const Dot& d) { return dotPosition(d.x, d.d, d.z); }

// Where a grid number stands beside its stroke: a fraction of the way from
// the stroke's first end, on the side of its normal (1) or the other (-1).
// Most stand by the middle; a few move off a crossing stroke or a circle.
struct NumberPlace {
  double along = 0.5;
  int side = 1;
};
NumberPlace numberPlaceOf(int gridNumber) {
  switch (gridNumber) {
    case 11: return {0.4, 1};
    case 19: return {0.45, -1};
    case 24: return {0.6, 1};
    case 26: return {0.5, -1};
    case 28: return {0.4, 1};
    case 31: return {0.5, -1};
    case 36: return {0.7, 1};
    default: return {};
  }
}

// The unit normal of a stroke, for the strokes and numbers drawn beside it.
void normalOf(const Point& a, const Point& b, double& nx, double& ny) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  nx = len == 0 ? 0 : -dy / len;
  ny = len == 0 ? 0 : dx / len;
}

// At the size the load routine gives them, no grid number lies on the
// middle of a stroke or by another. A line drawn twice lies 45 twips either
// side of its place, and each view shows another line's number at a place.
void keepNumbersClear(CubeBoard& board) {
  std::vector<shell::Stroke> strokes = shell::strokesOf(board.lineStrokes, CubeBoard::drawnWidth);
  for (const shell::Stroke& mark : shell::strokesOf(board.viewMarks)) strokes.push_back(mark);
  shell::NumbersBeside beside(board, std::move(strokes), shell::besideTheDrawing(board));
  for (int k = 1; k <= lines; ++k) {
    const auto [a, b] = lineEnds(lineOfGridNumber(k));
    const Point pa = placeOf(a), pb = placeOf(b);
    beside.place(board.lineNumbers[k], {pa.x, pa.y, pb.x, pb.y}, 45, 2);
  }
}

Point centreOfSquare(int square) {
  double x = 0, y = 0;
  for (int side = 1; side <= 4; ++side) {
    const auto [a, b] = lineEnds(celllineOf(square, side));
    x += placeOf(a).x + placeOf(b).x;
    y += placeOf(a).y + placeOf(b).y;
  }
  return {static_cast<int>(x / 8), static_cast<int>(y / 8)};
}

}  // namespace

CubeBoard::CubeBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "cube"), services_(services) {}

void CubeBoard::design() {
  caption = "Thwonk Plexor 2014 in 3D  -  Plexor Ultra Squared and Ultra Thwonked";
  borderStyle = FormBorder::Sizable;
  backColour = palette::boardGrey;
  font.bold = true;
  designMenus();
  setClientSize(18840, 10710);
  designPanels();
  designDrawing();
  designStatus();
  networkPanel.build(*this);
  timer(thickenMarksTimer, "thickenMarksTimer", 3000, true).onTimer = [this](int) { thickenSquareMarks(); };
  timer(endAnimationTimer, "endAnimationTimer", 5000, true).onTimer = [this](int) { endOpeningAnimation(); };
  shell::readablePlayTexts(*this);
}

void CubeBoard::designDrawing() {
  // The game lines, then the extra strokes beside them.
  for (int place = 1; place <= lines; ++place) {
    const auto [a, b] = lineEnds(place);
    Line& stroke = make(lineStrokes, "lineStrokes", place);
    stroke.set(placeOf(a).x, placeOf(a).y, placeOf(b).x, placeOf(b).y);
    stroke.borderColour = designStrokeColour(place);
  }
  Table<int, lines> extrasSoFar{};
  for (int i = lines + 1; i <= strokes; ++i) {
    const int line = extraStrokeLine(i);
    const auto [a, b] = lineEnds(line);
    const Point pa = placeOf(a), pb = placeOf(b);
    double nx, ny;
    normalOf(pa, pb, nx, ny);
    const int side = extrasSoFar[line]++ == 0 ? 1 : -1;
    const int ox = static_cast<int>(std::lround(nx * 45 * side)), oy = static_cast<int>(std::lround(ny * 45 * side));
    Line& stroke = make(lineStrokes, "lineStrokes", i);
    stroke.set(pa.x + ox, pa.y + oy, pb.x + ox, pb.y + oy);
    stroke.borderColour = designStrokeColour(i);
  }

  // Square fills and marks, at the middle of each square of the picture.
  for (int s = 0; s <= squares; ++s) {
    const Point c = s == 0 ? Point{-2000, -2000} : centreOfSquare(s);
    Shape& fill = make(squareFills, "squareFills", s);
    fill.shape = ShapeKind::Oval;
    fill.fillStyle = FillStyle::Solid;
    // Small enough that the ovals of squares whose middles lie close in the
    // oblique drawing (8 and 25, 7 and 32, 3 and 21) stay apart.
    fill.setBounds(c.x - 200, c.y - 120, 400, 240);
    fill.fillColour = s == 0 ? palette::boardGrey : designFillColour(s);
    fill.borderColour = colours::black;
    fill.visible = s != 0;
  }
  for (int s = 1; s <= squares; ++s) {
    const Point c = centreOfSquare(s);
    // From the first corner of side 1 towards the far corner of side 3,
    // short of both.
    const Point from = placeOf(lineEnds(celllineOf(s, 1)).first);
    const Point to = placeOf(lineEnds(celllineOf(s, 3)).second);
    Line& mark = make(squareMarks, "squareMarks", 10 * s);
    mark.set(c.x + (from.x - c.x) * 3 / 5, c.y + (from.y - c.y) * 3 / 5, c.x + (to.x - c.x) * 3 / 5,
             c.y + (to.y - c.y) * 3 / 5);
    mark.borderColour = designMarkColour(s);
  }

  // Each view's pair of short marks continues a bottom line out of the block.
  const struct {
    int line;
    Dot outer;
  } pairs[] = {{35, {0, 1, 2}}, {28, {1, 2, 2}}, {32, {2, 1, 2}}, {27, {1, 0, 2}}};
  for (int v = 0; v < 4; ++v) {
    const auto [a, b] = lineEnds(pairs[v].line);
    const Point outer = placeOf(pairs[v].outer);
    const Point inner = (a.x == pairs[v].outer.x && a.d == pairs[v].outer.d) ? placeOf(b) : placeOf(a);
    const double dx = outer.x - inner.x, dy = outer.y - inner.y, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    for (int k = 0; k < 2; ++k) {
      const int sideOffset = k == 0 ? 30 : -30;
      Line& mark = make(viewMarks, "viewMarks", 2 * v + k);
      const int ox = static_cast<int>(std::lround(-uy * sideOffset)),
                oy = static_cast<int>(std::lround(ux * sideOffset));
      mark.set(outer.x + static_cast<int>(ux * 120) + ox, outer.y + static_cast<int>(uy * 120) + oy,
               outer.x + static_cast<int>(ux * 480) + ox, outer.y + static_cast<int>(uy * 480) + oy);
      mark.borderColour = (v == 3) == (k == 0) ? colours::white : colours::cyan;
      mark.visible = false;
    }
  }

  // Circles over the fills, click areas along the strokes, and the grid
  // numbers above the click areas: these take the mouse, so they come last,
  // and a click on a number plays its own line, not the stroke nearest it.
  for (int s = 0; s <= squares; ++s) {
    Label& circle = make(circles, "circles", s);
    circle.caption = numText(s);
    circle.backStyle = BackStyle::Transparent;
    circle.alignment = Alignment::Center;
    // The number in the middle of its fill, at any size.
    circle.centredDown = true;
    circle.font.size = 9.75;
    circle.font.bold = true;
    if (s == 0) {
      const Shape& beside = squareFills[30];
      circle.setBounds(beside.left + beside.width, beside.top, 240, 240);
    } else {
      const Shape& fill = squareFills[s];
      circle.setBounds(fill.left, fill.top + 8, fill.width, fill.height - 8);
    }
    circle.onClick = [this](int index) { claimCircle(index == 0 ? 30 : index); };
  }
  Table<int, lines> areasOf{}, areaNumber{};
  for (int h = 0; h < hotspots; ++h) ++areasOf[hotspotline(h)];
  for (int h = 0; h < hotspots; ++h) {
    const int place = hotspotline(h);
    const int count = areasOf[place];
    const int k = areaNumber[place]++;
    const Line& stroke = lineStrokes[place];
    // The stroke shared out equally among its click areas.
    const int x1 = stroke.x1 + (stroke.x2 - stroke.x1) * k / count,
              y1 = stroke.y1 + (stroke.y2 - stroke.y1) * k / count;
    const int x2 = stroke.x1 + (stroke.x2 - stroke.x1) * (k + 1) / count;
    const int y2 = stroke.y1 + (stroke.y2 - stroke.y1) * (k + 1) / count;
    // A click up to twelve pixels beside a stroke still finds it; where two
    // strokes are closer than that, the nearer one takes the click.
    constexpr int reach = 180;
    Label& area = make(lineClickAreas, "lineClickAreas", h);
    area.backStyle = BackStyle::Transparent;
    area.setBounds(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::abs(x2 - x1) + 2 * reach,
                   std::abs(y2 - y1) + 2 * reach);
    area.hitLine = HitLine{x1, y1, x2, y2};
    area.caption = numText(h);
    area.onClick = [this](int index) { playLine(index); };
  }

  for (int k = 0; k <= lines; ++k) {
    Label& number = make(lineNumbers, "lineNumbers", k);
    number.caption = numText(k);
    number.font.bold = true;
    number.foreColour = k == 0 ? colours::black : designGridColour(k);
    shell::readableBeside(number, backColour);
    if (k == 0) {
      number.setBounds(-1000, -1000, 300, 255);
      continue;
    }
    const auto [a, b] = lineEnds(lineOfGridNumber(k));
    const Point pa = placeOf(a), pb = placeOf(b);
    double nx, ny;
    normalOf(pa, pb, nx, ny);
    const NumberPlace place = numberPlaceOf(k);
    const int mx = pa.x + static_cast<int>((pb.x - pa.x) * place.along + nx * 200 * place.side);
    const int my = pa.y + static_cast<int>((pb.y - pa.y) * place.along + ny * 200 * place.side);
    number.setBounds(mx - 150, my - 130, 300, 255);
    number.onClick = [this](int index) { playGridNumber(index); };
  }

  // Placed at load.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{0, "GAME", 0, 0, 4500, palette::flashcolour},
                             {1, "OVER", 0, 0, 4500, palette::flashcolour},
                             {2, "GAME", 0, 0, 4500, colours::darkGrey},
                             {3, "OVER", 0, 0, 4500, colours::darkGrey}});
}

void CubeBoard::designStatus() {
  // The names and markers as wide as their captions are at half size, and
  // the counts as wide as two figures: shrunk, a pixel of grey still parts
  // each name and marker from the count beside it.
  dress(make(bluePlayerName, "bluePlayerName"), " Player 1:", colours::white, palette::bluecolour, 8.25, true)
      .setBounds(120, 120, 1080, 225);
  // Nobody moves before a game is laid out: the opening animation and the
  // choice that follows show no marker.
  Label& blueTurn = dress(make(blueTurnMarker, "blueTurnMarker"), "Your turn", palette::markerMagenta,
                          palette::countBack, 8.25, true);
  blueTurn.setBounds(120, 360, 1080, 255);
  blueTurn.visible = false;
  Label& blue = dress(make(blueScore, "blueScore"), "0", palette::bluecolour, palette::countBack, 18, true);
  blue.setBounds(1305, 120, 600, 495);
  blue.alignment = Alignment::Right;
  dress(make(redPlayerName, "redPlayerName"), " Player 2:", colours::white, palette::redcolour, 8.25, true)
      .setBounds(2040, 120, 1080, 225);
  Label& redTurn = dress(make(redTurnMarker, "redTurnMarker"), "Your turn", palette::markerMagenta,
                         palette::countBack, 8.25, true);
  redTurn.setBounds(2040, 360, 1080, 255);
  redTurn.visible = false;
  Label& red = dress(make(redScore, "redScore"), "0", palette::redcolour, palette::countBack, 18, true);
  red.setBounds(3225, 120, 600, 495);
  red.alignment = Alignment::Right;

  Label& status = dress(make(statusLine, "statusLine"), "Please wait...", palette::bluecolour, palette::panelGrey, 8.25, true);
  // Up to the sudden death strip and up towards the markers: shrunk to
  // half, the longest status still reads on one row inside its box.
  status.setBounds(120, 720, 3780, 375);
  status.alignment = Alignment::Center;
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", colours::white, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.setBounds(120, 1140, 1800, 255);
  Label& typed = dress(make(typedNumber, "typedNumber"), "", colours::white, palette::boardGrey, 8.25, true);
  typed.backStyle = BackStyle::Transparent;
  typed.setBounds(1920, 1140, 600, 255);

  Label& name = dress(make(gameName, "gameName"), "Game = Thwonk", palette::bluecolour, palette::panelGrey, 8.25, true);
  // Up to New Game, for the longest game's name on one row, and from near
  // the top down to the counts, as tall as it is set at half size; the
  // View buttons keep to the row below.
  name.setBounds(3960, 60, 4965, 360);
  name.alignment = Alignment::Center;
  Label& linesLeft = dress(make(lineMovesLeft, "lineMovesLeft"), shell::movesLeftText(54), colours::yellow,
                           palette::boardGrey, 8.25, true);
  linesLeft.backStyle = BackStyle::Transparent;
  // The two counts share a row: in Ostrel with the Super Hint both show,
  // the moves left at its left end and the non-scoring moves at its right.
  linesLeft.setBounds(3960, 420, 1335, 255);
  Label& circlesLeft = dress(make(claimsOrSafeMovesLeft, "claimsOrSafeMovesLeft"), shell::movesLeftText(36),
                             colours::yellow, palette::boardGrey, 8.25, true);
  circlesLeft.backStyle = BackStyle::Transparent;
  circlesLeft.setBounds(5295, 420, 2355, 255);
  circlesLeft.alignment = Alignment::Right;
  circlesLeft.visible = false;

  Label& viewCaption = dress(make(viewName, "viewName"), "View 1", colours::white, palette::boardGrey, 9.75, true);
  viewCaption.backStyle = BackStyle::Transparent;
  viewCaption.alignment = Alignment::Center;
  viewCaption.setBounds(7920, 840, 1095, 255);
  viewCaption.visible = false;
  for (int i = 0; i <= 1; ++i) {
    CommandButton& turnButton = make(viewButtons, "viewButtons", i);
    turnButton.caption = i == 0 ? "<<" : ">>";
    turnButton.setBounds(7920 + 600 * i, 480, 495, 345);
    turnButton.visible = false;
    turnButton.onClick = [this](int index) { turnView(index); };
  }
  CommandButton& newButton = make(newGameButton, "newGameButton");
  newButton.caption = "New Game";
  newButton.setBounds(9000, 120, 1215, 345);
  newButton.enabled = false;
  shell::wireNewGame(newButton, [this] { newGame(); });

  shell::SuddenDeathLayout layout;
  layout.items = 10;
  layout.stripLeft = 3960;
  layout.stripTop = 720;
  layout.coverColour = palette::boardGrey;
  layout.coverLeft = 4000;
  layout.coverWidth = 20000;
  suddenDeath.build(*this, *optionsMenu, layout, {&statusLine, &blueTurnMarker, &redTurnMarker});
}

void CubeBoard::designPanels() {
  PictureBox& grey = make(blankPanel, "blankPanel");
  grey.setBounds(10320, 0, 4860, 9900);
  grey.backColour = palette::boardGrey;
  grey.visible = false;
  PictureBox& art = make(titlePanel, "titlePanel");
  art.setBounds(10320, 0, 4860, 2760);
  art.backColour = colours::black;
  Image& picture = make(titlePicture, "titlePicture", &art);
  picture.setBounds(0, 0, 4860, 2760);
  picture.stretch = true;
  picture.picture = runtime().host().loadImage(runtime().host().programDirectory() + "/title.png");

  // The keypad first, so that the score panel, which opens at the end of a
  // game, lies above it where they share the right of the window.
  keypad.build(*this, 11520, 1080,
               {[this] { playTypedMove(); }, [this](int keyCode) { turnViewByArrowKey(keyCode); },
                [this] { return !gameOverWords[0].visible; }});

  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(10680, 720, 3975, 5880);
  results.backColour = palette::countBack;
  // Blue's column of the score panel, then Red's, under the results'
  // counts; Blue's right of the rounds' words, its total ending under the
  // end of its heading. Blue's heading holds its caption as it is set at
  // half size, so that shrunk, the two headings stay further apart than
  // their words and do not read as one line.
  shell::buildTotals(*this, {.blueHeading = {11880, 6720, 1590, 255},
                             .redHeading = {13470, 6720, 1185, 255},
                             .blueSubtotal = {11565, 6960, 1215, 495},
                             .redSubtotal = {13230, 6960, 1215, 495},
                             .redColour = 0xC0,
                             .shown = false});
  shell::countsUnderHeadings(results, *blueHeading, *redHeading, shell::doubleTab);
  CommandButton& open = make(openScorePanelButton, "openScorePanelButton");
  open.caption = ">";
  open.setBounds(10320 - 540, 600, 450, 330);
  open.visible = false;
  open.onClick = [this](int) { openScorePanel(); };
  CommandButton& close = make(closeScorePanelButton, "closeScorePanelButton");
  close.caption = "<<<";
  close.setBounds(10680, 7560, 900, 375);
  close.visible = false;
  close.onClick = [this](int) { closeScorePanel(); };

  ListBox& hints = make(hintsList, "hintsList");
  hints.setBounds(10680, 8040, 1455, 1800);
  hints.visible = false;
  hints.onClick = [this](int) { keypad.copyHint(*hintsList); };
  hints.onDblClick = [this](int) { playHint(); };
  ListBox& nobody = make(nobodysSquaresList, "nobodysSquaresList");
  nobody.setBounds(-3000, 0, 1000, 1000);
  make(focusTaker, "focusTaker").setBounds(-3000, 2000, 300, 300);
}

void CubeBoard::designMenus() {
  menu(gameMenu, "gameMenu", "&Game");
  shell::buildNewGameItem(*this, newGameItem, "&New", *gameMenu, [this] { newGame(); });
  menu(addGameItem, "addGameItem", "A&dd another game", gameMenu.pointer()).visible = false;
  separator(gameMenu.pointer());
  shell::buildNetworkItems(*this, *gameMenu, serverModeItem, clientModeItem, [this] { networkNotice(); });
  separator(gameMenu.pointer());
  shell::buildExitItem(*this, exitItem, "E&xit", *gameMenu, Shortcut::F9);
  separator(gameMenu.pointer());
  menu(playAnyoneItem, "playAnyoneItem", "&Play anyone anywhere", gameMenu.pointer()).visible = false;
  separator(gameMenu.pointer()).visible = false;
  shell::buildAboutItem(*this, services_, aboutItem, "&About...", *gameMenu, Shortcut::F2);

  // This board words two of its Other Games captions its own way.
  auto table = shell::gamelaunch(services_.boards());
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D  (THIS VERSION!)";
  shell::launchItemFor(table, shell::WindowId::cube).caption = "3D - Plexor Ultra Squared and Thwonked";
  otherGames.build(*this, services_, shell::WindowId::cube, table);

  shell::buildGameItems(*this, menu(gamesMenu, "gamesMenu", "Games Menu"), gameItems,
                        {{1, "&Ostrel"},
                         {2, "&Plexor  (Lines)", false},
                         {3, "Plexor  (Squares)"},
                         {4, "Thwonk  (Classic)", false},
                         {5, "Thwonk  (Set count)", false},
                         {6, "-"},
                         {7, "Line Thwonk"},
                         {8, "Thwonk  (Classic)"},
                         {9, "Thwonk  (Set count)"},
                         {10, "-"},
                         {11, "Super Thwonk Plus  (Classic)"},
                         {12, "Super Thwonk Plus  (Set count)"},
                         {13, "-"},
                         {14, "Thwonk  (Set count with Thwonk move)"},
                         {15, "Super Thwonk Plus  (Set count with Thwonk move)"},
                         {16, "-"},
                         {17, "Bonus game - Line Thwonk with Thwonk Move"}},
                        [this](int index) { chooseGame(index); });

  menu(optionsMenu, "optionsMenu", "Options");
  menu(playerItems, "playerItems", 0, "&1 Player", optionsMenu.pointer()).checked = true;
  menu(playerItems, "playerItems", 1, "&2 Player", optionsMenu.pointer());
  for (int i : {0, 1}) playerItems[i].onClick = [this](int index) { choosePlayers(index); };
  separator(optionsMenu.pointer());
  menu(cumulativeScoreItem, "cumulativeScoreItem", "Show Cumulative score", optionsMenu.pointer()).onClick =
      [this](int) { toggleScorePanel(); };
  separator(optionsMenu.pointer());
  MenuItem& hide =
      menu(hideMovesItem, "hideMovesItem", "Hide non-scoring made moves in Thwonk games", optionsMenu.pointer());
  hide.checked = true;
  hide.onClick = [this](int) { toggleHideMoves(); };
  separator(optionsMenu.pointer());
  shell::buildHintItems(
      *this, *optionsMenu,
      {hintItem, "(Ostrel game only)  Hint when no good (non-scoring) moves are left (computer's turn)",
       [this] { toggleHint(); }},
      {superHintItem, "(Ostrel game only)  Super Hint: How many non-scoring moves left (your turn)",
       [this] { toggleSuperHint(); }},
      {bestHintItem, "(Ostrel game only)  Best Hint: Tell you what non-scoring moves are left",
       [this] { toggleBestHint(); }});
  MenuItem& sound = menu(soundItem, "soundItem", "&Sound", optionsMenu.pointer());
  sound.visible = false;
  sound.checked = true;
  separator(optionsMenu.pointer()).visible = false;
  menu(skillLevelMenu, "skillLevelMenu", "Super Thwonk Skill Level", optionsMenu.pointer()).visible = false;
  const char* levels[] = {"Beginner", "Intermediate", "Advanced"};
  for (int i = 1; i <= 3; ++i)
    menu(skillLevelItems, "skillLevelItems", i, levels[i - 1], skillLevelMenu.pointer()).onClick = [this](int index) {
      chooseSkillLevel(index);
    };
  skillLevelItems[1].checked = true;
  separator(optionsMenu.pointer());

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenuWithToggle(
      *this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); }, nullptr, [this] { giveKeypadBack(); });
  menu(windowMenu, "windowMenu", "&Window").visible = false;
  shell::buildHelpMenu(*this, services_, "&Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load ---------------------------------------------------------------------

void CubeBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  circleCounts = {};
  computerPlaysRed = true;  // as the design checks "1 Player"
  computerOpening_ = false;
  // Over the window as designed, before the window takes its playing size.
  networkPanel.fit(*this);
  width = 15300;
  backColour = rgb(120, 120, 120);
  height = 10680;
  view = 1;
  suddenDeath.cover->width = 20000;
  gameOverWords[0].setBounds(2760, 3000, 4500, 1605);
  gameOverWords[1].setBounds(3000, 4560, 4500, 1605);
  gameOverWords[2].setBounds(2880, 3120, 4500, 1605);
  gameOverWords[3].setBounds(3120, 4680, 4500, 1605);
  keypad.show(false);
  viewButtons[0].visible = viewButtons[1].visible = false;
  keypad.enable(false);
  shell::centreBoardWindow(*this, 0);
  gamemode = ThwonkClassic;
  gameItems[ThwonkClassic].checked = true;
  claimTurn = {};
  circleCounts = {};
  points = {};
  // The board keeps its design until a game is chosen, but the count it
  // shows is that of the checked game, a claim game of 36 squares.
  lineMovesLeft->visible = false;
  claimsOrSafeMovesLeft->visible = true;
  viewName->caption.clear();
  suddenDeath.chooseLimit(1);
  menuLock.lock();
  gameon = 0;
  typedmove = 0;
  typedNumber->caption = "      ";
  resultsList->addItem("");
  alternatingOpener = firstOpener;
  for (int i = 1; i <= lines; ++i) {
    gridcolour[i] = lineNumbers[i].foreColour;
    lineNumbers[i].autoSize = true;
    lineNumbers[i].visible = false;
    lineNumbers[i].font.size = 12;
  }
  keepNumbersClear(*this);
  for (int i = 0; i <= squares; ++i) {
    circles[i].visible = false;
    // A game chosen before any New game numbers the design's fills.
    if (i == 0)
      circles[i].foreColour = colours::black;
    else
      shell::readableOn(circles[i], squareFills[i], backColour);
    circles[i].caption.clear();
    squareFills[i].visible = false;
  }
  for (int i = 0; i < hotspots; ++i) lineClickAreas[i].caption.clear();
  buildtables();
  // The board opens as it did the first time: no game record, no move in
  // progress, nothing laid out yet.
  layoutset = 0;
  busy = 0;
  turn = shell::Player::Blue;
  forms::clearTables(lineowner, linestate, sideowner, edgeowner, cellscored, celltaken, cubeface, cubescored,
                     settledring);
}

void CubeBoard::buildtables() {
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k) cellline[s][k] = celllineOf(s, k);
  for (int c = 1; c <= cubes; ++c) {
    for (int e = 1; e <= 12; ++e) cubeline[c][e] = cubelineOf(c, e);
    for (int f = 1; f <= 6; ++f) cubecell[c][f] = cubecellOf(c, f);
  }
}

// The opening animation: the square marks thicken for two seconds, then
// the board opens for play.
void CubeBoard::thickenSquareMarks() {
  for (int s = 1; s <= squares; ++s) squareMarks[10 * s].borderWidth = 2;
}

void CubeBoard::endOpeningAnimation() {
  for (int s = 1; s <= squares; ++s) squareMarks[10 * s].borderWidth = 1;
  viewName->visible = true;
  viewButtons[0].visible = viewButtons[1].visible = true;
  thickenMarksTimer->setEnabled(false);
  endAnimationTimer->setEnabled(false);
  newGameButton->enabled = true;
  statusLine->caption = "Click Games Menu or New Game";
  menuLock.open();
}

}  // namespace cube
