// Window geometry in twips, converted for Qt, which lays widgets out in
// logical pixels and scales them itself on high-DPI screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "scene/twips_geometry.h"

namespace twips {

// The nearest whole pixel, ties to even, like every conversion of a
// fractional value to an integer in this program.
inline int toPixels(double value) { return static_cast<int>(std::nearbyint(value / kPerPixel)); }

inline QPoint point(double left, double top) { return {toPixels(left), toPixels(top)}; }
inline QSize size(double width, double height) { return {toPixels(width), toPixels(height)}; }
inline QRect rect(double left, double top, double width, double height) {
  return {point(left, top), size(width, height)};
}
inline QRect rect(const Rect& r) { return rect(r.left, r.top, r.width, r.height); }

}  // namespace twips
