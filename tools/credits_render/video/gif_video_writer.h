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

// A GIF counts time in hundredths of a second: each frame starts at its
// exact time rounded to a hundredth (video_stream.cpp), so that the frames
// last, say, 3, 4 and 3 hundredths at 30 fps, and the GIF its true time.
// The rate is at most 50 fps (gif_playback.h), so no frame is shorter
// than 2 hundredths.
class GifVideoWriter final : public VideoWriter {
 public:
  // `loop` as --loop takes it (gif_playback.h).
  GifVideoWriter(std::string path, const VideoFormat& format, QSize size, FrameRate rate, int colours, int loop);

  std::optional<Problem> open(const std::string& file) override;
  std::optional<Problem> add(const QImage& frame) override;
  std::optional<Problem> finish() override;

 private:
  std::optional<Problem> mapAndEncode(AVFrame& palette);
  Problem failed(const std::string& reason) const;

  std::string path_;
  QSize size_;
  FrameRate rate_;
  VideoStream stream_;
  EncoderPixels pixels_;
  GifSpool spool_;
  PaletteMaker palette_;
  std::int64_t frames_ = 0;
};

}  // namespace credits_render
