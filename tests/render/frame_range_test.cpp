// Runs that start at a later frame: frames N to M of a ranged run are
// frames N to M of the run from frame 1, byte for byte, in their images
// and their trace rows, under the same names and numbers.
//
// Where the whole run is short (N up to 289) it is drawn and compared
// with. For N = 10,000 and 999,999 a whole run is too long to draw here:
// a range that draws its way through the frames before N is compared with
// one that steps to N, and the trace rows with the animation's own model
// (support/animation_model.h).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "support/animation_model.h"
#include "support/render_program.h"
#include "tools/credits_render/output/trace_text.h"

namespace {

// Small enough for a few hundred frames a second, large enough for every
// part of the picture, the lit first frame's header among them.
const QString kSize = QStringLiteral("160x100");

struct Drawn {
  QMap<QString, QByteArray> images;  // by file name
  QStringList trace;                 // the header, then a row a frame
};

Drawn draw(const QTemporaryDir& dir, const QString& name, QStringList args) {
  const QString images = dir.filePath(name), trace = dir.filePath(name + ".csv");
  args << "--size" << kSize << "--png" << images << "--trace" << trace << "--no-progress";
  const ProgramRun run = runCreditsRender(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.errLines().isEmpty()) << run.err;
  QFile file(trace);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return {folderContents(images), QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)};
}

// As many digits as the last frame needs, at least six.
QString frameFile(std::int64_t frame, std::int64_t last) {
  const int digits = std::max<int>(6, static_cast<int>(QString::number(last).size()));
  return QStringLiteral("frame-%1.png").arg(frame, digits, 10, QLatin1Char('0'));
}

// Frames first to last of `range` equal those of `whole`, which starts at
// frame wholeStart; the range holds those frames and no other.
void expectSameFrames(const Drawn& range, const Drawn& whole, std::int64_t wholeStart, std::int64_t first,
                      std::int64_t last) {
  ASSERT_EQ(range.images.size(), last - first + 1);
  ASSERT_EQ(range.trace.size(), last - first + 2);
  EXPECT_EQ(range.trace.front(), whole.trace.front());
  for (std::int64_t frame = first; frame <= last; ++frame) {
    SCOPED_TRACE(frame);
    const QString file = frameFile(frame, last);
    ASSERT_TRUE(range.images.contains(file)) << "named as in the whole run";
    EXPECT_TRUE(range.images[file] == whole.images[file]) << "the pixels differ";
    EXPECT_EQ(range.trace[frame - first + 1], whole.trace[frame - wholeStart + 1]);
  }
}

struct Range {
  std::int64_t first, last;
};

QStringList rangeArgs(const Range& range) {
  return {"--start", QString::number(range.first), "--end", QString::number(range.last)};
}

// From the start; the second frame, the first unlit one, where the
// header's copy is made; and right after the spheres restart in 286.
TEST(FrameRange, DrawsItsFramesAsTheWholeRunDrawsThem) {
  QTemporaryDir dir;
  const Drawn whole = draw(dir, "whole", {"--frames", "289"});
  for (const Range range : {Range{1, 3}, Range{2, 4}, Range{287, 289}}) {
    SCOPED_TRACE(range.first);
    const Drawn drawn = draw(dir, QStringLiteral("from-%1").arg(range.first), rangeArgs(range));
    expectSameFrames(drawn, whole, 1, range.first, range.last);
  }
}

// The reopenings of the whole run before the range are made on the way to
// its first frame: a range that starts at one (its first frame is then lit
// like frame 1), one that starts right after one, and one that steps past
// both.
TEST(FrameRange, MakesTheReopeningsBeforeItAsTheWholeRunDoes) {
  QTemporaryDir dir;
  const Drawn whole = draw(dir, "whole", {"--frames", "12", "--reopen-at", "5,9"});
  for (const Range range : {Range{5, 6}, Range{9, 10}, Range{10, 12}, Range{11, 12}}) {
    SCOPED_TRACE(range.first);
    const QString reopenings = range.last < 9 ? "5" : "5,9";
    const Drawn drawn =
        draw(dir, QStringLiteral("from-%1").arg(range.first), rangeArgs(range) << "--reopen-at" << reopenings);
    expectSameFrames(drawn, whole, 1, range.first, range.last);
  }
}

// The rows a trace holds for frames first to last, by the model.
QStringList modelRows(std::int64_t first, std::int64_t last) {
  AnimationModel model;
  for (std::int64_t frame = 1; frame < first; ++frame) model.step();
  QStringList rows;
  for (std::int64_t frame = first; frame <= last; ++frame, model.step()) {
    rows << QString::fromStdString(credits_render::traceRow(frame, model.state()));
  }
  return rows;
}

TEST(FrameRange, StepsToALateFrameAsDrawingThroughTheFramesBeforeItDoes) {
  QTemporaryDir dir;
  for (const std::int64_t first : {10'000, 999'999}) {
    SCOPED_TRACE(first);
    const Range through{first - 6, first + 2}, stepped{first, first + 2};
    const Drawn drawnThrough = draw(dir, QStringLiteral("through-%1").arg(first), rangeArgs(through));
    const Drawn drawn = draw(dir, QStringLiteral("stepped-%1").arg(first), rangeArgs(stepped));
    expectSameFrames(drawn, drawnThrough, through.first, stepped.first, stepped.last);
    EXPECT_EQ(drawn.trace.mid(1), modelRows(stepped.first, stepped.last));
  }
}

// The bar counts the frames the run draws, not those it steps past.
TEST(FrameRange, ProgressCountsTheFramesDrawn) {
  const ProgramRun run = runCreditsRender({"--start", "5000", "--frames", "4", "--size", "32x24", "--progress"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.contains(" 4/4 100%")) << run.err;
}

}  // namespace
