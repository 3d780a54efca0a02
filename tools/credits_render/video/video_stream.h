// One video file with one encoded stream: the container (libavformat) and
// the encoder (libavcodec) that fills it, frame by frame, at a steady
// frame rate.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include "tools/credits_render/cli/frame_rate.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_format.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace credits_render {

// One frame's time in seconds, exactly 1/rate: the encoder's time base, so
// that its clock counts frames, and where the sound track takes the
// video's length from.
inline AVRational frameSeconds(FrameRate rate) { return AVRational{rate.seconds, rate.frames}; }

class VideoStream {
 public:
  VideoStream(std::string path, const VideoFormat& format);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  // Another stream of the same file (the sound track): added to the
  // container by `add` as open makes it, before the header is written.
  using AddStream = std::function<std::optional<Problem>(AVFormatContext& container)>;
  void alsoCarry(AddStream add) { addStream_ = std::move(add); }

  // An option of the container's muxer, for open to pass on.
  void addMuxerOption(std::string name, std::string value);
  // Makes `file` and writes its header; the messages name the path the
  // stream was made with, where the file goes once complete. `size` is
  // the encoded size; the stream, the encoder and the container all carry
  // the frame rate.
  std::optional<Problem> open(const std::string& file, QSize size, FrameRate rate, int quality);
  // The next frame, in the encoder's pixel format at the encoded size.
  std::optional<Problem> write(AVFrame& frame);
  // Empties the encoder, writes the trailer (and for MP4 moves the index
  // to the front) and closes the file.
  std::optional<Problem> finish();

  AVPixelFormat pixelFormat() const;

 private:
  std::optional<Problem> openEncoder(QSize size, FrameRate rate, int quality);
  std::optional<Problem> sendToEncoder(AVFrame* frame);
  std::int64_t containerTimeOf(std::int64_t frame) const;
  std::optional<Problem> setGifFinalDelay();
  Problem failed(int error) const;

  std::string path_;
  VideoFormat format_;
  std::vector<std::pair<std::string, std::string>> muxerOptions_;
  AddStream addStream_;
  std::int64_t nextFrame_ = 0;
  std::int64_t lastDuration_ = 0;  // the last packet's, in the container's time base
  AVFormatContext* container_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  AVPacket* packet_ = nullptr;
};

}  // namespace credits_render
