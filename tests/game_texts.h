// What a board's window says of the game under way, in one list to compare
// between two moments: the moves left, the last move, both counts, the
// status line and the turn markers that show.
#pragma once

#include <string>
#include <vector>

template <class Board>
std::vector<std::string> gameTexts(const Board& board) {
  return {board.movesLeft->caption,
          board.lastMove->caption,
          board.blueScore->caption,
          board.redScore->caption,
          board.statusLine->caption,
          board.blueTurnMarker->visible ? "Blue marker" : "",
          board.redTurnMarker->visible ? "Red marker" : ""};
}
