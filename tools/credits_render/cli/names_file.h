// The credit names of a run: the default five or a names file.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "scene/credit_names.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// The largest names file read: twice what kMaxCreditNames names of 256
// characters take at the most, 4 bytes of UTF-8 each and CRLF.
inline constexpr std::int64_t kMaxNamesFileBytes = std::int64_t{64} << 20;

// Reading this path reads the standard input, whatever it is (a pipe, a
// terminal, a file), and waits for it as long as it takes.
inline constexpr const char* kStandardInputPath = "/dev/stdin";

struct NamesLimits {
  std::int64_t maxBytes = kMaxNamesFileBytes;
  int maxNames = kMaxCreditNames;
};

struct NamesResult {
  QStringList names;  // without the trailing empty element
  std::optional<Problem> problem;
};

// UTF-8, one name a line, LF or CRLF; a leading byte-order mark is skipped.
// An empty line is an empty name; a final line feed ends the last name and
// adds none. A failure: a file that cannot be read, that is not a regular
// file (but for kStandardInputPath), that is longer than maxBytes, that
// holds no names or more than maxNames, or that is not valid UTF-8. The
// reader holds at most the names and one line; it reads no more than
// maxBytes + 1 bytes, and stops at the first name over maxNames.
NamesResult readNamesFile(const std::string& path, const NamesLimits& limits = {});

// The array About.main receives: the names, then one empty string.
QStringList handOverArray(const QStringList& names);

}  // namespace credits_render
