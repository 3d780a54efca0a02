#include "platform/process/process_end.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/process/sanitizer_build.h"

#ifdef CREDITS_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

void endBeforeWaylandTeardown(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  std::fflush(nullptr);
#ifdef CREDITS_LEAK_CHECKED
  // What Qt still holds is reachable from the application object, so only
  // what was lost shows; a leak ends the process with the checker's status.
  __lsan_do_leak_check();
#endif
  std::_Exit(status);
}

}  // namespace platform
