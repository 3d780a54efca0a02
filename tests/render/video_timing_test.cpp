// --fps and --interval as ffprobe reads them back: the stream reports the
// rate given, and frame n starts at n / rate rounded once to the
// container's clock, so that no rounding adds up and the video lasts its
// frames' true time. A GIF's delays are the differences of those starts;
// its loop count is read from the file itself. And a Matroska file is
// re-encoded by ffmpeg as the frames it holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

#include "probed_timing.h"
#include "probed_video.h"
#include "support/render_program.h"

namespace {

struct RateCase {
  const char* name;
  const char* file;
  const char* fps;
  std::int64_t rateFrames;  // the rate the text names, in lowest terms
  std::int64_t rateSeconds;
};

void PrintTo(const RateCase& rate, std::ostream* out) { *out << rate.name; }

// Frame n's start in ticks of num/den seconds: n x rateSeconds/rateFrames
// seconds, rounded to the nearest tick, a half up.
std::int64_t startInTicks(const RateCase& rate, std::int64_t n, std::int64_t num, std::int64_t den) {
  const std::int64_t ticks = n * rate.rateSeconds * den;
  const std::int64_t perTick = rate.rateFrames * num;
  return (2 * ticks + perTick) / (2 * perTick);
}

bool isGif(const RateCase& rate) { return QString(rate.file).endsWith(".gif"); }

class VideoRates : public ::testing::TestWithParam<RateCase> {};

// 27 frames: each rate's rounding comes round several times, and at
// 24000/1001, 30000/1001 and 30 fps a GIF's last delay differs from the
// one before it, which FFmpeg's GIF muxer would repeat unless told.
TEST_P(VideoRates, EachFrameStartsAtItsExactTimeInTheContainersClock) {
  constexpr int kFrames = 27;
  const RateCase& rate = GetParam();
  QTemporaryDir dir;
  const QString video = dir.filePath(rate.file);
  const ProgramRun run = runCreditsRender(
      {"--size", "64x40", "--no-progress", "--frames", QString::number(kFrames), "--fps", rate.fps, "--video", video});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ProbedTiming probed = probeTiming(video);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.frames, kFrames);
  ASSERT_EQ(probed.packets.size(), static_cast<std::size_t>(kFrames));

  // A GIF has no frame rate of its own, only each frame's delay.
  if (!isGif(rate)) {
    const QString given = QString("%1/%2").arg(rate.rateFrames).arg(rate.rateSeconds);
    EXPECT_EQ(probed.rFrameRate, given);
    EXPECT_EQ(probed.avgFrameRate, given);
  }
  const std::int64_t num = probed.timeBaseNum;
  const std::int64_t den = probed.timeBaseDen;
  ASSERT_GT(num, 0);
  for (int n = 0; n < kFrames; ++n) {
    EXPECT_EQ(probed.packets[n].pts, startInTicks(rate, n, num, den)) << "frame " << n << ", ticks of " << num << "/"
                                                                        << den << " s";
    if (isGif(rate)) {
      EXPECT_EQ(probed.packets[n].duration, startInTicks(rate, n + 1, num, den) - startInTicks(rate, n, num, den))
          << "the delay of frame " << n;
    }
  }
  // The length is the frames' true time, to the container's nearest tick.
  const double trueSeconds = static_cast<double>(kFrames * rate.rateSeconds) / static_cast<double>(rate.rateFrames);
  const double endSeconds = static_cast<double>(startInTicks(rate, kFrames, num, den) * num) / static_cast<double>(den);
  EXPECT_NEAR(probed.seconds, endSeconds, 1e-6);
  EXPECT_LE(std::abs(endSeconds - trueSeconds), 0.5 * static_cast<double>(num) / static_cast<double>(den));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, VideoRates,
    ::testing::Values(RateCase{"Mp4Film", "t.mp4", "24000/1001", 24000, 1001}, RateCase{"Mp4At30", "t.mp4", "30", 30, 1},
                      RateCase{"Mp4At60", "t.mp4", "60", 60, 1},
                      RateCase{"WebMFilm", "t.webm", "24000/1001", 24000, 1001},
                      RateCase{"WebMAt30", "t.webm", "30", 30, 1}, RateCase{"WebMAt60", "t.webm", "60", 60, 1},
                      RateCase{"MkvFilm", "t.mkv", "23.976", 24000, 1001}, RateCase{"MkvAt30", "t.mkv", "30", 30, 1},
                      RateCase{"MkvAt60", "t.mkv", "60", 60, 1}, RateCase{"MkvAt12AndAHalf", "t.mkv", "12.5", 25, 2},
                      RateCase{"GifFilm", "t.gif", "24000/1001", 24000, 1001},
                      RateCase{"GifNtsc", "t.gif", "29.97", 30000, 1001}, RateCase{"GifAt30", "t.gif", "30", 30, 1},
                      // The fastest a GIF takes: every frame 2 hundredths.
                      RateCase{"GifAt50", "t.gif", "50", 50, 1}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

// The loop count of the GIF's NETSCAPE2.0 block; none without the block.
std::optional<int> gifLoopCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const qsizetype block = bytes.indexOf("NETSCAPE2.0");
  if (block < 0 || block + 15 >= bytes.size()) return std::nullopt;
  const qsizetype count = block + 13;  // after the sub-block's length (3) and its id (1)
  if (bytes[block + 11] != 3 || bytes[block + 12] != 1) return std::nullopt;
  return static_cast<unsigned char>(bytes[count]) | static_cast<unsigned char>(bytes[count + 1]) << 8;
}

struct LoopCase {
  QStringList args;
  std::optional<int> count;
};

TEST(GifLoop, TheLoopCountIsWrittenAsGivenAndForEverUnlessTold) {
  const LoopCase cases[] = {
      {{}, 0}, {{"--loop", "0"}, 0}, {{"--loop", "3"}, 3}, {{"--loop", "65535"}, 65535}, {{"--loop", "-1"}, {}}};
  for (const LoopCase& loop : cases) {
    QTemporaryDir dir;
    const QString video = dir.filePath("loop.gif");
    const ProgramRun run =
        runCreditsRender(QStringList{"--size", "16x10", "--frames", "2", "--no-progress", "--video", video} + loop.args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gifLoopCount(video), loop.count) << loop.args.join(' ');
    EXPECT_EQ(probeVideo(video).frames, 2) << loop.args.join(' ');
  }
}

// The rate in a Matroska or WebM file is what an editor or ffmpeg goes by:
// re-encoded, every frame is kept at its time, with no complaint.
TEST(Reencoding, FfmpegKeepsEveryFrameOfMatroskaAndWebMAtItsTime) {
  for (const char* file : {"t.mkv", "t.webm"}) {
    QTemporaryDir dir;
    const QString video = dir.filePath(file);
    const QString reencoded = dir.filePath("t.mp4");
    const ProgramRun run = runCreditsRender(
        {"--size", "64x40", "--no-progress", "--frames", "30", "--fps", "30000/1001", "--video", video});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ProgramRun ffmpeg = runProgram(
        QStringLiteral("ffmpeg"), {"-nostdin", "-v", "warning", "-i", video, "-c:v", "libx264", "-preset", "ultrafast",
                                   reencoded});
    ASSERT_EQ(ffmpeg.exitCode, 0) << ffmpeg.err;
    EXPECT_TRUE(ffmpeg.err.isEmpty()) << file << ": " << ffmpeg.err;
    const ProbedTiming probed = probeTiming(reencoded);
    EXPECT_EQ(probed.frames, 30) << file;
    EXPECT_EQ(probed.rFrameRate, QStringLiteral("30000/1001")) << file;
    EXPECT_NEAR(probed.seconds, 1.001, 1e-3) << file;
  }
}

}  // namespace
