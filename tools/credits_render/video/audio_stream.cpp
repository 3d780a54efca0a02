#include "tools/credits_render/video/audio_stream.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
}

#include "tools/credits_render/video/av_error_text.h"

namespace credits_render {
namespace {

// For an encoder that takes frames of any length.
constexpr int kVariableFrameSamples = 1024;

bool takesRate(const AVCodec& codec, int rate) {
  if (codec.supported_samplerates == nullptr) return true;
  for (const int* listed = codec.supported_samplerates; *listed != 0; ++listed) {
    if (*listed == rate) return true;
  }
  return false;
}

}  // namespace

AudioStream::AudioStream(std::string audioPath, std::string videoPath, VideoKind kind, AVRational frameSeconds,
                         std::int64_t framesBefore)
    : videoPath_(std::move(videoPath)),
      encoding_(audioEncodingFor(kind)),
      frameSeconds_(frameSeconds),
      source_(std::move(audioPath)),
      framesBefore_(framesBefore) {}

AudioStream::~AudioStream() {
  av_audio_fifo_free(queue_);
  av_packet_free(&packet_);
  avcodec_free_context(&encoder_);
}

Problem AudioStream::failed(int error) const {
  return failure("cannot write video " + videoPath_ + ": its sound track: " + avErrorText(error));
}

std::optional<Problem> AudioStream::openSource() { return source_.open(); }

std::optional<Problem> AudioStream::addTo(AVFormatContext& container) {
  container_ = &container;
  if (auto problem = openEncoder(container)) return problem;
  stream_ = avformat_new_stream(container_, nullptr);
  packet_ = av_packet_alloc();
  queue_ = av_audio_fifo_alloc(encoder_->sample_fmt, encoder_->ch_layout.nb_channels, frameSamples_);
  if (stream_ == nullptr || packet_ == nullptr || queue_ == nullptr) return failed(AVERROR(ENOMEM));
  stream_->time_base = encoder_->time_base;
  const int error = avcodec_parameters_from_context(stream_->codecpar, encoder_);
  if (error < 0) return failed(error);
  source_.convertTo({encoder_->sample_rate, encoder_->ch_layout, encoder_->sample_fmt});
  return std::nullopt;
}

// Mono stays mono; anything else is brought to stereo.
std::optional<Problem> AudioStream::openEncoder(const AVFormatContext& container) {
  const AVCodec* codec = avcodec_find_encoder_by_name(encoding_.encoder);
  if (codec == nullptr) {
    return failure("cannot write video " + videoPath_ + ": this FFmpeg has no " + encoding_.encoder + " encoder");
  }
  encoder_ = avcodec_alloc_context3(codec);
  if (encoder_ == nullptr) return failed(AVERROR(ENOMEM));
  const int rate = encoding_.sampleRate != 0 ? encoding_.sampleRate : source_.sampleRate();
  encoder_->sample_rate = takesRate(*codec, rate) ? rate : 48000;
  encoder_->sample_fmt = encoding_.sampleFormat;
  av_channel_layout_default(&encoder_->ch_layout, source_.channels() == 1 ? 1 : 2);
  encoder_->bit_rate = encoding_.bitRatePerChannel * encoder_->ch_layout.nb_channels;
  encoder_->time_base = AVRational{1, encoder_->sample_rate};
  if (container.oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int error = avcodec_open2(encoder_, codec, nullptr);
  if (error < 0) return failed(error);
  const bool anyLength = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) != 0 || encoder_->frame_size == 0;
  frameSamples_ = anyLength ? kVariableFrameSamples : encoder_->frame_size;
  return std::nullopt;
}

// The video's length in samples: frames x frameSeconds x rate, rounded
// to the nearest sample.
// The samples of the video's first `frames` frames: where the whole run's
// track is cut at the frames' ends, less the part before the range.
std::int64_t AudioStream::samplesIn(std::int64_t frames) const {
  const AVRational sample{1, encoder_->sample_rate};
  return av_rescale_q(framesBefore_ + frames, frameSeconds_, sample) -
         av_rescale_q(framesBefore_, frameSeconds_, sample);
}

// Decodes and drops the track's samples before the range's first frame,
// a piece at a time; a track that ends there leaves the range silent.
std::optional<Problem> AudioStream::skipTrackBefore() {
  std::int64_t left = av_rescale_q(framesBefore_, frameSeconds_, AVRational{1, encoder_->sample_rate});
  skipped_ = 0;
  while (left > 0) {
    const int wanted = static_cast<int>(std::min<std::int64_t>(left, 1 << 16));
    if (auto problem = source_.fill(*queue_, wanted)) return problem;
    const int dropped = std::min(wanted, av_audio_fifo_size(queue_));
    if (dropped == 0) break;
    av_audio_fifo_drain(queue_, dropped);
    left -= dropped;
    skipped_ += dropped;
  }
  return std::nullopt;
}

std::optional<Problem> AudioStream::writeUntil(std::int64_t frames) {
  return encodeUntil(samplesIn(frames) - longestFadeOut(encoder_->sample_rate), false);
}

std::optional<Problem> AudioStream::finish(std::int64_t frames) {
  const std::int64_t end = samplesIn(frames);
  fade_ = fadeOutEndingAt(end, encoder_->sample_rate);
  if (auto problem = encodeUntil(end, true)) return problem;
  return sendToEncoder(nullptr);
}

// Whole encoder frames up to sample `end`; the last one may be shorter.
// A track that ends before `end` ends there: its stream has no more.
std::optional<Problem> AudioStream::encodeUntil(std::int64_t end, bool last) {
  if (skipped_ < 0) {
    if (auto problem = skipTrackBefore()) return problem;
  }
  while (sent_ < end) {
    const int wanted = static_cast<int>(std::min<std::int64_t>(frameSamples_, end - sent_));
    if (auto problem = source_.fill(*queue_, wanted)) return problem;
    const int samples = std::min(wanted, av_audio_fifo_size(queue_));
    if (samples == 0 || (samples < frameSamples_ && !last)) break;
    if (auto problem = encodeQueued(samples)) return problem;
  }
  return std::nullopt;
}

std::optional<Problem> AudioStream::encodeQueued(int samples) {
  const AvFramePtr frame(av_frame_alloc());
  if (!frame) return failed(AVERROR(ENOMEM));
  frame->format = encoder_->sample_fmt;
  frame->sample_rate = encoder_->sample_rate;
  frame->nb_samples = samples;
  int error = av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout);
  if (error >= 0) error = av_frame_get_buffer(frame.get(), 0);
  if (error < 0) return failed(error);
  if (av_audio_fifo_read(queue_, reinterpret_cast<void**>(frame->extended_data), samples) < samples) {
    return failed(AVERROR_BUG);
  }
  applyFadeOut(*frame, sent_, fade_);
  frame->pts = sent_;
  sent_ += samples;
  return sendToEncoder(frame.get());
}

// Sends samples (nullptr: the end) and hands every packet the encoder
// has ready to the muxer, which interleaves them with the frames'.
std::optional<Problem> AudioStream::sendToEncoder(AVFrame* frame) {
  int error = avcodec_send_frame(encoder_, frame);
  if (error < 0) return failed(error);
  while ((error = avcodec_receive_packet(encoder_, packet_)) >= 0) {
    packet_->stream_index = stream_->index;
    av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
    error = av_interleaved_write_frame(container_, packet_);
    if (error < 0) return failed(error);
  }
  if (error != AVERROR(EAGAIN) && error != AVERROR_EOF) return failed(error);
  return std::nullopt;
}

}  // namespace credits_render
