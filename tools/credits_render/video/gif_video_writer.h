// An animated GIF in two passes: while the frames are drawn, their colours
// are counted and the frames kept on disk; at the end the palette is made
// and each frame is read back, mapped onto it and encoded. Memory stays
// flat; the disk holds the frames, uncompressed, until the GIF is written.
#pragma once

#include <QSize>
#include <optional>
#include <string>

#include "tools/credits_render/video/encoder_pixels.h"
#include "tools/credits_render/video/gif_palette.h"
#include "tools/credits_render/video/gif_spool.h"
#include "tools/credits_render/video/video_stream.h"
#include "tools/credits_render/video/video_writer.h"

namespace credits_render {

// A GIF counts time in hundredths of a second: each frame lasts the
// interval rounded to the nearest 10 ms, and at least 20 ms, because
// browsers and players show a frame of 0 or 10 ms for 100 ms.
std::int64_t gifFrameHundredths(int intervalMs);

class GifVideoWriter final : public VideoWriter {
 public:
  GifVideoWriter(std::string path, const VideoFormat& format, QSize size, int intervalMs, int colours);

  std::optional<Problem> open(const std::string& file) override;
  std::optional<Problem> add(const QImage& frame) override;
  std::optional<Problem> finish() override;

 private:
  std::optional<Problem> mapAndEncode(AVFrame& palette);
  Problem failed(const std::string& reason) const;

  std::string path_;
  QSize size_;
  int intervalMs_;
  VideoStream stream_;
  EncoderPixels pixels_;
  GifSpool spool_;
  PaletteMaker palette_;
  std::int64_t frames_ = 0;
};

}  // namespace credits_render
