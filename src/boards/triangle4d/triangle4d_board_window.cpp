// The 4D triangle board's window: its drawing, status area and menus as
// designed, the load routine, the choice of game and players, the grid, the
// keypad and the hint options.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "boards/triangle4d/triangle4d_board.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/game_panel.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/player_change.h"
#include "shell/results.h"

namespace triangle4d {

using namespace forms;
namespace palette = shell::palette;

namespace {

// Fore colour of the safeMovesLeft label, the count that the super hint shows.
constexpr Colour countColour = 0xFFFF80;
// Side of each circle's square and of the click area laid over it. Both are centred on
// circleCentre by taking off half of it: a centre at (3600, 4080) gives a box from (3435, 3915),
// 330 wide and 330 high.
constexpr int circleSize = 330;

// Caption of the levelNote label under the middle cube.
const char* const levelNoteText =
    "If you are not familiar with this level and are confused, turn on the grid on to see possible moves - Inside "
    "the middle cube is the common outside of both the left and the right cubes";

// Shown by the game menu's network notice, which the server and client mode items lead to.
const char* const networkText =
    "   This feature was pulled at the last minute due to lack of adequate testing. Meanwhile you can play with "
    "someone far away with the Keypad on the menu bar: say or send each other your moves as messages.";

}  // namespace

// Only keeps the services. Every control is made in design, and the game state is set in onLoad.
Triangle4dBoard::Triangle4dBoard(Runtime& runtime, shell::Services& services)
    : Form(runtime, "triangle4d"), services_(services) {}

// ---- design ---------------------------------------------------------------

void Triangle4dBoard::design() {
  // designMenus makes optionsMenu, and designControls later hands *optionsMenu to the sudden-death
  // clock, so the menus must exist before designControls runs.
  shell::designBoardWindow(*this, "Quellspan Plexor 2014 in 4D  -  Thwonk Pyramo in 4D", 19215, 10815,
                           [this] { designMenus(); });
  // Stretched so that onLoad can size it to the whole client area.
  Image& picture = make(boardPicture, "boardPicture");
  picture.stretch = true;
  designDrawing();
  designStatus();
  designControls();
  placeLineNumbers();
  shell::readablePlayTexts(*this);
}

void Triangle4dBoard::designDrawing() {
  // One stroke per copy of each line. The tables read a copy's key by its digits: the last digit
  // is the member, and the tens digit is the projection.
  for (int line = 1; line <= lines; ++line)
    for (int key : allCopies(line)) {
      const Segment s = strokeEnds(key);
      Line& stroke = make(lineStrokes, "lineStrokes", key);
      stroke.set(s.a.x, s.a.y, s.b.x, s.b.y);
      stroke.borderColour = designColour(key);
      // A hidden copy keeps its stroke but is not drawn. placeLineNumbers also leaves hidden
      // copies out when it keeps the numbers clear of strokes.
      stroke.visible = !hiddenCopy(key);
      // The edges at the hidden back corner lie behind the cube.
      if (line >= 6 && line <= 8) stroke.borderStyle = LineStyle::Dash;
    }
  for (int cell = 1; cell <= cells; ++cell) {
    const Point c = circleCentre(cell);
    Shape& circle = make(circles, "circles", cell);
    circle.shape = ShapeKind::Circle;
    // The circles start hidden by onLoad and are shown only for Thwonk games by chooseGame.
    circle.setBounds(c.x - circleSize / 2, c.y - circleSize / 2, circleSize, circleSize);
  }
  // A click up to ten pixels beside a stroke still finds it; where strokes
  // are closer, the nearest takes it.
  constexpr int reach = 150;
  auto addArea = [&](int index) {
    // The area's box is the stroke's bounding box grown by reach on every side. A stroke from
    // (1000, 2000) to (2000, 2500) gets a box at (850, 1850), 1300 wide and 800 high. hitLine
    // keeps the exact segment, so that a click in overlapping boxes goes to the nearest stroke.
    const Segment s = clickStroke(index);
    Label& area = make(lineClickAreas, "lineClickAreas", index);
    area.setBounds(std::min(s.a.x, s.b.x) - reach, std::min(s.a.y, s.b.y) - reach, std::abs(s.b.x - s.a.x) + 2 * reach,
                   std::abs(s.b.y - s.a.y) + 2 * reach);
    area.hitLine = HitLine{s.a.x, s.a.y, s.b.x, s.b.y};
    area.backStyle = BackStyle::Transparent;
    // The handler gets the area's index, not the line number; the index is the line less one.
    area.onClick = [this](int i) { playLine(i); };
  };
  // One area per line at indexes 0 to lines-1. clickStroke gives indexes 30, 38 and 46 only the
  // first half of their stroke and any index from 300 the second half. The second areas sit at ten
  // times the first's index, which is where placeLineNumbers looks for them.
  for (int index = 0; index < lines; ++index) addArea(index);
  for (int index : secondClickAreas) addArea(index);
  for (int move = 1; move <= moves; ++move) {
    const Point p = numberPlace(move);
    Label& number = make(lineNumbers, "lineNumbers", move);
    number.caption = numText(move);
    // One-digit numbers get a narrower box than two-digit ones.
    number.setBounds(p.x, p.y, move <= 9 ? 135 : 255, 240);
    shell::readableBeside(number, backColour);
    number.font.size = 9.75;
    // A grid number clicked plays the move it names, the same path a typed number takes in Ostrel.
    number.onClick = [this](int m) { playGridNumber(m); };
  }
  for (int cell = 1; cell <= cells; ++cell) {
    const Point c = circleCentre(cell);
    Label& area = make(circleClickAreas, "circleClickAreas", cell);
    area.setBounds(c.x - circleSize / 2, c.y - circleSize / 2, circleSize, circleSize);
    area.backStyle = BackStyle::Transparent;
    area.alignment = Alignment::Center;
    // The number in the middle of its circle, at any size.
    area.centredDown = true;
    area.font.size = 13.5;
    area.font.bold = true;
    // The caption is made readable against both the circle's ring and the board grey, since
    // toggleGrid writes cell numbers into these areas.
    shell::readableOn(area, circles[cell], palette::boardGrey);
    // Clicks on a circle claim that cell, the Thwonk games' move.
    area.onClick = [this](int i) { claimCircle(i); };
  }
}

void Triangle4dBoard::designStatus() {
  Label& status = dress(make(statusLine, "statusLine"), "Click a line to begin playing", palette::bluecolour,
                        palette::panelGrey, 9.75, true);
  status.setBounds(3720, 120, 3855, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;
  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, palette::panelGrey, 9.75, true);
  // Under the middle cube, wide enough for the longest game's name on one row.
  name.setBounds(7410, 8040, 4500, 300);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  Label& moves =
      dress(make(movesLeft, "movesLeft"), shell::movesLeftText(36), colours::yellow, palette::boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.setBounds(7560, 8460, 1815, 255);
  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", 0x80C0FF, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.setBounds(9960, 8460, 1815, 255);
  Label& note = dress(make(levelNote, "levelNote"), levelNoteText, colours::white, palette::boardGrey, 8.25, false);
  note.backStyle = BackStyle::Transparent;
  note.setBounds(7080, 8820, 5175, 855);

  // Each player's name and marker as wide as their captions are set at half
  // size, where the smallest face that reads is wider than the design's
  // scaled: Blue's reach right between the New game button and the status
  // line, pushing its count along, Red's reach left towards the middle.
  for (auto [player, marker, score, names, colour, left, countLeft] :
       {std::tuple{&bluePlayerName, &blueTurnMarker, &blueScore, "blue", palette::bluecolour, 1560, 2820},
        std::tuple{&redPlayerName, &redTurnMarker, &redScore, "red", palette::darkredcolour, 13920, 15240}}) {
    // The colour name builds each control's name, such as "bluePlayerName", and picks the caption
    // Player 1 or Player 2.
    const std::string prefix = names;
    dress(make(*player, prefix + "PlayerName"), prefix == "blue" ? " Player 1:" : " Player 2:", colours::white, colour,
          8.25, true)
        .setBounds(left, 120, 1215, 225);
    Label& turn =
        dress(make(*marker, prefix + "TurnMarker"), "Your turn", palette::markerPurple, palette::countBack, 8.25, true);
    turn.setBounds(left, 360, 1215, 255);
    turn.fixedBorder = true;
    Label& count = dress(make(*score, prefix + "Score"), "0", colour, palette::countBack, 24, true);
    count.setBounds(countLeft, 120, 735, 495);
    count.alignment = Alignment::Right;
  }
  // Blue moves first. The visible marker and claimTurn.toClaim must agree, since screenFaults
  // checks the marker against claimTurn.toClaim in Thwonk games.
  redTurnMarker->visible = false;
  claimTurn.toClaim = shell::Player::Blue;

  // The results list and the two subtotals below start hidden.
  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(14160, 7200, 3255, 1830);
  results.backColour = palette::countBack;
  results.foreColour = colours::black;
  results.visible = false;
  resultTotals = {};  // with the captions that show them
  for (auto [handle, id, colour, left] : {std::tuple{&blueSubtotal, "blueSubtotal", palette::bluecolour, 14160},
                                          std::tuple{&redSubtotal, "redSubtotal", palette::darkredcolour, 16200}}) {
    Label& total = dress(make(*handle, id), "0", colour, palette::boardGrey, 18, true);
    total.backStyle = BackStyle::Transparent;
    total.alignment = Alignment::Right;
    total.setBounds(left, 9120, 1215, 495);
    total.visible = false;
  }

  // The shadows first, so that the words lie above them. Each word's box
  // fits it: a number in a circle beside a word stands clear of the word,
  // not of the empty box past it.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{2, "GAME", 5160, 5520, 4230, colours::darkGrey},
                             {3, "OVER", 10440, 5520, 4230, colours::darkGrey},
                             {0, "GAME", 5040, 5400, 4230, colours::systemButtonText},
                             {1, "OVER", 10320, 5400, 4230, colours::systemButtonText}},
                            true);

  // A single click copies the chosen hint into the keypad entry. A double click copies it and
  // plays it through playHint.
  ListBox& hints = make(hintsList, "hintsList");
  hints.setBounds(7680, 240, 2295, 1230);
  hints.backColour = palette::panelGrey;
  hints.visible = false;
  hints.onClick = [this](int) { keypad.copyHint(*hintsList); };
  hints.onDblClick = [this](int) { playHint(); };
  // Shown only while the super hint item is checked; see toggleHint.
  Label& count = dress(make(safeMovesLeft, "safeMovesLeft"), shell::movesLeftText(36), countColour, palette::boardGrey,
                       8.25, true);
  count.backStyle = BackStyle::Transparent;
  count.alignment = Alignment::Center;
  count.setBounds(10680, 2160, 2655, 255);
  count.visible = false;
}

// Once the status area and the controls are laid out, which the numbers
// keep clear of. A number names the stroke its line's click areas lie over,
// the long lines' two areas together.
void Triangle4dBoard::placeLineNumbers() {
  std::vector<shell::Stroke> strokes;
  // Only drawn copies count as obstacles for the numbers.
  for (int key : lineStrokes.indices())
    if (!hiddenCopy(key)) strokes.push_back(shell::strokeOf(lineStrokes[key], drawnWidth));
  shell::NumbersBeside beside(*this, std::move(strokes), shell::besideTheDrawing(*this));
  for (int move = 1; move <= moves; ++move) {
    const int first = lineOfMove(move) - 1, second = 10 * first;
    const bool split = std::find(secondClickAreas.begin(), secondClickAreas.end(), second) != secondClickAreas.end();
    const Segment own{clickStroke(first).a, clickStroke(split ? second : first).b};
    Label& number = lineNumbers[move];
    // The caption length lets the placement size the number's footprint.
    beside.place(number, {own.a.x, own.a.y, own.b.x, own.b.y}, 0, static_cast<int>(number.caption.size()));
  }
}

void Triangle4dBoard::designControls() {
  CommandButton& button = make(newGameButton, "newGameButton");
  button.caption = "New game";
  button.setBounds(120, 120, 1335, 495);
  // The button and the game menu's New game item both lead to newGame.
  shell::wireNewGame(button, [this] { newGame(); });

  shell::KeypadLayout pad;
  pad.entry = {120, 720, 1335, 375, 9.75};
  pad.clear = {1680, 740, 855, 375, 9.75, false};
  // Digits 1 to 9 form three columns of three. Digit d goes to column (d-1)%3 and row (d-1)/3, so
  // digit 5 lands at left 660, top 1800.
  for (int digit = 1; digit <= 9; ++digit)
    pad.digits[static_cast<std::size_t>(digit)] = {60 + 600 * ((digit - 1) % 3), 1200 + 600 * ((digit - 1) / 3), 495,
                                                   495, 13.5};
  // Zero sits alone below the nine, wider and lower.
  pad.digits[0] = {60, 3000, 735, 375, 13.5};
  pad.enter = {240, 6000, 975, 375, 12};
  // Enter plays the typed move, and the per-digit callback does nothing.
  keypad.build(*this, pad, {[this] { playTypedMove(); }, [](int) {}, [this] { return roundlogged != 1; }});
  keypad.clearButton->caption = "Clear";
  // The keypad stays hidden until the Keypad menu item turns it on.
  keypad.show(false);

  const char* gridCaptions[] = {"Grid off", "Grid on"};
  for (int i = 0; i <= 1; ++i) {
    OptionButton& option = make(gridOptionButtons, "gridOptionButtons", i);
    option.caption = gridCaptions[i];
    option.setBounds(i == 0 ? 240 : 1800, 9480, 1335, 255);
    option.backColour = palette::boardGrey;
    option.visible = false;
    // Grid off starts selected.
    if (i == 0) option.setValue(true);
    option.onClick = [this](int index) { chooseGridOption(index); };
  }
  // A focus target: chooseGridOption moves focus here once the grid state is set.
  CommandButton& parking = make(offWindowButton, "offWindowButton");
  parking.setBounds(17520, 16720, 975, 375);

  networkPanel.build(*this);

  shell::SuddenDeathLayout clock;
  clock.stripLeft = 10080;
  clock.stripTop = 600;
  // The clock is handed the status line and both turn markers.
  suddenDeath.build(*this, *optionsMenu, clock, {&statusLine, &blueTurnMarker, &redTurnMarker});
  suddenDeath.menu->caption = "Sudden death";
  // Every sudden-death item is shown in the menu.
  for (int i : suddenDeath.items.indices()) suddenDeath.items[i].visible = true;
}

void Triangle4dBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); },
                       {.caption = "Game",
                        .aboutCaption = "&About",
                        .exitShortcut = false,
                        .serverModeItem = &serverModeItem,
                        .clientModeItem = &clientModeItem,
                        .networkNotice = [this] { shell::networkNotice(runtime(), networkText); }});

  auto table = shell::gamelaunch(services_.boards());
  // The first three launch entries get this board's family captions; the third marks the window
  // being shown.
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D";
  table[2].caption = "Quellspan Plexor 2014 in 4D  (THIS VERSION!)";
  otherGames.build(*this, services_, shell::WindowId::triangle4d, table,
                   "All *PLEXOR TAVORIN/SUPER THWONK PLUS* games");

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  shell::buildGameItems(*this, games, gameItems,
                        {{Ostrel, "Ostrel"},
                         {2, "-"},
                         {ThwonkClassic, "Thwonk  (Classic)"},
                         {ThwonkSetCount, "Thwonk  (Set count)"},
                         {5, "-"},
                         {ThwonkMoveSetCount, "Thwonk  (Set count with Thwonk move)"}},
                        [this](int index) { chooseGame(index); });
  // The checked game matches the Ostrel mode that onLoad sets.
  gameItems[Ostrel].checked = true;

  MenuItem& options = menu(optionsMenu, "optionsMenu", "Options");
  for (auto [index, text] : {std::tuple{1, "One player"}, std::tuple{2, "Two Player"}})
    menu(playerItems, "playerItems", index, text, &options).onClick = [this](int i) { choosePlayers(i); };
  // One player is checked at start; choosePlayers keeps exactly one checked.
  playerItems[1].checked = true;
  separator(&options);
  MenuItem& hide = menu(hideMovesItem, "hideMovesItem", "Hide non-scoring made moves in Thwonk games", &options);
  // Starts checked; toggleHideMoves only flips the check mark.
  hide.checked = true;
  hide.onClick = [this](int) { toggleHideMoves(); };
  separator(&options);
  shell::buildHintItems(
      *this, options,
      {hintItem, "Hint when no good (non-scoring) moves are left (computer's turn)", [this] { toggleHint(*hintItem); }},
      {superHintItem, "Super Hint: How many non-scoring moves left (your turn)", [this] { toggleHint(*superHintItem); }},
      {bestHintItem, "Best Hint: Tell you what non-scoring moves are left", [this] { toggleHint(*bestHintItem); }});
  separator(&options);

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenuWithToggle(*this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); });
  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem);
}

// ---- load -----------------------------------------------------------------

void Triangle4dBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  claimCounts = {};
  networkPanel.fit(*this);
  // Each load restarts the rotation of who opens from firstOpener.
  nextOpener = firstOpener;
  // Ostrel, the starting game, is played on lines, so the circles and their areas are hidden. The
  // numbers wait for the grid.
  for (int cell = 1; cell <= cells; ++cell) {
    circleClickAreas[cell].visible = false;
    circles[cell].visible = false;
  }
  for (int move = 1; move <= moves; ++move) lineNumbers[move].visible = false;
  shell::centreBoardWindow(*this, 300);
  // Done after centring, so the picture matches the client area the window finally has.
  boardPicture->setBounds(0, 0, clientWidth(), clientHeight());
  gamemode = Ostrel;
  turn = shell::Player::Blue;
  points = {};  // the design's zero counts; a line played at once counts from them
  movesleft = moves;
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a line, hold the board busy or keep its
  // rows from the results list.
  forms::clearTables(linestate, sideowner, cellscored, celltaken);
  busy = 0;
  scored = 0;
  roundlogged = 0;
  for (int line = 13; line <= 24; ++line) linestate[line] = absent;
  for (int index = 12; index <= 23; ++index) lineClickAreas[index].visible = false;
  // Each load starts the sudden-death clock at its first limit.
  suddenDeath.chooseLimit(1);
}

// ---- games and players ----------------------------------------------------

void Triangle4dBoard::chooseGame(int index) {
  keypad.forget();
  // Runs while gamemode still holds the old game, so toggleGrid takes down the grid in the form
  // that game showed: cell captions or line numbers.
  if (showGridItem->checked) toggleGrid();
  gamemode = index;
  hintsList->clear();
  hintsList->visible = false;
  safeMovesLeft->visible = false;
  // Exactly the chosen game stays checked.
  for (int i : gameItems.indices()) gameItems[i].checked = i == index;
  hintItem->checked = false;
  superHintItem->checked = false;
  bestHintItem->checked = false;
  // Any other index returns after these resets, with the strokes, circles and captions left as
  // they were.
  suddenDeath.stop();
  // Every game but Ostrel is played by claiming circles.
  const bool circlesFace = index != Ostrel;
  switch (index) {
    case Ostrel:
      gameName->caption = "Game = Ostrel";
      break;
    case ThwonkClassic:
      gameName->caption = "Game = Thwonk (Classic)";
      break;
    case ThwonkSetCount:
      gameName->caption = "Game = Thwonk (Set count)";
      break;
    case ThwonkMoveSetCount:
      gameName->caption = "Game = Thwonk (Set count with Thwonk move)";
      break;
    default:
      return;
  }
  // The line game's small edge cube is hidden while circles are played and shown again for Ostrel.
  for (int line = 1; line <= 12; ++line) lineStrokes[edgeStroke(line, leftCube, 0)].visible = !circlesFace;
  for (int cell = 1; cell <= cells; ++cell) {
    circleClickAreas[cell].visible = circlesFace;
    circles[cell].visible = circlesFace;
  }
  statusLine->caption = circlesFace ? "Click a circle to begin playing" : "Click a line to begin playing";
  // Brings the grid back into step with the keypad after the switch turned it off.
  shell::keepGridWithKeypad(*showKeypadItem, *showGridItem, [this] { toggleGrid(); });
}

void Triangle4dBoard::choosePlayers(int index) {
  for (int i : playerItems.indices()) playerItems[i].checked = i == index;
  shell::handRedsMoveToThePerson(*this);
}

void Triangle4dBoard::toggleHideMoves() { hideMovesItem->checked = !hideMovesItem->checked; }

// ---- grid and keypad ------------------------------------------------------

void Triangle4dBoard::toggleGrid() {
  showGridItem->checked = !showGridItem->checked;
  const bool on = showGridItem->checked;
  // Thwonk games number the cells in their circles. Ostrel shows the move numbers beside the
  // lines.
  if (thwonkGame()) {
    for (int cell = 1; cell <= cells; ++cell) circleClickAreas[cell].caption = on ? numText(cell) : "";
    return;
  }
  for (int move = 1; move <= moves; ++move) {
    lineNumbers[move].visible = on;
    lineNumbers[move].font.bold = true;
  }
}

void Triangle4dBoard::toggleKeypad() {
  showKeypadItem->checked = !showKeypadItem->checked;
  const bool shown = showKeypadItem->checked;
  // The grid follows the keypad. Showing the keypad with the grid off turns the grid on, and
  // hiding it with the grid on turns it off.
  if (shown != showGridItem->checked) toggleGrid();
  keypad.show(shown);
  keypad.clearButton->visible = shown;
  if (shown) {
    // Enter takes the Return key, and typing starts in the entry.
    keypad.enterButton->isDefault = true;
    setFocus(*keypad.entry);
  }
}

// The option buttons are never shown; their handler is kept as designed.
void Triangle4dBoard::chooseGridOption(int index) {
  // Index 0 is Grid off, so the grid toggles only when its state differs from the option. Index 0
  // while the grid is checked turns it off; index 1 while checked does nothing.
  if ((index == 0) == showGridItem->checked) toggleGrid();
  setFocus(*offWindowButton);
}

void Triangle4dBoard::playTypedMove() {
  // Input is ignored while a move is in progress, and the entry is left untouched.
  if (busy == 1) return;
  const auto move = keypad.take();
  // Empty or out-of-range entries are dropped. In Ostrel the number is a grid number; in the other
  // games it is passed on as a cell.
  if (move && *move >= 1 && *move <= moves) {
    if (gamemode == Ostrel)
      playGridNumber(*move);
    else
      claimCircle(*move);
  }
  // Hands the keyboard back to the keypad whether or not a move was played.
  keypad.takeKeyboard(*this);
}

// ---- hints ----------------------------------------------------------------

void Triangle4dBoard::toggleHint(MenuItem& item) {
  item.checked = !item.checked;
  // Told whether the game is Ostrel, so the hint can be refused or allowed for the current game.
  shell::ostrelHintAllowed(runtime(), item, gamemode == Ostrel);
  // The best hint shows the hints list and fills it at once.
  if (&item == bestHintItem.pointer()) {
    hintsList->visible = item.checked;
    refreshHints();
  }
  // The super hint shows the count of safe moves; the plain hint only flips its check mark.
  if (&item != superHintItem.pointer()) return;
  safeMovesLeft->visible = item.checked;
  showSafeLinesLeft(*safeMovesLeft);
}

void Triangle4dBoard::playHint() {
  // Goes the same way as a typed move, so the busy guard and the range check apply.
  keypad.copyHint(*hintsList);
  playTypedMove();
}

}  // namespace triangle4d
