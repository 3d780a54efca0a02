// The size in pixels of the window that the current context draws into.
//
// The About window's GL window covers only the part of picMain inside the
// About window (app/gl_window_host.h), so the view the scene sets runs
// past the window's top rows. GL clips a blit to the window, but Mesa's
// software rasteriser then copies it as a drawing, pixel by pixel, not as
// a block: putting the header's copy back took 0.35 ms where the same
// copy within the window took 0.07. A copy that knows the window's size
// keeps to it itself. GL can tell no window's size.
#pragma once

#include <QSize>
#include <optional>

namespace win {

// The current device context's window in device pixels, as Qt sizes the
// native window: its size times the device-pixel ratio, rounded. None
// when no window is current (an offscreen target, which draws into a
// framebuffer object of its own size), or at a fractional ratio, where
// the platform's rounding may differ by a pixel: a size one pixel too
// small would leave a row of the picture out.
std::optional<QSize> currentWindowPixels();

}  // namespace win
