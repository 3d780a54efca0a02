// The segments' packets copied into one file of their container, each
// segment's timestamps moved on by where the segments before it end, so
// that the joined file has one stream whose frames follow on without a
// gap: a key frame where each segment began, and decoding timestamps
// that only grow.
#pragma once

#include <optional>
#include <string>

#include "tools/credits_render/cli/join_options.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// Writes `file`, which becomes join.out once complete; the segments have
// been checked (segment_join.h).
std::optional<Problem> copySegments(const JoinOptions& join, const std::string& file);

}  // namespace credits_render
