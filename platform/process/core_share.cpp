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
  // the time the drawing leaves, one a core: VP9's (H.264's rule,
  // measured again after the frames' copies went, is h264ThreadsFor).
  return std::max(cores, 1u);
}

unsigned h264ThreadsFor(unsigned cores) {
  // x264's frame threads wait on the rows of the frames they refer to,
  // and the drawing's threads on each other, so with one thread a core
  // the cores are idle a sixth of the time. At 1920 x 1080 on 4 pinned
  // cores (preset fast, CRF 15), 240 frames took 8.77 s with 4 threads
  // (mean of 3), 8.23 s with 6, 8.2-8.4 s with 5 and with 8, in the same
  // CPU time: half as many again is where more stop paying. The quality
  // is the same (PSNR Y, U, V within 0.002 dB of 4 threads', the file
  // within 0.03 % of the size); a job on one core keeps its one thread.
  const unsigned share = std::max(cores, 1u);
  return share + share / 2;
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
