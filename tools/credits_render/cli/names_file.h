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

// Reading either of these paths reads the standard input the program was
// started with, whatever it is (a pipe, a terminal, a file), and waits for
// it as long as it takes.
inline constexpr const char* kStandardInputPath = "/dev/stdin";
inline constexpr const char* kStandardInputDash = "-";

bool readsStandardInput(const std::string& path);

// The names file as a message names it: its path, and "-" as
// "- (standard input)".
std::string shownNamesFile(const std::string& path);

// Call first in main, before anything opens a file: notes whether the
// standard input is open. Qt opens descriptors of its own as it starts,
// and the first of them would take the number of a closed standard input,
// to be read in its place. Without the note, the standard input is taken
// as it is when it is read.
void noteStandardInputAtStart();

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
// adds none. Each name is brought to Unicode's composed form (NFC), so
// that a letter and its accent written apart draw as the letter written
// with it. A failure: a file that cannot be read, that is not a regular
// file (but for the standard input, which may be anything, or closed),
// that is longer than maxBytes, that holds no names or more than
// maxNames, or that is not valid UTF-8. The reader holds at most the names and one line; it reads no more than
// maxBytes + 1 bytes, and stops at the first name over maxNames.
NamesResult readNamesFile(const std::string& path, const NamesLimits& limits = {});

// The array About.main receives: the names, then one empty string.
QStringList handOverArray(const QStringList& names);

}  // namespace credits_render
