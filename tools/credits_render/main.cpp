// credits-render: renders the credits offscreen, frame by frame, with the
// same About object, GL surface code and scene as the program.
#include <QApplication>
#include <cstdio>

#include "platform/process/display_check.h"
#include "platform/process/platform_start.h"
#include "platform/process/process_end.h"
#include "platform/process/rasterizer_threads.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/scale_factor.h"
#include "platform/process/software_renderer.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/run/display_check.h"
#include "tools/credits_render/run/render_loop.h"
#include "tools/credits_render/run/stop_signals.h"

using namespace credits_render;

int main(int argc, char** argv) {
  platform::prepareSoftwareRenderer();
  const CommandLine line = parseCommandLine(argc, argv);
  switch (line.outcome) {
    case CommandLine::Outcome::Help:
      std::fputs(usageText().c_str(), stdout);
      return kExitOk;
    case CommandLine::Outcome::Error:
      report(line.problem);
      return line.problem.exitCode;
    case CommandLine::Outcome::Render:
      break;
  }
  // Before any thread is started, so that every thread leaves the stop
  // signals to the one that waits for them.
  stop_signals::catchStopSignals();
  if (const auto why = platform::scaleFactorProblem()) {
    report(failure(*why));
    return kExitFailure;
  }
  // Before the display check, which may start EGL's surfaceless display
  // and with it the driver. The frames are drawn at --size, in device
  // pixels.
  platform::chooseRasterizerThreads(static_cast<long long>(line.options.width) * line.options.height);
  if (const auto problem = checkDisplay()) {
    report(*problem);
    return problem->exitCode;
  }
  platform::provideRuntimeFolder();
  // The command line is ours alone: Qt sees only the program's name, so
  // none of its own options can be taken from it.
  int qtArgc = 1;
  platform::PlatformStart platformStart("credits-render", platform::platformsAsked(qtArgc, argv));
  // The About object makes its window's widgets even though none is shown.
  QApplication application(qtArgc, argv);
  platformStart.finish();
  QApplication::setApplicationName(QStringLiteral("credits-render"));
  const int status = renderCredits(line.options);
  platform::endBeforeWaylandTeardown(status);
  return status;
}
