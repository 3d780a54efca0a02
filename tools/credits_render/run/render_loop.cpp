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
#include "tools/credits_render/run/path_clashes.h"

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
    if (auto problem = outputs.begin(frame, SceneProbe::frameState(about.scene()))) return problem;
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

// The frames, then the outputs finished with them.
std::optional<Problem> drawAndFinish(const RenderOptions& options, const QStringList& names, OutputList& outputs) {
  const ErrorsOnStderr errors(outputs.progressBar());
  OffscreenAbout about(QSize(options.width, options.height), handOverArray(names));
  about.open();
  if (auto problem = noOpenGl()) return problem;
  if (auto problem = renderFrames(options, about, outputs)) return problem;
  return outputs.finish(options.frames);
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
  return kExitOk;
}

}  // namespace credits_render
