// A one-line progress bar on stderr, redrawn in place with \r: done and
// total, frames per second and the time left.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace credits_render {

// The line for `done` of `total` frames after `elapsedSeconds`; without
// rate and time left until a frame is done.
std::string progressLine(std::int64_t done, std::int64_t total, double elapsedSeconds);

class ProgressBar {
 public:
  ProgressBar(std::int64_t total, std::FILE* out = stderr);

  // After each frame. Draws at most a few times a second, so a frame pays
  // one clock read.
  void update(std::int64_t done);
  // The rate and time left count from now: a run that steps to a later
  // first frame starts the clock when the drawing starts.
  void restartClock() { start_ = Clock::now(); }
  // Wipes the line, so that a message can be written; the next update
  // draws it again.
  void clearLine();
  // Draws the final line and ends it.
  void finish(std::int64_t done);

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kRedrawEvery{100};

  void draw(std::int64_t done);

  std::int64_t total_;
  std::FILE* out_;
  Clock::time_point start_;
  Clock::time_point lastDraw_;
  bool drawn_ = false;
  std::size_t lastLength_ = 0;
};

}  // namespace credits_render
