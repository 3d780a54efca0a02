#include "platform/win/offscreen_target.h"

#include <GL/gl.h>

#include <QOffscreenSurface>

#include "platform/surface/framebuffer_object.h"
#include "platform/surface/surfaceless_egl.h"
#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"

namespace win {

OffscreenTarget::OffscreenTarget(QSize size, const QSurfaceFormat& format) : size_(size) {
  SurfaceHooks hooks;
  hooks.madeCurrent = [this](HGLRC context) { bindFramebuffer(context); };
  hooks.present = [] { glFlush(); };
  if (surfacelessEglInUse()) {
    dc_ = createSurfacelessDc(std::move(hooks));
    return;
  }
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(format);
  surface_->create();
  dc_ = createSurfaceDc(surface_.get(), std::move(hooks));
}

OffscreenTarget::~OffscreenTarget() {
  // The framebuffer's GL objects can only be deleted while their context
  // is current, which releasing the device context may end.
  if (framebuffer_ != nullptr && wglGetCurrentContext() == framebuffer_->owner()) framebuffer_->deleteObjects();
  releaseSurfaceDc(dc_);
}

void OffscreenTarget::bindFramebuffer(HGLRC context) {
  // Handles are never reused, so a new handle is a new context, in which
  // the old framebuffer does not exist.
  if (framebuffer_ == nullptr || framebuffer_->owner() != context) {
    framebuffer_ = std::make_unique<FramebufferObject>(size_, context);
  }
  framebuffer_->bind();
}

QImage OffscreenTarget::grab() const {
  if (framebuffer_ == nullptr || wglGetCurrentContext() != framebuffer_->owner()) return {};
  return framebuffer_->read();
}

}  // namespace win
