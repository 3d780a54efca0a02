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

#include <GL/gl.h>

#include <array>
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

// Runs `then` once, from the event loop, when the window system next
// exposes `window`; never once `owner` is gone. Under X11 a window shown
// is exposed only when the X server has mapped it, some time after the
// program's show: under load a frame can be finished before that.
void onceExposed(QWindow& window, QObject& owner, std::function<void()> then);

// The view of the current context: its viewport and its scissor box. The
// driver (Mesa) sets both to the drawable's size the first time the
// context is bound to a drawable that has pixels. Under X11 that is when
// the program first makes it current, before it sets its own view; under
// Wayland it is the making current again once the window is shown, after
// the program has set it, and a window may be smaller than its view (a
// child window cut to the part of its parent it lies in). So making it
// current again keeps the view as it was.
struct ContextView {
  std::array<GLint, 4> viewport{};
  std::array<GLint, 4> scissorBox{};
};
ContextView currentContextView();
void setCurrentContextView(const ContextView& view);

// Whether a window's exposure follows its frames instead of coming before
// them: the platform shows a window only once frames are presented to it.
bool exposureFollowsFrames();

// Whether a child window's first frame needs a commit of its parent window
// after it to reach the screen. Under Wayland a child window is a
// subsurface, and Weston (10) puts a new subsurface on its output only when
// it next repaints the parent's output: until then the subsurface's own
// commits ask for no repaint at all. The parent's last commit comes before
// the child's first frame, so when nothing else repaints (a pointer that
// stays still after the click that opened the window) the picture stayed
// blank for as long as the pointer did. So the parent commits once more
// after that frame (a repaint of the area under the child will do).
bool childNeedsParentCommitAfterFirstFrame();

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
