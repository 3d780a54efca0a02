// credits-render: renders the credits offscreen, frame by frame, with the
// same About object, GL surface code and scene as the program.
#include <QApplication>
#include <optional>
#include <string>

#include "platform/process/process_run.h"
#include "platform/process/program_version.h"
#include "platform/process/standard_output.h"
#include "tools/credits_render/cli/names_file.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/run/display_check.h"
#include "tools/credits_render/run/join_command.h"
#include "tools/credits_render/run/render_loop.h"
#include "tools/credits_render/run/stop_signals.h"
#include "tools/credits_render/video/ffmpeg_version.h"

using namespace credits_render;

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
      .picture = {.devicePixels = static_cast<long long>(line.options.width) * line.options.height},
      .commandLineIsOurs = true};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  QApplication::setApplicationName(QStringLiteral("credits-render"));
  return run.end(renderCredits(line.options));
}
