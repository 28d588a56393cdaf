// bench [--screen=WxH[@RATIO]] [RUNS]: where the time goes, window by
// window. On the offscreen platform it times a full repaint of every window
// at 1x and 2x and at the scale that fits it to the screen (800 x 500 at
// twice the pixel density unless the option names another), a whole
// move of a one-player game (Blue's click on a free line or circle and the
// computer's answer, its pauses passed on the fake clock), a burst of ten
// thousand keys into the open keypad's box of a desktop window, the
// opening of a board that lays its numbers out beside its drawing, and one
// frame of the title's star field, and prints one table of the median and
// the worst run in milliseconds. A developer's tool; not installed, not a
// test.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/title.h"
#include "desktop/form_window.h"
#include "desktop/offscreen_screens.h"
#include "desktop/painter.h"
#include "desktop/qt_host.h"
#include "forms/headless_host.h"
#include "shell/grid_numbers.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
  double median = 0, worst = 0;
  int runs = 0;
};

Timing summarise(std::vector<double> ms) {
  Timing t;
  if (ms.empty()) return t;
  std::sort(ms.begin(), ms.end());
  t.median = ms[ms.size() / 2];
  t.worst = ms.back();
  t.runs = static_cast<int>(ms.size());
  return t;
}

double timeOnce(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A program on the fake clock with one window up, its opening played out.
struct Session {
  forms::HeadlessHost host;
  forms::Runtime runtime{host, app::programTitle};
  app::Program program{runtime};
  forms::Form* form = nullptr;

  explicit Session(const std::string& name) {
    host.setFramePacing(16);
    form = program.windowNamed(name);
    if (!form) return;
    if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
    runtime.enter([&] { runtime.show(*form); });
    if (name != "title") host.runFor(15000);  // openings and their animations
  }
};

Timing repaint(Session& s, double scale, int runs) {
  const forms::Form& form = *s.form;
  const int width = static_cast<int>(form.clientWidth() / desktop::twipsPerPixel * scale) + 1;
  const int height = static_cast<int>(form.clientHeight() / desktop::twipsPerPixel * scale) + 1;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  auto paint = [&] {
    QPainter painter(&image);
    desktop::paintForm(painter, s.runtime, form);
  };
  paint();  // the first paint also fills Qt's font and glyph caches
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) ms.push_back(timeOnce(paint));
  return summarise(ms);
}

// A full repaint as the window shows it on `screen`: fitted below its
// design size where the design with its menu bar does not fit.
Timing repaintFitted(Session& s, const QScreen& screen, int runs, double& scale) {
  const forms::Form& form = *s.form;
  const QSize design(std::max(1, form.clientWidth() / 15), std::max(1, form.clientHeight() / 15));
  QMenuBar menuBar;
  menuBar.addMenu(QStringLiteral("&Game"));
  const int menuHeight = form.hasMenuBar() ? menuBar.sizeHint().height() : 0;
  scale = desktop::openingScale(design, QSize(0, menuHeight), screen.availableGeometry().size());
  const QSize client = desktop::scaledSize(design, scale);
  const double ratio = screen.devicePixelRatio();
  QImage image(client * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  auto paint = [&] {
    QPainter painter(&image);
    desktop::paintFormScaled(painter, s.runtime, form, scale, QRect(QPoint(0, 0), client));
  };
  paint();
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) ms.push_back(timeOnce(paint));
  return summarise(ms);
}

// The places a player clicks to move: line click areas and circles.
std::vector<forms::Control*> moveTargets(const forms::Form& form) {
  std::vector<forms::Control*> targets;
  for (const auto& c : form.controls()) {
    const std::string& name = c->name();
    const bool target =
        name == "lineClickAreas" || name == "lineNumbers" || name == "circles" || name == "circleClickAreas";
    if (target && c->shownOnScreen() && c->enabled && c->receivesMouse()) targets.push_back(c.get());
  }
  return targets;
}

// Every click of a one-player game on random places, each timed with the
// computer's answer; a click that is refused costs its message only.
Timing computerMoves(Session& s, int moves) {
  std::mt19937 random(2014);
  std::vector<double> ms;
  s.host.onMessageBox = [](const forms::MessageRecord&) {};
  for (int i = 0; i < moves * 4 && static_cast<int>(ms.size()) < moves && !s.runtime.ended(); ++i) {
    if (!s.form->loaded()) break;
    const auto targets = moveTargets(*s.form);
    if (targets.empty()) break;
    forms::Control& c = *targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
    int x = c.absLeft() + c.width / 2, y = c.absTop() + c.height / 2;
    if (c.hitLine) {  // the stroke's middle, in its container's coordinates
      x = (c.container() ? c.container()->absLeft() : 0) + (c.hitLine->x1 + c.hitLine->x2) / 2;
      y = (c.container() ? c.container()->absTop() : 0) + (c.hitLine->y1 + c.hitLine->y2) / 2;
    }
    const std::size_t messages = s.host.messages().size();
    const double t = timeOnce([&] {
      s.runtime.click(*s.form, x, y);
      s.host.runFor(3000);
    });
    if (s.host.messages().size() == messages) ms.push_back(t);
  }
  return summarise(ms);
}

// Ten thousand digits queued at once for the open keypad's box of a window
// on the desktop host (a key held down, a burst of keystrokes), timed until
// the window has handled them all: the box takes 32 and refuses the rest,
// each refusal costing the window next to nothing. The board is past its
// opening, in a new game, its keypad opened by its menu item; nothing where
// the window has no keypad.
Timing keypadBurst(const std::string& name, int runs) {
  desktop::QtHost host;
  forms::Runtime runtime{host, app::programTitle};
  app::Program program{runtime};
  forms::Form* form = program.windowNamed(name);
  if (!form || name == "title" || name == "about") return {};
  program.main().apptitle = app::TitleWindow::titleText;
  host.deliver([&] { runtime.show(*form); });
  auto item = [&](const std::string& itemName) -> forms::MenuItem* {
    for (const auto& owned : form->menuItems())
      if (owned->name() == itemName) return owned.get();
    return nullptr;
  };
  forms::TextBox* entry = nullptr;
  for (const auto& c : form->controls())
    if (c->name() == "keypadEntry") entry = static_cast<forms::TextBox*>(c.get());
  forms::MenuItem* newGame = item("newGameItem");
  forms::MenuItem* keypadItem = item("showKeypadItem");
  desktop::FormWindow* window = host.windowOf(*form);
  if (!entry || !newGame || !keypadItem || !window) {
    host.closeAll();
    return {};
  }
  // The openings' animations pass sooner; their menus wait for their end.
  host.setPace(100);
  const auto start = Clock::now();
  while ((!keypadItem->enabled || !keypadItem->reachable() || !newGame->enabled || !newGame->reachable()) &&
         Clock::now() - start < std::chrono::seconds(30))
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  window->actionFor(*newGame)->trigger();
  QApplication::processEvents();
  if (!entry->shownOnScreen()) window->actionFor(*keypadItem)->trigger();
  QApplication::processEvents();
  host.setPace(1);
  auto* box = qobject_cast<QLineEdit*>(window->widgetFor(*entry));
  std::vector<double> ms;
  if (box && entry->shownOnScreen())
    for (int run = 0; run < runs; ++run) {
      host.deliver([&] { runtime.textEdited(*entry, ""); });
      box->setFocus();
      for (int key = 0; key < 10000; ++key)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
          QCoreApplication::postEvent(box, new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
      ms.push_back(timeOnce([] { QApplication::processEvents(); }));
    }
  host.closeAll();
  return summarise(ms);
}

// The window's opening in the model alone, its design and load routine:
// with the layouts of the numbers forgotten, as at the first opening of a
// run, where the board searches for a spot for each of its numbers, or as
// kept from an opening before. Nothing where the window lays out no
// numbers.
Timing opening(const std::string& name, bool searched, int runs) {
  std::vector<double> ms;
  shell::NumbersBeside::forgetLayouts();
  for (int i = 0; i <= runs; ++i) {
    forms::HeadlessHost host;
    forms::Runtime runtime{host, app::programTitle};
    app::Program program{runtime};
    forms::Form* form = program.windowNamed(name);
    if (!form) return {};
    if (searched) shell::NumbersBeside::forgetLayouts();
    const double t = timeOnce([&] { runtime.enter([&] { runtime.load(*form); }); });
    if (shell::NumbersBeside::layoutsKept() == 0) return {};
    // The first opening only keeps the layouts.
    if (i > 0) ms.push_back(t);
  }
  return summarise(ms);
}

Timing starFrames(int runs) {
  Session s("title");
  auto& title = static_cast<app::TitleWindow&>(*s.form);
  QImage image(static_cast<int>(title.clientWidth() / desktop::twipsPerPixel) + 1,
               static_cast<int>(title.clientHeight() / desktop::twipsPerPixel) + 1,
               QImage::Format_ARGB32_Premultiplied);
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    ms.push_back(timeOnce([&] {
      s.runtime.enter([&] { title.moveStars(); });
      QPainter painter(&image);
      desktop::paintForm(painter, s.runtime, title);
    }));
  }
  return summarise(ms);
}

void printRow(const std::string& window, const std::string& what, const Timing& t) {
  if (t.runs == 0) {
    std::printf("%-12s %-34s %8s %8s %6s\n", window.c_str(), what.c_str(), "-", "-", "0");
    return;
  }
  std::printf("%-12s %-34s %8.3f %8.3f %6d\n", window.c_str(), what.c_str(), t.median, t.worst, t.runs);
}

}  // namespace

int main(int argc, char** argv) {
  const auto asked = desktop::takeScreenOption(argc, argv, desktop::ScreenSize{800, 500, 2}, "bench");
  if (!asked) return 2;
  const desktop::ScreenSize screenSize = *asked;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const desktop::OffscreenScreens screens({screenSize});
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const QRect available = screen.availableGeometry();
  const std::string fitted = "on " + std::to_string(available.width()) + "x" + std::to_string(available.height()) +
                             "@" + QString::number(screen.devicePixelRatio()).toStdString();

  std::printf("%-12s %-34s %8s %8s %6s\n", "window", "timed", "median", "worst", "runs");
  std::printf("%-12s %-34s %8s %8s %6s\n", "", "", "ms", "ms", "");
  for (const std::string& name : app::Program::windowNames()) {
    Session s(name);
    if (!s.form || !s.form->loaded()) {
      std::printf("%-12s did not open\n", name.c_str());
      continue;
    }
    printRow(name, "full repaint 1x", repaint(s, 1.0, runs));
    printRow(name, "full repaint 2x", repaint(s, 2.0, runs));
    double scale = 1;
    const Timing onScreen = repaintFitted(s, screen, runs, scale);
    const std::string what = "full repaint at " + QString::number(scale, 'f', 2).toStdString() + " " + fitted;
    printRow(name, what, onScreen);
    if (name != "title" && name != "about" && !moveTargets(*s.form).empty())
      printRow(name, "Blue's move and the reply", computerMoves(s, runs));
    if (const Timing burst = keypadBurst(name, std::max(3, runs / 10)); burst.runs > 0)
      printRow(name, "10000 keys into the keypad's box", burst);
    if (const Timing searched = opening(name, true, runs); searched.runs > 0) {
      printRow(name, "opening, numbers searched for", searched);
      printRow(name, "opening, numbers as kept", opening(name, false, runs));
    }
  }
  printRow("title", "star-field frame", starFrames(runs * 4));
  return 0;
}
