/*
 * Picks the frames to show before the run, keeps a small copy of each as it is drawn, and lays the
 * copies out in a labelled grid at the end. The chosen frame numbers decide which images add
 * keeps, and the kept thumbnails alone decide the size of the grid. finish composes and writes the
 * staged file, which commit or discard then settles.
 */
#include "tools/credits_render/output/contact_sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "tools/credits_render/output/png_file.h"
#include "tools/credits_render/output/writable_path.h"

namespace credits_render {
namespace {

constexpr int kMargin = 8;
constexpr int kLabelHeight = 20;
constexpr int kMinCellWidth = 96;  // room for the label under a tiny frame
const QColor kBackground(32, 32, 32);
const QColor kLabelColour(220, 220, 220);
// Qt's default for PNG, as the sheet was always written.
constexpr int kSheetCompression = -1;

struct Grid {
  int columns = 1;
  int rows = 1;
  int cellWidth = kMinCellWidth;
  int cellHeight = 0;
};

Grid gridFor(const std::vector<std::pair<std::int64_t, QImage>>& thumbnails) {
  Grid grid;
  // Counting at least one keeps the column count above zero, which the division for the rows
  // needs.
  const int count = std::max(1, static_cast<int>(thumbnails.size()));
  // As near to a square as fits: 5 thumbnails give 3 columns and 2 rows, 16 give 4 by 4.
  grid.columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  grid.rows = (count + grid.columns - 1) / grid.columns;
  for (const auto& [frame, image] : thumbnails) {
    grid.cellWidth = std::max(grid.cellWidth, image.width());
    grid.cellHeight = std::max(grid.cellHeight, image.height());
  }
  grid.cellHeight += kLabelHeight;
  return grid;
}

void drawCell(QPainter& painter, const QRect& cell, std::int64_t frame, const QImage& image) {
  const int x = cell.left() + (cell.width() - image.width()) / 2;
  painter.drawImage(QPoint(x, cell.top()), image);
  // QRect's bottom is its last row of pixels, hence the + 1: a cell at top 8 and 100 high has
  // bottom 107, and its label covers rows 88 to 107.
  const QRect label(cell.left(), cell.bottom() - kLabelHeight + 1, cell.width(), kLabelHeight);
  painter.drawText(label, Qt::AlignCenter, QStringLiteral("frame %1").arg(frame));
}

}  // namespace

std::vector<std::int64_t> chooseSheetFrames(std::int64_t firstFrame, std::int64_t lastFrame, int maxCells) {
  std::vector<std::int64_t> frames;
  const std::int64_t count = lastFrame - firstFrame + 1;
  if (firstFrame < 1 || count < 1 || maxCells < 1) return frames;
  // A single cell is handled here too, with the first frame, because it would make gaps zero
  // below.
  if (count <= maxCells || maxCells == 1) {
    for (std::int64_t k = 0; k < std::min<std::int64_t>(count, maxCells); ++k) frames.push_back(firstFrame + k);
    return frames;
  }
  // Rounded to the nearest frame; with more frames than cells the steps
  // are at least 1, so no frame comes twice.
  const std::int64_t gaps = maxCells - 1;
  // Half of gaps is added before dividing, to round. For frames 1 to 100 in 16 cells, k = 1 gives
  // (99 + 7) / 15 = 7, so frame 8, and k = 15 gives 99, so frame 100.
  for (std::int64_t k = 0; k < maxCells; ++k) frames.push_back(firstFrame + (k * (count - 1) + gaps / 2) / gaps);
  return frames;
}

ContactSheet::ContactSheet(std::string path, std::int64_t firstFrame, std::int64_t lastFrame)
    : path_(std::move(path)), file_(path_), frames_(chooseSheetFrames(firstFrame, lastFrame, kMaxCells)) {}

std::optional<Problem> ContactSheet::open() { return checkWritableFile(path_, "contact sheet"); }

bool ContactSheet::wantsImage(std::int64_t frame) const {
  // The binary search needs frames_ ascending; drawingStopped keeps it so.
  return std::binary_search(frames_.begin(), frames_.end(), frame);
}

std::optional<Problem> ContactSheet::add(std::int64_t frame, const QImage& image) {
  if (!wantsImage(frame)) return std::nullopt;
  const QImage opaque = opaqueFrame(image);
  const bool fits = opaque.width() <= kThumbWidth && opaque.height() <= kThumbHeight;
  thumbnails_.emplace_back(frame, fits ? opaque
                                       : opaque.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
  return std::nullopt;
}

void ContactSheet::drawingStopped(std::int64_t lastFrame, const std::function<QImage()>& lastImage) {
  // When the last frame already has its thumbnail, lastImage is not called.
  if (!thumbnails_.empty() && thumbnails_.back().first == lastFrame) return;
  // The cell of a chosen frame that was not drawn goes to the last one.
  frames_.erase(std::upper_bound(frames_.begin(), frames_.end(), lastFrame), frames_.end());
  // Listed before add is called, since add ignores a frame that is not chosen. With 1, 8 and 14
  // chosen and a stop after 10, 14 is dropped and 10 takes its place.
  frames_.push_back(lastFrame);
  add(lastFrame, lastImage());
}

QImage ContactSheet::compose() const {
  const Grid grid = gridFor(thumbnails_);
  // One margin before the first cell and one after each: 4 columns of 320 pixels make 8 + 4 * 328
  // = 1320.
  QImage sheet(kMargin + grid.columns * (grid.cellWidth + kMargin), kMargin + grid.rows * (grid.cellHeight + kMargin),
               QImage::Format_RGB32);
  sheet.fill(kBackground);
  QPainter painter(&sheet);
  painter.setPen(kLabelColour);
  QFont font = painter.font();
  font.setPixelSize(13);
  painter.setFont(font);
  for (std::size_t k = 0; k < thumbnails_.size(); ++k) {
    const int column = static_cast<int>(k) % grid.columns;
    const int row = static_cast<int>(k) / grid.columns;
    const QRect cell(kMargin + column * (grid.cellWidth + kMargin), kMargin + row * (grid.cellHeight + kMargin),
                     grid.cellWidth, grid.cellHeight);
    drawCell(painter, cell, thumbnails_[k].first, thumbnails_[k].second);
  }
  return sheet;
}

std::optional<Problem> ContactSheet::failed(const std::string& reason) const {
  return failure("cannot write contact sheet " + path_ + ": " + reason);
}

std::optional<Problem> ContactSheet::finish() {
  auto why = file_.create();
  if (!why) why = writePngFile(file_.path(), compose(), kSheetCompression);
  return why ? failed(*why) : std::nullopt;
}

std::optional<Problem> ContactSheet::commit() {
  const auto why = file_.commit();
  return why ? failed(*why) : std::nullopt;
}

void ContactSheet::discard() { file_.discard(); }

}  // namespace credits_render
