// The program: the main window first; closing it ends the program.
#include <QApplication>
#include <string>

#include "app/dialog_font.h"
#include "app/display_choice.h"
#include "app/error_box.h"
#include "app/left_to_right.h"
#include "app/main_window.h"
#include "app/pic_main_threads.h"
#include "app/window_icon.h"
#include "platform/display_check.h"
#include "platform/failure_report.h"
#include "platform/platform_start.h"
#include "platform/process_end.h"
#include "platform/runtime_folder.h"
#include "platform/scale_factor.h"
#include "platform/software_renderer.h"

namespace {

// The main window's life: shown first, and closing it ends the program.
int runMainWindow() {
  test mainWindow;
  mainWindow.show();
  return QApplication::exec();
}

// What stops the program before it has a window: one line, status 1.
int endBeforeWindows(const std::string& why) {
  win::reportFailure("credits", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::prepareSoftwareRenderer();
  if (const auto why = platform::scaleFactorProblem()) return endBeforeWindows(*why);
  if (const auto why = displayProblem(argc, argv)) return endBeforeWindows(*why);
  platform::provideRuntimeFolder();
  platform::PlatformStart platformStart("credits", platform::platformsAsked(argc, argv));
  QApplication application(argc, argv);
  platformStart.finish();
  keepLeftToRight();
  chooseRasterizerThreadsForPicMain();
  // The title of the message boxes. Set as the name rather than the display
  // name, which Qt would append to every window caption.
  QApplication::setApplicationName(QStringLiteral("credits"));
  useDialogFont();
  useErrorBox();
  // Lets the desktop match the windows to the installed menu entry and its
  // icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.credits"));
  useProgramIcon();
  const int status = runMainWindow();
  platform::endBeforeWaylandTeardown(status);
  return status;
}
