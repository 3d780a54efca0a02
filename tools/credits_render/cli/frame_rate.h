// A video's frame rate as an exact ratio: 30000 frames every 1001 seconds
// is 29.97 fps with no rounding, so that frame n falls at n x 1001/30000 s
// however long the video runs. --fps reads it; --interval MS is the rate
// 1000/MS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scene/timer_interval.h"

namespace credits_render {

// `frames` frames every `seconds` seconds, in lowest terms.
struct FrameRate {
  std::int32_t frames = 0;
  std::int32_t seconds = 1;
  friend bool operator==(FrameRate a, FrameRate b) { return a.frames == b.frames && a.seconds == b.seconds; }
};

// The rates --interval gives, from one frame a second (its longest, 1000
// ms) to a thousand (its shortest, 1 ms); --fps takes the same range.
inline constexpr int kSlowestFps = 1000 / timer_interval::kLongestMs;
inline constexpr int kFastestFps = 1000 / timer_interval::kShortestMs;
static_assert(1000 % timer_interval::kLongestMs == 0 && 1000 % timer_interval::kShortestMs == 0);

// A decimal has at most this many places, and each side of a ratio is at
// most kLargestRatioPart: enough for any rate an editor offers, and both
// fit the 32-bit time bases the containers keep.
inline constexpr int kMostDecimalPlaces = 3;
inline constexpr std::int64_t kLargestRatioPart = 1000000;

// One frame every `ms` milliseconds.
FrameRate frameRateOfInterval(int ms);

// --fps's text: a whole number ("30"), a decimal ("12.5", made the exact
// 25/2) or a ratio ("30000/1001"). The decimals that name the NTSC rates,
// 23.976 (or 23.98), 29.97, 47.952, 59.94 and 119.88, are the rates
// 24000/1001, 30000/1001, ... that they round. None when the text is none
// of these or the rate is outside kSlowestFps to kFastestFps; `why` then
// says which.
std::optional<FrameRate> parseFrameRate(std::string_view text, std::string& why);

// "30" for a whole rate, "30000/1001" for any other.
std::string frameRateText(FrameRate rate);

// Whether the rate is at most `fps` frames a second.
inline bool atMostFps(FrameRate rate, int fps) {
  return static_cast<std::int64_t>(rate.frames) <= static_cast<std::int64_t>(fps) * rate.seconds;
}

}  // namespace credits_render
