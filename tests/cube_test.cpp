// The cube board's window: opening animation, game modes, views, New game,
// keypad, options and the menus that lead out of it.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "clock_expectations.h"
#include "cube_fixture.h"
#include "forms/headless_host.h"
#include "network_panel_expectations.h"
#include "shell/keypad.h"
#include "shell/palette.h"

namespace {

using namespace forms;
using cube::CubeBoard;
namespace palette = shell::palette;

class CubeWindow : public CubeFixture {
 protected:
  void choose(int mode) { rt.chooseMenu(board.gameItems[mode]); }
  void newGame() { rt.chooseMenu(*board.newGameItem); }

  // Everything a view shows, to compare two pictures.
  std::vector<std::string> picture() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 90; ++i)
      out.push_back(std::to_string(board.lineStrokes[i].borderColour) + "/" +
                    std::to_string(board.lineStrokes[i].borderWidth));
    for (int k = 1; k <= 54; ++k)
      out.push_back(board.lineNumbers[k].caption + "/" + std::to_string(board.lineNumbers[k].foreColour));
    for (int s = 1; s <= 36; ++s)
      out.push_back(std::to_string(board.squareFills[s].fillColour) + "/" +
                    std::to_string(board.squareMarks[10 * s].borderColour) + "/" + board.circles[s].caption);
    for (int i = 0; i <= 7; ++i) out.push_back(board.viewMarks[i].visible ? "shown" : "hidden");
    return out;
  }
};

TEST_F(CubeWindow, TheOpeningAnimationHoldsTheBoardForFiveSeconds) {
  EXPECT_EQ(board.statusLine->caption, "Please wait...");
  EXPECT_FALSE(board.gamesMenu->enabled);
  EXPECT_FALSE(board.optionsMenu->enabled);
  EXPECT_TRUE(board.gameMenu->enabled);
  EXPECT_FALSE(board.newGameButton->enabled);
  EXPECT_EQ(board.gamemode, CubeBoard::ThwonkClassic);
  EXPECT_TRUE(board.gameItems[CubeBoard::ThwonkClassic].checked);
  EXPECT_TRUE(board.suddenDeath.items[1].checked);
  for (int s = 1; s <= 36; ++s) EXPECT_FALSE(board.circles[s].visible) << s;
  // The count is the checked claim game's, not the line games'.
  EXPECT_FALSE(board.lineMovesLeft->visible);
  EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "36 moves left");

  host.runFor(3000);
  EXPECT_EQ(board.squareMarks[10].borderWidth, 2);
  host.runFor(1000);
  EXPECT_EQ(board.squareMarks[360].borderWidth, 2);
  EXPECT_EQ(board.statusLine->caption, "Please wait...");
  host.runFor(1000);
  EXPECT_EQ(board.squareMarks[10].borderWidth, 1);
  EXPECT_TRUE(board.viewButtons[0].visible);
  EXPECT_TRUE(board.viewButtons[1].visible);
  EXPECT_TRUE(board.newGameButton->enabled);
  EXPECT_TRUE(board.gamesMenu->enabled);
  EXPECT_TRUE(board.optionsMenu->enabled);
  EXPECT_EQ(board.statusLine->caption, "Click Games Menu or New Game");
  EXPECT_FALSE(board.suddenDeath.running());
  host.runFor(10000);
  EXPECT_EQ(board.squareMarks[10].borderWidth, 1);  // the animation ran once
}

// The Game menu's New is open during the animation; a game begun there keeps
// its menus locked and its status when the animation's time runs out, so no
// other game can be laid over the claims already made.
TEST_F(CubeWindow, ANewGameDuringTheOpeningAnimationOutlastsIt) {
  newGame();
  clickCircle(1);
  host.runFor(5000);
  ASSERT_GT(board.circleCounts.blue + board.circleCounts.red, 0);
  EXPECT_FALSE(board.gamesMenu->enabled);
  EXPECT_FALSE(board.optionsMenu->enabled);
  EXPECT_NE(board.statusLine->caption, "Click Games Menu or New Game");
  EXPECT_EQ(board.screenFaults(), std::vector<std::string>{});
}

TEST_F(CubeWindow, GameModesLayTheBoardOut) {
  afterAnimation();
  struct Case {
    int mode;
    const char* name;
    bool lines;
    bool viewButtons;
  };
  const Case cases[] = {
      {CubeBoard::Ostrel, "Game = Ostrel (Original)", true, true},
      {CubeBoard::PlexorSquares, "Game = Plexor (Squares)", false, false},
      {CubeBoard::LineThwonk, "Game = Line Thwonk", true, false},
      {CubeBoard::ThwonkSetCount, "Game = Thwonk (Set count)", false, true},
      {CubeBoard::SuperThwonkMove, "Game = Super Thwonk Plus (Set count with Thwonk move)", false, false},
      {CubeBoard::LineThwonkMove, "Game = Line Thwonk (with Thwonk move)", true, false}};
  for (const auto& c : cases) {
    choose(c.mode);
    EXPECT_EQ(board.gamemode, c.mode);
    EXPECT_EQ(board.gameName->caption, c.name);
    EXPECT_EQ(board.lineClickAreas[0].visible, c.lines) << c.name;
    EXPECT_EQ(board.circles[1].visible, !c.lines) << c.name;
    EXPECT_EQ(board.statusLine->caption, c.lines ? "Click a line to begin playing" : "Click a circle to begin playing");
    EXPECT_EQ((c.lines ? board.lineMovesLeft : board.claimsOrSafeMovesLeft)->caption,
              c.lines ? "54 moves left" : "36 moves left");
    EXPECT_EQ(board.viewButtons[1].visible, c.viewButtons) << c.name;
    EXPECT_EQ(board.bestHintItem->enabled, c.mode == CubeBoard::Ostrel) << c.name;
  }
}

TEST_F(CubeWindow, HintsAreForOstrelOnly) {
  afterAnimation();
  rt.chooseMenu(*board.hintItem);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "This hint is for the Ostrel game only.");
  EXPECT_FALSE(board.hintItem->checked);
  choose(CubeBoard::Ostrel);
  rt.chooseMenu(*board.superHintItem);
  EXPECT_TRUE(board.superHintItem->checked);
  EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "54 non-scoring moves left");
  // Both counts show in Ostrel; neither is written over the other.
  ASSERT_TRUE(board.lineMovesLeft->visible);
  int ax, ay, aw, ah, bx, by, bw, bh;
  rt.bounds(*board.lineMovesLeft, ax, ay, aw, ah);
  rt.bounds(*board.claimsOrSafeMovesLeft, bx, by, bw, bh);
  EXPECT_TRUE(ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay);
  rt.chooseMenu(*board.bestHintItem);
  EXPECT_TRUE(board.hintsList->visible);
  EXPECT_FALSE(board.titlePanel->visible);
  EXPECT_EQ(host.messages().size(), 1u);
}

TEST_F(CubeWindow, TurningTheBoardRenumbersItsPlaces) {
  afterAnimation();
  choose(CubeBoard::ThwonkClassic);
  newGame();
  rt.chooseMenu(*board.showGridItem);  // circle numbers
  const auto home = picture();
  EXPECT_EQ(board.viewName->caption, "View 1");
  EXPECT_EQ(board.circles[1].caption, "1");

  rt.clickControl(board.viewButtons[1]);  // ">>" from view 1
  EXPECT_EQ(board.viewName->caption, "View 4");
  rt.clickControl(board.viewButtons[0]);
  rt.clickControl(board.viewButtons[0]);  // view 2
  rt.clickControl(board.viewButtons[0]);  // view 3
  EXPECT_EQ(board.view, 3);
  EXPECT_EQ(board.lineNumbers[6].caption, "1");  // line 1 stands at place 6
  EXPECT_EQ(board.circles[1].caption, "4");      // square 4 at place 1
  EXPECT_NE(picture(), home);
  rt.clickControl(board.viewButtons[1]);
  rt.clickControl(board.viewButtons[1]);  // back to view 1
  EXPECT_EQ(board.viewName->caption, "View 1");
  EXPECT_EQ(picture(), home);

  // Four presses of one button bring back the same picture.
  for (int i = 0; i < 4; ++i) rt.clickControl(board.viewButtons[1]);
  EXPECT_EQ(picture(), home);
  // Every view shows each grid number once.
  for (int v = 0; v < 4; ++v) {
    std::vector<bool> seen(55, false);
    for (int k = 1; k <= 54; ++k) seen[static_cast<std::size_t>(std::stoi(board.lineNumbers[k].caption))] = true;
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 54);
    rt.clickControl(board.viewButtons[0]);
  }
}

TEST_F(CubeWindow, ARedrawShowsDrawnLinesWhereTheViewDrawsThem) {
  afterAnimation();
  choose(CubeBoard::ThwonkClassic);
  newGame();
  // Square 4's sides drawn red, square 1's in mixed colours.
  for (int k = 1; k <= 4; ++k) board.lineowner[board.cellline[4][k]] = 1;
  for (int k = 1; k <= 4; ++k) board.lineowner[board.cellline[1][k]] = k % 2 ? 1 : 2;
  rt.clickControl(board.viewButtons[0]);  // view 2
  for (int j : {board.cellline[4][1], board.cellline[4][3]}) {
    const Line& stroke = board.lineStrokes[cube::viewline(2, j)];
    EXPECT_EQ(stroke.borderWidth, 5);
    EXPECT_EQ(stroke.borderColour, palette::redcolour);
  }
  // Square 4 stands at place 3 in view 2: won by Red there.
  EXPECT_EQ(cube::circlecell(2, 3), 4);
  EXPECT_EQ(board.squareFills[3].borderWidth, 8);
  EXPECT_EQ(board.squareFills[3].borderColour, palette::redcolour);
  EXPECT_FALSE(board.circles[3].visible);
  // Square 1, closed in mixed colours, is hidden with hide moves on.
  const int place = 2;  // view 2 shows square 1 at place 2
  EXPECT_EQ(cube::circlecell(2, place), 1);
  EXPECT_FALSE(board.squareFills[place].visible);
  EXPECT_FALSE(board.circles[place].visible);
}

TEST_F(CubeWindow, NewGameOpensInTurnAndLineThwonkHasAFixedOpening) {
  afterAnimation();
  choose(CubeBoard::ThwonkSetCount);
  newGame();  // Blue opens
  EXPECT_EQ(board.statusLine->caption, "Click a circle to start playing");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "36 moves left");
  EXPECT_EQ(board.alternatingOpener, shell::Player::Red);
  newGame();  // Red opens: the computer's claim, then Blue's turn
  EXPECT_EQ(board.statusLine->caption, "Blue player's turn");
  EXPECT_EQ(board.alternatingOpener, shell::Player::Blue);

  // The claim locked the Games Menu until New game; choose directly.
  rt.enter([&] { board.chooseGame(CubeBoard::LineThwonk); });
  newGame();  // Line Thwonk opens with the other player than alternatingOpener names: Red
  for (int k : {40, 23, 15, 49, 21, 20, 24, 50, 41}) {
    EXPECT_EQ(board.lineStrokes[k].borderWidth, 5) << k;
    EXPECT_EQ(board.lineStrokes[k].borderColour, palette::redcolour) << k;
  }
  EXPECT_EQ(board.lineMovesLeft->caption, "45 moves left");
  EXPECT_EQ(board.statusLine->caption, "Blue's turn - Click a line");
  EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_EQ(board.view, 1);
  newGame();
  EXPECT_EQ(board.lineStrokes[40].borderWidth, 1);
  EXPECT_EQ(board.statusLine->caption, "Click a line to start playing");
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "54 non-scoring moves left");
}

TEST_F(CubeWindow, TheMoveClockTimesThePersonAfterTheComputersOpening) {
  afterAnimation();
  rt.chooseMenu(board.suddenDeath.items[8]);  // 10 seconds
  choose(CubeBoard::LineThwonk);
  newGame();
  EXPECT_TRUE(board.suddenDeath.running());
  expectClockRunsOut(host, rt, 10000, board);
}

TEST_F(CubeWindow, NoTimeLimitStopsARunningClockAndTwoPlayersNeverStartIt) {
  afterAnimation();
  rt.chooseMenu(board.suddenDeath.items[5]);
  choose(CubeBoard::LineThwonk);
  newGame();
  EXPECT_TRUE(board.suddenDeath.running());
  // The computer's opening greys the Options menu until New game, as any
  // first move does; the program's own code still reaches the item.
  ASSERT_FALSE(board.suddenDeath.items[1].reachable());
  rt.enter([&] { board.suddenDeath.items[1].onClick(1); });
  EXPECT_FALSE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timelimit, 30000);
  newGame();
  ASSERT_TRUE(board.playerItems[1].reachable());
  rt.chooseMenu(board.playerItems[1]);
  rt.chooseMenu(board.suddenDeath.items[5]);
  newGame();
  newGame();
  EXPECT_FALSE(board.suddenDeath.running());
  host.runFor(60000);
  EXPECT_FALSE(rt.ended());
}

TEST(Keypad, OnlyANumberNamesAMove) {
  struct Case {
    const char* text;
    std::optional<int> move;
  };
  const Case cases[] = {{"13", 13}, {" 13", 13}, {"1 3", 13}, {"13abc", 13}, {"2.5", 2},   {"", std::nullopt},
                        {"abc", std::nullopt}, {"0", std::nullopt}, {"-0", std::nullopt}, {"99999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(shell::typedMove(c.text), c.move) << '"' << c.text << '"';
}

TEST_F(CubeWindow, TheKeypadShowsWithTheGridAndEmptiesOnEnter) {
  afterAnimation();
  rt.chooseMenu(*board.showKeypadItem);  // nothing laid out yet: nothing happens
  EXPECT_FALSE(board.showKeypadItem->checked);
  choose(CubeBoard::Ostrel);
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_TRUE(board.showKeypadItem->checked);
  EXPECT_TRUE(board.keypad.entry->visible);
  EXPECT_TRUE(board.showGridItem->checked);
  EXPECT_TRUE(board.lineNumbers[13].visible);
  for (const char* entry : {"", "abc", "0", "55", "99999"}) {
    board.keypad.entry->text = entry;
    rt.keyDown(board, keys::enter);
    EXPECT_EQ(board.keypad.entry->text, "") << entry;
  }
  // Before any New game the keypad is whole: its digits and "enter" take clicks.
  rt.clickControl(board.keypad.digits[1]);
  rt.clickControl(board.keypad.digits[3]);
  EXPECT_EQ(board.keypad.entry->text, "13");
  rt.clickControl(*board.keypad.enterButton);
  EXPECT_NE(board.lineowner[cube::lineOfGridNumber(13)], 0);
  rt.chooseMenu(*board.showKeypadItem);
  EXPECT_FALSE(board.keypad.entry->visible);
  EXPECT_FALSE(board.showGridItem->checked);
}

TEST_F(CubeWindow, ATypedNumberLeadsToTheLineItNamesInEveryView) {
  afterAnimation();
  choose(CubeBoard::Ostrel);
  newGame();
  for (int v = 1; v <= 4; ++v) {
    for (int n = 1; n <= 54; ++n) {
      // The grid number that reads n, and the line under its click area.
      int index = 0;
      for (int k = 1; k <= 54 && index == 0; ++k)
        if (board.lineNumbers[k].caption == std::to_string(n)) index = k;
      ASSERT_NE(index, 0) << n;
      EXPECT_EQ(cube::shownline(board.lineAtHotspot(CubeBoard::gridhotspot(index))), n)
          << "view " << v << " number " << n;
    }
    rt.clickControl(board.viewButtons[0]);
  }
}

TEST_F(CubeWindow, TheArrowKeysTurnTheBoardOnlyWhereTheViewButtonsAre) {
  afterAnimation();
  choose(CubeBoard::Ostrel);
  rt.chooseMenu(*board.showKeypadItem);
  rt.keyDown(board, keys::left);
  EXPECT_EQ(board.view, 2);
  rt.keyDown(board, keys::right);
  EXPECT_EQ(board.view, 1);
  choose(CubeBoard::LineThwonk);
  rt.keyDown(board, keys::left);
  EXPECT_EQ(board.view, 1);
}

TEST_F(CubeWindow, TheNetworkItemsOnlyShowTheirNotice) {
  afterAnimation();
  rt.chooseMenu(*board.serverModeItem);
  rt.chooseMenu(*board.clientModeItem);
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].text, host.messages()[1].text);
  EXPECT_NE(host.messages()[0].text.find("Keypad"), std::string::npos);
  // The panel covers the window as designed, before the load gave it its
  // playing size.
  EXPECT_EQ(board.width, 15300);
  expectHiddenNetworkPanel(rt, board.networkPanel, 18840 + board.frameWidth(), 10710 + board.frameHeight());
}

TEST_F(CubeWindow, ReopeningGivesTheWindowOfItsFirstOpening) {
  afterAnimation();
  choose(CubeBoard::LineThwonk);
  newGame();
  board.busy = 1;
  rt.enter([&] { program.switchgame(board, shell::WindowId::square); });
  rt.enter([&] { program.switchgame(program.window(shell::WindowId::square), shell::WindowId::cube); });
  EXPECT_EQ(board.busy, 0);
  EXPECT_EQ(board.layoutset, 0);
  for (int j = 1; j <= 54; ++j) EXPECT_EQ(board.lineowner[j], 0);
  EXPECT_EQ(board.statusLine->caption, "Please wait...");
  EXPECT_EQ(board.gamemode, CubeBoard::ThwonkClassic);
  EXPECT_EQ(board.resultsList->listCount(), 1);
}

TEST_F(CubeWindow, TheScorePanelOpensAndClosesFromTheMenu) {
  afterAnimation();
  rt.chooseMenu(*board.cumulativeScoreItem);
  EXPECT_TRUE(board.cumulativeScoreItem->checked);
  EXPECT_TRUE(board.blueSubtotal->visible);
  EXPECT_TRUE(board.closeScorePanelButton->visible);
  EXPECT_FALSE(board.openScorePanelButton->visible);
  rt.clickControl(*board.closeScorePanelButton);
  EXPECT_FALSE(board.cumulativeScoreItem->checked);
  EXPECT_FALSE(board.resultsList->visible);
  EXPECT_TRUE(board.openScorePanelButton->visible);
}

}  // namespace

namespace {

TEST_F(CubeWindow, EveryClickAreaLiesOverItsStrokeAndCanBeReached) {
  afterAnimation();
  choose(CubeBoard::Ostrel);
  auto takesClicks = [](const Control& c) { return c.visible && c.onClick && c.kind() == ControlKind::Label; };
  for (int h = 0; h < CubeBoard::hotspots; ++h) {
    const Label& area = board.lineClickAreas[h];
    ASSERT_TRUE(area.hitLine.has_value());
    const auto& seg = *area.hitLine;
    const Line& stroke = board.lineStrokes[cube::hotspotline(h)];
    const forms::HitLine along{stroke.x1, stroke.y1, stroke.x2, stroke.y2};
    // Its stretch lies on the stroke of its line place, and somewhere along
    // it (away from the strokes that cross it) a click reaches it.
    bool reached = false;
    for (int t = 1; t <= 9; ++t) {
      const int x = seg.x1 + (seg.x2 - seg.x1) * t / 10, y = seg.y1 + (seg.y2 - seg.y1) * t / 10;
      EXPECT_LE(along.distance(x, y), 20) << h;
      reached |= rt.controlAt(board, x, y, takesClicks) == &area;
    }
    EXPECT_TRUE(reached) << h;
  }
}

// A click nine pixels to either side of the middle of a stretch of stroke
// goes to that stroke's area, or to an area whose stroke is nearer still.
TEST_F(CubeWindow, AClickBesideAStrokeFindsTheNearestStroke) {
  afterAnimation();
  choose(CubeBoard::Ostrel);
  auto takesClicks = [](const Control& c) { return c.visible && c.onClick && c.kind() == ControlKind::Label; };
  constexpr double beside = 135;  // twips
  board.titlePanel->visible = false;  // as the first move hides it
  for (int h = 0; h < CubeBoard::hotspots; ++h) {
    const auto& seg = *board.lineClickAreas[h].hitLine;
    const double dx = seg.x2 - seg.x1, dy = seg.y2 - seg.y1, length = std::hypot(dx, dy);
    const double mx = (seg.x1 + seg.x2) / 2.0, my = (seg.y1 + seg.y2) / 2.0;
    for (int side : {-1, 1}) {
      const int x = static_cast<int>(std::lround(mx - side * beside * dy / length));
      const int y = static_cast<int>(std::lround(my + side * beside * dx / length));
      const Control* hit = rt.controlAt(board, x, y, takesClicks);
      ASSERT_NE(hit, nullptr) << "area " << h << " side " << side;
      if (hit == &board.lineClickAreas[h]) continue;
      const auto* other = dynamic_cast<const Label*>(hit);
      ASSERT_TRUE(other && other->hitLine) << "area " << h << " side " << side;
      EXPECT_LE(other->hitLine->distance(x, y), seg.distance(x, y)) << "area " << h << " side " << side;
    }
  }
}

}  // namespace

namespace {

// New game during any pause of a move opens a game whose turn marker, turn
// and busy flag are its own. A computer reply cut short once left "Your
// turn" under Player 2 while the board waited for Blue.
TEST(CubeInterrupted, NewGameDuringEveryPauseOpensWithTheOpenersTurn) {
  struct Case {
    const char* name;
    int game;
    int newGames;   // before the interrupted move: the last one lets the computer open
    int newGameAt;  // ms into the player's move
  };
  const Case cases[] = {
      {"Ostrel, the computer thinking", CubeBoard::Ostrel, 2, 500},
      {"Ostrel, the computer's line", CubeBoard::Ostrel, 2, 1500},
      {"Thwonk, the computer thinking", CubeBoard::ThwonkClassic, 2, 1000},
      {"Thwonk, the computer's claim", CubeBoard::ThwonkClassic, 2, 3000},
      {"Line Thwonk, the player's group", CubeBoard::LineThwonk, 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    auto& board = static_cast<CubeBoard&>(program.window(shell::WindowId::cube));
    rt.enter([&] { rt.show(board); });
    host.runFor(5000);
    rt.chooseMenu(board.gameItems[c.game]);
    for (int i = 0; i < c.newGames; ++i) rt.chooseMenu(*board.newGameItem);
    host.runFor(6000);
    ASSERT_EQ(board.busy, 0);

    host.after(c.newGameAt, [&] { rt.chooseMenu(*board.newGameItem); });
    if (board.lineMode()) {
      int line = 54;
      while (board.lineowner[line] != 0 || board.lineStrokes[board.positionOfLine(line)].borderWidth != 1) --line;
      rt.enter([&] { board.playLine(cube::linehotspot(board.positionOfLine(line))); });
    } else {
      int place = 36;
      while (board.celltaken[place] != 0) --place;
      rt.enter([&] { board.claimCircle(place); });
    }
    host.runFor(6000);

    EXPECT_EQ(board.busy, 0);
    EXPECT_EQ(board.turn, shell::Player::Blue);
    EXPECT_EQ(board.statusLine->foreColour, palette::bluecolour);
    EXPECT_TRUE(board.blueTurnMarker->visible);
    EXPECT_FALSE(board.redTurnMarker->visible);
    for (int line = 1; line <= 54; ++line) EXPECT_EQ(board.lineowner[line], 0) << line;
  }
}

}  // namespace
