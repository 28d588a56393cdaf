// snapshot [--screen=WxH[@RATIO]] [--play=STEPS] WINDOW OUT.png [MS]: loads
// one window on the offscreen platform, lets it run for MS milliseconds (0 if
// not given) and writes what the program shows then to a PNG. The screen is
// large enough for every window unless --screen names a smaller one, which
// the window is fitted to. A developer's tool; not installed.
// `--play=STEPS` takes the picture of a game under way: after the MS
// milliseconds the steps, separated by commas, are played one by one as a
// player plays them, each once the one before and every answer of the
// computer to it have ended, and the picture shows the window after the
// last. A number is typed in the window's open keypad and entered; any other
// step names a menu item of the window, `name` or `name:index` for an item of
// an array, and chooses it. The program's random source starts where it
// always does, so the same steps give the same picture. A message box that
// comes up is closed and fails the run: a step list that raises one has gone
// wrong.
// `snapshot --assets`, run from where the program lies, prints the folder
// the program takes its help page and title picture from, with every picture
// the help page shows, and fails when one of them is missing there or a
// picture does not open as an image.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/title.h"
#include "desktop/form_window.h"
#include "desktop/offscreen_screens.h"
#include "desktop/qt_host.h"
#include "shell/help.h"

namespace {

// The steps of `--play=STEPS`, taken out of the arguments; none without it.
std::vector<std::string> takePlayOption(int& argc, char**& argv) {
  const std::string option = "--play=";
  if (argc < 2 || std::string(argv[1]).rfind(option, 0) != 0) return {};
  std::vector<std::string> steps;
  const std::string list = std::string(argv[1]).substr(option.size());
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    steps.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  argv[1] = argv[0];
  --argc;
  ++argv;
  return steps;
}

template <typename T>
T* controlNamed(const forms::Form& form, const std::string& name) {
  for (const auto& c : form.controls())
    if (c->name() == name) return static_cast<T*>(c.get());
  return nullptr;
}

// Plays one step on `form` and returns once it has ended; false, with the
// reason on stderr, where the window offers nothing the step names.
bool playStep(desktop::QtHost& host, forms::Form& form, const std::string& step) {
  forms::Runtime& runtime = host.runtime();
  const bool typed =
      !step.empty() && std::all_of(step.begin(), step.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (typed) {
    auto* entry = controlNamed<forms::TextBox>(form, "keypadEntry");
    auto* enter = controlNamed<forms::CommandButton>(form, "keypadEnter");
    if (!entry || !enter || !enter->shownOnScreen() || !enter->enabled) {
      std::fprintf(stderr, "snapshot: no open keypad to type %s in\n", step.c_str());
      return false;
    }
    host.deliver([&] {
      runtime.textEdited(*entry, step);
      runtime.clickControl(*enter);
    });
    return true;
  }
  const std::size_t colon = step.find(':');
  const std::string name = step.substr(0, colon);
  const int index = colon == std::string::npos ? -1 : std::atoi(step.c_str() + colon + 1);
  for (const auto& item : form.menuItems()) {
    if (item->name() != name || item->index() != index) continue;
    if (!item->reachable()) {
      std::fprintf(stderr, "snapshot: the menu item %s is greyed or hidden\n", step.c_str());
      return false;
    }
    host.deliver([&] { runtime.chooseMenu(*item); });
    return true;
  }
  std::fprintf(stderr, "snapshot: %s has no menu item %s\n", form.name().c_str(), step.c_str());
  return false;
}

// The pictures the help page at `page` shows, by the paths relative to it
// that it gives them.
std::vector<std::string> picturesShownBy(const std::string& page) {
  std::ifstream file(page);
  const std::string html{std::istreambuf_iterator<char>(file), {}};
  const std::regex picture(R"re(<img\s[^>]*\bsrc="([^"]*)")re");
  std::vector<std::string> paths;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), picture); m != std::sregex_iterator(); ++m)
    paths.push_back((*m)[1]);
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  const auto asked = desktop::takeScreenOption(argc, argv, desktop::ScreenSize{2560, 1600, 1}, "snapshot");
  if (!asked) return 2;
  const desktop::ScreenSize screen = *asked;
  const std::vector<std::string> steps = takePlayOption(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const auto& name : app::Program::windowNames()) std::printf("%s\n", name.c_str());
    return 0;
  }
  const bool assets = argc == 2 && std::string(argv[1]) == "--assets";
  if (argc < 3 && !assets) {
    std::fprintf(stderr,
                 "usage: snapshot [--screen=WxH[@RATIO]] [--play=STEPS] WINDOW OUT.png [MS]\n"
                 "       snapshot --list\n"
                 "       snapshot --assets\n"
                 "windows:");
    for (const auto& name : app::Program::windowNames()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const desktop::OffscreenScreens screens({screen});
  QApplication application(argc, argv);
  // A caret that blinks would show or not by the moment of the picture.
  QApplication::setCursorFlashTime(0);
  if (assets) {
    desktop::QtHost host;
    const std::string folder = host.programDirectory();
    bool found = true;
    for (const char* file : {shell::helpPageName, app::TitleWindow::pictureFile}) {
      const bool there = host.fileExists(folder + "/" + std::string(file));
      std::printf("%s %s/%s\n", there ? "found" : "MISSING", folder.c_str(), file);
      found = found && there;
    }
    for (const std::string& file : picturesShownBy(folder + "/" + shell::helpPageName)) {
      const std::string path = folder + "/" + file;
      const bool there = host.fileExists(path);
      const bool opens = there && !QImage(QString::fromStdString(path)).isNull();
      std::printf("%s %s\n", opens ? "picture" : there ? "NOT AN IMAGE" : "MISSING", path.c_str());
      found = found && opens;
    }
    return found ? 0 : 1;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  const std::string name = argv[1];
  const QString out = QString::fromLocal8Bit(argv[2]);
  const int ms = argc > 3 ? std::atoi(argv[3]) : 0;

  desktop::QtHost host;
  forms::Runtime runtime(host, app::programTitle);
  app::Program program(runtime);
  forms::Form* form = program.windowNamed(name);
  if (!form) {
    std::fprintf(stderr, "snapshot: no window named %s\n", name.c_str());
    return 2;
  }
  // Every window but the title opens after the title has named the program.
  if (name != "title") program.main().apptitle = app::TitleWindow::titleText;
  host.deliver([&] { runtime.show(*form); });
  bool boxCameUp = false;
  QTimer boxWatch;
  QObject::connect(&boxWatch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "snapshot: a message box came up: %s\n", box->text().toLocal8Bit().constData());
      boxCameUp = true;
      box->accept();
    }
  });
  if (!steps.empty()) boxWatch.start(100);
  QTimer::singleShot(ms, &application, [&] {
    bool played = true;
    for (const std::string& step : steps)
      if (played && !host.ended()) played = playStep(host, *form, step);
    const auto windows = host.windows();
    const bool shown = played && !boxCameUp && !windows.empty();
    if (shown) {
      desktop::FormWindow* window = windows.back();
      window->refresh();
      window->grab().save(out);
    }
    QApplication::exit(shown ? 0 : 1);
  });
  const int status = host.ended() ? 1 : QApplication::exec();
  host.closeAll();
  if (status == 0) std::printf("%s\n", out.toLocal8Bit().constData());
  return status;
}
