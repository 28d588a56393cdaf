// Long random input sequences against every window that exists, checking
// the boards' invariants after every event. Runs under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "board_checks.h"
#include "forms/headless_host.h"
#include "forms/numbers.h"

namespace {

using namespace forms;

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // One random input to the window that is up. `look` is what a player
  // sees after an input that arrives later, on its own.
  void poke(Runtime& rt, HeadlessHost& host, const std::function<void()>& look) {
    std::vector<Form*> forms = rt.loadedForms();
    if (forms.empty()) return;
    Form& form = *forms[pick(forms.size())];
    switch (pick(11)) {
      case 0:
      case 1:
      case 2: rt.click(form, pick(form.clientWidth() + 1), pick(form.clientHeight() + 1)); break;
      case 3: chooseMenu(rt, form); break;
      case 4: rt.keyDown(form, pick(2) ? keys::enter : static_cast<int>(pick(130))); break;
      case 5: rt.mouseMove(form, pick(form.clientWidth() + 1), pick(form.clientHeight() + 1)); break;
      case 6:
        // Now and then long enough for a sudden-death clock to run out.
        host.runFor(pick(40) == 0 ? 130000 : static_cast<int>(pick(3000)));
        break;
      case 7: typeOnKeypad(rt, form); break;
      case 8: chooseHiddenItem(rt, form); break;
      default: {
        // Input that arrives while a move may be paused.
        const auto delay = static_cast<std::int64_t>(pick(2500));
        host.after(delay, [this, &rt, &form, look] {
          if (!form.loaded()) return;
          pick(2) ? chooseMenu(rt, form) : rt.click(form, pick(form.clientWidth()), pick(form.clientHeight()));
          // A pause that holds events keeps the input for later: the look
          // comes once it has been handled.
          if (!rt.keepWhileHeld(form, look)) look();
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
  // Items the menus hide are reached through their procedures, as the
  // program's own code reaches them. The hidden games are left out: they
  // are two-player games that no menu offers and the computer never plays.
  void chooseHiddenItem(Runtime& rt, Form& form) {
    std::vector<MenuItem*> items;
    for (const auto& item : form.menuItems()) {
      if (item->visible || !item->enabled || !item->children().empty() || !item->onClick) continue;
      if (item->name() == "gameItems") continue;
      const MenuItem* parent = item->parent();
      if (!parent || parent->reachable()) items.push_back(item.get());
    }
    if (items.empty()) return;
    MenuItem& item = *items[pick(items.size())];
    rt.enter([&] { item.onClick(item.index()); });
  }
  // Every kind of text a player can type on the keypad, then Enter.
  void typeOnKeypad(Runtime& rt, Form& form) {
    static const char* const texts[] = {"",   " ",    "  7 ", "x",  "1e",   "0",    "-3",  "99999999999",
                                        "2.5", "0.49", "1.5", "12", "54",   "55",   "91",  "180",
                                        "36", "39",   "80",   "3",  "1,5",  "+4",   "7x",  "&H10"};
    for (const auto& c : form.controls()) {
      if (c->name() != "keypadEntry" || !c->shownOnScreen()) continue;
      rt.textEdited(static_cast<TextBox&>(*c), texts[pick(std::size(texts))]);
      if (pick(3) != 0) rt.keyDown(form, keys::enter);
      return;
    }
  }
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  int pick(int n) { return static_cast<int>(pick(static_cast<std::size_t>(std::max(n, 1)))); }

  std::mt19937 random_;
};


class MonkeyRun : public ::testing::TestWithParam<unsigned> {};

// The soak's seeds, which go round every board.
constexpr unsigned soakSeeds = 100000;

// The board the program opens on, past its title.
constexpr shell::WindowId firstBoard = shell::WindowId::cube;

struct Start {
  std::optional<shell::WindowId> window;
  std::optional<int> wall;
};
// Where a run starts: each board's row names its seeds
// (board_checks::BoardChecks), and a board with walls builds each of them in
// turn. A run on the board the program opens on stays where it opened. One
// board is open at a time, as in the program.
Start startOf(unsigned seed) {
  if (seed >= soakSeeds) {
    const auto boards = app::boards();
    const shell::BoardRow& board = boards[seed % boards.size()];
    const int walls = board.walls();
    return {board.id,
            walls ? std::optional<int>(static_cast<int>(seed / 7 % static_cast<unsigned>(walls)) + 1) : std::nullopt};
  }
  for (const board_checks::BoardUnderTest& board : board_checks::boardsUnderTest()) {
    if (!board.monkeySeeds.holds(seed)) continue;
    if (board.id == firstBoard) return {};
    const int walls = shell::findBoard(app::boards(), board.id)->walls();
    return {board.id,
            walls ? std::optional<int>(static_cast<int>(seed % static_cast<unsigned>(walls)) + 1) : std::nullopt};
  }
  return {};
}

// Every board's runs, in the order of their seeds.
std::vector<unsigned> monkeySeeds() {
  std::set<unsigned> seeds;
  for (const board_checks::BoardUnderTest& board : board_checks::boardsUnderTest())
    for (unsigned seed = board.monkeySeeds.first; seed <= board.monkeySeeds.last; seed += board.monkeySeeds.step)
      seeds.insert(seed);
  return {seeds.begin(), seeds.end()};
}

// A run is named for the board it starts on and its seed.
std::string runName(const ::testing::TestParamInfo<unsigned>& run) {
  const Start start = startOf(run.param);
  return std::string(shell::findBoard(app::boards(), start.window.value_or(firstBoard))->name) + "_" +
         std::to_string(run.param);
}

// Every seed starts on one board, so the table of boards names every run once.
TEST(MonkeySeeds, EveryRunStartsOnOneBoard) {
  for (const unsigned seed : monkeySeeds()) {
    std::vector<std::string> boards;
    for (const board_checks::BoardUnderTest& board : board_checks::boardsUnderTest())
      if (board.monkeySeeds.holds(seed)) boards.emplace_back(shell::findBoard(app::boards(), board.id)->name);
    EXPECT_EQ(boards.size(), 1u) << "seed " << seed << " starts on " << ::testing::PrintToString(boards);
  }
}

// The monkeys' keypad check, on every board with a keypad: opened by its
// item, then the results by ">" or by Show Cumulative score, no panel lies
// over the keypad.
TEST(KeypadCheck, NoResultsPanelOpensOverTheOpenKeypad) {
  for (const shell::BoardRow& row : app::boards()) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    Form& board = program.window(row.id);
    SCOPED_TRACE(row.name);
    rt.enter([&] { rt.show(board); });
    host.runFor(15000);  // the openings
    auto item = [&](const std::string& name) -> MenuItem* {
      for (const auto& owned : board.menuItems())
        if (owned->name() == name && owned->reachable()) return owned.get();
      return nullptr;
    };
    MenuItem* keypadItem = item("showKeypadItem");
    if (!keypadItem) continue;
    rt.chooseMenu(*item("newGameItem"));
    const std::vector<std::function<void()>> panelOpeners = {
        [&] {
          for (const auto& c : board.controls())
            if (c->name() == "openScorePanelButton" && c->shownOnScreen()) rt.clickControl(*c);
        },
        [&] {
          if (MenuItem* cumulative = item("cumulativeScoreItem"); cumulative && !cumulative->checked)
            rt.chooseMenu(*cumulative);
        }};
    for (const auto& openPanel : panelOpeners) {
      if (!keypadItem->checked) rt.chooseMenu(*keypadItem);
      ASSERT_TRUE(keypadItem->checked);
      openPanel();
      EXPECT_EQ(board_checks::screenFaults(program), std::vector<std::string>{});
    }
  }
}

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::max(0, std::atoi(text)) : fallback;
}

// One run: `steps` random inputs, each followed by the checks. An input that
// ends the program ("You lose.", the last window closed) starts a new one,
// so that every step is spent.
void runMonkey(unsigned seed, int steps) {
  Monkey monkey(seed);
  int step = 0;
  while (step < steps) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    host.setFramePacing(16);
    // A player looks at the board during the pauses inside a move too.
    board_checks::ShownRecords shown;
    std::string pauseFault;
    // The first fault a look finds, and when.
    const auto look = [&](const char* when) {
      if (!pauseFault.empty()) return;
      std::vector<std::string> faults = board_checks::screenFaults(program);
      if (faults.empty()) faults = shown.faults(program);
      if (faults.empty()) faults = board_checks::personNamedWhileIgnored(rt, program);
      if (!faults.empty()) pauseFault = when + faults.front();
    };
    host.onPause = [&](bool starting) { look(starting ? "as a pause starts, " : "as a pause ends, "); };
    // And after each input that arrives during a step: a New game and a
    // claim between two looks leave a board the record cannot follow.
    const std::function<void()> lookAfterInput = [&] { look("after an input that came later, "); };
    program.start();
    host.runFor(6100);  // the cube board opens
    ASSERT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(shell::WindowId::cube)});
    const Start start = startOf(seed);
    if (start.window) {
      rt.enter([&] { program.switchgame(program.window(shell::WindowId::cube), *start.window, start.wall); });
      ASSERT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(*start.window)});
    }
    // What the board plays first, where its runs open with a game.
    if (start.window) {
      const board_checks::BoardUnderTest& board = board_checks::boardUnderTest(*start.window);
      if (board.monkeyOpening) {
        board.monkeyOpening(program.window(*start.window), {rt, host, program, seed, step == 0, pauseFault, shown});
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
    for (; step < steps && !rt.ended(); ++step) {
      monkey.poke(rt, host, lookAfterInput);
      ASSERT_FALSE(rt.pausing()) << "seed " << seed << " step " << step;
      ASSERT_EQ(pauseFault, "") << "seed " << seed << " step " << step;
      board_checks::checkProgram(rt, program, shown);
      if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed << " step " << step;
    }
  }
}

TEST_P(MonkeyRun, RandomInputNeverBreaksAWindow) {
  runMonkey(GetParam(), fromEnvironment("THWONK_MONKEY_STEPS", 3000));
}

// The long soak, run by hand: THWONK_MONKEY_SEEDS runs of THWONK_MONKEY_STEPS
// inputs each, going round every board, from the seed THWONK_MONKEY_FIRST_SEED
// on (so that several processes can share a soak).
TEST(MonkeySoak, RunsAsLongAsTheEnvironmentAsks) {
  const int seeds = fromEnvironment("THWONK_MONKEY_SEEDS", 0);
  if (seeds == 0) GTEST_SKIP() << "set THWONK_MONKEY_SEEDS (and THWONK_MONKEY_STEPS) for a soak";
  const int steps = fromEnvironment("THWONK_MONKEY_STEPS", 3000);
  const auto first = soakSeeds + static_cast<unsigned>(fromEnvironment("THWONK_MONKEY_FIRST_SEED", 0));
  for (int i = 0; i < seeds && !HasFatalFailure(); ++i) runMonkey(first + static_cast<unsigned>(i), steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::ValuesIn(monkeySeeds()), runName);

}  // namespace