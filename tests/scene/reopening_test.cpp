// Set-up and re-opening: what Initialize sets, what it resets and what
// goes on from the last showing, and the names of a new hand-over.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <optional>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

using Kind = DynamicNumber::Kind;

std::array<GLfloat, 4> lightParameter(GLenum name) {
  std::array<GLfloat, 4> value{};
  glGetLightfv(GL_LIGHT0, name, value.data());
  return value;
}

GLint integerState(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

TEST(SceneSetUp, SetsLightZeroAndTheGlState) {
  SceneOnGl setUp;
  // Ambient 0.7 and diffuse 0.1, not the other way round; a point light at
  // (4, 4, 6) in eye coordinates, set under the identity model-view.
  EXPECT_EQ(lightParameter(GL_AMBIENT), (std::array<GLfloat, 4>{0.7F, 0.7F, 0.7F, 1.0F}));
  EXPECT_EQ(lightParameter(GL_DIFFUSE), (std::array<GLfloat, 4>{0.1F, 0.1F, 0.1F, 1.0F}));
  EXPECT_EQ(lightParameter(GL_POSITION), (std::array<GLfloat, 4>{4.0F, 4.0F, 6.0F, 1.0F}));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(integerState(GL_DEPTH_FUNC), GL_LEQUAL);
  EXPECT_EQ(integerState(GL_SHADE_MODEL), GL_SMOOTH);
  EXPECT_EQ(integerState(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
  std::array<GLfloat, 4> clear{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
  EXPECT_EQ(clear, (std::array<GLfloat, 4>{0.0F, 0.0F, 0.0F, 1.0F}));
}

// Loading the pictures resizes picMain; set-up puts Height, Width and Left
// back as singles and Top as a whole number, ties to even.
TEST(SceneSetUp, RestoresPictureGeometryWithTopRoundedToEven) {
  struct Case {
    double top;
    double restoredTop;
  };
  const Case table[] = {{-240.0, -240.0}, {-240.5, -240.0}, {-239.5, -240.0}, {100.5, 100.0}, {101.5, 102.0}};
  SceneOnGl setUp;
  PictureArea& picture = setUp.about.picture();
  for (const Case& c : table) {
    picture.setLeft(12.25);
    picture.setWidth(6975.0);
    picture.setHeight(4365.0);
    picture.setTop(c.top);
    setUp.scene.Initialize();
    EXPECT_EQ(picture.Top(), c.restoredTop) << c.top;
    EXPECT_EQ(picture.Left(), 12.25);
    EXPECT_EQ(picture.Width(), 6975.0);
    EXPECT_EQ(picture.Height(), 4365.0);
    EXPECT_FALSE(picture.autoRedraw());
  }
}

struct Carried {
  double overlayAlpha;
  DynamicNumber sphereTilt;
  std::int16_t sphereSpin;
  DynamicNumber nameAngle;
  DynamicNumber scrollCount;
  float xrot;
  float yrot;
  float zrot;
};

Carried carriedOf(const fontClass& s) {
  const FrameState& f = SceneProbe::frameState(s);
  return {f.overlayAlpha, f.sphereTilt, f.sphereSpin, f.nameAngle, f.scrollCount, s.xrot, s.yrot, s.zrot};
}

// One scene object across two showings, each in its own context, as the
// About window keeps it.
class Reopening : public ::testing::Test {
 protected:
  void open() {
    gl_.reset();  // the last showing's context goes at its close
    gl_.emplace();
    scene_.Initialize();
    about_.handOver(scene_, TestAbout::defaultNames());
  }
  void step(int frames) {
    for (int k = 0; k < frames; ++k) scene_.renderAll();
  }

  std::optional<OffscreenGl> gl_;
  TestAbout about_;
  fontClass scene_{about_};
};

TEST_F(Reopening, ResetsTheColumnAndNameAndGoesOnWithTheRest) {
  open();
  // Past the sixth crossing (227), so scrollCount already exceeds a = 5.
  step(240);
  const Carried closed = carriedOf(scene_);
  ASSERT_EQ(closed.scrollCount.toInt32(), 6);
  ASSERT_NE(SceneProbe::flagPoint(scene_, 0, 0, 2), 0.0);  // the wave has moved

  open();
  const FrameState& reset = SceneProbe::frameState(scene_);
  EXPECT_EQ(reset.scrollY.kind(), Kind::Int16);
  EXPECT_EQ(reset.scrollY.toDouble(), -3.0);
  EXPECT_EQ(reset.scrollMark.kind(), Kind::Int16);
  EXPECT_EQ(reset.scrollMark.toDouble(), 3.0);
  EXPECT_EQ(reset.nameZ.kind(), Kind::Int16);
  EXPECT_EQ(reset.nameZ.toDouble(), -7.0);
  EXPECT_EQ(reset.nameX.kind(), Kind::Int16);
  EXPECT_EQ(reset.nameX.toDouble(), 0.0);
  EXPECT_EQ(reset.nameIndex.toInt32(), 0);
  EXPECT_EQ(reset.colorPhase, 0.0F);
  EXPECT_TRUE(reset.nameReceding);
  EXPECT_TRUE(reset.nameMovingLeft);
  EXPECT_FALSE(reset.overlayFading);
  // The wave starts again from its first shape.
  EXPECT_EQ(SceneProbe::flagPoint(scene_, 0, 0, 2), 0.0);

  const Carried reopened = carriedOf(scene_);
  EXPECT_EQ(reopened.overlayAlpha, closed.overlayAlpha);
  EXPECT_EQ(reopened.sphereTilt, closed.sphereTilt);
  EXPECT_EQ(reopened.sphereSpin, closed.sphereSpin);
  EXPECT_EQ(reopened.nameAngle, closed.nameAngle);
  EXPECT_EQ(reopened.nameAngle.toInt32(), 480);
  EXPECT_EQ(reopened.scrollCount, closed.scrollCount);
  EXPECT_EQ(reopened.xrot, 0.0F);
  EXPECT_EQ(reopened.yrot, closed.yrot);
  EXPECT_EQ(reopened.zrot, closed.zrot);
}

// scrollCount is never reset: with it past a, the very first crossing of
// the new showing (frame 122) restarts the column.
TEST_F(Reopening, ColumnRestartsAtItsFirstCrossingWhenTheCountIsPastA) {
  open();
  step(240);
  open();
  std::vector<double> scrollY{SceneProbe::frameState(scene_).scrollY.toDouble()};
  for (int frame = 1; frame <= 122; ++frame) {
    scene_.renderAll();
    scrollY.push_back(SceneProbe::frameState(scene_).scrollY.toDouble());
  }
  for (int frame = 1; frame <= 121; ++frame) ASSERT_GT(scrollY[frame], scrollY[frame - 1]) << frame;
  EXPECT_NEAR(scrollY[121], 3.05, 1e-9);  // drawn in frame 122
  EXPECT_EQ(scrollY[122], -3.0 + 0.05);   // the next frame's
  EXPECT_EQ(SceneProbe::frameState(scene_).scrollCount.toInt32(), 7);
}

// Each hand-over re-dimensions the names to its own a; nothing of a longer
// earlier list is left behind and nothing is missing from a longer one.
TEST_F(Reopening, HandOverLeavesExactlyTheNewNames) {
  open();
  const QStringList table[] = {{"x", "y", ""}, {"1", "2", "3", "4", "5", "6", "7", ""}, {""}};
  for (const QStringList& names : table) {
    about_.handOver(scene_, names);
    EXPECT_EQ(SceneProbe::creditNames(scene_), std::vector<QString>(names.begin(), names.end()));
  }
}

}  // namespace
