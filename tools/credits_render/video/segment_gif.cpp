/*
 * Turns video segments into one GIF by decoding them in order and feeding the pictures to a single
 * GIF writer, so that one palette covers the whole animation. The frame rate is read from the
 * first segment before the main loop, and the picture size when that segment is opened again
 * inside it. Each segment then gets a decoder of its own, which is drained before the next segment
 * starts. The first problem met ends the run and is returned.
 */
#include "tools/credits_render/video/segment_gif.h"

#include <QImage>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "tools/credits_render/cli/gif_playback.h"
#include "tools/credits_render/video/av_error_text.h"
#include "tools/credits_render/video/gif_video_writer.h"
#include "tools/credits_render/video/segment_reader.h"

namespace credits_render {
namespace {

// av_packet_free wants the address of a pointer so that it can null it; here that is the
// parameter, a copy, which is enough because unique_ptr drops its own.
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct DecoderDeleter {
  void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct ScalerDeleter {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// Decodes one segment and hands each frame, as an RGB32 image, to the
// GIF writer.
class SegmentFrames {
 public:
  // Holds references only: the segment and the writer must outlive this object, which serves for
  // one segment.
  SegmentFrames(SegmentReader& segment, GifVideoWriter& gif) : segment_(segment), gif_(gif) {}

  std::optional<Problem> decodeAll() {
    const AVCodecParameters& parameters = *segment_.stream().codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    if (codec == nullptr) return segment_.failed("this FFmpeg has no decoder for it");
    decoder_.reset(avcodec_alloc_context3(codec));
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!decoder_ || !packet_ || !frame_) return segment_.failed(avErrorText(AVERROR(ENOMEM)));
    // The parameters go in before the decoder is opened, since they carry the stream headers it
    // may need to start.
    int error = avcodec_parameters_to_context(decoder_.get(), &parameters);
    if (error >= 0) error = avcodec_open2(decoder_.get(), codec, nullptr);
    if (error < 0) return segment_.failed(avErrorText(error));
    while (segment_.next(*packet_)) {
      if (auto problem = decode(packet_.get())) return problem;
    }
    // next() also stops on a read error, which must be reported rather than taken for the
    // segment's end.
    if (segment_.problem()) return segment_.problem();
    // A decoder that reorders frames still holds some after the last packet; without this drain
    // the segment would lose its final frames.
    return decode(nullptr);
  }

 private:
  // Sends a packet (nullptr: the end) and passes on every frame it gives.
  std::optional<Problem> decode(const AVPacket* packet) {
    // The loop below empties the decoder after each packet, so it has room for the next one and
    // EAGAIN is not expected here.
    int error = avcodec_send_packet(decoder_.get(), packet);
    if (error < 0) return segment_.failed(avErrorText(error));
    while ((error = avcodec_receive_frame(decoder_.get(), frame_.get())) >= 0) {
      if (auto problem = pass(*frame_)) return problem;
    }
    if (error != AVERROR(EAGAIN) && error != AVERROR_EOF) return segment_.failed(avErrorText(error));
    return std::nullopt;
  }

  std::optional<Problem> pass(AVFrame& frame) {
    // RGB32 is FFmpeg's native-endian 0xAARRGGBB, as QImage's; sws gives
    // the opaque alpha a frame without one has.
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    // sws_getCachedContext either returns the context it was given or frees it and makes another.
    // The pointer is therefore released first: otherwise reset() would free it a second time, or
    // free the one just returned. Input and output sizes are equal, so only the pixel format
    // changes.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                       AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr));
    if (!scaler_ || image.isNull()) return segment_.failed(avErrorText(AVERROR(ENOMEM)));
    uint8_t* const target[] = {image.bits()};
    const int targetStride[] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, target, targetStride);
    // The picture now lives in `image`, so the decoder's buffer can go back before the GIF writer
    // does its work.
    av_frame_unref(&frame);
    return gif_.add(image);
  }

  SegmentReader& segment_;
  GifVideoWriter& gif_;
  std::unique_ptr<AVCodecContext, DecoderDeleter> decoder_;
  std::unique_ptr<AVPacket, PacketDeleter> packet_;
  std::unique_ptr<AVFrame, AvFrameDeleter> frame_;
  std::unique_ptr<SwsContext, ScalerDeleter> scaler_;
};

// The segments' frame rate, which the segment's stream carries (Matroska
// as each frame's default duration); a GIF shows at most 50 frames a second.
FrameRate segmentRate(const std::string& path, std::optional<Problem>& problem) {
  SegmentReader segment(path);
  problem = segment.open();
  if (problem) return {};
  const AVRational rate = segment.stream().r_frame_rate;
  // An unknown rate has a zero in it; it is turned away before av_q2d divides by the denominator.
  if (rate.num <= 0 || rate.den <= 0) {
    problem = segment.failed("it carries no frame rate");
    return {};
  }
  // Compared as fractions, without rounding, so a rate exactly at the limit passes.
  if (av_cmp_q(rate, AVRational{kGifFastestFps, 1}) > 0) {
    problem = segment.failed("its " + std::to_string(av_q2d(rate)) + " frames a second are more than a GIF's " +
                             std::to_string(kGifFastestFps));
    return {};
  }
  return FrameRate{rate.num, rate.den};
}

}  // namespace

// There must be at least one segment: front() needs it, and without one `gif` would still be null
// at the end.
std::optional<Problem> decodeSegmentsIntoGif(const JoinOptions& join, const std::string& file) {
  std::optional<Problem> problem;
  const FrameRate rate = segmentRate(join.segments.front(), problem);
  if (problem) return problem;
  std::unique_ptr<GifVideoWriter> gif;
  for (const std::string& path : join.segments) {
    SegmentReader segment(path);
    if (auto opened = segment.open()) return opened;
    // The writer waits for the first opened segment because it needs the picture size; later
    // segments add to the same writer, at the first one's size and rate.
    if (!gif) {
      const AVCodecParameters& parameters = *segment.stream().codecpar;
      gif = std::make_unique<GifVideoWriter>(join.out, join.format, QSize(parameters.width, parameters.height),
                                             rate, join.quality, join.loop);
      if (auto opened = gif->open(file)) return opened;
    }
    if (auto decoded = SegmentFrames(segment, *gif).decodeAll()) return decoded;
  }
  return gif->finish();
}

}  // namespace credits_render
