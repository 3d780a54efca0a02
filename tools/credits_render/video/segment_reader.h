// One segment of a join (segment_join.h) opened for reading with
// libavformat: its one video stream and its packets as stored, neither
// decoded nor changed, except that each is given its duration.
#pragma once

#include <cstdint>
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
  const std::string& path() const { return path_; }

  // The next packet of the stream, in the order stored, into `packet`;
  // false after the last or on a read error (then problem() says which).
  // Matroska keeps no duration for a video frame, so a packet without one
  // lasts until the next packet's frame, and the last one until the end
  // of the segment's length.
  bool next(AVPacket& packet);
  const std::optional<Problem>& problem() const { return problem_; }

  // "cannot join segment PATH: " and the reason.
  Problem failed(const std::string& reason) const;

 private:
  bool read(AVPacket& packet);
  // Where the segment's last frame ends, in its stream's time base.
  std::int64_t end() const;

  std::string path_;
  AVFormatContext* container_ = nullptr;
  AVStream* stream_ = nullptr;
  AVPacket* held_ = nullptr;  // read, waiting for the next one's timestamp
  AVPacket* ahead_ = nullptr;
  bool started_ = false;
  bool holding_ = false;
  std::optional<Problem> problem_;
};

// "No such file or directory" for AVERROR(ENOENT), and so on.
std::string avErrorText(int error);

}  // namespace credits_render
