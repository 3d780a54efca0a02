// OpenGL through Qt needs a display connection even for offscreen work.
// Before the application object is made, the platforms Qt would try are
// tried here, in Qt's order: Qt ends the process when it can start none,
// and a platform that cannot be reached makes noise on stderr as Qt tries
// it. The ones that cannot be reached are taken out of Qt's list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/render_problem.h"

namespace credits_render {

// The entries of Qt's platform list, in order: QT_QPA_PLATFORM split at
// ';' (empty entries dropped, as Qt drops them), or, when it is empty,
// what this Qt tries by itself: "wayland" then "xcb" in a Wayland session
// (XDG_SESSION_TYPE), else "xcb". An entry may carry arguments after ':'.
std::vector<std::string> platformsToTry(const std::string& qpaPlatform, const std::string& sessionType);

// The plugin an entry names, as Qt looks it up: before any ':', in lower
// case.
std::string pluginName(const std::string& entry);

// Tries the display of each platform in the list. When none can be used, a
// failure naming each platform tried and why; else sets QT_QPA_PLATFORM
// to the entries left, in their order. A platform of another kind
// (offscreen, eglfs, a name Qt may not know) is left for Qt to try.
std::optional<Problem> checkDisplay();

}  // namespace credits_render
