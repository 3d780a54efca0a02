// One frame of the credits screen.
#include <GL/gl.h>

#include "gl/font_module.h"
#include "platform/gl_context.h"
#include "scene/font_class.h"

void fontClass::renderAll() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  win::SwapBuffers(FontModule::hDC);
}
