#include "platform/device_context.h"

#include <QOpenGLContext>

#include "platform/handle_table.h"

namespace win {

namespace {
HandleTable<DeviceContext>& deviceContexts() {
  static HandleTable<DeviceContext> table;
  return table;
}
}  // namespace

HDC createSurfaceDc(QSurface* surface, SurfaceHooks hooks) {
  if (surface == nullptr) return 0;
  auto dc = std::make_unique<DeviceContext>();
  dc->surface = surface;
  dc->hooks = std::move(hooks);
  return deviceContexts().insert(std::move(dc));
}

void releaseSurfaceDc(HDC handle) {
  DeviceContext* dc = deviceContexts().find(handle);
  if (dc == nullptr) return;
  QOpenGLContext* current = QOpenGLContext::currentContext();
  if (current != nullptr && current->surface() == dc->surface) current->doneCurrent();
  deviceContexts().erase(handle);
}

DeviceContext* findDeviceContext(HDC handle) { return deviceContexts().find(handle); }

std::size_t liveDeviceContexts() { return deviceContexts().size(); }

}  // namespace win
