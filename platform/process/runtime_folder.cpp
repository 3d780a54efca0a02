#include "platform/process/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// The user's name as Qt finds it for the folder's name; empty when the
// user has no entry (a container's user id with no passwd line).
QByteArray userName() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return QByteArray(found->pw_name);
}

// Whether `path` is the user's own directory, not a link, with mode 0700,
// made so when it is not yet.
bool isPrivateFolder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat status {};
  if (lstat(path.constData(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) return false;
  // The umask may have taken bits from a folder just made.
  return (status.st_mode & 07777) == 0700 || chmod(path.constData(), 0700) == 0;
}

}  // namespace

void provideRuntimeFolder() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named != nullptr && *named != '\0') return;
  // Qt's temporary folder is the canonical path of TMPDIR: empty when that
  // names nothing, and Qt's own fallback then is no folder to copy.
  const QString temporary = QDir::tempPath();
  if (temporary.isEmpty()) return;
  const QByteArray folder = QFile::encodeName(temporary) + "/runtime-" + userName();
  if (isPrivateFolder(folder)) setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

}  // namespace platform
