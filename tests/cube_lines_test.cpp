// The cube board's scored line games: the player's line in every view, the
// referee, the computer's lines, the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"
#include "cube_fixture.h"
#include "forms/headless_host.h"
#include "shell/palette.h"
#include "super_hint_watch.h"
#include "typed_cases.h"

namespace {

using namespace forms;
using cube::CubeBoard;
namespace palette = shell::palette;

class CubeLines : public CubeFixture {
 protected:
  void SetUp() override {
    CubeFixture::SetUp();
    afterAnimation();
  }
  static int hotspotOf(int position) {
    for (int h = 0; h < CubeBoard::hotspots; ++h)
      if (cube::hotspotline(h) == position) return h;
    return -1;
  }
  // A click with the mouse on the middle of a hotspot's stretch of stroke.
  void clickHotspot(int h) {
    const auto& seg = *board.lineClickAreas[h].hitLine;
    rt.click(board, (seg.x1 + seg.x2) / 2, (seg.y1 + seg.y2) / 2);
  }
  void clickLine(int line) { clickHotspot(hotspotOf(board.positionOfLine(line))); }
  // A line played through its click area's handler, as the grid numbers do.
  void playLine(int line) {
    rt.enter([&] { board.playLine(hotspotOf(board.positionOfLine(line))); });
  }
  // Lines already drawn by Blue, as if played earlier.
  void predraw(std::vector<int> lines) {
    for (int line : lines) {
      board.lineowner[line] = 2;
      board.lineStrokes[board.positionOfLine(line)].borderWidth = 5;
      for (int s = 1; s <= 36; ++s)
        for (int k = 1; k <= 4; ++k)
          if (board.cellline[s][k] == line) board.sideowner[s][k] = 2;
    }
  }
  std::string status() const { return board.statusLine->caption; }
};

TEST_F(CubeLines, AClickDrawsTheLineAndADrawnLineIsRefused) {
  start(CubeBoard::Ostrel, true);
  clickHotspot(94);
  EXPECT_EQ(board.lineStrokes[3].borderWidth, 5);
  EXPECT_EQ(board.lineStrokes[3].borderColour, palette::bluecolour);
  EXPECT_EQ(board.lineowner[3], 2);
  EXPECT_EQ(board.linestate[3], 0xC0C0C0);
  EXPECT_EQ(board.sideowner[1][3], 2);  // line 3 is side 3 of square 1
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_TRUE(board.redTurnMarker->visible);
  EXPECT_EQ(board.lastMove->caption, "Last move: 3");
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(board.statusLine->foreColour, palette::redtextcolour);

  clickHotspot(10);  // the same line
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
  EXPECT_EQ(board.turn, shell::Player::Red);
  EXPECT_EQ(board.lineowner[3], 2);
  clickHotspot(0);  // Red's line
  EXPECT_EQ(board.lineStrokes[1].borderColour, palette::redcolour);
  EXPECT_EQ(board.lineowner[1], 1);
  EXPECT_EQ(status(), "No score    Blue's turn.");
}

// The key that closes "Invalid move!" has the window's close queued behind
// it, which comes before the refusal has given the keypad back its entry:
// the window closes once the refusal is over, and the program ends.
TEST_F(CubeLines, AWindowClosedBehindTheInvalidMoveBoxClosesOnceTheRefusalIsOver) {
  start(CubeBoard::Ostrel, true);
  clickHotspot(94);
  host.onMessageBox = [&](const forms::MessageRecord&) { rt.closeWindow(board); };
  clickHotspot(10);  // the same line
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(rt.ended());
}

// A click on a drawn line is refused and tells the player nothing new: every
// text the window shows reads as before it, "Last move: " included, in each
// of the line games.
TEST_F(CubeLines, ARefusedLineLeavesEveryTextAsItWas) {
  struct Case {
    const char* name;
    int game;
    bool twoPlayers;
  };
  // One player last: the computer's opening line leaves the menus disabled.
  const Case cases[] = {{"Line Thwonk", CubeBoard::LineThwonk, true},
                        {"Plexor (Lines)", CubeBoard::PlexorLines, true},
                        {"Ostrel, two players", CubeBoard::Ostrel, true},
                        {"Line Thwonk, against the computer", CubeBoard::LineThwonk, false},
                        {"Ostrel, against the computer", CubeBoard::Ostrel, false}};
  // Each shown label's text; blanks at its end show nothing.
  const auto shownTexts = [&] {
    std::map<std::string, std::string> texts;
    for (const auto& c : board.controls()) {
      const auto* label = dynamic_cast<const Label*>(c.get());
      if (!label || !label->visible) continue;
      std::string text = label->caption;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      texts[c->name() + "(" + std::to_string(c->index()) + ")"] = text;
    }
    return texts;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.chooseMenu(board.playerItems[c.twoPlayers ? 1 : 0]);
    start(c.game, false);
    ASSERT_EQ(board.gamemode, c.game);
    // Line 30, then a line by the other side, so that 30 is no longer the last move.
    playLine(30);
    if (board.lineowner[1] == 0) playLine(1);
    host.runFor(5000);
    ASSERT_NE(board.lineowner[30], 0);
    const auto before = shownTexts();
    host.clearMessages();
    playLine(30);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "   Invalid move!");
    EXPECT_EQ(shownTexts(), before);
    rt.chooseMenu(*board.newGameItem);
  }
}

TEST_F(CubeLines, EveryViewPlaysTheLineItShowsAndTheKeypadAgrees) {
  start(CubeBoard::Ostrel, true);
  // Position 1 shows game lines 1, 9, 6 and 10 in views 1 to 4.
  const struct {
    int view;
    int line;
    const char* lastMove;
  } cases[] = {{1, 1, "Last move: 1"}, {2, 9, "Last move: 10"}, {3, 6, "Last move: 6"}, {4, 10, "Last move: 9"}};
  for (const auto& c : cases) {
    while (board.view != c.view) rt.clickControl(board.viewButtons[0]);
    clickHotspot(0);
    EXPECT_NE(board.lineowner[c.line], 0) << c.view;
    EXPECT_EQ(board.lastMove->caption, c.lastMove);
    EXPECT_EQ(board.lineStrokes[1].borderWidth, 5);
    rt.chooseMenu(*board.newGameItem);
    rt.chooseMenu(*board.newGameItem);
  }
  // A typed number plays the line that carries it, in every view.
  rt.chooseMenu(*board.showKeypadItem);
  for (int v = 1; v <= 4; ++v) {
    while (board.view != v) rt.clickControl(board.viewButtons[0]);
    board.keypad.entry->text = "13";
    rt.clickControl(*board.keypad.enterButton);
    EXPECT_NE(board.lineowner[cube::lineOfGridNumber(13)], 0) << v;
    EXPECT_EQ(board.lastMove->caption, "Last move: 13");
    EXPECT_EQ(board.keypad.entry->text, "");
    rt.chooseMenu(*board.newGameItem);
    rt.chooseMenu(*board.newGameItem);
  }
}

// The keypad reads a text's leading number, blanks skipped, rounded half to
// even, and plays the line of that grid number in a line game, the square
// whose circle shows it in a circle game.
TEST_F(CubeLines, EveryTypedTextPlaysTheNumberItNames) {
  enum { lineGame, circleGame };
  const std::vector<typed_cases::Case> cases = {{"13", 13},
                                                {"54", 54},
                                                {"55", std::nullopt},
                                                {"0", std::nullopt},
                                                {"", std::nullopt},
                                                {" 7", 7},
                                                {"07", 7},
                                                {"7.5", 8},
                                                {"6.5", 6},
                                                {"abc", std::nullopt},
                                                {"-3", std::nullopt},
                                                {"65545", std::nullopt},
                                                {"99999999999999999999", std::nullopt},
                                                {"36", 36, circleGame},
                                                {"37", std::nullopt, circleGame},
                                                {"  7", 7, circleGame},
                                                {"7.5", 8, circleGame},
                                                {"65545", std::nullopt, circleGame}};
  rt.chooseMenu(board.playerItems[1]);
  typed_cases::enterEach(cases, [&](int g, const auto& enter) {
    rt.chooseMenu(*board.newGameItem);
    rt.chooseMenu(board.gameItems[g == circleGame ? CubeBoard::ThwonkClassic : CubeBoard::Ostrel]);
    rt.chooseMenu(*board.newGameItem);
    if (!board.showKeypadItem->checked) rt.chooseMenu(*board.showKeypadItem);
    typed_cases::KeypadInPlay b{
        rt, host, board, board.keypad, [&] {
          std::vector<int> played;
          for (int n = 1; n <= 54; ++n)
            if (g == circleGame ? n <= 36 && board.celltaken[n] != 0 : board.lineowner[cube::lineOfGridNumber(n)] != 0)
              played.push_back(n);
          return played;
        }};
    enter(b);
  });
}

// A grid number lies by other strokes than its own: a click on it plays its
// own line, never the nearest stroke's.
TEST_F(CubeLines, AClickOnAGridNumberPlaysThatNumbersLineInEveryView) {
  start(CubeBoard::Ostrel, true);
  if (!board.showGridItem->checked) rt.chooseMenu(*board.showGridItem);
  for (int v = 1; v <= 4; ++v) {
    while (board.view != v) rt.clickControl(board.viewButtons[0]);
    for (int k = 1; k <= cube::lines; ++k) {
      const Label& number = board.lineNumbers[k];
      ASSERT_TRUE(number.visible) << k;
      const std::string caption = number.caption;
      int x, y, w, h;
      rt.bounds(number, x, y, w, h);
      rt.click(board, x + w / 2, y + h / 2);
      EXPECT_EQ(board.lastMove->caption, "Last move: " + caption) << "view " << v << ", place " << k;
      rt.chooseMenu(*board.newGameItem);
      rt.chooseMenu(*board.newGameItem);
    }
  }
}

TEST_F(CubeLines, ADoubleCompletionScoresBothAndTheScorerMovesAgain) {
  start(CubeBoard::Ostrel, true);
  predraw({11, 3, 12, 38, 13, 37});  // squares 1 and 33 wait for line 1
  clickLine(1);
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(board.blueScore->caption, "2");
  EXPECT_EQ(board.turn, shell::Player::Blue);  // Blue again
  EXPECT_TRUE(board.blueTurnMarker->visible);
  EXPECT_EQ(board.cellscored[1], 1);
  EXPECT_EQ(board.cellscored[33], 1);
  // Each square flashed for half a second.
  ASSERT_EQ(host.pauses().size(), 2u);
  EXPECT_EQ(host.pauses()[0].ms, 500);
  EXPECT_EQ(board.lineStrokes[1].borderColour, palette::bluecolour);
}

TEST_F(CubeLines, TheComputerCompletesAChainThenPlaysASafeLine) {
  start(CubeBoard::Ostrel, false);
  predraw({11, 3, 38, 13});
  host.scriptRandom({0.0});
  clickLine(12);  // square 1 gets its third side
  // The computer takes square 1 with line 1, which gives square 33 its
  // third side, takes that with line 37, then plays a line that gives
  // nothing away.
  EXPECT_EQ(board.lineowner[1], 1);
  EXPECT_EQ(board.lineowner[37], 1);
  EXPECT_EQ(board.redScore->caption, "2");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(board.busy, 0);
  for (int s = 1; s <= 36; ++s) {
    int drawn = 0;
    for (int k = 1; k <= 4; ++k) drawn += board.sideowner[s][k] != 0;
    EXPECT_NE(drawn, 3) << "square " << s;
  }
  int red = 0;
  for (int j = 1; j <= 54; ++j) red += board.lineowner[j] == 1;
  EXPECT_EQ(red, 3);
  EXPECT_EQ(board.lineMovesLeft->caption, "46 moves left");
}

// The computer's line shows yellow before it is drawn red: until then the
// moves left still count it, as the last move and the status still say
// nothing of it, and from its paint on they leave it out. A whole game
// against the computer, the person playing the first free lines.
TEST_F(CubeLines, TheComputersYellowLineCountsAsFreeUntilItsPaint) {
  start(CubeBoard::Ostrel, false);
  std::vector<std::string> faults;
  int yellowLines = 0;
  host.onPause = [&](bool starting) {
    int free = 0;
    for (int line = 1; line <= cube::lines; ++line) free += board.lineowner[line] == 0;
    // A free line drawn yellow is the computer's, not yet painted.
    for (int line = 1; line <= cube::lines; ++line) {
      if (board.lineowner[line] != 0 ||
          board.lineStrokes[board.positionOfLine(line)].borderColour != palette::flashcolour)
        continue;
      yellowLines += starting;
      if (board.lastMove->caption == "Last move: " + std::to_string(cube::shownline(line)))
        faults.push_back("the last move names the yellow line " + std::to_string(line));
    }
    const std::string left = std::to_string(free) + " moves left";
    if (board.lineMovesLeft->caption != left)
      faults.push_back(board.lineMovesLeft->caption + " with " + left +
                       (starting ? " as a pause starts" : " as it ends"));
  };
  for (int guard = 0; guard < cube::lines && !board.gameOverWords[0].visible; ++guard) {
    int line = 1;
    while (board.lineowner[line] != 0) ++line;
    clickLine(line);
  }
  host.onPause = nullptr;
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_GT(yellowLines, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The computer's line is drawn five pixels wide, as every drawn line is,
// from the moment it shows yellow and once it is red, in whichever view it
// lands: a line of another width reads as a line of another kind. A whole
// game against the computer, the view turned before each of the person's
// lines (turning it draws every line again, so each look is taken before).
TEST_F(CubeLines, TheComputersLineIsDrawnAsWideAsEveryDrawnLineInEveryView) {
  start(CubeBoard::Ostrel, false);
  std::set<int> viewsSeen;
  std::vector<std::string> faults;
  auto look = [&](const char* when) {
    for (int line = 1; line <= cube::lines; ++line) {
      const int position = board.positionOfLine(line);
      const Line& stroke = board.lineStrokes[position];
      // Only the computer paints a line before it holds it.
      const bool showing =
          board.lineowner[line] == 0 && stroke.borderColour != cube::viewLayout(board.view).stroke[position];
      if (board.lineowner[line] != CubeBoard::redOwner && !showing) continue;
      if (showing) viewsSeen.insert(board.view);
      if (stroke.borderWidth != 5)
        faults.push_back("the computer's line " + std::to_string(line) + " is " + std::to_string(stroke.borderWidth) +
                         " wide in view " + std::to_string(board.view) + " " + when);
    }
  };
  host.onPause = [&](bool starting) { look(starting ? "as a pause starts" : "as a pause ends"); };
  for (int guard = 0; guard < cube::lines && !board.gameOverWords[0].visible; ++guard) {
    rt.clickControl(board.viewButtons[1]);
    int line = 1;
    while (board.lineowner[line] != 0) ++line;
    playLine(line);
    look("after the move");
  }
  host.onPause = nullptr;
  EXPECT_TRUE(board.gameOverWords[0].visible);
  EXPECT_EQ(viewsSeen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(CubeLines, TheClockWaitsForThePersonAndSurvivesARefusal) {
  rt.chooseMenu(board.suddenDeath.items[8]);  // 10 seconds
  start(CubeBoard::Ostrel, false);
  clickLine(25);
  // The computer thought and drew; only then does the person's time start.
  EXPECT_TRUE(board.suddenDeath.running());
  EXPECT_EQ(board.suddenDeath.timeleft, 10000);
  host.runFor(4000);
  clickLine(25);  // refused: the clock runs on
  EXPECT_TRUE(board.suddenDeath.running());
  host.runFor(6200);
  EXPECT_EQ(host.messages().back().text, "You lose.");
  EXPECT_TRUE(rt.ended());
}

// The score panel opens over the keypad's place, by ">", by its Options item
// or at the end of a game. Mid-game the keypad gives way as its own item
// closes it, its numbers with it, and "<<<" gives it back; at the end it
// hides with its item checked, and Enter starts the next game with it back.
TEST_F(CubeLines, TheScorePanelAndTheKeypadTakeTurns) {
  start(CubeBoard::Ostrel, true);
  const struct {
    const char* name;
    std::function<void()> openPanel;
  } ways[] = {{">", [&] { rt.clickControl(*board.openScorePanelButton); }},
              {"Show Cumulative score", [&] { rt.chooseMenu(*board.cumulativeScoreItem); }},
              {"the game's end", [&] {
                 for (int j = 1; j <= 54; ++j)
                   if (board.lineowner[j] == 0) playLine(j);
                 ASSERT_TRUE(board.gameOverWords[0].visible);
               }}};
  rt.chooseMenu(*board.showKeypadItem);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(board.showKeypadItem->checked);
    ASSERT_FALSE(board.resultsList->visible);
    way.openPanel();
    const bool atTheEnd = board.gameOverWords[0].visible;
    EXPECT_TRUE(board.resultsList->visible);
    EXPECT_EQ(board.showKeypadItem->checked, atTheEnd);
    EXPECT_EQ(board.showGridItem->checked, atTheEnd);
    for (int k = 1; k <= 54; ++k) ASSERT_EQ(board.lineNumbers[k].visible, atTheEnd) << k;
    for (const Control* key : std::vector<const Control*>{board.keypad.entry.pointer(),
                                                          board.keypad.enterButton.pointer(), &board.keypad.digits[5]})
      EXPECT_FALSE(key->visible) << key->name();
    if (atTheEnd) {
      rt.keyDown(board, keys::enter);
      EXPECT_FALSE(board.gameOverWords[0].visible);
      EXPECT_EQ(board.resultsList->listCount(), 4);
    } else {
      rt.clickControl(*board.closeScorePanelButton);
    }
    EXPECT_TRUE(board.showKeypadItem->checked);
    EXPECT_TRUE(board.keypad.entry->visible);
    EXPECT_TRUE(board.keypad.digits[5].enabled);
    EXPECT_FALSE(board.resultsList->visible);
    EXPECT_FALSE(board.closeScorePanelButton->visible);
    EXPECT_TRUE(board.openScorePanelButton->visible);
    EXPECT_EQ(board.focus(), board.keypad.entry.pointer());
  }
  rt.chooseMenu(*board.showKeypadItem);
  // The keypad that choosing two players shows, without its item, gives way too.
  rt.chooseMenu(board.playerItems[1]);
  ASSERT_TRUE(board.keypad.entry->visible);
  ASSERT_FALSE(board.showKeypadItem->checked);
  rt.clickControl(*board.openScorePanelButton);
  EXPECT_TRUE(board.resultsList->visible);
  EXPECT_FALSE(board.keypad.entry->visible);
  EXPECT_FALSE(board.keypad.clearButton->visible);
  // Choosing two players opens that keypad again, and the panel gives way;
  // one player takes it away, but not a keypad its item opened.
  rt.chooseMenu(board.playerItems[1]);
  EXPECT_TRUE(board.keypad.entry->visible);
  EXPECT_FALSE(board.resultsList->visible);
  rt.chooseMenu(board.playerItems[0]);
  EXPECT_FALSE(board.keypad.entry->visible);
  rt.chooseMenu(*board.showKeypadItem);
  rt.chooseMenu(board.playerItems[1]);
  rt.chooseMenu(board.playerItems[0]);
  EXPECT_TRUE(board.keypad.entry->visible);
  EXPECT_TRUE(board.keypad.enterButton->visible);
}

TEST_F(CubeLines, TwoFinishedGamesLeaveTheirRowsAndAFinishedGameTakesNoMove) {
  start(CubeBoard::Ostrel, true);
  for (int game = 1; game <= 2; ++game) {
    for (int j = 1; j <= 54; ++j) playLine(j);
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_TRUE(board.cumulativeScoreItem->checked);
    EXPECT_TRUE(board.newGameButton->isDefault);
    const int before = board.resultsList->listCount();
    playLine(5);
    EXPECT_EQ(host.messages().back().text, "   Invalid move!");
    EXPECT_EQ(board.resultsList->listCount(), before);
    if (game == 1) rt.chooseMenu(*board.newGameItem);
  }
  ASSERT_EQ(board.resultsList->listCount(), 7);
  const std::string blue = board.blueScore->caption, red = board.redScore->caption;
  EXPECT_EQ(board.resultsList->list(4).rfind("Round 2 -", 0), 0u);
  EXPECT_NE(board.resultsList->list(4).find("\t\t" + blue + "\t\t" + red), std::string::npos);
  EXPECT_EQ(board.resultsList->list(5).rfind("  Subtotal -", 0), 0u);
  EXPECT_EQ(board.resultsList->list(6), " ");
  EXPECT_EQ(std::stoi(board.blueSubtotal->caption) + std::stoi(board.redSubtotal->caption), 72);
}

// Once the last line is drawn no move is left, whoever drew it: through the
// flash of the figures it completes and at GAME OVER the moves left read 0,
// no "Your turn" shows and the status names nobody to move.
TEST_F(CubeLines, AfterTheLastLineNoMoveIsLeftThroughItsFlashAndAtGameOver) {
  struct Case {
    const char* name;
    int game;
    bool twoPlayers;
    int last;  // a line kept for last, 0 for none
  };
  const Case cases[] = {
      {"Ostrel against the computer", CubeBoard::Ostrel, false, 0},
      {"Ostrel between two players", CubeBoard::Ostrel, true, 0},
      {"Plexor (Lines), an edge of one cube last", CubeBoard::PlexorLines, true, 1},
  };
  struct Look {
    std::string left, status;
    bool marker;
  };
  std::vector<Look> looks;  // every moment the board was full and the game not yet over
  auto gameOver = [&] { return board.gameOverWords[0].visible; };
  auto firstFree = [&](int keep) {
    for (int j = 1; j <= 54; ++j)
      if (board.lineowner[j] == 0 && j != keep) return j;
    return keep != 0 && board.lineowner[keep] == 0 ? keep : 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.game, c.twoPlayers);
    looks.clear();
    const std::int64_t from = host.now();
    for (std::int64_t t = 100; t <= 300000; t += 100)
      host.at(from + t, [&] {
        if (gameOver() || firstFree(0) != 0) return;
        looks.push_back(
            {board.lineMovesLeft->caption, status(), board.blueTurnMarker->visible || board.redTurnMarker->visible});
      });
    for (int guard = 0; guard < 54 && !gameOver(); ++guard) playLine(firstFree(c.last));
    ASSERT_TRUE(gameOver());
    ASSERT_FALSE(looks.empty());  // the last figures flashed
    for (const Look& look : looks) {
      EXPECT_EQ(look.left, "0 moves left");
      EXPECT_FALSE(look.marker);
      for (const char* naming : {"turn", "again", "Red", "Blue"})
        EXPECT_EQ(look.status.find(naming), std::string::npos) << look.status;
    }
    EXPECT_EQ(board.lineMovesLeft->caption, "0 moves left");
    EXPECT_FALSE(board.blueTurnMarker->visible || board.redTurnMarker->visible);
    EXPECT_EQ(status(), "");
  }
}

TEST_F(CubeLines, PlexorLinesScoresCubesFlashesThemInTheViewAndNeverFreezes) {
  start(CubeBoard::PlexorLines, false);
  rt.clickControl(board.viewButtons[0]);  // view 2
  std::vector<int> edges;
  for (int e = 1; e <= 12; ++e) edges.push_back(board.cubeline[1][e]);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    board.lineowner[edges[i]] = 2;
    for (int c = 1; c <= 8; ++c)
      for (int e = 1; e <= 12; ++e)
        if (board.cubeline[c][e] == edges[i]) board.edgeowner[c][e] = 2;
  }
  std::set<int> yellow, yellowBefore;
  for (int p = 1; p <= 54; ++p)
    if (board.lineStrokes[p].borderColour == palette::flashcolour) yellowBefore.insert(p);
  host.after(100, [&] {
    for (int p = 1; p <= 54; ++p)
      if (board.lineStrokes[p].borderColour == palette::flashcolour) yellow.insert(p);
  });
  playLine(edges.back());
  for (int p : yellowBefore) yellow.erase(p);
  std::set<int> expected;
  for (int line : edges) expected.insert(cube::viewline(2, line));
  for (int p : yellowBefore) expected.erase(p);
  EXPECT_EQ(yellow, expected);
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  EXPECT_EQ(board.blueScore->caption, "1");
  EXPECT_EQ(board.busy, 0);
  playLine(30);  // no computer in this game: the board still takes moves
  EXPECT_NE(board.lineowner[30], 0);
}

}  // namespace

namespace {

// The keypad that two players bring shows with the numbers it takes, chosen
// before the first New game or during a game.
TEST_F(CubeLines, TwoPlayersBringTheKeypadWithTheNumbersItTakes) {
  for (const bool beforeNewGame : {true, false}) {
    SCOPED_TRACE(beforeNewGame ? "before New game" : "during a game");
    if (beforeNewGame) {
      start(CubeBoard::Ostrel, true);
    } else {
      start(CubeBoard::Ostrel, false);
      rt.chooseMenu(board.playerItems[1]);
    }
    ASSERT_TRUE(board.keypad.shown());
    EXPECT_TRUE(board.showGridItem->checked);
    for (int line : {1, 30, 54}) EXPECT_TRUE(board.lineNumbers[line].visible) << line;
    rt.chooseMenu(board.playerItems[0]);
    if (board.showGridItem->checked) rt.chooseMenu(*board.showGridItem);
  }
}

// With two players a New game that Red opens names Red alike on its marker
// and in its status line's colour, the colour of Red's turn after a line
// that scores nothing, and the first line is Red's.
TEST_F(CubeLines, ATwoPlayerGameThatRedOpensNamesRedEverywhere) {
  for (const int game : {CubeBoard::Ostrel, CubeBoard::PlexorLines}) {
    SCOPED_TRACE(game);
    start(game, true);                  // Blue opens
    rt.chooseMenu(*board.newGameItem);  // Red opens
    EXPECT_EQ(board.statusLine->foreColour, palette::redtextcolour);
    EXPECT_TRUE(board.redTurnMarker->visible);
    EXPECT_FALSE(board.blueTurnMarker->visible);
    playLine(30);
    EXPECT_EQ(board.lineowner[30], 1);
    rt.chooseMenu(board.playerItems[0]);
  }
}

// The hints are refreshed by the computer's line, also by its opening line:
// a person who lets the computer open finds them at the first move.
TEST_F(CubeLines, TheComputersOpeningLineLeavesTheHintsForThePersonsFirstMove) {
  start(CubeBoard::Ostrel, false);  // Blue opens
  rt.chooseMenu(*board.newGameItem);  // the computer opens
  host.runFor(3000);
  int drawn = 0;
  for (int line = 1; line <= 54; ++line) drawn += board.lineowner[line] == 1;
  ASSERT_EQ(drawn, 1);
  EXPECT_EQ(board.hintsList->listCount(), 53);
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, "53 non-scoring moves left");
}

// The hints name, by shown number and in line order, the free lines that
// bring no square within one side of completion: the two free sides of a
// square with two drawn are left out.
TEST_F(CubeLines, TheHintsLeaveOutTheFreeSidesOfASquareWithTwoDrawn) {
  start(CubeBoard::Ostrel, false);
  const auto& square1 = board.cellline[1];
  predraw({square1[1], square1[2]});
  // Blue's line shares no square with the drawn ones, so the computer
  // completes nothing and draws one safe line.
  auto touches = [&](int line, int other) {
    for (int s = 1; s <= 36; ++s) {
      const auto& sides = board.cellline[s];
      if (std::count(sides.begin(), sides.end(), line) && std::count(sides.begin(), sides.end(), other)) return true;
    }
    return false;
  };
  int blues = 1;
  while (blues == square1[1] || blues == square1[2] || touches(blues, square1[1]) || touches(blues, square1[2]))
    ++blues;
  host.scriptRandom({0.0});
  playLine(blues);
  host.runFor(3000);
  const std::vector<int> safe = board.safeLines();
  ASSERT_TRUE(std::is_sorted(safe.begin(), safe.end()));
  EXPECT_LE(safe.size(), 54u - 4u - 2u);  // two drawn before, Blue's, the computer's; square 1's two free sides
  for (int side : {square1[3], square1[4]}) EXPECT_EQ(std::count(safe.begin(), safe.end(), side), 0) << side;
  for (int line : safe) EXPECT_EQ(board.lineowner[line], 0) << line;
  ASSERT_EQ(board.hintsList->listCount(), static_cast<int>(safe.size()));
  for (std::size_t i = 0; i < safe.size(); ++i)
    EXPECT_EQ(board.hintsList->list(static_cast<int>(i)), std::to_string(cube::shownline(safe[i]))) << i;
  EXPECT_EQ(board.claimsOrSafeMovesLeft->caption, std::to_string(safe.size()) + " non-scoring moves left");
}

// Whenever the Super Hint shows, it counts the lines that give nothing away
// on the board as it stands: from the tick on, after every line of either
// player and at the pauses between the computer's lines; with none left it
// goes, and the moves-left label goes on counting the moves left.
TEST_F(CubeLines, TheSuperHintCountsTheGamesSafeLinesWheneverItShows) {
  for (const bool twoPlayers : {true, false}) {
    SCOPED_TRACE(twoPlayers ? "two players" : "one player");
    if (twoPlayers) {
      start(CubeBoard::Ostrel, true);
    } else {
      rt.chooseMenu(*board.newGameItem);
      rt.chooseMenu(board.playerItems[0]);
      rt.chooseMenu(*board.newGameItem);
    }
    if (!board.superHintItem->checked) rt.chooseMenu(*board.superHintItem);
    EXPECT_TRUE(board.claimsOrSafeMovesLeft->visible);
    // The computer's closing line counts as drawn from the moment it shows, before it is recorded.
    SuperHintWatch watch(host, board, *board.claimsOrSafeMovesLeft, [&] { return board.busy == 0; });
    for (int n = 0; n < cube::lines && !board.gameOverWords[0].visible; ++n) {
      int line = 1;
      while (board.lineowner[line] != 0) ++line;
      watch.play("line " + std::to_string(line), [&] { playLine(line); });
      const auto left = std::count(board.lineowner.begin(), board.lineowner.end(), 0);
      EXPECT_EQ(board.lineMovesLeft->caption, std::to_string(left) + " moves left") << line;
    }
    EXPECT_TRUE(board.gameOverWords[0].visible);
    EXPECT_FALSE(board.claimsOrSafeMovesLeft->visible);
    EXPECT_EQ(watch.wrong, std::vector<std::string>{});
  }
}

}  // namespace

namespace {

// After GAME OVER the Enter key starts the next game, wherever the focus
// is: on New Game, in the keypad's box, or on the keypad's "enter".
TEST_F(CubeLines, EnterAfterGameOverStartsTheNextGameWhereverTheFocusIs) {
  struct Case {
    const char* name;
    std::function<void()> focus;
  };
  const Case cases[] = {
      {"New Game", [] {}},
      {"the keypad's box", [&] { rt.focusControl(*board.keypad.entry); }},
      {"the window", [&] { rt.click(board, 100, 9000); }},
  };
  start(CubeBoard::Ostrel, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int j = 1; j <= 54; ++j) playLine(j);
    ASSERT_TRUE(board.gameOverWords[0].visible);
    c.focus();
    rt.keyDown(board, keys::enter);
    EXPECT_FALSE(board.gameOverWords[0].visible);
    EXPECT_EQ(board.lineowner[1], 0);
    EXPECT_EQ(board.view, 1);
  }
}

}  // namespace
