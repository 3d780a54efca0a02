// Enter, the main key and the keypad's, pressed through the X server under
// a window manager, presses the push button that has the focus in both
// windows; in the names box it does nothing, as before.
#include <X11/keysym.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "real_keys_fixture.h"

namespace {

struct EnterKey {
  const char* name;
  unsigned long keysym;
};

void PrintTo(const EnterKey& key, std::ostream* os) { *os << key.name; }

class EnterOnAButton : public RealKeysTest, public ::testing::WithParamInterface<EnterKey> {
 protected:
  void pressEnter() { press(GetParam().keysym); }
  void tabTo(const std::string& control) {
    for (int k = 0; k < 6 && focused() != control; ++k) press(XK_Tab);
    ASSERT_EQ(focused(), control);
  }
};

// One walk through both windows: About, then About's Default and Close,
// then the names box and Add.
TEST_P(EnterOnAButton, DoesTheButtonsJobInBothWindows) {
  ASSERT_EQ(focused(), "Command1");
  pressEnter();
  ASSERT_NE(mainWindow().aboutForm(), nullptr) << "Enter on About did not open it";
  About& about = aboutForm();
  ASSERT_TRUE(about.isLoaded()) << "Enter on About did not open it";
  ASSERT_TRUE(becomesActive(aboutWindow()));

  ASSERT_NO_FATAL_FAILURE(tabTo("HScroll1"));
  press(XK_Right);
  ASSERT_EQ(aboutWindow().HScroll1->value(), 34);
  ASSERT_NO_FATAL_FAILURE(tabTo("Command2"));
  pressEnter();
  EXPECT_EQ(aboutWindow().HScroll1->value(), 33) << "Enter on Default did not restore 33 ms";
  EXPECT_EQ(aboutWindow().Label3->text(), "Timer1.Interval = 33");

  ASSERT_NO_FATAL_FAILURE(tabTo("Command1"));
  pressEnter();
  EXPECT_FALSE(about.isLoaded()) << "Enter on Close did not close About";
  ASSERT_TRUE(becomesActive(mainWindow()));

  const int entries = mainWindow().List1->count();
  ASSERT_NO_FATAL_FAILURE(tabTo("Text1"));
  press(XK_z);
  pressEnter();
  EXPECT_EQ(mainWindow().List1->count(), entries) << "Enter in the names box added a name";
  EXPECT_EQ(focused(), "Text1");
  EXPECT_FALSE(about.isLoaded());
  ASSERT_NO_FATAL_FAILURE(tabTo("Command2"));
  pressEnter();
  ASSERT_EQ(mainWindow().List1->count(), entries + 1) << "Enter on Add added nothing";
  EXPECT_EQ(mainWindow().List1->item(entries)->text(), "z");
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAButton,
                         ::testing::Values(EnterKey{"Return", XK_Return}, EnterKey{"KeypadEnter", XK_KP_Enter}),
                         [](const ::testing::TestParamInfo<EnterKey>& info) { return std::string(info.param.name); });

}  // namespace
