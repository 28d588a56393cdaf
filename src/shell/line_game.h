// The line game every board plays: Ostrel, Plexor and Zendle on the 2D
// boards, the cube, the ring, the tetrahedron, the tesseract and the 4D
// triangle board. A move draws one
// free line. The line is recorded as a side of every figure it bounds (a
// cell, a square, a cube); a figure whose sides are all drawn (in Zendle: all
// by the player who drew the line) scores for that player, every figure the
// line completed at once, and the scorer draws again (in Zendle the turn
// passes all the same). When no line is free the game ends and its rows are
// written. Red may be the computer: it completes the first figure that lacks
// one side, through its free side; else it draws a random free line that
// brings no figure within one side of completion; else any free line.
//
// What the shell holds here, once for every board:
// - the figures as data (`Figures`): recordSides(), drawnSides(),
//   completedFigures(), completingLine(), unsafeLines();
// - the texts of a score (scoreCaption(), "No good moves left");
// - the game under way (`LineGame`): whose move it is as a Player, each
//   side's points as numbers (the count captions and the "Your turn"
//   markers are written from them, never read back), and the referee:
//   scoring, keeping or passing the turn, the end of the game and the
//   computer's order of preference;
// - the safe lines (safeLines(), safeLinesOf()): the free lines that bring no
//   figure within one side of completion, in ascending order, worked out
//   here alone from the board's figures and free lines. The computer draws
//   one when it can complete nothing, and the boards' hints (the lists, the
//   "non-scoring moves left" counts, showSafeLinesLeft()) show them.
//
// What stays with the board are hooks, named in the concept `LineBoard`:
// which figures the game under way counts (withFigures, or figuresOf), which
// lines are still free, which strokes a completed figure flashes and how a
// computer's line is painted, in their copies and views (the yellow and the
// pauses are the steps StrokeFlash and showComputerLine here, each board's
// pauses and colours given as data), the moves left and hints it shows,
// what ends its game and how the person is given the move; and one value,
// `LinePlay`, saying how the game under way speaks and plays (Zendle's
// counting, " goes again." or "'s turn now.", colours, the largest multiple
// score it names and the ring's own words for them, whether the computer
// draws).
//
// A board plays it by deriving from LineGame<Board, Lines> (Lines: its
// number of lines, numbered from 1) and calling referee() once a person's
// line is recorded, with `turn` already passed to the other player
// (passTurn() does that), or at New game when Red opens, with turn Red.
// The 4D triangle board scores each triangle as it flashes and names no
// multiple score: it keeps its own short referee and takes the figures, the
// turn, the points, safeLines() and chooseComputerLine() (concept
// LineChoiceBoard).
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/claim_turn.h"
#include "shell/grid_numbers.h"
#include "shell/moves_left.h"
#include "shell/palette.h"
#include "shell/player.h"
#include "shell/results.h"

namespace shell {

// ---- the figures as data -------------------------------------------------------------

// One kind of figure a line can complete, as three of the board's tables:
// `line[f][k]` the line on side k of figure f, `owner[f][k]` the owner value
// of whoever drew it (0 undrawn), `scored[f]` 1 once the figure has counted.
template <class Lines, class Owners, class Scored>
struct Figures {
  const Lines& line;
  Owners& owner;
  Scored& scored;

  static constexpr int first = Lines::first, last = Lines::last;
  static constexpr int sides = std::remove_cvref_t<decltype(std::declval<const Lines&>()[first])>::count;
};
template <class L, class O, class S>
Figures(const L&, O&, S&) -> Figures<L, O, S>;

// Every side `line` forms gets `owner`.
template <class F>
void recordSides(const F& fig, int line, int owner) {
  for (int f = F::first; f <= F::last; ++f)
    for (int k = 1; k <= F::sides; ++k)
      if (fig.line[f][k] == line) fig.owner[f][k] = owner;
}

// The sides drawn by anybody, or with `only` set (Zendle) by that owner alone.
template <class Row>
int drawnSides(const Row& owners, int only = 0) {
  int n = 0;
  for (const auto owner : owners) n += only != 0 ? owner == only : owner != 0;
  return n;
}

// The figures whose every side is drawn and which have not scored yet, in
// ascending order.
template <class F>
std::vector<int> completedFigures(const F& fig, int only = 0) {
  std::vector<int> completed;
  for (int f = F::first; f <= F::last; ++f)
    if (fig.scored[f] == 0 && drawnSides(fig.owner[f], only) == F::sides) completed.push_back(f);
  return completed;
}

enum class FigureOrder { LowestFirst, HighestFirst };

// The free side of the first figure in `order` that lacks one side and whose
// free side the board lets the computer draw (`playable`); 0 for none.
// A board limits the computer that way with canComplete(line).
template <class F, class Playable>
int completingLine(const F& fig, Playable playable, FigureOrder order = FigureOrder::LowestFirst) {
  const bool up = order == FigureOrder::LowestFirst;
  for (int f = up ? F::first : F::last; up ? f <= F::last : f >= F::first; f += up ? 1 : -1) {
    if (drawnSides(fig.owner[f]) != F::sides - 1) continue;
    for (int k = 1; k <= F::sides; ++k)
      if (fig.owner[f][k] == 0) {
        if (playable(fig.line[f][k])) return fig.line[f][k];
        break;
      }
  }
  return 0;
}

// Marks the sides of every figure two sides short: drawing one would leave
// the figure to the other player. `drawing`, a line the board shows drawn
// before it records it (the computer's, while yellow), counts as drawn.
template <class F, class Flags>
void unsafeLines(const F& fig, Flags& unsafe, int drawing = 0) {
  for (int f = F::first; f <= F::last; ++f) {
    int drawn = drawnSides(fig.owner[f]);
    for (int k = 1; k <= F::sides; ++k) drawn += drawing != 0 && fig.owner[f][k] == 0 && fig.line[f][k] == drawing;
    if (drawn == F::sides - 2)
      for (int k = 1; k <= F::sides; ++k) unsafe[static_cast<std::size_t>(fig.line[f][k])] = true;
  }
}

// The safe lines: the free lines 1..Lines (`lineFree`) that bring no figure
// within one side of completion, in ascending order; `drawing` as above.
template <int Lines, class F, class Free>
std::vector<int> safeLinesOf(const F& fig, Free lineFree, int drawing = 0) {
  std::array<bool, Lines + 1> unsafe{};
  unsafeLines(fig, unsafe, drawing);
  std::vector<int> safe;
  for (int l = 1; l <= Lines; ++l)
    if (l != drawing && lineFree(l) && !unsafe[static_cast<std::size_t>(l)]) safe.push_back(l);
  return safe;
}

// ---- what the status line says ---------------------------------------------------------

inline constexpr const char* noGoodMovesText = "No good moves left";

// What a line that completes two, three, four or five figures at once says.
using MultipleScoreTexts = std::array<const char*, 4>;
inline constexpr MultipleScoreTexts multipleScoreTexts = {
    "  Double score!      Two cool!", "  Triple score!      Awesome!", " Quadruple score!   Killer move!",
    " Quintuple score!   Killer move!"};

// How the game under way speaks and plays; the board gives it for its
// current game (linePlay()).
struct LinePlay {
  // Only the drawer's own sides complete a figure, the turn passes after a
  // score too, and the computer does not draw.
  bool zendle = false;
  bool computerDraws = true;  // in a one-player game, when the game allows it
  // One score says "Blue's turn now." rather than "Blue goes again.".
  bool turnNow = false;
  // A score writes the status line in the colour of the player to move.
  bool colourAfterScore = true;
  forms::Colour redAfterScore = palette::redtextcolour;
  forms::Colour redNoScore = palette::redtextcolour;
  int largestMultiple = 4;  // the most figures at once that the texts name: 4 or 5
  // The ring names three and four at once its own way.
  const MultipleScoreTexts* multipleTexts = &multipleScoreTexts;
  // Which figure lacking one side the computer completes first.
  FigureOrder completesFrom = FigureOrder::LowestFirst;
};

// The status line after a line that completed `completed` figures, with
// `next` to draw; after the game's last line nobody draws and none is named.
inline std::string scoreCaption(int completed, Player next, const LinePlay& play) {
  if (completed >= 2)
    return (*play.multipleTexts)[static_cast<std::size_t>(std::min(completed, play.largestMultiple) - 2)];
  const std::string said = completed == 0 ? "No score" : " Score!";
  if (next == Player::None) return said;
  const std::string name = next == Player::Red ? "Red" : "Blue";
  if (completed == 0) return said + "    " + name + "'s turn.";
  return said + "      " + name + (play.turnNow ? "'s turn now." : " goes again.");
}

// ---- the flashes ----------------------------------------------------------------------------

// How long a board shows a completed figure (or a group) yellow, and what
// it does meanwhile; then its strokes take their colours again.
struct FigureFlash {
  int ms = 1000;
  forms::PauseMode mode = forms::PauseMode::HoldEvents;
  int holdMs = 0;  // the strokes in their colours again, before play goes on
};

// The strokes of a figure that flashes, each with the colour it takes after
// the flash: the one it has now, unless the board gives another.
class StrokeFlash {
 public:
  void add(forms::Line& stroke) { add(stroke, stroke.borderColour); }
  void add(forms::Line& stroke, forms::Colour after) { strokes_.push_back({&stroke, after}); }

  void show(forms::Runtime& runtime, const FigureFlash& flash) const {
    for (const auto& [stroke, after] : strokes_) stroke->borderColour = palette::flashcolour;
    runtime.pause(flash.ms, flash.mode);
    for (const auto& [stroke, after] : strokes_) stroke->borderColour = after;
    if (flash.holdMs > 0) runtime.pause(flash.holdMs, flash.mode);
  }

 private:
  std::vector<std::pair<forms::Line*, forms::Colour>> strokes_;
};

// How a board shows the computer's line: a moment's thought first (before
// every line, or only before the one that closes its turn), then the line
// yellow a moment, then in the computer's colour.
struct ComputerLineShow {
  int thinkMs = 0;
  bool thinksBeforeEveryLine = true;
  int yellowMs = 500;
  forms::PauseMode mode = forms::PauseMode::ProcessEvents;
  forms::Colour colour = palette::redcolour;
};

// `paint(colour)` draws the line in `colour` wherever the board shows it.
// Whatever the line changes in the texts comes after this, with its paint.
template <class Paint>
void showComputerLine(forms::Runtime& runtime, const ComputerLineShow& show, bool closing, Paint paint) {
  if (show.thinkMs > 0 && (closing || show.thinksBeforeEveryLine)) runtime.pause(show.thinkMs, show.mode);
  paint(palette::flashcolour);
  runtime.pause(show.yellowMs, show.mode);
  paint(show.colour);
}

// ---- the game under way ------------------------------------------------------------------

struct LinePoints : Counts {
  int& of(Player p) { return p == Player::Red ? red : blue; }
};

// What a board gives the computer's choice of a line (chooseComputerLine):
// its figures, its free lines, and whether it warns when no safe line is left.
template <class B>
concept LineChoiceBoard = requires(B& b, const B& cb, int n) {
  { B::lineCount } -> std::convertible_to<int>;
  { b.runtime() } -> std::same_as<forms::Runtime&>;
  { cb.lineFree(n) } -> std::same_as<bool>;
  { cb.warnsNoGoodMoves() } -> std::same_as<bool>;
};

// What a board gives the whole line game: the controls the referee writes
// and the hooks it calls. Checked beside each board that plays it.
template <class B>
concept LineBoard = LineChoiceBoard<B> && requires(B& b, const B& cb, int n) {
  b.statusLine->caption;
  b.statusLine->foreColour;
  b.blueScore->caption;
  b.redScore->caption;
  b.blueTurnMarker->visible;
  b.redTurnMarker->visible;
  { cb.onePlayer() } -> std::same_as<bool>;
  { b.linePlay() } -> std::same_as<LinePlay>;
  b.flashFigure(n);             // a completed figure, marked scored already
  b.updateMovesLeft();          // after every judging
  b.endLineGame();              // no line is free
  b.drawComputerLine(n, true);  // true: the line that closes the computer's turn
  b.personToMove(true);         // true: after the computer's turn
  // Optional: holdJudgedLine(), the pauses that keep a line in view once the
  // texts tell what it made, before its figures flash.
};

template <class Board, int Lines>
class LineGame {
 public:
  static constexpr int lineCount = Lines;

  Player turn = Player::Blue;  // who draws the next line
  LinePoints points;           // figures scored in the game under way
  int busy = 0;                // the computer is drawing: line clicks are ignored
  // The player whose turn the status line's colour names, set with every
  // write of that colour: the drawer of the next line, and Red through the
  // computer's lines while `turn` is Blue's already; a score that leaves the
  // colour as it was leaves this too. The ring's square games and Line
  // Thwonk have no other turn: this is theirs, empty (nobody) after their
  // Thwonk move.
  std::optional<Player> statusColourTurn = Player::Blue;

  // A line is drawn: the turn passes to the other player, whose marker shows.
  // Returns who drew it.
  Player passTurn() {
    const Player drew = turn;
    turn = opponentOf(turn);
    showTurnMarkers();
    return drew;
  }
  // Whom the screen must name as the one to move with `freeLines` left:
  // nobody once none is, Red through the computer's own lines, else the
  // drawer of the next line.
  Player lineMover(int freeLines) const {
    return freeLines == 0 ? Player::None : busy == 1 ? Player::Red : turn;
  }
  void showTurnMarkers() { markTurn(turn); }
  // The markers and the status line's colour name `p` to draw the next line,
  // in the colour the referee gives that player's turn after a line that
  // scores nothing, under words of the board's own (New game's opening, a
  // game chosen before the first move).
  void nameToDraw(Player p) {
    markTurn(p);
    showInColour(*board().statusLine, p == Player::Red ? board().linePlay().redNoScore : palette::bluecolour);
    statusColourTurn = p;
  }
  // The next line is `p`'s, whoever was to draw it: a change of players
  // (shell/player_change.h).
  void giveLineTurnTo(Player p) {
    turn = p;
    statusColourTurn = p;
  }
  // The markers name `p` (neither for nobody).
  void markTurn(Player p) { markTurnOf(board(), p); }
  // Nobody has scored: the counts say 0.
  void resetPoints() {
    points = {};
    board().blueScore->caption = forms::numText(0);
    board().redScore->caption = forms::numText(0);
  }
  void addPoints(Player p, int n) {
    points.of(p) += n;
    (p == Player::Red ? board().redScore : board().blueScore)->caption = forms::numText(points.of(p));
  }

  // Judges the board after a line, plays the computer's lines and hands the
  // move to the person or ends the game.
  void referee();
  // The computer's line that completed nothing hands the move to the person:
  // Blue is named, and the computer is no longer busy. The referee does it
  // once that line and its pauses are over; a board whose line shows while
  // it pauses tells what it made as it shows (showComputerTurnClosing()).
  void closeComputerTurn() {
    showTurnMarkers();
    showInColour(*board().statusLine, palette::bluecolour);
    statusColourTurn = Player::Blue;
    board().statusLine->caption = scoreCaption(0, Player::Blue, board().linePlay());
    busy = 0;
  }
  // The same line as it shows, before the pauses that keep it in view: the
  // texts tell that it scored nothing, and nobody is named, as a click of
  // Blue's is ignored until the computer's turn has ended.
  void showComputerTurnClosing() {
    nameNobody(board(), scoreCaption(0, Player::None, board().linePlay()));
  }

  // The figures of the game under way, to record and score (the referee) or
  // only to read (a board's screen statement), from the board's one choice
  // of them, Board::figuresOf(board, f). A board may give withFigures itself.
  template <class F>
  void withFigures(F&& f) {
    Board::figuresOf(board(), f);
  }
  template <class F>
  void withFigures(F&& f) const {
    Board::figuresOf(static_cast<const Board&>(*this), f);
  }

  // The computer's next line in its order of preference: one that completes
  // a figure (`completes` set), else a random free line that brings no
  // figure within one side of completion, else (after "No good moves left"
  // where the board warns) any free line; 0 when no line is free.
  int chooseComputerLine(const LinePlay& play, bool& completes);

  // The free lines that bring no figure within one side of completion, in
  // ascending order: the computer's choice when it completes nothing, and
  // the boards' hints. `drawing`: a line shown but not recorded yet, taken
  // as drawn.
  std::vector<int> safeLines(int drawing = 0);
  // The same, read from the board's one choice of figures (figuresOf), for
  // what the screen must show.
  std::vector<int> safeLines() const {
    const Board& b = static_cast<const Board&>(*this);
    const auto lineFree = [&](int l) { return b.lineFree(l); };
    std::vector<int> safe;
    withFigures([&](const auto& fig) { safe = safeLinesOf<Lines>(fig, lineFree); });
    return safe;
  }
  // The Super Hint: the count of the safe lines in `count`, whether it shows
  // or not, so that it is the game's the moment it shows; with none left
  // it goes, until its menu item brings it back. Every board's count is
  // written here, and read back by its screen statement (safeLinesLeftText).
  void showSafeLinesLeft(forms::Label& count, int drawing = 0) {
    const std::size_t safe = safeLines(drawing).size();
    shell::writeMovesLeft(count, static_cast<long long>(safe), safeLinesLeftWords());
    if (safe == 0) count.visible = false;
  }
  // What the Super Hint reads for the game under way.
  std::string safeLinesLeftText() const {
    return movesLeftText(static_cast<long long>(safeLines().size()), safeLinesLeftWords());
  }
  // The board's own words for the count where it has them (the ring names
  // none left), else the shell's.
  static constexpr const MovesLeftWords& safeLinesLeftWords() {
    if constexpr (requires { Board::superHintWords; })
      return Board::superHintWords;
    else
      return safeMovesLeftWords;
  }

 private:
  Board& board() { return static_cast<Board&>(*this); }

  // `movesLeft` false: that was the game's last line, and nobody is to move.
  // A person to move next is not named yet (nameNext()).
  void score(int completed, Player drew, const LinePlay& play, bool movesLeft);
  // The status line and the markers name the drawer of the next line, with
  // the words of the line that `completed` figures.
  void nameNext(int completed, const LinePlay& play);
  // The computer draws the next line: its turn is named at once, while a
  // person is named only once the pauses of the line before have passed.
  bool computerDrawsNext(const LinePlay& play) {
    return turn == Player::Red && board().onePlayer() && play.computerDraws;
  }
};

template <class Board, int Lines>
void LineGame<Board, Lines>::referee() {
  Board& b = board();
  for (;;) {
    const LinePlay play = b.linePlay();
    const Player drew = opponentOf(turn);
    std::vector<int> completed;
    b.withFigures([&](const auto& fig) { completed = completedFigures(fig, play.zendle ? ownerValue(drew) : 0); });
    if constexpr (requires { b.beforeScoring(completed, drew); }) b.beforeScoring(completed, drew);
    // The flashes below are pauses the player watches: by then the status,
    // the markers and the moves left must already tell whether a move is left.
    bool anyFree = false;
    for (int line = 1; line <= Lines && !anyFree; ++line) anyFree = b.lineFree(line);
    score(static_cast<int>(completed.size()), drew, play, anyFree);
    b.updateMovesLeft();
    if constexpr (requires { b.holdJudgedLine(); }) b.holdJudgedLine();
    for (int figure : completed) {
      b.withFigures([&](const auto& fig) { fig.scored[figure] = 1; });
      b.flashFigure(figure);
    }
    if (!anyFree) {
      b.endLineGame();
      return;
    }
    if (!computerDrawsNext(play)) {
      nameNext(static_cast<int>(completed.size()), play);
      b.personToMove(false);
      return;
    }

    // The computer (Red) completes what lacks a single side, and the referee
    // judges that line before it draws again.
    busy = 1;
    turn = Player::Blue;
    bool completes = false;
    const int line = chooseComputerLine(play, completes);
    if (completes) {
      b.drawComputerLine(line, false);
      continue;
    }
    b.drawComputerLine(line, true);
    closeComputerTurn();
    b.personToMove(true);
    return;
  }
}

template <class Board, int Lines>
void LineGame<Board, Lines>::score(int completed, Player drew, const LinePlay& play, bool movesLeft) {
  Board& b = board();
  if (completed > 0) {
    addPoints(drew, completed);
    if (!play.zendle) turn = drew;
  }
  if (movesLeft && computerDrawsNext(play)) {
    nameNext(completed, play);
    return;
  }
  // Nobody named (no line left, or a person whose clicks still wait for the
  // pauses of this one): the status keeps its colour, but the game's last
  // score shows in its scorer's colour, since no turn follows to colour it,
  // and so does every score where a score's words take the colour of the
  // player to move: kept, the colour of the turn the line was drawn in
  // would give the score to the other player.
  nameNobody(b, scoreCaption(completed, Player::None, play));
  if (completed > 0 && (!movesLeft || play.colourAfterScore))
    showInColour(*b.statusLine, drew == Player::Red ? play.redAfterScore : palette::bluecolour);
}

template <class Board, int Lines>
void LineGame<Board, Lines>::nameNext(int completed, const LinePlay& play) {
  Board& b = board();
  showTurnMarkers();
  b.statusLine->caption = scoreCaption(completed, turn, play);
  if (completed == 0) {
    showInColour(*b.statusLine, turn == Player::Red ? play.redNoScore : palette::bluecolour);
    statusColourTurn = turn;
  } else if (play.colourAfterScore) {
    showInColour(*b.statusLine, turn == Player::Red ? play.redAfterScore : palette::bluecolour);
    statusColourTurn = turn;
  }
}

template <class Board, int Lines>
int LineGame<Board, Lines>::chooseComputerLine(const LinePlay& play, bool& completes) {
  Board& b = board();
  int line = 0;
  b.withFigures([&](const auto& fig) {
    line = completingLine(
        fig,
        [&](int l) {
          if constexpr (requires { b.canComplete(l); })
            return b.canComplete(l);
          else
            return true;
        },
        play.completesFrom);
  });
  completes = line != 0;
  if (completes) return line;

  std::vector<int> candidates = safeLines();
  if (candidates.empty()) {
    if (b.warnsNoGoodMoves()) b.runtime().msgBox(noGoodMovesText);
    if constexpr (requires { b.noSafeLineLeft(); }) b.noSafeLineLeft();
    for (int l = 1; l <= Lines; ++l)
      if (b.lineFree(l)) candidates.push_back(l);
    if (candidates.empty()) return 0;
  }
  const int count = static_cast<int>(candidates.size());
  const int k = std::clamp(forms::randomPick(b.runtime().rnd(), count), 1, count);
  return candidates[static_cast<std::size_t>(k - 1)];
}

template <class Board, int Lines>
std::vector<int> LineGame<Board, Lines>::safeLines(int drawing) {
  Board& b = board();
  const auto lineFree = [&](int l) { return b.lineFree(l); };
  std::vector<int> safe;
  b.withFigures([&](const auto& fig) { safe = safeLinesOf<Lines>(fig, lineFree, drawing); });
  return safe;
}

}  // namespace shell
