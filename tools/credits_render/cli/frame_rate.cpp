/*
 * Reads the text of a frame rate into an exact fraction, with integers throughout so that nothing
 * is rounded. A point, a slash or neither decides which reader takes the text. The ratio it gives
 * is checked for a zero divisor, then for its range, then, if it was a decimal, against the NTSC
 * names, and is reduced to lowest terms last. Each refusal puts its wording in `why`, which is
 * left alone on success.
 */
#include "tools/credits_render/cli/frame_rate.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace credits_render {
namespace {

// A rate as written, before it is checked and put in lowest terms.
struct Ratio {
  std::int64_t frames = 0;
  std::int64_t seconds = 1;
};

// TooLarge is kept apart from Malformed because such text is a proper number: the user is told the
// range, not how to write a rate.
enum class Reading { Read, Malformed, TooLarge };

// Decimal digits only; TooLarge for more than 64 bits hold.
Reading readDigits(std::string_view text, std::int64_t& value) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Reading::Malformed;
  }
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only digits get this far, so the one way left for from_chars to fail is a value that does not
  // fit.
  return status == std::errc{} && end == text.data() + text.size() ? Reading::Read : Reading::TooLarge;
}

Reading readDecimal(std::string_view text, std::size_t point, Ratio& ratio) {
  const std::string_view places = text.substr(point + 1);
  // Tested before the digits are read, which bounds the power of ten below and leaves the fraction
  // far too short to overflow.
  if (places.size() > static_cast<std::size_t>(kMostDecimalPlaces)) return Reading::Malformed;
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  const Reading wholeRead = readDigits(text.substr(0, point), whole);
  const Reading fractionRead = readDigits(places, fraction);
  // Empty text is malformed, so "30." and ".5" are both refused: the point needs digits on either
  // side.
  if (wholeRead == Reading::Malformed || fractionRead != Reading::Read) return Reading::Malformed;
  // A whole part this large is out of range whatever follows it.
  if (wholeRead == Reading::TooLarge || whole > kFastestFps) return Reading::TooLarge;
  ratio.seconds = 1;
  for (std::size_t k = 0; k < places.size(); ++k) ratio.seconds *= 10;
  // "12.5" gives seconds 10 and frames 12 x 10 + 5 = 125; parseFrameRate later reduces 125/10 to
  // 25/2.
  ratio.frames = whole * ratio.seconds + fraction;
  return Reading::Read;
}

Reading readRatio(std::string_view text, std::size_t slash, Ratio& ratio) {
  const Reading frames = readDigits(text.substr(0, slash), ratio.frames);
  const Reading seconds = readDigits(text.substr(slash + 1), ratio.seconds);
  // Both sides are read before either is judged, so a side that is not a number is reported as
  // malformed even when the other is too large.
  if (frames == Reading::Malformed || seconds == Reading::Malformed) return Reading::Malformed;
  return frames == Reading::Read && seconds == Reading::Read ? Reading::Read : Reading::TooLarge;
}

// The decimals that name the NTSC rates, each 1000/1001 of a whole rate.
struct NtscName {
  Ratio written;
  FrameRate rate;
};
constexpr NtscName kNtscNames[] = {
    {{23976, 1000}, {24000, 1001}}, {{2398, 100}, {24000, 1001}},   {{2997, 100}, {30000, 1001}},
    {{47952, 1000}, {48000, 1001}}, {{5994, 100}, {60000, 1001}},   {{11988, 100}, {120000, 1001}},
};

// Compares by cross-multiplying, so 29.97 and 29.970 (2997/100 and 29970/1000) are equal without
// being reduced. The products stay small because the caller passes only decimals already found to
// be in range.
bool sameValue(Ratio a, Ratio b) { return a.frames * b.seconds == b.frames * a.seconds; }

bool inRange(Ratio ratio) {
  // ratio.seconds >= 1 here, and both sides at most 2^63: compared by
  // whole division, exact for whole bounds, so that nothing overflows.
  if (ratio.frames / ratio.seconds < kSlowestFps) return false;
  // The second case admits the fastest rate itself. With a bound of 1000, 1000/1 has quotient 1,
  // equal to the seconds, and remainder 0, so it passes; 1001/1 has remainder 1 and is refused.
  return ratio.frames / kFastestFps < ratio.seconds ||
         (ratio.frames / kFastestFps == ratio.seconds && ratio.frames % kFastestFps == 0);
}

}  // namespace

FrameRate frameRateOfInterval(int ms) {
  // 40 ms shares the factor 40 with 1000 and gives 25/1; 33 ms shares none and gives 1000/33.
  const int common = std::gcd(1000, ms);
  return FrameRate{1000 / common, ms / common};
}

std::optional<FrameRate> parseFrameRate(std::string_view text, std::string& why) {
  const std::string range =
      "is not from " + std::to_string(kSlowestFps) + " to " + std::to_string(kFastestFps) + " frames a second";
  // The sign is set aside so that "-30" is told it is out of range, while "-abc" is still
  // malformed.
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  const std::size_t point = digits.find('.');
  const std::size_t slash = digits.find('/');
  Ratio ratio;
  const Reading reading = point != std::string_view::npos ? readDecimal(digits, point, ratio)
                          : slash != std::string_view::npos ? readRatio(digits, slash, ratio)
                                                             : readDigits(digits, ratio.frames);
  if (reading == Reading::Malformed) {
    why = "is not a whole number (30), a decimal of up to " + std::to_string(kMostDecimalPlaces) +
          " places (29.97) or a ratio (30000/1001)";
    return std::nullopt;
  }
  // This has to come before inRange, which divides by the seconds. When a side was too large, the
  // next test refuses the text without calling inRange.
  if (reading == Reading::Read && ratio.seconds == 0) {
    why = "divides by 0";
    return std::nullopt;
  }
  if (negative || reading == Reading::TooLarge || !inRange(ratio)) {
    why = range;
    return std::nullopt;
  }
  // Only a decimal is taken as an NTSC name: "29.97" becomes 30000/1001, while the ratio
  // "2997/100" is kept exactly as asked.
  if (point != std::string_view::npos) {
    for (const NtscName& name : kNtscNames) {
      if (sameValue(ratio, name.written)) return name.rate;
    }
  }
  // Reduced before the sides are measured, so that 60000000/2000000 is accepted as 30/1.
  const std::int64_t common = std::gcd(ratio.frames, ratio.seconds);
  ratio.frames /= common;
  ratio.seconds /= common;
  if (ratio.frames > kLargestRatioPart || ratio.seconds > kLargestRatioPart) {
    why = "has a side over " + std::to_string(kLargestRatioPart) + " in lowest terms";
    return std::nullopt;
  }
  return FrameRate{static_cast<std::int32_t>(ratio.frames), static_cast<std::int32_t>(ratio.seconds)};
}

std::string frameRateText(FrameRate rate) {
  if (rate.seconds == 1) return std::to_string(rate.frames);
  return std::to_string(rate.frames) + "/" + std::to_string(rate.seconds);
}

}  // namespace credits_render
