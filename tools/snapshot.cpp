// snapshot [--screen=WxH[@RATIO]] WINDOW OUT.png [MS]: loads one window on
// the offscreen platform, lets it run for MS milliseconds (0 if not given)
// and writes what the program shows then to a PNG. The screen is large
// enough for every window unless --screen names a smaller one, which the
// window is fitted to. A developer's tool; not installed.
// `snapshot --assets`, run from where the program lies, prints the folder
// the program takes its help page and title picture from, and fails when
// either is missing there.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "app/title.h"
#include "desktop/form_window.h"
#include "desktop/offscreen_screens.h"
#include "desktop/qt_host.h"
#include "shell/help.h"

int main(int argc, char** argv) {
  const auto asked = desktop::takeScreenOption(argc, argv, desktop::ScreenSize{2560, 1600, 1}, "snapshot");
  if (!asked) return 2;
  const desktop::ScreenSize screen = *asked;
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const auto& name : app::Program::windowNames()) std::printf("%s\n", name.c_str());
    return 0;
  }
  const bool assets = argc == 2 && std::string(argv[1]) == "--assets";
  if (argc < 3 && !assets) {
    std::fprintf(stderr,
                 "usage: snapshot [--screen=WxH[@RATIO]] WINDOW OUT.png [MS]\n       snapshot --list\n       snapshot "
                 "--assets\nwindows:");
    for (const auto& name : app::Program::windowNames()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const desktop::OffscreenScreens screens({screen});
  QApplication application(argc, argv);
  if (assets) {
    desktop::QtHost host;
    const std::string folder = host.programDirectory();
    bool found = true;
    for (const char* file : {shell::helpPageName, app::TitleWindow::pictureFile}) {
      const bool there = host.fileExists(folder + "/" + std::string(file));
      std::printf("%s %s/%s\n", there ? "found" : "MISSING", folder.c_str(), file);
      found = found && there;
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
  QTimer::singleShot(ms, &application, [&] {
    const auto windows = host.windows();
    if (!windows.empty()) {
      desktop::FormWindow* window = windows.back();
      window->refresh();
      window->grab().save(out);
    }
    QApplication::exit(windows.empty() ? 1 : 0);
  });
  const int status = host.ended() ? 1 : QApplication::exec();
  host.closeAll();
  if (status == 0) std::printf("%s\n", out.toLocal8Bit().constData());
  return status;
}
