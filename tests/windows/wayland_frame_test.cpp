// The About window on Wayland (the headless Weston of the test command)
// shows the frames that the offscreen renderer draws: the window's
// context draws into the window's own surface, and its frames reach the
// screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "render/frame_difference.h"
#include "render/golden_files.h"
#include "render/render_program.h"
#include "driver_run.h"
#include "frame_search.h"
#include "support/wayland_session.h"

namespace {

// Far enough into the animation that every part of the frame is moving.
constexpr int kFrame = 150;

// The frame the driver says it stopped at; 0 when it says none.
int stoppedAt(const QString& output) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("stopped at frame (\\d+)")).match(output);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QImage renderedFrame(int frame, const QDir& folder) {
  const ProgramRun run = runCreditsRender({"--frames", QString::number(frame), "--png", folder.path(), "--every",
                                           QString::number(std::max(1, frame - 1)), "--no-progress"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return QImage(folder.filePath(QStringLiteral("frame-%1.png").arg(frame, 6, 10, QLatin1Char('0'))));
}

TEST(OnWayland, AboutWindowShowsTheFrameThatTheRendererDraws) {
  const std::optional<WaylandSession> session = waylandSession();
  if (!session) GTEST_SKIP() << kNoWaylandSession;
  QTemporaryDir folder;
  const QString screenFile = QDir(folder.path()).filePath(QStringLiteral("screen.png"));
  const DriverRun run = runDriver({QStringLiteral("about-frame"), screenFile, QString::number(kFrame)},
                                  onWayland(QProcessEnvironment::systemEnvironment(), *session));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.output.contains(QStringLiteral("message:"))) << run.output;
  const int frame = stoppedAt(run.output);
  ASSERT_GE(frame, kFrame) << run.output;

  const QImage screen(screenFile);
  const QImage expected = renderedFrame(frame, QDir(folder.path()));
  ASSERT_FALSE(screen.isNull());
  ASSERT_FALSE(expected.isNull());
  const std::optional<QPoint> place = findFrame(screen, expected, kFrameChannelTolerance);
  if (!place) {
    screen.save(failureOutput(QStringLiteral("wayland-screen.png")));
    FAIL() << "frame " << frame << " is nowhere on the screen; the screenshot is kept in "
           << failureOutput(QStringLiteral("wayland-screen.png"));
  }
  const FrameDifference difference =
      compareFrames(expected, screen.copy(QRect(*place, expected.size())), kFrameChannelTolerance);
  if (difference.pixelsOver <= kFrameMostPixelsOver) return;
  screen.save(failureOutput(QStringLiteral("wayland-screen.png")));
  difference.picture.save(failureOutput(QStringLiteral("wayland-difference.png")));
  ADD_FAILURE() << "frame " << frame << " on the screen at (" << place->x() << ", " << place->y() << "): "
                << difference.pixelsOver << " pixels differ by more than " << kFrameChannelTolerance << " (at most "
                << kFrameMostPixelsOver << " may); screenshot and difference kept in "
                << failureOutput(QStringLiteral("")).toStdString();
}

}  // namespace
