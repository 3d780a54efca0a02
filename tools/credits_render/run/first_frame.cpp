#include "tools/credits_render/run/first_frame.h"

#include <algorithm>
#include <string>

#include "tools/credits_render/run/stop_signals.h"

namespace credits_render {
namespace {

// Frames stepped between two looks for a stop signal: a few milliseconds.
constexpr std::int64_t kFramesBetweenStopChecks = 100'000;

}  // namespace

bool Reopenings::before(std::int64_t frame) {
  if (next_ >= frames_.size() || frames_[next_] != frame) return false;
  ++next_;
  return true;
}

std::optional<std::int64_t> Reopenings::next() const {
  if (next_ >= frames_.size()) return std::nullopt;
  return frames_[next_];
}

std::optional<Problem> bringToFirstFrame(std::int64_t first, OffscreenAbout& about, Reopenings& reopenings,
                                         bool& stopped) {
  stopped = false;
  if (first <= 1) return std::nullopt;
  // A reopening before `first` gives it a new set-up, lit as frame 1 is:
  // no frame need be drawn before it.
  const bool reopensAtFirst = reopenings.next() == first;
  const std::int64_t drawnBefore = reopensAtFirst ? first : first - 1;
  std::int64_t frame = 1;
  while (frame < drawnBefore) {
    if (reopenings.before(frame)) about.reopen();
    // Up to the next reopening, which comes before a frame of its own.
    const std::int64_t until = std::min({drawnBefore, reopenings.next().value_or(drawnBefore),
                                          frame + kFramesBetweenStopChecks});
    about.skipFrames(until - frame);
    frame = until;
    if (stop_signals::stopSignal() != 0) {
      stopped = true;
      return std::nullopt;
    }
  }
  if (reopensAtFirst) return std::nullopt;
  if (reopenings.before(frame)) about.reopen();
  if (!about.drawFrame()) return failure("frame " + std::to_string(frame) + ", before the first, was not drawn");
  return std::nullopt;
}

}  // namespace credits_render
