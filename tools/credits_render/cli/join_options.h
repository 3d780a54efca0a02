// --join OUT SEGMENTS...: video files of one format joined into one
// without encoding them again (video/segment_join.h). The command line's
// part of it: the paths, and the formats their extensions choose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/gif_playback.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_format.h"

namespace credits_render {

struct JoinOptions {
  std::string out;
  VideoFormat format;                 // OUT's, by its extension
  std::vector<std::string> segments;  // in the order they are joined
  int quality = 0;                    // a GIF's colours: the format's default
  int loop = kGifLoopForEver;         // a GIF's; see gif_playback.h
};

// The format the segments of a join into `out` must have: the output's
// own, or lossless FFV1 (.mkv) for a GIF, whose frames are decoded and
// given one palette.
const VideoFormat& segmentFormatFor(const VideoFormat& out);

// The arguments after --join. Every one is a path: an option there is a
// usage problem, as is a path whose extension is not the format wanted.
std::optional<Problem> readJoinArguments(const std::vector<std::string>& args, JoinOptions& join);

}  // namespace credits_render
