// ChoosePixelFormat and SetPixelFormat over Qt's surface formats.
#pragma once

#include <QSurfaceFormat>

#include "platform/win/windows_types.h"

namespace win {

// The surface format that satisfies a pixel-format request: colour bits
// split evenly over red, green and blue, the requested alpha, depth (at
// least) and stencil bits, double buffering when asked, and a
// compatibility-profile OpenGL context, since the program draws with the
// fixed-function pipeline; adapted to the platform where it needs more to
// draw as under X11 (platform/surface/platform_surface_format.h).
QSurfaceFormat surfaceFormatFor(const PIXELFORMATDESCRIPTOR& request);

// Returns 1, the one format this platform offers, when the device context
// exists, the request asks for OpenGL, and the platform can make an OpenGL
// context; 0 otherwise.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request);

// Sets the format chosen above. As with windows, a surface's pixel format is
// set once: a second call, an unknown handle or an unknown format fails.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request);

}  // namespace win
