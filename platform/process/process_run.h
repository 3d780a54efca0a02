// What every program's main does around Qt, in one order, with what
// differs between the programs given as settings:
//
//   1. the software renderer's heap, before anything else
//      (software_renderer.h);
//   then, so that every failure to start is one line and exit status 1:
//   2. QT_SCALE_FACTOR refused when it is no scale (scale_factor.h);
//   3. the rasterizer threads, when the picture's size is known before Qt
//      starts (rasterizer_threads.h);
//   4. the program's choice of display (display_check.h);
//   5. the runtime folder Qt would warn about (runtime_folder.h);
//   6. the application object, made while Qt's messages are held back
//      (platform_start.h);
//   7. the rasterizer threads for a picture on the screen, once the
//      application object knows the screen's scale;
//   and at the end, the application object still alive, the end before
//   Qt's Wayland tear-down can hang (see end()).
#pragma once

#include <QGuiApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class PlatformStart;

// The exit status of a program that could not start, its one line said.
inline constexpr int kStartFailed = 1;

// What the rasterizer threads are chosen for: one of the two.
struct DrawnPicture {
  // A size in device pixels known before Qt starts (credits-render's
  // --size): the threads are chosen before the display check, which may
  // start EGL's display and with it the driver.
  std::optional<long long> devicePixels = std::nullopt;
  // A picture on the screen: its device pixels, asked once the application
  // object knows the screen's scale and before any window is shown.
  std::function<long long()> devicePixelsOnScreen = nullptr;
};

// Tries the displays Qt would try with this command line and, when some
// can be used, leaves Qt's platform list narrowed to those; else says why
// none can, in one line without the program's name.
using DisplayChoice = std::function<std::optional<std::string>(int argc, char** argv)>;

struct StartSettings {
  // Begins the one line of a start that fails: "credits".
  std::string program;
  // None leaves Qt's platform list as it is.
  DisplayChoice chooseDisplay = nullptr;
  DrawnPicture picture = {};
  // The command line is the program's alone: Qt sees only the program's
  // name, so that none of Qt's own options can be taken from it.
  bool commandLineIsOurs = false;
};

class ProcessRun {
 public:
  // Step 1: the first thing main does, before any thread or GL context.
  ProcessRun();
  // The application object goes last, after everything main made.
  ~ProcessRun();
  ProcessRun(const ProcessRun&) = delete;
  ProcessRun& operator=(const ProcessRun&) = delete;

  // Steps 2 to 7, with an `Application` (QApplication, QGuiApplication)
  // made from argc and argv, which Qt may shorten by its own options.
  // False when the program cannot start: its one line is said, and main
  // returns kStartFailed. Once a run.
  template <class Application>
  bool start(int& argc, char** argv, StartSettings settings) {
    int& qtArgc = settings.commandLineIsOurs ? nameOnly_ : argc;
    if (!beforeApplication(qtArgc, argv, std::move(settings))) return false;
    application_ = std::make_unique<Application>(qtArgc, argv);
    afterApplication();
    return true;
  }

  // The end, with the status main returns: on Wayland the process ends
  // here with it; elsewhere it is returned.
  //
  // Qt 6.4's Wayland client can hang for ever while the application object
  // is destroyed: the display's destructor waits for its event thread, and
  // that thread waits in wl_display_read_events for a read that the main
  // thread had prepared and never finishes. Seen at the end of test runs
  // on a headless Weston, after every window was gone; X11 has no such
  // wait. So on Wayland the process ends before that tear-down, once
  // everything of its own is destroyed; its output is flushed and, in the
  // sanitizer build, its leaks are checked first, as the normal exit would
  // do.
  int end(int status);

 private:
  bool beforeApplication(int qtArgc, char** argv, StartSettings settings);
  void afterApplication();

  StartSettings settings_;
  // The argc Qt is given when the command line is ours; Qt keeps a
  // reference to it.
  int nameOnly_ = 1;
  std::unique_ptr<PlatformStart> platformStart_;
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace platform
