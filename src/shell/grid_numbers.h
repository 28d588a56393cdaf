// How a grid number, and any text the player reads to play, reads on
// whatever it stands on.
#pragma once

#include <optional>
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

// A stroke of a board's drawing, in twips.
struct Stroke {
  int x1, y1, x2, y2;
};
inline Stroke strokeOf(const forms::Line& line) { return {line.x1, line.y1, line.x2, line.y2}; }
// The strokes of every line of `lines`, in index order.
std::vector<Stroke> strokesOf(const forms::Array<forms::Line>& lines);

// Lays out a board's numbers beside their lines, one after the other. A
// number stays where its board puts it unless its figures would lie on a
// stroke, or on the middle of a stroke, where the player looks for a line,
// or so near a number laid out before it that the two read as one. Then it
// moves the least it can, staying beside its own line and nearer that line
// than any other stroke, so that it still names that line; where no spot
// near it is clear of every stroke, it may lie on a stroke away from its
// middle.
class NumbersBeside {
 public:
  // The strokes the board may show; its numbers stay inside `window`.
  NumbersBeside(const forms::Form& window, std::vector<Stroke> strokes);
  // `number` with its font and its board's place set. `line` is the line it
  // names, drawn `spread` twips either side of it where the board draws a
  // line as several side by side; `figures` the most figures it shows.
  void place(forms::Label& number, const Stroke& line, int spread, int figures);

  struct Box {
    double left, top, right, bottom;
  };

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

  bool clearOfStrokeMiddles(const Box& figures) const;
  bool clearOfStrokes(const Box& figures) const;
  bool apartFromPlaced(const Box& figures, double space) const;
  bool nearestToOwnLine(double x, double y, const Stroke& line, int spread) const;

  std::vector<Stroke> strokes_;
  // The stretch round each stroke's middle that numbers keep clear of, the
  // same for every number: worked out once.
  struct Middle {
    double x1, y1, x2, y2;
  };
  std::vector<Middle> middles_;
  Box area_;
  Filed strokeCells_, middleCells_;
  std::vector<Box> placed_;
  Filed placedCells_;
  std::vector<double> spaces_;
};

}  // namespace shell
