// The cube board's game modes, New game, keypad, options and score panel.
// The line and circle games fill the moves themselves.
#include "boards/cube/hotspots.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/options.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

bool CubeBoard::lineMode() const {
  return gamemode == Ostrel || gamemode == PlexorLines || gamemode == LineThwonk || gamemode == LineThwonkMove;
}

bool CubeBoard::circleMode() const {
  switch (gamemode) {
    case PlexorSquares:
    case ThwonkClassic:
    case ThwonkSetCount:
    case SuperClassic:
    case SuperSetCount:
    case ThwonkMove:
    case SuperThwonkMove: return true;
    default: return false;
  }
}

bool CubeBoard::viewButtonsShown() const {
  switch (gamemode) {
    case PlexorSquares:
    case LineThwonk:
    case SuperClassic:
    case SuperSetCount:
    case SuperThwonkMove:
    case LineThwonkMove: return false;
    default: return true;
  }
}

int CubeBoard::gridhotspot(int i) { return gridhotspotOf(i); }

int CubeBoard::lineAtHotspot(int hotspot) const { return lineAtPlace(view, hotspotline(hotspot)); }

// ---- game modes and players ---------------------------------------------------

void CubeBoard::game_Click(int index) {
  layoutset = 1;
  List3->visible = false;
  for (int s = 1; s <= squares; ++s) Line2[10 * s].visible = false;
  shint->checked = bhint->checked = hnt->checked = false;
  for (int i : game.indices()) game[i].checked = false;
  gamemode = index;
  game[index].checked = true;
  // A different game is a different clock.
  suddenDeath.stop();
  const char* name = nullptr;
  switch (index) {
    case Ostrel: name = "Game = Ostrel (Original)"; break;
    case PlexorLines: name = "Game = Plexor (Lines)"; break;
    case PlexorSquares: name = "Game = Plexor (Squares)"; break;
    case LineThwonk: name = "Game = Line Thwonk"; break;
    case ThwonkClassic: name = "Game = Thwonk (Classic)"; break;
    case ThwonkSetCount: name = "Game = Thwonk (Set count)"; break;
    case SuperClassic: name = "Game = Super Thwonk Plus (Classic)"; break;
    case SuperSetCount: name = "Game = Super Thwonk Plus (Set count)"; break;
    case ThwonkMove: name = "Game = Thwonk (Set count with Thwonk move)"; break;
    case SuperThwonkMove: name = "Game = Super Thwonk Plus (Set count with Thwonk move)"; break;
    case LineThwonkMove: name = "Game = Line Thwonk (with Thwonk move)"; break;
    default: break;
  }
  if (name) Label36->caption = name;
  if (lineMode()) lineLayout();
  if (circleMode()) circleLayout();
  if (index == Ostrel) bhint->enabled = shint->enabled = true;
  Command8[0].visible = Command8[1].visible = viewButtonsShown();
}

void CubeBoard::lineLayout() {
  grid->enabled = true;
  for (int i = 0; i <= squares; ++i) {
    Shape1[i].visible = false;
    Label9[i].visible = false;
  }
  for (int k = 1; k <= lines; ++k) Label11[k].visible = grid->checked;
  for (int h = 0; h < hotspots; ++h) Label22[h].visible = true;
  bhint->checked = shint->checked = false;
  bhint->enabled = shint->enabled = false;
  Label33->caption = "Click a line to begin playing";
  Label34->visible = true;
  Label34->caption = "54 moves left";
  Label35->visible = false;
}

void CubeBoard::circleLayout() {
  grid->checked = false;
  for (int k = 1; k <= lines; ++k) Label11[k].visible = false;
  showCircleBoard();
  bhint->enabled = shint->enabled = false;
}

// The circles in place of the line click areas, ready for a first claim.
void CubeBoard::showCircleBoard() {
  for (int i = 0; i <= squares; ++i) {
    Shape1[i].visible = true;
    Label9[i].visible = true;
    Shape1[i].borderWidth = 1;
  }
  for (int h = 0; h < hotspots; ++h) Label22[h].visible = false;
  Label33->caption = "Click a circle to begin playing";
  Label35->visible = true;
  Label35->caption = "36 moves left";
  Label34->visible = false;
  bhint->checked = shint->checked = false;
}

void CubeBoard::ip_Click(int index) {
  if (index == 0) {
    ip[0].checked = true;
    ip[1].checked = false;
    keypad.show(false);
    keypad.clearButton->visible = false;
    firstmover = 1;
  } else {
    Picture2->visible = false;
    ip[0].checked = false;
    ip[1].checked = true;
    keypad.show(true);
    keypad.clearButton->visible = true;
  }
}

void CubeBoard::sskl_Click(int index) {
  for (int i : sskl.indices()) sskl[i].checked = false;
  sskl[index].checked = true;
}

// ---- New game ---------------------------------------------------------------------

void CubeBoard::newz_Click() {
  busy = 0;
  Label12->caption = "Last move: ";
  Picture2->visible = false;
  Command5_Click();
  if (shwkey->checked) keypad.entry->text.clear();
  grid->enabled = grdmen->enabled = kzs->enabled = true;
  List3->clear();
  layoutset = 1;
  for (int i : Label15.indices()) Label15[i].visible = false;
  keypad.enable(true);
  if (shwkey->checked) {
    keypad.enterButton->isDefault = true;
    setFocus(*keypad.entry);
  }
  Command8[0].visible = Command8[1].visible = viewButtonsShown();
  List5->clear();
  celltaken.fill(0);
  gameon = 1;
  suddenDeath.stop();
  if (gamemode == ThwonkClassic) {
    for (int k = 1; k <= lines; ++k) Label11[k].visible = grid->checked;
    showCircleBoard();
  }
  bhint->enabled = shint->enabled = true;
  view = 1;
  for (int s = 1; s <= squares; ++s) {
    Shape1[s].visible = false;
    Label9[s].visible = false;
  }
  xq->enabled = sdz->enabled = true;
  if (circleMode())
    for (int s = 1; s <= squares; ++s) {
      Shape1[s].borderColour = colours::black;
      Shape1[s].visible = true;
      Shape1[s].borderWidth = 1;
      Label9[s].visible = true;
    }
  for (int s = 1; s <= squares; ++s) Line2[10 * s].visible = false;
  ip[0].checked = !ip[1].checked;
  for (int p = 1; p <= lines; ++p) LN[p].borderWidth = 1;
  lineowner.fill(0);
  for (auto& row : sideowner) row.fill(0);
  cellscored.fill(0);
  celltaken.fill(0);
  for (auto& row : edgeowner) row.fill(0);
  for (auto& row : cubeface) row.fill(0);
  linestate.fill(0);
  cubescored.fill(0);
  Label5->caption = "0";
  Label6->caption = "0";
  turn = 0;
  Label33->foreColour = palette::bluecolour;
  if (lineMode()) {
    for (int i = 0; i <= squares; ++i) {
      Shape1[i].visible = false;
      Label9[i].visible = false;
    }
    Label33->caption = "Click a line to start playing";
    Label34->caption = "54 moves left";
    Label35->caption = "54 non-scoring moves left";
  } else {
    Label33->caption = "Click a circle to start playing";
    Label35->caption = "36 moves left";
  }
  mover = 2;
  voomaster();
  LN[90].borderColour = 0x800080;

  opening();
  if (shwkey->checked) setFocus(*keypad.entry);
  if (gamemode == Ostrel)
    for (int i = 0; i <= squares; ++i) {
      Shape1[i].visible = false;
      Label9[i].visible = false;
    }
  List3->clear();
  List3->visible = bhint->checked;
}

// Who opens alternates from game to game; when it is the computer, it makes
// its opening move here.
void CubeBoard::opening() {
  const bool lineThwonk = gamemode == LineThwonk || gamemode == LineThwonkMove;
  if (lineThwonk)
    for (int s = 1; s <= squares; ++s) Label9[s].visible = false;
  const bool redOpens = lineThwonk ? firstmover == 1 : firstmover == 0;
  if (!redOpens) {
    firstmover = lineThwonk ? 1 : 0;
    turn = 0;
  } else if (gamemode == Ostrel || gamemode == PlexorLines) {
    turn = 1;
    firstmover = 1;
    if (onePlayer()) linescore();
  } else if (lineThwonk) {
    firstmover = 0;
    turn = 1;
    Label33->foreColour = palette::redcolour;
    Label33->caption = "Red player's turn";
    mover = 1;
    Label3->visible = true;
    Label4->visible = false;
    if (onePlayer()) lineThwonkOpening();
  } else {
    turn = 1;
    Label33->foreColour = palette::redcolour;
    Label33->caption = "Red player's turn";
    firstmover = 1;
    const int r = randomPick(runtime().rnd(), squares);
    if (onePlayer()) {
      // Played as a two-player move: painted in Red, and no reply follows.
      ip[0].checked = false;
      if (gamemode == PlexorSquares)
        ballswalls(r);
      else
        Label9_Click(r);
      ip[0].checked = true;
      // The person is to move: time that move.
      suddenDeath.restart(onePlayer());
    }
  }
}

// ---- the keypad ---------------------------------------------------------------------

void CubeBoard::shwkey_Click() {
  if (layoutset == 0) return;
  if (shwkey->checked) {
    shwkey->checked = false;
    if (grid->checked) grid_Click();
  } else {
    shwkey->checked = true;
    List4->visible = false;
    Picture1->visible = false;
    Picture2->visible = false;
    keypad.entry->enabled = true;
    keypad.entry->visible = true;
    setFocus(*keypad.entry);
    if (!grid->checked) grid_Click();
  }
  Picture2->visible = false;
  keypad.show(shwkey->checked);
  for (int digit : keypad.digits.indices()) keypad.digits[digit].enabled = shwkey->checked;
}

void CubeBoard::Command6_Click() {
  if (busy == 1) return;
  const auto move = keypad.take();
  if (move) {
    // A number plays the line or circle whose caption shows it.
    if (lineMode()) {
      for (int k = 1; k <= lines; ++k)
        if (val(Label11[k].caption) == *move) {
          Label11_Click(k);
          break;
        }
    } else {
      for (int s = 1; s <= squares; ++s)
        if (!Label9[s].caption.empty() && val(Label9[s].caption) == *move) {
          Label9_Click(s);
          break;
        }
    }
  }
  if (keypad.entry.loaded()) setFocus(*keypad.entry);
}

void CubeBoard::Text1_KeyDown(int keyCode) {
  if (keyCode != keys::left && keyCode != keys::right) return;
  // The arrows turn the board only where the view buttons are offered.
  if (!viewButtonsShown()) return;
  Command8_Click(keyCode == keys::left ? 0 : 1);
  setFocus(*keypad.entry);
}

void CubeBoard::Label11_Click(int index) {
  if (busy == 1) return;
  if (index < 1 || index > lines) return;
  Label22_Click(gridhotspot(index));
}

void CubeBoard::List3_Click() {
  if (List3->listIndex < 0) return;
  if (!shwkey->checked) shwkey_Click();
  keypad.entry->visible = true;
  keypad.entry->text = List3->list(List3->listIndex);
}

void CubeBoard::List3_DblClick() {
  List3_Click();
  Command6_Click();
}

// ---- options ---------------------------------------------------------------------------


void CubeBoard::hnt_Click() {
  if (!shell::ostrelHintAllowed(runtime(), *hnt, gamemode == Ostrel)) return;
  hnt->checked = !hnt->checked;
}

void CubeBoard::shint_Click() {
  if (!shell::ostrelHintAllowed(runtime(), *shint, gamemode == Ostrel)) return;
  shint->checked = !shint->checked;
  Label35->visible = shint->checked;
  Label35->caption = "54 non-scoring moves left";
}

void CubeBoard::bhint_Click() {
  if (!shell::ostrelHintAllowed(runtime(), *bhint, gamemode == Ostrel)) return;
  if (!bhint->checked) Picture2->visible = false;
  bhint->checked = !bhint->checked;
  List3->visible = bhint->checked;
}

void CubeBoard::hidmov_Click() { hidmov->checked = !hidmov->checked; }

void CubeBoard::grid_Click() {
  if (layoutset == 0) return;
  if (lineMode() || !circleMode()) {
    const bool show = !grid->checked;
    for (int k = 1; k <= lines; ++k) Label11[k].visible = show;
    grid->checked = show;
    return;
  }
  const bool show = !grid->checked;
  for (int s = 1; s <= squares; ++s) Label9[s].caption = show ? circlecaption[static_cast<std::size_t>(s)] : "";
  grid->checked = show;
}

// ---- the cumulative score panel -------------------------------------------------------

void CubeBoard::Command2_Click() {
  cuscore->checked = true;
  Label20[1].visible = Label20[2].visible = true;
  Label7[5].visible = Label7[6].visible = true;
  List4->visible = true;
  Command5->visible = true;
  Command2->visible = false;
}

void CubeBoard::Command5_Click() {
  Label20[1].visible = Label20[2].visible = false;
  Label7[5].visible = Label7[6].visible = false;
  List4->visible = false;
  Command5->visible = false;
  Command2->visible = true;
  cuscore->checked = false;
  Picture1->visible = false;
}

void CubeBoard::cuscore_Click() {
  Picture2->visible = false;
  if (cuscore->checked)
    Command5_Click();
  else
    Command2_Click();
}

void CubeBoard::networkNotice() { shell::networkNotice(runtime()); }

// ---- the moves ----------------------------------------------------------------------------

}  // namespace cube
