// The segments' packets copied into one file of their container, each
// segment's timestamps moved on by where the segments before it end, so
// that the joined file has one stream whose frames follow on without a
// gap: a key frame where each segment began, and decoding timestamps
// that only grow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/cli/join_options.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// How far the first decoding timestamps of a segment come before its
// first frame is shown, in its time base: with B-frames, the frames the
// encoder holds back to reorder. An H.264 segment of one or two frames
// has none, a longer one two frames' worth; the joined stream gives each
// segment the greatest lead, so that decoding timestamps only grow.
using DecodingLead = std::int64_t;

// Writes `file`, which becomes join.out once complete; the segments have
// been checked (segment_join.h), and `lead` is the greatest of theirs.
std::optional<Problem> copySegments(const JoinOptions& join, const std::string& file, DecodingLead lead);

}  // namespace credits_render
