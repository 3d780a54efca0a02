// A failure that lasts is said once an opening, not on every tick: with
// its context lost, the About window's frames go on presenting nothing,
// and the reason reaches stderr once; the next opening says it again.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "platform/win/gl_context.h"
#include "windows_fixture.h"

namespace {

using FailuresSaidOnce = WindowsTest;

// Ticks until `ticks` more frames have run; false when they do not come.
bool runTicks(About& about, long ticks) {
  const long target = about.framesDrawn() + ticks;
  return QTest::qWaitFor([&] { return about.framesDrawn() >= target; }, 30000);
}

TEST_F(FailuresSaidOnce, ALostContextIsSaidOnceAnOpeningAtAHundredTicks) {
  QStringList said;
  for (const long ticks : {100L, 3L}) {
    About& about = openAbout();
    const QString dc = QString::number(about.picMainSurface()->deviceContext());
    // The context goes, as when a driver loses it; the frames go on.
    win::wglMakeCurrent(0, 0);
    ::testing::internal::CaptureStderr();
    const bool ran = runTicks(about, ticks);
    said.append(QString::fromStdString(::testing::internal::GetCapturedStderr()));
    ASSERT_TRUE(ran);
    EXPECT_EQ(said.back(), QStringLiteral("SwapBuffers: no rendering context is current on device context ") + dc +
                               QLatin1Char('\n'));
    QTest::mouseClick(aboutWindow().Command1, Qt::LeftButton);
    runDeferredDeletes();
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
