// A run that fails removes what it made: every file it created or wrote
// over (frame images, contact sheet, trace, video) and the folder it made
// for the frames; what it did not touch stays. A full disk is found at the
// write that meets it, so the run stops at that frame.
//
// The full disks are a tiny tmpfs, mounted in a mount namespace of a user
// namespace of the test's own (no root needed where the kernel allows
// such namespaces; skipped where it does not), and /dev/full, where every
// write fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>

#include "support/render_program.h"

namespace {

using Contents = QMap<QString, QByteArray>;

struct FailedCase {
  const char* name;
  QStringList args;  // "@" stands for the folder the outputs go to
  int diskKiB = 0;   // the size of the tmpfs at "@"; 0: an ordinary folder
  Contents before = {};  // the folder's files before the run
  const char* message = "";  // a pattern of the one line on stderr, after "credits-render: "
  Contents after = {};   // what the folder holds after the run
  bool temporaryFolderThere = false;  // TMPDIR is "@" too
};

void PrintTo(const FailedCase& failed, std::ostream* out) { *out << failed.name; }

const QString kFolder = QStringLiteral("(folder)");

void writeContents(const QString& dir, const Contents& contents) {
  for (auto entry = contents.begin(); entry != contents.end(); ++entry) {
    const QString path = dir + "/" + entry.key();
    if (entry.value() == kFolder) {
      ASSERT_TRUE(QDir().mkpath(path));
      continue;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(entry.value());
  }
}

// No display: the frames are drawn through EGL, which the namespace does
// not get in the way of.
ProgramSetting withoutDisplay() {
  ProgramSetting setting;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    setting.environment.remove(QString::fromLatin1(name));
  }
  return setting;
}

const char* const kUnshare[] = {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c"};

QStringList inAMountNamespace(const QString& script) {
  QStringList command;
  for (const char* word : kUnshare) command << QString::fromLatin1(word);
  return command << script << QStringLiteral("sh");
}

// Why no tmpfs can be mounted here, or nothing.
QString whyNoSmallDisk() {
  static const QString why = [] {
    QTemporaryDir dir;
    QStringList command = inAMountNamespace(QStringLiteral("mount -t tmpfs -o size=16k credits-test \"$1\""));
    command << dir.path();
    const ProgramRun probe = runProgram(command.takeFirst(), command);
    return probe.exitCode == 0 ? QString() : "no tmpfs can be mounted in a namespace of the test's own: " + probe.err;
  }();
  return why;
}

// Mounts the disk, copies the folder's files onto it, runs the program,
// and copies what the disk holds back out, as the namespace and its mount
// end with the command.
ProgramRun runOnASmallDisk(const FailedCase& failed, const QString& disk, const QString& seed, const QString& left,
                           const QStringList& args) {
  QStringList command = inAMountNamespace(QStringLiteral(
      "size=$1 disk=$2 seed=$3 left=$4; shift 4\n"
      "mount -t tmpfs -o size=${size}k credits-test \"$disk\" && cp -a \"$seed/.\" \"$disk/\" || exit 125\n"
      "\"$@\"; status=$?\n"
      "cp -a \"$disk/.\" \"$left/\"\n"
      "exit $status"));
  command << QString::number(failed.diskKiB) << disk << seed << left << QStringLiteral(CREDITS_RENDER_PROGRAM)
          << args;
  ProgramSetting setting = withoutDisplay();
  if (failed.temporaryFolderThere) setting.environment.insert(QStringLiteral("TMPDIR"), disk);
  return runProgram(command.takeFirst(), command, setting);
}

class FailedRun : public ::testing::TestWithParam<FailedCase> {};

TEST_P(FailedRun, RemovesWhatItMadeAndLeavesTheRest) {
  const FailedCase& failed = GetParam();
  if (failed.diskKiB > 0 && !whyNoSmallDisk().isEmpty()) GTEST_SKIP() << whyNoSmallDisk().toStdString();
  QTemporaryDir dir;
  const QString outputs = dir.filePath("outputs");
  const QString seed = dir.filePath("seed");
  const QString left = dir.filePath("left");
  for (const QString& folder : {outputs, seed, left}) ASSERT_TRUE(QDir().mkpath(folder));
  writeContents(failed.diskKiB > 0 ? seed : outputs, failed.before);
  QStringList args{"--no-progress"};
  for (const QString& arg : failed.args) args << QString(arg).replace('@', outputs);

  const ProgramRun run = failed.diskKiB > 0 ? runOnASmallDisk(failed, outputs, seed, left, args)
                                            : runCreditsRender(args, withoutDisplay());
  ASSERT_NE(run.exitCode, 125) << "the small disk could not be made: " << run.err;
  EXPECT_EQ(run.exitCode, 1) << run.err;
  ASSERT_EQ(run.errLines().size(), 1) << run.err;
  const QRegularExpression message(
      "^credits-render: " + QString::fromLatin1(failed.message).replace('@', QRegularExpression::escape(outputs)) + "$");
  EXPECT_TRUE(message.match(run.errLines().front()).hasMatch()) << run.errLines().front();
  EXPECT_EQ(folderContents(failed.diskKiB > 0 ? left : outputs), failed.after);
}

const QStringList kBigFrames{"--size", "200x120"};

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRun,
    ::testing::Values(
        // A frame image fills the disk: the frames before it, the trace
        // and the folder made for the frames go.
        FailedCase{.name = "AFrameFillsTheDisk",
                   .args = kBigFrames + QStringList{"--frames", "100", "--png", "@/frames", "--trace", "@/t.csv"},
                   .diskKiB = 256,
                   .message = "cannot write frame image @/frames/frame-0000\\d\\d\\.png: No space left on device"},
        // Found at the row that meets it, not at the end of the run.
        FailedCase{.name = "ATraceRowFillsTheDisk",
                   .args = {"--size", "8x8", "--frames", "20000", "--trace", "@/t.csv"},
                   .diskKiB = 64,
                   .message = "cannot write trace file @/t.csv: No space left on device, at frame \\d{2,4}"},
        FailedCase{.name = "TheVideoFillsTheDisk",
                   .args = kBigFrames + QStringList{"--frames", "2000", "--video", "@/v.mkv", "--trace", "@/t.csv"},
                   .diskKiB = 256,
                   .message = "cannot write video @/v.mkv: No space left on device"},
        // One process's GIF, whose frames wait on disk for their palette.
        FailedCase{.name = "TheGifsFramesFillTheDisk",
                   .args = kBigFrames + QStringList{"--frames", "2000", "--jobs", "1", "--video", "@/v.gif"},
                   .diskKiB = 256,
                   .message = "cannot write video @/v.gif: its frames on disk in the temporary folder @: No space "
                              "left on device after \\d+ frames; it needs 96000 bytes a frame \\(200 x 120 x 4\\); "
                              "TMPDIR chooses a folder with more room",
                   .temporaryFolderThere = true},
        // The segments of an export split between processes: the first
        // worker to fail says which, and no segment is left.
        FailedCase{.name = "TheSegmentsFillTheDisk",
                   .args = kBigFrames + QStringList{"--frames", "2000", "--jobs", "3", "--video", "@/v.mp4"},
                   .diskKiB = 256,
                   .message = "cannot write video @/v.mp4 \\(its segment of frames \\d+ to \\d+\\): "
                              "No space left on device"},
        // At the end: the trace, complete by then, goes too.
        FailedCase{.name = "TheSheetFillsTheDisk",
                   .args = kBigFrames + QStringList{"--frames", "16", "--sheet", "@/s.png", "--trace", "@/t.csv"},
                   .diskKiB = 48,
                   .message = "cannot write contact sheet @/s.png: No space left on device"},
        // The old trace was never written over, nor frame 100, which the
        // run did not reach; frame 1 was, and goes.
        FailedCase{.name = "WhatTheRunDidNotTouchStays",
                   .args = kBigFrames + QStringList{"--frames", "100", "--png", "@/frames", "--trace", "@/t.csv"},
                   .diskKiB = 256,
                   .before = {{"t.csv", "old\n"},
                              {"notes.txt", "mine"},
                              {"frames", kFolder.toLatin1()},
                              {"frames/frame-000001.png", "old"},
                              {"frames/frame-000100.png", "old"}},
                   .message = "cannot write frame image @/frames/frame-0000\\d\\d\\.png: No space left on device",
                   .after = {{"t.csv", "old\n"},
                             {"notes.txt", "mine"},
                             {"frames", kFolder.toLatin1()},
                             {"frames/frame-000100.png", "old"}}},

        FailedCase{.name = "FramesOnAFullDevice",
                   .args = {"--frames", "3", "--trace", "@/t.csv", "--png", "/dev/full"},
                   .message = "cannot write frame images to /dev/full: not a directory"},
        FailedCase{.name = "TheSheetOnAFullDeviceAfterAGif",
                   .args = {"--frames", "3", "--video", "@/v.gif", "--sheet", "/dev/full"},
                   .message = "cannot write contact sheet /dev/full: No space left on device"},
        FailedCase{.name = "TheSheetOnAFullDeviceAfterEveryOtherOutput",
                   .args = {"--frames", "3", "--png", "@/frames", "--trace", "@/t.csv", "--video", "@/v.webm", "--sheet",
                            "/dev/full"},
                   .message = "cannot write contact sheet /dev/full: No space left on device"},
        // The header's write fails: no frame is drawn, no other output
        // opened.
        FailedCase{.name = "TheTraceOnAFullDevice",
                   .args = {"--frames", "3", "--trace", "/dev/full", "--png", "@/frames"},
                   .message = "cannot write trace file /dev/full: No space left on device"}),
    [](const ::testing::TestParamInfo<FailedCase>& info) { return std::string(info.param.name); });

}  // namespace
