// --audio: the first audio stream of any file FFmpeg's libraries read,
// decoded and converted (libswresample) to the rate, channels and sample
// format of the sound track's encoder, a piece at a time as the video
// needs it, so that memory stays flat for a track of any length. The
// track starts with its first sample, whatever its stream's start time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/video/encoder_pixels.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct SwrContext;

namespace credits_render {

// The rate, channels and sample format samples are wanted in.
struct SampleShape {
  int rate = 0;
  AVChannelLayout layout{};
  AVSampleFormat format = AV_SAMPLE_FMT_NONE;
};

class AudioSource {
 public:
  explicit AudioSource(std::string path);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Opens the file, finds its first audio stream and that stream's
  // decoder: a file that is missing, cannot be read or holds no sound is
  // found here, before anything is drawn.
  std::optional<Problem> open();
  // The stream's own, once open.
  int sampleRate() const;
  int channels() const;

  // Converts every sample from now on to `shape`. Before the first fill.
  void convertTo(const SampleShape& shape);
  // Decodes and converts until `queue` holds at least `wanted` samples,
  // or the track has ended.
  std::optional<Problem> fill(AVAudioFifo& queue, int wanted);
  bool ended() const { return ended_; }

 private:
  std::optional<Problem> decodeNextPacket(AVAudioFifo& queue);
  std::optional<Problem> receiveFrames(AVAudioFifo& queue);
  std::optional<Problem> convert(AVFrame* decoded, AVAudioFifo& queue);
  std::optional<Problem> startConverter(const AVFrame& decoded);
  Problem failed(int error) const;
  Problem failed(const std::string& reason) const;

  std::string path_;
  AVFormatContext* file_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  SwrContext* converter_ = nullptr;
  AVPacket* packet_ = nullptr;
  AvFramePtr decoded_;
  AvFramePtr converted_;
  int streamIndex_ = -1;
  SampleShape shape_;
  // What the converter was set up for: a stream that changes it part way
  // is not followed.
  int inputRate_ = 0;
  int inputFormat_ = -1;
  int inputChannels_ = 0;
  bool endOfFile_ = false;
  bool ended_ = false;
};

}  // namespace credits_render
