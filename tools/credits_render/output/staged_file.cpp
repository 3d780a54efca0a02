#include "tools/credits_render/output/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "tools/credits_render/output/unfinished_files.h"

namespace credits_render {
namespace {

namespace fs = std::filesystem;

// Names made up for temporary files are never used twice in one run,
// whichever thread makes them (the frame images' writer has its own).
int nextTemporaryNumber() {
  static std::atomic<int> counter{0};
  return ++counter;
}

bool reachedThroughDescriptorFolders(const std::string& path) {
  std::error_code error;
  const std::string absolute = fs::absolute(path, error).lexically_normal().string();
  return absolute.rfind("/dev/", 0) == 0 || absolute.rfind("/proc/", 0) == 0;
}

// The file a name stands for once its links are followed, so that the
// new file takes the place of the file, not of a link to it.
std::string resolved(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string result = real;
  std::free(real);
  return result;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// ".NAME.PID-N.part" beside the file; a long NAME is cut so that the
// whole stays within a file name's limit.
std::string temporaryName(const std::string& target) {
  constexpr std::size_t kKeptNameBytes = 200;
  const std::size_t slash = target.rfind('/');
  const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, kKeptNameBytes);
  std::string folder = folderOf(target);
  if (folder != "/") folder += '/';
  return folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(nextTemporaryNumber()) + ".part";
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)), path_(target_) {}

StagedFile::~StagedFile() {
  if (!committed_) discard();
}

std::optional<std::string> StagedFile::create() {
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if ((exists && !S_ISREG(existing.st_mode)) || reachedThroughDescriptorFolders(target_)) {
    inPlace_ = true;
    return std::nullopt;
  }
  // Renaming needs only the folder's permission: a file that may not be
  // written stays as it would if it were opened.
  if (exists && access(target_.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
  const std::string target = exists ? resolved(target_) : target_;
  for (;;) {
    const std::string temporary = temporaryName(target);
    // A new file gets 0666 less the umask, as the target itself would.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;  // left by an earlier run of the same process number
    if (fd < 0) return std::string(std::strerror(errno));
    const bool modeKept = !exists || fchmod(fd, existing.st_mode & 07777) == 0;
    const int error = errno;
    close(fd);
    path_ = temporary;
    created_ = true;
    target_ = target;
    unfinished_files::add(path_);
    if (!modeKept) return std::string(std::strerror(error));
    return std::nullopt;
  }
}

std::optional<std::string> StagedFile::commit() {
  if (!created_ || committed_) return std::nullopt;
  if (rename(path_.c_str(), target_.c_str()) != 0) return std::string(std::strerror(errno));
  unfinished_files::forget(path_);
  committed_ = true;
  return std::nullopt;
}

void StagedFile::discard() {
  if (!created_) return;
  if (committed_) {
    unlink(target_.c_str());
  } else {
    unlink(path_.c_str());
    unfinished_files::forget(path_);
  }
  created_ = false;
}

}  // namespace credits_render
