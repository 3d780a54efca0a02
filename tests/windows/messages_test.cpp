// The GL surface's two messages, as the windows show them: each in a real
// message box or, where another platform is needed, on a driver's output;
// either way the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/error_box.h"
#include "driver_run.h"
#include "gl/font_module.h"
#include "pending_gl_error.h"
#include "platform/win/gl_context.h"
#include "windows_fixture.h"

namespace {

using Messages = WindowsTest;

TEST_F(Messages, WrongErrorStateIsShownInABoxWhoseKeysStayItsOwnWhileTicksDrawNothing) {
  useErrorBox();
  PendingGlError pending;
  std::unique_ptr<QSignalSpy> ticks;
  long framesWhileBoxOpen = -1;
  // Waits, the box open, until Timer1 has ticked twice, then presses Esc
  // on the box.
  MessageBoxWatcher watcher(MessageBoxWatcher::Dismiss::PressEscape, [&] {
    About* about = mainWindow().aboutForm();
    if (about == nullptr || about->window() == nullptr) return true;
    if (ticks == nullptr) ticks = std::make_unique<QSignalSpy>(about->window()->Timer1, &QTimer::timeout);
    if (ticks->count() < 2) return false;
    if (framesWhileBoxOpen < 0) framesWhileBoxOpen = about->framesDrawn();
    return true;
  });

  About& about = openAbout();
  ASSERT_FALSE(watcher.seen.empty());
  const MessageBoxWatcher::Seen& box = watcher.seen.front();
  EXPECT_EQ(box.text, "setupOGL: invalid initialisation-error");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_EQ(box.title, QApplication::applicationDisplayName());
  EXPECT_EQ(framesWhileBoxOpen, 0);

  // The set-up went on, and the Esc pressed on the box did not close the
  // window.
  EXPECT_TRUE(about.isLoaded());
  EXPECT_TRUE(aboutWindow().isVisible());
  EXPECT_FALSE(mainWindow().isEnabled());
  EXPECT_NE(FontModule::hRC, 0U);
  EXPECT_EQ(win::wglGetCurrentContext(), FontModule::hRC);
  QTest::mouseClick(aboutWindow().Command1, Qt::LeftButton);
  EXPECT_TRUE(mainWindow().isEnabled());
}

TEST(MessagesOfAnotherPlatform, NoPixelFormatIsShownAtEveryOpeningAndTheProgramGoesOn) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
  const DriverRun run = runDriver(QStringLiteral("cycle"), environment);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.count(QStringLiteral("message: setupOGL: Format is set to zero when initialising\n")), 3)
      << run.output.toStdString();
  EXPECT_EQ(run.output.count(QStringLiteral("message: setupOGL: invalid")), 0);
  EXPECT_EQ(run.output.count(QStringLiteral("closed, main window enabled\n")), 3);
  EXPECT_TRUE(run.output.endsWith(QStringLiteral("done\n")));
}

}  // namespace
