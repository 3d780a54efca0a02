// The one line of a run that a stop signal stopped: where the drawing
// stopped and how many frames its outputs keep. Said the same way by a
// run in one process and by an export split between processes, whose
// video keeps the frames drawn from its first on.
#pragma once

#include <cstdint>
#include <string>

#include "tools/credits_render/cli/frame_range.h"

namespace credits_render {

// `frames` are the frames the run was asked for, `kept` how many from
// their first its outputs keep: none, some, or all of them (the signal
// came after the last frame was drawn).
std::string stopReport(int signal, const FrameRange& frames, std::int64_t kept);

}  // namespace credits_render
