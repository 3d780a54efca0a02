// The paths of a run compared before anything is drawn, so that no output
// is written over another output or over an input: the names file and the
// images the scene reads, or the frame images of --png over any of them;
// nor is an output file the folder another path would be in.
// A clash is a usage problem naming both. A character device (/dev/null,
// a terminal) may take several outputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// The images this run reads, where the scene finds them: in Data/ under
// the working folder, or in the installed copy. Needs the application
// object.
std::vector<std::string> imagesTheRunReads();

std::optional<Problem> findPathClash(const RenderOptions& options, const std::vector<std::string>& images);

// --join's output against the segments it reads.
std::optional<Problem> findJoinClash(const JoinOptions& join);

}  // namespace credits_render
