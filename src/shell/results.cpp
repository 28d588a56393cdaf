#include "shell/results.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/keypad.h"
#include "shell/palette.h"

namespace shell {

using forms::numText;
using forms::val;

void buildGameOverWords(forms::Form& window, forms::Array<forms::Label>& words,
                        std::initializer_list<GameOverWord> table, bool autoSize, bool hidden) {
  for (const GameOverWord& w : table) {
    forms::Label& word =
        forms::dress(window.make(words, "gameOverWords", w.index), w.word, w.colour, palette::boardGrey, 72, false);
    word.font.name = "Arial";
    word.backStyle = forms::BackStyle::Transparent;
    if (autoSize) word.autoSize = true;
    word.setBounds(w.left, w.top, w.width, 1605);
    if (hidden) word.visible = false;
  }
}

void countsUnderHeadings(forms::ListBox& list, const forms::Label& blueHeading, const forms::Label& redHeading,
                         const std::string& separator) {
  const forms::Runtime& runtime = list.form().runtime();
  auto textStart = [&](const forms::Label& heading) {
    int x, y, w, h;
    runtime.bounds(heading, x, y, w, h);
    const int spare = w - runtime.textSize(heading).width;
    switch (heading.alignment) {
      case forms::Alignment::Right: return x + spare - list.absLeft();
      case forms::Alignment::Center: return x + spare / 2 - list.absLeft();
      default: return x - list.absLeft();
    }
  };
  // Columns two figures apart.
  const int gap = runtime.textSize(list.font, "00").width;
  const int blue = std::max(textStart(blueHeading), runtime.textSize(list.font, "Round 99 -Blue").width + gap);
  const int red = std::max(textStart(redHeading), blue + runtime.textSize(list.font, "000").width + gap);
  const int tabs = static_cast<int>(separator.size());
  list.tabStops.clear();
  for (const int column : {blue, red})
    for (int before = tabs - 1; before >= 0; --before) list.tabStops.push_back(column - before);
}

std::string winnerWord(double blue, double red) {
  if (red == blue) return "Tie";
  return red < blue ? "Blue" : "Red";
}

namespace {
// A number in the general format: no fraction when it is whole.
std::string generalNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}
}  // namespace

void endTurnDisplay(forms::Label* statusLine, forms::Label* blueTurnMarker, forms::Label* redTurnMarker) {
  for (forms::Label* marker : {blueTurnMarker, redTurnMarker})
    if (marker) marker->visible = false;
  // The last move's words would announce a move that never comes; "Thwonk!"
  // names the automatic move that ended the game, and stays.
  if (statusLine && statusLine->caption != "Thwonk!") statusLine->caption.clear();
}

void recordgame(const Scoreboard& b, Counts finished) {
  if (!b.totals) throw std::logic_error("recordgame: the scoreboard has no running totals");
  Counts& totals = *b.totals;
  const double game = (b.list.listCount() + (b.startsBlank ? 2 : 3)) / 3.0;
  const std::string& tab = b.separator;
  b.list.addItem("Round " + generalNumber(game) + " -" + winnerWord(finished.blue, finished.red) + tab +
                 numText(finished.blue) + tab + numText(finished.red));
  totals.blue += finished.blue;
  totals.red += finished.red;
  b.blueSubtotal.caption = numText(totals.blue);
  b.redSubtotal.caption = numText(totals.red);
  b.list.addItem("  Subtotal -" + winnerWord(totals.blue, totals.red) + tab + b.blueSubtotal.caption + tab +
                 b.redSubtotal.caption);
  b.list.addItem(" ");
  for (int i : b.gameOver.indices()) b.gameOver[i].visible = true;
  // The words read on whatever the game left under them, their dark grey
  // shadows included.
  for (int i : b.gameOver.indices())
    if (b.gameOver[i].foreColour != forms::colours::darkGrey) readableOnItsGround(b.gameOver[i]);
  endTurnDisplay(b);
  if (b.newGame) b.newGame->isDefault = true;
  // The keypad's box goes with the keypad: New game takes the keyboard, so
  // that Enter starts the next game.
  if (b.keypad) {
    b.keypad->hideAtGameEnd();
    if (b.newGame) b.newGame->form().setFocus(*b.newGame);
  }
}

}  // namespace shell
