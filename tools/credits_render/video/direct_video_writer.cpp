#include "tools/credits_render/video/direct_video_writer.h"

namespace credits_render {
namespace {

// How long one frame lasts, in seconds: where the sound track takes the
// video's length from.
AVRational frameSeconds(int intervalMs) { return AVRational{intervalMs, 1000}; }

}  // namespace

DirectVideoWriter::DirectVideoWriter(std::string path, const VideoFormat& format, QSize drawn, int intervalMs,
                                     int quality, const std::optional<std::string>& audioFile)
    : path_(std::move(path)),
      encoded_(encodedSide(format, drawn.width()), encodedSide(format, drawn.height())),
      intervalMs_(intervalMs),
      quality_(quality),
      stream_(path_, format),
      pixels_(drawn, encoded_, stream_.pixelFormat()) {
  if (audioFile) audio_ = std::make_unique<AudioStream>(*audioFile, path_, format.kind, frameSeconds(intervalMs));
}

std::optional<Problem> DirectVideoWriter::open(const std::string& file) {
  if (audio_) {
    if (auto problem = audio_->openSource()) return problem;
    stream_.alsoCarry([this](AVFormatContext& container) { return audio_->addTo(container); });
  }
  return stream_.open(file, encoded_, StreamTiming{AVRational{1, 1000}, intervalMs_}, quality_);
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
