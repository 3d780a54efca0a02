// The About window under a real window manager: what it asks of it (a
// fixed dialog of the main window, left out of taskbars and pagers), read
// back from the X server, and what comes of what a user asks of the window
// manager: to minimise About, to make it fill the screen, to activate or
// click the disabled main window.
#include <X11/keysym.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "real_keys_fixture.h"
#include "x_window_properties.h"

namespace {

constexpr int kPatienceMs = 10000;

// The Motif hints' bits (Xm/MwmUtil.h): which fields count, the functions
// and the decorations.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationAll = 1U << 0;
constexpr std::uint32_t kDecorationResizeHandles = 1U << 2;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMinimise = 1U << 5;
constexpr std::uint32_t kDecorationMaximise = 1U << 6;

class AboutUnderTheWindowManager : public RealKeysTest {
 protected:
  static std::uintptr_t id(QWidget& window) { return window.winId(); }

  // Opens About and waits until the window manager has taken its request
  // to be left out of the taskbar, which the window sends once mapped.
  AboutWindow& openManagedAbout() {
    openAbout();
    AboutWindow& about = aboutWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return x_.hasAtom(id(about), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"); }, kPatienceMs))
        << "the window manager never left About out of the taskbar";
    return about;
  }

  // Waits until the window manager has handled every request sent to it
  // before. It handles them in order, so a state that it changes at once
  // (above the other windows, toggled) marks the point.
  void waitForTheWindowManager(QWidget& window) {
    const auto above = [&] { return x_.hasAtom(id(window), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"); };
    const bool before = above();
    input().requestStates(id(window), XTestInput::StateChange::Toggle, "_NET_WM_STATE_ABOVE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return above() != before; }, kPatienceMs))
        << "the window manager never answered";
  }

  XWindowProperties x_;
};

TEST_F(AboutUnderTheWindowManager, IsAFixedDialogOfTheMainWindowLeftOutOfTaskbarsAndPagers) {
  AboutWindow& about = openManagedAbout();
  const std::uintptr_t window = id(about);
  const std::vector<std::string> types = x_.atoms(window, "_NET_WM_WINDOW_TYPE");
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), "_NET_WM_WINDOW_TYPE_DIALOG");
  EXPECT_TRUE(x_.hasAtom(window, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER"));
  EXPECT_EQ(x_.transientFor(window), id(mainWindow()));

  const std::vector<std::uint32_t> motif = x_.values(window, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3U);
  EXPECT_EQ(motif[0] & (kHintsFunctions | kHintsDecorations), kHintsFunctions | kHintsDecorations);
  EXPECT_EQ(motif[1], kFunctionMove | kFunctionClose) << "functions: move and close only";
  EXPECT_EQ(motif[2] & (kDecorationAll | kDecorationResizeHandles | kDecorationMinimise | kDecorationMaximise), 0U)
      << "decorations " << motif[2];
  EXPECT_TRUE(motif[2] & kDecorationTitle);

  const XWindowProperties::SizeHints hints = x_.normalHints(window);
  EXPECT_EQ(hints.minimum, about.size());
  EXPECT_EQ(hints.maximum, about.size());

  // What the window manager made of it.
  const std::vector<std::string> allowed = x_.atoms(window, "_NET_WM_ALLOWED_ACTIONS");
  ASSERT_FALSE(allowed.empty());
  for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
    EXPECT_EQ(std::count(allowed.begin(), allowed.end(), action), 0) << action;
  }
}

struct FillTheScreen {
  const char* name;
  const char* state;
  const char* secondState;
};

void PrintTo(const FillTheScreen& request, std::ostream* os) { *os << request.name; }

class FillingTheScreen : public AboutUnderTheWindowManager, public ::testing::WithParamInterface<FillTheScreen> {};

// Both window managers tried grant full screen to a dialog (IceWM resizes
// it to the screen): the program undoes it.
TEST_P(FillingTheScreen, IsRefusedOrUndoneAndAboutKeepsItsSize) {
  AboutWindow& about = openManagedAbout();
  const QSize fixed = x_.size(id(about));
  const FillTheScreen& request = GetParam();
  input().requestStates(id(about), XTestInput::StateChange::Add, request.state, request.secondState);
  waitForTheWindowManager(about);
  const auto inState = [&](const char* state) {
    return state != nullptr && x_.hasAtom(id(about), "_NET_WM_STATE", state);
  };
  // The server's state first; the program learns of it a little later.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !inState(request.state) && !inState(request.secondState) && x_.size(id(about)) == fixed; },
      kPatienceMs))
      << "About stays in " << request.state << " at " << x_.size(id(about)).width() << " x "
      << x_.size(id(about)).height();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !(about.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) && about.size() == fixed; },
      kPatienceMs))
      << "the program takes About for full screen or maximised";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FillingTheScreen,
    ::testing::Values(FillTheScreen{"FullScreen", "_NET_WM_STATE_FULLSCREEN", nullptr},
                      FillTheScreen{"Maximised", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}),
    [](const ::testing::TestParamInfo<FillTheScreen>& info) { return std::string(info.param.name); });

// IceWM refuses the minimise (About offers no such function); openbox
// minimises About, and the main window with it, its owner.
TEST_F(AboutUnderTheWindowManager, MinimisedComesBackWithTheKeyboardWhenTheMainWindowIsActivated) {
  AboutWindow& about = openManagedAbout();
  input().requestMinimise(id(about));
  waitForTheWindowManager(about);
  if (x_.wmState(id(about)) == XWindowProperties::WmState::Iconic) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isMinimized(); }, kPatienceMs));
    // The ticks go on, and draw nothing.
    const long frames = aboutForm().framesDrawn();
    QSignalSpy ticks(about.Timer1, &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 5; }, kPatienceMs));
    EXPECT_EQ(aboutForm().framesDrawn(), frames) << "a minimised About drew frames";
  }

  // As a click on the main window's taskbar entry.
  input().requestActivate(id(mainWindow()));
  waitForTheWindowManager(mainWindow());
  EXPECT_TRUE(becomesActive(about)) << "the main window kept the keyboard";
  EXPECT_EQ(x_.wmState(id(about)), XWindowProperties::WmState::Normal);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isMinimized(); }, kPatienceMs));
  const long frames = aboutForm().framesDrawn();
  EXPECT_TRUE(QTest::qWaitFor([&] { return aboutForm().framesDrawn() > frames; }, kPatienceMs))
      << "no frame after About came back";
  press(XK_Escape);
  EXPECT_FALSE(aboutForm().isLoaded());
}

TEST_F(AboutUnderTheWindowManager, AClickOnTheDisabledMainWindowGivesAboutTheKeyboard) {
  // Beside About, where a click reaches it.
  mainWindow().move(800, 560);
  AboutWindow& about = openManagedAbout();
  click(*mainWindow().List1);
  EXPECT_TRUE(becomesActive(about)) << "the main window kept the keyboard";
  // The window manager's stacking order, from the bottom up.
  const std::vector<std::uint32_t> stacking = x_.values(x_.root(), "_NET_CLIENT_LIST_STACKING");
  const auto place = [&](QWidget& window) { return std::find(stacking.begin(), stacking.end(), id(window)); };
  EXPECT_GT(place(about), place(mainWindow())) << "About is not above the main window";
  press(XK_Escape);
  EXPECT_FALSE(aboutForm().isLoaded());
}

}  // namespace
