// An output under a temporary name until it is put in place: what its
// name shows meanwhile, the mode it keeps, the file a link leads to, the
// names that are written in place, and the frame images' names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/credits_render/output/frame_names.h"
#include "tools/credits_render/output/staged_file.h"
#include "tools/credits_render/output/unfinished_files.h"

namespace credits_render {
namespace {

// A failed ASSERT_TRUE ends only this helper, not the test that called it, which goes on with the
// failure recorded. The QFile closes as it goes out of scope, so the bytes are on the file before
// the caller's next check.
void writeFile(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
  file.write(bytes);
}

// An unreadable or missing file gives "(none)", so it cannot pass for an empty one when compared.
QByteArray contentsOf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Hidden lists names that begin with a dot, and System lists FIFOs; without them a leftover
// temporary file or the FIFO of a later test could go unseen.
QStringList entriesOf(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

// The mask drops the file type bits and keeps the permission, setuid, setgid and sticky bits. A
// file that stat() cannot reach gives 0.
mode_t modeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(StagedFile, TheNameHoldsTheOldFileUntilTheCommitThenTheWholeNewOne) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("out.csv").toStdString();
  writeFile(target, "old");
  StagedFile file(target);
  // create() and commit() return an optional holding the error's text, so false means success.
  ASSERT_FALSE(file.create());
  EXPECT_NE(file.path(), target);
  // rename() cannot cross file systems; a name in the target's own folder avoids that.
  EXPECT_EQ(QFileInfo(QString::fromStdString(file.path())).path(), dir.path()) << "beside the target";
  writeFile(file.path(), "new");
  EXPECT_EQ(contentsOf(target), "old");
  ASSERT_FALSE(file.commit());
  EXPECT_EQ(contentsOf(target), "new");
  EXPECT_EQ(entriesOf(dir), QStringList{"out.csv"});
}

TEST(StagedFile, ADiscardOrAnEndWithoutCommitLeavesTheOldFileAndNothingElse) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("out.csv").toStdString();
  // Once discarded while the object still lives, then once left to the destructor; "old" must
  // outlast both.
  writeFile(target, "old");
  {
    StagedFile file(target);
    ASSERT_FALSE(file.create());
    writeFile(file.path(), "half");
    file.discard();
    EXPECT_EQ(entriesOf(dir), QStringList{"out.csv"});
  }
  {
    StagedFile file(target);
    ASSERT_FALSE(file.create());
    writeFile(file.path(), "half");
  }
  EXPECT_EQ(entriesOf(dir), QStringList{"out.csv"});
  EXPECT_EQ(contentsOf(target), "old");
}

// A committed file is the run's too: a run that fails after the commit
// removes it.
TEST(StagedFile, ADiscardAfterTheCommitRemovesTheFileItBecame) {
  // No old file is written first, so an empty folder at the end can only mean that discard()
  // removed the committed file itself.
  QTemporaryDir dir;
  const std::string target = dir.filePath("out.csv").toStdString();
  StagedFile file(target);
  ASSERT_FALSE(file.create());
  ASSERT_FALSE(file.commit());
  file.discard();
  EXPECT_TRUE(entriesOf(dir).isEmpty()) << entriesOf(dir).join(' ').toStdString();
}

// What the signal thread does when a run is ended at once.
TEST(StagedFile, TheUnfinishedFilesAreRemovedAtOnceWhateverHoldsThem) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("out.csv").toStdString();
  StagedFile file(target);
  ASSERT_FALSE(file.create());
  writeFile(file.path(), "half");
  // The call is given no reference to `file`, so create() must have made the temporary name known
  // to unfinished_files. The destructor then runs with its temporary file already gone.
  unfinished_files::removeAll();
  EXPECT_TRUE(entriesOf(dir).isEmpty()) << entriesOf(dir).join(' ').toStdString();
}

TEST(StagedFile, KeepsTheModeOfTheFileItReplacesAndGivesANewFileTheUmasksMode) {
  QTemporaryDir dir;
  const std::string kept = dir.filePath("kept.csv").toStdString();
  writeFile(kept, "old");
  // 0604 is a mode that a usual umask would not produce: 022 gives a new file 0644, so a match
  // shows that the old mode was carried over.
  ASSERT_EQ(chmod(kept.c_str(), 0604), 0);
  const std::string fresh = dir.filePath("fresh.csv").toStdString();
  // umask() can be read only by setting it, so the old value is put back at once. It belongs to
  // the whole process.
  const mode_t umaskNow = umask(0);
  umask(umaskNow);
  for (const std::string& target : {kept, fresh}) {
    StagedFile file(target);
    ASSERT_FALSE(file.create());
    ASSERT_FALSE(file.commit());
  }
  EXPECT_EQ(modeOf(kept), 0604u);
  EXPECT_EQ(modeOf(fresh), 0666u & ~umaskNow);
}

TEST(StagedFile, ReplacesTheFileALinkLeadsToAndKeepsTheLink) {
  QTemporaryDir dir;
  // The real file lies in another folder than its link, so the check at the end shows that no
  // temporary file stays beside the real one.
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  const std::string real = dir.filePath("real/out.csv").toStdString();
  writeFile(real, "old");
  const std::string link = dir.filePath("link.csv").toStdString();
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  StagedFile file(link);
  ASSERT_FALSE(file.create());
  writeFile(file.path(), "new");
  ASSERT_FALSE(file.commit());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
  EXPECT_EQ(contentsOf(real), "new");
  EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"out.csv"});
}

TEST(StagedFile, WritesInPlaceWhatIsNoRegularFileOrIsReachedThroughDev) {
  QTemporaryDir dir;
  const std::string fifo = dir.filePath("fifo").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // With the test's output redirected to a file, /dev/stdout and /proc/self/fd/1 lead to a regular
  // file, so the path has to decide and not the file's type alone.
  for (const std::string& target : {std::string("/dev/null"), fifo, std::string("/dev/stdout"),
                                    std::string("/proc/self/fd/1")}) {
    StagedFile file(target);
    // Nobody reads the FIFO, so a create() that opened it for writing in blocking mode would hang
    // here.
    ASSERT_FALSE(file.create()) << target;
    EXPECT_TRUE(file.inPlace()) << target;
    EXPECT_EQ(file.path(), target);
    ASSERT_FALSE(file.commit());
    // After a commit, discard() removes a staged file; for a target written in place it must do
    // nothing.
    file.discard();
  }
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(fifo))) << "a name written in place is never removed";
  EXPECT_EQ(entriesOf(dir), QStringList{"fifo"});
}

// Replacing a file needs only its folder's permission; a file that may
// not be written is refused as opening it would be.
TEST(StagedFile, AFileThatMayNotBeWrittenIsRefusedAndStays) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  QTemporaryDir dir;
  const std::string target = dir.filePath("locked.csv").toStdString();
  writeFile(target, "old");
  // The folder itself stays writable, so making a temporary file and renaming it would succeed;
  // create() has to test the target's own permission.
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  StagedFile file(target);
  EXPECT_EQ(file.create(), std::optional<std::string>("Permission denied"));
  EXPECT_EQ(entriesOf(dir), QStringList{"locked.csv"});
}

TEST(StagedFile, AFolderThatTakesNoFileIsTheSystemsReason) {
  QTemporaryDir dir;
  StagedFile file(dir.filePath("missing/out.csv").toStdString());
  EXPECT_EQ(file.create(), std::optional<std::string>("No such file or directory"));
}

// The two expectations differ on purpose: a name can have the form of a frame image and still be
// none that this run writes.
struct FrameName {
  const char* name;
  std::optional<std::int64_t> frame;  // of a run of 10 frames, every 3rd
  bool looksLikeAFrame;
};

// Without this GoogleTest would print the parameter as raw bytes when a case fails.
void PrintTo(const FrameName& name, std::ostream* out) { *out << name.name; }

class FrameNamesOf : public ::testing::TestWithParam<FrameName> {};

TEST_P(FrameNamesOf, AreTheFramesThisRunWritesUnderItsDigits) {
  // Every 3rd frame from 1 to 10 is 1, 4, 7 and 10. Frame 13 keeps the step but lies past the end,
  // and frame 2 lies in range but off the step.
  const FrameNames names("out", 3, 1, 10);
  EXPECT_EQ(names.frameNamed(GetParam().name), GetParam().frame);
  // Called on the class, not on `names`, so the answer cannot depend on this run's step or range.
  EXPECT_EQ(FrameNames::looksLikeAFrame(GetParam().name), GetParam().looksLikeAFrame);
}

// The form asks for at least one digit, but not for this run's six: "frame-1.png" looks like a
// frame and "frame-.png" does not. Case counts, and the whole name must match, so a temporary name
// ending in ".part" is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, FrameNamesOf,
    ::testing::Values(FrameName{"frame-000001.png", 1, true}, FrameName{"frame-000010.png", 10, true},
                      FrameName{"frame-000002.png", std::nullopt, true},   // not every 3rd
                      FrameName{"frame-000013.png", std::nullopt, true},   // after the last
                      FrameName{"frame-000000.png", std::nullopt, true},   // before the first
                      FrameName{"frame-0000001.png", std::nullopt, true},  // other digits
                      FrameName{"frame-1.png", std::nullopt, true}, FrameName{"frame-.png", std::nullopt, false},
                      FrameName{"frame-00000a.png", std::nullopt, false},
                      FrameName{"Frame-000001.png", std::nullopt, false},
                      FrameName{"frame-000001.PNG", std::nullopt, false},
                      FrameName{"frame-000001.png.part", std::nullopt, false},
                      FrameName{".frame-000001.png.7-1.part", std::nullopt, false}));

}  // namespace
}  // namespace credits_render
