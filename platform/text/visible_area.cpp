#include "platform/text/visible_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double kNearestW = 1e-6;

// The part of `a` that `b` covers; empty (zero width or height) when none.
std::array<GLint, 4> intersection(const std::array<GLint, 4>& a, const std::array<GLint, 4>& b) {
  const GLint left = std::max(a[0], b[0]), bottom = std::max(a[1], b[1]);
  const GLint right = std::min(a[0] + a[2], b[0] + b[2]), top = std::min(a[1] + a[3], b[1] + b[3]);
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace

Vector4 transform(const Matrix4& m, const Vector4& v) {
  Vector4 out{};
  for (std::size_t row = 0; row < 4; ++row) {
    out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
  }
  return out;
}

Matrix4 product(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
  for (std::size_t column = 0; column < 4; ++column) {
    const Vector4 v = transform(a, {b[4 * column], b[4 * column + 1], b[4 * column + 2], b[4 * column + 3]});
    for (std::size_t row = 0; row < 4; ++row) out[4 * column + row] = v[row];
  }
  return out;
}

VisibleArea VisibleArea::current() {
  VisibleArea area;
  Matrix4 modelView{}, projection{};
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  area.clipFromObject_ = product(projection, modelView);
  glGetIntegerv(GL_VIEWPORT, area.viewport_.data());
  area.area_ = area.viewport_;
  if (glIsEnabled(GL_SCISSOR_TEST)) {
    std::array<GLint, 4> scissor{};
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    area.area_ = intersection(area.viewport_, scissor);
  }
  glGetDoublev(GL_DEPTH_RANGE, area.depthRange_.data());
  return area;
}

// Each test on a corner's clip coordinates below is linear in them, and
// they are an affine image of the box, so a test that holds at every
// corner holds all over the box, and one that holds at none nowhere.
BoxLanding VisibleArea::land(const ObjectBox& box, double shiftX) const {
  // Window depth runs from the near plane's to the far plane's as z / w
  // runs from -1 to 1: depth = middle + half * z / w.
  const double middle = (depthRange_[0] + depthRange_[1]) / 2.0;
  const double half = (depthRange_[1] - depthRange_[0]) / 2.0;
  BoxLanding landing;
  landing.inFront = true;
  landing.left = landing.bottom = std::numeric_limits<double>::infinity();
  landing.right = landing.top = -std::numeric_limits<double>::infinity();
  bool left = true, right = true, below = true, above = true;
  bool pastNear = true, pastFar = true;
  for (int corner = 0; corner < 8; ++corner) {
    const double x = (corner & 1 ? box.high[0] : box.low[0]) + shiftX;
    const double y = corner & 2 ? box.high[1] : box.low[1];
    const double z = corner & 4 ? box.high[2] : box.low[2];
    const Vector4 clip = transform(clipFromObject_, {x, y, z, 1.0});
    // depth >= 1 - margin, times w: for w above 0 the same test. A point
    // past the near or the far plane meets it as the fragments clipped
    // there, at that plane's depth, do.
    landing.mayReachDepthOne =
        landing.mayReachDepthOne || half * clip[2] + (middle - 1.0 + kDepthOneMargin) * clip[3] >= 0.0;
    // Past a plane by more than GL's rounding of the clip coordinates.
    const double slack = 2.0 * kDepthOneMargin * std::max(std::abs(clip[2]) + std::abs(clip[3]), 1.0);
    pastNear = pastNear && clip[2] + clip[3] < -slack;
    pastFar = pastFar && clip[2] - clip[3] > slack;
    if (!(clip[3] > kNearestW)) {
      landing.inFront = false;
      continue;
    }
    const double windowX = windowCoordinate(clip[0], clip[3], viewport_[0], viewport_[2]);
    const double windowY = windowCoordinate(clip[1], clip[3], viewport_[1], viewport_[3]);
    left = left && landsBelow(windowX, area_[0]);
    right = right && landsAbove(windowX, area_[0] + area_[2]);
    below = below && landsBelow(windowY, area_[1]);
    above = above && landsAbove(windowY, area_[1] + area_[3]);
    landing.left = std::min(landing.left, windowX);
    landing.right = std::max(landing.right, windowX);
    landing.bottom = std::min(landing.bottom, windowY);
    landing.top = std::max(landing.top, windowY);
  }
  landing.outside = pastNear || pastFar || (landing.inFront && (left || right || below || above));
  return landing;
}

}  // namespace platform
