// The platforms the programs try before Qt starts: Qt's list, in Qt's
// order, the plugin each entry names, and the list a command line names.
#include <gtest/gtest.h>

#include "platform/process/display_check.h"

namespace platform {
namespace {

using Entries = std::vector<std::string>;

TEST(PlatformList, IsQtsOwnListOrWhatQtTriesWithoutOne) {
  EXPECT_EQ(platformsToTry("", ""), Entries{"xcb"});
  EXPECT_EQ(platformsToTry("", "x11"), Entries{"xcb"});
  // A Wayland session: Wayland first, X11 as the fallback.
  EXPECT_EQ(platformsToTry("", "wayland"), (Entries{"wayland", "xcb"}));
  // Qt's fallback list, in its order; empty entries are no platform.
  EXPECT_EQ(platformsToTry("wayland;xcb", "x11"), (Entries{"wayland", "xcb"}));
  EXPECT_EQ(platformsToTry(";xcb;", ""), Entries{"xcb"});
  EXPECT_EQ(platformsToTry("xcbxyz", ""), Entries{"xcbxyz"});
}

TEST(PlatformList, AnEntryNamesItsPluginBeforeItsArgumentsInLowerCase) {
  EXPECT_EQ(pluginName("xcb"), "xcb");
  EXPECT_EQ(pluginName("XCB:foo=1"), "xcb");
  EXPECT_EQ(pluginName("wayland-egl"), "wayland-egl");
  // No prefix is a platform: this is a plugin Qt does not have.
  EXPECT_EQ(pluginName("xcbxyz"), "xcbxyz");
  EXPECT_EQ(pluginName(" xcb"), " xcb");
}

// Qt takes the last -platform (or --platform) over QT_QPA_PLATFORM; a
// -platform with no value after it names nothing.
TEST(PlatformList, TheCommandLinesLastPlatformIsTheOneQtIsGiven) {
  struct Line {
    std::vector<std::string> words;
    int argument;
  };
  for (Line line : {Line{{"credits"}, -1}, Line{{"credits", "-platform", "offscreen"}, 2},
                    Line{{"credits", "--platform", "xcb", "-platform", "wayland;xcb"}, 4},
                    Line{{"credits", "-style", "fusion", "-platform"}, -1}}) {
    std::vector<char*> argv;
    for (std::string& word : line.words) argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    EXPECT_EQ(platformArgument(argc, argv.data()), line.argument) << line.words.back();
    if (line.argument >= 0) {
      EXPECT_EQ(platformsAsked(argc, argv.data()), line.words[line.argument]);
    }
  }
}

}  // namespace
}  // namespace platform
