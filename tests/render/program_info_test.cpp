// What both programs say about themselves, with no display and no window:
// --version (the program's version, then Qt's, FFmpeg's for the renderer,
// and the OpenGL driver's), --help, and either of them into a standard
// output that takes nothing, which is a failure said on stderr. And a
// renderer run with no output, which says that nothing will be written.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QtGlobal>

#include "support/render_program.h"

namespace {

struct InfoProgram {
  const char* name;
  const char* path;
};

const InfoProgram kPrograms[] = {{"credits", CREDITS_PROGRAM}, {"credits-render", CREDITS_RENDER_PROGRAM}};

// No display server: the answers need none.
ProgramSetting withoutDisplay() {
  ProgramSetting setting;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    setting.environment.remove(QString::fromLatin1(name));
  }
  return setting;
}

TEST(ProgramInfo, VersionNamesTheProgramThenQtAndTheOpenGlDriverInUse) {
  for (const InfoProgram& program : kPrograms) {
    const ProgramRun run = runProgram(QString::fromLatin1(program.path), {"--version"}, withoutDisplay());
    ASSERT_EQ(run.exitCode, 0) << program.name << ": " << run.err;
    EXPECT_EQ(run.err, "") << program.name;
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    const bool renderer = QString::fromLatin1(program.name) == "credits-render";
    ASSERT_EQ(lines.size(), renderer ? 4 : 3) << run.out;
    EXPECT_EQ(lines[0], QString::fromLatin1(program.name) + " " + CREDITS_VERSION);
    EXPECT_EQ(lines[1], QStringLiteral("Qt: ") + qVersion());
    if (renderer) {
      const QRegularExpression ffmpeg(
          R"(^FFmpeg: \S+ \(libavformat \d+\.\d+\.\d+, libavcodec \d+\.\d+\.\d+\)$)");
      EXPECT_TRUE(ffmpeg.match(lines[2]).hasMatch()) << lines[2];
    }
    // The tests draw with Mesa: its version is in GL_VERSION.
    const QRegularExpression openGl(R"(^OpenGL: \d+\.\d+ .*Mesa \d+\.\d+.*, \S+)");
    EXPECT_TRUE(openGl.match(lines.back()).hasMatch()) << lines.back();
  }
}

TEST(ProgramInfo, HelpListsItsShortFormAndVersion) {
  for (const InfoProgram& program : kPrograms) {
    for (const char* option : {"--help", "-h"}) {
      const ProgramRun run = runProgram(QString::fromLatin1(program.path), {option}, withoutDisplay());
      ASSERT_EQ(run.exitCode, 0) << program.name << " " << option << ": " << run.err;
      EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ") + program.name + " ")) << run.out;
      EXPECT_TRUE(run.out.contains(QRegularExpression("(?m)^  --help, -h  "))) << run.out;
      EXPECT_TRUE(run.out.contains(QRegularExpression("(?m)^  --version  "))) << run.out;
    }
  }
}

// /dev/full takes no byte: "No space left on device", as a full disk.
TEST(ProgramInfo, AnAnswerThatCannotBeWrittenIsAFailureSaidOnStderr) {
  for (const InfoProgram& program : kPrograms) {
    for (const auto& [option, what] : {std::pair{"--help", "the help text"}, {"--version", "the version"}}) {
      QProcess process;
      process.setProcessEnvironment(withoutDisplay().environment);
      process.setStandardOutputFile(QStringLiteral("/dev/full"));
      process.start(QString::fromLatin1(program.path), {QString::fromLatin1(option)});
      ASSERT_TRUE(process.waitForFinished(60000)) << program.name << " " << option;
      EXPECT_EQ(process.exitCode(), 1) << program.name << " " << option;
      EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                QStringLiteral("%1: cannot write %2 to standard output: No space left on device\n")
                    .arg(QString::fromLatin1(program.name), QString::fromLatin1(what)));
    }
  }
}

TEST(ProgramInfo, ARenderRunWithNoOutputSaysSoAndStillDraws) {
  const ProgramRun run = runCreditsRender({"--frames", "2", "--size", "32x24", "--no-progress"}, withoutDisplay());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.errLines(),
            QStringList{"credits-render: warning: no output asked for: the frames are drawn and nothing is written "
                        "(--png DIR, --sheet FILE, --trace FILE or --video FILE writes them)"});
}

}  // namespace
