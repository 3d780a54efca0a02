// The About window on Wayland (the headless Weston of the test command)
// shows the frames that the offscreen renderer draws, at its first opening
// and at a later one: each opening's context draws into the window's own
// surface, and its frames reach the screen as they are, inside the window:
// the picture's rows above the client area stay hidden, as under X11.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "driver_run.h"
#include "picture_on_screen.h"
#include "support/golden_files.h"
#include "support/render_program.h"
#include "support/wayland_session.h"

namespace {

struct Showing {
  const char* name;
  int frame;  // far enough into the animation that every part of the frame moves
  std::optional<int> reopenAt;
};

void PrintTo(const Showing& showing, std::ostream* out) { *out << showing.name; }

// The number the driver gives after `what`; 0 when it gives none.
int saidNumber(const QString& output, const QString& what) {
  const QRegularExpressionMatch match = QRegularExpression(what + QStringLiteral(" (\\d+)")).match(output);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QImage renderedFrame(int frame, std::optional<int> reopenBefore, const QDir& folder) {
  QStringList arguments{"--frames", QString::number(frame), "--png", folder.path(), "--every",
                        QString::number(std::max(1, frame - 1)), "--no-progress"};
  if (reopenBefore) arguments << "--reopen-at" << QString::number(*reopenBefore);
  const ProgramRun run = runCreditsRender(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return QImage(folder.filePath(QStringLiteral("frame-%1.png").arg(frame, 6, 10, QLatin1Char('0'))));
}

// Keeps the screenshot (and the difference) for a look.
QString keep(const QImage& screen, const FrameDifference* difference) {
  screen.save(failureOutput(QStringLiteral("wayland-screen.png")));
  if (difference != nullptr) difference->picture.save(failureOutput(QStringLiteral("wayland-difference.png")));
  return failureOutput(QString());
}

class OnWayland : public ::testing::TestWithParam<Showing> {};

TEST_P(OnWayland, AboutWindowShowsTheFrameThatTheRendererDraws) {
  const std::optional<WaylandSession> session = waylandSession();
  if (!session) GTEST_SKIP() << kNoWaylandSession;
  const Showing& showing = GetParam();
  QTemporaryDir folder;
  const QString screenFile = QDir(folder.path()).filePath(QStringLiteral("screen.png"));
  QStringList arguments{QStringLiteral("about-frame"), screenFile, QString::number(showing.frame)};
  if (showing.reopenAt) arguments << QString::number(*showing.reopenAt);
  const DriverRun run = runDriver(arguments, onWayland(QProcessEnvironment::systemEnvironment(), *session));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.output.contains(QStringLiteral("message:"))) << run.output;
  const int frame = saidNumber(run.output, QStringLiteral("stopped at frame"));
  ASSERT_GE(frame, showing.frame) << run.output;
  std::optional<int> reopenedBefore;
  if (showing.reopenAt) {
    reopenedBefore = saidNumber(run.output, QStringLiteral("reopened before frame"));
    ASSERT_GE(*reopenedBefore, *showing.reopenAt) << run.output;
  }

  const QImage screen(screenFile);
  const QImage expected = renderedFrame(frame, reopenedBefore, QDir(folder.path()));
  ASSERT_FALSE(screen.isNull());
  ASSERT_FALSE(expected.isNull());
  const std::optional<PictureOnScreen> found = findPicture(screen, expected);
  ASSERT_TRUE(found) << "frame " << frame << " is nowhere on the screen; the screenshot is kept in "
                     << keep(screen, nullptr);
  EXPECT_TRUE(isFrameInsideItsWindow(*found))
      << "frame " << frame << ": " << describe(*found) << "; screenshot and difference kept in "
      << keep(screen, &found->difference);
}

INSTANTIATE_TEST_SUITE_P(Openings, OnWayland,
                         ::testing::Values(Showing{"First", 150, std::nullopt}, Showing{"Second", 150, 100}),
                         [](const ::testing::TestParamInfo<Showing>& info) { return std::string(info.param.name); });

}  // namespace
