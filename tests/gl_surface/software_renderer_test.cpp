// The software renderer's settings, made by the test program's main as by
// the programs': the rasterizer threads the driver starts, chosen for the
// picture's size and the cores, and a heap that keeps a frame's freed
// memory.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/process/rasterizer_threads.h"
#include "platform/process/sanitizer_build.h"
#include "platform/process/software_renderer.h"
#include "support/offscreen_gl.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif


namespace {

struct ThreadsCase {
  long long devicePixels;
  unsigned cores;
  unsigned threads;
};

constexpr long long kScaleOne = 465LL * 291;
constexpr long long kScaleTwo = 930LL * 582;
constexpr long long kScaleThree = 1395LL * 873;

TEST(SoftwareRenderer, RasterizerThreadsFollowThePictureAndTheCores) {
  const ThreadsCase cases[] = {
      // The About window at a scale of 1, and the offscreen renderer's
      // smaller sizes: the program's own thread draws, on any machine.
      {1, 15, 0}, {kScaleOne, 2, 0}, {kScaleOne, 15, 0}, {kScaleOne, 256, 0},
      // Up to twice that, and just past it.
      {2 * kScaleOne, 15, 0}, {2 * kScaleOne + 1, 15, 2},
      // Scaled by 2 and by 3, on a machine with cores to spare.
      {kScaleTwo, 15, 3}, {kScaleThree, 15, 7},
      // Never more than the cores less the one that makes the GL calls,
      // and none where that leaves one or none: one thread beside the
      // program's costs more than none at every size.
      {kScaleThree, 4, 3}, {kScaleThree, 3, 2}, {kScaleThree, 2, 0}, {kScaleThree, 1, 0},
      // A huge picture is held to the cores too.
      {8192LL * 8192, 64, 63},
  };
  for (const ThreadsCase& c : cases) {
    EXPECT_EQ(platform::rasterizerThreadsFor(c.devicePixels, c.cores), c.threads)
        << c.devicePixels << " device pixels on " << c.cores << " cores";
  }
}

// A user who runs the program on two cores (taskset) expects it to use
// two, however many the machine has.
TEST(SoftwareRenderer, UsableCoresAreThoseThisProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  if (CPU_COUNT(&allowed) < 3) GTEST_SKIP() << "needs three cores to take one away";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    CPU_SET(cpu, &two);
    ++taken;
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  const unsigned usable = platform::usableCores();
  sched_setaffinity(0, sizeof allowed, &allowed);
  EXPECT_EQ(usable, 2u);
}

// The choice is the user's when they have made it, even where the rule
// would give another count.
TEST(SoftwareRenderer, ASetThreadCountWins) {
  const char* before = std::getenv("LP_NUM_THREADS");
  const std::string kept = before != nullptr ? before : "";
  setenv("LP_NUM_THREADS", "5", 1);
  platform::chooseRasterizerThreads(kScaleOne);
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
  if (before != nullptr) setenv("LP_NUM_THREADS", kept.c_str(), 1);
  else unsetenv("LP_NUM_THREADS");
}

int threadsNamed(const std::string& prefix) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name.rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

// The setting is read once, when the driver starts with the first context:
// made any later, it would do nothing.
TEST(SoftwareRenderer, DriverStartsTheThreadsSet) {
  OffscreenGl gl(QSize(16, 16));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr || std::strstr(renderer, "llvmpipe") == nullptr) GTEST_SKIP() << "not llvmpipe";
  const char* threads = std::getenv("LP_NUM_THREADS");
  if (threads == nullptr) GTEST_SKIP() << "this machine's driver starts no rasterizer thread by default";
  EXPECT_EQ(threadsNamed("llvmpipe"), std::atoi(threads));
}

// The sanitizers bring heaps of their own, which take no such settings.
#if defined(__GLIBC__) && !defined(CREDITS_LEAK_CHECKED) && !defined(CREDITS_THREAD_CHECKED)
// A frame's few megabytes come from the heap and stay there when freed,
// rather than being mapped and unmapped, or trimmed and faulted in again.
TEST(SoftwareRenderer, FreedFrameMemoryStaysInTheHeap) {
  constexpr std::size_t kFrameBlock = 8 << 20;
  const struct mallinfo2 before = mallinfo2();
  auto* block = static_cast<char*>(std::malloc(kFrameBlock));
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, kFrameBlock);
  const struct mallinfo2 held = mallinfo2();
  EXPECT_EQ(held.hblkhd, before.hblkhd) << "the block was mapped on its own";
  std::free(block);
  EXPECT_EQ(mallinfo2().arena, held.arena) << "the freed block went back to the system";
}
#endif

}  // namespace
