// Where the frames are drawn. The frames need no display: unless the user
// chooses a platform (QT_QPA_PLATFORM), they are drawn with no display
// server, through EGL on Mesa's surfaceless platform, under Qt's offscreen
// platform, which then makes no GL; whatever DISPLAY and WAYLAND_DISPLAY
// say, a run does not depend on a session it has no use for. A platform
// the user chooses is used: before the application object is made, the
// displays of the platforms in that list are tried
// (platform/process/display_check.h) and the ones that cannot be reached
// are taken out of Qt's list; when none can be reached and no display
// server is named at all, EGL draws without one as well.
#pragma once

#include <optional>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// With no platform chosen, starts EGL's surfaceless display and sets
// QT_QPA_PLATFORM to "offscreen"; a failure when EGL cannot draw. With a
// platform list, tries the display of each entry. When none can be used
// and no server is named, draws with no server as above; when that fails
// too, or a server is named but cannot be used, a failure naming each
// platform tried and why. Else sets QT_QPA_PLATFORM to the entries left,
// in their order. A platform of another kind (offscreen, eglfs, a name Qt
// may not know) is left for Qt to try.
std::optional<Problem> checkDisplay();

}  // namespace credits_render
