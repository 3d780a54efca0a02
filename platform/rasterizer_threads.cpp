#include "platform/rasterizer_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace win {

void chooseRasterizerThreads() {
  // A core is left to the thread that issues the GL calls.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const std::string threads = std::to_string(std::clamp(cores - 1, 0, 2));
  // The last argument 0 keeps a value the user has set, even an empty one.
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace win
