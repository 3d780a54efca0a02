// Frames passed over with skipFrames leave the scene where drawing them
// leaves it: every moving value in its own width, the directions, and the
// flag's wave point for point.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"
#include "support/animation_model.h"
#include "tools/credits_render/output/trace_text.h"

namespace {

// A small picture: only the state is compared.
constexpr QSize kSmall{32, 24};

// What a frame leaves for the next, as text that shows each value's kind
// and every bit of it.
struct SceneAfter {
  std::string values;
  bool nameMovingLeft = false, nameReceding = false, overlayFading = false;
  std::vector<double> flag;
  float hold = 0.0F;

  explicit SceneAfter(const fontClass& scene) {
    const FrameState& s = SceneProbe::frameState(scene);
    values = credits_render::traceRow(0, s);
    nameMovingLeft = s.nameMovingLeft;
    nameReceding = s.nameReceding;
    overlayFading = s.overlayFading;
    for (int x = 0; x < 45; ++x) {
      for (int y = 0; y < 45; ++y) {
        for (int c = 0; c < 3; ++c) flag.push_back(SceneProbe::flagPoint(scene, x, y, c));
      }
    }
    hold = scene.hold;
  }
  bool operator==(const SceneAfter&) const = default;
};

// Around the flag's period of 45 and the shortcut past two of them, the
// spheres' restart in frame 286 and the column's crossings and reset
// (frames 122 to 227).
const std::vector<std::int64_t> kCounts = {1, 2, 44, 45, 46, 89, 90, 91, 92, 136, 227, 285, 286, 287, 400};

TEST(FrameSkip, LeavesTheSceneAsDrawingTheFramesDoes) {
  std::vector<SceneAfter> drawn;
  {
    SceneOnGl setUp(kSmall, TestAbout::defaultNames());
    std::int64_t done = 0;
    for (const std::int64_t count : kCounts) {
      setUp.step(static_cast<int>(count - done));
      done = count;
      drawn.emplace_back(setUp.scene);
    }
  }
  for (std::size_t k = 0; k < kCounts.size(); ++k) {
    SCOPED_TRACE(kCounts[k]);
    SceneOnGl setUp(kSmall, TestAbout::defaultNames());
    setUp.scene.skipFrames(kCounts[k]);
    const SceneAfter skipped(setUp.scene);
    EXPECT_EQ(skipped.values, drawn[k].values);
    EXPECT_EQ(skipped.nameMovingLeft, drawn[k].nameMovingLeft);
    EXPECT_EQ(skipped.nameReceding, drawn[k].nameReceding);
    EXPECT_EQ(skipped.overlayFading, drawn[k].overlayFading);
    EXPECT_TRUE(skipped.flag == drawn[k].flag) << "the flag's wave";
    EXPECT_EQ(skipped.hold, drawn[k].hold);
  }
}

// Skips in pieces, as the renderer takes them between its looks for a
// stop signal, add up to one skip, and frames drawn after a skip go on
// from it.
// One scene at a time: each deletes its lists in its own context, which
// must be current as it goes.
SceneAfter afterOneSkip() {
  SceneOnGl once(kSmall, TestAbout::defaultNames());
  once.scene.skipFrames(1000);
  once.step(3);
  return SceneAfter(once.scene);
}

TEST(FrameSkip, InPiecesAndBetweenDrawnFramesAddsUp) {
  const SceneAfter whole = afterOneSkip();
  SceneOnGl pieces(kSmall, TestAbout::defaultNames());
  for (const std::int64_t piece : {100, 1, 450, 449}) pieces.scene.skipFrames(piece);
  pieces.step(3);
  EXPECT_TRUE(SceneAfter(pieces.scene) == whole);
}

// A million frames in one skip end where the model's million steps end.
TEST(FrameSkip, AMillionFramesEndWhereTheModelEnds) {
  constexpr std::int64_t kFrames = 1'000'000;
  SceneOnGl setUp(kSmall, TestAbout::defaultNames());
  setUp.scene.skipFrames(kFrames);
  AnimationModel model;
  for (std::int64_t frame = 0; frame < kFrames; ++frame) model.step();
  EXPECT_EQ(credits_render::traceRow(kFrames + 1, SceneProbe::frameState(setUp.scene)),
            credits_render::traceRow(kFrames + 1, model.state()));
}

}  // namespace
