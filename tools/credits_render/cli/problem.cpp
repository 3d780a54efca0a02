/*
 * Writes a problem or a warning to stderr, with the program's name in front and a line feed after.
 */
#include "tools/credits_render/cli/problem.h"

#include <cstdio>

namespace credits_render {

void report(const Problem& problem) {
  std::fprintf(stderr, "credits-render: %s\n", problem.message.c_str());
}

void reportWarning(const std::string& message) { std::fprintf(stderr, "credits-render: warning: %s\n", message.c_str()); }

}  // namespace credits_render
