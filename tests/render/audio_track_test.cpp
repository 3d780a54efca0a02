// --audio: the sound track read back by ffprobe and decoded by ffmpeg,
// both independent of the writer's code: each format's codec beside the
// video's, its length against the video's, the fade-out before the end,
// and the files that are refused before any frame is drawn. The tracks
// are made by ffmpeg's own sine source at test time.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/render_program.h"

namespace {

constexpr double kDefaultFrameSeconds = 0.033;  // the default interval
constexpr double kFadeSeconds = 0.5;
constexpr int kDecodedRate = 48000;

// A 440 Hz sine of `seconds` into `path`, whose extension chooses the
// format, at `rate` with `channels`.
void makeTrack(const QString& path, double seconds, int rate, int channels) {
  const ProgramRun run = runProgram(
      "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", QString("sine=frequency=440:duration=%1").arg(seconds),
                 "-ar", QString::number(rate), "-ac", QString::number(channels), path});
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

struct Stream {
  QString codec;
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0.0;
};

// Matroska keeps each stream's length in a DURATION tag ("00:00:01.485000000").
double streamSeconds(const QJsonObject& stream) {
  if (stream.contains("duration")) return stream["duration"].toString().toDouble();
  const QStringList parts = stream["tags"].toObject()["DURATION"].toString().split(':');
  if (parts.size() != 3) return -1.0;
  return parts[0].toDouble() * 3600 + parts[1].toDouble() * 60 + parts[2].toDouble();
}

struct Probed {
  QString error;
  Stream video;
  Stream audio;
  int audioStreams = 0;
};

Probed probeStreams(const QString& path) {
  Probed probed;
  const ProgramRun run = runProgram(
      "ffprobe", {"-v", "error", "-show_entries",
                  "stream=codec_type,codec_name,sample_rate,channels,duration:stream_tags=DURATION", "-of", "json", path});
  if (run.exitCode != 0) {
    probed.error = "ffprobe failed: " + run.err;
    return probed;
  }
  for (const QJsonValue value : QJsonDocument::fromJson(run.out.toUtf8()).object()["streams"].toArray()) {
    const QJsonObject stream = value.toObject();
    const Stream read{stream["codec_name"].toString(), stream["sample_rate"].toString().toInt(),
                      stream["channels"].toInt(), streamSeconds(stream)};
    if (stream["codec_type"] == "audio") {
      probed.audio = read;
      ++probed.audioStreams;
    } else {
      probed.video = read;
    }
  }
  return probed;
}

// The sound track decoded to one channel at 48 kHz.
std::vector<float> decodedSamples(const QString& video, const QString& raw) {
  const ProgramRun run = runProgram("ffmpeg", {"-v", "error", "-y", "-i", video, "-map", "0:a", "-ac", "1", "-ar",
                                               QString::number(kDecodedRate), "-f", "f32le", raw});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  QFile file(raw);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
  std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
  return samples;
}

// The level of the 10 ms that end at `seconds`.
double levelBefore(const std::vector<float>& samples, double seconds) {
  const auto end = static_cast<std::size_t>(std::lround(seconds * kDecodedRate));
  const std::size_t length = kDecodedRate / 100;
  if (end < length || end > samples.size()) return -1.0;
  double sum = 0.0;
  for (std::size_t k = end - length; k < end; ++k) sum += double(samples[k]) * samples[k];
  return std::sqrt(sum / double(length));
}

struct TrackCase {
  const char* name;
  const char* video;  // its extension chooses the format
  const char* codec;
  int sampleRate;     // of the sound track as written
  int channels;
  const char* track;  // its extension chooses the track's format
  double trackSeconds;
  int trackRate;
  int trackChannels;
  int frames;
  const char* fps = nullptr;  // --fps, "a/b" or whole; none for the default interval

  // How long one frame lasts, exactly as --fps reads a ratio.
  double frameSeconds() const {
    if (fps == nullptr) return kDefaultFrameSeconds;
    const QStringList parts = QString(fps).split('/');
    return (parts.size() == 2 ? parts[1].toDouble() : 1.0) / parts[0].toDouble();
  }
};

void PrintTo(const TrackCase& track, std::ostream* out) { *out << track.name; }

class AudioTrack : public ::testing::TestWithParam<TrackCase> {};

// A track longer than the video is cut at the video's end, fading out
// over the last half second (the whole video when it is shorter); a
// shorter one ends where it ends. Either way the two streams' lengths
// are as long as the frames and the track allow, to within one frame.
TEST_P(AudioTrack, IsEncodedBesideTheFramesAndEndsWithTheVideoOrBefore) {
  const TrackCase& c = GetParam();
  QTemporaryDir dir;
  const QString track = dir.filePath(c.track);
  makeTrack(track, c.trackSeconds, c.trackRate, c.trackChannels);
  const QString video = dir.filePath(c.video);
  QStringList args{"--frames", QString::number(c.frames), "--size", "64x48", "--no-progress", "--video", video,
                   "--audio", track};
  if (c.fps != nullptr) args << "--fps" << c.fps;
  const ProgramRun run = runCreditsRender(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const Probed probed = probeStreams(video);
  ASSERT_EQ(probed.error, "");
  EXPECT_EQ(probed.audioStreams, 1);
  EXPECT_EQ(probed.audio.codec, c.codec);
  EXPECT_EQ(probed.audio.sampleRate, c.sampleRate);
  EXPECT_EQ(probed.audio.channels, c.channels);
  const double frameSeconds = c.frameSeconds();
  const double videoSeconds = c.frames * frameSeconds;
  EXPECT_NEAR(probed.video.seconds, videoSeconds, frameSeconds);
  const bool cut = c.trackSeconds > videoSeconds;
  EXPECT_NEAR(probed.audio.seconds, cut ? videoSeconds : c.trackSeconds, frameSeconds)
      << "video " << probed.video.seconds << " s";

  const std::vector<float> samples = decodedSamples(video, dir.filePath("decoded.raw"));
  if (!cut) {
    // Untouched to its end: the level of the track's own start.
    const double own = levelBefore(decodedSamples(track, dir.filePath("track.raw")), 0.1);
    EXPECT_NEAR(levelBefore(samples, 0.1) / own, 1.0, 0.1);
    return;
  }
  // The gain falls linearly to 0 at the video's end, over the last half
  // second or the whole video; the sine's level is measured where the
  // gain is known, so that a downmix's level does not matter.
  const double fade = std::min(kFadeSeconds, videoSeconds);
  const auto gainAt = [&](double seconds) { return std::clamp((videoSeconds - seconds) / fade, 0.0, 1.0); };
  const double full = levelBefore(samples, 0.1) / gainAt(0.095);
  ASSERT_GT(full, 0.01) << "the sine is there";
  EXPECT_LT(levelBefore(samples, videoSeconds), 0.05 * full) << "the end is near silence";
  const double halfway = levelBefore(samples, videoSeconds - fade / 2 + 0.005) / full;
  EXPECT_NEAR(halfway, 0.5, 0.1) << "half way through the fade";
}

// Opus and AAC at 48 kHz from any rate, FLAC at the track's own; mono
// stays mono, more channels become stereo. At an NTSC rate the cut falls
// at the frames' exact time (45 x 1001/24000 s is 1.876875 s, where
// 45 x 42 ms would be 1.89 s) in each container's clock.
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioTrack,
    ::testing::Values(TrackCase{"WebmCutFromAWav", "v.webm", "opus", 48000, 2, "t.wav", 3.0, 44100, 2, 45},
                      TrackCase{"Mp4CutFromAMonoFlac", "v.mp4", "aac", 48000, 1, "t.flac", 3.0, 44100, 1, 45},
                      TrackCase{"MkvCutFromSixChannelsOfOgg", "v.mkv", "flac", 32000, 2, "t.ogg", 3.0, 32000, 6, 45},
                      TrackCase{"WebmShorterThanTheFade", "v.webm", "opus", 48000, 2, "t.wav", 1.0, 48000, 2, 9},
                      TrackCase{"WebmEndsEarly", "v.webm", "opus", 48000, 2, "t.ogg", 0.5, 44100, 2, 45},
                      TrackCase{"Mp4EndsEarly", "v.mp4", "aac", 48000, 2, "t.wav", 0.5, 44100, 2, 45},
                      TrackCase{"MkvEndsEarly", "v.mkv", "flac", 44100, 2, "t.flac", 0.5, 44100, 2, 45},
                      TrackCase{"WebmCutAtNtscFilmRate", "v.webm", "opus", 48000, 2, "t.wav", 3.0, 44100, 2, 45,
                                "24000/1001"},
                      TrackCase{"Mp4CutAtNtscFilmRate", "v.mp4", "aac", 48000, 2, "t.wav", 3.0, 44100, 2, 45,
                                "24000/1001"},
                      TrackCase{"MkvCutAtNtscFilmRate", "v.mkv", "flac", 48000, 2, "t.wav", 3.0, 48000, 2, 45,
                                "24000/1001"}),
    [](const ::testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

// Where the track is cut, to the sample: at 24000/1001, 45 frames last
// 1.876875 s, 90090 samples at 48 kHz (45 frames of a rounded 42 ms
// would be 90720). FLAC is lossless and Opus's end is trimmed to the
// sample in WebM; AAC in MP4 ends on a whole frame of its own, and is
// left to the table above.
TEST(AudioTrackCut, FallsOnTheFramesExactTimeAtAnNtscRate) {
  for (const char* name : {"v.mkv", "v.webm"}) {
    QTemporaryDir dir;
    const QString track = dir.filePath("t.wav");
    makeTrack(track, 3.0, kDecodedRate, 2);
    const QString video = dir.filePath(name);
    const ProgramRun run = runCreditsRender({"--frames", "45", "--size", "64x48", "--no-progress", "--video", video,
                                             "--fps", "24000/1001", "--audio", track});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(decodedSamples(video, dir.filePath("decoded.raw")).size(), 90090u) << name;
  }
}

// A range of the run's frames (--start) carries the whole run's sound
// over those frames: the track from the range's first frame on, and the
// same fade where both end together. FLAC keeps every sample as it was.
TEST(AudioTrackCut, OfARangeIsTheWholeRunsSoundOverItsFrames) {
  QTemporaryDir dir;
  const QString track = dir.filePath("t.wav");
  makeTrack(track, 3.0, kDecodedRate, 2);
  const QStringList common{"--size", "64x48", "--no-progress", "--audio", track, "--end", "60"};
  const QString whole = dir.filePath("whole.mkv"), range = dir.filePath("range.mkv");
  ProgramRun run = runCreditsRender(common + QStringList{"--video", whole});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  run = runCreditsRender(common + QStringList{"--video", range, "--start", "21"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<float> all = decodedSamples(whole, dir.filePath("whole.raw"));
  const std::vector<float> part = decodedSamples(range, dir.filePath("range.raw"));
  const std::size_t before = 20 * 33 * kDecodedRate / 1000;  // the 20 frames before the range
  ASSERT_EQ(all.size(), 60 * 33 * kDecodedRate / 1000);
  ASSERT_EQ(part.size(), all.size() - before);
  EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + static_cast<std::ptrdiff_t>(before)));
}

struct Refusal {
  const char* name;
  QStringList args;  // "@" stands for the case's folder
  int exitCode;
  const char* message;  // the one line on stderr, after "credits-render: "
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class AudioRefusal : public ::testing::TestWithParam<Refusal> {};

// Each is found before the first frame, and the run writes nothing.
TEST_P(AudioRefusal, StopsTheRunWithOneLineAndWritesNothing) {
  const Refusal& refusal = GetParam();
  QTemporaryDir dir;
  makeTrack(dir.filePath("music.wav"), 0.2, 44100, 1);
  QFile text(dir.filePath("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a sound\n");
  text.close();
  const ProgramRun silent = runProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=size=16x16:duration=0.2",
                                                  "-c:v", "ffv1", dir.filePath("silent.mkv")});
  ASSERT_EQ(silent.exitCode, 0) << silent.err;
  const QMap<QString, QByteArray> before = folderContents(dir.path());

  QStringList args{"--frames", "3", "--size", "32x24", "--no-progress", "--trace", dir.filePath("trace.csv")};
  for (const QString& arg : refusal.args) args << QString(arg).replace('@', dir.path());
  const ProgramRun run = runCreditsRender(args);
  EXPECT_EQ(run.exitCode, refusal.exitCode) << run.err;
  EXPECT_EQ(run.errLines(), QStringList{"credits-render: " + QString(refusal.message).replace('@', dir.path())});
  EXPECT_EQ(folderContents(dir.path()), before) << "something was written";
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioRefusal,
    ::testing::Values(
        Refusal{"IntoAGif", {"--video", "@/v.gif", "--audio", "@/music.wav"}, 2,
                "--audio does not apply to .gif, which has no sound track (.webm, .mp4 and .mkv have one)"},
        Refusal{"WithoutAVideo", {"--audio", "@/music.wav"}, 2, "--audio needs --video"},
        Refusal{"Missing", {"--video", "@/v.webm", "--audio", "@/gone.wav"}, 1,
                "cannot read audio @/gone.wav: No such file or directory"},
        Refusal{"NotASoundFile", {"--video", "@/v.mp4", "--audio", "@/notes.txt"}, 1,
                "cannot read audio @/notes.txt: Invalid data found when processing input"},
        Refusal{"NoAudioStream", {"--video", "@/v.mkv", "--audio", "@/silent.mkv"}, 1,
                "cannot read audio @/silent.mkv: it holds no audio stream"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
