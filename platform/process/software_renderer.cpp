#include "platform/process/software_renderer.h"

// Any header of the C library says whether it is glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

constexpr int kKeptFreeHeap = 64 << 20;
constexpr int kLargestHeapBlock = 32 << 20;

}  // namespace

void prepareSoftwareRenderer() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace platform
