// An export split between worker processes (--jobs): its video is the
// one a single process writes (the same decoded frames for lossless
// FFV1, the right frames and length for H.264 and a GIF), and whatever
// ends it early (a worker that fails or is killed, a stop signal) leaves
// no file behind and no worker running.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <vector>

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

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
    if (!number) continue;
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const QString text = QString::fromUtf8(stat.readAll());
    const QStringList after = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (after.size() > 1 && after[1].toInt() == parent) children.push_back(pid);
  }
  return children;
}

// A descriptor that becomes readable when the process ends, whoever
// waits for it; -1 when it has ended already.
int pidfdOf(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

bool ended(int pidfd) {
  pollfd watched{pidfd, POLLIN, 0};
  return poll(&watched, 1, 0) == 1;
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

class StopSignalInJobs : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalInJobs, EndsEveryWorkerAndKeepsNoFile) {
  LongExport job;
  ASSERT_TRUE(job.started(6)) << "the run ended before its sixth frame";
  job.run.send(GetParam());
  QString err;
  EXPECT_EQ(job.run.finish(err), 128 + GetParam()) << err;
  EXPECT_TRUE(err.contains(QRegularExpression(
      QStringLiteral("credits-render: SIG[A-Z]+: the workers were stopped before the last frame; no output is kept\n"))))
      << err;
  expectNothingLeft(job);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalInJobs, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
