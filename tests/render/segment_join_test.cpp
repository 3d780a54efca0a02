// --join OUT SEGMENTS...: segments written by separate runs joined by
// copying their packets, read back by FFmpeg's own tools: one stream whose
// frames are the segments' decoded frames in order, shown one frame's
// time apart from 0 to the end, a key frame where each segment began, and
// decoding timestamps that a muxer takes without a warning. A GIF joined
// from lossless segments is the GIF one run writes of the same frames.
// And the joins that are refused, with the folder left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "probed_video.h"
#include "support/render_program.h"

namespace {

// Small, even-sided frames: the runs that make the segments stay short.
const QString kSize = QStringLiteral("120x80");

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  file.write(bytes);
}

// One run's video of `frames` frames of its own names, so that each
// segment's frames differ from the others'.
void makeSegment(const QString& path, int frames, const QByteArray& names, const QStringList& more = {},
                 const QString& size = kSize) {
  const QString namesFile = path + ".names";
  writeFile(namesFile, names);
  const ProgramRun run = runCreditsRender(QStringList{"--frames", QString::number(frames), "--size", size,
                                                      "--names", namesFile, "--no-progress", "--video", path} +
                                          more);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  QFile::remove(namesFile);
}

ProgramRun ffmpeg(const QStringList& args) { return runProgram(QStringLiteral("ffmpeg"), args); }

// The MD5 of each decoded frame, in order; FFmpeg's warnings, if any, in
// `warnings`.
QStringList frameHashes(const QString& video, QString* warnings = nullptr) {
  const ProgramRun run = ffmpeg({"-v", "warning", "-i", video, "-f", "framemd5", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  if (warnings != nullptr) *warnings = run.err;
  QStringList hashes;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith('#')) hashes << line.section(',', -1).trimmed();
  }
  return hashes;
}

// Times in seconds; a duration the reader does not know is 0 (FFmpeg's
// MP4 reader gives none to frames stored out of the order shown).
struct Packet {
  double pts = 0;
  double dts = 0;
  double duration = 0;
  bool key = false;
};

// The stream's packets in the order stored.
std::vector<Packet> packetsOf(const QString& video) {
  const ProgramRun run = runProgram(QStringLiteral("ffprobe"),
                                    {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                     "packet=pts_time,dts_time,duration_time,flags", "-of", "csv=p=0", video});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Packet> packets;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(',');
    if (fields.size() < 4) continue;
    packets.push_back({fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].startsWith('K')});
  }
  return packets;
}

struct JoinCase {
  const char* extension;
  double frameSeconds;
};

void PrintTo(const JoinCase& join, std::ostream* out) { *out << join.extension; }

class JoinedSegments : public ::testing::TestWithParam<JoinCase> {};

// Three segments of 4, 1 and 3 frames: one of a single frame, whose
// length only its container knows in Matroska, which keeps no duration
// for a video frame.
TEST_P(JoinedSegments, AreOneStreamOfTheirFramesInOrderAtEvenSteps) {
  const QString extension = GetParam().extension;
  QTemporaryDir dir;
  const QList<int> frames{4, 1, 3};
  const QList<QByteArray> names{"Ann\nBob\n", "Cy\n", "Dee\nEve\nFay\n"};
  QStringList segments;
  for (int k = 0; k < frames.size(); ++k) {
    segments << dir.filePath(QString("s%1.%2").arg(k + 1).arg(extension));
    makeSegment(segments.back(), frames[k], names[k]);
  }
  const QString joined = dir.filePath("joined." + extension);
  const ProgramRun run = runCreditsRender(QStringList{"--join", joined} + segments);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.isEmpty()) << run.err;

  QStringList expected;
  for (const QString& segment : segments) expected << frameHashes(segment);
  QString warnings;
  EXPECT_EQ(frameHashes(joined, &warnings), expected);
  EXPECT_TRUE(warnings.isEmpty()) << warnings;
  const ProgramRun copied = ffmpeg({"-v", "warning", "-i", joined, "-c", "copy", "-f", "matroska", "-y", "/dev/null"});
  EXPECT_EQ(copied.exitCode, 0);
  EXPECT_TRUE(copied.err.isEmpty()) << "copying the joined stream: " << copied.err;

  const double step = GetParam().frameSeconds;
  const std::vector<Packet> packets = packetsOf(joined);
  ASSERT_EQ(packets.size(), 8u);
  std::vector<double> shown;
  for (std::size_t k = 0; k < packets.size(); ++k) {
    if (packets[k].duration != 0) {
      EXPECT_NEAR(packets[k].duration, step, 1e-9) << "packet " << k;
    }
    if (k > 0) {
      EXPECT_GT(packets[k].dts, packets[k - 1].dts) << "packet " << k;
    }
    shown.push_back(packets[k].pts);
  }
  std::sort(shown.begin(), shown.end());
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_NEAR(shown[k], k * step, 1e-9) << "frame " << k;
  for (const std::size_t start : {0u, 4u, 5u}) EXPECT_TRUE(packets[start].key) << "segment start, packet " << start;

  const ProbedVideo probed = probeVideo(joined);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(QSize(probed.width, probed.height), QSize(120, 80));
  EXPECT_EQ(probed.frames, 8);
  EXPECT_NEAR(probed.seconds, 8 * GetParam().frameSeconds, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Formats, JoinedSegments,
                         ::testing::Values(JoinCase{"mkv", 0.033}, JoinCase{"mp4", 0.033}, JoinCase{"webm", 0.033}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) { return info.param.extension; });

// The GIF's palette is made from all the frames it is given, so a GIF
// joined from one segment is byte for byte the GIF a run writes of the
// same frames; joined from three, it has all their frames.
TEST(JoinedGif, IsTheGifOfTheSegmentsFramesWithOnePalette) {
  QTemporaryDir dir;
  const QString first = dir.filePath("s1.mkv");
  makeSegment(first, 4, "Ann\nBob\n");
  makeSegment(dir.filePath("s2.mkv"), 1, "Cy\n");
  makeSegment(dir.filePath("s3.mkv"), 3, "Dee\n");
  const QString direct = dir.filePath("direct.gif");
  makeSegment(direct, 4, "Ann\nBob\n");

  const QString single = dir.filePath("single.gif");
  ProgramRun run = runCreditsRender({"--join", single, first});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  QFile one(single), wanted(direct);
  ASSERT_TRUE(one.open(QIODevice::ReadOnly) && wanted.open(QIODevice::ReadOnly));
  EXPECT_TRUE(one.readAll() == wanted.readAll()) << "the joined GIF differs from the run's own";

  const QString all = dir.filePath("all.gif");
  run = runCreditsRender({"--join", all, first, dir.filePath("s2.mkv"), dir.filePath("s3.mkv")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ProbedVideo probed = probeVideo(all);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.frames, 8);
  // The frames' true 0.264 s, to a GIF's hundredths: the segments' frame
  // rate carries over, and the delays add up to it.
  EXPECT_NEAR(probed.seconds, 0.26, 1e-6);
}

// What a refused join's folder holds before it runs.
using Preparation = void (*)(const QString& dir);

void none(const QString&) {}
void emptyFiles(const QString& dir) {
  writeFile(dir + "/s1.mp4", "");
  writeFile(dir + "/s2.mp4", "");
}
void linkToASegment(const QString& dir) {
  emptyFiles(dir);
  ASSERT_TRUE(QFile::link(dir + "/s1.mp4", dir + "/out.mp4"));
}
void sizes(const QString& dir) {
  makeSegment(dir + "/s1.mp4", 2, "Ann\n");
  makeSegment(dir + "/s2.mp4", 2, "Bob\n", {}, "64x48");
}
void qualities(const QString& dir) {
  makeSegment(dir + "/s1.mp4", 2, "Ann\n");
  makeSegment(dir + "/s2.mp4", 2, "Bob\n", {"--quality", "30"});
}
void intervals(const QString& dir) {
  makeSegment(dir + "/s1.webm", 2, "Ann\n");
  makeSegment(dir + "/s2.webm", 2, "Bob\n", {"--interval", "40"});
}
void vp9NamedMp4(const QString& dir) {
  makeSegment(dir + "/s1.mp4", 2, "Ann\n");
  makeSegment(dir + "/s2.webm", 2, "Bob\n");
  ASSERT_TRUE(QFile::rename(dir + "/s2.webm", dir + "/s2.mp4"));
}
void notAVideo(const QString& dir) { writeFile(dir + "/s1.mkv", "one name a line\n"); }
void withSound(const QString& dir) {
  makeSegment(dir + "/picture.mkv", 2, "Ann\n");
  const ProgramRun run = ffmpeg({"-v", "error", "-i", dir + "/picture.mkv", "-f", "lavfi", "-i", "sine=d=0.1", "-c:v",
                                 "copy", "-c:a", "flac", dir + "/s1.mkv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(QFile::remove(dir + "/picture.mkv"));
}
void threeFrameSegments(const QString& dir) {
  makeSegment(dir + "/s1.mkv", 3, "Ann\n");
  makeSegment(dir + "/s2.mkv", 3, "Bob\n");
}

struct Refusal {
  const char* name;
  Preparation prepare;
  QStringList args;          // "@" stands for the case's folder
  int exitCode;
  const char* message;       // the one line on stderr, after "credits-render: "
  QStringList limits = {};   // a shell's ulimit arguments for the run
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedJoin : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedJoin, SaysWhyInOneLineAndWritesNothing) {
  const Refusal& refusal = GetParam();
  QTemporaryDir dir;
  refusal.prepare(dir.path());
  const QMap<QString, QByteArray> before = folderContents(dir.path());
  QStringList args;
  for (const QString& arg : refusal.args) args << QString(arg).replace('@', dir.path());
  // A file size limit stands for a disk that fills up part way; the
  // signal that would end the run is ignored, as a full disk sends none.
  const ProgramRun run =
      refusal.limits.isEmpty()
          ? runCreditsRender(args)
          : runProgram("/bin/sh", QStringList{"-c", "ulimit " + refusal.limits.join(' ') +
                                                        " && trap '' XFSZ && exec \"$0\" \"$@\"",
                                              CREDITS_RENDER_PROGRAM} +
                                      args);
  EXPECT_EQ(run.exitCode, refusal.exitCode) << run.err;
  EXPECT_EQ(run.errLines(), QStringList{"credits-render: " + QString(refusal.message).replace('@', dir.path())});
  EXPECT_EQ(folderContents(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedJoin,
    ::testing::Values(
        Refusal{"DifferentSizes", sizes, {"--join", "@/out.mp4", "@/s1.mp4", "@/s2.mp4"}, 1,
                "cannot join segment @/s2.mp4: its size is 64x48, not 120x80 as in the first segment, @/s1.mp4"},
        // x264's picture parameter set holds a starting quantizer
        Refusal{"OtherEncoderSettings", qualities, {"--join", "@/out.mp4", "@/s1.mp4", "@/s2.mp4"}, 1,
                "cannot join segment @/s2.mp4: its stream headers (extradata) are not those of the first segment, "
                "@/s1.mp4"},
        Refusal{"OtherInterval", intervals, {"--join", "@/out.webm", "@/s1.webm", "@/s2.webm"}, 1,
                "cannot join segment @/s2.webm: its frames last 40 ms, not 33 ms as in the first segment, @/s1.webm"},
        Refusal{"OtherFormats", none, {"--join", "@/out.mp4", "@/s1.mp4", "@/s2.webm"}, 2,
                "--join @/out.mp4: the segment @/s2.webm is not a .mp4 file"},
        Refusal{"ContentsOfAnotherFormat", vp9NamedMp4, {"--join", "@/out.mp4", "@/s1.mp4", "@/s2.mp4"}, 1,
                "cannot join segment @/s2.mp4: it is vp9, and a .mp4 segment is h264"},
        Refusal{"OutputIsASegment", emptyFiles, {"--join", "@/s2.mp4", "@/s1.mp4", "@/s2.mp4"}, 2,
                "--join @/s2.mp4 is the same file as the segment to join @/s2.mp4, which the run reads"},
        Refusal{"OutputIsALinkToASegment", linkToASegment, {"--join", "@/out.mp4", "@/s1.mp4", "@/s2.mp4"}, 2,
                "--join @/out.mp4 is the same file as the segment to join @/s1.mp4, which the run reads"},
        Refusal{"MissingSegment", none, {"--join", "@/out.mkv", "@/s1.mkv"}, 1,
                "cannot join segment @/s1.mkv: No such file or directory"},
        Refusal{"NotAVideo", notAVideo, {"--join", "@/out.mkv", "@/s1.mkv"}, 1,
                "cannot join segment @/s1.mkv: Invalid data found when processing input"},
        Refusal{"SegmentWithSound", withSound, {"--join", "@/out.mkv", "@/s1.mkv"}, 1,
                "cannot join segment @/s1.mkv: it has sound; --join copies the pictures only"},
        Refusal{"DiskFillsUp", threeFrameSegments, {"--join", "@/out.mkv", "@/s1.mkv", "@/s2.mkv"}, 1,
                "cannot write video @/out.mkv: File too large", {"-f", "40"}},
        Refusal{"GifFromMp4", none, {"--join", "@/out.gif", "@/s1.mp4"}, 2,
                "--join @/out.gif: the segment @/s1.mp4 is not a .mkv file (a GIF is joined from lossless .mkv "
                "segments)"},
        Refusal{"NoSegment", none, {"--join", "@/out.mp4"}, 2,
                "--join wants the output and at least one segment: --join OUT SEGMENTS..."},
        Refusal{"UnknownExtension", none, {"--join", "@/out.avi", "@/s1.mp4"}, 2,
                "--join @/out.avi: unknown extension; known are .webm, .mp4, .mkv, .gif"},
        Refusal{"AnOptionAfterIt", none, {"--join", "@/out.mp4", "@/s1.mp4", "--frames", "3"}, 2,
                "--join takes only paths after it, not '--frames' (a path that begins with -- can be written "
                "./--frames)"},
        Refusal{"NotFirst", none, {"--no-progress", "--join", "@/out.mp4", "@/s1.mp4"}, 2,
                "--join comes first: --join OUT SEGMENTS..."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
