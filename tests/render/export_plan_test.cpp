// How a run is split between processes: how many (--jobs, or one a core
// and at most one for each 100 frames, and one for what only one process
// can write or read), the ranges they draw, and a worker's command line.
#include <gtest/gtest.h>

#include "tools/credits_render/run/export_plan.h"

namespace credits_render {
namespace {

RenderOptions parsed(const std::vector<std::string>& args) {
  const CommandLine line = parseCommandLine(args);
  EXPECT_EQ(line.outcome, CommandLine::Outcome::Render) << line.problem.message;
  return line.options;
}

struct JobsCase {
  const char* name;
  std::vector<std::string> args;
  unsigned cores;
  int jobs;
  bool noted;
};

void PrintTo(const JobsCase& jobs, std::ostream* out) { *out << jobs.name; }

class JobsForRun : public ::testing::TestWithParam<JobsCase> {};

TEST_P(JobsForRun, CountsTheProcesses) {
  const JobsCase& c = GetParam();
  const JobCount count = jobsForRun(parsed(c.args), c.cores);
  EXPECT_EQ(count.jobs, c.jobs);
  EXPECT_EQ(count.note.has_value(), c.noted) << count.note.value_or("");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, JobsForRun,
    ::testing::Values(JobsCase{"OneForEachHundredFrames", {"--frames", "250", "--video", "v.mp4"}, 8, 2, false},
                      JobsCase{"OneACore", {"--frames", "5000", "--video", "v.mp4"}, 4, 4, false},
                      JobsCase{"AShortRunInOne", {"--frames", "99", "--video", "v.mp4"}, 8, 1, false},
                      JobsCase{"AsAsked", {"--frames", "50", "--jobs", "3", "--video", "v.gif"}, 1, 3, false},
                      JobsCase{"NoMoreThanTheFrames", {"--frames", "2", "--jobs", "5", "--video", "v.mkv"}, 8, 2, false},
                      JobsCase{"NoVideoInOne", {"--frames", "5000"}, 8, 1, false},
                      JobsCase{"FramesInOne", {"--frames", "5000", "--png", "f", "--video", "v.mp4"}, 8, 1, false},
                      JobsCase{"AskedButTraced", {"--jobs", "2", "--trace", "t", "--video", "v.mp4"}, 8, 1, true},
                      JobsCase{"WithSoundInOne", {"--frames", "5000", "--audio", "a.wav", "--video", "v.mp4"}, 8, 1, false},
                      JobsCase{"AskedButStandardInput", {"--jobs", "2", "--names", "-", "--video", "v.mp4"}, 8, 1, true},
                      JobsCase{"PastTheLatestStart", {"--frames", "200000000", "--video", "v.mp4"}, 8, 1, false}),
    [](const ::testing::TestParamInfo<JobsCase>& info) { return std::string(info.param.name); });

TEST(SplitFrames, CoversTheFramesInOrderWithLengthsWithinOne) {
  const std::vector<FrameRange> ranges = splitFrames(7, 10, 3);
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges[0].start, 7);
  EXPECT_EQ(ranges[0].count, 3);
  EXPECT_EQ(ranges[1].start, 10);
  EXPECT_EQ(ranges[1].count, 3);
  EXPECT_EQ(ranges[2].start, 13);
  EXPECT_EQ(ranges[2].count, 4);
}

// The worker's arguments are read back by the same parser: its range, its
// segment, the reopenings up to its last frame, the rate and quality (a
// GIF's palette is the join's, so its .mkv segment takes none).
TEST(WorkerArguments, AreTheRunsOptionsForItsRange) {
  const RenderOptions options = parsed({"--frames", "300", "--size", "200x100", "--reopen-at", "5,150,250", "--fps",
                                        "30000/1001", "--quality", "20", "--strict", "--names", "n.txt", "--video",
                                        "v.mp4"});
  const RenderOptions worker = parsed(workerArguments(options, {101, 100}, "/s/segment-2.mp4", 3, 2));
  EXPECT_EQ(worker.start, 101);
  EXPECT_EQ(worker.lastFrame(), 200);
  EXPECT_EQ(worker.width, 200);
  EXPECT_EQ(worker.reopenAt, (std::vector<std::int64_t>{5, 150}));
  EXPECT_EQ(worker.video->file, "/s/segment-2.mp4");
  EXPECT_EQ(worker.video->rate, (FrameRate{30000, 1001}));
  EXPECT_EQ(worker.video->quality, 20);
  EXPECT_TRUE(worker.strict);
  EXPECT_EQ(worker.namesFile, "n.txt");
  EXPECT_EQ(worker.jobs.progressFd, 3);
  EXPECT_EQ(worker.jobs.coreShare, 2);
  EXPECT_EQ(jobsForRun(worker, 8).jobs, 1);

  const RenderOptions gif = parsed({"--frames", "300", "--quality", "64", "--loop", "2", "--video", "v.gif"});
  EXPECT_EQ(segmentExtension(*gif.video), ".mkv");
  const RenderOptions segment = parsed(workerArguments(gif, {1, 150}, "/s/segment-1.mkv", 3, 1));
  EXPECT_EQ(segment.video->format.kind, VideoKind::Mkv);
}

}  // namespace
}  // namespace credits_render
