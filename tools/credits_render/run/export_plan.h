// How a run is split between processes (--jobs): how many, the frames
// each draws, and the command line each is started with. A split needs a
// video, and nothing else that is written frame by frame in one place:
// frame images, a trace and a contact sheet are written by one process,
// as are the names read from the standard input, which only one process
// can read. The split itself is in run/export_jobs.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/frame_range.h"
#include "tools/credits_render/cli/options.h"

namespace credits_render {

struct JobCount {
  int jobs = 1;
  // Why --jobs N > 1 was not taken: said on stderr as a note.
  std::optional<std::string> note;
};

// --jobs as given, or the default of platform::exportJobsFor, for a run
// that may use `cores` cores; never more than the frames.
JobCount jobsForRun(const RenderOptions& options, unsigned cores);

// The frames split into `jobs` contiguous ranges, in order, their lengths
// differing by one at most.
std::vector<FrameRange> splitFrames(std::int64_t start, std::int64_t frames, int jobs);

// The segment format a worker writes for the run's video: the video's
// own, or lossless FFV1 (.mkv) for a GIF, which the join gives one
// palette.
std::string segmentExtension(const VideoOptions& video);

// A worker's arguments (without the program's name): the run's options
// for its frames, its segment as the video, the reopenings up to its last
// frame, its progress descriptor and its share of the cores.
std::vector<std::string> workerArguments(const RenderOptions& options, const FrameRange& range,
                                         const std::string& segment, int progressFd, unsigned cores);

}  // namespace credits_render
