// The program: the main window first; closing it ends the program.
#include <QApplication>

#include "app/dialog_font.h"
#include "app/main_window.h"
#include "platform/rasterizer_threads.h"

int main(int argc, char** argv) {
  // Before Qt makes any GL context.
  win::chooseRasterizerThreads();
  QApplication application(argc, argv);
  // The title of the message boxes. Set as the name rather than the display
  // name, which Qt would append to every window caption.
  QApplication::setApplicationName(QStringLiteral("credits"));
  useDialogFont();
  // Lets the desktop match the windows to the installed menu entry and its
  // icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.credits"));
  test mainWindow;
  mainWindow.show();
  return QApplication::exec();
}
