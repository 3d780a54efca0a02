// The command line of credits-render, parsed into what a run should do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/frame_range.h"
#include "tools/credits_render/cli/job_options.h"
#include "tools/credits_render/cli/join_options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_options.h"

namespace credits_render {

enum class ProgressMode { Auto, On, Off };

struct RenderOptions {
  std::optional<std::string> namesFile;  // none: the five default names
  std::int64_t start = 1;                // the first frame drawn; those before it are stepped
  std::int64_t frames = kDefaultFrameCount;  // how many are drawn, from start
  int width = 465;                       // picMain's inner size
  int height = 291;
  std::optional<std::string> pngDir;
  std::int64_t pngEvery = 1;
  bool replaceFrames = false;            // other frame images in pngDir are removed, not refused
  std::optional<std::string> sheetFile;
  std::optional<std::string> traceFile;
  std::vector<std::int64_t> reopenAt;    // ascending, each once, all <= lastFrame()
  ProgressMode progress = ProgressMode::Auto;
  std::optional<VideoOptions> video;     // --video and the options that go with it
  bool strict = false;                   // a name not drawn as written is an error
  JobOptions jobs;                       // --jobs, and a worker's own options

  // In this order, so that frames up to the largest count start at 1.
  std::int64_t lastFrame() const { return start - 1 + frames; }
};

constexpr int kMaxSide = 8192;

struct CommandLine {
  enum class Outcome { Render, Join, Help, Version, Error };
  Outcome outcome = Outcome::Render;
  RenderOptions options;  // for Render
  Problem problem;        // for Error: always a usage problem
  JoinOptions join{};     // for Join
};

// Arguments without the program name. Options take their value as the
// next argument or after '='; each may be given once. --join comes first
// and takes the rest of the line.
CommandLine parseCommandLine(const std::vector<std::string>& args);
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text --help prints (usage.cpp).
std::string usageText();

// Whether a run shows the progress bar, given whether stderr is a terminal.
bool showsProgress(ProgressMode mode, bool stderrIsTerminal);

}  // namespace credits_render
