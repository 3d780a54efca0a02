// A frame swapped before the window system has exposed its window: under
// X11 the server maps a shown window some time after the program's show,
// and under load the About window's first frame could be finished first.
// Its swap presents nothing then; the frame is presented once the window is
// exposed, so that a window with no frame after it (its timer stopped)
// shows it, and a frame presented meanwhile is not replaced by an older one.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "gl/opengl_control.h"
#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"
#include "platform/win/pixel_format.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

class WindowNotYetShown : public ::testing::Test {
 protected:
  WindowNotYetShown() {
    window_.setSurfaceType(QSurface::OpenGLSurface);
    window_.setFormat(win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()));
    window_.setFlags(Qt::FramelessWindowHint);
    window_.setGeometry(40, 40, kWidth, kHeight);
    window_.create();
    dc_ = win::createSurfaceDc(&window_);
    control_.Initialize(dc_, kWidth, kHeight);
  }
  ~WindowNotYetShown() override {
    control_.terminate();
    win::releaseSurfaceDc(dc_);
  }

  void finishFrame(GLfloat red, GLfloat green, GLfloat blue) {
    glClearColor(red, green, blue, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    win::SwapBuffers(dc_);
  }

  // Shows the window and lets the event loop run past its exposure.
  bool showAndSettle() {
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) return false;
    QTest::qWait(100);
    return true;
  }

  // The window's middle pixel as the screen shows it.
  QRgb shownMiddle() const {
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window_.winId()).toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFFU;
  }

  QWindow window_;
  win::HDC dc_ = 0;
  openGLcontrolClass control_;
};

TEST_F(WindowNotYetShown, AFrameFinishedBeforeTheExposureIsShownOnceTheWindowIsExposed) {
  ASSERT_FALSE(window_.isExposed());
  finishFrame(1.0F, 0.0F, 0.0F);
  ASSERT_TRUE(showAndSettle()) << "the window was not exposed";
  EXPECT_EQ(shownMiddle(), 0xFF0000U);
}

TEST_F(WindowNotYetShown, AFramePresentedAfterTheExposureStaysShown) {
  finishFrame(1.0F, 0.0F, 0.0F);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_)) << "the window was not exposed";
  // Before the event loop has run the late present: the newer frame wins.
  finishFrame(0.0F, 0.0F, 1.0F);
  QTest::qWait(100);
  EXPECT_EQ(shownMiddle(), 0x0000FFU);
}

}  // namespace
