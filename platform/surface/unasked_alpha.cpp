#include "platform/surface/unasked_alpha.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace win {

bool hasUnaskedAlpha(const QOpenGLContext& context, const QSurfaceFormat& requested) {
  return requested.alphaBufferSize() <= 0 && context.format().alphaBufferSize() > 0;
}

void makeFrameOpaque() {
  // The colour mask and clear colour, and the scissor box the credits
  // column may have left on.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT);
  glPopAttrib();
}

}  // namespace win
