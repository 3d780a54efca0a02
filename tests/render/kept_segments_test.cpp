// What a stopped export split between processes keeps: the segments that
// run on from the first frame with no gap, and the line that says where
// it stopped, the one a run in one process says.
#include <gtest/gtest.h>

#include <csignal>

#include "tools/credits_render/run/kept_segments.h"
#include "tools/credits_render/run/stop_report.h"

namespace credits_render {
namespace {

struct KeptCase {
  const char* name;
  std::vector<std::int64_t> drawn;  // of three ranges of 10 frames
  std::size_t segments;
  std::int64_t frames;
};

void PrintTo(const KeptCase& kept, std::ostream* out) { *out << kept.name; }

class KeptPrefix : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptPrefix, RunsOnFromTheFirstFrameWithNoGap) {
  const std::vector<FrameRange> ranges{{5, 10}, {15, 10}, {25, 10}};
  const KeptSegments kept = keptSegments(ranges, GetParam().drawn);
  EXPECT_EQ(kept.count, GetParam().segments);
  EXPECT_EQ(kept.frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, KeptPrefix,
    ::testing::Values(KeptCase{"FirstCutShort", {4, 7, 10}, 1, 4}, KeptCase{"WholeThenCut", {10, 3, 6}, 2, 13},
                      KeptCase{"WholeThenNone", {10, 0, 10}, 1, 10}, KeptCase{"FirstWithNone", {0, 10, 10}, 0, 0},
                      KeptCase{"AllWhole", {10, 10, 10}, 3, 30}, KeptCase{"LastCut", {10, 10, 1}, 3, 21}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST(StopReport, SaysWhereTheFramesKeptEnd) {
  const FrameRange frames{5, 30};
  EXPECT_EQ(stopReport(SIGINT, frames, 0), "SIGINT: stopped before the first frame; no output is kept");
  EXPECT_EQ(stopReport(SIGTERM, frames, 1),
            "SIGTERM: stopped after frame 5 of 34; the outputs keep the 1 frame drawn");
  EXPECT_EQ(stopReport(SIGHUP, frames, 13), "SIGHUP: stopped after frame 17 of 34; the outputs keep the 13 frames drawn");
  EXPECT_EQ(stopReport(SIGINT, frames, 30), "SIGINT: came after the last frame; the outputs keep all 30 frames");
  // The last frame of the largest count, which start + count would pass.
  EXPECT_EQ(stopReport(SIGINT, {1, INT64_MAX}, 2),
            "SIGINT: stopped after frame 2 of 9223372036854775807; the outputs keep the 2 frames drawn");
}

}  // namespace
}  // namespace credits_render
