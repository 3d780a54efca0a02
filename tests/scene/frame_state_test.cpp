// The GL state a frame leaves behind and the state its text is drawn in.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

bool enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

void expectModelViewIdentityAtDepthOne() {
  GLint mode = 0;
  GLint depth = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(depth, 1);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0F : 0.0F) << "element " << k;
}

TEST(FrameGlState, EveryFrameLeavesIdentityBlendAndScissorOffTexturingOn) {
  SceneOnGl setUp;
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    setUp.scene.renderAll();
    expectModelViewIdentityAtDepthOne();
    EXPECT_FALSE(enabled(GL_BLEND));
    EXPECT_FALSE(enabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(enabled(GL_LIGHTING));
    EXPECT_FALSE(enabled(GL_LIGHT0));
    EXPECT_FALSE(enabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(enabled(GL_TEXTURE_GEN_T));
    // The spheres' culling and the flag's arrays end with their draws: the
    // next frame's text is solid from every side and drawn from its lists.
    EXPECT_FALSE(enabled(GL_CULL_FACE));
    EXPECT_FALSE(enabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(enabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_TRUE(enabled(GL_TEXTURE_2D));
    EXPECT_TRUE(enabled(GL_DEPTH_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  // The flag is drawn last: its texture and last coordinate stay current,
  // and the next frame's header and text are modulated by them.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), SceneProbe::textures(setUp.scene)[0]);
  GLfloat coord[4];
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coord);
  EXPECT_EQ(coord[0], 1.0F);
  EXPECT_EQ(coord[1], static_cast<float>(43.0 / 44.0));
}

struct PrintState {
  QString text;
  bool lit;
  bool scissored;
  bool blended;
};

std::vector<PrintState> printsOfOneFrame(SceneOnGl& setUp) {
  std::vector<PrintState> prints;
  SceneProbe::watchPrints(setUp.scene, [&prints](const QString& text) {
    prints.push_back({text, enabled(GL_LIGHTING) && enabled(GL_LIGHT0), enabled(GL_SCISSOR_TEST), enabled(GL_BLEND)});
  });
  setUp.scene.renderAll();
  SceneProbe::watchPrints(setUp.scene, nullptr);
  return prints;
}

// Set-up switches the light on and the first frame's column switches it
// off for good: only the header and column of that frame are lit.
TEST(FrameGlState, OnlyTheColumnOfTheFirstFrameAfterEachSetUpIsLit) {
  SceneOnGl setUp;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    const std::vector<PrintState> first = printsOfOneFrame(setUp);
    ASSERT_EQ(first.size(), 6U);  // five column lines, then the bouncing name
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_TRUE(first[k].lit) << first[k].text.toStdString();
      EXPECT_TRUE(first[k].scissored);
      EXPECT_TRUE(first[k].blended);
    }
    EXPECT_FALSE(first[5].lit);
    EXPECT_FALSE(first[5].scissored);
    EXPECT_TRUE(first[5].blended);

    for (const PrintState& print : printsOfOneFrame(setUp)) EXPECT_FALSE(print.lit) << print.text.toStdString();
    setUp.scene.Initialize();
  }
}

struct PrintPlace {
  std::array<GLfloat, 16> modelView;
  std::array<GLfloat, 4> colour;
};

std::vector<PrintPlace> placesOfOneFrame(SceneOnGl& setUp) {
  std::vector<PrintPlace> places;
  SceneProbe::watchPrints(setUp.scene, [&places](const QString&) {
    PrintPlace place{};
    glGetFloatv(GL_MODELVIEW_MATRIX, place.modelView.data());
    glGetFloatv(GL_CURRENT_COLOR, place.colour.data());
    places.push_back(place);
  });
  setUp.scene.renderAll();
  SceneProbe::watchPrints(setUp.scene, nullptr);
  return places;
}

// The model-view matrix that these single-float steps make from identity.
std::array<GLfloat, 16> matrixOf(float x, float y, float z, float angleAboutY) {
  std::array<GLfloat, 16> m{};
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(x, y, z);
  glRotatef(angleAboutY, 0.0F, 1.0F, 0.0F);
  glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
  glPopMatrix();
  return m;
}

void expectPlace(const PrintPlace& place, const std::array<GLfloat, 16>& modelView,
                 const std::array<double, 4>& colour) {
  for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(place.modelView[k], modelView[k]) << "element " << k;
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(place.colour[k], colour[k], 1e-6) << "component " << k;
}

// Column line k stands one unit below line k - 1 from (-9, scrollY, -15);
// the bouncing name at (nameX, 0, nameZ) turned by nameAngle, in the
// colour of colorPhase.
TEST(FrameGlState, TextStandsWhereEachFrameSetsIt) {
  SceneOnGl setUp;
  const std::array<double, 4> columnColour = {0.64, 0.78, 0.93, 0.7};
  struct Case {
    float scrollY;
    std::array<GLfloat, 16> name;
    std::array<double, 4> nameColour;
  };
  const Case frames[] = {
      {-3.0F, matrixOf(0.0F, 0.0F, -7.0F, 0.0F), {1.0, 0.0, 0.5, 0.6}},
      {static_cast<float>(-3.0 + 0.05), matrixOf(static_cast<float>(-0.2), 0.0F, static_cast<float>(-7.0 - 0.3), 2.0F),
       {std::cos(1.0 / 20.0), std::sin(1.0 / 25.0), 1.0 - std::cos(1.0 / 17.0) * 0.5, 0.6}},
  };
  for (const Case& frame : frames) {
    SCOPED_TRACE(frame.scrollY);
    const std::vector<PrintPlace> places = placesOfOneFrame(setUp);
    ASSERT_EQ(places.size(), 6U);
    // Each line's translation is one single-float step from the one before.
    std::array<GLfloat, 16> line = matrixOf(-9.0F, frame.scrollY, -15.0F, 0.0F);
    for (std::size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      expectPlace(places[k], line, columnColour);
      line[13] += -1.0F;
    }
    expectPlace(places[5], frame.name, frame.nameColour);
  }
}

// The band is 640 x 155 from (1, 60) in logical pixels; the surface works
// in device pixels, so the band is scaled by the ratio, rounded to even.
TEST(FrameGlState, ScissorBandFollowsTheDevicePixelRatio) {
  struct Case {
    double ratio;
    std::array<GLint, 4> box;
  };
  const Case table[] = {
      {1.0, {1, 60, 640, 155}},
      {2.0, {2, 120, 1280, 310}},
      {1.5, {2, 90, 960, 232}},  // 1.5 and 232.5 round to even
  };
  SceneOnGl setUp;
  for (const Case& c : table) {
    setUp.about.picture().setDevicePixelRatio(c.ratio);
    setUp.scene.renderAll();
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    EXPECT_EQ(box, c.box) << "ratio " << c.ratio;
  }
}

}  // namespace
