// The About window opened by a real click on Wayland compositors nested in
// the X display, and on the X display itself under a window manager, with
// the pointer still from the click on: each opening's first frame reaches
// the screen at once, inside the window, as the offscreen renderer draws
// it. On Weston a new opening's picture stayed blank until something else
// repainted the screen (the pointer's next motion), and on every
// compositor the picture's hidden rows were drawn above the client area,
// over the title bar. Under X11 the X server clips the GL window to the
// client area.
//
// The screen is read on the X display, where the compositor's window is:
// Weston's own screenshooter repaints its whole output before it reads
// it, and so shows a frame that the screen did not.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

#include "driver_run.h"
#include "frame_search.h"
#include "keyboard/x_test_input.h"
#include "nested_compositor.h"
#include "picture_on_screen.h"
#include "support/golden_files.h"
#include "support/render_program.h"

namespace {

constexpr int kOpenings = 20;
// From the frame's swap to the screen: a compositor shows it with its next
// repaint, some 16 ms on; the fault kept it off for as long as the pointer
// stayed still (with the fault and this bound, an opening of the twenty
// stays blank). The bound only ends the wait: it is no speed target, and a
// loaded machine, the sanitizer build beside another build, took over 2 s.
constexpr int kShownWithinMs = 20000;
// Start-up, and each opening's set-up, in the sanitizer build too.
constexpr int kDriverSaysWithinMs = 60000;

struct Compositor {
  const char* name;
  NestedCompositor::Kind kind;
};

void PrintTo(const Compositor& compositor, std::ostream* out) { *out << compositor.name; }

QImage screenNow() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first frame of each opening, as the renderer draws it when About is
// opened again before every frame after the first: frame k is the k-th
// opening's.
std::vector<QImage> firstFramesOfOpenings(const QDir& folder) {
  QStringList reopenings;
  for (int frame = 2; frame <= kOpenings; ++frame) reopenings << QString::number(frame);
  const ProgramRun run = runCreditsRender({"--frames", QString::number(kOpenings), "--reopen-at", reopenings.join(','),
                                           "--png", folder.path(), "--no-progress"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<QImage> frames;
  for (int frame = 1; frame <= kOpenings; ++frame) {
    frames.emplace_back(folder.filePath(QStringLiteral("frame-%1.png").arg(frame, 6, 10, QLatin1Char('0'))));
  }
  return frames;
}

// Where the screen shows `frame` inside its window, looked for until
// `waitMs` have passed; else where it came closest, if anywhere.
std::optional<PictureOnScreen> pictureShownWithin(const QImage& frame, int waitMs, QImage& screen) {
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    screen = screenNow();
    std::optional<PictureOnScreen> found = findPicture(screen, frame);
    if ((found && isFrameInsideItsWindow(*found)) || deadline.hasExpired()) return found;
    QTest::qWait(20);
  }
}

// Where the screen shows the main window's About button, once the driver
// has said where it is on the window's picture and the screen shows it.
std::optional<QPoint> aboutButtonOnScreen(RunningDriver& driver, const QString& mainPicture) {
  const QRegularExpressionMatch said = QRegularExpression(QStringLiteral("^About button at (\\d+) (\\d+)$"))
                                           .match(driver.nextLine(kDriverSaysWithinMs).value_or(QString()));
  if (!said.hasMatch()) return std::nullopt;
  const QImage picture(mainPicture);
  std::optional<QPoint> mainWindow;
  const bool shown = QTest::qWaitFor(
      [&] { return (mainWindow = findFrame(screenNow(), picture, kFrameChannelTolerance)).has_value(); },
      kDriverSaysWithinMs);
  if (!shown) return std::nullopt;
  return *mainWindow + QPoint(said.captured(1).toInt(), said.captured(2).toInt());
}

QString keep(const QImage& screen, const char* desktop, int opening) {
  const QString name = QStringLiteral("nested-%1-opening-%2.png").arg(QString::fromLatin1(desktop)).arg(opening);
  screen.save(failureOutput(name));
  return failureOutput(name);
}

// Opens About `kOpenings` times by a still click on its button, and checks
// each opening's first frame on the screen.
void expectEachOpeningShownInsideItsWindow(RunningDriver& driver, XTestInput& input, const QString& mainPicture,
                                           const std::vector<QImage>& frames, const char* desktop) {
  const std::optional<QPoint> aboutButton = aboutButtonOnScreen(driver, mainPicture);
  ASSERT_TRUE(aboutButton) << "the main window's About button is nowhere on the screen; the driver said:\n"
                           << driver.said();
  // Weston's X11 back end moves its pointer by the X pointer's steps, as
  // far as its output's edge: from the corner on, the two go together.
  input.movePointer({0, 0});

  for (int opening = 1; opening <= kOpenings; ++opening) {
    input.click(*aboutButton);
    ASSERT_EQ(driver.nextLine(kDriverSaysWithinMs), QStringLiteral("drew frame %1").arg(opening))
        << "opening " << opening << ", by a click at (" << aboutButton->x() << ", " << aboutButton->y()
        << "); the driver said:\n" << driver.said();
    QImage screen;
    const std::optional<PictureOnScreen> found = pictureShownWithin(frames[opening - 1], kShownWithinMs, screen);
    ASSERT_TRUE(found && isFrameInsideItsWindow(*found))
        << "opening " << opening << ": its first frame was not on the screen, inside the window, " << kShownWithinMs
        << " ms after it was drawn: " << (found ? describe(*found) : QStringLiteral("it is nowhere"))
        << "; the screen is kept in " << keep(screen, desktop, opening);
    driver.tell(QStringLiteral("close"));
    ASSERT_EQ(driver.nextLine(kDriverSaysWithinMs), QStringLiteral("closed")) << driver.said();
    // Gone from the screen before the next click, which it may cover.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findPicture(screenNow(), frames[opening - 1]); }, kDriverSaysWithinMs))
        << "opening " << opening << ": the About window stays on the screen after its close";
  }
}

class OnNestedCompositor : public ::testing::TestWithParam<Compositor> {};

TEST_P(OnNestedCompositor, EachOpeningByAStillClickShowsItsFirstFrameInsideTheWindow) {
  const Compositor& param = GetParam();
  if (!NestedCompositor::installed(param.kind)) GTEST_SKIP() << param.name << " is not installed";
  XTestInput input;
  ASSERT_TRUE(input.connected()) << "no XTest on the display";
  QTemporaryDir folder;
  const std::vector<QImage> frames = firstFramesOfOpenings(QDir(folder.path()));

  const NestedCompositor compositor(param.kind, QGuiApplication::primaryScreen()->size());
  ASSERT_TRUE(compositor.session()) << param.name << " did not start:\n" << compositor.log();
  const QString mainPicture = QDir(folder.path()).filePath(QStringLiteral("main.png"));
  RunningDriver driver({QStringLiteral("opened-by-clicks"), mainPicture},
                       onWayland(QProcessEnvironment::systemEnvironment(), *compositor.session()));
  expectEachOpeningShownInsideItsWindow(driver, input, mainPicture, frames, param.name);
}

// On a display of its own with a window manager (its title bars above the
// client areas).
TEST(OnX11WindowManager, EachOpeningByAStillClickShowsItsFirstFrameInsideTheWindow) {
  XTestInput input;
  ASSERT_TRUE(input.connected()) << "no XTest on the display";
  QTemporaryDir folder;
  const std::vector<QImage> frames = firstFramesOfOpenings(QDir(folder.path()));
  const QString mainPicture = QDir(folder.path()).filePath(QStringLiteral("main.png"));
  QProcessEnvironment onX11 = QProcessEnvironment::systemEnvironment();
  onX11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  RunningDriver driver({QStringLiteral("opened-by-clicks"), mainPicture}, onX11);
  expectEachOpeningShownInsideItsWindow(driver, input, mainPicture, frames, "X11");
}

INSTANTIATE_TEST_SUITE_P(Compositors, OnNestedCompositor,
                         ::testing::Values(Compositor{"WestonDesktop", NestedCompositor::Kind::WestonDesktop},
                                           Compositor{"WestonKiosk", NestedCompositor::Kind::WestonKiosk},
                                           Compositor{"Mutter", NestedCompositor::Kind::Mutter}),
                         [](const ::testing::TestParamInfo<Compositor>& info) { return std::string(info.param.name); });

}  // namespace
