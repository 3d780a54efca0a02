// --sheet: one PNG with a grid of thumbnails of chosen frames, each
// labelled with its frame number.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/credits_render/output/frame_output.h"
#include "tools/credits_render/output/staged_file.h"

namespace credits_render {

// Of the frames firstFrame to lastFrame: every one when there are at most
// maxCells, else maxCells frames spread evenly from the first to the last,
// both included. Ascending.
std::vector<std::int64_t> chooseSheetFrames(std::int64_t firstFrame, std::int64_t lastFrame, int maxCells);

class ContactSheet final : public FrameOutput {
 public:
  static constexpr int kMaxCells = 16;
  // Thumbnails fit this box; smaller frames keep their size.
  static constexpr int kThumbWidth = 320;
  static constexpr int kThumbHeight = 240;

  // The run draws firstFrame to lastFrame.
  ContactSheet(std::string path, std::int64_t firstFrame, std::int64_t lastFrame);

  // Checks that the sheet's file can be written; writes nothing.
  std::optional<Problem> open() override;
  bool wantsImage(std::int64_t frame) const override;
  // Keeps a thumbnail of a chosen frame; other frames are ignored.
  std::optional<Problem> add(std::int64_t frame, const QImage& image) override;
  // A run stopped early: the chosen frames drawn so far, and the last
  // frame drawn.
  void drawingStopped(std::int64_t lastFrame, const std::function<QImage()>& lastImage) override;
  // Composes the sheet and writes it under a temporary name.
  std::optional<Problem> finish() override;
  std::optional<Problem> commit() override;
  void discard() override;

  const std::vector<std::int64_t>& frames() const { return frames_; }
  QImage compose() const;

 private:
  std::optional<Problem> failed(const std::string& reason) const;

  std::string path_;
  StagedFile file_;
  std::vector<std::int64_t> frames_;
  std::vector<std::pair<std::int64_t, QImage>> thumbnails_;
};

}  // namespace credits_render
