#include "tools/credits_render/cli/frame_range.h"

#include <algorithm>
#include <charconv>

namespace credits_render {
namespace {

const std::string kLimitText = std::to_string(kLastFrameLimit);

// Decimal digits only, at least 1.
std::optional<std::int64_t> atLeastOne(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::optional<std::int64_t> frameNumber(const std::string& text) {
  const auto value = atLeastOne(text);
  return value && *value <= kLastFrameLimit ? value : std::nullopt;
}

Problem notAFrame(const std::string& option, const std::string& text) {
  return usageProblem(option + " wants a frame number from 1 to " + kLimitText + ", not '" + text + "'");
}

}  // namespace

std::optional<Problem> readFrameRange(const FrameRangeArguments& given, FrameRange& range) {
  if (given.end && given.frames) return usageProblem("--end and --frames both say where the run ends; give one");
  FrameRange chosen;
  if (given.start) {
    const auto start = frameNumber(*given.start);
    if (!start) return notAFrame("--start", *given.start);
    chosen.start = *start;
  }
  if (given.end) {
    const auto end = frameNumber(*given.end);
    if (!end) return notAFrame("--end", *given.end);
    if (*end < chosen.start) {
      return usageProblem("--end " + *given.end + " is before the first frame (" + std::to_string(chosen.start) + ")");
    }
    chosen.count = *end - chosen.start + 1;
  } else if (given.frames) {
    const auto count = atLeastOne(*given.frames);
    if (!count) return usageProblem("--frames wants a whole number of at least 1, not '" + *given.frames + "'");
    if (*count > kLastFrameLimit - chosen.start + 1) {
      return usageProblem("--frames " + *given.frames + " from frame " + std::to_string(chosen.start) +
                          " would end after frame " + kLimitText + ", the last a run may draw");
    }
    chosen.count = *count;
  }
  // Only the default count can still reach past the limit.
  if (chosen.count > kLastFrameLimit - chosen.start + 1) {
    return usageProblem("--start " + std::to_string(chosen.start) + " with the default " +
                        std::to_string(kDefaultFrameCount) + " frames would end after frame " + kLimitText +
                        ", the last a run may draw; --end or --frames ends it sooner");
  }
  range = chosen;
  return std::nullopt;
}

}  // namespace credits_render
