#include "tools/credits_render/video/video_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "tools/credits_render/video/av_error_text.h"
#include "tools/credits_render/video/encoder_settings.h"

namespace credits_render {
VideoStream::VideoStream(std::string path, const VideoFormat& format) : path_(std::move(path)), format_(format) {}

VideoStream::~VideoStream() {
  av_packet_free(&packet_);
  avcodec_free_context(&encoder_);
  if (container_ != nullptr) {
    avio_closep(&container_->pb);
    avformat_free_context(container_);
  }
}

Problem VideoStream::failed(int error) const {
  return failure("cannot write video " + path_ + ": " + avErrorText(error));
}

AVPixelFormat VideoStream::pixelFormat() const { return av_get_pix_fmt(std::string(format_.pixelFormat).c_str()); }

void VideoStream::addMuxerOption(std::string name, std::string value) {
  muxerOptions_.emplace_back(std::move(name), std::move(value));
}

std::optional<Problem> VideoStream::open(const std::string& file, QSize size, FrameRate rate, int quality) {
  const std::string muxer(format_.muxer);
  // A file, whatever its name looks like: "http:x.mp4" is no address.
  const std::string url = "file:" + file;
  int error = avformat_alloc_output_context2(&container_, nullptr, muxer.c_str(), url.c_str());
  if (error < 0) return failed(error);
  if (auto problem = openEncoder(size, rate, quality)) return problem;
  stream_ = avformat_new_stream(container_, nullptr);
  packet_ = av_packet_alloc();
  if (stream_ == nullptr || packet_ == nullptr) return failed(AVERROR(ENOMEM));
  // The muxer may keep a time base of its own (Matroska counts
  // milliseconds, GIF hundredths); the rate is the stream's all the same,
  // so that Matroska writes it as each frame's default duration.
  stream_->time_base = frameSeconds(rate);
  stream_->avg_frame_rate = AVRational{rate.frames, rate.seconds};
  stream_->r_frame_rate = stream_->avg_frame_rate;
  if (addStream_) {
    if (auto problem = addStream_(*container_)) return problem;
  }
  error = avcodec_parameters_from_context(stream_->codecpar, encoder_);
  if (error >= 0) error = avio_open(&container_->pb, url.c_str(), AVIO_FLAG_WRITE);
  if (error < 0) return failed(error);
  AVDictionary* options = nullptr;
  applyMuxerSettings(format_, &options);
  for (const auto& [name, value] : muxerOptions_) av_dict_set(&options, name.c_str(), value.c_str(), 0);
  error = avformat_write_header(container_, &options);
  av_dict_free(&options);
  return error < 0 ? std::optional(failed(error)) : std::nullopt;
}

std::optional<Problem> VideoStream::openEncoder(QSize size, FrameRate rate, int quality) {
  const std::string name(format_.encoder);
  const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
  if (codec == nullptr) return failure("cannot write video " + path_ + ": this FFmpeg has no " + name + " encoder");
  encoder_ = avcodec_alloc_context3(codec);
  if (encoder_ == nullptr) return failed(AVERROR(ENOMEM));
  encoder_->width = size.width();
  encoder_->height = size.height();
  encoder_->pix_fmt = pixelFormat();
  encoder_->time_base = frameSeconds(rate);
  encoder_->framerate = AVRational{rate.frames, rate.seconds};
  if (container_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* options = nullptr;
  applyEncoderSettings(format_, quality, *encoder_, &options);
  const int error = avcodec_open2(encoder_, codec, &options);
  av_dict_free(&options);
  return error < 0 ? std::optional(failed(error)) : std::nullopt;
}

std::optional<Problem> VideoStream::write(AVFrame& frame) {
  frame.pts = nextFrame_++;
  return sendToEncoder(&frame);
}

// Frame n's start in the container's time base: n frames' exact time,
// rounded there once. A duration is the difference of two such starts, so
// the rounding never adds up: in hundredths, 33 ms frames last 3 or 4,
// and 300 of them 990.
std::int64_t VideoStream::containerTimeOf(std::int64_t frame) const {
  return av_rescale_q(frame, encoder_->time_base, stream_->time_base);
}

// Sends a frame (nullptr: the end) and muxes every packet the encoder has
// ready. Each packet is one shown frame, so each lasts one frame's time;
// the last one's duration is what gives the file its full length.
std::optional<Problem> VideoStream::sendToEncoder(AVFrame* frame) {
  int error = avcodec_send_frame(encoder_, frame);
  if (error < 0) return failed(error);
  while ((error = avcodec_receive_packet(encoder_, packet_)) >= 0) {
    const std::int64_t frame = packet_->pts;  // the encoder's clock counts frames
    packet_->stream_index = stream_->index;
    av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
    packet_->duration = containerTimeOf(frame + 1) - packet_->pts;
    lastDuration_ = packet_->duration;
    error = av_interleaved_write_frame(container_, packet_);
    if (error < 0) return failed(error);
  }
  if (error != AVERROR(EAGAIN) && error != AVERROR_EOF) return failed(error);
  return std::nullopt;
}

// FFmpeg's GIF muxer writes each frame's delay as the time to the next
// frame, and the last one's, which it writes with the trailer, as the
// delay before it unless told: it is told the last frame's own, so that
// the GIF ends at its true time.
std::optional<Problem> VideoStream::setGifFinalDelay() {
  if (format_.kind != VideoKind::Gif) return std::nullopt;
  const int error = av_opt_set_int(container_->priv_data, "final_delay", lastDuration_, 0);
  return error < 0 ? std::optional(failed(error)) : std::nullopt;
}

std::optional<Problem> VideoStream::finish() {
  if (auto problem = sendToEncoder(nullptr)) return problem;
  if (auto problem = setGifFinalDelay()) return problem;
  int error = av_write_trailer(container_);
  if (error >= 0 && container_->pb->error < 0) error = container_->pb->error;
  const int closed = avio_closep(&container_->pb);
  if (error >= 0) error = closed;
  return error < 0 ? std::optional(failed(error)) : std::nullopt;
}

}  // namespace credits_render
