/*
 * Makes the context on the offscreen target's device context, and ends it before the target is
 * destroyed.
 */
#include "support/offscreen_gl.h"

#include "platform/win/pixel_format.h"

OffscreenGl::OffscreenGl(QSize size)
    : target_(size, win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest())) {
  control_.Initialize(target_.hdc(), size.width(), size.height());
}

OffscreenGl::~OffscreenGl() { control_.terminate(); }
