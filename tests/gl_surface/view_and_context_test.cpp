// The GL surface: the perspective view, and the context's life cycle
// through its handles.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "gl/font_module.h"
#include "platform/win/gl_context.h"
#include "support/offscreen_gl.h"

namespace {

// Each test builds its own offscreen surface and context, then reads results back through GL
// queries or the win handle functions. The view cases pair a size with the horizontal scale it
// must give, and the context tests follow one handle from creation to after its deletion.
struct ViewCase {
  int width;
  int height;
  float m0;
};

class SetupView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(SetupView, SetsPerspectiveViewportAndIdentityModelView) {
  OffscreenGl gl(QSize(64, 64));
  const ViewCase view = GetParam();
  // The sizes may exceed the 64 by 64 surface, since only GL state is read back and nothing is
  // drawn.
  gl.control().setupView(view.width, view.height);

  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(projection[0], view.m0, 1e-5);
  // GL returns matrices column by column. 2.41421 is 1/tan(22.5°), a 45 degree vertical field of
  // view; element 0 is that divided by the aspect, so 400/300 gives 1.81066.
  EXPECT_NEAR(projection[5], 2.41421F, 1e-5);
  // Near 0.1 and far 20 give -(20.1/19.9) = -1.01005 here and -(2 * 20 * 0.1)/19.9 = -0.201005 in
  // element 14.
  EXPECT_NEAR(projection[10], -1.01005F, 1e-5);
  EXPECT_NEAR(projection[11], -1.0F, 1e-6);
  EXPECT_NEAR(projection[14], -0.201005F, 1e-6);

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], view.width);
  EXPECT_EQ(viewport[3], view.height);

  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLfloat modelView[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
  // Indices 0, 5, 10 and 15 are the diagonal.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(modelView[k], k % 5 == 0 ? 1.0F : 0.0F) << k;
}

// The aspect is a double division: 400/300 and 3/2, not 1.
INSTANTIATE_TEST_SUITE_P(Sizes, SetupView,
                         ::testing::Values(ViewCase{400, 300, 1.81066F}, ViewCase{3, 2, 1.60948F}));

TEST(SetupView, ZeroHeightIsTakenAsOnePixel) {
  OffscreenGl gl(QSize(64, 64));
  gl.control().setupView(100, 0);
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_TRUE(std::isfinite(projection[0]));
  // With the height taken as 1 the aspect is 100, so the scale is 0.0241421.
  EXPECT_NEAR(projection[0], 2.41421F / 100.0F, 1e-6);
}

TEST(GlContext, InitializeMakesItsContextCurrentAndTerminateReleasesIt) {
  OffscreenGl gl(QSize(32, 32));
  EXPECT_EQ(FontModule::hDC, gl.hdc());
  ASSERT_NE(FontModule::hRC, 0U);
  EXPECT_EQ(win::wglGetCurrentContext(), FontModule::hRC);
  EXPECT_NE(win::contextOf(FontModule::hRC), nullptr);

  // Kept so that the checks after terminate still name the old context, whatever hRC holds by
  // then.
  const win::HGLRC released = FontModule::hRC;
  gl.control().terminate();
  EXPECT_EQ(win::wglGetCurrentContext(), 0U);
  EXPECT_EQ(win::contextOf(released), nullptr);
  // A second terminate finds nothing current and a deleted handle.
  gl.control().terminate();
  EXPECT_EQ(win::wglDeleteContext(released), win::FALSE);
  EXPECT_EQ(win::wglMakeCurrent(0, 0), win::FALSE);
}

TEST(GlContext, HandlesAreNeverReused) {
  // The inner scope destroys the first surface before the second is made, which is when a freed
  // handle value could come round again.
  win::HGLRC first = 0;
  {
    OffscreenGl gl(QSize(16, 16));
    first = FontModule::hRC;
  }
  OffscreenGl gl(QSize(16, 16));
  EXPECT_NE(FontModule::hRC, first);
  // A stale handle must fail even with a live device context, rather than select the newer
  // context.
  EXPECT_EQ(win::wglMakeCurrent(gl.hdc(), first), win::FALSE);
}

}  // namespace
