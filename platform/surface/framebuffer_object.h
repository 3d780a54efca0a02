// The offscreen target's framebuffer: a colour texture (RGBA, 8 bits a
// channel) and a depth renderbuffer, made with the GL calls themselves so
// that it works in any current context, Qt's or EGL's. Its attachments are
// those Qt's own framebuffer object makes (GL_RGBA8 texture, a
// GL_DEPTH_COMPONENT renderbuffer, 24 bits on llvmpipe), so a frame drawn
// into it is the frame the window draws.
#pragma once

#include <QImage>
#include <QSize>

#include "platform/win/windows_types.h"

namespace win {

class FramebufferObject {
 public:
  // Made in the context current now, owner, and bound.
  FramebufferObject(QSize size, HGLRC owner);
  // Leaves the GL objects to their context, which deletes them with
  // itself: when this object goes, another context may be current, one in
  // which the same names are other objects.
  ~FramebufferObject() = default;
  FramebufferObject(const FramebufferObject&) = delete;
  FramebufferObject& operator=(const FramebufferObject&) = delete;

  HGLRC owner() const { return owner_; }
  void bind() const;
  // Deletes the GL objects now; needs the owner current.
  void deleteObjects();

  // The colour attachment, top row first, as ARGB32 premultiplied (GL's
  // rows run bottom up). Needs the owner current.
  QImage read() const;

 private:
  QSize size_;
  HGLRC owner_;
  bool readsTopRowFirst_;  // GL_MESA_pack_invert
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned depth_ = 0;
};

}  // namespace win
