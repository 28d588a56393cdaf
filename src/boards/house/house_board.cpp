// The house board's window: its design, load routine, menus and New game.
// Its moves and referee are the shared line game's.
#include "boards/house/house_board.h"

#include <tuple>
#include <vector>

#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace house {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr Colour openingLineColour = 0x800000;  // the free lines of a window just opened

}  // namespace

HouseBoard::HouseBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "house"), services_(services) {}

// ---- design ---------------------------------------------------------------

void HouseBoard::design() {
  shell::designBoardWindow(*this, "Grendale Plexor 2014 in 2D  -  Our House", 11300, 9300, [this] { designMenus(); });
  designDrawing();
  designStatus();
  shell::readablePlayTexts(*this);
}

void HouseBoard::designDrawing() {
  for (int line = 1; line <= lines; ++line) {
    const Stroke& s = strokes[line];
    make(lineStrokes, "lineStrokes", line).set(s.x1, s.y1, s.x2, s.y2);
  }
  for (int i = 1; i <= clickAreaCount; ++i) {
    const ClickArea& a = clickAreas[i];
    Label& area = make(lineClickAreas, "lineClickAreas", i);
    area.setBounds(a.left, a.top, a.width, a.height);
    // Where rectangles overlap, or another stroke runs through one, a click
    // goes to the area of the nearest stroke.
    const Stroke& own = strokes[a.line];
    area.hitLine = HitLine{own.x1, own.y1, own.x2, own.y2};
    area.onClick = [this, line = a.line](int) { playOstrelLine(line); };
  }
}

void HouseBoard::designStatus() {
  shell::GamePanelLayout layout;
  layout.status = "Click a line to begin playing";
  layout.statusLine = {3720, 120, 3855, 375};
  layout.gameName = {4680, 7680, 3015, 300};
  layout.redPlayerName = {7620, 120, 1215, 225};
  layout.redTurnMarker = {7620, 360, 1215, 255};
  layout.redScore = {8880, 120, 735, 495};
  layout.blueSubtotal = {8400, 7800, 1215, 495};
  layout.redSubtotal = {9240, 7800, 1215, 495};
  layout.resultsList = {7920, 960, 3015, 6690};
  layout.gameLeft = 1680, layout.gameTop = 2880, layout.overLeft = 1920, layout.overTop = 4440;
  layout.gameOverColour = forms::colours::systemButtonText;
  layout.boldMarkers = true;
  layout.stripLeft = 3780, layout.stripTop = 600;
  layout.clockText = {9120, 7560, 1455, 255};
  shell::buildGamePanel(*this, layout);
}

void HouseBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); });

  std::vector<shell::LaunchGroup> launch = shell::gamelaunch(services_.boards());
  launch[1].caption = "Thwonk Plexor 2014 in 3D";
  otherGames.build(*this, services_, shell::WindowId::house, launch);

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  subLevels.buildItems(*this, services_.main(), games);
  for (int i : subLevels.items.indices()) subLevels.items[i].visible = false;
  const char* captions[] = {"Ostrel", "Zendle (2 Player only)", "Thwonk", "Super Thwonk", "Ribbon Thwonk"};
  for (int i = Ostrel; i <= RibbonThwonk; ++i) menu(gameItems, "gameItems", i, captions[i], &games).visible = false;
  gameItems[Ostrel].visible = true;
  gameItems[Ostrel].checked = true;
  gameItems[Ostrel].onClick = [this](int index) { chooseGame(index); };

  shell::buildOptionsMenu(*this, optionsMenu, playerItems, [this](int index) { choosePlayers(index); });

  display.build(*this, false);
  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void HouseBoard::onLoad() {
  width = 11300;
  height = 9300;
  shell::centreBoardWindow(*this, 300);
  nextOpener = firstOpener;
  display.place(7800);
  display.fit(*this);
  suddenDeath.timelimit = 100000;
  for (int i = 1; i <= clickAreaCount; ++i) lineClickAreas[i].backStyle = BackStyle::Transparent;
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = openingLineColour;
  }
  buildTables();
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a line or hold the board busy.
  clearOstrel();
  gamemode = Ostrel;
  subLevels.openAsRequested();
  resultsList->addItem(" ");
}

void HouseBoard::onResize() { display.fit(*this); }

void HouseBoard::buildTables() {
  cellline = regionSides;
  twin.fill(0);  // no border of the house is joined to another
}

// ---- menus and New game ------------------------------------------------------

void HouseBoard::chooseGame(int index) {
  statusLine->caption = "Click a line to begin playing";
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  gameItems[index].checked = true;
  gameName->caption = "Game = Ostrel";
  gamemode = Ostrel;
}

void HouseBoard::choosePlayers(int index) {
  shell::checkPlayers(playerItems, index);
  shell::handRedsMoveToThePerson(*this);
}

void HouseBoard::newGame() {
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  // The board comes to the front for its new game, over the about box too.
  runtime().show(*this);
  const shell::Player opener = shell::beginNewGame(*this);
  gamemode = Ostrel;
  gameName->caption = "Ostrel";
  clearOstrel();
  resetPoints();
  display.clear();
  shell::showInColour(*statusLine, palette::bluecolour);
  statusLine->caption = "Click a line to begin playing";
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = palette::bluecolour;
  }
  // The markers show who opens, whatever the last game or an interrupted
  // move left them showing.
  const bool redOpens = opener == shell::Player::Red;
  blueTurnMarker->visible = !redOpens;
  redTurnMarker->visible = redOpens;
  if (!redOpens) return;
  // Red opens: the referee goes on as if Blue had drawn a line that
  // completed nothing.
  turn = shell::Player::Red;
  afterOstrelMove();
}

}  // namespace house
