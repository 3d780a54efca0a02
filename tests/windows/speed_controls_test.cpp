// The speed controls under the picture: the scroll bar, the check box and
// Default, and the timer they drive.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "windows_fixture.h"

namespace {

using Step = std::function<void(AboutWindow&)>;

void clickCheck(AboutWindow& w) { QTest::mouseClick(w.Check1, Qt::LeftButton); }
void clickDefault(AboutWindow& w) { QTest::mouseClick(w.Command2, Qt::LeftButton); }
// Gives back the key press as a step to run later; the key is captured by value because this call
// has returned by then.
Step scrollKey(Qt::Key key) {
  return [key](AboutWindow& w) {
    w.HScroll1->setFocus();
    QTest::keyClick(w.HScroll1, key);
  };
}

// The steps run in order on a newly opened window; the fields after them are the state expected
// once the last step is done.
struct SpeedCase {
  const char* name;
  std::vector<Step> steps;
  int interval;
  bool running;
  bool checked;
  int scrollValue;
  int changes;  // change notifications of HScroll1
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

// WindowsTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second ::testing::Test base.
class SpeedControls : public WindowsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedControls, SetTheTimerAsTheCaseSays) {
  openAbout();
  AboutWindow& window = aboutWindow();
  // Attached after the opening, so only the changes made by the steps are counted.
  QSignalSpy changes(window.HScroll1, &QScrollBar::valueChanged);
  for (const Step& step : GetParam().steps) step(window);
  EXPECT_EQ(window.Timer1->interval(), GetParam().interval);
  EXPECT_EQ(window.Timer1->isActive(), GetParam().running);
  EXPECT_EQ(window.Check1->isChecked(), GetParam().checked);
  EXPECT_EQ(window.HScroll1->value(), GetParam().scrollValue);
  EXPECT_EQ(window.Label3->text(), QStringLiteral("Timer1.Interval = %1").arg(GetParam().scrollValue));
  EXPECT_EQ(changes.count(), GetParam().changes);
}

// The bar starts at 33. End takes it to 1000 and Left back to 999, which is two changes, and the
// timer stays stopped until the check box is cleared. In DefaultWhileStoppedStaysStopped the bar
// goes 33, 34, 33, again two changes, while Default pressed at 33 sets the value it already has
// and so counts none.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedControls,
    ::testing::Values(
        SpeedCase{"ScrollToTheEndStopsAndChecks", {scrollKey(Qt::Key_End)}, 1000, false, true, 1000, 1},
        SpeedCase{"MovingBackDoesNotRestart", {scrollKey(Qt::Key_End), scrollKey(Qt::Key_Left)}, 999, false, true,
                  999, 2},
        SpeedCase{"ClearingRestartsAtTheIntervalShown",
                  {scrollKey(Qt::Key_End), scrollKey(Qt::Key_Left), clickCheck},
                  999, true, false, 999, 2},
        SpeedCase{"DefaultWhileStoppedStaysStopped",
                  {clickCheck, scrollKey(Qt::Key_Right), clickDefault},
                  33, false, true, 33, 2},
        SpeedCase{"DefaultAt33RaisesNoChange", {clickDefault}, 33, true, false, 33, 0},
        SpeedCase{"CheckingStops", {clickCheck}, 33, false, true, 33, 0},
        SpeedCase{"ClearingAgainRestarts", {clickCheck, clickCheck}, 33, true, false, 33, 0},
        SpeedCase{"CheckingFromCodeIsAClickToo",
                  {[](AboutWindow& w) { w.Check1->setChecked(true); }},
                  33, false, true, 33, 0}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// Asks the style where a part of the bar lies, in the bar's own coordinates, so that a centre can
// serve as a click position. The option is filled by hand because QScrollBar's initStyleOption is
// protected. It must be asked again after the value changes, since the thumb and the troughs move
// with it.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

using ScrollBar = WindowsTest;

TEST_F(ScrollBar, ChangesOnlyWhenItsValueReallyChangesAndNotDuringADrag) {
  openAbout();
  AboutWindow& window = aboutWindow();
  QScrollBar& bar = *window.HScroll1;
  QSignalSpy changes(&bar, &QScrollBar::valueChanged);

  // The arrow adds a single step, 33 to 34.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(window.Timer1->interval(), 34);
  const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
  const QRect trough = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
  // A click in the trough adds a page, which is also 1 here: 34 to 35.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, trough.center());
  EXPECT_EQ(window.Timer1->interval(), 35);
  EXPECT_EQ(changes.count(), 2);

  // Found anew, because the page step may have moved the thumb since it was last measured.
  const QPoint grip = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
  ASSERT_TRUE(thumb.isValid());
  QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
  QTest::mouseMove(&bar, grip + QPoint(60, 0));
  QTest::mouseMove(&bar, grip + QPoint(120, 0));
  // While the button is down only the slider position follows the mouse; the value, the timer and
  // the change count stay as they were.
  EXPECT_GT(bar.sliderPosition(), 35);
  EXPECT_EQ(bar.value(), 35);
  EXPECT_EQ(window.Timer1->interval(), 35);
  EXPECT_EQ(changes.count(), 2);
  // Letting go turns the slider position into the value, so the whole drag counts as one change,
  // the third.
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + QPoint(120, 0));
  EXPECT_GT(bar.value(), 35);
  EXPECT_EQ(window.Timer1->interval(), bar.value());
  EXPECT_EQ(window.Label3->text(), QStringLiteral("Timer1.Interval = %1").arg(bar.value()));
  EXPECT_EQ(changes.count(), 3);

  bar.setValue(200);
  // Setting the same value again emits nothing, so the two calls add one change, from 3 to 4.
  bar.setValue(200);
  EXPECT_EQ(window.Timer1->interval(), 200);
  EXPECT_EQ(changes.count(), 4);
}

}  // namespace
