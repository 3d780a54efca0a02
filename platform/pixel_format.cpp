/*
 * Answers the pixel format calls with a single format number. ChoosePixelFormat only says whether
 * a request can be served; SetPixelFormat translates the descriptor it is given into a
 * QSurfaceFormat and stores it in the device context, where context creation can pick it up.
 */
#include "platform/pixel_format.h"

#include <QOpenGLContext>

#include "platform/device_context.h"

namespace win {

namespace {
// Not 0, which means failure to callers and marks a device context without a format.
constexpr int kOnlyFormat = 1;

// Whether the platform plugin can make OpenGL contexts at all (the minimal
// and offscreen-without-GL plugins cannot). Asked once per process.
bool platformHasOpenGL() {
  static const bool hasOpenGL = [] {
    QOpenGLContext probe;
    return probe.create();
  }();
  return hasOpenGL;
}
}  // namespace

QSurfaceFormat surfaceFormatFor(const PIXELFORMATDESCRIPTOR& request) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  // The colour bits are shared equally and a remainder is dropped: 24 gives 8 per channel, 16
  // gives 5.
  const int channelBits = request.cColorBits / 3;
  format.setRedBufferSize(channelBits);
  format.setGreenBufferSize(channelBits);
  format.setBlueBufferSize(channelBits);
  format.setAlphaBufferSize(request.cAlphaBits);
  format.setDepthBufferSize(request.cDepthBits);
  format.setStencilBufferSize(request.cStencilBits);
  format.setSwapBehavior((request.dwFlags & PFD_DOUBLEBUFFER) != 0 ? QSurfaceFormat::DoubleBuffer
                                                                   : QSurfaceFormat::SingleBuffer);
  return format;
}

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
  if (request == nullptr || findDeviceContext(dc) == nullptr) return 0;
  if ((request->dwFlags & PFD_SUPPORT_OPENGL) == 0) return 0;
  if (request->iPixelType != PFD_TYPE_RGBA) return 0;
  return platformHasOpenGL() ? kOnlyFormat : 0;
}

BOOL SetPixelFormat(HDC handle, int format, const PIXELFORMATDESCRIPTOR* request) {
  DeviceContext* dc = findDeviceContext(handle);
  if (dc == nullptr || request == nullptr || format != kOnlyFormat) return FALSE;
  // The format can be set once; a second call fails, even with the same request.
  if (dc->pixelFormat != 0) return FALSE;
  dc->pixelFormat = format;
  dc->format = surfaceFormatFor(*request);
  return TRUE;
}

}  // namespace win
