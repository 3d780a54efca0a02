// --png: frame images, DIR/frame-000001.png and so on, every K-th frame
// counted from frame 1 (frames 1, 1+K, 1+2K, ...) among the run's frames
// (frame_names.h). Each is written under a
// temporary name and renamed into place, so that a frame's name always
// holds a whole image.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/output/frame_names.h"
#include "tools/credits_render/output/frame_output.h"

namespace credits_render {

class PngFrames final : public FrameOutput {
 public:
  // The run draws firstFrame to lastFrame; lastFrame sets the width of
  // the numbers, so that the names sort. replaceOthers: frame images in
  // the folder that this run would not write over are removed at open,
  // instead of refusing the folder.
  PngFrames(std::string dir, std::int64_t every, std::int64_t firstFrame, std::int64_t lastFrame,
            bool replaceOthers = false);

  // Makes the directory if missing, checks that it takes files and that
  // it holds no frames of another run (frame_folder.h).
  std::optional<Problem> open() override;
  bool wantsImage(std::int64_t frame) const override { return names_.written(frame); }
  // Writes the frame's file at once: nothing is left for finish.
  std::optional<Problem> add(std::int64_t frame, const QImage& image) override;
  std::optional<Problem> finish() override { return std::nullopt; }
  // Removes the frames this run wrote, and the folders it made when they
  // are left empty.
  void discard() override;

  std::string pathFor(std::int64_t frame) const { return names_.pathFor(frame); }

 private:
  FrameNames names_;
  bool replaceOthers_;
  std::int64_t lastWritten_ = 0;
  std::vector<std::string> madeFolders_;
};

}  // namespace credits_render
