// --video, --interval and --quality: checked against each other and
// against the format the file's extension chooses.
#pragma once

#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

struct RenderOptions;

struct VideoArguments {
  std::optional<std::string> file;
  std::optional<std::string> interval;
  std::optional<std::string> quality;
};

// Fills the video fields of options; a usage problem when the arguments
// cannot be carried out as written.
std::optional<Problem> readVideoArguments(const VideoArguments& given, RenderOptions& options);

// The lines of --help about video.
std::string videoUsageText();

}  // namespace credits_render
