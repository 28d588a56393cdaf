// The beginner square board's window: its design, load routine, menus and
// New game.
#include "forms/runtime.h"
#include "shell/menu_items.h"
#include "shell/palette.h"
#include "boards/square/form1.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
// Dot centres lie 1320 apart across and 1440 apart down, starting at 960. Example: column 2 is at
// 960 + 2640 = 3600.
constexpr int dotX(int c) { return 960 + 1320 * c; }
constexpr int dotY(int r) { return 960 + 1440 * r; }
constexpr Colour boardGrey = 0x808080;
constexpr Colour panelGrey = 0xC0C0C0;
constexpr Colour countBack = 0xE0E0E0;
constexpr Colour markerColour = 0xC000C0;

}  // namespace

Form1::Form1(Runtime& runtime, shell::Services& services) : Form(runtime, "square"), services_(services) {}

// ---- design ---------------------------------------------------------------

void Form1::design() {
  // Menus are built before the board and status, because designStatus hands the Options menu ks to
  // the sudden-death clock.
  caption = "Grendale Plexor 2014 in 2D  -  Beginner's Grendale and Orbfield";
  borderStyle = FormBorder::Sizable;
  backColour = boardGrey;
  designMenus();
  width = 11600;
  height = 9675;
  designBoard();
  designStatus();
}

void Form1::designBoard() {
  for (int line = 1; line <= lines; ++line) {
    // A vertical line runs from its dot down to the next row's dot. A horizontal one runs across
    // to the next column's dot.
    const int c = columnOf(line), r = rowOf(line);
    Line& l = make(ln1, "ln1", line);
    if (isVertical(line))
      l.set(dotX(c), dotY(r), dotX(c), dotY(r + 1));
    else
      l.set(dotX(c), dotY(r), dotX(c + 1), dotY(r));
    // The design colour is saved by onLoad into linecolour, and New game restores lines from it.
    l.borderColour = designColour(line);
  }
  for (int cell = 1; cell <= cells; ++cell) {
    // Cells run five to a row. Example: cell 7 gives row 1, column 1.
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Shape& circle = make(Shape1, "Shape1", cell);
    circle.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    circle.shape = ShapeKind::Circle;
    circle.fillStyle = FillStyle::Solid;
    circle.borderColour = colours::black;
  }
  for (int line = 1; line <= lines; ++line) {
    const int c = columnOf(line), r = rowOf(line);
    // Each line gets a 255-wide click strip over it, starting 120 past its dot and 120 before its
    // line, so a click near the line selects it.
    Label& area = make(Label1, "Label1", line);
    if (isVertical(line))
      area.setBounds(dotX(c) - 120, dotY(r) + 120, 255, 1215);
    else
      area.setBounds(dotX(c) + 120, dotY(r) - 120, 1095, 255);
    // The handler receives the control's index, which is the line number.
    area.onClick = [this](int index) { Label1_Click(index); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 5, c = (cell - 1) % 5;
    Label& area = make(Label2, "Label2", cell);
    // Each circle's click area has exactly the circle's bounds.
    area.setBounds(dotX(c) + 360, dotY(r) + 480, 615, 495);
    area.onClick = [this](int index) { Label2_Click(index); };
  }
}

void Form1::designStatus() {
  // Game logic reads this label's caption and colour as state. Its colour names the mover, and the
  // text "Thwonk!" stops the turn handover.
  Label& status = dress(make(Label33, "Label33"), "Click a circle to begin playing", palette::bluecolour, panelGrey, 9.75, true);
  status.setBounds(3764, 120, 3855, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;

  Label& name = dress(make(Label36, "Label36"), "Game = Ostrel", palette::bluecolour, panelGrey, 9.75, true);
  name.setBounds(7800, 8400, 3015, 300);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  // Scores start as the text "0". blueCount and redCount parse them, and New game writes "0" back.
  Label& blue = dress(make(Label5, "Label5", 0), "0", palette::bluecolour, countBack, 24, true);
  blue.setBounds(2640, 120, 735, 495);
  blue.alignment = Alignment::Right;
  Label& red = dress(make(Label6, "Label6"), "0", palette::redcolour, countBack, 24, true);
  red.setBounds(9240, 120, 735, 495);
  red.alignment = Alignment::Right;

  dress(make(play, "play", 1), " Player 1:", colours::white, palette::bluecolour, 8.25, true).setBounds(1680, 120, 855, 225);
  dress(make(play, "play", 2), " Player 2:", colours::white, palette::redcolour, 8.25, true).setBounds(8280, 120, 855, 225);
  // Index 1 is Blue's marker on the left and index 0 is Red's on the right. Only Blue's shows at
  // first.
  Label& blueTurn = dress(make(Label4, "Label4", 1), "Your turn", markerColour, countBack, 8.25, false);
  blueTurn.setBounds(1680, 360, 855, 255);
  Label& redTurn = dress(make(Label4, "Label4", 0), "Your turn", markerColour, countBack, 8.25, false);
  redTurn.setBounds(8280, 360, 855, 255);
  redTurn.visible = false;

  for (auto [index, text, colour, left] : {std::tuple{1, "Blue points", palette::bluecolour, 8760},
                                           std::tuple{2, "Red points", palette::redcolour, 9720}}) {
    Label& heading = dress(make(Label7, "Label7", index), text, colour, boardGrey, 8.25, true);
    heading.backStyle = BackStyle::Transparent;
    heading.setBounds(left, 720, 960, 255);
  }
  // Labels 5 and 6 of Label7 are the subtotals handed to recordgame.
  for (auto [index, colour, left] : {std::tuple{5, palette::bluecolour, 8160}, std::tuple{6, palette::redcolour, 9240}}) {
    Label& subtotal = dress(make(Label7, "Label7", index), "0", colour, boardGrey, 18, true);
    subtotal.backStyle = BackStyle::Transparent;
    subtotal.alignment = Alignment::Right;
    subtotal.setBounds(left, 7920, 1215, 495);
  }
  ListBox& results = make(List2, "List2");
  results.setBounds(8040, 960, 3015, 6690);
  results.backColour = countBack;

  // The shadows first, so that the words lie above them.
  const struct {
    int index;
    const char* word;
    int left, top, width;
  } words[] = {{2, "GAME", 2040, 3120, 4230}, {3, "OVER", 2280, 4680, 4080}, {0, "GAME", 1920, 3000, 4230}, {1, "OVER", 2160, 4560, 4080}};
  for (const auto& w : words) {
    Label& word = dress(make(Label15, "Label15", w.index), w.word, w.index >= 2 ? 0x404040 : palette::flashcolour, boardGrey, 72, false);
    word.font.name = "Arial";
    word.backStyle = BackStyle::Transparent;
    word.setBounds(w.left, w.top, w.width, 1605);
    word.visible = false;
  }

  CommandButton& newGame = make(Command1, "Command1");
  newGame.caption = "New game";
  newGame.setBounds(180, 180, 1215, 495);
  shell::wireNewGame(newGame, [this] { gmc_Click(); });

  shell::SuddenDeathLayout layout;
  layout.stripLeft = 3840;
  layout.stripTop = 600;
  // ks must already exist here, which design's order ensures.
  suddenDeath.build(*this, *ks, layout);
  Label& clockText = make(Label11, "Label11");
  clockText.setBounds(11760, 8160, 1455, 255);
  clockText.visible = false;
  suddenDeath.clockText = &clockText;

  // Hidden at first. circleFlow rewrites it with the free circle count when the rules ask for it.
  Label& movesLeft = dress(make(Label12, "Label12"), "54 moves left", colours::yellow, boardGrey, 8.25, true);
  movesLeft.backStyle = BackStyle::Transparent;
  movesLeft.setBounds(3764, 8400, 2000, 255);
  movesLeft.visible = false;
}

void Form1::designMenus() {
  MenuItem& gameMenu = menu(amc, "amc", "&Game");
  MenuItem& newItem = menu(gmc, "gmc", "New", &gameMenu);
  newItem.shortcut = Shortcut::F5;
  shell::wireNewGame(newItem, [this] { gmc_Click(); });
  separator(&gameMenu);
  MenuItem& exitItem = menu(ex, "ex", "E&xit", &gameMenu);
  exitItem.shortcut = Shortcut::F9;
  shell::wireExit(exitItem, runtime());
  separator(&gameMenu);
  shell::wireAbout(menu(abtt, "abtt", "&About...", &gameMenu), services_);

  otherGames.build(*this, services_, shell::WindowId::square, shell::gamelaunch());
  subLevels.build(*this, services_.main());

  MenuItem& games = menu(sks, "sks", "Games Menu");
  const struct {
    int index;
    const char* caption;
    bool shown;
  } items[] = {{0, "Ostrel", true},        {1, "Zendle (2 Player only)", false}, {2, "Thwonk", true},
               {3, "Super Thwonk", true},  {4, "Ribbon Thwonk", false},          {5, "-", true},
               {6, "Line Thwonk", true},   {7, "-", false},                      {8, "Super Thwonk Plus", false}};
  for (const auto& item : items) {
    MenuItem& m = menu(game, "game", item.index, item.caption, &games);
    m.visible = item.shown;
    m.onClick = [this](int index) { game_Click(index); };
  }
  game[0].checked = true;

  MenuItem& options = menu(ks, "ks", "Options");
  const char* players[] = {"1 player verus the computer", "2 Players", "3 Players", "2 Players versus the computer"};
  for (int i = 0; i < 4; ++i) {
    MenuItem& m = menu(ip, "ip", i, players[i], &options);
    // Only the first two player options are shown.
    m.visible = i < 2;
    m.onClick = [this](int index) { ip_Click(index); };
  }
  ip[0].checked = true;
  separator(&options);

  shell::buildHelpMenu(*this, services_, "Rules and Help", th, rh, abt);
}

// ---- load -----------------------------------------------------------------

void Form1::onLoad() {
  // Set to 1 so that the first New game flips it to 0 and Red opens.
  firstmover = 1;
  height = 9675;
  width = 11600;
  left = runtime().host().screenWidth() / 2 - width / 2;
  // The window is centred on the screen, then raised by 300.
  top = runtime().host().screenHeight() / 2 - height / 2 - 300;
  for (int line = 1; line <= lines; ++line) {
    Label1[line].backStyle = BackStyle::Transparent;
    // Saves each line's design colour for New game to restore.
    linecolour[static_cast<std::size_t>(line)] = ln1[line].borderColour;
  }
  suddenDeath.timelimit = 100000;
  for (int cell = 1; cell <= cells; ++cell) {
    Shape1[cell].fillColour = backColour;
    Shape1[cell].shape = ShapeKind::Circle;
  }
  for (int cell = 1; cell <= cells; ++cell) Label2[cell].backStyle = BackStyle::Transparent;
  for (int cell = 1; cell <= cells; ++cell) Label2[cell].visible = false;
  // start fills cellline, on which every side lookup depends. It must run before any play.
  start();
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move or hold the board busy.
  lineowner.fill(0);
  for (auto& row : sideowner) row.fill(0);
  cellscored.fill(0);
  celltaken.fill(0);
  busy = 0;
  turn = 0;
  mover = 0;
  // The sub-levels and game selection run after the reset, so they start from a clear board.
  subLevels.openAsRequested();
  List2->addItem(" ");
  // The board opens on Thwonk, whose check replaces the design's check on Ostrel.
  game_Click(Thwonk);
}

void Form1::start() {
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side)
      cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)] = celllineOf(cell, side);
  for (std::size_t k = 0; k < innerLines().size(); ++k) innerlines[k + 1] = innerLines()[k];
}

// ---- Games Menu and New game ---------------------------------------------

void Form1::game_Click(int index) {
  // A different game is a different clock.
  suddenDeath.stop();
  Label33->caption = "Click a line to begin playing";
  // Every listed item is unchecked before the chosen one is checked.
  for (int i = 0; i <= 7; ++i) game[i].checked = false;
  // Line games show the line strips and hide the circle areas. circleGame below swaps them.
  for (int cell = 1; cell <= cells; ++cell) Label2[cell].visible = false;
  for (int line = 1; line <= lines; ++line) Label1[line].visible = true;
  gamemode = index;
  game[index].checked = true;
  auto circleGame = [this] {
    Label33->caption = "Click a circle to begin playing";
    for (int cell = 1; cell <= cells; ++cell) Label2[cell].visible = true;
    for (int line = 1; line <= lines; ++line) Label1[line].visible = false;
  };
  switch (index) {
    case Ostrel: Label36->caption = "Game = Ostrel"; break;
    case Zendle:
      // Zendle switches the player option to two players.
      ip[0].checked = false;
      ip[1].checked = true;
      Label36->caption = "Game = Zendle";
      break;
    case Thwonk: circleGame(); Label36->caption = "Game = Thwonk"; break;
    case SuperThwonk: circleGame(); Label36->caption = "Game = Super Thwonk"; break;
    case RibbonThwonk: circleGame(); Label36->caption = "Game = Ribbon Thwonk"; break;
    case LineThwonk: Label36->caption = "Game = Line Thwonk"; break;
    case SuperThwonkPlus: circleGame(); Label36->caption = "Game = Super Thwonk Plus"; break;
    default: break;
  }
}

void Form1::lockMenus(bool locked) {
  // Other games, levels, Games and Options stay disabled during play until New game unlocks them.
  for (MenuItem* m : {&*otherGames.menu, &*subLevels.menu, &*sks, &*ks}) m->enabled = !locked;
}

void Form1::gmc_Click() {
  busy = 0;
  for (int i : Label15.indices()) Label15[i].visible = false;
  const bool twoPlayers = ip[1].checked;
  lockMenus(false);
  // The clock's cover is reset to the full strip width.
  suddenDeath.cover->width = suddenDeath.strip->width;
  suddenDeath.stop();
  // The opener alternates each New game: 0 means Red opens.
  firstmover = firstmover == 0 ? 1 : 0;
  ip[0].checked = !twoPlayers;
  ip[1].checked = twoPlayers;
  // Only items 0 to 2 reset gamemode here. Any other game keeps its current gamemode.
  for (int i = 0; i <= 2; ++i)
    if (game[i].checked) gamemode = i;
  if (gamemode == Ostrel) Label36->caption = "Ostrel";
  if (gamemode == Zendle) Label36->caption = "Zendle";
  if (gamemode == Thwonk) Label36->caption = "Thwonk";
  lineowner.fill(0);
  for (auto& row : sideowner) row.fill(0);
  cellscored.fill(0);
  celltaken.fill(0);
  Label5[0].caption = "0";
  Label6->caption = "0";
  Label33->foreColour = palette::bluecolour;
  Label33->caption = "Click a line to begin playing";
  if (game[2].checked || game[3].checked || game[4].checked) Label33->caption = "Click a circle to begin playing";
  for (int cell = 1; cell <= cells; ++cell) {
    Shape1[cell].fillColour = backColour;
    Shape1[cell].borderColour = colours::black;
    Label2[cell].backColour = backColour;
  }
  for (int line = 1; line <= lines; ++line) {
    // Width 1 marks a line undrawn for the line-width checks in Line Thwonk and the recount.
    ln1[line].borderWidth = 1;
    ln1[line].borderColour = linecolour[static_cast<std::size_t>(line)];
  }
  turn = 0;
  if (firstmover != 0) return;
  // Red opens.
  if (game[SuperThwonk].checked) {
    // The circle flow flips the blue status to Red. In one-player games the computer then takes a
    // circle.
    checkssmoves();
  } else if (game[RibbonThwonk].checked) {
    chockmoves();
  } else if (game[Thwonk].checked) {
    chackmoves();
  } else if (game[Ostrel].checked || game[Zendle].checked) {
    // turn 1 makes checkwins treat Red as the mover. With nothing drawn it scores nothing, and in
    // one-player Ostrel the computer draws the first line.
    turn = 1;
    checkwins();
  }
}

void Form1::ip_Click(int index) {
  if (index == 0) {
    if (game[Zendle].checked) {
      // The one-player option is refused while Zendle is checked, and the checks stay unchanged.
      runtime().msgBox("   Zendle is a two player game only.");
      return;
    }
    ip[0].checked = true;
    ip[1].checked = false;
  } else if (index == 1) {
    ip[0].checked = false;
    ip[1].checked = true;
  }
}


}  // namespace square
