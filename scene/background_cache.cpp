// Framebuffer objects are core GL since 3.0, GL_CLAMP_TO_EDGE since 1.2;
// their prototypes come with the first include of GL's header, which the
// class's own header makes.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include "scene/background_cache.h"

#include <GL/glext.h>

#include <algorithm>

#include "scene/framebuffer_support.h"

namespace {

// Eight bits a channel, as the copy's texture holds them, so the blends
// round alike on both.
bool eightBitColour() {
  const GLint alpha = glInteger(GL_ALPHA_BITS);
  return glInteger(GL_RED_BITS) == 8 && glInteger(GL_GREEN_BITS) == 8 && glInteger(GL_BLUE_BITS) == 8 &&
         (alpha == 0 || alpha == 8);
}

// The frame draws the lists unlit and unclipped, on texture unit 0.
bool plainFrameState() {
  return glIsEnabled(GL_LIGHTING) == GL_FALSE && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE &&
         glIsEnabled(GL_TEXTURE_2D) == GL_TRUE && glInteger(GL_ACTIVE_TEXTURE) == GL_TEXTURE0 &&
         glInteger(GL_SAMPLE_BUFFERS) == 0;
}

void pushIdentity(GLenum mode) {
  glMatrixMode(mode);
  glPushMatrix();
  glLoadIdentity();
}

void popMatrix(GLenum mode) {
  glMatrixMode(mode);
  glPopMatrix();
}

// The parts of `area` outside `hole`, none overlapping another: the rows
// below and above the hole across the whole area, and the columns left and
// right of it beside the hole. Empty parts are left out.
std::vector<platform::WindowBox> piecesAround(const std::array<GLint, 4>& area, const platform::WindowBox& hole) {
  const GLint left = area[0], bottom = area[1], right = area[0] + area[2], top = area[1] + area[3];
  const GLint holeLeft = std::clamp(hole[0], left, right), holeRight = std::clamp(hole[0] + hole[2], left, right);
  const GLint holeBottom = std::clamp(hole[1], bottom, top), holeTop = std::clamp(hole[1] + hole[3], bottom, top);
  const std::array<platform::WindowBox, 4> pieces{{
      {left, bottom, right - left, holeBottom - bottom},
      {left, holeTop, right - left, top - holeTop},
      {left, holeBottom, holeLeft - left, holeTop - holeBottom},
      {holeRight, holeBottom, right - holeRight, holeTop - holeBottom},
  }};
  std::vector<platform::WindowBox> kept;
  for (const platform::WindowBox& piece : pieces) {
    if (piece[2] > 0 && piece[3] > 0) kept.push_back(piece);
  }
  return kept;
}

}  // namespace

bool BackgroundCache::Key::operator==(const Key& other) const {
  return drawFramebuffer == other.drawFramebuffer && viewport == other.viewport && projection == other.projection &&
         clearColor == other.clearColor && texture == other.texture && overlayAlpha == other.overlayAlpha;
}

void BackgroundCache::discardCopies() {
  for (const Copy& copy : copies_) glDeleteTextures(1, &copy.texture);
  copies_.clear();
}

void BackgroundCache::forgetObjects() {
  copies_.clear();
  framebuffer_ = 0;
}

bool BackgroundCache::currentKey(GLfloat overlayAlpha, Key& key) {
  if (!plainFrameState()) return false;
  key.drawFramebuffer = glInteger(GL_DRAW_FRAMEBUFFER_BINDING);
  glGetIntegerv(GL_VIEWPORT, key.viewport.data());
  glGetFloatv(GL_PROJECTION_MATRIX, key.projection.data());
  glGetFloatv(GL_COLOR_CLEAR_VALUE, key.clearColor.data());
  key.texture = glInteger(GL_TEXTURE_BINDING_2D);
  key.overlayAlpha = overlayAlpha;
  return key.viewport[2] > 0 && key.viewport[3] > 0;
}

bool BackgroundCache::putBack(GLfloat overlayAlpha, const platform::DepthOneArea& drawnAtDepthOne,
                              const std::function<void()>& drawLists) {
  setLastCopiedBack(false);
  lastSparedABox_ = false;
  Key key;
  if (drawnAtDepthOne.isAnywhere() || !mayServe() || !currentKey(overlayAlpha, key)) return false;
  const Copy* copy = find(key);
  if (copy == nullptr) copy = make(key, drawLists);
  if (copy == nullptr) return false;
  draw(*copy, drawnAtDepthOne);
  setLastCopiedBack(true);
  lastSparedABox_ = !drawnAtDepthOne.isNowhere();
  return true;
}

const BackgroundCache::Copy* BackgroundCache::find(const Key& key) const {
  const auto found = std::find_if(copies_.begin(), copies_.end(), [&key](const Copy& c) { return c.key == key; });
  return found != copies_.end() ? &*found : nullptr;
}

std::size_t BackgroundCache::bytesKept() const {
  std::size_t bytes = 0;
  for (const Copy& copy : copies_) bytes += copy.bytes();
  return bytes;
}

// The copy holds the picture from the surface's origin up to the
// viewport's far corner, so that a pixel has the same place in both.
const BackgroundCache::Copy* BackgroundCache::make(const Key& key, const std::function<void()>& drawLists) {
  if (!hasFramebufferObjects() || !eightBitColour()) {
    markUnusable();
    return nullptr;
  }
  Copy copy;
  copy.key = key;
  copy.width = key.viewport[0] + key.viewport[2];
  copy.height = key.viewport[1] + key.viewport[3];
  if (bytesKept() + copy.bytes() > kBudgetBytes) return nullptr;

  const GLint bound = glInteger(GL_TEXTURE_BINDING_2D);
  glGenTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));

  if (!drawInto(copy, drawLists)) {
    glDeleteTextures(1, &copy.texture);
    markUnusable();
    return nullptr;
  }
  copies_.push_back(copy);
  return &copies_.back();
}

// Draws the lists on the copy's cleared texture, with the frame's state as
// it stands: the texture has no depth buffer, so the depth test lets every
// fragment through, as the cleared depth of 1.0 does on the picture.
bool BackgroundCache::drawInto(const Copy& copy, const std::function<void()>& drawLists) {
  if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
  const GLint bound = glInteger(GL_TEXTURE_BINDING_2D);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glClear(GL_COLOR_BUFFER_BIT);
    drawLists();
  }
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(copy.key.drawFramebuffer));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return complete;
}

// The viewport covered at depth 1.0, each pixel taking the copy's texel at
// its centre as it is: no blending, no filter, the texture replacing the
// colour. The depth test keeps it off what the frame has drawn so far;
// the scissor test, where something was spared, off the spared box.
void BackgroundCache::draw(const Copy& copy, const platform::DepthOneArea& spared) {
  const Key& key = copy.key;
  GLint mode = GL_MODULATE;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  const GLint matrixMode = glInteger(GL_MATRIX_MODE);
  pushIdentity(GL_TEXTURE);
  pushIdentity(GL_PROJECTION);
  pushIdentity(GL_MODELVIEW);
  if (spared.isNowhere()) {
    drawQuad(copy);
  } else {
    platform::WindowBox scissor{};
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    glEnable(GL_SCISSOR_TEST);
    for (const platform::WindowBox& piece : piecesAround(key.viewport, spared.box())) {
      glScissor(piece[0], piece[1], piece[2], piece[3]);
      drawQuad(copy);
    }
    glDisable(GL_SCISSOR_TEST);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  }
  popMatrix(GL_TEXTURE);
  popMatrix(GL_PROJECTION);
  popMatrix(GL_MODELVIEW);
  glMatrixMode(static_cast<GLenum>(matrixMode));
  if (blend) glEnable(GL_BLEND);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

// The whole viewport, at depth 1.0, with the identity for every matrix.
void BackgroundCache::drawQuad(const Copy& copy) {
  const Key& key = copy.key;
  const GLfloat left = static_cast<GLfloat>(key.viewport[0]) / static_cast<GLfloat>(copy.width);
  const GLfloat bottom = static_cast<GLfloat>(key.viewport[1]) / static_cast<GLfloat>(copy.height);
  glBegin(GL_QUADS);
  glTexCoord2f(left, bottom);
  glVertex3f(-1.0F, -1.0F, 1.0F);
  glTexCoord2f(1.0F, bottom);
  glVertex3f(1.0F, -1.0F, 1.0F);
  glTexCoord2f(1.0F, 1.0F);
  glVertex3f(1.0F, 1.0F, 1.0F);
  glTexCoord2f(left, 1.0F);
  glVertex3f(-1.0F, 1.0F, 1.0F);
  glEnd();
}
