// Frames kept on disk, not in memory, between a GIF's two passes: its
// palette needs every frame before the first can be mapped onto it, so
// the spool grows by width x height x 4 bytes a frame. It goes to the
// temporary folder (TMPDIR, else /tmp), the place for what a program
// keeps only while it runs, not beside the video, where a user would not
// look for gigabytes. The file has no name (O_TMPFILE, or a name removed
// at once), so that nothing is left behind, whatever ends the run.
#pragma once

#include <QSize>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/video/encoder_pixels.h"

namespace credits_render {

class GifSpool {
 public:
  // Frames of `size` in bgra.
  GifSpool(std::string videoPath, QSize size);
  ~GifSpool();
  GifSpool(const GifSpool&) = delete;
  GifSpool& operator=(const GifSpool&) = delete;

  std::optional<Problem> open();
  std::optional<Problem> add(const AVFrame& frame);
  // Back to the first frame, for reading.
  std::optional<Problem> rewind();
  // The next frame, null after the last or on failure (see problem()).
  AvFramePtr next();
  const std::optional<Problem>& problem() const { return problem_; }

 private:
  Problem failed(const std::string& reason) const;
  std::size_t rowBytes() const { return static_cast<std::size_t>(size_.width()) * 4; }
  std::optional<Problem> writeFailed(int error) const;

  std::string videoPath_;
  QSize size_;
  std::string folder_;  // the temporary folder
  std::FILE* file_ = nullptr;
  std::int64_t frames_ = 0;
  std::int64_t read_ = 0;
  std::optional<Problem> problem_;
};

}  // namespace credits_render
