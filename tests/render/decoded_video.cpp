/*
 * Decodes chosen frames of a video with FFmpeg and measures how closely a drawn image matches one
 * of them. decodeVideo opens the file through Reader, feeds its packets to the decoder and keeps
 * each wanted frame twice: as an RGB image and as the decoder's own planes. planePsnr goes the
 * opposite way, converting the drawn image to the frame's pixel format, so that the comparison is
 * made on the samples the video stores. Both directions take the colour matrix and range from the
 * frame, since a mismatch there would look like a coding error.
 */
#include "decoded_video.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// Owns the FFmpeg objects of one decoding run. The free functions accept null pointers, so the
// destructor also cleans up after an open() that stopped halfway.
struct Reader {
  AVFormatContext* container = nullptr;
  AVCodecContext* decoder = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;

  ~Reader() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&container);
  }

  // Returns an empty string on success, otherwise the step that failed. The stream information
  // must be read before a stream is chosen.
  QString open(const QString& path) {
    if (avformat_open_input(&container, path.toLocal8Bit().constData(), nullptr, nullptr) < 0) return "cannot open";
    if (avformat_find_stream_info(container, nullptr) < 0) return "no stream info";
    const AVCodec* codec = nullptr;
    stream = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0) return "no video stream";
    decoder = avcodec_alloc_context3(codec);
    // The parameters carry setup data that some containers store outside the packets, so they have
    // to be in place before the decoder is opened.
    avcodec_parameters_to_context(decoder, container->streams[stream]->codecpar);
    if (avcodec_open2(decoder, codec, nullptr) < 0) return "cannot open the decoder";
    return {};
  }
};

// The two standard-definition spaces share one matrix. Any other value, an unspecified one
// included, gets libswscale's default.
int swsColourSpace(AVColorSpace space) {
  switch (space) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    default: return SWS_CS_DEFAULT;
  }
}

QImage toImage(const AVFrame& frame) {
  QImage image(frame.width, frame.height, QImage::Format_RGB32);
  const auto format = static_cast<AVPixelFormat>(frame.format);
  // Source and target have the same size, so only the pixel format changes. BGRA is the byte order
  // of Format_RGB32 on a little-endian machine.
  SwsContext* scaler = sws_getContext(frame.width, frame.height, format, frame.width, frame.height, AV_PIX_FMT_BGRA,
                                      SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
  const int* matrix = sws_getCoefficients(swsColourSpace(frame.colorspace));
  // The source range follows the frame and the target is full range. Brightness 0 with contrast
  // and saturation 1 << 16, which is 1.0 in 16.16 fixed point, leaves the picture unadjusted.
  sws_setColorspaceDetails(scaler, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16, 1 << 16);
  uint8_t* const target[] = {image.bits()};
  const int stride[] = {static_cast<int>(image.bytesPerLine())};
  sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, target, stride);
  sws_freeContext(scaler);
  return image;
}

}  // namespace

// `wanted` holds frame numbers counted from 1 in the order the decoder delivers them. A packet
// that fails sets the error but does not end the loop, so an error can come with frames.
DecodedVideo decodeVideo(const QString& path, const std::set<int>& wanted) {
  DecodedVideo video;
  Reader reader;
  video.error = reader.open(path);
  if (!video.error.isEmpty()) return video;
  const auto receive = [&] {
    // One packet may yield no frame or several, so this takes frames until the decoder needs more
    // input or has ended.
    while (avcodec_receive_frame(reader.decoder, reader.frame) >= 0) {
      ++video.framesDecoded;
      if (wanted.count(video.framesDecoded) == 0) continue;
      // The next receive call releases the reader's frame. The clone holds its own reference to
      // the planes, which keeps them valid for as long as the result is used.
      std::shared_ptr<const AVFrame> planes(av_frame_clone(reader.frame), [](AVFrame* f) { av_frame_free(&f); });
      video.frames[video.framesDecoded] = DecodedFrame{toImage(*reader.frame), planes};
    }
  };
  while (av_read_frame(reader.container, reader.packet) >= 0) {
    if (reader.packet->stream_index == reader.stream && avcodec_send_packet(reader.decoder, reader.packet) < 0) {
      video.error = "a packet did not decode";
    }
    av_packet_unref(reader.packet);
    receive();
  }
  // A null packet starts draining: decoders hold frames back for reordering, and without this the
  // last ones would be lost.
  avcodec_send_packet(reader.decoder, nullptr);
  receive();
  return video;
}

namespace {

// Repeats the last column and row to fill the larger size. With a drawn width of 159 and a target
// of 160, x = 159 reads column 158.
QImage paddedTo(const QImage& drawn, int width, int height) {
  QImage padded(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      padded.setPixel(x, y, drawn.pixel(std::min(x, drawn.width() - 1), std::min(y, drawn.height() - 1)));
    }
  }
  return padded;
}

}  // namespace

// Returns decibels over the samples of all planes together, so a larger plane weighs more.
// Component n is read as plane n with one byte per sample, which requires a planar 8-bit format
// such as yuv420p.
double planePsnr(const QImage& drawn, const AVFrame& decoded) {
  const QImage source = paddedTo(drawn.convertToFormat(QImage::Format_RGB32), decoded.width, decoded.height);
  const auto format = static_cast<AVPixelFormat>(decoded.format);
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> expected(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
  expected->format = format;
  expected->width = decoded.width;
  expected->height = decoded.height;
  // The buffer is sized from the format, width and height, so these must be set first.
  av_frame_get_buffer(expected.get(), 0);
  SwsContext* scaler = sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, source.width(),
                                      source.height(), format, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  const int* matrix = sws_getCoefficients(swsColourSpace(decoded.colorspace));
  // The ranges are the reverse of those in toImage: full for the drawn image, the frame's own for
  // the result.
  sws_setColorspaceDetails(scaler, matrix, 1, matrix, decoded.color_range == AVCOL_RANGE_JPEG, 0, 1 << 16, 1 << 16);
  const uint8_t* const from[] = {source.constBits()};
  const int stride[] = {static_cast<int>(source.bytesPerLine())};
  sws_scale(scaler, from, stride, 0, source.height(), expected->data, expected->linesize);
  sws_freeContext(scaler);

  const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
  double squares = 0;
  double samples = 0;
  for (int plane = 0; plane < description->nb_components; ++plane) {
    const bool chroma = plane == 1 || plane == 2;
    // Subsampled sizes round up: a width of 161 with a shift of 1 gives 81 chroma samples.
    const int width = chroma ? AV_CEIL_RSHIFT(decoded.width, description->log2_chroma_w) : decoded.width;
    const int height = chroma ? AV_CEIL_RSHIFT(decoded.height, description->log2_chroma_h) : decoded.height;
    for (int y = 0; y < height; ++y) {
      const uint8_t* a = expected->data[plane] + static_cast<std::ptrdiff_t>(y) * expected->linesize[plane];
      const uint8_t* b = decoded.data[plane] + static_cast<std::ptrdiff_t>(y) * decoded.linesize[plane];
      for (int x = 0; x < width; ++x) squares += (a[x] - b[x]) * (a[x] - b[x]);
    }
    samples += static_cast<double>(width) * height;
  }
  const double mse = squares / samples;
  // Identical planes would divide by zero, so they give infinity. A mean squared error of 1 gives
  // about 48.1 dB.
  return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}
