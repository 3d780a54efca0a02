/*
 * Reads a names file, or the standard input, into a list of names or a failure with its message.
 * The input is opened, its length is tested if it is a regular file, its bytes go in blocks to
 * NameLines, and what that object found becomes the result. noteStandardInputAtStart belongs
 * before anything that opens a descriptor: if descriptor 0 is closed, the next file opened takes
 * that number and would pass for the standard input.
 */
#include "tools/credits_render/cli/names_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/files/regular_file.h"
#include "tools/credits_render/cli/name_lines.h"

namespace credits_render {
namespace {

NamesResult failed(const std::string& message) { return {{}, failure(message)}; }

// Asking for the descriptor's flags changes nothing, and fails when the descriptor is not open.
bool standardInputOpenNow() { return fcntl(STDIN_FILENO, F_GETFD) != -1; }

// Empty until noteStandardInputAtStart fills it; while it is empty, standardInputOpen goes by the
// state at the moment it is asked.
std::optional<bool>& standardInputOpenAtStart() {
  static std::optional<bool> open;
  return open;
}

bool standardInputOpen() { return standardInputOpenAtStart().value_or(standardInputOpenNow()); }

std::string cannotRead(const std::string& path, const std::string& why) {
  return "cannot read names file " + path + ": " + why;
}

// The length is known for a regular file, and not for a pipe or a device.
std::string tooLong(const std::string& path, std::optional<std::int64_t> length, std::int64_t maxBytes) {
  // The MiB figure is added only when it is exact: 1048576 reads "1048576 bytes (1 MiB)", 1000000
  // just "1000000 bytes".
  const bool wholeMebibytes = maxBytes > 0 && maxBytes % (1 << 20) == 0;
  const std::string most =
      std::to_string(maxBytes) + " bytes" + (wholeMebibytes ? " (" + std::to_string(maxBytes >> 20) + " MiB)" : "");
  if (!length) return "names file " + path + " is longer than " + most + ", the most a names file may have";
  return "names file " + path + " is " + std::to_string(*length) + " bytes long; a names file may have at most " + most;
}

// Closes the descriptor it holds if it opened it: the standard input is
// only borrowed.
class InputDescriptor {
 public:
  InputDescriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~InputDescriptor() {
    if (owned_) close(fd_);
  }
  // A copy would close the same descriptor a second time, perhaps after its number had gone to
  // another file.
  InputDescriptor(const InputDescriptor&) = delete;
  InputDescriptor& operator=(const InputDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
  bool owned_;
};

// The file's own length, when it has one, so that a file too long is
// refused before a byte of it is read.
std::optional<std::string> lengthProblem(int fd, const std::string& path, std::int64_t maxBytes) {
  struct stat status {};
  // A pipe, a device or a failed fstat is not refused here: readInto counts the bytes as they
  // come, which also catches a file that grows after this test.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= maxBytes) return std::nullopt;
  return tooLong(path, std::int64_t{status.st_size}, maxBytes);
}

// Reads until the end, a failed read, more than maxBytes bytes, or one
// name too many; an error message, or nothing.
std::optional<std::string> readInto(NameLines& lines, int fd, const std::string& path, std::int64_t maxBytes) {
  std::array<char, 64 * 1024> buffer;
  std::int64_t total = 0;
  while (true) {
    // One byte past the limit tells that the input is too long.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(buffer.size(), maxBytes + 1 - total));
    // With a limit of 10 and 10 bytes read, 1 more is asked for. The total is at most maxBytes
    // here, so the request is at least 1 byte and a count of 0 means the end of the input.
    const ssize_t count = read(fd, buffer.data(), wanted);
    // A signal came before any byte was read, so nothing is lost by trying again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return cannotRead(path, std::strerror(errno));
    if (count == 0) return std::nullopt;
    total += count;
    if (total > maxBytes) return tooLong(path, std::nullopt, maxBytes);
    // Stopping early is not an error at this point: namesOf asks the lines whether there were too
    // many and words the message.
    if (!lines.take(buffer.data(), static_cast<std::size_t>(count))) return std::nullopt;
  }
}

NamesResult namesOf(const NameLines& lines, const std::string& path, int maxNames) {
  // The first finding that applies is the one reported, so a file with too many names and a bad
  // line is refused for its count. The names are handed out only after all three tests, as an
  // invalid line empties the list.
  if (lines.empty()) return failed("names file " + path + " is empty: it needs at least one line");
  if (lines.tooMany()) {
    return failed("names file " + path + " has more than " + std::to_string(maxNames) + " names; at most " +
                  std::to_string(maxNames) + " fit in the list");
  }
  if (lines.invalidLine() != 0) {
    return failed("names file " + path + ": line " + std::to_string(lines.invalidLine()) + " is not valid UTF-8");
  }
  return {lines.names(), std::nullopt};
}

}  // namespace

bool readsStandardInput(const std::string& path) { return path == kStandardInputPath || path == kStandardInputDash; }

std::string shownNamesFile(const std::string& path) {
  return path == kStandardInputDash ? path + " (standard input)" : path;
}

void noteStandardInputAtStart() { standardInputOpenAtStart() = standardInputOpenNow(); }

NamesResult readNamesFile(const std::string& path, const NamesLimits& limits) {
  const std::string shown = shownNamesFile(path);
  const bool standardInput = readsStandardInput(path);
  if (standardInput && !standardInputOpen()) return failed(cannotRead(shown, "the standard input is closed"));
  int fd = STDIN_FILENO;
  if (!standardInput) {
    const win::OpenedFile opened = win::openRegularFile(path);
    if (!opened.ok()) return failed(cannotRead(shown, opened.problem));
    fd = opened.fd;
  }
  // From here on each return closes a file opened above, and leaves the standard input open.
  const InputDescriptor input(fd, !standardInput);
  if (auto problem = lengthProblem(input.get(), shown, limits.maxBytes)) return failed(*problem);
  NameLines lines(limits.maxNames);
  if (auto problem = readInto(lines, input.get(), shown, limits.maxBytes)) return failed(*problem);
  // Must come before namesOf: it adds a last name that has no line feed, and it is what makes a
  // file of only a byte-order mark count as empty.
  lines.finish();
  return namesOf(lines, shown, limits.maxNames);
}

QStringList handOverArray(const QStringList& names) {
  QStringList array = names;
  // A null string marks the end, so 3 names give 4 elements; the caller's list is not changed.
  array.append(QString());
  return array;
}

}  // namespace credits_render
