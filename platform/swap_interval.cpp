#include "platform/swap_interval.h"

#include "platform/late_window_surface.h"

namespace win {

QSurfaceFormat withPlatformSwapInterval(QSurfaceFormat format) {
  // Where a window's exposure follows its frames, it is the compositor
  // that would hold the swap.
  if (exposureFollowsFrames()) format.setSwapInterval(0);
  return format;
}

}  // namespace win
