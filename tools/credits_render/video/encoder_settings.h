// How each format's encoder is set up: its quality, its speed and what its
// stream says about its colours, chosen for the credits at their sizes.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

#include "tools/credits_render/cli/video_format.h"

namespace credits_render {

// Sets the context's fields and the encoder's private options for
// avcodec_open2; `quality` is on the format's own scale.
void applyEncoderSettings(const VideoFormat& format, int quality, AVCodecContext& context, AVDictionary** options);

// The muxer's options for avformat_write_header.
void applyMuxerSettings(const VideoFormat& format, AVDictionary** options);

}  // namespace credits_render
