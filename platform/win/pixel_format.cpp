/*
 * Offers one pixel format, number 1, and turns a request into the Qt surface format that contexts
 * are later created with. ChoosePixelFormat only checks the request and stores nothing;
 * SetPixelFormat records the number and the surface format in the device context, where
 * wglCreateContext reads both. Each call first asks a helper why it must fail, and an empty answer
 * lets it go on.
 */
#include "platform/win/pixel_format.h"

#include <QOpenGLContext>
#include <string>

#include "platform/surface/platform_surface_format.h"
#include "platform/surface/surfaceless_egl.h"
#include "platform/win/device_context.h"
#include "platform/win/failure_report.h"

namespace win {

namespace {
constexpr int kOnlyFormat = 1;

// Whether the platform plugin can make OpenGL contexts at all (the minimal
// and offscreen-without-GL plugins cannot), or EGL makes them in its
// place. Asked once per process.
bool platformHasOpenGL() {
  static const bool hasOpenGL = [] {
    // With surfaceless EGL in use no Qt context is probed, as contexts then come from EGL.
    if (surfacelessEglInUse()) return true;
    QOpenGLContext probe;
    return probe.create();
  }();
  return hasOpenGL;
}

// Why no format matches; empty when the one format does.
std::string whyNoFormatMatches(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
  // Null is ruled out before the fields are read, and the platform is asked last, since that may
  // create a probe context.
  if (request == nullptr) return "no pixel-format request is given";
  if (findDeviceContext(dc) == nullptr) return namesNothing("device context", dc);
  if ((request->dwFlags & PFD_SUPPORT_OPENGL) == 0) return "the request does not ask for OpenGL (PFD_SUPPORT_OPENGL)";
  if (request->iPixelType != PFD_TYPE_RGBA) return "only RGBA pixels (PFD_TYPE_RGBA) are offered";
  if (!platformHasOpenGL()) return "the platform plugin cannot make OpenGL contexts";
  return {};
}

// Why the format cannot be set; empty when it can.
std::string whyFormatCannotBeSet(HDC handle, const DeviceContext* dc, int format,
                                 const PIXELFORMATDESCRIPTOR* request) {
  if (dc == nullptr) return namesNothing("device context", handle);
  if (request == nullptr) return "no pixel-format request is given";
  // This also turns down 0, which ChoosePixelFormat returns when it fails.
  if (format != kOnlyFormat)
    return "format " + std::to_string(format) + " is not offered; " + std::to_string(kOnlyFormat) + " is the only one";
  if (dc->pixelFormat != 0) return "device context " + std::to_string(handle) + " has its pixel format already";
  return {};
}
}  // namespace

QSurfaceFormat surfaceFormatFor(const PIXELFORMATDESCRIPTOR& request) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  // Whole division: 24 colour bits give 8 per channel, 16 give 5 and 32 give 10.
  const int channelBits = request.cColorBits / 3;
  format.setRedBufferSize(channelBits);
  format.setGreenBufferSize(channelBits);
  format.setBlueBufferSize(channelBits);
  format.setAlphaBufferSize(request.cAlphaBits);
  format.setDepthBufferSize(request.cDepthBits);
  format.setStencilBufferSize(request.cStencilBits);
  format.setSwapBehavior((request.dwFlags & PFD_DOUBLEBUFFER) != 0 ? QSurfaceFormat::DoubleBuffer
                                                                   : QSurfaceFormat::SingleBuffer);
  return adaptedToPlatform(format);
}

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
  const std::string why = whyNoFormatMatches(dc, request);
  if (why.empty()) return kOnlyFormat;
  reportFailure("ChoosePixelFormat", why);
  return 0;
}

BOOL SetPixelFormat(HDC handle, int format, const PIXELFORMATDESCRIPTOR* request) {
  DeviceContext* dc = findDeviceContext(handle);
  const std::string why = whyFormatCannotBeSet(handle, dc, format, request);
  if (!why.empty()) {
    reportFailure("SetPixelFormat", why);
    return FALSE;
  }
  // A non-zero number marks the format as set, which blocks a second call and lets contexts be
  // made. The surface format comes from the request given here, not from the one ChoosePixelFormat
  // saw.
  dc->pixelFormat = format;
  dc->format = surfaceFormatFor(*request);
  return TRUE;
}

}  // namespace win
