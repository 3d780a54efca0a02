/*
 * Sets the driver's thread count through the environment and, under glibc, tunes malloc, both for
 * the whole process.
 */
#include "platform/software_renderer.h"

#include <cstdlib>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

constexpr int kKeptFreeHeap = 64 << 20;
constexpr int kLargestHeapBlock = 32 << 20;

void limitRasterizerThreads() {
  const char* threads = rasterizerThreadsFor(std::thread::hardware_concurrency());
  // Empty leaves the variable untouched: for one core, and for the 0 that hardware_concurrency
  // gives when it cannot tell.
  if (*threads == '\0') return;
  // Not overwritten: a value the user set wins.
  setenv("LP_NUM_THREADS", threads, 0);
}

void keepFreedHeap() {
#if defined(__GLIBC__)
  // Setting either threshold also stops glibc from adjusting them itself.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace

const char* rasterizerThreadsFor(unsigned cores) { return cores > 1 ? "0" : ""; }

void prepareSoftwareRenderer() {
  limitRasterizerThreads();
  keepFreedHeap();
}

}  // namespace platform
