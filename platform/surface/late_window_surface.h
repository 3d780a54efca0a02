// Windows whose drawing surface the platform makes late.
//
// Under X11 a GL window has its drawable from the moment its native window
// is made, and it counts as exposed as soon as it is mapped. Under Wayland
// (Qt 6.4) the window's surface is made only when the window is shown: a
// context made current before that draws into no framebuffer at all. And
// an embedded window is not exposed before a frame has been committed to
// it (here it never counts as exposed at all), so a program that waits for
// the exposure before it swaps waits for ever.
#pragma once

#include <functional>

class QObject;
class QOpenGLContext;
class QWindow;

namespace win {

// Whether the default framebuffer of `context`, current, is one that can
// be drawn into (a window whose surface is not made yet has none).
bool hasDrawableFramebuffer(QOpenGLContext& context);

// Runs `then` once, from the event loop, when `window` is shown next (or
// soon, when it is shown already): by then the platform has made its
// surface. Never runs once `owner` is gone.
void onceShown(QWindow& window, QObject& owner, std::function<void()> then);

// Whether a window's exposure follows its frames instead of coming before
// them: the platform shows a window only once frames are presented to it.
bool exposureFollowsFrames();

// Call before `window` is hidden or destroyed after frames were swapped to
// it. Qt 6.4's Wayland client asks the compositor for a callback at every
// swap, and when the window hides while the answer to the last one is
// being dispatched, its two threads both destroy that callback and the
// process aborts ("wl_proxy_unref: Assertion `proxy->refcount > 0'
// failed"). So on Wayland this waits, with the events of the window
// system but not the user's, until the answer has come (Qt then delivers
// an update request) or at most kFrameCallbackWaitMs; elsewhere, or for a
// hidden window, it returns at once.
constexpr int kFrameCallbackWaitMs = 100;
void settleFrameCallback(QWindow& window);

}  // namespace win
