// A --png folder holds the frames of one run: one that already holds
// frame images this run would not write over (another length, another
// --every, other digits) is refused, naming the first and how many, and
// left as it was; --replace-frames removes them first. Files that are no
// frame images stay, and frames this run writes over are no reason to
// refuse.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

struct FolderCase {
  const char* name;
  QStringList before;  // the folder's files, each holding "old"
  QStringList args;    // besides --png and the size
  int exitCode;
  const char* message;  // the one line on stderr, after "credits-render: --png DIR "; empty for none
  QStringList after;    // the folder's files then
};

void PrintTo(const FolderCase& folder, std::ostream* out) { *out << folder.name; }

QStringList framesUpTo(int last, int every = 1) {
  QStringList names;
  for (int frame = 1; frame <= last; frame += every) names << QString("frame-%1.png").arg(frame, 6, 10, QChar('0'));
  return names;
}

class FrameFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FrameFolder, HoldsTheFramesOfOneRun) {
  const FolderCase& folder = GetParam();
  QTemporaryDir dir;
  const QString frames = dir.filePath("frames");
  ASSERT_TRUE(QDir().mkpath(frames));
  for (const QString& name : folder.before) {
    QFile file(frames + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  const ProgramRun run = runCreditsRender(QStringList{"--size", "16x12", "--png", frames} + folder.args);
  EXPECT_EQ(run.exitCode, folder.exitCode) << run.err;
  if (*folder.message == '\0') {
    EXPECT_TRUE(run.errLines().isEmpty()) << run.err;
  } else {
    EXPECT_EQ(run.errLines(), QStringList{"credits-render: --png " + frames + " " + folder.message});
  }
  QStringList expected = folder.after;
  expected.sort();
  EXPECT_EQ(QDir(frames).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
  // A refused folder keeps every old file as it was.
  if (folder.exitCode != 0) {
    for (const QString& name : folder.before) {
      QFile file(frames + "/" + name);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), "old") << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FrameFolder,
    ::testing::Values(
        FolderCase{"ALongerRunBefore", framesUpTo(20), {"--frames", "5"}, 2,
                   "holds 15 frame images that this run would not write over, the first frame-000006.png; "
                   "--replace-frames removes them first",
                   framesUpTo(20)},
        FolderCase{"AnotherEveryBefore", framesUpTo(5), {"--frames", "5", "--every", "2"}, 2,
                   "holds 2 frame images that this run would not write over, the first frame-000002.png; "
                   "--replace-frames removes them first",
                   framesUpTo(5)},
        FolderCase{"OtherDigitsBefore", {"frame-0000001.png"}, {"--frames", "2"}, 2,
                   "holds 1 frame image that this run would not write over, the first frame-0000001.png; "
                   "--replace-frames removes them first",
                   {"frame-0000001.png"}},
        FolderCase{"ReplacedFrames", framesUpTo(20) + QStringList{"notes.txt"}, {"--frames", "3", "--replace-frames"},
                   0, "", framesUpTo(3) + QStringList{"notes.txt"}},
        FolderCase{"TheSameRunAgain", framesUpTo(5), {"--frames", "5"}, 0, "", framesUpTo(5)},
        FolderCase{"FilesThatAreNoFrames", {"frame-000009.jpg", "frame-1.png.bak", "notes.txt"}, {"--frames", "2"}, 0,
                   "", framesUpTo(2) + QStringList{"frame-000009.jpg", "frame-1.png.bak", "notes.txt"}}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
