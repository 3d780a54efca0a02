// A run stopped by a signal: the first SIGINT, SIGTERM or SIGHUP stops
// the drawing after the current frame and every output is finished with
// the frames drawn, each whole (an independent reader finds the video's
// length and decodes it to its last frame); a second one while the
// outputs are finished ends the run at once, without them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include "decoded_video.h"
#include "probed_video.h"
#include "running_render.h"
#include "support/render_program.h"

namespace {

// More frames than any run here draws: only a signal ends it.
const QString kEndless = QStringLiteral("1000000000");

// The lines of the program's own, without the progress bar's.
QStringList reportLines(const QString& err) {
  return err.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)
      .filter(QRegularExpression(QStringLiteral("^credits-render: ")));
}

QStringList entriesOf(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct SignalCase {
  const char* name;
  int signal;
  const char* file;
  int ticksPerSecond;  // the container's clock, which the video's length is rounded to
};

void PrintTo(const SignalCase& stop, std::ostream* out) { *out << stop.name; }

class StopSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(StopSignal, FinishesEveryOutputWholeWithTheFramesDrawn) {
  const SignalCase& stop = GetParam();
  QTemporaryDir dir;
  const QString video = dir.filePath(stop.file);
  QString err;
  int status = 0;
  {
    RunningRender run({"--frames", kEndless, "--size", "64x48", "--progress", "--video", video, "--trace",
                       dir.filePath("t.csv"), "--sheet", dir.filePath("s.png")});
    // The bar counts the frames encoded, a GIF's first pass as half.
    ASSERT_TRUE(run.waitForProgress(4, kEndless)) << "the run ended before its fourth frame";
    run.send(stop.signal);
    status = run.finish(err);
  }
  EXPECT_EQ(status, 128 + stop.signal) << err;
  const QStringList lines = reportLines(err);
  ASSERT_EQ(lines.size(), 1) << err;
  const QRegularExpressionMatch said =
      QRegularExpression(QStringLiteral("^credits-render: ([A-Z]+): stopped after frame (\\d+) of %1; "
                                        "the outputs keep the (\\d+) frames drawn$")
                             .arg(kEndless))
          .match(lines.front());
  ASSERT_TRUE(said.hasMatch()) << lines.front();
  EXPECT_EQ(said.captured(1), QString::fromLatin1(stop.name).section('_', 0, 0));
  const int kept = said.captured(2).toInt();
  EXPECT_EQ(said.captured(3).toInt(), kept);
  EXPECT_GE(kept, 4);

  EXPECT_EQ(entriesOf(dir.path()), (QStringList{"s.png", "t.csv", stop.file})) << "no temporary file is left";
  const ProbedVideo probed = probeVideo(video);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.frames, kept);
  // The default 33 ms frames, to the container's nearest tick, a half up.
  const long long ticks = (2LL * kept * 33 * stop.ticksPerSecond + 1000) / 2000;
  EXPECT_NEAR(probed.seconds, static_cast<double>(ticks) / stop.ticksPerSecond, 1e-6);
  const DecodedVideo decoded = decodeVideo(video, {kept});
  EXPECT_TRUE(decoded.error.isEmpty()) << decoded.error;
  EXPECT_EQ(decoded.framesDecoded, kept);
  EXPECT_EQ(decoded.frames.count(kept), 1u) << "the last frame does not decode";

  QFile trace(dir.filePath("t.csv"));
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  const QByteArray rows = trace.readAll();
  EXPECT_TRUE(rows.endsWith('\n')) << "the trace ends inside a line";
  EXPECT_EQ(rows.count('\n'), kept + 1) << "the header and a row for each frame kept";
  // Of the frames the sheet chose for the run asked, only the first was
  // drawn: it shows that one and the last one drawn, two cells of 96 x
  // (48 + 20) with their margins.
  EXPECT_EQ(QImage(dir.filePath("s.png")).size(), QSize(8 + 2 * (96 + 8), 8 + 68 + 8));
}

INSTANTIATE_TEST_SUITE_P(
    SignalsAndFormats, StopSignal,
    ::testing::Values(SignalCase{"SIGINT_WebM", SIGINT, "x.webm", 1000}, SignalCase{"SIGINT_Mp4", SIGINT, "x.mp4", 1000},
                      SignalCase{"SIGINT_Mkv", SIGINT, "x.mkv", 1000}, SignalCase{"SIGINT_Gif", SIGINT, "x.gif", 100},
                      SignalCase{"SIGTERM_WebM", SIGTERM, "x.webm", 1000},
                      SignalCase{"SIGTERM_Mp4", SIGTERM, "x.mp4", 1000},
                      SignalCase{"SIGTERM_Mkv", SIGTERM, "x.mkv", 1000},
                      SignalCase{"SIGTERM_Gif", SIGTERM, "x.gif", 100},
                      SignalCase{"SIGHUP_WebM", SIGHUP, "x.webm", 1000}, SignalCase{"SIGHUP_Mp4", SIGHUP, "x.mp4", 1000},
                      SignalCase{"SIGHUP_Mkv", SIGHUP, "x.mkv", 1000}, SignalCase{"SIGHUP_Gif", SIGHUP, "x.gif", 100}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// The GIF goes to a FIFO that is opened but never read, with the least
// room a pipe can have: the GIF's second pass, the first output to be
// finished, waits on it for ever, so the second signal comes while the
// outputs are finished, whatever the timing. The trace, written over an
// old one, and the sheet are not finished yet: they go, and the old trace
// stays; the frame images (every 100th) that their writer had written
// were each complete and stay: the first of the run's, all but those
// still in its queue of four and the one it was writing.
TEST(SecondSignal, EndsTheRunAtOnceWithoutTheOutputsNotYetFinished) {
  QTemporaryDir dir;
  const QString gif = dir.filePath("v.gif");
  ASSERT_EQ(mkfifo(QFile::encodeName(gif).constData(), 0600), 0);
  const int reader = open(QFile::encodeName(gif).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  fcntl(reader, F_SETPIPE_SZ, 4096);
  QFile old(dir.filePath("t.csv"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old\n");
  old.close();
  QString err;
  int status = 0;
  QString kept;
  {
    RunningRender run({"--frames", kEndless, "--size", "200x120", "--progress", "--video", gif, "--trace",
                       dir.filePath("t.csv"), "--sheet", dir.filePath("s.png"), "--png", dir.filePath("frames"),
                       "--every", "100"});
    ASSERT_TRUE(run.waitForProgress(5, kEndless));
    run.send(SIGINT);
    ASSERT_TRUE(run.waitFor(QRegularExpression(QStringLiteral("SIGINT: stopped after frame (\\d+) ")), &kept));
    run.send(SIGTERM);
    status = run.finish(err);
  }
  close(reader);
  EXPECT_EQ(status, 128 + SIGTERM) << err;
  EXPECT_TRUE(reportLines(err).contains(QStringLiteral(
      "credits-render: SIGTERM while finishing: the run ends at once, without the outputs not yet finished")))
      << err;
  EXPECT_EQ(entriesOf(dir.path()), (QStringList{"frames", "t.csv", "v.gif"}));
  QFile trace(dir.filePath("t.csv"));
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  EXPECT_EQ(trace.readAll(), "old\n");
  const int queued = (kept.toInt() + 99) / 100;
  const QStringList frames = entriesOf(dir.filePath("frames"));
  EXPECT_LE(frames.size(), queued) << frames.join(' ').toStdString();
  EXPECT_GE(frames.size(), queued - 5) << frames.join(' ').toStdString();
  for (qsizetype k = 0; k < frames.size(); ++k) {
    // No temporary file: each name is a frame's, in the run's order.
    const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("^frame-(\\d+)\\.png$")).match(frames[k]);
    ASSERT_TRUE(name.hasMatch()) << frames[k].toStdString();
    EXPECT_EQ(name.captured(1).toLongLong(), 1 + 100 * k);
    EXPECT_EQ(QImage(dir.filePath("frames/" + frames[k])).size(), QSize(200, 120)) << frames[k].toStdString();
  }
}

}  // namespace
