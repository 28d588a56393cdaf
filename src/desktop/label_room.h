// A label's room: the part of its box its text may take, the room round it
// that nothing else takes, and the colour it stands on; what the texts drawn
// before it took keeps it clear of them.
#pragma once

#include <QRectF>
#include <vector>

#include "forms/runtime.h"

namespace desktop {

// What the texts drawn at a fraction of their size so far in one paint
// take, their figures and their plates, in logical pixels: the texts drawn
// after them keep clear of it.
using Taken = std::vector<QRectF>;

// The part of a label's box `r` no other control covers, cut at the edge
// of any that covers an end or a side of it, and at any line that crosses
// it beside the design's `figures` (lines under the figures and shapes lie
// under texts); and
// the room round that part that no other control and no edge of the
// label's container takes: along its rows as far as the nearest control
// beside it, and up and down as far as the nearest one above and below.
// Lines and shapes the box does not meet are part of the board, no room
// for a text, and texts drawn before (`taken`) and captions with nothing
// behind them are kept a few device pixels (`pixel` logical pixels each)
// away, so that two texts never read as one; and that room once more with
// the shapes left out, where only the lines bound it.
struct RoomOfLabel {
  QRectF box, free, freeOfLines;
};
RoomOfLabel roomOfLabel(const forms::Runtime& rt, const forms::Label& label, const QRectF& r, const QRectF& figures,
                        const Taken& taken, double pixel);

// The colour a label stands on where nothing else is drawn: its
// container's back, else its window's.
forms::Colour groundOf(const forms::Label& label);

}  // namespace desktop
