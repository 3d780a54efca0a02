// The names of the frame images of --png: DIR/frame-000001.png and so on,
// for every K-th frame from the first (frames 1, 1+K, 1+2K, ...), with as
// many digits as the last frame needs, at least six, so that they sort.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace credits_render {

class FrameNames {
 public:
  FrameNames(std::string dir, std::int64_t every, std::int64_t lastFrame);

  const std::string& dir() const { return dir_; }
  std::int64_t every() const { return every_; }
  bool written(std::int64_t frame) const { return frame >= 1 && frame <= lastFrame_ && (frame - 1) % every_ == 0; }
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
  std::int64_t lastFrame_;
  std::size_t digits_;
};

}  // namespace credits_render
