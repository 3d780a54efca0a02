/*
 * Turns the texts of --start, --end and --frames into a first frame and a count. The start is
 * settled first, because the end and the count are both checked against it. The result is built in
 * a local range and assigned to the caller's only on success, so a refused command line leaves
 * that range as it was.
 */
#include "tools/credits_render/cli/frame_range.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace credits_render {
namespace {

// Decimal digits only, at least 1.
std::optional<std::int64_t> atLeastOne(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too many for 64 bits make from_chars report an error, and 0 passes the digit test
  // above, so both are turned away here.
  if (status != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

Problem notAtLeastOne(const std::string& option, const std::string& text) {
  return usageProblem(option + " wants a whole number of at least 1, not '" + text + "'");
}

}  // namespace

std::optional<Problem> readFrameRange(const FrameRangeArguments& given, FrameRange& range) {
  if (given.end && given.frames) return usageProblem("--end and --frames both say where the run ends; give one");
  FrameRange chosen;
  if (given.start) {
    const auto start = atLeastOne(*given.start);
    if (!start || *start > kFirstFrameLimit) {
      return usageProblem("--start wants a frame number from 1 to " + std::to_string(kFirstFrameLimit) + ", not '" +
                          *given.start + "'");
    }
    chosen.start = *start;
  }
  if (given.end) {
    const auto end = atLeastOne(*given.end);
    if (!end) return notAtLeastOne("--end", *given.end);
    if (*end < chosen.start) {
      return usageProblem("--end " + *given.end + " is before the first frame (" + std::to_string(chosen.start) + ")");
    }
    // Both ends are drawn, hence the + 1: --start 10 --end 12 gives 3 frames. With 1 <= start <=
    // end the count is at least 1 and cannot overflow.
    chosen.count = *end - chosen.start + 1;
  } else if (given.frames) {
    const auto count = atLeastOne(*given.frames);
    if (!count) return notAtLeastOne("--frames", *given.frames);
    // The last frame's number must fit the frame counter.
    if (*count > std::numeric_limits<std::int64_t>::max() - chosen.start + 1) {
      return usageProblem("--frames " + *given.frames + " from frame " + std::to_string(chosen.start) +
                          " go past the highest frame number");
    }
    chosen.count = *count;
  }
  range = chosen;
  return std::nullopt;
}

}  // namespace credits_render
