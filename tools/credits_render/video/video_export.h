// --video: the frames go through a bounded queue to an encoder thread, so
// encoding overlaps drawing and memory stays flat for any number of
// frames. The video is written under a temporary name and put in place
// once complete (staged_file.h): a run that fails leaves no partly
// written video behind.
#pragma once

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tools/credits_render/cli/video_options.h"
#include "tools/credits_render/output/frame_output.h"
#include "tools/credits_render/output/bounded_queue.h"
#include "tools/credits_render/output/staged_file.h"
#include "tools/credits_render/video/video_writer.h"

namespace credits_render {

class VideoExport final : public FrameOutput {
 public:
  // Frames come at `drawn` size. While finish waits for the encoder, it
  // calls showProgress with framesDone a few times a second.
  VideoExport(const VideoOptions& video, QSize drawn, std::function<void(std::int64_t)> showProgress);
  // Without a commit: stops the encoder and removes the file.
  ~VideoExport() override;
  VideoExport(const VideoExport&) = delete;
  VideoExport& operator=(const VideoExport&) = delete;

  // Before the first frame: makes the file and its header here, so that a
  // path that cannot be written stops the run at once, then starts the
  // encoder thread.
  std::optional<Problem> open() override;
  bool wantsImage(std::int64_t /*frame*/) const override { return true; }
  // Waits while the queue is full; the encoder's problem once it failed.
  std::optional<Problem> add(std::int64_t frame, const QImage& image) override;
  // Waits for the encoder to write the rest and close the file.
  std::optional<Problem> finish() override;
  std::optional<Problem> commit() override;
  // Stops the encoder and removes the file.
  void discard() override;

  std::int64_t framesDone() const { return writer_->framesDone(); }

 private:
  // Enough to smooth out frames that take uneven time to draw or encode;
  // few, because a frame of the largest size (8192 x 8192) is 256 MiB.
  static constexpr std::size_t kQueuedFrames = 4;

  void encodeFrames();
  std::optional<Problem> waitForEncoder(const std::function<void(std::int64_t)>& showProgress);
  void stopEncoder();

  std::string path_;
  StagedFile file_;
  std::unique_ptr<VideoWriter> writer_;
  std::function<void(std::int64_t)> showProgress_;
  BoundedQueue<QImage> queue_{kQueuedFrames};
  std::thread encoder_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool encoderEnded_ = false;         // guarded by mutex_
  std::optional<Problem> problem_;    // the encoder's, guarded by mutex_
};

}  // namespace credits_render
