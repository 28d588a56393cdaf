// The large square board's window: its drawing, status area, keypad panel
// and menus as designed, and the load routine.
#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "boards/large_square/large_square_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/other_games.h"
#include "shell/palette.h"

namespace large_square {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour chosenSizeColour = 0xFFFF80;

constexpr int dotX(int c) { return 960 + 960 * c; }
constexpr int dotY(int r) { return 720 + 960 * r; }

// GAME OVER as designed, over the middle of the largest square.
constexpr int gameLeft = 3000, gameTop = 3240, overLeft = 3240, overTop = 4800;

// The design colours, one letter per line: the vertical lines by segment
// row (top to bottom) and dot column (left to right), the horizontal lines
// by dot row and segment column.
constexpr std::array<std::string_view, 9> verticalColours = {"ADBEBDCDAA", "BAACABEABB", "ECDDCEAEDE",
                                                             "DECBAADBAD", "CABCEEBDCC", "BBAAABEADB",
                                                             "ECDEDADEBE", "ABEDCECAAA", "CEABACBABC"};
constexpr std::array<std::string_view, 10> horizontalColours = {"ECADBCAED", "CEBDEAEBD", "DEBEDBCDA", "ABEDBECBE",
                                                                "ADCEBADEB", "ECEADCDBA", "AEBCEACBE", "BEABCDBDC",
                                                                "DABEABDEA", "ECADBCAED"};

Colour colourOfLetter(char letter) {
  switch (letter) {
    case 'A': return 0x0040C0;
    case 'B': return 0xC000C0;
    case 'C': return 0x00C000;
    case 'D': return 0xC0C000;
    default: return 0x00C0C0;
  }
}

// What the network items say: there is no play over the net yet.
constexpr const char* networkText =
    "   This feature was pulled at the last minute due to lack of adequate testing. A later version may bring "
    "play over the net that sends the moves by itself. Until then, if then happens, you can play online for now by "
    "using the Keypad feature (on the Menu bar) and saying or sending messages. The Keypad did / does form the basis "
    "for how to play online, only it was meant to be more automatic.";

}  // namespace

Colour designColour(int line) {
  const int c = grid.columnOf(line), r = grid.rowOf(line);
  const std::string_view row = grid.isVertical(line) ? verticalColours[static_cast<std::size_t>(r)]
                                                     : horizontalColours[static_cast<std::size_t>(r)];
  return colourOfLetter(row[static_cast<std::size_t>(c)]);
}

LargeSquareBoard::LargeSquareBoard(Runtime& runtime, shell::Services& services)
    : Form(runtime, "largeSquare"), services_(services) {}

// ---- design ---------------------------------------------------------------

void LargeSquareBoard::design() {
  shell::designBoardWindow(*this, "Grendale Plexor 2014 in 2D  -  Super Thwonk Plus in Grendale and Orbfield", 14065,
                           10775, [this] { designMenus(); });
  designBoard();
  designStatus();
  designKeypad();
  movesPanel.build(*this);
  designNetworkPanel();
  shell::readablePlayTexts(*this);
}

void LargeSquareBoard::designBoard() {
  for (int line = 1; line <= lines; ++line) {
    const int c = grid.columnOf(line), r = grid.rowOf(line);
    Line& stroke = make(lineStrokes, "lineStrokes", line);
    if (grid.isVertical(line))
      stroke.set(dotX(c), dotY(r), dotX(c), dotY(r + 1));
    else
      stroke.set(dotX(c), dotY(r), dotX(c + 1), dotY(r));
    stroke.borderColour = designColour(line);
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 9, c = (cell - 1) % 9;
    Shape& circle = make(circles, "circles", cell);
    circle.setBounds(dotX(c) + 240, dotY(r) + 240, 495, 495);
    circle.shape = ShapeKind::Circle;
    circle.fillStyle = FillStyle::Solid;
    circle.fillColour = backColour;
    circle.borderColour = colours::black;
  }
  // The grid's line numbers: under a horizontal line's middle, and beside a
  // vertical line level with the circle's upper half, where no circle or
  // other number lies: the lines across the square at either end of it,
  // drawn wide once played, lie farther from its number than its own line.
  for (int line = 1; line <= lines; ++line) {
    const int c = grid.columnOf(line), r = grid.rowOf(line);
    Label& number = make(lineNumbers, "lineNumbers", line);
    if (grid.isVertical(line)) {
      number.setBounds(dotX(c) + 30, dotY(r) + 300, 360, 180);
    } else {
      number.setBounds(dotX(c) + 300, dotY(r) + 30, 360, 180);
      number.alignment = Alignment::Center;
    }
    number.foreColour = colours::white;
    shell::readableBeside(number, backColour);
    number.font.size = 7;
    number.font.bold = true;
  }
  for (int line = 1; line <= lines; ++line) {
    const int c = grid.columnOf(line), r = grid.rowOf(line);
    Label& area = make(lineClickAreas, "lineClickAreas", line);
    if (grid.isVertical(line))
      area.setBounds(dotX(c) - 120, dotY(r) + 120, 255, 735);
    else
      area.setBounds(dotX(c) + 120, dotY(r) - 120, 735, 255);
    area.backStyle = BackStyle::Transparent;
    area.onClick = [this](int index) { playLine(index); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const int r = (cell - 1) / 9, c = (cell - 1) % 9;
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    area.setBounds(dotX(c) + 240, dotY(r) + 240, 495, 495);
    area.alignment = Alignment::Center;
    area.font.size = 18;
    shell::readableOn(area, circles[cell], backColour);
    area.visible = false;
    area.onClick = [this](int index) { claimCircle(index); };
  }
  for (int size = smallestSize; size <= largestSize; ++size) {
    const bool chosen = size == largestSize;
    Label& button = dress(make(sizeButtons, "sizeButtons", size), numText(size), colours::systemButtonText,
                          chosen ? chosenSizeColour : colours::systemButtonFace, 12, true);
    if (chosen) button.foreColour = colours::black;
    button.setBounds(240, 960 * size, 375, 375);
    button.fixedBorder = true;
    button.alignment = Alignment::Center;
    button.onClick = [this](int index) { chooseSize(index); };
  }
}

void LargeSquareBoard::designStatus() {
  shell::GamePanelLayout layout;
  layout.status = "Click a square to begin playing";
  layout.statusLine = {3740, 120, 3855, 375};
  // At the window's foot: shrunk, the numbers under the largest board's
  // bottom line need the room above it.
  layout.gameName = {120, 9720, 3015, 285};
  // Clear of the New game button by as much as the design had, and as wide
  // as the names set at half size need.
  layout.bluePlayerName = {1560, 120, 1095, 225};
  layout.blueTurnMarker = {1560, 360, 1095, 255};
  layout.redPlayerName = {8100, 120, 1095, 225};
  layout.redTurnMarker = {8100, 360, 1095, 255};
  // Red's heading has no room to move right: Blue's ends where its
  // caption ends, and shrunk reaches left into the room the last move
  // leaves it.
  layout.blueHeading = {10680, 840, 1620, 255};
  layout.redHeading = {12600, 840, 975, 255};
  layout.resultsList = {10680, 1110, 3015, 8025};
  layout.blueSubtotal = {10680, 9360, 1215, 495};
  layout.redSubtotal = {11880, 9360, 1215, 495};
  layout.gameLeft = gameLeft, layout.gameTop = gameTop, layout.overLeft = overLeft, layout.overTop = overTop;
  layout.gameOverColour = colours::systemButtonText;
  layout.boldMarkers = true;
  layout.stripLeft = 3840, layout.stripTop = 600;
  layout.clockText = {14400, 120, 1455, 255};
  shell::buildGamePanel(*this, layout);

  Label& moves =
      dress(make(movesLeft, "movesLeft"), shell::movesLeftText(81), colours::yellow, palette::boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.setBounds(11040, 240, 1575, 195);
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", 0x80C0FF, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.alignment = Alignment::Center;
  // Above the headings' row: shrunk, "Blue points" takes room to its left.
  last.setBounds(10080, 540, 1575, 195);
}

void LargeSquareBoard::designKeypad() {
  // Over the results list only: the last move, which the players read out
  // to each other, the headings and the running totals stay in sight.
  shell::KeypadPanelLayout layout;
  layout.left = 10080;
  layout.top = 1110;
  layout.width = 3855;
  layout.height = 8235;
  layout.backColour = palette::boardGrey;
  layout.padLeft = 600;
  layout.padTop = 600;
  layout.closeLeft = 1320;
  layout.closeTop = 6600;
  layout.openLeft = 12720;
  layout.openTop = 240;
  layout.itemHidesOpen = true;
  keypad.buildPanel(*this, layout,
                    {[this] { playTypedMove(); }, [](int) {}, [this] { return !gameOverWords[0].visible; }});
}

// Large type: the prompts as headings, the address pad on the right.
void LargeSquareBoard::designNetworkPanel() {
  shell::NetworkPanelLayout layout;
  layout.bold = true;
  layout.nameCaption = {840, 1200, 5175, 2415, 24};
  layout.nameBox = {1200, 3840, 4095, 495, 18};
  layout.addressCaption = {6840, 1440, 5775, 2415, 24};
  layout.addressBox = {7440, 3240, 2415, 525, 18};
  for (int key = 1; key <= 9; ++key)
    layout.addressKeys[static_cast<std::size_t>(key)] = {10920 + 960 * ((key - 1) % 3), 2880 + 840 * ((key - 1) / 3),
                                                         855, 735, 18};
  layout.addressKeys[0] = {10920, 5400, 1335, 735, 18};
  layout.addressKeys[10] = {12360, 5400, 1335, 735, 24};
  layout.backButton = {10920, 6840, 1335, 735, 13.5};
  layout.clearButton = {12360, 6840, 1335, 735, 13.5};
  layout.connectButton = {3720, 6000, 2415, 1215, 13.5};
  layout.listenButton = {6480, 6000, 2535, 1215, 13.5};
  layout.cancelButton = {4800, 7560, 3255, 735, 13.5};
  networkPanel.build(*this, layout);
}

void LargeSquareBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); },
                       {.serverModeItem = &serverModeItem, .clientModeItem = &clientModeItem, .networkNotice = [this] {
                          shell::networkNotice(runtime(), networkText);
                        }});

  auto launch = shell::gamelaunch(services_.boards());
  launch[1].caption = "Thwonk Plexor 2014 in 3D";
  otherGames.build(*this, services_, shell::WindowId::largeSquare, launch);

  MenuItem& levels = subLevels.build(*this, services_.main());
  subLevels.changed = [this] { changeSubLevel(); };
  separator(&levels);
  const char* sizeCaptions[] = {"5 by 5 square", "6 by 6 Square", "7 by 7 Square", "8 by 8 Square", "9 by 9 square"};
  for (int size = smallestSize; size <= largestSize; ++size)
    menu(sizeItems, "sizeItems", size, sizeCaptions[size - smallestSize], &levels).onClick = [this](int index) {
      chooseSize(index);
    };
  sizeItems[largestSize].checked = true;

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  shell::buildGameItems(*this, games, gameItems,
                        {{Ostrel, "Ostrel"},
                         {Zendle, "Zendle (2 Player only)", false, false},
                         {Thwonk, "Thwonk"},
                         {SuperThwonk, "Super Thwonk"},
                         {SuperThwonkPlus, "Super Thwonk Plus"},
                         {RibbonThwonk, "Ribbon Thwonk"}},
                        [this](int index) { chooseGame(index); });
  gameItems[SuperThwonkPlus].checked = true;

  shell::buildOptionsMenu(*this, optionsMenu, playerItems, [this](int index) { choosePlayers(index); });

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenu(
      *this, keypadMenu, showKeypadItem, [this] { return showGridItem->checked; }, [this] { toggleGrid(); });

  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void LargeSquareBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  blueCells = redCells = 0;
  networkPanel.fit(*this);
  width = 14065;
  height = 10775;
  shell::centreBoardWindow(*this, 300);
  nextOpener = firstOpener;
  movesPanel.place(7800);
  // As the window's first showing would resize it.
  movesPanel.fit(*this);
  boardsize = largestSize;
  roundlogged = 0;
  suddenDeath.timelimit = 100000;
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) cellline[cell][side] = grid.cellline(cell, side);
  for (int line = 1; line <= lines; ++line) {
    const auto other = grid.twinOf(line);
    twin[line] = other ? other->line : 0;
  }
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move, hold the board busy or count.
  clearOstrel();
  startCircleRound();
  subLevels.openAsRequested();
  gameItems[RibbonThwonk].enabled = !orbfield();
  resultsList->addItem(" ");
  chooseGame(SuperThwonkPlus);
}

void LargeSquareBoard::onResize() { movesPanel.fit(*this); }

// A smaller square lies in the grid's top left corner: GAME OVER moves
// with its middle, half a cell for every row and column left out.
void LargeSquareBoard::placeGameOver(int size) {
  const int shift = (dotX(size) - dotX(largestSize)) / 2;
  const int shadow = 120;
  gameOverWords[0].left = gameLeft + shift;
  gameOverWords[0].top = gameTop + shift;
  gameOverWords[1].left = overLeft + shift;
  gameOverWords[1].top = overTop + shift;
  gameOverWords[2].left = gameLeft + shadow + shift;
  gameOverWords[2].top = gameTop + shadow + shift;
  gameOverWords[3].left = overLeft + shadow + shift;
  gameOverWords[3].top = overTop + shadow + shift;
}

}  // namespace large_square
