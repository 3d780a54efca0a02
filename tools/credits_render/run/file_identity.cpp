/*
 * Reduces a path to an identity that can be compared, from stat, which follows links, or from the
 * resolved path when stat fails.
 */
#include "tools/credits_render/run/file_identity.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace credits_render {

FileIdentity identityOf(const std::string& path) {
  FileIdentity identity;
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.characterDevice = S_ISCHR(status.st_mode);
    return identity;
  }
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  // When the links cannot be resolved, the absolute path is tidied as text only, so that /a/../b
  // becomes /b.
  identity.resolved = (error ? absolute.lexically_normal() : resolved).string();
  return identity;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  // A path that names a file never matches one that names nothing.
  if (a.exists != b.exists) return false;
  if (a.exists) return a.device == b.device && a.inode == b.inode;
  return a.resolved == b.resolved;
}

}  // namespace credits_render
