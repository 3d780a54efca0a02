// How each format's sound track is encoded: the codec that goes with the
// container, at the rate and in the sample format its encoder takes.
#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "tools/credits_render/cli/video_format.h"

namespace credits_render {

struct AudioEncoding {
  const char* encoder;              // libavcodec's name
  AVSampleFormat sampleFormat;      // one the encoder takes
  int sampleRate;                   // 0: the source's own
  std::int64_t bitRatePerChannel;   // 0 for a lossless codec
};

// For .webm, .mp4 and .mkv; a GIF has no sound.
AudioEncoding audioEncodingFor(VideoKind kind);

}  // namespace credits_render
