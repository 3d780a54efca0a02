/*
 * Yields a descriptor only for a regular file, checking the path before the open and the
 * descriptor after it; the caller then closes it.
 */
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win {
namespace {

OpenedFile failedWith(int error) { return {-1, error, std::strerror(error)}; }

// Error 0: no system call failed, so only the text tells why.
OpenedFile notRegular(mode_t mode) { return {-1, 0, "it is " + kindOfFile(mode) + ", not a regular file"}; }

}  // namespace

std::string kindOfFile(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a special file";
}

OpenedFile openRegularFile(const std::string& path) {
  struct stat before {};
  if (stat(path.c_str(), &before) != 0) return failedWith(errno);
  if (!S_ISREG(before.st_mode)) return notRegular(before.st_mode);
  // The path may have been replaced since stat; O_NONBLOCK keeps a FIFO put there from blocking
  // the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failedWith(errno);
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    // close may overwrite errno, so it is saved first.
    const int error = errno;
    close(fd);
    return failedWith(error);
  }
  if (!S_ISREG(opened.st_mode)) {
    close(fd);
    return notRegular(opened.st_mode);
  }
  return {fd, 0, {}};
}

}  // namespace win
