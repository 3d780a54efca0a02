/*
 * Merges the places added into one bounding rectangle, kept as doubles, and rounds it outward to
 * whole pixels only in box().
 */
#include "platform/text/depth_one_area.h"

#include <algorithm>
#include <cmath>

#include "platform/text/visible_area.h"

namespace platform {
namespace {

// Far past any picture, and inside GLint: a corner close to the eye plane
// lands millions of pixels out.
constexpr double kFarthestPixel = 1 << 24;

// Clamped before the cast, since converting a double beyond GLint's range is undefined; it also
// keeps right - left within 2^25.
GLint pixelAt(double position) { return static_cast<GLint>(std::clamp(position, -kFarthestPixel, kFarthestPixel)); }

}  // namespace

DepthOneArea DepthOneArea::anywhere() {
  DepthOneArea area;
  area.addAnywhere();
  return area;
}

WindowBox DepthOneArea::box() const {
  const GLint left = pixelAt(std::floor(left_ - kBesideMarginPixels));
  const GLint bottom = pixelAt(std::floor(bottom_ - kBesideMarginPixels));
  const GLint right = pixelAt(std::ceil(right_ + kBesideMarginPixels));
  const GLint top = pixelAt(std::ceil(top_ + kBesideMarginPixels));
  return {left, bottom, right - left, top - bottom};
}

void DepthOneArea::add(double left, double bottom, double right, double top) {
  // The first rectangle replaces the initial zeros; min against them would stretch 100..200 to
  // 0..200.
  if (!some_) {
    left_ = left, bottom_ = bottom, right_ = right, top_ = top;
    some_ = true;
    return;
  }
  left_ = std::min(left_, left);
  bottom_ = std::min(bottom_, bottom);
  right_ = std::max(right_, right);
  top_ = std::max(top_, top);
}

void DepthOneArea::add(const DepthOneArea& other) {
  if (other.anywhere_) anywhere_ = true;
  // Without some_, the other's edges are still zeros and would pull in the window's origin.
  if (other.some_) add(other.left_, other.bottom_, other.right_, other.top_);
}

}  // namespace platform
