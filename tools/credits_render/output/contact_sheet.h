// The contact sheet: one PNG with a grid of thumbnails of chosen frames,
// each labelled with its frame number.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// Every frame when there are at most maxCells, else maxCells frames spread
// evenly from the first to the last, both included. Ascending.
std::vector<std::int64_t> chooseSheetFrames(std::int64_t lastFrame, int maxCells);

class ContactSheet {
 public:
  static constexpr int kMaxCells = 16;
  // Thumbnails fit this box; smaller frames keep their size.
  static constexpr int kThumbWidth = 320;
  static constexpr int kThumbHeight = 240;

  ContactSheet(std::string path, std::int64_t lastFrame);

  // Checks that the sheet's file can be written; writes nothing.
  std::optional<Problem> prepare() const;
  const std::vector<std::int64_t>& frames() const { return frames_; }
  bool wants(std::int64_t frame) const;
  // Keeps a thumbnail of a chosen frame; other frames are ignored.
  void add(std::int64_t frame, const QImage& image);
  QImage compose() const;
  std::optional<Problem> save() const;

 private:
  std::string path_;
  std::vector<std::int64_t> frames_;
  std::vector<std::pair<std::int64_t, QImage>> thumbnails_;
};

}  // namespace credits_render
