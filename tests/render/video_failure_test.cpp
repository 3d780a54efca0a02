// A video that cannot be written: the run stops with exit 1 and one line
// that names the file and the reason, and leaves no partly written file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

struct WriteFailure {
  const char* name;
  const char* file;
  // Makes the place; returns the path to give --video.
  QString (*prepare)(const QTemporaryDir& dir, const char* file);
  const char* reason;
  QStringList limits;  // a shell's ulimit arguments for the run
};

void PrintTo(const WriteFailure& failure, std::ostream* out) { *out << failure.name; }

QString inTheFolder(const QTemporaryDir& dir, const char* file) { return dir.filePath(file); }

// A file named like a video that is the full device: every write fails
// with "no space", as on a full disk.
QString onAFullDevice(const QTemporaryDir& dir, const char* file) {
  const QString link = dir.filePath(file);
  QFile::link(QStringLiteral("/dev/full"), link);
  return link;
}

QString underAPlainFile(const QTemporaryDir& dir, const char* file) {
  QFile plain(dir.filePath("plain"));
  EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
  return dir.filePath(QString("plain/") + file);
}

QString inProc(const QTemporaryDir&, const char* file) { return QString("/proc/") + file; }

class VideoWriteFailure : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(VideoWriteFailure, StopsWithOneLineNamingTheFileAndLeavesNoPartOfIt) {
  const WriteFailure& failure = GetParam();
  QTemporaryDir dir;
  const QString video = failure.prepare(dir, failure.file);
  const QStringList args{"--frames", "40", "--size", "200x120", "--no-progress", "--video", video};
  // A file size limit stands for a disk that fills up part way: the
  // writes beyond it fail, and the signal that would end the run is
  // ignored, as a full disk sends none.
  const ProgramRun run =
      failure.limits.isEmpty()
          ? runCreditsRender(args)
          : runProgram("/bin/sh", QStringList{"-c", "ulimit " + failure.limits.join(' ') +
                                                        " && trap '' XFSZ && exec \"$0\" \"$@\"",
                                              CREDITS_RENDER_PROGRAM} +
                                      args);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  ASSERT_EQ(run.errLines().size(), 1) << run.err;
  const QString line = run.errLines().front();
  EXPECT_TRUE(line.startsWith("credits-render: cannot write video " + video + ": ")) << line;
  EXPECT_TRUE(line.contains(failure.reason, Qt::CaseInsensitive)) << line;
  const QFileInfo left(video);
  EXPECT_FALSE(left.isFile() && !left.isSymLink()) << "a partly written file stays";
}

INSTANTIATE_TEST_SUITE_P(
    Places, VideoWriteFailure,
    ::testing::Values(WriteFailure{"FullDisk", "full.webm", onAFullDevice, "no space left", {}},
                      WriteFailure{"FileGrowsPastTheLimitMp4", "big.mp4", inTheFolder, "too large", {"-f", "40"}},
                      WriteFailure{"FileGrowsPastTheLimitGif", "big.gif", inTheFolder, "too large", {"-f", "40"}},
                      WriteFailure{"FolderIsAFile", "x.mkv", underAPlainFile, "not a directory", {}},
                      WriteFailure{"FolderTakesNoFiles", "credits-render-test.webm", inProc, "", {}}),
    [](const ::testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

// A GIF's frames wait for its palette in the temporary folder, not beside
// the video: a temporary folder that cannot take them fails the run, named.
TEST(GifSpool, IsInTheTemporaryFolderWhichAFailureNames) {
  QTemporaryDir dir;
  const QString video = dir.filePath("credits.gif");
  const QString missing = dir.filePath("no-such-folder");
  ProgramSetting setting;
  setting.environment.insert("TMPDIR", missing);
  const ProgramRun run = runCreditsRender({"--frames", "3", "--no-progress", "--video", video}, setting);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  ASSERT_EQ(run.errLines().size(), 1) << run.err;
  EXPECT_EQ(run.errLines().front(), "credits-render: cannot write video " + video +
                                        ": its frames on disk in the temporary folder " + missing +
                                        ": No such file or directory");
  EXPECT_FALSE(QFileInfo::exists(video));
}

}  // namespace
