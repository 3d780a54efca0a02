#include "tools/credits_render/video/segment_copy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "tools/credits_render/video/encoder_settings.h"
#include "tools/credits_render/video/segment_reader.h"

namespace credits_render {
namespace {

// The joined file: its container with the one stream, made like the
// segments' own (video_stream.cpp).
class JoinedFile {
 public:
  JoinedFile(std::string path, const VideoFormat& format) : path_(std::move(path)), format_(format) {}
  ~JoinedFile() {
    if (container_ == nullptr) return;
    avio_closep(&container_->pb);
    avformat_free_context(container_);
  }
  JoinedFile(const JoinedFile&) = delete;
  JoinedFile& operator=(const JoinedFile&) = delete;

  // The stream takes the first segment's parameters and time base.
  std::optional<Problem> open(const std::string& file, const AVStream& like) {
    const std::string url = "file:" + file;
    int error = avformat_alloc_output_context2(&container_, nullptr, std::string(format_.muxer).c_str(), url.c_str());
    if (error < 0) return failed(error);
    stream_ = avformat_new_stream(container_, nullptr);
    if (stream_ == nullptr) return failed(AVERROR(ENOMEM));
    error = avcodec_parameters_copy(stream_->codecpar, like.codecpar);
    if (error < 0) return failed(error);
    // The muxer chooses the tag its container gives the codec.
    stream_->codecpar->codec_tag = 0;
    stream_->time_base = like.time_base;
    stream_->avg_frame_rate = like.avg_frame_rate;
    error = avio_open(&container_->pb, url.c_str(), AVIO_FLAG_WRITE);
    if (error < 0) return failed(error);
    AVDictionary* options = nullptr;
    applyMuxerSettings(format_, &options);
    error = avformat_write_header(container_, &options);
    av_dict_free(&options);
    return error < 0 ? std::optional(failed(error)) : std::nullopt;
  }

  // A packet in `timeBase`, the segments' time base.
  std::optional<Problem> write(AVPacket& packet, AVRational timeBase) {
    packet.stream_index = stream_->index;
    packet.pos = -1;
    av_packet_rescale_ts(&packet, timeBase, stream_->time_base);
    const int error = av_interleaved_write_frame(container_, &packet);
    return error < 0 ? std::optional(failed(error)) : std::nullopt;
  }

  std::optional<Problem> finish() {
    int error = av_write_trailer(container_);
    if (error >= 0 && container_->pb->error < 0) error = container_->pb->error;
    const int closed = avio_closep(&container_->pb);
    if (error >= 0) error = closed;
    return error < 0 ? std::optional(failed(error)) : std::nullopt;
  }

 private:
  Problem failed(int error) const { return failure("cannot write video " + path_ + ": " + avErrorText(error)); }

  std::string path_;
  VideoFormat format_;
  AVFormatContext* container_ = nullptr;
  AVStream* stream_ = nullptr;
};

// Where the joined stream has got to, in the segments' time base.
struct Timeline {
  std::int64_t end = 0;  // where the next segment's first frame is shown
  std::int64_t lastDecoded = std::numeric_limits<std::int64_t>::min();
};

// One segment's packets, shown from `timeline.end` on. A segment's frames
// last from its first presentation timestamp to its last frame's end:
// that length, not its decoding timestamps, moves the next segment on.
// With B-frames the first decoding timestamps come before the first
// frame shown (negative in a segment of its own); they stay in order
// since every segment reorders by the same number of frames.
std::optional<Problem> copySegment(SegmentReader& segment, AVPacket& packet, JoinedFile& joined, Timeline& timeline) {
  const AVStream& stream = segment.stream();
  const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  const std::int64_t shift = timeline.end - start;
  std::int64_t end = timeline.end;
  while (segment.next(packet)) {
    if (packet.pts == AV_NOPTS_VALUE) return segment.failed("a frame has no presentation timestamp");
    packet.pts += shift;
    packet.dts = packet.dts == AV_NOPTS_VALUE ? packet.pts : packet.dts + shift;
    if (packet.dts <= timeline.lastDecoded) {
      return segment.failed("its decoding timestamps run back into the segment before it");
    }
    timeline.lastDecoded = packet.dts;
    end = std::max(end, packet.pts + packet.duration);
    if (auto problem = joined.write(packet, stream.time_base)) return problem;
  }
  if (segment.problem()) return segment.problem();
  timeline.end = end;
  return std::nullopt;
}

}  // namespace

std::optional<Problem> copySegments(const JoinOptions& join, const std::string& file) {
  JoinedFile joined(join.out, join.format);
  AVPacket* packet = av_packet_alloc();
  std::optional<Problem> problem;
  if (packet == nullptr) problem = failure("cannot write video " + join.out + ": " + avErrorText(AVERROR(ENOMEM)));
  Timeline timeline;
  for (std::size_t k = 0; k < join.segments.size() && !problem; ++k) {
    SegmentReader segment(join.segments[k]);
    problem = segment.open();
    if (!problem && k == 0) problem = joined.open(file, segment.stream());
    if (!problem) problem = copySegment(segment, *packet, joined, timeline);
  }
  if (!problem) problem = joined.finish();
  av_packet_free(&packet);
  return problem;
}

}  // namespace credits_render
