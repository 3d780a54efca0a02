/*
 * Keeps the device contexts in one table, which takes ownership of each new record and gives out
 * its handle. Later calls reach the record through that handle.
 */
#include "platform/win/device_context.h"

#include "platform/win/handle_table.h"

namespace win {

namespace {
HandleTable<DeviceContext>& deviceContexts() {
  static HandleTable<DeviceContext> table;
  return table;
}
}  // namespace

HDC createSurfaceDc(QSurface* surface, SurfaceHooks hooks) {
  // No record is made for a null surface, so 0 here means failure; createSurfacelessDc is the way
  // to have none.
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

void eraseDeviceContext(HDC handle) { deviceContexts().erase(handle); }

DeviceContext* findDeviceContext(HDC handle) { return deviceContexts().find(handle); }

std::size_t liveDeviceContexts() { return deviceContexts().size(); }

}  // namespace win
