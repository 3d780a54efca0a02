#include "tools/credits_render/video/segment_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "tools/credits_render/video/av_error_text.h"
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

// A segment's frames and how long they last together, in its time base.
struct SegmentLength {
  std::int64_t frames = 0;
  std::int64_t ticks = 0;
};

// Where the joined stream has got to, in the segments' time base.
struct Timeline {
  DecodingLead lead = 0;  // the segments' greatest
  std::int64_t end = 0;  // where the next segment's first frame is shown
  std::int64_t lastDecoded = std::numeric_limits<std::int64_t>::min();
  SegmentLength first;   // the first segment's
  std::string firstPath;
};

std::string milliseconds(SegmentLength length, AVRational timeBase) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g ms",
                1000.0 * av_q2d(timeBase) * static_cast<double>(length.ticks) / static_cast<double>(length.frames));
  return text;
}

// A segment made at another --interval would change the video's pace
// where it begins. Timestamps in whole ticks may make frames of the same
// pace last a tick more or less, so the frames' mean durations are
// compared, within one tick.
std::optional<Problem> checkPace(const SegmentReader& segment, SegmentLength length, const Timeline& timeline) {
  const SegmentLength first = timeline.first;
  if (first.frames == 0 || length.frames == 0) return std::nullopt;
  const std::int64_t apart = std::llabs(length.ticks * first.frames - first.ticks * length.frames);
  if (apart <= length.frames * first.frames) return std::nullopt;
  const AVRational timeBase = segment.stream().time_base;
  return segment.failed("its frames last " + milliseconds(length, timeBase) + ", not " +
                        milliseconds(first, timeBase) + " as in the first segment, " + timeline.firstPath);
}

// One segment's packets, shown from `timeline.end` on. A segment's frames
// last from its first presentation timestamp to its last frame's end:
// that length, not its decoding timestamps, moves the next segment on.
// With B-frames the first decoding timestamps come before the first
// frame shown (negative in a segment of its own); a segment that leads
// by less than the others has its decoding timestamps moved earlier by
// the difference, which keeps each before its frame's presentation.
std::optional<Problem> copySegment(SegmentReader& segment, AVPacket& packet, JoinedFile& joined, Timeline& timeline) {
  const AVStream& stream = segment.stream();
  const std::int64_t shift = timeline.end - segment.start();
  std::optional<std::int64_t> decodingShift;
  std::int64_t end = timeline.end;
  std::int64_t frames = 0;
  while (segment.next(packet)) {
    ++frames;
    if (packet.pts == AV_NOPTS_VALUE) return segment.failed("a frame has no presentation timestamp");
    if (packet.dts == AV_NOPTS_VALUE) packet.dts = packet.pts;
    // The first packet is decoded first: its lead is the segment's.
    if (!decodingShift) decodingShift = shift - (timeline.lead - (segment.start() - packet.dts));
    packet.pts += shift;
    packet.dts += *decodingShift;
    if (packet.dts <= timeline.lastDecoded) {
      return segment.failed("its decoding timestamps run back into the segment before it");
    }
    timeline.lastDecoded = packet.dts;
    end = std::max(end, packet.pts + packet.duration);
    if (auto problem = joined.write(packet, stream.time_base)) return problem;
  }
  if (segment.problem()) return segment.problem();
  const SegmentLength length{frames, end - timeline.end};
  if (auto problem = checkPace(segment, length, timeline)) return problem;
  if (timeline.first.frames == 0) {
    timeline.first = length;
    timeline.firstPath = segment.path();
  }
  timeline.end = end;
  return std::nullopt;
}

}  // namespace

std::optional<Problem> copySegments(const JoinOptions& join, const std::string& file, DecodingLead lead) {
  JoinedFile joined(join.out, join.format);
  AVPacket* packet = av_packet_alloc();
  std::optional<Problem> problem;
  if (packet == nullptr) problem = failure("cannot write video " + join.out + ": " + avErrorText(AVERROR(ENOMEM)));
  Timeline timeline;
  timeline.lead = lead;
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
