// Tab and Shift+Tab, pressed through the X server under a window manager,
// walk each window's whole chain; every control shows on the screen that
// it has the focus, and Esc closes About from every stop.
#include <X11/keysym.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "real_keys_fixture.h"

namespace {

const std::vector<std::string> kAboutChain{"Command1", "Text1", "HScroll1", "Check1", "Command2", "picMain"};

struct Walk {
  const char* name;
  bool shift;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class AboutTabWalk : public RealKeysTest, public ::testing::WithParamInterface<Walk> {
 protected:
  // The control where the stop is, picMain's GL area aside: it animates,
  // and shows no focus mark.
  QWidget* markedControl(const std::string& name) {
    return name == "picMain" ? nullptr : aboutWindow().findChild<QWidget*>(QString::fromStdString(name));
  }
};

TEST_P(AboutTabWalk, VisitsEveryControlWithItsFocusMarkBackToPicMain) {
  const bool backwards = GetParam().shift;
  About& about = openAbout();
  ASSERT_EQ(focused(), "picMain");
  std::vector<std::string> expected = kAboutChain;
  if (backwards) std::reverse(expected.begin(), expected.end() - 1);

  std::vector<std::string> visited;
  for (const std::string& stop : expected) {
    QWidget* control = markedControl(stop);
    const QImage unfocused = control != nullptr ? onScreen(*control) : QImage();
    press(XK_Tab, backwards);
    visited.push_back(focused());
    if (control == nullptr) continue;
    // The repaint reaches the screen a little after the key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(*control) != unfocused; }))
        << stop << " shows no focus mark";
  }
  EXPECT_EQ(visited, expected);
  press(XK_Escape);
  EXPECT_FALSE(about.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutTabWalk, ::testing::Values(Walk{"Tab", false}, Walk{"ShiftTab", true}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

using AboutKeys = RealKeysTest;

// Each opening starts from a click on About right after Esc closed the one
// before.
TEST_F(AboutKeys, EscClosesTheWindowFromEveryStop) {
  for (std::size_t tabs = 0; tabs < kAboutChain.size(); ++tabs) {
    const std::string stop = tabs == 0 ? "picMain" : kAboutChain[tabs - 1];
    SCOPED_TRACE(stop);
    About& about = openAbout();
    for (std::size_t k = 0; k < tabs; ++k) press(XK_Tab);
    ASSERT_EQ(focused(), stop);
    press(XK_Escape);
    EXPECT_FALSE(about.isLoaded());
    ASSERT_TRUE(becomesActive(mainWindow()));
  }
}

TEST_F(AboutKeys, TabThenSpacePressesClose) {
  About& about = openAbout();
  press(XK_Tab);
  ASSERT_EQ(focused(), "Command1");
  press(XK_space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isLoaded(); })) << "Space did not press Close";
  EXPECT_TRUE(becomesActive(mainWindow()));
}

using MainWindowKeys = RealKeysTest;

TEST_F(MainWindowKeys, TabWalksTheChainFromTheAboutButton) {
  ASSERT_EQ(focused(), "Command1");
  std::vector<std::string> visited;
  for (int k = 0; k < 4; ++k) {
    press(XK_Tab);
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Text1", "Command2", "List1", "Command1"}));
}

}  // namespace
