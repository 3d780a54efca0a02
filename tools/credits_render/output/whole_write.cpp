/*
 * Loops over write until the view is empty or a call fails; an empty view makes no call.
 */
#include "tools/credits_render/output/whole_write.h"

#include <unistd.h>

#include <cerrno>

namespace credits_render {

int writeWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // After 4 of 10 bytes, the next call gets the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace credits_render
