// The backdrop and overlay put back from the copies kept per overlay
// alpha: the frames are those of a scene that draws the two lists every
// time, through a set-up anew, a change of the clear colour, and past the
// copies' budget.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

struct BackgroundRun {
  std::vector<std::size_t> frames;
  std::vector<bool> copiedBack;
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
  }
  return run;
}

void expectFramesOfTheLists(const Run& how, int framesCopied) {
  const BackgroundRun copied = runOf(how, true);
  const BackgroundRun drawn = runOf(how, false);
  for (std::size_t k = 0; k < copied.frames.size(); ++k) {
    EXPECT_EQ(copied.frames[k], drawn.frames[k]) << "frame " << k + 1;
    EXPECT_EQ(copied.copiedBack[k], static_cast<int>(k) < framesCopied) << "frame " << k + 1;
    EXPECT_FALSE(drawn.copiedBack[k]) << "frame " << k + 1;
  }
}

TEST(BackgroundCopy, FramesEqualThoseThatDrawTheBackdropAndOverlay) {
  expectFramesOfTheLists({SceneOnGl::kPicMainSize, 160, 60, 110}, 160);
}

// At 1800 x 1200 a copy takes 8.4 MiB: the first three alphas' fit in the
// budget, and the frames of every other alpha draw the lists.
TEST(BackgroundCopy, PastTheBudgetTheFramesDrawTheLists) {
  expectFramesOfTheLists({QSize(1800, 1200), 12, 0, 0}, 3);
}

}  // namespace
