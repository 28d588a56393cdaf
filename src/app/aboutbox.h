// The about box: the program's title over a small black window, a version
// line, the project's lines, a link to the help page and an OK button, with
// 30 stars streaming out from (2951, 1251) on the black background. Stars
// show only on black pixels, so they pass behind the texts and the frame.
#pragma once

#include <array>

#include "forms/form.h"
#include "shell/services.h"

namespace app {

class AboutBox : public forms::Form {
 public:
  static constexpr int stars = 30;
  static constexpr forms::Colour linkColour = 0xC0C000;
  static constexpr forms::Colour linkHoverColour = 0xFFFF00;

  AboutBox(forms::Runtime& runtime, shell::Services& services);

  forms::Array<forms::Line> frameLines;
  forms::Array<forms::Label> titleLayers;  // the title, in two layers
  // The texts under the title, by place: 3 version, 4 credit, 5 address,
  // 6 e-mail, 7 the help link, 8 notice.
  forms::Array<forms::Label> texts;
  static constexpr int helpLink = 7;
  forms::Ctl<forms::CommandButton> okButton;
  forms::Ctl<forms::Timer> starTimer;

  // Slots 1..30 hold the stars. stardrawn is 0 for a star drawn at the last
  // tick, 1 for one that was not.
  std::array<int, stars + 2> starx{};
  std::array<int, stars + 2> stary{};
  std::array<int, stars + 2> stardrawn{};

  void onLoad() override;
  void moveStars();
  void close();
  void hoverOver(int index);
  void pressOn(int index);

 protected:
  void design() override;

 private:
  void renew(int i);
  void dashAt(int i, forms::Colour colour);

  shell::Services& services_;
};

}  // namespace app
