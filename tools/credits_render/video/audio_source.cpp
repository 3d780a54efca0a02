/*
 * Decodes the sound of a media file, converts it to a requested sample shape and queues the
 * result. The calls go in order: open, convertTo, then fill, which pulls packets until the queue
 * holds enough or the sound ends. The end comes in two steps: endOfFile_ is set when the file has
 * no more packets and the decoder is told to drain, ended_ when the decoder has given its last
 * frame. Failures come back as a Problem naming the file.
 */
#include "tools/credits_render/video/audio_source.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include "tools/credits_render/video/av_error_text.h"

namespace credits_render {

AudioSource::AudioSource(std::string path) : path_(std::move(path)) {}

// The FFmpeg free calls accept null pointers, so an open that fails part way leaves its clean-up
// to this destructor.
AudioSource::~AudioSource() {
  swr_free(&converter_);
  avcodec_free_context(&decoder_);
  avformat_close_input(&file_);
  av_packet_free(&packet_);
  av_channel_layout_uninit(&shape_.layout);
}

Problem AudioSource::failed(const std::string& reason) const {
  return failure("cannot read audio " + path_ + ": " + reason);
}

Problem AudioSource::failed(int error) const { return failed(avErrorText(error)); }

// Reads the decoder, so this and channels need an open that succeeded.
int AudioSource::sampleRate() const { return decoder_->sample_rate; }

int AudioSource::channels() const { return decoder_->ch_layout.nb_channels; }

std::optional<Problem> AudioSource::open() {
  // A file, whatever its name looks like: "http:x.ogg" is no address.
  const std::string url = "file:" + path_;
  int error = avformat_open_input(&file_, url.c_str(), nullptr, nullptr);
  if (error >= 0) error = avformat_find_stream_info(file_, nullptr);
  if (error < 0) return failed(error);
  streamIndex_ = av_find_best_stream(file_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (streamIndex_ < 0) return failed("it holds no audio stream");
  // Only the sound is read on: a video's frames are passed over unread.
  for (unsigned k = 0; k < file_->nb_streams; ++k) {
    if (static_cast<int>(k) != streamIndex_) file_->streams[k]->discard = AVDISCARD_ALL;
  }
  const AVCodecParameters& parameters = *file_->streams[streamIndex_]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
  if (codec == nullptr) {
    return failed(std::string("this FFmpeg has no decoder for its sound (") + avcodec_get_name(parameters.codec_id) +
                  ")");
  }
  decoder_ = avcodec_alloc_context3(codec);
  packet_ = av_packet_alloc();
  decoded_.reset(av_frame_alloc());
  if (decoder_ == nullptr || packet_ == nullptr || !decoded_) return failed(AVERROR(ENOMEM));
  error = avcodec_parameters_to_context(decoder_, &parameters);
  if (error >= 0) error = avcodec_open2(decoder_, codec, nullptr);
  if (error < 0) return failed(error);
  return std::nullopt;
}

// The layout is copied through FFmpeg, not assigned, because a custom one owns memory. To be
// called before the first fill: the converter is built from shape_ once, at the first decoded
// frame.
void AudioSource::convertTo(const SampleShape& shape) {
  shape_.rate = shape.rate;
  shape_.format = shape.format;
  av_channel_layout_uninit(&shape_.layout);
  av_channel_layout_copy(&shape_.layout, &shape.layout);
}

// Whole decoded frames are queued, so the queue may end up with more than wanted. It holds fewer,
// with no problem returned, once the sound has ended.
std::optional<Problem> AudioSource::fill(AVAudioFifo& queue, int wanted) {
  while (av_audio_fifo_size(&queue) < wanted && !ended_) {
    if (auto problem = endOfFile_ ? receiveFrames(queue) : decodeNextPacket(queue)) return problem;
  }
  return std::nullopt;
}

std::optional<Problem> AudioSource::decodeNextPacket(AVAudioFifo& queue) {
  int error = av_read_frame(file_, packet_);
  if (error == AVERROR_EOF) {
    endOfFile_ = true;
    // A null packet starts the draining: the decoder gives out the frames it still holds and then
    // reports AVERROR_EOF, which receiveFrames takes as the end of the sound.
    error = avcodec_send_packet(decoder_, nullptr);
    return error < 0 ? std::optional(failed(error)) : std::nullopt;
  }
  if (error < 0) return failed(error);
  if (packet_->stream_index != streamIndex_) {
    // A packet of another stream is no failure: fill finds the queue still short and calls again.
    av_packet_unref(packet_);
    return std::nullopt;
  }
  error = avcodec_send_packet(decoder_, packet_);
  // Released before the error is looked at, so that both ways out let go of the packet's data.
  av_packet_unref(packet_);
  if (error < 0) return failed(error);
  return receiveFrames(queue);
}

// Every frame the decoder has ready; after the end of the file, the last
// of them and then the converter's own.
std::optional<Problem> AudioSource::receiveFrames(AVAudioFifo& queue) {
  int error = 0;
  while ((error = avcodec_receive_frame(decoder_, decoded_.get())) >= 0) {
    auto problem = convert(decoded_.get(), queue);
    av_frame_unref(decoded_.get());
    if (problem) return problem;
  }
  // The decoder wants another packet before it can give a frame: the normal end of this loop while
  // the file lasts.
  if (error == AVERROR(EAGAIN)) return std::nullopt;
  if (error != AVERROR_EOF) return failed(error);
  // Ends the loop in fill; the call below then queues the samples the converter has held back.
  ended_ = true;
  return convert(nullptr, queue);
}

std::optional<Problem> AudioSource::startConverter(const AVFrame& decoded) {
  AVChannelLayout input{};
  // A file that numbers its channels without naming them: the usual
  // layout for that many.
  if (decoded.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&input, decoded.ch_layout.nb_channels);
  } else {
    av_channel_layout_copy(&input, &decoded.ch_layout);
  }
  int error = swr_alloc_set_opts2(&converter_, &shape_.layout, shape_.format, shape_.rate, &input,
                                  static_cast<AVSampleFormat>(decoded.format), decoded.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&input);
  if (error >= 0) error = swr_init(converter_);
  if (error < 0) return failed(error);
  // The converter is set up for this input alone; convert compares each later frame with these
  // three values and refuses a change.
  inputRate_ = decoded.sample_rate;
  inputFormat_ = decoded.format;
  inputChannels_ = decoded.ch_layout.nb_channels;
  return std::nullopt;
}

// Converts a decoded frame, or with none what the converter still holds,
// and queues the samples.
std::optional<Problem> AudioSource::convert(AVFrame* decoded, AVAudioFifo& queue) {
  if (decoded != nullptr) {
    if (converter_ == nullptr) {
      if (auto problem = startConverter(*decoded)) return problem;
    } else if (decoded->sample_rate != inputRate_ || decoded->format != inputFormat_ ||
               decoded->ch_layout.nb_channels != inputChannels_) {
      return failed("its sound changes rate or channels part way");
    }
  }
  if (converter_ == nullptr) return std::nullopt;  // nothing was decoded
  const int samples = decoded != nullptr ? decoded->nb_samples : 0;
  // An upper bound that counts what the converter still holds from earlier calls: 1024 samples
  // from 44100 to 48000 Hz need room for about 1115, and more with such a rest.
  const int room = swr_get_out_samples(converter_, samples);
  if (room < 0) return failed(room);
  if (room == 0) return std::nullopt;
  // The frame is reused and replaced only when too small. Its nb_samples is the room it has, not
  // the samples in it; that number is made, below.
  if (!converted_ || converted_->nb_samples < room) {
    converted_.reset(av_frame_alloc());
    if (!converted_) return failed(AVERROR(ENOMEM));
    converted_->format = shape_.format;
    converted_->sample_rate = shape_.rate;
    converted_->nb_samples = room;
    int error = av_channel_layout_copy(&converted_->ch_layout, &shape_.layout);
    if (error >= 0) error = av_frame_get_buffer(converted_.get(), 0);
    if (error < 0) return failed(error);
  }
  // Null input with a count of 0 makes swr_convert flush the samples it has buffered.
  const std::uint8_t** input = decoded != nullptr ? const_cast<const std::uint8_t**>(decoded->extended_data) : nullptr;
  const int made = swr_convert(converter_, converted_->extended_data, room, input, samples);
  if (made < 0) return failed(made);
  // The queue grows by itself when it is full, so a short write means that memory ran out.
  if (av_audio_fifo_write(&queue, reinterpret_cast<void**>(converted_->extended_data), made) < made) {
    return failed(AVERROR(ENOMEM));
  }
  return std::nullopt;
}

}  // namespace credits_render
