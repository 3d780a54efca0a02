// One run of credits-render once its command line is understood and the
// application object exists: the names, the outputs, the About object with
// picMain offscreen, then frame after frame as its ticks would draw them.
#pragma once

#include "tools/credits_render/cli/options.h"

namespace credits_render {

// Returns the exit code; every problem has been reported on stderr.
int renderCredits(const RenderOptions& options);

}  // namespace credits_render
