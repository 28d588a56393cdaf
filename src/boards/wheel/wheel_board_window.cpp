// The wheel board's window: its design, load routine, menus and New game.
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "forms/runtime.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "boards/wheel/wheel_board.h"

namespace wheel {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr Colour boardGrey = 0x808080;
constexpr Colour panelGrey = 0xC0C0C0;
constexpr Colour countBack = 0xE0E0E0;
constexpr Colour markerColour = 0xC000C0;
// A line's click area covers the middle of the line, this far to each side.
constexpr int areaMargin = 105;

}  // namespace

WheelBoard::WheelBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "wheel"), services_(services) {}

// ---- design ---------------------------------------------------------------

void WheelBoard::design() {
  caption = "Grendale Plexor 2014 in 2D  -  Beyond Orbfield";
  borderStyle = FormBorder::Sizable;
  backColour = boardGrey;
  designMenus();
  width = 11300;
  height = 9585;
  designWheel();
  designStatus();
}

void WheelBoard::designWheel() {
  for (int line = 1; line <= lines; ++line) {
    const Stroke s = strokeOf(line);
    Line& l = make(lineStrokes, "lineStrokes", line);
    l.set(s.from.x, s.from.y, s.to.x, s.to.y);
    l.borderColour = designColours[line];
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const Point middle = cellMiddle(cell);
    const Size size = circleSize(cell);
    Shape& circle = make(circles, "circles", cell);
    circle.setBounds(middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height);
    circle.shape = ShapeKind::Circle;
    circle.fillStyle = FillStyle::Solid;
    circle.borderColour = colours::black;
  }
  for (int line = 1; line <= lines; ++line) {
    const Stroke s = strokeOf(line);
    // The middle three fifths of the line; where areas overlap near the
    // corners, a click goes to the nearest stroke.
    const int x1 = s.from.x + (s.to.x - s.from.x) / 5, x2 = s.to.x - (s.to.x - s.from.x) / 5;
    const int y1 = s.from.y + (s.to.y - s.from.y) / 5, y2 = s.to.y - (s.to.y - s.from.y) / 5;
    Label& area = make(lineClickAreas, "lineClickAreas", line);
    area.setBounds(std::min(x1, x2) - areaMargin, std::min(y1, y2) - areaMargin, std::abs(x2 - x1) + 2 * areaMargin,
                   std::abs(y2 - y1) + 2 * areaMargin);
    area.hitLine = HitLine{s.from.x, s.from.y, s.to.x, s.to.y};
    area.onClick = [this](int index) { playOstrelLine(index); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const Point middle = cellMiddle(cell);
    const Size size = circleAreaSize(cell);
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    area.setBounds(middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height);
    area.onClick = [this](int index) { claimCircle(index); };
  }
}

void WheelBoard::designStatus() {
  Label& status = dress(make(statusLine, "statusLine"), "Click a line to begin playing", palette::bluecolour, panelGrey,
                        9.75, true);
  status.setBounds(3840, 120, 3855, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;

  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, panelGrey, 9.75, true);
  name.setBounds(7920, 8280, 3015, 300);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  Label& blue = dress(make(blueScore, "blueScore"), "0", palette::bluecolour, countBack, 24, true);
  blue.setBounds(2640, 120, 735, 495);
  blue.alignment = Alignment::Right;
  Label& red = dress(make(redScore, "redScore"), "0", palette::redcolour, countBack, 24, true);
  red.setBounds(9240, 120, 735, 495);
  red.alignment = Alignment::Right;

  dress(make(bluePlayerName, "bluePlayerName"), " Player 1:", colours::white, palette::bluecolour, 8.25, true)
      .setBounds(1680, 120, 855, 225);
  dress(make(redPlayerName, "redPlayerName"), " Player 2:", colours::white, palette::redcolour, 8.25, true)
      .setBounds(8280, 120, 855, 225);
  dress(make(blueTurnMarker, "blueTurnMarker"), "Your turn", markerColour, countBack, 8.25, true)
      .setBounds(1680, 360, 855, 255);
  Label& redTurn = dress(make(redTurnMarker, "redTurnMarker"), "Your turn", markerColour, countBack, 8.25, true);
  redTurn.setBounds(8280, 360, 855, 255);
  redTurn.visible = false;

  // "Blue points" needs more than its design width in the desktop's font.
  for (auto [handle, id, text, colour, left, width] :
       {std::tuple{&blueHeading, "blueHeading", "Blue points", palette::bluecolour, 8760, 960},
        std::tuple{&redHeading, "redHeading", "Red points", palette::redcolour, 9720, 975}}) {
    dress(make(*handle, id), text, colour, panelGrey, 8.25, true).setBounds(left, 720, width, 255);
  }
  for (auto [handle, id, colour, left] : {std::tuple{&blueSubtotal, "blueSubtotal", palette::bluecolour, 8160},
                                          std::tuple{&redSubtotal, "redSubtotal", palette::redcolour, 9240}}) {
    Label& subtotal = dress(make(*handle, id), "0", colour, panelGrey, 18, true);
    subtotal.backStyle = BackStyle::Transparent;
    subtotal.alignment = Alignment::Right;
    subtotal.setBounds(left, 7800, 1215, 495);
  }
  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(7920, 960, 3015, 6690);
  results.backColour = countBack;
  results.foreColour = colours::black;

  // The shadows first, so that the words lie above them.
  const struct {
    int index;
    const char* word;
    int left, top, width;
  } words[] = {{2, "GAME", 1680, 2400, 4230},
               {3, "OVER", 1920, 3960, 4080},
               {0, "GAME", 1560, 2280, 4230},
               {1, "OVER", 1800, 3840, 4080}};
  for (const auto& w : words) {
    Label& word = dress(make(gameOverWords, "gameOverWords", w.index), w.word,
                        w.index >= 2 ? colours::darkGrey : colours::systemButtonText, boardGrey, 72, false);
    word.font.name = "Arial";
    word.backStyle = BackStyle::Transparent;
    word.setBounds(w.left, w.top, w.width, 1605);
    word.visible = false;
  }

  CommandButton& button = make(newGameButton, "newGameButton");
  button.caption = "New game";
  button.setBounds(180, 180, 1215, 495);
  shell::wireNewGame(button, [this] { newGame(); });

  shell::SuddenDeathLayout layout;
  layout.stripLeft = 3890;
  layout.stripTop = 600;
  suddenDeath.build(*this, *optionsMenu, layout);
  Label& clock = make(clockText, "clockText");
  clock.setBounds(9120, 7560, 1455, 255);
  clock.visible = false;
  suddenDeath.clockText = &clock;
}

void WheelBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); });

  std::vector<shell::LaunchGroup> launch = shell::gamelaunch();
  launch[1].caption = "Thwonk Plexor 2014 in 3D";
  otherGames.build(*this, services_, shell::WindowId::wheel, launch);
  subLevels.build(*this, services_.main());
  subLevels.changed = [this] { changeSubLevel(); };

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  const struct {
    int index;
    const char* caption;
    bool shown;
  } items[] = {{Ostrel, "Ostrel", true},
               {1, "-", true},
               {Thwonk, "Thwonk", true},
               {SuperThwonk, "Super Thwonk", true},
               {SuperThwonkPlus, "Super Thwonk Plus", false},
               {5, "-", true},
               {RibbonThwonk, "Ribbon Thwonk", true}};
  for (const auto& item : items) {
    MenuItem& m = menu(gameItems, "gameItems", item.index, item.caption, &games);
    m.visible = item.shown;
    if (item.index == Ostrel || item.index == Thwonk || item.index == SuperThwonk || item.index == RibbonThwonk)
      m.onClick = [this](int index) { chooseGame(index); };
  }
  gameItems[Ostrel].checked = true;

  MenuItem& options = menu(optionsMenu, "optionsMenu", "Options");
  shell::buildPlayerItems(*this, options, playerItems, [this](int index) { choosePlayers(index); });
  separator(&options);

  display.build(*this, true);
  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void WheelBoard::onLoad() {
  firstmover = 1;
  display.place(7800);
  height = 9585;
  width = 11300;
  left = runtime().host().screenWidth() / 2 - width / 2;
  top = runtime().host().screenHeight() / 2 - height / 2 - 300;
  display.fit(*this);
  for (int line = 1; line <= lines; ++line) lineClickAreas[line].backStyle = BackStyle::Transparent;
  suddenDeath.timelimit = 100000;
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].fillStyle = FillStyle::Solid;
    circleClickAreas[cell].backStyle = BackStyle::Transparent;
    circleClickAreas[cell].visible = false;
  }
  buildTables();
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move or hold the board busy.
  clearOstrel();
  celltaken.fill(0);
  gamemode = Ostrel;
  subLevels.openAsRequested();
  gameItems[SuperThwonk].enabled = !orbfield();
  resultsList->addItem(" ");
}

void WheelBoard::onResize() { display.fit(*this); }

void WheelBoard::buildTables() {
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) cellline[cell][side] = celllineOf(cell, side);
  for (int line = 1; line <= lines; ++line) twin[line] = twinOf(line);
}

// ---- menus ------------------------------------------------------------------

void WheelBoard::chooseGame(int index) {
  statusLine->caption = "Click a line to begin playing";
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  const bool circleGame = index != Ostrel;
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = circleGame;
  for (int line = 1; line <= lines; ++line) lineClickAreas[line].visible = !circleGame;
  if (circleGame) statusLine->caption = "Click a circle to begin playing";
  switch (index) {
    case Thwonk: gameName->caption = "Game = Thwonk"; break;
    case SuperThwonk: gameName->caption = "Game = Super Thwonk"; break;
    case RibbonThwonk: gameName->caption = "Game = Ribbon Thwonk"; break;
    default: gameName->caption = "Game = Ostrel"; break;
  }
  gameItems[index].checked = true;
  gamemode = index;
}

// Super Thwonk is a Grendale game: moving to Orbfield with it chosen makes
// Ostrel the game, as choosing Ostrel would, so that the board the next
// New game deals has click areas for its game.
void WheelBoard::changeSubLevel() {
  if (orbfield() && gameItems[SuperThwonk].checked) chooseGame(Ostrel);
  gameItems[SuperThwonk].enabled = !orbfield();
}

void WheelBoard::choosePlayers(int index) { shell::checkPlayers(playerItems, index); }

void WheelBoard::lockMenus(bool locked) {
  for (MenuItem* m : {&*otherGames.menu, &*subLevels.menu, &*gamesMenu, &*optionsMenu}) m->enabled = !locked;
}

// ---- New game -----------------------------------------------------------------

void WheelBoard::newGame() {
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  const bool twoPlayers = playerItems[1].checked;
  lockMenus(false);
  suddenDeath.cover->width = suddenDeath.strip->width;
  suddenDeath.stop();
  firstmover = firstmover == 0 ? 1 : 0;
  playerItems[0].checked = !twoPlayers;
  playerItems[1].checked = twoPlayers;
  if (gamemode == Ostrel) gameName->caption = "Ostrel";
  if (gamemode == Thwonk) gameName->caption = "Thwonk";
  clearOstrel();
  celltaken.fill(0);
  blueScore->caption = "0";
  redScore->caption = "0";
  display.clear();
  statusLine->foreColour = palette::bluecolour;
  statusLine->caption = claimGame() ? "Click a circle to begin playing" : "Click a line to begin playing";
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].borderColour = colours::black;
    circleClickAreas[cell].backColour = backColour;
  }
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = designColours[line];
  }
  // The markers show who opens, whatever the last game or an interrupted
  // move left them showing; the claim games' turn flow moves them itself.
  const bool redOpens = firstmover == 0;
  blueTurnMarker->visible = !(redOpens && gamemode == Ostrel);
  redTurnMarker->visible = redOpens && gamemode == Ostrel;
  if (!redOpens) return;
  // Red opens: the board goes on as if Blue had just moved.
  switch (gamemode) {
    case Thwonk:
    case SuperThwonk: afterThwonkMove(); break;
    case RibbonThwonk: afterRibbonThwonkMove(); break;
    default:
      turn = 1;
      afterOstrelMove();
      break;
  }
}

}  // namespace wheel
