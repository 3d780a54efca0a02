// Framebuffer objects are core GL since 3.0; their prototypes come with
// the first include of GL's header.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include "scene/copy_layout.h"

#include <GL/glext.h>

#include "scene/framebuffer_support.h"

CopyLayout copyLayoutFor(GLuint drawFramebuffer) {
  const bool window = drawFramebuffer == 0;
  return CopyLayout{.topRowFirst = window, .windowByteOrder = window};
}

CopyColor makeCopyColor(const CopyLayout& layout, GLenum sizedFormat, GLsizei width, GLsizei height) {
  CopyColor color;
  if (layout.windowByteOrder) {
    const GLint bound = glInteger(GL_TEXTURE_BINDING_2D);
    color.texture = true;
    glGenTextures(1, &color.name);
    glBindTexture(GL_TEXTURE_2D, color.name);
    // Unsized, so that the driver may keep the bytes in the order given.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // A texture without its other levels is incomplete for sampling, not
    // as an attachment; it is never sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return color;
  }
  const GLint bound = glInteger(GL_RENDERBUFFER_BINDING);
  glGenRenderbuffers(1, &color.name);
  glBindRenderbuffer(GL_RENDERBUFFER, color.name);
  glRenderbufferStorage(GL_RENDERBUFFER, sizedFormat, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(bound));
  return color;
}

void attachCopyColor(const CopyColor& color) {
  if (color.texture) {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name, 0);
  } else {
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.name);
  }
}

void deleteCopyColor(CopyColor& color) {
  if (color.name == 0) return;
  if (color.texture) {
    glDeleteTextures(1, &color.name);
  } else {
    glDeleteRenderbuffers(1, &color.name);
  }
  color = {};
}
