#include "tools/credits_render/video/segment_join.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "tools/credits_render/output/staged_file.h"
#include "tools/credits_render/output/writable_path.h"
#include "tools/credits_render/video/av_error_text.h"
#include "tools/credits_render/video/segment_compatibility.h"
#include "tools/credits_render/video/segment_copy.h"
#include "tools/credits_render/video/segment_gif.h"
#include "tools/credits_render/video/segment_reader.h"

namespace credits_render {
namespace {

AVCodecID codecOf(VideoKind kind) {
  switch (kind) {
    case VideoKind::WebM: return AV_CODEC_ID_VP9;
    case VideoKind::Mp4: return AV_CODEC_ID_H264;
    case VideoKind::Mkv: return AV_CODEC_ID_FFV1;
    case VideoKind::Gif: break;
  }
  return AV_CODEC_ID_GIF;
}

// The first packet, which a decoder must be able to start from; the
// segment's decoding lead, the largest so far, in `lead`.
std::optional<Problem> checkBeginning(SegmentReader& segment, DecodingLead& lead) {
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr) return segment.failed(avErrorText(AVERROR(ENOMEM)));
  std::optional<Problem> problem;
  if (!segment.next(*packet)) {
    problem = segment.problem() ? segment.problem() : segment.failed("it has no frames");
  } else if ((packet->flags & AV_PKT_FLAG_KEY) == 0) {
    problem = segment.failed("it does not begin with a key frame");
  } else if (packet->dts != AV_NOPTS_VALUE) {
    lead = std::max(lead, segment.start() - packet->dts);
  }
  av_packet_free(&packet);
  return problem;
}

// Each segment against the codec wanted and against the first one, in
// order, so that the message names the first that does not fit.
std::optional<Problem> checkSegments(const JoinOptions& join, DecodingLead& lead) {
  const VideoFormat& wanted = segmentFormatFor(join.format);
  const AVCodecID codec = codecOf(wanted.kind);
  SegmentReader first(join.segments.front());
  for (const std::string& path : join.segments) {
    SegmentReader other(path);
    SegmentReader& segment = &path == &join.segments.front() ? first : other;
    if (auto problem = segment.open()) return problem;
    const AVCodecID its = segment.stream().codecpar->codec_id;
    if (its != codec) {
      return segment.failed("it is " + codecName(its) + ", and a " + std::string(wanted.extension) +
                            " segment is " + codecName(codec));
    }
    if (&segment != &first) {
      const std::string firstName = "the first segment, " + first.path();
      if (const auto difference = firstDifference(first.stream(), segment.stream(), firstName)) {
        return segment.failed(*difference);
      }
    }
    if (auto problem = checkBeginning(segment, lead)) return problem;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Problem> joinSegments(const JoinOptions& join) {
  // The libraries' own notes would crowd stderr; a failure comes back as
  // an error code, which the one line of report names.
  av_log_set_level(AV_LOG_QUIET);
  if (auto problem = checkWritableFile(join.out, "video")) return problem;
  DecodingLead lead = 0;
  if (auto problem = checkSegments(join, lead)) return problem;
  StagedFile file(join.out);
  if (const auto why = file.create()) return failure("cannot write video " + join.out + ": " + *why);
  const bool gif = join.format.kind == VideoKind::Gif;
  if (auto problem = gif ? decodeSegmentsIntoGif(join, file.path()) : copySegments(join, file.path(), lead)) {
    return problem;
  }
  if (const auto why = file.commit()) return failure("cannot write video " + join.out + ": " + *why);
  return std::nullopt;
}

}  // namespace credits_render
