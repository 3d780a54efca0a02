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

unsigned encoderThreadsFor(long long /*devicePixels*/, unsigned cores) {
  // An export runs at the encoder's pace: the drawing waits for room in
  // its queue, and its threads keep about one core busy between them,
  // waiting on each other for the rest. The encoder's frame threads fill
  // the time the drawing leaves, one a core: at 1920 x 1080 on 4 cores
  // (H.264, preset fast), 240 frames took 11.6 s with 2 threads, 9.7 s
  // with 4, 9.4 s with 6 and 9.3 s with 8, where each thread above the
  // cores only adds a frame of latency and its memory.
  return std::max(cores, 1u);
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
