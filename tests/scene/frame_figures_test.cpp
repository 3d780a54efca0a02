// The animation's figures, by stepping renderAll on a real context from a
// fresh scene with the five default names (a = 5).
//
// How the tables read a frame: "frame N" is the N-th call of renderAll.
// A value "in frame N" is the one frame N starts from, which is what it
// draws (the state after N - 1 calls). An event "on frame N" is a change
// made during call N.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

using Change = std::function<bool(const FrameState& before, const FrameState& after)>;

// The states of a run: states[k] is the state after k calls, i.e. what
// frame k + 1 draws with.
class FrameTrace {
 public:
  explicit FrameTrace(int frames) {
    SceneOnGl setUp;
    states_.push_back(SceneProbe::frameState(setUp.scene));
    for (int k = 0; k < frames; ++k) {
      setUp.scene.renderAll();
      states_.push_back(SceneProbe::frameState(setUp.scene));
    }
  }

  int frames() const { return static_cast<int>(states_.size()) - 1; }
  const FrameState& inFrame(int frame) const { return states_[static_cast<std::size_t>(frame - 1)]; }

  // The first `count` frames during which `happened` holds.
  std::vector<int> framesOf(const Change& happened, std::size_t count) const {
    std::vector<int> frames;
    for (std::size_t k = 1; k < states_.size() && frames.size() < count; ++k) {
      if (happened(states_[k - 1], states_[k])) frames.push_back(static_cast<int>(k));
    }
    return frames;
  }

 private:
  std::vector<FrameState> states_;
};

struct EventCase {
  std::string event;
  Change happened;
  std::vector<int> frames;
};

struct ValueCase {
  std::string what;
  int frame;
  std::function<double(const FrameState&)> read;
  double expected;
  double tolerance;
};

double scrollYOf(const FrameState& s) { return s.scrollY.toDouble(); }
double nameXOf(const FrameState& s) { return s.nameX.toDouble(); }
double nameZOf(const FrameState& s) { return s.nameZ.toDouble(); }
double nameIndexOf(const FrameState& s) { return s.nameIndex.toDouble(); }
double colorPhaseOf(const FrameState& s) { return s.colorPhase; }
double overlayAlphaOf(const FrameState& s) { return s.overlayAlpha; }
double yrotOf(const FrameState& s) { return s.yrot; }
double zrotOf(const FrameState& s) { return s.zrot; }

// One run serves the whole table: events by the frame they happen on,
// values by the frame that draws them, and zrot's trembling.
TEST(FrameFigures, TableOfTheFirstFramesWithTheDefaultNames) {
  // Past the fifth restart (frame 1331).
  const FrameTrace trace(1340);
  const std::vector<EventCase> events = {
      // Each cycle after the first restart climbs a unit (20 frames) more.
      {"column crosses scrollMark", [](auto& b, auto& a) { return a.scrollCount > b.scrollCount; },
       {122, 143, 164, 185, 206, 227, 473, 739}},
      {"column restarts", [](auto& b, auto& a) { return a.scrollY < b.scrollY; }, {227, 473, 739, 1025, 1331}},
      // 20 and 51 pass the strict tests only through the double arithmetic.
      {"nameX turns", [](auto& b, auto& a) { return a.nameMovingLeft != b.nameMovingLeft; }, {20, 51, 82, 113, 144}},
      {"nameZ turns", [](auto& b, auto& a) { return a.nameReceding != b.nameReceding; }, {40, 102, 164, 226}},
      {"bouncing name changes", [](auto& b, auto& a) { return a.nameIndex != b.nameIndex; },
       {103, 227, 351, 475, 599, 723}},
  };
  for (const EventCase& row : events) {
    EXPECT_EQ(trace.framesOf(row.happened, row.frames.size()), row.frames) << row.event;
  }

  const std::vector<ValueCase> values = {
      {"scrollY", 1, scrollYOf, -3.0, 0.0},
      {"scrollY at the first crossing", 122, scrollYOf, 3.05, 1e-9},
      {"scrollY after the restart", 228, scrollYOf, -3.0 + 0.05, 0.0},
      {"nameX", 1, nameXOf, 0.0, 0.0},
      {"nameZ", 1, nameZOf, -7.0, 0.0},
      // The first advance sees a tiny positive nameX, not 0.
      {"nameX at the first advance", 103, nameXOf, 3.9e-16, 1e-16},
      {"nameZ at the first advance", 103, nameZOf, -0.4, 1e-12},
      {"nameIndex, still the old name", 103, nameIndexOf, 0.0, 0.0},
      {"nameIndex", 104, nameIndexOf, 1.0, 0.0},
      {"nameIndex", 228, nameIndexOf, 2.0, 0.0},
      {"nameIndex", 352, nameIndexOf, 3.0, 0.0},
      {"nameIndex", 476, nameIndexOf, 4.0, 0.0},
      {"nameIndex wraps", 600, nameIndexOf, 0.0, 0.0},
      {"nameIndex", 724, nameIndexOf, 1.0, 0.0},
      {"colorPhase", 1, colorPhaseOf, 0.0, 0.0},
      {"colorPhase", 721, colorPhaseOf, 720.0, 0.0},
      {"colorPhase wraps to 1, not 0", 722, colorPhaseOf, 1.0, 0.0},
      {"overlayAlpha", 1, overlayAlphaOf, 0.0, 0.0},
      {"overlayAlpha at the top", 10, overlayAlphaOf, 0.72, 1e-12},
      {"overlayAlpha at the bottom", 17, overlayAlphaOf, 0.16, 1e-12},
      {"overlayAlpha at the top again", 24, overlayAlphaOf, 0.72, 1e-12},
      {"zrot", 1, zrotOf, 0.0, 0.0},
      {"zrot", 2, zrotOf, static_cast<double>(-0.05F), 0.0},
      {"yrot after 100 single-float steps", 101, yrotOf, 70.0, 1e-3},
  };
  for (const ValueCase& row : values) {
    EXPECT_NEAR(row.read(trace.inFrame(row.frame)), row.expected, row.tolerance)
        << row.what << " in frame " << row.frame;
  }

  // From frame 100 zrot alternates between just below -5 and about -4.95.
  for (int frame = 100; frame <= trace.frames(); ++frame) {
    const float zrot = trace.inFrame(frame).zrot;
    if (frame % 2 == 1) {
      EXPECT_LT(zrot, -5.0F) << frame;
      EXPECT_GT(zrot, -5.00001F) << frame;
    } else {
      EXPECT_NEAR(zrot, -4.95F, 1e-5F) << frame;
    }
  }
  EXPECT_GT(trace.inFrame(99).zrot, -5.0F);
}

// The spheres' angles are stepped before they are drawn and reset after,
// so what a frame draws cannot be read off the state alone. List 4 is
// swapped for two marker points and the frame is run in feedback mode: the
// window positions of the points show the rotation it was drawn under.
class SpherePair : public ::testing::Test {
 protected:
  static constexpr GLfloat kMarker = 4.0F;
  static constexpr std::array<std::array<double, 3>, 2> kPoints = {{{0.35, 0.0, 0.0}, {0.0, 0.0, 0.35}}};

  SpherePair() {
    glNewList(4, GL_COMPILE);
    glPassThrough(kMarker);
    glBegin(GL_POINTS);
    for (const auto& p : kPoints) glVertex3d(p[0], p[1], p[2]);
    glEnd();
    glEndList();
  }

  // Window coordinates of the marker points in one frame.
  std::vector<std::array<double, 3>> drawnMarkers() {
    std::vector<GLfloat> feedback(std::size_t{1} << 23);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    setUp_.scene.renderAll();
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer too small";
    return markersIn(feedback, used);
  }

  // Where the points land under the spheres' placement with these angles.
  static std::vector<std::array<double, 3>> expectedMarkers(float tilt, double spin) {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(5.0F, -3.0F, -9.0F);
    glRotatef(tilt, 1.0F, 0.0F, 0.0F);
    glRotated(spin, 0.0, 1.0, 0.0);
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    std::vector<std::array<double, 3>> markers;
    for (const auto& p : kPoints) {
      std::array<double, 3> w{};
      gluProject(p[0], p[1], p[2], modelView, projection, viewport, &w[0], &w[1], &w[2]);
      markers.push_back(w);
    }
    return markers;
  }

  static void expectDrawnAt(const std::vector<std::array<double, 3>>& drawn, float tilt, double spin) {
    const auto expected = expectedMarkers(tilt, spin);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(drawn[k][c], expected[k][c], c < 2 ? 1e-2 : 1e-5) << "point " << k << " coordinate " << c;
      }
    }
  }

  SceneOnGl setUp_;

 private:
  static std::vector<std::array<double, 3>> markersIn(const std::vector<GLfloat>& feedback, GLint used) {
    std::vector<std::array<double, 3>> markers;
    bool afterMarker = false;
    for (GLint k = 0; k < used;) {
      const auto token = static_cast<GLenum>(feedback[static_cast<std::size_t>(k)]);
      const auto at = [&](GLint offset) { return static_cast<double>(feedback[static_cast<std::size_t>(k + offset)]); };
      switch (token) {
        case GL_PASS_THROUGH_TOKEN:
          afterMarker = at(1) == kMarker;
          k += 2;
          break;
        case GL_POINT_TOKEN:
          if (afterMarker) markers.push_back({at(1), at(2), at(3)});
          k += 4;
          break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
          afterMarker = false;
          k += 7;
          break;
        case GL_POLYGON_TOKEN:
          afterMarker = false;
          k += 2 + 3 * static_cast<GLint>(at(1));
          break;
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
          afterMarker = false;
          k += 4;
          break;
        default:
          ADD_FAILURE() << "unknown feedback token " << token;
          return markers;
      }
    }
    return markers;
  }
};

TEST_F(SpherePair, FirstFrameOnEmptyAnglesDrawsOneStep) {
  expectDrawnAt(drawnMarkers(), 15.0F, 7.0);
}

TEST_F(SpherePair, Frame286DrawsTheLargestAnglesAndFrame287StartsAgain) {
  setUp_.step(285);
  expectDrawnAt(drawnMarkers(), 15.0F * 286, 2002.0);
  expectDrawnAt(drawnMarkers(), 15.0F, 7.0);
  EXPECT_EQ(SceneProbe::frameState(setUp_.scene).sphereSpin, 7);
  EXPECT_EQ(SceneProbe::frameState(setUp_.scene).sphereTilt.toInt32(), 15);
}

}  // namespace
