#include "tools/credits_render/video/video_export.h"

#include <chrono>
#include <utility>

extern "C" {
#include <libavutil/log.h>
}

#include "tools/credits_render/output/writable_path.h"
#include "tools/credits_render/video/direct_video_writer.h"
#include "tools/credits_render/video/gif_video_writer.h"

namespace credits_render {
namespace {

std::unique_ptr<VideoWriter> writerFor(const VideoOptions& video, QSize drawn) {
  if (video.format.kind == VideoKind::Gif) {
    return std::make_unique<GifVideoWriter>(video.file, video.format, drawn, video.rate, video.quality, video.loop);
  }
  return std::make_unique<DirectVideoWriter>(video.file, video.format, drawn, video.rate, video.quality,
                                             video.audioFile, video.framesBefore);
}

}  // namespace

VideoExport::VideoExport(const VideoOptions& video, QSize drawn, std::function<void(std::int64_t)> showProgress)
    : path_(video.file), file_(path_), writer_(writerFor(video, drawn)), showProgress_(std::move(showProgress)) {
  // The libraries' own notes (encoder settings, statistics) would crowd
  // stderr; a failure comes back as an error code, which the run's one
  // line of report names.
  av_log_set_level(AV_LOG_QUIET);
}

// The file goes with file_, unless it was committed.
VideoExport::~VideoExport() { stopEncoder(); }

void VideoExport::stopEncoder() {
  queue_.abandon();
  if (encoder_.joinable()) encoder_.join();
}

std::optional<Problem> VideoExport::open() {
  if (auto problem = checkWritableFile(path_, "video")) return problem;
  if (const auto why = file_.create()) return failure("cannot write video " + path_ + ": " + *why);
  if (auto problem = writer_->open(file_.path())) return problem;
  encoder_ = std::thread([this] { encodeFrames(); });
  return std::nullopt;
}

void VideoExport::encodeFrames() {
  std::optional<Problem> problem;
  while (!problem) {
    std::optional<QImage> frame = queue_.pop();
    if (!frame) break;
    problem = writer_->add(*frame);
  }
  if (!problem && !queue_.abandoned()) problem = writer_->finish();
  // The drawing stops at its next frame instead of waiting for room.
  if (problem) queue_.abandon();
  const std::lock_guard lock(mutex_);
  problem_ = std::move(problem);
  encoderEnded_ = true;
  ended_.notify_all();
}

std::optional<Problem> VideoExport::add(std::int64_t /*frame*/, const QImage& image) {
  if (queue_.push(image)) return std::nullopt;
  // The encoder gave up; its reason is the run's.
  if (auto problem = waitForEncoder({})) return problem;
  return failure("cannot write video " + path_ + ": the encoder stopped");
}

std::optional<Problem> VideoExport::finish() {
  queue_.close();
  return waitForEncoder(showProgress_);
}

std::optional<Problem> VideoExport::commit() {
  if (const auto why = file_.commit()) return failure("cannot write video " + path_ + ": " + *why);
  return std::nullopt;
}

void VideoExport::discard() {
  stopEncoder();
  file_.discard();
}

std::optional<Problem> VideoExport::waitForEncoder(const std::function<void(std::int64_t)>& showProgress) {
  {
    std::unique_lock lock(mutex_);
    while (!ended_.wait_for(lock, std::chrono::milliseconds(100), [this] { return encoderEnded_; })) {
      if (showProgress) showProgress(framesDone());
    }
  }
  encoder_.join();
  const std::lock_guard lock(mutex_);
  return problem_;
}

}  // namespace credits_render
