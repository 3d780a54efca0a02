// A drawn frame as an FFmpeg frame in the pixel format an encoder takes.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

struct SwsContext;

namespace credits_render {

// Frees an AVFrame with its buffers.
struct AvFrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameDeleter>;

class EncoderPixels {
 public:
  // Frames come at `drawn` size and go out at `encoded` size, which is
  // the same or one column or row larger (even sides for 4:2:0).
  EncoderPixels(QSize drawn, QSize encoded, AVPixelFormat format);
  ~EncoderPixels();
  EncoderPixels(const EncoderPixels&) = delete;
  EncoderPixels& operator=(const EncoderPixels&) = delete;

  // Null when the conversion cannot be set up or memory runs out.
  AvFramePtr convert(const QImage& frame);

 private:
  QImage sourceFor(const QImage& frame) const;

  QSize drawn_;
  QSize encoded_;
  AVPixelFormat format_;
  bool keepsAlpha_;
  SwsContext* scaler_ = nullptr;
};

// The frame grown to `size` by repeating its last column and row: an
// edge of the picture's own colours costs the encoder less than a black
// line and is not seen as one.
QImage padByRepeatingEdges(const QImage& frame, QSize size);

}  // namespace credits_render
