// A long list of names: the lines below the clipping band are left out of
// the frame's work, and nothing shows it: not the picture, not the state,
// not the messages.
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <vector>

#include "gl/font_module.h"
#include "scene/frame_state.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"
#include "support/message_sink.h"

namespace {

const QString kErrorText = QStringLiteral("hier in de glPrint sub ontstaat een error");

QStringList numberedNames(int count) {
  QStringList names;
  for (int k = 0; k < count; ++k) names.push_back(QStringLiteral("Name %1").arg(k));
  names.push_back(QString());
  return names;
}

// The column's and the bouncing name's values, each in its width and kind.
bool sameColumnState(const FrameState& x, const FrameState& y) {
  const auto same = [](const DynamicNumber& a, const DynamicNumber& b) {
    return a.kind() == b.kind() && a.toDouble() == b.toDouble();
  };
  return same(x.scrollY, y.scrollY) && same(x.scrollMark, y.scrollMark) && same(x.scrollCount, y.scrollCount) &&
         same(x.nameIndex, y.nameIndex) && same(x.nameX, y.nameX) && same(x.nameZ, y.nameZ);
}

struct ColumnRun {
  std::vector<QImage> frames;
  std::vector<FrameState> states;
};

// Frames 1 to `frames`, grabbed at the frames in `grabbed`.
ColumnRun runOf(const QStringList& names, int frames, const std::vector<int>& grabbed) {
  SceneOnGl setUp(names);
  ColumnRun run;
  for (int frame = 1; frame <= frames; ++frame) {
    run.states.push_back(SceneProbe::frameState(setUp.scene));
    setUp.step(1);
    for (const int g : grabbed) {
      if (g == frame) run.frames.push_back(setUp.gl.grab());
    }
  }
  return run;
}

// Until the column's first crossing (frame 122), a list of 3,000 names and
// its first 40 draw the same: the 40 reach well below the band, so nothing
// of the thousands more below may show or move anything, the bouncing name
// included. The animation's values are the same too.
TEST(LongColumn, DrawsWhatItsFirstFortyNamesDraw) {
  const std::vector<int> grabbed = {1, 2, 60, 103, 104, 121};
  const QStringList longList = numberedNames(3000);
  const ColumnRun whole = runOf(longList, 121, grabbed);
  const ColumnRun cut = runOf(numberedNames(40), 121, grabbed);
  ASSERT_EQ(whole.frames.size(), grabbed.size());
  for (std::size_t k = 0; k < grabbed.size(); ++k) {
    EXPECT_TRUE(whole.frames[k] == cut.frames[k]) << "frame " << grabbed[k];
  }
  for (std::size_t k = 0; k < whole.states.size(); ++k) {
    EXPECT_TRUE(sameColumnState(whole.states[k], cut.states[k])) << "state before frame " << k + 1;
  }
}

// A text that cannot be printed, far below the band, gives its message in
// the first frame, once per showing, and again after its line has been
// quiet and the name is stored anew.
TEST(LongColumn, UnshownLinesGiveTheirMessages) {
  QStringList shown;
  FontModule::setErrorSink(messagesTo([&shown](const QString& message) { shown.push_back(message); }));
  QStringList names = numberedNames(500);
  const QString tooLong(40000, QLatin1Char('x'));
  names[300] = tooLong;
  {
    SceneOnGl setUp(names);
    shown.clear();
    setUp.step(3);
    EXPECT_EQ(shown, QStringList{kErrorText}) << "a bad name far below the band";

    names[300] = QStringLiteral("Fine");
    setUp.about.handOver(setUp.scene, names);
    setUp.step(2);
    names[300] = tooLong;
    setUp.about.handOver(setUp.scene, names);
    shown.clear();
    setUp.step(2);
    EXPECT_EQ(shown, QStringList{}) << "already given in this showing";

    setUp.scene.Initialize();
    setUp.step(2);
    EXPECT_EQ(shown, QStringList{kErrorText}) << "a new showing gives it again";
  }
  {
    names[300] = QStringLiteral("Fine");
    SceneOnGl setUp(names);
    setUp.step(2);
    names[450] = tooLong;
    setUp.about.handOver(setUp.scene, names);
    shown.clear();
    setUp.step(1);
    EXPECT_EQ(shown, QStringList{kErrorText}) << "a quiet line whose name was stored anew";
  }
  FontModule::setErrorSink({});
}

}  // namespace
