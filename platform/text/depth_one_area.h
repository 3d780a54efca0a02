// Where fragments stored at depth 1.0 may lie: nowhere, inside one
// rectangle of the window, or anywhere.
//
// The picture is cleared to depth 1.0, and a solid that crosses the far
// plane is clipped there, its fragments stored at that same depth; after
// the fact no depth test can tell the two apart. So what draws solids
// says where such fragments may be, as far as it can tell from their
// boxes, and what would take depth 1.0 for "nothing drawn yet" keeps off
// that place.
#pragma once

#include <GL/gl.h>

#include <array>

namespace platform {

// A rectangle of window pixels, as GL gives the viewport: x, y, width,
// height.
using WindowBox = std::array<GLint, 4>;

class DepthOneArea {
 public:
  // Nowhere.
  DepthOneArea() = default;
  static DepthOneArea anywhere();

  bool isNowhere() const { return !anywhere_ && !some_; }
  bool isAnywhere() const { return anywhere_; }

  // The whole pixels around every place added, widened on each side by
  // the margin for GL's rounding of window positions (visible_area.h); for
  // an area that is neither nowhere nor anywhere.
  WindowBox box() const;

  // Adds the window positions from (left, bottom) to (right, top).
  void add(double left, double bottom, double right, double top);
  void add(const DepthOneArea& other);
  void addAnywhere() { anywhere_ = true; }

 private:
  bool anywhere_ = false;
  bool some_ = false;
  double left_ = 0.0, bottom_ = 0.0, right_ = 0.0, top_ = 0.0;
};

}  // namespace platform
