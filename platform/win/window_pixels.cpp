/*
 * Traces the current GL context's device context to its surface, and gives a size only when that
 * surface is a QWindow.
 */
#include "platform/win/window_pixels.h"

#include <QWindow>
#include <cmath>

#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"

namespace win {

std::optional<QSize> currentWindowPixels() {
  const DeviceContext* dc = findDeviceContext(wglGetCurrentDC());
  const auto* window = dc != nullptr ? dynamic_cast<const QWindow*>(dc->surface) : nullptr;
  if (window == nullptr) return std::nullopt;
  const double ratio = window->devicePixelRatio();
  if (ratio != std::floor(ratio)) return std::nullopt;
  // The ratio is whole here, so nothing is rounded: 465 x 291 at 2 gives 930 x 582.
  return window->size() * ratio;
}

}  // namespace win
