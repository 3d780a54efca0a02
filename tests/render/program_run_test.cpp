// How credits-render ends: the exit code and its one-line message for each
// kind of problem, and a run that goes on past the scene's error reports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "render_program.h"

namespace {

struct EndCase {
  const char* name;
  QStringList args;  // "@" stands for a fresh temporary directory
  const char* unsetVariable;
  int exitCode;
  const char* message;  // part of the one line on stderr; empty for none
};

void PrintTo(const EndCase& end, std::ostream* out) { *out << end.name; }

class ProgramEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnd, EndsWithItsCodeAndAtMostOneLineOfMessage) {
  const EndCase& end = GetParam();
  QTemporaryDir dir;
  QStringList args;
  for (const QString& arg : end.args) args << QString(arg).replace(QLatin1Char('@'), dir.path());
  ProgramSetting setting;
  if (end.unsetVariable != nullptr) setting.environment.remove(QString::fromLatin1(end.unsetVariable));
  const ProgramRun run = runCreditsRender(args, setting);
  EXPECT_EQ(run.exitCode, end.exitCode) << run.err.toStdString();
  const QStringList lines = run.errLines();
  if (*end.message == '\0') {
    EXPECT_TRUE(lines.isEmpty()) << run.err.toStdString();
    return;
  }
  ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
  EXPECT_TRUE(lines.front().startsWith(QLatin1String("credits-render: "))) << lines.front();
  EXPECT_TRUE(lines.front().contains(QString::fromLatin1(end.message).replace(QLatin1Char('@'), dir.path())))
      << lines.front();
  EXPECT_TRUE(run.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEnd,
    ::testing::Values(
        EndCase{"Done", {"--frames", "1", "--trace", "@/t.csv"}, nullptr, 0, ""},
        EndCase{"BadOption", {"--frames", "0"}, nullptr, 2, "--frames"},
        EndCase{"UnknownOption", {"--fast"}, nullptr, 2, "--fast"},
        EndCase{"NoDisplay", {"--frames", "1"}, "DISPLAY", 1, "DISPLAY is not set"},
        EndCase{"MissingNamesFile", {"--names", "@/none.txt"}, nullptr, 1, "@/none.txt"},
        EndCase{"UnwritableTrace", {"--trace", "@/no/such/dir/t.csv"}, nullptr, 1, "@/no/such/dir/t.csv"},
        EndCase{"UnwritableFrames", {"--png", "@/t.csv/frames", "--trace", "@/t.csv"}, nullptr, 1,
                "@/t.csv/frames"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A platform with no OpenGL (offscreen, no display) cannot draw a frame:
// the run fails with its reason and leaves no blank frames behind.
TEST(ProgramRun, NoOpenGlIsAFailureWithItsReasonAndWritesNoFrame) {
  QTemporaryDir dir;
  ProgramSetting setting;
  setting.environment.remove(QStringLiteral("DISPLAY"));
  setting.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const ProgramRun run = runCreditsRender({"--frames", "3", "--png", dir.filePath("frames")}, setting);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  // Beside the scene's own message and the pixel format's reason, the run
  // ends on one line of its own that says why it failed.
  const QStringList lines = run.errLines();
  ASSERT_FALSE(lines.isEmpty()) << run.err;
  EXPECT_TRUE(lines.back().startsWith(QLatin1String("credits-render: OpenGL is not available"))) << run.err;
  EXPECT_EQ(lines.filter(QLatin1String("OpenGL is not available")).size(), 1) << run.err;
  EXPECT_TRUE(lines.contains(
      QLatin1String("credits-render: ShowError: setupOGL: Format is set to zero when initialising")))
      << run.err;
  EXPECT_TRUE(lines.contains(
      QLatin1String("credits-render: ChoosePixelFormat: the platform plugin cannot make OpenGL contexts")))
      << run.err;
  EXPECT_TRUE(QDir(dir.filePath("frames")).entryList(QDir::Files).isEmpty());
}

TEST(ProgramRun, HelpGoesToStdoutAndEndsWell) {
  const ProgramRun run = runCreditsRender({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.startsWith(QLatin1String("Usage: credits-render"))) << run.out.toStdString();
  EXPECT_TRUE(run.errLines().isEmpty()) << run.err.toStdString();
}

// Without a Data folder in the working directory the program looks in the
// installed one beside it, which a build folder does not have: every
// texture fails to load, each failure is one line on stderr that names
// both places, and the frames are rendered all the same.
TEST(ProgramRun, TheScenesErrorReportsGoToStderrAndRenderingGoesOn) {
  QTemporaryDir dir;
  ProgramSetting setting;
  setting.workingDirectory = dir.path();
  const QString trace = dir.filePath(QStringLiteral("t.csv"));
  const ProgramRun run = runCreditsRender({"--frames", "3", "--size", "32x24", "--trace", trace}, setting);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList lines = run.errLines();
  EXPECT_EQ(lines.size(), 4) << run.err.toStdString();
  const QString installed =
      QDir::cleanPath(QFileInfo(QStringLiteral(CREDITS_RENDER_PROGRAM)).path() + QLatin1String("/../share/credits/Data"));
  for (const QString& line : lines) {
    EXPECT_TRUE(line.startsWith(QLatin1String("credits-render: ShowError: "))) << line;
    EXPECT_TRUE(line.contains(QDir(dir.path()).filePath(QStringLiteral("Data")) + QLatin1String(", which is not there")))
        << line;
    EXPECT_TRUE(line.contains(QLatin1String("then in ") + installed)) << line;
  }
  EXPECT_EQ(readTrace(trace).rows.size(), 4u);
}

TEST(ProgramRun, ANamesFileReachesTheScene) {
  QTemporaryDir dir;
  QFile names(dir.filePath(QStringLiteral("names.txt")));
  ASSERT_TRUE(names.open(QIODevice::WriteOnly));
  names.write("One\r\nTwo\n");
  names.close();
  const QString trace = dir.filePath(QStringLiteral("t.csv"));
  const ProgramRun run =
      runCreditsRender({"--names", names.fileName(), "--frames", "110", "--size", "32x24", "--trace", trace});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // With a = 2 the bouncing name's first advance, at the end of frame 103,
  // goes to name 1; the second would wrap to 0.
  const Trace rows = readTrace(trace);
  EXPECT_EQ(rows.at(103, "nameIndex"), "i16:0");
  EXPECT_EQ(rows.at(104, "nameIndex"), "i16:1");
}

// With no font at all (fontconfig given an empty font set) the outline
// font cannot be built: one line names the font that is missing, the text
// draws nothing, and every frame is still rendered and written.
TEST(ProgramRun, WithoutAnyFontTheMissingFontIsNamedAndTheFramesStillDraw) {
  QTemporaryDir dir;
  QFile config(dir.filePath(QStringLiteral("fonts.conf")));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1/none</dir><cachedir>%1/cache</cachedir>"
                              "</fontconfig>\n")
                   .arg(dir.path())
                   .toUtf8());
  config.close();
  ProgramSetting setting;
  setting.environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
  const QString trace = dir.filePath(QStringLiteral("t.csv"));
  const ProgramRun run = runCreditsRender(
      {"--frames", "3", "--size", "32x24", "--trace", trace, "--png", dir.filePath(QStringLiteral("frames"))}, setting);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const QStringList lines = run.errLines();
  ASSERT_EQ(lines.size(), 1) << run.err;
  EXPECT_TRUE(lines.front().startsWith(QLatin1String("credits-render: wglUseFontOutlinesA: "))) << lines.front();
  EXPECT_TRUE(lines.front().contains(QLatin1String("no outline font for \"Arial\""))) << lines.front();
  EXPECT_EQ(readTrace(trace).rows.size(), 4u);
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("frames"))).entryList(QDir::Files).size(), 3);
  // The backdrop, spheres and flag still show.
  const QImage last(dir.filePath(QStringLiteral("frames/frame-000003.png")));
  ASSERT_FALSE(last.isNull());
  int lit = 0;
  for (int y = 0; y < last.height(); ++y) {
    for (int x = 0; x < last.width(); ++x) lit += qGray(last.pixel(x, y)) > 16;
  }
  EXPECT_GT(lit, last.width() * last.height() / 4);
}

}  // namespace
