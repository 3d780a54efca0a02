// The WGL context calls and SwapBuffers over QOpenGLContext, or, for an
// offscreen target with no display server, over an EGL context
// (platform/surface/surfaceless_egl.h).
//
// Every call checks its handles first: an unknown or already deleted handle
// makes it return FALSE (or 0) and do nothing. A call that leaves the
// program without what it asked for (no context made, none current, no
// frame shown) gives its reason to reportFailure (platform/win/failure_report.h).
// Undoing what is already undone, as the About window's close does with its
// second terminate, returns FALSE quietly: releasing when nothing is
// current, deleting a context that is gone.
//
// Where the platform makes a window's surface only when the window is
// shown (Wayland, platform/surface/late_window_surface.h), the pair made current
// before that stays current for the program and is made current again
// underneath once the window is shown.
#pragma once

#include <cstddef>

#include "platform/win/windows_types.h"

class QOpenGLContext;

namespace win {

// Creates a context for a device context whose pixel format is set;
// 0 when there is none or the platform refuses.
HGLRC wglCreateContext(HDC dc);

// Makes rc current on dc. wglMakeCurrent(0, 0), or any call with rc 0,
// makes the current context not current; it returns FALSE when none was.
BOOL wglMakeCurrent(HDC dc, HGLRC rc);

// Deletes the context, making it not current first where it is.
BOOL wglDeleteContext(HGLRC rc);

HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();

// Presents the back buffer of dc. Needs a context current on dc.
BOOL SwapBuffers(HDC dc);

// Releases a device context made with createSurfaceDc or
// createSurfacelessDc; a context current on it is made not current first.
// Unknown handles are ignored.
void releaseSurfaceDc(HDC dc);

// The Qt context behind a handle, for code of ours that needs it (tests);
// nullptr when the handle names nothing or an EGL context.
QOpenGLContext* contextOf(HGLRC rc);

// How many rendering contexts are made and not deleted.
std::size_t liveRenderingContexts();

}  // namespace win
