// Drives the program's windows in a process of its own, for runs that need
// another platform plugin or screen scale than the test program has.
//
//   windows_driver cycle            opens About three times, closing it by
//                                   its Close button, Esc and its own close
//   windows_driver close-main       in the event loop: tries to close the
//                                   main window while About is open, closes
//                                   About, then the main window, which ends
//                                   the program
//   windows_driver screenshot FILE  both windows, About over the main
//                                   window, after a second of animation
//   windows_driver about-frame FILE N [REOPEN]
//                                   the About window with its N-th frame,
//                                   stopped right after drawing it; says
//                                   at which frame it stopped. With REOPEN, closed
//                                   and opened again before that frame
//                                   (says before which). Under Wayland,
//                                   where a client cannot grab the screen
//                                   or know where its windows are, FILE is
//                                   the compositor's screenshot of its
//                                   whole output
//   windows_driver opened-by-clicks FILE
//                                   for clicks from outside, through the
//                                   window system: saves the main
//                                   window's picture in FILE and says
//                                   where its About button is on it. Each
//                                   opening of About draws one frame and
//                                   says its number, then stops; a line
//                                   "close" on the input closes About by
//                                   its Close button, and the end of the
//                                   input ends the program
//   windows_driver captions         whether each caption of both windows
//                                   is shown whole, one line each
//   windows_driver placement        the screen's available area and both
//                                   windows' frames once About is shown
//   windows_driver names-list FILE  the main window's list as it draws
//                                   itself (not the screen: it does not
//                                   depend on which window is active)
//
// Qt's own options come first (-reverse about-frame FILE N).
//
// Messages of ShowError go to the output as "message: TEXT" lines.
#include <GL/gl.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QSocketNotifier>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/about.h"
#include "app/about_window.h"
#include "app/dialog_font.h"
#include "app/display_choice.h"
#include "app/left_to_right.h"
#include "app/main_window.h"
#include "app/pic_main_threads.h"
#include "caption_fit.h"
#include "gl/font_module.h"
#include "platform/process/process_run.h"
#include "platform/win/gl_context.h"
#include "tests/support/message_sink.h"

namespace {

void say(const QString& line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
  std::fflush(stdout);
}

void printViewport() {
  if (win::wglGetCurrentContext() == 0) return;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  say(QStringLiteral("viewport: %1 %2").arg(viewport[2]).arg(viewport[3]));
}

int cycle(test& mainWindow) {
  const std::vector<std::function<void(AboutWindow&)>> closePaths{
      [](AboutWindow& about) { QTest::mouseClick(about.Command1, Qt::LeftButton); },
      [](AboutWindow& about) { QTest::keyClick(about.windowHandle(), Qt::Key_Escape); },
      [](AboutWindow& about) { about.close(); },
  };
  for (const auto& close : closePaths) {
    QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
    About& about = *mainWindow.aboutForm();
    printViewport();
    QTest::qWait(100);  // a few ticks
    close(*about.window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!about.isLoaded() && mainWindow.isEnabled()) say(QStringLiteral("closed, main window enabled"));
  }
  say(QStringLiteral("done"));
  return 0;
}

int closeMain(test& mainWindow) {
  QTimer::singleShot(0, &mainWindow, [&mainWindow] {
    QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
    if (!mainWindow.close()) say(QStringLiteral("main window stays while About is open"));
    QTest::mouseClick(mainWindow.aboutForm()->window()->Command1, Qt::LeftButton);
    mainWindow.close();
  });
  const int result = QApplication::exec();
  say(QStringLiteral("ended"));
  return result;
}

int screenshot(test& mainWindow, const QString& file) {
  mainWindow.move(24, 24);
  QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
  AboutWindow& about = *mainWindow.aboutForm()->window();
  about.move(280, 110);
  QTest::qWait(1500);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 780, 520);
  return shot.save(file) ? 0 : 1;
}

// Weston's screenshooter (its --debug protocol) writes the output into
// the folder it runs in, under a name of its own choosing.
bool compositorScreenshot(const QString& file) {
  QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.setProcessChannelMode(QProcess::ForwardedChannels);
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) return false;
  const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
  if (shots.size() != 1) return false;
  QFile::remove(file);
  return QFile::copy(QDir(folder.path()).filePath(shots.front()), file);
}

bool waitForFrames(const About& about, long frames) {
  return QTest::qWaitFor([&] { return about.framesDrawn() >= frames; }, 60000);
}

// Stops the animation in the tick that draws frame `frames`, right after
// it: this runs after the tick's handler, which was connected first.
void stopAtFrame(About& about, long frames) {
  AboutWindow& window = *about.window();
  QObject::connect(window.Timer1, &QTimer::timeout, &window, [&about, &window, frames] {
    if (about.framesDrawn() >= frames) window.Check1->setChecked(true);
  });
}

// The About window alone, once its ticks have drawn `frames` frames; with
// `reopenAt`, closed by its Close button before that frame and opened again.
int aboutAtFrame(test& mainWindow, const QString& file, long frames, std::optional<long> reopenAt) {
  QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
  About& about = *mainWindow.aboutForm();
  if (reopenAt) {
    if (!waitForFrames(about, *reopenAt - 1)) return 1;
    QTest::mouseClick(about.window()->Command1, Qt::LeftButton);
    say(QStringLiteral("reopened before frame %1").arg(about.framesDrawn() + 1));
    QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
  }
  stopAtFrame(about, frames);
  if (!waitForFrames(about, frames)) return 1;
  QTest::qWait(100);
  say(QStringLiteral("stopped at frame %1").arg(about.framesDrawn()));
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return compositorScreenshot(file) ? 0 : 1;
  // The GL area is a native window of its own: grab the screen, not the
  // widget.
  const QRect area = about.window()->geometry();
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  return shot.save(file) ? 0 : 1;
}

// After this opening's first frame its timer stops, without a change that
// would repaint the window: what shows the frame is the program's own
// commits, nothing else.
void stopAfterFirstFrame(About& about) {
  const long before = about.framesDrawn();
  QTimer* timer = about.window()->Timer1;
  QObject::connect(timer, &QTimer::timeout, timer, [&about, timer, before] {
    if (about.framesDrawn() == before) return;  // a tick inside another tick draws nothing
    timer->stop();
    say(QStringLiteral("drew frame %1").arg(about.framesDrawn()));
  });
}

// One line of the input; false at its end.
bool readLine(std::string& line) {
  line.clear();
  char c = 0;
  while (::read(STDIN_FILENO, &c, 1) == 1) {
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

int openedByClicks(test& mainWindow, const QString& file) {
  if (!QTest::qWaitForWindowExposed(&mainWindow) || !mainWindow.grab().save(file)) return 1;
  const QPoint button = mainWindow.Command1->mapTo(&mainWindow, mainWindow.Command1->rect().center());
  // After the program's own handler, which has loaded About by then.
  QObject::connect(mainWindow.Command1, &QPushButton::clicked, &mainWindow,
                   [&mainWindow] { stopAfterFirstFrame(*mainWindow.aboutForm()); });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &mainWindow, [&mainWindow, &input] {
    std::string line;
    if (!readLine(line)) {
      // Not quit(), which asks the windows to close first, and the main
      // window refuses while About is open.
      input.setEnabled(false);
      QCoreApplication::exit(0);
      return;
    }
    About* about = mainWindow.aboutForm();
    if (line != "close" || about == nullptr || about->window() == nullptr) return;
    about->window()->Command1->click();
    say(QStringLiteral("closed"));
  });
  say(QStringLiteral("About button at %1 %2").arg(button.x()).arg(button.y()));
  return QApplication::exec();
}

QString rectLine(const QString& name, const QRect& r) {
  return QStringLiteral("%1: %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int placement(test& mainWindow) {
  QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
  AboutWindow& about = *mainWindow.aboutForm()->window();
  if (!QTest::qWaitForWindowExposed(&about)) return 1;
  QTest::qWait(200);  // for a window manager's frame
  say(rectLine(QStringLiteral("screen"), about.screen()->availableGeometry()));
  say(rectLine(QStringLiteral("test"), mainWindow.frameGeometry()));
  say(rectLine(QStringLiteral("About"), about.frameGeometry()));
  return 0;
}

int namesList(test& mainWindow, const QString& file) { return mainWindow.List1->grab().save(file) ? 0 : 1; }

int captions(test& mainWindow) {
  QTest::mouseClick(mainWindow.Command1, Qt::LeftButton);
  for (const QString& line : captionReport(mainWindow, *mainWindow.aboutForm()->window())) say(line);
  return 0;
}

// The mode the arguments name, with the main window shown.
int drive(const QStringList& arguments) {
  test mainWindow;
  mainWindow.show();
  if (arguments.size() == 2 && arguments[1] == QLatin1String("cycle")) return cycle(mainWindow);
  if (arguments.size() == 2 && arguments[1] == QLatin1String("close-main")) return closeMain(mainWindow);
  if (arguments.size() == 2 && arguments[1] == QLatin1String("captions")) return captions(mainWindow);
  if (arguments.size() == 2 && arguments[1] == QLatin1String("placement")) return placement(mainWindow);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("screenshot")) return screenshot(mainWindow, arguments[2]);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("names-list")) return namesList(mainWindow, arguments[2]);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("opened-by-clicks")) {
    return openedByClicks(mainWindow, arguments[2]);
  }
  if ((arguments.size() == 4 || arguments.size() == 5) && arguments[1] == QLatin1String("about-frame")) {
    const std::optional<long> reopenAt =
        arguments.size() == 5 ? std::optional<long>(arguments[4].toLong()) : std::nullopt;
    return aboutAtFrame(mainWindow, arguments[2], arguments[3].toLong(), reopenAt);
  }
  std::fputs(
      "usage: windows_driver [QT-OPTIONS] cycle | close-main | captions | placement | screenshot FILE | names-list FILE\n"
      "                      | about-frame FILE N [REOPEN] | opened-by-clicks FILE\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Started as the program starts.
  platform::ProcessRun run;
  const platform::StartSettings settings{
      .program = "windows_driver", .chooseDisplay = displayProblem, .picture = picMainOnScreen()};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  QApplication::setApplicationName(QStringLiteral("credits"));
  // As the program does at its start.
  keepLeftToRight();
  useDialogFont();
  FontModule::setErrorSink(messagesTo([](const QString& message) { say(QStringLiteral("message: ") + message); }));
  return run.end(drive(QApplication::arguments()));
}
