// Where GL can draw now: the viewport, cut down to the scissor box while
// the scissor test is on, and the matrices that take object coordinates
// there. A solid whose box lands wholly beside that area gives no fragment
// however it is drawn, so it can be left out with nothing in the picture
// changed; and a solid whose box keeps off the far plane puts no fragment
// at depth 1.0, where the cleared picture's depth lies.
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
// the credits column's lines alike, and how far a box of such positions is
// widened to hold every fragment GL puts inside (depth_one_area.h): the
// rounding between this arithmetic (doubles) and GL's (floats, then
// fixed-point window positions) stays far inside a pixel, and two leave
// room to spare.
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

// Where a box lands.
struct BoxLanding {
  // Every corner lies beyond the margin beside the area, all on the same
  // side, or past the near or the far plane by more than GL's rounding:
  // nothing of the box can be drawn.
  bool outside = false;
  // Every corner lies in front of the eye, with a window position.
  bool inFront = false;
  // Some point of the box lies at a window depth of 1.0 less
  // kDepthOneMargin or more, a point past the near or the far plane
  // counting at that plane's depth: a fragment of it may be stored at the
  // depth the clear leaves. Told from clip coordinates, so a point behind
  // the eye may count too, where nothing is drawn.
  bool mayReachDepthOne = false;
  // The least and greatest window x and y of the corners, when in front:
  // every fragment of the box lies inside.
  double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
};

class VisibleArea {
 public:
  // The area as GL has it now.
  static VisibleArea current();

  // Where `box`, moved `shiftX` along x, lands. A corner at or behind the
  // eye has no window position to compare: such a box is never outside.
  BoxLanding land(const ObjectBox& box, double shiftX) const;

  // How near depth 1.0 a box may come and still keep off it. GL reckons a
  // fragment's depth in floats and stores it in 24 or 32 bits; its
  // rounding stays some hundred times inside this.
  static constexpr double kDepthOneMargin = 1.0 / 65536.0;

 private:
  Matrix4 clipFromObject_{};
  std::array<GLint, 4> viewport_{};  // x, y, width, height in window pixels
  std::array<GLint, 4> area_{};
  std::array<GLdouble, 2> depthRange_{0.0, 1.0};  // the window depths of the near and far planes
};

}  // namespace platform
