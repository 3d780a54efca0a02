// The displays of Qt's platforms, tried before the application object is
// made. Qt ends the process when it can start none of the platforms in its
// list, and a platform whose display cannot be reached makes noise on
// stderr as Qt tries it; trying the displays first lets a program say in
// one line what it tried and why each failed, and take the ones that
// cannot be reached out of Qt's list. What a program does when none is
// left is its own: the program shows windows and can only fail, the
// offscreen renderer can draw without a display server.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The entries of Qt's platform list, in order: QT_QPA_PLATFORM split at
// ';' (empty entries dropped, as Qt drops them), or, when it is empty,
// what this Qt tries by itself: "wayland" then "xcb" in a Wayland session
// (XDG_SESSION_TYPE), else "xcb". An entry may carry arguments after ':'.
std::vector<std::string> platformsToTry(const std::string& qpaPlatform, const std::string& sessionType);

// The plugin an entry names, as Qt looks it up: before any ':', in lower
// case.
std::string pluginName(const std::string& entry);

// Where in argv the command line names Qt's platform list: the value after
// the last -platform (or --platform), which Qt takes over QT_QPA_PLATFORM;
// -1 when it names none.
int platformArgument(int argc, char** argv);

// The platform list Qt is given: the command line's, else QT_QPA_PLATFORM;
// empty for Qt's own choice.
std::string platformsAsked(int argc, char** argv);

// What trying the display of each entry of a platform list found.
struct DisplayTrial {
  std::vector<std::string> entries;  // the list tried, as platformsToTry gives it
  std::vector<std::string> usable;   // the entries left, as written
  // One for each entry that cannot be used: its plugin and why, as in
  // "xcb (DISPLAY is not set)".
  std::vector<std::string> refused;
};

// Tries the display of each entry of `asked` (platformsAsked) or, when it
// is empty, of what Qt would try. Only X11 and Wayland are checked; a
// platform of another kind (offscreen, linuxfb, eglfs, a name Qt may not
// know) is usable here and left for Qt to try.
DisplayTrial tryDisplays(const std::string& asked);

// The entries joined with `separator`: "a, b" for the refused ones in a
// message, "a;b" for a list Qt reads.
std::string joined(const std::vector<std::string>& entries, const char* separator);

// Whether neither DISPLAY nor WAYLAND_DISPLAY is set.
bool namesNoDisplayServer();

}  // namespace platform
