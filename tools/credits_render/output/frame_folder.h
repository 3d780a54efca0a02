// The frame images already in a --png folder that this run would not
// write over: those of a run with more frames, another --every or other
// digits. Left beside the new ones they would be taken for frames of this
// run (a tool reading DIR/frame-%06d.png takes them all), so the run
// refuses the folder, unless it is asked to remove them first.
#pragma once

#include <optional>

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/output/frame_names.h"

namespace credits_render {

// A usage problem naming the first such file (in name order) and how many
// there are; with `remove`, removes them instead, and a failure when one
// cannot be removed.
std::optional<Problem> clearOtherFrames(const FrameNames& names, bool remove);

}  // namespace credits_render
