/*
 * Checks the paths, joins only when they do not clash, and turns the first problem into a report
 * and an exit code.
 */
#include "tools/credits_render/run/join_command.h"

#include "tools/credits_render/run/path_clashes.h"
#include "tools/credits_render/video/segment_join.h"

namespace credits_render {

int runJoin(const JoinOptions& join) {
  std::optional<Problem> problem = findJoinClash(join);
  if (!problem) problem = joinSegments(join);
  if (!problem) return kExitOk;
  report(*problem);
  return problem->exitCode;
}

}  // namespace credits_render
