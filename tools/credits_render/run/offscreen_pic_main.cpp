/*
 * Builds the offscreen picMain with its framebuffer ready from construction on, and the factory
 * that makes a new one per call.
 */
#include "tools/credits_render/run/offscreen_pic_main.h"

#include "gl/opengl_control.h"
#include "platform/win/pixel_format.h"
#include "scene/pic_main_design.h"

namespace credits_render {

OffscreenPicMain::OffscreenPicMain(QSize size)
    : size_(size),
      area_(kPicMainDesign),
      target_(std::make_unique<win::OffscreenTarget>(
          size, win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()))) {}

QImage OffscreenPicMain::grab() const { return target_ != nullptr ? target_->grab() : QImage(); }

PicMainFactory offscreenPicMain(QSize size) {
  // The size is captured by value, as the factory is called after offscreenPicMain has returned.
  return [size](QWidget& /*aboutWindow: nothing of picMain is placed on it*/) -> std::unique_ptr<PicMainSurface> {
    return std::make_unique<OffscreenPicMain>(size);
  };
}

}  // namespace credits_render
