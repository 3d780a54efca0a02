// Where the frames are drawn. Before the application object is made, the
// platforms Qt would try are tried here, in Qt's order: Qt ends the
// process when it can start none, and a platform that cannot be reached
// makes noise on stderr as Qt tries it. The ones that cannot be reached
// are taken out of Qt's list. When none can be reached and no display
// server is named at all (neither DISPLAY nor WAYLAND_DISPLAY is set),
// the frames are drawn with no server: through EGL on Mesa's surfaceless
// platform, under Qt's offscreen platform, which then makes no GL.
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

// Tries the display of each platform in the list. When none can be used
// and no server is named, starts EGL's surfaceless display and sets
// QT_QPA_PLATFORM to "offscreen"; when that fails too, or a server is
// named but cannot be used, a failure naming each platform tried and why.
// Else sets QT_QPA_PLATFORM to the entries left, in their order. A
// platform of another kind (offscreen, eglfs, a name Qt may not know) is
// left for Qt to try.
std::optional<Problem> checkDisplay();

}  // namespace credits_render
