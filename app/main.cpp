// The program: the main window first; closing it ends the program.
#include <QApplication>

#include "app/dialog_font.h"
#include "app/display_choice.h"
#include "app/error_box.h"
#include "app/info_options.h"
#include "app/left_to_right.h"
#include "app/main_window.h"
#include "app/pic_main_threads.h"
#include "app/window_icon.h"
#include "platform/process/process_run.h"

namespace {

// The main window's life: shown first, and closing it ends the program.
int runMainWindow() {
  test mainWindow;
  mainWindow.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProcessRun run;
  if (const auto answered = answerInfoOptions(argc, argv)) return *answered;
  const platform::StartSettings settings{
      .program = "credits", .chooseDisplay = displayProblem, .picture = picMainOnScreen()};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  keepLeftToRight();
  // The title of the message boxes. Set as the name rather than the display
  // name, which Qt would append to every window caption.
  QApplication::setApplicationName(QStringLiteral("credits"));
  useDialogFont();
  useErrorBox();
  // Lets the desktop match the windows to the installed menu entry and its
  // icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.credits"));
  useProgramIcon();
  return run.end(runMainWindow());
}
