// How a context's buffer swap waits, per platform.
//
// The About window paces its frames itself (app/frame_pacer): each frame
// waits for its place on the timer's beat and is then swapped at once.
// Under Wayland Qt 6.4 makes a swap with the default interval of one wait
// for the compositor's next frame callback, up to 100 ms, and an embedded
// window's callback comes late: frames came about 70 ms apart where the
// timer asks for 33. There the swap does not wait.
#pragma once

#include <QSurfaceFormat>

namespace win {

// `format` with the swap interval the platform's swap should use.
QSurfaceFormat withPlatformSwapInterval(QSurfaceFormat format);

}  // namespace win
