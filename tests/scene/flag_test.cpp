// The waving flag: its depth profile, the wave step and the 45-frame
// period.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

constexpr int kSize = 45;
using Profile = std::array<double, kSize>;

// The Z values of one row.
Profile rowProfile(const fontClass& s, int row) {
  Profile z{};
  for (int x = 0; x < kSize; ++x) z[static_cast<std::size_t>(x)] = SceneProbe::flagPoint(s, x, row, 2);
  return z;
}

void expectEveryRowAlike(const fontClass& s) {
  const Profile first = rowProfile(s, 0);
  for (int row = 1; row < kSize; ++row) ASSERT_EQ(rowProfile(s, row), first) << "row " << row;
}

class Flag : public ::testing::Test {
 protected:
  SceneOnGl setUp_;
  fontClass& scene_ = setUp_.scene;
};

// One sine period across the 45 columns, with the program's value of pi;
// the mesh is 8.8 units square from -4.5 to 4.3.
TEST_F(Flag, MeshIsOneSinePeriodAcrossTheColumns) {
  const Profile z = rowProfile(scene_, 0);
  for (int x = 0; x < kSize; ++x) {
    EXPECT_NEAR(z[static_cast<std::size_t>(x)], std::sin(2.0 * 3.141592654 * x / 45.0), 1e-15) << x;
  }
  EXPECT_EQ(z[0], 0.0);
  EXPECT_NEAR(z[1], 0.1392, 1e-4);
  expectEveryRowAlike(scene_);
  EXPECT_EQ(SceneProbe::flagPoint(scene_, 0, 7, 0), -4.5);
  EXPECT_NEAR(SceneProbe::flagPoint(scene_, 44, 7, 0), 4.3, 1e-12);
  EXPECT_EQ(SceneProbe::flagPoint(scene_, 7, 0, 1), -4.5);
  EXPECT_NEAR(SceneProbe::flagPoint(scene_, 7, 44, 1), 4.3, 1e-12);
}

TEST_F(Flag, EachDrawShiftsTheProfileOneColumnTowardZero) {
  const Profile before = rowProfile(scene_, 0);
  scene_.DrawGLScene();
  const Profile after = rowProfile(scene_, 0);
  for (int x = 0; x < kSize - 1; ++x) {
    EXPECT_EQ(after[static_cast<std::size_t>(x)], before[static_cast<std::size_t>(x + 1)]) << x;
  }
  EXPECT_EQ(after[kSize - 1], 0.0);  // column 0 wrapped round, through hold
  EXPECT_EQ(scene_.hold, 0.0F);
  expectEveryRowAlike(scene_);
  EXPECT_EQ(SceneProbe::flagPoint(scene_, 5, 9, 0), -3.5);  // X and Y stay
  EXPECT_NEAR(SceneProbe::flagPoint(scene_, 5, 9, 1), -2.7, 1e-12);
}

// Every value passes once through the single-float hold in the first 45
// frames; after that the profile repeats exactly: frames 46 and 91 match.
TEST_F(Flag, ProfileRepeatsEvery45Frames) {
  const Profile built = rowProfile(scene_, 0);
  for (int k = 0; k < 45; ++k) scene_.DrawGLScene();
  const Profile frame46 = rowProfile(scene_, 0);
  for (int x = 0; x < kSize; ++x) {
    const double value = built[static_cast<std::size_t>(x)];
    EXPECT_EQ(frame46[static_cast<std::size_t>(x)], static_cast<double>(static_cast<float>(value))) << x;
  }
  for (int k = 0; k < 45; ++k) scene_.DrawGLScene();
  EXPECT_EQ(rowProfile(scene_, 0), frame46);
  expectEveryRowAlike(scene_);
}

}  // namespace
