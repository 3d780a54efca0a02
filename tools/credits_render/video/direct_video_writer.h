// WebM, MP4 and MKV: each frame is converted and encoded as it comes.
#pragma once

#include <QSize>
#include <memory>
#include <string>

#include "tools/credits_render/video/audio_stream.h"
#include "tools/credits_render/video/encoder_pixels.h"
#include "tools/credits_render/video/video_stream.h"
#include "tools/credits_render/video/video_writer.h"

namespace credits_render {

// The MP4 clock for frames at `rate`: a whole number of ticks each.
int mp4VideoTimescale(FrameRate rate);

class DirectVideoWriter final : public VideoWriter {
 public:
  // With `audioFile`, a sound track from it.
  DirectVideoWriter(std::string path, const VideoFormat& format, QSize drawn, FrameRate rate, int quality,
                    const std::optional<std::string>& audioFile, std::int64_t framesBefore = 0);

  std::optional<Problem> open(const std::string& file) override;
  std::optional<Problem> add(const QImage& frame) override;
  std::optional<Problem> finish() override;

 private:
  std::string path_;
  QSize encoded_;
  FrameRate rate_;
  int quality_;
  VideoStream stream_;
  EncoderPixels pixels_;
  std::unique_ptr<AudioStream> audio_;  // none without --audio
  std::int64_t frames_ = 0;
};

}  // namespace credits_render
