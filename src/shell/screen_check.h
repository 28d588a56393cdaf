// What a board shows, set against what its game holds. Every board states
// its own agreement in one function, reached through its row in the table
// of boards; the monkeys ask it after every event and at the start and the
// end of every pause, the moments a player can look. Each disagreement is a
// line that says what the screen shows and what the game holds.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "forms/controls.h"
#include "forms/numbers.h"
#include "shell/grid_numbers.h"
#include "shell/palette.h"
#include "shell/player.h"
#include "shell/results.h"

namespace shell {

// What the places first..last show in each player's colour, and how many
// show the flash colour of the computer's claim (colourOf gives 0 for a
// place that shows nothing).
struct ColoursShown {
  Counts players;
  int flashing = 0;
};
template <class ColourOf>
ColoursShown coloursShown(int first, int last, ColourOf colourOf, forms::Colour blue, forms::Colour red) {
  ColoursShown shown;
  for (int place = first; place <= last; ++place) {
    const forms::Colour c = colourOf(place);
    shown.players.blue += c == blue;
    shown.players.red += c == red;
    shown.flashing += c == palette::flashcolour;
  }
  return shown;
}

class ScreenFaults {
 public:
  // A count label reads the count the game holds.
  void count(const char* what, const forms::Label& shown, int held) {
    if (shown.caption != forms::numText(held))
      lines_.push_back(std::string(what) + " reads \"" + shown.caption + "\" while the game holds " +
                       forms::numText(held));
  }
  void counts(const forms::Label& blueShown, const forms::Label& redShown, Counts held) {
    count("Blue's count", blueShown, held.blue);
    count("Red's count", redShown, held.red);
  }
  // `what` gives the line to add for a fault; it is only written when the
  // screen is at fault, not at every look that finds it right.
  template <class What>
  void expect(bool holds, const What& what) {
    if (!holds) lines_.push_back(what());
  }
  // The turn markers name `playerToMove`, or nobody; a marker never names a
  // player who is not to move.
  void markers(const forms::Label& blueMarker, const forms::Label& redMarker, Player playerToMove) {
    expect(!blueMarker.visible || playerToMove == Player::Blue,
           [&] { return std::string("Blue's turn marker shows while ") + nameOf(playerToMove) + " is to move"; });
    expect(!redMarker.visible || playerToMove == Player::Red,
           [&] { return std::string("Red's turn marker shows while ") + nameOf(playerToMove) + " is to move"; });
  }
  // The status line names nobody but `playerToMove` as the one to play next, and
  // reads in whatever colour names them.
  void statusNames(const forms::Label& status, Player playerToMove) {
    readsOnItsGround("the status line", status);
    const std::string& text = status.caption;
    if (text.find("turn") == std::string::npos && text.find("again") == std::string::npos) return;
    const bool blue = text.find("Blue") != std::string::npos, red = text.find("Red") != std::string::npos;
    expect((!blue || playerToMove == Player::Blue) && (!red || playerToMove == Player::Red),
           [&] { return "the status line reads \"" + text + "\" while " + nameOf(playerToMove) + " is to move"; });
  }
  // Markers and status together: they name the player to move, or nobody.
  void toMove(const forms::Label& blueMarker, const forms::Label& redMarker, const forms::Label& status,
              Player playerToMove) {
    markers(blueMarker, redMarker, playerToMove);
    statusNames(status, playerToMove);
  }
  // At GAME OVER no marker shows and the status line announces no next move.
  void gameOver(const forms::Label& blueMarker, const forms::Label& redMarker, const forms::Label& status) {
    markers(blueMarker, redMarker, Player::None);
    for (const char* announcing : {"turn", "again", "score!", "Score!"})
      expect(status.caption.find(announcing) == std::string::npos,
             [&] { return "the status line reads \"" + status.caption + "\" at GAME OVER"; });
  }
  // The markers and the status of a claim game whose rings show its claims:
  // the claim turn names the playerToMove, the computer's claim showing yellow is
  // still its move, and with nothing free nobody is to move; then GAME OVER.
  void claimTurn(const forms::Label& blueMarker, const forms::Label& redMarker, const forms::Label& status,
                 const ColoursShown& rings, int free, Player playerToMove, bool gameIsOver) {
    toMove(blueMarker, redMarker, status,
           rings.flashing > 0 ? Player::Red
           : free == 0        ? Player::None
                              : playerToMove);
    if (gameIsOver) gameOver(blueMarker, redMarker, status);
  }
  // A caption reads the text the board writes for what the game holds.
  void reads(const char* what, const forms::Label& shown, const std::string& held) {
    expect(shown.caption == held, [&] {
      return std::string(what) + " reads \"" + shown.caption + "\" while the game holds \"" + held + "\"";
    });
  }
  // The Super Hint, while it shows, reads the count of the safe lines the
  // game under way holds (LineGame::safeLinesLeftText). A line counts as
  // drawn from the moment it is recorded, which each board does as it shows.
  template <class LineGameBoard>
  void superHint(const LineGameBoard& board, const forms::Label& count) {
    if (count.visible) reads("The Super Hint", count, board.safeLinesLeftText());
  }
  // The figures ringed or marked in each player's colour are as many as
  // that player's count; a figure the computer is showing as its claim (in
  // the flash colour) still counts for whoever held it until the recount
  // that follows the claim.
  void marks(const char* what, ColoursShown shown, Counts held) {
    const auto agree = [&](const char* player, int marked, int counted) {
      expect(marked <= counted && counted <= marked + shown.flashing, [&] {
        return std::string(what) + " in " + player + "'s colour: " + forms::numText(marked) + ", while " + player +
               "'s count holds " + forms::numText(counted);
      });
    };
    agree("Blue", shown.players.blue, held.blue);
    agree("Red", shown.players.red, held.red);
    expect(held.blue + held.red <= shown.players.blue + shown.players.red + shown.flashing, [&] {
      return std::string(what) + ": more figures count than show a player's colour or the computer's claim";
    });
  }
  // A text the player reads to play wears the ring readableOnItsGround()
  // gives it for its colour and for what lies under it now.
  void readsOnItsGround(const char* what, const forms::Label& text) {
    expect(ringOnItsGround(text) == text.textRing,
           [&] { return std::string(what) + " \"" + text.caption + "\" does not read on its ground"; });
  }
  // A number over a circle wears the colours readableOn() gives it for the
  // circle as it is now, so that it reads on its ground.
  void readable(const char* what, const forms::Label& number, const forms::Shape& circle, forms::Colour windowBack) {
    struct Look {
      forms::Colour fore, back;
      forms::BackStyle backStyle;
      bool fitsText;
      std::optional<forms::Colour> ring;
      bool operator==(const Look&) const = default;
    };
    const auto lookOf = [](const forms::Label& l) {
      return Look{l.foreColour, l.backColour, l.backStyle, l.backFitsText, l.textRing};
    };
    // The styling is worked out on the number itself and put back at once:
    // the board stays as the player sees it.
    auto& styled = const_cast<forms::Label&>(number);
    const Look shown = lookOf(number);
    readableOn(styled, circle, windowBack);
    Look reads = lookOf(number);
    std::tie(styled.foreColour, styled.backColour, styled.backStyle, styled.backFitsText, styled.textRing) =
        std::tie(shown.fore, shown.back, shown.backStyle, shown.fitsText, shown.ring);
    // A transparent back is not seen, whatever colour it keeps.
    if (reads.backStyle == forms::BackStyle::Transparent && shown.backStyle == reads.backStyle) reads.back = shown.back;
    expect(shown == reads,
           [&] { return std::string(what) + " \"" + number.caption + "\" does not read on its circle"; });
  }
  // The circles filled in each player's colour are the cells the game
  // counts for that player; the flash colour is nobody's. Where a board
  // hides the circles outside its size, only the shown ones count.
  void fills(const forms::Array<forms::Shape>& circles, Counts held, bool shownOnly) {
    Counts filled;
    circles.forEach([&](int, const forms::Shape& circle) {
      if (shownOnly && !circle.visible) return;
      filled.blue += circle.fillColour == palette::bluecolour;
      filled.red += circle.fillColour == palette::redcolour;
    });
    expect(filled.blue == held.blue && filled.red == held.red, [&] {
      return "the circles filled Blue and Red are " + forms::numText(filled.blue) + " and " +
             forms::numText(filled.red) + " while the game counts " + forms::numText(held.blue) + " and " +
             forms::numText(held.red);
    });
  }
  // A number shown over a circle takes the colour the shared rule gives the
  // ground its figures stand on: its own back where it has one, else the
  // circle's fill, else the window's.
  void numbersOnFills(const forms::Array<forms::Label>& numbers, const forms::Array<forms::Shape>& circles,
                      forms::Colour windowBack) {
    numbers.forEach([&](int cell, const forms::Label& number) {
      if (number.caption.empty() || !number.visible) return;
      const forms::Shape& circle = circles[cell];
      const forms::Colour ground = number.backStyle == forms::BackStyle::Opaque  ? number.backColour
                                   : circle.fillStyle == forms::FillStyle::Solid ? circle.fillColour
                                                                                 : windowBack;
      expect(number.foreColour == numberColourOn(ground),
             [&] { return "the number " + number.caption + " does not read on its circle"; });
    });
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  static const char* nameOf(Player p) { return p == Player::Blue ? "Blue" : p == Player::Red ? "Red" : "nobody"; }
  std::vector<std::string> lines_;
};

// The 2D boards that play the line game and the circle games: the counts of
// the game in play, the circles filled for them, and the player to move
// named by the markers and the status. `circleTurn`: the circle flow holds
// the turn and the moves left are circles; `cellCounts`: the counts are the
// cells the players hold. Gives the player to move and the moves left.
struct OnTheBoard {
  Player toMove;
  int left;
};
template <class Board>
OnTheBoard cellsAndLinesShown(ScreenFaults& faults, const Board& b, bool circleTurn, bool cellCounts, bool shownOnly) {
  const Counts held = cellCounts ? Counts{b.blueCells, b.redCells} : Counts(b.points);
  const int left = circleTurn ? b.freeCircles() : b.freeLineCount();
  const Player toMove = left == 0 ? Player::None : cellCounts ? b.claimTurn.toClaim : b.lineMover(left);
  faults.counts(*b.blueScore, *b.redScore, held);
  faults.fills(b.circles, held, shownOnly);
  faults.markers(*b.blueTurnMarker, *b.redTurnMarker, toMove);
  faults.statusNames(*b.statusLine, toMove);
  return {toMove, left};
}

}  // namespace shell
