// Turns the drawn frames into a video file of the format its extension
// chose. Runs on the encoder thread (video_export.h); only framesDone is
// read from another.
#pragma once

#include <QImage>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

class VideoWriter {
 public:
  virtual ~VideoWriter() = default;

  // Makes `file`, which becomes the video once complete, and its header.
  virtual std::optional<Problem> open(const std::string& file) = 0;
  virtual std::optional<Problem> add(const QImage& frame) = 0;
  // Writes what is left and closes the file.
  virtual std::optional<Problem> finish() = 0;

  // The work done so far, in frames: the progress bar's count. A format
  // that passes over the frames twice counts each pass as half.
  std::int64_t framesDone() const { return done_.load(std::memory_order_relaxed); }

 protected:
  void setFramesDone(std::int64_t done) { done_.store(done, std::memory_order_relaxed); }

 private:
  std::atomic<std::int64_t> done_{0};
};

}  // namespace credits_render
