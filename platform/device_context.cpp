/*
 * Keeps the records behind HDC handles in one table that lives until the program ends. The two
 * create functions add a record, findDeviceContext lends a pointer to it, and releaseSurfaceDc
 * makes a context current on it not current before dropping the record.
 */
#include "platform/device_context.h"

#include <QOpenGLContext>

#include "platform/gl_context.h"
#include "platform/handle_table.h"

namespace win {

namespace {
HandleTable<DeviceContext>& deviceContexts() {
  static HandleTable<DeviceContext> table;
  return table;
}
}  // namespace

HDC createSurfaceDc(QSurface* surface, SurfaceHooks hooks) {
  // Null is refused because a record with no surface stands for a surfaceless context, which
  // releaseSurfaceDc treats differently.
  if (surface == nullptr) return 0;
  auto dc = std::make_unique<DeviceContext>();
  dc->surface = surface;
  dc->hooks = std::move(hooks);
  return deviceContexts().insert(std::move(dc));
}

HDC createSurfacelessDc(SurfaceHooks hooks) {
  auto dc = std::make_unique<DeviceContext>();
  dc->hooks = std::move(hooks);
  return deviceContexts().insert(std::move(dc));
}

void releaseSurfaceDc(HDC handle) {
  DeviceContext* dc = deviceContexts().find(handle);
  if (dc == nullptr) return;
  if (dc->surface == nullptr) {
    // Nothing but the program's own record says where a surfaceless
    // context is current.
    if (wglGetCurrentDC() == handle) wglMakeCurrent(0, 0);
  } else {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current != nullptr && current->surface() == dc->surface) current->doneCurrent();
  }
  // Erased last, since dc points at the record this destroys.
  deviceContexts().erase(handle);
}

DeviceContext* findDeviceContext(HDC handle) { return deviceContexts().find(handle); }

std::size_t liveDeviceContexts() { return deviceContexts().size(); }

}  // namespace win
