// Geometry is designed in twips (1/1440 inch); a logical pixel is 15 of
// them. The windows lay their controls out with it, and a picture area
// without a window measures itself with it.
#pragma once

namespace twips {

inline constexpr double kPerPixel = 15.0;

// A rectangle in twips, as a form's design gives it.
struct Rect {
  double left;
  double top;
  double width;
  double height;
};

}  // namespace twips
