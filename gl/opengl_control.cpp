/*
 * Sets up and ends OpenGL drawing on a device context, through the handles shared in FontModule.
 * Initialize stores the device context first, because setupOGL builds the rendering context from
 * it; setupView comes last, as its GL calls need that context current.
 */
#include "gl/opengl_control.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "gl/font_module.h"
#include "platform/win/gl_context.h"
#include "platform/win/pixel_format.h"

void openGLcontrolClass::Initialize(win::HDC h, std::int32_t pw, std::int32_t ph) {
  FontModule::hDC = h;
  setupOGL();
  setupView(pw, ph);
}

void openGLcontrolClass::setupView(std::int32_t pw, std::int32_t ph) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A zero height has no aspect; it is taken as one pixel.
  const double aspect = static_cast<double>(pw) / static_cast<double>(ph == 0 ? 1 : ph);
  // The 45 degrees are the vertical angle; a 640 by 480 area has an aspect of 1.33 and sees that
  // much more sideways.
  gluPerspective(45.0, aspect, 0.1, 20.0);
  glViewport(0, 0, pw, ph);
  // Left selected so that later matrix calls do not change the projection.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void openGLcontrolClass::terminate() {
  // The context is released from this thread before it is deleted.
  win::wglMakeCurrent(0, 0);
  win::wglDeleteContext(FontModule::hRC);
}

win::PIXELFORMATDESCRIPTOR openGLcontrolClass::pixelFormatRequest() {
  win::PIXELFORMATDESCRIPTOR request{};
  request.nSize = sizeof(request);
  request.nVersion = 1;
  request.dwFlags = win::PFD_DRAW_TO_WINDOW | win::PFD_SUPPORT_OPENGL | win::PFD_DOUBLEBUFFER;
  request.iPixelType = win::PFD_TYPE_RGBA;
  request.cColorBits = 24;
  request.cDepthBits = 16;
  request.iLayerType = win::PFD_MAIN_PLANE;
  return request;
}

void openGLcontrolClass::setupOGL() {
  const win::PIXELFORMATDESCRIPTOR request = pixelFormatRequest();

  // With no context current the GL reports GL_INVALID_OPERATION; through
  // libglvnd, as here, it reports GL_NO_ERROR. Both mean a clean start.
  const GLenum error = glGetError();
  // An earlier error is reported but does not stop the setup.
  if (error != GL_INVALID_OPERATION && error != GL_NO_ERROR) {
    FontModule::ShowError("setupOGL: invalid initialisation-error");
  }

  const int format = win::ChoosePixelFormat(FontModule::hDC, &request);
  if (format == 0) {
    FontModule::ShowError("setupOGL: Format is set to zero when initialising");
    return;
  }
  // The pixel format must be set before wglCreateContext, which takes it from the device context.
  win::SetPixelFormat(FontModule::hDC, format, &request);
  FontModule::hRC = win::wglCreateContext(FontModule::hDC);
  win::wglMakeCurrent(FontModule::hDC, FontModule::hRC);
}
