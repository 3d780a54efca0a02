// Window geometry is designed in twips (1/1440 inch). Qt lays widgets out in
// logical pixels of 15 twips each and scales them itself on high-DPI
// screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace twips {

inline constexpr double kPerPixel = 15.0;

// The nearest whole pixel, ties to even, like every conversion of a
// fractional value to an integer in this program.
inline int toPixels(double value) { return static_cast<int>(std::nearbyint(value / kPerPixel)); }

inline QPoint point(double left, double top) { return {toPixels(left), toPixels(top)}; }
inline QSize size(double width, double height) { return {toPixels(width), toPixels(height)}; }
inline QRect rect(double left, double top, double width, double height) {
  return {point(left, top), size(width, height)};
}

}  // namespace twips
