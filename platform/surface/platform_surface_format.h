// What a GL surface asks of the platform beyond the program's pixel format,
// so that the frames look and come as they do under X11.
//
// Depth: the pixel format asks for 16 depth bits, meaning at least 16.
// Under X11 (GLX) the closest configuration has more, as Windows' drivers
// commonly give, and so has the offscreen target. EGL under Wayland gives
// exactly 16, and the edges of the extruded glyphs and the spheres then
// fall on other pixels: 134 to 268 pixels of a frame differed by more than
// the goldens' tolerance, none with 24 bits.
//
// Swap: the About window paces its frames itself (app/frame_pacer); each
// frame waits for its place on the timer's beat and is then swapped at
// once. Under Wayland Qt 6.4 makes a swap with the default interval of one
// wait for the compositor's next frame callback, up to 100 ms, and an
// embedded window's callback comes late: frames came about 72 ms apart
// where the timer asks for 33. There the swap does not wait.
#pragma once

#include <QSurfaceFormat>

namespace win {

// `format`, made from the pixel format, as this platform's surfaces need it.
QSurfaceFormat adaptedToPlatform(QSurfaceFormat format);

}  // namespace win
