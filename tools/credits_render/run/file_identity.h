// Whether two paths name the same file: a file that exists is known by
// its device and inode, whatever path, link or folder leads to it; a path
// that names nothing yet by where it would be, made absolute with its
// links resolved as far as they exist.
#pragma once

#include <sys/types.h>

#include <string>

namespace credits_render {

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool characterDevice = false;  // /dev/null, a terminal
  std::string resolved;          // for a path that names nothing yet
};

FileIdentity identityOf(const std::string& path);
bool sameFile(const FileIdentity& a, const FileIdentity& b);

}  // namespace credits_render
