#include "tools/credits_render/cli/video_options.h"

#include <algorithm>
#include <charconv>

#include "scene/timer_interval.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/video_format.h"

namespace credits_render {
namespace {

std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

std::optional<Problem> readQuality(const VideoFormat& format, const std::optional<std::string>& text, int& out) {
  const QualityScale& scale = format.quality;
  if (!text) {
    out = scale.byDefault;
    return std::nullopt;
  }
  const std::string extension(format.extension);
  if (!scale.choosable) return usageProblem("--quality does not apply to " + extension + ", which is lossless");
  const auto value = numberIn(*text, scale.lowest, scale.highest);
  if (!value) {
    return usageProblem("--quality for " + extension + " wants a whole number from " + std::to_string(scale.lowest) +
                        " to " + std::to_string(scale.highest) + ", not '" + *text + "'");
  }
  out = *value;
  return std::nullopt;
}

}  // namespace

std::optional<Problem> readVideoArguments(const VideoArguments& given, RenderOptions& options) {
  if (!given.file) {
    if (given.interval) return usageProblem("--interval needs --video");
    if (given.quality) return usageProblem("--quality needs --video");
    return std::nullopt;
  }
  const VideoFormat* format = videoFormatFor(*given.file);
  if (format == nullptr) {
    return usageProblem("--video " + *given.file + ": unknown extension; known are " + knownVideoExtensions());
  }
  options.videoFile = given.file;
  if (given.interval) {
    const auto interval = numberIn(*given.interval, timer_interval::kShortestMs, timer_interval::kLongestMs);
    if (!interval) {
      return usageProblem("--interval wants milliseconds from " + std::to_string(timer_interval::kShortestMs) +
                          " to " + std::to_string(timer_interval::kLongestMs) + ", not '" + *given.interval + "'");
    }
    options.intervalMs = *interval;
  }
  return readQuality(*format, given.quality, options.videoQuality);
}

std::string videoUsageText() {
  return "  --video FILE          write the frames as one video; the extension chooses the format:\n"
         "                          .webm  VP9, yuv420p\n"
         "                          .mp4   H.264, yuv420p, index at the front (plays while it downloads)\n"
         "                          .mkv   FFV1, lossless RGB (bgr0), for editing\n"
         "                          .gif   animated GIF with one palette made from all frames\n"
         "                        yuv420p needs even sides: an odd width or height gets one more\n"
         "                        column or row, a copy of the last, so 465x291 is encoded as 466x292\n"
         "  --interval MS         with --video: each frame lasts MS milliseconds, 1 to 1000 (default 33,\n"
         "                        the About window's timer); timestamps count whole milliseconds.\n"
         "                        A GIF counts hundredths: MS is rounded to 10 ms, and is at least 20 ms,\n"
         "                        as viewers show shorter frames for 100 ms\n"
         "  --quality Q           with --video:\n"
         "                          .webm  CRF 0 (best, biggest) to 63 (default 22)\n"
         "                          .mp4   CRF 0 (lossless) to 51 (default 15)\n"
         "                          .mkv   not taken: always lossless\n"
         "                          .gif   colours in the palette, 4 to 256 (default 256, one of them\n"
         "                                 kept transparent for the unchanged pixels between frames)\n";
}

}  // namespace credits_render
