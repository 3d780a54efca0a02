/*
 * Leaves a GL error pending in the current context by enabling a capability that does not exist,
 * and deletes that context when destroyed.
 */
#include "pending_gl_error.h"

#include <GL/gl.h>

#include "gl/opengl_control.h"
#include "platform/win/gl_context.h"
#include "platform/win/pixel_format.h"

PendingGlError::PendingGlError()
    : target_(QSize(8, 8), win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest())) {
  const win::PIXELFORMATDESCRIPTOR request = openGLcontrolClass::pixelFormatRequest();
  // As in WGL, the pixel format has to be set before the context is created.
  win::SetPixelFormat(target_.hdc(), win::ChoosePixelFormat(target_.hdc(), &request), &request);
  context_ = win::wglCreateContext(target_.hdc());
  win::wglMakeCurrent(target_.hdc(), context_);
  glEnable(0x7FFF);  // no such capability: GL_INVALID_ENUM stays pending
}

PendingGlError::~PendingGlError() { win::wglDeleteContext(context_); }
