// The names of the frame images of --png: DIR/frame-000001.png and so on,
// for every K-th frame counted from frame 1 (frames 1, 1+K, 1+2K, ...)
// that lies in the run's frames, with as many digits as the last frame
// needs, at least six, so that they sort. A run that starts later names
// its frames as the run from frame 1 to the same last frame does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace credits_render {

class FrameNames {
 public:
  FrameNames(std::string dir, std::int64_t every, std::int64_t firstFrame, std::int64_t lastFrame);

  const std::string& dir() const { return dir_; }
  std::int64_t every() const { return every_; }
  bool written(std::int64_t frame) const {
    return frame >= firstFrame_ && frame <= lastFrame_ && (frame - 1) % every_ == 0;
  }
  // The first frame written (past lastFrame when none is).
  std::int64_t firstWritten() const { return firstFrame_ + (every_ - (firstFrame_ - 1) % every_) % every_; }
  // "frame-000007.png", and the path of that file in the folder.
  std::string nameFor(std::int64_t frame) const;
  std::string pathFor(std::int64_t frame) const { return dir_ + "/" + nameFor(frame); }

  // Whether a file name has the form of a frame image, of this run or of
  // any other: "frame-", digits, ".png".
  static bool looksLikeAFrame(std::string_view name);
  // The frame of this run that a file name is the image of, if any.
  std::optional<std::int64_t> frameNamed(std::string_view name) const;

 private:
  std::string dir_;
  std::int64_t every_;
  std::int64_t firstFrame_;
  std::int64_t lastFrame_;
  std::size_t digits_;
};

}  // namespace credits_render
