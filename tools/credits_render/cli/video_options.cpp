#include "tools/credits_render/cli/video_options.h"

#include <algorithm>
#include <charconv>
#include <utility>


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

std::optional<Problem> readVideoArguments(const VideoArguments& given, std::optional<VideoOptions>& video) {
  if (!given.file) {
    if (given.interval) return usageProblem("--interval needs --video");
    if (given.quality) return usageProblem("--quality needs --video");
    return std::nullopt;
  }
  const VideoFormat* format = videoFormatFor(*given.file);
  if (format == nullptr) {
    return usageProblem("--video " + *given.file + ": unknown extension; known are " + knownVideoExtensions());
  }
  VideoOptions chosen;
  chosen.file = *given.file;
  chosen.format = *format;
  if (given.interval) {
    const auto interval = numberIn(*given.interval, timer_interval::kShortestMs, timer_interval::kLongestMs);
    if (!interval) {
      return usageProblem("--interval wants milliseconds from " + std::to_string(timer_interval::kShortestMs) +
                          " to " + std::to_string(timer_interval::kLongestMs) + ", not '" + *given.interval + "'");
    }
    chosen.intervalMs = *interval;
  }
  if (auto problem = readQuality(*format, given.quality, chosen.quality)) return problem;
  video = std::move(chosen);
  return std::nullopt;
}

std::optional<Problem> checkVideoFrameSize(const VideoOptions& video, int width, int height) {
  if (auto why = frameTooLarge(video.format, width, height)) return usageProblem(*why);
  return std::nullopt;
}

}  // namespace credits_render
