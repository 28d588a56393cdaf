#include "app/title.h"

#include "forms/numbers.h"
#include "forms/runtime.h"

namespace app {

using namespace forms;

namespace {
constexpr int pictureWidth = 14865;  // twips: 991 x 561 pixels
constexpr int pictureHeight = 8415;
constexpr int dash = 20;
}  // namespace

TitleWindow::TitleWindow(Runtime& runtime, shell::Services& services) : Form(runtime, "title"), services_(services) {}

void TitleWindow::design() {
  borderStyle = FormBorder::None;
  backColour = colours::black;
  setClientSize(pictureWidth, pictureHeight);
  PictureBox& art = make(picture, "picture");
  art.setBounds(0, 0, pictureWidth, pictureHeight);
  art.backColour = colours::black;
  // Without its artwork the splash is plain night sky, and the stars still
  // have somewhere to shine.
  Canvas image = runtime().host().loadImage(runtime().host().programDirectory() + "/" + pictureFile);
  art.setPicture(image.empty() ? Canvas(pictureWidth / 15, pictureHeight / 15, colours::black) : std::move(image));

  timer(starTimer, "starTimer", 1, true).onTimer = [this](int) { moveStars(); };
  timer(launchTimer, "launchTimer", 6000, true).onTimer = [this](int) { autolaunch(); };
}

void TitleWindow::onLoad() {
  services_.main().apptitle = titleText;
  caption = services_.main().apptitle;
  width = picture->width;
  height = picture->height;
  Host& host = runtime().host();
  left = toInt32(host.screenWidth() / 2.0 - width / 2.0).value_or(0);
  top = toInt32(host.screenHeight() / 2.0 - height / 2.0 - 300).value_or(0);
  picture->left = 0;
  picture->top = 0;
}

void TitleWindow::moveStars() {
  // The picture's controls stay put while the stars move: their cover is
  // looked up once a tick.
  const Runtime::PointReader point = runtime().pointReader(*picture);
  for (int i = 1; i <= stars; ++i) eraseStar(i, point);
  for (int i = 1; i <= stars; ++i) moveVertically(i);
  for (int i = 1; i <= stars; ++i) moveHorizontally(i);
  for (int i = 1; i <= stars; ++i) drawStar(i, point);
}

void TitleWindow::eraseStar(int i, const Runtime::PointReader& point) {
  if (point(starx[i], stary[i]) == colours::white)
    picture->drawLine(starx[i], stary[i], starx[i], stary[i] + dash, colours::black);
}

// Stars flee the line y = 4251, faster the farther out they are.
void TitleWindow::moveVertically(int i) {
  const int y = stary[i];
  if (y < 0)
    renew(i);
  else if (y < 4251)
    stary[i] = static_cast<int>(y - floorInt((4252 - y) / 40.0));
  else if (y > 8410)
    renew(i);
  else
    stary[i] = static_cast<int>(y + floorInt((y - 4250) / 40.0));
}

// Stars flee the line x = 2952; right of 8411 they take the outer speed.
void TitleWindow::moveHorizontally(int i) {
  const int x = starx[i];
  if (x < 0)
    renew(i);
  else if (x < 8411)
    starx[i] = static_cast<int>(x - floorInt((2952 - x) / 40.0));
  else if (x > 14900)
    renew(i);
  else
    starx[i] = static_cast<int>(x + floorInt((x - 4250) / 40.0));
}

void TitleWindow::drawStar(int i, const Runtime::PointReader& point) {
  if (point(starx[i], stary[i]) == colours::black)
    picture->drawLine(starx[i], stary[i], starx[i], stary[i] + dash, colours::white);
}

void TitleWindow::renew(int i) {
  stary[i] = static_cast<int>(floorInt(runtime().rnd() * 8410 + 1));
  starx[i] = static_cast<int>(floorInt(runtime().rnd() * 14900 + 1));
}

void TitleWindow::autolaunch() { services_.switchgame(*this, shell::WindowId::cube); }

}  // namespace app
