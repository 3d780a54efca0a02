#include "tools/credits_render/run/output_list.h"

#include "scene/scene_probe.h"

namespace credits_render {

OutputList::OutputList(const RenderOptions& options, bool showProgress) : tracePath_(options.traceFile) {
  if (options.traceFile) trace_.emplace();
  if (options.pngDir) png_.emplace(*options.pngDir, options.pngEvery, options.frames);
  if (options.sheetFile) sheet_.emplace(*options.sheetFile, options.frames);
  if (showProgress) progress_.emplace(options.frames);
  if (options.video) video_.emplace(*options.video, QSize(options.width, options.height));
}

std::optional<Problem> OutputList::open() {
  if (trace_) {
    if (auto problem = trace_->open(*tracePath_)) return problem;
  }
  if (png_) {
    if (auto problem = png_->prepare()) return problem;
  }
  if (sheet_) {
    if (auto problem = sheet_->prepare()) return problem;
  }
  if (video_) return video_->open();
  return std::nullopt;
}

void OutputList::beforeFrame(std::int64_t frame, const fontClass& scene) {
  if (trace_) trace_->write(frame, SceneProbe::frameState(scene));
}

bool OutputList::wantsImage(std::int64_t frame) const {
  return (png_ && png_->wants(frame)) || (sheet_ && sheet_->wants(frame)) || video_;
}

std::optional<Problem> OutputList::afterFrame(std::int64_t frame, const QImage& image) {
  if (wantsImage(frame) && image.isNull()) {
    return failure("frame " + std::to_string(frame) + " could not be read back from the framebuffer");
  }
  if (png_ && png_->wants(frame)) {
    if (auto problem = png_->write(frame, image)) return problem;
  }
  if (sheet_) sheet_->add(frame, image);
  if (video_) {
    if (auto problem = video_->add(image)) return problem;
  }
  // With a video, the bar counts the frames encoded, which the drawing
  // is ahead of by the queue.
  if (progress_) progress_->update(video_ ? video_->framesDone() : frame);
  return std::nullopt;
}

std::optional<Problem> OutputList::finish(std::int64_t framesDone) {
  if (video_) {
    const auto showProgress = [this](std::int64_t encoded) {
      if (progress_) progress_->update(encoded);
    };
    if (auto problem = video_->finish(showProgress)) return problem;
  }
  if (progress_) progress_->finish(framesDone);
  if (trace_) {
    if (auto problem = trace_->close()) return problem;
  }
  if (sheet_) return sheet_->save();
  return std::nullopt;
}

void OutputList::report(const Problem& problem) {
  if (progress_) progress_->clearLine();
  credits_render::report(problem);
}

}  // namespace credits_render
