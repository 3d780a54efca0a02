// The windows on the screen: each at its design position where it fits in
// the available area, else moved left or up only as far as it must, so
// that on a scaled screen every control stays in reach.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <climits>

#include "app/screen_placement.h"
#include "driver_run.h"

namespace {

struct Placement {
  const char* name;
  QRect client;
  QMargins frame;
  QRect available;
  QPoint expected;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class FittedPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(FittedPlacement, KeepsTheDesignPositionOrMovesOnlyAsFarAsItMust) {
  const Placement& p = GetParam();
  EXPECT_EQ(fittedClientTopLeft(p.client, p.frame, p.available), p.expected);
}

// The About window at scale 2 on a 1280 x 1024 screen: 466 x 381 at
// (276, 132) on 640 x 512 logical pixels.
const QRect kScreen(0, 0, 640, 512);
const QRect kAbout(276, 132, 466, 381);
const QMargins kTitleBar(1, 24, 1, 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedPlacement,
    ::testing::Values(Placement{"FitsAndStays", QRect(311, 156, 312, 275), kTitleBar, kScreen, {311, 156}},
                      Placement{"PastTheRightAndBottomEdges", kAbout, {}, kScreen, {174, 131}},
                      Placement{"WithItsFrameCounted", kAbout, kTitleBar, kScreen, {173, 130}},
                      Placement{"TouchingTheEdgesStays", QRect(174, 131, 466, 381), {}, kScreen, {174, 131}},
                      Placement{"PanelsLeftOut", kAbout, {}, QRect(0, 32, 640, 448), {174, 99}},
                      Placement{"BeforeAPanelOnTheLeftMovesRight", QRect(10, 10, 100, 100), {}, QRect(48, 0, 592, 512),
                                {48, 10}},
                      Placement{"LargerThanTheAreaKeepsItsTitleBarOnIt", QRect(50, 60, 800, 600), kTitleBar, kScreen,
                                {1, 24}},
                      Placement{"OnASecondScreen", QRect(1900, 100, 466, 381), {}, QRect(1280, 0, 800, 600),
                                {1614, 100}},
                      // An area as large as int reaches, whose width int
                      // cannot hold: what a screen's scale near 0 makes.
                      Placement{"InAnAreaToTheEndOfInt", kAbout, kTitleBar,
                                QRect(QPoint(0, 0), QPoint(INT_MAX, INT_MAX)), {276, 132}},
                      Placement{"InAnAreaFromEndToEndOfInt", kAbout, kTitleBar,
                                QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), {276, 132}}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

QRect rectAfter(const QString& output, const QString& name) {
  const QRegularExpression line(QStringLiteral("^%1: (-?\\d+) (-?\\d+) (\\d+) (\\d+)$").arg(name),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(output);
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
}

TEST(ScreenPlacement, AtScaleTwoBothWindowsAreWhollyOnTheScreen) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  const DriverRun run = runDriver(QStringLiteral("placement"), environment);
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  const QRect screen = rectAfter(run.output, QStringLiteral("screen"));
  ASSERT_FALSE(screen.isEmpty()) << run.output.toStdString();
  for (const QString& name : {QStringLiteral("test"), QStringLiteral("About")}) {
    const QRect window = rectAfter(run.output, name);
    EXPECT_FALSE(window.isEmpty()) << name.toStdString();
    EXPECT_TRUE(screen.contains(window)) << name.toStdString() << "\n" << run.output.toStdString();
  }
  // About moved left only as far as it had to: its right edge is the
  // screen's.
  EXPECT_EQ(rectAfter(run.output, QStringLiteral("About")).right(), screen.right()) << run.output.toStdString();
}

}  // namespace
