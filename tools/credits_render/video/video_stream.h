// One video file with one encoded stream: the container (libavformat) and
// the encoder (libavcodec) that fills it, frame by frame, with timestamps
// counted in whole ticks of the stream's time base.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_format.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace credits_render {

struct StreamTiming {
  AVRational timeBase;         // one tick: 1/1000 s, or 1/100 s for GIF
  std::int64_t frameDuration;  // in ticks, the same for every frame
};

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

  // Makes `file` and writes its header; the messages name the path the
  // stream was made with, where the file goes once complete. `size` is
  // the encoded size.
  std::optional<Problem> open(const std::string& file, QSize size, StreamTiming timing, int quality);
  // The next frame, in the encoder's pixel format at the encoded size.
  std::optional<Problem> write(AVFrame& frame);
  // Empties the encoder, writes the trailer (and for MP4 moves the index
  // to the front) and closes the file.
  std::optional<Problem> finish();

  AVPixelFormat pixelFormat() const;

 private:
  std::optional<Problem> openEncoder(QSize size, StreamTiming timing, int quality);
  std::optional<Problem> sendToEncoder(AVFrame* frame);
  Problem failed(int error) const;

  std::string path_;
  VideoFormat format_;
  StreamTiming timing_{};
  AddStream addStream_;
  std::int64_t nextFrame_ = 0;
  AVFormatContext* container_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  AVPacket* packet_ = nullptr;
};

}  // namespace credits_render
