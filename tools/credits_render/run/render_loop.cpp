#include "tools/credits_render/run/render_loop.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QSize>
#include <cstdio>

#include "gl/font_module.h"
#include "platform/win/gl_context.h"
#include "scene/credit_names.h"
#include "scene/scene_probe.h"
#include "tools/credits_render/cli/name_warnings.h"
#include "tools/credits_render/cli/names_file.h"
#include "tools/credits_render/run/error_sink.h"
#include "tools/credits_render/run/first_frame.h"
#include "tools/credits_render/run/offscreen_about.h"
#include "tools/credits_render/run/output_list.h"
#include "tools/credits_render/run/path_clashes.h"
#include "tools/credits_render/run/stop_report.h"
#include "tools/credits_render/run/stop_signals.h"

namespace credits_render {
namespace {

NamesResult namesOf(const RenderOptions& options) {
  if (!options.namesFile) return {defaultCreditNames(), std::nullopt};
  return readNamesFile(*options.namesFile);
}

// Frame after frame from the first, until the last or until a stop
// signal; `drawn` counts the frames handed to the outputs.
std::optional<Problem> renderFrames(const RenderOptions& options, OffscreenAbout& about, OutputList& outputs,
                                    std::int64_t& drawn) {
  Reopenings reopenings(options.reopenAt);
  bool stopped = false;
  if (auto problem = bringToFirstFrame(options.start, about, reopenings, stopped)) return problem;
  if (stopped) return std::nullopt;
  if (options.start > 1 && outputs.progressBar() != nullptr) outputs.progressBar()->restartClock();
  for (std::int64_t frame = options.start; frame <= options.lastFrame() && stop_signals::stopSignal() == 0; ++frame) {
    if (reopenings.before(frame)) about.reopen();
    if (auto problem = outputs.begin(frame, SceneProbe::frameState(about.scene()))) return problem;
    if (!about.drawFrame()) return failure("frame " + std::to_string(frame) + " was not drawn");
    const QImage image = outputs.wantsImage(frame) ? about.grabFrame() : QImage();
    if (auto problem = outputs.add(frame, image)) return problem;
    drawn = frame - options.start + 1;
  }
  return std::nullopt;
}

// Without a rendering context every frame would be blank, and a run that
// writes blank frames has not done its work.
std::optional<Problem> noOpenGl() {
  if (FontModule::hRC != 0 && win::wglGetCurrentContext() == FontModule::hRC) return std::nullopt;
  return failure("OpenGL is not available on the \"" + QGuiApplication::platformName().toStdString() +
                 "\" platform: no rendering context could be made, so no frame was drawn");
}

// The scene draws a grey stand-in for an image it cannot read (its
// report names the file and why); with --strict that is no run's result.
std::optional<Problem> strictAboutImages(const RenderOptions& options, const OffscreenAbout& about) {
  const qsizetype unread = SceneProbe::unreadImages(about.scene()).size();
  if (!options.strict || unread == 0) return std::nullopt;
  return failure("--strict: " + std::to_string(unread) + (unread == 1 ? " image" : " images") +
                 " of the scene could not be read; no frame was drawn");
}

// The one line of a run that a signal stopped: how many frames its
// outputs keep.
void sayWhereStopped(OutputList& outputs, std::int64_t drawn, const RenderOptions& options) {
  const int signal = stop_signals::stopSignal();
  outputs.report(Problem{stop_signals::kExitBase + signal, stopReport(signal, {options.start, options.frames}, drawn)});
}

// The frames, then the outputs finished with the frames drawn. A run that
// a signal stops says so before its outputs are finished, which may take
// a while; one stopped before its first frame has nothing to keep: a
// problem of the signal's status, so that its outputs are removed.
std::optional<Problem> drawAndFinish(const RenderOptions& options, const QStringList& names, OutputList& outputs) {
  const ErrorsOnStderr errors(outputs.progressBar());
  stop_signals::drawingBegins();
  OffscreenAbout about(QSize(options.width, options.height), handOverArray(names));
  about.open();
  if (auto problem = noOpenGl()) return problem;
  if (auto problem = strictAboutImages(options, about)) return problem;
  outputs.warnWhenNothingIsWritten();
  std::int64_t drawn = 0;
  if (auto problem = renderFrames(options, about, outputs, drawn)) return problem;
  const bool stoppedEarly = drawn < options.frames;
  if (stoppedEarly) {
    const int signal = stop_signals::stopSignal();
    if (drawn == 0) {
      return Problem{stop_signals::kExitBase + signal, stopReport(signal, {options.start, options.frames}, 0)};
    }
    sayWhereStopped(outputs, drawn, options);
    outputs.drawingStopped(options.start + drawn - 1, [&about] { return about.grabFrame(); });
  }
  if (auto problem = outputs.finish(drawn)) return problem;
  if (stop_signals::stopSignal() != 0 && !stoppedEarly) sayWhereStopped(outputs, drawn, options);
  return std::nullopt;
}

}  // namespace

int renderCredits(const RenderOptions& options) {
  if (auto problem = findPathClash(options, imagesTheRunReads())) {
    report(*problem);
    return problem->exitCode;
  }
  const NamesResult names = namesOf(options);
  if (names.problem) {
    report(*names.problem);
    return names.problem->exitCode;
  }
  if (options.namesFile) {
    if (auto problem = warnAboutNames(names.names, *options.namesFile, options.strict)) {
      report(*problem);
      return problem->exitCode;
    }
  }
  OutputList outputs(options, showsProgress(options.progress, isatty(STDERR_FILENO) == 1));
  std::optional<Problem> problem = outputs.open();
  if (!problem) problem = drawAndFinish(options, names.names, outputs);
  if (problem) {
    // Nothing is left of a run that could not do its work.
    outputs.discard();
    outputs.report(*problem);
    return problem->exitCode;
  }
  const int signal = stop_signals::stopSignal();
  return signal == 0 ? kExitOk : stop_signals::kExitBase + signal;
}

}  // namespace credits_render
