// The program's output compared with a stored run of it: 300 frames, the
// About window closed and opened again before frame 100. The trace must
// match the stored one exactly; frames 1 and 150 must match the stored
// pictures within a small tolerance per pixel. Any change to the scene,
// the glyph engine or the platform that alters a frame or a trace row
// shows here, wherever it was made.
//
// To store new golden files on purpose, after a change meant to alter the
// trace or the picture, run from the repository root
//
//   CREDITS_REGENERATE_GOLDEN=1 xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build -R GoldenRun
//
// It rewrites tests/render/data/golden/ (the tests then report themselves
// skipped). Look at the new frames, and say in the commit what changed in
// the picture or the trace and why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "support/frame_difference.h"
#include "support/golden_files.h"
#include "support/render_program.h"
#include "support/wayland_session.h"

namespace {

const QStringList kGoldenRun = {"--frames", "300", "--reopen-at", "100", "--no-progress"};

// With --every 149 the run writes frames 1, 150 and 299.
const QStringList kComparedFrames = {"frame-000001.png", "frame-000150.png"};

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The stored frames are kept with the strongest deflate: they live in the
// repository.
bool storeFrame(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setCompression(100);
  return writer.write(image);
}

// The first line where the traces part, with the names of the columns
// that differ there.
std::string firstTraceDifference(const QByteArray& expected, const QByteArray& actual) {
  const QStringList want = QString::fromUtf8(expected).split(QLatin1Char('\n'));
  const QStringList got = QString::fromUtf8(actual).split(QLatin1Char('\n'));
  const QStringList columns = want.front().split(QLatin1Char(','));
  for (qsizetype k = 0; k < std::max(want.size(), got.size()); ++k) {
    const QString wantLine = want.value(k, QStringLiteral("(no line)"));
    const QString gotLine = got.value(k, QStringLiteral("(no line)"));
    if (wantLine == gotLine) continue;
    const QStringList wantFields = wantLine.split(QLatin1Char(','));
    const QStringList gotFields = gotLine.split(QLatin1Char(','));
    QStringList differing;
    for (qsizetype c = 0; c < columns.size(); ++c) {
      if (wantFields.value(c) != gotFields.value(c)) differing << columns[c];
    }
    return QStringLiteral("line %1 (columns %2)\n  stored: %3\n  now:    %4")
        .arg(k + 1)
        .arg(differing.join(QStringLiteral(", ")), wantLine, gotLine)
        .toStdString();
  }
  return "none";
}

ProgramRun runGolden(const QStringList& outputs, const ProgramSetting& setting = {}) {
  const ProgramRun run = runCreditsRender(kGoldenRun + outputs, setting);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.errLines().isEmpty()) << run.err;
  return run;
}

TEST(GoldenRun, TheTraceIsTheStoredOneRowForRow) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("trace.csv"));
  runGolden({"--trace", path});
  const QByteArray actual = contentsOf(path);
  ASSERT_FALSE(actual.isEmpty()) << "no trace written";
  if (regeneratingGoldens()) {
    ASSERT_TRUE(writeFile(storedGolden(QStringLiteral("trace.csv")), actual));
    GTEST_SKIP() << "stored a new trace at " << storedGolden(QStringLiteral("trace.csv"));
  }
  const QByteArray expected = contentsOf(storedGolden(QStringLiteral("trace.csv")));
  ASSERT_FALSE(expected.isEmpty()) << "no stored trace at " << storedGolden(QStringLiteral("trace.csv"));
  if (actual != expected) {
    const QString kept = failureOutput(QStringLiteral("trace.csv"));
    writeFile(kept, actual);
    ADD_FAILURE() << "the trace differs from the stored one first at " << firstTraceDifference(expected, actual)
                  << "\nthis run's trace: " << kept;
  }
}

void expectLikeStored(const QImage& actual, const QString& name) {
  const QString stored = storedGolden(name);
  const QImage expected(stored);
  ASSERT_FALSE(expected.isNull()) << "no stored frame at " << stored;
  const FrameDifference difference = compareFrames(expected, actual, kFrameChannelTolerance);
  ASSERT_TRUE(difference.sameSize) << name << " is " << actual.width() << "x" << actual.height() << ", stored "
                                   << expected.width() << "x" << expected.height();
  if (difference.pixelsOver <= kFrameMostPixelsOver) return;
  const QString keptFrame = failureOutput(name);
  const QString keptDifference = failureOutput(QString(name).replace(QStringLiteral(".png"), "-difference.png"));
  actual.save(keptFrame);
  difference.picture.save(keptDifference);
  ADD_FAILURE() << name << ": " << difference.pixelsOver << " pixels differ by more than " << kFrameChannelTolerance
                << " (at most " << kFrameMostPixelsOver << " may); the worst, by " << difference.worst << " at ("
                << difference.worstAt.x() << ", " << difference.worstAt.y() << "), stored #" << std::hex
                << (difference.expectedAtWorst & 0xffffff) << ", now #" << (difference.actualAtWorst & 0xffffff)
                << std::dec << "\nthis run's frame: " << keptFrame << "\ndifference: " << keptDifference;
}

TEST(GoldenRun, FramesOneAndHundredFiftyLookLikeTheStoredOnes) {
  QTemporaryDir dir;
  runGolden({"--png", dir.path(), "--every", "149"});
  for (const QString& name : kComparedFrames) {
    SCOPED_TRACE(name.toStdString());
    const QImage actual(QDir(dir.path()).filePath(name));
    ASSERT_FALSE(actual.isNull()) << "no frame written";
    if (regeneratingGoldens()) {
      ASSERT_TRUE(storeFrame(actual, storedGolden(name)));
    } else {
      expectLikeStored(actual, name);
    }
  }
  if (regeneratingGoldens()) GTEST_SKIP() << "stored new frames in " << storedGolden(QString());
}

// Where a run with no platform chosen may find itself. In each, EGL on
// Mesa's surfaceless platform draws with the same llvmpipe, never asking
// for the display that is named: the frames are those drawn on the tests'
// X display byte for byte, and the trace is the stored one.
struct Surroundings {
  const char* name;
  // Set beside the tests' own variables, QT_QPA_PLATFORM removed; a value
  // nullptr removes one, "@" stands for an empty runtime folder.
  std::vector<std::pair<const char*, const char*>> variables;
  // WAYLAND_DISPLAY and XDG_RUNTIME_DIR name the tests' headless Weston.
  bool onTheTestsWeston = false;
};

void PrintTo(const Surroundings& surroundings, std::ostream* out) { *out << surroundings.name; }

class NoPlatformChosen : public ::testing::TestWithParam<Surroundings> {};

TEST_P(NoPlatformChosen, EglDrawsTheFramesAndTraceOfX11WhateverDisplayIsNamed) {
  if (regeneratingGoldens()) GTEST_SKIP() << "the stored files are made on a display";
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display to compare with";
  const Surroundings& surroundings = GetParam();
  QTemporaryDir emptyRuntime;
  ProgramSetting here;
  here.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  for (const auto& [name, value] : surroundings.variables) {
    if (value == nullptr) {
      here.environment.remove(QString::fromLatin1(name));
    } else {
      here.environment.insert(QString::fromLatin1(name),
                              QString::fromLatin1(value).replace(QLatin1Char('@'), emptyRuntime.path()));
    }
  }
  if (surroundings.onTheTestsWeston) {
    const std::optional<WaylandSession> session = waylandSession();
    if (!session) GTEST_SKIP() << kNoWaylandSession;
    here.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), session->display);
    here.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session->runtimeDir);
  }
  ProgramSetting onX11;
  onX11.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QTemporaryDir x11Dir;
  QTemporaryDir hereDir;
  const QStringList outputs = {"--png", "@", "--every", "149", "--trace", "@/trace.csv"};
  runGolden(QStringList(outputs).replaceInStrings(QStringLiteral("@"), x11Dir.path()), onX11);
  runGolden(QStringList(outputs).replaceInStrings(QStringLiteral("@"), hereDir.path()), here);
  EXPECT_EQ(contentsOf(hereDir.filePath(QStringLiteral("trace.csv"))),
            contentsOf(storedGolden(QStringLiteral("trace.csv"))));
  const QStringList written = QDir(x11Dir.path()).entryList({QStringLiteral("frame-*.png")}, QDir::Files);
  ASSERT_EQ(written.size(), 3);
  for (const QString& name : written) {
    const QByteArray frame = contentsOf(hereDir.filePath(name));
    EXPECT_FALSE(frame.isEmpty()) << name;
    EXPECT_TRUE(frame == contentsOf(x11Dir.filePath(name))) << name << " differs from X11's";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Surroundings, NoPlatformChosen,
    ::testing::Values(
        Surroundings{"NoDisplayServer",
                     {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_SESSION_TYPE", nullptr}}},
        // The tests' own X display, there to be used.
        Surroundings{"AnX11Display", {}},
        // A Wayland session's variables with no compositor behind them.
        Surroundings{"AWaylandDisplayWithNothingBehindIt",
                     {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "@"},
                      {"XDG_SESSION_TYPE", "wayland"}}},
        // A Wayland session with only Wayland: the tests' headless Weston.
        Surroundings{"AWaylandDisplayAndNoX11", {{"DISPLAY", nullptr}, {"XDG_SESSION_TYPE", "wayland"}}, true}),
    [](const ::testing::TestParamInfo<Surroundings>& info) { return std::string(info.param.name); });

}  // namespace
