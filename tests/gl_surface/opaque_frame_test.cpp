// Making a finished frame opaque before it goes to a compositor that would
// blend it by its alpha: every pixel's alpha, whatever state the frame
// left, and nothing else.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <vector>

#include "platform/surface/unasked_alpha.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

std::vector<std::array<GLubyte, 4>> readPixels() {
  std::vector<std::array<GLubyte, 4>> pixels(kWidth * kHeight);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

TEST(OpaqueFrame, TakesEveryPixelsAlphaToOneAndLeavesColoursAndStateAsTheyWere) {
  OffscreenGl gl(QSize(kWidth, kHeight));
  glClearColor(0.2F, 0.4F, 0.6F, 0.25F);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto before = readPixels();
  ASSERT_EQ(before.front()[3], 64) << "the framebuffer has no alpha to test with";
  // As a frame may end: a scissor box on, a mask and a clear colour set.
  glEnable(GL_SCISSOR_TEST);
  glScissor(4, 4, 8, 8);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
  glClearColor(0.5F, 0.5F, 0.5F, 0.5F);

  win::makeFrameOpaque();

  const auto after = readPixels();
  for (std::size_t k = 0; k < after.size(); ++k) {
    ASSERT_EQ(after[k][3], 255) << "pixel " << k;
    ASSERT_EQ((std::array<GLubyte, 3>{after[k][0], after[k][1], after[k][2]}),
              (std::array<GLubyte, 3>{before[k][0], before[k][1], before[k][2]}))
        << "pixel " << k;
  }
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  std::array<GLint, 4> box{};
  glGetIntegerv(GL_SCISSOR_BOX, box.data());
  EXPECT_EQ(box, (std::array<GLint, 4>{4, 4, 8, 8}));
  std::array<GLboolean, 4> mask{};
  glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
  EXPECT_EQ(mask, (std::array<GLboolean, 4>{GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE}));
  std::array<GLfloat, 4> clear{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
  EXPECT_EQ(clear, (std::array<GLfloat, 4>{0.5F, 0.5F, 0.5F, 0.5F}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
