// How a grid number, and any text the player reads to play, reads on
// whatever it stands on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/handles.h"

namespace shell {

// Black on a light ground, white on a dark one.
forms::Colour numberColourOn(forms::Colour ground);

// A number over a circle takes the colour that reads on the circle's fill,
// on its ring where a thick ring fills the circle, or on the window where
// the circle is hollow. Figures wider than the
// circle stand on the window too, so they take a colour that reads on both,
// or are ringed where no colour does. Hatching crosses any figure, so over
// a hatched circle the number stands on a light backing of its own.
// Set the number's font first: the figures are measured in it.
void readableOn(forms::Label& number, const forms::Shape& circle, forms::Colour windowBack);

// A number whose colour means something keeps it; where that colour does
// not contrast enough with the ground beside it, the figures are ringed in
// black or white, whichever contrasts the more with them, so that the
// lines around the number still show.
void readableBeside(forms::Label& number, forms::Colour ground);

// What a label's figures stand on: its own back where it has one, else its
// window's or container's back and every line, shape, label and picture
// drawn under it.
std::vector<forms::Colour> groundsBehind(const forms::Label& text);

// A text the player reads to play (the status line, the counts, the turn
// markers, the moves left, GAME OVER) keeps its colour, which names a player
// or says what kind of text it is; where that colour does not contrast
// enough with something it stands on (4.5 to 1, large type 3 to 1), its
// figures are ringed in black or white, as a grid number's are. Run again
// whenever its colour, or what lies under it, changes.
void readableOnItsGround(forms::Label& text);
// The ring readableOnItsGround() gives `text` now, or none.
std::optional<forms::Colour> ringOnItsGround(const forms::Label& text);

// The text takes a colour that means something, the player to move for a
// status line, and stays readable in it.
void showInColour(forms::Label& text, forms::Colour colour);

// The texts of a board's panel that the player reads to play, under the
// names every board gives them, each made readable where it lies; a board
// runs this once its design is complete. A colour that changes later goes
// through showInColour, and GAME OVER is made readable as it shows.
template <class Board>
void readablePlayTexts(Board& b) {
  auto text = [](auto& handle) {
    if (handle.loaded()) readableOnItsGround(*handle);
  };
  for (auto* handle : {&b.statusLine, &b.blueScore, &b.redScore, &b.blueTurnMarker, &b.redTurnMarker}) text(*handle);
  if constexpr (requires { b.movesLeft; }) text(b.movesLeft);
  if constexpr (requires { b.movesLeftHeading; }) text(b.movesLeftHeading);
  if constexpr (requires { b.lineMovesLeft; }) text(b.lineMovesLeft);
  if constexpr (requires { b.claimsOrSafeMovesLeft; }) text(b.claimsOrSafeMovesLeft);
  if constexpr (requires { b.lastMove; }) text(b.lastMove);
}

// A stroke of a board's drawing, in twips, and the most pixels wide it is
// drawn in any state of the game: a played line is drawn wider than a free
// one.
struct Stroke {
  int x1, y1, x2, y2;
  int width = 1;
  bool operator==(const Stroke&) const = default;
};
inline Stroke strokeOf(const forms::Line& line, int widest = 1) {
  return {line.x1, line.y1, line.x2, line.y2, std::max(widest, line.borderWidth)};
}
// The strokes of every line of `lines`, in index order, each drawn at most
// `widest` pixels wide.
std::vector<Stroke> strokesOf(const forms::Array<forms::Line>& lines, int widest = 1);

// What a board shows beside its drawing in some state of its game, under the
// names every board gives it: the status line, the game's name, the players'
// names, counts and "Your turn" markers, the counts of moves left, the last
// move, the results and hints, the move clock's strip, New game and the
// keypad. A number that lies under one of them, or over it, is cut in the
// state where it shows, so the numbers keep clear of all of them, shown or
// not. A board adds what it shows beside its drawing under names of its own.
template <class Board>
std::vector<const forms::Control*> besideTheDrawing(const Board& b) {
  std::vector<const forms::Control*> out;
  auto add = [&](const auto& handle) {
    if (handle.loaded()) out.push_back(handle.pointer());
  };
  add(b.statusLine);
  add(b.blueScore);
  add(b.redScore);
  add(b.blueTurnMarker);
  add(b.redTurnMarker);
  if constexpr (requires { b.bluePlayerName; }) add(b.bluePlayerName);
  if constexpr (requires { b.redPlayerName; }) add(b.redPlayerName);
  if constexpr (requires { b.newGameButton; }) add(b.newGameButton);
  if constexpr (requires { b.gameName; }) add(b.gameName);
  if constexpr (requires { b.movesLeft; }) add(b.movesLeft);
  if constexpr (requires { b.movesLeftHeading; }) add(b.movesLeftHeading);
  if constexpr (requires { b.lineMovesLeft; }) add(b.lineMovesLeft);
  if constexpr (requires { b.claimsOrSafeMovesLeft; }) add(b.claimsOrSafeMovesLeft);
  if constexpr (requires { b.safeMovesLeft; }) add(b.safeMovesLeft);
  if constexpr (requires { b.lastMove; }) add(b.lastMove);
  if constexpr (requires { b.resultsList; }) add(b.resultsList);
  if constexpr (requires { b.scorePanel; }) add(b.scorePanel);
  if constexpr (requires { b.hintsList; }) add(b.hintsList);
  if constexpr (requires { b.suddenDeath.strip; }) add(b.suddenDeath.strip);
  if constexpr (requires { b.keypad; }) {
    add(b.keypad.entry);
    add(b.keypad.enterButton);
    add(b.keypad.clearButton);
    add(b.keypad.panel);
    add(b.keypad.openButton);
    add(b.keypad.closeButton);
    for (int digit : b.keypad.digits.indices()) out.push_back(&b.keypad.digits[digit]);
  }
  return out;
}

// Lays out a board's numbers beside their lines, one after the other. A
// number stays where its board puts it unless its figures would lie on a
// stroke, or on the middle of a stroke, where the player looks for a line,
// or so near a number laid out before it that the two read as one, or on
// anything the board shows beside its drawing, or unless another stroke
// lies as near it as its own line does. Then it moves the least it can,
// staying beside its own line and nearer that line than any other stroke,
// so that it still names that line; where no spot near it is clear of every
// stroke, it may lie on a stroke away from its middle. Strokes are taken
// as wide as they are drawn at their widest.
//
// A board lays out the same numbers beside the same drawing at every
// opening, and the search is the costliest step of opening it: what the
// search finds is kept for the rest of the run and given again whenever the
// same numbers are asked for, in the same order, beside the same strokes and
// controls in a window of the same size.
class NumbersBeside {
 public:
  // The strokes the board may show and the controls it shows beside them in
  // some state of its game (besideTheDrawing()); its numbers stay inside
  // `window`.
  NumbersBeside(const forms::Form& window, std::vector<Stroke> strokes, std::vector<const forms::Control*> beside);
  // `number` with its font and its board's place set. `line` is the line it
  // names, in its place, drawn within `spread` twips of it where the board
  // draws a line as several strokes side by side; `figures` the most
  // figures it shows.
  void place(forms::Label& number, const Stroke& line, int spread, int figures);
  // Where a board may put a number: beside a stroke that draws its line,
  // the label's top left corner at (left, top).
  struct Choice {
    Stroke line;
    int left, top;
    bool operator==(const Choice&) const = default;
  };
  // A line drawn in several places: the number beside the first of
  // `choices` near which a spot holds it, each looked at in turn; where none
  // does, at the first.
  void place(forms::Label& number, const std::vector<Choice>& choices, int spread, int figures);

  struct Box {
    double left, top, right, bottom;
    bool operator==(const Box&) const = default;
  };

  // How many layouts are kept, and forgetting them, so that the next is
  // searched for anew: for timing the search.
  static std::size_t layoutsKept();
  static void forgetLayouts();

 private:
  // Boxes filed by the cells of a coarse grid over the window that they
  // reach, so that a question about an area is asked only of what lies near
  // it: a number looks at a thousand spots, each against every stroke and
  // every number laid out before it.
  class Filed {
   public:
    explicit Filed(const Box& area);
    // Files box i, grown by `reach` across and `reachDown` up and down.
    void add(int i, const Box& box, double reach = 0, double reachDown = 0);
    // Whether `holds(i)` for a box i filed within `slack` of `area`.
    template <typename Holds>
    bool anyNear(const Box& area, const Holds& holds) const;
    // How near a box has to come: one that keeps farther from an area than
    // this, grown as it was filed, holds nothing of it, whatever the
    // rounding.
    static constexpr double slack = 2;

   private:
    int column(double x) const;
    int row(double y) const;
    double left_, top_;
    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
  };

  // The line a number names and the strokes round it: those that draw the
  // line, and the stretches of every other stroke near it that run apart
  // from it, where the player can tell the two lines apart. Where another
  // line's stroke runs along the line, both are drawn as one.
  struct Surroundings {
    Stroke line;
    std::vector<Stroke> own, apart;
  };
  Surroundings surroundingsOf(const Stroke& line, int spread, const Box& near) const;

  // A number's figures as it shows them, from one figure to the most it
  // shows, where its board puts it first, and the space of its font.
  struct Figures {
    std::vector<Box> shown;
    double space;
    const Box& widest() const { return shown.back(); }
  };
  // How far a number moves from where its board puts it first.
  struct Move {
    double x, y;
  };
  // The nearest spot beside one of the choices where the figures fit, clear
  // of every stroke or only of their middles, and lie `nearer` their line
  // than any other.
  std::optional<Move> spotBeside(const Figures& figures, std::span<const Choice> choices,
                                 const std::vector<Surroundings>& rounds, bool offStrokes, double nearer) const;
  // The spot beside one of the choices where the figures fit, clear of
  // every stroke or only of their middles, and lie the most nearer their
  // line than any other, if nearer at all.
  std::optional<Move> spotNearestItsLine(const Figures& figures, std::span<const Choice> choices,
                                         const std::vector<Surroundings>& rounds, bool offStrokes) const;
  // The spot on one of the choices' lines, the figures' middle on it, where
  // the other lines lie farthest off.
  std::optional<Move> spotOnLine(const Figures& figures, std::span<const Choice> choices,
                                 const std::vector<Surroundings>& rounds) const;
  // Where the figures go: the first of the spots above that any choice
  // gives.
  std::optional<Move> search(const Figures& figures, std::span<const Choice> choices, int spread) const;
  void placeAmong(forms::Label& number, std::span<const Choice> choices, int spread, int figures);
  bool fits(const Box& figures, double space) const;

  bool clearOfStrokeMiddles(const Box& figures) const;
  bool clearOfStrokes(const Box& figures) const;
  bool clearOfBeside(const Box& figures) const;
  bool apartFromPlaced(const Box& figures, double space) const;
  double nameMargin(const Box& figures, const Surroundings& round) const;

  std::vector<Stroke> strokes_;
  double widestHalf_ = 0;  // half the widest stroke, in twips
  // The stretch round each stroke's middle that numbers keep clear of, the
  // same for every number: worked out once.
  struct Middle {
    double x1, y1, x2, y2;
  };
  std::vector<Middle> middles_;
  Box area_;
  std::vector<Box> beside_;
  std::vector<Box> placed_;
  std::vector<double> spaces_;
  // The strokes, their middles, the controls beside and the numbers placed,
  // filed for the search; a layout kept needs none of them.
  std::optional<Filed> strokeCells_, middleCells_, besideCells_, placedCells_;
  void fileForSearch();
  void filePlaced(std::size_t i);

  // All that place() reads of a number and its choices.
  struct Asked {
    double fontSize;
    bool autoSize;
    forms::Alignment alignment;
    int width;
    std::vector<Choice> choices;
    int spread, figures;
    bool asks(const forms::Label& number, std::span<const Choice> choices, int spread, int figures) const;
  };
  // A drawing's numbers, in the order they were laid out, each with the
  // move the search found for it.
  struct Layout {
    Box area;
    std::vector<Stroke> strokes;
    std::vector<Box> beside;
    std::vector<std::pair<Asked, std::optional<Move>>> laidOut;
  };
  static std::vector<std::shared_ptr<Layout>>& keptLayouts();
  std::shared_ptr<Layout> layout_;
  // How many numbers this layout has placed, and whether each was asked
  // for as it was when the layout was kept: past the first that was not,
  // the numbers before differ, and every spot is searched for.
  std::size_t asked_ = 0;
  bool asKept_ = true;
};

// Where a number shows the figures of its caption, and the ring round them,
// in twips from its window.
NumbersBeside::Box figuresBox(const forms::Label& number);

}  // namespace shell
