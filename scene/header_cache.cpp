// Framebuffer objects and blits are core GL since 3.0; their prototypes come
// with the first include of GL's header, which the class's own header
// makes.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include "scene/header_cache.h"

#include <GL/glext.h>

#include <algorithm>
#include <optional>

#include "platform/win/window_pixels.h"
#include "scene/framebuffer_support.h"

namespace {

// The sizes of the buffers a surface has; zero for one it lacks.
struct SurfaceBits {
  GLint red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

// Of the framebuffer bound for drawing.
GLint attachmentValue(GLenum attachment, GLenum what) {
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type == GL_NONE) return 0;
  GLint value = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, what, &value);
  return value;
}

// The default framebuffer names its buffers apart from the attachments of
// a framebuffer object.
SurfaceBits surfaceBits(GLuint framebuffer) {
  GLenum color = GL_COLOR_ATTACHMENT0, depth = GL_DEPTH_ATTACHMENT, stencil = GL_STENCIL_ATTACHMENT;
  if (framebuffer == 0) {
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    color = drawBuffer == GL_FRONT || drawBuffer == GL_FRONT_LEFT ? GL_FRONT_LEFT : GL_BACK_LEFT;
    depth = GL_DEPTH;
    stencil = GL_STENCIL;
  }
  SurfaceBits bits;
  bits.red = attachmentValue(color, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
  bits.green = attachmentValue(color, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE);
  bits.blue = attachmentValue(color, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
  bits.alpha = attachmentValue(color, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
  bits.depth = attachmentValue(depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
  bits.stencil = attachmentValue(stencil, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
  return bits;
}

// The copy's formats: the surface's own, or none when there is no exact
// match (a blit of depth or stencil needs the same format on both sides).
struct CopyFormats {
  GLenum color = GL_NONE;
  GLenum depthStencil = GL_NONE;  // GL_NONE with no depth buffer
  GLenum attachment = GL_NONE;
  GLbitfield buffers = 0;
};

bool copyFormats(const SurfaceBits& bits, CopyFormats& out) {
  if (bits.red != 8 || bits.green != 8 || bits.blue != 8 || (bits.alpha != 0 && bits.alpha != 8)) return false;
  out.color = bits.alpha == 8 ? GL_RGBA8 : GL_RGB8;
  out.buffers = GL_COLOR_BUFFER_BIT;
  if (bits.depth == 24 && bits.stencil == 8) {
    out.depthStencil = GL_DEPTH24_STENCIL8;
    out.attachment = GL_DEPTH_STENCIL_ATTACHMENT;
    out.buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    return true;
  }
  if (bits.stencil != 0) return false;
  switch (bits.depth) {
    case 0: return true;
    case 16: out.depthStencil = GL_DEPTH_COMPONENT16; break;
    case 24: out.depthStencil = GL_DEPTH_COMPONENT24; break;
    case 32: out.depthStencil = GL_DEPTH_COMPONENT32; break;
    default: return false;
  }
  out.attachment = GL_DEPTH_ATTACHMENT;
  out.buffers |= GL_DEPTH_BUFFER_BIT;
  return true;
}

// `box` (x, y, width, height) cut to a window of `window` pixels.
std::array<GLint, 4> insideWindow(const std::array<GLint, 4>& box, QSize window) {
  const GLint x0 = std::max(box[0], 0), y0 = std::max(box[1], 0);
  const GLint x1 = std::min(box[0] + box[2], window.width()), y1 = std::min(box[1] + box[3], window.height());
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

bool HeaderCache::FrameKey::operator==(const FrameKey& other) const {
  return drawFramebuffer == other.drawFramebuffer && viewport == other.viewport && copied == other.copied &&
         texture == other.texture && texCoord == other.texCoord && clearColor == other.clearColor;
}

void HeaderCache::discardCopies() { valid_ = false; }

void HeaderCache::forgetObjects() {
  valid_ = false;
  framebuffer_ = depthStencil_ = 0;
  color_ = {};
}

void HeaderCache::release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  deleteCopyColor(color_);
  if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
  forgetObjects();
}

// Lighting is on only in the first frame after set-up; the scissor would
// cut the copy.
bool HeaderCache::currentKey(FrameKey& key) {
  if (glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_SCISSOR_TEST) || glInteger(GL_SAMPLE_BUFFERS) != 0) return false;
  key.drawFramebuffer = glInteger(GL_DRAW_FRAMEBUFFER_BINDING);
  glGetIntegerv(GL_VIEWPORT, key.viewport.data());
  // A window's pixels only, where its size is known (window_pixels.h).
  const std::optional<QSize> window = key.drawFramebuffer == 0 ? win::currentWindowPixels() : std::nullopt;
  key.copied = window ? insideWindow(key.viewport, *window) : key.viewport;
  key.texture = glInteger(GL_TEXTURE_BINDING_2D);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, key.texCoord.data());
  glGetFloatv(GL_COLOR_CLEAR_VALUE, key.clearColor.data());
  return true;
}

bool HeaderCache::restore() {
  repeats_ = mayServe() && currentKey(frameStart_);
  setLastCopiedBack(repeats_ && valid_ && frameStart_ == key_);
  if (!lastCopiedBack()) return false;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  copy(framebuffer_, static_cast<GLuint>(key_.drawFramebuffer));
  return true;
}

void HeaderCache::store() {
  if (!repeats_) return;
  const bool sameSurface =
      valid_ && frameStart_.drawFramebuffer == key_.drawFramebuffer && frameStart_.viewport == key_.viewport;
  if (!sameSurface && !makeTarget(frameStart_)) {
    release();
    markUnusable();
    return;
  }
  key_ = frameStart_;
  valid_ = true;
  copy(static_cast<GLuint>(key_.drawFramebuffer), framebuffer_);
}

bool HeaderCache::makeTarget(const FrameKey& key) {
  CopyFormats formats;
  if (!hasFramebufferObjects() || !copyFormats(surfaceBits(static_cast<GLuint>(key.drawFramebuffer)), formats)) return false;
  release();
  const GLint width = key.viewport[2], height = key.viewport[3];
  layout_ = copyLayoutFor(static_cast<GLuint>(key.drawFramebuffer));
  color_ = makeCopyColor(layout_, formats.color, width, height);
  const GLint renderbuffer = glInteger(GL_RENDERBUFFER_BINDING);
  if (formats.depthStencil != GL_NONE) {
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, formats.depthStencil, width, height);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));

  const GLint read = glInteger(GL_READ_FRAMEBUFFER_BINDING);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  attachCopyColor(color_);
  if (depthStencil_ != 0) glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, formats.attachment, GL_RENDERBUFFER, depthStencil_);
  const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(key.drawFramebuffer));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  buffers_ = formats.buffers;
  return complete;
}

// The viewport's rectangle on the surface, where the header lies, pixel
// for pixel; a copy kept with the top row first is turned over both ways
// (copy_layout.h).
void HeaderCache::copy(GLuint from, GLuint to) const {
  using Rect = std::array<GLint, 4>;  // x0, y0, x1, y1, as a blit takes them
  const GLint read = glInteger(GL_READ_FRAMEBUFFER_BINDING);
  const GLint draw = glInteger(GL_DRAW_FRAMEBUFFER_BINDING);
  const GLint x = key_.copied[0], y = key_.copied[1];
  const GLint w = key_.copied[2], h = key_.copied[3];
  const Rect onSurface{x, y, x + w, y + h};
  // The copy holds the viewport from its own origin.
  const GLint keptX = x - key_.viewport[0], keptY = y - key_.viewport[1];
  const GLint keptHeight = key_.viewport[3];
  const Rect kept = layout_.topRowFirst ? Rect{keptX, keptHeight - keptY, keptX + w, keptHeight - keptY - h}
                                        : Rect{keptX, keptY, keptX + w, keptY + h};
  const bool toCopy = to == framebuffer_;
  const Rect& source = toCopy ? onSurface : kept;
  const Rect& target = toCopy ? kept : onSurface;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(source[0], source[1], source[2], source[3], target[0], target[1], target[2], target[3], buffers_,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
}
