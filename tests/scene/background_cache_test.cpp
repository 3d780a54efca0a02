// The backdrop and overlay put back from the copies kept per overlay
// alpha: the frames are those of a scene that draws the two lists every
// time, through a set-up anew, a change of the clear colour, a name clipped
// at the far plane, and past the copies' budget.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <array>
#include <limits>
#include <vector>

#include "platform/text/visible_area.h"
#include "scene/frame_gl_contract.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

struct BackgroundRun {
  std::vector<std::size_t> frames;
  std::vector<bool> copiedBack;
  int sparedABox = 0;  // frames whose copy kept off a box
};

// The default names' frames on a surface of `size`: the overlay goes
// through all its alphas, over and beside the column, the name, the
// spheres and the flag. Before the frames of `setUpAgain` the scene is set
// up anew on the same context (new textures and lists, as a reopening
// makes); from `newClearColour` on, frames start with a clear colour that
// the copies made before do not hold.
struct Run {
  QSize size = SceneOnGl::kPicMainSize;
  int frames = 0;
  int setUpAgain = 0;
  int newClearColour = 0;
};

BackgroundRun runOf(const Run& how, bool copied) {
  SceneOnGl setUp(how.size, TestAbout::defaultNames());
  if (!copied) SceneProbe::drawBackgroundEveryFrame(setUp.scene);
  BackgroundRun run;
  for (int frame = 1; frame <= how.frames; ++frame) {
    if (frame == how.setUpAgain) {
      setUp.scene.Initialize();
      setUp.about.handOver(setUp.scene, TestAbout::defaultNames());
    }
    if (frame == how.newClearColour) glClearColor(0.25F, 0.0F, 0.5F, 1.0F);
    setUp.step(1);
    run.frames.push_back(pictureHash(setUp.gl.grab()));
    run.copiedBack.push_back(SceneProbe::backgroundCopiedBack(setUp.scene));
    run.sparedABox += SceneProbe::backgroundSparedABox(setUp.scene);
  }
  return run;
}

// The copied run, for what more a test would know of it.
BackgroundRun expectFramesOfTheLists(const Run& how, int framesCopied) {
  const BackgroundRun copied = runOf(how, true);
  const BackgroundRun drawn = runOf(how, false);
  for (std::size_t k = 0; k < copied.frames.size(); ++k) {
    EXPECT_EQ(copied.frames[k], drawn.frames[k]) << "frame " << k + 1;
    EXPECT_EQ(copied.copiedBack[k], static_cast<int>(k) < framesCopied) << "frame " << k + 1;
    EXPECT_FALSE(drawn.copiedBack[k]) << "frame " << k + 1;
  }
  return copied;
}

TEST(BackgroundCopy, FramesEqualThoseThatDrawTheBackdropAndOverlay) {
  expectFramesOfTheLists({SceneOnGl::kPicMainSize, 160, 60, 110}, 160);
}

// The bouncing name turns its far end across the far plane while it
// recedes, in a good part of the frames (two thirds of them here). Set up
// anew after 40 frames, in frame 84 one pixel of it, clipped there, is
// stored at depth 1.0, where the backdrop is drawn over it as over the
// cleared picture. The copy keeps off a box where that may be, and still
// serves every frame.
TEST(BackgroundCopy, ANameClippedAtTheFarPlaneHasTheBackdropDrawnOverIt) {
  EXPECT_GT(expectFramesOfTheLists({SceneOnGl::kPicMainSize, 100, 41, 0}, 100).sparedABox, 0);
}

// Only the texts are checked for depth 1.0: the header and the spheres
// stand well inside the far plane. With no names, nothing else is drawn
// before the backdrop; at the spheres' hand-over of the first frames (the
// lit header, the unlit one that is copied, the copied one) no pixel lies
// within the margin of depth 1.0 but those the clear left, in its colour.
TEST(BackgroundCopy, TheHeaderAndTheSpheresKeepOffTheFarPlane) {
  SceneOnGl setUp(QStringList{});
  const int width = SceneOnGl::kPicMainSize.width(), height = SceneOnGl::kPicMainSize.height();
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  const std::array<GLubyte, 4> clearColour = {static_cast<GLubyte>(clear[0] * 255.0F + 0.5F),
                                              static_cast<GLubyte>(clear[1] * 255.0F + 0.5F),
                                              static_cast<GLubyte>(clear[2] * 255.0F + 0.5F),
                                              static_cast<GLubyte>(clear[3] * 255.0F + 0.5F)};
  int frame = 0, drawnDeep = 0, cleared = 0;
  SceneProbe::watchParts(setUp.scene, [&](FramePart part) {
    if (part != FramePart::Spheres) return;
    std::vector<GLuint> depth(pixels);
    std::vector<std::array<GLubyte, 4>> colour(pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.data());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
    const auto deepest = static_cast<double>(std::numeric_limits<GLuint>::max());
    for (std::size_t k = 0; k < pixels; ++k) {
      const bool deep = depth[k] / deepest >= 1.0 - platform::VisibleArea::kDepthOneMargin;
      const bool clearedHere = depth[k] == std::numeric_limits<GLuint>::max() && colour[k] == clearColour;
      cleared += clearedHere;
      drawnDeep += deep && !clearedHere;
    }
    ++frame;
  });
  setUp.step(3);
  SceneProbe::watchParts(setUp.scene, nullptr);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(drawnDeep, 0);
  EXPECT_GT(cleared, 0);
}

// At 1800 x 1200 a copy takes 8.4 MiB: the first three alphas' fit in the
// budget, and the frames of every other alpha draw the lists.
TEST(BackgroundCopy, PastTheBudgetTheFramesDrawTheLists) {
  expectFramesOfTheLists({QSize(1800, 1200), 12, 0, 0}, 3);
}

}  // namespace
