/*
 * Walks two images of one size pixel by pixel, counting the pixels beyond the tolerance, noting
 * the worst one and painting a picture of the differences.
 */
#include "support/frame_difference.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The largest channel counts, not the sum, and alpha is left out: (10, 20, 30) against (12, 15,
// 30) is 5.
int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRgb differenceColour(int distance, int tolerance) {
  if (distance == 0) return qRgb(0, 0, 0);
  if (distance <= tolerance) return qRgb(64, 64, 64);
  return qRgb(std::min(255, 128 + distance), 0, 0);
}

}  // namespace

FrameDifference compareFrames(const QImage& expected, const QImage& actual, int tolerance) {
  FrameDifference result;
  // Two null images have equal sizes, so the null check keeps them from passing as a match.
  result.sameSize = !expected.isNull() && expected.size() == actual.size();
  if (!result.sameSize) return result;
  result.picture = QImage(expected.size(), QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb want = expected.pixel(x, y);
      const QRgb got = actual.pixel(x, y);
      const int distance = channelDistance(want, got);
      result.picture.setPixel(x, y, differenceColour(distance, tolerance));
      if (distance > tolerance) ++result.pixelsOver;
      // Strictly greater, so among equals the first in row order is kept.
      if (distance > result.worst) {
        result.worst = distance;
        result.worstAt = QPoint(x, y);
        result.expectedAtWorst = want;
        result.actualAtWorst = got;
      }
    }
  }
  return result;
}
