// The cube board opened in a headless program, for the cube board's suites.
#pragma once

#include <gtest/gtest.h>

#include "app/program.h"
#include "boards/cube/cube_board.h"
#include "forms/headless_host.h"

class CubeFixture : public ::testing::Test {
 protected:
  forms::HeadlessHost host;
  forms::Runtime rt{host, app::programTitle};
  app::Program program{rt};
  cube::CubeBoard& board = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));

  void SetUp() override { rt.enter([&] { rt.show(board); }); }
  // Past the opening animation, when the board takes games.
  void afterAnimation() { host.runFor(5000); }
  // The first game after the window opened; a game whose menu item is
  // hidden is chosen as its item would choose it.
  void start(int mode, bool twoPlayers) {
    if (twoPlayers) rt.chooseMenu(board.playerItems[1]);
    if (board.gameItems[mode].visible)
      rt.chooseMenu(board.gameItems[mode]);
    else
      rt.enter([&] { board.chooseGame(mode); });
    rt.chooseMenu(*board.newGameItem);
  }
  void clickCircle(int place) {
    const forms::Label& circle = board.circles[place];
    rt.click(board, circle.left + circle.width / 2, circle.top + circle.height / 2);
  }
};
