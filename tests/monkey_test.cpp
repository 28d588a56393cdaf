// Long random input sequences against every window that exists, checking
// the boards' invariants after every event. Runs under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "forms/headless_host.h"
#include "forms/numbers.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "boards/house/house_board.h"
#include "boards/ring/ring_board.h"
#include "boards/ring/ring_tables.h"
#include "boards/square/square_board.h"
#include "boards/wall/wall_board.h"
#include "boards/wall/wall_tables.h"
#include "boards/wheel/wheel_board.h"
#include "boards/triangle/triangle_board.h"

namespace {

using namespace forms;

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // One random input to the window that is up.
  void poke(Runtime& rt, HeadlessHost& host) {
    std::vector<Form*> forms = rt.loadedForms();
    if (forms.empty()) return;
    Form& form = *forms[pick(forms.size())];
    switch (pick(8)) {
      case 0:
      case 1:
      case 2: rt.click(form, pick(form.clientWidth() + 1), pick(form.clientHeight() + 1)); break;
      case 3: chooseMenu(rt, form); break;
      case 4: rt.keyDown(form, pick(2) ? keys::enter : static_cast<int>(pick(130))); break;
      case 5: rt.mouseMove(form, pick(form.clientWidth() + 1), pick(form.clientHeight() + 1)); break;
      case 6: host.runFor(static_cast<int>(pick(3000))); break;
      default: {
        // Input that arrives while a move may be paused.
        const auto delay = static_cast<std::int64_t>(pick(2500));
        host.after(delay, [this, &rt, &form] {
          if (form.loaded()) pick(2) ? chooseMenu(rt, form) : rt.click(form, pick(form.clientWidth()), pick(form.clientHeight()));
        });
        rt.click(form, pick(form.clientWidth() + 1), pick(form.clientHeight() + 1));
        break;
      }
    }
  }

 private:
  void chooseMenu(Runtime& rt, Form& form) {
    std::vector<MenuItem*> items;
    for (const auto& item : form.menuItems())
      if (item->reachable() && item->children().empty() && item->name() != "exitItem")
        items.push_back(item.get());
    if (!items.empty()) rt.chooseMenu(*items[pick(items.size())]);
  }
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  int pick(int n) { return static_cast<int>(pick(static_cast<std::size_t>(std::max(n, 1)))); }

  std::mt19937 random_;
};

void checkBeginnerBoard(const square::SquareBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_LE(blue + red, 25);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);  // a blank first row, then three per game
  for (int line = 1; line <= 60; ++line) {
    const int width = board.lineStrokes[line].borderWidth;
    ASSERT_TRUE(width == 1 || width == 8) << line;
    if (board.lineowner[line] != 0) {
      ASSERT_EQ(width, 8) << line;
    }
  }
}

class MonkeyRun : public ::testing::TestWithParam<unsigned> {};

void checkHouseBoard(const house::HouseBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  int scored = 0, free = 0;
  for (int region = 1; region <= house::regions; ++region) scored += board.cellscored[region];
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_EQ(blue + red, scored);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  for (int line = 1; line <= house::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    if (board.lineowner[line] == 0) {
      ++free;
      ASSERT_EQ(stroke.borderWidth, 1) << line;
    } else {
      ASSERT_EQ(stroke.borderWidth, 6) << line;
      ASSERT_TRUE(stroke.borderColour == 0xFF0000 || stroke.borderColour == 0x0000FF) << line;
    }
  }
  if (free == 0) {
    ASSERT_EQ(scored, house::regions);
  }
}

void checkWheelBoard(const wheel::WheelBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  // Whichever game, a count is the circles filled in its colour.
  int blueCircles = 0, redCircles = 0, scored = 0;
  for (int cell = 1; cell <= wheel::cells; ++cell) {
    blueCircles += board.circles[cell].fillColour == 0xFF0000;
    redCircles += board.circles[cell].fillColour == 0x0000FF;
    scored += board.cellscored[cell];
  }
  ASSERT_EQ(blue, blueCircles);
  ASSERT_EQ(red, redCircles);
  for (int line = 1; line <= wheel::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    ASSERT_TRUE(stroke.borderWidth == 1 || stroke.borderWidth == 6) << line;
    if (stroke.borderWidth == 1) {
      ASSERT_EQ(stroke.borderColour, wheel::designColours[line]) << line;
    }
    if (board.gamemode == wheel::WheelBoard::Ostrel) {
      ASSERT_EQ(stroke.borderWidth == 6, board.lineowner[line] != 0) << line;
    } else {
      ASSERT_EQ(board.lineowner[line], 0) << line;
    }
  }
  if (board.gamemode == wheel::WheelBoard::Ostrel) {
    ASSERT_EQ(blue + red, scored);
  } else {
    // A taken cell was claimed or captured: its four sides are drawn.
    for (int cell = 1; cell <= wheel::cells; ++cell) {
      if (board.celltaken[cell] != 1) continue;
      for (int line : board.cellline[cell]) ASSERT_EQ(board.lineStrokes[line].borderWidth, 6) << cell;
    }
  }
}

void checkCubeBoard(const cube::CubeBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_LE(blue + red, 36);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_TRUE(board.view >= 1 && board.view <= 4);
  for (int p = 1; p <= 54; ++p) {
    const int width = board.lineStrokes[p].borderWidth;
    ASSERT_TRUE(width == 1 || width == 5) << p;
  }
  // Every recorded line is drawn where the view shows it.
  for (int j = 1; j <= 54; ++j)
    if (board.lineowner[j] != 0) {
      ASSERT_EQ(board.lineStrokes[cube::viewline(board.view, j)].borderWidth, 5) << "line " << j;
    }
}

void checkTriangleBoard(const triangle::TriangleBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  int scored = 0, free = 0;
  for (int cell = 1; cell <= triangle::cells; ++cell) {
    scored += board.cellscored[cell];
    if (board.cellscored[cell] == 0) continue;
    for (int side = 1; side <= 3; ++side) ASSERT_NE(board.lineowner[board.cellline[cell][side]], 0) << cell;
  }
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_EQ(blue + red, scored);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_NE(board.blueTurnMarker->visible, board.redTurnMarker->visible);
  for (int line = 1; line <= triangle::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    if (board.lineowner[line] == 0) {
      if (stroke.visible) ++free;
      ASSERT_EQ(stroke.borderWidth, 1) << line;
      ASSERT_EQ(stroke.borderColour, triangle::designColour[line]) << line;
    } else {
      ASSERT_TRUE(stroke.visible) << line;  // nothing is played outside the size
      ASSERT_EQ(stroke.borderWidth, 8) << line;
      ASSERT_TRUE(stroke.borderColour == 0xFF0000 || stroke.borderColour == 0x0000FF) << line;
    }
  }
  if (board.gamemode == triangle::TriangleBoard::Ostrel) {
    ASSERT_EQ(board.movesLeft->caption, numText(free) + " moves left");
    ASSERT_EQ(free == 0, board.gameOverWords[0].visible);
  }
}

// Between moves the counts follow the line colours, every drawn line is a
// finished claim's (no flash left), and only the built wall is played.
void checkWallBoard(const wall::WallBoard& board) {
  int size = 0;
  for (int s = 1; s <= wall::wallSizes; ++s)
    if (board.wallItems[s].checked) size = s;
  ASSERT_NE(size, 0);
  ASSERT_EQ(board.boxcount, wall::boxcountOf(size));
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  for (int line = 1; line <= wall::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    ASSERT_EQ(stroke.visible, stroke.borderWidth == 8) << line;
    if (stroke.borderWidth != 8) continue;
    ASSERT_TRUE(stroke.borderColour == 0xFF0000 || stroke.borderColour == 0x0000FF) << line;
    ASSERT_TRUE(wall::lineInWall(size, line)) << line;
  }
  int blue = 0, red = 0, settled = 0;
  for (int box = 1; box <= wall::boxes; ++box) {
    std::vector<Colour> sides;
    for (int line : board.cellline[box]) sides.push_back(board.lineStrokes[line].borderColour);
    const bool oneColour = std::all_of(sides.begin(), sides.end(), [&](Colour c) { return c == sides[0]; });
    blue += oneColour && sides[0] == 0xFF0000;
    red += oneColour && sides[0] == 0x0000FF;
    settled += board.celltaken[box] > 1;
    if (!wall::boxInWall(size, box)) {
      ASSERT_EQ(board.celltaken[box], 0) << box;
    } else if (board.celltaken[box] != 0) {
      for (int line : board.cellline[box]) ASSERT_EQ(board.lineStrokes[line].borderWidth, 8) << box;
    }
  }
  ASSERT_EQ(val(board.blueScore->caption), blue);
  ASSERT_EQ(val(board.redScore->caption), red);
  ASSERT_EQ(val(board.movesLeft->caption), board.boxcount - settled);
}

// Between moves every line looks as its owner says, the counts follow the
// owners, and the moves left are counted right.
void checkRingBoard(const ring::RingBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_LE(blue + red, ring::squares);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_NE(board.blueTurnMarker->visible, board.redTurnMarker->visible);
  if (board.lineGame()) {
    int free = 0;
    for (int line = 1; line <= ring::lines; ++line)
      for (int copy = 0; copy < ring::copiesOf(line); ++copy) {
        const Line& stroke = board.lineStrokes[10 * line + copy];
        if (board.lineowner[line] == 0 && stroke.borderWidth == 4) {
          // The Thwonk move's lines, nobody's, end the bonus game.
          ASSERT_EQ(board.statusLine->caption, "Thwonk!") << line;
          ASSERT_EQ(stroke.borderColour, 0u) << line;
        } else if (board.lineowner[line] == 0) {
          free += copy == 0;
          ASSERT_EQ(stroke.borderWidth, 1) << line;
          ASSERT_EQ(stroke.borderColour, ring::linecolour(line)) << line;
        } else {
          ASSERT_EQ(stroke.borderWidth, 4) << line;
          ASSERT_TRUE(stroke.borderColour == 0xFF0000 || stroke.borderColour == 0x0000FF ||
                      stroke.borderColour == 0x0000C0)
              << line;
        }
      }
    ASSERT_EQ(board.movesleft, free);
    ASSERT_EQ(board.movesLeft->caption, numText(free) + " moves left");
    ASSERT_EQ(free == 0, board.gameOverWords[0].visible);
    return;
  }
  int blueSquares = 0, redSquares = 0, used = 0;
  for (int square = 1; square <= ring::squares; ++square) {
    const auto& sides = board.sideowner[square];
    auto all = [&](int colour) { return std::all_of(sides.begin(), sides.end(), [&](int s) { return s == colour; }); };
    blueSquares += all(0xFF0000);
    redSquares += all(0x0000FF);
    used += board.celltaken[square] > 1;
  }
  ASSERT_EQ(blue, blueSquares);
  ASSERT_EQ(red, redSquares);
  if (used > 0) {
    ASSERT_EQ(board.movesLeft->caption, numText(ring::squares - used) + " moves left");
  }
}

TEST_P(MonkeyRun, RandomInputNeverBreaksAWindow) {
  {
    const unsigned seed = GetParam();
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    host.setFramePacing(16);
    program.start();
    host.runFor(6100);  // the cube board opens
    ASSERT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(shell::WindowId::cube)});
    // Half the first 24 runs start on the beginner board, then twelve each
    // on the house, the wheel and the triangle board; one board is open at a
    // time, as in the program.
    std::optional<shell::WindowId> first;
    if (seed <= 24 && seed % 2) first = shell::WindowId::square;
    if (seed > 24 && seed <= 36) first = shell::WindowId::house;
    if (seed > 36 && seed <= 48) first = shell::WindowId::wheel;
    if (seed > 48) first = shell::WindowId::triangle;
    // From seed 101 on, the runs start on the wall, each of its sizes in turn.
    std::optional<int> wallNumber;
    if (seed > 100) {
      first = shell::WindowId::wall;
      wallNumber = static_cast<int>(seed % 3) + 1;
    }
    if (seed > 600 && seed < 613) {
      first = shell::WindowId::ring;
      wallNumber.reset();
    }
    if (first) {
      rt.enter([&] { program.switchgame(program.window(shell::WindowId::cube), *first, wallNumber); });
      ASSERT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(*first)});
    }
    Monkey monkey(seed);
    for (int step = 0; step < 3000 && !rt.ended(); ++step) {
      monkey.poke(rt, host);
      ASSERT_FALSE(rt.pausing()) << "seed " << seed << " step " << step;
      auto& board = static_cast<square::SquareBoard&>(program.window(shell::WindowId::square));
      if (board.loaded()) checkBeginnerBoard(board);
      auto& cubeBoard = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
      if (cubeBoard.loaded()) checkCubeBoard(cubeBoard);
      auto& houseBoard = static_cast<house::HouseBoard&>(program.window(shell::WindowId::house));
      if (houseBoard.loaded()) checkHouseBoard(houseBoard);
      auto& wheelBoard = static_cast<wheel::WheelBoard&>(program.window(shell::WindowId::wheel));
      if (wheelBoard.loaded()) checkWheelBoard(wheelBoard);
      auto& triangleBoard = static_cast<triangle::TriangleBoard&>(program.window(shell::WindowId::triangle));
      if (triangleBoard.loaded()) checkTriangleBoard(triangleBoard);
      auto& wallBoard = static_cast<wall::WallBoard&>(program.window(shell::WindowId::wall));
      if (wallBoard.loaded()) checkWallBoard(wallBoard);
      auto& ringBoard = static_cast<ring::RingBoard&>(program.window(shell::WindowId::ring));
      if (ringBoard.loaded()) checkRingBoard(ringBoard);
      if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed << " step " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Range(1u, 61u));
INSTANTIATE_TEST_SUITE_P(WallSeeds, MonkeyRun, ::testing::Range(101u, 113u));
INSTANTIATE_TEST_SUITE_P(RingSeeds, MonkeyRun, ::testing::Range(601u, 613u));

}  // namespace
