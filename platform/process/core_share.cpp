#include "platform/process/core_share.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/process/rasterizer_threads.h"

namespace platform {
namespace {

// 0 until a parent process gives this one its share.
std::atomic<unsigned> sharedCores{0};

}  // namespace

unsigned exportJobsFor(unsigned cores, long long frames) {
  const long long byFrames = std::max(frames / kMinFramesPerJob, 1LL);
  return static_cast<unsigned>(std::clamp<long long>(byFrames, 1, std::max(cores, 1u)));
}

unsigned coresPerJob(unsigned cores, unsigned jobs) { return std::max(cores / std::max(jobs, 1u), 1u); }

unsigned encoderThreadsFor(long long devicePixels, unsigned cores) {
  // ENCODER_RULE
  const unsigned drawing = 1 + rasterizerThreadsFor(devicePixels, cores);
  return std::max(cores > drawing ? cores - drawing : 1u, 1u);
}

unsigned runCores() {
  const unsigned shared = sharedCores.load();
  return shared != 0 ? shared : usableCores();
}

void setCoreShare(unsigned cores, long long devicePixels) {
  sharedCores.store(std::max(cores, 1u));
  const std::string threads = std::to_string(rasterizerThreadsFor(devicePixels, runCores()));
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace platform
