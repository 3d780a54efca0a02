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

class DirectVideoWriter final : public VideoWriter {
 public:
  // Timestamps in milliseconds, each frame lasting intervalMs; with
  // `audioFile`, a sound track from it.
  DirectVideoWriter(std::string path, const VideoFormat& format, QSize drawn, int intervalMs, int quality,
                    const std::optional<std::string>& audioFile);

  std::optional<Problem> open(const std::string& file) override;
  std::optional<Problem> add(const QImage& frame) override;
  std::optional<Problem> finish() override;

 private:
  std::string path_;
  QSize encoded_;
  int intervalMs_;
  int quality_;
  VideoStream stream_;
  EncoderPixels pixels_;
  std::unique_ptr<AudioStream> audio_;  // none without --audio
  std::int64_t frames_ = 0;
};

}  // namespace credits_render
