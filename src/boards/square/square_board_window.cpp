// The beginner square board's window: its design, load routine, menus and
// New game.
#include "boards/square/square_board.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
// Columns of dots sit 1320 apart from 960, so column 2 is at 960 + 2 × 1320 = 3600.
constexpr int dotX(int c) { return 960 + 1320 * c; }
// Rows sit 1440 apart, so rows are taller than columns are wide; row 5 is at 960 + 5 × 1440 =
// 8160.
constexpr int dotY(int r) { return 960 + 1440 * r; }

}  // namespace

// The board keeps a reference to the services, so they must outlive it.
SquareBoard::SquareBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "square"), services_(services) {}

// ---- design ---------------------------------------------------------------

void SquareBoard::design() {
  // The 11600 by 9675 size given here is set again in onLoad; designMenus runs through the
  // callback, inside the window shell's build.
  shell::designBoardWindow(*this, "Grendale Plexor 2014 in 2D  -  Beginner's Grendale and Orbfield", 11600, 9675,
                           [this] { designMenus(); });
  designBoard();
  designStatus();
  shell::readablePlayTexts(*this);
}

void SquareBoard::designBoard() {
  for (int line = 1; line <= lines; ++line) {
    // The column and row give the line's first dot: a vertical line runs down to row r + 1 and a
    // horizontal one right to column c + 1, so vertical line at c = 0, r = 0 runs from (960, 960)
    // to (960, 2400).
    const int c = grid.columnOf(line), r = grid.rowOf(line);
    Line& l = make(lineStrokes, "lineStrokes", line);
    if (grid.isVertical(line))
      l.set(dotX(c), dotY(r), dotX(c), dotY(r + 1));
    else
      l.set(dotX(c), dotY(r), dotX(c + 1), dotY(r));
    // This design colour is what onLoad copies into linecolour and what New game paints back.
    l.borderColour = designColour(line);
  }
  for (int cell = 1; cell <= cells; ++cell) {
    // Cells go row by row, five to a row: cell 7 gives r = 1, c = 1.
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Shape& circle = make(circles, "circles", cell);
    // The 615 by 495 box starts 360 right of and 480 below its cell's top-left dot, which puts its
    // centre near the middle of the 1320 by 1440 cell.
    circle.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    circle.shape = ShapeKind::Circle;
    circle.fillStyle = FillStyle::Solid;
    // Black is the unclaimed border; a ringed claim replaces it and New game restores it.
    circle.borderColour = colours::black;
  }
  for (int line = 1; line <= lines; ++line) {
    const int c = grid.columnOf(line), r = grid.rowOf(line);
    Label& area = make(lineClickAreas, "lineClickAreas", line);
    // Each area is a 255-wide band over its stroke, starting 120 in from the first dot, so
    // neighbouring areas stop short of the shared dots.
    if (grid.isVertical(line))
      area.setBounds(dotX(c) - 120, dotY(r) + 120, 255, 1215);
    else
      area.setBounds(dotX(c) + 120, dotY(r) - 120, 1095, 255);
    // The index passed to the click is the line number the area was made with, and playLine picks
    // the Ostrel or Line Thwonk move from the game mode.
    area.onClick = [this](int index) { playLine(index); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    // A circle's click area has exactly its circle's bounds; it is shown only while a circle game
    // is chosen.
    area.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    area.onClick = [this](int index) { claimCircle(index); };
  }
}

// All positions are handed to buildGamePanel in one layout, and the Ribbon Thwonk moves-left label
// is made beside it.
void SquareBoard::designStatus() {
  shell::GamePanelLayout layout;
  layout.status = "Click a circle to begin playing";
  layout.statusLine = {3764, 120, 3855, 375};
  // Far enough under the totals that shrunk, its plate keeps clear of them
  // inside its box.
  layout.gameName = {7800, 8520, 3015, 300};
  layout.blueSubtotal = {8160, 7920, 1215, 495};
  layout.redSubtotal = {9240, 7920, 1215, 495};
  layout.resultsList = {8040, 960, 3015, 6690};
  layout.gameLeft = 1920, layout.gameTop = 3000, layout.overLeft = 2160, layout.overTop = 4560;
  layout.stripLeft = 3840, layout.stripTop = 600;
  layout.clockText = {11760, 8160, 1455, 255};
  shell::buildGamePanel(*this, layout);

  // The label is made transparent and hidden; nothing in this file makes it visible.
  Label& moves =
      dress(make(movesLeft, "movesLeft"), shell::movesLeftText(54), colours::yellow, palette::boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.setBounds(3764, 8400, 2000, 255);
  moves.visible = false;
}

// Called from the window shell's build; the Games Menu item indices are the Game values, so 5 and
// 7 are separators and the items marked false are the hidden ones.
void SquareBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); });
  otherGames.build(*this, services_, shell::WindowId::square, shell::gamelaunch(services_.boards()));
  subLevels.build(*this, services_.main());

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  shell::buildGameItems(*this, games, gameItems,
                        {{Ostrel, "Ostrel"},
                         {Zendle, "Zendle (2 Player only)", false},
                         {Thwonk, "Thwonk"},
                         {SuperThwonk, "Super Thwonk"},
                         {RibbonThwonk, "Ribbon Thwonk", false},
                         {5, "-"},
                         {LineThwonk, "Line Thwonk"},
                         {7, "-", false},
                         {SuperThwonkPlus, "Super Thwonk Plus", false}},
                        [this](int index) { chooseGame(index); });
  // This check does not last: onLoad ends by choosing Thwonk, which clears it.
  gameItems[Ostrel].checked = true;

  // Item 0 is one player: onePlayer reads it and choosePlayers refuses it during Zendle.
  shell::buildOptionsMenu(*this, optionsMenu, playerItems, [this](int index) { choosePlayers(index); });

  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void SquareBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  blueCells = redCells = 0;
  // A reopened window starts again with Red opening, whoever opened last.
  nextOpener = firstOpener;
  height = 9675;
  width = 11600;
  shell::centreBoardWindow(*this, 300);
  for (int line = 1; line <= lines; ++line) {
    lineClickAreas[line].backStyle = BackStyle::Transparent;
    // Each line's designed colour is kept here so New game can paint the strokes back to it.
    linecolour[line] = lineStrokes[line].borderColour;
  }
  // Line Thwonk resets the clock to this limit after each move by the person.
  suddenDeath.timelimit = 100000;
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].shape = ShapeKind::Circle;
  }
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].backStyle = BackStyle::Transparent;
  // Circle areas start hidden; choosing Thwonk below shows them again.
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = false;
  buildTables();
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move or hold the board busy.
  clearOstrel();
  // startCircleRound comes after clearOstrel, so both the line game's and the circle flow's state
  // start fresh.
  startCircleRound();
  subLevels.openAsRequested();
  resultsList->addItem(" ");
  // Every load therefore opens on Thwonk with circle clicks live, whatever the menu design
  // checked.
  chooseGame(Thwonk);
}

// Fills cellline with each cell's four sides, twin with each line's twin or 0 where the grid gives
// none, and the 24 inner lines that the computer's Line Thwonk move scans.
void SquareBoard::buildTables() {
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) cellline[cell][side] = celllineOf(cell, side);
  for (int line = 1; line <= lines; ++line) {
    const auto other = grid.twinOf(line);
    twin[line] = other ? other->line : 0;
  }
  innerlines = innerLines();
}

// ---- Games Menu and New game ---------------------------------------------

void SquareBoard::chooseGame(int index) {
  // A different game is a different clock.
  suddenDeath.stop();
  statusLine->caption = "Click a line to begin playing";
  // The hidden Super Thwonk Plus keeps its check mark, which nobody sees.
  for (int i = 0; i <= 7; ++i) gameItems[i].checked = false;
  // Every game starts from the line-game layout, and the circleGame lambda below swaps it for
  // circle games.
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = false;
  for (int line = 1; line <= lines; ++line) lineClickAreas[line].visible = true;
  // The mode is set before the switch, since playsLineThwonkLines and circleGame read it.
  gamemode = index;
  gameItems[index].checked = true;
  // Inside chooseGame this lambda hides the member circleGame(); call this->circleGame() here to
  // test the mode.
  auto circleGame = [this] {
    statusLine->caption = "Click a circle to begin playing";
    for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = true;
    for (int line = 1; line <= lines; ++line) lineClickAreas[line].visible = false;
  };
  switch (index) {
    case Ostrel: gameName->caption = "Game = Ostrel"; break;
    case Zendle:
      // Zendle forces two players; choosePlayers then refuses going back to one player while
      // Zendle is checked.
      playerItems[0].checked = false;
      playerItems[1].checked = true;
      gameName->caption = "Game = Zendle";
      break;
    case Thwonk: circleGame(); gameName->caption = "Game = Thwonk"; break;
    case SuperThwonk: circleGame(); gameName->caption = "Game = Super Thwonk"; break;
    case RibbonThwonk: circleGame(); gameName->caption = "Game = Ribbon Thwonk"; break;
    // Line Thwonk keeps the line click areas, since its moves are lines.
    case LineThwonk: gameName->caption = "Game = Line Thwonk"; break;
    case SuperThwonkPlus: circleGame(); gameName->caption = "Game = Super Thwonk Plus"; break;
    default: break;
  }
}

void SquareBoard::newGame() {
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  // beginNewGame decides who opens; the markers and the Red-opens replay below depend on it.
  const shell::Player opener = shell::beginNewGame(*this);
  // Only these three checks reset the mode; for the others the mode chooseGame set stands, and if
  // several were checked the last in this list would win.
  for (int game : {Ostrel, Zendle, Thwonk})
    if (gameItems[game].checked) gamemode = game;
  // These captions drop the "Game = " prefix that chooseGame writes; the other games keep
  // chooseGame's caption.
  if (gamemode == Ostrel) gameName->caption = "Ostrel";
  if (gamemode == Zendle) gameName->caption = "Zendle";
  if (gamemode == Thwonk) gameName->caption = "Thwonk";
  clearOstrel();
  resetPoints();
  startCircleRound();
  statusLine->caption = "Click a line to begin playing";
  if (gameItems[Thwonk].checked || gameItems[SuperThwonk].checked || gameItems[RibbonThwonk].checked)
    statusLine->caption = "Click a circle to begin playing";
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].borderColour = colours::black;
    circleClickAreas[cell].backColour = backColour;
  }
  for (int line = 1; line <= lines; ++line) {
    // Strokes go back to width 1 and their saved free colour.
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = linecolour[line];
  }
  turn = shell::Player::Blue;
  // The markers show who opens. A game that ended, or a move that New game
  // interrupted, may have left them on the other side.
  const bool redOpens = opener == shell::Player::Red;
  // The markers move to Red only for a line game Red opens; in a circle game the flow run below
  // sets the turn it shows.
  const bool redOpensLineGame = redOpens && (gameItems[Ostrel].checked || gameItems[Zendle].checked);
  blueTurnMarker->visible = !redOpensLineGame;
  redTurnMarker->visible = redOpensLineGame;
  // With Blue opening the board just waits for Blue's click.
  if (!redOpens) return;
  // Red opens: the board goes on as if Blue had just moved.
  if (gameItems[SuperThwonk].checked) {
    // With Red opening, each circle game runs its after-move flow as if Blue had just moved,
    // handing the turn on and letting the computer reply.
    afterSuperThwonkMove();
  } else if (gameItems[RibbonThwonk].checked) {
    afterRibbonThwonkMove();
  } else if (gameItems[Thwonk].checked) {
    afterThwonkMove();
  } else if (gameItems[Ostrel].checked || gameItems[Zendle].checked) {
    // The line game needs turn on Red before its after-move step.
    turn = shell::Player::Red;
    afterOstrelMove(zendle());
  }
}

// Index 0 (one player) is refused while Zendle is checked; otherwise the check moves and, if Red
// is to move, the move is handed to the person.
void SquareBoard::choosePlayers(int index) {
  if (index == 0 && gameItems[Zendle].checked) {
    runtime().msgBox("   Zendle is a two player game only.");
    return;
  }
  shell::checkPlayers(playerItems, index);
  shell::handRedsMoveToThePerson(*this);
}

}  // namespace square
