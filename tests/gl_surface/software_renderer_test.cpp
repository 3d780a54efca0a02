// The software renderer's settings, made by the test program's main as by
// the programs': the rasterizer threads the driver starts, and a heap that
// keeps a frame's freed memory.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/software_renderer.h"
#include "support/offscreen_gl.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The sanitizers bring heaps of their own, which take no such settings.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CREDITS_OWN_HEAP 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CREDITS_OWN_HEAP 1
#endif
#endif

namespace {

struct CoresCase {
  unsigned cores;
  const char* threads;
};

TEST(SoftwareRenderer, NoRasterizerThreadsWhereTheDriverWouldStartSome) {
  // 0: the count is unknown, and the driver's own default is kept; with
  // one core the driver starts none.
  const CoresCase cases[] = {{0, ""}, {1, ""}, {2, "0"}, {15, "0"}, {256, "0"}};
  for (const CoresCase& c : cases) EXPECT_STREQ(platform::rasterizerThreadsFor(c.cores), c.threads) << c.cores;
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

#if defined(__GLIBC__) && !defined(CREDITS_OWN_HEAP)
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
