// Thwonk Plexor: starts on the title screen and runs until the last window
// closes, Exit is chosen or the sudden-death clock runs out.
#include <QApplication>

#include "app/program.h"
#include "desktop/qt_host.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("thwonk-plexor");
  QApplication::setApplicationDisplayName(app::programTitle);
  QApplication::setQuitOnLastWindowClosed(false);  // the runtime decides when the program ends

  desktop::QtHost host;
  forms::Runtime runtime(host, app::programTitle);
  app::Program program(runtime);
  host.deliver([&] { program.start(); });
  const int status = host.ended() ? 0 : QApplication::exec();
  host.closeAll();
  return status;
}
