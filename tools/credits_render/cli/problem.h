// How credits-render reports what stops it: a one-line message and the
// exit code that goes with it.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "platform/win/printable_text.h"

namespace credits_render {

// 2 is a command line that cannot be carried out as written; 1 is a run
// that could not do its work (a file, a directory, the display).
enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

struct Problem {
  int exitCode = kExitFailure;
  std::string message;  // one line, without the program's name
};

inline Problem usageProblem(std::string message) { return {kExitUsage, std::move(message)}; }
inline Problem failure(std::string message) { return {kExitFailure, std::move(message)}; }

// "credits-render: <message>" and a line feed, on stderr. A message may
// quote a path, an argument or a name as the user gave it: its control
// characters are written out, so that it stays one line that changes
// nothing on the terminal.
inline void report(const Problem& problem) {
  std::fprintf(stderr, "credits-render: %s\n", platform::printableText(problem.message).c_str());
}

// "credits-render: warning: <message>": something the run goes on
// without, and the user should know. Written out as report() does.
inline void reportWarning(const std::string& message) {
  std::fprintf(stderr, "credits-render: warning: %s\n", platform::printableText(message).c_str());
}

}  // namespace credits_render
