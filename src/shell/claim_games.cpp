/*
 * Recount and turn helpers the claim boards call: who holds a cell by its side colours, the turn's
 * caption and colour, how a settled or triangle ring looks after a recount, and a game's end. They
 * hold no state and write only the controls passed in.
 */
#include "shell/claim_games.h"

#include <string>

#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/keypad.h"
#include "shell/palette.h"

namespace shell {

// Red is tried before Blue; one differing side, say three blue and one red, gives 0.
forms::Colour holderOf(const std::array<forms::Colour, 4>& sides) {
  for (forms::Colour colour : {palette::redcolour, palette::bluecolour})
    if (sides[0] == colour && sides[1] == colour && sides[2] == colour && sides[3] == colour) return colour;
  return 0;
}

std::string turnCaption(Player next) { return next == Player::Blue ? "Blue player's turn" : "Red player's turn"; }

forms::Colour claimTurnColour(Player player, const TurnLook& look) {
  switch (player) {
    case Player::Blue:
      return palette::bluecolour;
    case Player::Red:
      return look.red;
    // Nobody's turn, the last cell played for nobody, falls through to the thwonk colour.
    case Player::None:
      break;
  }
  return palette::thwonkcolour;
}

void showSettled(forms::Shape& ring, int width, forms::Colour holder) {
  ring.borderWidth = width;
  ring.borderColour = holder != 0 ? holder : palette::nobodycolour;
  ring.visible = true;
}

// A black ring hides only with hideNonScoring; without it, its visibility is left as it was.
void showSettledRing(forms::Shape& ring, bool hideNonScoring, forms::Control* alongside) {
  if (hideNonScoring && ring.borderColour == forms::colours::black) {
    ring.visible = false;
    if (alongside) alongside->visible = false;
  }
  if (ring.borderColour == palette::redcolour || ring.borderColour == palette::bluecolour) ring.visible = true;
}

// Only a player's first side matched by both others counts; a ring that stops counting turns
// window text but keeps its visibility.
forms::Colour recountTriangleRing(forms::Shape& ring, forms::Colour first, forms::Colour second, forms::Colour third) {
  if (first != 0) {
    if (second == first && third == first) {
      ring.borderColour = first;
      ring.visible = true;
      return first;
    }
    ring.borderColour = forms::colours::systemWindowText;
  } else if (ring.borderColour == palette::bluecolour || ring.borderColour == palette::darkredcolour) {
    ring.borderColour = forms::colours::systemWindowText;
  }
  return 0;
}

void ClaimCounts::show(forms::Label& blueScore, forms::Label& redScore) const {
  blueScore.caption = forms::numText(blue);
  redScore.caption = forms::numText(red);
}

void endClaimGame(forms::Runtime& runtime, const std::function<void()>& openPanel, const Scoreboard& scores,
                  Counts finished) {
  // No move is left: nobody is to move while the board waits.
  endTurnDisplay(scores);
  runtime.pause(claimEndPauseMs, forms::PauseMode::HoldEvents);
  // The keypad hides for GAME OVER before the results open where it stands,
  // so that they do not close it as they would mid-game.
  if (scores.keypad) scores.keypad->hideAtGameEnd();
  // The results panel opens before the finished game is recorded.
  openPanel();
  recordgame(scores, finished);
}

}  // namespace shell
