// Thwonk Plexor: starts on the title screen and runs until the last window
// closes, Exit is chosen or the sudden-death clock runs out.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/program.h"
#include "desktop/qt_host.h"
#include "forms/headless_host.h"

namespace {

// Qt ends the program with an abort when it finds no display to open
// windows on, after advice about reinstalling that does not apply. While the
// application connects to the display its messages are held: on success they
// are passed on as they came, on failure the player reads one line that says
// what is missing.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held;
std::string platformAsked;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of one of Qt's own options on the command line ("-display :1"
// or "--display :1"), the last one given as Qt takes it; empty when none.
std::string qtOption(int argc, char** argv, const char* name) {
  std::string value;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* option = argv[i];
    if (std::strncmp(option, "--", 2) == 0) ++option;
    if (option[0] == '-' && std::strcmp(option + 1, name) == 0) value = argv[++i];
  }
  return value;
}

// The window platform Qt tries, named as the player named it.
std::string platformOf(int argc, char** argv) {
  if (const std::string asked = qtOption(argc, argv, "platform"); !asked.empty()) return asked;
  if (!variable("QT_QPA_PLATFORM").empty()) return variable("QT_QPA_PLATFORM");
  if (variable("XDG_SESSION_TYPE") == "wayland" && !variable("WAYLAND_DISPLAY").empty()) return "wayland";
  return "xcb";
}

// The X display given with -display, which Qt takes over DISPLAY.
std::string displayAsked;

std::string whatIsMissing(const std::string& platform) {
  const std::string noDisplay = "no display to open a window on: ";
  if (platform.rfind("xcb", 0) == 0) {
    if (!displayAsked.empty()) return noDisplay + "no X server answers at -display \"" + displayAsked + "\"";
    const std::string display = variable("DISPLAY");
    if (display.empty()) return noDisplay + "DISPLAY is not set";
    return noDisplay + "no X server answers at DISPLAY \"" + display + "\"";
  }
  if (platform.rfind("wayland", 0) == 0) {
    const std::string display = variable("WAYLAND_DISPLAY");
    if (display.empty()) return noDisplay + "WAYLAND_DISPLAY is not set and no Wayland compositor answers";
    return noDisplay + "no Wayland compositor answers at WAYLAND_DISPLAY \"" + display + "\"";
  }
  return "the window platform \"" + platform + "\" could not be started";
}

// A QT_SCALE_FACTOR above 1 leaves fewer of the screen's pixels for the
// windows. Whether every window still opens whole and readable on them is
// told by the windows themselves, loaded as they open on a host of their
// own, before any is shown.
std::string enlargedScreenFault() {
  if (!desktop::scaleFactorEnlarges()) return {};
  forms::HeadlessHost sizing;
  forms::Runtime runtime(sizing, app::programTitle);
  app::Program every(runtime);
  std::vector<const forms::Form*> windows;
  for (const std::string& name : app::Program::windowNames()) {
    forms::Form& window = *every.windowNamed(name);
    runtime.enter([&] { runtime.load(window); });
    windows.push_back(&window);
  }
  return desktop::enlargedScreenFault(windows, *QGuiApplication::primaryScreen());
}

// Set once the application has its display, while its messages are still
// held: what ends the program then is no missing display.
bool connected = false;

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string fault = connected ? text.toStdString() : whatIsMissing(platformAsked);
    std::fprintf(stderr, "thwonk-plexor: %s\n", fault.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

int main(int argc, char** argv) {
  // Refused before Qt, which reads the factor itself from 1 up, takes it.
  if (const std::string fault = desktop::scaleFactorFault(); !fault.empty()) {
    std::fprintf(stderr, "thwonk-plexor: %s\n", fault.c_str());
    return 1;
  }
  desktop::takeScaleFactorBelowOne();
  platformAsked = platformOf(argc, argv);
  displayAsked = qtOption(argc, argv, "display");
  const QtMessageHandler qtHandler = qInstallMessageHandler(holdWhileConnecting);
  QApplication application(argc, argv);
  connected = true;
  // A platform such as the frame buffer's starts without a screen where it
  // finds no device, and would abort at the first window. It ends as a
  // display that cannot be reached does, without taking down a platform
  // that never started.
  if (!QGuiApplication::primaryScreen()) {
    std::fprintf(stderr, "thwonk-plexor: no display to open a window on: the window platform \"%s\" has no screen\n",
                 platformAsked.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  // The windows are measured while Qt's messages are still held: what it
  // says of a scale it cannot draw at goes with the refusal.
  const std::string enlarged = enlargedScreenFault();
  qInstallMessageHandler(qtHandler);
  if (!enlarged.empty()) {
    std::fprintf(stderr, "thwonk-plexor: %s\n", enlarged.c_str());
    return 1;
  }
  for (const HeldMessage& message : held)
    qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
  held.clear();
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
