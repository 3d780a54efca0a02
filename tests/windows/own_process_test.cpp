// What needs a process of its own: a scaled screen, and the end of the
// program when its main window closes.
#include <gtest/gtest.h>

#include "driver_run.h"

namespace {

TEST(OwnProcess, SurfaceWorksInDevicePixelsOnAScaledScreen) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  const DriverRun run = runDriver(QStringLiteral("cycle"), environment);
  EXPECT_EQ(run.exitCode, 0);
  // 465 x 291 logical pixels.
  EXPECT_EQ(run.output.count(QStringLiteral("viewport: 930 582\n")), 3) << run.output.toStdString();
  EXPECT_EQ(run.output.count(QStringLiteral("message: setupOGL")), 0);
}

TEST(OwnProcess, ClosingTheMainWindowEndsTheProgramButNotWhileAboutIsOpen) {
  const DriverRun run = runDriver(QStringLiteral("close-main"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.output.endsWith(QStringLiteral("main window stays while About is open\nended\n")))
      << run.output.toStdString();
}

}  // namespace
