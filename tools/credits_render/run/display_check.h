// Where the frames are drawn. Before the application object is made, the
// displays of the platforms Qt would try are tried (platform/process/display_check.h)
// and the ones that cannot be reached are taken out of Qt's list. When none
// can be reached and no display server is named at all (neither DISPLAY
// nor WAYLAND_DISPLAY is set), the frames are drawn with no server: through
// EGL on Mesa's surfaceless platform, under Qt's offscreen platform, which
// then makes no GL.
#pragma once

#include <optional>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// Tries the display of each platform in Qt's list. When none can be used
// and no server is named, starts EGL's surfaceless display and sets
// QT_QPA_PLATFORM to "offscreen"; when that fails too, or a server is
// named but cannot be used, a failure naming each platform tried and why.
// Else sets QT_QPA_PLATFORM to the entries left, in their order. A
// platform of another kind (offscreen, eglfs, a name Qt may not know) is
// left for Qt to try.
std::optional<Problem> checkDisplay();

}  // namespace credits_render
