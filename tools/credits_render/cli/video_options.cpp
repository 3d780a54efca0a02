/*
 * Checks the texts of the video options against the format that the file's extension selects, and
 * against one another, and fills a VideoOptions from them. readVideoArguments() finds the format
 * first, because the rate, quality and loop readers all judge by it. The result is built in a
 * local object and handed over only when every check has passed, so a problem leaves the caller's
 * video as it was. checkVideoFrameSize() runs after that, once the frame's size is known too.
 */
#include "tools/credits_render/cli/video_options.h"

#include <algorithm>
#include <charconv>
#include <utility>


namespace credits_render {
namespace {

// Takes digits only, so a minus sign or blank fails; a number too large for int fails as well,
// through from_chars' status.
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
  // Settled before choosable is looked at, so a lossless format fails only when --quality is
  // given: .webm gets 22 here, .mkv 0.
  if (!text) {
    out = scale.byDefault;
    return std::nullopt;
  }
  const std::string extension(format.extension);
  if (!scale.choosable) return usageProblem("--quality does not apply to " + extension + ", which is lossless");
  // For .gif the range is 4 to 256, so "3" is refused.
  const auto value = numberIn(*text, scale.lowest, scale.highest);
  if (!value) {
    return usageProblem("--quality for " + extension + " wants a whole number from " + std::to_string(scale.lowest) +
                        " to " + std::to_string(scale.highest) + ", not '" + *text + "'");
  }
  out = *value;
  return std::nullopt;
}

// --fps or --interval; a GIF's frames last at least 2 hundredths.
std::optional<Problem> readRate(const VideoArguments& given, const VideoFormat& format, FrameRate& out) {
  if (given.fps && given.interval) return usageProblem("--fps and --interval both set the frame rate: give one");
  if (given.fps) {
    std::string why;
    const auto rate = parseFrameRate(*given.fps, why);
    if (!rate) return usageProblem("--fps '" + *given.fps + "' " + why);
    out = *rate;
  }
  if (given.interval) {
    const auto interval = numberIn(*given.interval, timer_interval::kShortestMs, timer_interval::kLongestMs);
    if (!interval) {
      return usageProblem("--interval wants milliseconds from " + std::to_string(timer_interval::kShortestMs) +
                          " to " + std::to_string(timer_interval::kLongestMs) + ", not '" + *given.interval + "'");
    }
    out = frameRateOfInterval(*interval);
  }
  // The check works on the rate, so it covers both options; asked only puts the user's own wording
  // in the message.
  if (format.kind == VideoKind::Gif && !atMostFps(out, kGifFastestFps)) {
    const std::string asked = given.fps ? "--fps " + *given.fps : "--interval " + *given.interval;
    return usageProblem(asked + ": a GIF plays at most " + std::to_string(kGifFastestFps) +
                        " frames a second (each frame at least " + std::to_string(kGifShortestFrameHundredths * 10) +
                        " ms), as browsers show shorter GIF frames for 100 ms");
  }
  return std::nullopt;
}

std::optional<Problem> readLoop(const VideoFormat& format, const std::optional<std::string>& text, int& out) {
  if (!text) return std::nullopt;
  // Refused for the other formats whatever the value, even "-1".
  if (format.kind != VideoKind::Gif) {
    return usageProblem("--loop applies to .gif alone, not to " + std::string(format.extension));
  }
  // "-1" is compared as text because numberIn() takes no sign.
  const auto repeats = *text == "-1" ? std::optional(kGifPlayOnce) : numberIn(*text, 0, kGifMostRepeats);
  if (!repeats) {
    return usageProblem("--loop wants -1 (play once), 0 (for ever) or the repeats up to " +
                        std::to_string(kGifMostRepeats) + ", not '" + *text + "'");
  }
  out = *repeats;
  return std::nullopt;
}

}  // namespace

std::optional<Problem> readVideoArguments(const VideoArguments& given, std::optional<VideoOptions>& video) {
  // Without a file the video stays empty, which the caller reads as no video; an option that would
  // have no effect is named instead of ignored.
  if (!given.file) {
    if (given.fps) return usageProblem("--fps needs --video");
    if (given.interval) return usageProblem("--interval needs --video");
    if (given.quality) return usageProblem("--quality needs --video");
    if (given.loop) return usageProblem("--loop needs --video");
    if (given.audio) return usageProblem("--audio needs --video");
    return std::nullopt;
  }
  const VideoFormat* format = videoFormatFor(*given.file);
  if (format == nullptr) {
    return usageProblem("--video " + *given.file + ": unknown extension; known are " + knownVideoExtensions());
  }
  VideoOptions chosen;
  chosen.file = *given.file;
  chosen.format = *format;
  if (auto problem = readRate(given, *format, chosen.rate)) return problem;
  if (auto problem = readQuality(*format, given.quality, chosen.quality)) return problem;
  if (auto problem = readLoop(*format, given.loop, chosen.loop)) return problem;
  if (given.audio && format->kind == VideoKind::Gif) {
    return usageProblem("--audio does not apply to .gif, which has no sound track (.webm, .mp4 and .mkv have one)");
  }
  chosen.audioFile = given.audio;
  video = std::move(chosen);
  return std::nullopt;
}

// Takes the size as drawn; frameTooLarge() rounds odd sides up where the format needs it, so
// 465x291 is judged as 466x292 for .mp4.
std::optional<Problem> checkVideoFrameSize(const VideoOptions& video, int width, int height) {
  if (auto why = frameTooLarge(video.format, width, height)) return usageProblem(*why);
  return std::nullopt;
}

}  // namespace credits_render
