/*
 * Hands the text to stdio, flushes it, and turns a failure of either step into a message and exit
 * status.
 */
#include "platform/process/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

int printAndExit(const std::string& program, const std::string& what, const std::string& text) {
  // Cleared so that an error left by earlier code is not reported as the reason.
  errno = 0;
  // Empty text counts as written: 0 == 0.
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Buffered: the bytes meet the file only here.
  if (written && std::fflush(stdout) == 0) return 0;
  const char* reason = errno != 0 ? std::strerror(errno) : "the write failed";
  std::fprintf(stderr, "%s: cannot write %s to standard output: %s\n", program.c_str(), what.c_str(), reason);
  return 1;
}

}  // namespace platform
