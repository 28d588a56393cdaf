// The wall board's window: its design and menus, the load routine, the
// choice of wall and game, New game with its opener, the options, the
// keypad and the score panel.
#include <string>

#include "boards/wall/wall_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_games.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"

namespace wall {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour chosenWallColour = 0xFFFF80;  // the wall-size label of the built wall
constexpr Colour darkRed = 0x000080;           // Red's heading and total in the score panel
// The outlines of the smallest wall's cubes, then of what the bigger walls add.
constexpr Colour outlineColours[] = {colours::white, 0x80FF80, 0xFFC080};

}  // namespace

WallBoard::WallBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "wall"), services_(services) {}

// ---- design ---------------------------------------------------------------

void WallBoard::design() {
  shell::designBoardWindow(*this, "Thwonk Plexor 2014 in 3D  - Thwonk The Walls", 15300, 10500,
                           [this] { designMenus(); });
  designWall();
  designStatus();
  // The keypad first, so that the score panel lies above it.
  keypad.build(*this, 11640, 1080, {[this] { playTypedBox(); }, [](int) {}, [this] { return !gameOver(); }});
  keypad.entry->setBounds(11640, 1200, 1575, 495);
  keypad.clearButton->setBounds(13440, 1220, 855, 495);
  keypad.clearButton->caption = "Clear";
  designScorePanel();
  networkPanel.build(*this);
  shell::readablePlayTexts(*this);
}

void WallBoard::designWall() {
  for (int line = 1; line <= lines; ++line) {
    const auto [a, b] = lineEnds(line);
    Line& outline = make(wallOutlines, "wallOutlines", line);
    outline.set(a.x, a.y, b.x, b.y);
    outline.borderColour = outlineColours[smallestWallWith(line) - 1];
  }
  for (int line = 1; line <= lines; ++line) {
    const auto [a, b] = lineEnds(line);
    make(lineStrokes, "lineStrokes", line).set(a.x, a.y, b.x, b.y);
  }
  for (int box = 1; box <= boxes; ++box) {
    const Rect oval = ovalOf(box);
    Shape& circle = make(circles, "circles", box);
    circle.shape = ShapeKind::Oval;
    circle.setBounds(oval.left, oval.top, oval.width, oval.height);
  }
  // The number stands in the middle of the oval; the label takes the click
  // from just above it to the oval's foot.
  for (int box = 1; box <= boxes; ++box) {
    const Rect oval = ovalOf(box);
    const int top = oval.top + oval.height / 2 - 105;
    Label& area = make(circleClickAreas, "circleClickAreas", box);
    area.setBounds(oval.left, top, oval.width, oval.top + oval.height - top);
    area.caption = numText(box);
    area.backStyle = BackStyle::Transparent;
    area.alignment = Alignment::Center;
    area.font.bold = true;
    area.foreColour = colours::black;
    area.onClick = [this](int index) { claimCircle(index); };
  }
  const int wallSizeTops[] = {4680, 6120, 7560};
  for (int size = 1; size <= wallSizes; ++size) {
    Label& label = dress(make(wallSizeLabels, "wallSizeLabels", size), numText(size + 2), colours::black,
                         colours::systemButtonFace, 12, true);
    label.setBounds(240, wallSizeTops[size - 1], 375, 375);
    label.alignment = Alignment::Center;
    // In the middle of its button at any size, as a button's caption stands.
    label.centredDown = true;
    label.fixedBorder = true;
    label.onClick = [this](int index) { chooseWall(index); };
  }
}

void WallBoard::designStatus() {
  CommandButton& newButton = make(newGameButton, "newGameButton");
  newButton.caption = "New game";
  newButton.setBounds(180, 180, 1215, 495);
  shell::wireNewGame(newButton, [this] { newGame(); });

  // Each marker stands on the outer side of its count, as wide as the room
  // there allows: shrunk to half, "Your turn" set as small as it reads is
  // wider than the design's box scaled.
  const struct {
    Ctl<Label>&marker, &score;
    const char *markerName, *scoreName;
    Colour colour;
    int markerLeft, scoreLeft;
  } sides[] = {{blueTurnMarker, blueScore, "blueTurnMarker", "blueScore", palette::bluecolour, 1440, 2580},
               {redTurnMarker, redScore, "redTurnMarker", "redScore", palette::redcolour, 4260, 3480}};
  for (const auto& s : sides) {
    dress(make(s.marker, s.markerName), "Your turn", palette::markerMagenta, palette::countBack, 8.25, true)
        .setBounds(s.markerLeft, 240, 1110, 255);
    Label& score = dress(make(s.score, s.scoreName), "0", s.colour, palette::countBack, 18, true);
    score.setBounds(s.scoreLeft, 120, 735, 495);
    score.alignment = Alignment::Right;
  }
  redTurnMarker->visible = false;

  // Set small, "Game = Super Thwonk Plus (Set count)" needs the whole
  // stretch from Red's turn marker to the results button; the last move
  // stands under it, clear of its row.
  Label& status = dress(make(statusLine, "statusLine"), "Click a circle to begin playing", palette::bluecolour,
                        palette::panelGrey, 8.25, true);
  status.setBounds(5400, 120, 4800, 255);
  status.alignment = Alignment::Center;
  Label& name = dress(make(gameName, "gameName"), "", palette::bluecolour, palette::panelGrey, 8.25, true);
  name.setBounds(5400, 420, 4800, 255);
  name.alignment = Alignment::Center;
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", colours::white, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.setBounds(8880, 720, 1500, 255);

  Label& heading = dress(make(movesLeftHeading, "movesLeftHeading"), shell::movesLeftHeading, colours::yellow,
                         palette::boardGrey, 8.25, true);
  heading.backStyle = BackStyle::Transparent;
  // Under the greatest wall, where each has a row of its own as wide as
  // it takes set at half size: beside the wall, whose left edge is at 1200,
  // "Moves left:" would break in two and "109 moves left" in three. After a
  // claim " moves left" follows the number; in bold it and the ring that
  // makes it read on the grey would reach the wall.
  heading.setBounds(120, 8700, 1800, 255);
  Label& left = dress(make(movesLeft, "movesLeft"), "", colours::yellow, palette::boardGrey, 8.25, false);
  left.backStyle = BackStyle::Transparent;
  left.alignment = Alignment::Center;
  left.setBounds(0, 9060, 1185, 255);

  // The shadows first, so that the words lie above them.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{2, "GAME", 2880, 3120, 4500, colours::darkGrey},
                             {3, "OVER", 3120, 4680, 4500, colours::darkGrey},
                             {0, "GAME", 2760, 3000, 4500, palette::flashcolour},
                             {1, "OVER", 3000, 4560, 4500, palette::flashcolour}});
}

void WallBoard::designScorePanel() {
  shell::buildScorePanel(
      *this, {openScorePanelButton, scorePanel, closeScorePanelButton},
      {.openButton = {10440, 120, 375, 375},
       .panel = {11040, 0, 4845, 10095},
       .results = {0, 1080, 3975, 7080},
       .closeButton = {1320, 8880, 1575, 375},
       .closeCaption = "<<<",
       .totals = {.blueHeading = {1440, 480, 1215, 255},
                  .redHeading = {2760, 480, 1215, 255},
                  .blueSubtotal = {1080, 8280, 1215, 495},
                  .redSubtotal = {2520, 8280, 1215, 495},
                  .redColour = darkRed},
       .shown = false},
      [this] { openScorePanel(); }, [this] { closeScorePanel(); });
}

void WallBoard::designMenus() {
  menu(gameMenu, "gameMenu", "&Game");
  shell::buildNewGameItem(*this, newGameItem, "&New", *gameMenu, [this] { newGame(); });
  separator(gameMenu.pointer());
  shell::buildNetworkItems(*this, *gameMenu, serverModeItem, clientModeItem,
                           [this] { shell::networkNotice(runtime()); });
  separator(gameMenu.pointer());
  shell::buildExitItem(*this, exitItem, "E&xit", *gameMenu, Shortcut::F9);
  separator(gameMenu.pointer());
  shell::buildAboutItem(*this, services_, aboutItem, "&About,,,", *gameMenu, Shortcut::F2);

  // The walls are chosen in Sub-Levels, so the 3D group offers only this
  // window's own item in their place.
  auto table = shell::gamelaunch(services_.boards());
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D  (THIS VERSION!)";
  std::erase_if(table[1].items, [](const shell::LaunchItem& item) { return item.wall > 1; });
  for (shell::LaunchItem& item : table[1].items)
    if (item.wall) item = {10, "3D - Thwonk The Walls", shell::WindowId::wall, {}};
  otherGames.build(*this, services_, shell::WindowId::wall, table);

  menu(subLevelsMenu, "subLevelsMenu", "Sub-Levels");
  const char* walls[] = {"Thwonk The Wall", "Thwonk a Bigger Wall", "Thwonk the Great Wall"};
  for (int size = 1; size <= wallSizes; ++size)
    menu(wallItems, "wallItems", size, walls[size - 1], subLevelsMenu.pointer()).onClick = [this](int index) {
      chooseWall(index);
    };

  // Only the claim games are offered; the others' items stay hidden.
  shell::buildGameItems(*this, menu(gamesMenu, "gamesMenu", "Games Menu"), gameItems,
                        {{0, "&Ostrel", false},
                         {1, "&Zendle", false},
                         {2, "&Plexor", false},
                         {3, "-", false},
                         {ThwonkClassic, "Thwonk  (Classic)"},
                         {ThwonkSetCount, "Thwonk  (Set count)"},
                         {6, "-"},
                         {SuperClassic, "Super Thwonk Plus  (Classic)"},
                         {SuperSetCount, "Super Thwonk Plus  (Set count)"},
                         {9, "-", false},
                         {10, "Plexor (Squares)", false}},
                        [this](int index) { chooseGame(index); });

  menu(optionsMenu, "optionsMenu", "Options");
  menu(playerItems, "playerItems", 0, "&1 Player", optionsMenu.pointer()).checked = true;
  menu(playerItems, "playerItems", 1, "&2 Player", optionsMenu.pointer());
  for (int i : {0, 1}) playerItems[i].onClick = [this](int index) { choosePlayers(index); };
  separator(optionsMenu.pointer());
  MenuItem& showLeft = menu(movesLeftItem, "movesLeftItem", "Show number of moves left", optionsMenu.pointer());
  showLeft.checked = true;
  showLeft.onClick = [this](int) { toggleMovesLeft(); };
  separator(optionsMenu.pointer());
  MenuItem& hide =
      menu(hideMovesItem, "hideMovesItem", "Hide non-scoring moves in Thwonk games", optionsMenu.pointer());
  hide.checked = true;
  hide.onClick = [this](int) { toggleHideMoves(); };

  menu(gridMenu, "gridMenu", "&Grid");
  MenuItem& gridItem = menu(showGridItem, "showGridItem", "&Grid", gridMenu.pointer());
  gridItem.shortcut = Shortcut::F11;
  gridItem.onClick = [this](int) { toggleGrid(); };
  keypad.buildMenuWithToggle(
      *this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); }, [this] { closeKeypadForResults(); });
  shell::buildHelpMenu(*this, services_, "&Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void WallBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  claimCounts = {};
  keypad.show(showKeypadItem->checked);
  chooseGame(SuperClassic);
  nextOpener = firstOpener;
  chooseWall(wallOf(services_.main().wallsize.value_or(1)));
  width = 15300;
  height = 10500;
  shell::centreBoardWindow(*this, 300);
  networkPanel.fit(*this);
  for (int line = 1; line <= lines; ++line) {
    lineStrokes[line].visible = false;
    lineStrokes[line].borderWidth = 1;
  }
  // The window opens with its design: no line drawn, no ring wide.
  forms::clearTables(linedrawn, ringdrawn);
  resultsList->addItem("");
  for (int box = 1; box <= boxes; ++box) circleClickAreas[box].caption.clear();
  buildtables();
  // Opened again, the board starts as it did the first time: every box
  // free, Blue to move.
  celltaken.fill(0);
  claimTurn = {};
}

void WallBoard::buildtables() {
  for (int box = 1; box <= boxes; ++box)
    for (int side = 1; side <= 4; ++side) cellline[box][side] = celllineOf(box, side);
}

// ---- the wall and the game ------------------------------------------------

// The wall is built from the boxes' visibility; a box outside it takes no
// click and no claim. The number of moves left shows bare until a claim.
void WallBoard::chooseWall(int size) {
  for (int i = 1; i <= wallSizes; ++i) {
    wallSizeLabels[i].backColour = i == size ? chosenWallColour : colours::systemButtonFace;
    wallItems[i].checked = i == size;
  }
  for (int box = 1; box <= boxes; ++box) {
    const bool shown = boxInWall(size, box);
    circles[box].visible = shown;
    circleClickAreas[box].visible = shown;
  }
  for (int line = 1; line <= lines; ++line) wallOutlines[line].visible = lineInWall(size, line);
  boxcount = boxcountOf(size);
  shell::writeMovesLeft(*movesLeft, boxcount, shell::underHeadingWords);
}

void WallBoard::chooseGame(int index) {
  keypad.forget();
  gamemode = index;
  for (int i : gameItems.indices()) gameItems[i].checked = i == index;
  switch (index) {
    case ThwonkClassic: gameName->caption = "Game = Thwonk (Classic)"; break;
    case ThwonkSetCount: gameName->caption = "Game = Thwonk (Set count)"; break;
    case SuperClassic: gameName->caption = "Game = Super Thwonk Plus (Classic)"; break;
    case SuperSetCount: gameName->caption = "Game = Super Thwonk Plus (Set count)"; break;
    default: break;
  }
}

void WallBoard::newGame() {
  lastMove->caption = "Last move: ";
  if (showGridItem->checked)
    for (int box = 1; box <= boxes; ++box) circleClickAreas[box].caption = numText(box);
  for (int i : gameOverWords.indices()) gameOverWords[i].visible = false;
  for (int size = 1; size <= wallSizes; ++size) wallSizeLabels[size].visible = true;
  keypad.readyForNewGame(*this, [this] { closeScorePanel(); });
  menuLock.open();
  for (int size = 1; size <= wallSizes; ++size)
    if (wallItems[size].checked) chooseWall(size);
  for (int box = 1; box <= boxes; ++box) {
    circles[box].borderColour = colours::systemWindowText;
    circles[box].borderWidth = 1;
  }
  for (int line = 1; line <= lines; ++line) {
    Line& stroke = lineStrokes[line];
    stroke.visible = false;
    stroke.borderWidth = 1;
    stroke.borderColour = colours::black;
  }
  celltaken.fill(0);
  forms::clearTables(linedrawn, ringdrawn);
  claimCounts = {};
  claimCounts.show(*blueScore, *redScore);
  claimTurn.show(*this, shell::Player::Blue, "Click a circle to begin playing");
  shell::writeMovesLeft(*movesLeft, boxcount, shell::underHeadingWords);

  if (shell::takeOpening(nextOpener) == shell::Player::Blue) return;
  claimTurn.show(*this, shell::Player::Red);
  // A random box of the built wall; the other players draw it themselves.
  int box = 0;
  do box = randomPick(runtime().rnd(), boxes);
  while (!inWall(box));
  // The computer's opening is a claim like a second player's: in Red, and
  // the turn passes to Blue with no reply.
  if (onePlayer()) claim(box, false);
}

// ---- options ---------------------------------------------------------------

// The players may change mid-game; the person alone always plays Blue.
void WallBoard::choosePlayers(int index) {
  shell::checkPlayers(playerItems, index);
  shell::handRedsMoveToThePerson(*this);
}

void WallBoard::toggleMovesLeft() {
  const bool shown = !movesLeftItem->checked;
  movesLeftItem->checked = shown;
  movesLeftHeading->visible = movesLeft->visible = shown;
}

void WallBoard::toggleHideMoves() { hideMovesItem->checked = !hideMovesItem->checked; }

// Every number is written, also those of played boxes and of boxes outside
// the wall.
void WallBoard::toggleGrid() {
  const bool shown = !showGridItem->checked;
  for (int box = 1; box <= boxes; ++box) circleClickAreas[box].caption = shown ? numText(box) : "";
  showGridItem->checked = shown;
}

// The keypad brings the grid numbers with it and takes them away again.
void WallBoard::toggleKeypad() {
  const bool shown = !showKeypadItem->checked;
  showKeypadItem->checked = shown;
  if (shown) {
    // The results panel lies where the keypad shows: it gives way, and ">"
    // brings it back.
    if (scorePanel->visible) closeScorePanel();
    keypad.entry->enabled = true;
    keypad.entry->visible = true;
    setFocus(*keypad.entry);
  }
  if (showGridItem->checked != shown) toggleGrid();
  keypad.show(shown);
  keypad.clearButton->visible = shown;
}

// The box keeps the focus for the next number.
void WallBoard::playTypedBox() {
  const auto box = keypad.take();
  if (box && *box >= 1 && *box <= boxes && inWall(*box)) claimCircle(*box);
  keypad.takeKeyboard(*this);
}

// ---- the score panel --------------------------------------------------------

// The panel opens where the keypad stands: the keypad gives way, and its item
// with it. The box numbers stay as they are, so that the keypad comes back to
// the numbers it left, none written again on a claimed box.
void WallBoard::closeKeypadForResults() {
  showKeypadItem->checked = false;
  keypad.show(false);
  keypad.clearButton->visible = false;
}

void WallBoard::openScorePanel() {
  keypad.closeForResults();
  width = 15300;
  shell::showScorePanel(*scorePanel, *openScorePanelButton, true);
}

void WallBoard::closeScorePanel() {
  shell::showScorePanel(*scorePanel, *openScorePanelButton, false);
  keypad.resultsClosed();
}

}  // namespace wall
