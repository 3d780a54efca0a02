/*
 * Tests whether outputs can be written by trying it: a directory gets a temporary file, an
 * existing file is opened for writing. Both public checks look at the path's status first, so that
 * a wrong kind of path gets a plain reason, and then hand over to one of the two probes. Each
 * returns nothing on success.
 */
#include "tools/credits_render/output/writable_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace credits_render {
namespace {

namespace fs = std::filesystem;

Problem cannotWrite(const std::string& what, const std::string& path, const std::string& why) {
  return failure("cannot write " + what + " " + path + ": " + why);
}

// A new file in the directory, made and removed again.
std::optional<Problem> probeDirectory(const fs::path& dir, const std::string& shownPath, const std::string& what) {
  // mkstemp replaces the X's in this string, so it then holds the name to unlink.
  std::string probe = (dir / ".credits-render-probe-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return cannotWrite(what, shownPath, std::strerror(errno));
  close(fd);
  unlink(probe.c_str());
  return std::nullopt;
}

// Opening an existing file for writing changes nothing in it; without
// waiting, a FIFO that nobody reads is refused rather than waited on.
std::optional<Problem> probeExistingFile(const std::string& path, const std::string& what) {
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return cannotWrite(what, path, std::strerror(errno));
  close(fd);
  return std::nullopt;
}

}  // namespace

std::optional<Problem> prepareWritableDirectory(const std::string& dir, const std::string& what,
                                                std::vector<std::string>* made) {
  std::error_code error;
  const fs::file_status status = fs::status(dir, error);
  if (fs::exists(status) && !fs::is_directory(status)) return cannotWrite(what, dir, "not a directory");
  if (!fs::exists(status)) {
    // The missing folders, outermost first, each made in turn.
    std::vector<fs::path> missing;
    fs::path innermost = fs::path(dir).lexically_normal();
    if (!innermost.has_filename()) innermost = innermost.parent_path();  // "a/b/" is "a/b"
    // Climbs to the nearest folder that exists, or to the empty end of a relative path. For
    // "a/b/c" where only "a" exists, missing becomes "a/b", "a/b/c".
    for (fs::path folder = innermost; !folder.empty() && !fs::exists(folder, error);
         folder = folder.parent_path()) {
      missing.insert(missing.begin(), folder);
      // A root is its own parent, so without this the climb could go on forever.
      if (folder == folder.parent_path()) break;
    }
    for (const fs::path& folder : missing) {
      // False without an error means the directory is already there, which is no failure.
      if (!fs::create_directory(folder, error) && error) return cannotWrite(what, dir, error.message());
      // Added one by one, so the caller knows of the earlier folders even when a later one fails.
      if (made != nullptr) made->push_back(folder.string());
    }
  }
  return probeDirectory(dir, dir, what);
}

std::optional<Problem> checkWritableFile(const std::string& path, const std::string& what) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return cannotWrite(what, path, "it is a directory");
  if (fs::exists(status)) return probeExistingFile(path, what);
  // Made absolute first: a bare "out.mp4" has an empty parent, but here gives the current
  // directory.
  const fs::path parent = fs::absolute(path, error).parent_path();
  const fs::file_status parentStatus = fs::status(parent, error);
  if (!fs::exists(parentStatus)) return cannotWrite(what, path, "no such directory");
  if (!fs::is_directory(parentStatus)) return cannotWrite(what, path, parent.string() + " is not a directory");
  // The probe runs in the parent, while a failure names the file asked for.
  return probeDirectory(parent, path, what);
}

}  // namespace credits_render
