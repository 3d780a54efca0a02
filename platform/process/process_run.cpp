/*
 * Runs the steps around the creation of Qt's application object: environment and display choices
 * before it, the screen-dependent ones after it, and the end of the process last. A refusal
 * beforehand is reported in one line and returned as false, so no application object is made.
 */
#include "platform/process/process_run.h"

#include <cstdio>
#include <cstdlib>

#include "platform/process/display_check.h"
#include "platform/process/platform_start.h"
#include "platform/process/rasterizer_threads.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/scale_factor.h"
#include "platform/process/software_renderer.h"
#include "platform/process/sanitizer_build.h"
#include "platform/win/failure_report.h"

#ifdef CREDITS_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

ProcessRun::ProcessRun() { prepareSoftwareRenderer(); }

// Defined here, where PlatformStart is a complete type, as its unique_ptr needs for deletion.
ProcessRun::~ProcessRun() = default;

bool ProcessRun::beforeApplication(int qtArgc, char** argv, StartSettings settings) {
  settings_ = std::move(settings);
  if (const auto why = scaleFactorProblem()) {
    writeReportLine(settings_.program, *why);
    return false;
  }
  if (settings_.picture.devicePixels) chooseRasterizerThreads(*settings_.picture.devicePixels);
  if (settings_.chooseDisplay) {
    if (const auto why = settings_.chooseDisplay(qtArgc, argv)) {
      writeReportLine(settings_.program, *why);
      return false;
    }
  }
  provideRuntimeFolder();
  // The list is read only after the display choice has run, since that may have narrowed it.
  platformStart_ = std::make_unique<PlatformStart>(settings_.program, platformsAsked(qtArgc, argv));
  return true;
}

void ProcessRun::afterApplication() {
  platformStart_->finish();
  if (settings_.picture.devicePixelsOnScreen) chooseRasterizerThreads(settings_.picture.devicePixelsOnScreen());
}

int ProcessRun::end(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return status;
  std::fflush(nullptr);
#ifdef CREDITS_LEAK_CHECKED
  // What Qt still holds is reachable from the application object, so only
  // what was lost shows; a leak ends the process with the checker's status.
  __lsan_do_leak_check();
#endif
  // _Exit runs no destructors or exit handlers and need not flush stdio, hence the flush above.
  std::_Exit(status);
}

}  // namespace platform
