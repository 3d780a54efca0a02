// The static lists: where the header, backdrop and overlay land, and the
// state the overlay and sphere lists leave.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QStringList>
#include <array>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

struct Pixel {
  int x;
  int y;  // from the bottom, as GL counts
};

std::array<GLubyte, 3> colourAt(Pixel p) {
  std::array<GLubyte, 4> rgba{};
  glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return {rgba[0], rgba[1], rgba[2]};
}

GLfloat depthAt(Pixel p) {
  GLfloat depth = 0.0F;
  glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  return depth;
}

// The window pixel of an eye-space point under the current projection.
Pixel project(double x, double y, double z) {
  GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  GLdouble projection[16];
  GLint viewport[4];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble wx = 0;
  GLdouble wy = 0;
  GLdouble wz = 0;
  gluProject(x, y, z, identity, projection, viewport, &wx, &wy, &wz);
  return {static_cast<int>(wx), static_cast<int>(wy)};
}

// Plain colours: no texture, no light, no blending, so a drawn pixel shows
// the list's own colour.
class DisplayLists : public ::testing::Test {
 protected:
  DisplayLists() {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
  }

  static void drawAlone(GLuint list) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(list);
    glLoadIdentity();
  }

  static constexpr std::array<GLubyte, 3> kBlack = {0, 0, 0};
  static constexpr std::array<GLubyte, 3> kWhite = {255, 255, 255};
  static constexpr Pixel kCentre = {232, 145};

  SceneOnGl setUp_;
};

// At z = -20, the far distance of the projection, the backdrop lands on
// depth 1.0: GL_LEQUAL draws it over the cleared depth, GL_LESS would not.
TEST_F(DisplayLists, BackdropLiesOnTheFarPlane) {
  drawAlone(2);
  EXPECT_EQ(colourAt(kCentre), kWhite);
  EXPECT_EQ(depthAt(kCentre), 1.0F);

  glDepthFunc(GL_LESS);
  drawAlone(2);
  EXPECT_EQ(colourAt(kCentre), kBlack);
  glDepthFunc(GL_LEQUAL);
}

// Corner 4 is at y = -8, not -9: the bottom edge rises to the right and
// leaves the lower right corner of the picture uncovered.
TEST_F(DisplayLists, BackdropBottomEdgeRisesToTheRight) {
  drawAlone(2);
  EXPECT_EQ(colourAt({2, 2}), kWhite);
  EXPECT_EQ(colourAt({462, 1}), kBlack);
  const Pixel rightEdge = project(13.0, -9.0 + 28.0 / 30.0, -20.0);  // on the edge at x = 13
  EXPECT_EQ(colourAt({rightEdge.x, rightEdge.y + 2}), kWhite);
  EXPECT_EQ(colourAt({rightEdge.x, rightEdge.y - 2}), kBlack);
}

TEST_F(DisplayLists, OverlayLeavesItsTranslationAndGenerationOff) {
  glLoadIdentity();
  glCallList(3);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k == 14 ? -20.0F : (k % 5 == 0 ? 1.0F : 0.0F)) << "element " << k;
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
  GLint mode = 0;
  glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &mode);
  EXPECT_EQ(mode, GL_EYE_LINEAR);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), SceneProbe::textures(setUp_.scene)[3]);
  glLoadIdentity();
}

TEST_F(DisplayLists, SpheresLeaveSlotThreeBoundAndSphereMappingOff) {
  glCallList(4);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), SceneProbe::textures(setUp_.scene)[3]);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
  for (GLenum coord : {GL_S, GL_T}) {
    GLint mode = 0;
    glGetTexGeniv(coord, GL_TEXTURE_GEN_MODE, &mode);
    EXPECT_EQ(mode, GL_SPHERE_MAP);
  }
}

// The frames are closed rectangles 6 wide and 0.6 high at depth -4.8: the
// upper spans y 1.0 to 1.6, the lower y -1.3 to -1.9.
TEST_F(DisplayLists, HeaderFramesAreTwoRectanglesAtDepthMinus4Point8) {
  drawAlone(1);
  const std::array<GLubyte, 3> frameColour = {191, 217, 191};  // (0.75, 0.85, 0.75)
  const struct {
    double x;
    double y;
    bool onFrame;
  } table[] = {
      {0.0, 1.0, true},   {0.0, 1.6, true},   {2.99, 1.3, true},  {-2.99, 1.3, true},  {0.0, 1.3, false},
      {0.0, -1.3, true},  {0.0, -1.9, true},  {2.99, -1.6, true}, {-2.99, -1.6, true}, {0.0, -1.6, false},
      {0.0, 0.0, false},  {3.3, 1.3, false},
  };
  for (const auto& point : table) {
    EXPECT_EQ(colourAt(project(point.x, point.y, -4.8)), point.onFrame ? frameColour : kBlack)
        << "(" << point.x << ", " << point.y << ")";
  }
  GLfloat width = 0.0F;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 3.0F);  // not restored after the list
}

// The lengths of the unbroken runs of `colour` up the pixel column x.
std::vector<int> runsOfColour(int x, int height, const std::array<GLubyte, 3>& colour) {
  std::vector<int> runs;
  int run = 0;
  for (int y = 0; y <= height; ++y) {
    if (y < height && colourAt({x, y}) == colour) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

// The frames' lines are 3 pixels thick at a device-pixel ratio of 1 and as
// thick on a scaled surface, which has that many more device pixels.
TEST(HeaderFrameLines, AreThreePixelsThickTimesTheDevicePixelRatio) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    const QSize device(465 * ratio, 291 * ratio);
    OffscreenGl gl(device);
    TestAbout about;
    about.picture().setDevicePixelRatio(ratio);
    fontClass scene{about};
    scene.Initialize();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(1);
    // Up the middle: the bottom and top edges of each frame.
    const std::vector<int> edges = runsOfColour(device.width() / 2, device.height(), {191, 217, 191});
    ASSERT_EQ(edges.size(), 4U);
    for (const int thickness : edges) EXPECT_NEAR(thickness, 3 * ratio, 1);
  }
}

// The labels' glyph calls are recorded into list 1 at set-up; a frame only
// calls the list.
TEST_F(DisplayLists, HeaderLabelsArePrintedWhileListOneCompiles) {
  QStringList prints;
  SceneProbe::watchPrints(setUp_.scene, [&prints](const QString& text) { prints.push_back(text); });
  setUp_.scene.Initialize();
  EXPECT_EQ(prints, (QStringList{QStringLiteral("Программа:"), QStringLiteral("Version:")}));
  prints.clear();
  glCallList(1);
  EXPECT_TRUE(prints.isEmpty());
  SceneProbe::watchPrints(setUp_.scene, nullptr);
}

}  // namespace
