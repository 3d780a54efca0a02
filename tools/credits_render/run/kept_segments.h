// What an export split between processes keeps when a stop signal stops
// its workers: the frames from the run's first on with no gap, as a run
// in one process keeps the frames it drew. Each worker finishes its
// segment with the frames it drew, from its range's first; the kept
// segments are those whose workers drew their whole ranges, in order, and
// the first one cut short. None after it is kept, as its frames would
// not follow on; a segment with no frame ends the stretch and is not
// kept itself, so a first segment with none keeps nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/credits_render/cli/frame_range.h"

namespace credits_render {

struct KeptSegments {
  std::size_t count = 0;    // the first `count` segments are joined
  std::int64_t frames = 0;  // the frames they hold
};

// `drawn[k]` is the frames the worker of `ranges[k]` drew, at most its
// range's count.
KeptSegments keptSegments(const std::vector<FrameRange>& ranges, const std::vector<std::int64_t>& drawn);

}  // namespace credits_render
