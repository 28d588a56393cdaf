// The tetrahedron board's window: its design and menus, the load routine
// and the opening animation, the games and board sizes, New game, the
// options and the side panel.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"
#include "shell/results.h"

namespace tetrahedron {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour movesLeftBack = 0xC000C0;
constexpr Colour movesLeftHeadingBack = 0x00C000;
// Ostrel plays lines, clicked or typed, and shows no circle: what choosing
// it and New game both ask for.
constexpr const char* linePrompt = "Click on or type a line number";

struct GameItem {
  int index;
  const char* caption;
  const char* name;  // the game's name under the board
};
// Items 1, 3, 7 and 13 are never shown; the separators 4, 10, 16 and 19 always.
constexpr GameItem gameItemTable[] = {
    {0, "Ostrel  (Easy level)", "Game = Ostrel (Easy Level)"},
    {1, "invisible", ""},
    {2, "Ostrel  (Full level)", "Game = Ostrel"},
    {3, "invisible", ""},
    {4, "-", ""},
    {5, "Thwonk  (Classic - Easy level)", "Game = Thwonk (Classic - Easy Level)"},
    {6, "Thwonk  (Set count - Easy level)", "Game = Thwonk (Set count - Easy Level)"},
    {7, "-", ""},
    {8, "Thwonk  (Classic - Full level)", "Game = Thwonk (Classic)"},
    {9, "Thwonk  (Set count - Full level)", "Game = Thwonk (Set count)"},
    {10, "-", ""},
    {11, "Super Thwonk (Classic - Easy level)", "Game = Super Thwonk (Classic - Easy Level)"},
    {12, "Super Thwonk (Set count - Easy level)", "Game = Super Thwonk (Set count - Easy Level)"},
    {13, "-", ""},
    {14, "Super Thwonk  (Classic - Full level)", "Game = Super Thwonk (Classic)"},
    {15, "Super Thwonk  (Set count - Full level)", "Game = Super Thwonk (Set count)"},
    {16, "-", ""},
    {17, "Thwonk  (Set count with Thwonk move - Easy level)", "Game = Thwonk (Thwonk move - Easy Level)"},
    {18, "Thwonk  (Set count with Thwonk move - Full level)", "Game = Thwonk (Thwonk move)"},
    {19, "-", ""},
    {20, "Super Thwonk  (Set count with Thwonk move - Easy level)", "Game = Super Thwonk (w/ Thwonk move - Easy)"},
    {21, "Super Thwonk  (Set count with Thwonk move - Full level)", "Game = Super Thwonk (w/ Thwonk move)"}};

constexpr int easyGames[] = {0, 5, 6, 11, 12, 17, 20};
constexpr int fullGames[] = {2, 8, 9, 14, 15, 18, 21};

bool easyGame(int index) {
  for (int g : easyGames)
    if (g == index) return true;
  return false;
}

struct Spot {
  int x, y;
};

// Where a line's number stands: beside the middle of its stroke, far enough
// out that two outlined figures leave the stroke clear whatever its slope.
Spot numberPlaceOf(int place) {
  const Stroke& s = strokeOf(place);
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  constexpr double halfWidth = 165, halfHeight = 105, clearance = 60;
  const double out = std::max(150.0, std::abs(nx) * halfWidth + std::abs(ny) * halfHeight + clearance);
  return {static_cast<int>((s.x1 + s.x2) / 2 + nx * out), static_cast<int>((s.y1 + s.y2) / 2 + ny * out)};
}

}  // namespace

TetrahedronBoard::TetrahedronBoard(Runtime& runtime, shell::Services& services)
    : Form(runtime, "tetrahedron"), services_(services) {}

// ---- design ---------------------------------------------------------------

void TetrahedronBoard::design() {
  shell::designBoardWindow(*this, "Thwonk Plexor 2014 in 3D  -  Thwonk Pyramo", 15000, 11250,
                           [this] { designMenus(); });
  designBoard();
  designStatus();
  designPanels();
  placeLineNumbers();
  timer(openingTimer, "openingTimer", 500, true).onTimer = [this](int) { showNextOpeningStep(); };
  shell::readablePlayTexts(*this);
}

void TetrahedronBoard::designBoard() {
  for (int place = 1; place <= lines; ++place) {
    const Stroke& s = strokeOf(place);
    Line& stroke = make(lineStrokes, "lineStrokes", place);
    stroke.set(s.x1, s.y1, s.x2, s.y2);
    stroke.borderWidth = s.width;
    stroke.borderColour = s.colour;
    stroke.borderStyle = s.dotted ? LineStyle::Dot : LineStyle::Solid;
    stroke.visible = place <= easyLines;
  }
  for (int place = 1; place <= cells; ++place) {
    const CircleLayout& c = circleLayoutOf(place);
    Shape& circle = make(circles, "circles", place);
    circle.shape = ShapeKind::Oval;
    circle.setBounds(c.left, c.top, c.width, c.height);
    circle.fillStyle = c.front ? FillStyle::Solid : FillStyle::DiagonalCross;
    circle.fillColour = c.loadFill;
    circle.borderColour = colours::black;
  }
  for (int place = 1; place <= cells; ++place) {
    const CircleLayout& c = circleLayoutOf(place);
    Label& area = make(circleClickAreas, "circleClickAreas", place);
    area.setBounds(c.labelLeft, c.labelTop, c.labelWidth, c.labelHeight);
    area.caption = numText(place);
    area.backStyle = BackStyle::Transparent;
    area.alignment = Alignment::Center;
    area.foreColour = colours::black;
    area.font.size = 13.5;
    area.font.bold = true;
    area.onClick = [this](int index) { claimCircle(index); };
  }
  for (int place = 1; place <= lines; ++place) {
    const Spot at = numberPlaceOf(place);
    Label& number = make(lineNumbers, "lineNumbers", place);
    number.setBounds(at.x - 195, at.y - 135, 390, 285);
    number.alignment = Alignment::Center;
    number.foreColour = place <= 6 ? 0x00FFFF : 0x00C0C0;
    shell::readableBeside(number, backColour);
    number.font.size = 12;
    number.font.bold = true;
    number.visible = false;
    number.onClick = [this](int index) { playLineNumber(index); };
  }
  // The shadows first, so that the words lie above them.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{0, "GAME", 0, 0, 4500, colours::darkGrey},
                             {1, "OVER", 0, 0, 4500, colours::darkGrey},
                             {2, "GAME", 0, 0, 4500, colours::systemWindowText},
                             {3, "OVER", 0, 0, 4500, colours::systemWindowText}},
                            false, false);
}

void TetrahedronBoard::designStatus() {
  dress(make(bluePlayerName, "bluePlayerName"), " Player 1:", colours::white, palette::bluecolour, 8.25, true)
      .setBounds(120, 840, 1215, 255);
  Label& blue = dress(make(blueScore, "blueScore"), "0", palette::bluecolour, palette::countBack, 18, true);
  blue.setBounds(1560, 840, 735, 495);
  blue.alignment = Alignment::Right;
  dress(make(blueTurnMarker, "blueTurnMarker"), "Your turn", palette::markerMagenta, palette::countBack, 8.25, true)
      .setBounds(120, 1200, 1215, 255);
  dress(make(redPlayerName, "redPlayerName"), " Player 2:", colours::white, palette::redcolour, 8.25, true)
      .setBounds(6600, 840, 1215, 255);
  Label& red = dress(make(redScore, "redScore"), "0", palette::redcolour, palette::countBack, 18, true);
  red.setBounds(8040, 840, 735, 495);
  red.alignment = Alignment::Right;
  Label& redTurn =
      dress(make(redTurnMarker, "redTurnMarker"), "Your turn", palette::markerMagenta, palette::countBack, 8.25, true);
  redTurn.setBounds(6600, 1200, 1215, 255);
  redTurn.visible = false;

  Label& status =
      dress(make(statusLine, "statusLine"), "Please wait...", palette::bluecolour, palette::panelGrey, 8.25, true);
  status.setBounds(3120, 120, 4455, 255);
  status.alignment = Alignment::Center;
  dress(make(movesLeftHeading, "movesLeftHeading"), shell::movesLeftHeading, colours::white, movesLeftHeadingBack, 8.25,
        true)
      .setBounds(6360, 1920, 1455, 225);
  Label& left = dress(make(movesLeft, "movesLeft"), shell::movesLeftText(20, shell::underHeadingWords), colours::white,
                      movesLeftBack, 8.25, true);
  left.setBounds(7920, 1920, 465, 225);
  left.alignment = Alignment::Center;
  Label& last = dress(make(lastMove, "lastMove"), "Last move:", colours::white, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.setBounds(6900, 2400, 1500, 225);
  dress(make(gameName, "gameName"), "Game = Thwonk", palette::bluecolour, palette::panelGrey, 8.25, true)
      .setBounds(120, 9840, 4335, 255);
  Label& viewCaption = dress(make(viewName, "viewName"), "View 1", colours::white, palette::boardGrey, 8.25, true);
  viewCaption.backStyle = BackStyle::Transparent;
  viewCaption.setBounds(120, 9360, 1095, 255);
  viewCaption.visible = false;

  CommandButton& newButton = make(newGameButton, "newGameButton");
  newButton.caption = "New game";
  newButton.setBounds(180, 180, 1215, 495);
  shell::wireNewGame(newButton, [this] { newGame(); });
  for (int i = 0; i <= 1; ++i) {
    CommandButton& turnButton = make(viewButtons, "viewButtons", i);
    turnButton.caption = i == 0 ? "<<" : ">>";
    turnButton.setBounds(i == 0 ? 2640 : 6480, 9240, 1215, 255);
    turnButton.visible = false;
    turnButton.onClick = [this](int index) { turnView(index); };
  }
  make(focusTaker, "focusTaker").setBounds(-3000, 0, 300, 300);
}

// Once the status area and the panels are laid out, which the numbers keep
// clear of. Each view shows another line's number at a place; a stroke is
// drawn widest as the last move.
void TetrahedronBoard::placeLineNumbers() {
  shell::NumbersBeside beside(*this, shell::strokesOf(lineStrokes, markedWidth), shell::besideTheDrawing(*this));
  for (int place = 1; place <= lines; ++place) {
    const Stroke& own = strokeOf(place);
    beside.place(lineNumbers[place], {own.x1, own.y1, own.x2, own.y2}, 0, 2);
  }
}

void TetrahedronBoard::designPanels() {
  // The keypad first, so that the side panel lies above it.
  keypad.build(
      *this, 9840, 1320,
      {[this] { playTypedMove(); }, [this](int keyCode) { keypadKeyDown(keyCode); }, [this] { return !gameOver(); }});
  keypad.entry->setBounds(9840, 1440, 1575, 495);
  keypad.entry->font.size = 13.5;
  keypad.clearButton->setBounds(11640, 1460, 855, 495);
  keypad.clearButton->caption = "Clear";
  keypad.clearButton->font.size = 9.75;
  keypad.clearButton->font.bold = false;
  // Closed until its menu item, off at load, opens it: open from the start
  // it would lie under the side panel without the numbers it takes.
  keypad.show(false);

  shell::buildScorePanel(
      *this, {openScorePanelButton, scorePanel, closeScorePanelButton},
      {.openButton = {8760, 240, 375, 375},
       .panel = {13200, 360, 8565, 9735},
       .results = {480, 840, 4815, 7275},
       .closeButton = {4320, 8280, 975, 375},
       .closeCaption = "<<",
       // Blue's heading over its counts, right of the rounds' words, its
       // total ending under the end of the heading; wide enough for its
       // caption as it is set at half size, so that shrunk, the two
       // headings stay further apart than their words.
       .totals = {.blueHeading = {1680, 480, 1590, 255},
                  .redHeading = {3270, 480, 1500, 255},
                  .blueSubtotal = {1365, 8280, 1215, 495},
                  .redSubtotal = {3030, 8280, 1215, 495}},
       .shown = true},
      [this] { openScorePanel(); }, [this] { closeScorePanel(); });

  networkPanel.build(*this);
  CommandButton& spare = make(spareButton, "spareButton");
  spare.setBounds(-3000, 600, 975, 375);
  spare.visible = false;
}

void TetrahedronBoard::designMenus() {
  menu(gameMenu, "gameMenu", "&Game");
  shell::buildNewGameItem(*this, newGameItem, "&New", *gameMenu, [this] { newGame(); });
  separator(gameMenu.pointer());
  shell::buildNetworkItems(*this, *gameMenu, serverModeItem, clientModeItem, [this] {
    shell::networkNotice(runtime(),
                         "   This feature was pulled at the last minute due to lack of adequate testing. For now, play "
                         "at a distance through the Keypad menu: say or send each other your moves.");
  });
  separator(gameMenu.pointer());
  menu(addGameItem, "addGameItem", "A&dd another game", gameMenu.pointer()).visible = false;
  shell::buildExitItem(*this, exitItem, "E&xit", *gameMenu, Shortcut::F9);
  separator(gameMenu.pointer());
  menu(pyramidsItem, "pyramidsItem", "&Pyramids", gameMenu.pointer()).onClick = [this](int) { askHowManyPyramids(); };
  separator(gameMenu.pointer());
  shell::buildAboutItem(*this, services_, aboutItem, "&About...", *gameMenu, Shortcut::F2);

  auto table = shell::gamelaunch(services_.boards());
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D  (THIS VERSION!)";
  // This board words the three wall items its own way.
  const char* walls[] = {"3D - Thwonk The Wall", "3D - Thwonk A Bigger Wall", "3D - Thwonk The Great Wall"};
  for (int wall = 1; wall <= 3; ++wall)
    shell::launchItemFor(table, shell::WindowId::wall, wall).caption = walls[wall - 1];
  otherGames.build(*this, services_, shell::WindowId::tetrahedron, table);

  menu(subLevelsMenu, "subLevelsMenu", "Sub-levels");
  menu(boardSizeItems, "boardSizeItems", 1, "Normal original-sized Pyramo  (20 grids)", subLevelsMenu.pointer())
      .checked = true;
  menu(boardSizeItems, "boardSizeItems", 2, "New mirror-sized Pyramo  (36 grids)", subLevelsMenu.pointer());
  for (int i : {1, 2}) boardSizeItems[i].onClick = [this](int index) { chooseBoardSize(index); };

  menu(gamesMenu, "gamesMenu", "Games Menu");
  for (const GameItem& g : gameItemTable) {
    MenuItem& item = menu(gameItems, "gameItems", g.index, g.caption, gamesMenu.pointer());
    const bool separatorShown = g.index == 4 || g.index == 10 || g.index == 16 || g.index == 19;
    item.visible = separatorShown || easyGame(g.index);
    item.onClick = [this](int index) { chooseGame(index); };
  }
  gameItems[ThwonkClassicEasy].checked = true;

  menu(optionsMenu, "optionsMenu", "Options");
  menu(playerItems, "playerItems", 0, "&1 player", optionsMenu.pointer()).checked = true;
  menu(playerItems, "playerItems", 1, "&2 player", optionsMenu.pointer());
  for (int i : {0, 1}) playerItems[i].onClick = [this](int index) { choosePlayers(index); };
  separator(optionsMenu.pointer());
  MenuItem& hide =
      menu(hideMovesItem, "hideMovesItem", "Hide non-scoring  made moves in Thwonk games", optionsMenu.pointer());
  hide.checked = true;
  hide.onClick = [this](int) { toggleHideMoves(); };

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenuWithToggle(
      *this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); }, [this] { closeKeypad(); },
      [this] { giveKeypadBack(); });
  // Both redraw the board, the keypad in view 1, so chosen during a move's
  // flashes or the computer's reply they act as that move ends.
  showGridItem->duringMove = MenuItem::DuringMove::AfterIt;
  showKeypadItem->duringMove = MenuItem::DuringMove::AfterIt;
  shell::buildHelpMenu(*this, services_, "&Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load and the opening animation ---------------------------------------

void TetrahedronBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  claimCounts = {};
  openingtick = 0;
  fullboard = 0;
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  nextOpener = firstOpener;
  view = 1;
  for (int place = 1; place <= lines; ++place) {
    lineNumbers[place].caption.clear();
    lineNumbers[place].visible = false;
  }
  // Placed before the window takes its opening size, so the panel keeps
  // the size the window had then.
  networkPanel.fit(*this);
  height = 11250;
  width = 15000;
  shell::centreBoardWindow(*this, 300);
  scorePanel->left = 8880;
  scorePanel->top = 0;
  resultsList->addItem("");
  circlegame = 1;
  gameOverWords[2].setBounds(1680, 1580, 4500, 1605);
  gameOverWords[0].setBounds(1800, 1680, 4500, 1605);
  gameOverWords[3].setBounds(1800, 3120, 4500, 1605);
  gameOverWords[1].setBounds(1920, 3240, 4500, 1605);
  for (int place = 1; place <= cells; ++place) {
    circles[place].visible = false;
    circleClickAreas[place].caption.clear();
    circleClickAreas[place].visible = false;
  }
  celltable();
  gamemode = ThwonkClassicEasy;
  // Opened again, the board starts as it did the first time: nothing
  // claimed or drawn, no move under way.
  busy = 0;
  noreply = 0;
  turn = shell::Player::Blue;
  points = {};
  thwonkcell = 0;
  forms::clearTables(celltaken, drawncolour, lineowner, cellscored, sideowner, sidecolour);
  openingLock.lock();
  newGameButton->enabled = false;
  // Nobody can move until the opening's New game names the opener.
  claimTurn.mark(*this, shell::Player::None);
}

void TetrahedronBoard::celltable() {
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 3; ++side) cellline[cell][side] = celllineOf(cell, side);
}

// One circle walks through the easy board's places for ten seconds; two
// seconds later the first game starts.
void TetrahedronBoard::showNextOpeningStep() {
  for (int place = 1; place <= easyCells; ++place) circles[place].visible = false;
  ++openingtick;
  if (openingtick == openingTicks) {
    for (int place = 1; place <= easyCells; ++place) circles[place].visible = circleClickAreas[place].visible = true;
    openingTimer->setEnabled(false);
    statusLine->caption = "Click Games Menu or New Game";
    viewName->visible = true;
    viewButtons[0].visible = viewButtons[1].visible = true;
    openingLock.open();
    newGameButton->enabled = true;
    newGame();
    return;
  }
  if (openingtick <= easyCells) circles[openingtick].visible = true;
}

// ---- games and board sizes --------------------------------------------------

void TetrahedronBoard::chooseGame(int index) {
  keypad.forget();
  for (int i : gameItems.indices()) gameItems[i].checked = false;
  for (int place = 1; place <= cells; ++place) circleClickAreas[place].caption.clear();
  showGridItem->checked = false;
  gameItems[index].checked = true;
  for (int place = 1; place <= cells; ++place) circles[place].visible = circleClickAreas[place].visible = false;
  setFocus(*focusTaker);
  statusLine->caption = linePrompt;
  circlegame = 0;
  lastMove->visible = true;
  const GameItem& item = gameItemTable[index];
  if (index == OstrelEasy || index == OstrelFull) {
    gameName->caption = item.name;
    // The keypad shows from the design, under the side panel: the panel
    // gives way, so that the keypad is whole.
    if (keypad.entry->visible)
      closeScorePanel();
    else
      toggleKeypad();
    showGridItem->checked = true;
    gamemode = index;
    shell::writeMovesLeft(*movesLeft, index == OstrelEasy ? 24 : 39, shell::underHeadingWords);
    if (index == OstrelEasy)
      showEasyBoard();
    else
      showFullBoard();
    // The numbers of the view on show: a label plays the line it shows.
    for (int place = 1; place <= lines; ++place) {
      lineNumbers[place].caption = numText(viewnumberOf(view, place));
      lineNumbers[place].visible = place <= boardLines();
    }
    setFocus(*keypad.entry);
    return;
  }
  gameName->caption = item.name;
  if (easyGame(index))
    showEasyBoard();
  else
    showFullBoard();
  gamemode = index;
  showViewButtons();
  // A claim game closes the keypad, also the one the side panel closed.
  if (showKeypadItem->checked) toggleKeypad();
  keypad.forgetClosedForResults();
  for (int place = 1; place <= lines; ++place) {
    lineNumbers[place].caption = numText(viewnumberOf(view, place));
    lineNumbers[place].visible = false;
  }
  for (int place = 1; place <= boardCells(); ++place) circles[place].visible = circleClickAreas[place].visible = true;
  statusLine->caption = "Click a circle to begin playing";
  circlegame = 1;
  shell::writeMovesLeft(*movesLeft, boardCells(), shell::underHeadingWords);
}

// Either item switches to the other size, with its Thwonk (Classic).
void TetrahedronBoard::chooseBoardSize(int) {
  const bool toFull = boardSizeItems[1].checked;
  boardSizeItems[1].checked = !toFull;
  boardSizeItems[2].checked = toFull;
  for (int g : easyGames) gameItems[g].visible = !toFull;
  for (int g : fullGames) gameItems[g].visible = toFull;
  chooseGame(toFull ? ThwonkClassicFull : ThwonkClassicEasy);
}

void TetrahedronBoard::showFullBoard() {
  for (int place = easyLines + 1; place <= lines; ++place) {
    lineStrokes[place].visible = true;
    if (keypad.entry->visible) lineNumbers[place].visible = true;
  }
  fullboard = 1;
}

void TetrahedronBoard::showEasyBoard() {
  for (int place = easyLines + 1; place <= lines; ++place)
    lineStrokes[place].visible = lineNumbers[place].visible = false;
  fullboard = 0;
}

// Ostrel turns, and among the claim games only the Classic ones.
void TetrahedronBoard::showViewButtons() {
  const bool shown = lineGame() || gamemode == ThwonkClassicEasy || gamemode == ThwonkClassicFull ||
                     gamemode == SuperClassicEasy || gamemode == SuperClassicFull;
  viewButtons[0].visible = viewButtons[1].visible = shown;
}

// ---- New game -----------------------------------------------------------------

void TetrahedronBoard::newGame() {
  busy = 0;
  noreply = 0;
  thwonkcell = 0;
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  keypad.readyForNewGame(*this, [this] { closeScorePanel(); });
  claimTurn.mark(*this, shell::Player::Blue);
  lastMove->caption = "Last Move:";
  shell::showInColour(*statusLine, palette::bluecolour);
  drawncolour.fill(0);
  shell::checkPlayers(playerItems, playerItems[1].checked ? 1 : 0);
  gameItems[gamemode].checked = true;
  menuLock.open();
  forms::clearTables(lineowner, sideowner, sidecolour, cellscored, celltaken);
  resetPoints();
  claimCounts = {};  // both counts read 0 again: no claim of the last game counts
  turn = shell::Player::Blue;
  view = 1;
  if (lineGame()) {
    statusLine->caption = linePrompt;
    for (int place = 1; place <= cells; ++place) circles[place].visible = circleClickAreas[place].visible = false;
    shell::writeMovesLeft(*movesLeft, boardLines(), shell::underHeadingWords);
  } else {
    movesleft = boardCells();
    shell::writeMovesLeft(*movesLeft, movesleft, shell::underHeadingWords);
    for (int place = 1; place <= boardCells(); ++place) {
      Shape& circle = circles[place];
      circle.visible = true;
      circle.borderColour = colours::black;
      circle.borderWidth = 1;
      circleClickAreas[place].visible = true;
    }
    statusLine->caption = "Click a circle to start playing";
  }
  drawview();
  for (int place = 1; place <= lines; ++place) {
    Label& number = lineNumbers[place];
    number.caption = numText(place);
    if (!lineGame())
      number.visible = false;
    else if (place <= boardLines())
      number.visible = showGridItem->checked;
    else
      number.visible = false;
  }
  showViewButtons();

  if (shell::takeOpening(nextOpener) == shell::Player::Blue) {
    turn = shell::Player::Blue;
    return;
  }
  turn = shell::Player::Red;
  menuLock.lock(LockStep::RedNamed);
  if (lineGame()) {
    // A claim game chosen before the first line opens with Red too.
    claimTurn.toClaim = shell::Player::Red;
    nameToDraw(shell::Player::Red);
    if (onePlayer()) linescore();
  } else {
    claimTurn.show(*this, shell::Player::Red);
    const int place = randomPick(runtime().rnd(), easyCells);
    if (onePlayer()) {
      noreply = 1;
      claimCircle(place);
    }
  }
  if (showKeypadItem->checked && keypad.entry.loaded()) setFocus(*keypad.entry);
}

// ---- options and panels -------------------------------------------------------

// Two players leave nothing for the computer to finish. Red's opening
// between two players leaves the players open to change.
void TetrahedronBoard::choosePlayers(int index) {
  if (index == 1) busy = 0;
  shell::checkPlayers(playerItems, index);
  shell::handRedsMoveToThePerson(*this);
}

void TetrahedronBoard::toggleHideMoves() { hideMovesItem->checked = !hideMovesItem->checked; }

void TetrahedronBoard::askHowManyPyramids() {
  runtime().msgBox("   There are pyramids in the center of the Tetrahedron. How many are there?", "Well?");
}

// The panel opens where the keypad stands: the keypad gives way, as its own
// item closes it, also in Ostrel. Its numbers leave the board with it, a
// redraw that waits for a move's flashes to end, as the item does.
void TetrahedronBoard::openScorePanel() {
  if (showKeypadItem->checked && keypad.shown() && runtime().moving(*this)) return;
  keypad.closeForResults();
  shell::showScorePanel(*scorePanel, *openScorePanelButton, true);
}

void TetrahedronBoard::closeScorePanel() {
  shell::showScorePanel(*scorePanel, *openScorePanelButton, false);
  keypad.resultsClosed();
}

}  // namespace tetrahedron
