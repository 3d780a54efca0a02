// The trace of whole runs of credits-render: rows hold the state as each
// frame begins, so a change made inside frame n shows in row n + 1. The
// picture size does not touch the state; small pictures keep runs short.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

const QString kSmall = QStringLiteral("32x24");

Trace traceOf(const QTemporaryDir& dir, const QString& name, QStringList args) {
  const QString path = dir.filePath(name);
  args << QStringLiteral("--size") << kSmall << QStringLiteral("--trace") << path << QStringLiteral("--no-progress");
  const ProgramRun run = runCreditsRender(args);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.errLines().isEmpty()) << run.err.toStdString();
  return readTrace(path);
}

TEST(ProgramTrace, RowsShowTheColumnCrossingsTheColumnResetAndTheSphereCycle) {
  QTemporaryDir dir;
  const Trace trace = traceOf(dir, QStringLiteral("run.csv"), {QStringLiteral("--frames"), QStringLiteral("290")});
  ASSERT_EQ(trace.rows.size(), 291u);
  EXPECT_EQ(trace.header,
            "frame,scrollY,scrollMark,scrollCount,nameX,nameZ,nameAngle,nameIndex,colorPhase,overlayAlpha,"
            "sphereTilt,sphereSpin,yrot,zrot");
  // Right after set-up: Initialize's values; what it leaves alone is still
  // empty or zero on a new scene.
  const QStringList first = {"1",      "i16:-3", "i16:3",   "empty:0", "i16:0", "i16:-7", "empty:0",
                             "i16:0",  "0",      "0",       "empty:0", "0",     "0",      "0"};
  QStringList row1;
  for (const QString& column : trace.header.split(',')) row1 << trace.at(1, column);
  EXPECT_EQ(row1, first);

  // scrollY passes scrollMark in these frames; each frame's threshold step
  // counts it, so the count shows one row later.
  const int crossings[] = {122, 143, 164, 185, 206, 227};
  for (int k = 0; k < 6; ++k) {
    const int frame = crossings[k];
    SCOPED_TRACE(frame);
    EXPECT_LE(trace.number(frame - 1, "scrollY"), trace.number(frame - 1, "scrollMark"));
    EXPECT_GT(trace.number(frame, "scrollY"), trace.number(frame, "scrollMark"));
    EXPECT_EQ(trace.number(frame, "scrollCount"), k);
    EXPECT_EQ(trace.at(frame + 1, "scrollCount"), QStringLiteral("i16:%1").arg(k + 1));
    // One above the crossing value, in double arithmetic.
    EXPECT_EQ(trace.number(frame + 1, "scrollMark"), trace.number(frame, "scrollY") + 1.0);
  }
  EXPECT_EQ(trace.at(122, "scrollMark"), "i16:3");
  EXPECT_NEAR(trace.number(122, "scrollY"), 3.05, 1e-9);
  // The sixth crossing (6 > a = 5) resets the column to -3 inside frame
  // 227; its scroll step then makes frame 228 start at -2.95.
  EXPECT_EQ(trace.at(228, "scrollY"), "f64:-2.95");
  EXPECT_EQ(trace.number(228, "scrollY"), -3.0 + 0.05);

  // The spheres step before drawing: row n holds 15(n-1) and 7(n-1), so
  // frame 286 draws 15 x 286 and 2002, tests after drawing and resets,
  // and frame 287 begins at 0 and draws 15 and 7.
  EXPECT_EQ(trace.at(1, "sphereTilt"), "empty:0");
  EXPECT_EQ(trace.at(286, "sphereTilt"), "i16:4275");
  EXPECT_EQ(trace.at(286, "sphereSpin"), "1995");
  EXPECT_EQ(trace.at(287, "sphereTilt"), "i16:0");
  EXPECT_EQ(trace.at(287, "sphereSpin"), "0");
  EXPECT_EQ(trace.at(288, "sphereTilt"), "i16:15");
  EXPECT_EQ(trace.at(288, "sphereSpin"), "7");
}

// Before frames 5 and 127 the window is closed and opened again. The
// reopened run must begin those frames with Initialize's values and go on
// from there, while the values set-up leaves alone carry on as in a run
// without reopening. The first reopening comes while the overlay
// brightens, so resetting its direction there changes nothing and both
// runs keep the same overlay up to the second. After it the column starts
// 4 frames later: its first crossing comes in frame 126, not 122.
TEST(ProgramTrace, AReopeningResetsWhatSetUpResetsAndCarriesTheRestOn) {
  QTemporaryDir dir;
  const QStringList frames = {QStringLiteral("--frames"), QStringLiteral("128")};
  const Trace straight = traceOf(dir, QStringLiteral("straight.csv"), frames);
  const Trace reopened =
      traceOf(dir, QStringLiteral("reopened.csv"), frames + QStringList{QStringLiteral("--reopen-at"), "127,5"});
  ASSERT_EQ(straight.rows.size(), 129u);
  ASSERT_EQ(reopened.rows.size(), 129u) << "frame numbers go on counting";

  const QStringList reset = {"scrollY", "scrollMark", "nameX", "nameZ", "nameIndex", "colorPhase"};
  const QStringList carried = {"scrollCount", "nameAngle", "overlayAlpha", "sphereTilt",
                               "sphereSpin",  "yrot",      "zrot"};
  for (const int frame : {5, 127}) {
    SCOPED_TRACE(frame);
    for (const QString& column : reset) {
      EXPECT_EQ(reopened.at(frame, column), straight.at(1, column)) << column.toStdString();
      EXPECT_EQ(reopened.at(frame + 1, column), straight.at(2, column)) << column.toStdString();
    }
    for (const QString& column : carried) {
      EXPECT_EQ(reopened.at(frame, column), straight.at(frame, column)) << column.toStdString();
    }
  }
  // The crossing of frame 126 is counted, and the count survives.
  EXPECT_EQ(reopened.at(127, "scrollCount"), "i16:1");
  // The overlay was fading at 127; the new set-up brightens it again.
  EXPECT_EQ(straight.number(128, "overlayAlpha"), straight.number(127, "overlayAlpha") - 0.08);
  EXPECT_EQ(reopened.number(128, "overlayAlpha"), reopened.number(127, "overlayAlpha") + 0.08);
}

}  // namespace
