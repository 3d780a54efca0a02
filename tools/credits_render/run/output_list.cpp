/*
 * Passes the steps of a run on to the outputs its options ask for, and keeps the progress bar and
 * pipe up to date. After open, each frame goes through begin and then add, and the run ends with
 * finish or discard. The steps that can fail return at the first problem, leaving the outputs
 * after it untouched, and it is for the caller to call discard. With a video, progress also comes
 * from the encoder through a callback.
 */
#include "tools/credits_render/run/output_list.h"

#include <QSize>
#include <algorithm>
#include <utility>

#include "tools/credits_render/output/contact_sheet.h"
#include "tools/credits_render/output/png_frames.h"
#include "tools/credits_render/output/trace_writer.h"

namespace credits_render {

OutputList::OutputList(const RenderOptions& options, bool showProgress) : firstFrame_(options.start) {
  if (showProgress) progress_.emplace(options.frames);
  if (options.jobs.progressFd >= 0) progressPipe_.emplace(options.jobs.progressFd);
  if (options.traceFile) outputs_.push_back(std::make_unique<TraceWriter>(*options.traceFile));
  if (options.pngDir) {
    outputs_.push_back(
        std::make_unique<PngFrames>(*options.pngDir, options.pngEvery, options.start, options.lastFrame(),
                                    options.replaceFrames));
  }
  if (options.sheetFile) {
    outputs_.push_back(std::make_unique<ContactSheet>(*options.sheetFile, options.start, options.lastFrame()));
  }
  if (options.video) {
    // The callback holds this, so the list must stay at one address while the video lives; the
    // deleted copy operations rule out moving it too.
    const auto showEncoded = [this](std::int64_t encoded) {
      if (progress_) progress_->update(encoded);
      if (progressPipe_) progressPipe_->report(encoded);
    };
    auto video = std::make_unique<VideoExport>(*options.video, QSize(options.width, options.height), showEncoded);
    // video_ only borrows the export, which outputs_ owns, and is taken before the move empties
    // the local pointer.
    video_ = video.get();
    outputs_.push_back(std::move(video));
  }
}

std::optional<Problem> OutputList::open() {
  for (const auto& output : outputs_) {
    if (auto problem = output->open()) return problem;
  }
  return std::nullopt;
}

void OutputList::warnWhenNothingIsWritten() {
  if (!outputs_.empty()) return;
  if (progress_) progress_->clearLine();
  reportWarning("no output asked for: the frames are drawn and nothing is written "
                "(--png DIR, --sheet FILE, --trace FILE or --video FILE writes them)");
}

std::optional<Problem> OutputList::begin(std::int64_t frame, const FrameState& state) {
  for (const auto& output : outputs_) {
    if (auto problem = output->begin(frame, state)) return problem;
  }
  return std::nullopt;
}

bool OutputList::wantsImage(std::int64_t frame) const {
  return std::any_of(outputs_.begin(), outputs_.end(), [frame](const auto& output) { return output->wantsImage(frame); });
}

std::optional<Problem> OutputList::add(std::int64_t frame, const QImage& image) {
  // A null image is normal when no output wants the frame. When one does, the null image is a
  // failed read, caught before it reaches an output.
  if (wantsImage(frame) && image.isNull()) {
    return failure("frame " + std::to_string(frame) + " could not be read back from the framebuffer");
  }
  for (const auto& output : outputs_) {
    if (!output->wantsImage(frame)) continue;
    if (auto problem = output->add(frame, image)) return problem;
  }
  // With a video, the bar counts the frames encoded, which the drawing
  // is ahead of by the queue.
  const std::int64_t done = video_ ? video_->framesDone() : frame - firstFrame_ + 1;
  // Without a video the count runs from the run's first frame: for a start at 10, frame 12 makes 3
  // done.
  if (progress_) progress_->update(done);
  if (progressPipe_) progressPipe_->report(done);
  return std::nullopt;
}

void OutputList::drawingStopped(std::int64_t lastFrame, const std::function<QImage()>& lastImage) {
  for (const auto& output : outputs_) output->drawingStopped(lastFrame, lastImage);
}

std::optional<Problem> OutputList::finish(std::int64_t framesDone) {
  // The encoder may still be the queue's frames behind the drawing: the
  // bar counts them down, and ends once the video is complete.
  if (video_) {
    // Returning here leaves the bar's line open, and report() clears it before the problem is
    // printed.
    if (auto problem = video_->finish()) return problem;
  }
  if (progress_) progress_->finish(framesDone);
  if (progressPipe_) progressPipe_->report(framesDone);
  for (const auto& output : outputs_) {
    // The video was finished above and must not be finished twice. Without a video, video_ is null
    // and matches no output.
    if (output.get() == video_) continue;
    if (auto problem = output->finish()) return problem;
  }
  for (const auto& output : outputs_) {
    if (auto problem = output->commit()) return problem;
  }
  return std::nullopt;
}

void OutputList::discard() {
  // This goes to the whole list, including outputs that open() did not reach because an earlier
  // one failed.
  for (const auto& output : outputs_) output->discard();
}

void OutputList::report(const Problem& problem) {
  if (progress_) progress_->clearLine();
  credits_render::report(problem);
}

}  // namespace credits_render
