// The header copied back at the start of each frame: the frames are those
// of a scene that draws it every time, and a change of the state it was
// copied with makes it drawn again.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

struct HeaderRun {
  std::vector<std::size_t> frames;
  std::vector<bool> copiedBack;
};

// The default names' first 200 frames: the column scrolls under the
// header's frames and the bouncing name passes far behind them, so the
// copy's depth is tested as well as its colour. Before frame 120 the
// bound texture is changed, as nothing in the frame does; the frame puts
// it back.
HeaderRun runOf(bool copied) {
  SceneOnGl setUp;
  if (!copied) SceneProbe::drawHeaderEveryFrame(setUp.scene);
  HeaderRun run;
  for (int frame = 1; frame <= 200; ++frame) {
    if (frame == 120) glBindTexture(GL_TEXTURE_2D, 0);
    setUp.step(1);
    run.frames.push_back(pictureHash(setUp.gl.grab()));
    run.copiedBack.push_back(SceneProbe::headerCopiedBack(setUp.scene));
  }
  return run;
}

TEST(HeaderCopy, FramesEqualThoseThatDrawTheHeader) {
  const HeaderRun copied = runOf(true);
  const HeaderRun drawn = runOf(false);
  for (std::size_t k = 0; k < copied.frames.size(); ++k) {
    EXPECT_EQ(copied.frames[k], drawn.frames[k]) << "frame " << k + 1;
  }
  // The first frame is lit and the second makes the copy. Frame 120
  // starts with another texture and frame 121 with the frame's own again:
  // each draws the header and copies it anew.
  const std::vector<std::size_t> drawnFrames = {1, 2, 120, 121};
  for (std::size_t k = 0; k < copied.copiedBack.size(); ++k) {
    const bool drawsHeader = std::find(drawnFrames.begin(), drawnFrames.end(), k + 1) != drawnFrames.end();
    EXPECT_EQ(copied.copiedBack[k], !drawsHeader) << "frame " << k + 1;
  }
  EXPECT_FALSE(drawn.copiedBack[2]);
}

}  // namespace
