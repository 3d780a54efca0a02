// The frame trace: its header, the TYPE:VALUE form of dynamic numbers, the
// shortest exact form of every other number, and the file it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <charconv>
#include <cstring>
#include <limits>

#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/test_about.h"
#include "tools/credits_render/output/trace_text.h"
#include "tools/credits_render/output/trace_writer.h"

namespace credits_render {
namespace {

// Checks the trace as text, first as a header and single rows, then as a whole file written
// through TraceWriter. A row is built by traceRow from a frame number and a FrameState, which the
// tests fill by hand or read from a scene through SceneProbe. Dynamic numbers print with a type
// prefix and plain fields as the bare number. The writer's calls go in the order open, begin for
// each frame, finish, commit, and a call that succeeds returns nothing that tests true.
TEST(Trace, HeaderNamesTheColumnsInOrder) {
  EXPECT_EQ(traceHeader(),
            "frame,scrollY,scrollMark,scrollCount,nameX,nameZ,nameAngle,nameIndex,colorPhase,overlayAlpha,"
            "sphereTilt,sphereSpin,yrot,zrot");
}

// Dynamic numbers that hold nothing print as empty:0, while the plain fields colorPhase,
// overlayAlpha, sphereSpin, yrot and zrot print a bare 0.
TEST(Trace, ANewSceneIsAllEmptyAndZeroAndItsFlagAnglesLandInTheirColumns) {
  TestAbout about;
  fontClass scene(about);
  EXPECT_EQ(traceRow(1, SceneProbe::frameState(scene)),
            "1,empty:0,empty:0,empty:0,empty:0,empty:0,empty:0,empty:0,0,0,empty:0,0,0,0");
  scene.yrot = -0.05F;
  scene.zrot = 1.5F;
  EXPECT_EQ(traceRow(2, SceneProbe::frameState(scene)),
            "2,empty:0,empty:0,empty:0,empty:0,empty:0,empty:0,empty:0,0,0,empty:0,0,-0.05,1.5");
}

TEST(Trace, EachColumnKeepsTheWidthOfItsValue) {
  FrameState state;
  // Adding a double to an int16 gives a real, so the prefix turns from i16 to f64.
  state.scrollY = DynamicNumber::int16(-3) + 0.05;  // the double next to -2.95
  state.scrollMark = DynamicNumber::int16(3);
  state.scrollCount = DynamicNumber::int16(32767) + 1;  // widened to 32 bits
  state.nameX = DynamicNumber::real(0.1 + 0.2);
  // Negative zero compares equal to 0, so only the printed sign shows that it was kept.
  state.nameZ = DynamicNumber::real(-0.0);
  // Written as a difference because 2147483648 does not fit an int.
  state.nameAngle = DynamicNumber::int32(-2147483647 - 1);
  state.nameIndex = DynamicNumber::int16(4);
  state.colorPhase = 0.1F;       // as a float, not the double it widens to
  state.overlayAlpha = 0.72;
  state.sphereTilt = DynamicNumber::real(1e300);
  state.sphereSpin = -32768;
  // About 1.4e-45, yet the single digit of 1e-45 is enough to read back as this float.
  state.yrot = std::numeric_limits<float>::denorm_min();
  state.zrot = 16777216.0F;
  EXPECT_EQ(traceRow(2147483648LL, state),
            "2147483648,f64:-2.95,i16:3,i32:32768,f64:0.30000000000000004,f64:-0,i32:-2147483648,i16:4,"
            "0.1,0.72,f64:1e+300,-32768,1e-45,16777216");
}

template <typename Number>
bool readsBackExactly(const std::string& text, Number value) {
  Number back{};
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), back);
  // The whole text must be used up, and the bytes are compared because == would take -0.0 for 0.0.
  return status == std::errc{} && end == text.data() + text.size() && std::memcmp(&back, &value, sizeof value) == 0;
}

TEST(Trace, NumbersAreTheShortestTextThatReadsBackToTheSameBits) {
  EXPECT_EQ(shortest(-0.05F), "-0.05");
  EXPECT_TRUE(readsBackExactly(shortest(-0.05F), -0.05F));
  for (const float value : {-0.05F, 0.1F + 0.2F, 1.0F / 3.0F, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), -0.0F}) {
    EXPECT_TRUE(readsBackExactly(shortest(value), value)) << shortest(value);
  }
  // The last value is the double next to -4: with one digit fewer it would read back as -4.
  for (const double value : {-3 + 0.05, 0.1 + 0.2, 1.0 / 3.0, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), -4.0000000000000009}) {
    EXPECT_TRUE(readsBackExactly(shortest(value), value)) << shortest(value);
  }
}

TEST(Trace, WriterPutsTheHeaderThenOneLineARow) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("trace.csv").toStdString();
  TraceWriter writer(path);
  ASSERT_FALSE(writer.open());
  FrameState state;
  state.nameZ = DynamicNumber::int16(-7);
  ASSERT_FALSE(writer.begin(1, state));
  // The column changes type between rows, from i16:-7 to f64:-7.3.
  state.nameZ = state.nameZ - 0.3;
  ASSERT_FALSE(writer.begin(2, state));
  ASSERT_FALSE(writer.finish());
  // Under a temporary name until every output of the run is finished.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  ASSERT_FALSE(writer.commit());
  // Hidden files are listed too, so a temporary file left beside the trace would show up here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"trace.csv"});

  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), traceHeader() +
                                              "\n"
                                              "1,empty:0,empty:0,empty:0,empty:0,i16:-7,empty:0,empty:0,0,0,empty:0,0,0,0\n"
                                              "2,empty:0,empty:0,empty:0,empty:0,f64:-7.3,empty:0,empty:0,0,0,empty:0,0,0,0\n");
}

TEST(Trace, AFileThatCannotBeWrittenIsAFailureNamingIt) {
  QTemporaryDir dir;
  const std::string unmakeable = dir.filePath("no-such-dir/trace.csv").toStdString();
  TraceWriter writer(unmakeable);
  const auto problem = writer.open();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->exitCode, kExitFailure);
  EXPECT_NE(problem->message.find("cannot write trace file " + unmakeable), std::string::npos) << problem->message;

  // A device that is always full fails the first write, the header's, so
  // that the run stops before its first frame.
  TraceWriter full("/dev/full");
  // The error has to come from open itself, so the header must reach the device there and not wait
  // in a buffer.
  const auto lost = full.open();
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->message, "cannot write trace file /dev/full: No space left on device");
}

}  // namespace
}  // namespace credits_render
