#include "tools/credits_render/run/progress_pipe.h"

#include <unistd.h>

#include <string>

namespace credits_render {

void ProgressPipe::report(std::int64_t done) {
  std::int64_t last = reported_.load();
  do {
    if (done <= last) return;
  } while (!reported_.compare_exchange_weak(last, done));
  const std::string line = std::to_string(done) + "\n";
  // A parent that has gone no longer reads: the run goes on without it.
  [[maybe_unused]] const ssize_t written = write(fd_, line.data(), line.size());
}

}  // namespace credits_render
