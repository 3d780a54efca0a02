// Frame images: DIR/frame-000001.png and so on, every K-th frame from the
// first (frames 1, 1+K, 1+2K, ...).
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

class PngFrames {
 public:
  // lastFrame sets the width of the numbers, so that the names sort.
  PngFrames(std::string dir, std::int64_t every, std::int64_t lastFrame);

  // Makes the directory if missing and checks that it takes files.
  std::optional<Problem> prepare() const;
  bool wants(std::int64_t frame) const { return (frame - 1) % every_ == 0; }
  std::string pathFor(std::int64_t frame) const;
  std::optional<Problem> write(std::int64_t frame, const QImage& image) const;

 private:
  std::string dir_;
  std::int64_t every_;
  int digits_;
};

}  // namespace credits_render
