// Opening an input without waiting on it. open() of a FIFO that nobody
// writes to blocks until somebody does, and opening a device may start
// the device; so an input is looked at before it is opened, and only a
// regular file is opened, with O_NONBLOCK in case the path was swapped
// for something else in between.
#pragma once

#include <sys/types.h>

#include <string>

namespace win {

struct OpenedFile {
  int fd = -1;          // open for reading; the caller closes it
  int error = 0;        // errno when the path could not be looked at or opened
  std::string problem;  // why it is not used, without the path; empty on success
  bool ok() const { return fd >= 0; }
};

// Opens the file the path's bytes name, exactly as given, if it is a
// regular file (a symbolic link to one is followed).
OpenedFile openRegularFile(const std::string& path);

// What a file of this mode is, for a message: "a FIFO (named pipe)",
// "a character device", ...
std::string kindOfFile(mode_t mode);

}  // namespace win
