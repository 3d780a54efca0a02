#include "platform/rasterizer_threads.h"

#include <cstdlib>
#include <thread>

namespace win {

void chooseRasterizerThreads() {
  const char* threads = std::thread::hardware_concurrency() > 1 ? "1" : "0";
  // The last argument 0 keeps a value the user has set, even an empty one.
  setenv("LP_NUM_THREADS", threads, 0);
}

}  // namespace win
