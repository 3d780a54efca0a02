// How credits-render ends: the exit code and its one-line message for each
// kind of problem, and a run that goes on past the scene's error reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

#include "platform/process/sanitizer_build.h"
#include "support/render_program.h"

namespace {

// A variable to set for the run ("@" in the value stands for the
// temporary directory), or to remove (value nullptr).
struct Variable {
  const char* name;
  const char* value;
};

// No server of either kind named, nor a platform asked for.
const std::vector<Variable> kNoDisplayServer = {
    {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}, {"XDG_SESSION_TYPE", nullptr}};

std::vector<Variable> withNoDisplayServer(Variable also) {
  std::vector<Variable> variables = kNoDisplayServer;
  variables.push_back(also);
  return variables;
}

// Makes what a case needs in its temporary directory.
using Preparation = void (*)(const QString& dir);

struct EndCase {
  const char* name;
  QStringList args;  // "@" stands for a fresh temporary directory
  std::vector<Variable> environment = {};
  // A shell command that runs "$@" (the program and its arguments), to
  // feed its standard input; nullptr runs the program itself.
  const char* shell = nullptr;
  Preparation prepare = nullptr;
  // Run in the temporary directory instead of the repository's root.
  bool inTemporaryDirectory = false;
  // About falling back to the tests' X display: left out without one.
  bool needsTheTestsDisplay = false;
  // Run under an address-space limit a little over the names reader's
  // bound, which a reader that holds the whole input would pass.
  bool boundedMemory = false;
  int exitCode = 0;
  const char* message = "";  // part of the one line on stderr; empty for none
};

void PrintTo(const EndCase& end, std::ostream* out) { *out << end.name; }

// ASan reserves terabytes of address space for its shadow memory, so no
// limit on it can be set there: in that build the same runs go without it,
// their statuses and messages still checked.
constexpr bool kAddressSpaceCanBeLimited = !platform::kAddressSanitized;

// What the program holds before it reads the names (Qt, its platform
// plugin, the GL driver that EGL has started, the video encoders'
// libraries and their threads: some 500 MiB of address space) and the
// reader's own bound, a few times the 64 MiB it reads at most.
constexpr int kAddressSpaceKiB = 768 * 1024;

QString shellFor(const EndCase& end) {
  QString command = QString::fromLatin1(end.shell != nullptr ? end.shell : "exec \"$@\"");
  if (end.boundedMemory && kAddressSpaceCanBeLimited) {
    command = QStringLiteral("ulimit -v %1 && %2").arg(kAddressSpaceKiB).arg(command);
  }
  return command;
}

void setVariables(const std::vector<Variable>& variables, const QString& dir, ProgramSetting& setting) {
  for (const Variable& variable : variables) {
    if (variable.value == nullptr) {
      setting.environment.remove(QString::fromLatin1(variable.name));
    } else {
      setting.environment.insert(QString::fromLatin1(variable.name),
                                 QString::fromLatin1(variable.value).replace(QLatin1Char('@'), dir));
    }
  }
}

ProgramRun runCase(const EndCase& end, const QString& dir) {
  QStringList args;
  for (const QString& arg : end.args) args << QString(arg).replace(QLatin1Char('@'), dir);
  ProgramSetting setting;
  setVariables(end.environment, dir, setting);
  if (end.inTemporaryDirectory) setting.workingDirectory = dir;
  if (end.shell == nullptr && !end.boundedMemory) return runCreditsRender(args, setting);
  const QStringList shellArgs{QStringLiteral("-c"), shellFor(end), QStringLiteral("sh"),
                              QStringLiteral(CREDITS_RENDER_PROGRAM)};
  return runProgram(QStringLiteral("/bin/sh"), shellArgs + args, setting);
}

class ProgramEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnd, EndsWithItsCodeAndAtMostOneLineOfMessage) {
  const EndCase& end = GetParam();
  if (end.boundedMemory && !kAddressSpaceCanBeLimited) {
    std::cout << "[   NOTE   ] run without its address-space limit: the build has AddressSanitizer\n";
  }
  if (end.needsTheTestsDisplay && std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display is set";
  QTemporaryDir dir;
  if (end.prepare != nullptr) end.prepare(dir.path());
  const ProgramRun run = runCase(end, dir.path());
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

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  ASSERT_EQ(file.write(bytes), bytes.size());
}

constexpr qint64 k100MiB = qint64{100} << 20;

void lineFeeds100MiB(const QString& dir) { writeFile(dir + "/names", QByteArray(k100MiB, '\n')); }
void letterLines100MiB(const QString& dir) { writeFile(dir + "/names", QByteArray("a\n").repeated(k100MiB / 2)); }
// Sparse: no block of it is written.
void nulBytes1GiB(const QString& dir) {
  QFile file(dir + "/names");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(qint64{1} << 30));
}
void fifo(const QString& dir) { ASSERT_EQ(mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600), 0); }

// A Data folder of the program's own images but `left`.
void dataWithout(const QString& dir, const QString& left) {
  ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Data")));
  for (const QString& image : QDir(QStringLiteral("Data")).entryList(QDir::Files)) {
    if (image == left) continue;
    ASSERT_TRUE(QFile::link(QDir(QStringLiteral("Data")).absoluteFilePath(image), dir + "/Data/" + image));
  }
}

// A Data folder whose Dad.BMP is a FIFO with no writer, the others the
// program's own images.
void dataWithAFifo(const QString& dir) {
  dataWithout(dir, QStringLiteral("Dad.BMP"));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir + "/Data/Dad.BMP").constData(), 0600), 0);
}

void dataWithoutFon(const QString& dir) { dataWithout(dir, QStringLiteral("Fon.bmp")); }
void plainFile(const QString& dir) { writeFile(dir + "/plain", "plain"); }

// A frame's file name taken by a directory.
void frameNameTaken(const QString& dir) { ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("frames/frame-000001.png"))); }

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEnd,
    ::testing::Values(
        EndCase{.name = "Done", .args = {"--frames", "1", "--trace", "@/t.csv"}},
        EndCase{.name = "BadOption", .args = {"--frames", "0"}, .exitCode = 2, .message = "--frames"},
        EndCase{.name = "UnknownOption", .args = {"--fast"}, .exitCode = 2, .message = "--fast"},
        EndCase{.name = "MissingNamesFile", .args = {"--names", "@/none.txt"}, .exitCode = 1,
                .message = "@/none.txt"},

        // What the user typed is quoted with its control characters
        // written out: each message stays one line, and no escape sequence
        // reaches the terminal.
        EndCase{.name = "ALineFeedInAValue", .args = {"--frames", "1\n2"}, .exitCode = 2,
                .message = "--frames wants a whole number of at least 1, not '1\\n2'"},
        EndCase{.name = "AnEscapeInAnOption", .args = {"--x\x1b[2J"}, .exitCode = 2,
                .message = "unknown option '--x\\x1b[2J' (see --help)"},
        EndCase{.name = "ControlCharactersInAPath", .args = {"--names", "@/a\r\x07\tb.txt"}, .exitCode = 1,
                .message = "cannot read names file @/a\\r\\x07\\tb.txt: No such file or directory"},
        EndCase{.name = "UnwritableTrace", .args = {"--trace", "@/no/such/dir/t.csv"}, .exitCode = 1,
                .message = "@/no/such/dir/t.csv"},
        EndCase{.name = "UnwritableFrames", .args = {"--png", "@/plain/frames"}, .prepare = plainFile,
                .exitCode = 1, .message = "cannot write frame images to @/plain/frames: Not a directory"},

        // Names files of any size: refused by their length before a byte
        // is read, or, read from a stream, at the first byte over the limit
        // or the first name over 32767, within the reader's bound.
        EndCase{.name = "NamesOf100MiBOfLineFeeds", .args = {"--names", "@/names"}, .prepare = lineFeeds100MiB,
                .boundedMemory = true, .exitCode = 1,
                .message = "names file @/names is 104857600 bytes long; a names file may have at most 67108864 bytes"},
        EndCase{.name = "NamesOf100MiBOfLetterLines", .args = {"--names", "@/names"}, .prepare = letterLines100MiB,
                .boundedMemory = true, .exitCode = 1, .message = "names file @/names is 104857600 bytes long"},
        EndCase{.name = "NamesOf1GiBOfNulBytes", .args = {"--names", "@/names"}, .prepare = nulBytes1GiB,
                .boundedMemory = true, .exitCode = 1, .message = "names file @/names is 1073741824 bytes long"},
        EndCase{.name = "NamesFromAnEndlessDevice", .args = {"--names", "/dev/stdin"},
                .shell = "exec \"$@\" < /dev/zero", .boundedMemory = true, .exitCode = 1,
                .message = "names file /dev/stdin is longer than 67108864 bytes (64 MiB)"},
        EndCase{.name = "NamesFromEndlessLineFeeds", .args = {"--names", "/dev/stdin"},
                .shell = "yes '' | exec \"$@\"", .boundedMemory = true, .exitCode = 1,
                .message = "names file /dev/stdin has more than 32767 names"},
        EndCase{.name = "NamesFromEndlessLetterLines", .args = {"--names", "/dev/stdin"},
                .shell = "yes a | exec \"$@\"", .boundedMemory = true, .exitCode = 1,
                .message = "names file /dev/stdin has more than 32767 names"},
        EndCase{.name = "NamesFromAPipe",
                .args = {"--names", "/dev/stdin", "--frames", "1", "--size", "32x24", "--trace", "/dev/null"},
                .shell = "printf 'One\\nTwo\\n' | exec \"$@\""},
        // "-" is the standard input too; a line too long for the column
        // shows that the name was read.
        EndCase{.name = "NamesFromAPipeAsDash",
                .args = {"--names", "-", "--frames", "1", "--size", "32x24", "--trace", "/dev/null"},
                .shell = "printf '%0300d\\n' 0 | exec \"$@\"",
                .message = "warning: names file - (standard input), line 1: its credit line"},
        // The standard input the program was started with, never a
        // descriptor that took its number since.
        EndCase{.name = "NamesFromAClosedStandardInput", .args = {"--names", "/dev/stdin"},
                .shell = "exec \"$@\" 0<&-", .exitCode = 1,
                .message = "cannot read names file /dev/stdin: the standard input is closed"},
        EndCase{.name = "NamesFromAClosedStandardInputAsDash", .args = {"--names", "-"},
                .shell = "exec \"$@\" 0<&-", .exitCode = 1,
                .message = "cannot read names file - (standard input): the standard input is closed"},

        // Special files are never opened, so never waited on.
        EndCase{.name = "NamesFromADevice", .args = {"--names", "/dev/zero"}, .exitCode = 1,
                .message = "cannot read names file /dev/zero: it is a character device, not a regular file"},
        EndCase{.name = "NamesFromAFifoWithoutWriter", .args = {"--names", "@/fifo"}, .prepare = fifo,
                .exitCode = 1, .message = "cannot read names file @/fifo: it is a FIFO (named pipe), not a regular file"},

        // Every output names its file and the system's reason.
        EndCase{.name = "SheetOnAFullDevice", .args = {"--frames", "1", "--size", "32x24", "--sheet", "/dev/full"},
                .exitCode = 1, .message = "cannot write contact sheet /dev/full: No space left on device"},
        EndCase{.name = "TraceOnAFullDevice", .args = {"--frames", "1", "--size", "32x24", "--trace", "/dev/full"},
                .exitCode = 1, .message = "cannot write trace file /dev/full: No space left on device"},
        EndCase{.name = "FrameOverADirectory", .args = {"--frames", "1", "--size", "32x24", "--png", "@/frames"},
                .prepare = frameNameTaken, .exitCode = 1,
                .message = "cannot write frame image @/frames/frame-000001.png: Is a directory"},

        // With no platform chosen, EGL draws without a display server,
        // whatever display is named; when it cannot, the one line says so.
        EndCase{.name = "NoDisplayServer", .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = kNoDisplayServer},
        EndCase{.name = "OnlyAWaylandDisplayWithNothingBehindIt",
                .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "@"},
                                {"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", nullptr}}},
        EndCase{.name = "AnX11DisplayThatCannotBeReached",
                .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", nullptr}}},
        EndCase{.name = "AnEmptyPlatformChoosesNone",
                .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", ""}}},
        EndCase{.name = "NoEglVendor", .args = {"--frames", "1"},
                .environment = {{"__EGL_VENDOR_LIBRARY_FILENAMES", "@/none.json"}, {"QT_QPA_PLATFORM", nullptr}},
                .exitCode = 1,
                .message = "OpenGL could not be used without a display server: EGL on Mesa's surfaceless platform "
                           "(the EGL library offers no EGL_MESA_platform_surfaceless); QT_QPA_PLATFORM=xcb or "
                           "wayland draws on a display server instead"},
        EndCase{.name = "NoEglDriver", .args = {"--frames", "1"},
                .environment = {{"GALLIUM_DRIVER", "nonexistent"}, {"QT_QPA_PLATFORM", nullptr}}, .exitCode = 1,
                .message = "EGL on Mesa's surfaceless platform (eglInitialize failed: EGL_NOT_INITIALIZED)"},

        // A platform chosen with no display server named at all: EGL
        // draws as well, and when it cannot, the line names all tried.
        EndCase{.name = "X11ChosenWithNoDisplayServer",
                .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = withNoDisplayServer({"QT_QPA_PLATFORM", "xcb"})},
        EndCase{.name = "X11ChosenWithNoDisplayServerNorEgl", .args = {"--frames", "1"},
                .environment = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "xcb"},
                                {"GALLIUM_DRIVER", "nonexistent"}},
                .exitCode = 1,
                .message = "tried xcb (DISPLAY is not set), EGL on Mesa's surfaceless platform (eglInitialize "
                           "failed: EGL_NOT_INITIALIZED)"},
        EndCase{.name = "X11ChosenButOnlyAWaylandDisplayNamed", .args = {"--frames", "1"},
                .environment = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "nowhere-0"}, {"QT_QPA_PLATFORM", "xcb"}},
                .exitCode = 1,
                .message = "tried xcb (DISPLAY is not set); without QT_QPA_PLATFORM, credits-render draws with no "
                           "display server"},

        // The platforms chosen are tried first; Qt's fallbacks kept.
        EndCase{.name = "WaylandNowhere", .args = {"--frames", "1"},
                .environment = {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nowhere-0"}}, .exitCode = 1,
                .message = "tried wayland (WAYLAND_DISPLAY nowhere-0 cannot be reached"},
        EndCase{.name = "WaylandUnreachable", .args = {"--frames", "1"},
                .environment = {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nope"},
                                {"XDG_RUNTIME_DIR", "@"}},
                .exitCode = 1, .message = "tried wayland (WAYLAND_DISPLAY nope cannot be reached)"},
        EndCase{.name = "X11Unreachable", .args = {"--frames", "1"},
                .environment = {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", "xcb"}}, .exitCode = 1,
                .message = "tried xcb (DISPLAY :99 cannot be reached)"},
        EndCase{.name = "NeitherWaylandNorX11", .args = {"--frames", "1"},
                .environment = {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "nope"},
                                {"XDG_RUNTIME_DIR", "@"}, {"DISPLAY", ":99"}},
                .exitCode = 1,
                .message = "tried wayland (WAYLAND_DISPLAY nope cannot be reached), xcb (DISPLAY :99 cannot be reached)"},
        EndCase{.name = "APluginQtDoesNotHave", .args = {"--frames", "1"},
                .environment = {{"QT_QPA_PLATFORM", "xcbxyz"}}, .exitCode = 1,
                .message = "Qt could start none of the platforms tried (xcbxyz): Could not find the Qt platform "
                           "plugin \"xcbxyz\""},
        EndCase{.name = "QtsFallbackFromWayland",
                .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "nowhere-0"}},
                .needsTheTestsDisplay = true},
        EndCase{.name = "X11Chosen", .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .environment = {{"QT_QPA_PLATFORM", "xcb"}}, .needsTheTestsDisplay = true},

        // A FIFO in place of an image: the picture is refused as a missing
        // one is, and the run goes on.
        EndCase{.name = "PictureIsAFifo", .args = {"--frames", "1", "--size", "32x24", "--trace", "@/t.csv"},
                .prepare = dataWithAFifo, .inTemporaryDirectory = true,
                .message = "Data/Dad.BMP\": it is a FIFO (named pipe), not a regular file."}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A platform with no OpenGL (offscreen, no display), or a driver that
// does not start, cannot draw a frame: the run fails with its reason and
// leaves no blank frames behind. In the sanitizer build the failed driver
// must leave no leak that cannot be told apart (its exit status would be
// LeakSanitizer's).
class NoOpenGl : public ::testing::TestWithParam<std::vector<Variable>> {};

TEST_P(NoOpenGl, IsAFailureWithItsReasonAndWritesNoFrame) {
  // On X11, chosen: EGL's driver, with no platform chosen, fails already
  // in the display check (above).
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display is set";
  QTemporaryDir dir;
  ProgramSetting setting;
  setVariables(GetParam(), dir.path(), setting);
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

INSTANTIATE_TEST_SUITE_P(Ends, NoOpenGl,
                         ::testing::Values(std::vector<Variable>{{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "offscreen"}},
                                           std::vector<Variable>{{"GALLIUM_DRIVER", "nonexistent"},
                                                                 {"QT_QPA_PLATFORM", "xcb"}}),
                         [](const ::testing::TestParamInfo<std::vector<Variable>>& info) {
                           return std::string(info.index == 0 ? "OffscreenPlatform" : "DriverThatDoesNotStart");
                         });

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

// With --strict a grey stand-in is no result either: each image that
// cannot be read is reported as it is without, then the run fails before
// its first frame.
struct UnreadImages {
  const char* name;
  Preparation prepare;  // in the working directory; nullptr: no Data folder
  int count;
  const char* counted;  // as the last line counts them
};

void PrintTo(const UnreadImages& images, std::ostream* out) { *out << images.name; }

class StrictImages : public ::testing::TestWithParam<UnreadImages> {};

TEST_P(StrictImages, AnImageThatCannotBeReadIsAFailureAndNoFrameIsDrawn) {
  const UnreadImages& images = GetParam();
  QTemporaryDir dir;
  if (images.prepare != nullptr) images.prepare(dir.path());
  ProgramSetting setting;
  setting.workingDirectory = dir.path();
  const QString frames = dir.filePath(QStringLiteral("frames"));
  const ProgramRun run = runCreditsRender({"--strict", "--frames", "3", "--size", "32x24", "--png", frames}, setting);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const QStringList lines = run.errLines();
  ASSERT_EQ(lines.size(), images.count + 1) << run.err;
  const QRegularExpression report(QStringLiteral("^credits-render: ShowError: Cannot load the picture "));
  EXPECT_EQ(lines.filter(report).size(), images.count) << run.err;
  EXPECT_EQ(lines.back(), QStringLiteral("credits-render: --strict: %1 of the scene could not be read; no frame was "
                                         "drawn")
                              .arg(QLatin1String(images.counted)));
  EXPECT_TRUE(QDir(frames).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Images, StrictImages,
                         ::testing::Values(UnreadImages{"NoDataFolder", nullptr, 4, "4 images"},
                                           UnreadImages{"OneMissing", dataWithoutFon, 1, "1 image"},
                                           UnreadImages{"OneIsAFifo", dataWithAFifo, 1, "1 image"}),
                         [](const ::testing::TestParamInfo<UnreadImages>& info) {
                           return std::string(info.param.name);
                         });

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
