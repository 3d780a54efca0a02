// An offscreen drawing surface: a framebuffer object of a fixed size,
// reached through a device context like a window. Under Qt's platform the
// device context has a QOffscreenSurface for its contexts to be made
// current on; with EGL's surfaceless display (platform/surface/surfaceless_egl.h)
// it has no surface at all.
//
// The framebuffer is made (again) the first time a new context is made
// current on the device context, and bound each time. SwapBuffers leaves the
// frame in it, so it can be read after the swap.
#pragma once

#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <memory>

#include "platform/win/windows_types.h"

class QOffscreenSurface;

namespace win {

class FramebufferObject;

class OffscreenTarget {
 public:
  // size in pixels; format as surfaceFormatFor gives it for the request
  // that will be made on the device context.
  OffscreenTarget(QSize size, const QSurfaceFormat& format);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  HDC hdc() const { return dc_; }
  QSize size() const { return size_; }

  // The last frame drawn; needs the context that drew it to be current.
  QImage grab() const;

 private:
  void bindFramebuffer(HGLRC context);

  QSize size_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<FramebufferObject> framebuffer_;
  HDC dc_ = 0;
};

}  // namespace win
