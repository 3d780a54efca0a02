#include "platform/surface/framebuffer_object.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

namespace win {
namespace {

// Whether the current context has the extension. The scene's contexts are
// compatibility ones (display lists), where the one string lists them all.
bool hasExtension(const char* name) {
  const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (all == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(all, name); at != nullptr; at = std::strstr(at + length, name)) {
    const bool starts = at == all || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

FramebufferObject::FramebufferObject(QSize size, HGLRC owner)
    : size_(size), owner_(owner), readsTopRowFirst_(hasExtension("GL_MESA_pack_invert")) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The scene's own textures are bound by name; slot 0 is left empty, as
  // a fresh context has it.
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, size.width(), size.height());
  glBindRenderbuffer(GL_RENDERBUFFER, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void FramebufferObject::deleteObjects() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = depth_ = texture_ = 0;
}

void FramebufferObject::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

QImage FramebufferObject::read() const {
  GLint readBefore = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBefore);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  QImage image(size_, QImage::Format_ARGB32_Premultiplied);
  // An ARGB32 pixel is one 32-bit 0xAARRGGBB: GL's BGRA with its 8-bit
  // channels packed in reverse.
  // Mesa can turn GL's bottom-up rows over as it reads them, which spares
  // a frame-sized copy (a video export reads every frame); elsewhere the
  // image is mirrored after the read.
  if (readsTopRowFirst_) glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
  glReadPixels(0, 0, size_.width(), size_.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
  if (readsTopRowFirst_) glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBefore));
  return readsTopRowFirst_ ? image : image.mirrored();
}

}  // namespace win
