// An export split between worker processes (--jobs): its video is the
// one a single process writes (the same decoded frames for lossless
// FFV1, the right frames and length for H.264 and a GIF); a stop signal
// keeps the frames drawn from the first on with no gap, the video a
// single process stopped there keeps; and whatever ends it leaves no
// segment or temporary file behind and no worker running.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <vector>

#include "export_workers.h"
#include "probed_video.h"
#include "running_render.h"
#include "support/render_program.h"

namespace {

const QStringList kSmall{"--size", "120x80", "--no-progress"};

QStringList entriesOf(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The decoded frames' MD5s, in order.
QStringList frameHashes(const QString& video) {
  const ProgramRun run = runProgram(QStringLiteral("ffmpeg"), {"-v", "error", "-i", video, "-f", "framemd5", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  QStringList hashes;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith('#')) hashes << line.section(',', -1).trimmed();
  }
  return hashes;
}

// Reopenings in the second and third of three ranges of 8 frames, and one
// before the first frame drawn: each worker carries out those before its
// range while it steps to it.
TEST(ExportJobs, LosslessVideoDecodesToTheFramesOfOneProcess) {
  QTemporaryDir dir;
  const QStringList run{"--start", "3", "--frames", "24", "--reopen-at", "2,12,20"};
  const ProgramRun three = runCreditsRender(kSmall + run + QStringList{"--jobs", "3", "--video", dir.filePath("3.mkv")});
  ASSERT_EQ(three.exitCode, 0) << three.err;
  EXPECT_TRUE(three.err.isEmpty()) << three.err;
  const ProgramRun one = runCreditsRender(kSmall + run + QStringList{"--jobs", "1", "--video", dir.filePath("1.mkv")});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  const QStringList frames = frameHashes(dir.filePath("1.mkv"));
  EXPECT_EQ(frames.size(), 24);
  EXPECT_EQ(frameHashes(dir.filePath("3.mkv")), frames);
  EXPECT_EQ(entriesOf(dir.path()), (QStringList{"1.mkv", "3.mkv"})) << "no segment is left";
}

struct JoinedCase {
  const char* file;
  double seconds;  // 25 frames of 33 ms, in the container's clock
};

void PrintTo(const JoinedCase& joined, std::ostream* out) { *out << joined.file; }

class JoinedExport : public ::testing::TestWithParam<JoinedCase> {};

TEST_P(JoinedExport, HasEveryFrameAndTheWholeLength) {
  QTemporaryDir dir;
  const QString video = dir.filePath(GetParam().file);
  const ProgramRun run = runCreditsRender(kSmall + QStringList{"--frames", "25", "--jobs", "2", "--video", video});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ProbedVideo probed = probeVideo(video);
  ASSERT_TRUE(probed.error.isEmpty()) << probed.error;
  EXPECT_EQ(probed.frames, 25);
  EXPECT_NEAR(probed.seconds, GetParam().seconds, 1e-6);
  EXPECT_EQ(entriesOf(dir.path()), QStringList{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(Formats, JoinedExport,
                         ::testing::Values(JoinedCase{"v.mp4", 0.825}, JoinedCase{"v.gif", 0.83}),
                         [](const ::testing::TestParamInfo<JoinedCase>& info) {
                           return QString(info.param.file).section('.', -1).toStdString();
                         });

// Every worker fails the same way: the run fails with their line, said
// once, and leaves nothing.
TEST(ExportJobs, FailingWorkersFailTheRunWithTheirLineAndLeaveNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("names"));
  const ProgramRun run = runCreditsRender(kSmall + QStringList{"--frames", "30", "--jobs", "3", "--names",
                                                              dir.filePath("names"), "--video", dir.filePath("v.mp4")});
  EXPECT_EQ(run.exitCode, 1);
  const QStringList lines = run.errLines();
  ASSERT_EQ(lines.size(), 1) << run.err;
  EXPECT_TRUE(lines.front().startsWith("credits-render: ") && lines.front().contains("names")) << run.err;
  EXPECT_EQ(entriesOf(dir.path()), QStringList{"names"});
}

const QString kLong = QStringLiteral("3000000");

// A run of three workers, each with far more frames than it draws here,
// and the workers' pidfds once the bar has counted `frames`.
struct LongExport {
  QTemporaryDir dir;
  RunningRender run{{"--frames", kLong, "--size", "64x48", "--progress", "--jobs", "3", "--video",
                     dir.filePath("v.mp4")}};
  std::vector<int> workers;

  bool started(int frames) {
    if (!run.waitForProgress(frames, kLong)) return false;
    for (const pid_t pid : childrenOf(run.pid())) workers.push_back(pidfdOf(pid));
    return workers.size() == 3;
  }
  ~LongExport() {
    for (const int fd : workers) close(fd);
  }
};

void expectNothingLeft(LongExport& job) {
  EXPECT_EQ(entriesOf(job.dir.path()), QStringList{}) << "a segment or a temporary file is left";
  for (std::size_t k = 0; k < job.workers.size(); ++k) EXPECT_TRUE(ended(job.workers[k])) << "worker " << k;
}

TEST(ExportJobs, AKilledWorkerFailsTheRunAndEndsTheOthers) {
  LongExport job;
  ASSERT_TRUE(job.started(6)) << "the run ended before its sixth frame";
  const std::vector<pid_t> pids = childrenOf(job.run.pid());
  ASSERT_FALSE(pids.empty());
  kill(pids.front(), SIGKILL);
  QString err;
  EXPECT_EQ(job.run.finish(err), 1) << err;
  EXPECT_TRUE(err.contains(QRegularExpression(QStringLiteral(
      "credits-render: the worker for frames \\d+ to \\d+ was ended by signal 9\n"))))
      << err;
  expectNothingLeft(job);
}

// Three ranges of 4000 frames. One worker is held back while the others
// draw their ranges whole, then let go until it has drawn a frame at
// least, then held again while the run is stopped: its segment is cut
// short with a frame or more, where a worker after it has a whole one,
// which the video must not keep. Between its first frame counted on the
// run's bar and the test holding it again, the worker draws on: a range
// of 1000 frames (0.7 s at this size) could be drawn whole in that time
// on a loaded machine, and the run then ended before its stop; 4000 take
// some 3 s there, and longer in the sanitizer build.
constexpr int kRange = 4000;
const QString kThreeRanges = QString::number(3 * kRange);

struct StopCase {
  const char* name;
  int signal;
  const char* file;
  std::size_t cut;  // the worker whose segment is cut short
};

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

class StopSignalInJobs : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignalInJobs, KeepsTheFramesDrawnFromTheFirstAsOneProcessWould) {
  const StopCase& stop = GetParam();
  QTemporaryDir dir;
  const QString video = dir.filePath(stop.file);
  std::vector<ExportWorker> workers;
  QString err;
  int status = 0;
  {
    RunningRender run({"--frames", kThreeRanges, "--size", "64x48", "--progress", "--jobs", "3", "--video", video});
    workers = waitForWorkers(run.pid(), 3);
    ASSERT_EQ(workers.size(), 3u) << "the run ended before its workers started";
    const ExportWorker& cut = workers[stop.cut];
    ASSERT_TRUE(holdBack(cut));
    for (const ExportWorker& worker : workers) {
      if (worker.pid != cut.pid) {
        ASSERT_TRUE(waitForEnd(worker.pidfd));
      }
    }
    // The others' frames are all counted: one more is the held one's.
    letGo(cut);
    ASSERT_TRUE(run.waitForProgress(2 * kRange + 1, kThreeRanges));
    ASSERT_TRUE(holdBack(cut));
    run.send(stop.signal);
    ASSERT_TRUE(waitForSignalSent(cut, stop.signal));
    letGo(cut);
    status = run.finish(err);
  }
  EXPECT_EQ(status, 128 + stop.signal) << err;
  const QRegularExpressionMatch said =
      QRegularExpression(QStringLiteral("credits-render: ([A-Z]+): stopped after frame (\\d+) of %1; "
                                        "the outputs keep the (\\d+) frames? drawn\n")
                             .arg(kThreeRanges))
          .match(err);
  ASSERT_TRUE(said.hasMatch()) << err;
  EXPECT_EQ(said.captured(1), QString::fromLatin1(stop.name).section('_', 0, 0));
  const int kept = said.captured(2).toInt();
  EXPECT_EQ(said.captured(3).toInt(), kept);
  EXPECT_GT(kept, static_cast<int>(stop.cut) * kRange) << "the whole segments before the cut one";
  EXPECT_LT(kept, static_cast<int>(stop.cut + 1) * kRange) << "nothing after the cut one";
  EXPECT_FALSE(err.contains(QStringLiteral("worker"))) << err;

  EXPECT_EQ(entriesOf(dir.path()), QStringList{stop.file}) << "a segment or a temporary file is left";
  for (const ExportWorker& worker : workers) {
    EXPECT_TRUE(ended(worker.pidfd)) << "the worker from frame " << worker.start;
    close(worker.pidfd);
  }
  const QString one = dir.filePath(QStringLiteral("one.") + QString(stop.file).section('.', -1));
  const ProgramRun single =
      runCreditsRender({"--size", "64x48", "--no-progress", "--frames", QString::number(kept), "--jobs", "1", "--video", one});
  ASSERT_EQ(single.exitCode, 0) << single.err;
  const QStringList frames = frameHashes(one);
  EXPECT_EQ(frames.size(), kept);
  EXPECT_EQ(frameHashes(video), frames) << "not the frames of a single run to frame " << kept;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StopSignalInJobs,
    ::testing::Values(StopCase{"SIGINT_FirstCut_Mkv", SIGINT, "v.mkv", 0},
                      StopCase{"SIGTERM_SecondCut_Mkv", SIGTERM, "v.mkv", 1},
                      StopCase{"SIGHUP_SecondCut_Gif", SIGHUP, "v.gif", 1},
                      StopCase{"SIGINT_FirstCut_Gif", SIGINT, "v.gif", 0}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Every worker steps up to frame 99999701 or later before it draws its
// first, a few seconds: the first worker, held back as soon as it runs,
// has drawn none when the others have drawn their ranges whole and the
// run is stopped. With no frame from the run's first, nothing is kept.
TEST(StopSignalInJobs, KeepsNothingWhenTheFirstRangeHasNoFrame) {
  QTemporaryDir dir;
  std::vector<ExportWorker> workers;
  QString err;
  int status = 0;
  {
    RunningRender run({"--start", "99999701", "--frames", "300", "--size", "64x48", "--no-progress", "--jobs", "3",
                       "--video", dir.filePath("v.mkv")});
    workers = waitForWorkers(run.pid(), 3);
    ASSERT_EQ(workers.size(), 3u) << "the run ended before its workers started";
    ASSERT_TRUE(holdBack(workers.front()));
    ASSERT_TRUE(waitForEnd(workers[1].pidfd));
    ASSERT_TRUE(waitForEnd(workers[2].pidfd));
    run.send(SIGINT);
    ASSERT_TRUE(waitForSignalSent(workers.front(), SIGINT));
    letGo(workers.front());
    status = run.finish(err);
  }
  EXPECT_EQ(status, 128 + SIGINT) << err;
  EXPECT_TRUE(err.endsWith("credits-render: SIGINT: stopped before the first frame; no output is kept\n")) << err;
  EXPECT_EQ(entriesOf(dir.path()), QStringList{}) << "a segment or a temporary file is left";
  for (const ExportWorker& worker : workers) {
    EXPECT_TRUE(ended(worker.pidfd)) << "the worker from frame " << worker.start;
    close(worker.pidfd);
  }
}

// A worker held back cannot finish its segment: the run waits for it
// when the second signal comes, which ends the run and its workers at
// once and leaves nothing.
TEST(SecondSignalInJobs, EndsEveryWorkerAtOnceAndLeavesNothing) {
  LongExport job;
  ASSERT_TRUE(job.started(6)) << "the run ended before its sixth frame";
  const std::vector<ExportWorker> workers = waitForWorkers(job.run.pid(), 3);
  ASSERT_EQ(workers.size(), 3u);
  ASSERT_TRUE(holdBack(workers[1]));
  job.run.send(SIGINT);
  ASSERT_TRUE(waitForSignalSent(workers[1], SIGINT));
  job.run.send(SIGTERM);
  QString err;
  EXPECT_EQ(job.run.finish(err), 128 + SIGTERM) << err;
  EXPECT_TRUE(err.contains(
      "credits-render: SIGTERM while finishing: the run ends at once, without the outputs not yet finished\n"))
      << err;
  EXPECT_FALSE(err.contains(QStringLiteral("worker"))) << "the workers' end is the run's, not a failure: " << err;
  expectNothingLeft(job);
  for (const ExportWorker& worker : workers) close(worker.pidfd);
}

}  // namespace
