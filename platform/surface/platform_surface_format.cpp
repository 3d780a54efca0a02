#include "platform/surface/platform_surface_format.h"

#include <algorithm>

#include "platform/surface/late_window_surface.h"

namespace win {

namespace {
// What GLX and the offscreen target give for the program's 16.
constexpr int kDepthBitsOfOtherPlatforms = 24;
}  // namespace

QSurfaceFormat adaptedToPlatform(QSurfaceFormat format) {
  // Both differences are Wayland's, the platform whose window exposure
  // follows the frames.
  if (!exposureFollowsFrames()) return format;
  if (format.depthBufferSize() > 0) {
    format.setDepthBufferSize(std::max(format.depthBufferSize(), kDepthBitsOfOtherPlatforms));
  }
  format.setSwapInterval(0);
  return format;
}

}  // namespace win
