#include "tools/credits_render/video/direct_video_writer.h"

namespace credits_render {
DirectVideoWriter::DirectVideoWriter(std::string path, const VideoFormat& format, QSize drawn, FrameRate rate,
                                     int quality, const std::optional<std::string>& audioFile,
                                     std::int64_t framesBefore)
    : path_(std::move(path)),
      encoded_(encodedSide(format, drawn.width()), encodedSide(format, drawn.height())),
      rate_(rate),
      quality_(quality),
      stream_(path_, format),
      pixels_(drawn, encoded_, stream_.pixelFormat()) {
  if (format.kind == VideoKind::Mp4) {
    // MP4 keeps the file's length on a clock of its own, of milliseconds
    // unless told: on the video track's clock it is exact too.
    const std::string clock = std::to_string(mp4VideoTimescale(rate));
    stream_.addMuxerOption("video_track_timescale", clock);
    stream_.addMuxerOption("movie_timescale", clock);
  }
  if (audioFile) audio_ = std::make_unique<AudioStream>(*audioFile, path_, format.kind, frameSeconds(rate),
                                           framesBefore);
}

// The rate's own clock, 1/rate.frames s, doubled until it has at least
// 10000 ticks a second, as FFmpeg's MP4 muxer chooses it by itself: fine
// enough for an edit list or another track's times.
int mp4VideoTimescale(FrameRate rate) {
  int clock = rate.frames;
  while (clock < 10000) clock *= 2;
  return clock;
}

std::optional<Problem> DirectVideoWriter::open(const std::string& file) {
  if (audio_) {
    if (auto problem = audio_->openSource()) return problem;
    stream_.alsoCarry([this](AVFormatContext& container) { return audio_->addTo(container); });
  }
  return stream_.open(file, encoded_, rate_, quality_);
}

std::optional<Problem> DirectVideoWriter::add(const QImage& frame) {
  const AvFramePtr converted = pixels_.convert(frame);
  if (!converted) return failure("cannot write video " + path_ + ": a frame could not be converted");
  if (auto problem = stream_.write(*converted)) return problem;
  setFramesDone(++frames_);
  if (audio_) return audio_->writeUntil(frames_);
  return std::nullopt;
}

// The sound track's last packets go to the muxer before the video's.
std::optional<Problem> DirectVideoWriter::finish() {
  if (audio_) {
    if (auto problem = audio_->finish(frames_)) return problem;
  }
  return stream_.finish();
}

}  // namespace credits_render
