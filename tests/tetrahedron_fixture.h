// The tetrahedron board opened in a headless program, for its suites.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "forms/headless_host.h"
#include "forms/numbers.h"

class TetrahedronFixture : public ::testing::Test {
 protected:
  using Board = tetrahedron::TetrahedronBoard;
  forms::HeadlessHost host;
  forms::Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Board& board = static_cast<Board&>(program.window(shell::WindowId::tetrahedron));

  void SetUp() override {
    rt.enter([&] { rt.show(board); });
  }
  // Past the opening animation: the first game is on, Blue to open.
  void afterOpening() { host.runFor(12000); }
  // A game chosen after the opening, started by New game; the opening
  // animation's New game has let Blue open, so this one lets Red open
  // unless `blueOpens` asks for one more New game.
  void start(int mode, bool twoPlayers, bool blueOpens = true) {
    afterOpening();
    if (twoPlayers) rt.chooseMenu(board.playerItems[1]);
    if (!board.gameItems[mode].visible) rt.chooseMenu(board.boardSizeItems[2]);
    rt.chooseMenu(board.gameItems[mode]);
    if (!blueOpens) rt.chooseMenu(*board.newGameItem);
  }
  // Away to the cube board and back: a fresh window.
  void reopen() {
    rt.enter([&] {
      program.switchgame(board, shell::WindowId::cube);
      program.switchgame(program.window(shell::WindowId::cube), shell::WindowId::tetrahedron);
    });
  }
  void clickCircle(int place) {
    const forms::Label& area = board.circleClickAreas[place];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
  }
  void clickNumber(int place) {
    const forms::Label& number = board.lineNumbers[place];
    rt.click(board, number.left + number.width / 2, number.top + number.height / 2);
  }
  void type(const std::string& text) {
    rt.textEdited(*board.keypad.entry, text);
    rt.clickControl(*board.keypad.enterButton);
  }
  void turn(int button, int times = 1) {
    for (int i = 0; i < times; ++i) rt.clickControl(board.viewButtons[button]);
  }
  std::vector<int> drawnPlaces() const {
    std::vector<int> out;
    for (int p = 1; p <= tetrahedron::lines; ++p)
      if (board.lineStrokes[p].borderWidth == Board::drawnWidth) out.push_back(p);
    return out;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages()) out.push_back(m.text);
    return out;
  }
  int shownCircles() const {
    int n = 0;
    for (int q = 1; q <= tetrahedron::cells; ++q) n += board.circles[q].visible;
    return n;
  }
  int shownNumbers() const {
    int n = 0;
    for (int p = 1; p <= tetrahedron::lines; ++p) n += board.lineNumbers[p].visible;
    return n;
  }
};
