// OpenGL through Qt needs a display connection even for offscreen work.
// Checked before the application object is made, since Qt ends the process
// when it finds none.
#pragma once

#include <optional>

#include "tools/credits_render/render_problem.h"

namespace credits_render {

// A failure saying a display is needed (a virtual one serves) when the
// display Qt would use cannot be reached; nothing when it can.
std::optional<Problem> checkDisplay();

}  // namespace credits_render
