/*
 * Writes a GIF by running over the frames twice, since the palette must be known before the first
 * frame can be encoded. The calls go open(), add() for each frame, then finish(): add() feeds the
 * same converted pixels to the palette filter and the spool, and finish() takes the palette and
 * replays the spool through a mapper into the stream. frames_ numbers the frames in the first pass
 * and scales the progress in both.
 */
#include "tools/credits_render/video/gif_video_writer.h"

#include <string>

namespace credits_render {

GifVideoWriter::GifVideoWriter(std::string path, const VideoFormat& format, QSize size, FrameRate rate, int colours,
                               int loop)
    : path_(std::move(path)),
      size_(size),
      rate_(rate),
      stream_(path_, format),
      pixels_(size, size, AV_PIX_FMT_BGRA),
      spool_(path_, size),
      palette_(size, colours) {
  // FFmpeg's GIF muxer takes the loop count as --loop does.
  stream_.addMuxerOption("loop", std::to_string(loop));
}

Problem GifVideoWriter::failed(const std::string& reason) const {
  return failure("cannot write video " + path_ + ": " + reason);
}

std::optional<Problem> GifVideoWriter::open(const std::string& file) {
  if (!palette_.ready()) return failed("the palette filter could not be set up");
  if (auto problem = spool_.open()) return problem;
  return stream_.open(file, size_, rate_, 0);
}

// The first pass: half of each frame's share of the work.
std::optional<Problem> GifVideoWriter::add(const QImage& frame) {
  const AvFramePtr pixels = pixels_.convert(frame);
  if (!pixels) return failed("a frame could not be converted");
  pixels->pts = frames_;
  if (!palette_.add(*pixels)) return failed("the palette filter refused a frame");
  if (auto problem = spool_.add(*pixels)) return problem;
  ++frames_;
  setFramesDone(frames_ / 2);
  return std::nullopt;
}

std::optional<Problem> GifVideoWriter::finish() {
  const AvFramePtr palette = palette_.finish();
  if (!palette) return failed("no palette could be made");
  if (auto problem = mapAndEncode(*palette)) return problem;
  return stream_.finish();
}

// The second pass: each frame read back, mapped and encoded in turn.
std::optional<Problem> GifVideoWriter::mapAndEncode(AVFrame& palette) {
  PaletteMapper mapper(size_, palette);
  if (!mapper.ready()) return failed("the palette could not be applied");
  if (auto problem = spool_.rewind()) return problem;
  std::optional<Problem> problem;
  std::int64_t mapped = 0;
  const PaletteMapper::Mapped encode = [&](AVFrame& frame) {
    problem = stream_.write(frame);
    // With 10 frames the first pass ends at 10 / 2 = 5, and this one goes on from (10 + 1) / 2 = 5
    // to (10 + 10) / 2 = 10.
    setFramesDone((frames_ + ++mapped) / 2);
    return !problem;
  };
  while (const AvFramePtr frame = spool_.next()) {
    // map() returns false both when the filter fails and when `encode` does; only the latter sets
    // `problem`, whose message is then the more exact one.
    if (!mapper.map(*frame, encode)) return problem ? problem : failed("a frame could not be mapped onto the palette");
  }
  // next() returns null at the end and on failure alike, so the two are told apart before the
  // mapper is flushed.
  if (spool_.problem()) return spool_.problem();
  if (!mapper.finish(encode)) return problem ? problem : failed("the last frames could not be mapped");
  return std::nullopt;
}

}  // namespace credits_render
