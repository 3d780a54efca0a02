// The platforms credits-render tries before Qt starts: Qt's list, in Qt's
// order, and the plugin each entry names.
#include <gtest/gtest.h>

#include "tools/credits_render/display_check.h"

namespace credits_render {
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

}  // namespace
}  // namespace credits_render
