#include "tools/credits_render/run/export_jobs.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <set>

#include "platform/process/core_share.h"
#include "tools/credits_render/output/unfinished_files.h"
#include "tools/credits_render/output/writable_path.h"
#include "tools/credits_render/run/export_plan.h"
#include "tools/credits_render/run/kept_segments.h"
#include "tools/credits_render/run/path_clashes.h"
#include "tools/credits_render/run/progress_bar.h"
#include "tools/credits_render/run/stop_report.h"
#include "tools/credits_render/run/stop_signals.h"
#include "tools/credits_render/run/worker_process.h"
#include "tools/credits_render/video/segment_join.h"

namespace credits_render {
namespace {

namespace fs = std::filesystem;

// How often the run looks at the stop signal while the workers are quiet.
constexpr int kPollMs = 100;

bool writtenInPlace(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return true;
  std::error_code error;
  const std::string absolute = fs::absolute(path, error).lexically_normal().string();
  return absolute.rfind("/dev/", 0) == 0 || absolute.rfind("/proc/", 0) == 0;
}

std::string stagingParentFor(const std::string& video) {
  if (writtenInPlace(video)) {
    const char* temporary = std::getenv("TMPDIR");
    return temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
  }
  const fs::path parent = fs::path(video).parent_path();
  return parent.empty() ? "." : parent.string();
}

// The run's folder of segments, made at once and removed with what it
// holds when the run ends, or by the stop signals' thread when a second
// signal ends the run at once.
class StagingFolder {
 public:
  ~StagingFolder() {
    if (!path_.empty()) unfinished_files::removeFolder(path_);
  }

  std::optional<Problem> make(const std::string& video) {
    constexpr std::size_t kKeptNameBytes = 200;
    const std::string name = fs::path(video).filename().string().substr(0, kKeptNameBytes);
    const std::string base = stagingParentFor(video) + "/." + name + "." + std::to_string(getpid());
    for (int attempt = 0;; ++attempt) {
      const std::string path = base + (attempt == 0 ? "" : "-" + std::to_string(attempt)) + ".jobs";
      if (mkdir(path.c_str(), 0700) == 0) {
        path_ = path;
        unfinished_files::addFolder(path_);
        return std::nullopt;
      }
      if (errno != EEXIST) return failure("cannot make the folder of the segments " + path + ": " + std::strerror(errno));
    }
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string rangeText(const FrameRange& range) {
  return "frames " + std::to_string(range.start) + " to " + std::to_string(range.start + range.count - 1);
}

// What ended the workers.
struct Ending {
  int exitCode = kExitOk;  // a failed worker's, or 128 plus the stop signal
  int signal = 0;          // the stop signal, or 0
};

// Whether a worker ended as a stop signal ends a run: with its status, or
// killed by it before it could take it.
bool endedByStopSignal(int status) {
  for (const int signal : stop_signals::kStopSignals) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == stop_signals::kExitBase + signal) return true;
    if (WIFSIGNALED(status) && WTERMSIG(status) == signal) return true;
  }
  return false;
}

// The line a worker says when a stop signal stops it (run/stop_report.h).
bool isStopLine(const std::string& line) {
  for (const int signal : stop_signals::kStopSignals) {
    if (line.rfind("credits-render: " + stop_signals::nameOf(signal) + ": ", 0) == 0) return true;
  }
  return false;
}

// The workers started and followed to their end: their frames on the
// bar, their lines on stderr.
class Workers {
 public:
  Workers(const RenderOptions& options, const std::vector<FrameRange>& ranges, const std::string& folder,
          ProgressBar* bar)
      : ranges_(ranges), bar_(bar), done_(ranges.size(), 0), reaped_(ranges.size(), false),
        held_(ranges.size()), video_(options.video->file) {
    const unsigned cores = platform::coresPerJob(platform::runCores(), static_cast<unsigned>(ranges.size()));
    const std::string extension = segmentExtension(*options.video);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      segments_.push_back(folder + "/segment-" + std::to_string(k + 1) + extension);
      workers_.push_back(std::make_unique<WorkerProcess>(
          workerArguments(options, ranges[k], segments_.back(), kWorkerProgressFd, cores),
          std::vector<std::string>{}));
    }
  }

  const std::vector<std::string>& segments() const { return segments_; }
  // Each worker's frames done: once it has ended, the frames its segment
  // holds.
  const std::vector<std::int64_t>& framesDone() const { return done_; }

  // A stop signal is passed on to the workers, which finish their
  // segments with the frames they drew: the run then ends with the
  // signal's status, unless a worker fails meanwhile.
  Ending run() {
    for (std::size_t k = 0; k < workers_.size(); ++k) {
      if (const auto why = workers_[k]->start()) {
        say("cannot start the worker for " + rangeText(ranges_[k]) + ": " + *why);
        return endAll({kExitFailure, 0});
      }
    }
    std::optional<Ending> failed;
    int stopping = 0;
    while (running() > 0) {
      if (!failed && stopping == 0 && stop_signals::stopSignal() != 0) {
        stopping = stop_signals::stopSignal();
        for (const auto& worker : workers_) worker->stop(stopping);
      }
      waitForOutput();
      for (std::size_t k = 0; k < workers_.size(); ++k) {
        if (auto failure = reapIfEnded(k); failure && !failed) failed = endAll(*failure);
      }
    }
    if (failed) return *failed;
    // A signal that came as the last workers ended had none to pass on to.
    const int signal = stop_signals::stopSignal();
    if (signal != 0) return {stop_signals::kExitBase + signal, signal};
    return {};
  }

 private:
  std::size_t running() const {
    return static_cast<std::size_t>(std::count(reaped_.begin(), reaped_.end(), false));
  }

  // A worker that has not started yet is not waited for.
  Ending endAll(Ending ending) {
    killedByUs_ = true;
    for (std::size_t k = 0; k < workers_.size(); ++k) {
      workers_[k]->kill();
      if (workers_[k]->pid() <= 0) reaped_[k] = true;
    }
    return ending;
  }

  // Until a worker writes, or kPollMs.
  void waitForOutput() {
    std::vector<pollfd> fds;
    std::vector<std::pair<std::size_t, bool>> owners;  // worker, whether stderr
    for (std::size_t k = 0; k < workers_.size(); ++k) {
      if (workers_[k]->stderrFd() >= 0) {
        fds.push_back({workers_[k]->stderrFd(), POLLIN, 0});
        owners.emplace_back(k, true);
      }
      if (workers_[k]->progressFd() >= 0) {
        fds.push_back({workers_[k]->progressFd(), POLLIN, 0});
        owners.emplace_back(k, false);
      }
    }
    if (fds.empty()) return;
    if (poll(fds.data(), fds.size(), kPollMs) <= 0) return;
    for (std::size_t n = 0; n < fds.size(); ++n) {
      if (fds[n].revents == 0) continue;
      WorkerProcess& worker = *workers_[owners[n].first];
      if (owners[n].second) {
        worker.readStderr();
        for (const std::string& line : worker.takeStderrLines()) take(owners[n].first, line);
      } else {
        worker.readProgress();
        for (const std::string& line : worker.takeProgressLines()) {
          done_[owners[n].first] = std::max<std::int64_t>(done_[owners[n].first], std::atoll(line.c_str()));
        }
      }
    }
    if (bar_ != nullptr) bar_->update(std::accumulate(done_.begin(), done_.end(), std::int64_t{0}));
  }

  // A worker whose pipes have closed is waited for: its failure, if it
  // failed.
  std::optional<Ending> reapIfEnded(std::size_t k) {
    WorkerProcess& worker = *workers_[k];
    if (reaped_[k] || !worker.pipesClosed()) return std::nullopt;
    const int status = worker.wait();
    reaped_[k] = true;
    if (const std::string rest = worker.takeStderrRest(); !rest.empty()) take(k, rest);
    if (killedByUs_) return std::nullopt;
    const bool stopped = stop_signals::stopSignal() != 0 && endedByStopSignal(status);
    for (const std::string& line : held_[k]) {
      // Its line says where it stopped in its own range; the run says
      // where the video stops.
      if (!stopped || !isStopLine(line)) pass(line);
    }
    if (stopped) return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    const std::string which = "the worker for " + rangeText(ranges_[k]);
    if (WIFEXITED(status)) {
      if (held_[k].empty()) say(which + " failed with exit status " + std::to_string(WEXITSTATUS(status)));
      return Ending{WEXITSTATUS(status), 0};
    }
    say(which + " was ended by signal " + std::to_string(WTERMSIG(status)));
    return Ending{kExitFailure, 0};
  }

  // A worker's warning is said at once; its other lines, which end it,
  // when it has ended and only if it is the first to fail, so that the
  // run's failure is one worker's. The segment's name in a line is the
  // video's, as the user knows it.
  void take(std::size_t worker, std::string line) {
    const std::string& segment = segments_[worker];
    const std::string shown = video_ + " (its segment of " + rangeText(ranges_[worker]) + ")";
    for (std::size_t at; (at = line.find(segment)) != std::string::npos;) line.replace(at, segment.size(), shown);
    if (line.rfind("credits-render: warning: ", 0) == 0) {
      pass(line);
    } else {
      held_[worker].push_back(line);
    }
  }

  // Said once however many workers say it.
  void pass(const std::string& line) {
    if (!said_.insert(line).second) return;
    if (bar_ != nullptr) bar_->clearLine();
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  }

  void say(const std::string& message) {
    if (bar_ != nullptr) bar_->clearLine();
    report(failure(message));
  }

  std::vector<FrameRange> ranges_;
  ProgressBar* bar_;
  std::vector<std::int64_t> done_;
  std::vector<std::string> segments_;
  std::vector<std::unique_ptr<WorkerProcess>> workers_;
  std::vector<bool> reaped_;
  std::vector<std::vector<std::string>> held_;  // each worker's lines other than warnings
  std::string video_;
  std::set<std::string> said_;
  bool killedByUs_ = false;
};

}  // namespace

int runExportJobs(const RenderOptions& options, int jobs) {
  const VideoOptions& video = *options.video;
  std::optional<Problem> problem = findPathClash(options, imagesTheRunReads());
  if (!problem) problem = checkWritableFile(video.file, "video");
  StagingFolder folder;
  if (!problem) problem = folder.make(video.file);
  if (problem) {
    report(*problem);
    return problem->exitCode;
  }
  // From here a stop signal is passed on to the workers, not the run's
  // end at once.
  stop_signals::drawingBegins();
  std::optional<ProgressBar> bar;
  if (showsProgress(options.progress, isatty(STDERR_FILENO) == 1)) bar.emplace(options.frames);
  const std::vector<FrameRange> ranges = splitFrames(options.start, options.frames, jobs);
  Workers workers(options, ranges, folder.path(), bar ? &*bar : nullptr);
  const Ending ending = workers.run();
  if (ending.exitCode != kExitOk && ending.signal == 0) return ending.exitCode;
  std::vector<std::string> segments = workers.segments();
  std::int64_t frames = options.frames;
  if (ending.signal != 0) {
    const KeptSegments kept = keptSegments(ranges, workers.framesDone());
    // Said before the join, which may take a while, as a run in one
    // process says it before it finishes its outputs.
    if (kept.frames < options.frames) {
      if (bar) bar->clearLine();
      report({ending.exitCode, stopReport(ending.signal, {options.start, options.frames}, kept.frames)});
      if (kept.frames == 0) return ending.exitCode;
    }
    segments.resize(kept.count);
    frames = kept.frames;
  }
  const JoinOptions join{video.file, video.format, segments, video.quality, video.loop};
  if (auto joined = joinSegments(join)) {
    if (bar) bar->clearLine();
    report(*joined);
    return joined->exitCode;
  }
  if (bar) bar->finish(frames);
  const int signal = stop_signals::stopSignal();
  if (signal == 0) return kExitOk;
  if (frames == options.frames) {
    report({stop_signals::kExitBase + signal, stopReport(signal, {options.start, options.frames}, frames)});
  }
  return stop_signals::kExitBase + signal;
}

}  // namespace credits_render
