#include "shell/claim_games.h"

#include "forms/runtime.h"
#include "shell/palette.h"

namespace shell {

forms::Colour holderOf(const std::array<forms::Colour, 4>& sides) {
  for (forms::Colour colour : {palette::redcolour, palette::bluecolour})
    if (sides[0] == colour && sides[1] == colour && sides[2] == colour && sides[3] == colour) return colour;
  return 0;
}

void passClaimTurn(forms::Label& statusLine, forms::Label& blueTurnMarker, forms::Label& redTurnMarker) {
  showClaimTurn(statusLine.foreColour != palette::bluecolour, statusLine, blueTurnMarker, redTurnMarker);
}

void showClaimTurn(bool toBlue, forms::Label& statusLine, forms::Label& blueTurnMarker, forms::Label& redTurnMarker) {
  statusLine.foreColour = toBlue ? palette::bluecolour : palette::redcolour;
  statusLine.caption = toBlue ? "Blue player's turn" : "Red player's turn";
  blueTurnMarker.visible = toBlue;
  redTurnMarker.visible = !toBlue;
}

void endClaimGame(forms::Runtime& runtime, const std::function<void()>& openPanel, const Scoreboard& scores) {
  runtime.pause(claimEndPauseMs, forms::PauseMode::HoldEvents);
  openPanel();
  recordgame(scores);
}

}  // namespace shell
