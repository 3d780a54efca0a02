#include "tools/credits_render/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/surfaceless_egl.h"

namespace credits_render {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Why the platform's display cannot be used; nothing when it can, or when
// the platform is not one whose display is checked here.
using Reason = std::optional<std::string>;

Reason x11Problem() {
  const std::string display = environment("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!reached) return "DISPLAY " + display + " cannot be reached";
  return std::nullopt;
}

bool socketAccepts(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return accepted;
}

// Where the Wayland client library connects: an inherited connection
// (WAYLAND_SOCKET), else the socket WAYLAND_DISPLAY names (wayland-0 when
// unset), under XDG_RUNTIME_DIR unless it is an absolute path. Only the
// socket is tried here: the library's own attempt prints its errors.
Reason waylandProblem() {
  if (!environment("WAYLAND_SOCKET").empty()) return std::nullopt;
  const std::string named = environment("WAYLAND_DISPLAY");
  const std::string display = named.empty() ? "wayland-0" : named;
  const std::string shown = named.empty() ? "WAYLAND_DISPLAY is not set, and wayland-0" : "WAYLAND_DISPLAY " + named;
  std::string path = display;
  if (display.front() != '/') {
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return shown + " cannot be reached: XDG_RUNTIME_DIR is not set";
    path = runtime + "/" + display;
  }
  if (!socketAccepts(path)) return shown + " cannot be reached";
  return std::nullopt;
}

Reason displayProblem(const std::string& plugin) {
  if (plugin == "xcb") return x11Problem();
  if (plugin == "wayland" || plugin.rfind("wayland-", 0) == 0) return waylandProblem();
  return std::nullopt;
}

std::string joined(const std::vector<std::string>& entries, const char* separator) {
  std::string text;
  for (const std::string& entry : entries) text += (text.empty() ? "" : separator) + entry;
  return text;
}

bool namesNoDisplayServer() { return environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty(); }

// The same llvmpipe through EGL, with Qt's offscreen platform for the
// windows that are never shown. That platform would ask X for GLX, which
// is not there; it is told not to.
std::optional<Problem> drawWithoutDisplayServer(const std::vector<std::string>& refused) {
  if (const auto why = win::useSurfacelessEgl()) {
    return failure("no display server could be used, nor EGL without one: tried " + joined(refused, ", ") +
                   ", EGL on Mesa's surfaceless platform (" + *why + ")");
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
  return std::nullopt;
}

}  // namespace

std::vector<std::string> platformsToTry(const std::string& qpaPlatform, const std::string& sessionType) {
  if (qpaPlatform.empty()) {
    if (sessionType == "wayland") return {"wayland", "xcb"};
    return {"xcb"};
  }
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start <= qpaPlatform.size()) {
    const std::size_t end = std::min(qpaPlatform.find(';', start), qpaPlatform.size());
    if (end > start) entries.push_back(qpaPlatform.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string pluginName(const std::string& entry) {
  std::string name = entry.substr(0, entry.find(':'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

std::optional<Problem> checkDisplay() {
  const std::string asked = environment("QT_QPA_PLATFORM");
  const std::vector<std::string> entries = platformsToTry(asked, environment("XDG_SESSION_TYPE"));
  // A list of no names at all is Qt's to judge.
  if (entries.empty()) return std::nullopt;
  std::vector<std::string> usable;
  std::vector<std::string> refused;
  for (const std::string& entry : entries) {
    if (const Reason why = displayProblem(pluginName(entry))) {
      refused.push_back(pluginName(entry) + " (" + *why + ")");
    } else {
      usable.push_back(entry);
    }
  }
  if (usable.empty()) {
    if (namesNoDisplayServer()) return drawWithoutDisplayServer(refused);
    return failure("none of the platforms could be used: tried " + joined(refused, ", ") +
                   "; with neither DISPLAY nor WAYLAND_DISPLAY set, credits-render draws with no display server");
  }
  if (!refused.empty() || !asked.empty()) setenv("QT_QPA_PLATFORM", joined(usable, ";").c_str(), 1);
  return std::nullopt;
}

}  // namespace credits_render
