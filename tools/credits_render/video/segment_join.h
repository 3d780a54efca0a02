// Segments of one video, each a file that a run wrote, joined into one
// video without encoding them again: the `--join OUT SEGMENTS...` command,
// and the last step of an export split between processes. The segments
// are checked first (the codec the output's extension wants, one video
// stream with the same parameters and headers as the first segment's,
// beginning with a key frame); then their packets are copied in order,
// each segment's timestamps moved on to where the one before it ends.
// A GIF cannot be copied, as its one palette is made from all frames: it
// is joined from lossless FFV1 segments, decoded in order into the GIF
// writer as if they were being drawn.
//
// The output is written under a temporary name and put in place once it
// is complete (output/staged_file.h): a join that fails leaves nothing.
#pragma once

#include <optional>

#include "tools/credits_render/cli/join_options.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

std::optional<Problem> joinSegments(const JoinOptions& join);

}  // namespace credits_render
