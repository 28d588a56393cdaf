// The tetrahedron board's tables, window, games, views, keypad and menus.
#include <functional>
#include <map>
#include <set>

#include "app/boards.h"
#include "boards/tetrahedron/tetrahedron_tables.h"
#include "network_panel_expectations.h"
#include "shell/palette.h"
#include "tetrahedron_fixture.h"
#include "typed_cases.h"

namespace {

using namespace tetrahedron;
using forms::numText;
namespace palette = shell::palette;
using Board = TetrahedronBoard;

// Checks the tetrahedron board: first its fixed tables (the three lines bounding each triangular
// cell, how the three views renumber lines and cells, and how colours turn), then, through
// TetrahedronFixture, the live window. The window tests cover its timed opening, game and size
// menus, view turning, the keypad and grid, the side panel and the small menu items. Window tests
// drive the board through rt (menu choices, clicks, key presses, focus) and advance its timers
// with host.runFor, then read back the state of its controls and arrays. The fixture helpers
// start, afterOpening, clickCircle, clickNumber, turn, type and reopen set up games and moves.
// sidesOf gathers a cell's three bounding lines into a set, so comparisons ignore the order of the
// sides.
std::set<int> sidesOf(int cell) { return {celllineOf(cell, 1), celllineOf(cell, 2), celllineOf(cell, 3)}; }

// ---- tables ---------------------------------------------------------------------

TEST(TetrahedronTables, EveryLineBoundsTwoToFourTrianglesAndTheEasyBoardIsClosed) {
  // easy counts how many easy-board cells name each line as a side, and full counts over every
  // cell; operator[] creates a zero entry on first use.
  std::map<int, int> easy, full;
  for (int cell = 1; cell <= cells; ++cell) {
    // Sides are stored in strictly rising order, so a cell's three sides are always distinct.
    EXPECT_LT(celllineOf(cell, 1), celllineOf(cell, 2)) << cell;
    EXPECT_LT(celllineOf(cell, 2), celllineOf(cell, 3)) << cell;
    for (int side = 1; side <= 3; ++side) {
      ++full[celllineOf(cell, side)];
      // The easy board is closed: every side of a cell up to easyCells is itself an easy line, so
      // the small board never reaches a full-only line.
      if (cell <= easyCells) {
        EXPECT_LE(celllineOf(cell, side), easyLines) << cell;
        ++easy[celllineOf(cell, side)];
      }
    }
  }
  // On the easy board these lines bound two cells and every other easy line bounds three.
  const std::set<int> twoOnEasy{1, 2, 3, 7, 10, 12, 14, 16, 17, 21, 23, 24};
  const std::set<int> twoOnFull{1, 2, 3, 7, 14, 21, 25, 29, 33, 37, 38, 39}, fourOnFull{11, 18, 22};
  for (int line = 1; line <= lines; ++line) {
    if (line <= easyLines) {
      // A line that no cell names reads back 0 from the map and fails here.
      EXPECT_EQ(easy[line], twoOnEasy.count(line) ? 2 : 3) << line;
    }
    EXPECT_EQ(full[line], twoOnFull.count(line) ? 2 : fourOnFull.count(line) ? 4 : 3) << line;
  }
  EXPECT_EQ(sidesOf(14), (std::set<int>{8, 9, 11}));
  EXPECT_EQ(sidesOf(33), (std::set<int>{11, 26, 27}));
}

// For each view, viewnumberOf maps a place to the line shown there and lineplaceOf maps it back;
// viewcellOf and cellplaceOf do the same for cells.
TEST(TetrahedronTables, TheViewsAreTurnsOfTheSolid) {
  for (int v = 1; v <= views; ++v) {
    std::set<int> lineImage, cellImage;
    for (int p = 1; p <= lines; ++p) {
      const int shown = viewnumberOf(v, p);
      lineImage.insert(shown);
      // The round trip requires the two line tables to be exact inverses in every view.
      EXPECT_EQ(lineplaceOf(v, shown), p);
      // A view keeps easy lines on easy places, so turning the small board never shows a full-only
      // line on it.
      EXPECT_EQ(shown <= easyLines, p <= easyLines) << v << " " << p;
      // Three turns in one direction give the first numbering again.
      EXPECT_EQ(viewnumberOf(2, viewnumberOf(2, viewnumberOf(2, p))), p);
      // View 3 equals view 2 applied twice, so the views form one turn taken zero, one or two
      // times.
      EXPECT_EQ(viewnumberOf(3, p), viewnumberOf(2, viewnumberOf(2, p)));
    }
    for (int q = 1; q <= cells; ++q) {
      const int cell = viewcellOf(v, q);
      cellImage.insert(cell);
      EXPECT_EQ(cellplaceOf(v, cell), q);
      EXPECT_EQ(cell <= easyCells, q <= easyCells);
      // The sides drawn around a place are the sides of the cell shown there.
      std::set<int> shownSides;
      for (int side = 1; side <= 3; ++side) shownSides.insert(viewnumberOf(v, celllineOf(q, side)));
      EXPECT_EQ(shownSides, sidesOf(cell)) << "view " << v << " place " << q;
      // superlinesOf gives a pair of lines for some cells and a zero first entry for the rest.
      const auto extension = superlinesOf(q);
      const auto cellExtension = superlinesOf(cell);
      // The place and the cell shown there must agree on whether they have such a pair; if they
      // do, the place's pair mapped through the view must match the cell's pair, compared as sets.
      ASSERT_EQ(extension[0] == 0, cellExtension[0] == 0) << v << " " << q;
      if (extension[0] != 0) {
        EXPECT_EQ((std::set<int>{viewnumberOf(v, extension[0]), viewnumberOf(v, extension[1])}),
                  (std::set<int>{cellExtension[0], cellExtension[1]}));
      }
    }
    // Distinct images as many as there are lines and cells make each view a permutation of both.
    EXPECT_EQ(lineImage.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(cellImage.size(), static_cast<std::size_t>(cells));
  }
}

TEST(TetrahedronTables, RowsOfTheViewTables) {
  struct Row {
    int view, place, line;
  } lineRows[] = {{2, 1, 2},   {2, 22, 11}, {2, 31, 26}, {3, 22, 18}, {3, 30, 26}, {3, 31, 30},
                  {2, 25, 29}, {2, 26, 30}, {2, 27, 28}, {3, 32, 28}, {3, 33, 29}, {1, 17, 17}};
  for (const Row& r : lineRows) EXPECT_EQ(viewnumberOf(r.view, r.place), r.line) << r.view << " " << r.place;
  EXPECT_EQ(lineplaceOf(2, 29), 25);
  EXPECT_EQ(lineplaceOf(3, 7), 14);
  const Row cellRows[] = {{2, 1, 5}, {3, 1, 9}, {2, 16, 14}, {3, 20, 18}, {2, 29, 21}, {3, 35, 34}};
  for (const Row& r : cellRows) EXPECT_EQ(viewcellOf(r.view, r.place), r.line) << r.view << " " << r.place;
  // Cells 13, 19 and 36 sit at their own places in all views.
  for (int still : {13, 19, 36})
    for (int v = 1; v <= views; ++v) EXPECT_EQ(viewcellOf(v, still), still);
  // Cell 1 shows at place 9 in view 2 and at place 5 in view 3; the turning tests below rely on
  // these places.
  EXPECT_EQ(cellplaceOf(2, 1), 9);
  EXPECT_EQ(cellplaceOf(3, 1), 5);
}

// turnColour takes a colour and a number of steps; each row gives its result after one and two
// steps, and three steps must give the colour back.
TEST(TetrahedronTables, TheColourTurnMovesHuesAndKeepsShades) {
  const struct {
    forms::Colour from, once, twice;
  } rows[] = {{0xFFFF00, 0xFF00FF, 0x00FF00}, {0xC0C000, 0xC000C0, 0x00C000}, {0x808000, 0x800080, 0x008000},
              {0x00FFFF, 0x00FFFF, 0x00FFFF}, {0x00C0C0, 0x00C0C0, 0x00C0C0}, {0xC0C0C0, 0xC0C0C0, 0xC0C0C0}};
  // The last three rows are colours that both steps leave unchanged.
  for (const auto& r : rows) {
    EXPECT_EQ(turnColour(r.from, 1), r.once);
    EXPECT_EQ(turnColour(r.from, 2), r.twice);
    EXPECT_EQ(turnColour(r.from, 3), r.from);
  }
  // Pins the turned colours of some strokes, a circle's loadFill and two numbers' colours; the
  // stroke at place 32 is expected to show this colour in view 2 below.
  EXPECT_EQ(turnColour(strokeOf(32).colour, 1), 0xC0C000u);
  EXPECT_EQ(turnColour(strokeOf(25).colour, 2), 0x00C000u);
  EXPECT_EQ(turnColour(circleLayoutOf(10).loadFill, 2), 0x800080u);
  EXPECT_EQ(numberColourOf(26), 0x404000u);
  EXPECT_EQ(numberColourOf(29), 0x800080u);
}

// ---- the window and its opening -----------------------------------------------------

TEST_F(TetrahedronFixture, TheWindowOpensWithAWalkingCircleAndStartsTheFirstGameAfterTwelveSeconds) {
  // The window is 15000 by 11250, centred across the screen and placed 300 above the vertical
  // centre.
  EXPECT_EQ(board.width, 15000);
  EXPECT_EQ(board.height, 11250);
  EXPECT_EQ(board.left, host.screenWidth() / 2 - 7500);
  EXPECT_EQ(board.top, host.screenHeight() / 2 - 5625 - 300);
  // While the opening runs, every game menu and the New game button are disabled, and only the
  // other-games menu can be reached.
  EXPECT_EQ(board.statusLine->caption, "Please wait...");
  EXPECT_FALSE(board.gamesMenu->enabled);
  EXPECT_FALSE(board.subLevelsMenu->enabled);
  EXPECT_FALSE(board.optionsMenu->enabled);
  EXPECT_FALSE(board.gameMenu->enabled);
  EXPECT_FALSE(board.showGridItem->enabled);
  EXPECT_FALSE(board.newGameButton->enabled);
  EXPECT_TRUE(board.otherGames.menu->reachable());
  // The results list starts with a single empty entry.
  ASSERT_EQ(board.resultsList->listCount(), 1);
  EXPECT_EQ(board.resultsList->list(0), "");
  // Each 500 ms tick shows only the circle numbered by the tick, for ticks 1 to 20; ticks 21 to 23
  // show none.
  for (int tick = 1; tick <= 23; ++tick) {
    host.runFor(500);
    for (int q = 1; q <= cells; ++q) ASSERT_EQ(board.circles[q].visible, q == tick && tick <= 20) << "tick " << tick;
  }
  // The 24th tick, 12 seconds in, stops the timer and starts the first game.
  host.runFor(500);
  EXPECT_FALSE(board.openingTimer->enabled());
  EXPECT_EQ(board.statusLine->caption, "Click a circle to start playing");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_EQ(shownCircles(), easyCells);
  EXPECT_TRUE(board.gamesMenu->enabled && board.newGameButton->enabled && board.showKeypadItem->enabled);
  EXPECT_TRUE(board.viewButtons[0].visible && board.viewName->visible);
  // Blue opens the first game, so nextOpener already names Red for the next one.
  EXPECT_EQ(board.nextOpener, shell::Player::Red);
  EXPECT_TRUE(board.blueTurnMarker->visible);
}

TEST_F(TetrahedronFixture, LeavingDuringTheOpeningAndComingBackRestartsIt) {
  // After 3000 ms, six ticks in, the player leaves for the cube board through the other-games
  // menu.
  host.runFor(3000);
  rt.chooseMenu(board.otherGames.items[1][7]);
  auto& cube = program.window(shell::WindowId::cube);
  ASSERT_TRUE(cube.loaded());
  rt.enter([&] { program.switchgame(cube, shell::WindowId::tetrahedron); });
  ASSERT_TRUE(board.loaded());
  // Switching back resets openingtick to 0, so the first tick shows circle 1 again and the status
  // still asks to wait.
  EXPECT_EQ(board.openingtick, 0);
  host.runFor(500);
  EXPECT_TRUE(board.circles[1].visible);
  EXPECT_EQ(board.statusLine->caption, "Please wait...");
}

// Nobody can move while the circle walks: no "Your turn" shows, on the
// first opening or on one that follows a game left with Red to move, until
// the first game starts with Blue to open.
TEST_F(TetrahedronFixture, NobodyIsToMoveUntilTheOpeningEnds) {
  // Runs once on the first opening and once on an opening that follows a game left with Red to
  // move.
  for (bool afterAGame : {false, true}) {
    SCOPED_TRACE(afterAGame ? "reopened after a game" : "first opening");
    if (afterAGame) {
      // Clicking circle 1 makes Blue's move, so Red is to move when reopen is called.
      start(Board::ThwonkSetCountEasy, true);
      clickCircle(1);
      ASSERT_TRUE(board.redTurnMarker->visible);
      reopen();
    }
    // For each of Board::openingTicks ticks, neither turn marker may show.
    for (int tick = 0; tick < Board::openingTicks; ++tick) {
      SCOPED_TRACE(tick);
      EXPECT_FALSE(board.blueTurnMarker->visible);
      EXPECT_FALSE(board.redTurnMarker->visible);
      EXPECT_EQ(board.statusLine->caption, "Please wait...");
      host.runFor(500);
    }
    // Once the timer stops, Blue's marker alone shows.
    EXPECT_FALSE(board.openingTimer->enabled());
    EXPECT_TRUE(board.blueTurnMarker->visible);
    EXPECT_FALSE(board.redTurnMarker->visible);
  }
}

TEST_F(TetrahedronFixture, ReopenedAfterAFullBoardGameItIsTheEasyBoardWithBlueToOpen) {
  // A full-board game with a move played and the view turned, then the wall is chosen at size 3.
  start(Board::SuperSetCountFull, true);
  clickCircle(30);
  turn(0);
  rt.chooseMenu(board.otherGames.items[1][10]);
  EXPECT_EQ(program.main().wallsize, 3);
  rt.enter([&] { program.switchgame(program.window(shell::WindowId::wall), shell::WindowId::tetrahedron); });
  // Coming back from the wall gives the defaults: Classic Thwonk on the easy board, view 1,
  // cleared drawncolour, one results entry and the first player item checked.
  afterOpening();
  EXPECT_EQ(board.gamemode, Board::ThwonkClassicEasy);
  EXPECT_EQ(board.fullboard, 0);
  EXPECT_EQ(board.view, 1);
  EXPECT_EQ(board.movesLeft->caption, "20");
  EXPECT_TRUE(board.blueTurnMarker->visible);
  // drawncolour must equal a value-initialised one, so nothing drawn survives the switch.
  EXPECT_TRUE(board.drawncolour == decltype(board.drawncolour){});
  EXPECT_EQ(board.resultsList->listCount(), 1);
  EXPECT_TRUE(board.playerItems[0].checked);
}

TEST_F(TetrahedronFixture, OtherGamesReachEveryBoardAndTheWallsWithTheirSizes) {
  // This board's own item in the other-games menu is checked and disabled.
  EXPECT_TRUE(board.otherGames.items[1][11].checked);
  EXPECT_FALSE(board.otherGames.items[1][11].enabled);
  EXPECT_EQ(board.otherGames.items[1][9].caption, "3D - Thwonk A Bigger Wall");
  EXPECT_EQ(board.otherGames.groups[1]->caption, "Thwonk Plexor 2014 in 3D  (THIS VERSION!)");
  // Item 9 sets wallsize to 2, loads the wall window and unloads this board.
  rt.chooseMenu(board.otherGames.items[1][9]);
  EXPECT_FALSE(board.loaded());
  EXPECT_EQ(program.main().wallsize, 2);
  EXPECT_TRUE(program.window(shell::WindowId::wall).loaded());
}

TEST_F(TetrahedronFixture, EveryBoardsOtherGamesReachTheTetrahedron) {
  // For every other board listed in app::boards, switch there, find the item captioned for this
  // board, and check that choosing it loads this board.
  for (const shell::BoardRow& row : app::boards()) {
    const shell::WindowId id = row.id;
    if (id == shell::WindowId::tetrahedron) continue;
    // switchgame leaves this board for the one given by id.
    rt.enter([&] { program.switchgame(board, id); });
    forms::Form& other = program.window(id);
    forms::MenuItem* item = nullptr;
    for (const auto& m : other.menuItems())
      if (m->caption == "3D - Thwonk Pyramo   (Triangular)") item = m.get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->enabled);
    rt.chooseMenu(*item);
    EXPECT_TRUE(board.loaded());
  }
}

TEST_F(TetrahedronFixture, EveryNumberOnTheFullBoardTakesItsOwnClick) {
  start(Board::ThwonkClassicFull, true);
  // takesClicks picks controls that show on screen, are enabled and have a click handler.
  auto takesClicks = [](const forms::Control& c) { return c.shownOnScreen() && c.enabled && c.onClick; };
  for (int q = 1; q <= cells; ++q) {
    const forms::Label& area = board.circleClickAreas[q];
    // The centre of each circle's click area must hit that area first, so no other clickable
    // control overlaps it on the full board.
    EXPECT_EQ(rt.controlAt(board, area.left + area.width / 2, area.top + area.height / 2, takesClicks), &area) << q;
  }
  // In full Ostrel the same must hold for every label in lineNumbers.
  rt.chooseMenu(board.gameItems[Board::OstrelFull]);
  for (int p = 1; p <= lines; ++p) {
    const forms::Label& number = board.lineNumbers[p];
    EXPECT_EQ(rt.controlAt(board, number.left + number.width / 2, number.top + number.height / 2, takesClicks), &number)
        << p;
  }
}

// ---- games and sizes -----------------------------------------------------------------

TEST_F(TetrahedronFixture, EachGameSetsItsBoard) {
  afterOpening();
  // Each row gives a mode, its caption, whether it is full-board, the moves left at the start, and
  // whether the view buttons show.
  const struct {
    int mode;
    const char* name;
    int full;
    const char* left;
    bool buttons;
  } games[] = {{5, "Game = Thwonk (Classic - Easy Level)", 0, "20", true},
               {6, "Game = Thwonk (Set count - Easy Level)", 0, "20", false},
               {11, "Game = Super Thwonk (Classic - Easy Level)", 0, "20", true},
               {12, "Game = Super Thwonk (Set count - Easy Level)", 0, "20", false},
               {17, "Game = Thwonk (Thwonk move - Easy Level)", 0, "20", false},
               {20, "Game = Super Thwonk (w/ Thwonk move - Easy)", 0, "20", false},
               {0, "Game = Ostrel (Easy Level)", 0, "24", false},
               {8, "Game = Thwonk (Classic)", 1, "36", true},
               {9, "Game = Thwonk (Set count)", 1, "36", false},
               {14, "Game = Super Thwonk (Classic)", 1, "36", true},
               {15, "Game = Super Thwonk (Set count)", 1, "36", false},
               {18, "Game = Thwonk (Thwonk move)", 1, "36", false},
               {21, "Game = Super Thwonk (w/ Thwonk move)", 1, "36", false},
               {2, "Game = Ostrel", 1, "39", false}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.name);
    // Full-board game items are hidden while the easy size is checked, so the full size is chosen
    // first.
    if (!board.gameItems[g.mode].visible) rt.chooseMenu(board.boardSizeItems[2]);
    rt.chooseMenu(board.gameItems[g.mode]);
    EXPECT_TRUE(board.gameItems[g.mode].checked);
    EXPECT_EQ(board.gamemode, g.mode);
    EXPECT_EQ(board.gameName->caption, g.name);
    EXPECT_EQ(board.fullboard, g.full);
    // The moves left start at 20 and 36 for the claim games and at 24 and 39 for Ostrel, the
    // counts of cells and lines the typed-number tests accept on each board.
    EXPECT_EQ(board.movesLeft->caption, g.left);
    // Modes below 3 are the Ostrel line games, which show number labels and no circles; the claim
    // games show one circle per cell.
    const bool line = g.mode < 3;
    EXPECT_EQ(board.circlegame, line ? 0 : 1);
    const int boardLines = g.full ? lines : easyLines, boardCells = g.full ? cells : easyCells;
    EXPECT_EQ(shownCircles(), line ? 0 : boardCells);
    EXPECT_EQ(shownNumbers(), line ? boardLines : 0);
    // Strokes past easyLines show only on the full board.
    for (int p = easyLines + 1; p <= lines; ++p) ASSERT_EQ(board.lineStrokes[p].visible, g.full == 1);
    // Ostrel leaves the buttons as the game before it left them.
    if (!line) {
      EXPECT_EQ(board.viewButtons[0].visible, g.buttons);
    }
    // Ostrel opens the keypad, and it stays open until a claim game.
    EXPECT_EQ(board.showKeypadItem->checked, line);
    EXPECT_EQ(board.showGridItem->checked, line);
    EXPECT_EQ(board.statusLine->caption, line ? "Click on or type a line number" : "Click a circle to begin playing");
    if (line) {
      EXPECT_EQ(board.focus(), &*board.keypad.entry);
    }
  }
}

TEST_F(TetrahedronFixture, EitherSizeItemSwitchesToTheOtherSizeWithItsClassicThwonk) {
  afterOpening();
  rt.chooseMenu(board.gameItems[Board::OstrelEasy]);
  // Size item 1 is already checked, yet choosing it moves to the full board with Classic Thwonk.
  rt.chooseMenu(board.boardSizeItems[1]);  // already checked: switches all the same
  EXPECT_TRUE(board.boardSizeItems[2].checked);
  EXPECT_FALSE(board.boardSizeItems[1].checked);
  EXPECT_EQ(board.gamemode, Board::ThwonkClassicFull);
  EXPECT_EQ(board.gameName->caption, "Game = Thwonk (Classic)");
  // On the full board the easy modes are hidden, the full modes and modes 4, 10, 16 and 19 show,
  // and modes 1, 3, 7 and 13 stay hidden.
  for (int g : {0, 5, 6, 11, 12, 17, 20}) EXPECT_FALSE(board.gameItems[g].visible) << g;
  for (int g : {2, 8, 9, 14, 15, 18, 21, 4, 10, 16, 19}) EXPECT_TRUE(board.gameItems[g].visible) << g;
  for (int g : {1, 3, 7, 13}) EXPECT_FALSE(board.gameItems[g].visible) << g;
  // Size item 2 now switches back to the easy board with Classic Thwonk and its 20 circles.
  rt.chooseMenu(board.boardSizeItems[2]);
  EXPECT_TRUE(board.boardSizeItems[1].checked);
  EXPECT_EQ(board.gamemode, Board::ThwonkClassicEasy);
  EXPECT_EQ(shownCircles(), easyCells);
}

TEST_F(TetrahedronFixture, OstrelChosenInATurnedViewNumbersTheLinesOfThatView) {
  afterOpening();
  // With two players chosen, the view is turned to 2 before Ostrel starts.
  rt.chooseMenu(board.playerItems[1]);
  turn(0);
  rt.chooseMenu(board.gameItems[Board::OstrelEasy]);
  for (int p = 1; p <= easyLines; ++p) ASSERT_EQ(board.lineNumbers[p].caption, numText(viewnumberOf(2, p)));
  clickNumber(1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 2");
  EXPECT_EQ(board.lineowner[2], Board::blueOwner);
}

// ---- New game -----------------------------------------------------------------------

TEST_F(TetrahedronFixture, NewGameAlternatesTheOpenerAcrossGamesAndKeepsTheResults) {
  start(Board::ThwonkSetCountEasy, true);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  // The second game goes to Red, as nextOpener showed.
  rt.chooseMenu(*board.newGameItem);  // Red opens: two players, so nothing is claimed
  EXPECT_EQ(board.statusLine->caption, "Red player's turn");
  EXPECT_EQ(board.statusLine->foreColour, palette::darkredcolour);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_FALSE(board.subLevelsMenu->enabled);
  EXPECT_TRUE(board.gamesMenu->enabled);
  EXPECT_EQ(board.movesLeft->caption, "20");
  clickCircle(3);
  EXPECT_EQ(board.lineStrokes[4].borderColour, palette::darkredcolour);
  // The size items do nothing once a move is made; the board stays small.
  rt.chooseMenu(board.boardSizeItems[1]);  // disabled: nothing
  EXPECT_EQ(board.fullboard, 0);
  // The third game goes back to Blue, and with no move made the size can change: 36 circles show.
  rt.chooseMenu(*board.newGameItem);  // Blue opens
  EXPECT_EQ(board.statusLine->caption, "Click a circle to start playing");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  rt.chooseMenu(board.boardSizeItems[1]);
  EXPECT_EQ(board.movesLeft->caption, "36");
  EXPECT_EQ(shownCircles(), cells);
  rt.chooseMenu(board.gameItems[Board::OstrelFull]);
  // The fourth game goes to Red again, now in full Ostrel, with 39 moves left.
  rt.chooseMenu(*board.newGameItem);  // Red opens the line game; two players
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_EQ(board.movesLeft->caption, "39");
  EXPECT_EQ(board.statusLine->caption, "Click on or type a line number");
  EXPECT_TRUE(board.viewButtons[0].visible);
  // New game adds nothing to the results list.
  EXPECT_EQ(board.resultsList->listCount(), 1);
}

// New game in Ostrel asks for what the game plays, lines by click or
// number, as choosing the game does: no circle shows there to be clicked.
// So it reads whoever opens.
TEST_F(TetrahedronFixture, NewGameInOstrelAsksForALineAsChoosingTheGameDoes) {
  afterOpening();
  // Two players are chosen so that Red's openings draw nothing.
  rt.chooseMenu(board.playerItems[1]);  // two players: Red's opening draws nothing
  for (const int mode : {Board::OstrelEasy, Board::OstrelFull}) {
    SCOPED_TRACE(mode);
    if (!board.gameItems[mode].visible) rt.chooseMenu(board.boardSizeItems[2]);
    rt.chooseMenu(board.gameItems[mode]);
    ASSERT_EQ(board.statusLine->caption, "Click on or type a line number");
    // Two new games in a row give each player an opening; the strings only label the messages.
    for (const char* opener : {"either", "the other"}) {
      rt.chooseMenu(*board.newGameItem);
      EXPECT_EQ(board.statusLine->caption, "Click on or type a line number") << opener;
      EXPECT_EQ(shownCircles(), 0) << opener;
    }
  }
}

TEST_F(TetrahedronFixture, NewGameHidesTheSidePanelOnlyWithTheKeypad) {
  afterOpening();
  // New game leaves the side panel open, and its close and open buttons swap which one shows.
  EXPECT_TRUE(board.scorePanel->visible);
  rt.chooseMenu(*board.newGameItem);
  EXPECT_TRUE(board.scorePanel->visible);
  rt.clickControl(*board.closeScorePanelButton);
  EXPECT_TRUE(board.openScorePanelButton->visible);
  rt.clickControl(*board.openScorePanelButton);
  EXPECT_TRUE(board.scorePanel->visible);
  EXPECT_FALSE(board.openScorePanelButton->visible);
  // Opening the keypad hides the panel; New game then keeps it hidden, empties the entry, makes
  // Enter the default button and puts focus in the entry.
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.scorePanel->visible);
  board.keypad.entry->text = "12";
  rt.chooseMenu(*board.newGameItem);
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_EQ(board.keypad.entry->text, "");
  EXPECT_TRUE(board.keypad.enterButton->isDefault);
  EXPECT_FALSE(board.newGameButton->isDefault);
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
}

// ---- turning -------------------------------------------------------------------------

TEST_F(TetrahedronFixture, ThreeTurnsGiveTheSamePictureAndMarksFollowTheirCells) {
  start(Board::ThwonkClassicEasy, true);
  // The grid is switched on so that the click areas carry captions that the picture can compare.
  rt.chooseMenu(*board.showGridItem);
  clickCircle(1);   // Blue: cell 1, lines 1, 2, 4
  clickCircle(17);  // Red
  // picture records each stroke's colour and width, each label's caption and colour, and each
  // circle's border, visibility, fill and click-area caption, all in place order.
  auto picture = [&] {
    std::vector<std::string> out;
    for (int p = 1; p <= lines; ++p)
      out.push_back(numText(board.lineStrokes[p].borderColour) + "/" + numText(board.lineStrokes[p].borderWidth) + "/" +
                    board.lineNumbers[p].caption + "/" + numText(board.lineNumbers[p].foreColour));
    for (int q = 1; q <= cells; ++q)
      out.push_back(numText(board.circles[q].borderColour) + "/" + numText(board.circles[q].borderWidth) + "/" +
                    numText(board.circles[q].visible) + "/" + numText(board.circles[q].fillColour) + "/" +
                    (board.circleClickAreas[q].visible ? board.circleClickAreas[q].caption : ""));
    return out;
  };
  const auto before = picture();
  // Three turns with either button must restore every entry exactly.
  for (int button : {0, 1}) {
    turn(button, 3);
    const auto after = picture();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << button << " entry " << i;
  }
  turn(0);  // view 2: cell 1 is shown at place 9, line 1 at place 3
  EXPECT_EQ(board.viewName->caption, "View 2");
  EXPECT_EQ(board.circles[9].borderColour, palette::bluecolour);
  EXPECT_EQ(board.circles[9].borderWidth, Board::markedWidth);
  EXPECT_FALSE(board.circleClickAreas[9].visible);
  // Place 1 in view 2 shows cell 5, which is free, so its caption reads 5.
  EXPECT_EQ(board.circleClickAreas[1].caption, "5");
  EXPECT_EQ(board.lineStrokes[3].borderColour, palette::bluecolour);
  // Place 2 shows a free line, so it keeps the plain width of that place's stroke.
  EXPECT_EQ(board.lineStrokes[2].borderWidth, strokeOf(2).width);  // line 3, free
  EXPECT_EQ(board.lineNumbers[31].caption, "26");
  // The undrawn stroke at place 32 takes its colour turned by one step, matching the value pinned
  // in the colour test.
  EXPECT_EQ(board.lineStrokes[32].borderColour, 0xC0C000u);
  // Two more steps with button 1 from view 2 give view 3, where cell 1 shows at place 5.
  turn(1, 2);  // view 3
  EXPECT_EQ(board.lineStrokes[2].borderColour, palette::bluecolour);
  EXPECT_EQ(board.circles[5].borderColour, palette::bluecolour);
}

TEST_F(TetrahedronFixture, ATurnKeepsEveryFreeCellPlayable) {
  start(Board::ThwonkSetCountEasy, true);
  // Blue 1, Red 5, Blue 9 draw all of cell 13 in mixed colours; it stays free.
  for (int place : {1, 5, 9}) clickCircle(place);
  // A celltaken of 0 means the cell is still free, although all of its sides are drawn.
  ASSERT_EQ(board.celltaken[13], 0);
  // Cell 13 stays at place 13 in every view, so after turnView its circle and click area must
  // still show and clicking it claims the cell.
  rt.enter([&] { board.turnView(0); });
  EXPECT_TRUE(board.circles[13].visible);
  EXPECT_TRUE(board.circleClickAreas[13].visible);
  clickCircle(13);
  EXPECT_EQ(board.celltaken[13], 1);
}

TEST_F(TetrahedronFixture, NothingTurnsWhileBusyAndTheArrowsOnlyWhereTheButtonsShow) {
  start(Board::ThwonkClassicEasy, true);
  rt.chooseMenu(*board.showKeypadItem);
  // While busy is set, a turn does nothing.
  board.busy = 1;
  turn(0);
  EXPECT_EQ(board.view, 1);
  board.busy = 0;
  rt.focusControl(*board.keypad.entry);
  // With focus in the keypad, Left turns to view 2, and two Rights go from 2 to 1 and from 1 to 3;
  // focus stays in the entry.
  rt.keyDown(board, forms::keys::left);
  EXPECT_EQ(board.view, 2);
  rt.keyDown(board, forms::keys::right);
  rt.keyDown(board, forms::keys::right);
  EXPECT_EQ(board.view, 3);
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
  // In Set count the view buttons are hidden, so Left leaves the view at 1.
  rt.chooseMenu(*board.newGameItem);
  rt.chooseMenu(board.gameItems[Board::ThwonkSetCountEasy]);
  ASSERT_FALSE(board.viewButtons[0].visible);
  rt.focusControl(*board.keypad.entry);
  rt.keyDown(board, forms::keys::left);
  EXPECT_EQ(board.view, 1);
}

TEST_F(TetrahedronFixture, InTheLineGameTurningHidesTheNumbersOfDrawnLines) {
  start(Board::OstrelEasy, true);
  clickNumber(1);  // line 1
  turn(0);         // shown at place 3 in view 2
  for (int p = 1; p <= lines; ++p) ASSERT_EQ(board.lineNumbers[p].visible, p <= easyLines && p != 3) << p;
  EXPECT_EQ(board.lineStrokes[3].borderColour, palette::bluecolour);
}

// ---- keypad and grid ----------------------------------------------------------------

TEST_F(TetrahedronFixture, TheKeypadInAClaimGameBringsTheGridAndTakesItAway) {
  afterOpening();
  rt.chooseMenu(*board.showKeypadItem);
  // Opening the keypad in a claim game checks the grid, hides the side panel and captions each
  // click area with its place number in view 1.
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_FALSE(board.scorePanel->visible);
  EXPECT_TRUE(board.keypad.clearButton->visible);
  for (int q = 1; q <= cells; ++q) ASSERT_EQ(board.circleClickAreas[q].caption, numText(q));
  // Closing the keypad unchecks the grid, blanks the captions and leaves the side panel hidden.
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_FALSE(board.keypad.entry->visible);
  EXPECT_FALSE(board.scorePanel->visible);
  for (int q = 1; q <= cells; ++q) ASSERT_EQ(board.circleClickAreas[q].caption, "");
}

TEST_F(TetrahedronFixture, TypedNumbersPlayOnlyWhatTheBoardInPlayShows) {
  start(Board::ThwonkSetCountEasy, true);
  rt.chooseMenu(*board.showKeypadItem);
  // The grid is switched off again, so typing 5 matches no shown number and nothing is claimed.
  rt.chooseMenu(*board.showGridItem);
  type("5");  // the grid is off: no number shows
  EXPECT_EQ(board.celltaken[5], 0);
  rt.chooseMenu(*board.showGridItem);
  // Empty text, zero, letters, 21 past the 20 cells, 37 and fractions are refused; lastMove keeps
  // its first caption, with a capital M.
  for (const char* nothing : {"", "0", "abc", "21", "37", "5.5"}) {
    type(nothing);
    EXPECT_EQ(board.lastMove->caption, "Last Move:") << nothing;
  }
  // A leading zero still names cell 5; the move is made and the entry cleared.
  type("05");
  EXPECT_EQ(board.celltaken[5], 1);
  EXPECT_EQ(board.lastMove->caption, "Last move: 5");
  EXPECT_EQ(board.keypad.entry->text, "");

  rt.chooseMenu(*board.newGameItem);
  rt.chooseMenu(board.gameItems[Board::OstrelEasy]);
  rt.chooseMenu(*board.newGameItem);
  for (const char* nothing : {"", "0", "x", "25", "39", "5.5"}) {
    type(nothing);
    EXPECT_TRUE(drawnPlaces().empty()) << nothing;
  }
  turn(0);
  type("29");  // not on the easy board
  EXPECT_TRUE(drawnPlaces().empty());
  type("17");
  EXPECT_EQ(drawnPlaces(), std::vector<int>{10});
  EXPECT_EQ(board.lastMove->caption, "Last move: 17");
  EXPECT_EQ(board.focus(), &*board.keypad.entry);
}

// The keypad takes a text's leading number, blanks skipped, and plays the
// line or the cell whose label shows it, in view 1 of the small board; a
// fraction names no label.
TEST_F(TetrahedronFixture, EveryTypedTextPlaysTheNumberItNames) {
  // Cases default to the line game; those tagged claimGame run in Classic Thwonk.
  enum { lineGame, claimGame };
  // Each case pairs the text typed with the number expected to be played, or none; 24 and 20 are
  // the highest easy line and cell, 25 and 21 are refused, and numbers far past either range are
  // refused too.
  const std::vector<typed_cases::Case> cases = {{"17", 17},
                                                {"05", 5},
                                                {"5.5", std::nullopt},
                                                {"", std::nullopt},
                                                {"0", std::nullopt},
                                                {"abc", std::nullopt},
                                                {"-3", std::nullopt},
                                                {" 8", 8},
                                                {"24", 24},
                                                {"25", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"05", 5, claimGame},
                                                {"5.5", std::nullopt, claimGame},
                                                {" 8", 8, claimGame},
                                                {"-3", std::nullopt, claimGame},
                                                {"20", 20, claimGame},
                                                {"21", std::nullopt, claimGame},
                                                {"65545", std::nullopt, claimGame}};
  afterOpening();
  // Two players, so no opening move is drawn before the typing.
  rt.chooseMenu(board.playerItems[1]);
  typed_cases::enterEach(cases, [&](int g, const auto& enter) {
    // Each case starts a new game in its mode and opens the keypad if it is closed.
    rt.chooseMenu(*board.newGameItem);
    rt.chooseMenu(board.gameItems[g == claimGame ? Board::ThwonkClassicEasy : Board::OstrelEasy]);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    // The reader lists what has been played: taken cells in the claim game, lines with any owner
    // in Ostrel.
    typed_cases::KeypadInPlay b{rt, host, board, board.keypad, [&] {
                                  std::vector<int> played;
                                  if (g == claimGame) {
                                    for (int c = 1; c <= tetrahedron::cells; ++c)
                                      if (board.celltaken[c] == 1) played.push_back(c);
                                  } else {
                                    for (int l = 1; l <= tetrahedron::lines; ++l)
                                      if (board.lineowner[l] != 0) played.push_back(l);
                                  }
                                  return played;
                                }};
    enter(b);
  });
}

TEST_F(TetrahedronFixture, InTheLineGameTheKeypadAndGridStay) {
  afterOpening();
  rt.chooseMenu(board.gameItems[Board::OstrelEasy]);
  // In Ostrel, choosing the keypad and grid items leaves both checked, with all easy labels still
  // shown.
  rt.chooseMenu(*board.showKeypadItem);
  rt.chooseMenu(*board.showGridItem);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_EQ(shownNumbers(), easyLines);
  // Moving to a claim game unchecks both and hides every label.
  rt.chooseMenu(board.gameItems[Board::ThwonkClassicEasy]);
  EXPECT_FALSE(board.showKeypadItem->checked);
  EXPECT_FALSE(board.showGridItem->checked);
  EXPECT_EQ(shownNumbers(), 0);
}

// The side panel opens where the keypad stands, by ">" or at the end of a
// round. Mid-round the keypad gives way as its own item closes it, in
// Ostrel too, which keeps its line numbers, the moves it is played by, and
// "<<<" gives it back. At the round's end it hides with its item checked,
// and Enter starts the next game with it back, its box empty.
TEST_F(TetrahedronFixture, TheSidePanelAndTheKeypadTakeTurns) {
  const struct {
    const char* name;
    int mode;
    bool atRoundEnd;
  } cases[] = {{"Thwonk, >", Board::ThwonkSetCountEasy, false},
               {"Thwonk, the round's end", Board::ThwonkSetCountEasy, true},
               {"Ostrel, >", Board::OstrelEasy, false},
               {"Ostrel, the round's end", Board::OstrelEasy, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.mode, true);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    ASSERT_TRUE(board.keypad.entry->visible);
    ASSERT_FALSE(board.scorePanel->visible);
    // In view 1 each place shows its own number, so typing every free move in order ends the
    // round.
    if (c.atRoundEnd) {
      // Every move typed on the keypad, in view 1, where each place shows its own number.
      const int moves = board.lineGame() ? board.boardLines() : board.boardCells();
      for (int move = 1; move <= moves && !board.gameOver(); ++move)
        if ((board.lineGame() ? board.lineowner[move] : board.celltaken[move]) == 0) type(numText(move));
      ASSERT_TRUE(board.gameOver());
    } else {
      // One move is typed, then ">" opens the panel over the keypad.
      type("3");
      rt.clickControl(*board.openScorePanelButton);
    }
    EXPECT_TRUE(board.scorePanel->visible);
    // The keypad item stays checked only when the round's end hid the keypad.
    EXPECT_EQ(board.showKeypadItem->checked, c.atRoundEnd);
    for (const forms::Control* key :
         std::vector<const forms::Control*>{board.keypad.entry.pointer(), board.keypad.enterButton.pointer(),
                                            board.keypad.clearButton.pointer(), &board.keypad.digits[5]})
      EXPECT_FALSE(key->visible) << key->name();
    // Ostrel keeps its grid; mid-round one line is drawn so one label fewer shows, and at the end
    // every line is drawn so none show.
    if (board.lineGame()) {
      EXPECT_TRUE(board.showGridItem->checked);
      EXPECT_EQ(shownNumbers(), c.atRoundEnd ? 0 : easyLines - 1);
    } else {
      // In the claim game the grid stays checked only at the round's end; mid-round the captions
      // are blank.
      EXPECT_EQ(board.showGridItem->checked, c.atRoundEnd);
      if (!c.atRoundEnd) {
        for (int place = 1; place <= cells; ++place) ASSERT_EQ(board.circleClickAreas[place].caption, "") << place;
      }
    }
    if (c.atRoundEnd) {
      // At the round's end focus is on New game, so Enter starts the next game; the results list
      // then holds 4 entries.
      EXPECT_EQ(board.focus(), &*board.newGameButton);
      rt.keyDown(board, forms::keys::enter);
      EXPECT_FALSE(board.gameOver());
      EXPECT_EQ(board.resultsList->listCount(), 4);
    } else {
      rt.clickControl(*board.closeScorePanelButton);
    }
    EXPECT_TRUE(board.showKeypadItem->checked);
    EXPECT_TRUE(board.keypad.entry->visible);
    EXPECT_FALSE(board.scorePanel->visible);
    EXPECT_EQ(board.focus(), &*board.keypad.entry);
    // reopen resets the window for the next case.
    reopen();
  }
}

// Whatever game, size or view follows, an open keypad is whole above the
// side panel and finds the numbers it takes on the board: every free
// circle's in the claim games, the lines' in Ostrel.
TEST_F(TetrahedronFixture, WhileTheKeypadIsOpenEveryGameSizeAndViewNumbersWhatItTakes) {
  afterOpening();
  rt.chooseMenu(board.playerItems[1]);
  // Steps apply in order, each on the state left by the one before.
  const struct {
    const char* step;
    std::function<void()> act;
  } steps[] = {
      {"the window as it opens", [] {}},
      {"the first Ostrel", [&] { rt.chooseMenu(board.gameItems[Board::OstrelEasy]); }},
      {"a claim game from Ostrel", [&] { rt.chooseMenu(board.gameItems[Board::ThwonkClassicEasy]); }},
      {"F12 in a claim game", [&] { rt.chooseMenu(*board.showKeypadItem); }},
      {"New game", [&] { rt.chooseMenu(*board.newGameItem); }},
      {"a turned view", [&] { turn(0); }},
      {"Ostrel again", [&] { rt.chooseMenu(board.gameItems[Board::OstrelEasy]); }},
      {"the full size", [&] { rt.chooseMenu(board.boardSizeItems[2]); }},
      {"F12 on the full size", [&] { rt.chooseMenu(*board.showKeypadItem); }},
      {"Ostrel on the full size", [&] { rt.chooseMenu(board.gameItems[Board::OstrelFull]); }},
  };
  int open = 0;
  for (const auto& s : steps) {
    s.act();
    SCOPED_TRACE(s.step);
    // Steps that leave the keypad closed are skipped; eight of the ten must leave it open.
    if (!board.keypad.entry->visible) continue;
    ++open;
    EXPECT_TRUE(board.keypad.entry->visible && board.keypad.enterButton->visible);
    EXPECT_FALSE(board.scorePanel->visible);
    // In Ostrel some line labels must show.
    if (board.circlegame == 0) {
      EXPECT_GT(shownNumbers(), 0);
      continue;
    }
    // In a claim game every free cell's place must show a captioned click area, and no other place
    // may.
    int free = 0, numbered = 0;
    for (int cell = 1; cell <= board.boardCells(); ++cell) free += board.celltaken[cell] == 0;
    for (int place = 1; place <= board.boardCells(); ++place)
      numbered += board.circleClickAreas[place].visible && !board.circleClickAreas[place].caption.empty();
    EXPECT_EQ(numbered, free);
  }
  EXPECT_EQ(open, 8);
}

// Ostrel opens the keypad with its first move to come, so F12 during the
// game finds it open and leaves the view and its numbers as they are.
TEST_F(TetrahedronFixture, InTheLineGameF12LeavesTheOpenKeypadAndItsView) {
  start(Board::OstrelEasy, true);
  EXPECT_TRUE(board.showKeypadItem->checked);
  turn(0);
  clickNumber(1);
  const int view = board.view;
  // Records which labels show after the turn and the move, to compare after F12.
  std::vector<bool> shown;
  for (int p = 1; p <= lines; ++p) shown.push_back(board.lineNumbers[p].visible);
  // With the keypad already open, F12 keeps it open and checked, and changes neither the view nor
  // the labels.
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_TRUE(board.showKeypadItem->checked && board.keypad.entry->visible);
  EXPECT_EQ(board.view, view);
  for (int p = 1; p <= lines; ++p) EXPECT_EQ(board.lineNumbers[p].visible, shown[p - 1]) << p;
}

// ---- menus and panels ------------------------------------------------------------------

TEST_F(TetrahedronFixture, TheSmallMenuItemsDoWhatTheySay) {
  afterOpening();
  rt.chooseMenu(*board.pyramidsItem);
  rt.chooseMenu(*board.serverModeItem);
  // Each of the two items shows one message box.
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].text, "   There are pyramids in the center of the Tetrahedron. How many are there?");
  EXPECT_EQ(host.messages()[0].title, "Well?");
  // rfind at position 0 checks that the text starts with this prefix.
  EXPECT_EQ(host.messages()[1].text.rfind("   This feature was pulled at the last minute", 0), 0u);
  // The network panel stays hidden at the board's full size, and the spare button too.
  expectHiddenNetworkPanel(rt, board.networkPanel, 15000, 11250);
  EXPECT_FALSE(board.spareButton->visible);
  // Choosing the already checked player item leaves busy set; choosing the other clears it and
  // swaps the checks.
  board.busy = 1;
  rt.chooseMenu(board.playerItems[0]);
  EXPECT_EQ(board.busy, 1);
  rt.chooseMenu(board.playerItems[1]);
  EXPECT_EQ(board.busy, 0);
  EXPECT_TRUE(board.playerItems[1].checked);
  EXPECT_FALSE(board.playerItems[0].checked);
  // Choosing the hide-moves item leaves it unchecked, and the add-game item stays hidden.
  rt.chooseMenu(*board.hideMovesItem);
  EXPECT_FALSE(board.hideMovesItem->checked);
  EXPECT_FALSE(board.addGameItem->visible);
  EXPECT_EQ(board.hideMovesItem->caption, "Hide non-scoring  made moves in Thwonk games");
}

}  // namespace
