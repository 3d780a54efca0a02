// credits-render: renders the credits offscreen, frame by frame, with the
// same About object, GL surface code and scene as the program.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/process/core_share.h"
#include "platform/process/process_run.h"
#include "platform/process/program_version.h"
#include "platform/process/standard_output.h"
#include "tools/credits_render/cli/names_file.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/run/display_check.h"
#include "tools/credits_render/run/export_jobs.h"
#include "tools/credits_render/run/export_plan.h"
#include "tools/credits_render/run/join_command.h"
#include "tools/credits_render/run/render_loop.h"
#include "tools/credits_render/run/stop_signals.h"
#include "tools/credits_render/video/ffmpeg_version.h"

using namespace credits_render;

namespace {

// An export split between processes: this one starts the workers and
// joins their segments, and draws nothing itself. The core application
// object alone, for the paths of the program's own files.
int exportInJobs(const RenderOptions& options, int jobs, char* program) {
  stop_signals::catchStopSignals();
  int argc = 1;
  char* argv[] = {program, nullptr};
  const QCoreApplication application(argc, argv);
  return runExportJobs(options, jobs);
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProcessRun run;
  noteStandardInputAtStart();
  const CommandLine line = parseCommandLine(argc, argv);
  switch (line.outcome) {
    case CommandLine::Outcome::Help:
      return platform::printAndExit("credits-render", "the help text", usageText());
    case CommandLine::Outcome::Version:
      return platform::printAndExit("credits-render", "the version",
                                    platform::versionText("credits-render", {ffmpegVersionLine()}));
    case CommandLine::Outcome::Error:
      report(line.problem);
      return line.problem.exitCode;
    case CommandLine::Outcome::Join:
      stop_signals::catchStopSignals();
      return runJoin(line.join);
    case CommandLine::Outcome::Render:
      break;
  }
  const JobCount jobs = jobsForRun(line.options, platform::runCores());
  if (jobs.note) std::fprintf(stderr, "credits-render: note: %s\n", jobs.note->c_str());
  if (jobs.jobs > 1) return exportInJobs(line.options, jobs.jobs, argv[0]);
  const long long pixels = static_cast<long long>(line.options.width) * line.options.height;
  if (line.options.jobs.coreShare > 0) platform::setCoreShare(static_cast<unsigned>(line.options.jobs.coreShare), pixels);
  // Before any thread is started, so that every thread leaves the stop
  // signals to the one that waits for them.
  stop_signals::catchStopSignals();
  // The frames are drawn at --size, in device pixels. The command line is
  // ours alone: Qt sees only the program's name. The About object makes its
  // window's widgets even though none is shown.
  const platform::StartSettings settings{
      .program = "credits-render",
      .chooseDisplay = [](int, char**) -> std::optional<std::string> {
        if (const auto problem = checkDisplay()) return problem->message;
        return std::nullopt;
      },
      .picture = {.devicePixels = pixels},
      .commandLineIsOurs = true};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  QApplication::setApplicationName(QStringLiteral("credits-render"));
  return run.end(renderCredits(line.options));
}
