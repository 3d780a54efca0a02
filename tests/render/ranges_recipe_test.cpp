// tools/render_in_ranges.sh, the README's recipe for rendering on several
// machines, run here with GNU parallel's local jobs: 40 frames in ranges
// of 13 (the last range a single frame), three at a time, joined by
// `credits-render --join` into the video a single run writes. And a range
// that fails: nothing joined, the output and its folder as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "probed_video.h"
#include "support/render_program.h"

namespace {

constexpr int kFrames = 40;
const QStringList kPicture{"--size", "120x80"};

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The script as a user runs it: credits-render named by CREDITS_RENDER,
// parallel's options in PARALLEL, and a home folder of the test's own,
// where parallel keeps its working files.
ProgramRun renderInRanges(const QString& home, const QString& out, const QStringList& options) {
  ProgramSetting setting;
  setting.environment.insert("CREDITS_RENDER", CREDITS_RENDER_PROGRAM);
  setting.environment.insert("PARALLEL", "-j 3");
  setting.environment.insert("HOME", home);
  return runProgram(CREDITS_RANGES_SCRIPT, QStringList{QString::number(kFrames), "13", out} + options, setting);
}

// The MD5 of each decoded frame, in order, as FFmpeg's own decoder gives them.
QStringList frameHashes(const QString& video) {
  const ProgramRun run = runProgram("ffmpeg", {"-v", "warning", "-i", video, "-f", "framemd5", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.isEmpty()) << video << ": " << run.err;
  QStringList hashes;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith('#')) hashes << line.section(',', -1).trimmed();
  }
  return hashes;
}

// What a joined video must share with the single run's: its decoded
// frames where both are lossless (an encoder with a key frame at each
// range's start makes other pictures than one run through), its bytes for
// a GIF (one palette made from the same frames), else its frames' count
// and time, which every case checks.
enum class SameAsSingleRun { FrameCountAndLength, DecodedFrames, Bytes };

struct RecipeCase {
  const char* extension;
  SameAsSingleRun same;
};

void PrintTo(const RecipeCase& recipe, std::ostream* out) { *out << recipe.extension; }

class RangesRecipe : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(RangesRecipe, JoinsTheRangesIntoTheVideoOfASingleRun) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("home") && QDir(dir.path()).mkdir("out"));
  const QString out = dir.filePath("out/ranges." + QString(GetParam().extension));
  const ProgramRun ranges = renderInRanges(dir.filePath("home"), out, kPicture);
  ASSERT_EQ(ranges.exitCode, 0) << ranges.err;
  EXPECT_TRUE(ranges.err.isEmpty()) << ranges.err;
  EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(out).fileName()})
      << "the segments' folder is left";

  const QString single = dir.filePath("single." + QString(GetParam().extension));
  const ProgramRun run =
      runCreditsRender(QStringList{"--frames", QString::number(kFrames), "--no-progress", "--video", single} + kPicture);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const ProbedVideo joined = probeVideo(out);
  ASSERT_TRUE(joined.error.isEmpty()) << joined.error;
  const ProbedVideo whole = probeVideo(single);
  EXPECT_EQ(joined.codec, whole.codec);
  EXPECT_EQ(joined.frames, kFrames);
  EXPECT_NEAR(joined.seconds, whole.seconds, 1e-6);
  EXPECT_NEAR(joined.seconds, kFrames * 0.033, 1e-6);
  if (GetParam().same == SameAsSingleRun::DecodedFrames) {
    const QStringList hashes = frameHashes(out);
    EXPECT_EQ(hashes.size(), kFrames);
    EXPECT_EQ(hashes, frameHashes(single));
  }
  if (GetParam().same == SameAsSingleRun::Bytes) {
    EXPECT_TRUE(bytesOf(out) == bytesOf(single));
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, RangesRecipe,
                         ::testing::Values(RecipeCase{"mkv", SameAsSingleRun::DecodedFrames},
                                           RecipeCase{"gif", SameAsSingleRun::Bytes},
                                           RecipeCase{"mp4", SameAsSingleRun::FrameCountAndLength}),
                         [](const ::testing::TestParamInfo<RecipeCase>& info) { return info.param.extension; });

// Every range fails here (its names file is missing); the first failure
// stops the others, and the output from before stays as it was.
TEST(RangesRecipeFailure, JoinsNothingAndLeavesTheFolderAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("home") && QDir(dir.path()).mkdir("out"));
  const QString out = dir.filePath("out/ranges.mkv");
  {
    QFile before(out);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("an earlier video");
  }
  const ProgramRun ranges = renderInRanges(dir.filePath("home"), out,
                                           kPicture + QStringList{"--names", dir.filePath("missing.txt")});
  EXPECT_EQ(ranges.exitCode, 1);
  EXPECT_TRUE(ranges.err.contains("missing.txt")) << ranges.err;
  EXPECT_TRUE(ranges.err.contains("nothing joined")) << ranges.err;
  EXPECT_EQ(bytesOf(out), QByteArray("an earlier video"));
  EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"ranges.mkv"});
}

// Options that the ranges cannot share are refused before any range runs:
// the script's own, in either spelling, and a names list on standard input.
TEST(RangesRecipeFailure, RefusesOptionsThatTheRangesCannotShare) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("home") && QDir(dir.path()).mkdir("out"));
  const QStringList refused[] = {{"--start", "5"}, {"--end=9"}, {"--video", "x.mkv"}, {"--names", "-"}, {"--names=-"}};
  for (const QStringList& options : refused) {
    const ProgramRun ranges = renderInRanges(dir.filePath("home"), dir.filePath("out/ranges.mkv"), options);
    EXPECT_EQ(ranges.exitCode, 2) << options.join(' ').toStdString() << ": " << ranges.err;
    EXPECT_TRUE(QDir(dir.filePath("out")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }
}

}  // namespace
