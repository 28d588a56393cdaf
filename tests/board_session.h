// One run of the program with a 2D board open on the headless host, and the
// looks at its lines and status that the boards' suites share; and the
// places a player clicks to move on any board, for the tables that go
// through every board.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "forms/headless_host.h"

// The inputs that break off a move paused for the computer: New game from
// its menu item and its button, Exit, and closing the window (the last two
// end the program).
template <typename Session>
struct InterruptingInput {
  const char* name;
  std::function<void(Session&)> input;
  bool ends;
};
template <typename Session>
std::vector<InterruptingInput<Session>> interruptingInputs() {
  return {{"New menu item", [](Session& s) { s.rt.chooseMenu(*s.board.newGameItem); }, false},
          {"New game button", [](Session& s) { s.rt.clickControl(*s.board.newGameButton); }, false},
          {"Exit", [](Session& s) { s.rt.chooseMenu(*s.board.exitItem); }, true},
          {"closing the window", [](Session& s) { s.rt.closeWindow(s.board); }, true}};
}

// The places a player clicks to move, on any board: the lines' click areas
// and numbers and the circles, where they take a click.
inline std::vector<forms::Control*> moveTargets(const forms::Form& board) {
  std::vector<forms::Control*> out;
  for (const auto& c : board.controls()) {
    const std::string& name = c->name();
    if ((name == "lineClickAreas" || name == "lineNumbers" || name == "circles" || name == "circleClickAreas") &&
        c->shownOnScreen() && c->enabled && c->receivesMouse())
      out.push_back(c.get());
  }
  return out;
}
// A click on the middle of a target, or of the stroke a line's area follows.
inline void clickTarget(forms::Runtime& rt, forms::Form& board, const forms::Control& c) {
  int x = c.absLeft() + c.width / 2, y = c.absTop() + c.height / 2;
  if (c.hitLine) {  // the stroke's middle, in its container's coordinates
    x = (c.container() ? c.container()->absLeft() : 0) + (c.hitLine->x1 + c.hitLine->x2) / 2;
    y = (c.container() ? c.container()->absTop() : 0) + (c.hitLine->y1 + c.hitLine->y2) / 2;
  }
  rt.click(board, x, y);
}

template <typename Board, int Lines>
struct BoardSession {
  forms::HeadlessHost host;
  forms::Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Board& board;

  BoardSession(shell::WindowId id, std::optional<int> orbflag)
      : board(static_cast<Board&>(program.window(id))) {
    program.main().orbflag = orbflag;
    rt.enter([&] { rt.show(board); });
  }

  void choose(forms::MenuItem& item) { rt.chooseMenu(item); }
  std::vector<int> linesWhere(const std::function<bool(const forms::Line&)>& pred) const {
    std::vector<int> out;
    for (int line = 1; line <= Lines; ++line)
      if (pred(board.lineStrokes[line])) out.push_back(line);
    return out;
  }
  std::vector<int> drawn() const {
    return linesWhere([](const forms::Line& l) { return l.borderWidth == Board::drawnWidth; });
  }
  std::vector<int> yellowLines() const {
    return linesWhere([](const forms::Line& l) { return l.borderColour == 0x00FFFF; });
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  void expectStatus(const std::string& text, forms::Colour colour) const {
    EXPECT_EQ(board.statusLine->caption, text);
    EXPECT_EQ(board.statusLine->foreColour, colour) << text;
  }
};
