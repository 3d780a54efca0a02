#include "frame_search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Enough points to tell the frame from any other picture, few enough to
// try every place on a screen in a moment.
constexpr int kGridColumns = 24;
constexpr int kGridRows = 16;
// A place may still be the frame's with this share of the points off: an
// edge pixel that the two rasterizers shade differently.
constexpr int kMissesAllowedPerPoints = 8;

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::vector<QPoint> gridOf(QSize size) {
  std::vector<QPoint> grid;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      grid.emplace_back((2 * column + 1) * size.width() / (2 * kGridColumns),
                        (2 * row + 1) * size.height() / (2 * kGridRows));
    }
  }
  return grid;
}

// How many grid points miss at `place`, counting no further than `enough`.
int missesAt(const QImage& screen, const QImage& frame, const std::vector<QPoint>& grid, QPoint place, int tolerance,
             int enough) {
  int misses = 0;
  for (const QPoint& point : grid) {
    if (near(screen.pixel(place + point), frame.pixel(point), tolerance)) continue;
    if (++misses >= enough) break;
  }
  return misses;
}

}  // namespace

std::optional<QPoint> findFrame(const QImage& screen, const QImage& frame, int tolerance) {
  const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
  const QImage wanted = frame.convertToFormat(QImage::Format_RGB32);
  const std::vector<QPoint> grid = gridOf(wanted.size());
  const int allowed = static_cast<int>(grid.size()) / kMissesAllowedPerPoints;
  std::optional<QPoint> best;
  int fewest = allowed + 1;
  for (int y = 0; y + wanted.height() <= shown.height(); ++y) {
    for (int x = 0; x + wanted.width() <= shown.width(); ++x) {
      const int misses = missesAt(shown, wanted, grid, {x, y}, tolerance, fewest);
      if (misses < fewest) {
        fewest = misses;
        best = QPoint(x, y);
      }
    }
  }
  return best;
}
