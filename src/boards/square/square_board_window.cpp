// The beginner square board's window: its design, load routine, menus and
// New game.
#include "forms/runtime.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "boards/square/square_board.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int dotX(int c) { return 960 + 1320 * c; }
constexpr int dotY(int r) { return 960 + 1440 * r; }
constexpr Colour markerColour = 0xC000C0;

}  // namespace

SquareBoard::SquareBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "square"), services_(services) {}

// ---- design ---------------------------------------------------------------

void SquareBoard::design() {
  caption = "Grendale Plexor 2014 in 2D  -  Beginner's Grendale and Orbfield";
  borderStyle = FormBorder::Sizable;
  backColour = palette::boardGrey;
  designMenus();
  width = 11600;
  height = 9675;
  designBoard();
  designStatus();
}

void SquareBoard::designBoard() {
  for (int line = 1; line <= lines; ++line) {
    const int c = columnOf(line), r = rowOf(line);
    Line& l = make(lineStrokes, "lineStrokes", line);
    if (isVertical(line))
      l.set(dotX(c), dotY(r), dotX(c), dotY(r + 1));
    else
      l.set(dotX(c), dotY(r), dotX(c + 1), dotY(r));
    l.borderColour = designColour(line);
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Shape& circle = make(circles, "circles", cell);
    circle.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    circle.shape = ShapeKind::Circle;
    circle.fillStyle = FillStyle::Solid;
    circle.borderColour = colours::black;
  }
  for (int line = 1; line <= lines; ++line) {
    const int c = columnOf(line), r = rowOf(line);
    Label& area = make(lineClickAreas, "lineClickAreas", line);
    if (isVertical(line))
      area.setBounds(dotX(c) - 120, dotY(r) + 120, 255, 1215);
    else
      area.setBounds(dotX(c) + 120, dotY(r) - 120, 1095, 255);
    area.onClick = [this](int index) { playLine(index); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    area.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    area.onClick = [this](int index) { claimCircle(index); };
  }
}

void SquareBoard::designStatus() {
  Label& status = dress(make(statusLine, "statusLine"), "Click a circle to begin playing", palette::bluecolour,
                        palette::panelGrey, 9.75, true);
  status.setBounds(3764, 120, 3855, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;

  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, palette::panelGrey, 9.75, true);
  name.setBounds(7800, 8400, 3015, 300);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  Label& blue = dress(make(blueScore, "blueScore"), "0", palette::bluecolour, palette::countBack, 24, true);
  blue.setBounds(2640, 120, 735, 495);
  blue.alignment = Alignment::Right;
  Label& red = dress(make(redScore, "redScore"), "0", palette::redcolour, palette::countBack, 24, true);
  red.setBounds(9240, 120, 735, 495);
  red.alignment = Alignment::Right;

  dress(make(bluePlayerName, "bluePlayerName"), " Player 1:", colours::white, palette::bluecolour, 8.25, true)
      .setBounds(1680, 120, 855, 225);
  dress(make(redPlayerName, "redPlayerName"), " Player 2:", colours::white, palette::redcolour, 8.25, true)
      .setBounds(8280, 120, 855, 225);
  Label& blueTurn = dress(make(blueTurnMarker, "blueTurnMarker"), "Your turn", markerColour, palette::countBack, 8.25, false);
  blueTurn.setBounds(1680, 360, 855, 255);
  Label& redTurn = dress(make(redTurnMarker, "redTurnMarker"), "Your turn", markerColour, palette::countBack, 8.25, false);
  redTurn.setBounds(8280, 360, 855, 255);
  redTurn.visible = false;

  for (auto [handle, id, text, colour, left] :
       {std::tuple{&blueHeading, "blueHeading", "Blue points", palette::bluecolour, 8760},
        std::tuple{&redHeading, "redHeading", "Red points", palette::redcolour, 9720}}) {
    Label& heading = dress(make(*handle, id), text, colour, palette::boardGrey, 8.25, true);
    heading.backStyle = BackStyle::Transparent;
    heading.setBounds(left, 720, 960, 255);
  }
  for (auto [handle, id, colour, left] : {std::tuple{&blueSubtotal, "blueSubtotal", palette::bluecolour, 8160},
                                          std::tuple{&redSubtotal, "redSubtotal", palette::redcolour, 9240}}) {
    Label& subtotal = dress(make(*handle, id), "0", colour, palette::boardGrey, 18, true);
    subtotal.backStyle = BackStyle::Transparent;
    subtotal.alignment = Alignment::Right;
    subtotal.setBounds(left, 7920, 1215, 495);
  }
  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(8040, 960, 3015, 6690);
  results.backColour = palette::countBack;

  // The shadows first, so that the words lie above them.
  const struct {
    int index;
    const char* word;
    int left, top, width;
  } words[] = {{2, "GAME", 2040, 3120, 4230},
               {3, "OVER", 2280, 4680, 4080},
               {0, "GAME", 1920, 3000, 4230},
               {1, "OVER", 2160, 4560, 4080}};
  for (const auto& w : words) {
    Label& word = dress(make(gameOverWords, "gameOverWords", w.index), w.word,
                        w.index >= 2 ? 0x404040 : palette::flashcolour, palette::boardGrey, 72, false);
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
  layout.stripLeft = 3840;
  layout.stripTop = 600;
  suddenDeath.build(*this, *optionsMenu, layout);
  Label& clock = make(clockText, "clockText");
  clock.setBounds(11760, 8160, 1455, 255);
  clock.visible = false;
  suddenDeath.clockText = &clock;

  Label& moves = dress(make(movesLeft, "movesLeft"), "54 moves left", colours::yellow, palette::boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.setBounds(3764, 8400, 2000, 255);
  moves.visible = false;
}

void SquareBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); });
  otherGames.build(*this, services_, shell::WindowId::square, shell::gamelaunch());
  subLevels.build(*this, services_.main());

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  const struct {
    int index;
    const char* caption;
    bool shown;
  } items[] = {{0, "Ostrel", true},        {1, "Zendle (2 Player only)", false}, {2, "Thwonk", true},
               {3, "Super Thwonk", true},  {4, "Ribbon Thwonk", false},          {5, "-", true},
               {6, "Line Thwonk", true},   {7, "-", false},                      {8, "Super Thwonk Plus", false}};
  for (const auto& item : items) {
    MenuItem& m = menu(gameItems, "gameItems", item.index, item.caption, &games);
    m.visible = item.shown;
    m.onClick = [this](int index) { chooseGame(index); };
  }
  gameItems[Ostrel].checked = true;

  MenuItem& options = menu(optionsMenu, "optionsMenu", "Options");
  shell::buildPlayerItems(*this, options, playerItems, [this](int index) { choosePlayers(index); });
  separator(&options);

  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void SquareBoard::onLoad() {
  firstmover = 1;
  height = 9675;
  width = 11600;
  left = runtime().host().screenWidth() / 2 - width / 2;
  top = runtime().host().screenHeight() / 2 - height / 2 - 300;
  for (int line = 1; line <= lines; ++line) {
    lineClickAreas[line].backStyle = BackStyle::Transparent;
    linecolour[line] = lineStrokes[line].borderColour;
  }
  suddenDeath.timelimit = 100000;
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].shape = ShapeKind::Circle;
  }
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].backStyle = BackStyle::Transparent;
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = false;
  buildTables();
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move or hold the board busy.
  clearOstrel();
  celltaken.fill(0);
  subLevels.openAsRequested();
  resultsList->addItem(" ");
  chooseGame(Thwonk);
}

void SquareBoard::buildTables() {
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) cellline[cell][side] = celllineOf(cell, side);
  for (int line = 1; line <= lines; ++line) {
    const auto other = twinOf(line);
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
  for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = false;
  for (int line = 1; line <= lines; ++line) lineClickAreas[line].visible = true;
  gamemode = index;
  gameItems[index].checked = true;
  auto circleGame = [this] {
    statusLine->caption = "Click a circle to begin playing";
    for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].visible = true;
    for (int line = 1; line <= lines; ++line) lineClickAreas[line].visible = false;
  };
  switch (index) {
    case Ostrel: gameName->caption = "Game = Ostrel"; break;
    case Zendle:
      playerItems[0].checked = false;
      playerItems[1].checked = true;
      gameName->caption = "Game = Zendle";
      break;
    case Thwonk: circleGame(); gameName->caption = "Game = Thwonk"; break;
    case SuperThwonk: circleGame(); gameName->caption = "Game = Super Thwonk"; break;
    case RibbonThwonk: circleGame(); gameName->caption = "Game = Ribbon Thwonk"; break;
    case LineThwonk: gameName->caption = "Game = Line Thwonk"; break;
    case SuperThwonkPlus: circleGame(); gameName->caption = "Game = Super Thwonk Plus"; break;
    default: break;
  }
}

void SquareBoard::lockMenus(bool locked) {
  for (MenuItem* m : {&*otherGames.menu, &*subLevels.menu, &*gamesMenu, &*optionsMenu}) m->enabled = !locked;
}

void SquareBoard::newGame() {
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  const bool twoPlayers = playerItems[1].checked;
  lockMenus(false);
  suddenDeath.cover->width = suddenDeath.strip->width;
  suddenDeath.stop();
  firstmover = firstmover == 0 ? 1 : 0;
  playerItems[0].checked = !twoPlayers;
  playerItems[1].checked = twoPlayers;
  for (int i = 0; i <= 2; ++i)
    if (gameItems[i].checked) gamemode = i;
  if (gamemode == Ostrel) gameName->caption = "Ostrel";
  if (gamemode == Zendle) gameName->caption = "Zendle";
  if (gamemode == Thwonk) gameName->caption = "Thwonk";
  clearOstrel();
  celltaken.fill(0);
  blueScore->caption = "0";
  redScore->caption = "0";
  statusLine->foreColour = palette::bluecolour;
  statusLine->caption = "Click a line to begin playing";
  if (gameItems[Thwonk].checked || gameItems[SuperThwonk].checked || gameItems[RibbonThwonk].checked)
    statusLine->caption = "Click a circle to begin playing";
  for (int cell = 1; cell <= cells; ++cell) {
    circles[cell].fillColour = backColour;
    circles[cell].borderColour = colours::black;
    circleClickAreas[cell].backColour = backColour;
  }
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].borderWidth = 1;
    lineStrokes[line].borderColour = linecolour[line];
  }
  turn = 0;
  // The markers show who opens. A game that ended, or a move that New game
  // interrupted, may have left them on the other side.
  const bool redOpensLineGame = firstmover == 0 && (gameItems[Ostrel].checked || gameItems[Zendle].checked);
  blueTurnMarker->visible = !redOpensLineGame;
  redTurnMarker->visible = redOpensLineGame;
  if (firstmover != 0) return;
  // Red opens: the board goes on as if Blue had just moved.
  if (gameItems[SuperThwonk].checked) {
    afterSuperThwonkMove();
  } else if (gameItems[RibbonThwonk].checked) {
    afterRibbonThwonkMove();
  } else if (gameItems[Thwonk].checked) {
    afterThwonkMove();
  } else if (gameItems[Ostrel].checked || gameItems[Zendle].checked) {
    turn = 1;
    afterOstrelMove(zendle());
  }
}

void SquareBoard::choosePlayers(int index) {
  if (index == 0 && gameItems[Zendle].checked) {
    runtime().msgBox("   Zendle is a two player game only.");
    return;
  }
  shell::checkPlayers(playerItems, index);
}

}  // namespace square
