// One segment of a join (segment_join.h) opened for reading with
// libavformat: its one video stream and its packets as stored, neither
// decoded nor changed, except that each is given its duration.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tools/credits_render/cli/problem.h"

struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace credits_render {

class SegmentReader {
 public:
  explicit SegmentReader(std::string path);
  ~SegmentReader();
  SegmentReader(const SegmentReader&) = delete;
  SegmentReader& operator=(const SegmentReader&) = delete;

  // Opens the file and finds its streams: exactly one, of video. A
  // segment with sound is refused: the join copies pictures only.
  std::optional<Problem> open();
  const AVStream& stream() const { return *stream_; }
  // Its first frame's presentation timestamp.
  std::int64_t start() const;
  const std::string& path() const { return path_; }

  // The next packet of the stream, in the order stored, into `packet`;
  // false after the last or on a read error (then problem() says which).
  // Matroska keeps no duration for a video frame, nor does FFmpeg's MP4
  // reader give one for frames shown out of their stored order: a packet
  // without one lasts until the next packet is decoded (frames of one
  // pace are decoded at that pace), and the last until the end of the
  // segment's length if it is the last shown, else as the one before it.
  bool next(AVPacket& packet);
  const std::optional<Problem>& problem() const { return problem_; }

  // "cannot join segment PATH: " and the reason.
  Problem failed(const std::string& reason) const;

 private:
  bool read(AVPacket& packet);
  std::int64_t missingDuration(bool more) const;
  // Where the segment's last frame ends, in its stream's time base.
  std::int64_t end() const;

  std::string path_;
  AVFormatContext* container_ = nullptr;
  AVStream* stream_ = nullptr;
  AVPacket* held_ = nullptr;  // read, waiting for the next one's timestamp
  AVPacket* ahead_ = nullptr;
  bool started_ = false;
  bool holding_ = false;
  std::int64_t latestShown_ = std::numeric_limits<std::int64_t>::min();  // the greatest pts given out
  std::int64_t lastDuration_ = 0;
  std::optional<Problem> problem_;
};

}  // namespace credits_render
