#include "tools/credits_render/video/audio_settings.h"

namespace credits_render {

// Opus and AAC at 48 kHz, the rate of sound for video; Opus takes no
// other above 24 kHz. The bit rates are those at which music is
// transparent to most listeners: FFmpeg's own AAC encoder needs more than
// Opus for that. The lossless FLAC of the editing format keeps the
// source's rate and up to 24 bits a sample.
AudioEncoding audioEncodingFor(VideoKind kind) {
  switch (kind) {
    case VideoKind::WebM: return {"libopus", AV_SAMPLE_FMT_FLT, 48000, 64000};
    case VideoKind::Mp4: return {"aac", AV_SAMPLE_FMT_FLTP, 48000, 96000};
    case VideoKind::Mkv:
    case VideoKind::Gif: break;  // takes no sound: the command line refuses --audio for it
  }
  return {"flac", AV_SAMPLE_FMT_S32, 0, 0};
}

}  // namespace credits_render
