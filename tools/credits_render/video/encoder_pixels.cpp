#include "tools/credits_render/video/encoder_pixels.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "tools/credits_render/output/frame_output.h"

namespace credits_render {
namespace {

bool hasAlpha(AVPixelFormat format) {
  const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
  return descriptor == nullptr || (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA) != 0;
}

// B, G, R, A in memory on a little-endian machine: FFmpeg's bgra.
bool isBgraInMemory(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

EncoderPixels::EncoderPixels(QSize drawn, QSize encoded, AVPixelFormat format)
    : drawn_(drawn), encoded_(encoded), format_(format), keepsAlpha_(hasAlpha(format)) {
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
  const QImage image = sourceFor(frame);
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

// The frame as the scaler reads it, bgra at the encoded size. A format
// with no alpha never reads the fourth byte, so the frame's own bytes
// serve as they are, with no copy; one that keeps the alpha (the GIF's
// bgra) takes the frame opaque, as the screen shows it.
QImage EncoderPixels::sourceFor(const QImage& frame) const {
  QImage image = keepsAlpha_ || !isBgraInMemory(frame.format()) ? opaqueFrame(frame) : frame;
  if (image.size() != encoded_) image = padByRepeatingEdges(image, encoded_);
  return image;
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
