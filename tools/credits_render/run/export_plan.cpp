/*
 * Decides how many processes draw a run, cuts its frames into ranges and writes the command line
 * for each range. jobsForRun settles the count first, between 1 and the number of frames, so that
 * splitFrames can give each job at least one frame. segmentExtension and workerArguments then
 * describe one job's share. workerArguments reads options.video without a check, so it needs a run
 * with a video, and a run without one is kept to one job.
 */
#include "tools/credits_render/run/export_plan.h"

#include <algorithm>

#include "platform/process/core_share.h"
#include "tools/credits_render/cli/names_file.h"

namespace credits_render {
namespace {

// What keeps a run in one process, or none.
std::optional<std::string> reasonForOneJob(const RenderOptions& options) {
  // This test comes first because the --audio test below reads through options.video.
  if (!options.video) return "only a --video export is split";
  if (options.pngDir) return "--png frames are written by one process";
  if (options.traceFile) return "a --trace is written by one process";
  if (options.sheetFile) return "a --sheet is made by one process";
  // The join copies pictures only; one encoder keeps the sound whole.
  if (options.video->audioFile) return "its --audio track is encoded by one process";
  if (options.namesFile && readsStandardInput(*options.namesFile)) return "only one process can read the standard input";
  // A worker starts at its range's first frame, and no run starts later.
  if (options.lastFrame() > kFirstFrameLimit) return "no range may start after frame " + std::to_string(kFirstFrameLimit);
  return std::nullopt;
}

std::string joined(const std::vector<std::int64_t>& frames) {
  std::string text;
  for (const std::int64_t frame : frames) text += (text.empty() ? "" : ",") + std::to_string(frame);
  return text;
}

}  // namespace

JobCount jobsForRun(const RenderOptions& options, unsigned cores) {
  const std::optional<std::string> reason = reasonForOneJob(options);
  if (reason) {
    // An unset --jobs counts as 1 here, so a run that did not ask for a split gets no note. Past
    // this line asked is set and can be read.
    if (options.jobs.asked.value_or(1) == 1) return {};
    return {1, "--jobs " + std::to_string(*options.jobs.asked) + ": one process draws this run, as " + *reason};
  }
  const std::int64_t wanted = options.jobs.asked ? *options.jobs.asked : platform::exportJobsFor(cores, options.frames);
  // With 3 frames and --jobs 8 the count is 3, since more jobs would leave some ranges empty. The
  // clamp needs at least one frame, or its lower bound would exceed its upper.
  return {static_cast<int>(std::clamp<std::int64_t>(wanted, 1, options.frames)), std::nullopt};
}

std::vector<FrameRange> splitFrames(std::int64_t start, std::int64_t frames, int jobs) {
  std::vector<FrameRange> ranges;
  for (int k = 0; k < jobs; ++k) {
    // Multiplying before dividing spreads the remainder, and one range's end is computed exactly
    // as the next one's start, so no frame is lost or drawn twice. 10 frames from frame 1 in 3
    // jobs have offsets 0, 3, 6 and 10: frames 1-3, 4-6 and 7-10.
    const std::int64_t first = frames * k / jobs;
    const std::int64_t next = frames * (k + 1) / jobs;
    ranges.push_back({start + first, next - first});
  }
  return ranges;
}

std::string segmentExtension(const VideoOptions& video) {
  return video.format.kind == VideoKind::Gif ? ".mkv" : std::string(video.format.extension);
}

std::vector<std::string> workerArguments(const RenderOptions& options, const FrameRange& range,
                                         const std::string& segment, int progressFd, unsigned cores) {
  const VideoOptions& video = *options.video;
  // --end is inclusive: a range of 3 frames from frame 4 ends at 6.
  const std::int64_t last = range.start + range.count - 1;
  // --jobs 1 keeps the worker from splitting its own range again.
  std::vector<std::string> args{"--start", std::to_string(range.start), "--end", std::to_string(last),
                                "--size", std::to_string(options.width) + "x" + std::to_string(options.height),
                                "--video", segment, "--fps", frameRateText(video.rate), "--no-progress",
                                "--jobs", "1", "--progress-fd", std::to_string(progressFd),
                                "--cores", std::to_string(cores)};
  if (options.namesFile) args.insert(args.end(), {"--names", *options.namesFile});
  if (options.strict) args.emplace_back("--strict");
  // A GIF's quality is its palette's, made by the join.
  if (video.format.kind != VideoKind::Gif && video.format.quality.choosable) {
    args.insert(args.end(), {"--quality", std::to_string(video.quality)});
  }
  std::vector<std::int64_t> reopenings;
  // Reopenings before the range stay in, because the worker steps from frame 1 to its first frame
  // and must meet them on the way. For frames 4-6, reopenings at 2, 5 and 8 become "2,5".
  std::copy_if(options.reopenAt.begin(), options.reopenAt.end(), std::back_inserter(reopenings),
               [last](std::int64_t frame) { return frame <= last; });
  if (!reopenings.empty()) args.insert(args.end(), {"--reopen-at", joined(reopenings)});
  return args;
}

}  // namespace credits_render
