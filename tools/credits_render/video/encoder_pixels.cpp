#include "tools/credits_render/video/encoder_pixels.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libswscale/swscale.h>
}

#include "tools/credits_render/output/frame_output.h"

namespace credits_render {

EncoderPixels::EncoderPixels(QSize drawn, QSize encoded, AVPixelFormat format)
    : drawn_(drawn), encoded_(encoded), format_(format) {
  // The frames are the same size as encoded, so this only converts: RGB
  // to BT.709 YUV at the limited range the encoders' streams say they are
  // in, or RGB to RGB as it is. Accurate rounding keeps it from drifting.
  scaler_ = sws_getContext(encoded.width(), encoded.height(), AV_PIX_FMT_BGRA, encoded.width(), encoded.height(),
                           format, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  if (scaler_ != nullptr) {
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scaler_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  }
}

EncoderPixels::~EncoderPixels() { sws_freeContext(scaler_); }

AvFramePtr EncoderPixels::convert(const QImage& frame) {
  if (scaler_ == nullptr) return nullptr;
  // RGB32 is B, G, R, 255 in memory on a little-endian machine: FFmpeg's bgra.
  QImage image = opaqueFrame(frame);
  if (image.size() != encoded_) image = padByRepeatingEdges(image, encoded_);
  AvFramePtr out(av_frame_alloc());
  if (!out) return nullptr;
  out->format = format_;
  out->width = encoded_.width();
  out->height = encoded_.height();
  if (av_frame_get_buffer(out.get(), 0) < 0) return nullptr;
  const uint8_t* const source[] = {image.constBits()};
  const int sourceStride[] = {static_cast<int>(image.bytesPerLine())};
  sws_scale(scaler_, source, sourceStride, 0, encoded_.height(), out->data, out->linesize);
  return out;
}

QImage padByRepeatingEdges(const QImage& frame, QSize size) {
  QImage padded(size, QImage::Format_RGB32);
  const int width = frame.width();
  const int height = frame.height();
  for (int y = 0; y < size.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(y, height - 1)));
    auto* to = reinterpret_cast<QRgb*>(padded.scanLine(y));
    std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
    for (int x = width; x < size.width(); ++x) to[x] = from[width - 1];
  }
  return padded;
}

}  // namespace credits_render
