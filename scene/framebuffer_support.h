// What the scene's kept copies (header_cache.h, background_cache.h) ask of
// GL before they make framebuffer objects of their own.
#pragma once

#include <GL/gl.h>

// GL_VERSION begins with the major number on every context; GL_MAJOR_VERSION
// would be an error before 3.0, which brought framebuffer objects.
inline bool hasFramebufferObjects() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version != nullptr && version[0] >= '3' && version[0] <= '9';
}

inline GLint glInteger(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}
