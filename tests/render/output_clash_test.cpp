// No output over another output or over an input: before anything is
// drawn, a run whose outputs share a file with each other, with the names
// file or with an image the scene reads (found by device and inode, or by
// the place a new file would take) is a usage error naming both, and the
// folder is left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

// Makes what a case needs in its folder.
using Preparation = void (*)(const QString& dir);

struct ClashCase {
  const char* name;
  QStringList args;  // "@" stands for the case's folder, "%" for the installed Data folder
  Preparation prepare = nullptr;
  // Run in the case's folder, which then holds the Data folder it reads.
  bool inTheFolder = false;
  int exitCode = 2;
  const char* message = "";  // the one line on stderr, after "credits-render: "
};

void PrintTo(const ClashCase& clash, std::ostream* out) { *out << clash.name; }

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  file.write(bytes);
}

void namesFile(const QString& dir) { writeFile(dir + "/n.mp4", "One\nTwo\n"); }
void namesWithAHardLink(const QString& dir) {
  writeFile(dir + "/n.txt", "One\n");
  ASSERT_EQ(link(QFile::encodeName(dir + "/n.txt").constData(), QFile::encodeName(dir + "/same.csv").constData()), 0);
}
void framesFolder(const QString& dir) { ASSERT_TRUE(QDir(dir).mkdir("f")); }
void namesAsAFrame(const QString& dir) {
  ASSERT_TRUE(QDir(dir).mkdir("f"));
  writeFile(dir + "/f/frame-000001.png", "One\n");
}

// Copies, not links: a run that wrote over them must not reach the
// repository's own images.
void dataCopy(const QString& dir) {
  ASSERT_TRUE(QDir(dir).mkdir("Data"));
  for (const QString& image : QDir("Data").entryList(QDir::Files)) {
    ASSERT_TRUE(QFile::copy("Data/" + image, dir + "/Data/" + image));
  }
}
void dataCopyWithALink(const QString& dir) {
  dataCopy(dir);
  ASSERT_TRUE(QFile::link(dir + "/Data/Dad.BMP", dir + "/backdrop.png"));
}

QString installedData() {
  return QDir::cleanPath(QFileInfo(QStringLiteral(CREDITS_RENDER_PROGRAM)).path() +
                         QLatin1String("/../share/credits/Data"));
}

QString filled(const QString& text, const QString& dir) {
  return QString(text).replace('@', dir).replace('%', installedData());
}

class OutputClash : public ::testing::TestWithParam<ClashCase> {};

TEST_P(OutputClash, IsAUsageErrorNamingBothAndWritesNothing) {
  const ClashCase& clash = GetParam();
  QTemporaryDir dir;
  if (clash.prepare != nullptr) clash.prepare(dir.path());
  const QMap<QString, QByteArray> before = folderContents(dir.path());
  QStringList args{"--frames", "3", "--size", "32x24"};
  for (const QString& arg : clash.args) args << filled(arg, dir.path());
  ProgramSetting setting;
  if (clash.inTheFolder) setting.workingDirectory = dir.path();
  const ProgramRun run = runCreditsRender(args, setting);
  EXPECT_EQ(run.exitCode, clash.exitCode) << run.err;
  if (clash.exitCode == 0) return;
  EXPECT_EQ(run.errLines(), QStringList{"credits-render: " + filled(clash.message, dir.path())});
  EXPECT_EQ(folderContents(dir.path()), before) << "something was written";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OutputClash,
    ::testing::Values(
        ClashCase{.name = "VideoOverTheNames", .args = {"--names", "@/n.mp4", "--video", "@/n.mp4"},
                  .prepare = namesFile,
                  .message = "--video @/n.mp4 is the same file as --names @/n.mp4, which the run reads"},
        ClashCase{.name = "VideoOverTheAudio", .args = {"--video", "@/music.mkv", "--audio", "@/music.mkv"},
                  .message = "--video @/music.mkv is the same file as --audio @/music.mkv, which the run reads"},
        ClashCase{.name = "TraceOverTheNamesThroughAHardLink", .args = {"--names", "@/n.txt", "--trace", "@/same.csv"},
                  .prepare = namesWithAHardLink,
                  .message = "--trace @/same.csv is the same file as --names @/n.txt, which the run reads"},
        // Neither exists: the same place.
        ClashCase{.name = "SheetAndVideo", .args = {"--video", "@/s.gif", "--sheet", "@/./s.gif"},
                  .message = "--video @/s.gif is the same file as --sheet @/./s.gif: each output needs a file of "
                             "its own"},
        ClashCase{.name = "TraceAndVideo", .args = {"--video", "@/s.mp4", "--trace", "@/s.mp4"},
                  .message = "--video @/s.mp4 is the same file as --trace @/s.mp4: each output needs a file of its "
                             "own"},
        ClashCase{.name = "SheetOverAnImage", .args = {"--sheet", "Data/../Data/Dad.BMP"}, .prepare = dataCopy,
                  .inTheFolder = true,
                  .message = "--sheet Data/../Data/Dad.BMP is the same file as the image Data/Dad.BMP, which the run "
                             "reads"},
        ClashCase{.name = "TraceOverAnImageThroughALink", .args = {"--trace", "@/backdrop.png"},
                  .prepare = dataCopyWithALink, .inTheFolder = true,
                  .message = "--trace @/backdrop.png is the same file as the image Data/Dad.BMP, which the run reads"},
        // Without Data/ in the working folder the installed images are
        // read; the build has none, so they are compared by their place.
        ClashCase{.name = "SheetOverAnInstalledImage", .args = {"--sheet", "%/../Data/Fon.bmp"}, .inTheFolder = true,
                  .message = "--sheet %/../Data/Fon.bmp is the same file as the image %/Fon.bmp, which the run reads"},
        ClashCase{.name = "AFrameOverTheTrace", .args = {"--png", "@/f", "--trace", "@/f/frame-000002.png"},
                  .message = "--png @/f would write frame 2 over --trace @/f/frame-000002.png"},
        ClashCase{.name = "AFrameOverTheNames", .args = {"--names", "@/f/frame-000001.png", "--png", "@/f"},
                  .prepare = namesAsAFrame,
                  .message = "--png @/f would write frame 1 over --names @/f/frame-000001.png, which the run reads"},
        ClashCase{.name = "FramesFolderAndVideo", .args = {"--png", "@/x.mp4", "--video", "@/x.mp4"},
                  .message = "--video @/x.mp4 is the same file as --png @/x.mp4: each output needs a file of its own"},
        ClashCase{.name = "FramesInsideTheTrace", .args = {"--png", "@/t.csv/frames", "--trace", "@/t.csv"},
                  .message = "--png @/t.csv/frames is inside --trace @/t.csv, which is written as a file"},

        // No clash: a frame this run does not write, and a device that
        // takes everything.
        ClashCase{.name = "AFileNamedLikeAFrameThisRunSkips",
                  .args = {"--png", "@/f", "--every", "2", "--trace", "@/f/frame-000002.png"}, .prepare = framesFolder,
                  .exitCode = 0},
        ClashCase{.name = "OutputsOnDevNull", .args = {"--trace", "/dev/null", "--sheet", "/dev/null"}, .exitCode = 0}),
    [](const ::testing::TestParamInfo<ClashCase>& info) { return std::string(info.param.name); });

}  // namespace
