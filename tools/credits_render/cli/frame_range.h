// --start, --end and --frames: which frames a run draws. A run may begin
// at any frame; the frames before it are stepped, not drawn, so frame N
// of any run is frame N of a run from the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// The latest first frame, 38 days into the animation at the timer's
// 33 ms: stepping to it takes a few seconds (about 40 ns a frame). How
// many frames a run then draws is not bounded.
constexpr std::int64_t kFirstFrameLimit = 100'000'000;
constexpr std::int64_t kDefaultFrameCount = 300;

// The options as written, each absent when not given.
struct FrameRangeArguments {
  std::optional<std::string> start;
  std::optional<std::string> end;     // the last frame drawn, included
  std::optional<std::string> frames;  // how many, from start
};

// The frames start to start + count - 1.
struct FrameRange {
  std::int64_t start = 1;
  std::int64_t count = kDefaultFrameCount;
};

// A usage problem when the arguments name no range, or one that starts
// after kFirstFrameLimit.
std::optional<Problem> readFrameRange(const FrameRangeArguments& given, FrameRange& range);

}  // namespace credits_render
