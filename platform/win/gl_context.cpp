#include "platform/win/gl_context.h"

#include <QOpenGLContext>
#include <QWindow>
#include <memory>
#include <string>

#include "platform/process/leak_check_libraries.h"
#include "platform/surface/late_window_surface.h"
#include "platform/surface/surfaceless_egl.h"
#include "platform/surface/unasked_alpha.h"
#include "platform/win/context_state.h"
#include "platform/win/device_context.h"
#include "platform/win/failure_report.h"
#include "platform/win/handle_table.h"

namespace win {

namespace {
// One of the two: a context of Qt's platform, for a device context with a
// surface, or an EGL context for a surfaceless one.
struct RenderingContext {
  std::unique_ptr<QOpenGLContext> context;
  std::unique_ptr<EglContext> eglContext;
  // Whether its framebuffer has alpha the pixel format did not ask for
  // (platform/surface/unasked_alpha.h); known once the context is made.
  bool opaqueBeforeSwap = false;

  bool isCurrent() const {
    if (eglContext != nullptr) return eglContext->isCurrent();
    return context.get() == QOpenGLContext::currentContext();
  }
};

HandleTable<RenderingContext>& renderingContexts() {
  static HandleTable<RenderingContext> table;
  return table;
}

// The pair the program last made current, as WGL would report it. Plain
// globals, not per thread: the program makes contexts current on its one
// user-interface thread only. Qt keeps its own current context per thread,
// and the calls below compare the two.
HGLRC currentRc = 0;
HDC currentDc = 0;

bool anyContextCurrent() { return QOpenGLContext::currentContext() != nullptr || EglContext::anyCurrent(); }

void releaseCurrent() {
  if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->doneCurrent();
  EglContext::releaseCurrent();
  currentRc = 0;
  currentDc = 0;
}

std::string deviceContextName(HDC handle) { return "device context " + std::to_string(handle); }

// A surfaceless device context takes only an EGL context, a surface only
// one of Qt's.
bool makePairCurrent(DeviceContext& dc, HGLRC rc, RenderingContext& context) {
  if (dc.surface == nullptr) {
    if (context.eglContext == nullptr || !context.eglContext->makeCurrent()) return false;
  } else {
    if (context.context == nullptr || !context.context->makeCurrent(dc.surface)) return false;
  }
  if (dc.hooks.madeCurrent) dc.hooks.madeCurrent(rc);
  return true;
}

// The context for the device context's kind of surface; the reason is
// given to reportFailure when none can be made.
std::unique_ptr<RenderingContext> makeContextFor(const DeviceContext& dc, HDC handle, const char* call) {
  auto made = std::make_unique<RenderingContext>();
  if (dc.surface == nullptr) {
    made->eglContext = EglContext::create(call);
    if (made->eglContext == nullptr) return nullptr;
    return made;
  }
  made->context = std::make_unique<QOpenGLContext>();
  made->context->setFormat(dc.format);
  if (!made->context->create()) {
    reportFailure(call, "the platform cannot make an OpenGL context for " + deviceContextName(handle));
    return nullptr;
  }
  made->opaqueBeforeSwap = hasUnaskedAlpha(*made->context, dc.format);
  return made;
}

// A context made current on a window before the platform has made the
// window's surface draws into nothing. Once the window is shown the pair,
// still current as far as the program knows, is made current again, now
// on the surface; before the first frame is drawn, as the tick processes
// pending events first.
void makeCurrentAgainOnceShown(HDC handle, HGLRC rc, DeviceContext& dc, RenderingContext& context) {
  auto* window = dynamic_cast<QWindow*>(dc.surface);
  if (window == nullptr || context.context == nullptr || hasDrawableFramebuffer(*context.context)) return;
  onceShown(*window, *context.context, [handle, rc] {
    if (currentRc != rc || currentDc != handle) return;  // the program has moved on
    DeviceContext* shownDc = findDeviceContext(handle);
    RenderingContext* current = renderingContexts().find(rc);
    if (shownDc == nullptr || current == nullptr) return;
    // The view the program set stays (platform/surface/late_window_surface.h).
    const bool keepView = current->isCurrent();
    const ContextView view = keepView ? currentContextView() : ContextView{};
    if (makePairCurrent(*shownDc, rc, *current) && keepView) setCurrentContextView(view);
  });
}

// A window that is not on screen has nothing to present to. Where the
// platform's exposure follows the frames instead of coming before them, a
// shown window is presented to: its frames are what put it on screen.
bool canPresentTo(const QSurface* surface) {
  const auto* window = dynamic_cast<const QWindow*>(surface);
  if (window == nullptr || window->isExposed()) return true;
  return exposureFollowsFrames() && window->isVisible();
}

void present(DeviceContext& dc, RenderingContext& context) {
  dc.framePending = false;
  if (context.opaqueBeforeSwap) makeFrameOpaque();
  if (dc.hooks.beforeSwap) dc.hooks.beforeSwap();
  context.context->swapBuffers(dc.surface);
}

// A frame finished before the window system exposed its window (under
// X11 it maps a shown window some time after the show, and under load the
// About window's first frame could come first) stays in the back buffer;
// it is presented once the window is exposed, unless a later frame has
// been presented by then or the program has made another pair current.
// Without that, a window whose timer stops after its first frame showed
// nothing at all until something else repainted it.
void presentWhenExposed(HDC handle, HGLRC rc, DeviceContext& dc, RenderingContext& context) {
  auto* window = dynamic_cast<QWindow*>(dc.surface);
  if (window == nullptr || context.context == nullptr || dc.framePending) return;
  dc.framePending = true;
  onceExposed(*window, *context.context, [handle, rc] {
    DeviceContext* exposedDc = findDeviceContext(handle);
    RenderingContext* current = renderingContexts().find(rc);
    if (exposedDc == nullptr || current == nullptr || !exposedDc->framePending) return;
    exposedDc->framePending = false;
    if (currentRc != rc || currentDc != handle || !current->isCurrent()) return;
    present(*exposedDc, *current);
  });
}

// A context needs a device context whose pixel format is set; says which
// is missing when it is not so.
bool hasPixelFormat(const char* call, const DeviceContext* dc, HDC handle) {
  if (dc == nullptr) {
    reportFailure(call, namesNothing("device context", handle));
    return false;
  }
  if (dc->pixelFormat == 0) {
    reportFailure(call, deviceContextName(handle) + " has no pixel format set");
    return false;
  }
  return true;
}
}  // namespace

HGLRC wglCreateContext(HDC handle) {
  constexpr const char* call = "wglCreateContext";
  DeviceContext* dc = findDeviceContext(handle);
  if (!hasPixelFormat(call, dc, handle)) return 0;
  auto context = makeContextFor(*dc, handle, call);
  if (context == nullptr) return 0;
  // The driver is loaded now.
  platform::keepLoadedLibrariesForLeakCheck();
  return renderingContexts().insert(std::move(context));
}

BOOL wglMakeCurrent(HDC handle, HGLRC rc) {
  constexpr const char* call = "wglMakeCurrent";
  if (rc == 0) {
    const bool hadCurrent = currentRc != 0 || anyContextCurrent();
    releaseCurrent();
    // Nothing was current: what was asked for holds, so no reason is given.
    return hadCurrent ? TRUE : FALSE;
  }
  DeviceContext* dc = findDeviceContext(handle);
  RenderingContext* context = renderingContexts().find(rc);
  if (context == nullptr) {
    reportFailure(call, namesNothing("rendering context", rc));
    return FALSE;
  }
  if (!hasPixelFormat(call, dc, handle)) return FALSE;
  if (!makePairCurrent(*dc, rc, *context)) {
    reportFailure(call, "the platform cannot make rendering context " + std::to_string(rc) + " current on " +
                            deviceContextName(handle));
    return FALSE;
  }
  currentRc = rc;
  currentDc = handle;
  makeCurrentAgainOnceShown(handle, rc, *dc, *context);
  return TRUE;
}

BOOL wglDeleteContext(HGLRC rc) {
  RenderingContext* context = renderingContexts().find(rc);
  if (context == nullptr) return FALSE;  // nothing is left to delete: no reason to give
  if (rc == currentRc || context->isCurrent()) releaseCurrent();
  renderingContexts().erase(rc);
  // Its lists and textures went with it, and what was kept of them goes too.
  platform::contextDeleted(rc);
  return TRUE;
}

HGLRC wglGetCurrentContext() { return currentRc; }
HDC wglGetCurrentDC() { return currentDc; }

BOOL SwapBuffers(HDC handle) {
  constexpr const char* call = "SwapBuffers";
  DeviceContext* dc = findDeviceContext(handle);
  RenderingContext* context = renderingContexts().find(currentRc);
  if (dc == nullptr) {
    reportFailure(call, namesNothing("device context", handle));
    return FALSE;
  }
  if (context == nullptr || currentDc != handle) {
    reportFailure(call, "no rendering context is current on " + deviceContextName(handle));
    return FALSE;
  }
  if (dc->hooks.present) {
    dc->hooks.present();
    return TRUE;
  }
  if (context->context == nullptr) return TRUE;  // a surfaceless context has nothing to swap
  if (!canPresentTo(dc->surface)) {
    presentWhenExposed(handle, currentRc, *dc, *context);
    return TRUE;
  }
  present(*dc, *context);
  return TRUE;
}

void releaseSurfaceDc(HDC handle) {
  DeviceContext* dc = findDeviceContext(handle);
  if (dc == nullptr) return;
  if (dc->surface == nullptr) {
    // Nothing but the program's own record says where a surfaceless
    // context is current.
    if (wglGetCurrentDC() == handle) wglMakeCurrent(0, 0);
  } else {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current != nullptr && current->surface() == dc->surface) current->doneCurrent();
  }
  eraseDeviceContext(handle);
}

QOpenGLContext* contextOf(HGLRC rc) {
  RenderingContext* context = renderingContexts().find(rc);
  return context == nullptr ? nullptr : context->context.get();
}

std::size_t liveRenderingContexts() { return renderingContexts().size(); }

}  // namespace win
