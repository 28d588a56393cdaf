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
#include "shell/keypad.h"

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
          if (!rt.keepInOrder(form, look)) look();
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
                                        "36", "39",   "80",   "3",  "1,5",  "+4",   "7x",  "&H10",
                                        // as chats relay them
                                        "1\u00A02", "2\uFE0F7", "\u200B\u200B\u200B5", "1\u202F0", "\u30003"};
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

// A board of the table of boards in a program of its own, past its opening.
struct BoardAlone {
  explicit BoardAlone(const shell::BoardRow& row) : board(program.window(row.id)) {
    rt.enter([&] { rt.show(board); });
    host.runFor(15000);
  }
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Form& board;
};

// The monkeys' keypad check, on every board with a keypad: opened by its
// item, then the results by ">" or by Show Cumulative score, no panel lies
// over the keypad, and a panel that closed it gives it back as it closes.
TEST(KeypadCheck, NoResultsPanelOpensOverTheOpenKeypad) {
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    BoardAlone alone(row);
    auto& [host, rt, program, board] = alone;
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
      // A panel that closed the keypad gives it back as "<<<" closes it.
      if (keypadItem->checked) continue;
      for (const auto& c : board.controls())
        if (c->name() == "closeScorePanelButton" && c->shownOnScreen()) rt.clickControl(*c);
      EXPECT_TRUE(keypadItem->checked);
      for (const auto& c : board.controls())
        if (c->name() == "keypadEntry") {
          EXPECT_EQ(board.focus(), c.get());
        }
      EXPECT_EQ(board_checks::screenFaults(program), std::vector<std::string>{});
    }
  }
}

// The monkeys' check of the grid's numbers, on every board with a keypad and
// in every game it offers: with the keypad open, no number it takes lies
// under or against what the board shows beside its drawing in any state,
// the "Your turn" of the player not to move among them.
TEST(KeypadCheck, EveryNumberTheOpenKeypadTakesStandsClearOfThePanel) {
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    BoardAlone alone(row);
    auto& [host, rt, program, board] = alone;
    MenuItem* keypadItem = nullptr;
    MenuItem* newGameItem = nullptr;
    std::vector<MenuItem*> games;
    for (const auto& owned : board.menuItems()) {
      if (!owned->reachable()) continue;
      if (owned->name() == "showKeypadItem") keypadItem = owned.get();
      if (owned->name() == "newGameItem") newGameItem = owned.get();
      if (owned->name() == "gameItems" && owned->visible) games.push_back(owned.get());
    }
    if (!keypadItem) continue;
    for (MenuItem* game : games) {
      SCOPED_TRACE(game->caption);
      // A game under way locks the Games Menu until New game.
      rt.chooseMenu(*newGameItem);
      host.runFor(20000);
      rt.chooseMenu(*game);
      rt.chooseMenu(*newGameItem);
      host.runFor(20000);
      if (!keypadItem->checked) rt.chooseMenu(*keypadItem);
      EXPECT_EQ(board_checks::screenFaults(program), std::vector<std::string>{});
    }
  }
}

// A board of the table of boards with a keypad, one player, as a player
// who plays by keypad alone finds it: the numbers on the board, typed into
// the box that holds the keyboard.
class KeypadPlayer {
 public:
  KeypadPlayer(HeadlessHost& host, Runtime& rt, Form& board) : host_(host), rt_(rt), board_(board) {}

  MenuItem* item(const std::string& name) const {
    for (const auto& owned : board_.menuItems())
      if (owned->name() == name && owned->reachable()) return owned.get();
    return nullptr;
  }
  TextBox* entry() const {
    for (const auto& c : board_.controls())
      if (c->name() == "keypadEntry") return static_cast<TextBox*>(c.get());
    return nullptr;
  }
  bool gameOver() const {
    return std::any_of(board_.controls().begin(), board_.controls().end(),
                       [](const auto& c) { return c->name() == "gameOverWords" && c->shownOnScreen(); });
  }
  // The numbers the board shows beside its lines and in its cells.
  std::vector<int> shownNumbers() const {
    std::set<int> numbers;
    for (const auto& c : board_.controls()) {
      const std::string& name = c->name();
      if (c->kind() != ControlKind::Label || !c->shownOnScreen()) continue;
      if (name != "lineNumbers" && name != "lineClickAreas" && name != "circles" && name != "circleClickAreas") continue;
      if (const auto number = shell::typedMove(static_cast<const Label&>(*c).caption)) numbers.insert(*number);
    }
    return {numbers.begin(), numbers.end()};
  }
  // What the moves-left texts in view count together.
  long long movesLeft() const {
    long long left = 0;
    for (const auto& c : board_.controls()) {
      const std::string& name = c->name();
      if (c->kind() != ControlKind::Label || !c->shownOnScreen() || !name.ends_with("ovesLeft")) continue;
      const std::string& caption = static_cast<const Label&>(*c).caption;
      const auto figure = caption.find_first_of("0123456789");
      if (figure != std::string::npos) left += std::stoll(caption.substr(figure));
    }
    return left;
  }
  // A number and Enter where the keyboard is, and the computer's answer.
  void type(int number) {
    ASSERT_EQ(board_.focus(), entry()) << "typing " << number;
    rt_.textEdited(*entry(), numText(number));
    rt_.keyDown(board_, keys::enter);
    host_.runFor(20000);
  }
  // Every number in view, typed until GAME OVER.
  void playToGameOver() {
    for (int pass = 0; pass < 4 && !gameOver(); ++pass)
      for (int number : shownNumbers()) {
        if (gameOver() || ::testing::Test::HasFatalFailure()) return;
        type(number);
      }
  }

 private:
  HeadlessHost& host_;
  Runtime& rt_;
  Form& board_;
};

// On every board with a keypad, one player: a game played by keypad alone
// to GAME OVER, then Enter starts the next game with the keypad back, its
// box empty and holding the keyboard, and the first free number typed plays
// in that game, Red's opening kept.
TEST(KeypadCheck, EnterAtGameOverLeavesTheKeypadToTheNextGamesFirstNumber) {
  for (const shell::BoardRow& row : app::boards()) {
    BoardAlone alone(row);
    auto& [host, rt, program, board] = alone;
    KeypadPlayer player(host, rt, board);
    MenuItem* keypadItem = player.item("showKeypadItem");
    if (!keypadItem) continue;
    SCOPED_TRACE(row.name);
    rt.chooseMenu(*player.item("newGameItem"));
    host.runFor(20000);
    if (!keypadItem->checked) rt.chooseMenu(*keypadItem);
    player.playToGameOver();
    ASSERT_TRUE(player.gameOver());
    for (int game = 2; game <= 3; ++game) {
      SCOPED_TRACE("game " + std::to_string(game));
      // The keypad hid with the keyboard: New game has it.
      EXPECT_EQ(board.focus()->name(), "newGameButton");
      player.entry()->text = "4";  // a digit typed after the last move
      rt.keyDown(board, keys::enter);
      host.runFor(20000);
      ASSERT_FALSE(player.gameOver());
      EXPECT_TRUE(player.entry()->shownOnScreen());
      EXPECT_EQ(player.entry()->text, "");
      EXPECT_EQ(board_checks::screenFaults(program), std::vector<std::string>{});
      const long long before = player.movesLeft();
      const std::vector<int> numbers = player.shownNumbers();
      ASSERT_FALSE(numbers.empty());
      for (int number : numbers) {
        player.type(number);
        if (player.movesLeft() != before || ::testing::Test::HasFatalFailure()) break;
      }
      EXPECT_LT(player.movesLeft(), before) << "no number played in the game New game began";
      player.playToGameOver();
      ASSERT_TRUE(player.gameOver());
    }
    // A change of game empties the box too: it waits for a New game that
    // Blue opens, as Red's opening locks the menus.
    MenuItem* other = nullptr;
    for (int newGame = 0; newGame < 2 && !other; ++newGame) {
      rt.chooseMenu(*player.item("newGameItem"));
      host.runFor(20000);
      for (const auto& owned : board.menuItems())
        if (owned->name() == "gameItems" && !owned->checked && owned->visible && owned->enabled && owned->reachable())
          other = owned.get();
    }
    ASSERT_NE(other, nullptr);
    player.entry()->text = "19";
    rt.chooseMenu(*other);
    EXPECT_EQ(player.entry()->text, "") << "after choosing " << other->caption;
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