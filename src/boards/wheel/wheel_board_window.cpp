// The wheel board's window: its design, load routine, menus and New game.
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "boards/wheel/wheel_board.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace wheel {

using namespace forms;
namespace palette = shell::palette;

namespace {
// A line's click area covers the middle of the line, this far to each side.
constexpr int areaMargin = 105;

}  // namespace

WheelBoard::WheelBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "wheel"), services_(services) {}

// ---- design ---------------------------------------------------------------

void WheelBoard::design() {
  shell::designBoardWindow(*this, "Grendale Plexor 2014 in 2D  -  Beyond Orbfield", 11300, 9585,
                           [this] { designMenus(); });
  designWheel();
  designStatus();
  shell::readablePlayTexts(*this);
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
  shell::GamePanelLayout layout;
  layout.status = "Click a line to begin playing";
  layout.statusLine = {3840, 120, 3855, 375};
  // Far enough under the totals that shrunk, its plate keeps clear of them
  // inside its box.
  layout.gameName = {7920, 8400, 3015, 300};
  layout.blueSubtotal = {8160, 7800, 1215, 495};
  layout.redSubtotal = {9240, 7800, 1215, 495};
  layout.resultsList = {7920, 960, 3015, 6690};
  layout.gameLeft = 1560, layout.gameTop = 2280, layout.overLeft = 1800, layout.overTop = 3840;
  layout.gameOverColour = forms::colours::systemButtonText;
  layout.boldMarkers = true;
  layout.stripLeft = 3890, layout.stripTop = 600;
  layout.clockText = {9120, 7560, 1455, 255};
  shell::buildGamePanel(*this, layout);
}

void WheelBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); });

  std::vector<shell::LaunchGroup> launch = shell::gamelaunch(services_.boards());
  launch[1].caption = "Thwonk Plexor 2014 in 3D";
  otherGames.build(*this, services_, shell::WindowId::wheel, launch);
  subLevels.build(*this, services_.main());
  subLevels.changed = [this] { changeSubLevel(); };

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  shell::buildGameItems(*this, games, gameItems,
                        {{Ostrel, "Ostrel"},
                         {1, "-", true, false},
                         {Thwonk, "Thwonk"},
                         {SuperThwonk, "Super Thwonk"},
                         {SuperThwonkPlus, "Super Thwonk Plus", false, false},
                         {5, "-", true, false},
                         {RibbonThwonk, "Ribbon Thwonk"}},
                        [this](int index) { chooseGame(index); });
  gameItems[Ostrel].checked = true;

  shell::buildOptionsMenu(*this, optionsMenu, playerItems, [this](int index) { choosePlayers(index); });

  display.build(*this, true);
  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void WheelBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  blueCells = redCells = 0;
  nextOpener = firstOpener;
  display.place(7800);
  height = 9585;
  width = 11300;
  shell::centreBoardWindow(*this, 300);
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
  startCircleRound();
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

void WheelBoard::choosePlayers(int index) {
  shell::checkPlayers(playerItems, index);
  shell::handRedsMoveToThePerson(*this);
}

// ---- New game -----------------------------------------------------------------

void WheelBoard::newGame() {
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  const shell::Player opener = shell::beginNewGame(*this);
  if (gamemode == Ostrel) gameName->caption = "Ostrel";
  if (gamemode == Thwonk) gameName->caption = "Thwonk";
  clearOstrel();
  resetPoints();
  startCircleRound();
  display.clear();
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
  const bool redOpens = opener == shell::Player::Red;
  blueTurnMarker->visible = !(redOpens && gamemode == Ostrel);
  redTurnMarker->visible = redOpens && gamemode == Ostrel;
  if (!redOpens) return;
  // Red opens: the board goes on as if Blue had just moved.
  switch (gamemode) {
    case Thwonk:
    case SuperThwonk: afterThwonkMove(); break;
    case RibbonThwonk: afterRibbonThwonkMove(); break;
    default:
      turn = shell::Player::Red;
      afterOstrelMove();
      break;
  }
}

}  // namespace wheel
