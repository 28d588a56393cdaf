// A record of what a board's window has shown, and what the screen must say
// from it. Each look at a window reads its drawing alone (which lines are
// drawn and in which colour, which cells are taken) and its texts; the
// record keeps every line and cell as it first appeared in a player's
// colour, in order, one move at a time, and from that and the game's rules
// works out who is to move, the moves left, the last move and the counts.
// It never reads the board's own variables, which lag the move during the
// pauses inside it.
//
// A move is what appeared between two looks: a line drawn (with its twin),
// a claim (with whatever it painted and the cells it took), a Line Thwonk
// group. The rules:
// - a line game's line that completes a figure scores it for its drawer,
//   who moves again (Zendle: only the drawer's own sides complete, and the
//   turn passes all the same); one that completes nothing hands the move
//   over;
// - a claim and a Line Thwonk group hand the move over (Plexor (Squares):
//   a claim that completes a cube keeps it);
// - nobody is to move once nothing is free, and the program's own last move
//   (black, the Thwonk move) is nobody's.
// A line game counts the figures each player completed; a claim game and
// Line Thwonk count the figures whose sides all show one player's colour.
// A line game's Super Hint counts the free lines that bring no figure within
// one side of completion.
//
// A move may show in steps. The computer's move shows yellow first: from
// that moment the screen says what it made, or, all of it at once, what it
// said just before it (the computer's own marker may stay while its move is
// yellow); where one look shows it beside other moves, it came after them.
// A completed figure's flash and a person's group shown yellow are that
// player's move, which the screen already tells. The 4D triangle board
// scores each figure a line completes as that figure flashes.
//
// What the record does not work out, and so leaves unchecked:
// - who opens a game: before its first move the mover is not named; nor
//   after a change of players until the next move (a move in the same look
//   as the change may have come before it); but a two-player game with no
//   opener of its own opens with the player New game found to move. At every
//   look, whoever moves, a status line in a player's colour names the player
//   whose turn marker shows;
// - the order of moves that came between two looks (inputs that arrive
//   inside another input's pauses, the desktop monkey's bursts) where a
//   look holds more lines than one move draws, or claims of both players
//   but for the computer's answer without a pause: the mover is not named
//   until the next move, nor a line game's counts until the next clean
//   board;
// - the counts just before the computer's yellow claim where the same look
//   shows the claims before it: the yellow hides the colours they gave the
//   lines it shares with them;
// - a New game between two looks whose claims leave the lines of the last
//   look as they were: where the computer's yellow claim then comes while
//   the person was to move, nothing is checked until the next clean board;
// - the person's lines beside nothing but the computer's opening, settled
//   since the last look: the game went on, or New game came between, the
//   person opened it and the computer answered on the lines it had opened
//   with. The last move is either's, the mover is not named, nor the counts
//   where a figure was completed, until the next clean board;
// - which came first of the person's lines and Red's settled lines on a
//   board clean at the last look or cleared since (New game's opening in
//   Red): the mover is not named, nor a line game's counts until the next
//   clean board;
// - which of a line game's few settled lines came last, where the texts
//   read the look as a New game that drew them all since the last look
//   (where no more than `newGameMoves` moves are settled on the board, each
//   line of the looks before among them): the last move is any line whose
//   drawer can have drawn last, the turn then following; the counts, where
//   a figure shows completed, not until the next clean board. Against the
//   computer its answer may show yellow after them, where they leave Red to
//   move (also where the record, reading the game as gone on, had the person
//   to move as it showed): the screen then says what the answer made or what
//   it said just before it, the answer's figures Red's;
// - which cells a claim takes: the board's marks say so (a cell once taken
//   stays taken), not the claim rules of each game;
// - the counts after the program's Thwonk move, which one board counts and
//   another leaves as they were: either;
// - the last move after the program's move for nobody, which some boards
//   leave naming the move before, and the cube's Line Thwonk opening, which
//   names none.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "shell/player.h"

namespace shown_record {

// The record keeps a board's lines, and its cells and figures (numbered
// alike), in arrays of these sizes. Every reader asserts that its board's
// own counts fit, so a board that outgrows them does not build.
inline constexpr int maxLines = 180;
inline constexpr int maxCells = 110;
constexpr bool fits(int lines, int cells, int figures) {
  return lines <= maxLines && cells <= maxCells && figures <= maxCells;
}

// How one line looks: out of play, free, or drawn in a colour (the
// computer's yellow, the program's black).
enum class Stroke : std::uint8_t { Absent, Free, Blue, Red, Yellow, Black, Other };
// How one cell of a claim game looks.
enum class Spot : std::uint8_t { Absent, Free, Taken };

// What a move takes: a line (the line games), a cell (the claim games), or
// a line with its group (Line Thwonk).
enum class Play : std::uint8_t { None, Lines, Claims, LineThwonk };

// The figures a game counts, each a list of `sides` items: lines, or for
// Plexor (Squares) the cells that are a cube's faces. Built once per board
// from its tables.
class Figures {
 public:
  Figures(int count, int sides, int items);
  void setSide(int figure, int side, int item);
  int count() const { return count_; }
  int sides() const { return sides_; }
  int side(int figure, int k) const { return side_[static_cast<std::size_t>((figure - 1) * sides_ + k - 1)]; }
  // The figures an item is a side of.
  std::span<const std::int16_t> of(int item) const { return of_[static_cast<std::size_t>(item)]; }

 private:
  int count_, sides_;
  std::vector<std::int16_t> side_;
  std::vector<std::vector<std::int16_t>> of_;
};

// One look at a board's window, as its reader fills it.
struct Look {
  Play play = Play::None;
  // The game in play as the check marks say, and whatever else lays out a
  // new board (size, wall, sub-level): a change starts a new record.
  int game = 0;
  bool onePlayer = false;
  bool zendle = false;
  // Line Thwonk's bonus game: the last free line is the program's, for nobody.
  bool thwonkMove = false;
  // Plexor (Squares): the figures are cubes of claimed cells, and a claim that
  // completes one keeps the move.
  bool cubesOfCells = false;
  // A line that completes several figures scores each as it flashes, in
  // ascending order.
  bool scoresEachFlash = false;
  // New game's own opening, played at once, names no last move.
  bool openingUnnamed = false;
  // A game with no opener of its own: in a two-player game New game leaves
  // the move with the player to move.
  bool newGameKeepsMover = false;
  // Against the computer its claims show yellow first, and only New game's
  // opening shows at once in Red.
  bool computerClaimsYellow = false;
  // Where a figure's flash shows on copies of its lines that `line` does not
  // read, the reader says which figures flash; else a figure flashes while all
  // its sides show yellow.
  bool flashingRead = false;
  std::array<bool, maxCells + 1> flashing{};
  bool figureFlashing(int f) const;
  const Figures* figures = nullptr;
  // The lines one move of a line game draws: 2 where Orbfield draws a twin with
  // a line, given in `twin`.
  int linesPerMove = 1;
  std::array<std::int16_t, maxLines + 1> twin{};
  int lines = 0, cells = 0;
  std::array<Stroke, maxLines + 1> line{};
  std::array<Spot, maxCells + 1> cell{};
  // The texts, null where the board shows none in the game in play.
  const forms::Label* movesLeft = nullptr;
  const forms::Label* lastMove = nullptr;
  // The Super Hint's count of the free lines that bring no figure (of
  // `figures`) within one side of completion, where the game offers it.
  const forms::Label* superHint = nullptr;
  const forms::Label *blueCount = nullptr, *redCount = nullptr;
  const forms::Label *blueMarker = nullptr, *redMarker = nullptr, *status = nullptr;
  // The number a line (cell false) or cell (cell true) has in "Last move: ".
  int (*number)(bool cell, int item) = nullptr;
};

// Who is to move as far as the record knows.
enum class Mover : std::uint8_t { Unknown, Nobody, Blue, Red };

// What the screen must say after a move.
struct Said {
  Mover toMove = Mover::Unknown;
  int movesLeft = -1;
  int safeLeft = -1;  // the Super Hint's count
  bool countsKnown = false;
  int blue = 0, red = 0;
  // "Last move: " names one of these; a move of the program for nobody may
  // leave it as it was, or blank.
  std::array<int, 24> lastMoves{};
  int lastMoveCount = 0;
  bool lastMayStay = false;
  // The program's move for nobody: a board counts its black lines or leaves the
  // counts as they were, as its rules say.
  bool countsMayStay = false;
  // The figures a line game's move completed, ascending, and what the counts
  // were before it.
  std::array<std::int16_t, 8> completed{};
  int completedCount = 0;
  Mover scorer = Mover::Unknown;
  int blueBefore = 0, redBefore = 0;
};

// A New game and this many moves may come between two looks.
inline constexpr int newGameMoves = 4;

class Record {
 public:
  Record();
  ~Record();
  Record(Record&&) noexcept;
  Record& operator=(Record&&) noexcept;
  // Reads the look into the record and adds to `faults` what the screen says
  // that the record and the rules do not. `who` names the window.
  void check(const Look& look, const char* who, std::vector<std::string>& faults);
  // The window was closed: its next opening starts a new record.
  void forget() { started_ = false; }

 private:
  struct Move;
  // A clean board, the game's next where `newGame`.
  void restart(const Look& look, bool newGame);
  bool clean(const Look& look) const;
  void takeMove(const Look& look, Move& move);
  void describe(const Look& look, const Move& move);
  void describeClaims(const Look& look, const Move& move);
  void apply(const Look& look, const Move& move);
  Said derive(const Look& look, const Move& move, shell::Player drew);
  Said deriveLines(const Look& look, const Move& move, shell::Player drew);
  void holders(const Look& look, Said& said) const;
  void countSafe(const Look& look, Said& said) const;
  static int safeLeft(const Look& look, const std::array<Stroke, maxLines + 1>& line);
  static void lastMovesOf(const Look& look, const Move& move, Said& said);
  int freeNow(const Look& look) const;
  bool readAsNewGame(const Look& look, bool& fits);
  bool readAsOpeningBeforeTheSameClaims(const Look& look, const Look& before, const Move& move);

  bool started_ = false;
  bool trusted_ = false;  // the record has seen the board from clean
  Look key_{};
  std::array<Stroke, maxLines + 1> line_{};  // each line's colour, a yellow one's the colour of its move
  std::array<bool, maxLines + 1> yellow_{};  // the line shows yellow for the move that took it
  std::array<Spot, maxCells + 1> cell_{};
  std::array<bool, maxCells + 1> scored_{};  // the line games' completed figures
  int blue_ = 0, red_ = 0;          // and the counts they made
  bool countsKnown_ = true;
  Said now_{}, before_{};
  bool computerStep_ = false;                // the computer's move shows yellow: `before_` still holds
  bool cleared_ = false;                     // the board was cleared since the last look
  std::array<std::int16_t, 8> lastLines_{};  // the lines the last move drew
  int lastLineCount_ = 0;
  bool deferred_ = false;  // the last move shows yellow, and its colour will
                           // tell whose it was
  std::unique_ptr<Move> deferredMove_;
  int laterLines_ = 0;        // lines of a later move in the same look, free as the earlier move is
                              // judged
  bool yellowClaimAfter_ = false;  // the computer's yellow claim in the same look came after the move
  bool untold_ = false;       // the look's moves break the turns: a New game came between
  std::string lastMoveText_;  // what the last move was, for the messages
  Look lastLook_{};           // and what the look before showed
};

}  // namespace shown_record
