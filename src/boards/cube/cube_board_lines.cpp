// The cube board's scored line games: Ostrel, where the fourth side of a
// square scores it, and Plexor (Lines), where the twelfth edge of a cube
// scores it. A scorer moves again; in a one-player Ostrel game the computer
// (Red) completes any square with three sides, else draws a line that gives
// no square its third side.
#include <algorithm>
#include <vector>

#include "boards/cube/hotspots.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/palette.h"
#include "shell/results.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {
constexpr int ostrelFlashMs = 500;
constexpr int cubeFlashMs = 1000;
constexpr int computerLineMs = 1000;
constexpr int thinkingMs = 1000;
}  // namespace

// ---- numbering ----------------------------------------------------------------

int CubeBoard::positionline(int position) const { return lineAtPlace(view, position); }
int CubeBoard::viewlineNow(int line) const { return viewline(view, line); }

void CubeBoard::markmov(int line) {
  if (line < 1 || line > lines) return;
  Label12->caption = "Last move: " + numText(shownline(line));
}

void CubeBoard::lastmovehotspot(int hotspot) {
  Label12->caption = "Last move: " + numText(shownline(positionline(hotspotline(hotspot))));
}

// ---- the player's line ------------------------------------------------------------

void CubeBoard::Label22_Click(int hotspot) {
  if (busy == 1 || !lineMode() || hotspot < 0 || hotspot >= hotspots) return;
  // A finished Line Thwonk game takes no further move and keeps its window.
  const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
  if (lineThwonk && std::none_of(lineowner.begin() + 1, lineowner.begin() + lines + 1, [](std::int32_t o) { return o == 0; }))
    return;
  for (int s = 1; s <= squares; ++s) Label9[s].visible = false;
  Label12->caption = "Last move: ";
  Command5_Click();
  sdz->enabled = xq->enabled = false;
  Picture2->visible = false;
  if (Timer3->enabled()) return;
  shint->enabled = bhint->enabled = false;
  if (lineThwonk) {
    lineThwonkClick(hotspot);
    return;
  }

  Host& host = runtime().host();
  left = host.screenWidth() / 2 - width / 2;
  top = host.screenHeight() / 2 - height / 2;
  cuscore->checked = false;
  const int position = hotspotline(hotspot);
  const int line = positionline(position);
  // A refused line changes nothing, the move clock included.
  if (lineowner[static_cast<std::size_t>(line)] != 0) {
    badmove();
    return;
  }
  suddenDeath.stop();
  Colour colour = palette::bluecolour;
  if (turn == 1) {
    turn = 0;
    colour = palette::redcolour;
    Label3->visible = false;
    Label4->visible = true;
    mover = redOwner;
  } else {
    turn = 1;
    Label3->visible = true;
    Label4->visible = false;
    mover = blueOwner;
  }
  linestate[static_cast<std::size_t>(line)] = static_cast<int>(Label33->backColour);
  LN[position].borderWidth = drawnWidth;
  LN[position].borderColour = colour;
  lineowner[static_cast<std::size_t>(line)] = mover;
  markmov(line);
  Label8->caption.clear();
  if (gamemode == PlexorLines) {
    for (int c = 1; c <= cubes; ++c)
      for (int e = 1; e <= 12; ++e)
        if (cubeline[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] == line)
          edgeowner[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] = mover;
  } else {
    for (int s = 1; s <= squares; ++s)
      for (int k = 1; k <= 4; ++k)
        if (cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] == line)
          sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = mover;
  }
  linescore();
}

void CubeBoard::badmove() {
  Label8->caption = "      ";
  setFocus(*Option1);
  runtime().msgBox("   Invalid move!");
  keypad.entry->text.clear();
  setFocus(*keypad.entry);
}

// ---- flashes ------------------------------------------------------------------------

void CubeBoard::flashon(int count) {
  for (int i = 1; i <= count; ++i) {
    const int stroke = flashlist[static_cast<std::size_t>(i)];
    if (LN.contains(stroke)) LN[stroke].borderColour = palette::flashcolour;
  }
}

void CubeBoard::flashoff(int count) {
  for (int i = 1; i <= count; ++i) {
    const int stroke = flashlist[static_cast<std::size_t>(i)];
    if (LN.contains(stroke)) LN[stroke].borderColour = linecolour[static_cast<std::size_t>(i)];
  }
}

// ---- the referee ------------------------------------------------------------------------

// One judging of the board: credits what the last line completed, gives a
// scorer the turn back, announces it and flashes each completion.
void CubeBoard::refereePass(bool& scored) {
  setFocus(*Option1);
  const bool cubeGame = game[PlexorLines].checked;
  std::vector<int> completed;
  if (cubeGame) {
    for (int c = 1; c <= cubes; ++c) {
      int edges = 0;
      for (int e = 1; e <= 12; ++e) edges += edgeowner[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] != 0;
      sidecount[static_cast<std::size_t>(c)] = edges;
      if (edges == 12 && cellscored[static_cast<std::size_t>(c)] == 0) completed.push_back(c);
    }
  } else {
    for (int s = 1; s <= squares; ++s) {
      int sides = 0;
      for (int k = 1; k <= 4; ++k) sides += sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] != 0;
      sidecount[static_cast<std::size_t>(s)] = sides;
      if (sides == 4 && cellscored[static_cast<std::size_t>(s)] == 0) completed.push_back(s);
    }
  }
  const int k = static_cast<int>(completed.size());
  if (k > 0) {
    if (turn == 1) {
      turn = 0;
      Label3->visible = false;
      Label4->visible = true;
      Label5->caption = numText(static_cast<long long>(val(Label5->caption)) + k);
    } else {
      turn = 1;
      Label3->visible = true;
      Label4->visible = false;
      Label6->caption = numText(static_cast<long long>(val(Label6->caption)) + k);
    }
  }
  const std::string name = turn == 1 ? "Red" : "Blue";
  switch (k) {
    case 0:
      Label33->foreColour = turn == 1 ? palette::redtextcolour : palette::bluecolour;
      Label33->caption = "No score    " + name + "'s turn.";
      break;
    case 1: Label33->caption = cubeGame ? " Score!      " + name + " goes again." : " Score!      " + name + "'s turn now."; break;
    case 2: Label33->caption = "  Double score!      Two cool!"; break;
    case 3: Label33->caption = "  Triple score!      Awesome!"; break;
    default: Label33->caption = " Quadruple score!   Killer move!"; break;
  }
  if (k > 0 && !cubeGame) Label33->foreColour = turn == 1 ? palette::redtextcolour : palette::bluecolour;

  // Each completion flashes where the current view draws its lines.
  const int count = cubeGame ? 12 : 4;
  for (int item : completed) {
    cellscored[static_cast<std::size_t>(item)] = 1;
    for (int j = 1; j <= count; ++j) {
      const int line = cubeGame ? cubeline[static_cast<std::size_t>(item)][static_cast<std::size_t>(j)]
                                : cellline[static_cast<std::size_t>(item)][static_cast<std::size_t>(j)];
      flashlist[static_cast<std::size_t>(j)] = viewlineNow(line);
      linecolour[static_cast<std::size_t>(j)] = LN[viewlineNow(line)].borderColour;
    }
    flashon(count);
    runtime().pause(cubeGame ? cubeFlashMs : ostrelFlashMs, PauseMode::ProcessEvents);
    flashoff(count);
  }
  scored = k > 0;
}

void CubeBoard::linescore() {
  xq->enabled = sdz->enabled = false;
  suddenDeath.stop();
  for (int s = 1; s <= squares; ++s) Label9[s].visible = false;
  keypad.entry->text.clear();
  for (;;) {
    bool scored = false;
    refereePass(scored);
    int free = 0;
    for (int j = 1; j <= lines; ++j) free += lineowner[static_cast<std::size_t>(j)] == 0;
    Label34->caption = numText(free);
    Label34->caption.append(" moves left");
    if (free == 0) {
      endOfGame();
      return;
    }
    if (turn == 1 && onePlayer() && gamemode == Ostrel) {
      busy = 1;
      // The computer completes the lowest square with three drawn sides and
      // is judged again; otherwise it draws its last line of the turn.
      std::fill(sidecount.begin(), sidecount.end(), 0);
      for (int s = 1; s <= squares; ++s)
        for (int k = 1; k <= 4; ++k)
          sidecount[static_cast<std::size_t>(s)] += sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] != 0;
      turn = 0;
      int three = 0;
      for (int s = squares; s >= 1; --s)
        if (sidecount[static_cast<std::size_t>(s)] == 3) three = s;
      if (three != 0) {
        for (int k = 1; k <= 4; ++k)
          if (sideowner[static_cast<std::size_t>(three)][static_cast<std::size_t>(k)] == 0) {
            drawComputerLine(cellline[static_cast<std::size_t>(three)][static_cast<std::size_t>(k)]);
            break;
          }
        continue;
      }
      computerLine();
      return;
    }
    keypadReady();
    return;
  }
}

// The computer's line that gives no square its third side, if it can.
void CubeBoard::computerLine() {
  std::vector<bool> guarded(lines + 1, false);
  for (int s = 1; s <= squares; ++s)
    if (sidecount[static_cast<std::size_t>(s)] == 2)
      for (int k = 1; k <= 4; ++k) guarded[static_cast<std::size_t>(cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)])] = true;
  auto collect = [&](bool safeOnly) {
    int n = 0;
    for (int j = 1; j <= lines; ++j)
      if (lineowner[static_cast<std::size_t>(j)] == 0 && !(safeOnly && guarded[static_cast<std::size_t>(j)]))
        safelist[static_cast<std::size_t>(++n)] = j;
    return n;
  };
  int n = collect(true);
  if (n == 0) {
    if (hnt->checked) runtime().msgBox("No good moves left");
    n = collect(false);
  }
  const int r = std::clamp(randomPick(runtime().rnd(), n), 1, n);
  const int line = safelist[static_cast<std::size_t>(r)];
  runtime().pause(thinkingMs, PauseMode::ProcessEvents);
  int free = 0;
  for (int j = 1; j <= lines; ++j) free += lineowner[static_cast<std::size_t>(j)] == 0;
  Label34->caption = numText(free - 1);
  Label34->caption.append(" moves left");
  drawComputerLine(line);
  refreshHints();
  Label3->visible = false;
  Label4->visible = true;
  Label33->foreColour = palette::bluecolour;
  Label33->caption = "No score    Blue's turn.";
  busy = 0;
  // The person is to move: time that move in full.
  suddenDeath.restart(onePlayer());
}

void CubeBoard::drawComputerLine(int line) {
  Line& stroke = LN[viewlineNow(line)];
  stroke.borderWidth = drawnWidth;
  stroke.borderColour = palette::flashcolour;
  runtime().pause(computerLineMs, PauseMode::ProcessEvents);
  stroke.borderColour = palette::redcolour;
  markmov(line);
  lineowner[static_cast<std::size_t>(line)] = redOwner;
  linestate[static_cast<std::size_t>(line)] = static_cast<int>(Label33->backColour);
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k)
      if (cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] == line)
        sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = redOwner;
}

// The lines that give nothing away, read off the board as the person now
// finds it.
void CubeBoard::refreshHints() {
  std::array<int, 37> drawn{};
  std::vector<bool> guarded(lines + 1, false);
  for (int s = 1; s <= squares; ++s) {
    for (int k = 1; k <= 4; ++k)
      drawn[static_cast<std::size_t>(s)] += sideowner[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] != 0;
    if (drawn[static_cast<std::size_t>(s)] == 2)
      for (int k = 1; k <= 4; ++k) guarded[static_cast<std::size_t>(cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)])] = true;
  }
  List3->clear();
  int count = 0;
  for (int j = 1; j <= lines; ++j)
    if (lineowner[static_cast<std::size_t>(j)] == 0 && !guarded[static_cast<std::size_t>(j)]) {
      ++count;
      List3->addItem(numText(shownline(j)));
    }
  if (count == 0) {
    if (Label35->visible) Label34->caption = "No non-scoring moves left";
    Label35->visible = false;
    List3->visible = false;
  }
  Label35->caption = numText(count);
  Label35->caption.append(" non-scoring moves left");
}

void CubeBoard::keypadReady() {
  keypad.entry->foreColour = Label33->foreColour;
  keypad.enterButton->isDefault = true;
  setFocus(*keypad.entry);
  // In a one-player game the person is to move again: time that move.
  if (turn == 0) suddenDeath.restart(onePlayer());
}

// ---- end of a game ------------------------------------------------------------------------

void CubeBoard::endOfGame() {
  Command2_Click();
  shell::recordgame({*List4, *Label5, *Label6, Label7[5], Label7[6], Label15, "\t\t"});
  Command7->isDefault = true;
  setFocus(*Command7);
}

}  // namespace cube
