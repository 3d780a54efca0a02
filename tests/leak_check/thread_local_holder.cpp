// A library with thread-local storage of its own. Loaded with dlopen, its
// block in each thread is made on that thread's first use, by malloc.
#include <cstdlib>

namespace {

// One variable, so that its address is the start of the block.
struct Holder {
  void* held;
  char room[16];
};
thread_local Holder holder;

}  // namespace

extern "C" {

// Where the calling thread's block starts.
void* threadBlock() { return &holder; }

// Keeps `size` bytes reachable only from the calling thread's block.
void holdInThreadBlock(std::size_t size) { holder.held = std::malloc(size); }

// The size of a block, which the C library asks malloc for.
std::size_t threadBlockSize() { return sizeof(Holder); }
}
