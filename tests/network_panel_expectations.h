// What the network panel owes every board that carries it: it covers the
// window from its top left corner, stays hidden, and its address pad edits
// the address box when its buttons are pressed from code, nothing shows it.
#pragma once

#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/runtime.h"
#include "shell/network_panel.h"

// `width` and `height`: the window's size when its load routine placed the
// panel.
inline void expectHiddenNetworkPanel(forms::Runtime& rt, shell::NetworkPanel& net, int width, int height) {
  const forms::PictureBox& panel = *net.panel;
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(panel.shownOnScreen());
  EXPECT_EQ(panel.left, 0);
  EXPECT_EQ(panel.top, 0);
  EXPECT_EQ(panel.width, width);
  EXPECT_EQ(panel.height, height);

  EXPECT_EQ(net.addressBox->text, "");
  auto press = [&](forms::CommandButton& button) { rt.enter([&] { button.onClick(button.index()); }); };
  for (int key : {1, 9, 2, 10, 0, 10, 4}) press(net.addressKeys[key]);
  EXPECT_EQ(net.addressBox->text, "192.0.4");
  press(*net.cancelButton);
  EXPECT_EQ(net.addressBox->text, "192.0.4");
  press(*net.backButton);
  EXPECT_EQ(net.addressBox->text, "192.0.");
  press(*net.clearButton);
  EXPECT_EQ(net.addressBox->text, "");
  press(*net.backButton);
  EXPECT_EQ(net.addressBox->text, "");
  EXPECT_FALSE(panel.visible);
}
