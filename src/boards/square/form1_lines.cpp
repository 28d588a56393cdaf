// The beginner square board's line games: the player's line move, the
// Orbfield twins, the Ostrel and Zendle referee with the computer's lines,
// and the Line Thwonk turn flow.
#include <algorithm>

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "boards/square/form1.h"

namespace square {

using namespace forms;
namespace palette = shell::palette;

namespace {
// Owner codes kept in lineowner and sideowner. 0 means free, so any nonzero code makes a line
// unclickable. The Line Thwonk computer gets a code of its own, apart from the person's.
constexpr int red = 1, blue = 2, thwonkComputer = 255;
}  // namespace

// The scores live only as the counter labels' text. They are parsed back here so that
// scoreCompletedCells can add the cells just completed.
int Form1::blueCount() const { return static_cast<int>(val(Label5[0].caption)); }
int Form1::redCount() const { return static_cast<int>(val(Label6->caption)); }

// ---- the player's line ------------------------------------------------------

void Form1::Label1_Click(int line) {
  // busy is 1 while checkwins plays the computer's lines. computerLine pauses with events
  // processed, so without this check a click could land mid-reply.
  if (busy == 1) return;
  if (lineowner[static_cast<std::size_t>(line)] != 0) {
    runtime().msgBox("Invalid move!");
    return;
  }
  ln1[line].borderWidth = 8;
  Colour colour = palette::bluecolour;
  // gamemode holds the Games Menu index that game_Click stored. The circle games hide these line
  // areas, so below 5 this branch serves Ostrel and Zendle, and the else branch serves Line
  // Thwonk.
  if (gamemode < 5) {
    // turn 1 means Red is to move, so this line is Red's and the turn passes to Blue. Example:
    // Blue clicks with turn 0; the line is blue, mover becomes 2 and turn becomes 1, which lets
    // checkwins see Red to move.
    if (turn == 1) {
      turn = 0;
      colour = palette::redcolour;
      Label4[0].visible = false;
      Label4[1].visible = true;
      mover = red;
    } else {
      turn = 1;
      colour = palette::bluecolour;
      Label4[0].visible = true;
      Label4[1].visible = false;
      mover = blue;
    }
  } else {
    // In Line Thwonk the status line's colour already names the mover. Both people's lines are
    // recorded under the one owner code.
    colour = Label33->foreColour;
    mover = red;  // either player's Line Thwonk line
  }
  ln1[line].borderColour = colour;
  lineowner[static_cast<std::size_t>(line)] = mover;
  // orbfld marks the twin with owner 1. recordSides then runs and gives the twin's side the
  // mover's code, so Zendle's per-player count sees it.
  if (orbfield()) orbfld(line);
  recordSides(line, mover);
  // A Line Thwonk move also draws and takes every neighbour line. Their cell sides are not
  // recorded, because recountCircles judges cells by line width and colour, not by sideowner.
  if (gamemode == LineThwonk) {
    for (int n : neighbourLines(line, orbfield())) {
      ln1[n].borderColour = colour;
      ln1[n].borderWidth = 8;
      lineowner[static_cast<std::size_t>(n)] = mover;
    }
  }
  // Each accepted line gives the next player the full time again.
  suddenDeath.timeleft = suddenDeath.timelimit;
  if (gamemode == LineThwonk)
    checklinemoves();
  else
    checkwins();
}

// The sides `line` forms, and on Orbfield the side its twin forms.
void Form1::recordSides(int line, int owner) {
  // Every cell side this line forms takes the owner's code.
  for (const CellSide& s : sidesOf(line))
    sideowner[static_cast<std::size_t>(s.cell)][static_cast<std::size_t>(s.side)] = owner;
  if (!orbfield()) return;
  if (auto twin = twinOf(line))
    sideowner[static_cast<std::size_t>(twin->side.cell)][static_cast<std::size_t>(twin->side.side)] = owner;
}

// Draws the twin of an Orbfield line. It runs after the line itself is marked drawn.
void Form1::orbfld(int line) {
  // The colour of the move that drew the line: in Ostrel the player has
  // flipped `turn` before this call, so 1 means Blue has just drawn.
  Colour colour = turn == 1 ? palette::bluecolour : palette::redcolour;
  // Line Thwonk colours the line before calling here, so the twin copies that colour. The other
  // games take the colour from turn, because Line Thwonk leaves turn unchanged.
  if (gamemode == LineThwonk) colour = ln1[line].borderColour;
  const auto twin = twinOf(line);
  if (!twin) return;
  ln1[twin->line].borderWidth = 8;
  ln1[twin->line].borderColour = colour;
  // The twin becomes taken, so clicking it is refused.
  lineowner[static_cast<std::size_t>(twin->line)] = 1;
  sideowner[static_cast<std::size_t>(twin->side.cell)][static_cast<std::size_t>(twin->side.side)] = 1;
}

// ---- the Ostrel and Zendle referee ----------------------------------------------

void Form1::countSides(bool onlyMover, std::array<int, 26>& sidecount) const {
  // With onlyMover (Zendle), a side counts only if the player whose line it was owns it. Otherwise
  // any owned side counts. Example: a cell whose sides are red, red, blue and free gives 3 in
  // Ostrel, but 2 for a red mover in Zendle.
  sidecount.fill(0);
  for (int cell = 1; cell <= cells; ++cell)
    for (int side = 1; side <= 4; ++side) {
      const int owner = sideowner[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)];
      if (onlyMover ? owner == mover : owner != 0) ++sidecount[static_cast<std::size_t>(cell)];
    }
}

// Reads flashlines. flashCells must fill flashlines and flashsaved first, and unflashcell puts the
// saved colours back.
void Form1::flashcell() {
  for (int k = 1; k <= 4; ++k) ln1[flashlines[static_cast<std::size_t>(k)]].borderColour = palette::flashcolour;
}

void Form1::unflashcell() {
  for (int k = 1; k <= 4; ++k)
    ln1[flashlines[static_cast<std::size_t>(k)]].borderColour = flashsaved[static_cast<std::size_t>(k)];
}

void Form1::repaintline() {
  // The host repaints the window before every pause; nothing to force here.
}

void Form1::checkwins() {
  lockMenus(true);
  suddenDeath.stop();
  // One member buffer is shared with scoreCompletedCells. Each pass recounts it before use.
  auto& sidecount = checkwinsSides_;
  for (;;) {
    const bool zendle = game[Zendle].checked;
    const std::vector<int> completed = scoreCompletedCells(zendle);
    flashCells(completed);
    // Scoring and flashing come before this check, so the board's last line still earns its points
    // before the game is recorded.
    if (freeLineCount() == 0) {
      recordgame();
      return;
    }
    // The computer moves only in one-player Ostrel with Red to move. Otherwise the referee
    // returns; in Ostrel the clock restarts only when Blue is to move.
    if (!(onePlayer() && turn == 1 && !zendle)) {
      // The person is to move again: time that move.
      if (turn == 0 && !zendle) suddenDeath.restart(onePlayer());
      return;
    }

    // The computer (Red) completes a three-sided cell if there is one, and
    // the referee judges that line before it moves again.
    busy = 1;
    // The count is taken before turn changes, and counts every player's sides.
    countSides(false, sidecount);
    // Setting turn to 0 makes scoring treat the computer's line as Red's, and makes orbfld colour
    // its twin red.
    turn = 0;
    // A completing line is scored on the next pass. There scoreCompletedCells sets turn to 0
    // again, so Red keeps moving until no cell has three sides.
    if (const int line = lineCompletingACell(sidecount)) {
      computerLine(line);
      continue;
    }
    // No cell has three sides here, so this line cannot complete one. Blue moves next without a
    // scoring pass.
    computerLine(computerChoice(sidecount));
    Label4[0].visible = false;
    Label4[1].visible = true;
    Label33->foreColour = palette::bluecolour;
    Label33->caption = "No score    Blue's turn.";
    busy = 0;
    suddenDeath.restart(onePlayer());
    return;
  }
}

// Credits the cells that the last line completed to its player, hands a
// scorer the next move and says so on the status line.
std::vector<int> Form1::scoreCompletedCells(bool zendle) {
  auto& sidecount = checkwinsSides_;
  countSides(zendle, sidecount);
  std::vector<int> completed;
  for (int cell = 1; cell <= cells; ++cell) {
    // cellscored keeps a cell from scoring twice. flashCells sets it, so it is not yet set for
    // cells found in this call.
    if (sidecount[static_cast<std::size_t>(cell)] != 4 || cellscored[static_cast<std::size_t>(cell)] != 0) continue;
    completed.push_back(cell);
    const Colour status = Label33->foreColour;
    // The status line still has the colour of whoever drew the last line. Red's text shade there
    // maps to the fill red.
    Shape1[cell].fillColour = status == palette::redtextcolour ? palette::redcolour : status;
  }
  const int n = static_cast<int>(completed.size());
  Colour next = Label33->foreColour;
  if (n > 0) {
    // Outside Zendle, turn flips back so the scorer moves again. Example: Blue completes one cell
    // with turn 1; turn becomes 0 and the caption reads "Blue goes again".
    if (turn == 1) {  // Blue scored
      if (!zendle) turn = 0;
      next = palette::redcolour;
      Label4[0].visible = false;
      Label4[1].visible = true;
      Label5[0].caption = numText(blueCount() + n);
    } else {  // Red scored
      if (!zendle) turn = 1;
      next = palette::bluecolour;
      Label4[0].visible = true;
      Label4[1].visible = false;
      Label6->caption = numText(redCount() + n);
    }
  }
  // In Zendle the turn passes even after a score.
  auto zendleHandover = [&](const std::string& name) {
    // Label4[1] is Blue's "Your turn" marker.
    Label4[1].visible = name == "Blue";
    Label4[0].visible = name != "Blue";
    Label33->foreColour = next;
  };
  if (n == 1 && !zendle) {
    Label33->caption = std::string(" Score!      ") + (turn == 1 ? "Red" : "Blue") + " goes again.";
  } else if (n == 1) {
    // In Zendle turn stays as it was. A Blue score with turn 1 therefore names Red as next, and
    // the status colour switches to next.
    const std::string name = turn != 1 ? "Blue" : "Red";
    zendleHandover(name);
    Label33->caption = " Score!      " + name + "'s turn now.";
  } else if (n >= 2) {
    Label33->caption = "  Double score!      Two cool!";
    if (zendle) zendleHandover(turn != 1 ? "Blue" : "Red");
  } else if (turn == 1) {
    Label33->caption = "No score    Red's turn.";
    Label33->foreColour = palette::redtextcolour;
  } else {
    Label33->caption = "No score    Blue's turn.";
    Label33->foreColour = palette::bluecolour;
  }
  return completed;
}

// Each newly completed cell shows its sides yellow for a second.
void Form1::flashCells(const std::vector<int>& completed) {
  for (int cell : completed) {
    for (int k = 1; k <= 4; ++k) {
      const int line = cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(k)];
      flashlines[static_cast<std::size_t>(k)] = line;
      flashsaved[static_cast<std::size_t>(k)] = ln1[line].borderColour;
    }
    flashcell();
    // The pause holds events, so no click is handled during the one-second flash of each cell.
    runtime().pause(1000, PauseMode::HoldEvents);
    unflashcell();
    cellscored[static_cast<std::size_t>(cell)] = 1;
  }
}

// The free side of the lowest cell with three drawn sides, or 0.
int Form1::lineCompletingACell(const std::array<int, 26>& sidecount) {
  // candidates is a member buffer used from index 1. Cells are gathered in order, so candidates[1]
  // is the lowest-numbered one.
  int k = 0;
  for (int cell = 1; cell <= cells; ++cell)
    if (sidecount[static_cast<std::size_t>(cell)] == 3) candidates[static_cast<std::size_t>(++k)] = cell;
  if (k == 0) return 0;
  const int cell = candidates[1];
  for (int side = 1; side <= 4; ++side)
    if (sideowner[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)] == 0)
      return cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)];
  return 0;
}

// A random line that gives no cell its third side, else any free line.
int Form1::computerChoice(const std::array<int, 26>& sidecount) {
  // Every side of a two-sided cell is marked unsafe, because drawing it would leave that cell one
  // line from completion for Blue. Example: a cell with top and left drawn marks all four of its
  // lines.
  std::vector<bool> unsafe(static_cast<std::size_t>(lines + 1), false);
  for (int cell = 1; cell <= cells; ++cell)
    if (sidecount[static_cast<std::size_t>(cell)] == 2)
      for (int side = 1; side <= 4; ++side)
        unsafe[static_cast<std::size_t>(cellline[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)])] = true;
  auto collect = [&](bool safeOnly) {
    int count = 0;
    // Only lines that are free and shown are offered.
    for (int line = 1; line <= lines; ++line)
      if (lineowner[static_cast<std::size_t>(line)] == 0 && ln1[line].visible &&
          !(safeOnly && unsafe[static_cast<std::size_t>(line)]))
        candidates[static_cast<std::size_t>(++count)] = line;
    return count;
  };
  int count = collect(true);
  if (count == 0) count = collect(false);
  // randomPick is 1-based here. The clamp keeps the index inside the filled part of candidates.
  const int k = randomPick(runtime().rnd(), count);
  return candidates[static_cast<std::size_t>(std::clamp(k, 1, count))];
}

void Form1::computerLine(int line) {
  ln1[line].borderWidth = 8;
  if (orbfield()) orbfld(line);
  ln1[line].borderColour = palette::flashcolour;
  repaintline();
  // Events are processed during the half-second flash so the window keeps updating. busy turns
  // clicks away meanwhile.
  runtime().pause(500, PauseMode::ProcessEvents);
  ln1[line].borderColour = palette::redcolour;
  lineowner[static_cast<std::size_t>(line)] = red;
  // Only this line's own sides are recorded. The twin's side keeps the 1 that orbfld wrote.
  for (const CellSide& s : sidesOf(line))
    sideowner[static_cast<std::size_t>(s.cell)][static_cast<std::size_t>(s.side)] = red;
}

int Form1::freeLineCount() const {
  int count = 0;
  // Free means unowned. Hidden lines count too.
  for (int line = 1; line <= lines; ++line)
    if (lineowner[static_cast<std::size_t>(line)] == 0) ++count;
  return count;
}

void Form1::recordgame() {
  // Hands the results list, both scores, both subtotals and the GAME OVER words to the shell's
  // game record.
  shell::recordgame({*List2, Label5[0], *Label6, Label7[5], Label7[6], Label15});
}

// ---- Line Thwonk ------------------------------------------------------------------

// The turn passes by the status line's colour.
void Form1::lineThwonkHandover() {
  // Any colour other than blue hands the move to Blue, and blue hands it to Red. Calling this
  // twice therefore returns to the same player.
  if (Label33->foreColour != palette::bluecolour) {
    Label33->foreColour = palette::bluecolour;
    Label33->caption = "Blue player's turn";
    Label4[1].visible = true;
    Label4[0].visible = false;
  } else {
    Label33->foreColour = palette::redcolour;
    Label33->caption = "Red player's turn";
    Label4[1].visible = false;
    Label4[0].visible = true;
  }
}

void Form1::checklinemoves() {
  // After a "Thwonk!" status the colour is not a player's, so no handover is made.
  if (Label33->caption != "Thwonk!") lineThwonkHandover();
  lockMenus(true);
  suddenDeath.stop();
  // Cells are judged by line colour: four sides of one player's colour take the circle.
  recountCircles(CircleRules::Takeover::PurpleIfFree);
  if (freeLineCount() == 0) {
    recordgame();
    return;
  }
  if (!onePlayer()) return;

  // The computer's reply (Red).
  std::vector<int> freeLines, freeInner;
  // Here a free line is one still drawn at width 1, the width New game restores.
  for (int line = 1; line <= lines; ++line)
    if (ln1[line].borderWidth == 1) freeLines.push_back(line);
  for (int line : freeLines)
    for (int k = 1; k <= 24; ++k)
      if (innerlines[static_cast<std::size_t>(k)] == line) freeInner.push_back(line);
  // The pick is 1-based, hence the k - 1 into the vector.
  auto pickFrom = [this](const std::vector<int>& list) {
    const int k = std::clamp(randomPick(runtime().rnd(), static_cast<int>(list.size())), 1, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(k - 1)];
  };
  int line = 0;
  // A nonzero orbflag from the main window makes the computer prefer free inner lines when any
  // remain.
  const bool wantsInner = services_.main().orbflag.value_or(0) != 0;
  if (wantsInner && freeInner.size() == 1)
    line = freeInner.front();
  else if (wantsInner && freeInner.size() > 1)
    line = pickFrom(freeInner);
  else
    line = pickFrom(freeLines);

  // The computer's lines are owned under its own code, apart from the person's.
  mover = thwonkComputer;
  ln1[line].borderColour = palette::redcolour;
  ln1[line].borderWidth = 8;
  lineowner[static_cast<std::size_t>(line)] = thwonkComputer;
  if (orbfield()) orbfld(line);
  recordSides(line, thwonkComputer);
  for (int n : neighbourLines(line, orbfield())) {
    ln1[n].borderColour = palette::redcolour;
    ln1[n].borderWidth = 8;
    lineowner[static_cast<std::size_t>(n)] = thwonkComputer;
  }
  // After the computer's reply the turn returns to the person before the recount, then the clock
  // restarts below.
  lineThwonkHandover();
  recountCircles(CircleRules::Takeover::PurpleIfFree);
  if (freeLineCount() == 0) {
    recordgame();
    return;
  }
  suddenDeath.restart(onePlayer());
}

}  // namespace square
