// The record read from a real board's window at chosen moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/ring/ring_drawing.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/wall/wall_board.h"
#include "forms/headless_host.h"
#include "shell/palette.h"
#include "shown_boards.h"
#include "shown_record.h"

namespace {

using large_square::LargeSquareBoard;
using ring::RingBoard;
using tesseract::TesseractBoard;
using tetrahedron::TetrahedronBoard;
using triangle4d::Triangle4dBoard;
using wall::WallBoard;

// A board's window against the computer, read into a record at the looks
// a test chooses.
template <class Board>
struct Watched {
  forms::HeadlessHost host;
  forms::Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Board& board;
  shown_record::Record record;
  std::vector<std::string> faults;

  // The record follows from the clean board the window opens with.
  explicit Watched(shell::WindowId id) : board(static_cast<Board&>(program.window(id))) {
    rt.enter([&] { rt.show(board); });
    look();
  }
  void look() {
    shown_record::Look shown;
    shown_record::read(board, shown);
    record.check(shown, "board", faults);
  }
  // A look while `label` reads `falsely`, which it does not.
  void lookWhileReading(forms::Label& label, const std::string& falsely) {
    const std::string was = label.caption;
    ASSERT_NE(was, falsely);
    label.caption = falsely;
    look();
    label.caption = was;
  }
  void click(const forms::Control& c) { rt.click(board, c.left + c.width / 2, c.top + c.height / 2); }
  // A look `ms` into what comes next.
  void lookAfter(int ms) {
    host.after(ms, [this] { look(); });
  }
  // The computer's next line, chosen among the safe ones once `drawing` is.
  void answerWith(int line, int drawing = 0) {
    const std::vector<int> safe = board.safeLines(drawing);
    const auto at = std::find(safe.begin(), safe.end(), line);
    ASSERT_NE(at, safe.end()) << line;
    host.scriptRandom({(static_cast<double>(at - safe.begin()) + 0.5) / static_cast<double>(safe.size())});
  }
};

// Against the computer, the person's claim and the computer's yellow claim
// come in one look. Where the yellow claim is a cell whose edge the screen
// draws on the far cube (25 to 36), it is still the computer's, shown last.
TEST(ShownRecordOnTheBoard, TheComputersYellowClaimOnEveryCubeComesAfterThePersonsClaim) {
  for (const double draw : {0.0, 0.999}) {
    SCOPED_TRACE(draw);
    Watched<Triangle4dBoard> w{shell::WindowId::triangle4d};
    w.rt.chooseMenu(w.board.gameItems[Triangle4dBoard::ThwonkSetCount]);
    w.look();
    w.lookAfter(3000);
    w.host.scriptRandom({draw});
    const forms::Label& area = w.board.circleClickAreas[2];
    w.rt.click(w.board, area.left + area.width / 2, area.top + area.height / 2);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
  }
}

// The computer opens with an edge, seen yellow. Then, with no look between,
// New game, which the person opens, and the computer's answer on the edge
// it opened the last game with, seen settled: the last move is rightly the
// computer's, as it would be the person's had the game gone on.
TEST(ShownRecordOnTheBoard, TheComputersAnswerOnTheEdgeItOpenedTheLastGameWith) {
  for (const auto& [opening, persons] : {std::pair{18, 25}, std::pair{10, 28}}) {
    SCOPED_TRACE(opening);
    Watched<TesseractBoard> w{shell::WindowId::tesseract};
    w.answerWith(opening);
    w.lookAfter(500);
    w.rt.chooseMenu(*w.board.newGameItem);
    w.rt.chooseMenu(*w.board.newGameItem);
    w.answerWith(opening, persons);
    // The typed edge is held 4 s, the answer yellow 1 s and then red 2 s.
    w.lookAfter(6000);
    w.rt.enter([&] { w.board.playPosition(w.board.locate(persons)); });
    EXPECT_EQ(w.faults, std::vector<std::string>{});
  }
}

// The person's line and the computer's yellow answer, seen. Then, with no
// look between, New game opened by the computer's line in Red at once, the
// person's line and the computer's answer, seen yellow while the texts
// still tell the person's line.
TEST(ShownRecordOnTheBoard, NewGamesOpeningBesideThePersonsLineAndTheComputersYellowOne) {
  Watched<Triangle4dBoard> w{shell::WindowId::triangle4d};
  w.answerWith(2, 35);
  // The computer thinks half a second, then shows its line yellow 1.5 s.
  w.lookAfter(1000);
  w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(35)); });
  w.host.scriptRandom({(8 - 0.5) / triangle4d::moves});
  w.rt.chooseMenu(*w.board.newGameItem);
  w.answerWith(4, 43);
  w.lookAfter(1000);
  w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(43)); });
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// Red opens a two-player Super Thwonk Plus game at size 5 and the computer
// takes Red over. Blue's claim of cell 1 recolours Red's sides of cell 2,
// the last other free cell, all Blue: while it waits to be played for
// nobody it shows Blue's fill without a ring of its own, still free, with
// one move left and Red to move until "Thwonk!".
TEST(ShownRecordOnTheBoard, TheLastFreeCellHeldByTheClaimBeforeItIsPlayedForNobody) {
  Watched<LargeSquareBoard> w{shell::WindowId::largeSquare};
  LargeSquareBoard& b = w.board;
  for (forms::MenuItem* item : {&b.playerItems[1], &b.gameItems[LargeSquareBoard::SuperThwonkPlus], &b.sizeItems[5],
                                b.newGameItem.pointer()}) {
    w.rt.chooseMenu(*item);
    w.look();
  }
  for (int cell : {37, 14, 4, 29, 12, 40, 22, 19, 32}) {
    w.rt.enter([&] { b.claimCircle(cell); });
    w.look();
  }
  ASSERT_EQ(b.freeCircles(), 2);
  w.rt.enter([&] { b.choosePlayers(0); });
  w.look();
  w.host.onPause = [&](bool starting) {
    if (starting) w.look();
  };
  w.rt.enter([&] { b.claimCircle(1); });
  ASSERT_EQ(b.circles[2].borderColour, shell::palette::claimcolour);  // played for nobody
  w.look();
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// A redraw (here the grid's) hides the circle of a taken triangle whose
// sides carry both colours, where the claim that recoloured it left it
// ringed, or hid it ringed: the cell is read taken all the same.
TEST(ShownRecordOnTheBoard, ATakenTriangleOfBothColoursIsTakenWhenARedrawHidesIt) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    Watched<TetrahedronBoard> w{shell::WindowId::tetrahedron};
    w.host.runFor(12000);
    if (!hide) w.rt.chooseMenu(*w.board.hideMovesItem);
    w.rt.chooseMenu(w.board.playerItems[1]);
    w.rt.chooseMenu(w.board.gameItems[TetrahedronBoard::ThwonkSetCountEasy]);
    w.look();
    // Blue's cell 1, then Red's cell 13 over its line 4.
    for (const int cell : {1, 13}) {
      w.click(w.board.circleClickAreas[cell]);
      w.look();
    }
    w.rt.chooseMenu(*w.board.showGridItem);
    ASSERT_FALSE(w.board.circles[1].visible);
    shown_record::Look shown;
    shown_record::read(w.board, shown);
    EXPECT_EQ(shown.cell[1], shown_record::Spot::Taken);
    w.look();
    EXPECT_EQ(w.faults, std::vector<std::string>{});
  }
}

// The person's line, seen while the computer thinks. Then, with no look
// between, the computer's answer, New game opened by the computer's line in
// Red at once and the person's same line again, seen while the computer
// thinks: the person's line is the last move, not the computer's opening.
TEST(ShownRecordOnTheBoard, NewGamesOpeningAndThePersonsLineOfTheLastGameAgain) {
  Watched<Triangle4dBoard> w{shell::WindowId::triangle4d};
  w.answerWith(2, 43);
  w.lookAfter(300);
  w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(43)); });
  w.host.scriptRandom({(triangle4d::moveOfLine(12) - 0.5) / triangle4d::moves});
  w.rt.chooseMenu(*w.board.newGameItem);
  w.answerWith(4, 43);
  w.lookAfter(300);
  w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(43)); });
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// Blue's line 31, seen `lookBefore` into the computer's answer on line 2,
// which thinks 500 ms and then shows yellow 1.5 s. Then, with no look
// between, New game while that line shows yellow, Red's opening on
// `opening` at once, Blue's click on 31 again, kept from the yellow's pause
// and played after New game, and the computer's answer to it: `atAnswer`
// runs `ms` into that answer.
constexpr int persons = 31;

void newGameThenTheKeptLineAndTheComputersAnswer(Watched<Triangle4dBoard>& w, int lookBefore, int opening, int ms,
                                                 const std::function<void()>& atAnswer) {
  w.answerWith(2, persons);
  w.host.scriptRandom({(triangle4d::moveOfLine(opening) - 0.5) / triangle4d::moves});
  w.lookAfter(lookBefore);
  w.host.after(1000, [&w, ms, atAnswer] {
    w.rt.chooseMenu(*w.board.newGameItem);
    w.click(w.board.lineClickAreas[persons - 1]);
    w.host.after(ms, atAnswer);
  });
  w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(persons)); });
}

// The lines the window shows yellow.
std::vector<int> yellowLines(const Triangle4dBoard& board) {
  shown_record::Look shown;
  shown_record::read(board, shown);
  std::vector<int> yellow;
  for (int line = 1; line <= shown.lines; ++line)
    if (shown.line[static_cast<std::size_t>(line)] == shown_record::Stroke::Yellow) yellow.push_back(line);
  return yellow;
}

// The look after New game comes before the answer shows, or while it shows
// yellow and the texts tell the board before it; then come looks at every
// moment of the computer's turn and of the person's next line and its
// answer. Opened on line 30, the answer is line 7, which completes the
// triangle of 7, 30 and 31, and the computer goes on. Opened on the line of
// the answer seen yellow before, the look reads as that line turned red and
// the computer's next one shown while the person was to move, unless New
// game came between.
TEST(ShownRecordOnTheBoard, NewGamesOpeningThePersonsKeptLineAndTheComputersYellowAnswer) {
  struct Replay {
    int lookBefore, opening, ms;
    std::vector<int> yellow;
    const char* redCount;  // once the computer's turn is over
  };
  for (const Replay& r : {Replay{300, 30, 300, {}, "1"}, Replay{300, 30, 1000, {7}, "1"},
                          Replay{800, 2, 1000, {40}, "0"}, Replay{800, 2, 300, {}, "0"}}) {
    SCOPED_TRACE(testing::Message() << r.opening << " at " << r.ms);
    Watched<Triangle4dBoard> w{shell::WindowId::triangle4d};
    newGameThenTheKeptLineAndTheComputersAnswer(w, r.lookBefore, r.opening, r.ms, [&] {
      EXPECT_EQ(yellowLines(w.board), r.yellow);
      w.look();
      w.host.onPause = [&](bool) { w.look(); };
    });
    ASSERT_EQ(w.board.redScore->caption, r.redCount);
    w.look();
    const std::vector<int> safe = w.board.safeLines();
    ASSERT_FALSE(safe.empty());
    w.rt.enter([&] { w.board.playGridNumber(triangle4d::moveOfLine(safe.front())); });
    w.look();
    EXPECT_EQ(w.faults, std::vector<std::string>{});
  }
}

// The same look with a text that neither the board before the answer nor
// the board it made says is still told.
TEST(ShownRecordOnTheBoard, AFalseTextBesideNewGamesOpeningThePersonsKeptLineAndTheComputersYellowAnswer) {
  struct FalseText {
    forms::Ctl<forms::Label> Triangle4dBoard::*label;
    const char* shown;
    const char* falsely;
  };
  for (const FalseText& f : {FalseText{&Triangle4dBoard::movesLeft, "34 moves left", "35 moves left"},
                             FalseText{&Triangle4dBoard::lastMove, "Last move: 19", "Last move: 18"}}) {
    SCOPED_TRACE(f.falsely);
    Watched<Triangle4dBoard> w{shell::WindowId::triangle4d};
    newGameThenTheKeptLineAndTheComputersAnswer(w, 300, 30, 1000, [&] {
      forms::Label& label = *(w.board.*f.label);
      ASSERT_EQ(label.caption, f.shown);
      label.caption = f.falsely;
      w.look();
      label.caption = f.shown;
    });
    ASSERT_EQ(w.faults.size(), 1u);
    EXPECT_NE(w.faults[0].find("this look: Blue lines 31, Red lines 30, yellow lines 7;"), std::string::npos)
        << w.faults[0];
  }
}

// So on the tesseract, where New game's opening by the computer shows
// yellow first and has settled in Red before the person's edge.
TEST(ShownRecordOnTheBoard, TheTesseractsNewGameOpeningAndThePersonsEdgeOfTheLastGameAgain) {
  Watched<TesseractBoard> w{shell::WindowId::tesseract};
  w.answerWith(10, 25);
  w.lookAfter(300);
  w.rt.enter([&] { w.board.playPosition(w.board.locate(25)); });
  w.answerWith(18);
  w.rt.chooseMenu(*w.board.newGameItem);
  w.answerWith(10, 25);
  w.lookAfter(300);
  w.rt.enter([&] { w.board.playPosition(w.board.locate(25)); });
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The computer opens Ostrel with edge 25, seen yellow. Then, with no look
// between, New game in that line's hold, which the person opens, and the
// person's 25 by its move number, kept from the hold and played after New
// game; `inTheHold` runs while that move is held in view, the texts naming
// Red to move.
void newGameThenThePersonsEdgeOnTheComputersYellowOne(Watched<TesseractBoard>& w,
                                                      const std::function<void()>& inTheHold) {
  w.rt.chooseMenu(*w.board.showKeypadItem);
  w.answerWith(25);
  w.lookAfter(500);
  w.host.after(700, [&w, inTheHold] {
    w.rt.chooseMenu(*w.board.newGameItem);
    w.rt.textEdited(*w.board.keypad.entry, "7");  // edge 25 in the view New game turns to
    w.rt.clickControl(*w.board.keypad.enterButton);
    w.host.after(1000, inTheHold);
  });
  w.rt.chooseMenu(*w.board.newGameItem);
}

// Seen then, the last move is Blue's edge 25 on a new board, and Red is to
// move; then come looks at every pause of the computer's answer.
TEST(ShownRecordOnTheBoard, TheTesseractsNewGameInTheComputersYellowLineAndThePersonsEdgeOnIt) {
  Watched<TesseractBoard> w{shell::WindowId::tesseract};
  newGameThenThePersonsEdgeOnTheComputersYellowOne(w, [&] {
    ASSERT_EQ(w.board.lineowner[25], TesseractBoard::blueOwner);
    ASSERT_EQ(w.board.statusLine->caption, "No score    Red's turn.");
    w.look();
    w.host.onPause = [&](bool) { w.look(); };
  });
  w.host.runFor(10000);
  w.look();
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The same look with a text that the new board does not say is still told.
TEST(ShownRecordOnTheBoard, AFalseTextBesideThePersonsEdgeOnTheComputersYellowOneAfterNewGame) {
  for (const auto& [label, falsely] : {std::pair{&TesseractBoard::lastMove, "Last move: 8"},
                                       std::pair{&TesseractBoard::movesLeft, "32 moves left"},
                                       std::pair{&TesseractBoard::statusLine, "No score    Blue's turn."}}) {
    SCOPED_TRACE(falsely);
    Watched<TesseractBoard> w{shell::WindowId::tesseract};
    newGameThenThePersonsEdgeOnTheComputersYellowOne(w, [&, label = label, falsely = falsely] {
      w.lookWhileReading(*(w.board.*label), falsely);
    });
    w.host.runFor(10000);
    ASSERT_EQ(w.faults.size(), 1u);
    EXPECT_NE(w.faults[0].find("[the look before: yellow lines 25; this look: Blue lines 25; changed: Blue lines 25]"),
              std::string::npos)
        << w.faults[0];
  }
}

// On the bigger wall, Blue's claim of box 6, which takes its neighbours 1, 7
// and 11 too, seen while the computer thinks. Then, with no look between,
// New game, which the computer opens with box 58 and its neighbours 57 and
// 59 in Red at once, and Blue's click on 6 again, kept from the computer's
// thinking and played after New game; `atAnswer` runs while the computer
// thinks over it.
void newGameThenTheKeptClaim(Watched<WallBoard>& w, const std::function<void()>& atAnswer) {
  w.rt.chooseMenu(w.board.wallItems[2]);
  w.look();
  w.lookAfter(300);
  w.host.after(1000, [&w] {
    w.host.scriptRandom({(58 - 0.5) / wall::boxes});
    w.rt.clickControl(*w.board.newGameButton);
    w.click(w.board.circleClickAreas[6]);
  });
  // The computer thinks 2 s before each claim.
  w.host.after(3000, atAnswer);
  w.click(w.board.circleClickAreas[6]);
}

// Seen then, the last move is Blue's 6 and Red is to move; then come looks
// at every moment of the computer's answer and of the person's next claim.
TEST(ShownRecordOnTheBoard, TheWallsNewGameOpeningAndThePersonsClaimOfTheLastGameAgain) {
  Watched<WallBoard> w{shell::WindowId::wall};
  newGameThenTheKeptClaim(w, [&] {
    ASSERT_EQ(w.board.lastMove->caption, "Last move: 6");
    ASSERT_NE(w.board.celltaken[58], 0);
    w.look();
    w.host.onPause = [&](bool) { w.look(); };
  });
  w.look();
  for (int box = 1; box <= wall::boxes; ++box)
    if (w.board.inWall(box) && w.board.celltaken[box] == 0) {
      w.click(w.board.circleClickAreas[box]);
      break;
    }
  w.look();
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The same look with a text that neither reading says is still told.
TEST(ShownRecordOnTheBoard, AFalseTextBesideTheWallsNewGameOpeningAndThePersonsClaimAgain) {
  for (const auto& [label, falsely] : {std::pair{&WallBoard::lastMove, "Last move: 58"},
                                       std::pair{&WallBoard::lastMove, "Last move: 2"},
                                       std::pair{&WallBoard::movesLeft, "24 moves left"}}) {
    SCOPED_TRACE(falsely);
    Watched<WallBoard> w{shell::WindowId::wall};
    newGameThenTheKeptClaim(w, [&, label = label, falsely = falsely] {
      w.lookWhileReading(*(w.board.*label), falsely);
    });
    ASSERT_EQ(w.faults.size(), 1u);
    EXPECT_NE(w.faults[0].find("changed: Red lines 68 69 70 71 104 105 133 134 135, cells taken 57 58 59]"),
              std::string::npos)
        << w.faults[0];
  }
}

}  // namespace

// The computer's claim seen yellow; then, with no look between, its claim
// painted, the person's claim and the computer thinking on its answer: the
// claims of both players came in an order the change does not tell, so the
// status line and the markers naming Red are no fault.
TEST(ShownRecordOnTheBoard, ThePersonsClaimAfterTheComputersYellowOneSeenWhileTheComputerThinks) {
  Watched<WallBoard> w{shell::WindowId::wall};
  w.lookAfter(3000);
  w.click(w.board.circleClickAreas[53]);
  ASSERT_EQ(w.faults, std::vector<std::string>{});
  // A free box of the wall, away from the claims so far.
  int far = wall::boxes;
  while (!w.board.inWall(far) || w.board.celltaken[far] != 0) --far;
  w.lookAfter(1000);
  w.click(w.board.circleClickAreas[far]);
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The ring's Ostrel has no opener: for two players, New game leaves the move
// with Red, whom Blue's line left to move, and the window must say so. Its
// game chosen again on the clean board, seen with no look between or after
// a look, opens it with Blue.
TEST(ShownRecordOnTheBoard, TheRingsOstrelForTwoOpensWithThePlayerToMove) {
  for (const bool lookBetween : {true, false}) {
    SCOPED_TRACE(lookBetween);
    Watched<RingBoard> w(shell::WindowId::ring);
    w.rt.chooseMenu(w.board.gameItems[RingBoard::Ostrel]);
    w.rt.chooseMenu(w.board.playerItems[1]);
    w.look();
    const forms::Line& line = w.board.lineStrokes[10 * 4 + ring::clickedCopy(4)];
    w.rt.click(w.board, (line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    w.look();
    ASSERT_EQ(w.board.lineowner[4], RingBoard::blue);
    w.rt.chooseMenu(*w.board.newGameItem);
    ASSERT_TRUE(w.board.redTurnMarker->visible);
    if (lookBetween) w.look();
    w.rt.chooseMenu(w.board.gameItems[RingBoard::Ostrel]);
    ASSERT_TRUE(w.board.blueTurnMarker->visible);
    w.look();
    EXPECT_EQ(w.faults, std::vector<std::string>{});
  }
}

// A two-player Ostrel that Red opens on the tetrahedron keeps the board's
// opening words: the status line names Red by its colour, as the marker does.
TEST(ShownRecordOnTheBoard, TheTetrahedronsOstrelThatRedOpensForTwoNamesRedByTheStatusColour) {
  Watched<TetrahedronBoard> w(shell::WindowId::tetrahedron);
  w.host.runFor(12000);  // the opening animation's New game lets Blue open
  w.rt.chooseMenu(w.board.playerItems[1]);
  w.rt.chooseMenu(w.board.gameItems[TetrahedronBoard::OstrelEasy]);
  w.look();
  w.rt.chooseMenu(*w.board.newGameItem);
  w.look();
  ASSERT_TRUE(w.board.redTurnMarker->visible);
  EXPECT_EQ(w.faults, std::vector<std::string>{});
}
