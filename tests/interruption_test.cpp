// Every board, every pause its moves make (the computer thinking, flashes,
// openings, the waits at a game's end), broken off by New game, by a switch
// to another board and by closing the window. Each time the board that is
// up afterwards is clean, the broken-off move leaves nothing running, and
// the next move plays as usual.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "app/title.h"
#include "board_session.h"
#include "desktop/painter.h"
#include "forms/headless_host.h"
#include "shell/other_games.h"

namespace {

using namespace forms;
using shell::WindowId;

std::vector<WindowId> everyBoard() {
  std::vector<WindowId> ids;
  for (const shell::BoardRow& row : app::boards()) ids.push_back(row.id);
  return ids;
}

std::string boardName(WindowId id) { return shell::findBoard(app::boards(), id)->name; }

enum class Break { newGameItem, newGameButton, otherBoard, closing };

std::string breakName(Break b) {
  switch (b) {
    case Break::newGameItem:
      return "NewGameItem";
    case Break::newGameButton:
      return "NewGameButton";
    case Break::otherBoard:
      return "OtherBoard";
    case Break::closing:
      return "Closing";
  }
  return "?";
}

// The random source answers the same value every time, so that two boards
// opened alike look alike.
constexpr double evenDraw = 0.37;

struct Session {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Form& board;

  explicit Session(WindowId id) : board(program.window(id)) {
    host.scriptRandom(evenDraw, 200000);
    host.setFramePacing(16);
    host.onMessageBox = [](const MessageRecord&) {};
    program.main().apptitle = app::TitleWindow::titleText;
    rt.enter([&] { rt.show(board); });
    host.runFor(15000);  // openings and their animations
  }

  // A move waits on a timer of the board (not the move clock).
  bool waiting() const {
    for (const auto& timer : board.timers())
      if (timer->running() && timer->name() != "moveClock") return true;
    return false;
  }

  std::vector<Control*> targets() const { return moveTargets(board); }
  void click(const Control& c) { clickTarget(rt, board, c); }

  MenuItem* menuItem(const std::string& name) const {
    for (const auto& item : board.menuItems())
      if (item->name() == name) return item.get();
    return nullptr;
  }
  // The Other Games item that opens the target board.
  MenuItem* otherGamesItem(WindowId target) const {
    for (const auto& group : shell::gamelaunch(app::boards()))
      for (const auto& launch : group.items)
        if (launch.target == target && !launch.wall)
          for (const auto& item : board.menuItems())
            if (item->name().starts_with("otherGames") && item->caption == launch.caption) return item.get();
    return nullptr;
  }
  bool gameOver() const {
    for (const auto& c : board.controls())
      if (c->name() == "gameOverWords" && c->shownOnScreen()) return true;
    return false;
  }
  MenuItem* gameItem(int index) const {
    for (const auto& item : board.menuItems())
      if (item->name() == "gameItems" && item->index() == index) return item.get();
    return nullptr;
  }
  Control* control(const std::string& name) const {
    for (const auto& c : board.controls())
      if (c->name() == name) return c.get();
    return nullptr;
  }
};

WindowId otherBoardThan(WindowId id) { return id == WindowId::square ? WindowId::house : WindowId::square; }

// A click on some free place that changes the board; false when none did.
bool playSomeMove(Session& s, std::mt19937& random) {
  auto targets = s.targets();
  std::shuffle(targets.begin(), targets.end(), random);
  for (Control* c : targets) {
    const std::size_t before = desktop::fingerprint(s.board);
    const std::size_t messages = s.host.messages().size();
    s.click(*c);
    if (s.host.messages().size() == messages && desktop::fingerprint(s.board) != before) return true;
  }
  return false;
}

class Interruption : public ::testing::TestWithParam<std::tuple<WindowId, Break>> {};

TEST_P(Interruption, LeavesACleanBoardAndTheNextMovePlays) {
  const auto [id, how] = GetParam();
  // Every game of the board's Games Menu, as a player chooses it.
  std::vector<int> games;
  {
    Session probe(id);
    for (const auto& item : probe.board.menuItems())
      if (item->name() == "gameItems" && item->reachable() && !item->isSeparator()) games.push_back(item->index());
  }
  ASSERT_FALSE(games.empty());
  int brokenWaits = 0;
  for (const int game : games) {
    for (const int movesBefore : {0, 4}) {
      for (const int delay : {1, 700, 1900}) {
        SCOPED_TRACE("game " + std::to_string(game) + ", after " + std::to_string(movesBefore) + " moves, " +
                     std::to_string(delay) + " ms into the move");
        Session s(id);
        std::mt19937 random(static_cast<unsigned>(game * 100 + movesBefore * 7 + delay));
        bool inWait = false, switched = false;
        auto breakOff = [&] {
          inWait = s.rt.pausing() || s.waiting();
          switch (how) {
            case Break::newGameItem:
              if (MenuItem* item = s.menuItem("newGameItem")) s.rt.chooseMenu(*item);
              break;
            case Break::newGameButton:
              if (Control* button = s.control("newGameButton")) s.rt.clickControl(*button);
              break;
            case Break::otherBoard:
              // The menus are locked while some boards move; the player
              // cannot leave then, and the move plays on.
              if (MenuItem* item = s.otherGamesItem(otherBoardThan(id)); item && item->reachable()) {
                s.rt.chooseMenu(*item);
                switched = true;
              }
              break;
            case Break::closing:
              s.rt.closeWindow(s.board);
              break;
          }
        };
        // With no move before, the break can fall into the game's opening.
        if (movesBefore == 0) s.host.after(delay, breakOff);
        s.rt.chooseMenu(*s.gameItem(game));
        if (movesBefore > 0) {
          s.host.runFor(8000);
          for (int m = 0; m < movesBefore; ++m) {
            playSomeMove(s, random);
            s.host.runFor(8000);
          }
          s.host.after(delay, breakOff);
        }
        if (s.board.loaded()) playSomeMove(s, random);
        s.host.runFor(20000);
        brokenWaits += inWait;
        ASSERT_FALSE(s.rt.pausing());

        if (how == Break::closing) {
          EXPECT_TRUE(s.rt.ended());
          continue;
        }
        if (switched) {
          ASSERT_FALSE(s.board.loaded());
          // Coming back opens the board as a first opening does.
          s.rt.enter([&] { s.program.switchgame(s.program.window(otherBoardThan(id)), id); });
          s.host.runFor(15000);
          Session fresh(id);
          EXPECT_EQ(desktop::fingerprint(s.board), desktop::fingerprint(fresh.board));
          s.rt.chooseMenu(*s.gameItem(game));
          s.host.runFor(8000);
        }
        ASSERT_TRUE(s.board.loaded());
        // Nothing of the broken-off move is left to change the board.
        const std::size_t settled = desktop::fingerprint(s.board);
        s.host.runFor(20000);
        EXPECT_EQ(desktop::fingerprint(s.board), settled);
        if (s.gameOver()) {  // the moves before the break finished the game
          s.rt.chooseMenu(*s.menuItem("newGameItem"));
          s.host.runFor(8000);
        }
        EXPECT_TRUE(playSomeMove(s, random));
        s.host.runFor(8000);
        EXPECT_FALSE(s.rt.pausing());
      }
    }
  }
  // The walk met moves waiting to be broken off, not only quiet boards.
  EXPECT_GT(brokenWaits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Interruption,
    ::testing::Combine(::testing::ValuesIn(everyBoard()),
                       ::testing::Values(Break::newGameItem, Break::newGameButton, Break::otherBoard, Break::closing)),
    [](const auto& info) { return boardName(std::get<0>(info.param)) + "_" + breakName(std::get<1>(info.param)); });

// New game and then Exit (F5, F9) in one burst while a move of the
// player's and the computer's answer wait: Exit ends more than New game, so
// it takes New game's place and ends the program.
class ExitBehindNewGame : public ::testing::TestWithParam<WindowId> {};

TEST_P(ExitBehindNewGame, DuringAMoveEndsTheProgram) {
  Session s(GetParam());
  MenuItem* newGame = s.menuItem("newGameItem");
  MenuItem* exit = s.menuItem("exitItem");
  ASSERT_NE(newGame, nullptr);
  ASSERT_NE(exit, nullptr);
  bool sent = false;
  s.host.onPause = [&](bool starting) {
    if (!starting || sent)
      return;
    sent = true;
    s.rt.chooseMenu(*newGame);
    s.rt.chooseMenu(*exit);
  };
  // The board's first game, as a player chooses it.
  for (const auto& item : s.board.menuItems())
    if (item->name() == "gameItems" && item->reachable() && !item->isSeparator()) {
      s.rt.chooseMenu(*item);
      break;
    }
  s.host.runFor(8000);
  std::mt19937 random(7);
  // Some boards' first moves answer without a pause.
  for (int move = 0; move < 10 && !sent && !s.rt.ended(); ++move) {
    playSomeMove(s, random);
    s.host.runFor(20000);
  }
  ASSERT_TRUE(sent) << "no move paused";
  EXPECT_TRUE(s.rt.ended());
  EXPECT_EQ(s.host.endCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, ExitBehindNewGame, ::testing::ValuesIn(everyBoard()),
                         [](const auto& info) { return boardName(info.param); });

}  // namespace
