// `credits-render --join OUT SEGMENTS...`: the paths compared, then the
// segments joined (video/segment_join.h). It draws nothing, so it needs
// neither the application object nor a display.
#pragma once

#include "tools/credits_render/cli/join_options.h"

namespace credits_render {

// Returns the exit code; a problem has been reported on stderr. A stop
// signal ends it at once, without the output (run/stop_signals.h).
int runJoin(const JoinOptions& join);

}  // namespace credits_render
