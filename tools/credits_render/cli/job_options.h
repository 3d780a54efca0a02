// --jobs N: how many processes an export is split between; and the two
// options a run is given when it is one of them (not in --help): where it
// reports its frames done, and its share of the cores.
#pragma once

#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// The largest --jobs: more processes than this only wait for each other.
inline constexpr int kMostJobs = 256;

struct JobOptions {
  std::optional<int> asked;  // --jobs; none: chosen from the cores and the frames
  int progressFd = -1;       // --progress-fd: a worker writes "N\n" there as frames are done
  int coreShare = 0;         // --cores: a worker's share of the cores; 0: all it may use
};

struct JobArguments {
  std::optional<std::string> jobs;
  std::optional<std::string> progressFd;
  std::optional<std::string> cores;
};

std::optional<Problem> readJobArguments(const JobArguments& given, JobOptions& jobs);

}  // namespace credits_render
