// Evenly spaced frames from a timer whose frames take uneven time to draw.
//
// The timer beats steadily, but a frame's drawing time follows what it
// shows, so frames presented as soon as they are done reach the screen at
// uneven intervals. The pacer holds each finished frame until a fixed
// place after its beat: a little later than the slowest of the recent
// frames was ready. Frames then arrive one beat apart, a few milliseconds
// later than they could.
//
// The beat is found from the ticks themselves: a tick is never delivered
// early, so the earliest of the recent ticks, counted back by whole beats,
// marks where the beat lies. A late tick keeps its place on the beat.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // A tick of a timer beating every `interval` began at `start`; its frame
  // follows. A new interval, or a tick that is not one or two beats after
  // the last (the timer was stopped or restarted), starts the beat anew.
  void tickStarted(Clock::time_point start, std::chrono::milliseconds interval);

  // The frame of the last tick was finished at `ready`: when it should be
  // presented, `ready` itself when there is nothing to wait for. A frame
  // without a tick of its own is never held.
  Clock::time_point presentTime(Clock::time_point ready);

 private:
  void restartBeat(Clock::time_point start, Clock::duration interval);
  Clock::time_point beat(std::int64_t index) const;
  Clock::duration hold() const;

  Clock::duration interval_{};    // zero until the first tick
  Clock::time_point origin_;      // the tick the beat was started at
  std::int64_t lastBeat_ = 0;     // the last tick's beat, counted from origin_
  bool tickPending_ = false;
  std::deque<Clock::duration> phases_;  // recent ticks: start less their beats, after origin_
  std::deque<Clock::duration> lags_;    // recent frames: ready, after their beat
};
