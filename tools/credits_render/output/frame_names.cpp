/*
 * Turns frame numbers into file names and back. Both directions use the one digit width fixed at
 * construction, and reading a name back also asks written(), so a name is accepted only if this
 * run would write exactly that name.
 */
#include "tools/credits_render/output/frame_names.h"

#include <algorithm>
#include <charconv>

namespace credits_render {
namespace {

constexpr std::string_view kPrefix = "frame-";
constexpr std::string_view kSuffix = ".png";
constexpr std::size_t kLeastDigits = 6;

// The digits between the prefix and the suffix; empty when the name has
// another form.
std::string_view numberPart(std::string_view name) {
  // The bare "frame-.png" is 10 characters, so a name needs at least 11 to hold a digit; the check
  // also keeps the substr calls in range.
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return {};
  }
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  return allDigits ? digits : std::string_view();
}

}  // namespace

// Raising every to at least 1 keeps the % in written() from dividing by zero. A last frame of 1000
// gives six digits, 1234567 gives seven.
FrameNames::FrameNames(std::string dir, std::int64_t every, std::int64_t firstFrame, std::int64_t lastFrame)
    : dir_(std::move(dir)),
      every_(std::max<std::int64_t>(every, 1)),
      firstFrame_(std::max<std::int64_t>(firstFrame, 1)),
      lastFrame_(lastFrame),
      digits_(std::max(kLeastDigits, std::to_string(lastFrame).size())) {}

std::string FrameNames::nameFor(std::int64_t frame) const {
  std::string number = std::to_string(frame);
  if (number.size() < digits_) number.insert(0, digits_ - number.size(), '0');
  return std::string(kPrefix) + number + std::string(kSuffix);
}

bool FrameNames::looksLikeAFrame(std::string_view name) { return !numberPart(name).empty(); }

std::optional<std::int64_t> FrameNames::frameNamed(std::string_view name) const {
  const std::string_view digits = numberPart(name);
  // In a six-digit run frame-0000007.png is refused here, though its digits read as 7.
  if (digits.size() != digits_) return std::nullopt;
  std::int64_t frame = 0;
  const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
  // Digits too large for 64 bits make from_chars report an error, so such a name is no frame of
  // this run.
  if (status != std::errc{} || end != digits.data() + digits.size() || !written(frame)) return std::nullopt;
  return frame;
}

}  // namespace credits_render
