// Where GL can draw now: the viewport, cut down to the scissor box while
// the scissor test is on, and the matrices that take object coordinates
// there. A solid whose box lands wholly beside that area gives no fragment
// however it is drawn, so it can be left out with nothing in the picture
// changed.
#pragma once

#include <GL/gl.h>

#include <array>

namespace platform {

using Matrix4 = std::array<double, 16>;  // column-major, as GL keeps it
using Vector4 = std::array<double, 4>;

Vector4 transform(const Matrix4& m, const Vector4& v);
Matrix4 product(const Matrix4& a, const Matrix4& b);

// Where a clip-space coordinate lands along one window axis whose
// viewport starts at `origin` and is `size` pixels long; `w` above 0.
inline double windowCoordinate(double clip, double w, GLint origin, GLint size) {
  return origin + (clip / w + 1.0) * size / 2.0;
}

// How far past an edge of the area a window position reckoned here must
// land before GL can put no fragment beyond it, for the texts' glyphs and
// the credits column's lines alike: the rounding between this arithmetic
// (doubles) and GL's (floats, then fixed-point window positions) stays far
// inside a pixel, and two leave room to spare.
inline constexpr double kBesideMarginPixels = 2.0;

// Whether `position` lies more than the margin below (or left of) `edge`,
// or above (or right of) it.
inline bool landsBelow(double position, double edge) { return position < edge - kBesideMarginPixels; }
inline bool landsAbove(double position, double edge) { return position > edge + kBesideMarginPixels; }

// An axis-aligned box in object coordinates.
struct ObjectBox {
  std::array<GLfloat, 3> low{};
  std::array<GLfloat, 3> high{};
};

class VisibleArea {
 public:
  // The area as GL has it now.
  static VisibleArea current();

  // True when every corner of `box`, moved `shiftX` along x, lands beyond
  // the margin beside the area, all on the same side. False when any
  // corner is at or behind the eye: it has no window position to compare.
  bool leavesOut(const ObjectBox& box, double shiftX) const;

 private:
  Matrix4 clipFromObject_{};
  std::array<GLint, 4> viewport_{};  // x, y, width, height in window pixels
  std::array<GLint, 4> area_{};
};

}  // namespace platform
