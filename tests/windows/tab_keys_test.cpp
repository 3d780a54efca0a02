// Tab and Shift+Tab move the focus round the About window's whole chain,
// picMain's GL area included. Each key goes where the window system
// delivers it: to picMain's native GL window while picMain has the focus,
// to the About window otherwise.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "windows_fixture.h"

namespace {

class TabKeys : public WindowsTest {
 protected:
  QWidget* picMain() { return aboutForm().picMainSurface()->widget(); }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    AboutWindow& window = aboutWindow();
    QWindow* target = window.focusWidget() == picMain() ? &glWindow() : window.windowHandle();
    QTest::keyClick(target, key, modifiers);
  }

  std::string focused() {
    const QWidget* widget = aboutWindow().focusWidget();
    return widget != nullptr ? widget->objectName().toStdString() : "nothing";
  }
};

TEST_F(TabKeys, TabFromPicMainThenSpacePressesClose) {
  About& about = openAbout();
  ASSERT_EQ(focused(), "picMain");
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Command1");
  press(Qt::Key_Space);
  EXPECT_FALSE(about.isLoaded());
  EXPECT_TRUE(mainWindow().isEnabled());
}

struct Walk {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool forward;
};

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class TabWalk : public TabKeys, public ::testing::WithParamInterface<Walk> {};

TEST_P(TabWalk, GoesRoundTheWholeChainBackToPicMainWhereEscStillCloses) {
  const Walk walk = GetParam();
  About& about = openAbout();
  std::vector<std::string> expected{"Command1", "Text1", "HScroll1", "Check1", "Command2"};
  if (!walk.forward) std::reverse(expected.begin(), expected.end());
  expected.emplace_back("picMain");

  std::vector<std::string> visited;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    press(walk.key, walk.modifiers);
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, expected);
  // Back on picMain, keys still reach the key preview.
  press(Qt::Key_Escape);
  EXPECT_FALSE(about.isLoaded());
}

// The window system sends Shift+Tab as Backtab; a test driver may send it
// as Tab with Shift.
INSTANTIATE_TEST_SUITE_P(Keys, TabWalk,
                         ::testing::Values(Walk{"Tab", Qt::Key_Tab, {}, true},
                                           Walk{"ShiftBacktab", Qt::Key_Backtab, Qt::ShiftModifier, false},
                                           Walk{"ShiftTab", Qt::Key_Tab, Qt::ShiftModifier, false}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
