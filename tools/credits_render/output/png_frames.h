// --png: frame images, DIR/frame-000001.png and so on, every K-th frame
// counted from frame 1 (frames 1, 1+K, 1+2K, ...) among the run's frames
// (frame_names.h). The images are encoded and written on a thread of their
// own, through a bounded queue, so that the drawing goes on meanwhile.
// Each is written under a temporary name and renamed into place, so that
// a frame's name always holds a whole image.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/credits_render/output/bounded_queue.h"
#include "tools/credits_render/output/frame_names.h"
#include "tools/credits_render/output/frame_output.h"

namespace credits_render {

class PngFrames final : public FrameOutput {
 public:
  // The run draws firstFrame to lastFrame; lastFrame sets the width of
  // the numbers, so that the names sort. replaceOthers: frame images in
  // the folder that this run would not write over are removed at open,
  // instead of refusing the folder.
  PngFrames(std::string dir, std::int64_t every, std::int64_t firstFrame, std::int64_t lastFrame,
            bool replaceOthers = false);
  // Stops the writer; the frames it wrote stay unless discarded.
  ~PngFrames() override;
  PngFrames(const PngFrames&) = delete;
  PngFrames& operator=(const PngFrames&) = delete;

  // Makes the directory if missing, checks that it takes files and that
  // it holds no frames of another run (frame_folder.h), then starts the
  // writer.
  std::optional<Problem> open() override;
  bool wantsImage(std::int64_t frame) const override { return names_.written(frame); }
  // Hands the frame to the writer, waiting while the queue is full; the
  // writer's problem once it failed.
  std::optional<Problem> add(std::int64_t frame, const QImage& image) override;
  // Waits for the writer to write the frames still queued.
  std::optional<Problem> finish() override;
  // Stops the writer, removes the frames this run wrote, and the folders
  // it made when they are left empty.
  void discard() override;

  std::string pathFor(std::int64_t frame) const { return names_.pathFor(frame); }

 private:
  struct NumberedFrame {
    std::int64_t frame;
    QImage image;
  };

  // Few: a frame of the largest size (8192 x 8192) is 256 MiB.
  static constexpr std::size_t kQueuedFrames = 4;

  void writeFrames();
  std::optional<Problem> writeFrame(const NumberedFrame& frame);
  std::optional<Problem> waitForWriter();

  FrameNames names_;
  bool replaceOthers_;
  std::vector<std::string> madeFolders_;
  BoundedQueue<NumberedFrame> queue_{kQueuedFrames};
  std::thread writer_;
  // Set by the writer, read once it has ended.
  std::int64_t lastWritten_ = 0;
  std::optional<Problem> problem_;
};

}  // namespace credits_render
