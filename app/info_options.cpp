#include "app/info_options.h"

#include <string_view>

#include "platform/process/program_version.h"
#include "platform/process/standard_output.h"

namespace {

constexpr const char* kHelp =
    "Usage: credits [Qt options]\n"
    "Keeps an editable list of names; its About window shows them as an animated\n"
    "OpenGL credits screen. It shows windows, so it needs a display (X11 or Wayland).\n"
    "\n"
    "  --help, -h   show this text\n"
    "  --version    show the program's version and those of Qt and Mesa\n"
    "\n"
    "Qt's own options are taken too, such as -platform NAME (xcb, wayland), the same\n"
    "as QT_QPA_PLATFORM.\n"
    "Exit status: 0 the main window was closed, 1 the program could not start.\n";

bool asked(int argc, char** argv, std::string_view option, std::string_view shortOption = {}) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == option || (!shortOption.empty() && arg == shortOption)) return true;
  }
  return false;
}

}  // namespace

std::optional<int> answerInfoOptions(int argc, char** argv) {
  if (asked(argc, argv, "--help", "-h")) return platform::printAndExit("credits", "the help text", kHelp);
  if (asked(argc, argv, "--version")) {
    // The OpenGL line is a context's without a window: EGL with no display
    // server, the same Mesa that draws the About window under X or Wayland.
    return platform::printAndExit("credits", "the version", platform::versionText("credits", {}));
  }
  return std::nullopt;
}
