#include "platform/process/rasterizer_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace platform {
namespace {

// Up to this many device pixels the program's own thread draws: twice the
// About window's 465 x 291 at a scale of 1, which leaves room for a scale
// of 1.25 or 1.4, where a frame still takes under 20 ms on one thread.
constexpr long long kDrawnAloneUpTo = 2 * 465LL * 291;
// Above it, one rasterizer thread for each this many device pixels: each
// fills its share, some 8 ms, while the program's thread bins the next
// triangles, and a frame stays near 15 ms at any scale.
constexpr long long kPixelsPerThread = 200'000;

}  // namespace

unsigned rasterizerThreadsFor(long long devicePixels, unsigned cores) {
  if (devicePixels <= kDrawnAloneUpTo || cores < 2) return 0;
  const long long wanted = (devicePixels + kPixelsPerThread - 1) / kPixelsPerThread;
  const auto threads = static_cast<unsigned>(std::min<long long>(wanted, cores - 1));
  // One thread beside the program's costs more than none, in CPU and in
  // time, at every size measured: the program's thread bins while it
  // fills, and the hand-over outweighs the filling it takes off.
  return threads >= 2 ? threads : 0;
}

unsigned usableCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
  // More cores than the set holds: the affinity cannot be read this way.
  return std::max(std::thread::hardware_concurrency(), 1u);
}

void chooseRasterizerThreads(long long devicePixels) {
  const std::string threads = std::to_string(rasterizerThreadsFor(devicePixels, usableCores()));
  // Not overwritten: a value the user set wins.
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace platform
