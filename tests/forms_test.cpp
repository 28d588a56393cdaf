#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <unicode/uchar.h>

#include "forms/headless_host.h"
#include "forms/runtime.h"
#include "forms/table.h"
#include "forms/unseen_characters.h"
#include "overflowing_pastes.h"

namespace {

using namespace forms;

// A small window with what the runtime tests need: a board of click areas
// over a line, a New Game item, a plain menu item, a button and a timer.
class TestBoard : public Form {
 public:
  explicit TestBoard(Runtime& rt) : Form(rt, "TestBoard") {}

  Array<Label> area;
  Array<Line> ln;
  Ctl<Label> status;
  Ctl<Label> cover;
  Ctl<CommandButton> okButton;
  Ctl<CheckBox> check;
  Ctl<PictureBox> panel;
  Ctl<Label> panelLabel;
  Ctl<MenuItem> gameMenu, newGame, quit, waitingItem, keypad;
  Ctl<MenuItem> options;
  Array<MenuItem> limit;
  Ctl<Timer> clock;

  std::vector<std::string> log;
  int ticks = 0;
  int moveEnds = 0;

  // A move that pauses twice, once inside a nested reply.
  void move(int index) {
    log.push_back("move " + std::to_string(index));
    ln[index].borderWidth = 8;
    runtime().pause(500, PauseMode::ProcessEvents);
    reply();
    ++moveEnds;
    log.push_back("move end");
  }
  void reply() {
    log.push_back("reply");
    runtime().pause(1000, PauseMode::HoldEvents);
    ln[2].borderWidth = 8;
    log.push_back("reply end");
  }

 protected:
  void design() override {
    caption = "Test";
    setClientSize(6000, 4000);
    for (int i = 1; i <= 2; ++i) {
      Line& l = make(ln, "ln", i);
      l.set(1000 * i, 1000, 1000 * i, 2000);
      Label& a = make(area, "area", i);
      a.setBounds(1000 * i - 120, 1000, 255, 1000);
      a.backStyle = BackStyle::Transparent;
      a.onClick = [this](int index) { move(index); };
    }
    Label& s = make(status, "status");
    s.setBounds(0, 0, 3000, 300);
    Label& c = make(cover, "cover");  // drawn later, so above area(1)
    c.setBounds(700, 1500, 600, 200);
    c.visible = false;
    c.onClick = [this](int) { log.push_back("cover"); };
    CommandButton& b = make(okButton, "okButton");
    b.setBounds(4000, 3000, 1200, 400);
    b.caption = "OK";
    b.isDefault = true;
    b.onClick = [this](int) { log.push_back("ok"); };
    CheckBox& k = make(check, "check");
    k.setBounds(4000, 2000, 1200, 300);
    k.onClick = [this](int) { log.push_back("check " + std::to_string(check->value())); };
    PictureBox& p = make(panel, "panel");
    p.setBounds(3000, 200, 2000, 1000);
    Label& pl = make(panelLabel, "panelLabel", &p);
    pl.setBounds(100, 100, 500, 300);
    pl.onClick = [this](int) { log.push_back("panel label"); };

    MenuItem& g = menu(gameMenu, "ga", "&Game");
    MenuItem& n = menu(newGame, "newGame", "&New", &g);
    n.shortcut = Shortcut::F5;
    n.interruptsMove = true;
    n.onClick = [this](int) {
      log.push_back(runtime().pausing() ? "new game inside a pause" : "new game");
      for (int i : ln.indices()) ln[i].borderWidth = 1;
    };
    separator(&g);
    MenuItem& q = menu(quit, "quit", "E&xit", &g);
    q.interruptsMove = true;
    q.endsProgram = true;
    q.onClick = [this](int) { runtime().endProgram(); };
    MenuItem& o = menu(options, "opt", "Options");
    MenuItem& x = menu(waitingItem, "waiting", "Waits for the move", &o);
    x.onClick = [this](int) { log.push_back("waiting item"); };
    MenuItem& kp = menu(keypad, "keypad", "Show keypad", &o);
    kp.duringMove = MenuItem::DuringMove::BesideIt;
    kp.onClick = [this](int) { log.push_back("keypad"); };
    for (int i = 1; i <= 2; ++i) menu(limit, "sd", i, "limit", &o);

    Timer& t = timer(clock, "clock", 100, false);
    t.onTimer = [this](int) { ++ticks; };
  }
};

class RuntimeTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Runtime rt{host, "Thwonk Plexor 2014"};
  TestBoard board{rt};

  void SetUp() override {
    rt.enter([&] { rt.show(board); });
  }
  // The centre of a control, in client twips.
  void clickOn(const Control& c) { rt.click(board, c.absLeft() + c.width / 2, c.absTop() + c.height / 2); }
};

TEST_F(RuntimeTest, SparseArraysAndUnloadedControlsThrow) {
  EXPECT_NO_THROW(board.ln[2]);
  EXPECT_THROW(board.ln[3], MissingControl);
  EXPECT_THROW(board.limit[0], MissingControl);
  EXPECT_EQ(board.ln.indices(), (std::vector<int>{1, 2}));
  rt.enter([&] { rt.unload(board); });
  EXPECT_FALSE(board.loaded());
  EXPECT_THROW(board.status->caption, MissingControl);
  EXPECT_THROW(board.ln[1], MissingControl);
}

TEST_F(RuntimeTest, ReloadingBuildsTheDesignAgain) {
  board.status->caption = "changed";
  board.ticks = 5;
  rt.enter([&] {
    rt.unload(board);
    rt.show(board);
  });
  EXPECT_EQ(board.status->caption, "");
  EXPECT_EQ(board.ticks, 5);  // members live on
}

TEST_F(RuntimeTest, ClicksReachTheTopmostControlThatTakesThem) {
  // An empty transparent label takes clicks over its whole rectangle.
  rt.click(board, 880, 1010);
  rt.click(board, 1000, 1990);
  EXPECT_EQ(board.log.front(), "move 1");
  board.log.clear();

  host.runFor(2000);
  board.cover->visible = true;  // a later label over area(1)
  rt.click(board, 1000, 1600);
  EXPECT_EQ(board.log, (std::vector<std::string>{"cover"}));

  board.log.clear();
  board.cover->enabled = false;  // disabled: the click falls through
  rt.click(board, 1000, 1600);
  ASSERT_FALSE(board.log.empty());
  EXPECT_EQ(board.log.front(), "move 1");
  host.runFor(2000);

  board.log.clear();
  clickOn(*board.panelLabel);  // a picture box's child lies above the box
  rt.click(board, 4500, 1100);  // the box itself has no handler
  EXPECT_EQ(board.log, (std::vector<std::string>{"panel label"}));
  board.panel->visible = false;
  clickOn(*board.panelLabel);
  EXPECT_EQ(board.log.size(), 1u);
}

TEST_F(RuntimeTest, MenusOfDisabledOrHiddenParentsDoNothing) {
  rt.chooseMenu(*board.waitingItem);
  board.options->enabled = false;
  rt.chooseMenu(*board.waitingItem);
  board.options->enabled = true;
  board.waitingItem->visible = false;
  rt.chooseMenu(*board.waitingItem);
  EXPECT_EQ(board.log, (std::vector<std::string>{"waiting item"}));
}

TEST_F(RuntimeTest, EnterPressesTheDefaultButtonAndCheckBoxesClickOnChange) {
  rt.keyDown(board, keys::enter);
  EXPECT_EQ(board.log, (std::vector<std::string>{"ok"}));
  rt.enter([&] { board.check->setValue(1); });
  rt.enter([&] { board.check->setValue(1); });
  rt.clickControl(*board.check);
  EXPECT_EQ(board.log, (std::vector<std::string>{"ok", "check 1", "check 0"}));
}

TEST_F(RuntimeTest, TimersTickOnlyWhileEnabledAndEnablingRestartsThem) {
  host.runFor(1000);
  EXPECT_EQ(board.ticks, 0);
  board.clock->setEnabled(true);
  host.runFor(50);
  board.clock->setEnabled(false);
  board.clock->setEnabled(true);  // restarts the 100 ms wait
  host.runFor(99);
  EXPECT_EQ(board.ticks, 0);
  host.runFor(1);
  EXPECT_EQ(board.ticks, 1);
  host.runFor(1000);
  EXPECT_EQ(board.ticks, 11);
  rt.enter([&] { rt.unload(board); });
  host.runFor(1000);
  EXPECT_EQ(board.ticks, 11);
}

TEST_F(RuntimeTest, AMoveRunsToItsEndWithPausesOfTheirNominalLength) {
  const auto start = host.now();
  clickOn(board.area[1]);
  EXPECT_EQ(host.now() - start, 1500);
  EXPECT_EQ(board.moveEnds, 1);
  ASSERT_EQ(host.pauses().size(), 2u);
  EXPECT_EQ(host.pauses()[0].mode, PauseMode::ProcessEvents);
  EXPECT_EQ(host.pauses()[1].mode, PauseMode::HoldEvents);
  EXPECT_EQ(board.ln[2].borderWidth, 8);
}

TEST_F(RuntimeTest, TimersTickOnlyInPausesThatProcessEvents) {
  board.clock->setEnabled(true);
  clickOn(board.area[1]);
  // 500 ms processing events, then 1000 ms holding them.
  EXPECT_EQ(board.ticks, 5);
  host.runFor(0);
  EXPECT_GE(board.ticks, 6);  // the held ticks come after the move
}

TEST_F(RuntimeTest, BoardInputDuringAMoveIsIgnoredAndMenusStillWork) {
  host.after(100, [&] { clickOn(board.area[2]); });     // board: ignored
  host.after(200, [&] { rt.chooseMenu(*board.waitingItem); });  // menu: runs
  host.after(300, [&] { rt.keyDown(board, keys::enter); });  // ignored
  host.after(700, [&] { rt.chooseMenu(*board.keypad); });  // during the hold: runs as it ends
  host.after(800, [&] { rt.chooseMenu(*board.waitingItem); });  // during the hold: runs once the move has ended
  clickOn(board.area[1]);
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1", "waiting item", "reply", "keypad", "reply end", "move end",
                                                 "waiting item"}));
}

// Input a move ignores is reported to its control as the move meets it:
// at once while the move processes events, as soon as a hold ends while
// the move holds them.
TEST_F(RuntimeTest, IgnoredInputIsReportedWhenTheMoveMeetsIt) {
  std::vector<std::int64_t> ignored;
  board.okButton->onIgnored = [&](int) { ignored.push_back(host.now()); };
  host.after(100, [&] { rt.clickControl(*board.okButton); });  // the first pause processes events
  host.after(800, [&] { rt.clickControl(*board.okButton); });  // the reply's holds them until 1500
  clickOn(board.area[1]);
  EXPECT_EQ(ignored, (std::vector<std::int64_t>{100, 1500}));
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1", "reply", "reply end", "move end"}));
}

// While a pause holds events, input is kept in the order it came and handled
// as the pause ends, the move still under way; a menu choice, and what came
// behind it, waits for the move's end, as a board holds events where its
// menus must wait. What interrupts the move does so at once, and what came
// after it runs after it, as new input.
TEST_F(RuntimeTest, InputDuringAHoldRunsInOrderAsItEndsAndAfterAnInterruptionItCameBehind) {
  std::int64_t start = 0;
  auto at = [&](const std::string& what) { board.log.push_back(what + " at " + std::to_string(host.now() - start)); };
  board.okButton->onIgnored = [&](int) { at("ok ignored"); };
  board.panelLabel->onClick = [&](int) { at("panel label"); };
  const struct {
    const char* name;
    bool interrupt;
    std::vector<std::string> log;
  } cases[] = {
      {"held",
       false,
       {"move 1", "reply", "ok ignored at 1500", "ok ignored at 1500", "reply end", "move end", "waiting item",
        "panel label at 1500", "ok"}},
      {"held round New game",
       true,
       {"move 1", "reply", "ok ignored at 700", "ok ignored at 700", "new game", "waiting item", "panel label at 700",
        "ok", "move 2", "reply", "reply end", "move end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    board.log.clear();
    start = host.now();
    // The reply holds events from 500 to 1500. The first click on the board
    // meets the move, which ignores it.
    host.after(600, [&] { rt.clickControl(*board.okButton); });
    host.after(650, [&] { clickOn(*board.panelLabel); });
    host.after(680, [&] { rt.keyDown(board, keys::enter); });
    host.after(690, [&] { rt.chooseMenu(*board.waitingItem); });
    host.after(700, [&] {
      if (c.interrupt) rt.chooseMenu(*board.newGame);
      clickOn(*board.panelLabel);
      rt.keyDown(board, keys::enter);
      if (c.interrupt) clickOn(board.area[2]);
    });
    clickOn(board.area[1]);
    EXPECT_EQ(board.log, c.log);
    host.runFor(3000);
  }
}

// The player's clicks, keys and menu choices, taken or ignored during a
// move, leave the keyboard where the window keeps it; a timer's tick, a mouse
// move and the player's own move of the focus (Tab) leave it where it is.
TEST_F(RuntimeTest, ThePlayersInputLeavesTheKeyboardAtItsHome) {
  board.keyboardHome = [&]() -> Control* { return board.okButton.pointer(); };
  board.clock->setEnabled(true);
  rt.focusControl(*board.check);
  rt.mouseMove(board, 100, 100);
  host.runFor(500);
  EXPECT_EQ(board.focus(), board.check.pointer());
  clickOn(board.area[1]);
  EXPECT_EQ(board.focus(), board.okButton.pointer());
  Control* afterIgnoredClick = nullptr;
  host.after(100, [&] {
    rt.focusControl(*board.check);
    clickOn(board.area[2]);
    afterIgnoredClick = board.focus();
  });
  rt.focusControl(*board.check);
  clickOn(board.area[1]);
  EXPECT_EQ(afterIgnoredClick, board.okButton.pointer());
  rt.focusControl(*board.check);
  rt.chooseMenu(*board.waitingItem);
  EXPECT_EQ(board.focus(), board.okButton.pointer());
  rt.focusControl(*board.check);
  rt.keyDown(board, keys::enter);
  EXPECT_EQ(board.focus(), board.okButton.pointer());
  // A home out of sight keeps nothing.
  board.okButton->visible = false;
  rt.focusControl(*board.check);
  clickOn(board.area[2]);
  EXPECT_EQ(board.focus(), board.check.pointer());
}

// A report of where the keyboard went, kept while a move holds events, tells
// where it was then: handled after the window has asked for the keyboard
// since (the keypad's item, a click that sends it home, both kept before
// it), it leaves the keyboard where the window asked for it; with no request
// since, it is still where the keyboard is.
TEST_F(RuntimeTest, AKeptReportOfWhereTheKeyboardWentGivesWayToARequestSince) {
  Control* home = nullptr;
  board.keyboardHome = [&] { return home; };
  board.keypad->onClick = [&](int) { board.setFocus(*board.okButton); };
  const auto where = [](const Control* c) { return c ? c->name() : std::string("the window"); };
  std::string afterTheHold;
  board.area[1].onClick = [&](int) {
    rt.pause(1000, PauseMode::HoldEvents);
    afterTheHold = where(board.focus());
  };
  const struct {
    const char* name;
    std::function<void()> request;
    Control* home;
  } requests[] = {
      {"nothing asked", nullptr, nullptr},
      {"the keypad's item", [&] { rt.chooseMenu(*board.keypad); }, nullptr},
      {"a click on the board", [&] { clickOn(board.area[2]); }, board.okButton.pointer()},
  };
  const struct {
    const char* name;
    std::function<void()> report;
    Control* reported;
  } reports[] = {
      {"on a control", [&] { rt.focusControl(*board.check); }, board.check.pointer()},
      {"on the window", [&] { rt.focusWindow(board); }, nullptr},
  };
  for (const auto& asked : requests)
    for (const auto& report : reports) {
      SCOPED_TRACE(std::string(asked.name) + ", the keyboard reported " + report.name);
      board.setFocus(*board.panel);
      afterTheHold = "not seen";
      home = asked.home;
      host.after(100, [&] {
        if (asked.request) asked.request();
        report.report();
      });
      clickOn(board.area[1]);
      EXPECT_EQ(afterTheHold, where(asked.request ? board.okButton.pointer() : report.reported));
    }
}

TEST_F(RuntimeTest, AnInterruptedMoveChangesNothingAfterwards) {
  host.after(200, [&] { rt.chooseMenu(*board.newGame); });
  clickOn(board.area[1]);
  // The move stopped in its first pause; New game ran once it had unwound.
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1", "new game"}));
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_EQ(board.ln[1].borderWidth, 1);
  EXPECT_EQ(board.ln[2].borderWidth, 1);
  EXPECT_FALSE(rt.pausing());
  EXPECT_EQ(host.now(), 200);
  host.runFor(5000);
  EXPECT_EQ(board.ln[2].borderWidth, 1);
  // The board takes moves again.
  clickOn(board.area[2]);
  EXPECT_EQ(board.moveEnds, 1);
}

TEST_F(RuntimeTest, ClosingAnotherWindowDuringAMoveLetsTheMoveEnd) {
  TestBoard other{rt};
  rt.enter([&] { rt.show(other); });
  host.after(200, [&] { rt.closeWindow(other); });
  clickOn(board.area[1]);
  EXPECT_FALSE(other.loaded());
  EXPECT_EQ(board.moveEnds, 1);
  EXPECT_EQ(board.ln[2].borderWidth, 8);
  EXPECT_FALSE(rt.pausing());
}

TEST_F(RuntimeTest, NestedMovesUnwindFromTheInnerPause) {
  host.after(900, [&] { rt.chooseMenu(*board.newGame); });  // inside reply()'s hold
  clickOn(board.area[1]);
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1", "reply", "new game"}));
  EXPECT_EQ(board.ln[2].borderWidth, 1);
}

TEST_F(RuntimeTest, ATimerThatPausesInsideAMoveUnwindsWithIt) {
  int timerEnds = 0;
  board.clock->onTimer = [&](int) {
    board.clock->setEnabled(false);
    rt.pause(1000, PauseMode::ProcessEvents);
    ++timerEnds;
  };
  board.clock->setEnabled(true);
  host.after(300, [&] { rt.chooseMenu(*board.newGame); });
  clickOn(board.area[1]);
  EXPECT_EQ(timerEnds, 0);
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_EQ(board.log.back(), "new game");
}

TEST_F(RuntimeTest, ExitDuringAMoveEndsTheProgramWithNothingRunAfter) {
  host.after(100, [&] { rt.chooseMenu(*board.quit); });
  clickOn(board.area[1]);
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(host.endCount(), 1);
  EXPECT_EQ(board.moveEnds, 0);
  // Nothing runs once the program has ended.
  rt.chooseMenu(*board.waitingItem);
  host.runFor(1000);
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1"}));
}

// Two interruptions in one burst during a move (F5 and alt+F4 typed
// together): the one that ends more runs, whichever came first, so that a
// close is never lost behind New game; of two that end as much, the first.
TEST(Interruptions, OfTwoInOneMoveTheOneThatEndsMoreRuns) {
  struct Case {
    std::vector<std::string> burst;
    bool ends;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {{"new game", "close"}, true, {}},
      {{"close", "new game"}, true, {}},
      {{"new game", "exit"}, true, {}},
      {{"close", "exit"}, true, {}},
      {{"exit", "close"}, true, {}},
      {{"new game", "new game"}, false, {"new game"}},
  };
  // In the move's pause that takes events, and in its reply's that holds them.
  for (const auto& [at, before] : {std::pair{200, std::vector<std::string>{"move 1"}},
                                   std::pair{900, std::vector<std::string>{"move 1", "reply"}}})
    for (const Case& c : cases) {
      HeadlessHost host;
      Runtime rt{host, "Thwonk Plexor 2014"};
      TestBoard board{rt};
      rt.enter([&] { rt.show(board); });
      std::string burst;
      for (const std::string& input : c.burst) burst += input + ", ";
      SCOPED_TRACE(burst + "at " + std::to_string(at) + " ms");
      host.after(at, [&] {
        for (const std::string& input : c.burst)
          if (input == "new game")
            rt.chooseMenu(*board.newGame);
          else if (input == "exit")
            rt.chooseMenu(*board.quit);
          else
            rt.closeWindow(board);
      });
      rt.click(board, board.area[1].absLeft() + 100, board.area[1].absTop() + 100);
      EXPECT_EQ(rt.ended(), c.ends);
      EXPECT_EQ(host.endCount(), c.ends ? 1 : 0);
      std::vector<std::string> log = before;
      log.insert(log.end(), c.log.begin(), c.log.end());
      EXPECT_EQ(board.log, log);
      EXPECT_EQ(board.moveEnds, 0);
      EXPECT_FALSE(rt.pausing());
    }
}

// A box that no window's handler raised (a viewer failing late) closes by
// a key, and a click queued behind it starts a move before the box's code
// has returned: the move is the board's all the same, and closing the board
// during it unwinds it.
TEST_F(RuntimeTest, AMoveStartedAsAnotherHandlersBoxClosesIsItsWindowsMove) {
  bool clicked = false;
  host.onMessageBox = [&](const MessageRecord&) {
    if (clicked) return;
    clicked = true;
    clickOn(board.area[1]);
  };
  host.after(200, [&] { rt.closeWindow(board); });
  rt.enter([&] { rt.msgBox("The help page could not be opened."); });
  EXPECT_FALSE(board.loaded());
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_EQ(board.log, (std::vector<std::string>{"move 1"}));
}

// Behind the same box, New game (its key, which the box passes on) waits for
// the box's code to end, and closing the board does not: the window goes at
// once, and the New game it left waiting goes with it. The move it was
// waiting on still unwinds.
TEST_F(RuntimeTest, InputWaitingOnAMoveGoesWithItsWindowClosedMeanwhile) {
  board.newGame->onClick = [this](int) {
    board.status->caption = "new game";
    board.log.push_back("new game");
  };
  TestBoard other{rt};
  rt.enter([&] { rt.show(other); });
  for (const bool inAPause : {false, true}) {
    SCOPED_TRACE(inAPause ? "another window's move" : "a box of no window's");
    rt.enter([&] { rt.show(board); });
    const auto newGameThenClose = [&] {
      rt.chooseMenu(*board.newGame);
      rt.closeWindow(board);
    };
    if (inAPause) {
      host.after(200, newGameThenClose);
      rt.click(other, other.area[1].absLeft() + 100, other.area[1].absTop() + 100);
    } else {
      host.onMessageBox = [&](const MessageRecord&) { newGameThenClose(); };
      rt.enter([&] { rt.msgBox("The help page could not be opened."); });
      host.onMessageBox = nullptr;
    }
    EXPECT_FALSE(board.loaded());
    EXPECT_TRUE(board.log.empty()) << board.log.front();
    EXPECT_FALSE(rt.ended());
    EXPECT_EQ(other.moveEnds, 0) << "the move waited on unwinds";
    EXPECT_FALSE(rt.pausing());
  }
}

// A handler's box closes by a key, and input queued behind the key comes
// before the box's code has returned. It is kept, in order, and runs once the
// handler has returned, as it runs then: a click on the board starts its
// move. New game and closing the window come after what came before them:
// they wait until the handler has ended, and break off the move the click
// started.
class BoxOfAHandler : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    board.okButton->onClick = [this](int) {
      rt.msgBox("Invalid move!");
      board.status->caption = "after the box";
      board.log.push_back("handler end");
    };
  }
  void behindTheBox(const std::function<void()>& input) {
    bool sent = false;
    host.onMessageBox = [&](const MessageRecord&) {
      if (sent) return;
      sent = true;
      input();
    };
    rt.clickControl(*board.okButton);
  }
};

TEST_F(BoxOfAHandler, NewGameQueuedBehindItsClosingKeyRunsOnceTheHandlerHasEnded) {
  behindTheBox([&] {
    clickOn(board.area[1]);
    rt.chooseMenu(*board.newGame);
  });
  EXPECT_EQ(board.log, (std::vector<std::string>{"handler end", "move 1", "new game"}));
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_EQ(board.status->caption, "after the box");
}

TEST_F(BoxOfAHandler, ClosingQueuedBehindItsClosingKeyClosesOnceTheHandlerHasEnded) {
  behindTheBox([&] {
    clickOn(board.area[1]);
    rt.closeWindow(board);
  });
  EXPECT_EQ(board.log, (std::vector<std::string>{"handler end", "move 1"}));
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(rt.ended());
}

// The input meets the board as it stands once the handler has returned: an
// Enter behind a click meets the move the click starts. Keys the host types
// into a box itself keep their place among the rest. Where the handler goes
// on into a move of its own, the input meets that move. A menu choice runs
// beside the box, as in a pause that processes events, but never before
// input that came ahead of it. Of the interruptions behind them, the one
// that ends more still runs.
TEST(BoxOfAHandlerKeeps, InputBehindItsClosingKeyInOrderUntilTheHandlerHasReturned) {
  using Input = std::function<void(TestBoard&)>;
  const auto click = [](int area) -> Input {
    return [area](TestBoard& b) {
      const Label& a = b.area[area];
      b.runtime().click(b, a.absLeft() + a.width / 2, a.absTop() + a.height / 2);
    };
  };
  const Input enter = [](TestBoard& b) { b.runtime().keyDown(b, keys::enter); };
  const auto choose = [](Ctl<MenuItem> TestBoard::*item) -> Input {
    return [item](TestBoard& b) { b.runtime().chooseMenu(*(b.*item)); };
  };
  // A key the host types into a text box itself, where the runtime does not
  // keep it.
  const Input typed = [](TestBoard& b) {
    const auto type = [&b] { b.log.push_back("typed"); };
    if (!b.runtime().keeps(b) || !b.runtime().keepInOrder(b, type)) type();
  };
  const struct {
    const char* name;
    std::vector<Input> behind;
    std::vector<std::string> log;
    bool handlerMoves = false;
    bool ends = false;
  } cases[] = {
      {"a click and Enter",
       {click(1), enter},
       {"handler end", "move 1", "ok ignored", "reply", "reply end", "move end"}},
      {"Enter alone", {enter}, {"handler end", "ok"}},
      {"a key the host types, and Enter", {typed, enter}, {"handler end", "typed", "ok"}},
      {"New game between two clicks",
       {click(1), choose(&TestBoard::newGame), click(2)},
       {"handler end", "move 1", "new game", "move 2", "reply", "reply end", "move end"}},
      {"Exit behind New game",
       {click(1), choose(&TestBoard::newGame), choose(&TestBoard::quit)},
       {"handler end", "move 1"},
       false,
       true},
      {"a menu choice behind a click",
       {click(1), choose(&TestBoard::waitingItem)},
       {"handler end", "move 1", "reply", "reply end", "move end", "waiting item"}},
      {"a menu choice ahead of a click",
       {choose(&TestBoard::waitingItem), click(1)},
       {"waiting item", "handler end", "move 1", "reply", "reply end", "move end"}},
      {"a handler that goes on into a move", {click(2), enter}, {"ok ignored", "handler end"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    Runtime rt{host, "Thwonk Plexor 2014"};
    TestBoard board{rt};
    rt.enter([&] { rt.show(board); });
    // A click on the board that is refused; Enter presses OK.
    board.panelLabel->onClick = [&](int) {
      rt.msgBox("Invalid move!");
      if (c.handlerMoves) rt.pause(300, PauseMode::ProcessEvents);
      board.log.push_back("handler end");
    };
    board.okButton->onIgnored = [&](int) { board.log.push_back("ok ignored"); };
    host.onMessageBox = [&](const MessageRecord&) {
      for (const Input& input : c.behind) input(board);
    };
    const Label& refused = *board.panelLabel;
    rt.click(board, refused.absLeft() + refused.width / 2, refused.absTop() + refused.height / 2);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(board.log, c.log);
    EXPECT_EQ(rt.ended(), c.ends);
    EXPECT_FALSE(rt.pausing());
  }
}

// Another program destroys the window while its handler's first box is up
// (the help's two boxes): the box goes with the window unanswered, no later
// box of the handler follows, and the window's close ends the program.
TEST_F(BoxOfAHandler, AWindowDestroyedUnderItsBoxTakesTheRestOfTheHandlerWithIt) {
  board.okButton->onClick = [this](int) {
    rt.msgBox("first");
    rt.msgBox("second");
    board.log.push_back("handler end");
  };
  host.onMessageBox = [&](const MessageRecord&) {
    EXPECT_EQ(rt.handlingForm(), &board) << "the window that raised the box";
    rt.closeWindow(board);
    host.withdrawBox();
  };
  rt.clickControl(*board.okButton);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_TRUE(board.log.empty());
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(rt.ended());
}

TEST_F(RuntimeTest, ClosingTheLastWindowDuringAMoveEndsTheProgram) {
  host.after(1000, [&] { rt.closeWindow(board); });
  clickOn(board.area[1]);
  EXPECT_FALSE(board.loaded());
  EXPECT_EQ(board.moveEnds, 0);
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(host.endCount(), 1);
}

TEST_F(RuntimeTest, MessageBoxesCarryTheProgramTitleUnlessGivenOne) {
  rt.enter([&] {
    rt.msgBox("Invalid move!");
    rt.msgBox("not found", "No help");
  });
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].title, "Thwonk Plexor 2014");
  EXPECT_EQ(host.messages()[1].title, "No help");
}

TEST_F(RuntimeTest, WindowsArePlacedInsideTheScreen) {
  host.setScreen(10000, 8000);
  rt.enter([&] {
    rt.unload(board);
    board.left = -500;
    board.top = 7000;
    rt.show(board);
  });
  EXPECT_EQ(board.left, 0);
  EXPECT_EQ(board.top + board.height, 8000);
}

TEST(Canvas, LinesArePixelsAndPointsOutsideReadNothing) {
  HeadlessHost host;
  Runtime rt{host, "t"};
  class Pic : public Form {
   public:
    using Form::Form;
    Ctl<PictureBox> pic;

   protected:
    void design() override {
      setClientSize(3000, 3000);
      PictureBox& p = make(pic, "pic");
      p.setBounds(150, 150, 1500, 1500);
      p.backColour = colours::black;
    }
  } form(rt, "Pic");
  rt.enter([&] { rt.show(form); });
  form.pic->drawLine(300, 300, 300, 320, colours::white);
  EXPECT_EQ(rt.point(*form.pic, 300, 300), colours::white);
  EXPECT_EQ(rt.point(*form.pic, 300, 315), colours::white);  // 20 twips reach the next pixel row
  EXPECT_EQ(rt.point(*form.pic, 300, 330), colours::black);
  EXPECT_EQ(rt.point(*form.pic, -1, 10), std::nullopt);
  EXPECT_EQ(rt.point(*form.pic, 10, 1500), std::nullopt);
}

// A star field reads thirty points a tick through one reader; it must see
// exactly what point() sees: thick and thin lines to the edge of their
// reach, opaque labels, a picture box and what lies inside it.
TEST_F(RuntimeTest, APointReaderSeesWhatPointSees) {
  board.ln[1].borderWidth = 8;
  board.status->backStyle = BackStyle::Opaque;
  board.panelLabel->backStyle = BackStyle::Opaque;
  board.panelLabel->backColour = colours::cyan;
  board.drawLine(0, 3900, 5990, 3900, colours::white);
  const Runtime::PointReader onBoard = rt.pointReader(board);
  const Runtime::PointReader onPanel = rt.pointReader(*board.panel);
  int differentColours = 0;
  std::optional<Colour> last;
  auto same = [&](int x, int y) {
    const auto seen = onBoard(x, y);
    ASSERT_EQ(seen, rt.point(board, x, y)) << x << ", " << y;
    ASSERT_EQ(onPanel(x - 3000, y - 200), rt.point(*board.panel, x - 3000, y - 200)) << x << ", " << y;
    differentColours += seen != last;
    last = seen;
  };
  for (int y = -20; y <= board.clientHeight() + 20; y += 23)
    for (int x = -20; x <= board.clientWidth() + 20; x += 23) same(x, y);
  // A thick line covers the points within its half width and a twip, round
  // its end too, and nothing further.
  board.ln[1].borderColour = colours::blue;
  const Runtime::PointReader again = rt.pointReader(board);
  for (int d = 50; d <= 70; ++d) {
    const bool reached = d <= 61;
    EXPECT_EQ(again(1000 - d, 1500) == colours::blue, reached) << d;
    EXPECT_EQ(again(1000 + d, 1500) == colours::blue, reached) << d;
    EXPECT_EQ(again(1000, 1000 - d) == colours::blue, reached) << d;
    EXPECT_EQ(rt.point(board, 1000, 2000 + d) == colours::blue, reached) << d;
  }
  EXPECT_GT(differentColours, 100);  // the grid crossed lines, labels and the panel
}

// Two buttons and a box for a move's number, as a board's keypad and New
// Game button are.
class TwoButtons : public Form {
 public:
  using Form::Form;
  Ctl<CommandButton> enter, newGame;
  Ctl<TextBox> entry;
  std::vector<std::string> log;

 protected:
  void design() override {
    setClientSize(4000, 2000);
    TextBox& box = make(entry, "entry");
    box.setBounds(100, 100, 1500, 400);
    box.onKeyDown = [this](int, int& keyCode, int) { log.push_back("key " + std::to_string(keyCode)); };
    CommandButton& e = make(enter, "enter");
    e.setBounds(100, 800, 1000, 400);
    e.onClick = [this](int) { log.push_back("enter"); };
    CommandButton& n = make(newGame, "newGame");
    n.setBounds(1500, 800, 1000, 400);
    n.onClick = [this](int) { log.push_back("new game"); };
  }
};

TEST(DefaultButton, TheLastButtonMadeDefaultIsTheOnlyOneAndEnterPressesIt) {
  HeadlessHost host;
  Runtime rt{host, "t"};
  TwoButtons form(rt, "TwoButtons");
  rt.enter([&] { rt.show(form); });
  rt.focusControl(*form.entry);
  struct Step {
    CommandButton* marked;  // made the default; null: the mark taken away
    std::string pressed;
  };
  for (const Step& step : {Step{form.enter.pointer(), "enter"}, Step{form.newGame.pointer(), "new game"},
                           Step{form.enter.pointer(), "enter"}, Step{nullptr, "key 13"}}) {
    if (step.marked)
      step.marked->isDefault = true;
    else
      form.enter->isDefault = false;
    EXPECT_EQ(form.enter->isDefault, step.marked == form.enter.pointer());
    EXPECT_EQ(form.newGame->isDefault, step.marked == form.newGame.pointer());
    EXPECT_EQ(form.defaultButton(), step.marked);
    form.log.clear();
    rt.keyDown(form, keys::enter);  // from the box, which does not take Enter while a button is the default
    EXPECT_EQ(form.log, (std::vector<std::string>{step.pressed}));
  }
}

// A box holds what it shows, however its text comes: the characters nobody
// sees that chats and messages put between figures go as they arrive, a
// character that shows as a space is the space it shows, and every other
// character stays. Only then does the bound count.
TEST(TextBox, HoldsWhatItShows) {
  HeadlessHost host;
  Runtime rt{host, "t"};
  TwoButtons form(rt, "TwoButtons");
  rt.enter([&] { rt.show(form); });
  std::string zeroWidthSpaces;
  for (int i = 0; i < 40; ++i) zeroWidthSpaces += "\u200B";
  const struct {
    std::string entered;
    std::string held;
    int maxLength = 0;
  } cases[] = {
      {"1\u200B2", "12"},          // zero-width space
      {"1\u200C\u200D2", "12"},    // zero-width non-joiner and joiner
      {"\u200E2\u200F9", "29"},    // direction marks
      {"1\u202E23\u202C", "123"},  // a right-to-left override and its end
      {"3\u00AD4", "34"},          // soft hyphen
      {"\uFEFF56", "56"},          // byte-order mark
      {"7\u20608", "78"},          // word joiner
      {"9\U000E00010", "90"},      // a language tag
      {"1\0012\0333\177", "123"},  // start of heading, escape, delete
      {"4\t5\r\n6", "456"},
      {"1\u00852", "12"},             // next line, a control character
      {"1\uFE0F2\uFE0E3", "123"},     // variation selectors 16 and 15, after digits in chats
      {"1\U000E01002", "12"},         // a variation selector beyond the basic plane
      {"1\u180B2", "12"},             // a Mongolian variation selector
      {"1\u034F2", "12"},             // the combining grapheme joiner
      {"1\u17B42\u31643", "123"},     // a Khmer vowel that shows nothing, the Hangul filler
      {"1\u00A02", "1 2"},            // no-break space
      {"1\u202F234\u20095", "1 234 5"},  // narrow no-break space, thin space
      {"1\u30002\u20283\u20294", "1 2 3 4"},  // ideographic space, line and paragraph separators
      {"\u00E9\U0001F600x", "\u00E9\U0001F600x"},
      // The bound counts what the box shows.
      {zeroWidthSpaces.substr(0, 31 * 3) + "1\u200B2", "12", 32},
      {zeroWidthSpaces, "", 32},
      {"\u00A0123456", " 123", 4},  // a no-break space counts as the one space it shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    form.entry->maxLength = c.maxLength;
    rt.textEdited(*form.entry, c.entered);
    EXPECT_EQ(form.entry->text, c.held);
  }
}

// A paste past the bound, as the headless route reports it: the text after
// the edit and where its cursor stands, just after what the paste brought.
// The box keeps what it held; a text with no cursor came in at the end.
TEST(TextBox, APasteOverTheBoundKeepsWhatTheBoxHeld) {
  HeadlessHost host;
  Runtime rt{host, "t"};
  TwoButtons form(rt, "TwoButtons");
  rt.enter([&] { rt.show(form); });
  form.entry->maxLength = overflowing_pastes::bound;
  for (const auto& p : overflowing_pastes::pastes) {
    SCOPED_TRACE(p.name);
    rt.textEdited(*form.entry, p.held);
    ASSERT_EQ(form.entry->text, p.held);
    rt.textEdited(*form.entry, overflowing_pastes::edited(p), static_cast<std::size_t>(p.cursor) + p.pasted.size());
    EXPECT_EQ(form.entry->text, p.kept);
  }
  rt.textEdited(*form.entry, std::string(40, '7'));
  EXPECT_EQ(form.entry->text, std::string(32, '7'));
}

// Every code point the box drops or reads as a space is one Unicode's data
// says shows nothing (a default-ignorable code point, a format or control
// character) or is a space, line or paragraph separator, and no other.
TEST(TextBox, TheCharactersItDropsOrSpacesAreUnicodes) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    const bool unseen = u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || type == U_CONTROL_CHAR ||
                        type == U_FORMAT_CHAR;
    const bool space = type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
    ASSERT_EQ(forms::unseenCharacter(static_cast<char32_t>(c)), unseen) << std::hex << "U+" << c;
    ASSERT_EQ(forms::showsAsSpace(static_cast<char32_t>(c)), space) << std::hex << "U+" << c;
  }
}

// Two close strokes, each with a click area whose rectangle reaches well
// past the other's: stroke 1 runs down x = 1200, stroke 2 down x = 1800,
// and their rectangles overlap between x = 1350 and 1650.
class TwoStrokes : public Form {
 public:
  using Form::Form;
  Array<Line> stroke;
  Array<Label> area;
  std::vector<int> clicks;

 protected:
  void design() override {
    setClientSize(3000, 3000);
    for (int i : {1, 2}) {
      const int x = 600 + 600 * i;
      make(stroke, "stroke", i).set(x, 600, x, 2400);
      Label& a = make(area, "area", i);
      a.setBounds(x - 450, 450, 900, 2100);
      a.backStyle = BackStyle::Transparent;
      a.hitLine = HitLine{x, 600, x, 2400};
      a.onClick = [this](int index) { clicks.push_back(index); };
    }
  }
};

TEST(ClickAreasAlongStrokes, APointOfAnAreaGoesToTheNearerStroke) {
  HeadlessHost host;
  Runtime rt{host, "t"};
  TwoStrokes form(rt, "TwoStrokes");
  rt.enter([&] { rt.show(form); });
  const struct {
    int x, y;
    int area;  // 0: none
  } cases[] = {
      {1200, 1500, 1},  // on stroke 1
      {1335, 1500, 1},  // 9 pixels beside it, where only its own area lies
      {1065, 1500, 1},  // 9 pixels on its other side
      {1425, 1500, 1},  // between the two, nearer stroke 1
      {1575, 1500, 2},  // nearer stroke 2
      {1500, 1500, 2},  // halfway: the area above
      {1200, 500, 1},   // past the stroke's end, still in its area
      {700, 1500, 0},   // outside both areas
  };
  for (const auto& c : cases) {
    form.clicks.clear();
    rt.click(form, c.x, c.y);
    EXPECT_EQ(form.clicks, c.area ? std::vector<int>{c.area} : std::vector<int>{}) << c.x << "," << c.y;
  }
  // An area that takes no clicks leaves the ground near its stroke to the other.
  form.area[2].enabled = false;
  form.clicks.clear();
  rt.click(form, 1575, 1500);
  EXPECT_EQ(form.clicks, std::vector<int>{1});
}

}  // namespace

TEST(TableTest, IndicesRunFromTheFirstToTheLastAndNoFurther) {
  forms::Table<int, 4> sides;
  sides[1] = 10;
  sides[4] = 40;
  EXPECT_EQ(sides[1], 10);
  EXPECT_EQ(sides[4], 40);
  if (!forms::tablesCheckIndices) GTEST_SKIP() << "release builds trust the rules";
  EXPECT_THROW(sides[0], forms::TableIndexOutOfRange);
  EXPECT_THROW(sides[5], forms::TableIndexOutOfRange);

  forms::Table<int, 3, 0> fromZero;
  fromZero.fill(7);
  EXPECT_EQ(fromZero[0], 7);
  EXPECT_THROW(fromZero[-1], forms::TableIndexOutOfRange);

  forms::Table<forms::Table<int, 4>, 2> cells;
  cells[2][3] = 5;
  EXPECT_EQ(cells[2][3], 5);
  EXPECT_THROW(cells[3][1], forms::TableIndexOutOfRange);
}
