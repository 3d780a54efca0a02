// The reasons the stand-ins give when a call fails: one report per
// failure, naming the call, while the call's result stays what it was; a
// call that succeeds reports nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gl/font_module.h"
#include "gl/opengl_control.h"
#include "platform/win/failure_report.h"
#include "platform/win/gl_context.h"
#include "platform/win/offscreen_target.h"
#include "platform/win/pixel_format.h"
#include "support/message_sink.h"
#include "support/offscreen_gl.h"

namespace {

// Collects the reports for the length of a test.
class FailureReasons : public ::testing::Test {
 protected:
  FailureReasons() {
    win::setFailureSink([this](std::string_view call, std::string_view why) {
      reported.push_back(std::string(call) + ": " + std::string(why));
    });
  }
  ~FailureReasons() override { win::setFailureSink({}); }

  std::vector<std::string> reported;
};

std::string dcName(win::HDC dc) { return "device context " + std::to_string(dc); }

TEST_F(FailureReasons, ASecondPixelFormatIsRefusedWithItsReason) {
  OffscreenGl gl(QSize(16, 16));
  ASSERT_TRUE(reported.empty()) << reported.front();
  const win::PIXELFORMATDESCRIPTOR request = openGLcontrolClass::pixelFormatRequest();
  EXPECT_EQ(win::SetPixelFormat(gl.hdc(), 1, &request), win::FALSE);
  EXPECT_EQ(reported,
            std::vector<std::string>{"SetPixelFormat: " + dcName(gl.hdc()) + " has its pixel format already"});
}

TEST_F(FailureReasons, AContextCallOnWhatIsNotThereSaysWhatIsMissing) {
  OffscreenGl gl(QSize(16, 16));
  win::OffscreenTarget bare(QSize(8, 8), win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()));
  const win::HGLRC unknown = FontModule::hRC + 1000;
  reported.clear();

  EXPECT_EQ(win::wglMakeCurrent(gl.hdc(), unknown), win::FALSE);
  EXPECT_EQ(win::wglCreateContext(bare.hdc()), 0U);
  EXPECT_EQ(win::SwapBuffers(bare.hdc()), win::FALSE);
  EXPECT_EQ(reported, (std::vector<std::string>{
                          "wglMakeCurrent: rendering context " + std::to_string(unknown) + " names nothing",
                          "wglCreateContext: " + dcName(bare.hdc()) + " has no pixel format set",
                          "SwapBuffers: no rendering context is current on " + dcName(bare.hdc()),
                      }));
  // The failed calls left the context that was current as it was.
  EXPECT_EQ(win::wglGetCurrentContext(), FontModule::hRC);
}

// Closing the About window runs terminate twice. The second run undoes
// what is already undone: its calls fail quietly, with no reason and no
// message.
TEST_F(FailureReasons, ASecondTerminateFailsQuietly) {
  QStringList shown;
  FontModule::setErrorSink(messagesTo([&shown](const QString& message) { shown.append(message); }));
  OffscreenGl gl(QSize(16, 16));
  const win::HGLRC rc = FontModule::hRC;
  gl.control().terminate();
  gl.control().terminate();
  FontModule::setErrorSink({});
  EXPECT_EQ(win::wglDeleteContext(rc), win::FALSE);
  EXPECT_EQ(win::wglMakeCurrent(0, 0), win::FALSE);
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}

TEST(FailureReport, WithNoSinkSetTheReasonIsALineOnStderr) {
  ::testing::internal::CaptureStderr();
  win::reportFailure("wglCreateContext", "device context 7 names nothing");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "wglCreateContext: device context 7 names nothing\n");
}

}  // namespace
