/*
 * Implements the WGL context calls on top of QOpenGLContext. A context is created for a device
 * context that already has a pixel format, made current on that device context's surface, and then
 * presented by SwapBuffers. The handle table owns the contexts, while currentRc and currentDc
 * record the pair last made current, which the queries and SwapBuffers rely on. A device context's
 * hooks can act after a context becomes current, before a swap, or in place of the swap.
 */
#include "platform/gl_context.h"

#include <QOpenGLContext>
#include <QWindow>
#include <memory>

#include "platform/device_context.h"
#include "platform/handle_table.h"
#include "platform/leak_check_libraries.h"

namespace win {

namespace {
struct RenderingContext {
  std::unique_ptr<QOpenGLContext> context;
};

HandleTable<RenderingContext>& renderingContexts() {
  static HandleTable<RenderingContext> table;
  return table;
}

// The thread's current pair, as WGL keeps it.
HGLRC currentRc = 0;
HDC currentDc = 0;

void releaseCurrent() {
  if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->doneCurrent();
  currentRc = 0;
  currentDc = 0;
}
}  // namespace

HGLRC wglCreateContext(HDC handle) {
  DeviceContext* dc = findDeviceContext(handle);
  if (dc == nullptr || dc->pixelFormat == 0) return 0;
  auto context = std::make_unique<QOpenGLContext>();
  // The format has to be set before create(), which is what applies it.
  context->setFormat(dc->format);
  if (!context->create()) return 0;
  // The driver is loaded now.
  keepLoadedLibrariesForLeakCheck();
  return renderingContexts().insert(std::make_unique<RenderingContext>(RenderingContext{std::move(context)}));
}

BOOL wglMakeCurrent(HDC handle, HGLRC rc) {
  if (rc == 0) {
    // With nothing current there is nothing to release, and the call reports FALSE.
    const bool hadCurrent = currentRc != 0 || QOpenGLContext::currentContext() != nullptr;
    releaseCurrent();
    return hadCurrent ? TRUE : FALSE;
  }
  DeviceContext* dc = findDeviceContext(handle);
  RenderingContext* context = renderingContexts().find(rc);
  if (dc == nullptr || context == nullptr || dc->pixelFormat == 0) return FALSE;
  if (!context->context->makeCurrent(dc->surface)) return FALSE;
  // Recorded only once Qt has accepted the context, and before the hook runs, so the hook can
  // issue GL calls and sees the new pair.
  currentRc = rc;
  currentDc = handle;
  if (dc->hooks.madeCurrent) dc->hooks.madeCurrent(*context->context);
  return TRUE;
}

BOOL wglDeleteContext(HGLRC rc) {
  RenderingContext* context = renderingContexts().find(rc);
  if (context == nullptr) return FALSE;
  // Released before the erase destroys it, also when Qt has it current but the recorded pair does
  // not name it.
  if (rc == currentRc || context->context.get() == QOpenGLContext::currentContext()) releaseCurrent();
  renderingContexts().erase(rc);
  return TRUE;
}

HGLRC wglGetCurrentContext() { return currentRc; }
HDC wglGetCurrentDC() { return currentDc; }

BOOL SwapBuffers(HDC handle) {
  DeviceContext* dc = findDeviceContext(handle);
  RenderingContext* context = renderingContexts().find(currentRc);
  if (dc == nullptr || context == nullptr || currentDc != handle) return FALSE;
  // A present hook replaces the swap entirely: neither the exposure test nor beforeSwap is
  // reached.
  if (dc->hooks.present) {
    dc->hooks.present(*context->context);
    return TRUE;
  }
  // A window that is not on screen has nothing to present to.
  if (auto* window = dynamic_cast<QWindow*>(dc->surface); window != nullptr && !window->isExposed()) return TRUE;
  if (dc->hooks.beforeSwap) dc->hooks.beforeSwap();
  context->context->swapBuffers(dc->surface);
  return TRUE;
}

// The table keeps ownership; the pointer must not be used after wglDeleteContext on this handle.
QOpenGLContext* contextOf(HGLRC rc) {
  RenderingContext* context = renderingContexts().find(rc);
  return context == nullptr ? nullptr : context->context.get();
}

}  // namespace win
