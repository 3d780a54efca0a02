#include "tools/credits_render/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace credits_render {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

Problem noDisplay(const std::string& why) {
  return failure("a display is needed for OpenGL, but " + why +
                 " (a virtual one serves: xvfb-run -a credits-render ...)");
}

std::optional<Problem> checkX11() {
  const std::string display = environment("DISPLAY");
  if (display.empty()) return noDisplay("DISPLAY is not set");
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!reached) return noDisplay("DISPLAY " + display + " cannot be reached");
  return std::nullopt;
}

}  // namespace

std::optional<Problem> checkDisplay() {
  const std::string platform = environment("QT_QPA_PLATFORM");
  if (platform.empty() || platform.rfind("xcb", 0) == 0) return checkX11();
  if (platform.rfind("wayland", 0) == 0 && environment("WAYLAND_DISPLAY").empty()) {
    return noDisplay("WAYLAND_DISPLAY is not set");
  }
  // Another platform plugin was asked for by name: it knows its own needs.
  return std::nullopt;
}

}  // namespace credits_render
