// The keyboard follows the About window: it goes to About when About opens
// and back to the main window by every way About closes, under a window
// manager, with the keys pressed through the X server.
#include <X11/keysym.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "real_keys_fixture.h"

namespace {

using FocusOnOpening = RealKeysTest;

TEST_F(FocusOnOpening, EscRightAfterTheClickOnAboutClosesIt) {
  About& about = openAbout();
  EXPECT_EQ(focused(), "picMain");
  press(XK_Escape);
  EXPECT_FALSE(about.isLoaded());
}

struct ClosePath {
  const char* name;
  std::function<void(RealKeysTest&)> close;
};

void PrintTo(const ClosePath& path, std::ostream* os) { *os << path.name; }

class ClosingAbout : public RealKeysTest, public ::testing::WithParamInterface<ClosePath> {};

TEST_P(ClosingAbout, GivesTheKeyboardBackToTheMainWindow) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    About& about = openAbout();
    GetParam().close(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about.isLoaded(); })) << "About stays open";
    EXPECT_TRUE(mainWindow().isEnabled());
    ASSERT_TRUE(becomesActive(mainWindow()));
    // Disabling the window took the focus from the About button; it comes
    // back to the first of the chain, and the keys work there again.
    EXPECT_EQ(focused(), "Command1");
    press(XK_Tab);
    EXPECT_EQ(focused(), "Text1");
    press(XK_Tab, true);
    EXPECT_EQ(focused(), "Command1");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ClosingAbout,
    ::testing::Values(ClosePath{"CloseButton", [](RealKeysTest& t) { t.click(*t.aboutWindow().Command1); }},
                      ClosePath{"Esc", [](RealKeysTest& t) { t.press(XK_Escape); }},
                      ClosePath{"CloseBox", [](RealKeysTest& t) { t.requestClose(t.aboutWindow()); }}),
    [](const ::testing::TestParamInfo<ClosePath>& info) { return std::string(info.param.name); });

}  // namespace
