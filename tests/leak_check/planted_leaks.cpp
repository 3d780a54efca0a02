// planted_leaks LIBRARY: leaks one block in a worker thread and one in the
// main thread, and keeps three more reachable only from thread-local
// variables: the worker's and the main thread's dynamic blocks of
// LIBRARY (loaded here with dlopen) and the worker's static one. Then it
// returns from main with the worker still running, so the leak check at
// exit sees every thread. Each block has a size of its own, by which the
// report names it:
//   7001 the worker's dynamic thread-local block holds it  (not a leak)
//   7002 leaked by the worker
//   7003 the main thread's dynamic thread-local block holds it  (not a leak)
//   7004 leaked by the main thread
//   7005 the worker's static thread-local variable holds it  (not a leak)
// The worker's dynamic block is put where the sanitizer runtime misreads
// the bytes before a block as its bounds, 16 bytes into a page; the line
// "worker's block at page offset N" says where it landed.
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct Library {
  void* (*threadBlock)();
  void (*holdInThreadBlock)(std::size_t);
  std::size_t (*threadBlockSize)();
};

thread_local void* heldByStaticThreadLocal = nullptr;
void* volatile lost = nullptr;

// Blocks of the thread-local block's size, kept reachable, taken until the
// next one of that size would start 16 bytes into a page. The allocator
// hands out one size's blocks in rising order, one stride apart. A plain
// array, which the exit leaves alone: the leak check runs after the
// program's static objects are destroyed.
constexpr std::size_t kMostProbes = 1 << 16;
void* probes[kMostProbes];
void leadNextBlockToPageOffset16(std::size_t size) {
  constexpr std::uintptr_t kPage = 4096;
  probes[0] = std::malloc(size);
  probes[1] = std::malloc(size);
  const std::uintptr_t stride = reinterpret_cast<std::uintptr_t>(probes[1]) - reinterpret_cast<std::uintptr_t>(probes[0]);
  for (std::size_t taken = 2; taken < kMostProbes; ++taken) {
    if ((reinterpret_cast<std::uintptr_t>(probes[taken - 1]) + stride) % kPage == 16) return;
    probes[taken] = std::malloc(size);
  }
}

std::mutex mutex;
std::condition_variable changed;
bool workerReady = false;

void work(const Library& library) {
  leadNextBlockToPageOffset16(library.threadBlockSize());
  const auto block = reinterpret_cast<std::uintptr_t>(library.threadBlock());
  std::printf("worker's block at page offset %lu\n", static_cast<unsigned long>(block % 4096));
  std::fflush(stdout);
  library.holdInThreadBlock(7001);
  lost = std::malloc(7002);
  lost = nullptr;
  heldByStaticThreadLocal = std::malloc(7005);
  {
    std::lock_guard lock(mutex);
    workerReady = true;
  }
  changed.notify_all();
  // Not on the condition variable: the exit destroys it, and destroying
  // one that a thread still waits on blocks.
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  const Library library{reinterpret_cast<void* (*)()>(dlsym(handle, "threadBlock")),
                        reinterpret_cast<void (*)(std::size_t)>(dlsym(handle, "holdInThreadBlock")),
                        reinterpret_cast<std::size_t (*)()>(dlsym(handle, "threadBlockSize"))};
  std::thread(work, library).detach();
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return workerReady; });
  }
  library.holdInThreadBlock(7003);
  lost = std::malloc(7004);
  lost = nullptr;
  return 0;
}
