/*
 * Reads the texts of --jobs, --progress-fd and --cores into the job options. An option that is not
 * given keeps the value the caller's options already hold. The first bad one ends the reading with
 * a usage problem, and those read before it have been stored by then.
 */
#include "tools/credits_render/cli/job_options.h"

#include <algorithm>
#include <charconv>

namespace credits_render {
namespace {

std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
  // Empty text passes this test, having no character to fail it; from_chars then finds no number
  // and it is refused below.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<Problem> readJobArguments(const JobArguments& given, JobOptions& jobs) {
  if (given.jobs) {
    jobs.asked = numberIn(*given.jobs, 1, kMostJobs);
    if (!jobs.asked) {
      return usageProblem("--jobs wants a whole number from 1 to " + std::to_string(kMostJobs) + ", not '" +
                          *given.jobs + "'");
    }
  }
  if (given.progressFd) {
    // Descriptors 0 to 2 are the standard streams, so 3 is the lowest taken.
    const auto fd = numberIn(*given.progressFd, 3, 1 << 20);
    if (!fd) return usageProblem("--progress-fd wants a descriptor number of at least 3, not '" + *given.progressFd + "'");
    jobs.progressFd = *fd;
  }
  if (given.cores) {
    const auto cores = numberIn(*given.cores, 1, 1 << 16);
    if (!cores) return usageProblem("--cores wants a whole number of at least 1, not '" + *given.cores + "'");
    jobs.coreShare = *cores;
  }
  return std::nullopt;
}

}  // namespace credits_render
