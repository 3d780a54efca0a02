// A real GL context on an offscreen framebuffer, made the way the About
// window makes its own: openGLcontrolClass::Initialize on a device context.
#pragma once

#include <QImage>
#include <QSize>

#include "gl/opengl_control.h"
#include "platform/win/offscreen_target.h"

class OffscreenGl {
 public:
  explicit OffscreenGl(QSize size = QSize(465, 291));
  ~OffscreenGl();

  win::HDC hdc() const { return target_.hdc(); }
  QImage grab() const { return target_.grab(); }
  openGLcontrolClass& control() { return control_; }

 private:
  win::OffscreenTarget target_;
  openGLcontrolClass control_;
};
