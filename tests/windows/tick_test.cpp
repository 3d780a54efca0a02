// The tick: pending events first, then one frame, and no frame on a window
// that those events closed, inside another tick, or before the names have
// been handed over.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "gl/opengl_control.h"
#include "platform/win/gl_context.h"
#include "platform/win/offscreen_target.h"
#include "platform/win/pixel_format.h"
#include "windows_fixture.h"

namespace {

// Runs `post` when the timer's next event arrives, before the timer's own
// handling of it turns it into a tick.
class OnNextTimerEvent final : public QObject {
 public:
  // Installing the filter doesn't make the timer own this object. It keeps no pointer to the timer
  // either, so the timer may be destroyed first, as happens when a case closes the window.
  OnNextTimerEvent(QTimer& timer, std::function<void()> post) : post_(std::move(post)) {
    timer.installEventFilter(this);
  }
  bool fired() const { return fired_; }

 protected:
  bool eventFilter(QObject* /*timer*/, QEvent* event) override {
    // Later timer events pass through untouched, so `post_` runs once however long the wait goes
    // on.
    if (event->type() == QEvent::Timer && !fired_) {
      fired_ = true;
      post_();
    }
    // False lets the event go on to the timer, whose tick then finds the posted events waiting.
    // True would swallow the tick.
    return false;
  }

 private:
  std::function<void()> post_;
  bool fired_ = false;
};

struct DuringTick {
  const char* name;
  // Posts events that the tick's event processing will deliver.
  std::function<void(WindowsTest&)> post;
  // Whether the posted events close About, which decides the frame count expected: unchanged if
  // so, one more if not.
  bool closes;
};

void PrintTo(const DuringTick& c, std::ostream* os) { *os << c.name; }

class EventsOfATick : public WindowsTest, public ::testing::WithParamInterface<DuringTick> {};

TEST_P(EventsOfATick, RunBeforeItsFrameWhichIsDrawnOnlyOnAnOpenWindowAndNeverNested) {
  About& about = openAbout();
  QPointer<AboutWindow> window = about.window();
  long framesBefore = -1;
  OnNextTimerEvent hook(*window->Timer1, [&] {
    framesBefore = about.framesDrawn();
    GetParam().post(*this);
  });
  // The filter runs inside the delivery of the timer event, so when the wait sees `fired()` the
  // tick that followed has also ended.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hook.fired(); }));
  if (GetParam().closes) {
    EXPECT_EQ(about.framesDrawn(), framesBefore);
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(mainWindow().isEnabled());
    // Closing and deletion are separate steps: the QPointer turns null only once the window object
    // itself is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window == nullptr; }));
  } else {
    // For a tick inside the tick, this shows that just one of the two draws: from 1 frame the
    // count goes to 2, not 3.
    EXPECT_EQ(about.framesDrawn(), framesBefore + 1);
    EXPECT_TRUE(about.isLoaded());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventsOfATick,
    ::testing::Values(
        DuringTick{"CloseButton",
                   [](WindowsTest& t) {
                     QPushButton* close = t.aboutWindow().Command1;
                     // Queued, because a direct click would close the window within the filter,
                     // before the tick has begun.
                     QMetaObject::invokeMethod(close, &QPushButton::click, Qt::QueuedConnection);
                   },
                   true},
        DuringTick{"EscapeKey",
                   [](WindowsTest& t) {
                     // The event queue takes ownership of the event and deletes it after delivery,
                     // so it has to come from the heap.
                     QCoreApplication::postEvent(&t.glWindow(),
                                                 new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                   },
                   true},
        DuringTick{"WindowsOwnClose",
                   [](WindowsTest& t) {
                     QMetaObject::invokeMethod(&t.aboutWindow(), &QWidget::close, Qt::QueuedConnection);
                   },
                   true},
        DuringTick{"AnotherTick",
                   [](WindowsTest& t) {
                     About* about = &t.aboutForm();
                     QMetaObject::invokeMethod(
                         &t.aboutWindow(), [about] { about->Timer1_Timer(); }, Qt::QueuedConnection);
                   },
                   false}),
    [](const ::testing::TestParamInfo<DuringTick>& info) { return std::string(info.param.name); });

}  // namespace
