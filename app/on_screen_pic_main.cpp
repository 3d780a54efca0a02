#include "app/on_screen_pic_main.h"

#include <GL/gl.h>

#include <QWidget>
#include <QWindow>

#include "app/gl_window_host.h"
#include "app/twips.h"
#include "gl/opengl_control.h"
#include "platform/surface/late_window_surface.h"
#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"
#include "platform/win/pixel_format.h"
#include "scene/pic_main_design.h"

OnScreenPicMain::OnScreenPicMain(QWidget& aboutWindow) : PictureArea(kPicMainDesign) {
  auto* window = new QWindow;
  window->setObjectName(QStringLiteral("picMainSurface"));
  window->setSurfaceType(QSurface::OpenGLSurface);
  window->setFormat(win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()));
  window_ = window;
  auto* host = new GlWindowHost(window, aboutWindow);
  container_ = host;
  container_->setObjectName(QStringLiteral("picMain"));
  geometryChanged();
  // The window is made at its own size (the part of picMain inside the
  // About window, gl_window_host.h). Its container would give it that
  // size only when the About window is shown, after the context has been
  // made current on it; and Mesa's software rasteriser takes a window's
  // size for the drawable when a context is made current on it, and again
  // only after a swap. Made at Qt's default size (160 by 160), the window
  // had its first frame drawn into that corner, and when it was not yet
  // exposed at that frame's swap (under load), its second frame too, the
  // one the header and backdrop copies are taken from: every frame after
  // showed only the corner.
  window->resize(host->glWindowPart().size());
  window->create();
  win::SurfaceHooks hooks;
  hooks.beforeSwap = [this] { beforeSwap(); };
  dc_ = win::createSurfaceDc(window, std::move(hooks));
}

OnScreenPicMain::~OnScreenPicMain() { releaseDeviceContext(); }

QSizeF OnScreenPicMain::innerDeviceSize() const {
  const double ratio = devicePixelRatio();
  return {ScaleWidth() * ratio, ScaleHeight() * ratio};
}

void OnScreenPicMain::releaseDeviceContext() {
  win::releaseSurfaceDc(dc_);
  dc_ = 0;
  // The window hides or goes next, which must not meet the answer to the
  // last frame's callback (platform/surface/late_window_surface.h).
  if (window_ != nullptr) win::settleFrameCallback(*window_);
}

void OnScreenPicMain::beforeSwap() {
  if (!framePresented_) {
    framePresented_ = true;
    // Repainted from the event loop, after this frame's swap
    // (platform/surface/late_window_surface.h).
    if (win::childNeedsParentCommitAfterFirstFrame() && container_ != nullptr) container_->update();
  }
  if (!presentGate_) return;
  // The frame is finished first, so that what the gate waits for is the
  // frame's drawing and not the rasterising at the swap.
  glFinish();
  presentGate_();
}

double OnScreenPicMain::devicePixelRatio() const { return window_ != nullptr ? window_->devicePixelRatio() : 1.0; }

void OnScreenPicMain::geometryChanged() {
  // Null before the constructor makes the host, and again once the About window has deleted it.
  if (container_ == nullptr) return;
  container_->setGeometry(twips::rect({Left(), Top(), Width(), Height()}));
}

PicMainFactory onScreenPicMain() {
  return [](QWidget& aboutWindow) -> std::unique_ptr<PicMainSurface> {
    return std::make_unique<OnScreenPicMain>(aboutWindow);
  };
}
