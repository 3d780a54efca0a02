/*
 * Hands each frame of a run to the outputs the options ask for, each held only when wanted. The
 * order is open, then beforeFrame and afterFrame around the drawing of each frame, then finish.
 * The first problem ends the call that meets it, and the later outputs are not reached.
 */
#include "tools/credits_render/frame_outputs.h"

#include "scene/scene_probe.h"

namespace credits_render {

FrameOutputs::FrameOutputs(const RenderOptions& options, bool showProgress) : tracePath_(options.traceFile) {
  if (options.traceFile) trace_.emplace();
  if (options.pngDir) png_.emplace(*options.pngDir, options.pngEvery, options.frames);
  if (options.sheetFile) sheet_.emplace(*options.sheetFile, options.frames);
  if (showProgress) progress_.emplace(options.frames);
}

std::optional<Problem> FrameOutputs::open() {
  if (trace_) {
    if (auto problem = trace_->open(*tracePath_)) return problem;
  }
  if (png_) {
    if (auto problem = png_->prepare()) return problem;
  }
  if (sheet_) return sheet_->prepare();
  return std::nullopt;
}

void FrameOutputs::beforeFrame(std::int64_t frame, const fontClass& scene) {
  if (trace_) trace_->write(frame, SceneProbe::frameState(scene));
}

bool FrameOutputs::wantsImage(std::int64_t frame) const {
  return (png_ && png_->wants(frame)) || (sheet_ && sheet_->wants(frame));
}

std::optional<Problem> FrameOutputs::afterFrame(std::int64_t frame, const QImage& image) {
  // wantsImage tells the caller which frames need a picture, so a null image is a failure only for
  // those.
  if (wantsImage(frame) && image.isNull()) {
    return failure("frame " + std::to_string(frame) + " could not be read back from the framebuffer");
  }
  if (png_ && png_->wants(frame)) {
    if (auto problem = png_->write(frame, image)) return problem;
  }
  if (sheet_) sheet_->add(frame, image);
  if (progress_) progress_->update(frame);
  return std::nullopt;
}

std::optional<Problem> FrameOutputs::finish(std::int64_t framesDone) {
  // The bar ends first, with the count of frames really done, before closing the trace or saving
  // the sheet can return a problem.
  if (progress_) progress_->finish(framesDone);
  if (trace_) {
    if (auto problem = trace_->close()) return problem;
  }
  if (sheet_) return sheet_->save();
  return std::nullopt;
}

void FrameOutputs::report(const Problem& problem) {
  if (progress_) progress_->clearLine();
  credits_render::report(problem);
}

}  // namespace credits_render
