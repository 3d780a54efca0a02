// The scene gives its sizes in pixels (the column's clipping band, the
// header's line width) as they are at a device-pixel ratio of 1. The GL
// surface works in device pixels, so they are scaled by the picture area's
// ratio and cover the same part of the picture at any scale.
#pragma once

#include <cmath>

#include "scene/about_view.h"

// Device pixels per logical pixel of the picture area, or 1 where its
// ratio makes no sense.
inline double devicePixelScale(const PictureBox& picture) {
  const double ratio = picture.devicePixelRatio();
  return ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
}
