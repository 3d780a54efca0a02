#include "app/frame_pacer.h"

#include <algorithm>

namespace {
using Duration = FramePacer::Clock::duration;

// Ticks looked back on to find the beat: about half a second at the default
// interval. Frames looked back on to find the hold: about four seconds.
// Each frame slower than all of those before it is shown late by the
// difference, so the hold remembers long: with frames that vary by a few
// milliseconds, a memory of one second let one frame in thirty or so set a
// new slowest and jolt the spacing.
constexpr std::size_t kRecentTicks = 16;
constexpr std::size_t kRecentFrames = 128;
// Slack for waking up after the hold.
constexpr Duration kMargin = std::chrono::microseconds(250);

void keepRecent(std::deque<Duration>& values, Duration value, std::size_t count) {
  values.push_back(value);
  if (values.size() > count) values.pop_front();
}
}  // namespace

void FramePacer::tickStarted(Clock::time_point start, std::chrono::milliseconds interval) {
  tickPending_ = true;
  const Duration beatLength = interval;
  if (beatLength != interval_ || beatLength <= Duration::zero()) {
    restartBeat(start, beatLength);
    return;
  }
  // The beat this tick belongs to: a tick may come up to three quarters of
  // a beat late, and a quarter early while the beat is still being found.
  const Duration sinceFirstBeat = start - beat(0) + interval_ / 4;
  const std::int64_t index = sinceFirstBeat < Duration::zero() ? -1 : sinceFirstBeat / interval_;
  if (index - lastBeat_ < 1 || index - lastBeat_ > 2) {
    restartBeat(start, beatLength);
    return;
  }
  lastBeat_ = index;
  keepRecent(phases_, start - origin_ - index * interval_, kRecentTicks);
}

FramePacer::Clock::time_point FramePacer::presentTime(Clock::time_point ready) {
  if (!tickPending_ || interval_ <= Duration::zero()) return ready;
  tickPending_ = false;
  const Clock::time_point due = beat(lastBeat_);
  // Frames slower than most of a beat cannot be spaced by holding them,
  // and would hold the others back for nothing.
  const Duration lag = ready - due;
  if (lag > interval_ * 4 / 5) return ready;
  keepRecent(lags_, lag, kRecentFrames);
  const Duration hold = this->hold();
  return std::max(ready, due + hold);
}

void FramePacer::restartBeat(Clock::time_point start, Duration interval) {
  if (interval != interval_) lags_.clear();
  interval_ = interval;
  origin_ = start;
  lastBeat_ = 0;
  phases_.assign(1, Duration::zero());
}

FramePacer::Clock::time_point FramePacer::beat(std::int64_t index) const {
  return origin_ + *std::min_element(phases_.begin(), phases_.end()) + index * interval_;
}

Duration FramePacer::hold() const { return *std::max_element(lags_.begin(), lags_.end()) + kMargin; }
