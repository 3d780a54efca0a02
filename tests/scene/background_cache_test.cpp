// The backdrop and overlay put back from the copies kept per overlay
// alpha: the frames are those of a scene that draws the two lists every
// time, through a set-up anew and a change of the clear colour.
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

// 160 frames of the default names: the overlay goes through all its
// alphas several times, over and beside the column, the name, the spheres
// and the flag. Frame 60 follows a set-up anew on the same context (new
// textures and lists, as a reopening makes); frame 110 starts with
// another clear colour, which the copies made before do not hold.
BackgroundRun runOf(bool copied) {
  SceneOnGl setUp;
  if (!copied) SceneProbe::drawBackgroundEveryFrame(setUp.scene);
  BackgroundRun run;
  for (int frame = 1; frame <= 160; ++frame) {
    if (frame == 60) {
      setUp.scene.Initialize();
      setUp.about.handOver(setUp.scene, TestAbout::defaultNames());
    }
    if (frame == 110) glClearColor(0.25F, 0.0F, 0.5F, 1.0F);
    setUp.step(1);
    run.frames.push_back(pictureHash(setUp.gl.grab()));
    run.copiedBack.push_back(SceneProbe::backgroundCopiedBack(setUp.scene));
  }
  return run;
}

TEST(BackgroundCopy, FramesEqualThoseThatDrawTheBackdropAndOverlay) {
  const BackgroundRun copied = runOf(true);
  const BackgroundRun drawn = runOf(false);
  for (std::size_t k = 0; k < copied.frames.size(); ++k) {
    EXPECT_EQ(copied.frames[k], drawn.frames[k]) << "frame " << k + 1;
    EXPECT_TRUE(copied.copiedBack[k]) << "frame " << k + 1;
    EXPECT_FALSE(drawn.copiedBack[k]) << "frame " << k + 1;
  }
}

}  // namespace
