// What every board shows against what its game holds, checked by both
// monkeys after every event.
#include "board_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "app/boards.h"
#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/ring/ring_tables.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/tetrahedron/tetrahedron_tables.h"
#include "boards/triangle/triangle_board.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/triangle4d/triangle4d_tables.h"
#include "boards/wall/wall_board.h"
#include "boards/wall/wall_tables.h"
#include "boards/wheel/wheel_board.h"
#include "forms/numbers.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shown_boards.h"

namespace board_checks {

using namespace forms;

template <>
const MonkeySeeds BoardChecks<square::SquareBoard>::monkeySeeds{1, 23, 2};  // half the first 24 seeds
template <>
void BoardChecks<square::SquareBoard>::betweenEvents(const square::SquareBoard& board) {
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

namespace {

// Whether a control's name is `literal`, compared in place: asked of every
// control of a window after every input.
template <std::size_t N>
bool named(const std::string& name, const char (&literal)[N]) {
  return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

// What the checks look for by name in a window, each the first control of
// its name, found in one pass over the window's hundreds of controls: the
// checks run after every input and at every pause.
// The numbers a board shows for its keypad: beside its lines and over its
// circles and their click areas.
bool namesAGridNumber(const std::string& name) {
  return named(name, "lineNumbers") || named(name, "circles") || named(name, "circleClickAreas");
}

// What a board shows beside its drawing in some state of its game, under
// the names every board gives it: the status line, the game's name, each
// player's name, count and "Your turn", the counts of moves left, the last
// move, the results and hints, the move clock's strip, New game and the
// keypad.
bool namesWhatShowsBesideTheDrawing(const std::string& name) {
  // Filed by length: asked of every control of a window after every input,
  // most names are turned away by their length alone.
  static const auto byLength = [] {
    constexpr std::string_view names[] = {"statusLine",
                                          "gameName",
                                          "bluePlayerName",
                                          "redPlayerName",
                                          "blueScore",
                                          "redScore",
                                          "blueTurnMarker",
                                          "redTurnMarker",
                                          "movesLeft",
                                          "movesLeftHeading",
                                          "lineMovesLeft",
                                          "safeMovesLeft",
                                          "claimsOrSafeMovesLeft",
                                          "lastMove",
                                          "resultsList",
                                          "scorePanel",
                                          "hintsList",
                                          "timeStrip",
                                          "newGameButton",
                                          "keypadEntry",
                                          "keypadDigits",
                                          "keypadEnter",
                                          "keypadClear",
                                          "keypadPanel",
                                          "keypadOpen",
                                          "keypadClose"};
    std::array<std::vector<std::string_view>, 32> filed;
    for (const std::string_view n : names) filed[n.size()].push_back(n);
    return filed;
  }();
  if (name.size() >= byLength.size()) return false;
  // The first letter turns away most of the rest.
  return std::ranges::any_of(byLength[name.size()], [&](std::string_view n) { return n[0] == name[0] && n == name; });
}

struct Landmarks {
  explicit Landmarks(const Form& form) {
    const auto& all = form.controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Control& c = *all[i];
      const std::string& name = c.name();
      // The length turns away most names before any text is compared.
      switch (name.size()) {
        case 10:
          if (!statusNamed && named(name, "statusLine")) statusNamed = &c;
          break;
        case 11:
        case 12:
          // The box and the keys a number is typed with; not the panel that
          // may hold them, nor its "V" and "<<<".
          if (named(name, "keypadEntry") || named(name, "keypadDigits") || named(name, "keypadEnter") ||
              named(name, "keypadClear"))
            keypad.push_back(i);
          break;
        case 13:
          if (named(name, "gameOverWords"))
            gameOverShown = gameOverShown || c.visible;
          else if (!redMarker && named(name, "redTurnMarker"))
            redMarker = &c;
          break;
        case 14:
          if (!blueMarker && named(name, "blueTurnMarker")) blueMarker = &c;
          break;
        default:
          break;
      }
    }
    status = dynamic_cast<const Label*>(statusNamed);
  }
  const Control* statusNamed = nullptr;
  const Label* status = nullptr;  // the first status line, if a label
  const Control* redMarker = nullptr;
  const Control* blueMarker = nullptr;
  bool gameOverShown = false;       // some GAME OVER shows
  std::vector<std::size_t> keypad;  // where the keypad's box and keys stand among the controls
};

// Something going to make Red's move is a timer of the board; the move
// clock times the person alone.
void checkTurnIsLive(const Runtime& rt, const Form& form, const Landmarks& marks) {
  const Label* status = marks.status;
  if (!status || rt.pausing()) return;
  // One player is the first of the player items the menu shows.
  const MenuItem* onePlayerItem = nullptr;
  for (const auto& item : form.menuItems())
    if (std::string_view(item->name()) == "playerItems" && item->visible &&
        (!onePlayerItem || item->index() < onePlayerItem->index()))
      onePlayerItem = item.get();
  bool waiting = false;
  for (const auto& timer : form.timers())
    if (timer->running() && std::string_view(timer->name()) != "moveClock") waiting = true;
  const std::string& text = status->caption;
  const Control* redMarker = marks.redMarker;
  const bool redToMove = (text.find("Red") != std::string::npos && text.find("turn") != std::string::npos) ||
                         (redMarker && redMarker->visible);
  ASSERT_FALSE(onePlayerItem && onePlayerItem->checked && redToMove && !marks.gameOverShown && !waiting)
      << form.name() << ": Red is named to move and nothing moves for Red (\"" << text << "\", Red's marker "
      << (redMarker && redMarker->visible ? "shown" : "hidden") << ")";
}

// At GAME OVER nobody is to move: no "Your turn" marker shows and the status
// line names no next move. Nor behind "You lose.": the move clock stopped
// the game and ended the program.
void checkGameOverNamesNoTurn(const Runtime& rt, const Form& form, const Landmarks& marks) {
  if (rt.pausing()) return;
  if (!rt.ended() && !marks.gameOverShown) return;
  for (const auto& [marker, c] : {std::pair{"blueTurnMarker", marks.blueMarker}, {"redTurnMarker", marks.redMarker}})
    ASSERT_FALSE(c && c->visible) << form.name() << ": " << marker;
  const Label* status = marks.status;
  if (!status) return;
  for (const char* announcing : {"turn", "again", "score!", "Score!"})
    ASSERT_EQ(status->caption.find(announcing), std::string::npos) << form.name() << ": " << status->caption;
}

}  // namespace

void checkTurnIsLive(const Runtime& rt, const Form& form) { checkTurnIsLive(rt, form, Landmarks(form)); }

// One "Your turn" marker during a game, none at GAME OVER.
template <typename Board>
void checkOneTurnMarker(const Board& board) {
  if (board.gameOverWords[0].visible)
    ASSERT_FALSE(board.blueTurnMarker->visible || board.redTurnMarker->visible);
  else
    ASSERT_NE(board.blueTurnMarker->visible, board.redTurnMarker->visible);
}

template <>
const MonkeySeeds BoardChecks<house::HouseBoard>::monkeySeeds{25, 36};
template <>
void BoardChecks<house::HouseBoard>::betweenEvents(const house::HouseBoard& board) {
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

template <>
const MonkeySeeds BoardChecks<wheel::WheelBoard>::monkeySeeds{37, 48};
template <>
void BoardChecks<wheel::WheelBoard>::betweenEvents(const wheel::WheelBoard& board) {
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

// The other half of the first 24 seeds, where the program opens.
template <>
const MonkeySeeds BoardChecks<cube::CubeBoard>::monkeySeeds{2, 24, 2};
template <>
void BoardChecks<cube::CubeBoard>::betweenEvents(const cube::CubeBoard& board) {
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
  // Once a game is laid out, a game that hides the view buttons is played
  // in view 1.
  if (board.layoutset != 0 && !board.viewButtonsShown()) {
    ASSERT_EQ(board.view, 1);
  }
  // The claim games: a number a circle shows is the number of the square a
  // click and the keypad take there, and with the grid off no circle shows
  // one; a free square keeps its circle, so a click can take it.
  if (board.layoutset != 0 && board.circleMode())
    for (int place = 1; place <= cube::squares; ++place) {
      const forms::Label& circle = board.circles[place];
      const int square = cube::circlecell(board.view, place);
      const std::string number = board.showGridItem->checked ? std::to_string(square) : std::string{};
      ASSERT_TRUE(!circle.visible || circle.caption == number)
          << "the circle at place " << place << " in view " << board.view << " reads '" << circle.caption << "', not '"
          << number << "'";
      ASSERT_TRUE(board.celltaken[square] != 0 || circle.visible) << "free square " << square << " has no circle";
    }
  // In the line games the status line's colour and the marker name the same
  // player to move.
  const Colour status = board.statusLine->foreColour;
  if ((board.gamemode == cube::CubeBoard::Ostrel || board.gamemode == cube::CubeBoard::PlexorLines) &&
      (status == shell::palette::redcolour || status == shell::palette::bluecolour)) {
    ASSERT_EQ(board.redTurnMarker->visible, status == shell::palette::redcolour) << board.statusLine->caption;
  }
}

// The claim games keep their board in the lines: between moves every
// visible closed triangle is taken, the counts are the visible triangles
// whose sides carry one colour, the moves left are the visible free ones,
// the game is over exactly when none is left, and the marker shows the
// colour to move.
void checkTriangleClaims(const triangle::TriangleBoard& board) {
  int blue = 0, red = 0, free = 0;
  for (int line = 1; line <= triangle::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    ASSERT_EQ(board.lineowner[line], 0) << line;
    if (stroke.borderWidth == 1) {
      ASSERT_EQ(stroke.borderColour, triangle::designColour[line]) << line;
    } else {
      ASSERT_EQ(stroke.borderWidth, 8) << line;
      ASSERT_TRUE(stroke.borderColour == 0xFF0000 || stroke.borderColour == 0x0000FF || stroke.borderColour == 0)
          << line;
    }
  }
  for (int cell = 1; cell <= triangle::cells; ++cell) {
    if (!board.circles[cell].visible) continue;
    int drawn = 0, blueSides = 0, redSides = 0;
    for (int line : board.cellline[cell]) {
      const Line& stroke = board.lineStrokes[line];
      ASSERT_TRUE(stroke.visible) << line;
      if (stroke.borderWidth != 8) continue;
      ++drawn;
      blueSides += stroke.borderColour == 0xFF0000;
      redSides += stroke.borderColour == 0x0000FF;
    }
    if (drawn == 3) {
      ASSERT_EQ(board.celltaken[cell], 1) << cell;
    }
    blue += blueSides == 3;
    red += redSides == 3;
    free += board.celltaken[cell] == 0;
  }
  ASSERT_EQ(val(board.blueScore->caption), blue);
  ASSERT_EQ(val(board.redScore->caption), red);
  ASSERT_EQ(free == 0, board.gameOverWords[0].visible);
  ASSERT_EQ(free == 0, board.gameover == 1);
  if (free == 0) {
    // The black last claim ends a game; so does a claim that closes the
    // last free triangles at once, with no Thwonk.
    if (board.movesLeft->caption.empty()) {
      ASSERT_EQ(board.statusLine->caption, "Thwonk!");
    } else {
      ASSERT_EQ(board.movesLeft->caption, "0 moves left");
    }
  } else {
    ASSERT_EQ(board.movesLeft->caption, numText(free) + " moves left");
    ASSERT_EQ(board.redTurnMarker->visible, board.statusLine->foreColour == 0x0000FF);
  }
}

template <>
const MonkeySeeds BoardChecks<triangle::TriangleBoard>::monkeySeeds{49, 60};
template <>
void BoardChecks<triangle::TriangleBoard>::betweenEvents(const triangle::TriangleBoard& board) {
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_NO_FATAL_FAILURE(checkOneTurnMarker(board));
  if (board.claimGame()) {
    checkTriangleClaims(board);
    return;
  }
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
template <>
const MonkeySeeds BoardChecks<wall::WallBoard>::monkeySeeds{101, 112};
template <>
void BoardChecks<wall::WallBoard>::betweenEvents(const wall::WallBoard& board) {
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
    const Colour first = board.lineStrokes[board.cellline[box][1]].borderColour;
    bool oneColour = true;
    for (int line : board.cellline[box]) oneColour = oneColour && board.lineStrokes[line].borderColour == first;
    blue += oneColour && first == 0xFF0000;
    red += oneColour && first == 0x0000FF;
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
template <>
const MonkeySeeds BoardChecks<ring::RingBoard>::monkeySeeds{601, 612};
template <>
void BoardChecks<ring::RingBoard>::betweenEvents(const ring::RingBoard& board) {
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_LE(blue + red, ring::squares);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_NO_FATAL_FAILURE(checkOneTurnMarker(board));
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
          // Before the first New game three copies keep their opening colour.
          const bool opening =
              std::any_of(ring::openingColours.begin(), ring::openingColours.end(), [&](const auto& odd) {
                return odd.line == line && odd.copy == copy && odd.colour == stroke.borderColour;
              });
          ASSERT_TRUE(opening || stroke.borderColour == ring::linecolour(line)) << line;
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

// Between moves nothing is busy, the counts follow the sides, and in Ostrel
// every line is drawn in all its copies or in none.
template <>
const MonkeySeeds BoardChecks<triangle4d::Triangle4dBoard>::monkeySeeds{501, 512};
template <>
void BoardChecks<triangle4d::Triangle4dBoard>::betweenEvents(const triangle4d::Triangle4dBoard& board) {
  using triangle4d::Triangle4dBoard;
  ASSERT_EQ(board.busy, 0);
  ASSERT_EQ(board.resultsList->listCount() % 3, 0);
  ASSERT_NO_FATAL_FAILURE(checkOneTurnMarker(board));
  for (int line = 13; line <= 24; ++line) ASSERT_EQ(board.linestate[line], Triangle4dBoard::absent) << line;
  int blueCells = 0, redCells = 0, completed = 0;
  for (int cell = 1; cell <= triangle4d::cells; ++cell) {
    const auto& s = board.sideowner[cell];
    completed += s[1] != 0 && s[2] != 0 && s[3] != 0;
    constexpr int b = Triangle4dBoard::blue, r = Triangle4dBoard::red;
    blueCells += s[1] == b && s[2] == b && s[3] == b;
    redCells += s[1] == r && s[2] == r && s[3] == r;
  }
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  if (board.gamemode != Triangle4dBoard::Ostrel) {
    ASSERT_EQ(blue, blueCells);
    ASSERT_EQ(red, redCells);
    return;
  }
  ASSERT_EQ(blue + red, completed);
  int free = 0;
  for (int line = 1; line <= triangle4d::lines; ++line) {
    if (triangle4d::absentLine(line)) continue;
    const int state = board.linestate[line];
    free += state == 0;
    for (int key : triangle4d::drawnCopies(line)) {
      const Line& stroke = board.lineStrokes[key];
      if (state == 0) {
        ASSERT_EQ(stroke.borderWidth, 1) << line;
      } else {
        ASSERT_EQ(stroke.borderWidth, 4) << line;
        ASSERT_EQ(stroke.borderColour, state == Triangle4dBoard::blue ? 0xFF0000u : 0x0000C0u) << line;
      }
    }
  }
  ASSERT_EQ(board.movesleft, free);
  ASSERT_EQ(free == 0, board.gameOverWords[0].visible);
}

// The tetrahedron board's records and its drawing agree in every view: a
// line is drawn at the place that shows it exactly when it is recorded,
// nothing is played off the board in play, the counts are those of the
// drawing, and every free cell can still be clicked.
template <>
const MonkeySeeds BoardChecks<tetrahedron::TetrahedronBoard>::monkeySeeds{401, 412};
template <>
void BoardChecks<tetrahedron::TetrahedronBoard>::betweenEvents(const tetrahedron::TetrahedronBoard& board) {
  using tetrahedron::TetrahedronBoard;
  ASSERT_GE(board.view, 1);
  ASSERT_LE(board.view, 3);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  if (board.openingtick < TetrahedronBoard::openingTicks) return;
  for (int line = 1; line <= tetrahedron::lines; ++line) {
    const Line& stroke = board.lineStrokes[tetrahedron::lineplaceOf(board.view, line)];
    ASSERT_EQ(board.drawncolour[line] != 0, stroke.borderWidth == TetrahedronBoard::drawnWidth) << line;
    if (line > board.boardLines()) {
      ASSERT_EQ(board.drawncolour[line], 0u) << line;
    }
    if (board.lineGame()) {
      ASSERT_EQ(board.lineowner[line] != 0, board.drawncolour[line] != 0) << line;
    }
  }
  int blue = 0, red = 0, free = 0;
  if (board.lineGame()) {
    ASSERT_NO_FATAL_FAILURE(checkOneTurnMarker(board));
    for (int line = 1; line <= board.boardLines(); ++line) free += board.lineowner[line] == 0;
    int scored = 0;
    for (int cell = 1; cell <= tetrahedron::cells; ++cell) scored += board.cellscored[cell];
    ASSERT_EQ(val(board.blueScore->caption) + val(board.redScore->caption), scored);
    ASSERT_EQ(board.movesLeft->caption, numText(free));
    ASSERT_EQ(free == 0, board.gameOver());
    for (int place = 1; place <= tetrahedron::lines; ++place)
      ASSERT_EQ(board.lineNumbers[place].visible,
                place <= board.boardLines() && board.lineowner[tetrahedron::viewnumberOf(board.view, place)] == 0)
          << place;
    return;
  }
  for (int place = 1; place <= board.boardCells(); ++place) {
    const Colour c1 = board.lineStrokes[board.cellline[place][1]].borderColour;
    if (board.lineStrokes[board.cellline[place][2]].borderColour != c1 ||
        board.lineStrokes[board.cellline[place][3]].borderColour != c1)
      continue;
    blue += c1 == 0xFF0000;
    red += c1 == 0x0000C0;
  }
  ASSERT_EQ(board.blueScore->caption, numText(blue));
  ASSERT_EQ(board.redScore->caption, numText(red));
  for (int cell = 1; cell <= tetrahedron::cells; ++cell) {
    if (cell > board.boardCells()) {
      ASSERT_EQ(board.celltaken[cell], 0) << cell;
      continue;
    }
    if (board.celltaken[cell] != 0) continue;
    ++free;
    const int place = tetrahedron::cellplaceOf(board.view, cell);
    ASSERT_TRUE(board.circles[place].visible) << cell;
    ASSERT_TRUE(board.circleClickAreas[place].visible) << cell;
  }
  ASSERT_EQ(board.movesLeft->caption, numText(free));
  ASSERT_EQ(free == 0, board.gameOver());
}

// Between moves every edge shows at exactly one place; in the claim games
// the counts follow the sides' colours and every drawn edge shows its colour
// where the view draws it.
template <>
const MonkeySeeds BoardChecks<tesseract::TesseractBoard>::monkeySeeds{301, 312};
template <>
void BoardChecks<tesseract::TesseractBoard>::betweenEvents(const tesseract::TesseractBoard& board) {
  namespace tt = tesseract;
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  for (int edge = 1; edge <= tt::edges; ++edge) ASSERT_EQ(board.positionsShowing(edge).size(), 1u) << edge;
  // A move number shown is the one the keypad takes for the edge drawn there.
  for (int position = 1; position <= tt::edges; ++position)
    if (board.lineNumbers[position].visible) {
      ASSERT_EQ(board.lineNumbers[position].caption, numText(tt::gridcaption(position, board.view))) << position;
    }
  if (board.lineGame()) {
    // Every recorded edge is drawn where the view shows it, in its owner's colour.
    int free = 0;
    for (int edge = 1; edge <= tt::edges; ++edge) {
      free += board.lineowner[edge] == 0;
      if (board.lineowner[edge] == 0) continue;
      const Line& overlay = board.overlays[board.locate(edge)];
      ASSERT_TRUE(overlay.visible || board.accurateViewItem->checked) << edge;
      ASSERT_EQ(overlay.borderColour, board.lineowner[edge] == 1 ? 0x0000FFu : 0xFF0000u) << edge;
    }
    ASSERT_EQ(board.movesLeft->caption, numText(free) + " moves left");
    return;
  }
  if (!board.claimGame()) return;
  int blue = 0, red = 0, taken = 0;
  for (int square = 1; square <= tt::squares; ++square) {
    bool allBlue = true, allRed = true;
    for (int k = 1; k <= 4; ++k) {
      allBlue = allBlue && board.sidecolour[square][k] == 0xFF0000;
      allRed = allRed && board.sidecolour[square][k] == 0x0000FF;
      ASSERT_EQ(board.sidecolour[square][k], board.linestate[board.cellline[square][k]]) << square;
    }
    blue += allBlue;
    red += allRed;
    taken += board.celltaken[square] > 1;
  }
  ASSERT_EQ(val(board.blueScore->caption), blue);
  ASSERT_EQ(val(board.redScore->caption), red);
  // A circle's number is the one the keypad takes for the square it shows;
  // with the grid on every free square shows it, and once a claim has put
  // the taken squares' numbers away no grid or keypad brings one back.
  for (int place = 1; place <= tt::squares; ++place) {
    const Label& number = board.circleClickAreas[place];
    const int square = tt::placesquare(place, board.view);
    const bool shown = number.visible && !number.caption.empty();
    if (shown) {
      ASSERT_EQ(number.caption, numText(square)) << "at circle " << place;
    }
    if (shown && board.takenNumbersAway) {
      ASSERT_EQ(board.celltaken[square], 0) << "taken square " << square << " shows its number";
    }
    if (board.showGridItem->checked && board.celltaken[square] == 0) {
      ASSERT_TRUE(shown) << "free square " << square << " shows no number";
    }
  }
  // The Super Hint's count never stands in its place.
  ASSERT_EQ(board.claimsOrSafeMovesLeft->caption, std::to_string(tt::squares - taken) + " moves left");
  for (int edge = 1; edge <= tt::edges; ++edge) {
    if (board.linestate[edge] == 0) continue;
    const Line& overlay = board.overlays[board.locate(edge)];
    ASSERT_EQ(overlay.borderColour, static_cast<Colour>(board.linestate[edge])) << edge;
    ASSERT_NE(overlay.borderWidth, 1) << edge;
  }
}

// Between moves the counts follow the board: in Ostrel the scored cells and
// the free lines of the playing square, in the claim games the circles
// filled; nothing outside the square is ever taken.
template <>
const MonkeySeeds BoardChecks<large_square::LargeSquareBoard>::monkeySeeds{201, 212};
template <>
void BoardChecks<large_square::LargeSquareBoard>::betweenEvents(const large_square::LargeSquareBoard& board) {
  using large_square::LargeSquareBoard;
  const int blue = static_cast<int>(val(board.blueScore->caption));
  const int red = static_cast<int>(val(board.redScore->caption));
  ASSERT_GE(blue, 0);
  ASSERT_GE(red, 0);
  ASSERT_EQ(board.resultsList->listCount() % 3, 1);
  ASSERT_NO_FATAL_FAILURE(checkOneTurnMarker(board));
  const int n = board.boardsize;
  for (int line = 1; line <= large_square::lines; ++line) {
    const Line& stroke = board.lineStrokes[line];
    ASSERT_EQ(stroke.visible, large_square::lineInSize(line, n)) << line;
    ASSERT_TRUE(stroke.borderWidth == 1 || stroke.borderWidth == 8) << line;
    if (stroke.borderWidth == 1) {
      ASSERT_EQ(stroke.borderColour, large_square::designColour(line)) << line;
    }
  }
  if (board.gamemode == LargeSquareBoard::Ostrel) {
    int scored = 0, free = 0;
    for (int cell = 1; cell <= large_square::cells; ++cell) scored += board.cellscored[cell];
    for (int line = 1; line <= large_square::lines; ++line) {
      const Line& stroke = board.lineStrokes[line];
      ASSERT_EQ(stroke.borderWidth == 8, board.lineowner[line] != 0) << line;
      if (stroke.visible && board.lineowner[line] == 0) ++free;
    }
    ASSERT_EQ(blue + red, scored);
    ASSERT_EQ(board.movesLeft->caption, numText(free) + " moves left");
    ASSERT_EQ(free == 0, board.gameOverWords[0].visible);
    return;
  }
  int blueCircles = 0, redCircles = 0;
  for (int cell = 1; cell <= large_square::cells; ++cell) {
    const bool inSquare = large_square::cellInSize(cell, n);
    ASSERT_EQ(board.circles[cell].visible, inSquare) << cell;
    if (!inSquare) {
      ASSERT_EQ(board.celltaken[cell], 0) << cell;
      continue;
    }
    blueCircles += board.circles[cell].fillColour == 0xFF0000;
    redCircles += board.circles[cell].fillColour == 0x0000FF;
    if (board.celltaken[cell] != 1) continue;
    for (int line : board.cellline[cell]) ASSERT_EQ(board.lineStrokes[line].borderWidth, 8) << cell;
  }
  ASSERT_EQ(blue, blueCircles);
  ASSERT_EQ(red, redCircles);
}

// The monkey's triangle runs: random clicks seldom finish a claim game
// before New game, so half of them first play one to its end at Mini size,
// checked claim by claim, and go on from the finished board.
void MonkeyOpenings<triangle::TriangleBoard>::monkeyOpening(triangle::TriangleBoard& triangleBoard,
                                                            const MonkeyOpening& run) {
  if (!(run.seed > 54 && run.seed <= 60 && run.firstProgram)) return;
  run.rt.chooseMenu(triangleBoard.sizeItems[triangle::Mini]);
  for (int cell = 1; cell <= triangle::cells; ++cell)
    if (triangleBoard.circleInPlay(cell) && triangleBoard.celltaken[cell] == 0) {
      run.rt.click(triangleBoard, triangleBoard.circles[cell].left + triangleBoard.circles[cell].width / 2,
                   triangleBoard.circles[cell].top + triangleBoard.circles[cell].height / 2);
      BoardChecks<triangle::TriangleBoard>::betweenEvents(triangleBoard);
      if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << run.seed << " claim " << cell;
    }
  ASSERT_EQ(triangleBoard.gameover, 1);
}

// The monkey's tetrahedron runs begin past its twelve-second opening. Random
// clicks seldom finish a Thwonk-move game on the full tetrahedron: half its
// runs first play one to its end, every free triangle in order (two players,
// then against the computer), checked claim by claim and at every pause, and
// go on from the finished board.
void MonkeyOpenings<tetrahedron::TetrahedronBoard>::monkeyOpening(tetrahedron::TetrahedronBoard& tetrahedronBoard,
                                                                  const MonkeyOpening& run) {
  run.host.runFor(12000);
  if (!(run.seed > 406 && run.seed <= 412 && run.firstProgram)) return;
  const unsigned seed = run.seed;
  Runtime& rt = run.rt;
  if (seed % 2 == 0) rt.chooseMenu(tetrahedronBoard.playerItems[1]);
  rt.chooseMenu(tetrahedronBoard.boardSizeItems[2]);
  rt.chooseMenu(tetrahedronBoard.gameItems[tetrahedron::TetrahedronBoard::ThwonkMoveFull]);
  if (seed % 3 == 0) rt.chooseMenu(*tetrahedronBoard.hideMovesItem);
  for (int place = 1; place <= tetrahedronBoard.boardCells() && !tetrahedronBoard.gameOver(); ++place) {
    if (tetrahedronBoard.celltaken[place] != 0) continue;
    const Label& area = tetrahedronBoard.circleClickAreas[place];
    rt.click(tetrahedronBoard, area.left + area.width / 2, area.top + area.height / 2);
    ASSERT_EQ(run.pauseFault, "") << "seed " << seed << " claim " << place;
    checkProgram(rt, run.program, run.shown);
    if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed << " claim " << place;
  }
  ASSERT_TRUE(tetrahedronBoard.gameOver()) << "seed " << seed;
}

// The monkey's tesseract runs: random input seldom claims squares and then
// shows the grid again, so half of them first play a claim game to its end,
// against the computer or for two, with the grid or the keypad turned off
// and on after every claim and the view turned now and then, checked input
// by input, and go on from the finished board.
void MonkeyOpenings<tesseract::TesseractBoard>::monkeyOpening(tesseract::TesseractBoard& tesseractBoard,
                                                              const MonkeyOpening& run) {
  if (!(run.seed > 306 && run.seed <= 312 && run.firstProgram)) return;
  using Tesseract = tesseract::TesseractBoard;
  const unsigned seed = run.seed;
  Runtime& rt = run.rt;
  const auto check = [&](const char* input, int claim) {
    ASSERT_EQ(run.pauseFault, "") << "seed " << seed << " " << input << " after claim " << claim;
    checkProgram(rt, run.program, run.shown);
    if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed << " " << input << " after claim " << claim;
  };
  if (seed % 2 == 0) rt.chooseMenu(tesseractBoard.playerItems[1]);
  rt.chooseMenu(tesseractBoard.gameItems[seed % 3 == 0 ? Tesseract::ThwonkSetCount : Tesseract::ThwonkClassic]);
  MenuItem& toggle = seed % 4 < 2 ? *tesseractBoard.showGridItem : *tesseractBoard.showKeypadItem;
  rt.chooseMenu(toggle);
  for (int claim = 1; !tesseractBoard.claimGameOver(); ++claim) {
    int place = 1;
    while (tesseractBoard.celltaken[tesseract::placesquare(place, tesseractBoard.view)] != 0) ++place;
    const Label& area = tesseractBoard.circleClickAreas[place];
    rt.click(tesseractBoard, area.left + area.width / 2, area.top + area.height / 2);
    ASSERT_NO_FATAL_FAILURE(check("the claim", claim));
    for (const char* input : {"the grid or keypad off", "the grid or keypad on"}) {
      rt.chooseMenu(toggle);
      ASSERT_NO_FATAL_FAILURE(check(input, claim));
    }
    if (claim % 5 == 0) {
      rt.clickControl(tesseractBoard.viewButtons[0]);
      ASSERT_NO_FATAL_FAILURE(check("a View turn", claim));
    }
  }
}

namespace {

template <class Board>
concept OpensMonkeyRuns = requires(Board& board, const MonkeyOpening& run) {
  MonkeyOpenings<Board>::monkeyOpening(board, run);
};

}  // namespace

std::span<const BoardUnderTest> boardsUnderTest() {
  static const std::vector<BoardUnderTest> rows = [] {
    std::vector<BoardUnderTest> out;
    app::forEachBoardClass([&]<class Board>(shell::WindowId id) {
      BoardUnderTest row{
          id, BoardChecks<Board>::monkeySeeds,
          [](const Form& window) { BoardChecks<Board>::betweenEvents(static_cast<const Board&>(window)); }, nullptr,
          [](const Form& window, shown_record::Look& look) {
            shown_record::read(static_cast<const Board&>(window), look);
          }};
      if constexpr (OpensMonkeyRuns<Board>)
        row.monkeyOpening = [](Form& window, const MonkeyOpening& run) {
          MonkeyOpenings<Board>::monkeyOpening(static_cast<Board&>(window), run);
        };
      out.push_back(row);
    });
    return out;
  }();
  return rows;
}

const BoardUnderTest& boardUnderTest(shell::WindowId id) {
  for (const BoardUnderTest& board : boardsUnderTest())
    if (board.id == id) return board;
  throw std::logic_error("a board without a row in the table of boards");
}

// One board is open at a time, as in the program.
void checkOpenBoards(app::Program& program) {
  for (const BoardUnderTest& board : boardsUnderTest()) {
    const Form& window = program.window(board.id);
    if (window.loaded()) board.betweenEvents(window);
  }
}

namespace {

// The window and the containers down to the control, outermost first.
std::vector<const Control*> containersDownTo(const Control& control) {
  std::vector<const Control*> chain;
  for (const Control* c = &control; c; c = c->container()) chain.insert(chain.begin(), c);
  return chain;
}

// Where the containers of the controls compared stand among the window's
// controls, which is their stacking order: each looked for once.
class ContainerPlaces {
 public:
  explicit ContainerPlaces(const Form& window) : all_(window.controls()) {}
  std::size_t of(const Control& container) {
    for (const auto& [known, place] : known_)
      if (known == &container) return place;
    const auto place = static_cast<std::size_t>(
        std::find_if(all_.begin(), all_.end(), [&](const auto& c) { return c.get() == &container; }) - all_.begin());
    known_.emplace_back(&container, place);
    return place;
  }

 private:
  const std::vector<std::unique_ptr<Control>>& all_;
  std::vector<std::pair<const Control*, std::size_t>> known_;
};

// Whether `upper` is drawn over `lower`, two controls that stand at
// `upperPlace` and `lowerPlace` among the window's controls: where their
// containers part, a windowed control lies above a painted one and a later
// one above an earlier one; a container's children lie above it.
bool liesAbove(const Control& upper, std::size_t upperPlace, const Control& lower, std::size_t lowerPlace,
               ContainerPlaces& containers) {
  // Most controls stand in the window itself, where they part at once.
  if (!upper.container() && !lower.container())
    return upper.windowed() != lower.windowed() ? upper.windowed() : upperPlace > lowerPlace;
  const std::vector<const Control*> up = containersDownTo(upper), low = containersDownTo(lower);
  std::size_t part = 0;
  while (part < up.size() && part < low.size() && up[part] == low[part]) ++part;
  if (part == up.size()) return false;
  if (part == low.size()) return true;
  if (up[part]->windowed() != low[part]->windowed()) return up[part]->windowed();
  const std::size_t upPlace = up[part] == &upper ? upperPlace : containers.of(*up[part]);
  const std::size_t lowPlace = low[part] == &lower ? lowerPlace : containers.of(*low[part]);
  return upPlace > lowPlace;
}

struct Area {
  int left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
  Area meet(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// What of a control can show: its area, cut to its containers'.
Area shownArea(const Control& control) {
  Area area{0, 0, 0, 0};
  bool first = true;
  for (const Control* c = &control; c; c = c->container()) {
    int x, y, w, h;
    control.form().runtime().bounds(*c, x, y, w, h);
    const Area own{x, y, x + w, y + h};
    area = first ? own : area.meet(own);
    first = false;
  }
  return area;
}

std::string described(const Control& control) {
  return control.index() < 0 ? control.name() : control.name() + "(" + std::to_string(control.index()) + ")";
}

}  // namespace

// Whenever the keypad is open (its menu item checked, GAME OVER not on
// show: the keypad hides then, its item checked, until New game brings it
// back), its box and keys show inside the window, and nothing that lies
// above them covers any of them, so that a number typed goes where the
// player sees it. A keypad that shows without its item is not covered
// either.
std::vector<std::string> keypadFaults(const Form& window, const Landmarks& marks) {
  std::vector<std::string> out;
  if (marks.keypad.empty()) return out;
  bool open = false;
  for (const auto& item : window.menuItems())
    if (std::string_view(item->name()) == "showKeypadItem") open = item->checked;
  if (marks.gameOverShown) open = false;
  const Area client{0, 0, window.clientWidth(), window.clientHeight()};
  const auto& all = window.controls();
  // The controls compared, with where they stand among the window's
  // controls and where they show.
  struct Shown {
    const Control* control;
    std::size_t place;
    Area area;
  };
  // The keys that show inside the window.
  std::vector<Shown> keys;
  for (const std::size_t place : marks.keypad) {
    const Control& key = *all[place];
    if (!key.shownOnScreen()) {
      if (open && key.name() != "keypadClear") out.push_back("the keypad is open, its " + described(key) + " hidden");
      continue;
    }
    const Area area = shownArea(key);
    if (area.meet(client).empty()) {
      out.push_back("the keypad's " + described(key) + " lies outside the window");
      continue;
    }
    keys.push_back({&key, place, area});
  }
  if (keys.empty()) return out;
  // What shows beside the keypad and meets the box round its keys, found
  // once: the stacking order is asked only of what meets a key.
  Area round = keys.front().area;
  for (const Shown& key : keys)
    round = {std::min(round.left, key.area.left), std::min(round.top, key.area.top),
             std::max(round.right, key.area.right), std::max(round.bottom, key.area.bottom)};
  // A painted control in the window itself lies under every windowed one
  // there: where each key is, or stands in, a windowed control of the
  // window's own, no line, shape, label or image of the window covers it.
  const bool keysInWindowed = std::all_of(keys.begin(), keys.end(), [](const Shown& key) {
    const Control* outermost = key.control;
    while (outermost->container()) outermost = outermost->container();
    return outermost->windowed();
  });
  std::vector<Shown> near;
  std::size_t keysPassed = 0;
  for (std::size_t place = 0; place < all.size(); ++place) {
    if (keysPassed < marks.keypad.size() && marks.keypad[keysPassed] == place) {
      ++keysPassed;
      continue;
    }
    const Control& other = *all[place];
    if (!other.visible || (keysInWindowed && !other.container() && !other.windowed()) || !other.shownOnScreen())
      continue;
    if (const Area otherArea = shownArea(other); !otherArea.meet(round).empty())
      near.push_back({&other, place, otherArea});
  }
  ContainerPlaces containers(window);
  for (const Shown& key : keys)
    for (const Shown& other : near)
      if (!other.area.meet(key.area).empty() &&
          liesAbove(*other.control, other.place, *key.control, key.place, containers))
        out.push_back(described(*other.control) + " lies over the keypad's " + described(*key.control));
  return out;
}

// Whenever a board shows its grid's numbers, each keeps its figures, and the
// ring round them, a pixel clear of everything the board shows beside its
// drawing in some state of its game, shown now or not, and of every
// windowed control shown now: under or over one, a number is cut in the
// state where both show ("26" under Red's "Your turn" reads "2"). Measured
// in the model's twips. The controls beside the drawing are looked for only
// while some number shows, which is seldom.
std::vector<std::string> numberFaults(const Form& window) {
  std::vector<std::string> out;
  const auto& all = window.controls();
  struct Shown {
    const Label* number;
    shell::NumbersBeside::Box figures;
  };
  // Kept from one check to the next: under the sanitizers, memory taken
  // anew after every input costs more than the check.
  static std::vector<Shown> shown;
  shown.clear();
  for (const auto& owned : all) {
    const Control& c = *owned;
    if (c.kind() != ControlKind::Label || !namesAGridNumber(c.name()) || !c.shownOnScreen()) continue;
    const auto& number = static_cast<const Label&>(c);
    if (number.caption.empty() || !std::ranges::all_of(number.caption, [](char d) { return d >= '0' && d <= '9'; }))
      continue;
    const shell::NumbersBeside::Box at = shell::figuresBox(number);
    // A number parked outside the window is none of the board's.
    if (at.right <= 0 || at.bottom <= 0 || at.left >= window.clientWidth() || at.top >= window.clientHeight()) continue;
    shown.push_back({&number, at});
  }
  if (shown.empty()) return out;
  // Each control's area is worked out once, not once for every number.
  struct Beside {
    const Control* control;
    Area area;
  };
  static std::vector<Beside> beside, windowed;
  beside.clear();
  windowed.clear();
  for (const auto& owned : all) {
    const Control& c = *owned;
    if (namesWhatShowsBesideTheDrawing(c.name()))
      beside.push_back({&c, shownArea(c)});
    else if (c.windowed() && c.shownOnScreen())
      windowed.push_back({&c, shownArea(c)});
  }
  beside.insert(beside.end(), windowed.begin(), windowed.end());
  constexpr double pixel = 15;
  for (const Shown& s : shown)
    for (const auto& [c, area] : beside) {
      if (area.empty() || area.left >= s.figures.right + pixel || s.figures.left - pixel >= area.right ||
          area.top >= s.figures.bottom + pixel || s.figures.top - pixel >= area.bottom)
        continue;
      bool holds = false;
      for (const Control* up = s.number->container(); up && !holds; up = up->container()) holds = up == c;
      if (holds) continue;
      out.push_back(described(*s.number) + " \"" + s.number->caption + "\" lies under or against " + described(*c));
    }
  return out;
}

namespace {

// A box holds what it shows, read as the player reads it: no character
// Unicode's data says shows nothing (a default-ignorable code point, a
// format or control character), no space but the space key's, nothing that
// is not a character, and no more than its bound, a character beyond the
// basic plane counting two.
std::vector<std::string> boxFaults(const Form& window) {
  std::vector<std::string> out;
  for (const auto& c : window.controls()) {
    if (c->kind() != ControlKind::TextBox) continue;
    const auto& box = static_cast<const TextBox&>(*c);
    const auto* text = reinterpret_cast<const std::uint8_t*>(box.text.data());
    const auto length = static_cast<std::int32_t>(box.text.size());
    int units = 0;
    for (std::int32_t at = 0; at < length;) {
      UChar32 character = 0;
      U8_NEXT(text, at, length, character);
      const auto type = u_charType(character);
      if (character < 0 || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
          type == U_CONTROL_CHAR || type == U_FORMAT_CHAR ||
          (character != ' ' &&
           (type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR))) {
        out.push_back(described(box) + " holds \"" + box.text + "\", which does not show as it reads");
        break;
      }
      units += U16_LENGTH(character);
    }
    if (box.maxLength > 0 && units > box.maxLength)
      out.push_back(described(box) + " holds \"" + box.text + "\", past its bound of " +
                    numText(box.maxLength));
  }
  return out;
}

// Every open board's screen, keypad and boxes, each line naming the board;
// `marks` gives each window's landmarks.
template <class MarksOf>
std::vector<std::string> screenFaults(app::Program& program, const MarksOf& marks) {
  std::vector<std::string> out;
  for (const shell::BoardRow& row : app::boards()) {
    const Form& window = program.window(row.id);
    if (!window.loaded()) continue;
    for (const std::string& fault : row.screenFaults(window)) out.push_back(std::string(row.name) + ": " + fault);
    for (const std::string& fault : keypadFaults(window, marks(window)))
      out.push_back(std::string(row.name) + ": " + fault);
    for (const std::string& fault : numberFaults(window)) out.push_back(std::string(row.name) + ": " + fault);
    for (const std::string& fault : boxFaults(window)) out.push_back(std::string(row.name) + ": " + fault);
  }
  return out;
}

}  // namespace

std::vector<std::string> screenFaults(app::Program& program) {
  return screenFaults(program, [](const Form& window) { return Landmarks(window); });
}

std::vector<std::string> personNamedWhileIgnored(const Runtime& rt, app::Program& program) {
  std::vector<std::string> out;
  for (const BoardUnderTest& board : boardsUnderTest()) {
    const Form& window = program.window(board.id);
    if (!window.loaded() || !rt.moving(window)) continue;
    shown_record::Look look;
    board.readShown(window, look);
    const std::string status = look.status ? look.status->caption : "";
    const auto named = [&](const char* name, const forms::Label* marker) {
      return (marker && marker->visible) ||
             (status.find(name) != std::string::npos &&
              (status.find("turn") != std::string::npos || status.find("again") != std::string::npos));
    };
    if (named("Blue", look.blueMarker) || (!look.onePlayer && named("Red", look.redMarker)))
      out.push_back(std::string(shell::findBoard(app::boards(), board.id)->name) +
                    ": a person is named to move (\"" + status + "\") while the board ignores their clicks");
  }
  return out;
}

std::vector<std::string> ShownRecords::faults(app::Program& program) {
  std::vector<std::string> out;
  const std::span<const BoardUnderTest> boards = boardsUnderTest();
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const Form& window = program.window(boards[i].id);
    if (!window.loaded()) {
      records_[i].forget();
      continue;
    }
    look_ = {};
    boards[i].readShown(window, look_);
    records_[i].check(look_, shell::findBoard(app::boards(), boards[i].id)->name, out);
  }
  return out;
}

void checkProgram(const Runtime& rt, app::Program& program, ShownRecords& shown) {
  // The checks only look: each open window's landmarks are found once.
  std::vector<std::pair<const Form*, Landmarks>> windows;
  for (const Form* form : rt.loadedForms()) windows.emplace_back(form, Landmarks(*form));
  const auto marksOf = [&](const Form& window) -> const Landmarks& {
    for (const auto& [form, marks] : windows)
      if (form == &window) return marks;
    throw std::logic_error("a window loaded that the runtime does not list");
  };
  std::vector<std::string> faults = screenFaults(program, marksOf);
  for (std::string& fault : shown.faults(program)) faults.push_back(std::move(fault));
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  ASSERT_TRUE(faults.empty()) << "the screen tells something the game does not hold";
  // A game that the move clock stopped is no longer under way.
  if (!rt.ended()) checkOpenBoards(program);
  for (const auto& [form, marks] : windows) {
    checkTurnIsLive(rt, *form, marks);
    checkGameOverNamesNoTurn(rt, *form, marks);
  }
}

}  // namespace board_checks
