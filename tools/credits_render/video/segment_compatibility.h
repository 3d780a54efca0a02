// Whether a segment's stream can follow another's in one stream when
// their packets are copied: the same codec with the same parameters and
// the same headers (an H.264 SPS and PPS, FFV1's configuration record),
// the same size and pixel format, the same clock.
#pragma once

#include <optional>
#include <string>

struct AVStream;

namespace credits_render {

// What the first difference is, as "its size is 640x360, not 466x292 as
// in FIRSTNAME", or nothing when the streams can be joined.
std::optional<std::string> firstDifference(const AVStream& first, const AVStream& other,
                                           const std::string& firstName);

// "h264", "vp9": FFmpeg's name of the codec.
std::string codecName(int codecId);

}  // namespace credits_render
