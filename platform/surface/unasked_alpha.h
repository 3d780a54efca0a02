// A window's framebuffer with an alpha channel its pixel format did not ask
// for. Under Wayland Qt 6.4 picks such a configuration for a window whose
// format has no alpha, and the compositor then blends the window's frames
// with whatever lies under the window, by the alpha the scene's blending
// left in the framebuffer: the frame shows washed out. Under X11 the
// window has no alpha and the screen shows the colour bytes as they are.
#pragma once

class QOpenGLContext;
class QSurfaceFormat;

namespace win {

// Whether `context`'s framebuffer has alpha that `requested` has not.
bool hasUnaskedAlpha(const QOpenGLContext& context, const QSurfaceFormat& requested);

// Sets the alpha of every pixel of the current framebuffer to opaque and
// leaves the colours and the GL state as they were.
void makeFrameOpaque();

}  // namespace win
