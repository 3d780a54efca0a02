/*
 * Hands out a segment's packets one behind the reading, so that a packet stored without a duration
 * can take it from its successor's timestamp. After open succeeds, each call to next fills ahead_,
 * completes held_, moves it to the caller and puts ahead_ in its place. A read error stays in
 * problem_ and ends the sequence.
 */
#include "tools/credits_render/video/segment_reader.h"

#include <algorithm>
#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include "tools/credits_render/video/av_error_text.h"

namespace credits_render {

SegmentReader::SegmentReader(std::string path) : path_(std::move(path)) {}

// FFmpeg's free functions accept null pointers, so a reader that was never opened, or failed
// halfway, is released here too.
SegmentReader::~SegmentReader() {
  av_packet_free(&held_);
  av_packet_free(&ahead_);
  avformat_close_input(&container_);
}

Problem SegmentReader::failed(const std::string& reason) const {
  return failure("cannot join segment " + path_ + ": " + reason);
}

std::optional<Problem> SegmentReader::open() {
  held_ = av_packet_alloc();
  ahead_ = av_packet_alloc();
  if (held_ == nullptr || ahead_ == nullptr) return failed(avErrorText(AVERROR(ENOMEM)));
  // A file, whatever its name looks like: "http:x.mp4" is no address.
  const std::string url = "file:" + path_;
  int error = avformat_open_input(&container_, url.c_str(), nullptr, nullptr);
  if (error >= 0) error = avformat_find_stream_info(container_, nullptr);
  if (error < 0) return failed(avErrorText(error));
  for (unsigned k = 0; k < container_->nb_streams; ++k) {
    const AVMediaType type = container_->streams[k]->codecpar->codec_type;
    if (type == AVMEDIA_TYPE_AUDIO) return failed("it has sound; --join copies the pictures only");
    if (type != AVMEDIA_TYPE_VIDEO) return failed("it has a stream that is not video");
  }
  if (container_->nb_streams != 1) {
    return failed("it has " + std::to_string(container_->nb_streams) + " video streams, not one");
  }
  stream_ = container_->streams[0];
  return std::nullopt;
}

std::int64_t SegmentReader::start() const { return stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time; }

std::int64_t SegmentReader::end() const {
  if (stream_->duration != AV_NOPTS_VALUE) return start() + stream_->duration;
  if (container_->duration == AV_NOPTS_VALUE) return start();
  // The container's length is in microseconds: 2,000,000 becomes 2000 in a 1/1000 time base.
  return start() + av_rescale_q(container_->duration, AV_TIME_BASE_Q, stream_->time_base);
}

bool SegmentReader::read(AVPacket& packet) {
  const int error = av_read_frame(container_, &packet);
  if (error >= 0) return true;
  if (error != AVERROR_EOF) problem_ = failed(avErrorText(error));
  return false;
}

std::int64_t SegmentReader::missingDuration(bool more) const {
  if (more) {
    // Both ends must come from the same clock; decoding times are preferred because presentation
    // times can step backwards between stored packets.
    const bool decodingTimes = held_->dts != AV_NOPTS_VALUE && ahead_->dts != AV_NOPTS_VALUE;
    const std::int64_t from = decodingTimes ? held_->dts : held_->pts;
    const std::int64_t until = decodingTimes ? ahead_->dts : ahead_->pts;
    if (from != AV_NOPTS_VALUE && until != AV_NOPTS_VALUE && until > from) return until - from;
  } else if (held_->pts != AV_NOPTS_VALUE && held_->pts >= latestShown_ && end() > held_->pts) {
    return end() - held_->pts;
  }
  return lastDuration_;
}

bool SegmentReader::next(AVPacket& packet) {
  if (!started_) {
    started_ = true;
    holding_ = read(*held_);
  }
  if (!holding_ || problem_) return false;
  const bool more = read(*ahead_);
  // An error reading ahead also withholds the packet already held, so a damaged segment does not
  // pass for a shorter one.
  if (problem_) return false;
  if (held_->duration <= 0) held_->duration = missingDuration(more);
  if (held_->pts != AV_NOPTS_VALUE) latestShown_ = std::max(latestShown_, held_->pts);
  lastDuration_ = held_->duration;
  // av_packet_move_ref overwrites its destination without releasing it, so the caller's previous
  // data must go first.
  av_packet_unref(&packet);
  av_packet_move_ref(&packet, held_);
  if (more) av_packet_move_ref(held_, ahead_);
  holding_ = more;
  return true;
}

}  // namespace credits_render
