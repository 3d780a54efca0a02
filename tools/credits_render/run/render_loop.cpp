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
#include "tools/credits_render/run/offscreen_about.h"
#include "tools/credits_render/run/output_list.h"

namespace credits_render {
namespace {

NamesResult namesOf(const RenderOptions& options) {
  if (!options.namesFile) return {defaultCreditNames(), std::nullopt};
  return readNamesFile(*options.namesFile);
}

bool reopensBefore(const RenderOptions& options, std::size_t& next, std::int64_t frame) {
  if (next >= options.reopenAt.size() || options.reopenAt[next] != frame) return false;
  ++next;
  return true;
}

std::optional<Problem> renderFrames(const RenderOptions& options, OffscreenAbout& about, OutputList& outputs) {
  std::size_t nextReopening = 0;
  for (std::int64_t frame = 1; frame <= options.frames; ++frame) {
    if (reopensBefore(options, nextReopening, frame)) about.reopen();
    outputs.begin(frame, SceneProbe::frameState(about.scene()));
    if (!about.drawFrame()) return failure("frame " + std::to_string(frame) + " was not drawn");
    const QImage image = outputs.wantsImage(frame) ? about.grabFrame() : QImage();
    if (auto problem = outputs.add(frame, image)) return problem;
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

}  // namespace

int renderCredits(const RenderOptions& options) {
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
  if (auto problem = outputs.open()) {
    outputs.report(*problem);
    return problem->exitCode;
  }
  const ErrorsOnStderr errors(outputs.progressBar());
  OffscreenAbout about(QSize(options.width, options.height), handOverArray(names.names));
  about.open();
  std::optional<Problem> problem = noOpenGl();
  if (!problem) problem = strictAboutImages(options, about);
  if (!problem) problem = renderFrames(options, about, outputs);
  if (!problem) problem = outputs.finish(options.frames);
  if (!problem) return kExitOk;
  outputs.report(*problem);
  return problem->exitCode;
}

}  // namespace credits_render
