/*
 * Lets GL code draw without a window, into a framebuffer object behind an ordinary device context.
 * The hooks bind that framebuffer whenever a context is made current here, and presenting only
 * flushes. They capture this object, so the destructor releases the device context first.
 */
#include "platform/offscreen_target.h"

#include <GL/gl.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "platform/device_context.h"

namespace win {

OffscreenTarget::OffscreenTarget(QSize size, const QSurfaceFormat& format)
    : size_(size), surface_(std::make_unique<QOffscreenSurface>()) {
  surface_->setFormat(format);
  surface_->create();
  SurfaceHooks hooks;
  hooks.madeCurrent = [this](QOpenGLContext& context) { bindFramebuffer(context); };
  hooks.present = [](QOpenGLContext&) { glFlush(); };
  dc_ = createSurfaceDc(surface_.get(), std::move(hooks));
}

OffscreenTarget::~OffscreenTarget() {
  releaseSurfaceDc(dc_);
  // A framebuffer whose context is gone is already invalid; Qt's resource
  // guard makes its destruction safe either way.
  framebuffer_.reset();
}

void OffscreenTarget::bindFramebuffer(QOpenGLContext& context) {
  // Made anew for a different context, since framebuffer objects are not shared between contexts.
  if (framebuffer_ == nullptr || framebufferContext_ != &context || !framebuffer_->isValid()) {
    framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(size_, QOpenGLFramebufferObject::Depth);
    framebufferContext_ = &context;
  }
  framebuffer_->bind();
}

QImage OffscreenTarget::grab() const {
  // No context has been made current here yet, so the image is null.
  if (framebuffer_ == nullptr) return {};
  return framebuffer_->toImage();
}

}  // namespace win
