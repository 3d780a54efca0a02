// --video, read back by an independent reader (ffprobe) and decoded with
// FFmpeg's libraries: each format's codec, size, frame count and length,
// and its frames against the PNG frames of the same run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <limits>

#include "decoded_video.h"
#include "probed_video.h"
#include "support/render_program.h"

namespace {

// How closely a decoded frame must match the drawn one depends on what the format loses: nothing
// in the lossless FFV1, some detail in VP9 and H.264, and colours outside the palette in a GIF.
enum class FrameCheck { Identical, Psnr38, NearestPaletteColour };

struct FormatCase {
  const char* name;
  const char* file;
  const char* codec;
  const char* pixelFormat;
  QSize size;  // 4:2:0 pads the odd default 465 x 291 to even sides
  double frameSeconds;
  FrameCheck check;
};

// GoogleTest finds this overload by the argument's type and prints the case by name; without it
// the report would show the raw bytes of the struct.
void PrintTo(const FormatCase& format, std::ostream* out) { *out << format.name; }

// Alpha is left out. The largest result, black against white, is 3 x 255 x 255 = 195075, so an int
// is wide enough.
int squaredDistance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

// Without dithering, each GIF pixel is the palette's nearest colour to the
// drawn one, so its error is the least the palette allows there: no other
// colour of the palette is closer to the drawn pixel. The palette is taken
// as the colours the decoded frames use; if a pixel took a colour that is
// not the nearest, some used colour would be closer, and the check fails.
void expectNearestPaletteColours(const QImage& drawn, const QImage& decoded, const QSet<QRgb>& palette,
                                 const std::string& what) {
  // Counts the pixels and checks once at the end, so a bad frame gives one message with a total
  // instead of one for each pixel.
  qsizetype farther = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb source = drawn.pixel(x, y);
      int nearest = std::numeric_limits<int>::max();
      for (const QRgb colour : palette) nearest = std::min(nearest, squaredDistance(source, colour));
      // Only a strictly larger distance counts, so either colour of a tie passes. For a drawn
      // (10,10,10) and a palette of (8,8,8) and (20,20,20), the distances are 12 and 300: a
      // decoded (20,20,20) is counted, a decoded (8,8,8) is not.
      if (squaredDistance(source, decoded.pixel(x, y)) > nearest) ++farther;
    }
  }
  EXPECT_EQ(farther, 0) << what << ": pixels that took a colour farther than the palette's nearest";
}

// Alpha is forced to opaque before inserting, so pixels that differ only in alpha add one colour,
// not several.
QSet<QRgb> coloursOf(const std::map<int, DecodedFrame>& frames) {
  QSet<QRgb> colours;
  for (const auto& [number, frame] : frames) {
    const QImage& image = frame.rgb;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xff000000u);
    }
  }
  return colours;
}

// Compares red, green and blue and masks alpha out. The loops run over the drawn size, so the
// decoded image must be at least that large; the caller checks its size first.
bool identical(const QImage& drawn, const QImage& decoded) {
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if ((drawn.pixel(x, y) & 0xffffffu) != (decoded.pixel(x, y) & 0xffffffu)) return false;
    }
  }
  return true;
}

// The top-level boxes of an MP4 in file order.
QStringList mp4Boxes(const QString& path) {
  QFile file(path);
  QStringList boxes;
  if (!file.open(QIODevice::ReadOnly)) return boxes;
  while (!file.atEnd()) {
    // A box opens with a 32-bit big-endian size and a four-character type, eight bytes together.
    // Fewer bytes than that cannot be a box, so the walk ends there.
    const QByteArray header = file.read(8);
    if (header.size() < 8) break;
    quint64 size = qFromBigEndian<quint32>(header.constData());
    if (size == 1) size = qFromBigEndian<quint64>(file.read(8).constData());
    boxes << QString::fromLatin1(header.mid(4, 4));
    if (size < 8 || !file.seek(file.pos() - (size == 1 ? 16 : 8) + static_cast<qint64>(size))) break;
  }
  return boxes;
}

class VideoFormats : public ::testing::TestWithParam<FormatCase> {};

// 300 frames: long enough that the encoders' look-ahead, key-frame
// spacing and the GIF's frame differences all come into play.
TEST_P(VideoFormats, AReaderFindsEveryFrameAtItsTimeAndTheFramesAreTheDrawnOnes) {
  const FormatCase& format = GetParam();
  QTemporaryDir dir;
  const QString video = dir.filePath(format.file);
  const QString frames = dir.filePath("frames");
  // One run writes both outputs, so the PNG frames are the very pictures the video was made from
  // and need no second rendering to compare with.
  const ProgramRun run = runCreditsRender({"--frames", "300", "--no-progress", "--video", video, "--png", frames});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.errLines().isEmpty()) << run.err;

  const ProbedVideo probed = probeVideo(video);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.codec, format.codec);
  EXPECT_EQ(probed.pixelFormat, format.pixelFormat);
  EXPECT_EQ(QSize(probed.width, probed.height), format.size);
  EXPECT_EQ(probed.frames, 300);
  // At 33 ms a frame the expected length is 300 x 0.033 = 9.9 s; the GIF, at 30 ms, comes to 9 s.
  EXPECT_NEAR(probed.seconds, 300 * format.frameSeconds, 1e-6);

  // Keeps the first, a middle and the last frame for comparison, while framesDecoded still covers
  // the whole video. The last one would show frames lost at the encoder's final flush.
  const DecodedVideo decoded = decodeVideo(video, {1, 150, 300});
  ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error;
  EXPECT_EQ(decoded.framesDecoded, 300);
  // Joins the colours of all three kept frames, so the nearest-colour check relies on one palette
  // serving the whole GIF. With a palette for each frame, a closer colour seen only in another
  // frame would count as an error.
  const QSet<QRgb> palette = coloursOf(decoded.frames);
  for (const int number : {1, 150, 300}) {
    const std::string what = "frame " + std::to_string(number);
    // Pads the number to six digits with zeros, so frame 150 is read from frame-000150.png.
    const QImage drawn(QDir(frames).filePath(QString("frame-%1.png").arg(number, 6, 10, QLatin1Char('0'))));
    ASSERT_FALSE(drawn.isNull()) << what;
    // at() on the map throws for a missing key, so this check must come before it to give a
    // readable failure.
    ASSERT_EQ(decoded.frames.count(number), 1u) << what;
    const QImage& image = decoded.frames.at(number).rgb;
    ASSERT_EQ(image.size(), format.size) << what;
    switch (format.check) {
      case FrameCheck::Identical: EXPECT_TRUE(identical(drawn, image)) << what; break;
      // With a peak of 255, 38 dB allows a mean squared error of about 10.3, or roughly 3 levels
      // of error in a typical sample.
      case FrameCheck::Psnr38: EXPECT_GE(planePsnr(drawn, *decoded.frames.at(number).planes), 38.0) << what; break;
      case FrameCheck::NearestPaletteColour: expectNearestPaletteColours(drawn, image, palette, what); break;
    }
  }
  // Comparing with a QString compares the text, where two char pointers would compare addresses.
  // Among the cases only the MP4 uses h264, so the codec also picks out the container; an index
  // ahead of the data lets playback start before the whole file has arrived.
  if (format.codec == QStringLiteral("h264")) {
    const QStringList boxes = mp4Boxes(video);
    EXPECT_LT(boxes.indexOf("moov"), boxes.indexOf("mdat")) << "the index comes first: " << boxes.join(' ');
  }
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, VideoFormats,
    ::testing::Values(
        FormatCase{"WebM", "credits.webm", "vp9", "yuv420p", QSize(466, 292), 0.033, FrameCheck::Psnr38},
        FormatCase{"Mp4", "credits.mp4", "h264", "yuv420p", QSize(466, 292), 0.033, FrameCheck::Psnr38},
        FormatCase{"Mkv", "credits.mkv", "ffv1", "bgr0", QSize(465, 291), 0.033, FrameCheck::Identical},
        // A GIF counts hundredths: its 33 ms frames last 3 or 4 of them,
        // and 300 frames 9.90 s.
        FormatCase{"Gif", "credits.gif", "gif", "bgra", QSize(465, 291), 0.033, FrameCheck::NearestPaletteColour}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// seconds is the length of the whole video, not of a frame: 4 frames at 47 ms make 0.188.
struct TimingCase {
  const char* name;
  const char* file;
  QStringList args;
  int frames;
  double seconds;
};

void PrintTo(const TimingCase& timing, std::ostream* out) { *out << timing.name; }

class VideoTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(VideoTiming, EachFrameLastsTheInterval) {
  const TimingCase& timing = GetParam();
  QTemporaryDir dir;
  const QString video = dir.filePath(timing.file);
  const ProgramRun run = runCreditsRender(QStringList{"--size", "160x100", "--no-progress", "--frames",
                                                      QString::number(timing.frames), "--video", video} +
                                          timing.args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ProbedVideo probed = probeVideo(video);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.frames, timing.frames);
  // The tolerance is far below the shortest interval used, 1 ms, so a video that is one frame
  // duration too short or too long fails.
  EXPECT_NEAR(probed.seconds, timing.seconds, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, VideoTiming,
    ::testing::Values(TimingCase{"ShortestInWebM", "t.webm", {"--interval", "1"}, 5, 0.005},
                      TimingCase{"LongestInMp4", "t.mp4", {"--interval", "1000"}, 3, 3.0},
                      TimingCase{"OddInMkv", "t.mkv", {"--interval", "47"}, 4, 0.188},
                      // 4 x 47 ms, to the nearest hundredth.
                      TimingCase{"GifRoundsToHundredths", "t.gif", {"--interval", "47"}, 4, 0.19},
                      TimingCase{"GifAtItsShortestFrames", "t.gif", {"--interval", "20"}, 4, 0.08}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// Reopening before frames 5 and 9 must neither drop nor repeat a frame, so the count stays 12. The
// odd 121 x 75 is padded to 122 x 76 in the video.
TEST(VideoWithOtherOutputs, TheVideoHoldsEveryFrameAlsoWithTheTraceTheSheetAndReopenings) {
  QTemporaryDir dir;
  const QString video = dir.filePath("credits.webm");
  const ProgramRun run =
      runCreditsRender({"--frames", "12", "--size", "121x75", "--no-progress", "--video", video, "--trace",
                        dir.filePath("trace.csv"), "--sheet", dir.filePath("sheet.png"), "--reopen-at", "5,9"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ProbedVideo probed = probeVideo(video);
  EXPECT_EQ(QSize(probed.width, probed.height), QSize(122, 76));
  EXPECT_EQ(probed.frames, 12);
  // Twelve frames and the unused slot 0 make 13 rows.
  EXPECT_EQ(readTrace(dir.filePath("trace.csv")).rows.size(), 13u);
  EXPECT_FALSE(QImage(dir.filePath("sheet.png")).isNull());
}

}  // namespace
