/*
 * Works out which Qt platforms a process could start and sorts them by whether their display
 * answers. The requested list comes from the command line or the environment, is split into
 * entries, and each entry's plugin name selects an X11 check, a Wayland check or none. A check
 * returns a reason on failure and nothing on success, which puts the entry among the refused or
 * the usable ones. No results are kept between calls: the environment is read and the displays are
 * tried afresh.
 */
#include "platform/process/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// An unset variable and one set to nothing both come back as an empty string, so callers cannot
// tell them apart.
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
  // xcb_connect returns an object even when it fails, so the error has to be asked for separately,
  // and the object is released on both paths before the result is used.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!reached) return "DISPLAY " + display + " cannot be reached";
  return std::nullopt;
}

bool socketAccepts(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must fit with its terminating zero, which the copy below includes, so a path exactly
  // as long as the array is refused too.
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
  // Searching backwards from position 0 is a prefix test: "wayland-egl" matches, "my-wayland-egl"
  // does not.
  if (plugin == "wayland" || plugin.rfind("wayland-", 0) == 0) return waylandProblem();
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
  // With "xcb;;offscreen", end is 3 and "xcb" is kept; start 4 meets the second separator at 4 and
  // adds nothing; start 5 runs to the size, 14, and adds "offscreen"; start 15 ends the loop.
  while (start <= qpaPlatform.size()) {
    const std::size_t end = std::min(qpaPlatform.find(';', start), qpaPlatform.size());
    if (end > start) entries.push_back(qpaPlatform.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string pluginName(const std::string& entry) {
  // Without a colon, find gives npos and substr keeps the whole entry.
  std::string name = entry.substr(0, entry.find(':'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

int platformArgument(int argc, char** argv) {
  int found = -1;
  // The bound leaves out an option in last place, which has no value after it. Stepping k onto the
  // value also keeps that value from being read as an option itself.
  for (int k = 1; k + 1 < argc; ++k) {
    const char* option = argv[k];
    // Qt reads --platform as -platform.
    if (option[0] == '-' && option[1] == '-') ++option;
    if (std::strcmp(option, "-platform") == 0) found = ++k;
  }
  return found;
}

std::string platformsAsked(int argc, char** argv) {
  const int argument = platformArgument(argc, argv);
  return argument >= 0 ? argv[argument] : environment("QT_QPA_PLATFORM");
}

DisplayTrial tryDisplays(const std::string& asked) {
  DisplayTrial trial;
  trial.entries = platformsToTry(asked, environment("XDG_SESSION_TYPE"));
  for (const std::string& entry : trial.entries) {
    if (const Reason why = displayProblem(pluginName(entry))) {
      trial.refused.push_back(pluginName(entry) + " (" + *why + ")");
    } else {
      trial.usable.push_back(entry);
    }
  }
  return trial;
}

std::string joined(const std::vector<std::string>& entries, const char* separator) {
  std::string text;
  for (const std::string& entry : entries) text += (text.empty() ? "" : separator) + entry;
  return text;
}

bool namesNoDisplayServer() { return environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty(); }

}  // namespace platform
