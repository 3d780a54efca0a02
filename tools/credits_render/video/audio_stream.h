// The sound track of a video (--audio): its source's samples encoded into
// a second stream of the video's file, Opus in WebM, AAC in MP4 and FLAC
// in Matroska (audio_settings.h), cut at the video's end and faded out
// before it (audio_fade.h). Its packets are interleaved with the frames'
// by the muxer, each stamped in the audio stream's own time base.
//
// It is encoded on the encoder thread as the frames are, a frame's time
// at a time, and kept the longest fade behind them: where the video ends
// is known only once its last frame is, as a stop signal may end it
// early. Memory holds a fraction of a second of samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavutil/rational.h>
}

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_format.h"
#include "tools/credits_render/video/audio_fade.h"
#include "tools/credits_render/video/audio_settings.h"
#include "tools/credits_render/video/audio_source.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace credits_render {

class AudioStream {
 public:
  // `frameSeconds` is how long one video frame lasts. A range of a run's
  // frames (--start) has `framesBefore` frames before its first: its
  // sound is the track's from their end, so that the range's sound is the
  // whole run's over the same frames.
  AudioStream(std::string audioPath, std::string videoPath, VideoKind kind, AVRational frameSeconds,
              std::int64_t framesBefore = 0);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Opens the source, before anything is drawn.
  std::optional<Problem> openSource();
  // Opens the encoder and adds its stream, before the file's header.
  std::optional<Problem> addTo(AVFormatContext& container);
  // The video has `frames` frames so far: encodes the track up to the
  // longest fade before their end.
  std::optional<Problem> writeUntil(std::int64_t frames);
  // The video ends after `frames` frames: encodes the rest of the track
  // up to there, fading out, and empties the encoder. Before the trailer.
  std::optional<Problem> finish(std::int64_t frames);

 private:
  std::optional<Problem> openEncoder(const AVFormatContext& container);
  std::int64_t samplesIn(std::int64_t frames) const;
  std::optional<Problem> skipTrackBefore();
  std::optional<Problem> encodeUntil(std::int64_t end, bool last);
  std::optional<Problem> encodeQueued(int samples);
  std::optional<Problem> sendToEncoder(AVFrame* frame);
  Problem failed(int error) const;

  std::string videoPath_;
  AudioEncoding encoding_;
  AVRational frameSeconds_;
  AudioSource source_;
  AVFormatContext* container_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVAudioFifo* queue_ = nullptr;
  int frameSamples_ = 0;     // what the encoder takes at a time
  std::int64_t framesBefore_ = 0;
  std::int64_t skipped_ = -1;  // the track's samples before the range's; -1 until they are passed
  std::int64_t sent_ = 0;    // samples handed to the encoder
  FadeOut fade_ = noFadeOut();
};

}  // namespace credits_render
