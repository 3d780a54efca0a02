#include "tools/credits_render/video/direct_video_writer.h"

namespace credits_render {

DirectVideoWriter::DirectVideoWriter(std::string path, const VideoFormat& format, QSize drawn, int intervalMs,
                                     int quality)
    : path_(std::move(path)),
      encoded_(encodedSide(format, drawn.width()), encodedSide(format, drawn.height())),
      intervalMs_(intervalMs),
      quality_(quality),
      stream_(path_, format),
      pixels_(drawn, encoded_, stream_.pixelFormat()) {}

std::optional<Problem> DirectVideoWriter::open(const std::string& file) {
  return stream_.open(file, encoded_, StreamTiming{AVRational{1, 1000}, intervalMs_}, quality_);
}

std::optional<Problem> DirectVideoWriter::add(const QImage& frame) {
  const AvFramePtr converted = pixels_.convert(frame);
  if (!converted) return failure("cannot write video " + path_ + ": a frame could not be converted");
  if (auto problem = stream_.write(*converted)) return problem;
  setFramesDone(++frames_);
  return std::nullopt;
}

std::optional<Problem> DirectVideoWriter::finish() { return stream_.finish(); }

}  // namespace credits_render
