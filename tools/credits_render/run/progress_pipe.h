// A worker's frames done, for the process that started it (--jobs): one
// line "N\n" each time the count grows, written to the descriptor given by
// --progress-fd. Each line is one write(2) of a few bytes, which a pipe
// keeps whole, so the drawing thread and the encoder's may both report.
#pragma once

#include <atomic>
#include <cstdint>

namespace credits_render {

class ProgressPipe {
 public:
  explicit ProgressPipe(int fd) : fd_(fd) {}
  void report(std::int64_t done);

 private:
  int fd_;
  std::atomic<std::int64_t> reported_{0};
};

}  // namespace credits_render
