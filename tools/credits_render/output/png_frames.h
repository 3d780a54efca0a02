// --png: frame images, DIR/frame-000001.png and so on, every K-th frame
// from the first (frames 1, 1+K, 1+2K, ...).
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/output/frame_output.h"

namespace credits_render {

class PngFrames final : public FrameOutput {
 public:
  // lastFrame sets the width of the numbers, so that the names sort.
  PngFrames(std::string dir, std::int64_t every, std::int64_t lastFrame);

  // Makes the directory if missing and checks that it takes files.
  std::optional<Problem> open() override;
  bool wantsImage(std::int64_t frame) const override { return (frame - 1) % every_ == 0; }
  // Writes the frame's file at once: nothing is left for finish.
  std::optional<Problem> add(std::int64_t frame, const QImage& image) override;
  std::optional<Problem> finish() override { return std::nullopt; }

  std::string pathFor(std::int64_t frame) const;

 private:
  std::string dir_;
  std::int64_t every_;
  int digits_;
};

}  // namespace credits_render
