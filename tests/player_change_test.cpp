// Two players on every board with player items, in every game its Games
// Menu offers: a New game that Red opens names Red as every later turn of
// Red's is named; and a change to one player where Red was to move (a game
// Red opens, or one under way) gives the person, who plays Blue, that move,
// where Blue was, nothing changes on the screen. Nobody is left waiting on
// a move that never comes, and nothing names a player who will not move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "board_checks.h"
#include "board_session.h"
#include "forms/headless_host.h"
#include "shell/other_games.h"
#include "shell/palette.h"
#include "shown_record.h"

namespace {

using namespace forms;
using shell::WindowId;
using shown_record::Look;
using shown_record::Stroke;

// A board in a program of its own, read as a player reads it.
struct Session {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Form& board;
  const board_checks::BoardUnderTest& row;

  explicit Session(WindowId id) : board(program.window(id)), row(board_checks::boardUnderTest(id)) {
    host.onMessageBox = [](const MessageRecord&) {};
    rt.enter([&] { rt.show(board); });
    settle();  // the board's opening
  }
  // Long enough for any move, the computer's answer and its pauses.
  void settle() { host.runFor(20000); }

  MenuItem* item(const std::string& name, int index = -1) const {
    for (const auto& owned : board.menuItems())
      if (owned->name() == name && (index < 0 || owned->index() == index)) return owned.get();
    return nullptr;
  }
  // The player items in the menu's order: one player, then two.
  std::vector<MenuItem*> playerItems() const {
    std::vector<MenuItem*> items;
    for (const auto& owned : board.menuItems())
      if (owned->name() == "playerItems" && owned->visible) items.push_back(owned.get());
    std::sort(items.begin(), items.end(), [](const MenuItem* a, const MenuItem* b) { return a->index() < b->index(); });
    return items;
  }
  std::vector<int> offeredGames() const {
    std::vector<int> games;
    for (const auto& owned : board.menuItems())
      if (owned->name() == "gameItems" && owned->reachable() && !owned->isSeparator()) games.push_back(owned->index());
    return games;
  }
  bool choose(MenuItem* it) {
    if (!it || !it->reachable()) return false;
    rt.chooseMenu(*it);
    settle();
    return true;
  }
  void newGame() { choose(item("newGameItem")); }

  Look look() const {
    Look shown;
    row.readShown(board, shown);
    return shown;
  }
  bool gameOver() const {
    return std::any_of(board.controls().begin(), board.controls().end(),
                       [](const auto& c) { return c->name() == "gameOverWords" && c->shownOnScreen(); });
  }

  std::vector<Control*> targets() const { return moveTargets(board); }
  void click(const Control& c) { clickTarget(rt, board, c); }
};

int takenCells(const Look& look) {
  return static_cast<int>(
      std::count(look.cell.begin() + 1, look.cell.begin() + look.cells + 1, shown_record::Spot::Taken));
}
bool statusSays(const Look& look, const char* words) {
  return look.status && look.status->caption.find(words) != std::string::npos;
}
// Whom the screen names to move: the status line's words, else the marker
// that shows, else the colour of words that name nobody ("Click a circle to
// begin playing").
shell::Player namedToMove(const Look& look) {
  namespace palette = shell::palette;
  using shell::Player;
  if (statusSays(look, "turn") || statusSays(look, "again")) {
    if (statusSays(look, "Blue")) return Player::Blue;
    if (statusSays(look, "Red")) return Player::Red;
  }
  const bool blueMarker = look.blueMarker && look.blueMarker->visible;
  const bool redMarker = look.redMarker && look.redMarker->visible;
  if (blueMarker != redMarker) return blueMarker ? Player::Blue : Player::Red;
  if (!look.status || look.status->caption.empty()) return Player::None;
  const Colour c = look.status->foreColour;
  if (c == palette::bluecolour) return Player::Blue;
  if (c == palette::redcolour || c == palette::darkredcolour || c == palette::redtextcolour) return Player::Red;
  return Player::None;
}
std::string shownTurn(const Look& look) {
  return "status \"" + (look.status ? look.status->caption : std::string()) + "\", Blue's marker " +
         (look.blueMarker && look.blueMarker->visible ? "shown" : "hidden") + ", Red's marker " +
         (look.redMarker && look.redMarker->visible ? "shown" : "hidden");
}

// The person's move: the first target, in a shuffled order, whose click
// changes the board. `shown`, where given, gets the board as it looks at the
// start of every pause the move and its answer make, and once they are over.
bool playAMove(Session& s, std::mt19937& random, std::vector<Look>* shown = nullptr) {
  std::vector<Control*> targets = s.targets();
  std::shuffle(targets.begin(), targets.end(), random);
  for (Control* c : targets) {
    const Look before = s.look();
    std::vector<Look> looks;
    s.host.onPause = [&](bool starting) {
      if (starting) looks.push_back(s.look());
    };
    s.click(*c);
    s.settle();
    s.host.onPause = nullptr;
    looks.push_back(s.look());
    if (looks.back().line != before.line || takenCells(looks.back()) != takenCells(before)) {
      if (shown) *shown = std::move(looks);
      return true;
    }
  }
  return false;
}

// The lines of `after` drawn in `colour` that `before` did not show so.
int newlyDrawn(const Look& before, const Look& after, Stroke colour) {
  int n = 0;
  for (int line = 1; line <= after.lines; ++line)
    n += after.line[static_cast<std::size_t>(line)] == colour && before.line[static_cast<std::size_t>(line)] != colour;
  return n;
}

// New game in two-player play until `opener` is named to open, at most
// four times; false where the game never lets them.
bool newGameOpenedBy(Session& s, shell::Player opener) {
  for (int tries = 0; tries < 4; ++tries) {
    s.newGame();
    const Look look = s.look();
    if (namedToMove(look) == opener) return true;
  }
  return false;
}

// One player is chosen with Red to move in a two-player game: the person
// has Red's move, plays it in Blue, and the computer answers.
void expectTheMoveHandedToThePerson(Session& s, std::mt19937& random) {
  const std::vector<MenuItem*> players = s.playerItems();
  if (!players.front()->reachable()) return;  // the menus are locked while a game goes on
  ASSERT_TRUE(s.choose(players.front()));
  if (!players.front()->checked) return;  // a two-player game only (Zendle)
  ASSERT_FALSE(s.rt.pausing());
  // What the monkeys ask after every input.
  board_checks::checkTurnIsLive(s.rt, s.board);
  const Look handed = s.look();
  EXPECT_EQ(namedToMove(handed), shell::Player::Blue) << shownTurn(handed);
  EXPECT_TRUE(handed.blueMarker && handed.blueMarker->visible && !handed.redMarker->visible) << shownTurn(handed);
  std::vector<Look> looks;
  ASSERT_TRUE(playAMove(s, random, &looks)) << "no move of the person's plays";
  // The first look that shows a line in a player's colour shows the
  // person's move, in Blue; a line in Red comes with the computer's answer.
  const auto coloured = std::find_if(looks.begin(), looks.end(), [&](const Look& l) {
    return newlyDrawn(handed, l, Stroke::Blue) + newlyDrawn(handed, l, Stroke::Red) > 0;
  });
  ASSERT_NE(coloured, looks.end()) << "the person's move shows no line in a player's colour";
  EXPECT_GT(newlyDrawn(handed, *coloured, Stroke::Blue), 0) << "the person's move is drawn in Red";
  EXPECT_TRUE(std::any_of(coloured, looks.end(), [&](const Look& l) { return newlyDrawn(handed, l, Stroke::Red) > 0; }))
      << "the computer does not answer";
  const Look& answered = looks.back();
  if (!s.gameOver()) {
    EXPECT_EQ(namedToMove(answered), shell::Player::Blue) << shownTurn(answered);
  }
}

// One player is chosen with Blue to move: Blue's move stays theirs, and
// nothing the screen says about the turn changes.
void expectNothingChangesForBlue(Session& s) {
  const std::vector<MenuItem*> players = s.playerItems();
  if (!players.front()->reachable()) return;
  const Look before = s.look();
  const std::string shown = shownTurn(before);
  const Colour colour = before.status ? before.status->foreColour : 0;
  ASSERT_TRUE(s.choose(players.front()));
  const Look after = s.look();
  EXPECT_EQ(shownTurn(after), shown);
  if (after.status) {
    EXPECT_EQ(after.status->foreColour, colour);
  }
}

// The games a board's Games Menu offers, where it has the two player items
// these tests choose between; nothing where it has none.
std::optional<std::vector<int>> gamesOfABoardWithPlayers(WindowId id) {
  Session probe(id);
  if (probe.playerItems().empty()) return std::nullopt;
  EXPECT_EQ(probe.playerItems().size(), 2u);
  return probe.offeredGames();
}

class PlayerChange : public ::testing::TestWithParam<WindowId> {};

TEST_P(PlayerChange, RedsMoveGoesToThePersonAndBluesStaysAsItWas) {
  const WindowId id = GetParam();
  const std::optional<std::vector<int>> offered = gamesOfABoardWithPlayers(id);
  if (!offered) GTEST_SKIP() << "no player items";
  const std::vector<int>& games = *offered;
  ASSERT_FALSE(games.empty());
  int redToMove = 0;
  // Where a two-player game can be when one player is chosen: a way there
  // (false where the game does not get there) and the player it leaves to
  // move.
  struct Situation {
    const char* name;
    shell::Player toMove;
    std::function<bool(Session&, std::mt19937&)> reach;
  };
  using shell::Player;
  const Situation situations[] = {
      {"a game Red opens", Player::Red, [](Session& s, std::mt19937&) { return newGameOpenedBy(s, Player::Red); }},
      {"Red to move after Blue's first move", Player::Red,
       [](Session& s, std::mt19937& random) { return newGameOpenedBy(s, Player::Blue) && playAMove(s, random); }},
      // The ring keeps the last game's turn through New game between two
      // players.
      {"New game with Red to move after Blue's first move", Player::Red,
       [](Session& s, std::mt19937& random) {
         if (!newGameOpenedBy(s, Player::Blue) || !playAMove(s, random)) return false;
         s.newGame();
         return true;
       }},
      {"a game Blue opens", Player::Blue, [](Session& s, std::mt19937&) { return newGameOpenedBy(s, Player::Blue); }},
      {"Blue to move after Blue's and Red's first moves", Player::Blue,
       [](Session& s, std::mt19937& random) {
         return newGameOpenedBy(s, Player::Blue) && playAMove(s, random) && playAMove(s, random);
       }},
  };
  for (const int game : games)
    for (const Situation& situation : situations) {
      SCOPED_TRACE("game " + std::to_string(game) + ", " + situation.name);
      std::mt19937 random(static_cast<unsigned>(game));
      Session s(id);
      s.choose(s.item("gameItems", game));
      ASSERT_TRUE(s.choose(s.playerItems().back()));
      if (!situation.reach(s, random) || namedToMove(s.look()) != situation.toMove) continue;
      if (situation.toMove == Player::Blue) {
        expectNothingChangesForBlue(s);
        continue;
      }
      ++redToMove;
      expectTheMoveHandedToThePerson(s, random);
    }
  EXPECT_GT(redToMove, 0) << "no game let Red be to move";
}

std::vector<WindowId> everyBoard() {
  std::vector<WindowId> ids;
  for (const shell::BoardRow& row : app::boards()) ids.push_back(row.id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Boards, PlayerChange, ::testing::ValuesIn(everyBoard()), [](const auto& info) {
  return std::string(shell::findBoard(app::boards(), info.param)->name);
});

}  // namespace

namespace {

// What the screen says about the turn at one moment, kept: a look holds the
// window's labels, which go on changing.
struct TurnShown {
  std::string caption;
  Colour colour = 0;
  bool blueMarker = false, redMarker = false;
  shell::Player named = shell::Player::None;
};
TurnShown turnShown(const Look& look) {
  return {look.status ? look.status->caption : std::string(), look.status ? look.status->foreColour : 0,
          look.blueMarker && look.blueMarker->visible, look.redMarker && look.redMarker->visible, namedToMove(look)};
}
int drawnLines(const Look& look) {
  return static_cast<int>(std::count_if(look.line.begin() + 1, look.line.begin() + look.lines + 1,
                                        [](Stroke s) { return s != Stroke::Absent && s != Stroke::Free; }));
}
// The colour of the first line a move shows in a player's colour.
Stroke colourOfMove(const Look& before, const std::vector<Look>& looks) {
  for (const Look& l : looks) {
    const int blue = newlyDrawn(before, l, Stroke::Blue), red = newlyDrawn(before, l, Stroke::Red);
    if (blue + red > 0) return blue > red ? Stroke::Blue : Stroke::Red;
  }
  return Stroke::Other;
}

// New game with Red to open a two-player game, on every board with player
// items and in every game its Games Menu offers, after a move and after a
// finished game: the screen names Red as the game names Red's turn later on,
// with the status line in the colour the board gives Red's turn (as it shows
// after Blue's first move), Red's marker shown and Blue's hidden; and Red's
// first move is drawn in Red's colour. A game whose New game plays Red's
// opening itself shows it in Red. Each New game is followed by a move, so
// that a game that keeps the last game's turn (the ring's) comes to Red's
// opening too.
class RedOpening : public ::testing::TestWithParam<WindowId> {};

TEST_P(RedOpening, NamesRedInTheColourOfRedsTurnAndDrawsRedsFirstMoveInRed) {
  const WindowId id = GetParam();
  const std::optional<std::vector<int>> offered = gamesOfABoardWithPlayers(id);
  if (!offered) GTEST_SKIP() << "no player items";
  const std::vector<int>& games = *offered;
  int redOpenings = 0;
  for (const int game : games) {
    SCOPED_TRACE("game " + std::to_string(game));
    std::optional<Colour> redsTurn;
    for (const bool afterTheEnd : {false, true}) {
      SCOPED_TRACE(afterTheEnd ? "New game after a finished game" : "New game after a move");
      std::mt19937 random(static_cast<unsigned>(game));
      Session s(id);
      s.choose(s.item("gameItems", game));
      ASSERT_TRUE(s.choose(s.playerItems().back()));
      std::optional<TurnShown> redOpened;
      Stroke redsFirstMove = Stroke::Other;
      for (int tries = 0; tries < 4 && !(redsTurn && redOpened); ++tries) {
        const bool ended = s.gameOver();
        s.newGame();
        const Look opened = s.look();
        const TurnShown atNewGame = turnShown(opened);
        if (drawnLines(opened) > 0) {
          // New game played Red's opening itself.
          EXPECT_EQ(newlyDrawn(Look{}, opened, Stroke::Red), drawnLines(opened)) << "the opening is not drawn in Red";
          ++redOpenings;
        }
        std::vector<Look> looks;
        ASSERT_TRUE(playAMove(s, random, &looks)) << "no move plays";
        const Stroke moved = colourOfMove(opened, looks);
        const TurnShown after = turnShown(looks.back());
        if (moved == Stroke::Blue && after.redMarker && !after.blueMarker) redsTurn = after.colour;
        if (!redOpened && ended == afterTheEnd && drawnLines(opened) == 0 &&
            (atNewGame.named == shell::Player::Red || moved == Stroke::Red)) {
          redOpened = atNewGame;
          redsFirstMove = moved;
        }
        if (afterTheEnd)
          while (!s.gameOver() && playAMove(s, random)) {
          }
      }
      if (!redOpened) continue;  // Blue opens every game of this one (Line Thwonk on the 2D boards)
      ++redOpenings;
      ASSERT_TRUE(redsTurn) << "Blue's first move never hands the turn to Red";
      const TurnShown& shown = *redOpened;
      const std::string said = "\"" + shown.caption + "\"";
      EXPECT_TRUE(shown.named == shell::Player::Red) << said << " does not name Red";
      EXPECT_EQ(shown.colour, *redsTurn) << said << " is not in the colour of Red's turn";
      EXPECT_TRUE(shown.redMarker) << said;
      EXPECT_FALSE(shown.blueMarker) << said;
      EXPECT_EQ(redsFirstMove, Stroke::Red) << "Red's first move is not drawn in Red's colour";
    }
  }
  EXPECT_GT(redOpenings, 0) << "no game lets Red open";
}

// A game chosen from the Games Menu once New game has named Red to open a
// two-player game, from every game to every game the menu then offers: the
// markers and the status line's colour name the player whose move comes
// next, as that move then shows. The cube's and the tetrahedron's claim
// games once took Blue's claim under Red's marker after Red was named to
// open Ostrel, and the triangle's Ostrel kept the status line in Red's
// colour under Blue's marker after Red was named to open a claim game.
TEST_P(RedOpening, AGameChosenThenNamesThePlayerWhoseMoveComesNext) {
  const WindowId id = GetParam();
  const std::optional<std::vector<int>> offered = gamesOfABoardWithPlayers(id);
  if (!offered) GTEST_SKIP() << "no player items";
  const std::vector<int>& games = *offered;
  for (const int from : games)
    for (const int to : games) {
      SCOPED_TRACE("game " + std::to_string(from) + ", then game " + std::to_string(to));
      std::mt19937 random(static_cast<unsigned>(from));
      Session s(id);
      s.choose(s.item("gameItems", from));
      ASSERT_TRUE(s.choose(s.playerItems().back()));
      bool redNamed = false;
      for (int tries = 0; tries < 3 && !redNamed; ++tries) {
        s.newGame();
        redNamed = turnShown(s.look()).redMarker && drawnLines(s.look()) == 0;
      }
      if (!redNamed || !s.choose(s.item("gameItems", to))) continue;
      const Look chosen = s.look();
      const TurnShown shown = turnShown(chosen);
      std::vector<Look> looks;
      ASSERT_TRUE(playAMove(s, random, &looks)) << "no move plays";
      const Stroke moved = colourOfMove(chosen, looks);
      ASSERT_NE(moved, Stroke::Other) << "the move shows in no player's colour";
      const std::string said = "\"" + shown.caption + "\", then a move in " + (moved == Stroke::Red ? "Red" : "Blue");
      EXPECT_EQ(shown.redMarker, moved == Stroke::Red) << said;
      EXPECT_EQ(shown.blueMarker, moved == Stroke::Blue) << said;
      const bool redColour = shown.colour == shell::palette::redcolour ||
                             shown.colour == shell::palette::redtextcolour ||
                             shown.colour == shell::palette::darkredcolour;
      EXPECT_EQ(redColour, moved == Stroke::Red) << said << " (status colour " << shown.colour << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, RedOpening, ::testing::ValuesIn(everyBoard()), [](const auto& info) {
  return std::string(shell::findBoard(app::boards(), info.param)->name);
});

}  // namespace
