// The header copied back in a window: the frames are those of a scene that
// draws the header every time. A window's copy is laid out as the window
// is (scene/copy_layout.h), upside down in GL's terms and in the window
// system's byte order, and cut to the window's pixels where the view runs
// past them (platform/win/window_pixels.h), so each of those is tested
// here, in a real window of the About window's cut size.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <vector>

#include "gl/opengl_control.h"
#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"
#include "platform/win/pixel_format.h"
#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/test_about.h"

namespace {

// picMain's view, and the part of it inside the About window (its top 16
// rows lie above the window's client area).
constexpr int kWidth = 465;
constexpr int kViewHeight = 291;
constexpr int kWindowHeight = 275;
constexpr int kFrames = 200;

struct FramesRun {
  std::vector<QByteArray> frames;
  std::vector<bool> copiedBack;
};

// The scene on a window, each frame's back buffer read just before its swap.
class SceneOnWindow {
 public:
  explicit SceneOnWindow(FramesRun& run) {
    window_.setSurfaceType(QSurface::OpenGLSurface);
    window_.setFormat(win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()));
    window_.resize(kWidth, kWindowHeight);
    window_.show();
    exposed_ = QTest::qWaitForWindowExposed(&window_);
    win::SurfaceHooks hooks;
    hooks.beforeSwap = [&run] { run.frames.push_back(backBuffer()); };
    dc_ = win::createSurfaceDc(&window_, std::move(hooks));
    control_.Initialize(dc_, kWidth, kViewHeight);
    scene_.Initialize();
    about_.handOver(scene_, TestAbout::defaultNames());
  }
  ~SceneOnWindow() {
    control_.terminate();
    win::releaseSurfaceDc(dc_);
  }
  SceneOnWindow(const SceneOnWindow&) = delete;
  SceneOnWindow& operator=(const SceneOnWindow&) = delete;

  bool exposed() const { return exposed_; }
  fontClass& scene() { return scene_; }

 private:
  static QByteArray backBuffer() {
    QByteArray pixels(kWidth * kWindowHeight * 4, '\0');
    glReadPixels(0, 0, kWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  QWindow window_;
  bool exposed_ = false;
  win::HDC dc_ = 0;
  openGLcontrolClass control_;
  TestAbout about_;
  fontClass scene_{about_};
};

// The default names' first frames: the column scrolls under the header's
// frames and the bouncing name passes far behind them, so the copy's depth
// is tested as well as its colour.
FramesRun runOf(bool copied) {
  FramesRun run;
  SceneOnWindow onWindow(run);
  if (!onWindow.exposed()) return run;
  if (!copied) SceneProbe::drawHeaderEveryFrame(onWindow.scene());
  for (int frame = 1; frame <= kFrames; ++frame) {
    onWindow.scene().renderAll();
    run.copiedBack.push_back(SceneProbe::headerCopiedBack(onWindow.scene()));
  }
  return run;
}

TEST(WindowHeaderCopy, FramesEqualThoseThatDrawTheHeader) {
  const FramesRun copied = runOf(true);
  const FramesRun drawn = runOf(false);
  ASSERT_EQ(copied.frames.size(), static_cast<std::size_t>(kFrames)) << "the window was not shown";
  ASSERT_EQ(drawn.frames.size(), static_cast<std::size_t>(kFrames)) << "the window was not shown";
  for (std::size_t k = 0; k < copied.frames.size(); ++k) {
    EXPECT_TRUE(copied.frames[k] == drawn.frames[k]) << "frame " << k + 1;
  }
  // The first frame is lit and the second makes the copy; every later one
  // puts it back.
  for (std::size_t k = 2; k < copied.copiedBack.size(); ++k) EXPECT_TRUE(copied.copiedBack[k]) << "frame " << k + 1;
  EXPECT_FALSE(drawn.copiedBack[2]);
}

}  // namespace
