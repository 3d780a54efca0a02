// A GIF joined from lossless FFV1 segments: their frames decoded in order
// and handed to the GIF writer (gif_video_writer.h) as a run hands it the
// drawn ones, so that the one palette is made from all of them, then
// each frame mapped onto it. The same frames give the same GIF as one
// run that writes it directly.
#pragma once

#include <optional>
#include <string>

#include "tools/credits_render/cli/join_options.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// Writes `file`, which becomes join.out once complete; the segments have
// been checked (segment_join.h). Each frame lasts as long as the first
// segment's first frame, in whole milliseconds.
std::optional<Problem> decodeSegmentsIntoGif(const JoinOptions& join, const std::string& file);

}  // namespace credits_render
