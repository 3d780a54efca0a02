// The text a program prints and exits with (--help, --version), written
// out whole: a standard output that takes none of it (a full disk,
// /dev/full, a closed pipe) is a failure the program says, not an exit 0
// with nothing written.
#pragma once

#include <string>

namespace platform {

// 0 when all of text reached standard output; else 1, with "PROGRAM:
// cannot write WHAT to standard output: REASON" on stderr.
int printAndExit(const std::string& program, const std::string& what, const std::string& text);

}  // namespace platform
