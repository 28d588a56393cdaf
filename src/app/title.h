// The start-up window: a borderless splash with the program's title picture
// and a field of 30 stars streaming out from a point left of its centre.
// Six seconds after it was loaded it hands over to the cube board.
//
// Star positions are twips on the picture. A star is a white dash 20 twips
// long, drawn only over pure black sky and erased before it moves.
#pragma once

#include <array>

#include "forms/form.h"
#include "forms/runtime.h"
#include "shell/services.h"

namespace app {

class TitleWindow : public forms::Form {
 public:
  static constexpr int stars = 30;
  static constexpr const char* pictureFile = "title.png";
  static constexpr const char* titleText = "Thwonk Plexor 2014 in 3D";

  TitleWindow(forms::Runtime& runtime, shell::Services& services);

  forms::Ctl<forms::PictureBox> picture;
  forms::Ctl<forms::Timer> starTimer;  // one star-field step per tick
  forms::Ctl<forms::Timer> launchTimer;  // the automatic launch

  // Slots 1..30 hold the stars; 0 and 31 are never used.
  std::array<int, stars + 2> starx{};
  std::array<int, stars + 2> stary{};

  void onLoad() override;
  // One step of the star field.
  void moveStars();
  void autolaunch();

 protected:
  void design() override;

 private:
  void eraseStar(int i, const forms::Runtime::PointReader& point);
  void moveVertically(int i);
  void moveHorizontally(int i);
  void drawStar(int i, const forms::Runtime::PointReader& point);
  void renew(int i);

  shell::Services& services_;
};

}  // namespace app
