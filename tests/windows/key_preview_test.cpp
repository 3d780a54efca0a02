// Key preview: Esc closes the About window whichever of its controls has
// the focus and whatever modifiers are held; no other key does anything.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "windows_fixture.h"

namespace {

struct Focus {
  const char* name;
  // Gives the control the focus; returns the native window its keys
  // arrive at, as the window system delivers them.
  std::function<QWindow*(WindowsTest&)> focus;
};

void PrintTo(const Focus& c, std::ostream* os) { *os << c.name; }

QWindow* focusOn(WindowsTest& t, QWidget* control) {
  control->setFocus();
  return t.aboutWindow().windowHandle();
}

const std::vector<Focus>& focusCases() {
  static const std::vector<Focus> cases{
      {"picMain", [](WindowsTest& t) { return focusOn(t, t.aboutForm().picMainSurface()->widget()); }},
      // Keys reach the GL window itself only when it is given them straight.
      {"GlWindow", [](WindowsTest& t) { return &t.glWindow(); }},
      {"Text1", [](WindowsTest& t) { return focusOn(t, t.aboutWindow().Text1); }},
      {"HScroll1", [](WindowsTest& t) { return focusOn(t, t.aboutWindow().HScroll1); }},
      {"Check1", [](WindowsTest& t) { return focusOn(t, t.aboutWindow().Check1); }},
      {"Command2", [](WindowsTest& t) { return focusOn(t, t.aboutWindow().Command2); }},
      {"Command1", [](WindowsTest& t) { return focusOn(t, t.aboutWindow().Command1); }},
  };
  return cases;
}

class EscapeKey : public WindowsTest, public ::testing::WithParamInterface<Focus> {};

TEST_P(EscapeKey, ClosesTheWindowWithAnyModifiers) {
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}) {
    SCOPED_TRACE(static_cast<int>(modifiers));
    About& about = openAbout();
    QWindow* target = GetParam().focus(*this);
    QTest::keyClick(target, Qt::Key_Escape, modifiers);
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(mainWindow().isEnabled());
    runDeferredDeletes();
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, EscapeKey, ::testing::ValuesIn(focusCases()),
                         [](const ::testing::TestParamInfo<Focus>& info) { return std::string(info.param.name); });

using OtherKeys = WindowsTest;

TEST_F(OtherKeys, DoNothingToTheWindow) {
  About& about = openAbout();
  AboutWindow& window = aboutWindow();
  // Keys that a text box or the GL area takes without acting on them;
  // Space or Return would press a focused button, which is its own doing.
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
      {Qt::Key_A, {}},         {Qt::Key_Q, Qt::ControlModifier}, {Qt::Key_F4, Qt::AltModifier},
      {Qt::Key_Return, {}},    {Qt::Key_Delete, {}},             {Qt::Key_Backspace, Qt::ShiftModifier},
      {Qt::Key_Tab, {}}};
  for (QWindow* target : {&glWindow(), focusOn(*this, window.Text1)}) {
    for (const auto& [key, modifiers] : keys) QTest::keyClick(target, key, modifiers);
  }
  EXPECT_TRUE(about.isLoaded());
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(mainWindow().isEnabled());
  EXPECT_TRUE(window.Timer1->isActive());
  EXPECT_EQ(window.Timer1->interval(), 33);
}

// A hundred Esc presses queued faster than they are handled: the first
// closes the window; the rest find it closing or gone and do nothing, and
// the window opens again as usual.
TEST_F(OtherKeys, AHundredQueuedEscapesCloseTheWindowOnce) {
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    About& about = openAbout();
    QWindow* target = &glWindow();
    for (int press = 0; press < 100; ++press) {
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
    runDeferredDeletes();
    QCoreApplication::processEvents();
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(mainWindow().isEnabled());
    EXPECT_TRUE(mainWindow().isVisible());
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
